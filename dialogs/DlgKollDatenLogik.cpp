#include "dialogs/DlgKollDatenLogik.h"

#include <optional>

#include "core/records/KollektorErtragsRegel.h"
#include "platform/numbers/Numbers.h"

namespace kolldaten {

namespace {

bool Leer(const std::u16string& text) { return text.find_first_not_of(u" \t") == std::u16string::npos; }

// The cell as the solar library stores it: blanks dropped, a decimal comma as a point;
// none when what is left is not wholly a number of the column's kind, or one the library
// would drop with its record (a temperature of 0 or beyond 65535, a negative yield). Checked
// here, a "12,5" is not cut to 12, an "abc" not read as 0, a "#" cannot shift the row, and
// the plant does not fall back to another collector.
std::optional<std::u16string> Normalisiert(const std::u16string& zelle, bool temperatur) {
    std::u16string text;
    for (char16_t c : zelle) {
        if (c == u' ' || c == u'\t') continue;
        text.push_back(c == u',' ? u'.' : c);
    }
    const std::optional<double> zahl = platform::parseStoredNumber(
        text, temperatur ? platform::StoredNumber::UInt32 : platform::StoredNumber::Float);
    if (!zahl) return std::nullopt;
    const bool behalten = temperatur ? kollektorertrag::IstTemperatur(*zahl)
                                     : kollektorertrag::IstErtrag(*zahl);
    if (!behalten) return std::nullopt;
    return text;
}

}  // namespace

SErtraege LeseErtraege(const std::vector<Zeile>& zeilen) {
    SErtraege e;
    for (size_t z = 0; z < zeilen.size(); ++z) {
        const Zeile& zeile = zeilen[z];
        if (Leer(zeile[0])) break;
        std::u16string record;
        for (size_t s = 0; s < zeile.size(); ++s) {
            // The mean temperature is a whole number of degrees, the yields are decimals.
            const std::optional<std::u16string> text =
                Leer(zeile[s]) ? std::nullopt : Normalisiert(zeile[s], s == 0);
            if (!text) {
                e.records.clear();
                e.leer = SLeereZelle{static_cast<int>(z) + 1, static_cast<int>(s)};
                return e;
            }
            record += *text + u"#";
        }
        e.records.push_back(std::move(record));
    }
    return e;
}

}  // namespace kolldaten
