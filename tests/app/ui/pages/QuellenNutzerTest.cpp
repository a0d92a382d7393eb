// A user opens a project through the menu, opens its heat source with the project window's
// button, enters a probe field with its layered ground, saves, turns to the brine page,
// enters the antifreeze and tubes, saves: the records hold what was typed. A project made
// new gets its first heat source from the design, and what is typed on its pages reaches
// the user database file.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "app/frame/MainFrame.h"
#include "dialogs/KelvoView1.h"
#include "dialogs/ProjektDlg.h"
#include "dialogs/WQTestDlg.h"
#include "pages/HausPage.h"
#include "platform/ui/Menu.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"

namespace {

class QuellenNutzerTest : public quellentest::QuellenSeitenFixture {
  protected:
    void NeuesProjektQuellSeite(const char16_t* name);
    CVRMString neueQuelle;  // the new project's first source
};

TEST_F(QuellenNutzerTest, NutzerGibtSondenfeldEin) {
    // The program may change the library's sample where the user database holds it.
    const CVRMString projekt = StarteConfMitBeispiel(u"ground probe monovalent");
    CMainFrame& frame = *app->GetMainFrame();
    uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
        auto* box = qobject_cast<QComboBox*>(ui::child(&dlg, CProjektDlg::kIdcProjekt));
        ASSERT_NE(box, nullptr);
        const int index = box->findText(QString::fromStdU16String(projekt));
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    frame.Router().updateActions(frame.menuBar()->actions());
    QAction* oeffnen = ui::findAction(frame.menuBar(), 57601);
    ASSERT_NE(oeffnen, nullptr);
    oeffnen->trigger();
    uitest::processEvents();
    dokument = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(dokument, nullptr);
    auto* view = dynamic_cast<CKelvoView1*>(frame.Arbeitsflaeche()->currentSubWindow()->widget());
    ASSERT_NE(view, nullptr);

    auto& knopf = Element<QWidget>(*view, CKelvoView1::kIdcQuellDaten);
    ASSERT_TRUE(knopf.isEnabled());
    uitest::click(knopf, knopf.rect().center());
    uitest::processEvents();
    auto* seite1 = dynamic_cast<CWQ1Page*>(dokument->GetSeite(CKelvoDoc::kWQ1Seite));
    ASSERT_NE(seite1, nullptr);
    ASSERT_TRUE(seite1->isVisible());

    Tippe(*seite1, CWQ1Page::kIdAnzahl, QStringLiteral("3"));
    Verlasse(*seite1, CWQ1Page::kIdAnzahl);
    Tippe(*seite1, CWQ1Page::kIdLaenge, QStringLiteral("95"));
    Tippe(*seite1, CWQ1Page::kIdTiefe[0], QStringLiteral("4"));
    Waehle(*seite1, CWQ1Page::kIdBoden[1], QStringLiteral("Sandstone"));
    Tippe(*seite1, CWQ1Page::kIdTiefe[1], QStringLiteral("120"));
    Waehle(*seite1, CWQ1Page::kIdBoden[2], QString());
    Druecke(*seite1, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(seite1->m_modified, 0);
    const CVRMString quelle = Quelle();
    EXPECT_EQ(Gespeichert(quelle, ID_SoleKreise).GetUIntVal(), 3u);
    EXPECT_EQ(SatzEintrag(quelle, u"SoleKreise"), std::optional<std::u16string>(u"3"));  // the file
    EXPECT_EQ(Gespeichert(quelle, ID_WQuelleLaenge).GetUIntVal(), 95u);
    EXPECT_EQ(Gespeichert(quelle, ID_QTiefe1).GetUIntVal(), 4u);
    EXPECT_TRUE(Gespeichert(quelle, ID_Boden2).GetStringVal().starts_with(u"Sandstone"));
    EXPECT_EQ(Gespeichert(quelle, ID_Boden3).GetStringVal(), u"");
    EXPECT_EQ(Gespeichert(quelle, ID_QTiefe2).GetUIntVal(), 120u);
    EXPECT_EQ(Gespeichert(quelle, ID_WQuelleFlaeche).GetUIntVal(), 75u);  // 3 × 25 m²

    // The brine page, as its tab.
    Sheet().setActivePage(Sheet().indexOf(dokument->GetSeite(CKelvoDoc::kWQ2Seite)));
    uitest::processEvents();
    auto* seite2 = dynamic_cast<CWQ2Page*>(dokument->GetSeite(CKelvoDoc::kWQ2Seite));
    ASSERT_NE(seite2, nullptr);
    ASSERT_TRUE(seite2->isVisible());
    Tippe(*seite2, CWQ2Page::kIdKonzentration, QStringLiteral("25.7"));
    Verlasse(*seite2, CWQ2Page::kIdKonzentration);
    Tippe(*seite2, CWQ2Page::kIdVolStrom, QStringLiteral("3.9"));  // above the unit's 3.46 m³/h
    Druecke(*seite2, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(seite2->m_modified, 0);
    EXPECT_FLOAT_EQ(Gespeichert(quelle, ID_FSMKonz).GetFloatVal(), 25.7f);  // as typed
    EXPECT_FLOAT_EQ(Gespeichert(quelle, ID_VolStrom).GetFloatVal(), 3.9f);
    Druecke(*seite2, CEingabeSeite::kIdSchliessen);
    EXPECT_FALSE(Sheet().isVisible());
}

// File > New project named `name` with the first source a design gives it, the source's
// first page opened with the project window's button.
void QuellenNutzerTest::NeuesProjektQuellSeite(const char16_t* name) {
    auto& d = uitest::dialogs();
    d.expectDialog(u"Enter new name", [&](QDialog& dlg) {
        uitest::type(*ui::child(&dlg, 1033), QString::fromStdU16String(name));
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    Befehl(57600)->trigger();
    uitest::processEvents();
    dokument = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(dokument, nullptr);
    const CVRMString kombi = dokument->ProjektText(ID_WQuelle);
    ASSERT_FALSE(kombi.empty());
    dokument->GibNeuemProjektErsteWQuelle();
    neueQuelle = kombi + u"_(1)";
    ASSERT_EQ(Eintrag(kombi, CVRMwerteListe::getKey(ID_KQuelle1)), std::optional<std::u16string>(neueQuelle));

    auto* view = dynamic_cast<CKelvoView1*>(Frame().Arbeitsflaeche()->currentSubWindow()->widget());
    ASSERT_NE(view, nullptr);
    auto& knopf = Element<QWidget>(*view, CKelvoView1::kIdcQuellDaten);
    ASSERT_TRUE(knopf.isEnabled());
    uitest::click(knopf, knopf.rect().center());
    uitest::processEvents();
    auto* seite1 = dynamic_cast<CWQ1Page*>(dokument->GetSeite(CKelvoDoc::kWQ1Seite));
    ASSERT_NE(seite1, nullptr);
    ASSERT_TRUE(seite1->isVisible());
}

// The source's two pages of a new project typed into, saved and closed: the first source's
// section of the user database file holds the typed values.
TEST_F(QuellenNutzerTest, NeuesProjektQuelleBisInDieDatei) {
    Starte();
    ASSERT_NO_FATAL_FAILURE(NeuesProjektQuellSeite(u"Kruse"));
    const CVRMString quelle = neueQuelle;
    auto* seite1 = dynamic_cast<CWQ1Page*>(dokument->GetSeite(CKelvoDoc::kWQ1Seite));
    Tippe(*seite1, CWQ1Page::kIdAnzahl, QStringLiteral("3"));
    Verlasse(*seite1, CWQ1Page::kIdAnzahl);
    Tippe(*seite1, CWQ1Page::kIdLaenge, QStringLiteral("87"));
    Verlasse(*seite1, CWQ1Page::kIdLaenge);
    // A depth of its own for the first layer, still below the probes' end.
    Tippe(*seite1, CWQ1Page::kIdTiefe[0], QStringLiteral("90"));
    Verlasse(*seite1, CWQ1Page::kIdTiefe[0]);
    Druecke(*seite1, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(seite1->m_modified, 0);

    Sheet().setActivePage(Sheet().indexOf(dokument->GetSeite(CKelvoDoc::kWQ2Seite)));
    uitest::processEvents();
    auto* seite2 = dynamic_cast<CWQ2Page*>(dokument->GetSeite(CKelvoDoc::kWQ2Seite));
    ASSERT_NE(seite2, nullptr);
    ASSERT_TRUE(seite2->isVisible());
    Tippe(*seite2, CWQ2Page::kIdKonzentration, QStringLiteral("27.4"));
    Verlasse(*seite2, CWQ2Page::kIdKonzentration);
    Tippe(*seite2, CWQ2Page::kIdVolStrom, QStringLiteral("3.1"));
    Verlasse(*seite2, CWQ2Page::kIdVolStrom);
    Druecke(*seite2, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(seite2->m_modified, 0);
    Druecke(*seite2, CEingabeSeite::kIdSchliessen);
    EXPECT_FALSE(Sheet().isVisible());

    // Read back from the file, not the value store.
    const auto wert = [&](TKelvoDatenID id) { return Eintrag(quelle, CVRMwerteListe::getKey(id)); };
    EXPECT_EQ(wert(ID_SoleKreise), std::optional<std::u16string>(u"3"));
    EXPECT_EQ(wert(ID_WQuelleLaenge), std::optional<std::u16string>(u"87"));
    EXPECT_EQ(wert(ID_QTiefe1), std::optional<std::u16string>(u"90"));
    ASSERT_TRUE(wert(ID_FSMKonz).has_value());  // as typed, not cut to whole percent
    EXPECT_FLOAT_EQ(QString::fromStdU16String(*wert(ID_FSMKonz)).toFloat(), 27.4f);
    ASSERT_TRUE(wert(ID_VolStrom).has_value());
    EXPECT_FLOAT_EQ(QString::fromStdU16String(*wert(ID_VolStrom)).toFloat(), 3.1f);
}

// A new project's source saved as it comes, only the probe count typed: its ground reaches
// down to the probes' end with the default soil, so the first save tells nothing.
TEST_F(QuellenNutzerTest, NeuesProjektSpeichertOhneSchichtHinweis) {
    Starte();
    ASSERT_NO_FATAL_FAILURE(NeuesProjektQuellSeite(u"Lange"));
    auto& seite1 = *dynamic_cast<CWQ1Page*>(dokument->GetSeite(CKelvoDoc::kWQ1Seite));
    EXPECT_EQ(Text(seite1, CWQ1Page::kIdLaenge), QStringLiteral("100"));
    EXPECT_EQ(Text(seite1, CWQ1Page::kIdTiefe[0]), QStringLiteral("100"));
    Tippe(seite1, CWQ1Page::kIdAnzahl, QStringLiteral("2"));
    Verlasse(seite1, CWQ1Page::kIdAnzahl);
    Druecke(seite1, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(seite1.m_modified, 0);
    EXPECT_TRUE(BoxTexte().empty());

    const auto wert = [&](TKelvoDatenID id) { return Eintrag(neueQuelle, CVRMwerteListe::getKey(id)); };
    EXPECT_EQ(wert(ID_SoleKreise), std::optional<std::u16string>(u"2"));
    EXPECT_EQ(wert(ID_QTiefe1), std::optional<std::u16string>(u"100"));
    EXPECT_TRUE(wert(ID_Boden1).value_or(u"").starts_with(u"gravel (average wet)"));
}

// The kind of source belongs to the first page. The user types on the second page, changes
// the kind on the first and saves it there, then saves the second page: the file keeps the
// kind the first page saved.
TEST_F(QuellenNutzerTest, ZweiteSeiteSchreibtDieArtDerErstenNichtZurueck) {
    Starte();
    ASSERT_NO_FATAL_FAILURE(NeuesProjektQuellSeite(u"Kruse"));
    const CVRMString& quelle = neueQuelle;
    const std::u16string art = CVRMwerteListe::getKey(ID_QuellMediumIdx);
    ASSERT_EQ(Eintrag(quelle, art), std::optional<std::u16string>(u"0"));  // a vertical probe
    auto* seite1 = dynamic_cast<CWQ1Page*>(dokument->GetSeite(CKelvoDoc::kWQ1Seite));
    auto* seite2 = dynamic_cast<CWQ2Page*>(dokument->GetSeite(CKelvoDoc::kWQ2Seite));
    ASSERT_NE(seite1, nullptr);
    ASSERT_NE(seite2, nullptr);
    const auto zeige = [&](CEingabeSeite* seite) {
        Sheet().setActivePage(Sheet().indexOf(seite));
        uitest::processEvents();
        ASSERT_TRUE(seite->isVisible());
    };
    zeige(seite2);
    Tippe(*seite2, CWQ2Page::kIdVolStrom, QStringLiteral("3.1"));
    Verlasse(*seite2, CWQ2Page::kIdVolStrom);
    ASSERT_EQ(seite2->m_modified, 1);

    zeige(seite1);
    WaehleIndex(*seite1, CWQ1Page::kIdArt, quellart::kFlachkollektor);
    Druecke(*seite1, CEingabeSeite::kIdSpeichern);
    ASSERT_EQ(seite1->m_modified, 0);
    ASSERT_EQ(Eintrag(quelle, art), std::optional<std::u16string>(u"1"));

    zeige(seite2);
    Druecke(*seite2, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(seite2->m_modified, 0);
    EXPECT_EQ(Eintrag(quelle, art), std::optional<std::u16string>(u"1"));
    const auto strom = Eintrag(quelle, CVRMwerteListe::getKey(ID_VolStrom));
    ASSERT_TRUE(strom.has_value());
    EXPECT_FLOAT_EQ(QString::fromStdU16String(*strom).toFloat(), 3.1f);
}

// A new probe count brings series 1 back: the series box shows it, the saved record and the
// file hold it, and the Reynolds number is that of the stored field. A series chosen in the
// box is the one stored and computed with.
TEST_F(QuellenNutzerTest, SerieDerSondenWieGespeichert) {
    Starte();
    ASSERT_NO_FATAL_FAILURE(NeuesProjektQuellSeite(u"Kruse"));
    auto& seite1 = *dynamic_cast<CWQ1Page*>(dokument->GetSeite(CKelvoDoc::kWQ1Seite));
    const auto wert = [&](TKelvoDatenID id) { return Eintrag(neueQuelle, CVRMwerteListe::getKey(id)); };
    const auto gespeichertesFeld = [&] {
        EXPECT_EQ(seite1.m_modified, 0);
        EXPECT_EQ(Text(seite1, CWQ1Page::kIdReynolds),
                  QString::number(static_cast<unsigned>(dokument->GetWQuelle(1)->GetReynoldsZahl())));
    };
    const struct {
        const char* anzahl;
        QStringList reihen;  // sorted as text
        const char* gewaehlt;  // then chosen in the box; none: the count's series 1 stays
    } faelle[] = {
        {"2", {"1", "2"}, nullptr},
        {"3", {"1", "3"}, nullptr},
        {"6", {"1", "2", "3", "6"}, nullptr},
        {"12", {"1", "12", "2", "3", "4", "6"}, "3"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        Tippe(seite1, CWQ1Page::kIdAnzahl, QString::fromLatin1(f.anzahl));
        Verlasse(seite1, CWQ1Page::kIdAnzahl);
        EXPECT_EQ(Eintraege(seite1, CWQ1Page::kIdReihe), f.reihen);
        EXPECT_EQ(Box(seite1, CWQ1Page::kIdReihe).currentText(), QStringLiteral("1"));
        Druecke(seite1, CEingabeSeite::kIdSpeichern);
        gespeichertesFeld();
        EXPECT_EQ(wert(ID_SoleKreise), std::optional<std::u16string>(QString::fromLatin1(f.anzahl).toStdU16String()));
        EXPECT_EQ(wert(ID_SondenReihe), std::optional<std::u16string>(u"1"));
        EXPECT_EQ(Box(seite1, CWQ1Page::kIdReihe).currentText(), QStringLiteral("1"));
        if (!f.gewaehlt) continue;
        const QString reihe = QString::fromLatin1(f.gewaehlt);
        Waehle(seite1, CWQ1Page::kIdReihe, reihe);
        Druecke(seite1, CEingabeSeite::kIdSpeichern);
        gespeichertesFeld();
        EXPECT_EQ(wert(ID_SondenReihe), std::optional<std::u16string>(reihe.toStdU16String()));
        EXPECT_EQ(Box(seite1, CWQ1Page::kIdReihe).currentText(), reihe);
    }
}

}  // namespace

// The design test of one project's heat source while another project's window is the
// active one: the test is of the page's own project, its dialog shows, and no box.
TEST_F(QuellenNutzerTest, AuslegungsTestDerEigenenSeiteNichtDesAktivenProjekts) {
    Starte();
    dokument = &OeffneUeberMenu(Projekt(u"ground probe solar"));
    CKelvoDoc* eigenes = dokument;
    auto* view = dynamic_cast<CKelvoView1*>(Frame().Arbeitsflaeche()->currentSubWindow()->widget());
    ASSERT_NE(view, nullptr);
    auto& knopf = Element<QWidget>(*view, CKelvoView1::kIdcQuellDaten);
    uitest::click(knopf, knopf.rect().center());
    uitest::processEvents();
    auto* seite1 = dynamic_cast<CWQ1Page*>(eigenes->GetSeite(CKelvoDoc::kWQ1Seite));
    ASSERT_NE(seite1, nullptr);
    ASSERT_TRUE(seite1->isVisible());

    NeuUeberMenu(QStringLiteral("Haus Lenz"));
    ASSERT_NE(app->GetAktivesKelvoDoc(true), eigenes);
    const std::size_t boxenVorher = uitest::dialogs().boxes().size();
    bool getestet = false;
    uitest::dialogs().expectDialog(CResManager::getLangText(4972), [&](QDialog& d) {
        getestet = true;
        EXPECT_EQ(d.parentWidget(), seite1);
        uitest::click(*ui::child(&d, 1), {5, 5});
    });
    Druecke(*seite1, CWQ1Page::kIdTesten);
    EXPECT_TRUE(getestet);
    EXPECT_EQ(uitest::dialogs().boxes().size(), boxenVorher);
}

// The flow that keeps each of the source's circuits turbulent is derived in memory when its
// pages are shown, and only the source's own Save writes it. A save of Building data writes
// of the source what that page changes, its design point here, never the flow beside it.
TEST_F(QuellenNutzerTest, GebaeudeSpeichernSchreibtVonDerQuelleNurOrtUndDimPunkt) {
    const CVRMString projekt = StarteConfMitBeispiel(u"ground probe monovalent");
    dokument = &OeffneUeberMenu(projekt);
    const CVRMString quelle = Quelle();
    const auto eintrag = [&](TKelvoDatenID id) { return Eintrag(quelle, CVRMwerteListe::getKey(id)); };
    // "Calculate flow" ticked and saved, then 999 probes saved.
    CWQ2Page& seite2 = Seite2();
    auto& berechne = Element<QWidget>(seite2, CWQ2Page::kIdBerechne);
    uitest::click(berechne, {5, berechne.height() / 2});
    uitest::processEvents();
    Druecke(seite2, CEingabeSeite::kIdSpeichern);
    ASSERT_EQ(eintrag(ID_BerechneVolStrom), std::optional<std::u16string>(u"1"));
    CWQ1Page& seite1 = Seite1();
    Tippe(seite1, CWQ1Page::kIdAnzahl, QStringLiteral("999"));
    Druecke(seite1, CEingabeSeite::kIdSpeichern);
    ASSERT_EQ(seite1.m_modified, 0);
    const std::optional<std::u16string> strom = eintrag(ID_VolStrom);
    ASSERT_EQ(strom, std::optional<std::u16string>(u"3.500000"));
    // The brine page shown again derives the flow for 999 probes, unsaved.
    Seite2();
    ASSERT_GT(Gespeichert(quelle, ID_VolStrom).GetFloatVal(), 500.0f);

    // A design temperature of -3 °C lifts the source's design point of -5 °C to -3 °C.
    const size_t boxen = BoxTexte().size();
    CHausPage& haus = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
    Tippe(haus, CHausPage::kIdNAT, QStringLiteral("-3"));
    Druecke(haus, CEingabeSeite::kIdSpeichern);
    ASSERT_EQ(haus.m_modified, 0);
    EXPECT_EQ(eintrag(ID_DimPunktTemp), std::optional<std::u16string>(u"-3"));
    EXPECT_EQ(eintrag(ID_VolStrom), strom);
    EXPECT_EQ(BoxTexte().size(), boxen) << testing::PrintToString(BoxTexte());
}
