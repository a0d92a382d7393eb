// The company logo and the help pages on a program folder that two people share, as an
// office meets it: the logo's path is kept in the shared user database, so Bert may put a
// FIFO there or a link of his to a private picture of Anna's; he may rename the help folder
// aside and make his own, whose page is a link to a private file of hers. Anna's User
// information opens at once with the default logo, her own link is followed, and the help
// shows none of her private file: it names the page Bert's link stands for.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QColor>
#include <QImage>
#include <QTextBrowser>

#include <string>

#include "app/shell/BenutzerDaten.h"
#include "app/shell/HilfeBrowser.h"
#include "app/shell/HilfeFenster.h"
#include "dialogs/DlgBenutzer.h"
#include "tests/app/ui/AlsBenutzer.h"
#include "tests/app/ui/FifoWaechter.h"
#include "tests/app/ui/GeteilterOrdnerFixture.h"

namespace {

namespace fs = std::filesystem;
using programmtest::Stand;

using programmtest::kAnna;
using programmtest::kBert;
using programmtest::kGruppe;
constexpr int kBenutzerDaten = 32843;  // Tools > User information

std::string Utf8(const std::u16string& text) {
    return QString::fromStdU16String(text).toStdString();
}

class LogoUndHilfeNutzerTest : public programmtest::GeteilterOrdnerFixture {
  protected:
    // A folder of Bert's in the program folder.
    static fs::path BertsOrdner(const fs::path& programmOrdner) { return programmOrdner / "bert"; }
    static void GehoertBert(const fs::path& p) {
        ASSERT_EQ(::lchown(p.c_str(), kBert, kGruppe), 0);
    }
};

enum class Logo { FifoImOrdner, BertsLink, AnnasLink };
struct LogoFall {
    const char* name;
    Logo art;
    const char* datei;  // the logo's path in the program folder
    bool standard;      // the default logo is shown
};
void PrintTo(const LogoFall& fall, std::ostream* os) {
    *os << fall.name;
}

class LogoNutzerTest : public LogoUndHilfeNutzerTest,
                       public testing::WithParamInterface<LogoFall> {};

// Anna opens Tools > User information with the logo's path set to what Bert laid out.
TEST_P(LogoNutzerTest, ZeigtNurWasZuLesenIst) {
    const LogoFall fall = GetParam();
    alsbenutzer::FuehreAusWennKind({
        {"anna",
         [&](const fs::path& programmOrdner) {
             const fs::path logo = programmOrdner / fall.datei;
             ASSERT_TRUE(StarteIn(programmOrdner));
             app->GetBenutzerDaten().SetWert(ID_BenLogo,
                                             CVRMwert(CVRMString::fromUtf8(logo.string())));
             app->GetBenutzerDaten().Speichern();
             bool gezeigt = false;
             uitest::dialogs().expectDialog({}, [&](QDialog& d) {
                 auto& dlg = dynamic_cast<CDlgBenutzer&>(d);
                 gezeigt = true;
                 EXPECT_EQ(dlg.ZeigtStandardLogo(), fall.standard);
                 uitest::click(*ui::child(&dlg, ui::kIdCancel), {5, 5});
             });
             {
                 const fifowaechter::Waechter waechter(logo);
                 Befehl(kBenutzerDaten)->trigger();
                 uitest::processEvents();
                 EXPECT_FALSE(waechter.Eingegriffen()) << "User information waited on the logo";
             }
             EXPECT_TRUE(gezeigt);
             EXPECT_TRUE(BoxTexte().empty());
             BeendeUeberMenu();
         }},
    });
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();
    testsupport::TempFolder basis;
    const fs::path programmOrdner = LegeAn(basis);
    if (HasFatalFailure()) return;
    // Anna's private picture: a red square only she may read.
    const fs::path bild = AnnasOrdner(programmOrdner) / "logo.bmp";
    QImage rot(8, 8, QImage::Format_RGB32);
    rot.fill(QColor(Qt::red));
    ASSERT_TRUE(rot.save(QString::fromStdString(bild.string()), "BMP"));
    ASSERT_EQ(::chown(bild.c_str(), kAnna.uid, kAnna.gid), 0);
    fs::permissions(bild, fs::perms(0600));
    fs::create_directory(BertsOrdner(programmOrdner));
    GehoertBert(BertsOrdner(programmOrdner));
    const fs::path logo = programmOrdner / fall.datei;
    switch (fall.art) {
        case Logo::FifoImOrdner:
            ASSERT_EQ(::mkfifo(logo.c_str(), 0644), 0);
            GehoertBert(logo);
            break;
        case Logo::BertsLink:
            fs::create_symlink(bild, logo);
            GehoertBert(logo);
            break;
        case Logo::AnnasLink:
            fs::create_symlink(bild, logo);
            ASSERT_EQ(::lchown(logo.c_str(), kAnna.uid, kAnna.gid), 0);
            break;
    }
    const Stand vorher = Stand::Von(bild);

    alsbenutzer::Kind anna = alsbenutzer::Starte("anna", kAnna, programmOrdner);
    EXPECT_EQ(alsbenutzer::Warte(anna), "");
    EXPECT_TRUE(Stand::Von(bild) == vorher);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LogoNutzerTest,
    testing::Values(LogoFall{"FifoImOrdner", Logo::FifoImOrdner, "logo.bmp", true},
                    LogoFall{"BertsLinkInSeinemOrdner", Logo::BertsLink, "bert/logo.bmp", true},
                    LogoFall{"AnnasEigenerLink", Logo::AnnasLink, "annas-logo.bmp", false}),
    [](const testing::TestParamInfo<LogoFall>& info) { return std::string(info.param.name); });

// Bert made his own help folder, its page savedat.htm a link to Anna's private file. Her
// help for the backup dialog says the page is reached through another user's link, and the
// program's help window shows that instead of her file; his plain page is shown.
TEST_F(LogoUndHilfeNutzerTest, HilfeFolgtKeinemLinkInBertsHilfeOrdner) {
    alsbenutzer::FuehreAusWennKind({
        {"anna",
         [&](const fs::path& programmOrdner) {
             const fs::path html = programmOrdner / "varmionEn" / "html";
             ASSERT_TRUE(StarteIn(programmOrdner));
             uitest::dialogs().expectMessageBox(platform::id::OK);
             app->ShowHilfeThema(CVRMString(u"savedat"));
             CVRMString erwartet;
             erwartet.Format(kTextHilfeFremd,
                             CVRMString::fromUtf8((html / "savedat.htm").string()));
             ASSERT_EQ(BoxTexte().size(), 1u);
             EXPECT_EQ(Utf8(BoxTexte()[0]), Utf8(erwartet));

             CHilfeFenster fenster(html / "index.htm", nullptr, programmOrdner);
             fenster.show();
             uitest::processEvents();
             EXPECT_EQ(fenster.Browser().toPlainText().toStdString(), "Berts Seite");
             fenster.Browser().setSource(
                 QUrl::fromLocalFile(QString::fromStdString((html / "savedat.htm").string())));
             uitest::processEvents();
             // The page shows the box's lines as paragraphs.
             QString seite = QString::fromStdU16String(erwartet);
             seite.remove(u'\r');
             EXPECT_EQ(fenster.Browser().toPlainText(), seite);
             fenster.accept();
             BeendeUeberMenu();
         }},
    });
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();
    testsupport::TempFolder basis;
    const fs::path programmOrdner = LegeAn(basis);
    if (HasFatalFailure()) return;
    const fs::path hilfe = programmOrdner / "varmionEn";
    fs::create_directories(hilfe / "html");
    Melde(hilfe / "html" / "index.htm", "<html><body>Berts Seite</body></html>");
    fs::create_symlink(AnnasOrdner(programmOrdner) / "geheim", hilfe / "html" / "savedat.htm");
    for (const fs::path& p :
         {hilfe, hilfe / "html", hilfe / "html" / "index.htm", hilfe / "html" / "savedat.htm"})
        GehoertBert(p);
    const Stand vorher = Stand::Von(AnnasOrdner(programmOrdner) / "geheim");

    alsbenutzer::Kind anna = alsbenutzer::Starte("anna", kAnna, programmOrdner);
    EXPECT_EQ(alsbenutzer::Warte(anna), "");
    EXPECT_TRUE(Stand::Von(AnnasOrdner(programmOrdner) / "geheim") == vorher);
}

}  // namespace
