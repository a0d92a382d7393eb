// Extraction limits of probes and collectors, the design test and the size of a probe or
// collector, worked out by hand from the limit tables.
#include <functional>
#include <string>
#include <vector>

#include "core/text/ErrorReport.h"
#include "model/data/Flachkollektor.h"
#include "model/source/WQBerechnung.h"
#include "platform/errors/UserException.h"
#include "tests/model/BoxFixture.h"

namespace {

class WQBerechnungGrenzen : public modeltest::BoxFixture {
  protected:
    static std::u16string Box(unsigned id, std::u16string_view ort) {
        return vrmcore::BuildErrorText(id, ort);
    }
    template <class F>
    std::vector<std::u16string> Fehler(F f) {
        presenter.shown.clear();
        EXPECT_THROW(f(), platform::UserException);
        std::vector<std::u16string> texte;
        for (const auto& box : presenter.shown) texte.push_back(box.text);
        return texte;
    }

    CWQBerechnung rechner;
};

TEST_F(WQBerechnungGrenzen, ProbeLimitsStepWithConductivityAndEachBoundTakesTheLowerStep) {
    struct Fall {
        float lambda;
        float mse;  // W/m
        float eje;  // kWh/(m a)
    };
    const Fall faelle[] = {
        {3.5f, 80.0f, 135.0f}, {3.0f, 75.0f, 100.0f},  {2.71f, 75.0f, 100.0f},
        {2.0f, 55.0f, 100.0f}, {1.71f, 50.0f, 100.0f}, {1.7f, 45.0f, 65.0f},
        {1.6f, 35.0f, 65.0f},  {1.5f, 25.0f, 65.0f},   {0.5f, 25.0f, 65.0f},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(rechner.GetMSEGrenze(0, f.lambda, 1, 0, 0, 1.0f, 1.0f), f.mse) << f.lambda;
        EXPECT_EQ(rechner.GetEJEGrenze(0, f.lambda, 1, 0), f.eje) << f.lambda;
    }
    // Country 13 by formula: 9.3 × 2 + 22.731 = 41.331 W/m, twice that a year.
    app.landCode = 13;
    EXPECT_NEAR(rechner.GetMSEGrenze(0, 2.0f, 1, 0, 0, 1.0f, 1.0f), 41.331f, 1e-4f);
    EXPECT_NEAR(rechner.GetEJEGrenze(0, 2.0f, 1, 0), 82.662f, 1e-4f);
    EXPECT_TRUE(presenter.shown.empty());
}

TEST_F(WQBerechnungGrenzen, CollectorLimitsFollowTheFactorProduct) {
    struct Fall {
        float lambda;
        int feuchte, richtung;
        float produkt;  // orientation × moisture × ground
        float mse;      // W/m²
    };
    const Fall faelle[] = {
        {2.0f, 1, 1, 1.1f, 40.0f},          // 1.0 × 1.0 × 1.1
        {1.0f, 1, 0, 0.9f, 30.0f},          // 0.9 × 1.0 × 1.0
        {1.0f, 0, 1, 0.85f, 25.0f},         // 1.0 × 0.85 × 1.0
        {0.5f, 1, 2, 0.77f * 0.8f, 10.0f},  // 0.616: not above 0.65
        {0.2f, 2, 1, 1.15f * 0.7f, 25.0f},  // 0.805
    };
    for (const Fall& f : faelle) {
        EXPECT_NEAR(rechner.GetBFSProdukt(1, f.lambda, f.feuchte, f.richtung), f.produkt, 1e-6f);
        EXPECT_EQ(rechner.GetMSEGrenze(1, f.lambda, f.feuchte, f.richtung, 0, 1.0f, 1.0f), f.mse);
        // 60 kWh/(m² a) per unit of the product.
        EXPECT_NEAR(rechner.GetEJEGrenze(1, f.lambda, f.feuchte, f.richtung), f.produkt * 60.0f,
                    1e-4f);
    }
    // The bounds are exclusive: exactly 0.91 is the 30 W/m² step.
    EXPECT_EQ(CWQBerechnung::GetMSEBasisFlachK(0.91f), 30.0f);
    EXPECT_EQ(CWQBerechnung::GetMSEBasisFlachK(0.9100001f), 40.0f);
    // Laying factors scale the limit: 40 × 0.6 / 0.8 = 30.
    EXPECT_NEAR(rechner.GetMSEGrenze(1, 2.0f, 1, 1, 0, 0.6f, 0.8f), 30.0f, 1e-5f);
}

TEST_F(WQBerechnungGrenzen, LimitsThatCannotBeGivenAreReported) {
    struct Fall {
        std::function<void()> aufruf;
        std::vector<std::u16string> boxen;
    };
    CWQBerechnung& r = rechner;
    const Fall faelle[] = {
        {[&] { r.GetMSEGrenze(2, 2.0f, 1, 1, 0, 1, 1); },
         {Box(3122, u"max. momentane Entzugsgrenze")}},
        // Kind 5 is not in the table of limits.
        {[&] { r.GetMSEGrenze(5, 2.0f, 1, 1, 0, 1, 1); },
         {Box(3162, u"CWQBerechnung::GetMSEGrenze"), Box(3122, u"max. momentane Entzugsgrenze")}},
        {[&] { r.GetEJEGrenze(3, 2.0f, 1, 1); }, {Box(3122, u"max. jährliche Entzugsgrenze")}},
        {[&] { r.GetEJEGrenze(4, 2.0f, 1, 1); }, {Box(3162, u"CWQBerechnung::GetEJEGrenze")}},
        {[&] { r.GetBFSProdukt(0, 2.0f, 1, 1); }, {Box(3105, u"CWQBerechnung::GetBFSProdukt")}},
        {[&] { r.GetBFSProdukt(1, 0.19f, 1, 1); },
         {Box(3132, u""), Box(3122, u"WQBerechnung::BFSProdukt")}},
        {[&] { r.GetBFSProdukt(1, 1.0f, 3, 1); },
         {Box(3133, u""), Box(3122, u"WQBerechnung::BFSProdukt")}},
        {[&] { r.GetBFSProdukt(1, 1.0f, 1, -1); },
         {Box(3134, u""), Box(3122, u"WQBerechnung::BFSProdukt")}},
        {[&] { r.GetMSE(3, 5.0f, 100.0f, 0.0f); }, {Box(3122, u"akt. momentaner Entzug")}},
        {[&] { r.GetMSE(4, 5.0f, 100.0f, 0.0f); }, {Box(3162, u"CWQBerechnung::GetMSE")}},
        // A probe of length 0 has no extraction per metre.
        {[&] { r.GetMSE(0, 5.0f, 0.0f, 0.0f); }, {Box(3122, u"akt. momentaner Entzug")}},
        {[&] { r.GetEJE(1, 5.0f, 100.0f, 0.0f); },
         {Box(3105, u"CWQBerechnung::GetEJE(2)"), Box(3122, u"akt. jährlicher Entzug")}},
    };
    for (size_t i = 0; i < std::size(faelle); ++i)
        EXPECT_EQ(Fehler(faelle[i].aufruf), faelle[i].boxen) << i;
    // Below 1 W/m, as a source much larger than its heat pump draws, is a figure too.
    EXPECT_FLOAT_EQ(r.GetMSE(0, 0.05f, 100.0f, 0.0f), 0.5f);
    EXPECT_EQ(rechner.GetEJE(2, 5000.0f, 0.0f, 0.0f), 0.0f);
}

TEST_F(WQBerechnungGrenzen, DesignTestComparesBothExtractionsWithTheirLimits) {
    struct Fall {
        float leistung, energie, laenge;
        bool besteht;
    };
    // λ 2.0: 55 W/m and 100 kWh/(m a) on 200 m of probe.
    const Fall faelle[] = {
        {11.0f, 20000.0f, 200.0f, true},   // 55 W/m, 100 kWh/m: both exactly at the limit
        {11.2f, 20000.0f, 200.0f, false},  // 56 W/m
        {10.0f, 20200.0f, 200.0f, false},  // 101 kWh/m
        {10.0f, 10000.0f, 0.0f, false},    // no probe
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(rechner.TesteWQuelle(0, f.leistung, f.energie, f.laenge, 0.0f, 2.0f, 1, 0, 1.0f,
                                       1.0f, 0),
                  f.besteht)
            << f.leistung << " " << f.energie << " " << f.laenge;
    EXPECT_TRUE(presenter.shown.empty());

    // A collector of 100 m² at 0.9 (30 W/m², 54 kWh/m²): 3 kW (30 W/m²) and 5300 kWh pass.
    // The second collector form is tested as a collector.
    for (int art : {1, 5})
        EXPECT_TRUE(
            rechner.TesteWQuelle(art, 3.0f, 5300.0f, 300.0f, 100.0f, 1.0f, 1, 0, 1.0f, 1.0f, 0));
    EXPECT_FALSE(rechner.TesteWQuelle(1, 3.0f, 5400.0f, 300.0f, 0.0f, 1.0f, 1, 0, 1.0f, 1.0f, 0));
    EXPECT_TRUE(rechner.TesteWQuelle(4, 99.0f, 1e6f, 1.0f, 1.0f, 1.0f, 1, 0, 1.0f, 1.0f, 0));

    // A test that cannot be done raises 3113 as a user exception rather than answering
    // "does not pass": air, water and air at a constant temperature have no limits. A probe
    // far longer than its heat pump needs (0.1 W/m) passes.
    const struct {
        int art;
        float leistung, flaeche;
        std::vector<std::u16string> boxen;
    } nichtMoeglich[] = {
        {2, 3.0f, 1.0f, {Box(3113, u"WQBerechnung::TesteLuftAbsWerte")}},
        {6, 3.0f, 1.0f, {Box(3113, u"WQBerechnung::TesteLuftAbsWerte")}},
        {3, 3.0f, 1.0f, {Box(3113, u"WQBerechnung::TesteWasserAbsWerte")}},
        {7, 3.0f, 1.0f, {Box(3162, u"CWQBerechnung::TesteWQuelle")}},
    };
    for (const auto& f : nichtMoeglich) {
        EXPECT_EQ(Fehler([&] {
                      rechner.TesteWQuelle(f.art, f.leistung, 1.0f, 200.0f, f.flaeche, 2.0f, 1, 0,
                                           1.0f, 1.0f, 0);
                  }),
                  f.boxen)
            << f.art;
    }
    EXPECT_TRUE(rechner.TesteWQuelle(0, 0.02f, 1.0f, 200.0f, 0.0f, 2.0f, 1, 0, 1.0f, 1.0f, 0));
}

TEST_F(WQBerechnungGrenzen, ProbeLengthIsTheLongerOfPowerOverLimitAndEnergyOverYearlyLimit) {
    struct Fall {
        float leistung, energie, lambda;
        float laenge;  // m
    };
    const Fall faelle[] = {
        // λ 2.0 (55 W/m, 100 kWh/m): 8 kW → 8000 / 55 = 145.45 m; 12000 kWh → 120 m.
        {8.0f, 12000.0f, 2.0f, 8000.0f / 55.0f},
        // The energy decides: 20000 kWh / 100 = 200 m against 145.45 m.
        {8.0f, 20000.0f, 2.0f, 200.0f},
        // λ 1.2 (25 W/m, 65 kWh/m): 5 kW → 200 m; 9000 kWh → 138.46 m.
        {5.0f, 9000.0f, 1.2f, 200.0f},
    };
    SVerlegung verlegung;
    for (const Fall& f : faelle) {
        float out1 = 0.0f, out2 = 0.0f;
        rechner.DimensioniereWQuelle(0, f.leistung, f.energie, f.lambda, 1, 0, verlegung, out1,
                                     out2);
        EXPECT_EQ(out1, 1.0f);
        EXPECT_NEAR(out2, f.laenge, 1e-3f) << f.leistung << " " << f.energie;
    }
}

TEST_F(WQBerechnungGrenzen, CollectorAreaAndItsTubeLengthFromTheLimits) {
    // λ 1.0, moisture 1, orientation 0: product 0.9 → 30 W/m² and 54 kWh/m².
    SVerlegung verlegung;
    verlegung.aussen = 32.0f;
    verlegung.land = u"D";
    // 6 kW → 200 m²; 9000 kWh → 166.7 m²: the power decides.
    float flaeche = 0.0f, rohr = 0.0f;
    rechner.DimensioniereWQuelle(1, 6.0f, 9000.0f, 1.0f, 1, 0, verlegung, flaeche, rohr);
    EXPECT_NEAR(flaeche, 200.0f, 1e-3f);
    // Inner diameter of 32 mm is 26.5: factor 26.5² × 0.00072722044 + 0.005 = 0.5157;
    // 200 m² / 0.5157 = 387.8 m of tube.
    EXPECT_NEAR(rohr, 200.0f / (26.5f * 26.5f * 0.00072722044f + 0.005f), 1e-2f);
    EXPECT_FLOAT_EQ(rohr, GetRohrlaengeFlachK(200.0f, 32.0f, false, u"D"));

    // 12000 kWh / 54 = 222.2 m² beats the power's 200 m²; laying factors 0.6 / 0.8 lower the
    // limit to 22.5 W/m²: 6000 / 22.5 = 266.7 m².
    rechner.DimensioniereWQuelle(1, 6.0f, 12000.0f, 1.0f, 1, 0, verlegung, flaeche, rohr);
    EXPECT_NEAR(flaeche, 12000.0f / 54.0f, 1e-2f);
    verlegung.f1 = 0.6f;
    verlegung.f2 = 0.8f;
    rechner.DimensioniereWQuelle(1, 6.0f, 12000.0f, 1.0f, 1, 0, verlegung, flaeche, rohr);
    EXPECT_NEAR(flaeche, 6000.0f / 22.5f, 1e-2f);

    // Kind 5 scales what the second value holds: 8 × 10 + 0.5.
    float a = 0.0f, b = 10.0f;
    rechner.DimensioniereWQuelle(5, 6.0f, 1.0f, 1.0f, 1, 0, verlegung, a, b);
    EXPECT_EQ(a, 80.5f);

    EXPECT_EQ(Fehler([&] { rechner.DimensioniereWQuelle(6, 1, 1, 1, 1, 0, verlegung, a, b); }),
              std::vector<std::u16string>{Box(3122, u"WQBerechnung::DimensioniereLuftAbs")});
    EXPECT_EQ(Fehler([&] { rechner.DimensioniereWQuelle(4, 1, 1, 1, 1, 0, verlegung, a, b); }),
              std::vector<std::u16string>{Box(3162, u"CWQBerechnung::DimensioniereWQuelle")});
    // A ground without a factor cannot be sized.
    EXPECT_EQ(
        Fehler([&] { rechner.DimensioniereWQuelle(1, 1, 1, 0.1f, 1, 0, verlegung, a, b); }).back(),
        Box(3122, u"WQBerechnung::DimensioniereFlachK"));
}

}  // namespace
