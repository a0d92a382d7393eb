/*
 * Keeps the project-window entries at the end of the Window menu in step with the client. The
 * constructor ties the client's activation and the menu's opening to Fuelle, which throws away the
 * last entries and adds a separator plus one checkable entry per window, in creation order.
 */
#include "app/frame/FensterListe.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {
constexpr int kMitZugriffstaste = 9;  // the entries 1..9 carry their number as access key
}  // namespace

CFensterListe::CFensterListe(QMdiArea& flaeche, QMenu& menu) : QObject(&menu), m_flaeche(&flaeche), m_menu(menu) {
    connect(&flaeche, &QMdiArea::subWindowActivated, this, [this] { Fuelle(); });
    connect(&menu, &QMenu::aboutToShow, this, [this] { Fuelle(); });
    Fuelle();
}

void CFensterListe::Fuelle() {
    for (QAction* a : m_eintraege) {
        m_menu.removeAction(a);
        // Uses deleteLater, not delete: choosing an entry activates its window, the client's
        // activation signal runs Fuelle again, and the action is still inside its own triggered
        // signal.
        a->deleteLater();
    }
    m_eintraege.clear();
    if (!m_flaeche) return;
    const QList<QMdiSubWindow*> fenster = m_flaeche->subWindowList(QMdiArea::CreationOrder);
    if (fenster.isEmpty()) return;
    m_eintraege.push_back(m_menu.addSeparator());
    QMdiSubWindow* aktiv = m_flaeche->currentSubWindow();
    int nummer = 0;
    for (QMdiSubWindow* f : fenster) {
        ++nummer;
        // A "&" of the project's name is a letter, not an access key.
        QString name = f->windowTitle();
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        // With twelve windows, entries 1 to 9 read "&1 Name" and so on, while entries 10 to 12
        // carry no access key.
        const QString text = nummer <= kMitZugriffstaste ? QStringLiteral("&%1 %2").arg(nummer).arg(name)
                                                         : QStringLiteral("%1 %2").arg(nummer).arg(name);
        QAction* eintrag = m_menu.addAction(text);
        eintrag->setCheckable(true);
        eintrag->setChecked(f == aktiv);
        QPointer<QMdiSubWindow> ziel(f);
        connect(eintrag, &QAction::triggered, this, [this, ziel] {
            if (!ziel || !m_flaeche) return;
            m_flaeche->setActiveSubWindow(ziel);
            ziel->raise();
        });
        m_eintraege.push_back(eintrag);
    }
}
