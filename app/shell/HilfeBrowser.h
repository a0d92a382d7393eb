#pragma once
// The browser of the program's own help window. Every page it loads (the first one, a
// followed link, Back and Forward) is read as the program reads the files of its folder:
// only a regular file of the help folder, reached through no link that another user of a
// shared program folder made (the owner of the program folder judges, not the owner of a
// folder on the way), read in the same walk without waiting on a FIFO. In place of a page
// that is refused the browser shows why.
//
//   CHilfeBrowser browser(hilfeOrdner, programmOrdner, parent);
//   browser.setSource(QUrl::fromLocalFile(".../index.htm"));
#include <QTextBrowser>
#include <filesystem>
#include <string>

#include "platform/files/DateiWeg.h"

// "The help page\n%s\nis not shown: it is reached through a link that another user made."
inline constexpr unsigned kTextHilfeFremd = 7399;

class CHilfeBrowser : public QTextBrowser {
  public:
    // Links on the way are followed by the rule of the program working in `programmOrdner`
    // (empty: the help folder), not by the owner of a folder another user put there.
    CHilfeBrowser(std::filesystem::path hilfeOrdner, const std::filesystem::path& programmOrdner,
                  QWidget* parent);

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    // Reads the page: empty, else why it is not shown.
    std::string Lies(const std::string& pfad, std::string& bytes) const;

    std::filesystem::path m_hilfeOrdner;
    platform::SLinkRegel m_regel;
};
