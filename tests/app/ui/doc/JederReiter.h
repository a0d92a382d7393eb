#pragma once
// Edit > Data in the open project, then each tab of its data sheet clicked in turn, as a
// user looks at every page of a project: a page that cannot show fails the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QTabBar>

#include "app/base/KVSDatenSheet.h"
#include "app/doc/KelvoDoc.h"
#include "tests/support/ui/UiTest.h"

namespace jederreiter {

inline constexpr int kDatenBearbeiten = 32844;  // Edit > Data

// `datenBearbeiten`: the menu's Edit > Data, its enabling renewed.
inline void ZeigeJedenReiter(QAction* datenBearbeiten, CKelvoDoc& dokument) {
    ASSERT_NE(datenBearbeiten, nullptr);
    datenBearbeiten->trigger();
    uitest::processEvents();
    CKVSDatenSheet& sheet = dokument.DatenSheet();
    auto* reiter = sheet.findChild<QTabBar*>();
    ASSERT_TRUE(reiter && sheet.isVisible());
    for (int i = 0; i < reiter->count(); ++i) {
        uitest::click(*reiter, reiter->tabRect(i).center());
        uitest::processEvents();
        EXPECT_EQ(sheet.activeIndex(), i) << reiter->tabText(i).toStdString();
    }
}

}  // namespace jederreiter
