#pragma once
// Where a failed run's fault began: the step that first wrote what the fault tells of, found
// from the run's trace of the files it wrote (Spur.h), so that the shrinking starts from the
// steps up to that write and not from the whole run.
//
// A fault that tells of stored values (a box "record, key = value (the field takes ...)")
// names them: the first stand whose user database holds them all is the step's. Any other
// fault is looked for from stands laid out again in a fresh folder, halving the stands
// between one that does not show it and one that does: one that showed on opening the
// projects again is looked for by opening them from the stand; one that showed in a step,
// by the steps from the last round of opening again before it up to the fault, run from
// the stand (that round started the program afresh, so the stand holds all that the
// earlier steps left them).
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/ui/zufall/Schrumpfer.h"
#include "tests/app/ui/zufall/ZufallsFixture.h"

namespace zufall {

struct SErsterSchritt {
    long schritt = -1;           // the step found (-1: none)
    std::string wie;             // what it wrote, or how it was found, for the report
    std::vector<long> schritte;  // the steps the shrinking starts from
    // The steps among them that wrote the records the fault tells of, those of the names it
    // quotes, of the project in front when it showed and of the one in front when the step
    // found wrote, and the records those name: each write that matters is likely one of them.
    std::vector<SAnker> anker;
    int proben = 0;              // the runs it took
};

// `lauf` the run that failed, `ganz` its result with its trace; `laufe` runs a probe;
// `bloecke` the steps between two rounds of opening again. Gives up at `ende`.
SErsterSchritt FindeErstenSchritt(const SLauf& lauf, const SLaufErgebnis& ganz, long bloecke,
                                  const std::function<SLaufErgebnis(const SLauf&)>& laufe,
                                  std::chrono::steady_clock::time_point ende);

}  // namespace zufall
