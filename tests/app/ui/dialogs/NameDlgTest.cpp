// The name dialog: what typing and pasting leave of a name, the slash switch, the caption
// and texts of the language table, and the refusal of a name longer than 50 characters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>

#include "core/text/ResManager.h"
#include "dialogs/NameDlg.h"
#include "dialogs/NameDlgFilter.h"
#include "resources/ResourceIds.h"
#include "tests/support/Sprachmodul.h"
#include "tests/support/ui/ScriptedDialogs.h"
#include "tests/support/ui/UiTest.h"

namespace {

// One filter case: the raw input, whether "/" may stay, the name the filter leaves, and the caret
// it reports, which is unset when the filter changed nothing.
struct Fall {
    std::u16string eingabe;
    bool schraegstrich;
    std::u16string name;
    // One past the last character the filter changed, counted in the filtered name: for "a:b\c"
    // the backslash at index 3 becomes "_", so the caret is 4; for "\t[x" the tab goes and "[" at
    // new index 0 is replaced, so it is 1.
    std::optional<int> caret;
};

// Every row feeds the free filter function directly, without a dialog, so each replace and drop
// rule is checked in isolation, including the "§#§" separator and a leading "[" or ";" after
// dropped whitespace.
TEST(NameDlgFilterTest, ErsetztUndEntferntWasEinenAbschnittsnamenBricht) {
    const Fall faelle[] = {
        {u"a=b", false, u"a_b", 2},
        {u"Haus Meier", false, u"Haus Meier", std::nullopt},  // a blank stays
        {u"WP 10/12", false, u"WP 10_12", 6},
        {u"WP 10/12", true, u"WP 10/12", std::nullopt},
        {u"a:b\\c", false, u"a_b_c", 4},
        {u"=:\\/", true, u"___/", 3},
        // A line beginning so would read back as a section or comment line.
        {u"[Test", false, u"_Test", 1},
        {u" ;x", false, u" _x", 2},
        {u"a[b;c", false, u"a[b;c", std::nullopt},
        {u"\t[x", false, u"_x", 1},
        // The libraries' token separator "§#§" can neither stand in a name nor begin at
        // its end: "#" behind "§" goes, so "§" and "#" alone stay.
        {u"§#§", false, u"§_§", 2},
        {u"Haus§#", false, u"Haus§_", 6},
        {u"a§#§#§b", false, u"a§_§_§b", 5},
        {u"#§ §x#", false, u"#§ §x#", std::nullopt},
        // A pasted line break or tab is dropped.
        {u"Zeile1\r\nZeile2\t!", false, u"Zeile1Zeile2!", 12},
        {u"", false, u"", std::nullopt},
    };
    for (const Fall& f : faelle) {
        // The slash flag decides whether "/" is kept or replaced like "=", ":" and "\".
        const SNamensFilter r = FiltereNamen(f.eingabe, f.schraegstrich);
        // The input is printed on failure so a failing row can be told apart in the loop.
        EXPECT_EQ(r.name, f.name) << QString::fromStdU16String(f.eingabe).toStdString();
        EXPECT_EQ(r.caret, f.caret) << QString::fromStdU16String(f.eingabe).toStdString();
    }
}

class NameDlgTest : public uitest::Fixture {
  protected:
    // The English table is set for each test so label, note and box texts compare against English
    // strings.
    NameDlgTest() { CResManager::setLang(IDR_LNG_ENG); }
    // The name field is looked up by its control id inside the shown dialog.
    QLineEdit* Edit(QDialog& d) { return qobject_cast<QLineEdit*>(ui::child(&d, dialogs::CNameDlg::kIdcName)); }
};

TEST_F(NameDlgTest, GetipptUndEingefuegtMitSchalterUndTexten) {
    struct Eingabe {
        uint32_t schalter;
        QString getippt;
        QString eingefuegt;
        std::u16string name;
    };
    // The pasted row traces as "C:\Haus\nMeier": ":" and "\" each become "_" and the line break is
    // dropped, giving "C__HausMeier".
    const Eingabe eingaben[] = {
        {0, QStringLiteral("a=b"), {}, u"a_b"},
        {0, QStringLiteral("WP 1/2"), {}, u"WP 1_2"},
        {1, QStringLiteral("WP 1/2"), {}, u"WP 1/2"},
        {0, {}, QStringLiteral("C:\\Haus\nMeier"), u"C__HausMeier"},
    };
    for (const Eingabe& e : eingaben) {
        dialogs::CNameDlg dlg(u"Project name:", e.schalter);
        // The callback runs once the dialog is shown, while doModal is still blocking; its caption
        // must be "Enter new name".
        uitest::dialogs().expectDialog(u"Enter new name", [&](QDialog& d) {
            EXPECT_EQ(qobject_cast<QLabel*>(ui::child(&d, dialogs::CNameDlg::kIdcLabel))->text(),
                      QStringLiteral("Project name:"));
            EXPECT_TRUE(qobject_cast<QLabel*>(ui::child(&d, dialogs::CNameDlg::kIdcHinweis))
                            ->text()
                            .startsWith(QStringLiteral("A name must not have more than 50")));
            // OK (id 1) is off while the field is still empty.
            EXPECT_FALSE(ui::child(&d, 1)->isEnabled());
            QLineEdit* edit = Edit(d);
            if (!e.getippt.isEmpty()) uitest::type(*edit, e.getippt);
            // Pasting goes through the clipboard and Ctrl+V so the filter sees the text as one
            // insertion, not key by key.
            if (!e.eingefuegt.isEmpty()) {
                QApplication::clipboard()->setText(e.eingefuegt);
                uitest::key(*edit, Qt::Key_V, Qt::ControlModifier);
            }
            EXPECT_TRUE(ui::child(&d, 1)->isEnabled());
            uitest::click(*ui::child(&d, 1), {5, 5});
        });
        // doModal returns the id of the button that closed the dialog, here OK.
        EXPECT_EQ(dlg.doModal(), 1);
        EXPECT_EQ(dlg.Name(), e.name);
    }
}

// After "a=" becomes "a_", the caret must sit at 2 so the next key lands at the end rather than
// before the replaced character.
TEST_F(NameDlgTest, CaretStehtHinterDemErsetztenZeichen) {
    dialogs::CNameDlg dlg(u"Name:", 0);
    uitest::dialogs().expectDialog(u"", [&](QDialog& d) {
        uitest::type(*Edit(d), QStringLiteral("a="));
        EXPECT_EQ(Edit(d)->text(), QStringLiteral("a_"));
        EXPECT_EQ(Edit(d)->cursorPosition(), 2);
        uitest::type(*Edit(d), QStringLiteral("b"));
        EXPECT_EQ(Edit(d)->text(), QStringLiteral("a_b"));
        // Button 2 closes the dialog without a name, and doModal reports it.
        uitest::click(*ui::child(&d, 2), {5, 5});
    });
    EXPECT_EQ(dlg.doModal(), 2);
}

TEST_F(NameDlgTest, MehrAlsFuenfzigZeichenWerdenAbgewiesen) {
    dialogs::CNameDlg dlg(u"Name:", 0);
    auto& d = uitest::dialogs();
    // The box is queued before the dialog opens and answered with id 1, since the refusal comes
    // from inside the modal loop.
    d.expectMessageBox(1);
    d.expectDialog(u"", [&](QDialog& dialog) {
        // Typing 51 characters is allowed; the limit is only checked on OK.
        uitest::type(*Edit(dialog), QString(51, QLatin1Char('x')));
        uitest::click(*ui::child(&dialog, 1), {5, 5});
        // Still open: the name stays for the user to shorten.
        EXPECT_TRUE(dialog.isVisible());
        // One character off leaves exactly 50, which the second OK accepts.
        Edit(dialog)->backspace();
        uitest::click(*ui::child(&dialog, 1), {5, 5});
    });
    EXPECT_EQ(dlg.doModal(), 1);
    EXPECT_EQ(dlg.Name().size(), 50u);
    EXPECT_EQ(d.boxes().at(0).text, u"Please enter no more than 50 characters.");
}

// Blanks alone are no name: OK stays off, and Return does not take them either.
TEST_F(NameDlgTest, NurLeerzeichenSindKeinName) {
    dialogs::CNameDlg dlg(u"Name:", 0);
    uitest::dialogs().expectDialog(u"", [&](QDialog& d) {
        // A no-break space followed by a blank also counts as no name.
        for (const QString& leer : {QStringLiteral("   "), QStringLiteral("\u00a0 ")}) {
            Edit(d)->clear();
            uitest::type(*Edit(d), leer);
            EXPECT_FALSE(ui::child(&d, 1)->isEnabled());
            uitest::key(*Edit(d), Qt::Key_Return);
            EXPECT_TRUE(d.isVisible());
        }
        // The field is not cleared after the loop, so "x" is appended to the last blanks.
        uitest::type(*Edit(d), QStringLiteral("x"));
        EXPECT_TRUE(ui::child(&d, 1)->isEnabled());
        uitest::click(*ui::child(&d, 1), {5, 5});
    });
    EXPECT_EQ(dlg.doModal(), 1);
    // The accepted name keeps its leading no-break space and blank untouched.
    EXPECT_EQ(dlg.Name(), u"\u00a0 x");
}

// The note shows whole, its last line too, in English and in the longer German.
TEST_F(NameDlgTest, BildschirmfotoEnglischUndDeutsch) {
    testsupport::SprachModul deutsch{};
    // The German module is taken from the shipped ones; if none has the German table, datei stays
    // empty and the assert stops the test.
    for (const testsupport::SprachModul& m : testsupport::AusgelieferteSprachModule())
        if (m.tabelle == IDR_LNG_DEU) deutsch = m;
    ASSERT_FALSE(deutsch.datei.empty());
    const std::pair<testsupport::SprachModul, const char*> faelle[] = {
        {testsupport::EnglischesModul(), "name-dialog"}, {deutsch, "name-dialog-de"}};
    for (const auto& [modul, bild] : faelle) {
        ASSERT_TRUE(testsupport::LadeSprache(modul));
        dialogs::CNameDlg dlg(u"Project name:", 0);
        uitest::dialogs().expectDialog(u"", [&](QDialog& d) {
            auto* hinweis = qobject_cast<QLabel*>(ui::child(&d, dialogs::CNameDlg::kIdcHinweis));
            // A label height at least its height for the current width means no wrapped line is
            // cut off.
            EXPECT_LE(hinweis->heightForWidth(hinweis->width()), hinweis->height()) << bild;
            uitest::type(*Edit(d), QStringLiteral("Haus Meier"));
            uitest::saveArtifact(d, bild);
            uitest::click(*ui::child(&d, 2), {5, 5});
        });
        dlg.doModal();
    }
    testsupport::LadeSprache();
}

}  // namespace
