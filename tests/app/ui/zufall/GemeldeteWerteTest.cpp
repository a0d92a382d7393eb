// The stored values read from a box's text, and found again in a user database's lines:
// what a failed seed follows back to the step that wrote them.
#include "tests/app/ui/zufall/GemeldeteWerte.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using zufall::SGemeldeterWert;

struct SBox {
    const char* name;
    const char* text;
    std::vector<SGemeldeterWert> werte;
};

void PrintTo(const SBox& box, std::ostream* os) { *os << box.name; }

const SBox kBoxen[] = {
    {"Englisch",
     "a box of stored values outside their fields' rules: \"Record 'Anlage 7-3_WQX_(1)' was read with stored "
     "values that their fields do not take:\nAnlage 7-3_WQX_(1), VolStrom = 1077.9 (the field takes 0 to 1000): the "
     "program uses 1000.\n\nThe file keeps the stored values until you save.\"",
     {{"Anlage 7-3_WQX_(1)", "VolStrom", "1077.9"}}},
    {"DeutschMitZweiZeilen",
     "a box on opening the project \"12,5\" again: \"Das Projekt '12,5' wurde mit gespeicherten Werten geöffnet:\n"
     "12,5_HausX, Heizlast = -3 (das Feld nimmt 0 bis 10000): das Programm verwendet 0.\n"
     "12,5_WQX_(1), Laenge = 1e+09: die Zahl ist größer, als der Wert fassen kann; das Programm verwendet 0.\"",
     {{"12,5_HausX", "Heizlast", "-3"}, {"12,5_WQX_(1)", "Laenge", "1e+09"}}},
    // A whole record's line and a box of the program's insides tell of no value.
    {"OhneWert",
     "a box of stored values outside their fields' rules: \"Record 'a_b_HausX' was read ...:\na_b_HausX: none of "
     "underfloor, radiator and wall heating is ticked; the program uses underfloor heating.\"",
     {}},
    {"Ort", "a box that names a place of the program: \"Required data missing (CWQBerechnung::QuellenTemperatur(2))\"",
     {}},
};

class GemeldeteWerteTest : public testing::TestWithParam<SBox> {};

TEST_P(GemeldeteWerteTest, LiestSatzKeyUndGespeichertenText) {
    EXPECT_EQ(zufall::GemeldeteWerte(GetParam().text), GetParam().werte);
}

INSTANTIATE_TEST_SUITE_P(Zufall, GemeldeteWerteTest, testing::ValuesIn(kBoxen),
                         [](const testing::TestParamInfo<SBox>& info) { return std::string(info.param.name); });

// The file keeps sections and keys in lower case and a float's digits; the box quotes the
// record as written and the number rounded.
TEST(GemeldeteWerte, FindetDenWertInDerDatei) {
    const std::vector<std::u16string> datei = {u"[anlage 7-3_hausx]", u"volstrom=1077.900024",
                                               u"[anlage 7-3_wqx_(1)]", u"art=3", u"volstrom=1077.900024"};
    const SGemeldeterWert fluss{"Anlage 7-3_WQX_(1)", "VolStrom", "1077.9"};
    EXPECT_TRUE(zufall::DateiHaelt(datei, {fluss}));
    // Another value, another record, a record cut short by the box, a rounding that differs.
    EXPECT_FALSE(zufall::DateiHaelt(datei, {{"Anlage 7-3_WQX_(1)", "VolStrom", "4.4"}}));
    EXPECT_FALSE(zufall::DateiHaelt(datei, {{"Anlage 7-3_WQX_(2)", "VolStrom", "1077.9"}}));
    EXPECT_TRUE(zufall::DateiHaelt(datei, {{"Anlage 7-3_WQ…", "VolStrom", "1077.9"}}));
    EXPECT_FALSE(zufall::DateiHaelt(datei, {{"Anlage 7-3_WQX_(1)", "VolStrom", "1077.8"}}));
    EXPECT_FALSE(zufall::DateiHaelt(datei, {fluss, {"Anlage 7-3_WQX_(1)", "Art", "2"}}));
    EXPECT_TRUE(zufall::DateiHaelt(datei, {fluss, {"Anlage 7-3_WQX_(1)", "Art", "3"}}));
}

}  // namespace
