// The files beside the user database that the program writes on its own, the profile
// (window placement, recent projects) and the configuration file (the language found),
// refusing their write: because the disk refuses the new file, or because the file is
// write-protected. File > Exit and File > New project end normally, the project opens,
// and the user reads exactly one message in words that names the file. Once the file can
// be written again, the same step writes it.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/ui/ProgrammFixture.h"
#include "tests/core/db/KillPoints.h"

namespace {

namespace fs = std::filesystem;

enum class Datei { Profil, Konfig };
enum class Fehler { Umbenennen, Schreibschutz };
enum class Schritt { Beenden, Neu };

struct Fall {
    const char* name;
    Datei datei;
    Fehler fehler;
    Schritt schritt;
};
void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.name;
}

constexpr int kBeenden = 57665;
constexpr unsigned kWirklichBeenden = 3253;  // "Really exit Varmion© ?"

class ProfilSchreibFehlerTest : public programmtest::ProgrammFixture,
                                public testing::WithParamInterface<Fall> {
  protected:
    ~ProfilSchreibFehlerTest() override { killpoints::FailRenamesTo({}); }

    fs::path Pfad(Datei datei) const {
        return ordner.path() / (datei == Datei::Profil ? "varmionEng.ini" : "varmion.cfg");
    }
    void Sperre(const Fall& f, bool gesperrt) {
        if (f.fehler == Fehler::Umbenennen) {
            killpoints::FailRenamesTo(gesperrt ? Pfad(f.datei).string() : std::string());
            return;
        }
        using P = fs::perms;
        const P lesen = P::owner_read | P::group_read | P::others_read;
        fs::permissions(Pfad(f.datei), gesperrt ? lesen : lesen | P::owner_write);
    }

    // The one message of the failed write: in words, naming the file.
    void EineLesbareMeldung(std::size_t vorher, const fs::path& datei) {
        const auto& boxen = uitest::dialogs().boxes();
        ASSERT_EQ(boxen.size(), vorher + 1);
        const std::u16string& text = boxen.back().text;
        SCOPED_TRACE(QString::fromStdU16String(text).toStdString());
        EXPECT_NE(text.find(datei.u16string()), std::u16string::npos);
        EXPECT_EQ(text.find(u"Msg:"), std::u16string::npos);
        EXPECT_EQ(boxen.back().caption.find(u"Msg:"), std::u16string::npos);
        EXPECT_GT(text.size(), datei.u16string().size() + 20);
    }

    // The lines of a section of the profile, lower-cased as the file keeps its keys.
    std::vector<std::u16string> Abschnitt(const QString& kopf) const {
        std::vector<std::u16string> zeilen;
        bool drin = false;
        for (const std::u16string& zeile : testsupport::ReadDatabaseLines(Pfad(Datei::Profil))) {
            const QString klein = QString::fromStdU16String(zeile).toLower();
            if (klein.startsWith(u'[')) {
                drin = klein == kopf.toLower();
                continue;
            }
            if (drin) zeilen.push_back(klein.toStdU16String());
        }
        return zeilen;
    }
    // The recent projects; an emptied slot is no entry.
    std::vector<std::u16string> Zuletzt() const {
        std::vector<std::u16string> liste = Abschnitt(QStringLiteral("[Recent File List]"));
        std::erase_if(liste, [](const std::u16string& z) { return z.empty() || z.back() == u'='; });
        return liste;
    }
    std::u16string Lage() const {
        for (const std::u16string& zeile : Abschnitt(QStringLiteral("[KelvoMainFrame]")))
            if (zeile.starts_with(u"windowplacement=")) return zeile;
        return {};
    }

    // File > Exit, Yes (and OK on `meldungen` messages): the program ends as it does after
    // its last window closed.
    void BeendeUeberMenu(std::size_t meldungen = 0) {
        uitest::dialogs().expectMessageBox(platform::id::YES);
        for (std::size_t i = 0; i < meldungen; ++i) uitest::dialogs().expectMessageBox(platform::id::OK);
        Befehl(kBeenden)->trigger();
        uitest::processEvents();
        EXPECT_FALSE(Frame().isVisible());
        Beende();
    }
};

TEST_P(ProfilSchreibFehlerTest, EineMeldungMitDateinameUndNormalesEnde) {
    const Fall& f = GetParam();
    auto& d = uitest::dialogs();
    Starte();
    // A first exit leaves both files in the folder, the profile with the placement.
    Beende();
    if (f.datei == Datei::Konfig)
        // A folder whose language is still to be found: the start writes what it finds (the
        // German module's name names no language: 0, the row of every other number).
        testsupport::WriteDatabaseFile(ordner.file("varmion.cfg"), {u"[config]"});
    const std::string konfigVorher = testsupport::ReadFileBytes(Pfad(Datei::Konfig));
    Sperre(f, true);
    if (f.datei == Datei::Konfig) d.expectMessageBox(platform::id::OK);
    Neustart();
    if (f.datei == Datei::Konfig) {
        // Told before any language table is loaded, and the program runs all the same.
        EineLesbareMeldung(0, Pfad(Datei::Konfig));
        EXPECT_EQ(testsupport::ReadFileBytes(Pfad(Datei::Konfig)), konfigVorher);
        EXPECT_TRUE(Frame().isVisible());
    }
    const std::size_t boxen = d.boxes().size();
    const std::size_t erwartet = f.datei == Datei::Profil ? 1 : 0;
    const std::string profilVorher = testsupport::ReadFileBytes(Pfad(Datei::Profil));

    if (f.schritt == Schritt::Neu) {
        if (erwartet) d.expectMessageBox(platform::id::OK);
        NeuUeberMenu(QStringLiteral("Meier"));
        // The project is open and in the user database, whatever the profile did.
        CKelvoDoc* doc = app->GetAktivesKelvoDoc(true);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->GetPathName(), u"Meier");
        EXPECT_TRUE(Eintrag(u"Meier", u"wpumpe").has_value());
        ASSERT_EQ(d.boxes().size(), boxen + erwartet);
        if (erwartet) EineLesbareMeldung(boxen, Pfad(Datei::Profil));
        // The program goes on: the menu of an open project answers.
        ASSERT_NE(Befehl(57602), nullptr);
        EXPECT_TRUE(Befehl(57602)->isEnabled());
    } else {
        const CVRMString frage(kWirklichBeenden, nullptr);
        Frame().move(37, 41);
        BeendeUeberMenu(erwartet);
        // The question, then the write's one message.
        ASSERT_EQ(d.boxes().size(), boxen + 1 + erwartet);
        EXPECT_EQ(d.boxes().at(boxen).text, frage);
        if (erwartet) EineLesbareMeldung(boxen + 1, Pfad(Datei::Profil));
    }
    if (f.datei == Datei::Profil) {
        EXPECT_EQ(testsupport::ReadFileBytes(Pfad(Datei::Profil)), profilVorher);
    }
    d.finishTest();

    // Writable again: the same step writes the file.
    Sperre(f, false);
    if (f.datei == Datei::Konfig) {
        Beende();
        Neustart();
        EXPECT_EQ(d.boxes().size(), 0u);
        EXPECT_EQ(testsupport::ReadDatabaseLines(Pfad(Datei::Konfig)),
                  (std::vector<std::u16string>{u"[config]", u"lang_pri=7", u"lang_sub=1"}));
    } else if (f.schritt == Schritt::Neu) {
        // The list as the menu shows it.
        NeuUeberMenu(QStringLiteral("Schulz"));
        EXPECT_EQ(d.boxes().size(), 0u);
        EXPECT_EQ(Zuletzt(), (std::vector<std::u16string>{u"file1=schulz", u"file2=meier"}));
    } else {
        // The placement the window has.
        Neustart();
        Frame().move(37, 41);
        const QRect r = Frame().geometry();
        BeendeUeberMenu();
        EXPECT_EQ(d.boxes().size(), 1u);
        EXPECT_EQ(Lage(), QStringLiteral("windowplacement=%1,%2,%3,%4,1,0")
                              .arg(r.left()).arg(r.top()).arg(r.left() + r.width()).arg(r.top() + r.height())
                              .toStdU16String());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ProfilSchreibFehlerTest,
    testing::Values(Fall{"ProfilVollBeenden", Datei::Profil, Fehler::Umbenennen, Schritt::Beenden},
                    Fall{"ProfilGeschuetztBeenden", Datei::Profil, Fehler::Schreibschutz, Schritt::Beenden},
                    Fall{"ProfilVollNeu", Datei::Profil, Fehler::Umbenennen, Schritt::Neu},
                    Fall{"ProfilGeschuetztNeu", Datei::Profil, Fehler::Schreibschutz, Schritt::Neu},
                    Fall{"KonfigVollBeenden", Datei::Konfig, Fehler::Umbenennen, Schritt::Beenden},
                    Fall{"KonfigGeschuetztBeenden", Datei::Konfig, Fehler::Schreibschutz, Schritt::Beenden},
                    Fall{"KonfigVollNeu", Datei::Konfig, Fehler::Umbenennen, Schritt::Neu},
                    Fall{"KonfigGeschuetztNeu", Datei::Konfig, Fehler::Schreibschutz, Schritt::Neu}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// A box runs an event loop of its own, as the desktop's does: what the command queued
// before it (the new project window's activation) is handled inside it, while the menu
// that fired the command still handles its key.
class BoxMitSchleife : public platform::MessageBoxPresenter {
  public:
    BoxMitSchleife() : m_vorher(platform::setMessageBoxPresenter(this)) {}
    ~BoxMitSchleife() override { platform::setMessageBoxPresenter(m_vorher); }
    BoxMitSchleife(const BoxMitSchleife&) = delete;
    BoxMitSchleife& operator=(const BoxMitSchleife&) = delete;
    int present(const platform::MessageBoxRequest& request) override {
        QEventLoop schleife;
        QTimer::singleShot(0, &schleife, &QEventLoop::quit);
        schleife.exec();
        return m_vorher->present(request);
    }

  private:
    platform::MessageBoxPresenter* m_vorher;
};

class ProfilMenuTest : public programmtest::ProgrammFixture {};

// File > New chosen with the keyboard in the open File menu, the profile write-protected:
// the menu bar of an open project replaces the one whose menu took the key only after that
// key is done with; the project opens after the one message and the program goes on.
TEST_F(ProfilMenuTest, NeuUeberDieTastaturMitGeschuetztemProfil) {
    Starte();
    Beende();
    Neustart();
    const fs::path profil = ordner.path() / "varmionEng.ini";
    fs::permissions(profil, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    QPointer<QMenuBar> alteLeiste = Frame().menuBar();
    QAction* neu = Befehl(57600);
    ASSERT_NE(neu, nullptr);
    QMenu* datei = nullptr;
    for (QAction* oben : Frame().menuBar()->actions())
        if (oben->menu() && oben->menu()->actions().contains(neu)) datei = oben->menu();
    ASSERT_NE(datei, nullptr);
    datei->popup(Frame().mapToGlobal(QPoint(20, 30)));
    uitest::processEvents();
    datei->setActiveAction(neu);

    auto& d = uitest::dialogs();
    d.expectDialog({}, [&](QDialog& dlg) {
        uitest::type(*ui::child(&dlg, 1033), QStringLiteral("Meier"));
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    d.expectMessageBox(platform::id::OK);
    {
        BoxMitSchleife schleife;
        uitest::key(*datei, Qt::Key_Return);
        uitest::processEvents();
    }
    ASSERT_EQ(d.boxes().size(), 1u);
    EXPECT_NE(d.boxes()[0].text.find(profil.u16string()), std::u16string::npos);
    CKelvoDoc* doc = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetPathName(), u"Meier");
    // The bar of an open project stands, the old one is gone.
    EXPECT_TRUE(alteLeiste.isNull());
    ASSERT_NE(Befehl(57602), nullptr);
    EXPECT_TRUE(Befehl(57602)->isEnabled());
    fs::permissions(profil, fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
