// The split of the heat pump's running time between the day and the night tariff that a
// project uses: computed from its tariff and solar-gain share, or as typed; either bound by
// the tariff's windows.
#include "model/tariff/TarifAnteile.h"

#include "tests/model/tariff/TarifFixture.h"

namespace {

using tariftest::TarifFixture;

class TarifAnteileTest : public TarifFixture {};

TEST_F(TarifAnteileTest, ComputedOrTypedAndBoundByTheWindows) {
    struct Fall {
        const char* fall;
        bool tarif1, tarif2, berechnen;
        float solar;  // percent
        STarifAnteile eingegeben, erwartet;
    };
    // "Tarif-Tag": the day window 6-22 with 2 blocked hours, 9 tariff-1 months.
    const Fall faelle[] = {
        // 9 x (16 - 2) / (24 - 2) x 1/12 x 100 = 47.7, cut to 47
        {"computed", true, true, true, 0.0f, {70, 30}, {47, 53}},
        // ... x (100 - 20) = 38.2
        {"computed with solar gains", true, true, true, 20.0f, {70, 30}, {38, 62}},
        {"typed", true, true, false, 20.0f, {70, 30}, {70, 30}},
        {"no night tariff, computed", true, false, true, 0.0f, {70, 30}, {100, 0}},
        {"no night tariff, typed", true, false, false, 0.0f, {70, 30}, {100, 0}},
        {"no day tariff, typed", false, true, false, 0.0f, {70, 30}, {0, 100}},
    };
    auto tarif = Lade(u"Tarif-Tag");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        tarif->GetWert(ID_Tarif1) = f.tarif1;
        tarif->GetWert(ID_Tarif2) = f.tarif2;
        EXPECT_EQ(ProjektTarifAnteile(*tarif, f.berechnen, f.eingegeben, f.solar), f.erwartet);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
