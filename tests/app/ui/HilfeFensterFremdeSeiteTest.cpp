// The program's own help window in a program folder that other users may write: a page
// that another user replaced since it was shown (by a FIFO, a folder, a link of theirs) is
// not read through what lies there when the user goes Back to it. The window answers at
// once and shows why the page is missing; the user's own link is still followed.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "app/shell/HilfeFenster.h"
#include "tests/app/ui/FifoWaechter.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/ui/UiTest.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kAndererBenutzer = 61002;

enum class Art { Fifo, Ordner, FremderLink, Fehlt, EigenerLink };

struct Fall {
    const char* name;
    Art art;
    bool brauchtRoot;  // a link of another user is made as root
    std::u16string erwartet;  // the page's text; %p stands for the page's path
};

class HilfeFensterFremdeSeiteTest : public uitest::Fixture {
  protected:
    HilfeFensterFremdeSeiteTest() {
        fs::create_directory(hilfe);
        testsupport::WriteFileBytes(index, R"(<html><head><title>Inhalt</title></head><body><p><a href="b.htm">Weiter</a></p></body></html>)");
        testsupport::WriteFileBytes(hilfe / "b.htm", "<html><head><title>Zweite</title></head><body>Seite B</body></html>");
        testsupport::WriteFileBytes(ordner.file("geheim.htm"), "<html><body>Geheim</body></html>");
        testsupport::WriteFileBytes(ordner.file("eigene.htm"), "<html><body>Eigene Seite</body></html>");
    }
    // The link "Weiter" clicked as the user clicks it.
    static void KlickeLink(QTextBrowser& browser) {
        QTextCursor suche = browser.document()->find(QStringLiteral("Weiter"));
        ASSERT_FALSE(suche.isNull());
        suche.setPosition(suche.selectionStart() + 2);
        uitest::click(*browser.viewport(), browser.cursorRect(suche).center());
        uitest::processEvents();
    }
    void Lege(Art art) {
        fs::remove(index);
        switch (art) {
            case Art::Fifo: ASSERT_EQ(::mkfifo(index.c_str(), 0644), 0); break;
            case Art::Ordner: fs::create_directory(index); break;
            case Art::FremderLink:
                fs::create_symlink(ordner.file("geheim.htm"), index);
                ASSERT_EQ(::lchown(index.c_str(), kAndererBenutzer, kAndererBenutzer), 0);
                break;
            case Art::Fehlt: break;
            case Art::EigenerLink: fs::create_symlink(ordner.file("eigene.htm"), index); break;
        }
    }

    testsupport::TempFolder ordner;
    fs::path hilfe = ordner.path() / "html";
    fs::path index = hilfe / "index.htm";
};

TEST_F(HilfeFensterFremdeSeiteTest, ZurueckZuEinerErsetztenSeite) {
    const Fall faelle[] = {
        {"a FIFO", Art::Fifo, false, u"Cannot read %p: it is not a regular file"},
        {"a folder", Art::Ordner, false, u"Cannot read %p: it is a folder"},
        {"another user's link", Art::FremderLink, true,
         u"The help page\n%p\nis not shown: it is reached through a link that another user made."},
        {"nothing", Art::Fehlt, false, u"File not found: %p"},
        {"the user's own link", Art::EigenerLink, false, u"Eigene Seite"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        if (fall.brauchtRoot && ::geteuid() != 0) continue;
        fs::remove_all(index);
        testsupport::WriteFileBytes(index, R"(<html><head><title>Inhalt</title></head><body><p><a href="b.htm">Weiter</a></p></body></html>)");
        CHilfeFenster fenster(index, nullptr);
        fenster.show();
        uitest::processEvents();
        QTextBrowser& browser = fenster.Browser();
        KlickeLink(browser);
        ASSERT_EQ(browser.source().fileName(), QStringLiteral("b.htm"));
        Lege(fall.art);
        if (HasFatalFailure()) return;
        bool eingegriffen = false;
        {
            const fifowaechter::Waechter waechter(index);
            uitest::click(fenster.Zurueck(), {5, 5});
            eingegriffen = waechter.Eingegriffen();
        }
        EXPECT_FALSE(eingegriffen) << "the window waited on what lies at the page's path";
        EXPECT_EQ(browser.source().toLocalFile().toStdString(), index.string());
        QString erwartet = QString::fromStdU16String(fall.erwartet);
        erwartet.replace(QStringLiteral("%p"), QString::fromStdString(index.string()));
        EXPECT_EQ(browser.toPlainText().toStdString(), erwartet.toStdString());
        // What lies there is as it was put.
        struct stat info {};
        EXPECT_EQ(::lstat(index.c_str(), &info), fall.art == Art::Fehlt ? -1 : 0);
        fenster.accept();
    }
    EXPECT_EQ(testsupport::ReadFileBytes(ordner.file("geheim.htm")), "<html><body>Geheim</body></html>");
}

}  // namespace
