// Short runs of the random user that once failed, kept as the shrinking of their seed left
// them (ZufallsTest.cpp prints each as a line of this table): the seed and the few steps
// that showed the fault, each run as its seed's run with only those steps, with the rounds
// of Exit, a new start and every project opened again where the whole run had them and at
// its end. Each must now run without a fault.
//
// A step does what its seed and number draw on the windows in front at that time, so a
// change of the random user's choices can make a kept case do other things: the actions it
// took when it was kept stand above it, to write it as a user test of its own then.
// A case whose fault is not yet mended waits with DISABLED_ in front of its name.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/ui/zufall/ZufallsFixture.h"

namespace {

struct SFall {
    const char* name;
    unsigned samen;
    std::vector<long> schritte;
};

// The steps of the ranges given, first and last included.
std::vector<long> Bereiche(std::initializer_list<std::pair<long, long>> bereiche) {
    std::vector<long> schritte;
    for (auto [von, bis] : bereiche)
        for (long s = von; s <= bis; ++s) schritte.push_back(s);
    return schritte;
}

const std::vector<SFall> kFaelle = {
    // Seed 100 of 3,000 steps, shrunk from 215 steps in 205 trials (269 s). On a sample's
    // Building data the heating kinds are unticked, "Rules for estimated calculation..." is
    // opened and closed by the window's close button; at Exit the sample's building is read
    // as if those unticked boxes had been stored:
    //   "Record 'Sample ground probe solar_(bib)_HausX' was read with stored values that
    //   their fields do not take: ... none of underfloor, radiator and wall heating is
    //   ticked; the program uses underfloor heating."
    //   #14   click "Open project", OK (the disk refuses the profile's write)
    //   #17   "Tariff data"  #20 click  #22 "Close"  #23 "Project data"
    //   #24   click field 1158  #25 type "8760" into field 1158
    //   #31   "Open project", "Sample ground probe solar_(bib)", OK
    //   #82   "Help"  #83 "Building data"  #119 type "2" into list 1105, Escape
    //   #121  "Tariff data"  #123 type "" into list 1105, Enter
    //   #129  type "1e308" into list 1100, Tab
    //   #139  Project > Close project, "Save changed project data?" -> No
    //   #142  Building data of the sample: untick "Underfloor heating"
    //   #155  untick "Radiator heating"  #162 tick and #162 untick it again
    //   #163  Project > Sample air monoenergetic  #173 "Heat source data"
    //   #190  back in the sample's Building data  #194 "Rules for estimated calculation...",
    //         the dialog closed by the window's close button
    //   #197  File > Exit, "Save changed building data?" -> Yes, "The sum of all degrees of
    //         supply must be 100%!", then the box above
    {"MusterOhneHeizartRichtwerteGeschlossen", 100,
     {14, 17, 20, 22, 23, 24, 25, 31, 82, 83, 119, 121, 123, 129, 139, 142, 155, 162, 163, 173, 190, 194, 197}},
    // Seed 3 of 1,000 steps, shrunk from 175 steps in 65 trials (25 s). The same on a
    // project of its own, in German, the rules' dialog left with OK: its building is then
    // read as if the unticked box had been stored:
    //   "Der Datensatz 'a_b_HausX' wurde mit gespeicherten Werten gelesen, die ihre Felder
    //   nicht annehmen: a_b_HausX: weder Fußbodenheizung noch Heizkörper noch Wandheizung
    //   ist angekreuzt; ..."
    //   #85   "Projekt öffnen", OK (the disk refuses the profile's write)
    //   #89   Projekt > Neues Projekt "a\b" (named "a_b")  #160 "Projektdaten"
    //   #162  "Gebäudedaten"  #165 "Projektdaten"  #168 type "3 4" into the notice, Tab
    //   #169  Gebäudedaten of "a_b": untick "Fußbodenheizung"
    //   #171  "Regeln zur überschlägigen Be...": "Methode 1: nach Gebäudeart", Enter
    //   #173  type "12,5" into list 1105, Enter  #174 Projekt > 1 a_b: the box above
    {"EigenesProjektOhneHeizartRichtwerteOk", 3, {85, 89, 160, 162, 165, 168, 169, 171, 173, 174}},
    // Seed 103 (its known faults of the heating kinds looked past), shrunk from 451 steps in
    // 176 trials (306 s). A project of its own, "1..2", with a water/water heat pump,
    // designed through the wizard; 0.05 typed as the evaporator's temperature difference on
    // Project data (a value the field took then; it now refuses below 1 K) and saved; its
    // Annual evaluation, and every opening of the project since, then showed the flow
    // calculation's insides:
    //   "Required data missing or data wrong (CWQBerechnung::GetVolStromLeistung)",
    //   "Could not compute results (WQuelle::MinVolStromSole)"
    //   round before #303 (Exit, a new start in German, every sample opened)
    //   #304  "Open project", OK  #323 Project > New project "1..2"
    //   #326  "Generic water/water 7 kW_(bib)" in list 1100  #343 "Project data"
    //   #344  type "1" into list 1100, Tab (refused)  #363 Project > Exit -> Yes
    //   #365  File > 1 "1..2"  #366 Project > 4 Sample air monoenergetic  #369 "Building data"
    //   #371  type "1e9" into list 1105
    //   #373  "Design": Next, "Type 2: strong mixing", Next, Next, "Tonalite_(bib)", Next,
    //         "Calculate bivalent temperature" twice cancelled, Finish
    //   #390  type "(bib)" into list 1105, Tab  #408 type "20" into list 1100, Enter (refused)
    //   #409  Project data of "1..2": type "0.05" into field 1126 (evaporator), Tab
    //   #414  "Save"
    //   #417  Tools > Design: on the hot water page "0", "", "100000" typed into field
    //         1013 ("No total daily need given."), Escape
    //   #418  "Tariff data"  #449 "1..2" minimised  #450 "Annual evaluation"
    {"WasserWasserAuslegungJahresauswertung", 103,
     {303, 304, 323, 326, 343, 344, 363, 365, 366, 369, 371, 373, 390, 408, 409, 414, 417, 418, 449, 450}},
    // Seed 1074 of 3,000 steps, shrunk from 1,768 steps in 42 trials (608 s; the time ran
    // out before the fewest were found). The project "-1e308" holds a heat source of two
    // horizontal collectors, each too small and with a fast flow, whose year aborts (brine
    // below -10 °C). View > Heat-source results (#1767), and later the VDI 4650 calculator
    // with free input, said each design check once per collector: six boxes for one click,
    //   "The flow velocity in the ground collector is rather high. ..." twice,
    //   "Heat source is designed to small" twice,
    //   "Brine is cooled down too much (Below -10 °C)", "Evaluation aborted".
    {"ZweiKollektorenAbgebrochenesJahr", 1074, Bereiche({{221, 275}, {1214, 1323}, {1489, 1767}})},
    // Seed 2160 of 3,000 steps, shrunk from 2,599 steps to 897 (the time ran out before the
    // fewest were found). In Tools > Design... (#2598) the wizard's heat-source page,
    // reached with Next after "No hot water service" was chosen on the hot-water page,
    // showed "Test design", which answered with the program's insides:
    //   "Switch constant wrong (CWQ1Page::OnAuslegungPruefen)"
    // The wizard judges its design at Finish and has no second source page to test with.
    {"AuslegungsAssistentOhneQuellenTest", 2160, Bereiche({{486, 566}, {648, 971}, {2107, 2598}})},
    // Seed 3 of 1,000 steps, shrunk from 455 steps to 7 in 51 trials (99 s). A project of
    // the user's own made ("Anlage 7-643"), opened again after a new start, a second one made
    // with New project ("Anlage 430-270"), a heat pump chosen in the project data's list and
    // "-25" typed into the list beside it; then Tools > Design on the first project, through
    // the wizard with Next, a heat pump searched and chosen on its last page, Finish:
    //   "Program not in design mode! (CKelvoDoc::BroadcastDimDaten)", "Error when finishing design"
    // The heat pump chosen in the project window's list was taken over only when the list
    // lost the focus to the opening wizard, and that exchange ended the design mode under it.
    {"AuslegungNebenNeuemProjekt", 3, {6, 7, 427, 430, 436, 452, 454}},
    // Seed 9 of 1,000 steps, not shrunk below 95 steps in ./test's 120 s. A project of the
    // user's own made with New project and designed ("Anlage 21-934"), its data pages edited;
    // at the round of opening again after Exit, one of its pages said on showing:
    //   "There is at least one month with solar feed into hot water tank. That's only possible
    //   when hot water is serviced by the heat pump."
    // The hot-water page let "No hot water" be saved: it looked for the house by its name
    // without the record's "_HausX" ending, which a new project's house has.
    {"SolareEinspeisungOhneWarmwasserDerWaermepumpe", 9,
     Bereiche({{3, 48}, {63, 74}, {90, 119}, {142, 148}})},
};

// A failure names the case, not its bytes.
void PrintTo(const SFall& fall, std::ostream* os) { *os << fall.name; }

class BehalteneFaelle : public zufall::ZufallsFixture, public testing::WithParamInterface<SFall> {};

TEST_P(BehalteneFaelle, LaufenOhneFehler) {
    const SFall& fall = GetParam();
    zufall::SLauf lauf;
    lauf.samen = fall.samen;
    lauf.nur = {fall.schritte.begin(), fall.schritte.end()};
    lauf.aktionen = fall.schritte.back() + 1;
    for (const std::string& fehler : Laufe(lauf).fehler) ADD_FAILURE() << fehler;
}

INSTANTIATE_TEST_SUITE_P(Zufall, BehalteneFaelle, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<SFall>& info) { return std::string(info.param.name); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BehalteneFaelle);

}  // namespace
