#include "tests/app/ui/zufall/Randwerte.h"

#include <cmath>

namespace zufall {

namespace {

std::u16string MitKomma(std::u16string text) {
    for (char16_t& c : text)
        if (c == u'.') c = u',';
    return text;
}

}  // namespace

std::vector<std::u16string> Randtexte(const SFeldRegel& regel) {
    const double schritt = std::pow(10.0, -static_cast<int>(regel.nachkomma));
    const SFeldRegel feiner{regel.min, regel.max, static_cast<unsigned short>(regel.nachkomma + 1)};
    std::vector<std::u16string> texte = {
        FeldText(regel.min, regel),
        FeldText(regel.max, regel),
        FeldText(regel.min - schritt, regel),
        FeldText(regel.max + schritt, regel),
        // Half a step inside the range: a decimal too many, or one in a whole-number field.
        FeldText(regel.min + schritt / 2, feiner),
        FeldText(regel.max - schritt / 2, feiner),
        u"1,5", u"1.000", u"1.5", u"abc", u"12abc", u"1e308", u"",
    };
    // The German user types a comma for the decimal point.
    for (std::size_t i = 0, n = texte.size(); i < n; ++i)
        if (texte[i].find(u'.') != std::u16string::npos && texte[i] != u"1.000" && texte[i] != u"1.5")
            texte.push_back(MitKomma(texte[i]));
    return texte;
}

}  // namespace zufall
