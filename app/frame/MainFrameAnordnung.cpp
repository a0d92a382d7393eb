// Window > Tile and Window > Cascade of the main window.
#include <QLayout>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>

#include "app/frame/FensterAnordnung.h"
#include "app/frame/MainFrame.h"

namespace {

// The project windows that take part: shown and not minimized.
QList<QMdiSubWindow*> Angeordnete(const QMdiArea& flaeche) {
    QList<QMdiSubWindow*> fenster;
    for (QMdiSubWindow* f : flaeche.subWindowList())
        if (f->isVisible() && !f->isMinimized()) fenster.push_back(f);
    return fenster;
}

QSize Minimum(const QMdiSubWindow& fenster) {
    return fenster.minimumSize().expandedTo(fenster.minimumSizeHint());
}

}  // namespace

void CMainFrame::Nebeneinander() {
    QMdiArea* flaeche = mdiArea();
    const QList<QMdiSubWindow*> fenster = Angeordnete(*flaeche);
    // A maximized project window sets the main window's minimum; leaving that state may
    // have widened the main window, which comes back onto the screen before the tiling.
    for (QMdiSubWindow* f : fenster)
        if (f->isMaximized()) f->showNormal();
    HalteAufBildschirm();
    QSize minimum(0, 0);
    for (const QMdiSubWindow* f : fenster) minimum = minimum.expandedTo(Minimum(*f));
    const std::vector<QRect> kacheln = Kacheln(flaeche->viewport()->size(), minimum, static_cast<int>(fenster.size()));
    for (qsizetype i = 0; i < fenster.size(); ++i) fenster[i]->setGeometry(kacheln[static_cast<std::size_t>(i)]);
}

void CMainFrame::Ueberlappend() {
    HalteAufBildschirm();
    QMdiArea* flaeche = mdiArea();
    flaeche->cascadeSubWindows();
    const QSize groesse = flaeche->viewport()->size();
    for (QMdiSubWindow* f : Angeordnete(*flaeche)) f->setGeometry(InFlaeche(f->geometry(), Minimum(*f), groesse));
}

void CMainFrame::HalteAufBildschirm() {
    QScreen* bildschirm = screen();
    if (!bildschirm || isMaximized() || isFullScreen()) return;
    const QRect verfuegbar = bildschirm->availableGeometry();
    if (verfuegbar.contains(frameGeometry())) return;
    const QSize rahmen = frameGeometry().size() - geometry().size();
    resize(size().boundedTo(verfuegbar.size() - rahmen).expandedTo(minimumSize()));
    const QRect aussen = frameGeometry();
    move(std::clamp(aussen.x(), verfuegbar.left(), std::max(verfuegbar.left(), verfuegbar.right() + 1 - aussen.width())),
         std::clamp(aussen.y(), verfuegbar.top(), std::max(verfuegbar.top(), verfuegbar.bottom() + 1 - aussen.height())));
    // The working area takes its new size now, before the windows are placed in it.
    if (layout()) layout()->activate();
}
