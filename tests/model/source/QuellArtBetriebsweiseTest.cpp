// The named kinds and operating modes against the numbers the users' files hold, and what
// each of them implies. Out-of-range values, as a damaged file may hold them, imply nothing.
#include "model/source/QuellArtBetriebsweise.h"

#include <gtest/gtest.h>

namespace {

struct ArtFall {
    int gespeichert;  // the number in the file
    int benannt;      // the named value, -1 where the number names no kind
    bool erdreich;
    bool luft;
};

TEST(QuellArt, NamesTheStoredNumbersAndTellsGroundAndAirSources) {
    using namespace quellart;
    const ArtFall faelle[] = {
        {-1, -1, false, false},
        {0, kSonde, true, false},
        {1, kFlachkollektor, true, false},
        {2, kLuft, false, true},
        {3, kWasser, false, false},
        {4, kErdRohre, true, false},
        {5, kKollektorForm2, true, false},
        {6, kLuftKonstant, false, true},
        {7, -1, false, false},
    };
    for (const ArtFall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "kind " << f.gespeichert);
        if (f.benannt >= 0) EXPECT_EQ(f.benannt, f.gespeichert);
        EXPECT_EQ(IstErdreich(f.gespeichert), f.erdreich);
        EXPECT_EQ(IstLuft(f.gespeichert), f.luft);
    }
    EXPECT_EQ(kAnzahl, 7);
}

struct ModusFall {
    int gespeichert;
    int benannt;
    bool monoEnergetisch, bivalent, monoValent;
    bool parallel, alternativ, rlAnhebung, vollParallel;
    bool bivalenzPunkt;
};

// Alternative and parallel are kept apart: an alternative mode counted as parallel would
// have the heat pump run on below the bivalence point.
TEST(Betriebsweise, NamesTheStoredNumbersAndKeepsAlternativeApartFromParallel) {
    using namespace betrweise;
    // clang-format off
    const ModusFall faelle[] = {
        //                      mono-en. biv.   mono-v. par.   alt.   RL     voll   Biv.-Pkt.
        {-1, -1,                           false, false, false, false, false, false, false, false},
        {0, kMonoenergetischParallel,      true,  false, false, true,  false, false, true,  true},
        {1, kMonovalent,                   false, false, true,  false, false, false, false, false},
        {2, kBivalentParallel,             false, true,  false, true,  false, false, true,  true},
        {3, kMonoenergetischAlternativ,    true,  false, false, false, true,  false, false, true},
        {4, kBivalentAlternativ,           false, true,  false, false, true,  false, false, true},
        {5, kMonoenergetischTeilparallel,  true,  false, false, true,  false, false, false, true},
        {6, kBivalentTeilparallel,         false, true,  false, true,  false, false, false, true},
        {7, kMonoenergetischRLanhebung,    true,  false, false, true,  false, true,  false, true},
        {8, kBivalentRLanhebung,           false, true,  false, true,  false, true,  false, true},
        {9, -1,                            false, false, false, false, false, false, false, false},
    };
    // clang-format on
    for (const ModusFall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "mode " << f.gespeichert);
        if (f.benannt >= 0) EXPECT_EQ(f.benannt, f.gespeichert);
        EXPECT_EQ(IstMonoEnergetisch(f.gespeichert), f.monoEnergetisch);
        EXPECT_EQ(IstBivalent(f.gespeichert), f.bivalent);
        EXPECT_EQ(IstMonoValent(f.gespeichert), f.monoValent);
        EXPECT_EQ(IstParallel(f.gespeichert), f.parallel);
        EXPECT_EQ(IstAlternativ(f.gespeichert), f.alternativ);
        EXPECT_EQ(IstMitRLanhebung(f.gespeichert), f.rlAnhebung);
        EXPECT_EQ(IstVollParallel(f.gespeichert), f.vollParallel);
        EXPECT_EQ(MitBivalenzPunkt(f.gespeichert), f.bivalenzPunkt);
    }
    // The mode combo offers 0 to 6; 7 and 8 come only from files.
    EXPECT_EQ(kWaehlbar, 7);
    EXPECT_EQ(kAnzahl, 9);
}

}  // namespace
