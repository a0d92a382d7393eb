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
// pump chosen, the kind water/water and Save: one box naming the project, nothing written;
// brine/water again saves as before.
TEST_F(WPArtErdEinspeisungNutzerTest, AKindThatTakesNoSolarHeatIntoTheGroundIsRefusedNamingTheProject) {
    BeispielConf(u"ground probe solar");
    const CVRMString projekt = dokument->GetPathName();
    const CVRMString wpumpe = dokument->WPumpe().getConsumerName();
    ASSERT_TRUE(SatzEintrag(wpumpe, CVRMwerteListe::getKey(ID_MedienTyp)).has_value()) << "a record of the file";
    ASSERT_TRUE(dokument->Haus().HatSolarWohin(CHaus2::kErdreich));
    ASSERT_TRUE(app->ZeigeStammdaten(CKVSDatenSheetProtokoll::kWP2, 1, wpumpe));
    uitest::processEvents();
    CWP2Page& seite = *dynamic_cast<CWP2Page*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kWP2));
    ASSERT_EQ(seite.Geladen(), wpumpe);
    const std::optional<std::string> vorher = Bytes();

    WaehleIndex(seite, CWP2Page::kIdArt, 2);  // water/water
    {
        AlleBoxen boxen;
        Druecke(seite, CWPSeite::kIdSpeichern);
        CVRMString erwartet;
        erwartet.Format(8411u, projekt);
        EXPECT_EQ(boxen.texte, std::vector<std::u16string>{erwartet});
    }
    EXPECT_EQ(seite.m_modified, 1);
    EXPECT_EQ(Bytes(), vorher);

    WaehleIndex(seite, CWP2Page::kIdArt, 0);  // brine/water
    {
        AlleBoxen boxen;
        Druecke(seite, CWPSeite::kIdSpeichern);
        EXPECT_TRUE(boxen.texte.empty()) << testing::PrintToString(boxen.texte);
    }
    EXPECT_EQ(seite.m_modified, 0);
    EXPECT_EQ(SatzEintrag(wpumpe, CVRMwerteListe::getKey(ID_MedienTyp)), std::optional<std::u16string>(u"0"));
}

}  // namespace
