// The shipped samples as a new user reads their figures: what the Project data page shows
// (the split of the heat pump's running time between the tariffs, the defrosting energy of
// an air heat pump) is what Yearly results bill with, the cost comparison takes the same
// total, and the yearly and the building results name one solar yield into the ground. The
// heat Yearly results show adds up to the heat behind its annual COP, and Test design's
// yearly withdrawal with feed-in is the window's withdrawal less its solar yield into the
// ground.
// A sample may not be changed: all of it is worked out in memory and nothing is written.
#include <gtest/gtest.h>

#include <QTabBar>
#include <cmath>

#include "app/base/VRMPropertySheet.h"
#include "app/doc/AuswertDlgLogik.h"
#include "dialogs/KelvoViewDlgLogik.h"
#include "dialogs/WQTestDlg.h"
#include "pages/BKVergleichPage.h"
#include "pages/ProjektPage.h"
#include "pages/WQ1Page.h"
#include "tests/app/ui/pages/SeitenFixture.h"

namespace {

using L = CAuswertDlgLogik;
using H = CKelvoViewDlgLogik;
using BK = CBKVergleichPage;

constexpr int kJahresergebnisse = 32853, kHausergebnisse = 32851, kKostenvergleich = 32855;

// The samples' tariff, the library's two-rate one: the day window 6-22 h with its 6 blocked
// hours, the night 22-6 h; gross prices in ct/kWh. Defrosting and the solar pump are billed
// at price 5 and 6, 18 ct each.
constexpr double kPreisTag = 23.55, kPreisNacht = 21.17, kPreisNeben = 18.0;

struct SBeispiel {
    const char16_t* name;
    // The split the page shows, by hand: each month is a day-tariff month, so the day share
    // is 12 x 10 free of the 18 unblocked hours x 1/12 x (100 - S), S the house's passive
    // solar gains over themselves and its heating demand, in percent; cut to whole percent.
    unsigned tag, nacht;
    int abtauen;           // kWh the page shows and Yearly results bill; -1: not computed
    double solarPumpe;     // kWh of the solar plant's pump
    int solarErdreich;     // kWh into the ground, both results windows; 0: no plant
    bool bivalent;         // the cost comparison tells that the boiler has no additional costs
    double mitEinspeisung;  // kWh/m Test design's yearly withdrawal with feed-in; 0: no plant
};

const SBeispiel kBeispiele[] = {
    // S = 22.3 %: 0.5556 x 77.7 = 43.2
    {u"ground probe monovalent", 43, 57, -1, 0.0, 0, false, 0.0},
    // S = 20.6 %: 0.5556 x 79.4 = 44.1. Defrosting: 6 % of the heat pump's heat,
    // 0.06 x (15407 + 3363) = 1126.2.
    {u"air monoenergetic", 44, 56, 1126, 0.0, 0, false, 0.0},
    // S = 15.0 %: 0.5556 x 85.0 = 47.2
    {u"ground water bivalent", 47, 53, -1, 0.0, 0, true, 0.0},
    // As the monovalent probe. The plant's pump: 2 x its 60 W = 120 kWh. Into the ground:
    // 2628 kWh stayed there, 252 the heat pump took directly; the year's balance holds with
    // their sum: the ground's own heat (10087 + 1406 - 2628) + 2880 + the solar gains for
    // heating and hot water 1419 + 1491 + the electricity 2140 + 465 = 17260 kWh, the heat
    // of heating and hot water 13898 + 3363 = 17261 (seven figures rounded to the kWh). The
    // window's withdrawal is 10087 + 1406 + the 252 taken directly = 11745 kWh, so
    // (11745 + 2140 + 465) / (2140 + 465) = 14350 / 2605 = 5.51, the annual COP shown; Test
    // design's yearly withdrawal with feed-in over the probes' 200 m: (11745 - 2880) / 200 =
    // 44.325, shown 44.3 kWh/m.
    {u"ground probe solar", 43, 57, -1, 120.0, 2880, false, 44.3},
};

// The costs as the evaluation bills a quantity: percent x kWh x ct, in whole EUR.
double Kosten(double kWh, double ct, double prozent) { return std::floor(prozent * kWh * ct * 1e-4 + 0.5); }

class BeispielFigurenNutzerTest : public seitentest::SeitenFixture, public testing::WithParamInterface<SBeispiel> {};

TEST_P(BeispielFigurenNutzerTest, ErgebnisseRechnenMitDemWasDieSeitenZeigen) {
    const SBeispiel& b = GetParam();
    Starte();
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    const std::optional<testsupport::FileStamp> stand = testsupport::StampOf(datei);
    dokument = &OeffneUeberMenu(Projekt(b.name));
    CProjektPage& seite = Zeige<CProjektPage>(CKelvoDoc::kProjektSeite);
    EXPECT_EQ(Text(seite, CProjektPage::kIdTag).toUInt(), b.tag);
    EXPECT_EQ(Text(seite, CProjektPage::kIdNacht).toUInt(), b.nacht);
    if (b.abtauen >= 0) {
        EXPECT_NEAR(Text(seite, CProjektPage::kIdAbtauen).toDouble(), b.abtauen, 1.0);
    }

    // Yearly results: the heat pump's electricity (heating, hot water, source pump or fan)
    // at the split shown; the defrosting at its own price. Tolerance 2 EUR for the rounded kWh.
    double summe = -1, solarErdreich = -1;
    uitest::dialogs().expectDialog(u"Evaluation - " + dokument->GetPathName(), [&](QDialog& dlg) {
        const auto feld = [&](int id) { return Text(dlg, id).toDouble(); };
        const double strom = feld(L::kIdStromHeiz) + feld(L::kIdStromWW) + feld(L::kIdQuellPumpe);
        ASSERT_GT(strom, 1000.0);
        const double abtauen = feld(L::kIdAbtauStrom);
        EXPECT_NEAR(abtauen, std::max(b.abtauen, 0), 1.0);
        EXPECT_NEAR(feld(L::kIdKostenAbtau), Kosten(abtauen, kPreisNeben, 100), 1.0);
        EXPECT_NEAR(feld(L::kIdKostenWP) - feld(L::kIdKostenAbtau),
                    Kosten(strom, kPreisTag, b.tag) + Kosten(strom, kPreisNacht, b.nacht) +
                        Kosten(b.solarPumpe, kPreisNeben, 100),
                    2.0);
        summe = feld(L::kIdKostenSumme);
        solarErdreich = feld(L::kIdSolarErde);
        // The heat pump's heat as the window shows it: its withdrawal (with the solar heat it
        // took before the ground), its electricity and the solar heat for heating and hot
        // water; the COP (check box cleared) counts that heat less the solar heat over the
        // heat pump's electricity. Each figure is shown to the kWh: 0.5 kWh each, 6 figures,
        // over at least 2000 kWh of electricity, below the COP's last decimal.
        const double entzug = feld(L::kIdQuelleHeiz) + feld(L::kIdQuelleWW) +
                              (ui::child(&dlg, L::kIdQuelleSolar)->isVisible() ? feld(L::kIdQuelleSolar) : 0.0);
        const double wpStrom = feld(L::kIdStromHeiz) + feld(L::kIdStromWW);
        if (!b.bivalent && b.abtauen < 0)
            EXPECT_NEAR(feld(L::kIdJaz), (entzug + wpStrom) / wpStrom, 0.005 + 3.0 / wpStrom);
        if (b.mitEinspeisung > 0.0)
            EXPECT_NEAR((entzug - feld(L::kIdSolarErde)) / 200.0, b.mitEinspeisung, 0.05);
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    Befehl(kJahresergebnisse)->trigger();
    uitest::processEvents();
    EXPECT_NEAR(solarErdreich, b.solarErdreich, 1.0);

    uitest::dialogs().expectDialog(dokument->GetPathName() + u" - Results for building", [&](QDialog& dlg) {
        EXPECT_EQ(Text(dlg, H::kIdSolarErde).toDouble(), solarErdreich);
        dlg.reject();
    });
    Befehl(kHausergebnisse)->trigger();
    uitest::processEvents();

    // The cost comparison's heat pump: the total of Yearly results, and its line with the
    // additional costs.
    if (b.bivalent) uitest::dialogs().expectMessageBox(1);
    uitest::dialogs().expectDialog(u"Economic comparisons - " + dokument->GetPathName(), [&](QDialog& sheet) {
        auto& bk = *dynamic_cast<BK*>(static_cast<CVRMPropertySheet&>(sheet).page(0));
        EXPECT_EQ(bk.Rechnung().daten.wpKosten, summe);
        EXPECT_EQ(Text(sheet, BK::kIdSumme[0]).toDouble(), summe + Text(sheet, BK::kIdZusatz[0]).toDouble());
        uitest::click(*ui::child(&sheet, 2), {5, 5});
    });
    Befehl(kKostenvergleich)->trigger();
    uitest::processEvents();

    // Test design of the probe field: with the feed-in, the window's withdrawal less its solar
    // yield into the ground per metre.
    if (b.mitEinspeisung > 0.0) {
        double mit = 0.0;
        uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
            mit = Text(dlg, CWQTestDlg::kIdEnergieMit).toDouble();
            uitest::click(*ui::child(&dlg, 1), {5, 5});
        });
        Druecke(Zeige<CWQ1Page>(CKelvoDoc::kWQ1Seite), CWQ1Page::kIdTesten);
        EXPECT_DOUBLE_EQ(mit, b.mitEinspeisung);
    }
    EXPECT_EQ(testsupport::StampOf(datei), stand) << "a sample wrote the user database";
}

INSTANTIATE_TEST_SUITE_P(Bibliothek, BeispielFigurenNutzerTest, testing::ValuesIn(kBeispiele),
                         [](const testing::TestParamInfo<SBeispiel>& info) {
                             std::string name;
                             for (const char16_t c : std::u16string_view(info.param.name))
                                 if (c != u' ') name += static_cast<char>(c);
                             return name;
                         });

}  // namespace
