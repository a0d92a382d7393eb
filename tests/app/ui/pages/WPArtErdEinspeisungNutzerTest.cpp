// A heat pump is shared by the projects that name it. Only a brine heat pump takes a solar
// plant's heat into the ground, and a project that feeds the ground with another kind is
// refused by its solar page at every opening: the heat pump's page keeps the kind where a
// project feeds the ground with it, and names that project.
#include <gtest/gtest.h>

#include "app/base/KVSDatenSheet.h"
#include "pages/WP2Page.h"
#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;

using WPArtErdEinspeisungNutzerTest = AuslegungNutzerTest;

// The solar sample's copy feeds the ground in summer. Master data > Heat pumps, its heat
// pump chosen in the list, the kind water/water and Save: one box naming the project,
// nothing written. Closed as the planner closes it, "Save changed heat pump data?" Yes: the
// same box after the question, nothing written, the page stays with the kind chosen.
// Brine/water again saves as before.
TEST_F(WPArtErdEinspeisungNutzerTest, AKindThatTakesNoSolarHeatIntoTheGroundIsRefusedNamingTheProject) {
    constexpr int kWPumpen = 32834;           // Master data > Heat pumps
    constexpr unsigned kSpeichernFrage = 3177;  // "Save changed heat pump data?"
    BeispielConf(u"ground probe solar");
    const CVRMString projekt = dokument->GetPathName();
    const CVRMString wpumpe = dokument->WPumpe().getConsumerName();
    ASSERT_TRUE(dokument->Haus().HatSolarWohin(CHaus2::kErdreich));
    Befehl(kWPumpen)->trigger();
    uitest::processEvents();
    CWP2Page& seite = *dynamic_cast<CWP2Page*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kWP2));
    CKVSDatenSheet& sheet = app->GetStammdatenSheet();
    sheet.setActivePage(sheet.indexOf(&seite));
    uitest::processEvents();
    const int index = Box(seite, CWPSeite::kIdListe).findText(QString::fromStdU16String(wpumpe));
    ASSERT_GE(index, 0);
    WaehleIndex(seite, CWPSeite::kIdListe, index);
    ASSERT_EQ(seite.Geladen(), wpumpe);
    // The sample's heat pump is the library's (edited with the "conf" switch): its record's
    // kind, in whichever file holds it, and the user database with the projects.
    const std::u16string art = CVRMwerteListe::getKey(ID_MedienTyp);
    ASSERT_EQ(SatzEintrag(wpumpe, art), std::optional<std::u16string>(u"0"));
    const std::optional<std::string> vorher = Bytes();

    CVRMString erwartet;
    erwartet.Format(8411u, projekt);
    WaehleIndex(seite, CWP2Page::kIdArt, 2);  // water/water
    {
        AlleBoxen boxen;
        Druecke(seite, CWPSeite::kIdSpeichern);
        EXPECT_EQ(boxen.texte, std::vector<std::u16string>{erwartet});
    }
    EXPECT_EQ(seite.m_modified, 1);
    EXPECT_EQ(SatzEintrag(wpumpe, art), std::optional<std::u16string>(u"0"));
    EXPECT_EQ(Bytes(), vorher);
    EXPECT_FALSE(EchteBox([&] { Druecke(seite, CWPSeite::kIdSpeichern); }, "heat-pump-kind-kept-for-ground-feed").empty());
    {
        AlleBoxen boxen;  // the question answered Yes, its default
        Druecke(seite, CWPSeite::kIdSchliessen);
        EXPECT_EQ(boxen.texte, (std::vector<std::u16string>{Sprachtext(kSpeichernFrage), erwartet}));
    }
    EXPECT_TRUE(seite.isVisible());
    EXPECT_EQ(seite.m_modified, 1);
    EXPECT_EQ(Box(seite, CWP2Page::kIdArt).currentIndex(), 2);
    EXPECT_EQ(SatzEintrag(wpumpe, art), std::optional<std::u16string>(u"0"));
    EXPECT_EQ(Bytes(), vorher);

    WaehleIndex(seite, CWP2Page::kIdArt, 0);  // brine/water
    {
        AlleBoxen boxen;
        Druecke(seite, CWPSeite::kIdSpeichern);
        EXPECT_TRUE(boxen.texte.empty()) << testing::PrintToString(boxen.texte);
    }
    EXPECT_EQ(seite.m_modified, 0);
    EXPECT_EQ(SatzEintrag(wpumpe, art), std::optional<std::u16string>(u"0"));
}

}  // namespace
