// The solar page's field table and its feed-order table, through a restart and File > Open.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>
#include <map>
#include <optional>

#include "app/doc/AuswertDlgLogik.h"
#include "app/frame/LeftBarBkgnd.h"
#include "app/frame/MainFrame.h"
#include "controls/buttons/ShadeButtonST.h"
#include "controls/grid/GridCtrl.h"
#include "core/value/FeldRegeln.h"
#include "model/source/FSMdaten.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "platform/format/Format.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Words.h"
#include "dialogs/KelvoView1.h"
#include "dialogs/KlimaDlg2.h"
#include "pages/HausPage.h"
#include "pages/ProjektPage.h"
#include "pages/SolarPage.h"
#include "pages/TarifPage.h"
#include "pages/WP2Page.h"
#include "pages/WQ1Page.h"
#include "pages/WP1Page.h"
#include "pages/WQ2Page.h"
#include "pages/WW2Page.h"
#include "pages/WWPage.h"
#include "tests/app/ui/FeldTabelle.h"
#include "tests/app/ui/dialogs/StandortFenster.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"
#include "tests/app/ui/pages/SolarFixture.h"
#include "tests/app/ui/pages/WPSeitenFixture.h"


namespace {

using feldtabelle::kAbgelehnt;
using platform::id::OK;
// The solar page of a copy of the library's solar sample: every field at its lowest and its
// highest value and just beyond each, with decimals, letters and separators; in German
// "12,25" is an area and "1.000" a thousand litres. What is kept shows again after the
// program started anew and the project was opened through File > Open.
class FeldRegelnSolarTest : public solartest::SolarFixture {
  protected:
    void Tabelle(bool deutsch) {
        Meier(deutsch);
        using S = CSolarPage;
        feldtabelle::SFenster w;
        w.oeffne = [this](const std::function<void(QWidget&)>& zeile) { zeile(Seite()); };
        w.speichere = [](QWidget& seite, bool) { Druecke(seite, CEingabeSeite::kIdSpeichern); };
        w.datei = [this](int feld) {
            // The pump's power belongs to the project, the rest to the plant.
            if (feld == S::kIdPumpe) return feldtabelle::Zahl(Eintrag(solartest::kMeier, u"SolarPumpe"));
            const char16_t* key = feld == S::kIdFlaeche       ? u"KFlaeche"
                                  : feld == S::kIdNeigung     ? u"KNeigung"
                                  : feld == S::kIdAusrichtung ? u"KAusrichtung"
                                  : feld == S::kIdPuffer      ? u"PufferVolumen"
                                                              : u"PufferUeTemp";
            return feldtabelle::Zahl(Eintrag(solartest::kMeierAnlage, key));
        };
        w.neustart = [this] { NeustartUeberMenu(); };
        w.bild = std::string("fields-solar-page") + (deutsch ? "-de" : "-en");
        ASSERT_NO_FATAL_FAILURE(feldtabelle::PruefeTabelle(w, {
            {S::kIdFlaeche, "-10", kAbgelehnt},
            {S::kIdFlaeche, "12,25", 12.25},
            // The field takes 0 (a plant not in use); this one is in use, and its Save
            // refuses 0.1 m² and less, which its runs cannot compute: the least it keeps.
            {S::kIdFlaeche, "0.11", 0.11},
            {S::kIdFlaeche, "10000", 10000},
            {S::kIdFlaeche, "10000.01", kAbgelehnt},
            {S::kIdFlaeche, "-0.01", kAbgelehnt},
            {S::kIdFlaeche, "12.255", kAbgelehnt},
            {S::kIdFlaeche, "abc", kAbgelehnt},
            {S::kIdFlaeche, "1e308", kAbgelehnt},
            {S::kIdFlaeche, "1.000", kAbgelehnt},
            {S::kIdFlaeche, "1,5", 1.5},
            {S::kIdNeigung, "0", 0},
            {S::kIdNeigung, "90", 90},
            {S::kIdNeigung, "91", kAbgelehnt},
            {S::kIdNeigung, "-1", kAbgelehnt},
            {S::kIdNeigung, "30.5", kAbgelehnt},
            {S::kIdNeigung, "1,5", kAbgelehnt},
            {S::kIdNeigung, "abc", kAbgelehnt},
            {S::kIdAusrichtung, "-180", -180},
            {S::kIdAusrichtung, "180", 180},
            {S::kIdAusrichtung, "181", kAbgelehnt},
            {S::kIdAusrichtung, "-181", kAbgelehnt},
            {S::kIdAusrichtung, "1e308", kAbgelehnt},
            {S::kIdAusrichtung, "1.000", kAbgelehnt},
            {S::kIdPumpe, "0", 0},
            {S::kIdPumpe, "20000", 20000},
            {S::kIdPumpe, "20001", kAbgelehnt},
            {S::kIdPumpe, "-1", kAbgelehnt},
            {S::kIdPumpe, "1.000", 1000},
            {S::kIdPumpe, "2,5", kAbgelehnt},
            {S::kIdPumpe, "abc", kAbgelehnt},
        }));
        // A kept buffer value is followed by the note that the solar feed may want optimizing.
        w.fragenBeimSpeichern = 1;
        w.speichere = [](QWidget& seite, bool behalten) {
            if (behalten) uitest::dialogs().expectMessageBox(OK);
            Druecke(seite, CEingabeSeite::kIdSpeichern);
        };
        w.bild.clear();
        ASSERT_NO_FATAL_FAILURE(feldtabelle::PruefeTabelle(w, {
            {S::kIdPuffer, "1e308", kAbgelehnt},
            {S::kIdPuffer, "0", 0},
            {S::kIdPuffer, "100000", 100000},
            {S::kIdPuffer, "100001", kAbgelehnt},
            {S::kIdPuffer, "-1", kAbgelehnt},
            {S::kIdPuffer, "750.5", kAbgelehnt},
            {S::kIdPuffer, "x", kAbgelehnt},
            {S::kIdPufferUe, "50", 50},
            {S::kIdPufferUe, "0", 0},
            {S::kIdPufferUe, "51", kAbgelehnt},
            {S::kIdPufferUe, "-1", kAbgelehnt},
            {S::kIdPufferUe, "4,5", kAbgelehnt},
            {S::kIdPufferUe, "1e308", kAbgelehnt},
        }));
    }
    void Reihenfolge(bool deutsch);
};

TEST_F(FeldRegelnSolarTest, SolarSeiteEnglisch) { Tabelle(false); }
TEST_F(FeldRegelnSolarTest, SolarSeiteDeutsch) { Tabelle(true); }

// The feed-order table takes its destinations from its context menu only: letters typed into
// a cell, outside the order edit and in it, open no editor and leave the cell as it was;
// Save order then writes the orders as they were, and after a new start and File > Open the
// page shows them.
void FeldRegelnSolarTest::Reihenfolge(bool deutsch) {
    Meier(deutsch);
    const auto datei = DateiWohin();
    CSolarPage& seite = Seite();
    CGridCtrl& grid = *seite.Grid();
    const std::u16string vorher = grid.GetItemText(1, 2);
    for (bool aendern : {false, true}) {
        if (aendern) Druecke(seite, CSolarPage::kIdAendern);
        uitest::click(grid, Mitte(grid, 1, 2));
        uitest::type(grid, QStringLiteral("abc"));
        EXPECT_EQ(grid.InPlaceEditor(), nullptr);
        uitest::key(grid, Qt::Key_Return);
        uitest::processEvents();
        EXPECT_EQ(grid.GetItemText(1, 2), vorher);
    }
    uitest::dialogs().expectMessageBox(OK);  // the note that the order was saved
    Druecke(seite, CSolarPage::kIdOrderSpeichern);
    EXPECT_EQ(grid.GetItemText(1, 2), vorher);
    EXPECT_EQ(DateiWohin(), datei);
    NeustartUeberMenu();
    EXPECT_EQ(Seite().Grid()->GetItemText(1, 2), vorher);
    EXPECT_EQ(DateiWohin(), datei);
}

TEST_F(FeldRegelnSolarTest, ReihenfolgeNimmtKeinenTextEnglisch) { Reihenfolge(false); }
TEST_F(FeldRegelnSolarTest, ReihenfolgeNimmtKeinenTextDeutsch) { Reihenfolge(true); }

}  // namespace
