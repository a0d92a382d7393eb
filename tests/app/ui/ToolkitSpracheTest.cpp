// The toolkit's own dialogs speak the program's language: the folder chooser that the
// backup dialog's "Browse" opens, as the desktop shows it, in the German and the English
// program; and a program started in English after a German one speaks English again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "dialogs/DlgSaveDat.h"
#include "platform/ui/CommonDialogs.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

class ToolkitSpracheTest : public programmtest::ProgrammFixture {
  protected:
    struct SWorte {
        QString abbrechen, suchenIn;
    };
    // Backup through the menu, "Browse" in it, the chooser's words read and the chooser
    // cancelled, the backup dialog closed.
    SWorte OrdnerwahlDerSicherung(const std::string& bild) {
        SWorte worte;
        uitest::dialogs().expectDialog({}, [&](QDialog& sicherung) {
            ui::CommonDialogPresenter* vorher = ui::CommonDialogs::install(nullptr);
            QTimer::singleShot(0, [&] {
                auto* wahl = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(wahl, nullptr);
                uitest::saveArtifact(*wahl, bild);
                worte.abbrechen =
                    wahl->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
                worte.suchenIn = wahl->findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
                wahl->reject();
            });
            uitest::click(*ui::child(&sicherung, CDlgSaveDat::kIdcDurchsuchen), {5, 5});
            ui::CommonDialogs::install(vorher);
            uitest::click(*ui::child(&sicherung, 1), {5, 5});
        });
        Befehl(32831)->trigger();
        uitest::processEvents();
        return worte;
    }
};

TEST_F(ToolkitSpracheTest, OrdnerwahlDerSicherungInDerSpracheDesProgramms) {
    Starte(true);
    const SWorte deutsch = OrdnerwahlDerSicherung("backup-folder-chooser-de");
    EXPECT_EQ(deutsch.abbrechen, QStringLiteral("Abbrechen"));
    EXPECT_EQ(deutsch.suchenIn, QStringLiteral("Suchen in:"));

    // The same program folder, now set to English.
    Beende();
    testsupport::WriteDatabaseFile(ordner.file("varmion.cfg"), {u"[config]", u"lang_pri=9", u"lang_sub=1"});
    Neustart();
    const SWorte englisch = OrdnerwahlDerSicherung("backup-folder-chooser-en");
    EXPECT_EQ(englisch.abbrechen, QStringLiteral("Cancel"));
    EXPECT_EQ(englisch.suchenIn, QStringLiteral("Look in:"));
}

}  // namespace
