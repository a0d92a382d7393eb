#pragma once
// A run of the random user (ZufallsNutzer.h) on the real program in a program folder of its
// own, laid afresh for each run, so that one process runs many: the run of a seed, the
// trials of its shrinking (Schrumpfer.h) and the kept short runs (BehalteneFaelle.h).
//
// A run starts the program (its language drawn from the seed), takes the steps, and starts
// it again whenever a step ended it (File > Exit), sometimes in the other language. Between
// each 250 steps and the next (in a run of some of the steps as well, where it passes from
// one block to the next) and at the end of every run the user ends the program through
// Exit, starts it again in the same folder and opens the projects of the user database and
// the samples again (Wiederoeffnen.h): a box or a changed file on the way is a fault too.
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "tests/app/ui/ProgrammFixture.h"
#include "tests/app/ui/zufall/GemeldeteWerte.h"
#include "tests/app/ui/zufall/Spur.h"

namespace zufall {

// Steps between two checks of a whole run that every project made opens again.
inline constexpr long kWiederoeffnenAlle = 250;

struct SLauf {
    unsigned samen = 1;
    long aktionen = 1000;  // the steps 0 .. aktionen-1
    std::set<long> nur;    // when not empty: only these steps, the others skipped
    // When not empty, a fault the run looks for, on one line as SLaufErgebnis::ersterFehler:
    // the run stops at its first sight, and its last round of opening again shows only the
    // projects that fault names (the others cannot show it; the rounds between the steps
    // open every project, as that changes what the steps after them find).
    std::string ziel;
    bool zielBeimWiederoeffnen = false;  // it showed on opening the projects again
    // The stored values the fault tells of: when there are any, any box that tells of them
    // (in a step or on opening again, in either language) is the fault, and the last round
    // opens the projects whose records they are.
    std::vector<SGemeldeterWert> zielWerte;
    // When set, the folder is laid with these files before the first start: a run from the
    // stand another run reached.
    const SStand* stand = nullptr;
    // When not negative, the number of the last round of opening again (else the one that
    // follows the last step), so that a run of no steps opens the projects as that round did.
    long endRunde = -1;
    bool spur = false;  // keep the trace of the files written (SLaufErgebnis::staende)
    std::chrono::seconds wache{300};  // no action for this long is a hang
};

struct SLaufErgebnis {
    std::vector<std::string> fehler;    // each with the log up to it
    std::string ersterFehler;           // the first fault on one line, box text and all ("" when clean)
    long ersterFehlerSchritt = -1;      // the step it showed in or after
    bool ersterFehlerBeimWiederoeffnen = false;
    long ersterFehlerRunde = -1;        // the round of opening again it showed in
    std::vector<SGemeldeterWert> ersterFehlerWerte;  // the stored values it tells of
    std::string ersterFehlerProjekt;    // the project in front when it showed ("" none)
    bool zielGesehen = false;           // the fault looked for showed
    std::string protokoll;              // every action of the run
    std::vector<SStand> staende;        // with SLauf::spur: the files after each step that wrote
};

class ZufallsFixture : public programmtest::ProgrammFixture {
  protected:
    SLaufErgebnis Laufe(const SLauf& lauf);

  private:
    int m_laeufe = 0;
};

}  // namespace zufall
