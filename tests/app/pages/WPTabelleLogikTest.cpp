// The performance table's rules without a window: which typed rows a save takes, in which
// order and with which values; a source temperature out of range refuses everything; what
// the cells of a record show; which row is the rating row.
#include "pages/WPTabelleLogik.h"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

namespace {

using wptabelle::Zeile;

// A row with the source text `quelle` and the powers 1..8 in field order.
Zeile Reihe(std::u16string quelle) {
    Zeile z;
    z[0] = std::move(quelle);
    const char16_t* werte[] = {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8"};
    for (std::size_t i = 0; i < 8; ++i) z[static_cast<std::size_t>(wptabelle::kFeldSpalten[i])] = werte[i];
    return z;
}

// What a save takes of one counting row's cells, or which cell it refuses: every cell by the
// rule of its column, a comma as a decimal separator too; an empty cell or "n/a" is a field
// the heat pump does not give. Nothing of a refused table is taken. A cell's editor refuses
// by the same rule as it closes, so that no cell shows what a save would refuse.
TEST(WPTabelleLogikTest, ZellenNachDerRegelIhrerSpalte) {
    struct Fall {
        int spalte;
        std::u16string text;
        std::optional<float> wert;  // none: the save refuses this cell
        bool quellBereich = false;  // refused as a source temperature out of its range
    };
    const Fall faelle[] = {
        {0, u"3.5", 3.5f},             // kept as typed, not cut to 3
        {0, u"3,5", 3.5f},
        {0, u"-20", -20.0f},
        {0, u"60", 60.0f},
        {0, u"61", std::nullopt, true},
        {0, u"-21", std::nullopt, true},
        {0, u"99999999999", std::nullopt, true},
        {0, u"abc", std::nullopt},     // refused, never a dropped row
        {0, u"3.55", std::nullopt},    // more decimals than the column shows
        {1, u"8.4", 8.4f},
        {1, u"8,45", 8.45f},
        {1, u"500", 500.0f},
        {1, u"1000", std::nullopt},    // no heat pump of this kind gives 1000 kW
        {1, u"1e308", std::nullopt},
        {1, u"abc", std::nullopt},     // never "n/a" without a word
        {1, u"-3", std::nullopt},
        {1, u"", 0.0f},
        {1, u"n/a", 0.0f},
        {5, u"55", 55.0f},             // a flow temperature
        {10, u"91", std::nullopt},
        {4, u"abc", 0.0f},             // a coefficient: computed, whatever the cell holds
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.spalte) + " " + std::string(f.text.begin(), f.text.end()));
        Zeile z = Reihe(u"0");
        z[static_cast<std::size_t>(f.spalte)] = f.text;
        const auto gelesen = wptabelle::LeseZeilen({Reihe(u"-5"), z}, u"n/a");
        const auto abgelehnt = wptabelle::AbgelehnteZelle(1, f.spalte, f.text, u"n/a");
        EXPECT_EQ(abgelehnt.has_value(), !f.wert);
        if (abgelehnt) EXPECT_EQ(abgelehnt->quellBereich, f.quellBereich);
        if (!f.wert) {
            const auto* zelle = std::get_if<wptabelle::SZelle>(&gelesen);
            ASSERT_NE(zelle, nullptr);
            EXPECT_EQ(zelle->zeile, 1);
            EXPECT_EQ(zelle->spalte, f.spalte);
            EXPECT_EQ(zelle->quellBereich, f.quellBereich);
            continue;
        }
        const auto* saetze = std::get_if<std::vector<CWPLeistDaten>>(&gelesen);
        ASSERT_NE(saetze, nullptr);
        ASSERT_EQ(saetze->size(), 2u);
        const CWPLeistDaten& s = (*saetze)[f.spalte == 0 && *f.wert < -5.0f ? 0 : 1];
        const float felder[11] = {s.quellTemp, s.heiz35, s.elektro35, s.quelle35, 0, s.vorlauf2,
                                  s.heiz2,     s.elektro2, s.quelle2, 0, s.maxVorlauf};
        EXPECT_EQ(felder[f.spalte], *f.wert);
    }
}

// Rows 10, -5, 0 with empty rows between come out as -5, 0, 10; dropped rows whatever their
// other cells hold; equal temperatures keep their order (upper row first).
TEST(WPTabelleLogikTest, ZeilenNachQuellTemperaturSortiert) {
    std::vector<Zeile> zeilen = {Reihe(u"10"), Reihe(u""), Reihe(u"-5"), Reihe(u" "),
                                 Reihe(u"0"),  Reihe(u"10"), Zeile{}, Zeile{}};
    zeilen[5][1] = u"9";  // the second row of 10 °C: its heat output tells it apart
    const auto gelesen = wptabelle::LeseZeilen(zeilen, u"n/a");
    const auto* saetze = std::get_if<std::vector<CWPLeistDaten>>(&gelesen);
    ASSERT_TRUE(saetze);
    ASSERT_EQ(saetze->size(), 4u);
    const float erwartet[] = {-5, 0, 10, 10};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ((*saetze)[i].quellTemp, erwartet[i]);
    EXPECT_EQ((*saetze)[2].heiz35, 1.0f);
    EXPECT_EQ((*saetze)[3].heiz35, 9.0f);
    // Fields 2..9 from the columns 1, 6, 2, 7, 3, 8, 5, 10.
    const CWPLeistDaten& s = (*saetze)[0];
    EXPECT_EQ((std::array<float, 8>{s.heiz35, s.heiz2, s.elektro35, s.elektro2, s.quelle35, s.quelle2,
                                    s.vorlauf2, s.maxVorlauf}),
              (std::array<float, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// A save takes what the user typed and keeps every other cell as its record stored it, though
// the cell shows it rounded: 12.345 kW as "12.35", 0.05 kW as "n/a", a source temperature of
// 2.26 °C as "2.3". A typed row moves with the values it held. A cell that shows a stored
// value outside its column's rule is refused even untouched, so that it is not saved again
// unseen.
TEST(WPTabelleLogikTest, UnveraenderteZellenBehaltenIhrenGespeichertenWert) {
    const CWPLeistDaten oben(2.26f, 12.345f, 11.0f, 3.0f, 0.05f, 9.0f, 8.0f, 55.0f, 60.0f);
    const CWPLeistDaten unten(-5.0f, 8.0f, 7.0f, 2.0f, 2.5f, 6.0f, 5.0f, 55.0f, 60.0f);
    const Zeile zeileOben = wptabelle::ZeileVon(oben, u"%.2f", u"n/a");
    ASSERT_EQ(zeileOben[0], u"2.3");
    ASSERT_EQ(zeileOben[1], u"12.35");
    ASSERT_EQ(zeileOben[7], u"n/a");
    const wptabelle::SVorher vorher{{zeileOben, wptabelle::ZeileVon(unten, u"%.2f", u"n/a"), Zeile{}},
                                    {oben, unten, std::nullopt}};
    std::vector<Zeile> zeilen = vorher.zeilen;
    zeilen[0][6] = u"10.5";    // heat output x typed
    zeilen[1][0] = u"20";      // the lower row moves below the upper one
    zeilen[2] = Reihe(u"0");   // a new row in the empty one
    const auto gelesen = wptabelle::LeseZeilen(zeilen, u"n/a", vorher);
    const auto* saetze = std::get_if<std::vector<CWPLeistDaten>>(&gelesen);
    ASSERT_NE(saetze, nullptr);
    ASSERT_EQ(saetze->size(), 3u);
    const CWPLeistDaten& a = (*saetze)[1];
    EXPECT_EQ(a.quellTemp, 2.26f);
    EXPECT_EQ(a.heiz35, 12.345f);
    EXPECT_EQ(a.heiz2, 10.5f);
    EXPECT_EQ(a.elektro2, 0.05f);
    const CWPLeistDaten& b = (*saetze)[2];
    EXPECT_EQ(b.quellTemp, 20.0f);
    EXPECT_EQ(b.elektro2, 2.5f);
    EXPECT_EQ((*saetze)[0].heiz35, 1.0f);  // the new row as typed
    // A cleared cell is a field the heat pump does not give, not the stored value.
    zeilen = vorher.zeilen;
    zeilen[0][1] = u"";
    const auto geleert = wptabelle::LeseZeilen(zeilen, u"n/a", vorher);
    ASSERT_TRUE(std::holds_alternative<std::vector<CWPLeistDaten>>(geleert));
    EXPECT_EQ(std::get<std::vector<CWPLeistDaten>>(geleert)[1].heiz35, 0.0f);
    // 600 kW stored: shown, untouched, and still refused.
    const CWPLeistDaten zuViel(0.0f, 600.0f, 7.0f, 2.0f, 2.0f, 6.0f, 5.0f, 55.0f, 60.0f);
    const wptabelle::SVorher grosses{{wptabelle::ZeileVon(zuViel, u"%.2f", u"n/a")}, {zuViel}};
    const auto refused = wptabelle::LeseZeilen(grosses.zeilen, u"n/a", grosses);
    const auto* zelle = std::get_if<wptabelle::SZelle>(&refused);
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(zelle->spalte, 1);
}

// A value of 0.1 or less shows "n/a"; a coefficient of 0.1 or less stays empty.
TEST(WPTabelleLogikTest, ZeileEinesSatzes) {
    // COP 35 = 8.4 / 2 = 4.2; COP x = 7.5 / 0.1 = 75: the field 0.1 shows "n/a", its quotient counts.
    const CWPLeistDaten satz(-5.0f, 8.4f, 7.5f, 2.0f, 0.1f, 6.4f, 0.05f, 55.0f, 60.0f);
    const Zeile z = wptabelle::ZeileVon(satz, u"%.2f", u"n/a");
    const Zeile erwartet = {u"-5", u"8.40", u"2.00", u"6.40", u"4.20", u"55",
                            u"7.50", u"n/a",  u"n/a",  u"75.00", u"60"};
    EXPECT_EQ(z, erwartet);
    // Electric input 0.01 or less: the coefficient is 0 and its cell empty.
    const CWPLeistDaten ohne(0.0f, 8.0f, 7.0f, 0.01f, 0.0f, 6.0f, 5.0f, 55.0f, 60.0f);
    const Zeile leer = wptabelle::ZeileVon(ohne, u"%.2f", u"n/a");
    // The source temperature shows as its rule keeps it: 3.5 stays 3.5.
    const CWPLeistDaten halb(3.5f, 8.0f, 7.0f, 2.0f, 2.0f, 6.0f, 5.0f, 55.0f, 60.0f);
    EXPECT_EQ(wptabelle::ZeileVon(halb, u"%.2f", u"n/a")[0], u"3.5");
    // The flow temperatures likewise: 55.5 °C shows "55.5", not "55.50"; 0 is "n/a".
    const CWPLeistDaten vorlauf(0.0f, 8.0f, 7.0f, 2.0f, 2.0f, 6.0f, 5.0f, 55.5f, 0.0f);
    EXPECT_EQ(wptabelle::ZeileVon(vorlauf, u"%.2f", u"n/a")[5], u"55.5");
    EXPECT_EQ(wptabelle::ZeileVon(vorlauf, u"%.2f", u"n/a")[10], u"n/a");
    EXPECT_EQ(leer[wptabelle::kSpalteCOP35], u"");
    EXPECT_EQ(leer[wptabelle::kSpalteCOP2], u"");
}

TEST(WPTabelleLogikTest, NennZeileDerArt) {
    const std::vector<std::u16string> ersteZellen = {u"-5", u"0", u"2", u"10", u"2.5", u"20", u"2", u""};
    struct Fall {
        int kind;
        int zeile;
    };
    // air/water: the last of the two rows of 2 °C; direct evaporation rates at 0 as brine.
    const Fall faelle[] = {{0, 1}, {1, 6}, {2, 3}, {3, 1}, {4, 5}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kind);
        EXPECT_EQ(wptabelle::NennZeile(ersteZellen, *wptabelle::NennQuellTemperatur(f.kind)), f.zeile);
    }
    EXPECT_FALSE(wptabelle::NennQuellTemperatur(-1));
    EXPECT_EQ(wptabelle::NennZeile({u"", u"5"}, 0), -1);  // an empty cell is no 0 °C row
}

}  // namespace
