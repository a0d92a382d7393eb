// The project calculation's check of the house's flow against the heat pump's maximum, as
// the planner meets it: the sample's unit reaches 60 °C; a flow saved while the mode did not
// ask for it (mono-energetic) and the mode set back to monovalent. The rule takes the
// maximum as its whole degree and lets the flow pass it by half a degree; its refusal names
// the flow as the whole degree the rule counts it as, and that as the maximum the unit must
// reach, so that a heat pump with the figure named would pass.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/heatpump/WPGrenzen.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "tests/app/ui/FeldTabelle.h"
#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;

class VorlaufPruefungNutzerTest : public AuslegungNutzerTest {
  protected:
    void Modus(int modus) {
        CWQ2Page& seite = Seite2();
        WaehleIndex(seite, CWQ2Page::kIdModus, modus);
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(seite.m_modified, 0);
        Druecke(seite, CEingabeSeite::kIdSchliessen);
    }
    void Vorlauf(const char* vorlauf) {
        CHausPage& seite = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
        Tippe(seite, CHausPage::kIdVorlauf, QString::fromUtf8(vorlauf));
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(seite.m_modified, 0);
        Druecke(seite, CEingabeSeite::kIdSchliessen);
    }
};

TEST_F(VorlaufPruefungNutzerTest, TheRefusalNamesTheFigureItsRuleDecidesBy) {
    BeispielConf(u"ground probe monovalent");
    const float maximum = dokument->WPumpe().getMVT(dokument->GetDimQuellTemp());
    ASSERT_EQ(wpgrenze::MaxVorlauf(maximum), 60);
    const CVRMString haus = dokument->Haus().getConsumerName();
    struct SFall {
        const char* vorlauf;
        std::optional<int> mindestens;  // none: the year is evaluated
    };
    // 60 + 0.5 passes; above it the flow counts as the next whole degree, 61.5 still as 61
    // (61 + 0.5 would pass it), 61.6 as 62.
    const SFall faelle[] = {{"60.5", std::nullopt}, {"60.6", 61}, {"60.9", 61},
                            {"61.5", 61},           {"61.6", 62}, {"70", 70}};
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.vorlauf);
        ASSERT_NO_FATAL_FAILURE(Modus(betrweise::kMonoenergetischParallel));
        ASSERT_NO_FATAL_FAILURE(Vorlauf(f.vorlauf));
        ASSERT_NO_FATAL_FAILURE(Modus(betrweise::kMonovalent));
        const std::optional<double> gespeichert = feldtabelle::Zahl(Eintrag(haus, u"HeizVorlauf"));
        ASSERT_TRUE(gespeichert);
        EXPECT_NEAR(*gespeichert, QString::fromUtf8(f.vorlauf).toDouble(), 1e-4);  // a float, written with six decimals
        const SGezeigt g = FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
        PruefePlanerWorte(g, {});
        if (!f.mindestens) {
            EXPECT_FALSE(g.fenster.empty()) << testing::PrintToString(g.boxen);
            continue;
        }
        EXPECT_TRUE(g.fenster.empty());
        CVRMString erwartet;
        erwartet.Format(3119u, static_cast<double>(*f.mindestens), *f.mindestens);
        ASSERT_EQ(g.boxen.size(), 1u) << testing::PrintToString(g.boxen);
        EXPECT_EQ(g.boxen.front(), erwartet);
        // The figure is the least maximum the rule lets the flow pass, and one less it refuses.
        const float vorlauf = QString::fromUtf8(f.vorlauf).toFloat();
        EXPECT_FALSE(wpgrenze::VorlaufUeberWP(vorlauf, *f.mindestens));
        EXPECT_TRUE(wpgrenze::VorlaufUeberWP(vorlauf, *f.mindestens - 1));
    }
    // Mono-energetic in parallel the year goes on past the flow the unit does not reach, and
    // its note names the maximum the unit reaches (which lies below the flow wherever the
    // rule refuses), never the whole degree the rule counts it as.
    ASSERT_NO_FATAL_FAILURE(Modus(betrweise::kMonoenergetischParallel));
    ASSERT_NO_FATAL_FAILURE(Vorlauf("60.6"));
    const SGezeigt g = FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
    PruefePlanerWorte(g, {});
    CVRMString hinweis;
    hinweis.Format(3375u, static_cast<double>(maximum), static_cast<double>(60.6f));
    EXPECT_NE(std::find(g.boxen.begin(), g.boxen.end(), hinweis), g.boxen.end()) << testing::PrintToString(g.boxen);
}

}  // namespace
