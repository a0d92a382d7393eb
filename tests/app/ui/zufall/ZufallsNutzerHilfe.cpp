// The program's own help window: asked for where the user is (the window's Help button or
// F1), and read by following the links of its pages, with the mouse or Tab and Enter.
#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

#include "platform/ui/CommandIds.h"
#include "platform/ui/Window.h"
#include "tests/app/ui/zufall/ZufallsNutzer.h"
#include "tests/app/ui/zufall/ZufallsNutzerNamen.h"
#include "tests/support/ui/UiTest.h"

namespace zufall {

namespace {

// A link found on a help page: where it leads, and a document position inside the link's text
// where a click will land.
struct SVerweis {
    QString ziel;
    int stelle = 0;  // a character of the link's text
};

// Walks every block and fragment of the page and keeps each anchor that has a target, in document
// order; a fragment 10 characters long starting at 40 gives the position 45, its middle.
std::vector<SVerweis> Verweise(const QTextDocument& seite) {
    std::vector<SVerweis> verweise;
    for (QTextBlock block = seite.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment stueck = it.fragment();
            if (stueck.isValid() && stueck.charFormat().isAnchor() && !stueck.charFormat().anchorHref().isEmpty())
                verweise.push_back({stueck.charFormat().anchorHref(), stueck.position() + stueck.length() / 2});
        }
    return verweise;
}

}  // namespace

// Picks one text browser among the window's operable controls, then either tabs through its links
// and presses Enter (30 in 100) or clicks the middle of one chosen link. False when the window has
// no browser or the chosen page has no links.
bool CZufallsNutzer::FolgeVerweis(QWidget& fenster) {
    std::vector<QTextBrowser*> browser;
    for (QWidget* w : Bedienbare(fenster))
        if (auto* b = qobject_cast<QTextBrowser*>(w)) browser.push_back(b);
    if (browser.empty()) return false;
    QTextBrowser& seite = *browser[static_cast<std::size_t>(Zahl(static_cast<int>(browser.size())))];
    const std::vector<SVerweis> verweise = Verweise(*seite.document());
    if (verweise.empty()) return false;
    // A key can follow a link and change or close the window, so each further key first checks
    // that the browser still exists.
    QPointer<QTextBrowser> bleibt(&seite);
    if (Wuerfel(0.3)) {
        // Tab moves from link to link; Enter follows the one that has the focus.
        const int tabs = 1 + Zahl(std::min<int>(static_cast<int>(verweise.size()), 8));
        Notiere("Tab " + std::to_string(tabs) + " times through the links of the help page, then Enter");
        seite.setFocus();
        for (int i = 0; i < tabs && bleibt; ++i) uitest::key(*bleibt, Qt::Key_Tab);
        if (bleibt) uitest::key(*bleibt, Qt::Key_Return);
        return true;
    }
    const SVerweis& verweis = verweise[static_cast<std::size_t>(Zahl(static_cast<int>(verweise.size())))];
    // Placing the cursor on the link and scrolling to it keeps the point inside the visible area;
    // cursorRect is in viewport coordinates, so the click goes to the viewport.
    QTextCursor stelle(seite.document());
    stelle.setPosition(verweis.stelle);
    seite.setTextCursor(stelle);
    seite.ensureCursorVisible();
    const QPoint punkt = seite.cursorRect(stelle).center();
    Notiere("follow the link \"" + Kurz(utf8(verweis.ziel), 60) + "\" of the help page");
    uitest::click(*seite.viewport(), punkt);
    return true;
}

// With a Help button among the window's controls, one is clicked 60 in 100 times; otherwise F1
// goes to the focused widget.
bool CZufallsNutzer::RufeHilfe(QWidget& fenster) {
    std::vector<QWidget*> knoepfe;
    for (QWidget* w : Bedienbare(fenster))
        if (qobject_cast<QAbstractButton*>(w) && (ui::controlId(w) == ui::kIdHilfeBefehl || ui::controlId(w) == ui::kIdHelp))
            knoepfe.push_back(w);
    if (!knoepfe.empty() && Wuerfel(0.6)) {
        QWidget& knopf = *knoepfe[static_cast<std::size_t>(Zahl(static_cast<int>(knoepfe.size())))];
        Notiere("click " + Name(&knopf));
        uitest::click(knopf, knopf.rect().center());
        return true;
    }
    QWidget* ziel = QApplication::focusWidget();
    // With no focus, or focus in another window or hidden, F1 goes to the window itself so that
    // help is still asked for this window.
    if (!ziel || ziel->window() != &fenster || !ziel->isVisible()) ziel = &fenster;
    Notiere("key F1 to " + Name(ziel));
    uitest::key(*ziel, Qt::Key_F1);
    return true;
}

}  // namespace zufall
