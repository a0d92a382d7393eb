#pragma once
// A field's leaving is where its value is taken, and taking it may show a box. A menu or a
// popup that opens over the field takes the focus for a moment while Qt's own menu code is
// still setting it up; a box shown from inside that hand-over closes the menu under that
// code's feet. Such a leaving is therefore handled once the menu stands, from the event
// loop; every other leaving at once, as before.
#include <QFocusEvent>
#include <functional>

class QObject;

namespace ui {

// Runs `handler` now, or once the menu stands where `event` is a leaving for a menu; a
// deferred handler is dropped if `context` is gone by then.
void whenFocusLeft(QObject* context, const QFocusEvent& event, std::function<void()> handler);

}  // namespace ui
