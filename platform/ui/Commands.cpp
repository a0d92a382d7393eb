/*
 * Tags QActions with a command id held in a dynamic property, runs a triggered action's id along
 * the chain of CommandTarget objects that chain_ returns, and asks that same chain for each
 * action's enabled, visible, checked and text state. The first target that answers ends the search
 * in both directions. After each command, IdleUpdates schedules the registered handlers for one
 * run on a later turn of the event loop.
 */
#include "platform/ui/Commands.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "platform/ui/CommandsRunning.h"
#include "platform/ui/ExceptionBarrier.h"

namespace ui {
namespace {
constexpr const char* kCommandProperty = "ui_commandId";
}

void setCommandId(QAction* action, int id) {
    if (action) action->setProperty(kCommandProperty, id);
}

int commandId(const QAction* action) {
    if (!action) return 0;
    const QVariant v = action->property(kCommandProperty);
    // An untagged action gives 0, which updateActions skips.
    return v.isValid() ? v.toInt() : 0;
}

void IdleUpdates::add(QObject* context, std::function<void()> handler) {
    handlers_.push_back({context, std::move(handler)});
}

void IdleUpdates::request() {
    // Requests made before the timer fires fold into a single run.
    if (pending_) return;
    pending_ = true;
    // The queued call runs only while alive_ still owns its int, so it does nothing once the
    // object is gone.
    QTimer::singleShot(0, [this, alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired() && pending_) runNow();
    });
}

void IdleUpdates::runNow() {
    pending_ = false;
    std::erase_if(handlers_, [](const Entry& e) { return e.context.isNull(); });
    // Handlers whose context was destroyed are dropped first; looping over a copy lets a handler
    // call add while the loop runs.
    const auto copy = handlers_;
    for (const Entry& e : copy)
        if (e.context) guarded(Msg::Command, e.handler);
}

bool CommandRouter::execute(int id) {
    bool handled = false;
    {
        // Work that was waiting for commands to finish runs when this scope closes, before the
        // idle request.
        const CommandRunning running;
        guarded(Msg::Command, [&] {
            if (!chain_) return;
            for (CommandTarget* t : chain_())
                if (t && t->onCommand(id)) {
                    handled = true;
                    return;
                }
        });
    }
    idle_.request();
    return handled;
}

CommandState CommandRouter::state(int id) const {
    CommandState s;
    if (chain_)
        for (CommandTarget* t : chain_())
            if (t && t->onUpdateCommand(id, s)) return s;
    // When no target answers for the id, the command is shown disabled.
    s.enabled = false;
    return s;
}

void CommandRouter::updateActions(const QList<QAction*>& actions) const {
    for (QAction* a : actions) {
        if (QMenu* sub = a->menu()) updateActions(sub->actions());
        const int id = commandId(a);
        if (id == 0) continue;
        CommandState s;
        if (!guarded(Msg::Command, [&] { s = state(id); })) continue;
        a->setEnabled(s.enabled);
        a->setVisible(s.visible);
        // An action is made checkable only when it already is or the state is checked, so plain
        // items stay plain.
        if (a->isCheckable() || s.checked) {
            a->setCheckable(true);
            a->setChecked(s.checked);
        }
        if (s.text) a->setText(QString::fromStdU16String(*s.text));
    }
}

void CommandRouter::connect(QAction* action) {
    QObject::connect(action, &QAction::triggered, action, [this, action] {
        execute(commandId(action));
    });
}

}  // namespace ui
