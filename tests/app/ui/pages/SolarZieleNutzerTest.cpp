// Solar heat may feed the hot-water tank only where the heat pump heats it, and the ground
// only for a brine heat pump. Each page that could store another combination refuses it
// where it is saved: the hot-water page, the solar page's order, the optimisation with an
// electric heater, and the project window's choice of heat pump. A copy of the solar
// sample, driven through its pages; the user database file read back and the project
// opened again through File > Open without a word.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include "dialogs/KelvoView1.h"
#include "pages/WWPage.h"
#include "tests/app/ui/kill/ProjektFenster.h"
#include "tests/app/ui/pages/SolarFixture.h"

namespace {

using namespace solartest;

constexpr int kZielWarmwasser = 32805, kZielHeizung = 32806;
constexpr int kZielNirgends = 32808;
constexpr char16_t kNurMitWP[] = u"There is at least one month with solar feed into hot water tank.";

class SolarZieleNutzerTest : public SolarFixture {
  protected:
    // The hot-water service chosen on its page and saved; `refused`: the save's one box.
    void Warmwasser(int dienst, bool refused) {
        CWWPage& seite = Zeige<CWWPage>(CKelvoDoc::kWWSeite);
        auto& box = Element<QComboBox>(seite, CWWPage::kIdDienst);
        box.setCurrentIndex(dienst);
        emit box.activated(dienst);
        uitest::processEvents();
        const size_t vorher = BoxTexte().size();
        if (refused) uitest::dialogs().expectMessageBox(platform::id::OK);
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(BoxTexte().size(), vorher + (refused ? 1 : 0));
        if (refused) EXPECT_TRUE(BoxTexte().back().starts_with(kNurMitWP)) << BoxTexte().size();
        if (refused) uitest::dialogs().expectMessageBox(platform::id::NO);  // keep nothing
        Druecke(seite, CEingabeSeite::kIdSchliessen);
    }
    // In the order mode every month of each rank given sent to its destination, the order
    // saved.
    void Reihenfolge(std::initializer_list<std::pair<int, int>> rangZiel) {
        CSolarPage& seite = Seite();
        Druecke(seite, CSolarPage::kIdAendern);
        CGridCtrl& grid = *seite.Grid();
        for (auto [spalte, ziel] : rangZiel) {
            uitest::click(grid, Mitte(grid, 0, spalte));
            uitest::click(grid, Mitte(grid, 11, spalte), Qt::LeftButton, Qt::ShiftModifier);
            Kontextmenue(grid, 11, spalte, ziel);
        }
        uitest::dialogs().expectMessageBox(platform::id::OK);
        Druecke(seite, CSolarPage::kIdOrderSpeichern);
    }
};

TEST_F(SolarZieleNutzerTest, EveryPageRefusesSolarHotWaterWithoutTheHeatPump) {
    Meier();
    ASSERT_EQ(Datei(kMeierHaus, u"WWmitWP"), u"1");
    ASSERT_NE(DateiWohin()[0].find(u"1#"), std::u16string::npos);  // the sample feeds hot water

    // With hot water in the order, an electric heater is refused; the file keeps the pump.
    Warmwasser(CWWPage::kElektrisch, true);
    EXPECT_EQ(Datei(kMeierHaus, u"WWmitWP"), u"1");

    // Rank 1 sent to the heating throughout, rank 2 nowhere: no month feeds hot water, the
    // heater may change.
    Reihenfolge({{1, kZielHeizung}, {2, kZielNirgends}});
    for (const auto& rang : DateiWohin()) EXPECT_EQ(rang.find(u"1#"), std::u16string::npos) << QString::fromStdU16String(rang).toStdString();
    Warmwasser(CWWPage::kElektrisch, false);
    EXPECT_EQ(Datei(kMeierHaus, u"WWmitWP"), u"2");

    // Hot water put back into the order is refused at its save; the order mode stays.
    const auto wohin = DateiWohin();
    {
        CSolarPage& seite = Seite();
        Druecke(seite, CSolarPage::kIdAendern);
        CGridCtrl& grid = *seite.Grid();
        uitest::click(grid, Mitte(grid, 0, 1));
        Kontextmenue(grid, 0, 1, kZielWarmwasser);
        const size_t vorher = BoxTexte().size();
        uitest::dialogs().expectMessageBox(platform::id::OK);
        Druecke(seite, CSolarPage::kIdOrderSpeichern);
        ASSERT_EQ(BoxTexte().size(), vorher + 1);
        EXPECT_TRUE(BoxTexte().back().starts_with(kNurMitWP));
        EXPECT_TRUE(seite.IstReihenfolgeModus());
        EXPECT_EQ(DateiWohin(), wohin);
        Druecke(seite, CSolarPage::kIdOrderAbbrechen);

        // The optimisation tries no order with hot water: an electric heater takes none.
        uitest::dialogs().expectMessageBox(platform::id::YES);
        uitest::dialogs().expectMessageBox(platform::id::OK);  // ground temperatures raised
        Druecke(seite, CSolarPage::kIdOptimieren);
        for (const auto& rang : DateiWohin()) EXPECT_EQ(rang.find(u"1#"), std::u16string::npos) << QString::fromStdU16String(rang).toStdString();
        Druecke(seite, CEingabeSeite::kIdSchliessen);
    }

    // Opened again the next day, the pages say nothing.
    NeustartUeberMenu();
    const size_t vorher = BoxTexte().size();
    Seite();
    Zeige<CWWPage>(CKelvoDoc::kWWSeite);
    EXPECT_EQ(BoxTexte().size(), vorher);
    EXPECT_EQ(Datei(kMeierHaus, u"WWmitWP"), u"2");
}

// A new project's house record carries the ending "_HausX", which the house's own name drops:
// the hot-water page of such a project refuses an electric heater all the same, and the
// project opens again without a word.
TEST_F(SolarZieleNutzerTest, AHouseRecordWithItsEndingIsGuardedToo) {
    constexpr char16_t kHausX[] = u"Solar Meier_HausX";
    m_meierHaus = kHausX;
    Meier();
    ASSERT_EQ(dokument->ProjektText(ID_Haus), CVRMString(kHausX));
    ASSERT_EQ(Datei(kHausX, u"WWmitWP"), u"1");
    ASSERT_NE(DateiWohin()[0].find(u"1#"), std::u16string::npos);

    Warmwasser(CWWPage::kElektrisch, true);
    EXPECT_EQ(Datei(kHausX, u"WWmitWP"), u"1");

    NeustartUeberMenu();
    const size_t vorher = BoxTexte().size();
    Seite();
    Zeige<CWWPage>(CKelvoDoc::kWWSeite);
    EXPECT_EQ(BoxTexte().size(), vorher);
}

// The sample feeds the ground from May to August: a heat pump of another medium typed into
// the project window is refused, and the project keeps its brine unit.
TEST_F(SolarZieleNutzerTest, AHeatPumpThatTakesNoGroundFeedIsRefused) {
    Meier();
    const CVRMString vorher = dokument->ProjektText(ID_WPumpe);
    ASSERT_NE(DateiWohin()[2].find(u"3#"), std::u16string::npos);
    QComboBox& box = Element<QComboBox>(killtest::ProjektfensterVon(Frame(), dokument), CKelvoView1::kIdcWPumpe);
    const int direkt = box.findText(QStringLiteral("Generic direct evaporation"), Qt::MatchStartsWith);
    ASSERT_GE(direkt, 0);
    box.setFocus();
    box.lineEdit()->selectAll();
    uitest::type(*box.lineEdit(), box.itemText(direkt));
    const size_t davor = BoxTexte().size();
    uitest::dialogs().expectMessageBox(platform::id::OK);
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box.lineEdit(), &weg);
    uitest::processEvents();
    ASSERT_EQ(BoxTexte().size(), davor + 1);
    EXPECT_TRUE(BoxTexte().back().starts_with(u"There is at least one month with solar feed into heat pump/ground."));
    EXPECT_EQ(dokument->ProjektText(ID_WPumpe), vorher);
    EXPECT_EQ(Datei(kMeier, u"WPumpe"), vorher);
}

}  // namespace
