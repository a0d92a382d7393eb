// The calculators as a user types numbers into them. The VDI 4650 calculator with free
// input: each value is taken exactly as the field shows it by the calculation ("Update")
// or refused at once with one box, the field back at what it showed; without a project it
// stores nothing, and what counts is the value its calculation uses. In English and in
// German. The expenditure factor of the German program: the buffer's volume and stand-by
// loss, kept with Save in the project's record of the user database file.
#include <gtest/gtest.h>

#include "core/db/Global.h"
#include "dialogs/DlgAufwandszahl.h"
#include "dialogs/DlgVDI4650.h"
#include "dialogs/ErgebnisGrafikBefehle.h"
#include "dialogs/VDI4650Befehle.h"
#include "tests/app/ui/FeldTabelle.h"
#include "tests/app/ui/NurLesend.h"
#include "tests/app/ui/ProgrammFixture.h"
#include "tests/dialogs/DialogEingabe.h"

namespace {

using namespace feldtabelle;
using C = CDlgVDI4650;

class FeldRegelnRechnerNutzerTest : public programmtest::ProgrammFixture {
  protected:
    void Tabelle(bool deutsch) {
        Starte(deutsch);
        uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
            auto& rechner = dynamic_cast<CDlgVDI4650&>(dlg).Rechner();
            SFenster w;
            w.oeffne = [&dlg](const std::function<void(QWidget&)>& zeile) { zeile(dlg); };
            w.bild = std::string("fields-vdi4650") + (deutsch ? "-de" : "-en");
            w.speichere = [](QWidget& d, bool) {
                uitest::click(*ui::child(&d, C::kIdcAktualisieren), {5, 5});
                uitest::processEvents();
            };
            w.datei = [&rechner](int feld) -> std::optional<double> {
                switch (feld) {
                    case C::kIdcLeistung: return rechner.leistung;
                    case C::kIdcCop1: return rechner.cop1;
                    case C::kIdcCop2: return rechner.cop2;
                    case C::kIdcCop3: return rechner.cop3;
                    case C::kIdcCop4: return rechner.cop4;
                    case C::kIdcWarmwasserTemp: return rechner.tWarmwasser;
                    case C::kIdcPruef: return rechner.pruef;
                    case C::kIdcBetrieb: return rechner.betrieb;
                    case C::kIdcQuelle: return rechner.tQuelle;
                    case C::kIdcVorlauf: return rechner.tVorlauf;
                    case C::kIdcPumpenLeistung: return rechner.pumpenLeistung;
                    case C::kIdcProzentHeizung: return rechner.prozentHeizung;
                    default: return std::nullopt;
                }
            };
            // A brine/water heat pump typed by hand, its source pump's power given (the
            // guideline's factor for pre-planning switched off); the method's own checks
            // (power up to 100 kW, brine from -3 to 5 °C) speak only for values the fields
            // take.
            uitest::click(*ui::child(&dlg, C::kIdcVorplanung), {5, 5});
            uitest::processEvents();
            PruefeNurLesendAussehen(dlg);
            ASSERT_NO_FATAL_FAILURE(PruefeTabelle(w, {
                {C::kIdcLeistung, "8.5", 8.5},
                {C::kIdcLeistung, "100", 100},
                {C::kIdcLeistung, "100.1", kAbgelehnt},
                {C::kIdcLeistung, "1e308", kAbgelehnt},  // its COP came out as nan
                {C::kIdcLeistung, "9,5", 9.5},
                {C::kIdcCop2, "4,55", 4.55},
                {C::kIdcCop2, "15", 15},
                {C::kIdcCop2, "15.01", kAbgelehnt},
                {C::kIdcCop2, "1.000", kAbgelehnt},
                {C::kIdcCop2, "abc", kAbgelehnt},
                {C::kIdcCop2, "4.5", 4.5},
                {C::kIdcPruef, "3", 3},
                {C::kIdcPruef, "2.9", kAbgelehnt},
                {C::kIdcPruef, "5", 5},
                {C::kIdcBetrieb, "10.5", kAbgelehnt},
                {C::kIdcBetrieb, "7,5", 7.5},
                {C::kIdcQuelle, "-3", -3},
                {C::kIdcQuelle, "-30.1", kAbgelehnt},
                {C::kIdcQuelle, "2,5", 2.5},
                {C::kIdcVorlauf, "55", 55},
                {C::kIdcVorlauf, "56", kAbgelehnt},
                {C::kIdcVorlauf, "35", 35},
                {C::kIdcProzentHeizung, "101", kAbgelehnt},
                {C::kIdcProzentHeizung, "80", 80},
                {C::kIdcProzentHeizung, "8,0", kAbgelehnt},
                {C::kIdcPumpenLeistung, "20001", kAbgelehnt},
                {C::kIdcPumpenLeistung, "-350", kAbgelehnt},
                {C::kIdcPumpenLeistung, "1.200", 1200},
                {C::kIdcPumpenLeistung, "0", 0},
                {C::kIdcPumpenLeistung, "20000", 20000},
                {C::kIdcPumpenLeistung, "350,5", kAbgelehnt},
                {C::kIdcPumpenLeistung, "1e308", kAbgelehnt},
                {C::kIdcPumpenLeistung, "400", 400},
                {C::kIdcProzentHeizung, "0", 0},
                {C::kIdcProzentHeizung, "100", 100},
                {C::kIdcProzentHeizung, "-1", kAbgelehnt},
                {C::kIdcProzentHeizung, "abc", kAbgelehnt},
                {C::kIdcProzentHeizung, "75", 75},
                {C::kIdcLeistung, "0.1", 0.1},
                {C::kIdcLeistung, "-0.1", kAbgelehnt},
                {C::kIdcLeistung, "8,55", 8.5},  // the second decimal is not taken
                {C::kIdcLeistung, "kW", kAbgelehnt},
                {C::kIdcLeistung, "9.5", 9.5},
                {C::kIdcPruef, "10", 10},
                {C::kIdcPruef, "10.1", kAbgelehnt},
                {C::kIdcPruef, "1e308", kAbgelehnt},
                {C::kIdcPruef, "4,5", 4.5},
                {C::kIdcBetrieb, "3", 3},
                {C::kIdcBetrieb, "2.9", kAbgelehnt},
                {C::kIdcBetrieb, "x", kAbgelehnt},
                {C::kIdcBetrieb, "7.5", 7.5},
                {C::kIdcQuelle, "5", 5},
                {C::kIdcQuelle, "30.1", kAbgelehnt},
                {C::kIdcQuelle, "2,55", 2.5},
                {C::kIdcQuelle, "abc", kAbgelehnt},
                {C::kIdcQuelle, "0", 0},
                {C::kIdcVorlauf, "29.9", kAbgelehnt},
                {C::kIdcVorlauf, "1e308", kAbgelehnt},
                {C::kIdcVorlauf, "42,5", 42.5},
                {C::kIdcCop2, "0", 0},
                {C::kIdcCop2, "-0.01", kAbgelehnt},
                {C::kIdcCop2, "4,555", kAbgelehnt},  // three digits may be a group of thousands
            }));
            // A second heat pump for the hot water: its COP and its water temperature.
            dialogtest::Waehle(dlg, C::kIdcWarmwasser, VDI4650::kWarmwasserZweiteWP);
            ASSERT_NO_FATAL_FAILURE(PruefeTabelle(w, {
                {C::kIdcCop4, "3,25", 3.25},
                {C::kIdcCop4, "15", 15},
                {C::kIdcCop4, "15.01", kAbgelehnt},
                {C::kIdcCop4, "abc", kAbgelehnt},
                {C::kIdcCop4, "3.5", 3.5},
                {C::kIdcWarmwasserTemp, "20", 20},
                {C::kIdcWarmwasserTemp, "80", 80},
                {C::kIdcWarmwasserTemp, "19.9", kAbgelehnt},
                {C::kIdcWarmwasserTemp, "80.1", kAbgelehnt},
                {C::kIdcWarmwasserTemp, "1e308", kAbgelehnt},
                {C::kIdcWarmwasserTemp, "52,5", 52.5},
            }));
            // An air heat pump: its COPs at 2 °C and at 7 °C outdoors.
            dialogtest::Waehle(dlg, C::kIdcArt, VDI4650::kLuftWasser);
            ASSERT_NO_FATAL_FAILURE(PruefeTabelle(w, {
                {C::kIdcCop1, "3,25", 3.25},
                {C::kIdcCop1, "15", 15},
                {C::kIdcCop1, "15.01", kAbgelehnt},
                {C::kIdcCop1, "1.000", kAbgelehnt},
                {C::kIdcCop1, "3.1", 3.1},
                {C::kIdcCop3, "4,2", 4.2},
                {C::kIdcCop3, "-1", kAbgelehnt},
                {C::kIdcCop3, "abc", kAbgelehnt},
                {C::kIdcCop3, "4.25", 4.25},
            }));
            uitest::click(*ui::child(&dlg, C::kIdcSchliessen), {5, 5});
        });
        QAction* befehl = Befehl(kBefehlVDI4650Frei);
        ASSERT_TRUE(befehl && befehl->isEnabled());
        befehl->trigger();
        uitest::processEvents();
    }
};

TEST_F(FeldRegelnRechnerNutzerTest, VDI4650JedeZahlWirdWieGezeigtGerechnetOderMitEinerMeldungAbgelehnt) {
    Tabelle(false);
    EXPECT_EQ(BoxTexte().front(), u"Please enter a number between 0 and 100.\r\nDecimal places: at most 1.");
}

TEST_F(FeldRegelnRechnerNutzerTest, VDI4650AufDeutschIstDasKommaEinDezimalzeichen) {
    Tabelle(true);
    EXPECT_EQ(BoxTexte().front(), u"Bitte geben Sie eine Zahl zwischen 0 und 100 ein.\r\nNachkommastellen: höchstens 1.");
}

// The user's own project with the sample's components and 300 kWh of circulation losses
// (as the hot-water page takes them), the expenditure factor from the menu; the volume in
// whole litres, the stand-by loss with two decimals of kWh/day.
TEST_F(FeldRegelnRechnerNutzerTest, AnlagenaufwandszahlWieGezeigtOderAbgelehnt) {
    Starte(true);
    const CVRMString name(u"Meier");
    const CVRMString beispiel = Projekt(u"ground probe monovalent");
    EXPECT_EQ(app->AddUniqueString(0, name), 1);
    for (const char16_t* key : {u"Haus", u"WPumpe", u"WQuelle", u"Tarif", u"AnzahlWP"}) {
        CVRMString wert;
        IGlobal::ReadIniString(beispiel, key, wert, u"");
        IGlobal::WriteIniString(name, key, wert, 1);
    }
    const auto oeffneProjekt = [&] { OeffneUeberMenu(name).Haus().GetWert(ID_ZIV) = 300u; };
    oeffneProjekt();
    using L = CDlgAufwandszahlLogik;
    SFenster w;
    w.oeffne = [this](const std::function<void(QWidget&)>& zeile) {
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            zeile(d);
            if (d.isVisible()) uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5});
        });
        QAction* befehl = Befehl(kBefehlAufwandszahl);
        ASSERT_TRUE(befehl && befehl->isEnabled());
        befehl->trigger();
        uitest::processEvents();
    };
    w.speichere = [](QWidget& d, bool) { uitest::click(*ui::child(&d, ui::kIdOk), {5, 5}); };
    w.schliesse = [](QWidget& d) { uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5}); };
    w.datei = [&](int feld) { return Zahl(Eintrag(name, feld == L::kIdVolumen ? u"PSV" : u"PBV")); };
    w.bild = "fields-expenditure-factor-de";
    w.neustart = [&] {
        Neustart();
        oeffneProjekt();
    };
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(w, {
        {L::kIdVolumen, "500", 500},
        {L::kIdVolumen, "1.500", 1500},  // a German thousand: the field shows 1500
        {L::kIdVolumen, "100000", 100000},
        {L::kIdVolumen, "100001", kAbgelehnt},
        {L::kIdVolumen, "-5", kAbgelehnt},
        {L::kIdBereitschaft, "1,5", 1.5},
        {L::kIdBereitschaft, "2.25", 2.25},
        {L::kIdBereitschaft, "50", 50},
        {L::kIdBereitschaft, "50.01", kAbgelehnt},
        {L::kIdBereitschaft, "1.000", kAbgelehnt},
        {L::kIdBereitschaft, "abc", kAbgelehnt},
    }));
    EXPECT_EQ(BoxTexte().front(), u"Bitte geben Sie eine ganze Zahl zwischen 0 und 100000 ein.");
    // The solar pump's power comes from the project: read-only, it takes no typing, and OK
    // leaves the record as it was.
    const std::optional<std::u16string> pumpe = Eintrag(name, u"SolarPumpe");
    w.oeffne([&](QWidget& d) {
        auto* feld = qobject_cast<QLineEdit*>(ui::child(&d, L::kIdSolarPumpe));
        ASSERT_NE(feld, nullptr);
        EXPECT_TRUE(feld->isReadOnly());
        PruefeNurLesendAussehen(d);
        const QString gezeigt = feld->text();
        if (feld->isVisible()) uitest::click(*feld, feld->rect().center());
        uitest::key(*feld, Qt::Key_A, Qt::ControlModifier);
        uitest::type(*feld, QStringLiteral("75"));
        EXPECT_EQ(feld->text(), gezeigt);
        uitest::click(*ui::child(&d, ui::kIdOk), {5, 5});
    });
    EXPECT_EQ(Eintrag(name, u"SolarPumpe"), pumpe);
}

}  // namespace
