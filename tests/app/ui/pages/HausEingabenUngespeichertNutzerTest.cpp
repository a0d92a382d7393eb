// The building page computes with the entries on it before they are saved (the rules for
// an estimated heat load, "<- Calculate"): a house with none of its heating kinds ticked,
// which the page never saves, is nothing the program read. A later opening speaks of no
// stored value, and nothing reaches the user database.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>

#include "pages/HausPage.h"
#include "tests/app/ui/pages/SeitenFixture.h"

namespace {

using H = CHausPage;

class HausEingabenUngespeichertNutzerTest : public seitentest::SeitenFixture {};

TEST_F(HausEingabenUngespeichertNutzerTest, AbgebrochenerSchaetzDialogHinterlaesstKeineSpur) {
    Starte();
    dokument = &OeffneUeberMenu(Projekt(u"air monoenergetic"));
    const std::optional<std::string> vorher = Bytes();
    H& seite = Zeige<H>(CKelvoDoc::kHausSeite);
    int angehakt = 0;
    for (int id : H::kIdArt) {
        auto& art = Element<QCheckBox>(seite, id);
        if (!art.isChecked()) continue;
        ++angehakt;
        uitest::click(art, {6, art.height() / 2});
        uitest::processEvents();
        EXPECT_FALSE(art.isChecked()) << id;
    }
    ASSERT_GT(angehakt, 0) << "the sample heats with none of the kinds";

    // "Rules for estimated calculation...", cancelled.
    uitest::dialogs().expectDialog({}, [](QDialog& d) { uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5}); });
    Druecke(seite, H::kIdRegeln);
    EXPECT_TRUE(BoxTexte().empty()) << testing::PrintToString(BoxTexte());

    // File > Open project, of the sample and of another: not a word of stored values.
    for (const char16_t* teil : {u"air monoenergetic", u"ground probe monovalent"}) {
        OeffneUeberMenu(Projekt(teil));
        EXPECT_TRUE(BoxTexte().empty()) << testing::PrintToString(BoxTexte());
    }
    EXPECT_EQ(Bytes(), vorher) << "a sample's cancelled estimate wrote the user database";
}

}  // namespace
