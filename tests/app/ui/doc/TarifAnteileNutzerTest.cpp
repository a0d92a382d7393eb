// The share of the heat pump's electricity billed at the day and at the night price follows
// the tariff in the same write as the tariff: a user picks another tariff in the project
// window's box, and the user database and the yearly results have the new tariff's split at
// once, without the project page ever being shown; he changes the tariff's blocking hours on
// its page, and its Save writes the split that goes with them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>

#include "app/doc/AuswertDlgLogik.h"
#include "app/doc/KelvoDoc.h"
#include "app/frame/MainFrame.h"
#include "core/db/Global.h"
#include "core/db/Lists.h"
#include "dialogs/KelvoView1.h"
#include "pages/TarifPage.h"
#include "platform/messagebox/MessageBox.h"
#include "tests/app/ui/pages/SeitenFixture.h"

namespace {

using L = CAuswertDlgLogik;

constexpr const char16_t* kProjekt = u"Meier";
constexpr const char16_t* kHaus = u"Haus Meier";
constexpr const char16_t* kTarif = u"Tarif Meier 10 h gesperrt";
constexpr double kPreisTag = 30.0, kPreisNacht = 20.0;  // ct/kWh

double Feld(QWidget& dlg, int id) {
    auto* feld = qobject_cast<QLineEdit*>(ui::child(&dlg, id));
    return feld ? feld->text().toDouble() : -1.0;
}

// The costs as the evaluation bills a quantity: percent x kWh x ct, in whole EUR.
double Kosten(double kWh, double ct, double prozent) { return std::floor(prozent * kWh * ct * 1e-4 + 0.5); }

class TarifAnteileNutzerTest : public seitentest::SeitenFixture {
  protected:
    // The user's own project: the sample's heat pump and source, a copy of its house without
    // passive solar gains (so that the whole year's operation counts), the library's
    // two-rate tariff, and a tariff of his own with 10 of its 16 day hours blocked.
    void EigenesProjekt() {
        const CVRMString beispiel = Projekt(u"ground probe monovalent");
        const auto lies = [&](const char16_t* key) {
            CVRMString wert;
            IGlobal::ReadIniString(beispiel, key, wert, u"");
            return wert;
        };
        KopiereHaus(lies(u"Haus"));
        IGlobal::WriteIniString(kHaus, u"GewinnSolar", u"0", 1);
        ASSERT_EQ(app->AddUniqueString(LISTE_HAEUSER, kHaus), 1);
        const std::pair<const char16_t*, const char16_t*> tarif[] = {
            {u"Tarif1", u"1"},  {u"Von1", u"6"},        {u"Bis1", u"22"},    {u"Preis1", u"30.00"},
            {u"Tarif2", u"1"},  {u"Von2", u"22"},       {u"Bis2", u"6"},     {u"Preis2", u"20.00"},
            {u"SperrZ1", u"10.0"}, {u"SperrZ2", u"0.0"},
            {u"Tarif1Monate", u"1#1#1#1#1#1#1#1#1#1#1#1#"}};
        for (const auto& [key, wert] : tarif) IGlobal::WriteIniString(kTarif, key, wert, 1);
        ASSERT_EQ(app->AddUniqueString(LISTE_TARIFE, kTarif), 1);
        ASSERT_EQ(app->AddUniqueString(LISTE_PROJEKTE, kProjekt), 1);
        IGlobal::WriteIniString(kProjekt, u"Haus", kHaus, 1);
        for (const char16_t* key : {u"WPumpe", u"WQuelle", u"Tarif", u"AnzahlWP"})
            IGlobal::WriteIniString(kProjekt, key, lies(key), 1);
    }
    // Every entry of the library's house record, under the user's name.
    void KopiereHaus(const CVRMString& bibliotheksHaus) {
        const std::u16string kopf =
            u"[" + QString::fromStdU16String(bibliotheksHaus).toLower().toStdU16String() + u"]";
        bool drin = false;
        for (const std::u16string& zeile : testsupport::ReadDatabaseLines(VARM_LIBRARY_DB)) {
            if (!zeile.empty() && zeile.front() == u'[') {
                drin = QString::fromStdU16String(zeile).toLower().toStdU16String() == kopf;
                continue;
            }
            const std::size_t gleich = zeile.find(u'=');
            if (drin && gleich != std::u16string::npos)
                IGlobal::WriteIniString(kHaus, zeile.substr(0, gleich), zeile.substr(gleich + 1), 1);
        }
    }
    CKelvoView1& View() {
        QMdiSubWindow* fenster = Frame().Arbeitsflaeche()->currentSubWindow();
        auto* view = fenster ? dynamic_cast<CKelvoView1*>(fenster->widget()) : nullptr;
        EXPECT_NE(view, nullptr);
        return *view;
    }
};

TEST_F(TarifAnteileNutzerTest, TarifImProjektfensterBringtSeineAufteilungInDieDatei) {
    Starte();
    EigenesProjekt();
    CKelvoDoc& doc = OeffneUeberMenu(kProjekt);
    dokument = &doc;
    auto* box = qobject_cast<QComboBox*>(ui::child(&View(), CKelvoView1::kIdcTarif));
    ASSERT_NE(box, nullptr);
    const int index = box->findText(QString::fromStdU16String(kTarif));
    ASSERT_GE(index, 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
    uitest::processEvents();
    EXPECT_TRUE(BoxTexte().empty());
    ASSERT_EQ(Eintrag(kProjekt, u"Tarif"), std::optional<std::u16string>(kTarif));

    // By hand: the day window 6-22 h is 16 h, 10 h of it blocked, 6 h free; 10 h a day are
    // blocked, 14 h left to run; in all 12 months the day share is 12 x 6/14 x 1/12 x
    // (100 - 0 % solar) = 42.86, cut to 42 %; the night 58 %.
    EXPECT_EQ(Eintrag(kProjekt, u"TAnteil1"), std::optional<std::u16string>(u"42"));
    EXPECT_EQ(Eintrag(kProjekt, u"TAnteil2"), std::optional<std::u16string>(u"58"));

    // Yearly results bill the heat pump's electricity (heating, hot water and the brine
    // pump, as shown, each rounded to a kWh) with that split: E x (42 % x 30 ct + 58 % x
    // 20 ct) = E x 24.2 ct. Tolerance 2 EUR for the three rounded kWh figures; the 50/50
    // the project had before bills E x 25 ct, 40 EUR more for 5000 kWh, far outside it.
    double strom = 0, kosten = 0;
    uitest::dialogs().expectDialog(u"Evaluation - " + doc.GetPathName(), [&](QDialog& dlg) {
        strom = Feld(dlg, L::kIdStromHeiz) + Feld(dlg, L::kIdStromWW) + Feld(dlg, L::kIdQuellPumpe);
        kosten = Feld(dlg, L::kIdKostenWP);
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    // The 10 blocked hours ask more of the heat pump than the sample's unit gives: the
    // evaluation says so first.
    uitest::dialogs().expectMessageBox(1);
    Befehl(32853)->trigger();
    uitest::processEvents();
    ASSERT_FALSE(BoxTexte().empty());
    EXPECT_NE(BoxTexte().back().find(u"is smaller than necessary"), std::u16string::npos);
    ASSERT_GT(strom, 1000.0);
    const double neu = Kosten(strom, kPreisTag, 42) + Kosten(strom, kPreisNacht, 58);
    const double alt = Kosten(strom, kPreisTag, 50) + Kosten(strom, kPreisNacht, 50);
    EXPECT_NEAR(kosten, neu, 2.0);
    EXPECT_GT(alt - neu, 10.0);

    // Master data > Tariffs, the user's tariff: 4 of the 16 day hours blocked now. By hand:
    // 12 h free of 20 h to run, 12 x 12/20 x 1/12 x 100 = 60 %; the night 40 %.
    Befehl(32835)->trigger();
    uitest::processEvents();
    auto* seite = dynamic_cast<CTarifPage*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kTarif));
    ASSERT_NE(seite, nullptr);
    QComboBox& auswahl = Element<QComboBox>(*seite, CTarifPage::kIdAuswahl);
    const int eintrag = auswahl.findText(QString::fromStdU16String(kTarif));
    ASSERT_GE(eintrag, 0);
    auswahl.setCurrentIndex(eintrag);
    emit auswahl.activated(eintrag);
    uitest::processEvents();
    ASSERT_EQ(seite->TarifName(), kTarif);
    Tippe(*seite, CTarifPage::kIdSperr1, QStringLiteral("4"));
    uitest::dialogs().expectMessageBox(platform::id::YES);  // the tariff's other projects
    Druecke(*seite, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(seite->m_modified, 0);
    EXPECT_EQ(Eintrag(kTarif, u"SperrZ1").value_or(u"").substr(0, 1), u"4");
    EXPECT_EQ(Eintrag(kProjekt, u"TAnteil1"), std::optional<std::u16string>(u"60"));
    EXPECT_EQ(Eintrag(kProjekt, u"TAnteil2"), std::optional<std::u16string>(u"40"));
}

}  // namespace
