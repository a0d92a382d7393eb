// What the program writes, it opens again as it was: a new project, the program ended and
// started again, File > Open and every page of the project shown by a click on its tab,
// in English and in German. No box on the way, and the user database file is byte for byte
// what it was before the opening: opening and looking write nothing.
#include <gtest/gtest.h>

#include <QTabBar>

#include "tests/app/ui/pages/SeitenFixture.h"

namespace {

class WiederOeffnenNutzerTest : public seitentest::SeitenFixture, public testing::WithParamInterface<bool> {};

TEST_P(WiederOeffnenNutzerTest, NeuesProjektOeffnetWieErGeschriebenWurde) {
    Starte(GetParam());
    app->OpenDocumentFile(Projekt(u"air monoenergetic"));
    NeuUeberMenu("Meier");
    Neustart();
    const std::optional<std::string> vorher = Bytes();
    ASSERT_TRUE(vorher);
    const std::size_t boxen = uitest::dialogs().boxes().size();
    dokument = &OeffneUeberMenu(u"Meier");
    Befehl(32844)->trigger();  // Edit data
    uitest::processEvents();
    auto* reiter = Sheet().findChild<QTabBar*>();
    ASSERT_NE(reiter, nullptr);
    ASSERT_GT(reiter->count(), 1);
    for (int i = 0; i < reiter->count(); ++i) {
        uitest::click(*reiter, reiter->tabRect(i).center());
        uitest::processEvents();
        EXPECT_EQ(Sheet().activeIndex(), i) << reiter->tabText(i).toStdString();
    }
    EXPECT_EQ(uitest::dialogs().boxes().size(), boxen) << "a box on opening";
    EXPECT_EQ(Bytes(), vorher) << "opening the project wrote the user database";
}

INSTANTIATE_TEST_SUITE_P(Sprachen, WiederOeffnenNutzerTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Deutsch" : "Englisch"; });

}  // namespace
