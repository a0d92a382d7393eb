// A result figure as text: every figure a plant of one project gives is formatted as asked;
// one that is no number or beyond a thousand billion shows "n/a" in the program's language.
#include "core/text/ErgebnisText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "core/text/ResManager.h"
#include "tests/core/text/TextFixture.h"

namespace {

using ErgebnisTextTest = testsupport::TextTest;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST_F(ErgebnisTextTest, ZahlOderNichtVorhanden) {
    CResManager::setEntry(3456, u"n/a");
    CResManager::setEntry(3354, u"%.1f");
    struct Zeile {
        double wert;
        const char16_t* format;
        const char16_t* text;
    };
    const Zeile zeilen[] = {
        {0.0, u"%.1f", u"0.0"},
        {4.449, u"%.2f", u"4.45"},
        {-12.0, u"%.0f", u"-12"},
        {1e12, u"%.0f", u"1000000000000"},  // the largest figure shown
        {-1e12, u"%.0f", u"-1000000000000"},
        {1.000001e12, u"%.0f", u"n/a"},
        {FLT_MAX, u"%.2f", u"n/a"},  // was 340282346638528859811704183484516925440.00
        {kNaN, u"%.2f", u"n/a"},
        {kInf, u"%.1f", u"n/a"},
        {-kInf, u"%.1f", u"n/a"},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.wert);
        EXPECT_EQ(ergebnistext::Zahl(z.format, z.wert), std::u16string(z.text));
    }
    // The format from the language table.
    EXPECT_EQ(ergebnistext::Zahl(3354u, 30.39), u"30.4");
    EXPECT_EQ(ergebnistext::Zahl(3354u, kNaN), u"n/a");
}

// The cost comparison's sums stop at the largest whole number instead of wrapping round:
// that one shows "n/a", every other as it is.
TEST_F(ErgebnisTextTest, SummeDesKostenvergleichs) {
    CResManager::setEntry(3456, u"n/a");
    EXPECT_EQ(ergebnistext::Summe(0), u"0");
    EXPECT_EQ(ergebnistext::Summe(4294967294u), u"4294967294");
    EXPECT_EQ(ergebnistext::Summe(4294967295u), u"n/a");  // was shown as 4294967295
}

// A mean over 50 years at prices rising 50 % a year is some 25 million times the first
// year's: beyond 32 bits, shown whole up to a thousand billion, "n/a" beyond.
TEST_F(ErgebnisTextTest, PeriodenSummeHaeltMehrAls32Bit) {
    CResManager::setEntry(3456, u"n/a");
    EXPECT_EQ(ergebnistext::PeriodenSumme(0), u"0");
    EXPECT_EQ(ergebnistext::PeriodenSumme(4294967295u), u"4294967295");
    EXPECT_EQ(ergebnistext::PeriodenSumme(25504859968ull), u"25504859968");  // 1000 x 25,504,859.97
    EXPECT_EQ(ergebnistext::PeriodenSumme(1000000000000ull), u"1000000000000");
    EXPECT_EQ(ergebnistext::PeriodenSumme(1000000000001ull), u"n/a");
    EXPECT_EQ(ergebnistext::PeriodenSumme(UINT64_MAX), u"n/a");
}

TEST_F(ErgebnisTextTest, NichtVorhandenInDerSpracheDesProgramms) {
    CResManager::setEntry(3456, u"k.A.");
    EXPECT_EQ(ergebnistext::Zahl(u"%.1f", kNaN), u"k.A.");
}

}  // namespace
