// Help through a desktop launcher that fails only after a few seconds (it started a browser
// that then found nothing): the user pressed F1 in the main window, the program went on
// after its short wait, and the program's own help window still comes with the page once
// the launcher has failed.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTextBrowser>
#include <fstream>

#include "app/shell/HilfeFenster.h"
#include "platform/ui/Desktop.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

namespace fs = std::filesystem;

class SpaeterStarterNutzerTest : public programmtest::ProgrammFixture {};

TEST_F(SpaeterStarterNutzerTest, HilfefensterKommtAuchWennDerStarterSpaetScheitert) {
    // The help pages beside the program, as ./run lays them out.
    for (const auto& eintrag : fs::directory_iterator(VARM_PROGRAM_DIR))
        if (fs::is_directory(eintrag.path() / "html"))
            fs::copy(eintrag.path(), ordner.path() / eintrag.path().filename(), fs::copy_options::recursive);
    testsupport::TempFolder starter;
    std::ofstream(starter.file("xdg-open")) << "#!/bin/sh\n/bin/sleep 4\nexit 3\n";
    fs::permissions(starter.file("xdg-open"), fs::perms::owner_all);
    Starte();
    Frame().show();

    QString gezeigt;
    uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
        auto* hilfe = dynamic_cast<CHilfeFenster*>(&dlg);
        ASSERT_NE(hilfe, nullptr);
        gezeigt = hilfe->Browser().source().fileName();
        hilfe->accept();
    });
    const QByteArray pfad = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(starter.path().string()));
    ui::DesktopService* vorher = ui::installDesktop(nullptr);  // the program's own
    uitest::key(Frame(), Qt::Key_F1);
    // The program answers after its wait; the launcher is still running.
    EXPECT_TRUE(gezeigt.isEmpty());
    QElapsedTimer uhr;
    uhr.start();
    while (gezeigt.isEmpty() && uhr.elapsed() < 10000) uitest::processEvents();
    ui::installDesktop(vorher);
    qputenv("PATH", pfad);
    EXPECT_EQ(gezeigt, QStringLiteral("index.htm"));
    EXPECT_TRUE(BoxTexte().empty());
}

}  // namespace
