// What another user of a shared program folder may put where the lock file belongs, as an
// office meets it: two people on one group-writable folder, and Bert replaces varmion.lock
// by a link (to the user database, to a private file of Anna's, to nothing), by a FIFO, a
// folder or a device, before Anna starts or while she works. Her copy neither follows nor
// waits on it and writes nothing in the folder from then on: the start says so once, naming the
// path and who can mend it, and works read-only; a copy at work says so at its next save.
// A lock file that another process holds by then stops the writes as well. The user
// database, the profile and the configuration file, and the file a link leads to, keep
// their bytes and modes; nothing new appears in the folder; the window answers within
// seconds. Beside them: a folder moved while the program runs, and Tools > Options on a
// folder that is only read.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

#include "app/options/OptionenSheet.h"
#include "app/options/OptsPage1.h"
#include "app/shell/OptionenBefehle.h"
#include "platform/ui/SperrHalter.h"
#include "tests/app/ui/AlsBenutzer.h"
#include "tests/app/ui/GeteilterOrdnerFixture.h"

namespace {

namespace fs = std::filesystem;
using alsbenutzer::Benutzer;
using programmtest::Stand;

using programmtest::kAnna;
using programmtest::kBert;
using programmtest::kGruppe;
constexpr int kNeuesProjekt = 57600;
constexpr unsigned kKeineSperrDatei = 7395, kKeineSperrDateiNichtGespeichert = 7933,
                   kSperrDateiErsetzt = 7934, kSperreVerloren = 7931, kOrdnerWeg = 7935;
// How long the window may take to answer while something lies at the lock's path.
constexpr std::chrono::seconds kAntwortZeit{15};

CVRMString Pfad(const fs::path& p) {
    return CVRMString::fromUtf8(p.string());
}
std::string Utf8(const std::u16string& text) {
    return QString::fromStdU16String(text).toStdString();
}

enum class Art { LinkAufDatenbank, LinkAufEigeneDatei, LinkInsLeere, Fifo, Ordner, Geraet, GehalteneDatei };

struct Fall {
    const char* name;
    Art art;
    bool waehrendDesLaufs;  // put there while Anna works; else before she starts
};
void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.name;
}

class SperrDateiNutzerTest : public programmtest::GeteilterOrdnerFixture {
  protected:
    // A program folder of its own in `basis`, the program started on it and a project "Alt"
    // made there.
    fs::path StarteMitProjekt(const fs::path& basis) {
        const fs::path programmOrdner = basis / "programm";
        fs::create_directory(programmOrdner);
        LegeProgrammOrdnerAn(programmOrdner);
        EXPECT_TRUE(StarteIn(programmOrdner));
        NeuUeberMenu(QStringLiteral("Alt"));
        return programmOrdner;
    }
};

class FremdeSperrDateiTest : public SperrDateiNutzerTest, public testing::WithParamInterface<Fall> {
  protected:
    // What Bert puts at `wo`, as his; a plain file is held by `halter` (another process's
    // hold, as the test's).
    static void Lege(Art art, const fs::path& wo, const fs::path& programmOrdner, int& halter) {
        switch (art) {
            case Art::LinkAufDatenbank: fs::create_symlink(programmOrdner / "varmionDeng.dat", wo); break;
            case Art::LinkAufEigeneDatei: fs::create_symlink(AnnasOrdner(programmOrdner) / "geheim", wo); break;
            case Art::LinkInsLeere: fs::create_symlink(AnnasOrdner(programmOrdner) / "neu", wo); break;
            case Art::Fifo: ASSERT_EQ(::mkfifo(wo.c_str(), 0644), 0); break;
            case Art::Ordner: ASSERT_EQ(::mkdir(wo.c_str(), 0755), 0); break;
            // The system's empty device: opened, it would answer every read at once.
            case Art::Geraet: ASSERT_EQ(::mknod(wo.c_str(), S_IFCHR | 0644, ::makedev(1, 3)), 0); break;
            case Art::GehalteneDatei:
                Melde(wo);
                halter = ::open(wo.c_str(), O_RDONLY | O_CLOEXEC);
                ASSERT_EQ(::flock(halter, LOCK_EX | LOCK_NB), 0);
                break;
        }
        ASSERT_EQ(::lchown(wo.c_str(), kBert, kGruppe), 0);
        if (art != Art::LinkAufDatenbank && art != Art::LinkAufEigeneDatei && art != Art::LinkInsLeere)
            ASSERT_EQ(::chmod(wo.c_str(), art == Art::Ordner ? 0755 : 0644), 0);
    }
    // The text of Anna's refused save while she works.
    static CVRMString Verweigert(Art art, const fs::path& programmOrdner) {
        const fs::path sperre = programmOrdner / "varmion.lock";
        const CVRMString bert(ui::BenutzerName(kBert));
        CVRMString text;
        if (art == Art::GehalteneDatei)
            text.Format(kSperreVerloren, Pfad(sperre), Pfad(programmOrdner));
        else
            text.Format(kSperrDateiErsetzt, Pfad(sperre), bert, Pfad(programmOrdner), bert);
        return text;
    }
};

// Anna starts on the folder while something else than a plain file lies at the lock's path:
// one box that says so, names the path and Bert; File > New is not offered; a project opens
// and can be looked at; a notice typed is refused with the reason; ending adds nothing.
// Anna works while Bert replaces the lock file: her window answers, her next save is refused
// with the reason, and a project she opens then does not reach the shared recent list.
TEST_P(FremdeSperrDateiTest, NichtsImOrdnerWirdGeschriebenUndDasFensterAntwortet) {
    const Fall fall = GetParam();
    alsbenutzer::FuehreAusWennKind({
        {"anna-start",
         [&](const fs::path& programmOrdner) {
             uitest::dialogs().expectMessageBox(platform::id::OK);
             ASSERT_TRUE(StarteIn(programmOrdner));
             Melde(Bescheid(programmOrdner) / "gestartet");
             const CVRMString bert(ui::BenutzerName(kBert));
             CVRMString erwartet;
             erwartet.Format(kKeineSperrDatei, Pfad(programmOrdner / "varmion.lock"), bert, bert);
             ASSERT_EQ(BoxTexte().size(), 1u);
             EXPECT_EQ(Utf8(BoxTexte()[0]), Utf8(erwartet));
             EXPECT_TRUE(Frame().isVisible());
             EXPECT_FALSE(Befehl(kNeuesProjekt)->isEnabled());
             CKelvoDoc& doc = OeffneUeberMenu(CVRMString(u"Alt"));
             EXPECT_EQ(doc.GetPathName(), u"Alt");
             uitest::dialogs().expectMessageBox(platform::id::OK);
             TippeNotiz(QStringLiteral("Altbau"));
             CVRMString nichtGespeichert;
             nichtGespeichert.Format(kKeineSperrDateiNichtGespeichert, Pfad(programmOrdner / "varmion.lock"),
                                     Pfad(programmOrdner));
             ASSERT_EQ(BoxTexte().size(), 2u);
             EXPECT_EQ(Utf8(BoxTexte()[1]), Utf8(nichtGespeichert));
             BeendeUeberMenu();
             EXPECT_EQ(BoxTexte().size(), 3u);
         }},
        {"anna-laeuft",
         [&](const fs::path& programmOrdner) {
             ASSERT_TRUE(StarteIn(programmOrdner));
             NeuUeberMenu(QStringLiteral("Anna Eins"));
             Melde(Bescheid(programmOrdner) / "offen");
             ASSERT_TRUE(WarteImProgrammAuf(Bescheid(programmOrdner) / "weiter"));
             Melde(Bescheid(programmOrdner) / "antwortet");
             uitest::dialogs().expectMessageBox(platform::id::OK);
             NeuUeberMenu(QStringLiteral("Anna Zwei"));
             ASSERT_EQ(BoxTexte().size(), 1u);
             EXPECT_EQ(Utf8(BoxTexte()[0]), Utf8(Verweigert(fall.art, programmOrdner)));
             // Opened after the lock was lost: the recent list would change with it.
             OeffneUeberMenu(CVRMString(u"Alt"));
             BeendeUeberMenu();
             EXPECT_EQ(BoxTexte().size(), 2u);
         }},
    });
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();

    testsupport::TempFolder basis;
    fs::permissions(basis.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    const fs::path programmOrdner = basis.path() / "programm";
    LegeGeteiltenOrdnerAn(programmOrdner, kAnna);
    if (HasFatalFailure()) return;
    const fs::path sperre = programmOrdner / "varmion.lock";
    const fs::path geheim = AnnasOrdner(programmOrdner) / "geheim";
    const std::vector<fs::path> gemeinsam = {programmOrdner / "varmionDeng.dat", programmOrdner / "varmionEng.ini",
                                             programmOrdner / "varmion.cfg", geheim};
    int halter = -1;
    std::map<fs::path, Stand> vorher;
    std::set<fs::path> dateienVorher;
    const auto merke = [&] {
        for (const fs::path& datei : gemeinsam) vorher[datei] = Stand::Von(datei);
        dateienVorher = Dateien(programmOrdner);
    };

    alsbenutzer::Kind anna;
    if (!fall.waehrendDesLaufs) {
        fs::remove(sperre);
        Lege(fall.art, sperre, programmOrdner, halter);
        merke();
        anna = alsbenutzer::Starte("anna-start", kAnna, programmOrdner);
        EXPECT_EQ(alsbenutzer::Warte(anna), "");
    } else {
        anna = alsbenutzer::Starte("anna-laeuft", kAnna, programmOrdner);
        ASSERT_TRUE(alsbenutzer::WarteAuf(Bescheid(programmOrdner) / "offen", anna)) << alsbenutzer::Warte(anna);
        merke();
        // Put in place as a whole, as another user replaces a file by renaming.
        const fs::path neu = programmOrdner / "varmion.lock.neu";
        Lege(fall.art, neu, programmOrdner, halter);
        if (fall.art == Art::Ordner) {
            // A folder takes the name of a file only in exchange: the lock's path is never
            // empty, so that her copy cannot make the file anew in between.
            ASSERT_EQ(::renameat2(AT_FDCWD, neu.c_str(), AT_FDCWD, sperre.c_str(), RENAME_EXCHANGE), 0);
            fs::remove(neu);
        } else {
            fs::rename(neu, sperre);
        }
        // Her copy looks at the folder at once; a look that waited would stop her window.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        Melde(Bescheid(programmOrdner) / "weiter");
        const auto bis = std::chrono::steady_clock::now() + kAntwortZeit;
        while (!fs::exists(Bescheid(programmOrdner) / "antwortet") && std::chrono::steady_clock::now() < bis)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!fs::exists(Bescheid(programmOrdner) / "antwortet")) {
            ADD_FAILURE() << "the window did not answer within " << kAntwortZeit.count() << " s";
            ::kill(anna.pid, SIGKILL);
        }
        EXPECT_EQ(alsbenutzer::Warte(anna), "");
    }

    for (const fs::path& datei : gemeinsam)
        EXPECT_TRUE(Stand::Von(datei) == vorher[datei]) << datei << " changed";
    EXPECT_EQ(Dateien(programmOrdner), dateienVorher);
    EXPECT_FALSE(fs::exists(AnnasOrdner(programmOrdner) / "neu"));
    // What Bert put there is as he left it.
    struct stat info;
    ASSERT_EQ(::lstat(sperre.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kBert);
    EXPECT_EQ(S_ISDIR(info.st_mode), fall.art == Art::Ordner);
    EXPECT_EQ(S_ISFIFO(info.st_mode), fall.art == Art::Fifo);
    EXPECT_EQ(S_ISCHR(info.st_mode), fall.art == Art::Geraet);
    EXPECT_EQ(info.st_mode & 07777, fall.art == Art::Ordner ? 0755u : S_ISLNK(info.st_mode) ? 0777u : 0644u);
    if (halter >= 0) ::close(halter);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FremdeSperrDateiTest,
    testing::Values(Fall{"LinkAufDatenbankBeimStart", Art::LinkAufDatenbank, false},
                    Fall{"LinkAufEigeneDateiBeimStart", Art::LinkAufEigeneDatei, false},
                    Fall{"LinkInsLeereBeimStart", Art::LinkInsLeere, false},
                    Fall{"FifoBeimStart", Art::Fifo, false},
                    Fall{"OrdnerBeimStart", Art::Ordner, false},
                    Fall{"GeraetBeimStart", Art::Geraet, false},
                    Fall{"LinkAufDatenbankWaehrendDesLaufs", Art::LinkAufDatenbank, true},
                    Fall{"LinkAufEigeneDateiWaehrendDesLaufs", Art::LinkAufEigeneDatei, true},
                    Fall{"FifoWaehrendDesLaufs", Art::Fifo, true},
                    Fall{"OrdnerWaehrendDesLaufs", Art::Ordner, true},
                    Fall{"GeraetWaehrendDesLaufs", Art::Geraet, true},
                    Fall{"GehalteneDateiWaehrendDesLaufs", Art::GehalteneDatei, true}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// The program folder moved while the program runs (renamed by whoever looks after it): the
// next save says so, naming the folder where it was, and writes nothing; ending adds no
// box. The folder where it lies now keeps its files as they were.
TEST_F(SperrDateiNutzerTest, EinVerschobenerOrdnerWirdBeimSpeichernGenannt) {
    testsupport::TempFolder basis;
    const fs::path programmOrdner = StarteMitProjekt(basis.path());
    const fs::path verschoben = basis.path() / "verschoben";
    fs::rename(programmOrdner, verschoben);
    std::map<fs::path, Stand> vorher;
    for (const auto& datei : Dateien(verschoben)) vorher[datei] = Stand::Von(verschoben / datei);
    uitest::dialogs().expectMessageBox(platform::id::OK);
    NeuUeberMenu(QStringLiteral("Zwei"));
    CVRMString erwartet;
    erwartet.Format(kOrdnerWeg, Pfad(programmOrdner));
    ASSERT_EQ(BoxTexte().size(), 1u);
    EXPECT_EQ(Utf8(BoxTexte()[0]), Utf8(erwartet));
    BeendeUeberMenu();
    EXPECT_EQ(BoxTexte().size(), 2u);
    EXPECT_FALSE(fs::exists(programmOrdner));
    std::map<fs::path, Stand> nachher;
    for (const auto& datei : Dateien(verschoben)) nachher[datei] = Stand::Von(verschoben / datei);
    EXPECT_TRUE(nachher == vorher);
}

// Tools > Options on a folder the user may only read: OK with nothing changed, and Cancel,
// say nothing; a change confirmed with OK is refused once with the reason, and Cancel after
// it adds no second box. The user database stays as it was.
TEST_F(SperrDateiNutzerTest, OptionenImNurLesbarenOrdner) {
    alsbenutzer::FuehreAusWennKind({
        {"leser",
         [&](const fs::path& programmOrdner) {
             uitest::dialogs().expectMessageBox(platform::id::OK);
             ASSERT_TRUE(StarteIn(programmOrdner));
             ASSERT_EQ(BoxTexte().size(), 1u);
             const auto optionen = [&](const std::function<void(COptionenSheet&)>& skript) {
                 uitest::dialogs().expectDialog({}, [&](QDialog& dlg) { skript(dynamic_cast<COptionenSheet&>(dlg)); });
                 Befehl(kBefehlOptionen)->trigger();
                 uitest::processEvents();
             };
             const auto klicke = [](QDialog& dlg, int id) { uitest::click(*ui::child(&dlg, id), {5, 5}); };
             optionen([&](COptionenSheet& s) { klicke(s, ui::kIdOk); });
             optionen([&](COptionenSheet& s) { klicke(s, ui::kIdCancel); });
             EXPECT_EQ(BoxTexte().size(), 1u);
             uitest::dialogs().expectMessageBox(platform::id::OK);
             optionen([&](COptionenSheet& s) {
                 auto* feld = qobject_cast<QLineEdit*>(ui::child(s.page(0), COptsPage1::kGrenzBT));
                 ASSERT_NE(feld, nullptr);
                 feld->selectAll();
                 uitest::type(*feld, QStringLiteral("150"));
                 klicke(s, ui::kIdOk);
                 // The refused save keeps the sheet open with what was typed.
                 if (s.isVisible()) klicke(s, ui::kIdCancel);
             });
             EXPECT_EQ(BoxTexte().size(), 2u);
             BeendeUeberMenu();
             EXPECT_EQ(BoxTexte().size(), 3u);
         }},
    });
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();
    testsupport::TempFolder basis;
    const fs::path programmOrdner = StarteMitProjekt(basis.path());
    BeendeUeberMenu();
    fs::permissions(programmOrdner, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    const std::string datenbank = testsupport::ReadFileBytes(programmOrdner / "varmionDeng.dat");
    alsbenutzer::Kind leser = alsbenutzer::Starte("leser", kAnna, programmOrdner);
    EXPECT_EQ(alsbenutzer::Warte(leser), "");
    EXPECT_TRUE(testsupport::ReadFileBytes(programmOrdner / "varmionDeng.dat") == datenbank);
}

}  // namespace
