#include "platform/numbers/FeldRegel.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool istZiffer(char16_t c) { return c >= u'0' && c <= u'9'; }

// The text as a C-locale number ("-12.5"), when it is a plain decimal number with at most
// `nachkomma` digits after one point or comma.
std::optional<std::string> Einfach(std::u16string_view text, unsigned nachkomma) {
    const auto erstes = text.find_first_not_of(u" \t");
    if (erstes == std::u16string_view::npos) return std::nullopt;
    text = text.substr(erstes, text.find_last_not_of(u" \t") - erstes + 1);
    std::string zahl;
    std::size_t i = 0;
    if (text[0] == u'-' || text[0] == u'+') {
        if (text[0] == u'-') zahl += '-';
        ++i;
    }
    int ziffern = 0;
    int nachTrenner = -1;  // digits after the separator; -1: none yet
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (istZiffer(c)) {
            ++ziffern;
            if (nachTrenner >= 0) ++nachTrenner;
            zahl += static_cast<char>(c);
        } else if ((c == u'.' || c == u',') && nachTrenner < 0) {
            nachTrenner = 0;
            zahl += '.';
        } else {
            return std::nullopt;
        }
    }
    if (ziffern == 0 || nachTrenner > static_cast<int>(nachkomma)) return std::nullopt;
    // A whole-number field takes no separator at all, not even "3." or "3,0".
    if (nachkomma == 0 && nachTrenner >= 0) return std::nullopt;
    return zahl;
}

}  // namespace

std::optional<double> LeseFeld(std::u16string_view text, const SFeldRegel& regel) {
    const std::optional<std::string> zahl = Einfach(text, regel.nachkomma);
    if (!zahl) return std::nullopt;
    double wert = 0;
    const char* anfang = zahl->data();
    const char* ende = anfang + zahl->size();
    const auto [bis, fehler] = std::from_chars(anfang, ende, wert);
    if (fehler != std::errc() || bis != ende || !ImBereich(wert, regel)) return std::nullopt;
    return wert == 0 ? 0.0 : wert;  // "-0" is 0
}

std::u16string FeldText(double wert, const SFeldRegel& regel) {
    if (!std::isfinite(wert)) wert = 0;
    char puffer[400];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert,
                                              std::chars_format::fixed, regel.nachkomma);
    if (fehler != std::errc()) return u"0";
    std::string text(puffer, ende);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return {text.begin(), text.end()};
}

bool ImBereich(double wert, const SFeldRegel& regel) {
    return std::isfinite(wert) && wert >= regel.min && wert <= regel.max;
}
