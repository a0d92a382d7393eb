#pragma once
// Annual evaluation through its menu command as the planner opens it: its window read and
// closed with OK, and every box on the way noted. Whether the heat pump heated is read from
// the window's electricity for heating: a year that finds no heating need shows none.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QRegularExpression>

#include <string>
#include <vector>

#include "app/doc/AuswertDlgLogik.h"
#include "tests/app/ui/doc/AuslegungNutzerFixture.h"
#include "tests/support/ui/ScriptedDialogs.h"
#include "tests/support/ui/UiTest.h"

namespace jahresauswertung {

struct SJahr {
    bool fenster = false;
    bool geheizt = false;  // the heat pump's electricity for heating is more than nothing
    std::vector<std::u16string> boxen;
};

inline SJahr Zeige(QAction* befehl) {
    SJahr jahr;
    auslegungtest::AlleBoxen boxen;
    uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
        jahr.fenster = true;
        const QString strom = QString::fromStdU16String(ui::childText(&dlg, CAuswertDlgLogik::kIdStromHeiz));
        jahr.geheizt = strom.contains(QRegularExpression(QStringLiteral("[1-9]")));
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    EXPECT_NE(befehl, nullptr);
    if (befehl) befehl->trigger();
    uitest::processEvents();
    jahr.boxen = boxen.texte;
    return jahr;
}

}  // namespace jahresauswertung
