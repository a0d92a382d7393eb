#pragma once
// An action killed at a kill point, in a process that starts from nothing: the test program
// is started again with the running test alone. That child runs the test from its start up
// to its first RunKilled (or RunStopping), runs the action there armed and ends; the parent
// waits for it with a time limit and names the kill point of a child that did not end. A fork of the running program would copy only the calling thread, and
// a lock another thread held at that moment would stay locked in the child for ever.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tests/core/db/KillPoints.h"
#include "tests/support/FixtureDatabase.h"

namespace killpoints {

// Where the child ends: before file call `beforeCall` (0: the first), once `afterBytes`
// bytes were written; -1: not there.
struct Kill {
    long beforeCall = -1;
    long afterBytes = -1;
};

// The exit status of a child whose action ran to its end and answered false.
inline constexpr int kActionFailed = 4;
// The exit status of a child whose action threw.
inline constexpr int kActionThrew = 5;

struct Run {
    // Empty when the child reached the action and ended by itself in time; else what
    // happened, with the kill point and the end of the child's output.
    std::string failure;
    // The child's exit status: 0 (done), kActionFailed, kActionThrew or kKilled.
    int status = -1;
    // What the child counted, when it ran the action to its end.
    Counts counts;
    // What `report` answered in the child before it armed.
    std::string report;
    // Where the child kept its temporary files (its own test folders among them); removed
    // with the run.
    std::shared_ptr<testsupport::TempFolder> temp;
};

// In the parent: starts the child, armed with `kill`, and answers how it ended. In the
// child: `report` (if given) runs unarmed and its answer goes to the parent, then `action`
// runs armed with the parent's kill point, and the process ends.
Run RunKilled(const std::function<bool()>& action, Kill kill,
              const std::function<std::string()>& report = {});

// The action once in a child that stops before each of its file calls: at every stop
// `atStop` gets the call's number and what `report` answered, and sees the files as a kill
// before that call would leave them; then the child goes on. In the child it runs as
// RunKilled does.
Run RunStopping(const std::function<bool()>& action, const std::function<std::string()>& report,
                const std::function<void(long call, const std::string& report)>& atStop);

// A kill point in words: "before file call 3", "after 120 bytes".
std::string Describe(Kill kill);

}  // namespace killpoints
