#pragma once
// A figure of a result view (evaluation, monthly lists, VDI 4650, design test, costs, reports)
// as text. A figure that is no number, or beyond anything a heating plant of one project
// gives (a division by nothing, an overflow of a record the read check could not guard),
// shows as "n/a" in the program's language, never as "nan", "inf" or a row of forty digits.
#include <cstdint>

#include "core/value/VRMString.h"

namespace ergebnistext {

// Magnitudes beyond this are no result of plausible input: a thousand billion kWh, kW,
// hours or currency units.
inline constexpr double kHoechstens = 1e12;

// Whether `wert` is a figure a result view shows.
bool Darstellbar(double wert);

// `wert` formatted with `format` (one number, e.g. "%.1f"), or "n/a".
CVRMString Zahl(std::u16string_view format, double wert);
// The same with the format taken from the language text `formatId` (e.g. 3354 "%.1f").
CVRMString Zahl(unsigned formatId, double wert);
// A whole sum of the cost comparison, which stops at the largest whole number it holds
// rather than wrap around: that one is beyond every plant and shows "n/a".
CVRMString Summe(std::uint32_t wert);
// A whole sum over a period of years, held in 64 bits: beyond kHoechstens (or stopped at the
// largest value) it shows "n/a".
CVRMString PeriodenSumme(std::uint64_t wert);
// "n/a" in the program's language.
CVRMString NichtVorhanden();

}  // namespace ergebnistext
