#pragma once
// The real program on a program folder that several people use, each a child process of
// its own user (AlsBenutzer.h): the folder laid out as an office shares it, the program
// started on it, ended through File > Exit, a notice typed into a project, the notes by
// which the copies and the test tell each other how far they are, and a file's bytes and
// mode to compare before and after.
#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "dialogs/KelvoView1.h"
#include "dialogs/NotizFeld.h"
#include "tests/app/ui/AlsBenutzer.h"
#include "tests/app/ui/ProgrammFixture.h"
#include "tests/support/FixtureDatabase.h"

namespace programmtest {

// The two users of a shared program folder and their group, as the tests that play them
// make them.
inline constexpr alsbenutzer::Benutzer kAnna{61001, 61000};
inline constexpr uid_t kBert = 61002;
inline constexpr gid_t kGruppe = 61000;

// A file's bytes and mode, compared before and after.
struct Stand {
    bool da = false;
    std::string bytes;
    fs::perms modus = fs::perms::none;
    static Stand Von(const fs::path& datei) {
        Stand s;
        std::error_code fehler;
        s.da = fs::is_regular_file(fs::symlink_status(datei, fehler));
        if (!s.da) return s;
        s.bytes = testsupport::ReadFileBytes(datei);
        s.modus = fs::symlink_status(datei).permissions();
        return s;
    }
    bool operator==(const Stand&) const = default;
};

// Tells a racer to stop when it goes, also when a failed assertion leaves early.
struct Schluss {
    fs::path datei;
    ~Schluss() { testsupport::WriteFileBytes(datei, ""); }
};

class GeteilterOrdnerFixture : public ProgrammFixture {
  protected:
    static constexpr int kBeenden = 57665;

    // `anna`'s folder of her own beside the program folder, and a private file in it.
    static fs::path AnnasOrdner(const fs::path& programmOrdner) { return programmOrdner.parent_path() / "anna"; }
    // The shared folder "programm" in `basis`, which Anna reaches, laid out as below.
    fs::path LegeAn(testsupport::TempFolder& basis) {
        fs::permissions(basis.path(), fs::perms(0755));
        const fs::path programmOrdner = basis.path() / "programm";
        LegeGeteiltenOrdnerAn(programmOrdner, kAnna);
        return programmOrdner;
    }
    // The shared folder as an office lays it out: group-writable (by `anna`'s group), what
    // is made there belongs to the group, no sticky bit; a project "Alt" in it from before.
    void LegeGeteiltenOrdnerAn(const fs::path& programmOrdner, alsbenutzer::Benutzer anna) {
        fs::create_directory(programmOrdner);
        LegeProgrammOrdnerAn(programmOrdner);
        ASSERT_EQ(::chown(programmOrdner.c_str(), 0, anna.gid), 0);
        fs::permissions(programmOrdner, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                                            fs::perms::others_exec | fs::perms::set_gid);
        ASSERT_TRUE(StarteIn(programmOrdner));
        NeuUeberMenu(QStringLiteral("Alt"));
        BeendeUeberMenu();
        fs::create_directory(Bescheid(programmOrdner));
        fs::permissions(Bescheid(programmOrdner), fs::perms::all);
        const fs::path privat = AnnasOrdner(programmOrdner);
        fs::create_directory(privat);
        Melde(privat / "geheim", "Annas Notizen\n");
        ASSERT_EQ(::chown(privat.c_str(), anna.uid, anna.gid), 0);
        ASSERT_EQ(::chown((privat / "geheim").c_str(), anna.uid, anna.gid), 0);
        fs::permissions(privat, fs::perms::owner_all);
        fs::permissions(privat / "geheim", fs::perms::owner_read | fs::perms::owner_write);
    }

    // The program started on `programmOrdner`; true when it runs.
    bool StarteIn(const fs::path& programmOrdner) {
        umgebung.programmDatei = programmOrdner / "Varmion";
        app = std::make_unique<CKelvoApp>();
        return app->InitInstance(umgebung);
    }
    // File > Exit, "Really exit?" Yes.
    void BeendeUeberMenu() {
        uitest::dialogs().expectMessageBox(platform::id::YES);
        Befehl(kBeenden)->trigger();
        uitest::processEvents();
        EXPECT_FALSE(Frame().isVisible());
        Beende();
    }
    // A notice typed into the open project's window and left, as a user writes one: the
    // project saves it as the field loses the focus.
    void TippeNotiz(const QString& text) {
        auto* view = Frame().Arbeitsflaeche()->currentSubWindow()->findChild<CKelvoView1*>();
        ASSERT_NE(view, nullptr);
        auto* notiz = dynamic_cast<CNotizFeld*>(ui::child(view, CKelvoView1::kIdcNotiz));
        ASSERT_NE(notiz, nullptr);
        QApplication::setActiveWindow(&Frame());
        notiz->setFocus();
        notiz->selectAll();
        uitest::type(*notiz, text);
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(notiz, &weg);
        uitest::processEvents();
    }
    static std::set<fs::path> Dateien(const fs::path& programmOrdner) {
        std::set<fs::path> namen;
        for (const auto& e : fs::directory_iterator(programmOrdner)) namen.insert(e.path().filename());
        return namen;
    }
    static void Melde(const fs::path& datei, const std::string& inhalt = {}) {
        testsupport::WriteFileBytes(datei, inhalt);
    }
    // Beside the program folder: what the copies tell each other and the test.
    static fs::path Bescheid(const fs::path& programmOrdner) { return programmOrdner.parent_path() / "bescheid"; }
    // In a racer's child: exchanges the names `a` and `b` in a tight loop until "schluss"
    // lies in `bescheid`, and notes "laeuft" there after the first exchange; how many.
    static long TauscheBisSchluss(const fs::path& a, const fs::path& b, const fs::path& bescheid) {
        long tausche = 0;
        for (long runde = 0;; ++runde) {
            if (runde % 256 == 0 && fs::exists(bescheid / "schluss")) return tausche;
            if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0 && ++tausche == 1)
                Melde(bescheid / "laeuft");
        }
    }
    // In a child: the program idles in its event loop, as it does while its user reads,
    // until `datei` exists.
    static bool WarteImProgrammAuf(const fs::path& datei) {
        const auto bis = std::chrono::steady_clock::now() + alsbenutzer::kGrenze;
        while (!fs::exists(datei) && std::chrono::steady_clock::now() < bis) {
            uitest::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return fs::exists(datei);
    }
};

}  // namespace programmtest
