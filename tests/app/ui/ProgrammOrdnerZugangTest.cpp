// One program folder, one writer, as an office meets it: two people start the program on
// one shared folder (group-writable), and every project either of them saved is in the
// user database once both have ended, the second copy having said in words who holds the
// folder; a folder that the user cannot write and a profile that is a folder are each said
// once at start, and the program goes on.
#include <gtest/gtest.h>

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <chrono>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <thread>
#include <string>
#include <unistd.h>

#include "core/db/IniFile.h"
#include "core/db/Lists.h"
#include "core/value/VRMStringArray.h"
#include "platform/ui/QtMessageBoxPresenter.h"
#include "platform/ui/SperrHalter.h"
#include "tests/app/ui/AlsBenutzer.h"
#include "tests/app/ui/GeteilterOrdnerFixture.h"

namespace {

namespace fs = std::filesystem;
using alsbenutzer::Benutzer;

// Two users of one group; a third who once made the lock file.
constexpr Benutzer kAnna{61001, 61000}, kBert{61002, 61000};
constexpr unsigned kDritter = 61003;
constexpr unsigned kBelegtVon = 7390, kNurLesen = 7393, kProfilUnlesbar = 7394, kNurLesenNichtGespeichert = 7930,
                   kSperreVerloren = 7931;
constexpr int kNeuesProjekt = 57600;

class ProgrammOrdnerZugangTest : public programmtest::GeteilterOrdnerFixture {
  protected:
    // The projects the user database file of `programmOrdner` lists.
    static std::set<std::u16string> Projekte(const fs::path& programmOrdner) {
        CIniFile datei(0);
        datei.Init(CVRMString::fromUtf8((programmOrdner / "varmionDeng.dat").string()), false);
        CVRMStringArray namen;
        datei.GetValuesFromSection(LISTE_PROJEKTE, namen);
        return {namen.begin(), namen.end()};
    }
};

// What happens to varmion.lock while the first copy runs.
enum class Eingriff {
    Keiner,
    // Removed (any member of the group may), then replaced by a file renamed over it (as a
    // synchronising or cleaning tool does): the first copy takes it again each time.
    GeloeschtUndErsetzt,
    // Replaced by a file that another process holds: the first copy cannot take it again.
    ErsetztUndGehalten,
};

struct Fall {
    const char* name;
    bool fremdeSperrDatei;  // a lock file rw-r--r-- of a third user lies in the folder
    Eingriff eingriff;
};
void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.name;
}

class ZweiBenutzerTest : public ProgrammOrdnerZugangTest, public testing::WithParamInterface<Fall> {
  protected:
    // Until the lock file is held by `pid` (the first copy took it again).
    static bool WarteBisGehaltenVon(const fs::path& sperre, long pid) {
        const auto bis = std::chrono::steady_clock::now() + alsbenutzer::kGrenze;
        while (std::chrono::steady_clock::now() < bis) {
            if (const auto halter = ui::SperrHalterVon(sperre); halter && halter->pid == pid) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    // A new lock file renamed over the old one, as root made it (rw-r--r--).
    static void ErsetzeSperrDatei(const fs::path& sperre) {
        const fs::path neu = sperre.parent_path() / "varmion.lock.neu";
        Melde(neu);
        fs::rename(neu, sperre);
    }
};

// Anna saves a project and keeps the program open; Bert's copy on the same folder says that
// Anna's copy holds it and ends without writing, also after the lock file was removed or
// replaced meanwhile; Anna saves another project and ends; then Bert's copy works there and
// saves one. Every project either saved is in the file. Where Anna's copy cannot take a
// replaced lock file again, her second save says so and writes nothing.
TEST_P(ZweiBenutzerTest, JedesGespeicherteProjektBleibtImOrdner) {
    const Fall fall = GetParam();
    alsbenutzer::FuehreAusWennKind({
        {"anna",
         [&](const fs::path& programmOrdner) {
             ASSERT_TRUE(StarteIn(programmOrdner));
             NeuUeberMenu(QStringLiteral("Anna Eins"));
             Melde(Bescheid(programmOrdner) / "anna-offen", std::to_string(::getpid()));
             ASSERT_TRUE(WarteImProgrammAuf(Bescheid(programmOrdner) / "weiter"));
             CVRMString verloren;
             verloren.Format(kSperreVerloren, CVRMString::fromUtf8((programmOrdner / "varmion.lock").string()),
                             CVRMString::fromUtf8(programmOrdner.string()));
             if (fall.eingriff == Eingriff::ErsetztUndGehalten) uitest::dialogs().expectMessageBox(platform::id::OK);
             NeuUeberMenu(QStringLiteral("Anna Zwei"));
             BeendeUeberMenu();
             if (fall.eingriff != Eingriff::ErsetztUndGehalten) {
                 EXPECT_TRUE(BoxTexte().size() == 1u) << BoxTexte().size();
                 return;
             }
             ASSERT_EQ(BoxTexte().size(), 2u);
             EXPECT_EQ(QString::fromStdU16String(BoxTexte()[0]).toStdString(),
                       QString::fromStdU16String(verloren).toStdString());
         }},
        {"bert-belegt",
         [&](const fs::path& programmOrdner) {
             uitest::dialogs().expectMessageBox(platform::id::OK);
             if (StarteIn(programmOrdner)) {
                 ADD_FAILURE() << "the second copy started";
                 NeuUeberMenu(QStringLiteral("Bert Null"));
                 Melde(Bescheid(programmOrdner) / "bert-null");
                 BeendeUeberMenu();
                 return;
             }
             const auto& boxen = uitest::dialogs().boxes();
             ASSERT_EQ(boxen.size(), 1u);
             // The text with the user's name left open: up to it and from after it.
             const std::string pid = testsupport::ReadFileBytes(Bescheid(programmOrdner) / "anna-offen");
             CVRMString muster;
             muster.Format(kBelegtVon, CVRMString::fromUtf8(programmOrdner.string()), CVRMString(u"\u0001"),
                           CVRMString::fromUtf8(pid));
             const std::size_t name = muster.find(u'\u0001');
             const std::size_t danach = muster.size() - name - 1;
             const std::u16string& text = boxen[0].text;
             SCOPED_TRACE(QString::fromStdU16String(text).toStdString());
             ASSERT_GT(text.size(), muster.size() - 1);
             EXPECT_EQ(text.substr(0, name), muster.substr(0, name));
             EXPECT_EQ(text.substr(text.size() - danach), muster.substr(name + 1));
             EXPECT_EQ(boxen[0].caption, u"Varmion");
         }},
        {"bert",
         [&](const fs::path& programmOrdner) {
             ASSERT_TRUE(StarteIn(programmOrdner));
             NeuUeberMenu(QStringLiteral("Bert Eins"));
             BeendeUeberMenu();
             EXPECT_TRUE(BoxTexte().size() == 1u) << BoxTexte().size();
         }},
    });
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();

    testsupport::TempFolder basis;
    const fs::path programmOrdner = basis.path() / "programm";
    fs::create_directory(programmOrdner);
    LegeProgrammOrdnerAn(programmOrdner);
    ASSERT_EQ(::chown(programmOrdner.c_str(), 0, kAnna.gid), 0);
    // Group-writable, and what is made there belongs to the group; no sticky bit, so that
    // any member may remove the lock file.
    fs::permissions(programmOrdner, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                                        fs::perms::others_exec | fs::perms::set_gid);
    fs::create_directory(Bescheid(programmOrdner));
    fs::permissions(Bescheid(programmOrdner), fs::perms::all);
    const fs::path sperre = programmOrdner / "varmion.lock";
    if (fall.fremdeSperrDatei) {
        Melde(sperre);
        ASSERT_EQ(::chown(sperre.c_str(), kDritter, kDritter), 0);
        fs::permissions(sperre, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                    fs::perms::others_read);
    }
    const fs::path datenbank = programmOrdner / "varmionDeng.dat";

    alsbenutzer::Kind anna = alsbenutzer::Starte("anna", kAnna, programmOrdner);
    ASSERT_TRUE(alsbenutzer::WarteAuf(Bescheid(programmOrdner) / "anna-offen", anna))
        << alsbenutzer::Warte(anna);
    const std::string vorher = testsupport::ReadFileBytes(datenbank);
    std::set<std::u16string> gespeichert = {u"Anna Eins", u"Anna Zwei", u"Bert Eins"};
    // Bert's copy while Anna's runs: it says who holds the folder and writes nothing.
    const auto bertBelegt = [&] {
        alsbenutzer::Kind belegt = alsbenutzer::Starte("bert-belegt", kBert, programmOrdner);
        EXPECT_EQ(alsbenutzer::Warte(belegt), "");
        if (fs::exists(Bescheid(programmOrdner) / "bert-null"))
            gespeichert.insert(u"Bert Null");
        else
            EXPECT_TRUE(testsupport::ReadFileBytes(datenbank) == vorher) << "the second copy wrote the file";
    };
    int gehalten = -1;  // the descriptor by which the test holds the new lock file
    switch (fall.eingriff) {
        case Eingriff::Keiner:
            bertBelegt();
            break;
        case Eingriff::GeloeschtUndErsetzt:
            fs::remove(sperre);
            EXPECT_TRUE(WarteBisGehaltenVon(sperre, anna.pid)) << "the removed lock file was not taken again";
            bertBelegt();
            ErsetzeSperrDatei(sperre);
            EXPECT_TRUE(WarteBisGehaltenVon(sperre, anna.pid)) << "the replaced lock file was not taken again";
            bertBelegt();
            break;
        case Eingriff::ErsetztUndGehalten: {
            const fs::path neu = programmOrdner / "varmion.lock.neu";
            Melde(neu);
            gehalten = ::open(neu.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(gehalten, LOCK_EX | LOCK_NB), 0);
            fs::rename(neu, sperre);
            gespeichert.erase(u"Anna Zwei");
            break;
        }
    }
    Melde(Bescheid(programmOrdner) / "weiter");
    EXPECT_EQ(alsbenutzer::Warte(anna), "");
    if (gehalten >= 0) {
        EXPECT_TRUE(testsupport::ReadFileBytes(datenbank) == vorher) << "the copy that lost its lock wrote the file";
        ::close(gehalten);
    }

    alsbenutzer::Kind bert = alsbenutzer::Starte("bert", kBert, programmOrdner);
    EXPECT_EQ(alsbenutzer::Warte(bert), "");
    const std::set<std::u16string> imOrdner = Projekte(programmOrdner);
    for (const std::u16string& projekt : gespeichert)
        EXPECT_TRUE(imOrdner.count(projekt)) << QString::fromStdU16String(projekt).toStdString();
    if (fall.eingriff == Eingriff::ErsetztUndGehalten) {
        EXPECT_FALSE(imOrdner.count(u"Anna Zwei"));
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZweiBenutzerTest,
                         testing::Values(Fall{"OhneSperrDatei", false, Eingriff::Keiner},
                                         Fall{"FremdeSperrDatei", true, Eingriff::Keiner},
                                         Fall{"SperrDateiGeloeschtUndErsetzt", false, Eingriff::GeloeschtUndErsetzt},
                                         Fall{"SperrDateiVonAnderemGehalten", false, Eingriff::ErsetztUndGehalten}),
                         [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// A program folder the user may only read (a project in it from before): start-up says so
// once, the project can be looked at, and ending adds no message and no file.
TEST_F(ProgrammOrdnerZugangTest, NurLesbarerOrdnerWirdEinmalGesagt) {
    alsbenutzer::FuehreAusWennKind({
        {"leser",
         [&](const fs::path& programmOrdner) {
             const std::set<fs::path> vorher = Dateien(programmOrdner);
             uitest::dialogs().expectMessageBox(platform::id::OK);
             ASSERT_TRUE(StarteIn(programmOrdner));
             CVRMString erwartet;
             erwartet.Format(kNurLesen, CVRMString::fromUtf8(programmOrdner.string()));
             ASSERT_EQ(BoxTexte(), std::vector<std::u16string>{erwartet});
             EXPECT_TRUE(Frame().isVisible());
             // A new project would be saved as it is made: it is not offered.
             EXPECT_FALSE(Befehl(kNeuesProjekt)->isEnabled());
             const std::string datenbank = testsupport::ReadFileBytes(programmOrdner / "varmionDeng.dat");
             CKelvoDoc& doc = OeffneUeberMenu(CVRMString(u"Alt"));
             EXPECT_EQ(doc.GetPathName(), u"Alt");
             // A notice typed and left: the user reads that the folder is read-only and
             // nothing was saved.
             uitest::dialogs().expectMessageBox(platform::id::OK);
             TippeNotiz(QStringLiteral("Altbau"));
             CVRMString nurLesen;
             nurLesen.Format(kNurLesenNichtGespeichert, CVRMString::fromUtf8(programmOrdner.string()));
             ASSERT_EQ(BoxTexte().size(), 2u);
             EXPECT_EQ(QString::fromStdU16String(BoxTexte()[1]).toStdString(),
                       QString::fromStdU16String(nurLesen).toStdString());
             BeendeUeberMenu();
             EXPECT_EQ(BoxTexte().size(), 3u);
             EXPECT_EQ(Dateien(programmOrdner), vorher);
             EXPECT_TRUE(testsupport::ReadFileBytes(programmOrdner / "varmionDeng.dat") == datenbank);
         }},
    });
    // A folder is read-only only for another user than root.
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();
    testsupport::TempFolder basis;
    const fs::path programmOrdner = basis.path() / "programm";
    fs::create_directory(programmOrdner);
    LegeProgrammOrdnerAn(programmOrdner);
    // A project of the user database from before, made by whoever may write there.
    ASSERT_TRUE(StarteIn(programmOrdner));
    NeuUeberMenu(QStringLiteral("Alt"));
    BeendeUeberMenu();
    fs::permissions(programmOrdner, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    alsbenutzer::Kind leser = alsbenutzer::Starte("leser", kAnna, programmOrdner);
    EXPECT_EQ(alsbenutzer::Warte(leser), "");
}

// A profile path that is a folder: one message at start, then the program works with its
// standard layout; the recent list stands in the menu for the run, and ending is quiet.
TEST_F(ProgrammOrdnerZugangTest, ProfilDasEinOrdnerIstWirdEinmalGesagt) {
    const fs::path profil = ordner.file("varmionEng.ini");
    fs::create_directory(profil);
    std::vector<QString> texte;
    {
        // The box as the user sees it.
        ui::QtMessageBoxPresenter qt;
        const platform::ScopedMessageBoxPresenter presenter(qt);
        uitest::dialogs().expectDialog(u"Varmion", [&](QDialog& dlg) {
            auto& box = static_cast<QMessageBox&>(dlg);
            texte.push_back(box.text());
            uitest::saveArtifact(box, "start-profile-not-a-file");
            box.button(QMessageBox::Ok)->click();
        });
        Starte();
    }
    CVRMString erwartet;
    erwartet.Format(kProfilUnlesbar, CVRMString::fromUtf8(profil.string()));
    ASSERT_EQ(texte, std::vector<QString>{QString::fromStdU16String(erwartet)});
    EXPECT_TRUE(Frame().isVisible());
    NeuUeberMenu(QStringLiteral("Meier"));
    EXPECT_TRUE(BoxTexte().empty());
    EXPECT_EQ(Befehl(57616)->text(), QStringLiteral("&1 Meier"));
    BeendeUeberMenu();
    EXPECT_EQ(BoxTexte().size(), 1u);
    EXPECT_TRUE(fs::is_directory(profil));
}

}  // namespace
