// The solar page's Calculate and Optimise compute the year: a heat source no month can be
// computed for is refused by them as Yearly results refuses it, in the planner's words,
// before their question, never with a place of the program and "No evaluation possible".
#include <gtest/gtest.h>

#include <QCheckBox>

#include "app/doc/ErgebnisBefehle.h"
#include "app/doc/ProjektAblaufBefehle.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "pages/SolarPage.h"
#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;
using P = CWQ1Page;

class SolarLaufQuellenNutzerTest : public AuslegungNutzerTest {
  protected:
    // On the page of one source of the solar sample's copy, a horizontal collector of 1 m²
    // over 100 m of tube: 0.01 m apart, not farther than the tubes' radius (16 mm), so no
    // ground lies between them. Saved, then Yearly results refuses the year in one box, and
    // each run says that very box and writes nothing.
    void KollektorOhneErdreich(int seite) {
        CWQ1Page& quelle = Zeige<CWQ1Page>(seite);
        WaehleIndex(quelle, P::kIdArt, quellart::kFlachkollektor);
        Tippe(quelle, P::kIdFlaeche, QStringLiteral("1"));
        Verlasse(quelle, P::kIdFlaeche);
        Tippe(quelle, P::kIdLaenge, QStringLiteral("100"));
        Verlasse(quelle, P::kIdLaenge);
        {
            AlleBoxen boxen;
            Druecke(quelle, CEingabeSeite::kIdSpeichern);
            ASSERT_EQ(quelle.m_modified, 0) << testing::PrintToString(boxen.texte);
        }
        Druecke(quelle, CEingabeSeite::kIdSchliessen);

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
};

TEST_F(SolarLaufQuellenNutzerTest, ACollectorWithoutGroundBetweenItsTubesIsRefusedAsTheYearRefusesIt) {
    BeispielConf(u"ground probe solar");
    KollektorOhneErdreich(CKelvoDoc::kWQ1Seite);
}

// A project of the user's own, designed with probes, its plant taken into use on Solar data,
// and the same collector as the second of its two sources (Tools > Add a second heat
// source): the runs judge both sources, as the year does.
TEST_F(SolarLaufQuellenNutzerTest, ASecondSourceIsJudgedAsTheFirst) {
    NeuesProjektImLaufenden(QStringLiteral("Zwei Quellen"));
    Auslegen({Sprachtext(kPumpenPruefen)}, {}, true, kMonovalent, quellart::kSonde);
    {
        AlleBoxen boxen;  // that no month is fed yet is told, and is the runs' to change
        CSolarPage& solar = Zeige<CSolarPage>(CKelvoDoc::kSolarSeite);
        if (!Element<QCheckBox>(solar, CSolarPage::kIdBenutzt).isChecked()) Druecke(solar, CSolarPage::kIdBenutzt);
        Tippe(solar, CSolarPage::kIdFlaeche, QStringLiteral("10"));
        Verlasse(solar, CSolarPage::kIdFlaeche);
        Druecke(solar, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(solar.m_modified, 0) << testing::PrintToString(boxen.texte);
        Druecke(solar, CEingabeSeite::kIdSchliessen);
    }
    {
        AlleBoxen boxen;  // the flow to share between the sources is told
        ASSERT_TRUE(Befehl(kBefehlZweiteQuelle)->isEnabled());
        Befehl(kBefehlZweiteQuelle)->trigger();
        uitest::processEvents();
    }
    ASSERT_EQ(dokument->KombiWQuelle().GetAnzahlWQuellen(), 2);
    KollektorOhneErdreich(CKelvoDoc::kWQ1Seite2);
}

}  // namespace
