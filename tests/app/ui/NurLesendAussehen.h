#pragma once
// Every field of a window looks as it behaves: one that takes no typing is drawn in the
// window's colour, one that takes typing is drawn white.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "platform/ui/ReadOnlyLook.h"
#include "platform/ui/Window.h"

namespace feldtabelle {

inline void PruefeNurLesendAussehen(QWidget& fenster) {
    for (QLineEdit* feld : fenster.findChildren<QLineEdit*>()) {
        if (!feld->isVisibleTo(&fenster)) continue;
        EXPECT_EQ(ui::looksReadOnly(*feld), feld->isReadOnly())
            << "field " << ui::controlId(feld) << (feld->isReadOnly() ? " takes no typing" : " takes typing");
    }
}

}  // namespace feldtabelle
