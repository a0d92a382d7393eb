// The outside calculation program on a program folder that two people share. Anna names a
// program of root's in Tools > Options and starts it with the building page's button, each
// program writing a line "<uid> <working folder>" to a proof file of its own. Bert, in a
// tight loop, swaps the folder that holds root's program, or the program itself, for his
// own: each of Anna's starts runs root's program or names Bert's in one box, and his
// program never runs. Anna's copy started in the shared folder, where Bert left an input
// that root's program reads from the folder it starts in (as `make` reads a Makefile):
// root's program runs in her home, or in the root folder where others may write her home,
// and never reads his input.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/doc/KelvoDoc.h"
#include "app/options/OptionenSheet.h"
#include "app/options/OptsPage1.h"
#include "app/shell/OptionenBefehle.h"
#include "dialogs/KelvoView1.h"
#include "pages/HausPage.h"
#include "platform/files/BenutzerName.h"
#include "platform/ui/Desktop.h"
#include "tests/app/ui/AlsBenutzer.h"
#include "tests/app/ui/GeteilterOrdnerFixture.h"

namespace {

namespace fs = std::filesystem;
using programmtest::kAnna;
using programmtest::kBert;
using programmtest::kGruppe;

constexpr int kLaeufe = 20, kHoechstens = 200;  // starts at least, at most
constexpr unsigned kFremdesProgramm = 8682;     // "The program\n%s\nbelongs to user %s ..."

std::string Utf8(const std::u16string& text) {
    return QString::fromStdU16String(text).toStdString();
}

class ExternesProgrammNutzerTest : public programmtest::GeteilterOrdnerFixture {
  protected:
    // Where the programs that ran leave their lines: root's, Bert's.
    static fs::path Spur(const fs::path& programmOrdner) {
        return Bescheid(programmOrdner) / "wurzel";
    }
    static fs::path BertsSpur(const fs::path& programmOrdner) {
        return Bescheid(programmOrdner) / "bert";
    }
    // A shell script of `besitzer` at `datei` that adds "<uid> <working folder>" to `spur`
    // and then runs `danach`.
    static void LegeSkript(const fs::path& datei, uid_t besitzer, const fs::path& spur,
                           const std::string& danach = {}) {
        std::ofstream(datei) << "#!/bin/sh\necho \"$(id -u) $(pwd -P)\" >> '" << spur.string()
                             << "'\n"
                             << danach;
        ASSERT_EQ(::chown(datei.c_str(), besitzer, besitzer == 0 ? 0 : kGruppe), 0);
        ASSERT_EQ(::chmod(datei.c_str(), 0755), 0);
    }
    static void LegeOrdner(const fs::path& ordner, uid_t besitzer, mode_t modus) {
        ASSERT_EQ(::mkdir(ordner.c_str(), modus), 0);
        ASSERT_EQ(::chown(ordner.c_str(), besitzer, kGruppe), 0);
        ASSERT_EQ(::chmod(ordner.c_str(), modus), 0);
    }

    // In a child: the program's own desktop, which starts programs (the harness's only
    // records them), and the program started on `programmOrdner`.
    void StarteMitEigenemDesktop(const fs::path& programmOrdner) {
        ui::installDesktop(nullptr);
        ASSERT_TRUE(StarteIn(programmOrdner));
    }
    // Tools > Options, "General": the calculation program chosen in the file dialog, OK.
    void WaehleProgramm(const fs::path& programm) {
        uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
            auto& sheet = dynamic_cast<COptionenSheet&>(dlg);
            auto* tabs = sheet.findChild<QTabBar*>();
            ASSERT_NE(tabs, nullptr);
            uitest::click(*tabs, tabs->tabRect(0).center());
            uitest::dialogs().expectFile(programm.u16string());
            uitest::click(*ui::child(sheet.page(0), COptsPage1::kHausprogrammWaehlen), {5, 5});
            uitest::click(*ui::child(&dlg, ui::kIdOk), {5, 5});
        });
        Befehl(kBefehlOptionen)->trigger();
        uitest::processEvents();
    }
    // File > Open "Alt", then the project window's Building button.
    CHausPage* HausSeite() {
        CKelvoDoc& dokument = OeffneUeberMenu(u"Alt");
        auto* view =
            dynamic_cast<CKelvoView1*>(Frame().Arbeitsflaeche()->currentSubWindow()->widget());
        if (!view) return nullptr;
        QWidget& knopf = *ui::child(view, CKelvoView1::kIdcHausDaten);
        uitest::click(knopf, knopf.rect().center());
        uitest::processEvents();
        return dynamic_cast<CHausPage*>(dokument.GetSeite(CKelvoDoc::kHausSeite));
    }
    // The page's button for the outside program, clicked. Whether a box came (answered OK).
    bool StarteUeberKnopf(CHausPage& seite) {
        const std::size_t vorher = BoxTexte().size();
        uitest::dialogs().expectMessageBox(platform::id::OK);
        auto& knopf = dynamic_cast<QAbstractButton&>(*ui::child(&seite, CHausPage::kIdExtern));
        uitest::click(knopf, QPoint(6, knopf.height() / 2));
        uitest::processEvents();
        uitest::dialogs().dropUnusedMessageBoxes();
        EXPECT_LE(BoxTexte().size(), vorher + 1);
        return BoxTexte().size() > vorher;
    }
    // The lines of `datei`, once it has `anzahl` of them (the programs run on their own),
    // or what it has when they did not come in time.
    static std::vector<std::string> Zeilen(const fs::path& datei, std::size_t anzahl) {
        std::vector<std::string> zeilen;
        const auto bis = std::chrono::steady_clock::now() + alsbenutzer::kGrenze;
        do {
            zeilen.clear();
            std::ifstream ein(datei);
            for (std::string zeile; std::getline(ein, zeile);) zeilen.push_back(zeile);
            if (zeilen.size() >= anzahl) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (std::chrono::steady_clock::now() < bis);
        return zeilen;
    }
    // In a child: a home of the user's own beside her temporary files, as HOME names it.
    static fs::path EigenesZuhause() {
        const fs::path zuhause = fs::path(std::getenv("TMPDIR")) / "zuhause";
        fs::create_directory(zuhause);
        fs::permissions(zuhause, fs::perms(0755));
        ::setenv("HOME", zuhause.c_str(), 1);
        return fs::canonical(zuhause);
    }
};

// Root's program in a folder of root's inside the shared folder, or in the shared folder
// itself; Bert exchanges that folder, or the file, with his own.
TEST_F(ExternesProgrammNutzerTest, EinWettlauferTauschtOrdnerOderProgrammVergeblich) {
    enum class Art { OrdnerTausch, DateiTausch };
    struct Fall {
        const char* name;
        Art art;
    };
    const Fall faelle[] = {{"folder-swapped", Art::OrdnerTausch},
                           {"file-swapped", Art::DateiTausch}};
    // Root's program as the options name it, and the two names Bert exchanges.
    const auto programm = [](Art art, const fs::path& programmOrdner) {
        return art == Art::OrdnerTausch ? programmOrdner / "werkzeuge" / "heizlast"
                                        : programmOrdner / "heizlast";
    };
    const auto namen = [&](Art art, const fs::path& programmOrdner) {
        const fs::path getauscht = art == Art::OrdnerTausch
                                       ? programm(art, programmOrdner).parent_path()
                                       : programm(art, programmOrdner);
        return std::pair{getauscht, fs::path(getauscht.string() + ".bert")};
    };
    alsbenutzer::Teile teile;
    for (const Fall& fall : faelle) {
        teile[std::string("bert-") + fall.name] = [&,
                                                   art = fall.art](const fs::path& programmOrdner) {
            const auto [a, b] = namen(art, programmOrdner);
            EXPECT_GT(TauscheBisSchluss(a, b, Bescheid(programmOrdner)), 0);
        };
        teile[std::string("anna-") + fall.name] = [&,
                                                   art = fall.art](const fs::path& programmOrdner) {
            const programmtest::Schluss schluss{Bescheid(programmOrdner) / "schluss"};
            const fs::path zuhause = EigenesZuhause();
            StarteMitEigenemDesktop(programmOrdner);
            if (HasFatalFailure()) return;
            WaehleProgramm(programm(art, programmOrdner));
            CHausPage* seite = HausSeite();
            ASSERT_NE(seite, nullptr);
            ASSERT_TRUE(alsbenutzer::WarteAuf(Bescheid(programmOrdner) / "laeuft"));
            CVRMString bertsProgramm;
            bertsProgramm.Format(kFremdesProgramm,
                                 CVRMString::fromUtf8(programm(art, programmOrdner).string()),
                                 CVRMString(platform::BenutzerName(kBert)));
            // Both outcomes show that the racer raced: some starts met root's program, some his.
            // On a busy machine the racer may wait out a whole burst of starts in one state:
            // a pause between them lets him run, and the starts go on until both were seen.
            std::size_t gestartet = 0, abgelehnt = 0;
            for (int lauf = 0; lauf < kHoechstens && (lauf < kLaeufe || !gestartet || !abgelehnt);
                 ++lauf) {
                std::this_thread::sleep_for(std::chrono::milliseconds(lauf % 7));
                if (!StarteUeberKnopf(*seite)) {
                    ++gestartet;
                    continue;
                }
                ++abgelehnt;
                EXPECT_EQ(Utf8(BoxTexte().back()), Utf8(bertsProgramm)) << "start " << lauf;
            }
            EXPECT_GT(gestartet, 0u);
            EXPECT_GT(abgelehnt, 0u);
            const std::vector<std::string> zeilen = Zeilen(Spur(programmOrdner), gestartet);
            EXPECT_EQ(zeilen.size(), gestartet);
            for (const std::string& zeile : zeilen)
                EXPECT_EQ(zeile, std::to_string(kAnna.uid) + " " + zuhause.string());
            BeendeUeberMenu();
        };
    }
    alsbenutzer::FuehreAusWennKind(teile);
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();

    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        testsupport::TempFolder basis;
        const fs::path programmOrdner = LegeAn(basis);
        if (HasFatalFailure()) return;
        const fs::path wurzels = programm(fall.art, programmOrdner);
        const auto [a, b] = namen(fall.art, programmOrdner);
        if (fall.art == Art::OrdnerTausch) {
            LegeOrdner(a, 0, 0755);
            LegeOrdner(b, kBert, 0755);
        }
        LegeSkript(wurzels, 0, Spur(programmOrdner));
        const fs::path berts = fall.art == Art::OrdnerTausch ? b / wurzels.filename() : b;
        LegeSkript(berts, kBert, BertsSpur(programmOrdner));
        if (HasFatalFailure()) return;

        alsbenutzer::Kind bert =
            alsbenutzer::Starte(std::string("bert-") + fall.name, {kBert, kGruppe}, programmOrdner);
        alsbenutzer::Kind anna =
            alsbenutzer::Starte(std::string("anna-") + fall.name, kAnna, programmOrdner);
        EXPECT_EQ(alsbenutzer::Warte(anna), "");
        EXPECT_EQ(alsbenutzer::Warte(bert), "");
        EXPECT_FALSE(fs::exists(BertsSpur(programmOrdner)))
            << "Bert's program ran as " << testsupport::ReadFileBytes(BertsSpur(programmOrdner));
    }
}

// Anna's copy started in the shared folder, where Bert left a Makefile that root's program
// runs when it finds one where it starts.
TEST_F(ExternesProgrammNutzerTest, StartetInEinemOrdnerDesBenutzers) {
    struct Fall {
        const char* name;
        mode_t zuhause;  // the mode of Anna's home
    };
    const Fall faelle[] = {{"her-own-home", 0755}, {"a-home-others-may-write", 0777}};
    const auto werkzeug = [](const fs::path& programmOrdner) {
        return programmOrdner.parent_path() / "werkzeuge" / "rechne";
    };
    const auto zuhause = [](const fs::path& programmOrdner) {
        return programmOrdner.parent_path() / "zuhause";
    };
    alsbenutzer::Teile teile;
    for (const Fall& fall : faelle)
        teile[fall.name] = [&, offen = fall.zuhause & S_IWOTH](const fs::path& programmOrdner) {
            ::setenv("HOME", zuhause(programmOrdner).c_str(), 1);
            fs::current_path(programmOrdner);  // as a launcher that starts there
            StarteMitEigenemDesktop(programmOrdner);
            if (HasFatalFailure()) return;
            WaehleProgramm(werkzeug(programmOrdner));
            CHausPage* seite = HausSeite();
            ASSERT_NE(seite, nullptr);
            EXPECT_FALSE(StarteUeberKnopf(*seite));
            const std::string ordner =
                offen ? "/" : fs::canonical(zuhause(programmOrdner)).string();
            EXPECT_EQ(Zeilen(Spur(programmOrdner), 1),
                      std::vector<std::string>{std::to_string(kAnna.uid) + " " + ordner});
            BeendeUeberMenu();
        };
    alsbenutzer::FuehreAusWennKind(teile);
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();

    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        testsupport::TempFolder basis;
        const fs::path programmOrdner = LegeAn(basis);
        if (HasFatalFailure()) return;
        // Root's program, and Anna's home; Bert's Makefile wherever he may write.
        LegeOrdner(werkzeug(programmOrdner).parent_path(), 0, 0755);
        LegeSkript(werkzeug(programmOrdner), 0, Spur(programmOrdner),
                   "[ -r Makefile ] && . ./Makefile\n");
        LegeOrdner(zuhause(programmOrdner), kAnna.uid, fall.zuhause);
        if (HasFatalFailure()) return;
        std::vector<fs::path> makefiles = {programmOrdner / "Makefile"};
        if (fall.zuhause & S_IWOTH) makefiles.push_back(zuhause(programmOrdner) / "Makefile");
        for (const fs::path& makefile : makefiles) {
            Melde(makefile, "id -u >> '" + BertsSpur(programmOrdner).string() + "'\n");
            ASSERT_EQ(::chown(makefile.c_str(), kBert, kGruppe), 0);
        }

        alsbenutzer::Kind anna = alsbenutzer::Starte(fall.name, kAnna, programmOrdner);
        EXPECT_EQ(alsbenutzer::Warte(anna), "");
        EXPECT_FALSE(fs::exists(BertsSpur(programmOrdner)))
            << "Bert's Makefile ran as " << testsupport::ReadFileBytes(BertsSpur(programmOrdner));
    }
}

}  // namespace
