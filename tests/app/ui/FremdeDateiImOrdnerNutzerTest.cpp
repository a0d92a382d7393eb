// What another user of a shared program folder may put where the configuration file or the
// user database belongs, as an office meets it: Bert replaces varmion.cfg by a link to a
// private file of Anna's before she starts in English from the command line, by a copy of
// his she may not read, a FIFO or a folder, puts a folder in the database's place while
// she works, or replaces the database by his copy of mode 0777. She learns of it once, in
// the language the program runs in, and answers one box once; the program starts with its
// defaults; her private file keeps its bytes and mode, and her save takes the folder's
// mode, not his.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <QAction>
#include <cerrno>
#include <sys/stat.h>
#include <string>

#include "app/shell/StartDateien.h"
#include "core/db/FileWrite.h"
#include "core/text/ResManager.h"
#include "platform/files/DateiWeg.h"
#include "platform/ui/SperrHalter.h"
#include "tests/app/ui/AlsBenutzer.h"
#include "tests/app/ui/FifoWaechter.h"
#include "tests/app/ui/GeteilterOrdnerFixture.h"

namespace {

namespace fs = std::filesystem;
using alsbenutzer::Benutzer;
using programmtest::Stand;

using programmtest::kAnna;
using programmtest::kBert;
using programmtest::kGruppe;
constexpr unsigned kTextSchreiben = 7184;  // "Cannot write %s: %s"

CVRMString Pfad(const fs::path& p) {
    return CVRMString::fromUtf8(p.string());
}
std::string Utf8(const std::u16string& text) {
    return QString::fromStdU16String(text).toStdString();
}

class FremdeDateiImOrdnerNutzerTest : public programmtest::GeteilterOrdnerFixture {};

// Bert's link in the configuration file's place: Anna's start with -PL 9 says so once, in
// English, naming the file and Bert, and goes on; the link is neither read nor written.
TEST_F(FremdeDateiImOrdnerNutzerTest, KonfigurationAlsFremderLinkWirdEinmalGesagt) {
    alsbenutzer::FuehreAusWennKind({
        {"anna",
         [&](const fs::path& programmOrdner) {
             umgebung.argumente = {u"-PL", u"9"};
             uitest::dialogs().expectMessageBox(platform::id::OK);
             ASSERT_TRUE(StarteIn(programmOrdner));
             CVRMString erwartet;
             const CVRMString bert(ui::BenutzerName(kBert));
             erwartet.Format(CKonfigDatei::kTextFremderLink, Pfad(programmOrdner / "varmion.cfg"),
                             bert, bert);
             ASSERT_EQ(BoxTexte().size(), 1u);
             EXPECT_EQ(Utf8(BoxTexte()[0]), Utf8(erwartet));
             EXPECT_EQ(app->GetPrimaerSprache(), 9);
             EXPECT_TRUE(Frame().isVisible());
             BeendeUeberMenu();
             EXPECT_EQ(BoxTexte().size(), 2u);
         }},
    });
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();
    testsupport::TempFolder basis;
    const fs::path programmOrdner = LegeAn(basis);
    if (HasFatalFailure()) return;
    const fs::path konfig = programmOrdner / "varmion.cfg";
    const fs::path geheim = AnnasOrdner(programmOrdner) / "geheim";
    fs::remove(konfig);
    fs::create_symlink(geheim, konfig);
    ASSERT_EQ(::lchown(konfig.c_str(), kBert, kGruppe), 0);
    const Stand vorher = Stand::Von(geheim);

    alsbenutzer::Kind anna = alsbenutzer::Starte("anna", kAnna, programmOrdner);
    EXPECT_EQ(alsbenutzer::Warte(anna), "");
    EXPECT_TRUE(Stand::Von(geheim) == vorher);
    EXPECT_TRUE(fs::is_symlink(konfig));
}

// Bert puts a folder in the user database's place while Anna works: her next save is
// refused with one box, answered once, and the folder stays as it is.
TEST_F(FremdeDateiImOrdnerNutzerTest, DatenbankAlsOrdnerWirdEinmalGesagt) {
    alsbenutzer::FuehreAusWennKind({
        {"anna",
         [&](const fs::path& programmOrdner) {
             ASSERT_TRUE(StarteIn(programmOrdner));
             Melde(Bescheid(programmOrdner) / "offen");
             ASSERT_TRUE(WarteImProgrammAuf(Bescheid(programmOrdner) / "weiter"));
             uitest::dialogs().expectMessageBox(platform::id::OK);
             NeuUeberMenu(QStringLiteral("Anna Zwei"));
             ASSERT_EQ(BoxTexte().size(), 1u);
             EXPECT_EQ(Utf8(BoxTexte()[0]),
                       vrmdb::Meldung(kTextSchreiben, (programmOrdner / "varmionDeng.dat").string(),
                                      EISDIR));
             BeendeUeberMenu();
         }},
    });
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();
    testsupport::TempFolder basis;
    const fs::path programmOrdner = LegeAn(basis);
    if (HasFatalFailure()) return;
    const fs::path datenbank = programmOrdner / "varmionDeng.dat";

    alsbenutzer::Kind anna = alsbenutzer::Starte("anna", kAnna, programmOrdner);
    ASSERT_TRUE(alsbenutzer::WarteAuf(Bescheid(programmOrdner) / "offen", anna))
        << alsbenutzer::Warte(anna);
    // Put in place as a whole: a folder takes the name of a file only in exchange.
    const fs::path neu = programmOrdner / "varmionDeng.dat.neu";
    ASSERT_EQ(::mkdir(neu.c_str(), 0755), 0);
    ASSERT_EQ(::chown(neu.c_str(), kBert, kGruppe), 0);
    ASSERT_EQ(::renameat2(AT_FDCWD, neu.c_str(), AT_FDCWD, datenbank.c_str(), RENAME_EXCHANGE), 0);
    fs::remove(neu);
    Melde(Bescheid(programmOrdner) / "weiter");
    EXPECT_EQ(alsbenutzer::Warte(anna), "");
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(datenbank)));
    EXPECT_TRUE(fs::is_empty(datenbank));
}

// What Bert puts in the configuration file's place that Anna cannot read.
enum class Konfig { FremdeKopie, Fifo, Ordner };
struct KonfigFall {
    const char* name;
    Konfig art;
    int fehler;  // why it cannot be read
};
void PrintTo(const KonfigFall& fall, std::ostream* os) {
    *os << fall.name;
}

class UnlesbareKonfigurationNutzerTest : public FremdeDateiImOrdnerNutzerTest,
                                          public testing::WithParamInterface<KonfigFall> {};

// Anna starts without choosing a language: the program runs in German, the language of the
// first module, and says so in German, in one box that names the file and Bert; it starts
// with its defaults and neither waits on nor writes over what lies there.
TEST_P(UnlesbareKonfigurationNutzerTest, WirdEinmalInDerSpracheDesProgrammsGesagt) {
    const KonfigFall fall = GetParam();
    alsbenutzer::FuehreAusWennKind({
        {"anna",
         [&](const fs::path& programmOrdner) {
             const fs::path konfig = programmOrdner / "varmion.cfg";
             uitest::dialogs().expectMessageBox(platform::id::OK);
             {
                 const fifowaechter::Waechter waechter(konfig);
                 ASSERT_TRUE(StarteIn(programmOrdner));
                 EXPECT_FALSE(waechter.Eingegriffen()) << "the start waited on the configuration file";
             }
             EXPECT_EQ(app->GetPrimaerSprache(), 7);
             const CVRMString bert(ui::BenutzerName(kBert));
             CVRMString erwartet;
             erwartet.Format(CKonfigDatei::kTextUnlesbar, Pfad(konfig), bert,
                             CVRMString::fromUtf8(vrmdb::ReadFailure(konfig.string(), fall.fehler)), bert);
             ASSERT_EQ(BoxTexte().size(), 1u);
             EXPECT_EQ(Utf8(BoxTexte()[0]), Utf8(erwartet));
             EXPECT_TRUE(Utf8(BoxTexte()[0]).starts_with("Die Konfigurationsdatei")) << Utf8(BoxTexte()[0]);
             EXPECT_TRUE(Frame().isVisible());
             BeendeUeberMenu();
             EXPECT_EQ(BoxTexte().size(), 2u);
         }},
    });
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();
    testsupport::TempFolder basis;
    const fs::path programmOrdner = LegeAn(basis);
    if (HasFatalFailure()) return;
    const fs::path konfig = programmOrdner / "varmion.cfg";
    switch (fall.art) {
        case Konfig::FremdeKopie:
            fs::permissions(konfig, fs::perms(0600));
            ASSERT_EQ(::chown(konfig.c_str(), kBert, kGruppe), 0);
            break;
        case Konfig::Fifo:
            fs::remove(konfig);
            ASSERT_EQ(::mkfifo(konfig.c_str(), 0644), 0);
            ASSERT_EQ(::chown(konfig.c_str(), kBert, kGruppe), 0);
            break;
        case Konfig::Ordner:
            fs::remove(konfig);
            fs::create_directory(konfig);
            ASSERT_EQ(::chown(konfig.c_str(), kBert, kGruppe), 0);
            break;
    }
    struct stat vorher {};
    ASSERT_EQ(::lstat(konfig.c_str(), &vorher), 0);
    const Stand inhalt = Stand::Von(konfig);

    alsbenutzer::Kind anna = alsbenutzer::Starte("anna", kAnna, programmOrdner);
    EXPECT_EQ(alsbenutzer::Warte(anna), "");
    struct stat nachher {};
    ASSERT_EQ(::lstat(konfig.c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(nachher.st_mode, vorher.st_mode);
    EXPECT_EQ(nachher.st_uid, vorher.st_uid);
    EXPECT_TRUE(Stand::Von(konfig) == inhalt);
    if (fall.art == Konfig::Ordner) {
        EXPECT_TRUE(fs::is_empty(konfig));
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, UnlesbareKonfigurationNutzerTest,
                         testing::Values(KonfigFall{"BertsKopie", Konfig::FremdeKopie, EACCES},
                                         KonfigFall{"Fifo", Konfig::Fifo, platform::kKeineDatei},
                                         KonfigFall{"Ordner", Konfig::Ordner, EISDIR}),
                         [](const testing::TestParamInfo<KonfigFall>& info) { return std::string(info.param.name); });

class FremderModusNutzerTest : public FremdeDateiImOrdnerNutzerTest,
                               public testing::WithParamInterface<unsigned> {};

// Bert replaces the user database by his copy of mode 0777 (or 0666) while Anna works: her
// next save writes it as her file in the folder's mode, rw-rw-r-- (the group may write the
// folder), never in his.
TEST_P(FremderModusNutzerTest, SpeichernNimmtDenModusDesOrdners) {
    alsbenutzer::FuehreAusWennKind({
        {"anna",
         [&](const fs::path& programmOrdner) {
             ASSERT_TRUE(StarteIn(programmOrdner));
             Melde(Bescheid(programmOrdner) / "offen");
             ASSERT_TRUE(WarteImProgrammAuf(Bescheid(programmOrdner) / "weiter"));
             NeuUeberMenu(QStringLiteral("Anna Zwei"));
             BeendeUeberMenu();
         }},
    });
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();
    testsupport::TempFolder basis;
    const fs::path programmOrdner = LegeAn(basis);
    if (HasFatalFailure()) return;
    const fs::path datenbank = programmOrdner / "varmionDeng.dat";

    alsbenutzer::Kind anna = alsbenutzer::Starte("anna", kAnna, programmOrdner);
    ASSERT_TRUE(alsbenutzer::WarteAuf(Bescheid(programmOrdner) / "offen", anna)) << alsbenutzer::Warte(anna);
    const fs::path kopie = programmOrdner / "varmionDeng.dat.bert";
    fs::copy_file(datenbank, kopie);
    ASSERT_EQ(::chown(kopie.c_str(), kBert, kGruppe), 0);
    ASSERT_EQ(::chmod(kopie.c_str(), GetParam()), 0);
    fs::rename(kopie, datenbank);
    Melde(Bescheid(programmOrdner) / "weiter");
    EXPECT_EQ(alsbenutzer::Warte(anna), "");

    struct stat info {};
    ASSERT_EQ(::lstat(datenbank.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0664u) << std::oct << (info.st_mode & 07777);
    EXPECT_EQ(info.st_uid, kAnna.uid);
    bool gespeichert = false;
    for (const std::u16string& zeile : testsupport::ReadDatabaseLines(datenbank))
        gespeichert = gespeichert || zeile.find(u"Anna Zwei") != std::u16string::npos;
    EXPECT_TRUE(gespeichert);
}

INSTANTIATE_TEST_SUITE_P(Modi, FremderModusNutzerTest, testing::Values(0777u, 0666u),
                         [](const testing::TestParamInfo<unsigned>& info) { return "Modus" + std::to_string(info.param); });

}  // namespace
