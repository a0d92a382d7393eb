// The dimensioning page in the real program, as the dimensioning wizard shows it: the
// sample probe project's fitting heat pumps of the shipped catalogue, the design point
// found through the design-point dialog, a unit chosen from the list, and the design
// finished through the document into the project record.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTimer>

#include "app/base/KVSDatenSheet.h"
#include "app/base/LangeRechnung.h"
#include "app/doc/KelvoDoc.h"
#include "core/value/VRMdatenProvider.h"
#include "controls/small/Label.h"
#include "dialogs/DlgCalcDPT.h"
#include "pages/DimPage.h"
#include "tests/app/ui/ProgrammFixture.h"
#include "tests/app/ui/base/TestDatenPage.h"
#include "tests/dialogs/DialogEingabe.h"

namespace {

using namespace dialogtest;
using P = CDimPage;

class DimPageTest : public programmtest::ProgrammFixture {
  protected:
    // The value of `key` in the project's section of whichever database holds it.
    std::optional<std::u16string> ProjektEintrag(const CVRMString& projekt, const std::u16string& key) {
        const auto klein = [](std::u16string_view s) {
            return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())).toLower().toStdU16String();
        };
        for (const char* datei : {"varmionDeng.dat", "varmionDeng.bib"}) {
            bool drin = false;
            for (const std::u16string& zeile : testsupport::ReadDatabaseLines(ordner.file(datei))) {
                if (!zeile.empty() && zeile.front() == u'[') {
                    drin = klein(zeile) == klein(u"[" + projekt + u"]");
                } else if (drin && klein(zeile).rfind(klein(key) + u"=", 0) == 0) {
                    return zeile.substr(key.size() + 1);
                }
            }
        }
        return std::nullopt;
    }
    static std::vector<CVRMString> Liste(QDialog& sheet) {
        std::vector<CVRMString> namen;
        auto* liste = qobject_cast<QListWidget*>(ui::child(&sheet, P::kIdcKandidaten));
        for (int i = 0; i < liste->count(); ++i) namen.push_back(liste->item(i)->text().toStdU16String());
        return namen;
    }
    // "Haus Meier", a project of the user's own with the components of the sample probe
    // project; the program started.
    CKelvoDoc* MeierMitBeispielKomponenten() {
        Starte();
        auto& d = uitest::dialogs();
        CVRMString haus, quelle, tarif, wpumpe;
        {
            CKelvoDoc* beispiel = app->OpenDocumentFile(Projekt(u"ground probe monovalent"));
            EXPECT_NE(beispiel, nullptr);
            if (!beispiel) return nullptr;
            haus = beispiel->ProjektText(ID_Haus);
            // The design is written into the heat source: the user's own copy of the sample's.
            CVRMdatenProvider& werte = CVRMdatenProvider::get();
            CVRMwerteListe kopie{CVRMString(u"Haus Meier WQ")};
            kopie.copy(werte.getWerte(beispiel->ProjektText(ID_WQuelle)));
            werte.save(kopie, true);
            quelle = kopie.getName();
            EXPECT_EQ(app->AddUniqueString(LISTE_WQUELLEN, quelle), 1);
            tarif = beispiel->ProjektText(ID_Tarif);
            wpumpe = beispiel->ProjektText(ID_WPumpe);
        }
        d.expectDialog(u"Enter new name", [](QDialog& dlg) {
            uitest::type(*ui::child(&dlg, 1033), QStringLiteral("Haus Meier"));
            Druecke(dlg, 1);
        });
        app->OnFileNew();
        CKelvoDoc* doc = app->GetAktivesKelvoDoc(true);
        if (!doc) return nullptr;
        for (const auto& [id, wert] : {std::pair{ID_Haus, haus}, {ID_WQuelle, quelle}, {ID_Tarif, tarif},
                                       {ID_WPumpe, wpumpe}})
            doc->SetProjektDaten(id, wert, 1);
        d.finishTest();
        return doc;
    }
    // What the page's calculation finds for the page's state.
    static std::vector<CVRMString> Erwartet(CKelvoDoc& doc, const CDimPageLogik& seite) {
        CDimPageLogik logik(doc);
        logik.katalog = seite.katalog;
        logik.quellArt = seite.quellArt;
        logik.betriebsweise = seite.betriebsweise;
        logik.variante = seite.variante;
        logik.anzahlIndex = seite.anzahlIndex;
        logik.wwAuswahl = seite.wwAuswahl;
        logik.dimPunktTemp = seite.dimPunktTemp;
        logik.minDimPunktTemp = seite.minDimPunktTemp;
        logik.festerDimPunkt = seite.festerDimPunkt;
        logik.Dimensioniere(logik.AuslegungsWerte());
        std::vector<CVRMString> namen;
        for (const SKandidat& k : logik.kandidaten) namen.push_back(k.name);
        return namen;
    }
};

TEST_F(DimPageTest, KandidatenDesBeispielprojektsBisZumAbschluss) {
    CKelvoDoc* doc = MeierMitBeispielKomponenten();
    ASSERT_NE(doc, nullptr);
    auto& d = uitest::dialogs();
    const CVRMString name = doc->GetPathName();
    ASSERT_EQ(name, u"Haus Meier");
    ASSERT_TRUE(doc->KombiWQuelle().IstGueltig());

    const CVRMString vorher = doc->ProjektText(ID_WPumpe);
    doc->SetBeschaeftigt(1);  // as while the wizard runs
    CKVSDatenSheet sheet(name, app->GetMainFrame());
    sheet.SetDokument(doc);
    P seite(1);
    seite.SetPageTitle(name);
    sheet.AddDatenPage(&seite);
    sheet.setFlags(ui::PropertySheet::Wizard);
    sheet.setWizardButtons(1 | 4);

    CVRMString gewaehlt;
    d.expectDialog(name, [&](QDialog& dlg) {
        CDimPageLogik* logik = seite.Logik();
        ASSERT_NE(logik, nullptr);
        // The probe project runs monovalent; its design outdoor temperature is -12 °C.
        EXPECT_EQ(ui::childText(&dlg, P::kIdcBetriebsweise), u"monovalent");
        EXPECT_EQ(ui::childText(&dlg, P::kIdcAnzahl), u"1");
        EXPECT_EQ(ui::childText(&dlg, P::kIdcMinDimPunkt), u"-12");
        const std::vector<CVRMString> liste = Liste(dlg);
        ASSERT_FALSE(liste.empty());
        EXPECT_EQ(liste, Erwartet(*doc, *logik));
        // The heat pump alone carries the load down to the design outdoor temperature: the
        // design point is that temperature, not to be typed, and there is no bivalence
        // temperature. The dialog finds one, but the page has none to take over.
        EXPECT_EQ(ui::childText(&dlg, P::kIdcDimPunkt), u"-12");
        EXPECT_FALSE(Aktiv(dlg, P::kIdcDimPunkt));
        EXPECT_EQ(ui::childText(&dlg, P::kIdcBivalenz), u"");
        d.expectDialog(u"Calculate bivalent temperature", [](QDialog& dpt) {
            Druecke(dpt, CDlgCalcDPT::kIdcModusProzent);
            Tippe(dpt, CDlgCalcDPT::kIdcProzent, "80");
            Druecke(dpt, CDlgCalcDPT::kIdcNeuBerechnen);
            EXPECT_EQ(ui::childText(&dpt, CDlgCalcDPT::kIdcErgebnis), u"1");
            EXPECT_FALSE(Aktiv(dpt, CDlgCalcDPT::kIdcBivalenzAnnehmen));
            uitest::key(dpt, Qt::Key_Escape);
        });
        Druecke(dlg, P::kIdcDimPunktDialog);
        EXPECT_EQ(ui::childText(&dlg, P::kIdcDimPunkt), u"-12");

        // Mono-energetic, with a second generator: the design point of four fifths of the
        // year, +1 °C (worked by hand in the evaluation's test of this project); the search
        // follows it.
        Waehle(dlg, P::kIdcBetriebsweise, 0);
        EXPECT_TRUE(Aktiv(dlg, P::kIdcDimPunkt));
        d.expectDialog(u"Calculate bivalent temperature", [](QDialog& dpt) {
            Druecke(dpt, CDlgCalcDPT::kIdcModusProzent);
            Tippe(dpt, CDlgCalcDPT::kIdcProzent, "80");
            Druecke(dpt, CDlgCalcDPT::kIdcNeuBerechnen);
            Druecke(dpt, CDlgCalcDPT::kIdcBivalenzAnnehmen);
        });
        Druecke(dlg, P::kIdcDimPunktDialog);
        EXPECT_EQ(ui::childText(&dlg, P::kIdcDimPunkt), u"1");
        EXPECT_EQ(ui::childText(&dlg, P::kIdcBivalenz), u"1");
        EXPECT_EQ(logik->dimPunktTemp, 1);
        EXPECT_EQ(Liste(dlg), Erwartet(*doc, *logik));
        ASSERT_FALSE(Liste(dlg).empty());

        // The user picks the last unit of the list: its output and kind are shown.
        auto* kandidaten = qobject_cast<QListWidget*>(ui::child(&dlg, P::kIdcKandidaten));
        QListWidgetItem* eintrag = kandidaten->item(kandidaten->count() - 1);
        uitest::click(*kandidaten->viewport(), kandidaten->visualItemRect(eintrag).center());
        gewaehlt = eintrag->text().toStdU16String();
        EXPECT_EQ(logik->wpName, gewaehlt);
        EXPECT_EQ(QString::fromStdU16String(ui::childText(&dlg, P::kIdcGesamtleistung)).left(13),
                  QStringLiteral("Total output:"));
        EXPECT_EQ(ui::childText(&dlg, P::kIdcMedium), u"brine / water");
        uitest::saveArtifact(dlg, "dimensioning");
        sheet.pressButton(ui::kIdFinish);
    });
    EXPECT_EQ(sheet.doModal(), ui::kResultFinish);
    ASSERT_FALSE(gewaehlt.empty());
    EXPECT_EQ(doc->ProjektText(ID_WPumpe), gewaehlt);
    EXPECT_EQ(ProjektEintrag(name, u"WPumpe"), std::optional<std::u16string>(gewaehlt));
    EXPECT_EQ(ProjektEintrag(name, u"AnzahlWP"), std::optional<std::u16string>(u"1"));
    EXPECT_FALSE(vorher.empty());
    for (const auto& text : BoxTexte()) ADD_FAILURE() << QString::fromStdU16String(text).toStdString();
    doc->SetBeschaeftigt(0);
    sheet.removePage(0);
}

// The search the page starts as it opens keeps every window alive while it runs; Back
// pressed meanwhile would save the step left and switch pages under the search, which reads
// what they write. The wizard waits for the search instead: Back takes no step and says
// nothing (it once ended in the last-resort box, the step before refusing to open).
TEST_F(DimPageTest, DerAssistentWartetAufDieSuche) {
    CKelvoDoc* doc = MeierMitBeispielKomponenten();
    ASSERT_NE(doc, nullptr);
    auto& d = uitest::dialogs();
    doc->SetBeschaeftigt(1);
    CKVSDatenSheet sheet(doc->GetPathName(), app->GetMainFrame());
    sheet.SetDokument(doc);
    testsupport::TestDatenPage erste(0, 1), zweite(0, 1);
    P seite(1);
    for (CKVSDatenPage* p : std::initializer_list<CKVSDatenPage*>{&erste, &zweite, &seite}) sheet.AddDatenPage(p);
    sheet.setFlags(ui::PropertySheet::Wizard);
    bool waehrendDerSuche = false;
    d.expectDialog(doc->GetPathName(), [&](QDialog& dlg) {
        QWidget* weiter = ui::child(&dlg, ui::kIdNext);
        QWidget* zurueck = ui::child(&dlg, ui::kIdBack);
        uitest::click(*weiter, {5, 5});
        ASSERT_EQ(sheet.activeIndex(), 1);
        QTimer::singleShot(0, &dlg, [&] {
            waehrendDerSuche = LaeuftLangeRechnung();
            uitest::click(*zurueck, {5, 5});
        });
        uitest::click(*weiter, {5, 5});
        EXPECT_EQ(sheet.activeIndex(), 2);
        EXPECT_TRUE(dlg.isEnabled());
        uitest::key(dlg, Qt::Key_Escape);
    });
    sheet.doModal();
    EXPECT_TRUE(waehrendDerSuche);
    for (const auto& text : BoxTexte()) ADD_FAILURE() << QString::fromStdU16String(text).toStdString();
    doc->SetBeschaeftigt(0);
    for (int i = 2; i >= 0; --i) sheet.removePage(i);
}

// A project without its components cannot be dimensioned: the page says which is missing.
TEST_F(DimPageTest, OhneWaermequelleKeineAuslegung) {
    Starte();
    auto& d = uitest::dialogs();
    d.expectDialog(u"Enter new name", [](QDialog& dlg) {
        uitest::type(*ui::child(&dlg, 1033), QStringLiteral("Neu"));
        Druecke(dlg, 1);
    });
    app->OnFileNew();
    CKelvoDoc* doc = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(doc, nullptr);
    if (doc->KombiWQuelle().IstGueltig()) GTEST_SKIP() << "a new project comes with a heat source";
    doc->SetBeschaeftigt(1);
    CKVSDatenSheet sheet(u"Neu", app->GetMainFrame());
    sheet.SetDokument(doc);
    P seite(1);
    sheet.AddDatenPage(&seite);
    sheet.setFlags(ui::PropertySheet::Wizard);
    d.finishTest();
    d.expectMessageBox(1);
    d.expectDialog(u"Neu", [&](QDialog& dlg) {
        EXPECT_FALSE(Aktiv(dlg, P::kIdcSuchen));
        EXPECT_FALSE(Aktiv(dlg, P::kIdcBetriebsweise));
        uitest::key(dlg, Qt::Key_Escape);
    });
    sheet.doModal();
    ASSERT_EQ(d.boxes().size(), 1u);
    EXPECT_NE(QString::fromStdU16String(d.boxes().front().text).indexOf("CDimPage::OnInitDialog(WQuelle)"), -1);
    EXPECT_EQ(seite.Logik(), nullptr);
    doc->SetBeschaeftigt(0);
    sheet.removePage(0);
}

}  // namespace
