#include "platform/ui/FocusLeft.h"
#include <QTimer>
#include "platform/ui/ExceptionBarrier.h"
#include <utility>

namespace ui {

bool focusLeftForMenu(const QFocusEvent& event) {
    return event.reason() == Qt::PopupFocusReason || event.reason() == Qt::MenuBarFocusReason;
}

void whenFocusLeft(QObject* context, const QFocusEvent& event, std::function<void()> handler) {
    if (!focusLeftForMenu(event)) {
        handler();
        return;
    }
    QTimer::singleShot(0, context, [h = std::move(handler)] { guarded(Msg::KillFocus, h); });
}

}  // namespace ui
