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

// A step that likely matters (one that wrote what the fault needs) and the first step whose
// state it may depend on beyond the files (the program started afresh there).
struct SAnker {
    long von = 0, schritt = 0;
};

// `scheitert` runs a trial; `schritte` fail (ascending); the first trials hold the few
// steps up to each anchor too. `besser` hears of each shorter list found, so that a
// shrinking cut short still leaves its best.
SSchrumpfung Schrumpfe(std::vector<long> schritte, const std::vector<SAnker>& anker,
                       const std::function<bool(const std::vector<long>&)>& scheitert,
                       std::chrono::steady_clock::duration frist,
                       const std::function<void(const std::vector<long>&)>& besser = {});

// The steps von..bis.
std::vector<long> Bereich(long von, long bis);

}  // namespace zufall
