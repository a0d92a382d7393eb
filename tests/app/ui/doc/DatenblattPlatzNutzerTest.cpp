// The project's data sheet keeps the place the user gave it: moved and sized as a window
// manager does it, it stays there while the user turns its pages by their tabs, and when he
// closes it and opens it again on another page with a button of the project window.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QWindow>

#include "app/base/KVSDatenSheet.h"
#include "app/doc/KelvoDoc.h"
#include "app/frame/MainFrame.h"
#include "dialogs/KelvoView1.h"
#include "pages/EingabeSeite.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

class DatenblattPlatzNutzerTest : public programmtest::ProgrammFixture {
  protected:
    void Knopf(int id) {
        auto* view = dynamic_cast<CKelvoView1*>(Frame().Arbeitsflaeche()->currentSubWindow()->widget());
        ASSERT_NE(view, nullptr);
        QWidget* knopf = ui::child(view, id);
        ASSERT_NE(knopf, nullptr) << id;
        ASSERT_TRUE(knopf->isEnabled()) << id;
        uitest::click(*knopf, knopf->rect().center());
        uitest::processEvents();
    }
};

TEST_F(DatenblattPlatzNutzerTest, BlattBleibtWoDerNutzerEsHinstellt) {
    Starte();
    Frame().show();
    CKelvoDoc& doc = OeffneUeberMenu(Projekt(u"ground probe monovalent"));
    Knopf(CKelvoView1::kIdcProjektDaten);
    CKVSDatenSheet& sheet = doc.DatenSheet();
    ASSERT_TRUE(sheet.isVisible());
    ASSERT_GE(sheet.pageCount(), 4);

    // Moved and made larger by the user, through the window system as a window manager does.
    QWindow* fenster = sheet.windowHandle();
    ASSERT_NE(fenster, nullptr);
    const QRect platz(QPoint(37, 53), sheet.size() + QSize(60, 40));
    fenster->setGeometry(platz);
    uitest::processEvents();
    ASSERT_EQ(sheet.geometry(), platz);

    // Every page by its tab, and back to the first.
    auto* tabs = sheet.findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    for (int i : {1, 2, 3, 4, 5, 6, 0}) {
        if (i >= tabs->count()) continue;
        SCOPED_TRACE(i);
        uitest::click(*tabs, tabs->tabRect(i).center());
        uitest::processEvents();
        ASSERT_EQ(sheet.activeIndex(), i);
        EXPECT_EQ(sheet.geometry(), platz);
    }

    // Closed with the page's Close, and opened again on the heat-source page and the
    // building page by the project window's buttons.
    for (int knopf : {CKelvoView1::kIdcQuellDaten, CKelvoView1::kIdcHausDaten}) {
        SCOPED_TRACE(knopf);
        QWidget* schliessen = ui::child(sheet.activePage(), CEingabeSeite::kIdSchliessen);
        ASSERT_NE(schliessen, nullptr);
        uitest::click(*schliessen, {5, 5});
        uitest::processEvents();
        ASSERT_FALSE(sheet.isVisible());
        Knopf(knopf);
        ASSERT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.geometry(), platz);
    }
    uitest::saveArtifact(sheet, "data-sheet-kept-place");
}

}  // namespace
