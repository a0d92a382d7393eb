// Every text of the program's windows has the room it needs, in English and in German: the
// pages of the data sheets of each sample project, the project window, and every window
// the menus open. Each window is also written to build/artifacts/room-<name>-<language>.png
// for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "core/text/ResManager.h"
#include "dialogs/DlgProgress.h"
#include "dialogs/DlgWait.h"
#include "dialogs/NameDlg.h"
#include "dialogs/ProjektDlg.h"
#include "model/app/OptionIds.h"
#include "pages/EingabeSeite.h"
#include "platform/ui/PropertySheet.h"
#include "tests/app/ui/AbgeschnitteneTexte.h"
#include "tests/app/ui/FensterRundgang.h"
#include "tests/app/ui/pages/SeitenFixture.h"

namespace {

class TextPlatzTest : public seitentest::SeitenFixture, public testing::WithParamInterface<bool> {
  protected:
    // From here on every modal dialog is looked at and cancelled, every box answered safely.
    void SchauUeberall() { gang.Beginne(); }
    void TearDown() override {
        gang.Beende();
        SeitenFixture::TearDown();
    }

    bool Deutsch() const { return GetParam(); }
    CKelvoDoc& Oeffne(std::u16string_view teil) {
        dokument = app->OpenDocumentFile(Projekt(teil));
        EXPECT_NE(dokument, nullptr);
        return *dokument;
    }
    // The window as the user sees it, its picture written, its cut texts kept.
    void Pruefe(QWidget& fenster, const std::string& name) {
        uitest::processEvents();
        uitest::saveArtifact(fenster, "room-" + name + (Deutsch() ? "-de" : "-en"));
        PruefeTexte(fenster, name);
    }
    void PruefeTexte(QWidget& fenster, const std::string& name) {
        for (const std::string& t : texttest::AbgeschnitteneTexte(fenster)) {
            ADD_FAILURE() << "cut in " << name << ": " << t;
        }
    }
    // A window the walk meets: looked at; the project choice with each of its projects.
    void Schau(QWidget& fenster, const std::string& name) {
        Pruefe(fenster, name);
        if (auto* projekte = qobject_cast<QComboBox*>(ui::child(&fenster, CProjektDlg::kIdcProjekt)))
            for (int i = 0; i < projekte->count(); ++i) {
                projekte->setCurrentIndex(i);
                emit projekte->activated(i);
                Pruefe(fenster, name + "-" + std::to_string(i));
            }
    }
    void PruefeSeiten(ui::PropertySheet& sheet, const std::string& name) { gang.Seiten(sheet, name); }

    // Texts that a button changed are measured again; no picture: the window was shown before.
    rundgang::Rundgang gang{[this](QWidget& f, const std::string& n) { Schau(f, n); },
                            [this](QWidget& f, const std::string& n) { PruefeTexte(f, n); }};
};

TEST_P(TextPlatzTest, DatenseitenDerBeispielprojekte) {
    gang.reihe = "sheet";
    Starte(Deutsch());
    SchauUeberall();
    int klassisch = 0;
    for (const char16_t* teil :
         {u"ground probe monovalent", u"air monoenergetic", u"ground water bivalent", u"ground probe solar"}) {
        const std::string name = QString::fromStdU16String(teil).replace(u' ', u'_').toStdString();
        // The project window in both of its layouts.
        app->GetOptionsManager().SetLongWert(OPT_CLASSIC, klassisch);
        klassisch = 1 - klassisch;
        Oeffne(teil);
        Pruefe(Frame(), "project-" + name);
        dokument->OnEditDatenPage(CKelvoDoc::kProjektSeite);
        PruefeSeiten(Sheet(), "sheet-" + name);
    }
    // The walk reached the dialogs behind the pages' buttons.
    EXPECT_GE(gang.dialoge, 20);
}

TEST_P(TextPlatzTest, FensterDerMenues) {
    gang.reihe = "menu";
    Starte(Deutsch());
    SchauUeberall();
    for (int befehl : {57601, 32832, 32833, 32836, 32837, 32839, 32838, 32843, 32830,
                       32842, 32831, 32840, 32841, 57664}) {
        Befehl(befehl)->trigger();
        uitest::processEvents();
    }
    // The master-data sheet of heat pumps and tariffs.
    for (int befehl : {32834, 32835}) {
        Befehl(befehl)->trigger();
        uitest::processEvents();
        PruefeSeiten(app->GetStammdatenSheet(), "master-" + std::to_string(befehl));
    }
    // The windows that stand while the program works.
    CDlgWait warten;
    ASSERT_TRUE(warten.Create(1, &Frame()));
    Pruefe(warten, "wait");
    warten.Close();
    CDlgProgress fortschritt(0, 10, 1, CResManager::getLangText(3237));
    ASSERT_TRUE(fortschritt.Create(1, &Frame()));
    Pruefe(fortschritt, "progress");
    fortschritt.Close();
    Oeffne(u"ground probe monovalent");
    Pruefe(Frame(), "main-project");
    for (int befehl : {32844, 32845, 32846, 32847, 32848, 32849, 32781, 32785, 32851, 32852, 32853,
                       32814, 32860, 32861, 40001, 32854, 32855, 32856}) {
        QAction* aktion = Befehl(befehl);
        if (!aktion || !aktion->isEnabled()) continue;
        aktion->trigger();
        uitest::processEvents();
    }
    EXPECT_GE(gang.dialoge, 30);
}

// A project of the user's own: its design wizard, its pages as a new project shows them,
// and what the menus open for it.
TEST_P(TextPlatzTest, NeuesProjekt) {
    gang.reihe = "new";
    Starte(Deutsch());
    // File > New project: the name prompt reads as a sentence of the language.
    uitest::dialogs().expectDialog({}, [&](QDialog& d) {
        Pruefe(d, "name");
        EXPECT_EQ(Text(d, dialogs::CNameDlg::kIdcLabel),
                  Deutsch() ? QStringLiteral("Name (Projekt):") : QStringLiteral("Project name:"));
        uitest::type(*ui::child(&d, dialogs::CNameDlg::kIdcName), QStringLiteral("Meier"));
        uitest::click(*ui::child(&d, 1), {5, 5});
    });
    app->OnFileNew();
    dokument = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(dokument, nullptr);
    SchauUeberall();
    Befehl(32854)->trigger();
    uitest::processEvents();
    dokument->OnEditDatenPage(CKelvoDoc::kProjektSeite);
    PruefeSeiten(Sheet(), "new-sheet");
    for (int befehl : {32785, 32851, 32852, 32853, 32814, 32860, 32861, 40001, 32855, 32856}) {
        QAction* aktion = Befehl(befehl);
        if (!aktion || !aktion->isEnabled()) continue;
        aktion->trigger();
        uitest::processEvents();
    }
    EXPECT_GE(gang.dialoge, 15);
}

// The measure itself: each kind of control is reported when its text is wider or taller
// than its room, and not when the room holds it.
TEST(AbgeschnitteneTexteTest, MeldetNurWasNichtPasst) {
    const QString lang = QStringLiteral("Datendatei wiederherstellen");
    const struct {
        const char* art;
        std::function<QWidget*(QWidget*)> mache;
    } arten[] = {
        {"label", [&](QWidget* w) { return new QLabel(lang, w); }},
        {"wrapped label", [&](QWidget* w) {
             auto* l = new QLabel(lang + QStringLiteral(" und sichern"), w);
             l->setWordWrap(true);
             return l;
         }},
        {"button", [&](QWidget* w) { return new QPushButton(lang, w); }},
        {"check box", [&](QWidget* w) { return new QCheckBox(lang, w); }},
        {"frame", [&](QWidget* w) { return new QGroupBox(lang, w); }},
        {"own label", [&](QWidget* w) { return new CLabel(w, lang.toStdU16String()); }},
        {"combo box", [&](QWidget* w) {
             auto* c = new QComboBox(w);
             c->addItem(lang);
             return c;
         }},
    };
    for (const auto& a : arten) {
        for (const QSize groesse : {QSize(60, 20), QSize(400, 40)}) {
            QWidget fenster;
            fenster.resize(500, 100);
            QWidget* w = a.mache(&fenster);
            w->setGeometry(QRect(QPoint(0, 0), groesse));
            fenster.show();
            uitest::processEvents();
            EXPECT_EQ(texttest::AbgeschnitteneTexte(fenster).size(), groesse.width() < 100 ? 1u : 0u)
                << a.art << " " << groesse.width() << "x" << groesse.height();
        }
    }
}

// A dialog's title beside the title bar's icon and close button.
TEST(AbgeschnitteneTexteTest, DialogTitel) {
    for (const int breite : {120, 400}) {
        QDialog dlg;
        dlg.setWindowTitle(QStringLiteral("Datendatei wiederherstellen"));
        dlg.resize(breite, 100);
        EXPECT_EQ(texttest::AbgeschnitteneTexte(dlg).size(), breite < 200 ? 1u : 0u) << breite;
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, TextPlatzTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) {
                             return i.param ? "Deutsch" : "Englisch";
                         });

}  // namespace
