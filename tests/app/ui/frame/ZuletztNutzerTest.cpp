// The recent projects of the Project menu as a user meets them: new projects made through
// File > New, the program ended and started again in the same folder, each item opening
// its own project, a project deleted through Delete components leaving the list at once;
// the profile file in the program folder keeps the list.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QTreeWidget>

#include "dialogs/DelKompDlg.h"
#include "dialogs/DlgSaveDat.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

constexpr int kErster = 57616, kLoeschen = 32840, kSichern = 32831;

class ZuletztNutzerTest : public programmtest::ProgrammFixture {
  protected:
    // The list section of the profile file in the program folder, as lines.
    std::vector<std::u16string> Profil() const {
        std::vector<std::u16string> liste;
        bool drin = false;
        for (const std::u16string& zeile : testsupport::ReadDatabaseLines(ordner.file("varmionEng.ini"))) {
            if (!zeile.empty() && zeile.front() == u'[') {
                drin = QString::fromStdU16String(zeile).compare(QStringLiteral("[Recent File List]"),
                                                                Qt::CaseInsensitive) == 0;
                continue;
            }
            // An emptied slot is no entry.
            if (drin && !zeile.empty() && zeile.back() != u'=') liste.push_back(zeile);
        }
        return liste;
    }
};

// The slots the list does not fill are emptied in the profile: after a restart they are
// no items, and no later write turns them into names.
TEST_F(ZuletztNutzerTest, LeereEintraegeWerdenNichtGezeigtUndNieGespeichert) {
    Starte();
    NeuUeberMenu(QStringLiteral("Alt"));
    Neustart();
    EXPECT_EQ(Befehl(kErster)->text(), QStringLiteral("&1 Alt"));
    for (int id = kErster + 1; id < kErster + 4; ++id) EXPECT_FALSE(Befehl(id)->isVisible()) << id;
    ASSERT_EQ(app->GetRecentFileList().size(), 1u);
    NeuUeberMenu(QStringLiteral("Berg"));
    Neustart();
    const std::vector<std::u16string> profil = {u"file1=Berg", u"file2=Alt"};
    EXPECT_EQ(Profil(), profil);
    EXPECT_EQ(Befehl(kErster + 1)->text(), QStringLiteral("&2 Alt"));
    EXPECT_FALSE(Befehl(kErster + 2)->isVisible());
    EXPECT_TRUE(BoxTexte().empty());
}

TEST_F(ZuletztNutzerTest, VierProjekteUeberDenNeustartJedesUeberSeinenEintrag) {
    Starte();
    // Before any project: the first item stands greyed, the others are not shown.
    ASSERT_NE(Befehl(kErster), nullptr);
    EXPECT_FALSE(Befehl(kErster)->isEnabled());
    EXPECT_TRUE(Befehl(kErster)->isVisible());
    for (int id = kErster + 1; id < kErster + 4; ++id) EXPECT_FALSE(Befehl(id)->isVisible()) << id;

    // Five projects: the newest stands first, the oldest drops out.
    for (const char* name : {"Alt", "Berg", "Cramer", "Dorn & Sohn", "Engel"}) NeuUeberMenu(QString::fromUtf8(name));
    const std::vector<std::u16string> profil = {u"file1=Engel", u"file2=Dorn & Sohn", u"file3=Cramer",
                                                u"file4=Berg"};
    const auto klein = [](std::vector<std::u16string> zeilen) {
        for (auto& z : zeilen) z = QString::fromStdU16String(z).toLower().toStdU16String();
        return zeilen;
    };
    EXPECT_EQ(klein(Profil()), klein(profil));

    Neustart();
    EXPECT_EQ(klein(Profil()), klein(profil));
    // A project of the list deleted through Delete components leaves the list at once.
    uitest::dialogs().expectDialog(CResManager::getLangText(4586), [&](QDialog& d) {
        auto& dlg = static_cast<CDelKompDlg&>(d);
        QTreeWidgetItem* gruppe = dlg.Gruppe(LISTE_PROJEKTE);
        ASSERT_NE(gruppe, nullptr);
        for (int i = 0; i < gruppe->childCount(); ++i)
            if (gruppe->child(i)->text(0) == QStringLiteral("Cramer")) dlg.Baum()->setCurrentItem(gruppe->child(i));
        ASSERT_EQ(dlg.Baum()->currentItem()->text(0), QStringLiteral("Cramer"));
        uitest::dialogs().expectMessageBox(platform::id::YES);
        uitest::click(*ui::child(&dlg, CDelKompDlg::kIdcLoeschen), {5, 5});
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    Befehl(kLoeschen)->trigger();
    uitest::processEvents();
    EXPECT_EQ(Befehl(kErster + 2)->text(), QStringLiteral("&3 Berg"));
    EXPECT_TRUE(app->Dokumente().empty());
    const std::vector<std::u16string> rest = {u"file1=Engel", u"file2=Dorn & Sohn", u"file3=Berg"};
    EXPECT_EQ(klein(Profil()), klein(rest));
    EXPECT_FALSE(Befehl(kErster + 3)->isVisible());

    struct Fall {
        int befehl;
        const char* text;  // what the menu shows; "&&" is a shown "&"
        const char16_t* projekt;
    };
    // Opening from the list keeps its order, so each item still names its own project.
    const Fall faelle[] = {
        {kErster + 2, "&3 Berg", u"Berg"},
        {kErster, "&1 Engel", u"Engel"},
        {kErster + 1, "&2 Dorn && Sohn", u"Dorn & Sohn"},
    };
    std::size_t offen = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        QAction* eintrag = Befehl(f.befehl);
        ASSERT_NE(eintrag, nullptr);
        EXPECT_TRUE(eintrag->isVisible());
        ASSERT_TRUE(eintrag->isEnabled());
        EXPECT_EQ(eintrag->text(), QString::fromUtf8(f.text));
        eintrag->trigger();
        uitest::processEvents();
        CKelvoDoc* doc = app->GetAktivesKelvoDoc(true);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->GetPathName(), f.projekt);
        EXPECT_EQ(app->Dokumente().size(), ++offen);
    }
    EXPECT_EQ(klein(Profil()), klein(rest));
}

// A backup restored that was made before a project existed: after the restart that the
// restore asks for, the project is no item of the list (it would only say that it is not
// found); the project the backup holds keeps its item.
TEST_F(ZuletztNutzerTest, EinNachDerSicherungGemachtesProjektFehltNachDemWiederherstellen) {
    testsupport::TempFolder sicherung;
    const auto sicherungsDialog = [&](int knopf) {
        uitest::dialogs().expectDialog(CResManager::getLangText(4815), [&, knopf](QDialog& dlg) {
            uitest::dialogs().expectFolder(sicherung.path().u16string());
            uitest::click(*ui::child(&dlg, CDlgSaveDat::kIdcDurchsuchen), {5, 5});
            uitest::dialogs().expectMessageBox(platform::id::YES);
            uitest::dialogs().expectMessageBox(platform::id::OK);
            uitest::click(*ui::child(&dlg, knopf), {5, 5});
            if (dlg.isVisible()) uitest::click(*ui::child(&dlg, 1), {5, 5});
        });
        Befehl(kSichern)->trigger();
        uitest::processEvents();
    };
    const auto schliesseAlle = [&] {
        Frame().Arbeitsflaeche()->closeAllSubWindows();
        uitest::processEvents();
    };
    Starte();
    NeuUeberMenu(QStringLiteral("Alt"));
    schliesseAlle();
    sicherungsDialog(CDlgSaveDat::kIdcSichern);
    NeuUeberMenu(QStringLiteral("Neu"));
    schliesseAlle();
    EXPECT_EQ(Befehl(kErster)->text(), QStringLiteral("&1 Neu"));
    sicherungsDialog(CDlgSaveDat::kIdcWiederherstellen);
    ASSERT_TRUE(app->IstBeendenAngefordert());
    Neustart();
    EXPECT_EQ(Befehl(kErster)->text(), QStringLiteral("&1 Alt"));
    EXPECT_FALSE(Befehl(kErster + 1)->isVisible());
}

}  // namespace
