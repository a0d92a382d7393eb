// Whether the backup heater runs in a month and what the heat pump covers, over the
// sample projects with their operating mode, bivalence point and tariff changed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "EngineFixture.h"
#include "evaluation/HeizKontext.h"
#include "model/data/VRMdatenProvider2.h"

namespace enginetest {
namespace {

class HeizbedarfTest : public EngineFixture {};

struct ModusFall {
    const char* name;
    const char16_t* projekt;
    int betrWeise;
    int dimPunkt;
};

// The months follow the days below the bivalence point in the location's bins; a
// monovalent mode never needs the backup heater, whatever the bins say.
TEST_F(HeizbedarfTest, TheBackupHeaterRunsByModeAndDaysBelowTheBivalencePoint) {
    const ModusFall faelle[] = {
        {"monovalent", kSonde, 1, 12},         {"mono-energetic -5", kSonde, 0, -5},
        {"bivalent parallel -2", kWasser, 2, -2}, {"bivalent alternative +6", kWasser, 4, 6},
        {"mono-energetic +12, air", kLuft, 0, 12},
    };
    for (const ModusFall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = Lade(f.projekt);
        p->Quelle1().SetzeWert(ID_BetrWeiseIdx, CVRMVariant(f.betrWeise));
        p->Quelle1().SetzeWert(ID_DimPunktTemp, CVRMVariant(f.dimPunkt));
        std::array<float, kBinAnzahl> bins{};
        CVRMdatenProvider2::Get().GetTempHaeufigkeiten(
            p->haus.GetWert(ID_Wetterort).GetStringVal(), bins,
            p->haus.GetWert(ID_Klimaort).GetStringVal());
        const float tage = TageUnterGrenze(bins, static_cast<float>(f.dimPunkt));
        int monate = 0;
        for (int m = 0; m < 12; ++m) {
            const bool soll = f.betrWeise != 1 && GetMonatsAnteil(m, tage) * tage > 0.09f;
            EXPECT_EQ(CAuswertManager::MussZugeheiztWerden(m, p->kombi, p->wpumpe, p->haus,
                                                           p->tarif),
                      soll)
                << "month " << m << ", " << tage << " days";
            monate += soll;
        }
        if (f.betrWeise != 1) {
            EXPECT_GT(monate, 0) << tage << " days";
        }
        EXPECT_TRUE(boxes.shown.empty()) << BoxTexte();
    }
}

// The heat pump's part never exceeds the demand, the second load's part never the load;
// without backup heater the heat pump covers everything at the month's temperatures.
TEST_F(HeizbedarfTest, TheHeatPumpsPartStaysWithinTheDemand) {
    for (int dimPunkt : {-20, -2, 6}) {
        SCOPED_TRACE(dimPunkt);
        auto p = Lade(kWasser);
        p->Quelle1().SetzeWert(ID_DimPunktTemp, CVRMVariant(dimPunkt));
        CHeizKontext k(p->kombi, p->wpumpe, p->haus, p->tarif);
        for (int m = 0; m < 12; ++m) {
            SCOPED_TRACE(m);
            float bedarf = 0.0f;
            p->haus.MomentanerHeizbedarf(static_cast<unsigned short>(m), 1, bedarf);
            const SHeizbedarfWP b =
                CAuswertManager::MomHeizbedarfDurchWP(m, bedarf, 10.0f, 0.4f, k);
            for (float w : {b.wpAnteil, b.zweitAnteil, b.laufLeistung1, b.laufLeistung2,
                            b.quellTemp1, b.vorlaufTemp1, b.quellTemp2})
                EXPECT_TRUE(std::isfinite(w));
            EXPECT_GE(b.wpAnteil, 0.0f);
            EXPECT_LE(b.wpAnteil, bedarf);
            EXPECT_LE(b.laufLeistung1, b.wpAnteil);
            EXPECT_GE(b.zweitAnteil, 0.0f);
            EXPECT_LE(b.zweitAnteil, 0.4f);
            if (!CAuswertManager::MussZugeheiztWerden(m, k)) {
                EXPECT_EQ(b.wpAnteil, bedarf);
                EXPECT_EQ(b.laufLeistung1, 0.0f);
                EXPECT_EQ(b.quellTemp2, 10.0f);
            }
        }
    }
    EXPECT_TRUE(boxes.shown.empty()) << BoxTexte();
}

// Below the bivalence point an alternative mode switches the heat pump off: every bin goes to
// the second generator, for the heating and for the load booked beside it (hot water). The
// parallel, partly parallel and return-flow-raising modes keep it running there.
TEST_F(HeizbedarfTest, AnAlternativeModeLeavesTheBinsBelowTheBivalencePointToTheSecondGenerator) {
    constexpr int kDimPunkt = -2;
    constexpr float kLast = 0.4f;  // kW beside the heating
    constexpr float kQuelle = 10.0f;
    auto p = Lade(kWasser);
    p->Quelle1().SetzeWert(ID_DimPunktTemp, CVRMVariant(kDimPunkt));
    const auto monat = [&](int modus, int m) {
        p->Quelle1().SetzeWert(ID_BetrWeiseIdx, CVRMVariant(modus));
        CHeizKontext k(p->kombi, p->wpumpe, p->haus, p->tarif);
        float bedarf = 0.0f;
        p->haus.MomentanerHeizbedarf(static_cast<unsigned short>(m), 1, bedarf);
        return CAuswertManager::MomHeizbedarfDurchWP(m, bedarf, kQuelle, kLast, k);
    };
    CHeizKontext k(p->kombi, p->wpumpe, p->haus, p->tarif);
    int verglichen = 0;
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(::testing::Message() << "month " << m);
        if (!CAuswertManager::MussZugeheiztWerden(m, k)) continue;
        ++verglichen;
        // By hand: bin i (i - 50 °C) below the point holds d = share(month, days up to and
        // including it) x its days in the month; the second generator delivers
        // d x 24 x demand(i - 50 °C) for the heating and d x 24 x 0.4 kW beside it, which
        // comes off the month's mean power over 720 h.
        float heiz = 0.0f, zweit = 0.0f, kumTage = 0.0f;
        for (int i = 0; i - kBinNullGrad < kDimPunkt; ++i) {
            if (k.bins[static_cast<size_t>(i)] < kBinLeer) continue;
            kumTage += k.bins[static_cast<size_t>(i)];
            const float stunden = GetMonatsAnteil(m, kumTage) * k.bins[static_cast<size_t>(i)] * 24.0f;
            heiz += stunden * k.Heizbedarf(static_cast<float>(i - kBinNullGrad));
            zweit += stunden * kLast;
        }
        const SHeizbedarfWP parallel = monat(0, m);
        for (int modus : {3, 4}) {
            SCOPED_TRACE(::testing::Message() << "alternative mode " << modus);
            const SHeizbedarfWP alt = monat(modus, m);
            // Float sums over a few dozen bins: 1e-4 kW.
            EXPECT_NEAR(alt.wpAnteil, parallel.bedarf - heiz / 720.0f, 1e-4f);
            EXPECT_NEAR(alt.zweitAnteil, kLast - zweit / 720.0f, 1e-4f);
            // The heat pump never runs in the bins, so it has no first regime there.
            EXPECT_EQ(alt.laufLeistung1, 0.0f);
            EXPECT_EQ(alt.laufLeistung2, 0.0f);
            EXPECT_LT(alt.wpAnteil, parallel.wpAnteil);
            EXPECT_LT(alt.zweitAnteil, parallel.zweitAnteil);
        }
        for (int modus : {2, 5, 6, 7, 8}) {
            SCOPED_TRACE(::testing::Message() << "parallel mode " << modus);
            const SHeizbedarfWP b = monat(modus, m);
            EXPECT_EQ(b.wpAnteil, parallel.wpAnteil);
            EXPECT_EQ(b.zweitAnteil, parallel.zweitAnteil);
            EXPECT_EQ(b.laufLeistung1, parallel.laufLeistung1);
        }
    }
    EXPECT_GT(verglichen, 0);
    EXPECT_TRUE(boxes.shown.empty()) << BoxTexte();
}

// Blocking on every day raises the capacity the heat pump needs by 24 / (24 - hours);
// blocking on working days only by a weighted factor (x 0.714 + 0.286).
TEST_F(HeizbedarfTest, TheBlockingFactorFollowsTheTariffsWeekendSwitch) {
    auto p = Lade(kSonde);
    p->tarif.GetWert(ID_Tarif1) = true;
    p->tarif.GetWert(ID_SperrZ1) = 4.0f;
    const float stunden = p->tarif.GetSperrzeitProTag();
    ASSERT_GE(stunden, 4.0f);
    const float ganzeWoche = 24.0f / (24.0f - stunden);
    p->tarif.GetWert(ID_SZWoEnde) = false;
    EXPECT_FLOAT_EQ(CHeizKontext::SperrFaktor(p->tarif), ganzeWoche);
    p->tarif.GetWert(ID_SZWoEnde) = true;
    EXPECT_FLOAT_EQ(CHeizKontext::SperrFaktor(p->tarif), ganzeWoche * 0.714f + 0.286f);
    CHeizKontext k(p->kombi, p->wpumpe, p->haus, p->tarif);
    EXPECT_FLOAT_EQ(k.sperrStdMonat, stunden * 22.0f);
}

}  // namespace
}  // namespace enginetest
