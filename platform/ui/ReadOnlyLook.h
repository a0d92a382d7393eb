#pragma once
// The look of a read-only field: drawn in the window's colour, not white, so that the user
// sees at once that it takes no typing. A window calls it after it has set which of its
// fields are read-only; fields that take typing get the window's colours back.
class QWidget;

namespace ui {

void paintReadOnlyEdits(QWidget& window);

// Whether `field` is drawn as a read-only field is.
bool looksReadOnly(const QWidget& field);

}  // namespace ui
