/*
 * Drives dialogs and property sheets built from registered templates through the harness's
 * scripted dialogs, and checks data exchange, refusal of bad input and the order of page
 * callbacks. Each test registers the templates in SetUp and builds a Dialog or PropertySheet. It
 * queues a script with expectDialog, plus one expectMessageBox for each box the run must raise,
 * then calls doModal or opens a modeless sheet. The script reaches controls by template id and
 * presses buttons while the dialog is up. NameDialog and ZahlDialog move values between public
 * members and controls, and Page records each callback in log so tests can compare the order of
 * calls. Boxes raised during a run are read back through boxes(), and looping tests call
 * finishTest before their next case.
 */
#include "platform/ui/Dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/format/Format.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Words.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PropertySheet.h"
#include "tests/support/ui/ScriptedDialogs.h"
#include "tests/support/ui/UiTest.h"

namespace {

using namespace ui;

// Template ids. Dialog and PropertyPage constructors pick their layout by this id. kPageB and
// kPageGross both hold an edit with id 3000, so one Page class serves either.
constexpr int kDialogId = 90001, kPageA = 90002, kPageB = 90003, kPageGross = 90004, kAuswahl = 90005;

// Runs in SetUp before every test. ZahlDialog's template is registered apart, on its first
// construction.
void registerTemplates() {
    // Each control row gives an id, a kind and a rectangle, then optionally a number and a
    // caption. The OK and Cancel rows carry no caption text, yet the first test expects the OK
    // button to read "OK".
    registerDialogTemplate({kDialogId, {160, 70}, 0, u"Name and count",
                            {{1000, ControlKind::Edit, {10, 10, 150, 24}},
                             {1001, ControlKind::Edit, {10, 30, 60, 44}},
                             {1002, ControlKind::Check, {70, 30, 150, 44}, 0, u"Active"},
                             {kIdOk, ControlKind::DefButton, {50, 50, 100, 64}, 61730},
                             {kIdCancel, ControlKind::Button, {105, 50, 155, 64}, 61731}}});
    registerDialogTemplate({kPageA, {160, 60}, 0, u"First", {{2000, ControlKind::Edit, {10, 10, 80, 24}}}});
    registerDialogTemplate({kPageB, {160, 60}, 0, u"Second", {{3000, ControlKind::Edit, {10, 10, 80, 24}}}});
    // Same edit id as kPageB but a larger size, so SheetKeepsItsSizeAndPlace can check that the
    // sheet is sized for this page before it is built.
    registerDialogTemplate({kPageGross, {240, 120}, 0, u"Large", {{3000, ControlKind::Edit, {10, 10, 80, 24}}}});
    // Only an OK button and no Cancel, so the drop-down test ends the dialog with reject().
    registerDialogTemplate({kAuswahl, {160, 60}, 0, u"Choice",
                            {{4000, ControlKind::DropDown, {10, 10, 150, 60}},
                             {kIdOk, ControlKind::DefButton, {50, 40, 100, 54}, 61730}}});
}

// The default member values are what the controls show at init, and what the members keep when an
// entry is refused.
class NameDialog : public Dialog {
  public:
    explicit NameDialog(QWidget* parent = nullptr) : Dialog(kDialogId, parent) {}
    std::u16string name = u"Pumpe";
    unsigned count = 3;
    int active = 1;

  protected:
    // Fields are read in this order. The limits 1..20 on count make "21" draw the message that
    // names both bounds, while other bad entries get the plain one.
    void doDataExchange(DataExchange& dx) override {
        dx.text(1000, name);
        dx.unsignedInt(1001, count, 1, 20);
        dx.check(1002, active);
    }
};

// The title comes from the page's template caption even before the page is built: index 1, made
// from kPageB, gives "Second" while b has no window.
QString tabTitle(PropertySheet& sheet, int index) {
    return QString::fromStdU16String(sheet.page(index)->title());
}

// Returns null if no control has this id or the control is not a QLineEdit.
QLineEdit* edit(QWidget& w, int id) { return qobject_cast<QLineEdit*>(child(&w, id)); }

// Registers the templates again before each test.
class Dialogs : public uitest::Fixture {
  protected:
    void SetUp() override { registerTemplates(); }
};

// The script runs inside doModal's loop. It checks the values loaded from the members, enters new
// ones, clicks the check and presses OK, so the members hold the edits once doModal returns.
TEST_F(Dialogs, ModalRunExchangesDataBothWays) {
    NameDialog dlg;
    uitest::dialogs().expectDialog(u"Name and count", [](QDialog& d) {
        EXPECT_EQ(edit(d, 1000)->text(), QStringLiteral("Pumpe"));  // loaded at init
        EXPECT_EQ(edit(d, 1001)->text(), QStringLiteral("3"));
        EXPECT_EQ(qobject_cast<QPushButton*>(child(&d, kIdOk))->text(), QStringLiteral("OK"));
        edit(d, 1000)->setText(QStringLiteral("Sole"));
        // The blanks around the number are accepted: count becomes 12.
        edit(d, 1001)->setText(QStringLiteral(" 12 "));
        // One click flips active from 1 to 0.
        uitest::click(*child(&d, 1002), {5, 5});
        uitest::click(*child(&d, kIdOk), {5, 5});
    });
    EXPECT_EQ(dlg.doModal(), kIdOk);
    EXPECT_EQ(dlg.name, u"Sole");
    EXPECT_EQ(dlg.count, 12u);
    EXPECT_EQ(dlg.active, 0);
    uitest::saveArtifact(dlg, "dialog-name-count");
}

// Each bad count must raise exactly the expected box and leave the dialog visible. The script then
// cancels, so doModal returns kIdCancel and count keeps its default 3.
TEST_F(Dialogs, RefusedEntryShowsTheMessageAndKeepsTheDialogOpen) {
    struct Case {
        const char* entry;
        const char16_t* message;
    };
    const Case cases[] = {
        {"abc", u"Please enter a positive integer."},
        {"-4", u"Please enter a positive integer."},
        {"21", u"Please enter a positive integer between 1 and 20."},
        {"", u"Please enter a positive integer."},
    };
    for (const Case& c : cases) {
        NameDialog dlg;
        // Queued before the dialog script, because the OK press inside that script raises the box
        // and needs its answer ready.
        uitest::dialogs().expectMessageBox(platform::id::OK);
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            edit(d, 1001)->setText(QString::fromUtf8(c.entry));
            uitest::click(*child(&d, kIdOk), {5, 5});
            EXPECT_TRUE(d.isVisible()) << c.entry;
            uitest::click(*child(&d, kIdCancel), {5, 5});
        });
        EXPECT_EQ(dlg.doModal(), kIdCancel);
        EXPECT_EQ(dlg.count, 3u) << c.entry;
        // ASSERT rather than EXPECT, so that back() is never read on an empty list.
        ASSERT_FALSE(uitest::dialogs().boxes().empty());
        EXPECT_EQ(uitest::dialogs().boxes().back().text, c.message);
        EXPECT_EQ(uitest::dialogs().boxes().back().caption, u"Varmion");
        // Ends this case's expectations before the next NameDialog runs.
        uitest::dialogs().finishTest();
    }
}

// Not registered in registerTemplates; the first ZahlDialog registers it.
constexpr int kZahlDialog = 90006;

// A dialog of two ruled number fields: a price with two decimals, a temperature whole.
class ZahlDialog : public Dialog {
  public:
    ZahlDialog() : Dialog(kZahlDialog) {
        // The lookup keeps later instances from registering the same id a second time.
        if (!findDialogTemplate(kZahlDialog))
            registerDialogTemplate({kZahlDialog, {160, 70}, 0, u"Numbers",
                                    {{1000, ControlKind::Edit, {10, 10, 80, 24}},
                                     {1001, ControlKind::Edit, {10, 30, 80, 44}},
                                     {kIdOk, ControlKind::DefButton, {50, 50, 100, 64}, 61730},
                                     {kIdCancel, ControlKind::Button, {105, 50, 155, 64}, 61731}}});
    }
    // 11.5 and -16 are both the text shown at init and the value a refused field falls back to.
    float preis = 11.5f;
    int temperatur = -16;

  protected:
    void doDataExchange(DataExchange& dx) override {
        // The rule's three values are low bound, high bound and decimal places, as the expected
        // boxes show: 0..500 with 2 decimals, and -25..20 whole.
        dx.zahl(1000, preis, SFeldRegel{0, 500, 2});
        dx.zahl(1001, temperatur, SFeldRegel{-25, 20, 0});
    }
};

// A ruled field keeps what it shows, or refuses with one box naming its range: the field
// shows its former value again, the member keeps it, the dialog stays open.
TEST_F(Dialogs, RuledNumberFieldsKeepWhatTheyShowOrRefuseWithOneBox) {
    struct Case {
        const char* preis;
        const char* temperatur;
        float preisDanach;
        int temperaturDanach;
        const char16_t* box;  // nullptr: accepted
    };
    // The language table's line break as the test's word source gives it.
    const std::u16string preisBox = platform::format(languageText(ddxtext::kNumberRangeDecimals), u"0", u"500", u"2");
    const char16_t* kPreisBox = preisBox.c_str();
    const char16_t* kGradBox = u"Please enter an integer between -25 and 20.";
    // "23,55" shows a comma is taken as the decimal mark, and "500" and "20" show that both bounds
    // are inclusive.
    const Case cases[] = {
        {"23,55", "-25", 23.55f, -25, nullptr},
        {"500", "20", 500.0f, 20, nullptr},
        {"1.000", "0", 11.5f, -16, kPreisBox},  // no thousands read as 1
        {"-20", "0", 11.5f, -16, kPreisBox},
        {"1e308", "0", 11.5f, -16, kPreisBox},
        {"abc", "0", 11.5f, -16, kPreisBox},
        {"12", "2.5", 12.0f, -16, kGradBox},  // the price before it is taken
        {"12", "21", 12.0f, -16, kGradBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.preis) + " " + c.temperatur);
        ZahlDialog dlg;
        // Only refusing cases queue a box. The ASSERT on boxes().size() below then proves that
        // accepted input raised none.
        if (c.box) uitest::dialogs().expectMessageBox(platform::id::OK);
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            EXPECT_EQ(edit(d, 1000)->text(), QStringLiteral("11.5"));
            EXPECT_EQ(edit(d, 1001)->text(), QStringLiteral("-16"));
            edit(d, 1000)->setText(QString::fromUtf8(c.preis));
            edit(d, 1001)->setText(QString::fromUtf8(c.temperatur));
            uitest::click(*child(&d, kIdOk), {5, 5});
            // Accepted input closes the dialog, so the script has nothing left to check.
            if (!c.box) return;
            EXPECT_TRUE(d.isVisible());
            // The refused field is found from the expected message; it must show its former text
            // again and hold the focus.
            const int feld = c.box == kPreisBox ? 1000 : 1001;
            EXPECT_EQ(edit(d, feld)->text(), feld == 1000 ? QStringLiteral("11.5") : QStringLiteral("-16"));
            EXPECT_TRUE(edit(d, feld)->hasFocus());
            uitest::click(*child(&d, kIdCancel), {5, 5});
        });
        EXPECT_EQ(dlg.doModal(), c.box ? kIdCancel : kIdOk);
        EXPECT_EQ(dlg.preis, c.preisDanach);
        EXPECT_EQ(dlg.temperatur, c.temperaturDanach);
        ASSERT_EQ(uitest::dialogs().boxes().size(), c.box ? 1u : 0u);
        if (c.box) EXPECT_EQ(uitest::dialogs().boxes().back().text, c.box);
        uitest::dialogs().finishTest();
    }
}

// Logs each life-cycle callback in order. nextAnswer and mayClose let a test steer onWizardNext
// and onQueryCancel.
class Page : public PropertyPage {
  public:
    Page(int id, int ctrl) : PropertyPage(id), ctrl_(ctrl) {}
    int value = 5;
    std::vector<std::string> log;
    int nextAnswer = 0;
    bool mayClose = true;

  protected:
    // Values outside 0..99 are refused, which is why "100" blocks leaving page a.
    void doDataExchange(DataExchange& dx) override { dx.integer(ctrl_, value, 0, 99); }
    // The comma expression logs first and then returns true, letting the page be entered.
    bool onSetActive() override { return log.push_back("set"), true; }
    bool onKillActive() override {
        log.push_back("kill");
        // The base's answer decides whether the page may be left;
        // LeavingAPageWithABadEntryIsRefused needs it to refuse a bad entry.
        return PropertyPage::onKillActive();
    }
    bool onApply() override { return log.push_back("apply"), true; }
    void onCancel() override { log.push_back("cancel"); }
    // Logs "query", then answers with mayClose; false keeps the sheet open with this page brought
    // forward.
    bool onQueryCancel() override { return log.push_back("query"), mayClose; }
    // 0 lets the wizard move on and -1 keeps it on the current page, as WizardStepsAndFinishes
    // checks.
    int onWizardNext() override { return nextAnswer; }

  private:
    int ctrl_;
};

// Opening the sheet builds only the first page. OK leaves that page ("kill") and applies it, while
// b, never shown, gets no callback at all.
TEST_F(Dialogs, SheetBuildsPagesLazilyAndAppliesOnlyThoseShown) {
    Page a(kPageA, 2000), b(kPageB, 3000);
    {
        PropertySheet sheet(u"Options");
        sheet.addPage(&a);
        sheet.addPage(&b);
        uitest::dialogs().expectDialog(u"Options", [&](QDialog&) {
            EXPECT_TRUE(a.hasWindow());
            EXPECT_FALSE(b.hasWindow());
            EXPECT_EQ(tabTitle(sheet, 1), QStringLiteral("Second"));
            sheet.pressButton(kIdOk);
        });
        EXPECT_EQ(sheet.doModal(), kIdOk);
        EXPECT_EQ(a.log, (std::vector<std::string>{"set", "kill", "apply"}));
        EXPECT_TRUE(b.log.empty());
    }
    // Once the sheet's scope has ended, the page no longer refers to it.
    EXPECT_EQ(a.sheet(), nullptr);  // the pages outlive the sheet
}

TEST_F(Dialogs, LeavingAPageWithABadEntryIsRefused) {
    Page a(kPageA, 2000), b(kPageB, 3000);
    PropertySheet sheet(u"Options");
    sheet.addPage(&a);
    sheet.addPage(&b);
    sheet.createModeless(false);  // hidden: pages can be built and rendered
    // 100 is above the page's 0..99 range, so leaving page 0 raises one box and setActivePage
    // returns false.
    edit(a, 2000)->setText(QStringLiteral("100"));
    uitest::dialogs().expectMessageBox(platform::id::OK);
    EXPECT_FALSE(sheet.setActivePage(1));
    EXPECT_EQ(sheet.activeIndex(), 0);
    edit(a, 2000)->setText(QStringLiteral("42"));
    // With 42 the move succeeds and the entry is read into a.value.
    EXPECT_TRUE(sheet.setActivePage(1));
    EXPECT_EQ(a.value, 42);
    EXPECT_TRUE(b.hasWindow());
    // Marking b as modified enables Apply; pressing Apply applies the pages and disables the
    // button again.
    b.setModified();
    EXPECT_TRUE(child(&sheet, kIdApply)->isEnabled());
    sheet.pressButton(kIdApply);
    EXPECT_FALSE(child(&sheet, kIdApply)->isEnabled());
    // Cancel reaches both pages because both have been shown.
    sheet.pressButton(kIdCancel);
    EXPECT_EQ(a.log.back(), "cancel");
    EXPECT_EQ(b.log.back(), "cancel");
}

// Cancel asks every page that was shown; one that refuses comes to the front and nothing is
// cancelled. Pages never shown are not asked.
TEST_F(Dialogs, APageMayRefuseTheCancel) {
    // c reuses kPageB's template but is never shown, so it is never asked.
    Page a(kPageA, 2000), b(kPageB, 3000), c(kPageB, 3000);
    PropertySheet sheet(u"Options");
    for (Page* p : {&a, &b, &c}) sheet.addPage(p);
    uitest::dialogs().expectDialog(u"Options", [&](QDialog&) {
        // Visits b once so that it joins the pages Cancel will ask, then returns to a.
        sheet.setActivePage(1);
        sheet.setActivePage(0);
        b.mayClose = false;
        // b refuses, so the sheet brings b forward (index 1) and stays open, and a gets no
        // "cancel".
        sheet.pressButton(kIdCancel);
        EXPECT_EQ(sheet.activeIndex(), 1);
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(std::count(a.log.begin(), a.log.end(), "cancel"), 0);
        b.mayClose = true;
        sheet.pressButton(kIdCancel);
    });
    EXPECT_EQ(sheet.doModal(), kIdCancel);
    EXPECT_EQ(a.log.back(), "cancel");
    // "set" and "kill" come from the visit, "query" from the refused cancel, "set" from being
    // brought forward, then "query" and "cancel" from the accepted one.
    EXPECT_EQ(b.log, (std::vector<std::string>{"set", "kill", "query", "set", "query", "cancel"}));
    EXPECT_TRUE(c.log.empty());
}

// The sheet is as large as its largest page before that page is shown, and a sheet the
// window system moved and sized stays there when it is hidden and shown again.
TEST_F(Dialogs, SheetKeepsItsSizeAndPlace) {
    Page a(kPageA, 2000), b(kPageGross, 3000);
    PropertySheet sheet(u"Options");
    sheet.addPage(&a);
    sheet.addPage(&b);
    sheet.createModeless(true);
    uitest::processEvents();
    ASSERT_FALSE(b.hasWindow());
    // A place and size the sheet would not choose itself: offset 41,43 and 30 by 20 larger than
    // its own size.
    const QRect platz(QPoint(41, 43), sheet.size() + QSize(30, 20));
    // Set through the window handle, the way the window system moves a window.
    sheet.windowHandle()->setGeometry(platz);
    uitest::processEvents();
    ASSERT_EQ(sheet.geometry(), platz);
    // Building and showing the large page (1) and then going back must not move or resize the
    // sheet.
    for (int seite : {1, 0}) {
        sheet.setActivePage(seite);
        uitest::processEvents();
        EXPECT_EQ(sheet.geometry(), platz) << seite;
    }
    // Hiding and showing again must keep the geometry the window system set.
    sheet.hide();
    sheet.show();
    uitest::processEvents();
    EXPECT_EQ(sheet.geometry(), platz);
    sheet.pressButton(kIdCancel);
}

// A page that checks its field when the field is left, as the input pages do.
class CheckingPage : public Page {
  public:
    using Page::Page;

  protected:
    // Filters the focus events of each line edit on the built page, so losing focus triggers a
    // check of the field.
    void onInitPage() override {
        Page::onInitPage();
        for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            log.push_back("focus out");
            // With "abc" in a 0..99 field this check would be refused; the removal test expects
            // neither the "focus out" entry nor any box.
            updateData(true);
        }
        return Page::eventFilter(watched, event);
    }
};

// The pages of a sheet that closes go without being left or entered, whatever the active
// page holds: no check of a field that is left, no refusal, no other page built; a single
// page taken out has its focus taken without a check, and its neighbour is entered.
TEST_F(Dialogs, PagesTakenOutAreNeitherLeftNorChecked) {
    struct Case {
        const char* what;
        bool all;
        std::vector<std::string> logB;
    };
    // Two runs. Removing every page leaves b unbuilt; removing page 0 enters b, which logs "set"
    // and becomes index 0.
    for (const Case& c : {Case{"all pages", true, {}}, Case{"the active page", false, {"set"}}}) {
        SCOPED_TRACE(c.what);
        CheckingPage a(kPageA, 2000), b(kPageB, 3000);
        PropertySheet sheet(u"Options");
        sheet.addPage(&a);
        sheet.addPage(&b);
        sheet.createModeless(true);
        uitest::processEvents();
        QLineEdit* feld = edit(a, 2000);
        ASSERT_NE(feld, nullptr);
        // The sheet must be the active window for setFocus to give the field focus.
        QApplication::setActiveWindow(&sheet);
        feld->setFocus();
        // Text the integer field refuses, so any check made on leaving would show up as a box.
        uitest::type(*feld, QStringLiteral("abc"));
        ASSERT_TRUE(feld->hasFocus());
        // Clears the entries made while the sheet was built, so only what the removal logs is
        // compared.
        a.log.clear();
        if (c.all)
            sheet.removeAllPages();
        else
            sheet.removePage(0);
        uitest::processEvents();
        EXPECT_TRUE(a.log.empty());
        EXPECT_EQ(b.log, c.logB);
        EXPECT_EQ(b.hasWindow(), !c.all);
        EXPECT_EQ(a.sheet(), nullptr);
        EXPECT_EQ(sheet.pageCount(), c.all ? 0 : 1);
        EXPECT_EQ(sheet.activeIndex(), c.all ? -1 : 0);
        EXPECT_FALSE(feld->hasFocus());
        EXPECT_TRUE(uitest::dialogs().boxes().empty());
        // Also empties the sheet in the single-page run before the iteration ends.
        sheet.removeAllPages();
    }
}

// Text typed into a drop-down is the text of its edit; Enter does not put it into the list,
// whose entries are the records the program chose.
TEST_F(Dialogs, ADropDownsTypedTextNeverJoinsItsList) {
    // A plain Dialog with no data exchange; only the template's controls take part.
    Dialog dlg(kAuswahl);
    uitest::dialogs().expectDialog(u"Choice", [](QDialog& d) {
        auto* box = qobject_cast<QComboBox*>(child(&d, 4000));
        ASSERT_NE(box, nullptr);
        box->addItems({QStringLiteral("Tarif A"), QStringLiteral("Tarif B")});
        // Ctrl+A selects the current text so that typing replaces it.
        uitest::key(*box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        uitest::type(*box->lineEdit(), QStringLiteral("Neu"));
        // Return must not add "Neu": count stays 2 while currentText shows the typed text.
        uitest::key(*box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(box->count(), 2);
        EXPECT_EQ(box->currentText(), QStringLiteral("Neu"));
        d.reject();
    });
    dlg.doModal();
}

TEST_F(Dialogs, WizardStepsAndFinishes) {
    Page a(kPageA, 2000), b(kPageB, 3000);
    PropertySheet sheet(u"Wizard");
    // Turns the sheet into a wizard, so Next and Finish replace OK and Apply as the buttons the
    // script presses.
    sheet.setFlags(PropertySheet::Wizard | PropertySheet::NoHelp);
    sheet.addPage(&a);
    sheet.addPage(&b);
    uitest::dialogs().expectDialog(u"Wizard", [&](QDialog&) {
        a.nextAnswer = -1;  // the page keeps the wizard where it is
        sheet.pressButton(kIdNext);
        EXPECT_EQ(sheet.activeIndex(), 0);
        a.nextAnswer = 0;
        sheet.pressButton(kIdNext);
        EXPECT_EQ(sheet.activeIndex(), 1);
        // This mask must leave Next hidden, as the check below requires.
        sheet.setWizardButtons(1 | 4);
        EXPECT_FALSE(child(&sheet, kIdNext)->isVisible());
        uitest::saveArtifact(sheet, "wizard-sheet");
        sheet.pressButton(kIdFinish);
    });
    // Finish ends doModal with kResultFinish rather than kIdOk.
    EXPECT_EQ(sheet.doModal(), kResultFinish);
}

}  // namespace
