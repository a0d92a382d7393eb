// The shrinking of a failed run, on trials that fail when the run holds certain steps: it
// must find just those within few trials and few steps run, as each step of the real
// program costs some 20 ms and a trial of a whole run of 3,000 steps a minute.
#include "tests/app/ui/zufall/Schrumpfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

namespace {

struct SFall {
    const char* name;
    std::vector<long> anfang;      // the steps that fail at first
    std::vector<long> noetig;      // the steps a trial must hold to fail
    int hoechstensVersuche;        // what it takes now, and a little room
    long hoechstensSchritte;       // the steps of all trials together, the same
    std::vector<zufall::SAnker> anker = {};  // the steps that wrote what the fault needs
};

// The steps 0..geschrieben and gezeigt..fehler.
std::vector<long> Anfang(long geschrieben, long gezeigt, long fehler) {
    std::vector<long> schritte = zufall::Bereich(0, geschrieben);
    const std::vector<long> spaet = zufall::Bereich(gezeigt, fehler);
    schritte.insert(schritte.end(), spaet.begin(), spaet.end());
    return schritte;
}

const SFall kFaelle[] = {
    // The fault's step alone: the first and the last step (2 steps), then the last alone.
    {"DerLetzteAllein", zufall::Bereich(0, 2999), {2999}, 2, 3},
    // A page opened a few steps before the value typed into it: first and last 16 steps
    // hold both (5 trials, 62 steps), leaving out chunks of 16 down to 1 takes 15 more.
    {"KurzVorDemFehler", zufall::Bereich(0, 2999), {2990, 2999}, 25, 200},
    // A project made early and changed late: first and last 32 steps hold them (38 trials,
    // 682 steps now; the endings searched first took 60 trials and 19,825 steps).
    {"FruehUndSpaet", zufall::Bereich(0, 2999), {3, 17, 2998}, 45, 1000},
    // A project made at the start and its source added late, the fault's step (the last
    // step before opening again) not among them: first and last 128 steps (40 trials, 1,860
    // steps now; 65 trials and 21,353 steps, some seven minutes, with the endings first).
    {"ProjektFruehQuelleSpaet", zufall::Bereich(0, 2999), {40, 41, 2888}, 45, 2500},
    // Spread over the whole run: no frame holds them, the chunks find them (78 trials).
    // The project's source written wrong at step 1500 (the trace found it), the fault shown
    // after the last round of opening again (2750) by a calculation at 2990: from the steps
    // up to the write and those after the round, whose first and last 16 each hold all three
    // (37 trials, 674 steps; from the whole run 0..2999, 76 trials and 32,733 steps).
    {"GeschriebenUndGezeigt", Anfang(1500, 2750, 2999), {3, 1500, 2990}, 40, 800},
    // A project made at 233 and its solar plant set at 1510 (its page opened at 1503),
    // whose shared heat pump a page of another project changed at 2124 (the write the fault
    // followed): the trace names the writes of its records (one of them, 900, does not
    // matter), each anchored back to the round before it, and the eight steps up to each
    // hold what matters (41 trials, 600 steps; without them 85 trials, 21,711 steps).
    {"VorDenSchreibern", zufall::Bereich(0, 2124), {230, 233, 1503, 1510, 2124}, 45, 700,
     {{0, 233}, {750, 900}, {1500, 1510}}},
    {"VerstreuteFuenf", zufall::Bereich(0, 999), {0, 250, 251, 600, 999}, 85, 16000},
};

// A failure names the case, not its bytes.
void PrintTo(const SFall& fall, std::ostream* os) { *os << fall.name; }

class SchrumpferTest : public testing::TestWithParam<SFall> {};

TEST_P(SchrumpferTest, FindetDieNoetigenSchritteInWenigenVersuchen) {
    const SFall& fall = GetParam();
    long gelaufen = 0;
    const auto scheitert = [&](const std::vector<long>& schritte) {
        gelaufen += static_cast<long>(schritte.size());
        return std::includes(schritte.begin(), schritte.end(), fall.noetig.begin(), fall.noetig.end());
    };
    std::vector<std::size_t> laengen;
    const zufall::SSchrumpfung e = zufall::Schrumpfe(fall.anfang, fall.anker, scheitert, std::chrono::minutes(1),
                                                     [&](const std::vector<long>& s) { laengen.push_back(s.size()); });
    EXPECT_EQ(e.schritte, fall.noetig);
    EXPECT_TRUE(e.minimal);
    EXPECT_LE(e.versuche, fall.hoechstensVersuche);
    EXPECT_LE(gelaufen, fall.hoechstensSchritte);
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
        zufall::Bereich(0, 9), {}, [&](const std::vector<long>&) { return ++versuche, true; }, std::chrono::seconds(0));
    EXPECT_EQ(e.schritte.size(), 10u);
    EXPECT_FALSE(e.minimal);
    EXPECT_EQ(versuche, 0);
}

// A trial that fails without the fault's step (the step found the fault's state already
// made) may leave that step out too.
TEST(Schrumpfer, DerSchrittDesFehlersDarfFehlen) {
    const zufall::SSchrumpfung e = zufall::Schrumpfe(
        zufall::Bereich(0, 99), {}, [](const std::vector<long>& s) { return std::find(s.begin(), s.end(), 42) != s.end(); },
        std::chrono::minutes(1));
    EXPECT_EQ(e.schritte, std::vector<long>{42});
}

}  // namespace
