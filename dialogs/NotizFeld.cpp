/*
 * Keeps a wrapping plain-text field to one paragraph and a greatest length. Return and Enter are
 * ignored, pasted runs of CR, LF and tab become one space, and each text change runs Kuerze, which
 * cuts the text back to m_maxLaenge.
 */
#include "dialogs/NotizFeld.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextCursor>
#include <algorithm>

CNotizFeld::CNotizFeld(int maxLaenge, QWidget* parent) : QPlainTextEdit(parent), m_maxLaenge(maxLaenge) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves the focus instead of inserting a tab character.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Kuerze(); });
}

void CNotizFeld::setText(const QString& text) {
    setPlainText(text);
    moveCursor(QTextCursor::Start);
}

void CNotizFeld::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CNotizFeld::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    QString text = source->text();
    text.replace(QRegularExpression(QStringLiteral("[\\r\\n\\t]+")), QStringLiteral(" "));
    insertPlainText(text);
}

void CNotizFeld::Kuerze() {
    const QString text = toPlainText();
    if (text.size() <= m_maxLaenge) return;
    QTextCursor cursor = textCursor();
    const int stelle = std::min(cursor.position(), m_maxLaenge);
    // Blocks textChanged so that setPlainText does not run Kuerze again. The caret stays where it
    // was but not past the cut: at 120 with a limit of 100 it goes to 100.
    const QSignalBlocker sperre(this);
    setPlainText(text.left(m_maxLaenge));
    cursor = textCursor();
    cursor.setPosition(stelle);
    setTextCursor(cursor);
}
