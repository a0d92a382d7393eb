// The keyboard beyond typing: the clipboard (a field's text copied or cut, text of another
// program put there, pasted into a field or a table's cell) and the keys that stand for a
// click (the underlined letter of a button, a tab or a menu with Alt, the common
// shortcuts). The keys go through the application's shortcuts as the desktop's do.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTextEdit>
#include <vector>

#include "controls/grid/GridCtrl.h"
#include "controls/grid/InPlaceEdit.h"
#include "tests/app/ui/zufall/ZufallsNutzer.h"
#include "tests/app/ui/zufall/ZufallsNutzerNamen.h"
#include "tests/support/ui/UiTest.h"

namespace zufall {

namespace {

// What other programs leave on the clipboard: a spreadsheet's row or column, a number with
// its unit, thousands separators, a line end, a minus or a space of another kind, full-width
// digits, markup, a long text.
const char16_t* const kFremdeTexte[] = {
    u"12\t13\t14",   u"12\n13\n14\n", u"1000\r\n",     u"55 °C",   u"12 kW",     u"1,234.5",
    u"1.234,5",      u"\u22125",      u"1\u00a0000",   u"\uff11\uff12", u"<b>5</b>", u"=A1*2",
    u"3.5e2",        u"\t",           u"0,5\r\n0,7",   u"   7   ",
};

// Only line edits, plain text edits and rich text edits count as fields, and only while they are
// not read-only. Every other widget, and any read-only field, gives false, so copy, cut and paste
// only ever aim at text that can change.
bool IstFeld(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return !t->isReadOnly();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return !t->isReadOnly();
    return false;
}

// Both text edits are scroll areas, so clicks and keys go to their viewport, the widget inside
// that takes the mouse. A line edit is not a scroll area and is returned as it is.
QWidget* Ziel(QWidget* feld) {
    if (auto* t = qobject_cast<QAbstractScrollArea*>(feld)) return t->viewport();
    return feld;
}

// The letter after a single "&" of a control's text.
QChar Buchstabe(const QString& text) {
    // Walks the text in pairs. "&&" stands for a literal ampersand and is skipped whole, so "Save
    // && &Exit" gives 'E'. A trailing "&" is never read, because the loop stops one character
    // before the end.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            // This increment and the loop's own step together pass over both ampersands of "&&".
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    // A null QChar when the text has no single "&". The caller's letter-or-number test drops it.
    return {};
}

}  // namespace

// Gathers the editable fields and the editable grids among the window's controls. It returns false
// only when there are neither. Zahl(10) picks the kind of step. Below 3, with fields present, it
// copies or cuts. Below 6 it first puts another program's text on the clipboard. Every other case
// pastes what the clipboard already holds. When art is below 3 but there are no fields, control
// falls into the second case.
bool CZufallsNutzer::Zwischenablage(QWidget& fenster) {
    std::vector<QWidget*> felder;
    for (QWidget* w : Bedienbare(fenster))
        if (IstFeld(w)) felder.push_back(w);
    std::vector<CGridCtrl*> tabellen;
    for (QWidget* w : Bedienbare(fenster))
        if (auto* t = dynamic_cast<CGridCtrl*>(w); t && t->IsEditable()) tabellen.push_back(t);
    if (felder.empty() && tabellen.empty()) return false;
    QClipboard& ablage = *QApplication::clipboard();
    const int art = Zahl(10);
    if (art < 3 && !felder.empty()) {
        QWidget* feld = felder[static_cast<std::size_t>(Zahl(static_cast<int>(felder.size())))];
        const bool ausschneiden = Wuerfel(0.3);
        Notiere(std::string(ausschneiden ? "cut" : "copy") + " the text of " + Name(feld));
        // A click or key may close the window and delete the field. Each step checks the QPointer
        // before the next, and a vanished field still ends the step as done.
        QPointer<QWidget> bleibt(Ziel(feld));
        uitest::click(*bleibt, bleibt->rect().center());
        if (!bleibt) return true;
        // Ctrl+A selects the whole text, so that copy or cut takes all of it rather than nothing.
        uitest::key(*bleibt, Qt::Key_A, Qt::ControlModifier);
        if (!bleibt) return true;
        uitest::key(*bleibt, ausschneiden ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
        // After a cut the field, now empty, is left as a user leaves it, so its empty value goes
        // through the same path as typed text.
        if (bleibt && ausschneiden) VerlasseFeld(*bleibt);
        return true;
    }
    if (art < 6) {
        // Half the time one of kFremdeTexte, otherwise a random text drawn for the window.
        const std::u16string text = Wuerfel(0.5) ? std::u16string(kFremdeTexte[Zahl(static_cast<int>(std::size(kFremdeTexte)))])
                                                 : ZufallsText(fenster);
        Notiere("another program puts \"" + Kurz(utf8(text), 60) + "\" on the clipboard");
        ablage.setText(QString::fromStdU16String(text));
    }
    // Pasted into a field or into a cell opened by a double click.
    QPointer<QWidget> ziel;
    // A grid is chosen when there is no field, and otherwise with probability 0.3.
    if (!tabellen.empty() && (felder.empty() || Wuerfel(0.3))) {
        CGridCtrl& tabelle = *tabellen[static_cast<std::size_t>(Zahl(static_cast<int>(tabellen.size())))];
        std::vector<QPoint> zellen;
        // Skips the fixed header rows and columns and keeps each editable, visible cell whose
        // rectangle the grid gives, as its centre point. For example, left 10, right 50, top 20
        // and bottom 40 give (30, 30).
        for (int z = tabelle.GetFixedRowCount(); z < tabelle.GetRowCount(); ++z)
            for (int s = tabelle.GetFixedColumnCount(); s < tabelle.GetColumnCount(); ++s) {
                grid::Rect r;
                if (tabelle.IsCellEditable(z, s) && tabelle.IsCellVisible(z, s) && tabelle.GetCellRect(z, s, &r))
                    zellen.emplace_back((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            }
        // With no cell to open nothing is pasted, although any text set on the clipboard above
        // stays there.
        if (zellen.empty()) return false;
        QPointer<CGridCtrl> bleibt(&tabelle);
        Notiere("paste \"" + Kurz(utf8(ablage.text()), 60) + "\" into a cell of " + Name(&tabelle));
        uitest::doubleClick(tabelle, zellen[static_cast<std::size_t>(Zahl(static_cast<int>(zellen.size())))]);
        // The double click should open the cell's in-place editor. If the grid went away, or no
        // editor opened, the step ends there.
        if (!bleibt || !bleibt->InPlaceEditor()) return true;
        ziel = bleibt->InPlaceEditor();
    } else {
        QWidget* feld = felder[static_cast<std::size_t>(Zahl(static_cast<int>(felder.size())))];
        Notiere("paste \"" + Kurz(utf8(ablage.text()), 60) + "\" into " + Name(feld));
        ziel = Ziel(feld);
        // The click into the field's centre gives it the focus the paste keys need.
        uitest::click(*ziel, ziel->rect().center());
    }
    if (!ziel) return true;
    // With probability 0.6 the whole text is selected, so the paste replaces it. Otherwise it goes
    // in at the caret.
    if (Wuerfel(0.6)) uitest::key(*ziel, Qt::Key_A, Qt::ControlModifier);
    if (!ziel) return true;
    // Ctrl+V with probability 0.8, otherwise Shift+Insert, the other common paste key.
    if (Wuerfel(0.8))
        uitest::key(*ziel, Qt::Key_V, Qt::ControlModifier);
    else
        uitest::key(*ziel, Qt::Key_Insert, Qt::ShiftModifier);
    // The field or cell editor is then left through VerlasseFeld, as TippeInZelle leaves a cell.
    if (ziel) VerlasseFeld(*ziel);
    return true;
}

// Collects the Alt+letter keys of what this window shows. Half the time, when there are any, it
// sends one of them, and otherwise one of the common shortcuts. It always returns true.
bool CZufallsNutzer::Kuerzel(QWidget& fenster) {
    struct SKuerzel {
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        std::string name;
    };
    // The underlined letters of what the window shows, its menu bar's among them.
    std::vector<SKuerzel> buchstaben;
    // Only ASCII letters and digits are kept. Their code is the Qt::Key value, so the upper-cased
    // 'E' becomes Qt::Key_E.
    const auto nimm = [&](const QString& text, const std::string& wessen) {
        const QChar b = Buchstabe(text);
        if (b.isLetterOrNumber() && b.unicode() < 128)
            buchstaben.push_back({static_cast<Qt::Key>(b.unicode()), Qt::AltModifier,
                                  "Alt+" + std::string(1, static_cast<char>(b.unicode())) + " (" + wessen + ")"});
    };
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        // Only visible widgets whose own top-level window is this one. Widgets of a dialog opened
        // from it are skipped, because their window() differs.
        if (w->window() != &fenster || !w->isVisible()) continue;
        // A label counts only when it has a buddy, since its mnemonic moves the focus there. Tabs
        // and menu bar entries are taken whether enabled or not.
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isEnabled()) nimm(b->text(), Name(b));
        if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) nimm(l->text(), "label \"" + Kurz(utf8(l->text()), 30) + "\"");
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) nimm(t->tabText(i), "tab \"" + Kurz(utf8(t->tabText(i)), 30) + "\"");
        if (auto* m = qobject_cast<QMenuBar*>(w))
            for (QAction* a : m->actions()) nimm(a->text(), "menu \"" + Kurz(utf8(a->text()), 30) + "\"");
    }
    static const SKuerzel kGemeine[] = {
        {Qt::Key_F1, {}, "F1"},
        {Qt::Key_F2, {}, "F2"},
        {Qt::Key_F4, {}, "F4"},
        {Qt::Key_F5, {}, "F5"},
        {Qt::Key_F10, {}, "F10"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
        {Qt::Key_S, Qt::ControlModifier, "Ctrl+S"},
        {Qt::Key_O, Qt::ControlModifier, "Ctrl+O"},
        {Qt::Key_N, Qt::ControlModifier, "Ctrl+N"},
        {Qt::Key_P, Qt::ControlModifier, "Ctrl+P"},
        {Qt::Key_F4, Qt::ControlModifier, "Ctrl+F4"},
        {Qt::Key_F6, Qt::ControlModifier, "Ctrl+F6"},
        {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Tab"},
        {Qt::Key_PageDown, Qt::ControlModifier, "Ctrl+PageDown"},
        {Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+PageUp"},
        {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
        {Qt::Key_Insert, Qt::ControlModifier, "Ctrl+Insert"},
        {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
        {Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete"},
        {Qt::Key_Return, Qt::ControlModifier, "Ctrl+Enter"},
    };
    const SKuerzel& k = !buchstaben.empty() && Wuerfel(0.5)
                            ? buchstaben[static_cast<std::size_t>(Zahl(static_cast<int>(buchstaben.size())))]
                            : kGemeine[Zahl(static_cast<int>(std::size(kGemeine)))];
    // The key goes to the focus widget if it is visible in this window, and otherwise to the
    // window itself.
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel || ziel->window() != &fenster || !ziel->isVisible()) ziel = &fenster;
    Notiere("accelerator " + k.name + " to " + Name(ziel));
    uitest::key(*ziel, k.taste, k.mit);
    return true;
}

}  // namespace zufall
