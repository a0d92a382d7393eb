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

namespace zufall {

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
    std::chrono::seconds wache{300};  // no action for this long is a hang
};

struct SLaufErgebnis {
    std::vector<std::string> fehler;    // each with the log up to it
    std::string ersterFehler;           // the first fault on one line, box text and all ("" when clean)
    long ersterFehlerSchritt = -1;      // the step it showed in or after
    bool ersterFehlerBeimWiederoeffnen = false;
    bool zielGesehen = false;           // the fault looked for showed
    std::string protokoll;              // every action of the run
};

class ZufallsFixture : public programmtest::ProgrammFixture {
  protected:
    SLaufErgebnis Laufe(const SLauf& lauf);

  private:
    int m_laeufe = 0;
};

}  // namespace zufall
