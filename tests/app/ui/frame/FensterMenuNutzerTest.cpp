// Which project the user is in, as the main window tells it: the title names the active
// project after the product ("Varmion - [Berg]"), and the Window menu ends with the open
// project windows, numbered, the active one ticked; choosing one brings it to the front.
// Projects are made with File > New and closed with File > Close.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <string>
#include <utility>

#include "tests/app/ui/ProgrammFixture.h"

namespace {

constexpr int kSchliessen = 57602, kUeberlappend = 57650, kNebeneinander = 57651;

class FensterMenuNutzerTest : public programmtest::ProgrammFixture {
  protected:
    // The Window menu (the one that cascades), or null.
    QMenu* FensterMenu() {
        QAction* ueberlappend = Befehl(kUeberlappend);
        if (!ueberlappend) return nullptr;
        for (QAction* oben : Frame().menuBar()->actions())
            if (oben->menu() && oben->menu()->actions().contains(ueberlappend)) return oben->menu();
        return nullptr;
    }
    // The menu opened as the user opens it: its entries after the last separator, each
    // "text" with a "*" after the ticked one.
    QStringList Liste() {
        QMenu* menu = FensterMenu();
        if (!menu) return {QStringLiteral("no Window menu")};
        menu->popup(Frame().mapToGlobal(QPoint(200, 30)));
        uitest::processEvents();
        QStringList eintraege;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                eintraege.clear();
                continue;
            }
            eintraege.push_back(a->text() + (a->isChecked() ? QStringLiteral("*") : QString()));
        }
        menu->hide();
        return eintraege;
    }
    void Waehle(const QString& text) {
        QMenu* menu = FensterMenu();
        ASSERT_NE(menu, nullptr);
        menu->popup(Frame().mapToGlobal(QPoint(200, 30)));
        uitest::processEvents();
        QAction* eintrag = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == text) eintrag = a;
        ASSERT_NE(eintrag, nullptr) << text.toStdString();
        ASSERT_TRUE(eintrag->isEnabled());
        eintrag->trigger();
        menu->hide();
        uitest::processEvents();
    }
    QString Aktiv() {
        QMdiSubWindow* aktiv = Frame().Arbeitsflaeche()->currentSubWindow();
        return aktiv ? aktiv->windowTitle() : QString();
    }
};

TEST_F(FensterMenuNutzerTest, TitelUndFensterlisteFolgenDemAktivenProjekt) {
    Starte();
    Frame().show();
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Varmion"));

    NeuUeberMenu(QStringLiteral("Alt"));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Varmion - [Alt]"));
    EXPECT_EQ(Liste(), QStringList({QStringLiteral("&1 Alt*")}));
    NeuUeberMenu(QStringLiteral("Berg & Sohn"));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Varmion - [Berg & Sohn]"));
    // The "&" of a name is shown, not taken as an access key.
    EXPECT_EQ(Liste(), QStringList({QStringLiteral("&1 Alt"), QStringLiteral("&2 Berg && Sohn*")}));
    uitest::saveArtifact(Frame(), "window-menu-two-projects");

    // The first project chosen from the list: in front, in the title, ticked.
    Waehle(QStringLiteral("&1 Alt"));
    EXPECT_EQ(Aktiv(), QStringLiteral("Alt"));
    EXPECT_EQ(app->GetAktivesKelvoDoc(true)->GetPathName(), u"Alt");
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Varmion - [Alt]"));
    EXPECT_EQ(Liste(), QStringList({QStringLiteral("&1 Alt*"), QStringLiteral("&2 Berg && Sohn")}));

    // Closed, it leaves the list and the title to the one still open.
    Befehl(kSchliessen)->trigger();
    uitest::processEvents();
    EXPECT_EQ(Aktiv(), QStringLiteral("Berg & Sohn"));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Varmion - [Berg & Sohn]"));
    EXPECT_EQ(Liste(), QStringList({QStringLiteral("&1 Berg && Sohn*")}));
    Befehl(kSchliessen)->trigger();
    uitest::processEvents();
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Varmion"));
    EXPECT_EQ(FensterMenu(), nullptr) << "no Window menu without a project";
}

// Window > Tile and Window > Cascade on a screen narrower than two project windows side by
// side: the main window keeps its size on the screen, and every project window lies inside
// its working area (or at its top left, where the area is smaller than the window can be).
TEST_F(FensterMenuNutzerTest, NebeneinanderUndUeberlappendBleibenAufDemBildschirm) {
    Starte();
    Frame().show();
    const QRect bildschirm = Frame().screen()->availableGeometry();
    // The main window as large as the screen, as far as its minimum allows.
    Frame().setGeometry(bildschirm);
    uitest::processEvents();
    const QSize rahmen = Frame().frameGeometry().size() - Frame().size();
    const QRect erlaubt(bildschirm.topLeft(), bildschirm.size().expandedTo(Frame().minimumSize() + rahmen));
    NeuUeberMenu(QStringLiteral("Alt"));
    NeuUeberMenu(QStringLiteral("Berg"));
    QMdiArea& flaeche = *Frame().Arbeitsflaeche();
    ASSERT_EQ(flaeche.subWindowList().size(), 2);
    const int mindestBreite = flaeche.subWindowList().front()->minimumWidth();
    ASSERT_LT(bildschirm.width(), 2 * mindestBreite) << "the screen must be too narrow for two side by side";

    for (const auto& [befehl, name] : {std::pair{kNebeneinander, "tile"}, {kUeberlappend, "cascade"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Befehl(befehl)->isEnabled());
        Befehl(befehl)->trigger();
        uitest::processEvents();
        EXPECT_TRUE(erlaubt.contains(Frame().frameGeometry()))
            << Frame().frameGeometry().width() << "x" << Frame().frameGeometry().height();
        const QSize viewport = flaeche.viewport()->size();
        for (QMdiSubWindow* fenster : flaeche.subWindowList()) {
            const QSize minimum = fenster->minimumSize().expandedTo(fenster->minimumSizeHint());
            EXPECT_TRUE(QRect(QPoint(0, 0), viewport.expandedTo(minimum)).contains(fenster->geometry()))
                << fenster->windowTitle().toStdString() << " at " << fenster->x() << "," << fenster->y() << " "
                << fenster->width() << "x" << fenster->height() << " in " << viewport.width() << "x"
                << viewport.height();
        }
        uitest::saveArtifact(Frame(), std::string("window-") + name + "-two-projects");
    }
}

}  // namespace
