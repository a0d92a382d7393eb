#include "platform/numbers/FeldRegel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr SFeldRegel kExponent{0.5, 2, 1};
constexpr SFeldRegel kPreis{0, 500, 2};
constexpr SFeldRegel kGrad{-25, 20, 0};
constexpr SFeldRegel kKWh{0, 10000000, 0};

std::string Name(std::u16string_view t) { return {t.begin(), t.end()}; }

// What a field keeps of a typed text: the number, or none when it is refused.
TEST(FeldRegel, LeseFeldNimmtNurWasDasFeldZeigenKann) {
    struct Fall {
        std::u16string text;
        SFeldRegel regel;
        std::optional<double> erwartet;
    };
    const Fall faelle[] = {
        {u"1.3", kExponent, 1.3},
        {u"1,3", kExponent, 1.3},         // a comma is a decimal separator too
        {u" 2 ", kExponent, 2.0},         // blanks around it, and the upper end
        {u"0.5", kExponent, 0.5},         // the lower end
        {u"0", kExponent, std::nullopt},  // below
        {u"2.1", kExponent, std::nullopt},  // above
        {u"1.35", kExponent, std::nullopt},  // more decimals than the field shows
        {u"23,55", kPreis, 23.55},
        {u"23.55", kPreis, 23.55},
        {u"1.000", kPreis, std::nullopt},  // one thousand to a German reader, never 1
        {u"1,000", kPreis, std::nullopt},  // one thousand to an English reader
        {u"1.000,50", kPreis, std::nullopt},
        {u"-20", kPreis, std::nullopt},
        {u"500", kPreis, 500.0},
        {u"+7", kPreis, 7.0},
        {u"-0", kPreis, 0.0},
        {u"abc", kPreis, std::nullopt},
        {u"12abc", kPreis, std::nullopt},
        {u"", kPreis, std::nullopt},
        {u".", kPreis, std::nullopt},
        {u"-", kPreis, std::nullopt},
        {u".5", kPreis, 0.5},
        {u"1e308", kPreis, std::nullopt},  // no exponents: the text is what is kept
        {u"1e2", kPreis, std::nullopt},
        {u"nan", kPreis, std::nullopt},
        {u"inf", kPreis, std::nullopt},
        {u"-25", kGrad, -25.0},
        {u"-26", kGrad, std::nullopt},
        {u"3.", kGrad, std::nullopt},      // a whole-number field takes no decimal separator
        {u"3,0", kGrad, std::nullopt},
        {u"99999999999999999999999", kGrad, std::nullopt},
        // A whole number takes a separator only between groups of thousands, never as a
        // separator it drops ("1,5" is no 15, "23,55" no 2355).
        {u"1.500", kKWh, 1500.0},
        {u"1,500", kKWh, 1500.0},
        {u"10.000.000", kKWh, 10000000.0},
        {u"-1.000", kGrad, std::nullopt},  // a thousand, below the range
        {u"1,5", kKWh, std::nullopt},
        {u"23,55", kKWh, std::nullopt},
        {u"43.5", kKWh, std::nullopt},
        {u"0.5", kKWh, std::nullopt},
        {u"1.0000", kKWh, std::nullopt},
        {u"1000.000", kKWh, std::nullopt},  // four digits before the first group
        {u"1.000,000", kKWh, std::nullopt},  // two kinds of separator
        {u"1.000.5", kKWh, std::nullopt},
        {u".500", kKWh, std::nullopt},
        {u"1.abc", kKWh, std::nullopt},
        {u"10.000.001", kKWh, std::nullopt},  // above the range
        {u"99999999999", kKWh, std::nullopt},
        {u" 1.500 ", kKWh, 1500.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(Name(f.text));
        const std::optional<double> wert = LeseFeld(f.text, f.regel);
        ASSERT_EQ(wert.has_value(), f.erwartet.has_value());
        if (wert) EXPECT_DOUBLE_EQ(*wert, *f.erwartet);
    }
}

// What a field shows; read back, it gives the same value (float members included).
TEST(FeldRegel, FeldTextZeigtDieStellenDerRegelUndLiestSichZurueck) {
    struct Fall {
        double wert;
        SFeldRegel regel;
        std::u16string text;
    };
    const Fall faelle[] = {
        {20.0, kExponent, u"20"},          // no ".0"
        {47.5, kExponent, u"47.5"},
        {1.25, kExponent, u"1.2"},         // rounded to the decimals (to even at a tie)
        {23.55f, kPreis, u"23.55"},        // the float 23.549999... shows as entered
        {0.1f, kPreis, u"0.1"},
        {10000.0, kPreis, u"10000"},       // never an exponent
        {-0.0, kGrad, u"0"},
        {-16.0, kGrad, u"-16"},
        {std::numeric_limits<double>::quiet_NaN(), kPreis, u"0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(FeldText(f.wert, f.regel), f.text);
    }
    for (float wert : {23.55f, 0.35f, 11.11f, 499.99f}) {
        const std::optional<double> zurueck = LeseFeld(FeldText(wert, kPreis), kPreis);
        ASSERT_TRUE(zurueck);
        EXPECT_EQ(static_cast<float>(*zurueck), wert);
    }
}

}  // namespace
