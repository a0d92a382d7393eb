// The shrinking of a failed run, on trials that fail when the run holds certain steps: it
// must find just those within few trials, as each trial of the real program costs seconds.
#include "tests/app/ui/zufall/Schrumpfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

namespace {

struct SFall {
    const char* name;
    long letzter;                  // the fault's step
    std::vector<long> noetig;      // the steps a trial must hold to fail
    int hoechstensVersuche;        // what it takes now, and a little room
};

const SFall kFaelle[] = {
    // The fault's step alone: the first trial.
    {"DerLetzteAllein", 2999, {2999}, 1},
    // A page opened a few steps before the value typed into it: the endings find it in
    // 5 trials (1, 2, 4, 8, 16 steps), leaving out chunks of 8, 4, 2 and 1 takes 11 more.
    {"KurzVorDemFehler", 2999, {2990, 2999}, 20},
    // A project made early and changed late: no short ending holds both (60 trials now).
    {"FruehUndSpaet", 2999, {3, 17, 2998}, 80},
    {"VerstreuteFuenf", 999, {0, 250, 251, 600, 999}, 100},
};

// A failure names the case, not its bytes.
void PrintTo(const SFall& fall, std::ostream* os) { *os << fall.name; }

class SchrumpferTest : public testing::TestWithParam<SFall> {};

TEST_P(SchrumpferTest, FindetDieNoetigenSchritteInWenigenVersuchen) {
    const SFall& fall = GetParam();
    const auto scheitert = [&](const std::vector<long>& schritte) {
        return std::includes(schritte.begin(), schritte.end(), fall.noetig.begin(), fall.noetig.end());
    };
    std::vector<std::size_t> laengen;
    const zufall::SSchrumpfung e = zufall::Schrumpfe(fall.letzter, scheitert, std::chrono::minutes(1),
                                                     [&](const std::vector<long>& s) { laengen.push_back(s.size()); });
    EXPECT_EQ(e.schritte, fall.noetig);
    EXPECT_TRUE(e.minimal);
    EXPECT_LE(e.versuche, fall.hoechstensVersuche);
    // Each list it told of was shorter than the one before.
    EXPECT_TRUE(std::is_sorted(laengen.rbegin(), laengen.rend()) &&
                std::adjacent_find(laengen.begin(), laengen.end()) == laengen.end());
}

INSTANTIATE_TEST_SUITE_P(Zufall, SchrumpferTest, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<SFall>& info) { return std::string(info.param.name); });

// A shrinking whose time is up keeps what it had: here the whole run, as no trial ran.
TEST(Schrumpfer, OhneZeitBleibtDerGanzeLauf) {
    int versuche = 0;
    const zufall::SSchrumpfung e = zufall::Schrumpfe(
        9, [&](const std::vector<long>&) { return ++versuche, true; }, std::chrono::seconds(0));
    EXPECT_EQ(e.schritte.size(), 10u);
    EXPECT_FALSE(e.minimal);
    EXPECT_EQ(versuche, 0);
}

// A trial that fails without the fault's step (the step found the fault's state already
// made) may leave that step out too.
TEST(Schrumpfer, DerSchrittDesFehlersDarfFehlen) {
    const zufall::SSchrumpfung e = zufall::Schrumpfe(
        99, [](const std::vector<long>& s) { return std::find(s.begin(), s.end(), 42) != s.end(); },
        std::chrono::minutes(1));
    EXPECT_EQ(e.schritte, std::vector<long>{42});
}

}  // namespace
