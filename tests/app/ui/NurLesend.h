#pragma once
// Fields declared read-only as a user meets them: typing over one changes nothing, and it is
// drawn in its window's colour, not white as a field that takes typing; every field of a
// window looks as it behaves.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPalette>

#include "platform/ui/ReadOnlyLook.h"
#include "platform/ui/Window.h"
#include "tests/support/ui/UiTest.h"

namespace nurlesend {

// Clicks into the field `id` of the shown window `fenster`, types over it and checks that
// it shows what it held and looks read-only.
inline void PruefeFeld(QWidget& fenster, int id) {
    SCOPED_TRACE(id);
    auto* feld = qobject_cast<QLineEdit*>(ui::child(&fenster, id));
    ASSERT_NE(feld, nullptr);
    ASSERT_TRUE(feld->isVisible());
    EXPECT_TRUE(feld->isReadOnly());
    const QString text = feld->text();
    uitest::click(*feld, feld->rect().center());
    uitest::key(*feld, Qt::Key_A, Qt::ControlModifier);
    uitest::type(*feld, QStringLiteral("25"));
    uitest::key(*feld, Qt::Key_Backspace);
    EXPECT_EQ(feld->text(), text) << "takes no typing";
    const QImage bild = uitest::render(fenster);
    const QPoint innen = feld->mapTo(&fenster, QPoint(feld->width() - 4, feld->height() / 2));
    EXPECT_EQ(QColor(bild.pixel(innen)).name(), fenster.palette().color(QPalette::Window).name())
        << "looks read-only";
}

}  // namespace nurlesend

namespace feldtabelle {

inline void PruefeNurLesendAussehen(QWidget& fenster) {
    for (QLineEdit* feld : fenster.findChildren<QLineEdit*>()) {
        if (!feld->isVisibleTo(&fenster)) continue;
        EXPECT_EQ(ui::looksReadOnly(*feld), feld->isReadOnly())
            << "field " << ui::controlId(feld) << (feld->isReadOnly() ? " takes no typing" : " takes typing");
    }
}

}  // namespace feldtabelle
