// A planner's solar project whose heat pump would run longer than the year has hours: the
// house page takes a heat load far above the unit, and the yearly results from the menu
// warn of the running time once, though the calculation before them evaluates the year
// as well (its design test with the solar gains); so does the solar page's optimisation,
// which evaluates the year for each order it tries.
#include <gtest/gtest.h>

#include <algorithm>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/frame/MainFrame.h"
#include "dialogs/KelvoView1.h"
#include "pages/HausPage.h"
#include "tests/app/ui/doc/FensterOderBox.h"
#include "tests/app/ui/pages/SolarFixture.h"

namespace {

using platform::id::OK;

constexpr int kJahresergebnisse = 32853;
constexpr std::u16string_view kLaufzeitJahr = u"greater than the annual available time";

class LaufzeitNutzerTest : public solartest::SolarFixture {
  protected:
    std::vector<std::u16string> BoxTexteAb(size_t ab) const {
        const auto alle = BoxTexte();
        return {alle.begin() + static_cast<std::ptrdiff_t>(std::min(ab, alle.size())), alle.end()};
    }
};

TEST_F(LaufzeitNutzerTest, JahresergebnisseWarnenEinmalVorZuLangerLaufzeit) {
    // Six probes of 100 m under it: the sample's two would cool the source below its limit
    // of -8 °C at the load below and end the year before it runs that long; six still fail
    // the design test's extraction limits, told in the first box.
    CKelvoDoc& doc = MeierMitQuelle({{ID_SoleKreise, CVRMVariant(6u)}});
    ASSERT_TRUE(doc.Haus().HatSolarAnlage());

    // The project window's House button, a heat load of 44 kW typed and saved: the 14 kW
    // unit then runs about 7570 hours, more than the tariff's (24 - 6 blocked) x 365 = 6570.
    auto* view = dynamic_cast<CKelvoView1*>(Frame().Arbeitsflaeche()->currentSubWindow()->widget());
    ASSERT_NE(view, nullptr);
    auto& hausKnopf = Element<QWidget>(*view, CKelvoView1::kIdcHausDaten);
    uitest::click(hausKnopf, hausKnopf.rect().center());
    uitest::processEvents();
    auto* seite = dynamic_cast<CHausPage*>(doc.GetSeite(CKelvoDoc::kHausSeite));
    ASSERT_TRUE(seite && seite->isVisible());
    Tippe(*seite, CHausPage::kIdHeizlast, QStringLiteral("44"));
    Druecke(*seite, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(Datei(solartest::kMeierHaus, u"NormwaermeBedarf"), u"44.000000");
    Druecke(*seite, CEingabeSeite::kIdSchliessen);

    // Results > Yearly results: one box before the evaluation dialog, answered OK: the design
    // notes of the calculation (its source test repeats with the solar gains and evaluates
    // the year), then the command's own evaluation with the two running-time limits, the
    // year's saying also that the heat pump's hours, 12 x (720 - 6 x 30) = 6480 a year,
    // leave the rest to the second generator.
    const size_t vorher = BoxTexte().size();
    uitest::dialogs().expectMessageBox(OK);
    bool gezeigt = false;
    uitest::dialogs().expectDialog(u"Evaluation - " + doc.GetPathName(), [&](QDialog& dlg) {
        gezeigt = true;
        dlg.reject();
    });
    Befehl(kJahresergebnisse)->trigger();
    uitest::processEvents();
    EXPECT_TRUE(gezeigt);
    const auto texte = BoxTexteAb(vorher);
    ASSERT_EQ(texte.size(), 1u) << testing::PrintToString(texte);
    const auto absaetze = auslegungtest::Absaetze(texte);
    ASSERT_EQ(absaetze.size(), 4u) << testing::PrintToString(absaetze);
    EXPECT_TRUE(absaetze[0].starts_with(u"Heat output of heat pump")) << testing::PrintToString(absaetze);
    // Six probes carry the load only with the plant's heat fed into the ground.
    EXPECT_EQ(absaetze[1], u"Heat source is sufficient designed only when combined with solar facility!");
    EXPECT_NE(absaetze[2].find(kLaufzeitJahr), std::u16string::npos) << testing::PrintToString(absaetze);
    EXPECT_NE(absaetze[2].find(u"\nThe heat pump cannot give all the heat asked of it in the 6480 hours"),
              std::u16string::npos);
    EXPECT_NE(absaetze[3].find(u"greater than 2000 hours"), std::u16string::npos);

    // "Optimize solar input" evaluates the year for each of its orders, twice: after its
    // question, the running time is told once, then that the feed temperatures were raised.
    CSolarPage& solar = Seite();
    const size_t davor = BoxTexte().size();
    uitest::dialogs().expectMessageBox(platform::id::YES);
    for (int i = 0; i < 2; ++i) uitest::dialogs().expectMessageBox(OK);
    Druecke(solar, CSolarPage::kIdOptimieren);
    const auto optimiert = BoxTexteAb(davor);
    ASSERT_EQ(optimiert.size(), 3u) << testing::PrintToString(optimiert);
    const auto mal = std::count_if(optimiert.begin(), optimiert.end(), [](const std::u16string& t) {
        return t.find(kLaufzeitJahr) != std::u16string::npos;
    });
    EXPECT_EQ(mal, 1) << testing::PrintToString(optimiert);
}

}  // namespace
