/*
 * Gives each line edit of a window the window's palette, with read-only ones based in the window
 * colour, and reads that look back.
 */
#include "platform/ui/ReadOnlyLook.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace ui {

void paintReadOnlyEdits(QWidget& window) {
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        QPalette colours = window.palette();
        if (field->isReadOnly()) colours.setColor(QPalette::Base, colours.color(QPalette::Window));
        field->setPalette(colours);
    }
}

bool looksReadOnly(const QWidget& field) {
    const QPalette& colours = field.palette();
    // Compares the colours only, not the field's read-only state.
    return colours.color(QPalette::Base) == colours.color(QPalette::Window);
}

}  // namespace ui
