// What the solar dialogs read from their grids: the gains of an edited grid, typed months by
// the rules of their cells and the others as stored, and the collector's yield rows up to
// the first row without a mean temperature.
#include <gtest/gtest.h>

#include "dialogs/DlgKollDatenLogik.h"
#include "dialogs/DlgSolGewinneLogik.h"

namespace {

using solargewinne::GridTexte;
using solargewinne::LeseGewinne;

GridTexte Monate(const std::u16string& temp, const std::u16string& energie) {
    GridTexte m;
    m.fill({temp, energie});
    return m;
}

// A stored plant of kind 3: January without a record, every other month 28.02 kWh/m² at
// 12.6 °C, shown as the grid shows them ("n/a", "13" and "28.0").
struct SGespeichert {
    CSolareGewinne gewinne{1};
    GridTexte gezeigt = Monate(u"13", u"28.0");
    SGespeichert() {
        for (unsigned short m = 1; m < 12; ++m) gewinne.SetGewinn(m, 12.6f, 28.02f, 1);
        gezeigt[0] = {u"n/a", u"n/a"};
    }
};

// Only the months typed into change; one typed below the minimum feed temperature of a
// hot-water or heating grid takes the minimum, said once.
TEST(SolarGewinneLesen, MonthsNobodyTypedKeepTheirRecordAndTypedOnesAreTakenAsShown) {
    const SGespeichert s;
    GridTexte getippt = s.gezeigt;
    getippt[3].energie = u"23,5";
    getippt[5].temperatur = u"40";
    getippt[0] = {u"8", u"0"};
    const auto g = LeseGewinne(3, 55.0f, s.gewinne, s.gezeigt, getippt);
    ASSERT_FALSE(g.abgelehnt);
    EXPECT_FALSE(g.tempAngehoben);
    EXPECT_FLOAT_EQ(g.gewinne.GetGewinnWert(3), 23.5f);
    EXPECT_FLOAT_EQ(g.gewinne.GetGewinnTemp(3), 12.6f);  // the other cell of the month as stored
    EXPECT_FLOAT_EQ(g.gewinne.GetGewinnTemp(5), 40.0f);
    EXPECT_FLOAT_EQ(g.gewinne.GetGewinnWert(5), 28.02f);
    EXPECT_FLOAT_EQ(g.gewinne.GetGewinnTemp(0), 8.0f);
    EXPECT_FLOAT_EQ(g.gewinne.GetGewinnWert(0), 0.0f);
    for (unsigned short m : {1, 2, 4, 6, 11}) {
        EXPECT_FLOAT_EQ(g.gewinne.GetGewinnTemp(m), 12.6f) << m;
        EXPECT_FLOAT_EQ(g.gewinne.GetGewinnWert(m), 28.02f) << m;
    }

    // Nothing typed: the record as it was, January still empty.
    const auto unberuehrt = LeseGewinne(3, 55.0f, s.gewinne, s.gezeigt, s.gezeigt);
    EXPECT_FALSE(unberuehrt.gewinne.IstTempEingetragen(0));
    for (unsigned short m = 0; m < 12; ++m) {
        CVRMString vorher, nachher;
        s.gewinne.GetDatenString(m, vorher);
        unberuehrt.gewinne.GetDatenString(m, nachher);
        EXPECT_EQ(nachher, vorher) << m;
    }

    // Kinds 1 and 2 deliver a typed month at the dialog's feed temperature.
    GridTexte warm = Monate(u"", u"28.0");
    warm[0].energie = u"n/a";
    GridTexte getipptWarm = warm;
    getipptWarm[0].energie = u"12.5";
    const auto w = LeseGewinne(1, 0.0f, s.gewinne, warm, getipptWarm);
    ASSERT_FALSE(w.abgelehnt);
    EXPECT_TRUE(w.tempAngehoben);
    EXPECT_FLOAT_EQ(w.gewinne.GetGewinnTemp(0), 1.0f);
    EXPECT_FLOAT_EQ(w.gewinne.GetGewinnWert(0), 12.5f);
    EXPECT_FLOAT_EQ(w.gewinne.GetGewinnTemp(1), 12.6f);
}

// A typed cell follows its column's rule: the gain 0 to 500 kWh/m² with one decimal, the
// ground temperature a whole 1 to 150 °C. The first refused cell is named, and a typed month
// needs both its numbers ("n/a" beside a typed one is refused).
TEST(SolarGewinneLesen, ACellItsRuleRefusesIsNamed) {
    struct Fall {
        int art;
        std::u16string temp, energie;
        int spalte;  // 0: kept
    };
    const Fall faelle[] = {
        {1, u"", u"abc", 1},   {1, u"", u"12abc", 1},    {2, u"", u"", 1},
        {2, u"", u"1.000", 1}, {1, u"", u"99999999", 1}, {2, u"", u"23,55", 1},
        {1, u"", u"-5", 1},    {2, u"", u"nan", 1},      {1, u"", u"1e3", 1},
        {2, u"", u"500.1", 1}, {1, u"", u"500", 0},      {2, u"", u"0", 0},
        {3, u"0", u"28.0", 1}, {3, u"151", u"28.0", 1},  {3, u"12,5", u"28.0", 1},
        {3, u"", u"28.0", 1},  {3, u"13", u"inf", 2},    {3, u"150", u"28.0", 0},
        {3, u"1", u"28.0", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << f.art << " \"" << std::string(f.temp.begin(), f.temp.end()) << "\" \""
                     << std::string(f.energie.begin(), f.energie.end()) << "\"");
        const SGespeichert s;
        GridTexte gezeigt = s.gezeigt;
        if (f.art != 3)
            for (auto& m : gezeigt) m.temperatur.clear();
        GridTexte getippt = gezeigt;
        getippt[4] = {f.temp, f.energie};
        const auto g = LeseGewinne(f.art, 55.0f, s.gewinne, gezeigt, getippt);
        if (f.spalte == 0) {
            EXPECT_FALSE(g.abgelehnt);
            continue;
        }
        ASSERT_TRUE(g.abgelehnt);
        EXPECT_EQ(g.abgelehnt->zeile, 5);
        EXPECT_EQ(g.abgelehnt->spalte, f.spalte);
    }
    const SGespeichert s;
    GridTexte getippt = s.gezeigt;
    getippt[0].energie = u"10";
    const auto g = LeseGewinne(3, 55.0f, s.gewinne, s.gezeigt, getippt);
    ASSERT_TRUE(g.abgelehnt);
    EXPECT_EQ(g.abgelehnt->zeile, 1);
    EXPECT_EQ(g.abgelehnt->spalte, 1);
}

kolldaten::Zeile Reihe(const std::u16string& tm, const std::u16string& ertrag = u"1.5") {
    kolldaten::Zeile z;
    z.fill(ertrag);
    z[0] = tm;
    return z;
}

TEST(KollektorErtraegeLesen, RowsEndAtTheFirstEmptyTemperature) {
    const auto e = kolldaten::LeseErtraege({Reihe(u"25"), Reihe(u""), Reihe(u"50")});
    ASSERT_FALSE(e.abgelehnt);
    ASSERT_EQ(e.records.size(), 1u);
    EXPECT_EQ(e.records[0], u"25#1.5#1.5#1.5#1.5#1.5#1.5#1.5#1.5#1.5#1.5#1.5#1.5#");
    EXPECT_TRUE(kolldaten::LeseErtraege({Reihe(u" "), Reihe(u"50")}).records.empty());
}

TEST(KollektorErtraegeLesen, AnEmptyMonthRefusesTheWholeTableAndNamesTheCell) {
    auto zweite = Reihe(u"50");
    zweite[7] = u"";
    const auto e = kolldaten::LeseErtraege({Reihe(u"25"), zweite, Reihe(u"75")});
    ASSERT_TRUE(e.abgelehnt);
    EXPECT_EQ(e.abgelehnt->zeile, 2);
    EXPECT_EQ(e.abgelehnt->spalte, 7);
    EXPECT_TRUE(e.abgelehnt->leer);
    EXPECT_TRUE(e.records.empty());
}

}  // namespace

// Typed cells are stored as the table shows them, by the rule of their column: "12,5" was
// stored as typed and read back as 12, "abc" as 0, and a "#" shifted every later yield of
// the row.
TEST(KollektorErtraegeLesen, CellsAreStoredAsNumbersAndACellThatIsNoneIsNamed) {
    auto komma = Reihe(u" 50 ", u"12,5");
    EXPECT_EQ(kolldaten::LeseErtraege({komma}).records,
              std::vector<std::u16string>{
                  u"50#12.5#12.5#12.5#12.5#12.5#12.5#12.5#12.5#12.5#12.5#12.5#12.5#"});

    struct Fall {
        int spalte;
        const char16_t* text;
    };
    // The solar library drops a record with a temperature of 0 or beyond 65535, or with a
    // yield below 0, and the plant then runs on the standard collector; no collector runs at
    // a mean temperature above 200 °C or yields more than 500 kWh/m² a month; a yield has
    // one decimal, and "1.000" is a thousand to a German reader, never 1.
    const Fall faelle[] = {{3, u"abc"},   {5, u"1#2"},   {12, u"12abc"},  {1, u"nan"},
                           {0, u"50.5"},  {0, u"-5"},    {0, u"0"},       {0, u"70000"},
                           {0, u"201"},   {4, u"-5"},    {6, u"-0.1"},    {2, u"1e999"},
                           {7, u"500.1"}, {8, u"12.55"}, {9, u"1.000"},   {10, u"1e3"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.spalte);
        auto zweite = Reihe(u"50");
        zweite[static_cast<size_t>(f.spalte)] = f.text;
        const auto e = kolldaten::LeseErtraege({Reihe(u"25"), zweite});
        ASSERT_TRUE(e.abgelehnt);
        EXPECT_EQ(e.abgelehnt->zeile, 2);
        EXPECT_EQ(e.abgelehnt->spalte, f.spalte);
        EXPECT_FALSE(e.abgelehnt->leer);
        EXPECT_TRUE(e.records.empty());
    }

    // The limits themselves are kept, each as the table shows it.
    auto grenzen = Reihe(u"200", u"500.0");
    grenzen[1] = u"0";
    EXPECT_EQ(kolldaten::LeseErtraege({Reihe(u"1"), grenzen}).records.back(),
              u"200#0#500#500#500#500#500#500#500#500#500#500#500#");
}

// A cell nobody typed into keeps the stored number the table shows rounded (28.02 shown as
// 28.0); a cell typed into is read by its rule; a row added below the stored ones has
// nothing stored and is read by the rules.
TEST(KollektorErtraegeLesen, ACellNobodyTypedIntoKeepsItsStoredNumber) {
    EXPECT_EQ(kolldaten::GespeicherterText(28.02f), u"28.02");
    EXPECT_EQ(kolldaten::GespeicherterText(12.5f), u"12.5");
    EXPECT_EQ(kolldaten::GespeicherterText(40.0f), u"40");

    auto gespeichert = Reihe(u"25", u"28.02");
    auto gezeigt = Reihe(u"25", u"28.0");
    auto zeile = gezeigt;
    zeile[3] = u"30,5";
    auto neu = Reihe(u"60", u"7");
    const auto e = kolldaten::LeseErtraege({zeile, neu}, {gezeigt, Reihe(u"")}, {gespeichert, Reihe(u"")});
    ASSERT_FALSE(e.abgelehnt);
    ASSERT_EQ(e.records.size(), 2u);
    EXPECT_EQ(e.records[0], u"25#28.02#28.02#30.5#28.02#28.02#28.02#28.02#28.02#28.02#28.02#28.02#28.02#");
    EXPECT_EQ(e.records[1], u"60#7#7#7#7#7#7#7#7#7#7#7#7#");

    // A typed cell the rule refuses still refuses the row whose other cells were kept.
    zeile[5] = u"abc";
    const auto refused = kolldaten::LeseErtraege({zeile}, {gezeigt}, {gespeichert});
    ASSERT_TRUE(refused.abgelehnt);
    EXPECT_EQ(refused.abgelehnt->spalte, 5);
}
