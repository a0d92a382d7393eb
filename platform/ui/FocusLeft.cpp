/*
 * Runs a focus-leaving handler at once, or for a menu or popup leaving defers it to the event loop
 * with a zero-delay timer tied to `context`.
 */
#include "platform/ui/FocusLeft.h"

#include <QTimer>
#include <utility>

#include "platform/ui/ExceptionBarrier.h"

namespace ui {

void whenFocusLeft(QObject* context, const QFocusEvent& event, std::function<void()> handler) {
    const bool forMenu = event.reason() == Qt::PopupFocusReason || event.reason() == Qt::MenuBarFocusReason;
    if (!forMenu) {
        handler();
        return;
    }
    QTimer::singleShot(0, context, [h = std::move(handler)] { guarded(Msg::KillFocus, h); });
}

}  // namespace ui
