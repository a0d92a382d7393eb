#pragma once
// The few steps of a failed run that still fail. A trial runs some of the run's steps and
// tells whether the same fault shows, and takes the longer the more steps it runs. The
// shrinker looks for the fewest first and last steps of the run that fail together (faults
// mostly follow from the last steps before them: a sample opened, a page shown, a box
// ticked, a value typed; and from a project made at the start), then leaves out chunks of
// them, large ones first and smaller ones when none of a size can go, until no single step
// can go or the time is up.
// Trials of lists already tried are not run again.
#include <chrono>
#include <functional>
#include <vector>

namespace zufall {

struct SSchrumpfung {
    std::vector<long> schritte;  // the fewest steps found that fail
    int versuche = 0;            // trials run
    bool minimal = false;        // no single step of them can go (else: the time ran out)
};

// `scheitert` runs a trial; `letzter` is the step of the fault (the run's steps 0..letzter
// fail); `besser` hears of each shorter list found, so that a shrinking cut short still
// leaves its best.
SSchrumpfung Schrumpfe(long letzter, const std::function<bool(const std::vector<long>&)>& scheitert,
                       std::chrono::steady_clock::duration frist,
                       const std::function<void(const std::vector<long>&)>& besser = {});

}  // namespace zufall
