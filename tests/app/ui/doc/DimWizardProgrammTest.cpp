// A user's own project in the real program, through the menus: a second heat source added
// (the design then refuses), deleted again, and the heat pump designed in the wizard over the
// input pages that exist, the chosen unit read back from the user database. A project just
// made gets its first heat source from its first design, and a cancelled one writes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>

#include "app/doc/ProjektAblaufBefehle.h"
#include "app/frame/MainFrame.h"
#include "dialogs/KelvoView1.h"
#include "pages/EingabeSeite.h"
#include "pages/DimPage.h"
#include "pages/HausPage.h"
#include "platform/ui/PropertySheet.h"
#include "tests/app/ui/doc/ProjektAblauf.h"

namespace {

using projektablauf::ProjektAblaufTest;

class DimWizardProgrammTest : public ProjektAblaufTest {
  protected:
    static void Druecke(QDialog& d, int id) {
        auto* knopf = qobject_cast<QPushButton*>(ui::child(&d, id));
        ASSERT_NE(knopf, nullptr);
        ASSERT_TRUE(knopf->isVisible() && knopf->isEnabled()) << id;
        uitest::click(*knopf, {5, 5});
    }
};

TEST_F(DimWizardProgrammTest, ZweiteQuelleUndAuslegungUeberDieMenues) {
    Starte();
    // Only the program's own pages: house, project and the dimensioning page.
    for (int kind : {1, 2, 3, 4, 5, 9}) RegistriereDatenSeite(kind, {});
    CKelvoDoc& doc = EigenesProjekt();
    auto& d = uitest::dialogs();

    d.expectMessageBox(platform::id::OK);
    Befehl(kBefehlZweiteQuelle)->trigger();
    uitest::processEvents();
    EXPECT_EQ(QuellWert(kQuelle2, ID_BetrWeiseIdx), QuellWert(kQuelle1, ID_BetrWeiseIdx));
    EXPECT_EQ(QuellWert(kQuelle2, ID_DimPunktTemp), QuellWert(kQuelle1, ID_DimPunktTemp));
    EXPECT_EQ(Eintrag(kKombi, CVRMwerteListe::getKey(ID_KQuelle2)), std::optional<std::u16string>(kQuelle2));
    // The menu now offers the deletion instead of a further source.
    EXPECT_FALSE(Befehl(kBefehlZweiteQuelle)->isEnabled());
    ASSERT_TRUE(Befehl(kBefehlZweiteQuelleLoeschen)->isEnabled());
    for (QObject* o : Befehl(kBefehlZweiteQuelleLoeschen)->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(o);
        if (!menu) continue;
        menu->popup(app->GetMainFrame()->mapToGlobal(QPoint(200, 30)));
        uitest::processEvents();
        uitest::saveArtifact(*menu, "second-source");
        menu->hide();
    }

    // Two sources cannot be designed.
    d.expectMessageBox(platform::id::OK);
    Befehl(kBefehlDimensionieren)->trigger();
    EXPECT_EQ(d.boxes().back().text.rfind(u"The program cannot design projects with combined heat sources.", 0), 0u);

    d.expectMessageBox(platform::id::YES);
    Befehl(kBefehlZweiteQuelleLoeschen)->trigger();
    EXPECT_EQ(QuellWert(kQuelle2, ID_BetrWeiseIdx), std::nullopt);
    EXPECT_EQ(doc.KombiWQuelle().GetAnzahlWQuellen(), 1);

    CVRMString gewaehlt;
    d.expectDialog(kName, [&](QDialog& dlg) {
        auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
        ASSERT_EQ(sheet.pageCount(), 2);
        EXPECT_NE(dynamic_cast<CHausPage*>(sheet.page(0)), nullptr);
        ASSERT_NE(dynamic_cast<CDimPage*>(sheet.page(1)), nullptr);
        uitest::saveArtifact(dlg, "wizard-1");
        Druecke(dlg, ui::kIdNext);
        ASSERT_EQ(sheet.activeIndex(), 1);
        auto* kandidaten = qobject_cast<QListWidget*>(ui::child(&dlg, CDimPage::kIdcKandidaten));
        ASSERT_GT(kandidaten->count(), 0);
        QListWidgetItem* eintrag = kandidaten->item(0);
        uitest::click(*kandidaten->viewport(), kandidaten->visualItemRect(eintrag).center());
        gewaehlt = eintrag->text().toStdU16String();
        uitest::saveArtifact(dlg, "wizard-2");
        d.expectMessageBox(platform::id::OK);
        Druecke(dlg, ui::kIdFinish);
    });
    Befehl(kBefehlDimensionieren)->trigger();
    uitest::processEvents();
    ASSERT_FALSE(gewaehlt.empty());
    EXPECT_EQ(d.boxes().back().text.rfind(u"Please check, if the power consumption of the pumps", 0), 0u);
    EXPECT_EQ(doc.IstBeschaeftigt(), 0);
    EXPECT_TRUE(doc.DatenSheet().isVisible());
    EXPECT_EQ(doc.DatenSheet().activePage(), doc.GetSeite(CKelvoDoc::kProjektSeite));
    // Read back: the chosen unit, the source's design (monovalent, its two probes sized for
    // the unit: no longer the copied 100 m; the sizing itself is checked by the design's
    // user tests).
    EXPECT_EQ(Eintrag(kName, CVRMwerteListe::getKey(ID_WPumpe)), std::optional<std::u16string>(gewaehlt));
    EXPECT_EQ(QuellWert(kQuelle1, ID_BetrWeiseIdx), std::optional<std::u16string>(u"1"));
    EXPECT_NE(QuellWert(kQuelle1, ID_WQuelleLaenge), std::optional<std::u16string>(u"100"));
    EXPECT_EQ(QuellWert(kQuelle1, ID_SoleKreise), std::optional<std::u16string>(u"2"));
}

// A heat pump typed into the project window's list is taken over when the list loses the
// focus. Tools > Design with the typed name still in the list moves the focus into the
// wizard: the project keeps its heat pump then (the design chooses it), the wizard stays in
// design mode, and its Finish writes the unit chosen on its last page.
TEST_F(DimWizardProgrammTest, GetippteWPumpeBeimOeffnenDesAssistenten) {
    Starte();
    for (int kind : {1, 2, 3, 4, 5, 9}) RegistriereDatenSeite(kind, {});
    CKelvoDoc& doc = EigenesProjekt();
    auto& d = uitest::dialogs();
    auto* view = dynamic_cast<CKelvoView1*>(
        app->GetMainFrame()->Arbeitsflaeche()->currentSubWindow()->widget());
    ASSERT_NE(view, nullptr);
    auto* liste = qobject_cast<QComboBox*>(ui::child(view, CKelvoView1::kIdcWPumpe));
    ASSERT_NE(liste, nullptr);
    const CVRMString vorher = doc.ProjektText(ID_WPumpe);
    QString getippt;
    for (int i = 0; i < liste->count() && getippt.isEmpty(); ++i)
        if (liste->itemText(i).toStdU16String() != vorher) getippt = liste->itemText(i);
    ASSERT_FALSE(getippt.isEmpty());
    liste->setFocus();
    liste->lineEdit()->selectAll();
    uitest::type(*liste->lineEdit(), getippt);
    uitest::processEvents();
    ASSERT_EQ(doc.ProjektText(ID_WPumpe), vorher) << "taken over only when the list is left";

    CVRMString gewaehlt;
    int beschaeftigt = -1;
    d.expectDialog(kName, [&](QDialog& dlg) {
        beschaeftigt = doc.IstBeschaeftigt();
        Druecke(dlg, ui::kIdNext);
        auto* kandidaten = qobject_cast<QListWidget*>(ui::child(&dlg, CDimPage::kIdcKandidaten));
        ASSERT_GT(kandidaten->count(), 0);
        QListWidgetItem* eintrag = kandidaten->item(0);
        uitest::click(*kandidaten->viewport(), kandidaten->visualItemRect(eintrag).center());
        gewaehlt = eintrag->text().toStdU16String();
        d.expectMessageBox(platform::id::OK);
        Druecke(dlg, ui::kIdFinish);
    });
    Befehl(kBefehlDimensionieren)->trigger();
    uitest::processEvents();
    EXPECT_EQ(beschaeftigt, 1);
    for (const auto& box : d.boxes()) EXPECT_EQ(box.text.find(u"design mode"), std::u16string::npos) << QString::fromStdU16String(box.text).toStdString();
    ASSERT_FALSE(d.boxes().empty());
    EXPECT_EQ(d.boxes().back().text.rfind(u"Please check, if the power consumption of the pumps", 0), 0u);
    ASSERT_FALSE(gewaehlt.empty());
    EXPECT_EQ(doc.IstBeschaeftigt(), 0);
    EXPECT_EQ(Eintrag(kName, CVRMwerteListe::getKey(ID_WPumpe)), std::optional<std::u16string>(gewaehlt));
    EXPECT_EQ(doc.ProjektText(ID_WPumpe), gewaehlt);
}

// After the design the wizard opens the project page; the user saves it and closes the
// sheet. The project window's "Project data" button then works as before the design.
TEST_F(DimWizardProgrammTest, ProjektdatenKnopfNachDemAssistenten) {
    Starte();
    for (int kind : {1, 2, 3, 4, 5, 9}) RegistriereDatenSeite(kind, {});
    CKelvoDoc& doc = EigenesProjekt();
    auto& d = uitest::dialogs();
    d.expectDialog(kName, [&](QDialog& dlg) {
        Druecke(dlg, ui::kIdNext);
        auto* kandidaten = qobject_cast<QListWidget*>(ui::child(&dlg, CDimPage::kIdcKandidaten));
        ASSERT_GT(kandidaten->count(), 0);
        uitest::click(*kandidaten->viewport(), kandidaten->visualItemRect(kandidaten->item(0)).center());
        d.expectMessageBox(platform::id::OK);
        Druecke(dlg, ui::kIdFinish);
    });
    Befehl(kBefehlDimensionieren)->trigger();
    uitest::processEvents();
    QWidget* projektSeite = doc.GetSeite(CKelvoDoc::kProjektSeite);
    ASSERT_NE(projektSeite, nullptr);
    ASSERT_EQ(doc.DatenSheet().activePage(), projektSeite);
    uitest::click(*ui::child(projektSeite, CEingabeSeite::kIdSpeichern), {5, 5});
    uitest::click(*ui::child(projektSeite, CEingabeSeite::kIdSchliessen), {5, 5});
    uitest::processEvents();
    EXPECT_FALSE(doc.DatenSheet().isVisible());

    auto* view = dynamic_cast<CKelvoView1*>(
        app->GetMainFrame()->Arbeitsflaeche()->currentSubWindow()->widget());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(&view->GetDocument(), &doc);
    QWidget* knopf = ui::child(view, CKelvoView1::kIdcProjektDaten);
    ASSERT_TRUE(knopf->isEnabled());
    uitest::click(*knopf, {5, 5});
    uitest::processEvents();
    EXPECT_TRUE(doc.DatenSheet().isVisible());
    EXPECT_EQ(doc.DatenSheet().activePage(), doc.GetSeite(CKelvoDoc::kProjektSeite));
}

// A new project's heat-source record is empty, and only its first design gives it a source:
// the wizard opens instead of asking for a heat source, the source's page among its steps.
// The source is part of the design: Cancel leaves the user database file byte for byte as
// it was, and the project without a source, its pages and its button.
TEST_F(DimWizardProgrammTest, NeuesProjektAbgebrochenBleibtOhneQuelle) {
    Starte();
    auto& d = uitest::dialogs();
    d.expectDialog(u"Enter new name", [](QDialog& dlg) {
        uitest::type(*ui::child(&dlg, 1033), QStringLiteral("Weber"));
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    Befehl(57600)->trigger();
    uitest::processEvents();
    CKelvoDoc* doc = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(doc, nullptr);
    const CVRMString kombi = doc->ProjektText(ID_WQuelle);
    ASSERT_FALSE(kombi.empty());
    EXPECT_EQ(doc->KombiWQuelle().GetAnzahlWQuellen(), 0);
    EXPECT_EQ(doc->GetSeite(CKelvoDoc::kWQ1Seite), nullptr);

    const std::string vorher = DateiInhalt();
    int schritte = 0;
    d.expectDialog(u"Weber", [&](QDialog& dlg) {
        schritte = dynamic_cast<ui::PropertySheet&>(dlg).pageCount();
        for (QPushButton* knopf : dlg.findChildren<QPushButton*>())
            if (knopf->isVisible() && knopf->text() == QStringLiteral("Cancel")) uitest::click(*knopf, {5, 5});
    });
    Befehl(kBefehlDimensionieren)->trigger();
    uitest::processEvents();
    EXPECT_EQ(schritte, 5) << "house, hot water, tariff, heat source, dimensioning";
    EXPECT_EQ(DateiInhalt(), vorher);
    EXPECT_EQ(Eintrag(kombi, CVRMwerteListe::getKey(ID_KQuelle1)), std::nullopt);
    EXPECT_EQ(QuellWert(CVRMString(kombi + u"_(1)"), ID_QuellMediumIdx), std::nullopt);
    EXPECT_EQ(doc->KombiWQuelle().GetAnzahlWQuellen(), 0);
    EXPECT_EQ(doc->GetWQuelle(1), nullptr);
    EXPECT_EQ(doc->GetSeite(CKelvoDoc::kWQ1Seite), nullptr);
    auto* view = dynamic_cast<CKelvoView1*>(Frame().Arbeitsflaeche()->currentSubWindow()->widget());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(ui::child(view, CKelvoView1::kIdcQuellDaten)->isEnabled());
    EXPECT_EQ(doc->IstBeschaeftigt(), 0);
}

// The wizard's house step refuses a design outdoor temperature that is not below the room
// temperature, naming both, and stays on the step; a sound one goes on. Cancel then writes
// nothing.
TEST_F(DimWizardProgrammTest, HausschrittLehntNormaussentemperaturUeberDerRaumtemperaturAb) {
    Starte();
    auto& d = uitest::dialogs();
    NeuUeberMenu(QStringLiteral("Weber"));
    ASSERT_NE(app->GetAktivesKelvoDoc(true), nullptr);
    const std::string vorher = DateiInhalt();
    const auto tippe = [](QWidget& seite, int id, const QString& text) {
        auto* feld = qobject_cast<QLineEdit*>(ui::child(&seite, id));
        ASSERT_NE(feld, nullptr);
        uitest::click(*feld, feld->rect().center());
        feld->setFocus();
        uitest::key(*feld, Qt::Key_A, Qt::ControlModifier);
        uitest::type(*feld, text);
    };
    d.expectDialog(u"Weber", [&](QDialog& dlg) {
        auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
        ASSERT_EQ(sheet.activeIndex(), 0);
        QWidget& haus = *sheet.page(0);
        ASSERT_NE(dynamic_cast<CHausPage*>(&haus), nullptr);
        tippe(haus, CHausPage::kIdNAT, QStringLiteral("20"));
        tippe(haus, CHausPage::kIdRaumTemp, QStringLiteral("20"));
        d.expectMessageBox(platform::id::OK);
        Druecke(dlg, ui::kIdNext);
        ASSERT_FALSE(d.boxes().empty());
        EXPECT_EQ(d.boxes().back().text,
                  u"\"Outdoor design temperature [°C]\" must be below \"Indoor design temperature [°C]\".");
        EXPECT_EQ(sheet.activeIndex(), 0);
        const std::size_t boxen = d.boxes().size();
        tippe(haus, CHausPage::kIdNAT, QStringLiteral("-12"));
        Druecke(dlg, ui::kIdNext);
        EXPECT_EQ(d.boxes().size(), boxen);
        EXPECT_EQ(sheet.activeIndex(), 1);
        for (QPushButton* knopf : dlg.findChildren<QPushButton*>())
            if (knopf->isVisible() && knopf->text() == QStringLiteral("Cancel")) uitest::click(*knopf, {5, 5});
    });
    Befehl(kBefehlDimensionieren)->trigger();
    uitest::processEvents();
    EXPECT_EQ(DateiInhalt(), vorher);
}

}  // namespace
