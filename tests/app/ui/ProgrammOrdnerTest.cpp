// The program folder as ./run lays it out, from the build's output: started from it, the
// program has every module it loads at run time. The solar sample shows its plant (the
// 10 m² of collectors its note describes) and Help > About ticks the solar module.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdlib>
#include <string>

#include "controls/small/Label.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/DlgModule.h"
#include "dialogs/KelvoView1.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

namespace fs = std::filesystem;

class ProgrammOrdnerTest : public programmtest::ProgrammFixture {};

TEST_F(ProgrammOrdnerTest, SolarbeispielZeigtSeineAnlage) {
    testsupport::TempFolder angelegt;
    const fs::path programm = angelegt.path() / "program";
    const std::string befehl = std::string("'") + VARM_SOURCE_DIR + "/scripts/lay-out-program' '" +
                               VARM_PROGRAM_DIR + "' '" + programm.string() + "'";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    modulOrdner = programm;
    Starte();

    OeffneUeberMenu(Projekt(u"ground probe solar"));
    QMdiSubWindow* fenster = Frame().Arbeitsflaeche()->currentSubWindow();
    auto* view = fenster ? dynamic_cast<CKelvoView1*>(fenster->widget()) : nullptr;
    ASSERT_NE(view, nullptr);
    auto* info = dynamic_cast<CLabel*>(ui::child(view, CKelvoView1::kIdcSolarInfo));
    ASSERT_NE(info, nullptr);
    const QString solar = QString::fromStdU16String(info->text());
    EXPECT_TRUE(solar.startsWith(QStringLiteral("10.0 m"))) << solar.toStdString();

    auto& d = uitest::dialogs();
    bool solarAngehakt = false;
    d.expectDialog(u"About Varmion", [&](QDialog& about) {
        d.expectDialog(u"Varmion files and modules", [&](QDialog& module) {
            solarAngehakt = qobject_cast<QCheckBox*>(ui::child(&module, CDlgModule::kIdcSolar))->isChecked();
            uitest::click(*ui::child(&module, 1), {5, 5});
        });
        uitest::click(*ui::child(&about, CAboutDlg::kIdcMehr), {5, 5});
        uitest::click(*ui::child(&about, 1), {5, 5});
    });
    Befehl(57664)->trigger();
    uitest::processEvents();
    EXPECT_TRUE(solarAngehakt);
}

}  // namespace
