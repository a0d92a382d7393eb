// Every record the library ships opens in its page and passes that page's own checks as it
// is: the real program on the shipped library database, each tariff and heat pump chosen in
// the master-data sheet opened from the menu, each sample project's house, heat sources
// and solar plant in the project's sheet, and every page left through its sheet's
// tabs as a user does, which runs the page's checks; each climate location confirmed with OK
// in its dialog, which checks its values. No box is shown, each tab is taken, each dialog
// closes.
#include <gtest/gtest.h>

#include <QTabBar>
#include <map>
#include <set>

#include "app/shell/KelvoApp.h"
#include "dialogs/KlimaDlg.h"
#include "dialogs/StandortBefehle.h"
#include "model/app/OptionIds.h"
#include "model/source/WQuelle2.h"
#include "pages/TarifPage.h"
#include "pages/WPSeite.h"
#include "tests/app/ui/dialogs/StandortFenster.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"

namespace {

constexpr int kMenuWPumpen = 32834, kMenuTarife = 32835;

class BibliotheksSaetzeTest : public quellentest::QuellenSeitenFixture {
  protected:
    // The names of the library's records of the list.
    static std::vector<CVRMString> BiboNamen(TKelvoListID liste) {
        CVRMStringArray namen;
        CVRMdatenProvider::get().getListe(namen, liste, true, nullptr, true);
        std::vector<CVRMString> bibo;
        for (const CVRMString& n : namen)
            if (IGlobal::IstBiboName(n)) bibo.push_back(n);
        return bibo;
    }
    // Clicks the tab of the page `index`; the page's checks decide whether the sheet turns.
    static void KlickeReiter(ui::PropertySheet& sheet, int index) {
        auto* reiter = sheet.findChild<QTabBar*>();
        ASSERT_NE(reiter, nullptr);
        uitest::click(*reiter, reiter->tabRect(index).center());
        uitest::processEvents();
    }
    // From the active page to every other page of the sheet and back: each page it leaves
    // lets it go, without a box.
    void DurchAlleReiter(ui::PropertySheet& sheet, const std::string& was) {
        SCOPED_TRACE(was);
        const int start = sheet.activeIndex();
        const size_t boxen = uitest::dialogs().boxes().size();
        for (int i = 1; i <= sheet.pageCount(); ++i) {
            const int ziel = (start + i) % sheet.pageCount();
            ASSERT_NO_FATAL_FAILURE(KlickeReiter(sheet, ziel));
            ASSERT_EQ(sheet.activeIndex(), ziel) << "page " << sheet.activeIndex() << " refuses to be left";
        }
        EXPECT_EQ(uitest::dialogs().boxes().size(), boxen) << QString::fromStdU16String(
            uitest::dialogs().boxes().empty() ? u"" : uitest::dialogs().boxes().back().text).toStdString();
    }
    static std::string Utf8(const CVRMString& s) { return QString::fromStdU16String(s).toStdString(); }
};

// Master data > Tariffs and > Heat pumps: each library record chosen in its page's list,
// then the sheet's tabs.
TEST_F(BibliotheksSaetzeTest, TarifeUndWaermepumpenDerStammdaten) {
    Starte();
    Befehl(kMenuTarife)->trigger();
    uitest::processEvents();
    auto* tarif = dynamic_cast<CTarifPage*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kTarif));
    ASSERT_NE(tarif, nullptr);
    ASSERT_TRUE(tarif->isVisible());
    CKVSDatenSheet& sheet = app->GetStammdatenSheet();
    const std::vector<CVRMString> tarife = BiboNamen(LISTE_TARIFE);
    EXPECT_EQ(tarife.size(), 3u);
    for (const CVRMString& name : tarife) {
        KlickeReiter(sheet, sheet.indexOf(tarif));
        ASSERT_TRUE(tarif->isVisible());
        Waehle(*tarif, CTarifPage::kIdAuswahl, QString::fromStdU16String(name));
        ASSERT_EQ(tarif->TarifName(), name);
        DurchAlleReiter(sheet, Utf8(name));
    }

    Befehl(kMenuWPumpen)->trigger();
    uitest::processEvents();
    auto* wp = dynamic_cast<CWPSeite*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kWP2));
    ASSERT_NE(wp, nullptr);
    ASSERT_TRUE(wp->isVisible());
    const std::vector<CVRMString> pumpen = BiboNamen(LISTE_WPUMPEN);
    EXPECT_GE(pumpen.size(), 14u);
    for (const CVRMString& name : pumpen) {
        KlickeReiter(sheet, sheet.indexOf(wp));
        ASSERT_TRUE(wp->isVisible());
        Waehle(*wp, CWPSeite::kIdListe, QString::fromStdU16String(name));
        ASSERT_EQ(wp->Geladen(), name);
        DurchAlleReiter(sheet, Utf8(name));
    }
}

// Each sample project opened, its sheet shown from the project window's house button and
// every tab taken; together the samples hold every house, heat source and solar plant the
// library ships, so that each is walked.
TEST_F(BibliotheksSaetzeTest, SeitenDerBeispielprojekte) {
    Starte();
    std::set<CVRMString> gezeigt;
    for (const CVRMString& projekt : BiboNamen(LISTE_PROJEKTE)) {
        SCOPED_TRACE(Utf8(projekt));
        dokument = &OeffneUeberMenu(projekt);
        Zeige<CEingabeSeite>(CKelvoDoc::kHausSeite);
        // The pages of the project's records are all in the sheet.
        std::vector<int> seiten{CKelvoDoc::kHausSeite, CKelvoDoc::kWQ1Seite, CKelvoDoc::kWQ2Seite};
        if (!dokument->ProjektText(ID_Solar).empty()) seiten.push_back(CKelvoDoc::kSolarSeite);
        if (dokument->GetWQuelle(0)) seiten.insert(seiten.end(), {CKelvoDoc::kWQ1Seite2, CKelvoDoc::kWQ2Seite2});
        for (int art : seiten) EXPECT_GE(Sheet().indexOf(dokument->GetSeite(art)), 0) << art;
        DurchAlleReiter(Sheet(), Utf8(projekt));
        for (TKelvoDatenID id : {ID_Haus, ID_Solar}) gezeigt.insert(dokument->ProjektText(id));
        for (int erste : {1, 0})
            if (CWQuelle2* quelle = dokument->GetWQuelle(erste)) gezeigt.insert(quelle->getConsumerName());
        dokument->OnCloseDocument();
        uitest::processEvents();
    }
    for (TKelvoListID liste : {LISTE_HAEUSER, LISTE_WQUELLEN, LISTE_SOLARANLAGEN})
        for (const CVRMString& name : BiboNamen(liste))
            EXPECT_TRUE(gezeigt.count(name)) << Utf8(name) << " is in no sample project";
}

// Master data > Climate locations: each library location found through its country and
// the postcode choice "all", and confirmed with OK as it is, which checks its temperatures.
TEST_F(BibliotheksSaetzeTest, KlimaorteImDialog) {
    using namespace standortfenster;
    // With the switch "-tovrel" the country box offers every climate country of the
    // databases, also those the country library does not know (Poland, Russia); the options
    // offer each country of the library's locations (the program offers Germany, Austria
    // and Switzerland to start with), as a user chooses them.
    Starte(false, {u"-tovrel"});
    const CVRMString alleLaender(u"(D)(CH)(A)(I)(E)(IRL)(PL)(RUS)(GB)");
    app->GetOptionsManager().SetStringWert(OPT_KLAND_ANZ, &alleLaender);
    auto& d = uitest::dialogs();
    const QString kTitel = QStringLiteral("Location: climate data");
    // Where each location is listed: its country's entry.
    std::map<QString, QString> landVon;
    d.expectDialog(kTitel.toStdU16String(), [&](QDialog& dlg) {
        QComboBox* land = element<QComboBox>(dlg, CKlimaDlg::kIdLand);
        QComboBox* plz = element<QComboBox>(dlg, CKlimaDlg::kIdPlz);
        QComboBox* ort = element<QComboBox>(dlg, CKlimaDlg::kIdOrt);
        for (int l = 0; l < land->count(); ++l) {
            waehle(dlg, CKlimaDlg::kIdLand, land->itemText(l));
            waehle(dlg, CKlimaDlg::kIdPlz, plz->itemText(plz->count() - 1));
            for (int o = 0; o < ort->count(); ++o) landVon.emplace(ort->itemText(o), land->itemText(l));
        }
        druecke(dlg, ui::kIdCancel);
    });
    Befehl(kBefehlKlimaorte)->trigger();
    uitest::processEvents();

    const std::vector<CVRMString> orte = BiboNamen(LISTE_KLIMAORTE);
    EXPECT_FALSE(orte.empty());
    for (const CVRMString& name : orte) {
        const QString q = QString::fromStdU16String(name);
        SCOPED_TRACE(q.toStdString());
        ASSERT_TRUE(landVon.count(q)) << "not listed under any country";
        d.expectDialog(kTitel.toStdU16String(), [&](QDialog& dlg) {
            waehle(dlg, CKlimaDlg::kIdLand, landVon[q]);
            QComboBox* plz = element<QComboBox>(dlg, CKlimaDlg::kIdPlz);
            waehle(dlg, CKlimaDlg::kIdPlz, plz->itemText(plz->count() - 1));
            waehle(dlg, CKlimaDlg::kIdOrt, q);
            druecke(dlg, ui::kIdOk);
        });
        Befehl(kBefehlKlimaorte)->trigger();
        uitest::processEvents();
        ASSERT_TRUE(d.boxes().empty()) << Utf8(d.boxes().front().text);
    }
}

}  // namespace
