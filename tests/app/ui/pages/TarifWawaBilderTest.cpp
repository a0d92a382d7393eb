// The tariff page and the dialogs of the tariff and hot-water pages as a person looks at
// them: each shows what it was opened on and has room for its texts.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "dialogs/MonateDlg.h"
#include "pages/TarifPage.h"
#include "pages/WW2Page.h"
#include "pages/WWPage.h"
#include "tests/app/ui/pages/BilderFixture.h"

namespace {

using namespace bildertest;

class TarifWawaBilderTest : public BilderFixture {};

// A tariff of the user's own, as he edits it: under the name he gave it, with the values of
// its record (those a new tariff takes when its record leaves them out).
TEST_F(TarifWawaBilderTest, Tarifseite) {
    const QString name = QStringLiteral("Stadtwerke Nachtstrom 2026");
    Starte();
    uitest::dialogs().expectDialog({}, [&name](QDialog& d) {
        uitest::type(*ui::child(&d, 1033), name);
        uitest::click(*ui::child(&d, 1), {5, 5});
    });
    app->BearbeiteTarif(1);
    app->GetStammSeite(CKVSDatenSheetProtokoll::kTarif)->Notify(1);
    uitest::processEvents();
    ASSERT_TRUE(app->GetStammdatenSheet().isVisible());
    auto* seite = dynamic_cast<CTarifPage*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kTarif));
    ASSERT_NE(seite, nullptr);
    Bild(app->GetStammdatenSheet(), "page-tariff");
    EXPECT_EQ(seite->TarifName(), name.toStdU16String());
    EXPECT_EQ(Text(*seite, CTarifPage::kIdAuswahl), name);
    using T = CTarifPage;
    PruefeFelder(*seite, seite->TarifName(),
                 {{Satz::Tarif, T::kIdTag, u"Tarif1", Art::Haken, u"1"},
                  {Satz::Tarif, T::kIdNacht, u"Tarif2", Art::Haken, u"1"},
                  {Satz::Tarif, T::kIdVon1, u"Von1", Art::Zahl, u"5"},
                  {Satz::Tarif, T::kIdBis1, u"Bis1", Art::Zahl, u"19"},
                  {Satz::Tarif, T::kIdPreis1, u"Preis1", Art::Zahl, u"11"},
                  {Satz::Tarif, T::kIdVon2, u"Von2", Art::Zahl, u"19"},
                  {Satz::Tarif, T::kIdBis2, u"Bis2", Art::Zahl, u"5"},
                  {Satz::Tarif, T::kIdPreis2, u"Preis2", Art::Zahl, u"11"}});
}

// The months of a winter tariff: each box ticked as its month's value.
TEST_F(TarifWawaBilderTest, TarifMonate) {
    Starte();
    const float werte[12] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1};
    CMonateDlg dlg(werte, app->GetMainFrame());
    uitest::dialogs().expectDialog({}, [&werte](QDialog& d) {
        Bild(d, "tariff-months");
        for (int m = 0; m < CMonateDlg::kMonate; ++m) {
            auto* haken = qobject_cast<QAbstractButton*>(ui::child(&d, CMonateDlg::kIdJanuar + m));
            ASSERT_NE(haken, nullptr) << "month " << m + 1;
            EXPECT_EQ(haken->isChecked(), werte[m] != 0) << "month " << m + 1;
        }
        uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5});
    });
    dlg.doModal();
}

// The losses of the sample's hot water: the tank as the page shows it, the circulation's
// pipes and pump as the house record holds them.
TEST_F(TarifWawaBilderTest, Warmwasserverluste) {
    Beispiel(u"ground probe monovalent");
    CWWPage& seite = Zeige<CWWPage>(CKelvoDoc::kWWSeite);
    using V = CWW2Page;
    uitest::dialogs().expectDialog({}, [this](QDialog& d) {
        Bild(d, "hot-water-losses");
        PruefeFelder(d, {{Satz::Haus, V::kIdVolumen, u"WWSpeicherVolumen", Art::Zahl, u"300"},
                         {Satz::Haus, V::kIdSoll, u"WWSollTemp", Art::Zahl, u"50"},
                         {Satz::Haus, V::kIdZirkulation, u"SMZ", Art::Haken, u"0"},
                         {Satz::Haus, V::kIdLaenge, u"LZL", Art::Zahl, u"10"},
                         {Satz::Haus, V::kIdLaengeInnen, u"LZI", Art::Zahl, u"10"},
                         {Satz::Haus, V::kIdPumpe, u"LZP", Art::Zahl, u"10"},
                         {Satz::Haus, V::kIdLaufzeit, u"LAZ", Art::Zahl, u"4"},
                         {Satz::Haus, V::kIdLeitwert, u"WDZ", Art::Zahl, u"0.15"}});
        uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5});
    });
    uitest::click(*ui::child(&seite, CWWPage::kIdVerlusteDlg), {5, 5});
    uitest::processEvents();
}

}  // namespace
