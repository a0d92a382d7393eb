/*
 * Checks the UI layer's desktop services, common dialogs, message boxes and menus, partly through
 * recording hooks and partly against live Qt widgets. Several tests read what uitest::desktop()
 * captured: opened URLs, started programs, wait-cursor changes and the clipboard. Others script
 * dialogs through uitest::dialogs(). Where real behavior is needed, a test swaps a global service
 * and puts it back at its end: installDesktop(nullptr) with a narrowed PATH runs a script
 * launcher, CommonDialogs::install(nullptr) shows Qt's own file dialog, and
 * ModalDriver::install({}) lets a box run in Qt's modal loop. Each install call returns the
 * service it replaced, and the test reinstalls that one so later tests find the harness unchanged.
 */
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <utility>
#include <gtest/gtest.h>

#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/QtMessageBoxPresenter.h"
#include "platform/ui/ToolkitLanguage.h"
#include "platform/ui/Words.h"
#include "tests/support/Sprachmodul.h"
#include "tests/support/ui/RecordingDesktop.h"
#include "tests/support/ui/ScriptedDialogs.h"
#include "tests/support/ui/UiTest.h"

namespace {

using namespace ui;

// Uses the uitest::Fixture base as it is, with no setup of its own.
class Services : public uitest::Fixture {};

// Each target reaches the desktop as one URL. Web and mail schemes are kept, a plain path becomes
// a local-file URL with its text unchanged, and the empty target returns false and records
// nothing.
TEST_F(Services, ShellOpenKeepsTheTargetOneArgument) {
    auto& d = uitest::desktop();
    EXPECT_TRUE(Shell::open(u"https://example.org/a b?x=1"));
    EXPECT_TRUE(Shell::open(u"mailto:info@example.org"));
    EXPECT_TRUE(Shell::open(u"/tmp/report; rm -rf ~.htm"));  // a file name, never a command
    EXPECT_FALSE(Shell::open(u""));
    ASSERT_EQ(d.opened.size(), 3u);
    EXPECT_EQ(d.opened[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(d.opened[1].scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(d.opened[2].isLocalFile());
    EXPECT_EQ(d.opened[2].toLocalFile(), QStringLiteral("/tmp/report; rm -rf ~.htm"));

    // Arguments go as a list, so the path with a blank arrives as one element.
    Shell::start(-1, "/usr/bin/prog", {u"/data/my file.doc"});
    ASSERT_EQ(d.started.size(), 1u);
    EXPECT_EQ(d.started[0].second, QStringList{QStringLiteral("/data/my file.doc")});
}

// Topics are looked up as <topic>.htm in the html folder the test builds beside the help file. A
// missing topic, and one whose name climbs out of that folder, both open index.htm.
TEST_F(Services, HelpOpensTheTopicPageOrTheContents) {
    QTemporaryDir dir;
    const std::filesystem::path chm = dir.filePath(QStringLiteral("Varmion.chm")).toStdString();
    const std::filesystem::path html = chm.parent_path() / "Varmion" / "html";
    std::filesystem::create_directories(html);
    // Only options.htm exists. index.htm is never written, yet it is opened, so the contents page
    // is chosen without checking that the file exists.
    std::ofstream(html / "options.htm") << "<html></html>";
    auto& d = uitest::desktop();
    HelpViewer::showTopic(chm, u"options");
    HelpViewer::showTopic(chm, u"missing");
    HelpViewer::showTopic(chm, u"../../etc/passwd");
    ASSERT_EQ(d.opened.size(), 3u);
    EXPECT_EQ(d.opened[0].toLocalFile().toStdString(), (html / "options.htm").string());
    EXPECT_EQ(d.opened[1].toLocalFile().toStdString(), (html / "index.htm").string());
    EXPECT_EQ(d.opened[2].toLocalFile().toStdString(), (html / "index.htm").string());
}

// A local page goes to the desktop's launcher, and its verdict counts: a launcher that
// finds no browser exits 3 after starting fine, and none at all opens nothing. One that
// still runs after a few seconds has started the browser and waits for it.
TEST_F(Services, ALocalPageIsOpenedAsTheLauncherAnswers) {
    QTemporaryDir dir;
    const std::filesystem::path wurzel = dir.path().toStdString();
    const std::filesystem::path log = wurzel / "launched.log";
    const std::filesystem::path page = wurzel / "a page.htm";
    std::ofstream(page) << "<html></html>";
    const struct {
        const char* name;
        const char* script;  // the launcher's last line; none: no launcher on PATH
        bool opened;
    } faelle[] = {
        {"opens", "exit 0", true},
        {"finds no browser", "exit 3", false},
        {"no launcher", nullptr, false},
        {"runs the browser itself", "/bin/sleep 5", true},
    };
    const QByteArray pfad = qgetenv("PATH");
    // With nullptr installed, openUrl really starts whatever launcher PATH finds. The returned
    // service is restored after the loop.
    DesktopService* vorher = installDesktop(nullptr);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case gets its own folder and PATH is narrowed to it alone, so the "no launcher"
        // case finds none.
        const std::filesystem::path bin = wurzel / f.name;
        std::filesystem::create_directories(bin);
        if (f.script) {
            // The script appends its first argument to the log and then runs the case's last line;
            // the log shows which page the launcher was given.
            std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << log.string() << "'\n"
                                            << f.script << "\n";
            // owner_all includes execute, which lets the script be run as a program.
            std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        }
        // Removed first, so a case that launches nothing reads an empty line rather than an
        // earlier case's entry.
        std::filesystem::remove(log);
        qputenv("PATH", QByteArray::fromStdString(bin.string()));
        // Exit 0 gives true, exit 3 gives false, no launcher gives false, and a launcher still
        // running after the wait gives true.
        EXPECT_EQ(desktop().openUrl(QUrl::fromLocalFile(QString::fromStdString(page.string()))), f.opened);
        std::ifstream ein(log);
        std::string zeile;
        std::getline(ein, zeile);
        EXPECT_EQ(zeile, f.script ? page.string() : std::string());
    }
    qputenv("PATH", pfad);
    installDesktop(vorher);
}

// A launcher still running after the wait is awaited to its end without holding the
// program: one that then fails (it ran a browser that found nothing) is told to the caller,
// who shows the page another way; one that then succeeds is not.
TEST_F(Services, ALauncherThatFailsLateIsStillHeard) {
    QTemporaryDir dir;
    const std::filesystem::path page = std::filesystem::path(dir.path().toStdString()) / "page.htm";
    std::ofstream(page) << "<html></html>";
    const QByteArray pfad = qgetenv("PATH");
    DesktopService* vorher = installDesktop(nullptr);
    // Each launcher sleeps 3.5 s before it exits, and openUrl returns true while it still runs;
    // the exit code can only reach the caller later.
    for (const auto& [ende, scheitert] : {std::pair{"exit 3", true}, {"exit 0", false}}) {
        SCOPED_TRACE(ende);
        // ende[5] is the digit in "exit 3" or "exit 0", giving each case its own folder.
        const std::filesystem::path bin = std::filesystem::path(dir.path().toStdString()) / (ende[5] == '3' ? "3" : "0");
        std::filesystem::create_directories(bin);
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\n/bin/sleep 3.5\n" << ende << "\n";
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        qputenv("PATH", QByteArray::fromStdString(bin.string()));
        // Passed to openUrl as the callback's context object; it is destroyed at the end of the
        // iteration.
        QObject kontext;
        int gescheitert = 0;
        EXPECT_TRUE(desktop().openUrl(QUrl::fromLocalFile(QString::fromStdString(page.string())), &kontext,
                                      [&] { ++gescheitert; }));
        // Right after the call the callback has not run: a late failure is reported later, from
        // the event loop.
        EXPECT_EQ(gescheitert, 0);
        QElapsedTimer uhr;
        uhr.start();
        while (gescheitert == 0 && uhr.elapsed() < 2000) uitest::processEvents();
        EXPECT_EQ(gescheitert, scheitert ? 1 : 0);
    }
    qputenv("PATH", pfad);
    installDesktop(vorher);
}

// Nested wait cursors switch only once: the desktop sees one on, when the outer one starts, and
// one off, when it ends.
TEST_F(Services, WaitCursorNestsAndClipboardTakesTheImage) {
    {
        WaitCursor outer;
        WaitCursor inner;
    }
    EXPECT_EQ(uitest::desktop().waitCursor, (std::vector<bool>{true, false}));
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::blue);
    EXPECT_TRUE(Clipboard::setImage(img));
    EXPECT_EQ(uitest::desktop().clipboard, img);
}

TEST_F(Services, CommonDialogFiltersAndDefaultExtension) {
    // Pipe-separated description and pattern pairs become Qt filters: ';' lists become space
    // lists, "*.*" becomes "*", and the empty pair at the end closes the list.
    EXPECT_EQ(qtFilter(u"Bitmap |*.bmp|"), QStringLiteral("Bitmap (*.bmp)"));
    EXPECT_EQ(qtFilter(u"Text|*.txt;*.csv|All files|*.*||"),
              QStringLiteral("Text (*.txt *.csv);;All files (*)"));
    // Patterns the description names already are not named twice; other words in
    // parentheses stay.
    EXPECT_EQ(qtFilter(u"Pictures (*.bmp; *.png)|*.bmp;*.png|All Files (*.*)|*.*||"),
              QStringLiteral("Pictures (*.bmp *.png);;All Files (*)"));
    EXPECT_EQ(qtFilter(u"Report (Word)|*.doc|"), QStringLiteral("Report (Word) (*.doc)"));
    // The lower-cased default extension is added only when the name has none.
    EXPECT_EQ(withDefaultExtension(u"/tmp/Chart", u"BMP"), u"/tmp/Chart.bmp");
    EXPECT_EQ(withDefaultExtension(u"/tmp/Chart.png", u"BMP"), u"/tmp/Chart.png");
    // The scripted answer to the next file dialog; the request itself is recorded and read back
    // below.
    uitest::dialogs().expectFile(u"/tmp/x.bmp");
    FileDialogRequest r;
    r.save = true;
    r.title = u"Save chart";
    EXPECT_EQ(CommonDialogs::file(r), std::optional<std::u16string>(u"/tmp/x.bmp"));
    EXPECT_EQ(uitest::dialogs().fileRequests().at(0).title, u"Save chart");
}

TEST_F(Services, QtMessageBoxAnswersTheButtonPressed) {
    QtMessageBoxPresenter presenter;
    for (auto [button, answer] : {std::pair{QMessageBox::No, platform::id::NO},
                                  std::pair{QMessageBox::Yes, platform::id::YES}}) {
        // button = button copies the structured binding, because a lambda cannot capture one
        // directly before C++20.
        uitest::dialogs().expectDialog(u"Varmion", [button = button](QDialog& d) {
            auto& box = static_cast<QMessageBox&>(d);
            EXPECT_EQ(box.text(), QStringLiteral("Save the project?"));
            EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::No));  // DEFBUTTON2
            uitest::saveArtifact(box, "messagebox-yes-no");
            box.button(button)->click();
        });
        // The script presses No and then Yes in turn, so each run checks that the button pressed
        // maps to its id.
        EXPECT_EQ(presenter.present({u"Save the project?", u"Varmion",
                                     platform::mb::YESNO | platform::mb::ICONQUESTION |
                                         platform::mb::DEFBUTTON2}),
                  answer);
    }
}

// The buttons speak the program's language: German words with the German table loaded.
TEST_F(Services, QtMessageBoxButtonsInTheProgramsLanguage) {
    QtMessageBoxPresenter presenter;
    // Every module whose file name lacks "eng" must give these German button words.
    for (const auto& modul : testsupport::AusgelieferteSprachModule()) {
        if (modul.datei.find("eng") != std::string::npos) continue;
        ASSERT_TRUE(testsupport::LadeSprache(modul));
        uitest::dialogs().expectDialog(u"Varmion", [](QDialog& d) {
            auto& box = static_cast<QMessageBox&>(d);
            EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
            EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
            EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
            uitest::saveArtifact(box, "messagebox-de");
            box.button(QMessageBox::No)->click();
        });
        EXPECT_EQ(presenter.present({u"Projekt speichern?", u"Varmion",
                                     platform::mb::YESNOCANCEL | platform::mb::ICONQUESTION}),
                  platform::id::NO);
    }
    testsupport::LadeSprache();
}

// Before a language table is loaded (a start that fails early) the layer's buttons take
// the toolkit's words instead of "Msg: 61730"; with the table, the table's.
TEST_F(Services, ButtonsWithoutALanguageTakeTheToolkitsWords) {
    // Has no text for any id, so every button falls back to the toolkit's words.
    struct OhneSprache : WordSource {
        std::optional<std::u16string> text(unsigned) const override { return std::nullopt; }
        std::u16string caption() const override { return u"Application"; }
    } ohne;
    // Answers only two ids. The cases show these are the ones the OK and Cancel labels ask for,
    // while Apply keeps the toolkit's word.
    struct Deutsch : WordSource {
        std::optional<std::u16string> text(unsigned id) const override {
            if (id == 61730) return u"Gut";
            if (id == 61731) return u"Lieber nicht";
            return std::nullopt;
        }
        std::u16string caption() const override { return u"Programm"; }
    } deutsch;
    const struct {
        const WordSource* woerter;
        QString ok, abbrechen, uebernehmen;
    } cases[] = {
        {&ohne, QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Apply")},
        {&deutsch, QStringLiteral("Gut"), QStringLiteral("Lieber nicht"), QStringLiteral("Apply")},
    };
    QtMessageBoxPresenter presenter;
    for (const auto& c : cases) {
        // setWordSource returns the source it replaced, which is put back at the end of the
        // iteration.
        const WordSource* vorher = setWordSource(c.woerter);
        uitest::dialogs().expectDialog(u"Application", [&](QDialog& d) {
            auto& box = static_cast<QMessageBox&>(d);
            EXPECT_EQ(box.button(QMessageBox::Ok)->text(), c.ok);
            EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), c.abbrechen);
            box.button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(presenter.present({u"Cannot initialize", u"Application", platform::mb::OKCANCEL}),
                  platform::id::OK);
        // A sheet built hidden must show the same labels as the box, so boxes and sheets look up
        // their words alike.
        PropertySheet sheet(u"Options");
        sheet.createModeless(false);
        EXPECT_EQ(qobject_cast<QPushButton*>(child(&sheet, kIdOk))->text(), c.ok);
        EXPECT_EQ(qobject_cast<QPushButton*>(child(&sheet, kIdCancel))->text(), c.abbrechen);
        EXPECT_EQ(qobject_cast<QPushButton*>(child(&sheet, kIdApply))->text(), c.uebernehmen);
        setWordSource(vorher);
    }
}

// The toolkit's own dialogs speak the language chosen last: the folder chooser as the
// desktop shows it, in German, then in English again, and in English for a language the
// system has no translation of.
TEST_F(Services, FolderChooserSpeaksTheToolkitLanguage) {
    const struct {
        std::u16string_view sprache;
        bool uebersetzt;
        QString abbrechen, suchenIn;
    } cases[] = {
        {u"de", true, QStringLiteral("Abbrechen"), QStringLiteral("Suchen in:")},
        {u"en", true, QStringLiteral("Cancel"), QStringLiteral("Look in:")},
        {u"de", true, QStringLiteral("Abbrechen"), QStringLiteral("Suchen in:")},
        {u"xx", false, QStringLiteral("Cancel"), QStringLiteral("Look in:")},
    };
    // With nullptr installed, CommonDialogs shows Qt's own QFileDialog instead of the scripted
    // presenter.
    CommonDialogPresenter* vorher = CommonDialogs::install(nullptr);
    for (const auto& c : cases) {
        // Returns whether a translation was found. "xx" has none, and the dialog falls back to
        // English words.
        EXPECT_EQ(useToolkitLanguage(c.sprache), c.uebersetzt);
        QString abbrechen, suchenIn;
        // A zero timeout runs once the folder dialog's modal loop is running, so activeModalWidget
        // is that dialog.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            uitest::saveArtifact(*dialog, "folder-chooser-" + QString::fromStdU16String(
                                                                  std::u16string(c.sprache))
                                                                  .toStdString());
            abbrechen = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
            // If no label has this object name, suchenIn stays empty and the comparison below
            // fails.
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel")))
                suchenIn = label->text();
            dialog->reject();
        });
        // The dialog is rejected, so no folder comes back.
        EXPECT_FALSE(CommonDialogs::folder(u"Backup", u"").has_value());
        EXPECT_EQ(abbrechen, c.abbrechen);
        EXPECT_EQ(suchenIn, c.suchenIn);
    }
    useToolkitLanguage(u"");
    CommonDialogs::install(vorher);
}

// Escape never confirms: Cancel where there is one, else No, else the only answer.
TEST_F(Services, QtMessageBoxEscapeIsTheSafeAnswer) {
    QtMessageBoxPresenter presenter;
    const struct {
        uint32_t style;
        int answer;
    } cases[] = {
        {platform::mb::YESNO, platform::id::NO},  // default Yes
        {platform::mb::YESNOCANCEL, platform::id::CANCEL},
        {platform::mb::OKCANCEL, platform::id::CANCEL},
        {platform::mb::OK, platform::id::OK},
    };
    for (const auto& c : cases) {
        // Escape is sent to the box itself. The answer must be Cancel, else No, else the only
        // button, whatever the default button is.
        uitest::dialogs().expectDialog(u"Varmion", [](QDialog& d) { uitest::key(d, Qt::Key_Escape); });
        EXPECT_EQ(presenter.present({u"Really exit?", u"Varmion", c.style}), c.answer) << c.style;
    }
}

// A box raised just as the window that was active closes (a wizard's Finish, the end of a
// dialog) is still shown and waits for its answer. It runs in Qt's own modal loop here, not
// the harness's script: a box made the window's child would be deleted with the window
// while it waits.
TEST_F(Services, QtMessageBoxWaitsWhenTheActiveDialogCloses) {
    enum class Ende { DavorVersteckt, WaehrendDesKastens, WaehrendDesKastensGeloescht };
    // Installs an empty runner so boxes run in Qt's own modal loop, and puts the previous runner
    // back on destruction, even when an ASSERT leaves the test early.
    struct EchteSchleife {
        ModalDriver::Runner vorher = ModalDriver::install({});
        ~EchteSchleife() { ModalDriver::install(vorher); }
    } echteSchleife;
    QtMessageBoxPresenter presenter;
    for (Ende ende : {Ende::DavorVersteckt, Ende::WaehrendDesKastens, Ende::WaehrendDesKastensGeloescht}) {
        // Made on the heap because one case deletes it while the box waits.
        auto* dialog = new QDialog;
        // The QPointer becomes null if the dialog is deleted, so the delete at the end of the
        // iteration skips a dialog that is already gone.
        QPointer<QDialog> wache(dialog);
        dialog->setWindowTitle(QStringLiteral("Wizard"));
        dialog->show();
        dialog->activateWindow();
        uitest::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), dialog);
        // First case: the dialog is finished before the box is raised.
        if (ende == Ende::DavorVersteckt) dialog->done(QDialog::Accepted);

        // Ends the dialog once the box is up (the modal loop runs the queued call), then
        // answers the box with a real click, if it is still there to click.
        bool gesehen = false;
        // Both timers fire inside the box's modal loop. klicken is started from schliessen, so the
        // click always comes after the dialog has been closed or deleted.
        QTimer schliessen, klicken;
        schliessen.setSingleShot(true);
        klicken.setSingleShot(true);
        QObject::connect(&schliessen, &QTimer::timeout, [&] {
            // While its window is open, the box starts over that window's middle.
            if (ende != Ende::DavorVersteckt) {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (qobject_cast<QMessageBox*>(w) && w->isVisible()) {
                        // A difference of up to 2 pixels allows for halves rounded on each side.
                        EXPECT_LE((w->frameGeometry().center() - dialog->frameGeometry().center())
                                      .manhattanLength(), 2);  // rounding of halves
                    }
                }
            }
            if (ende == Ende::WaehrendDesKastens) dialog->done(QDialog::Accepted);
            if (ende == Ende::WaehrendDesKastensGeloescht) delete dialog;
            // The click is queued, not made here, so the closing is handled before the box is
            // answered.
            klicken.start(0);
        });
        QObject::connect(&klicken, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                gesehen = true;
                EXPECT_EQ(box->text(), QStringLiteral("Check the pumps."));
                QAbstractButton* ok = box->button(QMessageBox::Ok);
                uitest::click(*ok, ok->rect().center());
            }
        });
        schliessen.start(0);
        // OK and Cancel: an unanswered box would give Cancel.
        EXPECT_EQ(presenter.present({u"Check the pumps.", u"Design", platform::mb::OKCANCEL}),
                  platform::id::OK)
            << static_cast<int>(ende);
        EXPECT_TRUE(gesehen) << static_cast<int>(ende);
        // Deletes the dialog unless that case already did, in which case data() is null.
        delete wache.data();
    }
}

TEST_F(Services, MenusFromIdsRunThroughTheRouter) {
    // Menu 90128 has File, holding New, an entry without text and Exit, and Help, holding About.
    registerMenu({90128,
                  {{0, 0, u"&File", {{57600, 0, u"&New"}, {0, 0, u"", {}, true}, {57665, 0, u"E&xit"}}},
                   {0, 0, u"&Help", {{57664, 0, u"&About"}}}}});
    // Handles only 57600 and 57665, and marks only those two as enabled in the update pass.
    struct Frame : CommandTarget {
        std::vector<int> ran;
        bool onCommand(int id) override {
            if (id != 57600 && id != 57665) return false;
            ran.push_back(id);
            return true;
        }
        bool onUpdateCommand(int id, CommandState&) override { return id == 57600 || id == 57665; }
    } frame;
    CommandRouter router;
    // The router asks this function for its target list when it routes or updates a command.
    router.setChain([&] { return std::vector<CommandTarget*>{&frame}; });
    QWidget window;
    QMenuBar* bar = buildMenuBar(90128, router, &window);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->actions().size(), 2);
    QAction* about = findAction(bar, 57664);
    ASSERT_NE(about, nullptr);
    QMenu* help = bar->actions()[1]->menu();
    // Emitting aboutToShow runs the update pass; About is disabled because no target claims it.
    emit help->aboutToShow();
    EXPECT_FALSE(about->isEnabled());  // nobody handles it
    // Triggering the action routes 57600 to frame.
    findAction(bar, 57600)->trigger();
    const Accelerator keys[] = {{Qt::Key_Q, Qt::ControlModifier, 57665}};
    // Binds Ctrl+Q to 57665 on the window through the same router.
    installAccelerators(window, keys, router);
    window.show();
    QApplication::setActiveWindow(&window);
    window.setFocus();
    // The window must be active and focused for the key to reach the accelerator.
    uitest::key(window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(frame.ran, (std::vector<int>{57600, 57665}));
    // An unregistered menu id gives nullptr.
    EXPECT_EQ(buildMenuBar(4711, router, &window), nullptr);
    // The popup is deleted here by the caller.
    delete buildPopup(90128, 1, router, &window);
}

}  // namespace
