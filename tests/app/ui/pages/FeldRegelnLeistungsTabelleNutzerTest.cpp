// The heat-pump master data's fields and performance table, through a restart and the menu.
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
// The heat pumps of the user's own (Master data > New heat pump, made from a library heat
// pump chosen in the list). The performance table: each cell kind kept exactly as the cell
// shows it after "Save table", or refused with one box naming the column's range as the
// cell's editor closes, the table still in edit mode with the cell showing its former value
// and nothing written; a row is never dropped for a typed cell. Every kept cell shows the
// same after a restart, the heat pump opened again through the menu.
class FeldRegelnLeistungsTabelleTest : public wptest::WPSeitenFixture {
  protected:
    static constexpr const char* kLuftVorlage = "Generic air/water 8 kW";
    static constexpr const char* kWasserVorlage = "Generic water/water 7 kW";

    // The value a record holds for a column of the table (the coefficients have none).
    static float Feld(const CWPLeistDaten& d, int spalte) {
        const float felder[wptabelle::kSpalten] = {d.quellTemp, d.heiz35, d.elektro35, d.quelle35, 0, d.vorlauf2,
                                                   d.heiz2,     d.elektro2, d.quelle2, 0, d.maxVorlauf};
        return felder[spalte];
    }
    std::optional<CWPLeistDaten> Satz(const QString& wp, std::size_t index) const {
        const auto saetze = LeistDaten(wp.toStdU16String());
        if (index >= saetze.size() || !saetze[index]) return std::nullopt;
        return CWPLeistDaten(*saetze[index], {u"", u""});
    }

    void Tabelle(bool deutsch) {
        Starte(deutsch);
        const QString wp = QStringLiteral("Eigene WP");
        NeueWPUeberMenu(QString::fromUtf8(kLuftVorlage), wp);
        struct SZelle {
            int spalte;
            const char* getippt;
            const char16_t* gezeigt;  // what the cell shows once saved; none: refused
        };
        // All typed into the first data row, the coldest source: it stays the first record
        // until its source temperature of 3.5 °C moves it at the end.
        const SZelle faelle[] = {
            {0, "abc", nullptr},      // never a silently dropped row
            {1, "abc", nullptr},      // never "n/a" without a word
            {1, "1e308", nullptr},
            {1, "1000", nullptr},     // no heat pump of its kind gives 1000 kW
            {1, "-3", nullptr},
            {1, "500.01", nullptr},
            {1, "1.000", nullptr},    // three decimals: neither one thousand nor 1
            {1, "500", u"500.00"},
            {1, "4,75", u"4.75"},
            {1, "12.34", u"12.34"},
            {2, "2.05", u"2.05"},     // electric input
            {2, "2.055", nullptr},
            {3, "0.11", u"0.11"},     // heat extraction, the least the table shows
            {3, "-0.01", nullptr},
            {5, "90", u"90"},         // second flow temperature, as its rule shows it
            {5, "90.01", nullptr},
            {10, "55,5", u"55.5"},    // maximum flow temperature
            {10, "abc", nullptr},
            {0, "-20", u"-20"},
            {0, "-21", nullptr},
            {0, "61", nullptr},
            {0, "3.55", nullptr},     // more decimals than the column shows
            {0, "3.5", u"3.5"},       // the row moves to its place by 3.5 °C, with its 12.34 kW
        };
        constexpr int kZeile = CWP2Page::kErsteDatenZeile;
        for (const SZelle& f : faelle) {
            SCOPED_TRACE(std::string(f.getippt) + " in column " + std::to_string(f.spalte));
            CWP2Page* seite = &OeffneWPUeberMenu(wp);
            CGridCtrl* t = seite->Tabelle();
            const auto vorher = LeistDaten(wp.toStdU16String());
            const auto gehalten = Zeilen(*t);
            uitest::dialogs().expectMessageBox(OK);  // the coefficients are the program's
            Druecke(*seite, CWP2Page::kIdTabelleBearbeiten);
            ASSERT_TRUE(seite->TabelleBearbeitet());
            const std::size_t boxen = BoxTexte().size();
            if (!f.gezeigt) uitest::dialogs().expectMessageBox(OK);
            ASSERT_NO_FATAL_FAILURE(TippeZelle(*t, kZeile, f.spalte, QString::fromUtf8(f.getippt), f.gezeigt != nullptr));
            ASSERT_EQ(BoxTexte().size(), boxen + (f.gezeigt ? 0 : 1));
            if (!f.gezeigt) {
                // Still in editing, the refused cell shows what it held before the edit.
                EXPECT_TRUE(seite->TabelleBearbeitet());
                EXPECT_EQ(Zeilen(*t), gehalten);
                EXPECT_EQ(LeistDaten(wp.toStdU16String()), vorher);
                Druecke(*seite, CWP2Page::kIdBearbeitenAbbrechen);
                EXPECT_EQ(Zeilen(*t), gehalten);
                continue;
            }
            Druecke(*seite, CWP2Page::kIdTabelleSpeichern);
            ASSERT_EQ(BoxTexte().size(), boxen);
            EXPECT_FALSE(seite->TabelleBearbeitet());
            // Kept as shown: the file's record holds the number the cell shows.
            const auto zeilen = Zeilen(*t);
            const auto zeile = std::find_if(zeilen.begin(), zeilen.end(), [](const auto& z) { return z[0] == u"3.5"; });
            const std::size_t index = zeile == zeilen.end() ? 0 : static_cast<std::size_t>(zeile - zeilen.begin());
            EXPECT_EQ(zeilen[index][static_cast<std::size_t>(f.spalte)], f.gezeigt);
            const auto satz = Satz(wp, index);
            ASSERT_TRUE(satz);
            EXPECT_NEAR(Feld(*satz, f.spalte), QString::fromStdU16String(f.gezeigt).toDouble(), 1e-4);
            // The next day the table shows every cell as it was.
            const std::size_t vorNeustart = BoxTexte().size();
            Neustart();
            EXPECT_EQ(Zeilen(*OeffneWPUeberMenu(wp).Tabelle()), zeilen) << "shown after a restart";
            EXPECT_EQ(BoxTexte().size(), vorNeustart);
        }
        // 3.5 °C stays 3.5 in its row (the rows sort by it) with its 12.34 kW.
        const auto zeilen = Zeilen(*OeffneWPUeberMenu(wp).Tabelle());
        const auto zeile = std::find_if(zeilen.begin(), zeilen.end(), [](const auto& z) { return z[0] == u"3.5"; });
        ASSERT_NE(zeile, zeilen.end());
        EXPECT_EQ((*zeile)[1], u"12.34");
        EXPECT_NE(zeile, zeilen.begin()) << "sorted by its source temperature";
        // No cell shows a number the table could not have taken.
        for (const auto& z : zeilen)
            for (const auto& zelle : z) EXPECT_LT(zelle.size(), 10u) << QString::fromStdU16String(zelle).toStdString();
        // The coefficients are computed: their cells take no typing.
        CWP2Page& seite = WP2();
        uitest::dialogs().expectMessageBox(OK);
        Druecke(seite, CWP2Page::kIdTabelleBearbeiten);
        CGridCtrl& t = *seite.Tabelle();
        const std::u16string cop = t.GetItemText(kZeile, wptabelle::kSpalteCOP35);
        grid::Rect r;
        ASSERT_TRUE(t.GetCellRect(kZeile, wptabelle::kSpalteCOP35, &r));
        uitest::click(t, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        uitest::type(t, QStringLiteral("9"));
        uitest::processEvents();
        EXPECT_EQ(t.InPlaceEditor(), nullptr);
        EXPECT_EQ(t.GetItemText(kZeile, wptabelle::kSpalteCOP35), cop);
        Druecke(seite, CWP2Page::kIdBearbeitenAbbrechen);
    }

    // One page's fields of the user's heat pump `wp`, saved with the page's Save; each kept
    // row shown again after a restart, the heat pump opened through the menu.
    feldtabelle::SFenster Felder(const QString& wp, bool wahl, std::map<int, std::u16string> keys, std::string bild) {
        feldtabelle::SFenster w;
        w.oeffne = [this, wp, wahl](const std::function<void(QWidget&)>& zeile) {
            CWP2Page& daten = OeffneWPUeberMenu(wp);
            if (wahl)
                zeile(ZeigeWP1());
            else
                zeile(daten);
        };
        w.speichere = [](QWidget& seite, bool) { Druecke(seite, CWPSeite::kIdSpeichern); };
        w.datei = [this, wp, keys](int feld) { return feldtabelle::Zahl(Eintrag(wp.toStdU16String(), keys.at(feld))); };
        w.bild = std::move(bild);
        w.neustart = [this] { Neustart(); };
        return w;
    }

    void DatenSeite(bool deutsch) {
        Starte(deutsch);
        using P = CWP2Page;
        constexpr auto R = feldtabelle::kAbgelehnt;
        const char* sprache = deutsch ? "-de" : "-en";
        const QString luft = QStringLiteral("Eigene Luft-WP"), wasser = QStringLiteral("Eigene Wasser-WP");
        NeueWPUeberMenu(QString::fromUtf8(kLuftVorlage), luft);
        ASSERT_NO_FATAL_FAILURE(feldtabelle::PruefeTabelle(
            Felder(luft, false,
                   {{P::kIdFluss, u"VolStromSole"}, {P::kIdMinLuft, u"MinLuftTemp"},
                    {P::kIdLeistungSP, u"LeistungSP"}, {P::kIdLeistungUP, u"LeistungUP"}},
                   std::string("fields-heat-pump-data") + sprache),
            {
                {P::kIdFluss, "1,25", 1.25},
                {P::kIdFluss, "0", 0},
                {P::kIdFluss, "1000", 1000},
                {P::kIdFluss, "1000.01", R},
                {P::kIdFluss, "-0.01", R},
                {P::kIdFluss, "1.255", R},
                {P::kIdFluss, "1.000", R},  // three decimals in a field of two: neither 1 nor 1000
                {P::kIdFluss, "abc", R},
                {P::kIdFluss, "1e308", R},
                {P::kIdMinLuft, "-25", -25},
                {P::kIdMinLuft, "20", 20},
                {P::kIdMinLuft, "-26", R},
                {P::kIdMinLuft, "21", R},
                {P::kIdMinLuft, "-5.5", R},
                {P::kIdMinLuft, "abc", R},
                {P::kIdLeistungSP, "0", 0},
                {P::kIdLeistungSP, "20000", 20000},
                {P::kIdLeistungSP, "20001", R},
                {P::kIdLeistungSP, "-1", R},
                {P::kIdLeistungSP, "1,5", R},  // a whole number, never 15
                {P::kIdLeistungSP, "1.000", 1000},
                {P::kIdLeistungSP, "1e308", R},
                {P::kIdLeistungUP, "20000", 20000},
                {P::kIdLeistungUP, "20001", R},
                {P::kIdLeistungUP, "-1", R},
                {P::kIdLeistungUP, "7.5", R},
                {P::kIdLeistungUP, "abc", R},
                {P::kIdLeistungUP, "0", 0},
            }));
        // The intermediate heat exchanger of a water/water unit.
        NeueWPUeberMenu(QString::fromUtf8(kWasserVorlage), wasser);
        ASSERT_NO_FATAL_FAILURE(feldtabelle::PruefeTabelle(
            Felder(wasser, false, {{P::kIdZKWTverlust, u"ZKWTverlust"}, {P::kIdZKWTpumpe, u"ZKWTpumpe"}}, ""),
            {
                {P::kIdZKWTverlust, "0", 0},
                {P::kIdZKWTverlust, "20", 20},
                {P::kIdZKWTverlust, "21", R},
                {P::kIdZKWTverlust, "-1", R},
                {P::kIdZKWTverlust, "2,5", R},
                {P::kIdZKWTverlust, "abc", R},
                {P::kIdZKWTpumpe, "20000", 20000},
                {P::kIdZKWTpumpe, "0", 0},
                {P::kIdZKWTpumpe, "20001", R},
                {P::kIdZKWTpumpe, "-1", R},
                {P::kIdZKWTpumpe, "1e308", R},
            }));
    }

    void WahlSeite(bool deutsch) {
        Starte(deutsch);
        using P = CWP1Page;
        constexpr auto R = feldtabelle::kAbgelehnt;
        const QString wp = QStringLiteral("Eigene WP");
        NeueWPUeberMenu(QString::fromUtf8(kLuftVorlage), wp);
        ASSERT_NO_FATAL_FAILURE(feldtabelle::PruefeTabelle(
            Felder(wp, true,
                   {{P::kIdVerdampfer, u"TempDiffVerdampf"}, {P::kIdVerfluessiger, u"TempDiffVerfluess"},
                    {P::kIdMinVorlauf, u"MinInterpolTempVL"}, {P::kIdMaxQuelle, u"MaxInterpolTempSO"}},
                   std::string("fields-heat-pump-choice") + (deutsch ? "-de" : "-en")),
            {
                {P::kIdVerdampfer, "4,5", 4.5},
                {P::kIdVerdampfer, "0", R},  // no flow through the evaporator to compute
                {P::kIdVerdampfer, "0.9", R},
                {P::kIdVerdampfer, "1", 1},
                {P::kIdVerdampfer, "20", 20},
                {P::kIdVerdampfer, "20.1", R},
                {P::kIdVerdampfer, "-0.1", R},
                {P::kIdVerdampfer, "4.55", 4.5},  // the field takes no second decimal
                {P::kIdVerdampfer, "abc", R},
                {P::kIdVerdampfer, "1e308", R},
                {P::kIdVerfluessiger, "7", 7},
                {P::kIdVerfluessiger, "0", 0},
                {P::kIdVerfluessiger, "20", 20},
                {P::kIdVerfluessiger, "21", R},
                {P::kIdVerfluessiger, "-1", R},
                {P::kIdVerfluessiger, "7.5", R},  // a whole number
                {P::kIdVerfluessiger, "7,5", R},
                {P::kIdMinVorlauf, "10", 10},
                {P::kIdMinVorlauf, "50", 50},
                {P::kIdMinVorlauf, "9", R},
                {P::kIdMinVorlauf, "51", R},
                {P::kIdMinVorlauf, "abc", R},
                {P::kIdMaxQuelle, "0", 0},
                {P::kIdMaxQuelle, "50", 50},
                {P::kIdMaxQuelle, "51", R},
                {P::kIdMaxQuelle, "-1", R},
                {P::kIdMaxQuelle, "12.5", R},
            }));
    }
};

TEST_F(FeldRegelnLeistungsTabelleTest, DatenSeiteEnglisch) { DatenSeite(false); }
TEST_F(FeldRegelnLeistungsTabelleTest, DatenSeiteDeutsch) { DatenSeite(true); }
TEST_F(FeldRegelnLeistungsTabelleTest, WahlSeiteEnglisch) { WahlSeite(false); }
TEST_F(FeldRegelnLeistungsTabelleTest, WahlSeiteDeutsch) { WahlSeite(true); }
TEST_F(FeldRegelnLeistungsTabelleTest, Englisch) { Tabelle(false); }
TEST_F(FeldRegelnLeistungsTabelleTest, Deutsch) { Tabelle(true); }

// A number out of its rule typed into the heat output of every row, Return after each: each
// cell is refused at once with its own box and shows its former value again, so that no row
// shows what the file does not keep; "Save table" then keeps the table as it was.
TEST_F(FeldRegelnLeistungsTabelleTest, JedeZeileWirdSofortAbgelehnt) {
    Starte();
    const QString wp = QStringLiteral("Eigene WP");
    NeueWPUeberMenu(QString::fromUtf8(kLuftVorlage), wp);
    for (const char* getippt : {"1e308", "1000"}) {
        SCOPED_TRACE(getippt);
        CWP2Page& seite = OeffneWPUeberMenu(wp);
        CGridCtrl& t = *seite.Tabelle();
        const auto gehalten = Zeilen(t);
        const auto vorher = LeistDaten(wp.toStdU16String());
        uitest::dialogs().expectMessageBox(OK);  // the coefficients are the program's
        Druecke(seite, CWP2Page::kIdTabelleBearbeiten);
        for (int zeile = CWP2Page::kErsteDatenZeile; zeile < t.GetRowCount(); ++zeile) {
            SCOPED_TRACE(zeile);
            if (gehalten[static_cast<std::size_t>(zeile - CWP2Page::kErsteDatenZeile)][0].empty()) continue;
            const std::size_t boxen = BoxTexte().size();
            uitest::dialogs().expectMessageBox(OK);
            ASSERT_NO_FATAL_FAILURE(TippeZelle(t, zeile, 1, QString::fromUtf8(getippt), false));
            EXPECT_EQ(BoxTexte().size(), boxen + 1);
            EXPECT_EQ(Zeilen(t), gehalten) << "the cell shows its former value";
        }
        const std::size_t boxen = BoxTexte().size();
        Druecke(seite, CWP2Page::kIdTabelleSpeichern);
        EXPECT_EQ(BoxTexte().size(), boxen);
        EXPECT_FALSE(seite.TabelleBearbeitet());
        EXPECT_EQ(Zeilen(t), gehalten);
        EXPECT_EQ(LeistDaten(wp.toStdU16String()), vorher);
    }
}

// A save of the table writes what the user typed and keeps every other value as its record
// holds it, though the cell shows it rounded: an electric input of 0.05 kW, which shows
// "n/a", is still 0.05 after another cell of its row was typed and the table saved.
TEST_F(FeldRegelnLeistungsTabelleTest, SpeichernSchreibtNurGetippteZellen) {
    Starte();
    const CVRMString name = EigeneWPumpe(u"Eigene WP", 1);
    CWPDatenArray saetze(8);
    CVRMdatenProvider2::Get().GetWPLeistDaten(name, saetze, 60);
    ASSERT_NE(saetze.GetAt(0), nullptr);
    saetze.GetAt(0)->elektro2 = 0.05f;
    CVRMdatenProvider2::Get().SaveWPLeistDaten(name, saetze, true);
    Neustart();
    CWP2Page& seite = OeffneWPUeberMenu(QStringLiteral("Eigene WP"));
    CGridCtrl& t = *seite.Tabelle();
    constexpr int kZeile = CWP2Page::kErsteDatenZeile;
    ASSERT_EQ(t.GetItemText(kZeile, 7), u"n/a");
    const auto vorher = LeistDaten(name);
    uitest::dialogs().expectMessageBox(OK);
    Druecke(seite, CWP2Page::kIdTabelleBearbeiten);
    ASSERT_NO_FATAL_FAILURE(TippeZelle(t, kZeile, 1, QStringLiteral("9.5")));
    const std::size_t boxen = BoxTexte().size();
    Druecke(seite, CWP2Page::kIdTabelleSpeichern);
    ASSERT_EQ(BoxTexte().size(), boxen);
    ASSERT_FALSE(seite.TabelleBearbeitet());
    const auto nachher = LeistDaten(name);
    ASSERT_TRUE(nachher[0]);
    const CWPLeistDaten satz(*nachher[0], {u"", u""});
    EXPECT_FLOAT_EQ(satz.heiz35, 9.5f);
    EXPECT_FLOAT_EQ(satz.elektro2, 0.05f);
    // The rows nobody typed into are written as they were.
    for (std::size_t i = 1; i < nachher.size(); ++i) EXPECT_EQ(nachher[i], vorher[i]) << i;
}


}  // namespace
