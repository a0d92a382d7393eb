// A house beyond its heat pump: the year gives the heat pump no more hours than a month has
// (720 h less the tariff's blocked ones) and leaves the heat it cannot give in them to the
// second generator, so that no figure exceeds what the unit gives in its hours; and a probe
// so deep that its ground would boil the brine is refused in words.
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "evaluation/HeizKontext.h"
#include "platform/errors/UserException.h"

namespace enginetest {
namespace {

// The samples' tariff blocks 6 h a day; a month counts 30 days: 720 - 6 x 30 = 540 h.
constexpr float kFreiJeMonat = 540.0f;

class LaufzeitGrenzeTest : public EngineFixture {
  protected:
    float Bedarf(Projekt& p, int m) {
        float bedarf = 0.0f;
        p.haus.MomentanerHeizbedarf(static_cast<unsigned short>(m), 1, bedarf);
        return bedarf;
    }
};

// Every month of each case: the hours stay within the month's, the heat pump's heat is its
// source energy plus its electricity (the cut keeps the balance), and the heat the house
// asks stays the demand, the heat pump's part of it the smaller. The year tells what it cut.
TEST_F(LaufzeitGrenzeTest, NoMonthRunsTheHeatPumpLongerThanItsHours) {
    const struct {
        const char* name;
        const char16_t* projekt;
        float last;          // kW; 0: as shipped
        unsigned sonden;     // probes; 0: as shipped
        bool gekappt;        // the year had to cut the heat pump's hours
        bool zuheizung;      // the second generator also carries the bins below the bivalence point
    } faelle[] = {
        {"ground water bivalent as shipped", kWasser, 0.0f, 0, false, true},
        // Two probes of 100 m cool the brine below its limit long before 25 kW run out of
        // hours: six carry the load, so that the hours are what cuts the year.
        {"probe monovalent, 25 kW", kSonde, 25.0f, 6, true, false},
        {"air monoenergetic, 25 kW", kLuft, 25.0f, 0, true, true},
        {"ground water bivalent, 10000 kW", kWasser, 10000.0f, 0, true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = Lade(f.projekt);
        if (f.last > 0.0f) p->haus.GetWert(ID_NormwaermeBedarf) = f.last;
        if (f.sonden > 0) p->Quelle1().SetzeWert(ID_SoleKreise, CVRMVariant(f.sonden));
        ASSERT_NO_THROW(Werte(*p)) << BoxTexte();
        CHeizKontext k(p->kombi, p->wpumpe, p->haus, p->tarif);
        ASSERT_FLOAT_EQ(720.0f - k.sperrStdMonat, kFreiJeMonat);

        float stunden = 0.0f, wpWaerme = 0.0f, bedarf = 0.0f;
        for (int m = 0; m < 12; ++m) {
            SCOPED_TRACE(testing::Message() << "month " << m);
            const float h = erg.Reihe(ER_HeizLaufzeit)[m] + erg.Reihe(ER_WWLaufzeit)[m];
            EXPECT_LE(h, kFreiJeMonat + 1e-3f);
            stunden += h;
            // Mean kW over 720 h; the house's demand to float precision.
            const float heiz = erg.Reihe(ER_HeizWaerme)[m] * 720.0f;
            const float wp = erg.Reihe(ER_HeizWPWaerme)[m] * 720.0f;
            EXPECT_NEAR(heiz, Bedarf(*p, m) * 720.0f, 1e-5f * heiz + 1e-3f);
            EXPECT_LE(wp, heiz * (1.0f + 1e-6f));
            // Records rounded to 0.01 kW of capacities from about 3 kW up: 1 % and 0.5 kWh.
            EXPECT_NEAR(wp, erg.Reihe(ER_HeizQuellEnergie)[m] + erg.Reihe(ER_HeizStrom)[m], 0.01f * wp + 0.5f);
            const float wwWP = erg.Reihe(ER_WWWaerme)[m] - erg.Reihe(ER_WWZweiterWE)[m];
            EXPECT_NEAR(wwWP, erg.Reihe(ER_WWQuellEnergie)[m] + erg.Reihe(ER_WWStrom)[m], 0.01f * wwWP + 0.5f);
            wpWaerme += wp;
            bedarf += heiz;
        }
        const SLaufzeitGrenze& g = engine.LaufzeitGrenze();
        EXPECT_FLOAT_EQ(g.moeglich, 12.0f * kFreiJeMonat);  // 6480 h
        EXPECT_EQ(g.ungedeckt > 0.0f, f.gekappt) << g.ungedeckt;
        EXPECT_EQ(g.benoetigt > stunden + 0.01f, f.gekappt) << g.benoetigt << " h needed, " << stunden << " h run";
        if (!f.gekappt) EXPECT_NEAR(g.benoetigt, stunden, 1e-3f * stunden);
        // Without a second generator of its own the cut is all the heat the heat pump left.
        if (!f.zuheizung) EXPECT_NEAR(g.ungedeckt, bedarf - wpWaerme, 1e-4f * bedarf);
        if (f.gekappt) EXPECT_LE(g.ungedeckt, bedarf - wpWaerme + 1e-4f * bedarf);
    }
}

// The ground-water sample under a house of 10000 kW, by hand. The water stays at 10 °C, so
// in every heating month the heat pump runs the month's 540 h less its hot water's:
// September to May, 9 x 540 = 4860 h less their hot water's 197.3 h = 4662.7 h of heating.
// In April (no bins below the bivalence point) it gives its capacity at 10 °C and April's
// flow, 15.8983 kW, for 540 - 22.461 = 517.539 h: 8228 kWh; the house asks 3054.48 kW x 720 h
// = 2,199,226 kWh, so the gas boiler gives 2,190,998 kWh. The year's heat pump heat is at most
// its best capacity, 16.05 kW, for its 4662.7 h: 74,836 kWh; before the cut the year drew
// 17,981,740 kWh from the well alone.
TEST_F(LaufzeitGrenzeTest, TheGroundWaterSampleAt10000kWByHand) {
    auto p = Lade(kWasser);
    p->haus.GetWert(ID_NormwaermeBedarf) = 10000.0f;
    ASSERT_NO_THROW(Werte(*p)) << BoxTexte();
    constexpr int kApril = 3;
    float heizStunden = 0.0f, wpWaerme = 0.0f, quelle = 0.0f;
    for (int m = 0; m < 12; ++m) {
        const float h = erg.Reihe(ER_HeizLaufzeit)[m];
        if (h > 0.0f) EXPECT_NEAR(h + erg.Reihe(ER_WWLaufzeit)[m], kFreiJeMonat, 1e-3f) << "month " << m;
        heizStunden += h;
        wpWaerme += erg.Reihe(ER_HeizWPWaerme)[m] * 720.0f;
        quelle += erg.Reihe(ER_HeizQuellEnergie)[m] + erg.Reihe(ER_WWQuellEnergie)[m];
    }
    EXPECT_NEAR(heizStunden, 4662.7f, 0.5f);
    EXPECT_NEAR(erg.Reihe(ER_HeizLaufzeit)[kApril], 517.539f, 0.01f);
    // To 0.1 %: the capacity's records and the month's float sums.
    EXPECT_NEAR(erg.Reihe(ER_HeizWPWaerme)[kApril] * 720.0f, 8228.0f, 8.0f);
    EXPECT_NEAR(erg.Reihe(ER_HeizWaerme)[kApril] * 720.0f, 2199226.0f, 2200.0f);
    EXPECT_NEAR((erg.Reihe(ER_HeizWaerme)[kApril] - erg.Reihe(ER_HeizWPWaerme)[kApril]) * 720.0f, 2190998.0f, 2200.0f);
    EXPECT_LE(wpWaerme, 74836.0f);
    EXPECT_GT(wpWaerme, 0.95f * 74836.0f);
    // The well gives what the unit draws in its hours: less than its heat.
    EXPECT_LT(quelle, wpWaerme);
}

// The probe sample at Kassel: the ground along a probe of L m is about the place's mean
// month (9.8 °C) + 3 K per 100 m, weighed with its top 10 m: 3000 m give 99.5 °C and run
// (the heat pump takes its warmest source, as its data allow); 3050 m give 101.0 °C and
// 100000 m 3009 °C, beyond the 100 °C at which the brine boils: refused in one box naming
// the depth, the temperature and the limit, before any month is computed.
TEST_F(LaufzeitGrenzeTest, AProbeWhoseGroundWouldBoilTheBrineIsRefused) {
    const struct {
        unsigned laenge;
        bool abgelehnt;
        double temperatur;  // °C the box names
    } faelle[] = {{100, false, 0.0}, {3000, false, 0.0}, {3050, true, 101.0}, {100000, true, 3009.0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.laenge);
        boxes.shown.clear();
        auto p = Lade(kSonde);
        p->Quelle1().GetWert(ID_WQuelleLaenge) = f.laenge;
        if (!f.abgelehnt) {
            EXPECT_NO_THROW(Werte(*p)) << BoxTexte();
            continue;
        }
        EXPECT_THROW(Werte(*p), platform::UserException);
        EXPECT_FALSE(engine.IstAusgewertet(0));
        ASSERT_EQ(boxes.shown.size(), 1u) << BoxTexte();
        CVRMString text;
        text.Format(8941u, f.laenge, f.temperatur, 100.0);
        EXPECT_EQ(boxes.shown[0].text, std::u16string(text));
    }
}

}  // namespace
}  // namespace enginetest
