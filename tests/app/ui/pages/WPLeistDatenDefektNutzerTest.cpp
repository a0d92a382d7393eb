// A heat pump of the user database whose performance row a hand edit or a damaged disk left
// unreadable: the program starts, Master data > Heat pumps shows it on both pages, and the
// program tells the damaged row once, with its record, key and text; the other rows open,
// and the file stays as it was.
#include <gtest/gtest.h>

#include "tests/app/ui/pages/WPSeitenFixture.h"
#include "tests/support/RecordedBoxes.h"

namespace {

class WPLeistDatenDefektNutzerTest : public wptest::WPSeitenFixture {};

TEST_F(WPLeistDatenDefektNutzerTest, ADamagedPerformanceRowIsToldOnceAndTheHeatPumpOpens) {
    Starte();
    const CVRMString wp = EigeneWPumpe(u"Alt WP Eigen", 0);
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    SetzeInDatei(datei, {{wp, u"LeistDaten0", u"abc"}, {wp, u"LeistDaten1", u"0#12.x#2#3#"}});
    const std::string vorher = testsupport::ReadFileBytes(datei);

    std::vector<std::u16string> boxen;
    {
        const testsupport::RecordedBoxes aufgezeichnet;
        Neustart();
        OeffneWPUeberMenu(QString::fromStdU16String(wp));
        ZeigeWP1();
        OeffneWPUeberMenu(QString::fromStdU16String(wp));
        boxen = aufgezeichnet.texts();
    }
    const auto zeile = [&](const char16_t* key, const char16_t* text) {
        return u"Content of database corrupted (" + wp + u": " + key + u"=" + text +
               u"): the stored text is no number; the program uses 0. The file keeps the stored text until you "
               u"type a value into its field.";
    };
    EXPECT_EQ(boxen, std::vector<std::u16string>{u"Record '" + wp + u"' was read with stored values that their "
                                                 u"fields do not take:\n" + zeile(u"LeistDaten0", u"abc") + u"\n" +
                                                 zeile(u"LeistDaten1", u"12.x")});
    // The rows it reads show in the table.
    const auto zeilen = Zeilen(*WP2().Tabelle());
    EXPECT_EQ(zeilen[2][0], u"5");
    EXPECT_EQ(zeilen[3][0], u"10");
    EXPECT_TRUE(testsupport::ReadFileBytes(datei) == vorher);
}

}  // namespace
