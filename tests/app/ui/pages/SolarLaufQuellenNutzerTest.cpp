// The solar page's Calculate and Optimise compute the year: a heat source no month can be
// computed for is refused by them as Yearly results refuses it, in the planner's words,
// before their question, never with a place of the program and "No evaluation possible".
#include <gtest/gtest.h>

#include "app/doc/ErgebnisBefehle.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "pages/SolarPage.h"
#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;
using P = CWQ1Page;

using SolarLaufQuellenNutzerTest = AuslegungNutzerTest;

// The solar sample's copy with a horizontal collector of 1 m² over 100 m of tube: 0.01 m
// apart, not farther than the tubes' radius (16 mm), so no ground lies between them.
TEST_F(SolarLaufQuellenNutzerTest, ACollectorWithoutGroundBetweenItsTubesIsRefusedAsTheYearRefusesIt) {
    BeispielConf(u"ground probe solar");
    CWQ1Page& seite = Seite1();
    WaehleIndex(seite, P::kIdArt, quellart::kFlachkollektor);
    Tippe(seite, P::kIdFlaeche, QStringLiteral("1"));
    Verlasse(seite, P::kIdFlaeche);
    Tippe(seite, P::kIdLaenge, QStringLiteral("100"));
    Verlasse(seite, P::kIdLaenge);
    {
        AlleBoxen boxen;
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(seite.m_modified, 0) << testing::PrintToString(boxen.texte);
    }
    Druecke(seite, CEingabeSeite::kIdSchliessen);

    const SGezeigt jahr = FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
    ASSERT_EQ(jahr.boxen.size(), 1u) << testing::PrintToString(jahr.boxen);
    ASSERT_TRUE(Enthaelt(jahr.boxen[0], u"0.010 m")) << testing::PrintToString(jahr.boxen);
    const std::optional<std::string> vorher = Bytes();
    for (int knopf : {CSolarPage::kIdBerechnen, CSolarPage::kIdOptimieren}) {
        SCOPED_TRACE(knopf == CSolarPage::kIdBerechnen ? "Calculate" : "Optimise");
        const SGezeigt g = FuehreAus([&] { Druecke(Zeige<CSolarPage>(CKelvoDoc::kSolarSeite), knopf); });
        PruefePlanerWorte(g, {});
        EXPECT_TRUE(g.fenster.empty()) << testing::PrintToString(g.fenster);
        EXPECT_EQ(g.boxen, jahr.boxen);
    }
    EXPECT_EQ(Bytes(), vorher) << "the runs write nothing";
}

}  // namespace
