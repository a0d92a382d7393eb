// The design-point dialog on the sample probe project of the shipped library: the
// bivalence temperature at which the heat pump delivers four fifths of the year, reached
// through the window; the targets it refuses; the limits of a heat pump of the databases.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "core/text/ResManager.h"
#include "core/value/VRMdatenProvider.h"
#include "dialogs/DlgCalcDPT.h"
#include "model/heatpump/WPumpe2.h"
#include "tests/app/ui/NurLesend.h"
#include "tests/dialogs/BibliothekFixture.h"
#include "tests/dialogs/DialogEingabe.h"
#include "tests/support/ui/ScriptedDialogs.h"

namespace {

using namespace dialogtest;
using C = CDlgCalcDPT;

const std::u16string kTitel = u"Calculate bivalent temperature";

class DlgCalcDPTTest : public BibliothekFixture {};

// The probe project: design outdoor temperature -12 °C, heating 13897 kWh and hot water
// 3362 kWh a year, 17259 kWh together. With 80 % from the heat pump the energy below the
// point and its hot water must reach 17259 - 13807.2 = 3451.8 kWh: 3420.1 kWh below 0 °C
// fall 32 kWh short, below +1 °C (5055.7 kWh) it is covered (worked bin by bin in the
// evaluation's test of the same project).
TEST_F(DlgCalcDPTTest, VierFuenftelDesJahresBeiEinemGrad) {
    auto p = Lade(kSonde);
    uitest::dialogs().expectDialog(kTitel, [&](QDialog& dlg) {
        EXPECT_EQ(ui::childText(&dlg, C::kIdcJahresBedarf), u"17259");
        // The year's heat, the result and the heat pump's limits are shown, not typed.
        for (int id : {C::kIdcJahresBedarf, C::kIdcErgebnis, C::kIdcLeistungsGrenze, C::kIdcVorlaufGrenze})
            EXPECT_TRUE(qobject_cast<QLineEdit*>(ui::child(&dlg, id))->isReadOnly()) << id;
        feldtabelle::PruefeNurLesendAussehen(dlg);
        EXPECT_FALSE(Aktiv(dlg, C::kIdcBivalenzAnnehmen));
        EXPECT_FALSE(Aktiv(dlg, C::kIdcWPUebernehmen));
        EXPECT_TRUE(Aktiv(dlg, C::kIdcKWh));
        EXPECT_FALSE(Aktiv(dlg, C::kIdcProzent));
        Druecke(dlg, C::kIdcModusProzent);
        EXPECT_FALSE(Aktiv(dlg, C::kIdcKWh));
        Tippe(dlg, C::kIdcProzent, "80");
        Druecke(dlg, C::kIdcNeuBerechnen);
        EXPECT_EQ(ui::childText(&dlg, C::kIdcErgebnis), u"1");
        EXPECT_FALSE(Aktiv(dlg, C::kIdcNeuBerechnen));
        EXPECT_TRUE(Aktiv(dlg, C::kIdcBivalenzAnnehmen));
        uitest::saveArtifact(dlg, "design-point");
        Druecke(dlg, C::kIdcBivalenzAnnehmen);
    });
    CDlgCalcDPT dlg(dok, -12, false, 1);
    EXPECT_EQ(dlg.doModal(), C::kIdcBivalenzAnnehmen);
    EXPECT_EQ(dlg.GetErgebnisTemp(), 1);
    EXPECT_TRUE(uitest::dialogs().boxes().empty());
}

// The two targets as typed: the heat in whole kWh up to the year's 17259 kWh, the share in
// whole per cent; a text the field's rule refuses gets one box naming its range and the
// field shows what it held, a kept one is calculated as the field shows it.
TEST_F(DlgCalcDPTTest, ZieleWieGezeigtOderMitEinerMeldungAbgelehnt) {
    auto p = Lade(kSonde);
    struct Zeile {
        bool prozent;
        const char* getippt;
        const char16_t* gezeigt;  // none: refused
        const char16_t* ergebnis;
    };
    const Zeile zeilen[] = {
        {false, "1.000", u"1000", u"11"},  // a group of thousands: the field shows 1000
        {false, "abc", nullptr, u"11"},  // refused: the result stays
        {false, "-5", nullptr, u"11"},
        {false, "1e308", nullptr, u"11"},
        {true, "100", u"100", u"-12"},
        {true, "101", nullptr, u"-12"},
        {true, "8,0", nullptr, u"-12"},  // a whole number, never 80
        {true, "80", u"80", u"1"},
    };
    auto& d = uitest::dialogs();
    d.expectDialog(kTitel, [&](QDialog& dlg) {
        for (const Zeile& z : zeilen) {
            SCOPED_TRACE(z.getippt);
            if (z.prozent && Aktiv(dlg, C::kIdcKWh)) Druecke(dlg, C::kIdcModusProzent);
            const int feld = z.prozent ? C::kIdcProzent : C::kIdcKWh;
            const std::u16string vorher = ui::childText(&dlg, feld);
            const std::size_t boxen = d.boxes().size();
            Tippe(dlg, feld, z.getippt);
            if (!z.gezeigt) d.expectMessageBox(1);
            Druecke(dlg, C::kIdcNeuBerechnen);
            ASSERT_EQ(d.boxes().size(), boxen + (z.gezeigt ? 0 : 1));
            EXPECT_EQ(ui::childText(&dlg, feld), z.gezeigt ? std::u16string(z.gezeigt) : vorher);
            EXPECT_EQ(ui::childText(&dlg, C::kIdcErgebnis), z.ergebnis);
        }
        Druecke(dlg, 2);
    });
    CDlgCalcDPT dlg(dok, -12, false, 1);
    dlg.doModal();
    EXPECT_EQ(d.boxes().front().text, u"Please enter an integer between 0 and 10000000.");
}

// More than the year cannot be delivered (3650, nothing changes); a target that no
// temperature up to +12 °C reaches takes +12 °C after telling the user (3651).
TEST_F(DlgCalcDPTTest, ZieleDieDasJahrNichtHergibt) {
    auto p = Lade(kSonde);
    auto& d = uitest::dialogs();
    d.expectMessageBox(1);
    d.expectMessageBox(1);
    d.expectDialog(kTitel, [&](QDialog& dlg) {
        Tippe(dlg, C::kIdcKWh, "17260");
        Druecke(dlg, C::kIdcNeuBerechnen);
        EXPECT_EQ(ui::childText(&dlg, C::kIdcErgebnis), u"");
        EXPECT_FALSE(Aktiv(dlg, C::kIdcBivalenzAnnehmen));
        Tippe(dlg, C::kIdcKWh, "0");
        Druecke(dlg, C::kIdcNeuBerechnen);
        EXPECT_EQ(ui::childText(&dlg, C::kIdcErgebnis), u"12");
        Druecke(dlg, 2);
    });
    CDlgCalcDPT dlg(dok, -12, false, 1);
    EXPECT_EQ(dlg.doModal(), 2);
    ASSERT_EQ(d.boxes().size(), 2u);
    CVRMString zuViel;
    zuViel.LoadStringW(3650);
    EXPECT_EQ(d.boxes()[0].text, zuViel);
    EXPECT_EQ(d.boxes()[1].text, u"The calculated temperature is > 12 °C.\r\nBut the maximum possible value is 12 °C.");
}

// A heat pump of the list: the limits its data give for the project's design values, as
// the calculation finds them, and the share of the year that follows from its power limit.
TEST_F(DlgCalcDPTTest, GrenzenEinerWaermepumpe) {
    auto p = Lade(kSonde);
    dok.dimWerte = {0.0f, 35.0f, 6.0f};  // source 0 °C, flow 35 °C, 6 kW at every point
    CVRMString name;
    SWPGrenzen erwartet;
    uitest::dialogs().expectDialog(kTitel, [&](QDialog& dlg) {
        auto* liste = qobject_cast<QComboBox*>(ui::child(&dlg, C::kIdcWPName));
        ASSERT_GT(liste->count(), 0);
        // Only heat pumps marked for the design are offered.
        for (int i = 0; i < liste->count(); ++i) {
            CWPumpe2 wp;
            CVRMdatenProvider::get().fill(wp, liste->itemText(i).toStdU16String());
            EXPECT_TRUE(wp.GetWert(ID_Auslegung).GetBoolVal()) << liste->itemText(i).toStdString();
        }
        Waehle(dlg, C::kIdcWPName, 0);
        if (liste->currentIndex() != 0) return;
        name = liste->currentText().toStdU16String();

        CWPumpe2 wp;
        CVRMdatenProvider::get().fill(wp, name);
        wp.SetAnzahl(1);
        const SJahresBedarf bedarf = LeseJahresBedarf(p->haus);
        erwartet = PruefeWaermepumpe(wp, -12, bedarf, [&](int) { return dok.dimWerte; },
                                     [&](int t) { return EnergieUnterTemp(p->haus, t, false); });
        const auto grenze = [](int t) { return t == 13 ? std::u16string() : QString::number(t).toStdU16String(); };
        EXPECT_EQ(ui::childText(&dlg, C::kIdcLeistungsGrenze), grenze(erwartet.leistung));
        EXPECT_EQ(ui::childText(&dlg, C::kIdcVorlaufGrenze), grenze(erwartet.vorlauf));
        EXPECT_EQ(Aktiv(dlg, C::kIdcWPUebernehmen), erwartet.leistung != 13);
        EXPECT_EQ(ui::childText(&dlg, C::kIdcProzent), QString::number(erwartet.prozent).toStdU16String());
        EXPECT_EQ(ui::childText(&dlg, C::kIdcErgebnis),
                  QString::number(erwartet.ergebnisTemp).toStdU16String());
        EXPECT_TRUE(Aktiv(dlg, C::kIdcBivalenzAnnehmen));
        if (Aktiv(dlg, C::kIdcWPUebernehmen))
            Druecke(dlg, C::kIdcWPUebernehmen);
        else
            Druecke(dlg, 2);
    });
    CDlgCalcDPT dlg(dok, -12, false, 1);
    const int ende = dlg.doModal();
    EXPECT_EQ(dlg.GetWPName(), name);
    EXPECT_EQ(ende, erwartet.leistung != 13 ? C::kIdcWPUebernehmen : 2);
    // The user's heat pump reaches the load somewhere below +12 °C with 6 kW.
    EXPECT_NE(erwartet.vorlauf, 13);
}

// The design values a heat pump is tested against are the design's: asked for the kind
// of the project's first source, or the kind the design page chose instead (never the
// medium the picked unit is built for), at each tested temperature, for the dialog's count
// of units.
TEST_F(DlgCalcDPTTest, DieAuslegungFolgtDerQuelleDesProjekts) {
    struct Fall {
        const char16_t* projekt;
        int quellArt;  // the sample's source kind
        int medium;    // the picked unit's medium: one that does not match the source
        int seitenArt = -1;  // the kind the design page chose, -1: the project's
    };
    const Fall faelle[] = {
        {u"Sample air monoenergetic_(bib)", 2, 0},      // outdoor air, a brine unit
        {u"Sample ground water bivalent_(bib)", 3, 1},  // ground water, an air unit
        {kSonde, 0, 1},                                 // probe, an air unit
        {kSonde, 0, 0, 2},                              // probe, air chosen, a brine unit
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QString::fromStdU16String(f.projekt).toStdString());
        auto p = Lade(f.projekt);
        ASSERT_EQ(p->Quelle1().GetWert(ID_QuellMediumIdx).GetIntVal(), f.quellArt);
        dok.dimWerte = {0.0f, 35.0f, 6.0f};
        dok.dimAnfragen.clear();
        uitest::dialogs().expectDialog(kTitel, [&](QDialog& dlg) {
            auto* liste = qobject_cast<QComboBox*>(ui::child(&dlg, C::kIdcWPName));
            int index = -1;
            for (int i = 0; i < liste->count() && index < 0; ++i) {
                CWPumpe2 wp;
                CVRMdatenProvider::get().fill(wp, liste->itemText(i).toStdU16String());
                if (wp.GetWert(ID_MedienTyp).GetIntVal() == f.medium) index = i;
            }
            ASSERT_GE(index, 0);
            KlickeEintrag(dlg, C::kIdcWPName, index);
            Druecke(dlg, 2);
        });
        CDlgCalcDPT dlg(dok, -12, false, 2);
        if (f.seitenArt >= 0) dlg.SetzeQuellArt(f.seitenArt);
        dlg.doModal();
        ASSERT_FALSE(dok.dimAnfragen.empty());
        for (const SDimAnfrage& a : dok.dimAnfragen) {
            EXPECT_GE(a.dimTemp, -12.0f);
            EXPECT_LE(a.dimTemp, 12.0f);
            EXPECT_EQ(a.quellenArt, f.seitenArt >= 0 ? f.seitenArt : f.quellArt);
            // The source at the tested temperature, where the unit would run alone.
            EXPECT_TRUE(a.parallelBetrieb);
            EXPECT_EQ(a.anzahlWP, 2);
            EXPECT_EQ(a.quelle, &p->Quelle1());
        }
    }
}

}  // namespace
