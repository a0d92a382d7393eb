#pragma once
// Whether a command is executing, for what must wait until it is done. A command runs
// inside the event of the menu, key or button that fired it, and a message box in it runs
// an event loop of its own: what would destroy that menu or button waits here until its
// event is done with it.
#include <functional>

namespace ui {

// Runs `then` once no command is executing: at once when none is, else when the
// outermost one has returned.
void whenCommandsDone(std::function<void()> then);

// Held by CommandRouter::execute while a command runs.
class CommandRunning {
  public:
    CommandRunning();
    ~CommandRunning();
    CommandRunning(const CommandRunning&) = delete;
    CommandRunning& operator=(const CommandRunning&) = delete;
};

}  // namespace ui
