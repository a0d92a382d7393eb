#pragma once
// The browser of the program's own help window. Every page it loads (the first one, a
// followed link, Back and Forward) is read as the program reads the files of its folder:
// only a regular file of the help folder, reached through no link that another user of a
// shared program folder made, read without following a link at its end or waiting on a
// FIFO. In place of a page that is refused the browser shows why.
//
//   CHilfeBrowser browser(hilfeOrdner, parent);
//   browser.setSource(QUrl::fromLocalFile(".../index.htm"));
#include <QTextBrowser>
#include <filesystem>
#include <string>

// "The help page\n%s\nis not shown: it is reached through a link that another user made."
inline constexpr unsigned kTextHilfeFremd = 7399;

class CHilfeBrowser : public QTextBrowser {
  public:
    CHilfeBrowser(std::filesystem::path hilfeOrdner, QWidget* parent);

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    static std::string Grund(const std::string& pfad);

    std::filesystem::path m_hilfeOrdner;
};
