#pragma once
// The planner of the design tests: a new project of the user database designed through the
// real program (File > New project, Design, the wizard's pages, a unit of the catalogue
// picked, Finish or Cancel), the design point and output the page showed, and the records
// read back from the user database file.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QRegularExpression>

#include "app/doc/ErgebnisBefehle.h"
#include "app/doc/ProjektAblaufBefehle.h"
#include "app/frame/MainFrame.h"
#include "controls/small/Label.h"
#include "dialogs/DlgHeizlast.h"
#include "dialogs/KelvoView1.h"
#include "dialogs/WQTestDlg.h"
#include "dialogs/DlgCalcDPT.h"
#include "pages/DimPage.h"
#include "pages/WQ2Page.h"
#include "pages/HausPage.h"
#include "pages/WWPage.h"
#include "model/project/Projekt2.h"
#include "model/source/KombiWQuelle2.h"
#include "pages/ProjektPage.h"
#include "platform/messagebox/MessageBox.h"
#include "pages/SolarPage.h"
#include "pages/TarifPage.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PropertySheet.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"

namespace auslegungtest {

using platform::id::OK;

constexpr unsigned kSchichtenZuFlach = 3427, kPumpenPruefen = 3649, kBohrtiefe100 = 3528;
constexpr unsigned kQuelleOk = 3320;  // the design test's verdict "o.k."
constexpr int kMonovalent = 3;        // the dimensioning page's index of the monovalent mode

// Every box noted and answered with its default button, however many a step shows; the
// scripted dialogs stay in charge of the windows.
class AlleBoxen : public platform::MessageBoxPresenter {
  public:
    AlleBoxen() : m_vorher(platform::setMessageBoxPresenter(this)) {}
    ~AlleBoxen() override { platform::setMessageBoxPresenter(m_vorher); }
    AlleBoxen(const AlleBoxen&) = delete;
    AlleBoxen& operator=(const AlleBoxen&) = delete;
    int present(const platform::MessageBoxRequest& request) override {
        texte.push_back(request.text);
        return platform::defaultAnswer(request.style);
    }
    std::vector<std::u16string> texte;

  private:
    platform::MessageBoxPresenter* m_vorher;
};

// What the dimensioning page showed for the chosen unit.
struct SGewaehlt {
    CVRMString wp;
    float leistung = 0.0f;  // all units, kW
    float quellTemp = 0.0f;  // the design source temperature, °C
    int dimPunkt = 0;
};

// A field typed on one of the wizard's pages before the design.
struct SEingabe {
    int seite;  // the wizard's page: 0 house, 1 hot water
    int feld;
    QString text;
};

class AuslegungNutzerTest : public quellentest::QuellenSeitenFixture {
  protected:
    static std::vector<SEingabe> Heizlast(const QString& last) {
        return {{0, CHausPage::kIdHeizlast, last}};
    }

    // The program started again on its file (the options it asks for at a first start
    // cancelled) and `projekt` opened through the menu: the boxes of the opening.
    std::vector<std::u16string> NeustartUndOeffne(const CVRMString& projekt) {
        uitest::dialogs().expectDialog(u"Program options", [](QDialog& d) {
            uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5});
        });
        AlleBoxen oeffnen;
        Neustart();
        dokument = &OeffneUeberMenu(projekt);
        return oeffnen.texte;
    }

    // Cancel, in the program's language.
    static void Abbrechen(QDialog& d) {
        const QString abbrechen = QString::fromStdU16String(Sprachtext(5176));
        for (QPushButton* knopf : d.findChildren<QPushButton*>())
            if (knopf->isVisible() && (knopf->text() == QStringLiteral("Cancel") || knopf->text() == abbrechen))
                return uitest::click(*knopf, {5, 5});
        ADD_FAILURE() << "no Cancel";
    }
    // Each page of the project's data sheet shown in turn by a click on its tab, as a user
    // looks at a project.
    void ZeigeJedenReiter() {
        auto* reiter = Sheet().findChild<QTabBar*>();
        ASSERT_NE(reiter, nullptr);
        for (int i = 0; i < reiter->count(); ++i) {
            uitest::click(*reiter, reiter->tabRect(i).center());
            uitest::processEvents();
        }
    }
    static void Knopf(QDialog& d, int id) {
        auto* knopf = qobject_cast<QPushButton*>(ui::child(&d, id));
        ASSERT_NE(knopf, nullptr);
        ASSERT_TRUE(knopf->isVisible() && knopf->isEnabled()) << id;
        uitest::click(*knopf, {5, 5});
        uitest::processEvents();
    }

    // Design through the menu. The `eingaben` are typed on the wizard's pages; on the
    // dimensioning page the first unit of the list is picked and the wizard
    // finished (or cancelled). `boxen`: the texts of the boxes the design shows, each
    // answered with OK.
    SGewaehlt Auslegen(const std::vector<std::u16string>& boxen, const std::vector<SEingabe>& eingaben = {},
                       bool fertig = true, int betriebsweise = -1, int art = -1) {
        SGewaehlt g;
        auto& d = uitest::dialogs();
        const size_t vorher = d.boxes().size();
        d.expectDialog({}, [&](QDialog& dlg) {
            auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
            ASSERT_EQ(sheet.pageCount(), 5);
            for (const SEingabe& e : eingaben) {
                while (sheet.activeIndex() < e.seite) Knopf(dlg, ui::kIdNext);
                ASSERT_EQ(sheet.activeIndex(), e.seite);
                Tippe(*sheet.page(e.seite), e.feld, e.text);
                Verlasse(*sheet.page(e.seite), e.feld);
            }
            while (sheet.activeIndex() < 3) Knopf(dlg, ui::kIdNext);
            // The wizard judges its design at Finish: its source page offers no test of its own.
            QWidget* testen = ui::child(sheet.page(3), CWQ1Page::kIdTesten);
            EXPECT_TRUE(testen && !testen->isVisible());
            uitest::saveArtifact(dlg, "design-wizard-source");
            while (sheet.activeIndex() < sheet.pageCount() - 1) Knopf(dlg, ui::kIdNext);
            ASSERT_EQ(sheet.activeIndex(), 4);
            // The kind of the source the user chose, from the kinds the page offers.
            if (art >= 0) WaehleIndex(*sheet.page(4), CDimPage::kIdcQuellArt, art);
            // A mode of the user's own picks the source's variant too.
            if (betriebsweise >= 0) {
                WaehleIndex(*sheet.page(4), CDimPage::kIdcBetriebsweise, betriebsweise);
                WaehleIndex(*sheet.page(4), CDimPage::kIdcVariante, 0);
            }
            auto* kandidaten = qobject_cast<QListWidget*>(ui::child(&dlg, CDimPage::kIdcKandidaten));
            ASSERT_GT(kandidaten->count(), 0);
            QListWidgetItem* eintrag = kandidaten->item(0);
            uitest::click(*kandidaten->viewport(), kandidaten->visualItemRect(eintrag).center());
            g.wp = eintrag->text().toStdU16String();
            g.dimPunkt = Text(*sheet.page(4), CDimPage::kIdcDimPunkt).toInt();
            // "Total output: 10.4 kW (flow: 35.9 / src: -2.0 °C)"
            const QString gesamt = QString::fromStdU16String(ui::childText(&dlg, CDimPage::kIdcGesamtleistung));
            const auto m = QRegularExpression(QStringLiteral(R"(([-\d.]+) kW .*src: ([-\d.]+))")).match(gesamt);
            EXPECT_TRUE(m.hasMatch()) << gesamt.toStdString();
            g.leistung = m.captured(1).toFloat();
            g.quellTemp = m.captured(2).toFloat();
            uitest::saveArtifact(dlg, "design-wizard-finish");
            for (size_t i = 0; i < boxen.size(); ++i) d.expectMessageBox(OK);
            if (fertig) {
                Knopf(dlg, ui::kIdFinish);
            } else {
                Abbrechen(dlg);
            }
        });
        Befehl(kBefehlDimensionieren)->trigger();
        uitest::processEvents();
        std::vector<std::u16string> gezeigt;
        for (size_t i = vorher; i < d.boxes().size(); ++i) gezeigt.push_back(d.boxes()[i].text);
        EXPECT_EQ(gezeigt, boxen);
        return g;
    }

    // File > New project, through the menu (the program started first where it is not running).
    void NeuesProjektImLaufenden(const QString& name) {
        if (!app) Starte();
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            uitest::type(*ui::child(&d, 1033), name);
            uitest::click(*ui::child(&d, 1), {5, 5});
        });
        Befehl(57600)->trigger();
        uitest::processEvents();
        dokument = app->GetAktivesKelvoDoc(true);
        ASSERT_NE(dokument, nullptr);
    }

    // File > New project with the first heat source a design gives it, and the source's kind
    // set to the horizontal collector on its page, as a planner does before designing a
    // collector.
    void NeuesKollektorProjekt(const QString& name) {
        NeuesProjekt(name);
        dokument->GibNeuemProjektErsteWQuelle();
        CWQ1Page& seite = Seite1();
        WaehleIndex(seite, CWQ1Page::kIdArt, 1);
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(seite.m_modified, 0);
        Druecke(seite, CEingabeSeite::kIdSchliessen);
    }

    // File > New project, the source's kind (`art`, also its index in the page's kind box)
    // chosen on the design page, monovalent, the first unit, Finish; then the evaluation.
    void ArtGewaehlt(int art, int medium) {
        NeuesProjekt(QStringLiteral("Sommer"));
        const SGewaehlt g = Auslegen({Sprachtext(kPumpenPruefen)}, {}, true, kMonovalent, art);
        CWQuelle2& quelle = *dokument->GetWQuelle(1);
        const float erwartet =
            art == 2 ? dokument->Haus().GetWert(ID_NAT).GetFloatVal()
                     : static_cast<float>(quelle.GetWert(ID_WasserTemp).GetUIntVal()) -
                           (quelle.GetWert(ID_ZwkWt).GetBoolVal() ? 3.0f : 0.0f);
        EXPECT_FLOAT_EQ(g.quellTemp, erwartet);
        PruefeWaermepumpe(g);
        EXPECT_EQ(QuellWert(ID_QuellMediumIdx), std::optional<std::u16string>(std::u16string(1, char16_t(u'0' + art))));
        EXPECT_EQ(QuellWert(ID_BetrWeiseIdx), std::optional<std::u16string>(u"1"));
        // An air or a water source has no size to give.
        EXPECT_EQ(QuellWert(ID_WQuelleLaenge), std::optional<std::u16string>(u"1"));
        CWPumpe2 wp;
        CVRMdatenProvider::get().fill(wp, g.wp);
        EXPECT_EQ(wp.GetWert(ID_MedienTyp).GetIntVal(), medium);
        // The evaluation takes the project: heat pump and source go together.
        bool ausgewertet = false;
        uitest::dialogs().expectDialog(u"Evaluation - " + dokument->GetPathName(), [&](QDialog& dlg) {
            ausgewertet = true;
            uitest::click(*ui::child(&dlg, 1), {5, 5});
        });
        Befehl(kBefehlJahresergebnisse)->trigger();
        uitest::processEvents();
        EXPECT_TRUE(ausgewertet);
    }

    // Designs with the kind box's `art` (none: as the source is) and checks the collector.
    void PruefeKollektor(std::optional<float> flaecheVorher, int art) {
        const SGewaehlt g = Auslegen({Sprachtext(kPumpenPruefen)}, {}, true, -1, art);
        EXPECT_FLOAT_EQ(g.quellTemp, -2.0f);
        PruefeWaermepumpe(g);
        EXPECT_EQ(QuellWert(ID_QuellMediumIdx), std::optional<std::u16string>(u"1"));
        if (flaecheVorher) EXPECT_NE(QuellZahl(ID_WQuelleFlaeche), *flaecheVorher);
        EXPECT_GT(QuellZahl(ID_WQuelleFlaeche), 10.0f);
        // The tube length of the area is longer than the area's side.
        EXPECT_GT(QuellZahl(ID_WQuelleLaenge), QuellZahl(ID_WQuelleFlaeche));
        PruefeQuellenSeite({{CWQ1Page::kIdFlaeche, ID_WQuelleFlaeche}, {CWQ1Page::kIdLaenge, ID_WQuelleLaenge}});
    }

    // File > New project with the first heat source a design gives it, and on the source's
    // page the probe count and a layered ground typed: soil and lower depth of each layer
    // from the top.
    void NeuesSondenfeld(const QString& name, const QString& anzahl,
                         const std::vector<std::pair<QString, QString>>& schichten) {
        if (!app) Starte();
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            uitest::type(*ui::child(&d, 1033), name);
            uitest::click(*ui::child(&d, 1), {5, 5});
        });
        app->OnFileNew();
        dokument = app->GetAktivesKelvoDoc(true);
        ASSERT_NE(dokument, nullptr);
        dokument->GibNeuemProjektErsteWQuelle();
        CWQ1Page& seite = Seite1();
        Tippe(seite, CWQ1Page::kIdAnzahl, anzahl);
        Verlasse(seite, CWQ1Page::kIdAnzahl);
        for (size_t i = 0; i < schichten.size(); ++i) {
            Waehle(seite, CWQ1Page::kIdBoden[i], schichten[i].first);
            Tippe(seite, CWQ1Page::kIdTiefe[i], schichten[i].second);
            Verlasse(seite, CWQ1Page::kIdTiefe[i]);
        }
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(seite.m_modified, 0);
        Druecke(seite, CEingabeSeite::kIdSchliessen);
    }

    std::optional<std::u16string> QuellWert(TKelvoDatenID id) const {
        return SatzEintrag(dokument->GetWQuelle(1)->getConsumerName(), CVRMwerteListe::getKey(id));
    }
    float QuellZahl(TKelvoDatenID id) const {
        return QString::fromStdU16String(QuellWert(id).value_or(u"nan")).toFloat();
    }

    // The chosen unit against the load: the unit stored in the project, and its output at
    // the design point shown by the page covering the design capacity the project asks at
    // that point (heating with hot water and blocking hours, all units).
    void PruefeWaermepumpe(const SGewaehlt& g) {
        const CVRMString projekt = dokument->GetPathName();
        EXPECT_EQ(SatzEintrag(projekt, CVRMwerteListe::getKey(ID_WPumpe)), std::optional<std::u16string>(g.wp));
        const int anzahl = QString::fromStdU16String(
                               SatzEintrag(projekt, CVRMwerteListe::getKey(ID_AnzahlWP)).value_or(u"1"))
                               .toInt();
        const SDimWerte bedarf = dokument->GetDimWerte(static_cast<float>(g.dimPunkt), anzahl);
        // The page shows one decimal: 0.05 kW.
        EXPECT_GE(g.leistung + 0.05f, bedarf.leistungProWP * static_cast<float>(anzahl));
    }

    // The first source's page shows the stored size, and its design test passes.
    void PruefeQuellenSeite(std::initializer_list<std::pair<int, TKelvoDatenID>> felder) {
        CWQ1Page& seite = Seite1();
        for (const auto& [feld, id] : felder)
            EXPECT_EQ(Text(seite, feld).toStdU16String(), QuellWert(id).value_or(u"?")) << feld;
        bool getestet = false;
        uitest::dialogs().expectDialog(Sprachtext(4972), [&](QDialog& d) {
            getestet = true;
            // Owned by the page that asked, over the project's sheet.
            EXPECT_EQ(d.parentWidget(), &seite);
            EXPECT_EQ(QString::fromStdU16String(ui::childText(&d, CWQTestDlg::kIdUrteil)).trimmed().toStdU16String(),
                      Sprachtext(kQuelleOk));
            uitest::click(*ui::child(&d, 1), {5, 5});
        });
        Druecke(seite, CWQ1Page::kIdTesten);
        EXPECT_TRUE(getestet);
        EXPECT_EQ(seite.window()->parentWidget(), app->GetMainFrame());
    }
};

}  // namespace auslegungtest
