#pragma once
// The list of the open project windows at the end of the Window menu: numbered entries
// after a separator, the active window ticked; choosing one brings it to the front. The
// list follows the windows as they open, close and take turns.
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMdiArea;
class QMenu;

class CFensterListe : public QObject {
  public:
    // Lives as long as the menu it fills.
    CFensterListe(QMdiArea& flaeche, QMenu& menu);

    // Renews the entries from the windows of the client.
    void Fuelle();

  private:
    QPointer<QMdiArea> m_flaeche;
    QMenu& m_menu;
    QList<QAction*> m_eintraege;
};
