#include "platform/ui/CommandsRunning.h"

#include <utility>
#include <vector>

#include "platform/ui/ExceptionBarrier.h"
#include "platform/ui/Messages.h"

namespace ui {
namespace {

// Windows live on the main thread only, and so do their commands.
int running = 0;
std::vector<std::function<void()>> waiting;

}  // namespace

void whenCommandsDone(std::function<void()> then) {
    if (running == 0) {
        then();
        return;
    }
    waiting.push_back(std::move(then));
}

CommandRunning::CommandRunning() {
    ++running;
}

CommandRunning::~CommandRunning() {
    if (--running > 0) return;
    const auto due = std::exchange(waiting, {});
    for (const auto& then : due) guarded(Msg::Command, then);
}

}  // namespace ui
