/*
 * Turns result figures into text. Every path first checks Darstellbar or a stop value, and on
 * failure answers the loaded "n/a" text, falling back to English.
 */
#include "core/text/ErgebnisText.h"

#include <cmath>
#include <string>

namespace ergebnistext {

namespace {
constexpr unsigned kNichtVorhanden = 3456;  // "n/a"
}

bool Darstellbar(double wert) { return std::isfinite(wert) && std::fabs(wert) <= kHoechstens; }

CVRMString NichtVorhanden() {
    CVRMString text;
    text.LoadStringW(kNichtVorhanden, u"n/a");
    return text;
}

CVRMString Zahl(std::u16string_view format, double wert) {
    if (!Darstellbar(wert)) return NichtVorhanden();
    CVRMString text;
    text.Format(format, wert);
    return text;
}

CVRMString Zahl(unsigned formatId, double wert) {
    if (!Darstellbar(wert)) return NichtVorhanden();
    CVRMString text;
    text.Format(formatId, wert);
    return text;
}

CVRMString Summe(std::uint32_t wert) {
    // UINT32_MAX is the value at which a sum stops, not a real amount.
    if (wert == UINT32_MAX) return NichtVorhanden();
    CVRMString text;
    text.Format(u"%u", wert);
    return text;
}

CVRMString PeriodenSumme(std::uint64_t wert) {
    // Example: 2e12 exceeds kHoechstens and shows "n/a", while 5000 becomes "5000"; the to_string
    // digits are ASCII and widen unchanged to UTF-16.
    if (wert == UINT64_MAX || static_cast<double>(wert) > kHoechstens) return NichtVorhanden();
    const std::string ziffern = std::to_string(wert);
    return CVRMString(std::u16string(ziffern.begin(), ziffern.end()));
}

}  // namespace ergebnistext
