#pragma once
// The help pages shown by the program itself, for a desktop that cannot open them: one page
// of the help folder of the user's language in a window of the program, its links followed
// (the folder's pages inside the window, web and mail addresses through the desktop), with
// Back, Forward, Contents and Close.
//
//   CHilfeFenster fenster(ordner / "datentrf.htm", hauptfenster);
//   ui::ModalDriver::runModal(fenster);
#include <QDialog>
#include <QUrl>
#include <filesystem>

class QPushButton;
class QTextBrowser;

class CHilfeFenster : public QDialog {
  public:
    // `programmOrdner`: whose owner's links the pages may follow (empty: the page's folder).
    CHilfeFenster(const std::filesystem::path& seite, QWidget* parent,
                  const std::filesystem::path& programmOrdner = {});

    QTextBrowser& Browser() const { return *m_browser; }
    QPushButton& Zurueck() const { return *m_zurueck; }
    QPushButton& Vor() const { return *m_vor; }
    QPushButton& Inhalt() const { return *m_inhalt; }

  private:
    // A link of the page: a page of the help folder is shown here, anything else goes to
    // the desktop.
    void Folge(const QUrl& ziel);
    // "Help - " and the shown page's title.
    void ZeigeTitel();

    QTextBrowser* m_browser;
    QPushButton* m_zurueck;
    QPushButton* m_vor;
    QPushButton* m_inhalt;
    QUrl m_inhaltsSeite;
};
