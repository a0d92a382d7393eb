// What another user of a shared program folder may put where the configuration file or the
// user database belongs, as an office meets it: Bert replaces varmion.cfg by a link to a
// private file of Anna's before she starts in English from the command line, or puts a
// folder in the database's place while she works. She learns of it once, in her language,
// and answers one box once; her private file keeps its bytes and mode.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <QAction>
#include <cerrno>
#include <string>

#include "app/shell/StartDateien.h"
#include "core/db/FileWrite.h"
#include "core/text/ResManager.h"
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
constexpr unsigned kTextSchreiben = 7184;  // "Cannot write %s: %s"

CVRMString Pfad(const fs::path& p) {
    return CVRMString::fromUtf8(p.string());
}
std::string Utf8(const std::u16string& text) {
    return QString::fromStdU16String(text).toStdString();
}

class FremdeDateiImOrdnerNutzerTest : public programmtest::GeteilterOrdnerFixture {
  protected:
    // The shared folder in `basis`, which Anna reaches.
    fs::path LegeAn(testsupport::TempFolder& basis) {
        fs::permissions(basis.path(), fs::perms(0755));
        const fs::path programmOrdner = basis.path() / "programm";
        LegeGeteiltenOrdnerAn(programmOrdner, kAnna);
        return programmOrdner;
    }
};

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

}  // namespace
