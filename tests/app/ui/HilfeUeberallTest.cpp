// Help on every window and page, with and without a browser, in English and in German: the
// program is walked as the room test walks it (the menus' windows, the data sheets of the
// samples, a new project's design wizard, and the dialogs behind their buttons), and in each
// window F1 is pressed where the user types, under three desktops in turn, and its Help
// button is clicked (FensterRundgang.h):
// - a launcher (xdg-open) that opens the page: the launcher gets the window's page, nothing
//   else shows;
// - no launcher at all: the program's own help window shows the page;
// - a launcher that finds no browser and exits 3: the launcher got the page, and the help
//   window shows it.
// The launchers are small scripts first on PATH; the program's own desktop service runs
// them. Every topic the sources name is reached, but the one of a dialog no command opens.
// The help window itself follows a link, goes back, and is pictured in both languages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextBrowser>
#include <fstream>
#include <map>
#include <set>
#include <typeinfo>

#include "app/base/HilfeDlg.h"
#include "app/base/KVSDatenPage.h"
#include "app/doc/ErgebnisBefehle.h"
#include "app/doc/KostenBefehle.h"
#include "app/doc/ProjektAblaufBefehle.h"
#include "app/options/OptsPage.h"
#include "app/shell/OptionenBefehle.h"
#include "app/shell/HilfeFenster.h"
#include "core/text/ResManager.h"
#include "dialogs/KelvoView1.h"
#include "pages/BKVergleichPage.h"
#include "pages/DimPage.h"
#include "pages/HeizSystemPage.h"
#include "pages/WQ1Page.h"
#include "pages/WW2Page.h"
#include "pages/WWPage.h"
#include "pages/WirtschaftPage.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/PropertySheet.h"
#include "tests/app/ui/FensterRundgang.h"
#include "tests/app/ui/pages/SeitenFixture.h"
#include "tests/support/HilfeThemen.h"

namespace {

namespace fs = std::filesystem;

constexpr uint16_t kHilfeDateiName = 3657;  // "varmionEn.chm"

// The desktops help meets, in the order each window is tried under them.
enum class Desktop { Oeffnet, OhneStarter, Exit3 };
constexpr Desktop kDesktops[] = {Desktop::Oeffnet, Desktop::OhneStarter, Desktop::Exit3};
const char* Name(Desktop d) {
    return d == Desktop::Oeffnet ? "opens" : d == Desktop::OhneStarter ? "no launcher" : "exits 3";
}

// The topic of each page of the cost comparison, which has no accessor for it.
std::optional<std::string> KostenThema(ui::PropertyPage* seite) {
    if (dynamic_cast<CBKVergleichPage*>(seite)) return "bkvergleich";
    if (dynamic_cast<CWirtschaftPage*>(seite)) return "wivergleich";
    if (dynamic_cast<CHeizSystemPage*>(seite)) return "heizsysteme";
    return std::nullopt;
}

std::string U8(const std::u16string& s) { return QString::fromStdU16String(s).toStdString(); }

// The topic a window asks for: its own, its active page's, or none.
std::optional<std::string> ThemaVon(QWidget& fenster) {
    if (auto* dlg = dynamic_cast<CHilfeDlg*>(&fenster)) return U8(dlg->HilfeThema());
    if (dynamic_cast<CKelvoView1*>(&fenster)) return "projektinfo";
    if (dynamic_cast<CMainFrame*>(&fenster)) return "index";
    auto* sheet = dynamic_cast<ui::PropertySheet*>(&fenster);
    if (!sheet) return std::nullopt;
    ui::PropertyPage* seite = sheet->activePage();
    if (auto* daten = dynamic_cast<CKVSDatenPage*>(seite)) return U8(daten->HilfeThema());
    if (auto* option = dynamic_cast<COptsPage*>(seite)) return U8(option->HilfeThema());
    return KostenThema(seite);
}

class HilfeUeberallTest : public seitentest::SeitenFixture, public testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        // The help pages of both languages beside the program, as ./run lays them out.
        for (const auto& eintrag : fs::directory_iterator(VARM_PROGRAM_DIR))
            if (fs::is_directory(eintrag.path() / "html"))
                fs::copy(eintrag.path(), ordner.path() / eintrag.path().filename(), fs::copy_options::recursive);
        // The launchers: each writes the page it is given to the log, then answers.
        for (const auto& [art, code] : {std::pair{Desktop::Oeffnet, 0}, {Desktop::Exit3, 3}}) {
            const fs::path ordner = starter.path() / std::to_string(code);
            fs::create_directories(ordner);
            const fs::path skript = ordner / "xdg-open";
            std::ofstream(skript) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << Log().string() << "'\nexit "
                                  << code << "\n";
            fs::permissions(skript, fs::perms::owner_all);
            pfade[art] = ordner;
        }
        pfade[Desktop::OhneStarter] = starter.path() / "leer";
        fs::create_directories(pfade[Desktop::OhneStarter]);
    }
    void TearDown() override {
        gang.Beende();
        SeitenFixture::TearDown();
    }

    bool Deutsch() const { return GetParam(); }
    fs::path Log() const { return starter.path() / "gestartet.log"; }
    std::vector<std::string> Gestartet() const {
        std::vector<std::string> zeilen;
        std::ifstream ein(Log());
        for (std::string z; std::getline(ein, z);) zeilen.push_back(z);
        return zeilen;
    }
    // The folder of the help pages of the program's language.
    fs::path HilfeOrdner() const {
        const fs::path datei(CResManager::getLangText(kHilfeDateiName).toUtf8());
        return ordner.path() / datei.stem() / "html";
    }

    // What one request for help did under a desktop.
    struct SAntwort {
        std::vector<std::string> gestartet;  // pages the launcher was given
        std::vector<std::string> gezeigt;    // pages the help window showed
        size_t boxen = 0;
    };
    SAntwort Unter(Desktop art, const std::function<void()>& bitte) {
        const QByteArray pfad = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(pfade[art].string()));
        ui::DesktopService* vorher = ui::installDesktop(nullptr);  // the program's own
        const size_t gestartet = Gestartet().size(), gezeigt = hilfeSeiten.size(),
                     boxen = gang.BoxTexte().size();
        bitte();
        uitest::processEvents();
        ui::installDesktop(vorher);
        qputenv("PATH", pfad);
        SAntwort a;
        const std::vector<std::string> log = Gestartet();
        a.gestartet.assign(log.begin() + static_cast<long>(gestartet), log.end());
        a.gezeigt.assign(hilfeSeiten.begin() + static_cast<long>(gezeigt), hilfeSeiten.end());
        a.boxen = gang.BoxTexte().size() - boxen;
        return a;
    }

    // F1 where the user types in `fenster` under each desktop, and its Help button under the
    // one that needs the program's own window: each asks for the window's topic.
    void PruefeHilfe(QWidget& fenster, const std::string& name) {
        const std::optional<std::string> thema = ThemaVon(fenster);
        const auto pruefe = [&](Desktop art, const SAntwort& a, const char* wie) {
            SCOPED_TRACE(name + ", " + wie + ", desktop " + Name(art));
            EXPECT_EQ(a.boxen, 0u);
            if (!thema) {
                EXPECT_TRUE(a.gestartet.empty() && a.gezeigt.empty());
                return;
            }
            erreicht.insert(*thema);
            const std::vector<std::string> seite{(HilfeOrdner() / (*thema + ".htm")).string()};
            const std::vector<std::string> keine;
            EXPECT_EQ(a.gestartet, art == Desktop::OhneStarter ? keine : seite);
            EXPECT_EQ(a.gezeigt, art == Desktop::Oeffnet ? keine : seite);
        };
        // A window met again (the same kind with the same topic) is tried under one desktop.
        const bool wieder = !geprueft.insert(std::string(typeid(fenster).name()) + "/" + thema.value_or("")).second;
        for (Desktop art : kDesktops) {
            if (wieder && art != Desktop::Oeffnet) continue;
            pruefe(art, Unter(art, [&] {
                       QWidget* ziel = fenster.focusWidget() ? fenster.focusWidget() : &fenster;
                       uitest::key(*ziel, Qt::Key_F1);
                   }),
                   "F1");
        }
        if (QPushButton* knopf = HilfeKnopf(fenster); knopf && !wieder)
            pruefe(Desktop::Exit3, Unter(Desktop::Exit3, [&] { knopf->click(); }), "Help button");
    }
    // The Help button the window shows (a sheet's on its active page), if any.
    static QPushButton* HilfeKnopf(QWidget& fenster) {
        QWidget* bereich = &fenster;
        if (auto* sheet = dynamic_cast<ui::PropertySheet*>(&fenster); sheet && sheet->activePage())
            bereich = sheet->activePage();
        for (QPushButton* knopf : bereich->findChildren<QPushButton*>()) {
            const int id = ui::controlId(knopf);
            if ((id == ui::kIdHilfeBefehl || id == ui::kIdHelp) && knopf->isVisibleTo(&fenster) &&
                knopf->isEnabled())
                return knopf;
        }
        return nullptr;
    }

    // The help window: the page it shows is noted; the first one of the test follows the
    // contents' first link, comes back and is pictured.
    std::optional<int> Hilfefenster(QDialog& dialog) {
        auto* fenster = dynamic_cast<CHilfeFenster*>(&dialog);
        if (!fenster) return std::nullopt;
        CHilfeFenster& hilfe = *fenster;
        hilfe.show();
        QCoreApplication::processEvents();
        QTextBrowser& browser = hilfe.Browser();
        hilfeSeiten.push_back(browser.source().toLocalFile().toStdString());
        EXPECT_FALSE(browser.toPlainText().isEmpty()) << hilfeSeiten.back();
        if (!hilfeGeprueft && browser.source().fileName() != QStringLiteral("index.htm")) {
            hilfeGeprueft = true;
            PruefeHilfefenster(hilfe);
        }
        hilfe.accept();
        return 1;
    }
    void PruefeHilfefenster(CHilfeFenster& hilfe) {
        QTextBrowser& browser = hilfe.Browser();
        const QUrl start = browser.source();
        EXPECT_TRUE(hilfe.windowTitle().startsWith(Deutsch() ? QStringLiteral("Hilfe - ") : QStringLiteral("Help - ")))
            << hilfe.windowTitle().toStdString();
        EXPECT_FALSE(hilfe.Zurueck().isEnabled());
        uitest::click(hilfe.Inhalt(), {5, 5});
        EXPECT_EQ(browser.source().fileName(), QStringLiteral("index.htm"));
        uitest::saveArtifact(hilfe, Deutsch() ? "help-window-de" : "help-window-en");
        // A link of the contents, followed as the user clicks it, and back.
        browser.selectAll();
        ASSERT_TRUE(browser.document()->toHtml().contains(QStringLiteral("datentrf.htm")));
        emit browser.anchorClicked(QUrl(QStringLiteral("datentrf.htm")));
        EXPECT_EQ(browser.source().toLocalFile().toStdString(), (HilfeOrdner() / "datentrf.htm").string());
        EXPECT_TRUE(hilfe.windowTitle().endsWith(browser.documentTitle()));
        uitest::click(hilfe.Zurueck(), {5, 5});
        EXPECT_EQ(browser.source().fileName(), QStringLiteral("index.htm"));
        uitest::click(hilfe.Zurueck(), {5, 5});
        EXPECT_EQ(browser.source(), start);
        uitest::click(hilfe.Vor(), {5, 5});
        EXPECT_EQ(browser.source().fileName(), QStringLiteral("index.htm"));
    }

    void Befehle(std::initializer_list<int> befehle) {
        for (int befehl : befehle) {
            QAction* aktion = Befehl(befehl);
            if (!aktion || !aktion->isEnabled()) continue;
            aktion->trigger();
            uitest::processEvents();
        }
    }
    // A modeless sheet (the project's data, the master data): each page tried.
    void ModelessSheet(ui::PropertySheet& sheet, const std::string& name) {
        ASSERT_TRUE(sheet.isVisible()) << name;
        gang.Seiten(sheet, name);
    }

    testsupport::TempFolder starter;
    std::map<Desktop, fs::path> pfade;
    std::vector<std::string> hilfeSeiten;
    std::set<std::string> erreicht;
    std::set<std::string> geprueft;  // kinds of window with their topic, tried in full
    bool hilfeGeprueft = false;
    // Each window the walk meets is tried with its own name, the help window read.
    rundgang::Rundgang gang{[this](QWidget& f, const std::string& n) {
                                PruefeHilfe(f, U8(f.windowTitle().toStdU16String()) + " (" + n + ")");
                            },
                            {},
                            [this](QDialog& d) { return Hilfefenster(d); }};
};

TEST_P(HilfeUeberallTest, JedesFensterZeigtSeinThema) {
    Starte(Deutsch());
    gang.Beginne();
    // The main window without a project: the contents.
    PruefeHilfe(Frame(), "main window");
    // The windows of the menus without a project, the master data among them.
    Befehle({57601, 32832, 32833, 32836, 32837, 32839, 32838, 32843, kBefehlOptionen, 32842, 32831,
             32840, 32841, 57664});
    for (int befehl : {32834, 32835}) {
        Befehle({befehl});
        ModelessSheet(app->GetStammdatenSheet(), "master data " + std::to_string(befehl));
    }
    // Each sample: its project window and the windows of its commands; then the pages of
    // its data sheet, whose buttons leave entries unsaved that the commands would ask about.
    const char16_t* beispiele[] = {u"ground probe monovalent", u"air monoenergetic", u"ground water bivalent",
                                   u"ground probe solar"};
    std::vector<CKelvoDoc*> offen;
    for (const char16_t* teil : beispiele) {
        offen.push_back(app->OpenDocumentFile(Projekt(teil)));
        ASSERT_NE(offen.back(), nullptr);
        dokument = offen.back();
        uitest::processEvents();
        CKelvoView1* fenster = nullptr;
        for (QWidget* w : Frame().findChildren<QWidget*>())
            if (auto* ansicht = dynamic_cast<CKelvoView1*>(w); ansicht && &ansicht->GetDocument() == dokument)
                fenster = ansicht;
        ASSERT_NE(fenster, nullptr);
        PruefeHilfe(*fenster, "project window");
        Befehle({32851, 32852, kBefehlJahresergebnisse, 32814, kBefehlVDI4650, kBefehlVDI4650b, 40001,
                 kBefehlKostenvergleich});
    }
    for (CKelvoDoc* doc : offen) {
        dokument = doc;
        // Its project window brought forward as a click does, then Edit data.
        for (QMdiSubWindow* rahmen : Frame().Arbeitsflaeche()->subWindowList())
            for (QWidget* w : rahmen->findChildren<QWidget*>())
                if (auto* ansicht = dynamic_cast<CKelvoView1*>(w); ansicht && &ansicht->GetDocument() == doc)
                    Frame().Arbeitsflaeche()->setActiveSubWindow(rahmen);
        Befehle({32844});
        ModelessSheet(Sheet(), "data sheet");
    }
    // A new project: its design wizard; then designed with the first unit offered, its cost
    // comparison and its data sheet, whose cost and source-temperature buttons a library
    // project keeps greyed.
    auto& d = uitest::dialogs();
    gang.Ohne([&] {
        d.expectDialog({}, [&](QDialog& name) {
            uitest::type(*ui::child(&name, 1033), QStringLiteral("Hilfe"));
            uitest::click(*ui::child(&name, 1), {5, 5});
        });
        app->OnFileNew();
    });
    dokument = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(dokument, nullptr);
    Befehle({kBefehlDimensionieren});
    gang.Ohne([&] {
        d.expectDialog({}, [&](QDialog& dlg) {
            auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
            while (sheet.activeIndex() < sheet.pageCount() - 1) sheet.pressButton(ui::kIdNext);
            auto* kandidaten = qobject_cast<QListWidget*>(ui::child(&dlg, CDimPage::kIdcKandidaten));
            ASSERT_TRUE(kandidaten && kandidaten->count() > 0);
            uitest::click(*kandidaten->viewport(), kandidaten->visualItemRect(kandidaten->item(0)).center());
            sheet.pressButton(ui::kIdFinish);
        });
        Befehle({kBefehlDimensionieren});
        // Its hot water with stand-by and circulation losses, which the expenditure factor
        // needs.
        Befehle({32847});
        d.expectDialog({}, [&](QDialog& verluste) {
            Tippe(verluste, CWW2Page::kIdSpeicherVerlust, QStringLiteral("300"));
            Tippe(verluste, CWW2Page::kIdZirkVerlust, QStringLiteral("200"));
            uitest::click(*ui::child(&verluste, ui::kIdOk), {5, 5});
        });
        Druecke(*dokument->GetSeite(CKelvoDoc::kWWSeite), CWWPage::kIdVerlusteDlg);
    });
    ASSERT_TRUE(dokument->Projekt().IstVollstaendig());
    Befehle({kBefehlKostenvergleich, 32814});
    Befehle({32849});  // the heat source's page, its own monthly temperatures ticked
    auto& eigene = dynamic_cast<QAbstractButton&>(*ui::child(dokument->GetSeite(CKelvoDoc::kWQ1Seite),
                                                             CWQ1Page::kIdUserTemps));
    uitest::click(eigene, {5, 5});
    ModelessSheet(Sheet(), "new project's data sheet");

    EXPECT_TRUE(hilfeGeprueft);
    // Every topic of the sources was reached, but that of the sunshine dialog, which no
    // command opens, and the expenditure factor's, whose command only the German program's
    // country offers.
    std::set<std::string> ausgenommen{"sonnenstd"};
    if (!Deutsch()) ausgenommen.insert("anlaz");
    std::set<std::string> fehlen;
    for (const auto& [thema, quelle] : testsupport::HilfeThemenDesCodes(VARM_SOURCE_DIR))
        if (!erreicht.count(thema) && !ausgenommen.count(thema)) fehlen.insert(thema + " (" + quelle + ")");
    EXPECT_TRUE(fehlen.empty()) << testing::PrintToString(fehlen);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, HilfeUeberallTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Deutsch" : "Englisch"; });

}  // namespace
