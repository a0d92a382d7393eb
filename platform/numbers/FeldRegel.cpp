#include "platform/numbers/FeldRegel.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool istZiffer(char16_t c) { return c >= u'0' && c <= u'9'; }

constexpr std::size_t kGruppe = 3;

// A whole number written in groups of thousands ("1.000", "10.000.000", "1,500"): one kind
// of separator, each followed by exactly three digits, at most three digits before the
// first. Answers the digits alone ("10000000"), or the text unchanged when it holds no
// separator; none for any other use of a separator ("1,5", "3.", "1.0000", "1.000,5").
std::optional<std::u16string> OhneTausender(std::u16string_view text) {
    const auto erster = text.find_first_of(u".,");
    if (erster == std::u16string_view::npos) return std::u16string(text);
    const char16_t trenner = text[erster];
    const std::size_t vorzeichen = !text.empty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
    if (erster <= vorzeichen || erster - vorzeichen > kGruppe) return std::nullopt;
    std::u16string ziffern(text.substr(0, erster));
    for (std::size_t i = erster; i < text.size(); i += kGruppe + 1) {
        if (text[i] != trenner || text.size() - i - 1 < kGruppe) return std::nullopt;
        const std::u16string_view gruppe = text.substr(i + 1, kGruppe);
        for (const char16_t c : gruppe)
            if (!istZiffer(c)) return std::nullopt;
        ziffern += gruppe;
    }
    return ziffern;
}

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
    std::optional<std::string> zahl;
    if (regel.ganz()) {
        // A field without decimals reads a separator only as a group of thousands.
        const auto erstes = text.find_first_not_of(u" \t");
        if (erstes == std::u16string_view::npos) return std::nullopt;
        text = text.substr(erstes, text.find_last_not_of(u" \t") - erstes + 1);
        if (const std::optional<std::u16string> ziffern = OhneTausender(text)) zahl = Einfach(*ziffern, 0);
    } else {
        zahl = Einfach(text, regel.nachkomma);
    }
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
