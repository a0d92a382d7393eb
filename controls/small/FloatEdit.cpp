/*
 * A line edit for numbers: each printable typed character goes through small::floatEditZeichen,
 * which may drop it or turn a comma into a point, and afterwards the text is cut to the field's
 * decimals by small::kuerzeNachkomma.
 */
#include "controls/small/FloatEdit.h"

#include "controls/small/EditShortcut.h"
#include "controls/small/core/EditRules.h"

CFloatEdit::CFloatEdit(QWidget* parent, unsigned short nachkommastellen)
    : WindowOf<QLineEdit>(parent), m_nNachkomma(nachkommastellen) {}

void CFloatEdit::keyPressEvent(QKeyEvent* e) {
    // Editing shortcuts go straight to QLineEdit's handler; every other key takes WindowOf's path.
    if (small::istBearbeitungsKuerzel(e))
        QLineEdit::keyPressEvent(e);
    else
        WindowOf<QLineEdit>::keyPressEvent(e);
}

bool CFloatEdit::onChar(char32_t c) {
    // Backspace and other control keys keep the edit's own handling.
    if (c < 32 || c > 0xFFFF) return false;
    const std::u16string text = this->text().toStdU16String();
    // With no selection both ends are the caret, so nothing counts as replaced.
    const int von = hasSelectedText() ? selectionStart() : cursorPosition();
    const int bis = hasSelectedText() ? selectionEnd() : cursorPosition();
    const auto wirkung =
        small::floatEditZeichen(text, von, bis, static_cast<char16_t>(c), m_nNachkomma);
    if (!wirkung.annehmen) return true;
    passCharToBase(wirkung.zeichen);
    const std::u16string neu = this->text().toStdU16String();
    // With 2 decimals, "3.145" becomes "3.14", while "1.000" stays as typed because exactly three
    // digits follow the point.
    const std::u16string gekuerzt = small::kuerzeNachkomma(neu, m_nNachkomma);
    if (gekuerzt != neu) {
        setText(QString::fromStdU16String(gekuerzt));  // caret to the end
        setModified(true);  // typed all the same
    }
    return true;
}

ui::ControlSpec ZahlFeld(int id, ui::Rect du, const SFeldRegel& regel, unsigned style) {
    return {id, ui::ControlKind::Custom, du, 0, u"", style,
            [regel](QWidget* p) { return new CFloatEdit(p, regel); }};
}
