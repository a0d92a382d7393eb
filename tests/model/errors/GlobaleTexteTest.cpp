/*
 * Checks the global texts the loader builds from the resource table. The fixture supplies each
 * text by id, InitGlobaleTexte turns them into plain and library names, and the getters and marker
 * checks answer from what it loaded. Each test that reads a marker calls InitGlobaleTexte first.
 */
#include "model/errors/GlobaleTexte.h"

#include "platform/errors/UserException.h"
#include "tests/model/BoxFixture.h"

namespace {

class GlobaleTexteTest : public modeltest::BoxFixture {
  protected:
    // Registers every text id the loader reads. Id 3303 is the box text shown when loading fails.
    GlobaleTexteTest() {
        text(3168, u"Produkt");
        text(3303, u"Global variables not initialized!");
        text(3310, u"<without location>");
        text(5218, u"<calculated from climate>");
        text(3609, u"Dublin (IRL)");
        text(3621, u"(bib)");
        text(3228, u"StandardS_(IRL)");
        text(5703, u"copper");
        text(5704, u"PE");
        text(5693, u"--");
        text(3804, u"-");
    }
};

TEST_F(GlobaleTexteTest, LoadsPlainAndLibraryNames) {
    InitGlobaleTexte();
    EXPECT_TRUE(presenter.shown.empty());
    EXPECT_EQ(GetOhneOrtText(), u"<without location>");
    EXPECT_EQ(GetAusKlimaText(), u"<calculated from climate>");
    EXPECT_EQ(GetAusKlimaText2(), u"<calculated from climate>");
    // Library names append the text of id 3621. The climate location takes it after a blank, while
    // the soil and both pipe materials take it after an underscore.
    EXPECT_EQ(GetStdKlimaortName(), u"Dublin (IRL) (bib)");
    EXPECT_EQ(GetStdBodenName(), u"StandardS_(IRL)_(bib)");
    EXPECT_EQ(GetStdRohrMaterialKupfer(), u"copper_(bib)");
    EXPECT_EQ(GetStdRohrMaterial(), u"PE_(bib)");
    EXPECT_EQ(GetKeinWertText(), u"-");
}

TEST_F(GlobaleTexteTest, AFailingLoadReportsAndLeavesTheRestEmpty) {
    // An empty copper text stops the load there. The soil name, loaded earlier, keeps its value,
    // and the names checked after it stay empty.
    text(5703, u"");
    EXPECT_THROW(InitGlobaleTexte(), platform::UserException);
    EXPECT_EQ(einzigeBox().text, u"Global variables not initialized!");
    EXPECT_EQ(GetStdBodenName(), u"StandardS_(IRL)_(bib)");
    EXPECT_EQ(GetStdRohrMaterialKupfer(), u"");
    EXPECT_EQ(GetStdRohrMaterial(), u"");
    EXPECT_EQ(GetKeinWertText(), u"");
}

TEST_F(GlobaleTexteTest, ALocationIsChosenUnlessEmptyOrTheMarker) {
    InitGlobaleTexte();
    const std::pair<std::u16string, bool> faelle[] = {
        {u"", false},
        {u"<without location>", false},
        {u"<Without location>", true},  // compared exactly
        {u"<ohne Standort>", false},     // the German table's marker, written by the German program
        {u"Dublin (IRL) (bib)", true},
    };
    for (const auto& [name, gewaehlt] : faelle)
        EXPECT_EQ(IstOrtGewaehlt(name), gewaehlt) << CVRMString(name).toUtf8();
    // SetKeinOrt overwrites the name with the location marker, so the location no longer counts as
    // chosen.
    CVRMString ort(u"Wien");
    SetKeinOrt(ort);
    EXPECT_FALSE(IstOrtGewaehlt(ort));
}

TEST_F(GlobaleTexteTest, TheCalculatedFromClimateMarkerOfEveryLanguageWithoutCase) {
    InitGlobaleTexte();
    // Unlike the location marker, the climate marker matches without regard to case and also in
    // its German form.
    const std::pair<std::u16string, bool> faelle[] = {
        {u"<calculated from climate>", true},
        {u"<CALCULATED from climate>", true},
        {u"<aus Klima berechnet>", true},
        {u"<Aus Klima Berechnet>", true},
        {u"StandardW_(bib)", false},  // the standard record is another name for the same
        {u"", false},
    };
    for (const auto& [name, marke] : faelle) EXPECT_EQ(IstAusKlimaMarke(name), marke) << CVRMString(name).toUtf8();
}

}  // namespace
