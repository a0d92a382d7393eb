// The user database written in one language and read in the other: the options saved
// through Tools > Options > OK with nothing changed, and the ground-probe sample whose house
// stands at a climate location of the user's own that takes its weather and ground
// temperatures "from climate", the marker spelt as the first language spells it. The program started in the
// other language (-PL/-SL, as a second user of the same folder does) says nothing at the
// start, opens the project through File > Open with every page and the Annual evaluation
// without a word, and leaves the file byte for byte as it was.
#include <gtest/gtest.h>

#include "app/doc/ErgebnisBefehle.h"
#include "app/shell/OptionenBefehle.h"
#include "core/text/TextIdConstants.h"
#include "tests/app/ui/doc/JahresAuswertung.h"
#include "tests/app/ui/doc/JederReiter.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char16_t* kOrt = u"Mein Ort (X)";

// Each language table's "<calculated from climate>".
std::u16string AusKlima(bool deutsch) { return deutsch ? u"<aus Klima berechnet>" : u"<calculated from climate>"; }

class SprachWechselNutzerTest : public quellentest::QuellenSeitenFixture, public testing::WithParamInterface<bool> {
  protected:
    // Tools > Options, left with OK as it opened.
    void OptionenMitOk() {
        uitest::dialogs().expectDialog({}, [](QDialog& d) { uitest::click(*ui::child(&d, ui::kIdOk), {5, 5}); });
        QAction* befehl = Befehl(kBefehlOptionen);
        ASSERT_NE(befehl, nullptr);
        befehl->trigger();
        uitest::processEvents();
    }
};

TEST_P(SprachWechselNutzerTest, WhatOneLanguageSavedTheOtherReadsWithoutAWord) {
    const bool deutsch = GetParam();  // the language that writes
    const std::u16string marke = AusKlima(deutsch);
    const CVRMString projekt = StarteConfMitBeispiel(u"ground probe solar", deutsch);
    dokument = &OeffneUeberMenu(projekt);
    const std::u16string haus = dokument->Haus().getConsumerName();
    OptionenMitOk();
    ASSERT_EQ(Eintrag(u"optionen", u"DefWetterort"), std::optional<std::u16string>(marke));
    ASSERT_EQ(Eintrag(u"optionen", u"DefBodenort"), std::optional<std::u16string>(marke));
    const fs::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    umgebung.argumente.clear();  // the next starts without the options sheet
    // The user's own location, made in the first language: its weather and ground
    // temperatures from its climate (Kassel's monthly means, rounded).
    std::vector<std::u16string> zeilen = testsupport::ReadDatabaseLines(datei);
    zeilen.insert(zeilen.end(), {u"[klimaorte]", u"ort1=" + std::u16string(kOrt), u"[klimadaten]",
                                 u"mein ort (x)=-1.0#0.0#4.0#8.0#13.0#16.0#18.0#17.0#14.0#9.0#4.0#1.0#",
                                 u"mein ort (x)nat=-12.0", u"mein ort (x)anz=1", u"mein ort (x)wort=" + marke,
                                 u"mein ort (x)bort=" + marke, u"mein ort (x)sort=StandardS_(IRL)_(bib)"});
    testsupport::WriteDatabaseFile(datei, zeilen);
    SetzeInDatei(datei, {{haus, u"Klimaort", kOrt}, {haus, u"Wetterort", marke}});
    const std::string vorher = testsupport::ReadFileBytes(datei);

    umgebung.argumente = {u"-PL", deutsch ? u"9" : u"7", u"-SL", u"1"};
    Neustart();
    EXPECT_EQ(BoxTexte(), std::vector<std::u16string>{}) << "the start says nothing";
    EXPECT_EQ(CResManager::getLangText(textid::kAusKlimaBerechnet), AusKlima(!deutsch));
    dokument = &OeffneUeberMenu(projekt);
    jederreiter::ZeigeJedenReiter(Befehl(jederreiter::kDatenBearbeiten), *dokument);
    // The weather bins and the ground temperatures come from the location's climate.
    const jahresauswertung::SJahr jahr = jahresauswertung::Zeige(Befehl(kBefehlJahresergebnisse));
    EXPECT_EQ(jahr.boxen, std::vector<std::u16string>{});
    EXPECT_TRUE(jahr.fenster && jahr.geheizt);
    EXPECT_EQ(BoxTexte(), std::vector<std::u16string>{});
    EXPECT_EQ(dokument->Haus().GetWert(ID_Wetterort).GetStringVal(), AusKlima(!deutsch));
    Beende();
    EXPECT_TRUE(testsupport::ReadFileBytes(datei) == vorher) << "opening, viewing and closing write nothing";

    // And the first language again, on the same file: as it wrote it.
    umgebung.argumente = {u"-PL", deutsch ? u"7" : u"9", u"-SL", u"1"};
    Neustart();
    dokument = &OeffneUeberMenu(projekt);
    EXPECT_EQ(BoxTexte(), std::vector<std::u16string>{});
    Beende();
    EXPECT_TRUE(testsupport::ReadFileBytes(datei) == vorher);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, SprachWechselNutzerTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "DeutschDannEnglisch" : "EnglischDannDeutsch");
                         });

}  // namespace
