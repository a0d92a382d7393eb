/*
 * Builds the cleaned name in one pass over the text. Control characters are dropped and forbidden
 * characters become "_", and the caret is set behind the last character dropped or replaced.
 */
#include "dialogs/NameDlgFilter.h"

#include "model/data/NamensRegel.h"

SNamensFilter FiltereNamen(std::u16string_view text, bool schraegstrichErlaubt) {
    SNamensFilter ergebnis;
    ergebnis.name.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IstSteuerzeichen(c)) {
            ergebnis.caret = static_cast<int>(ergebnis.name.size());
            continue;
        }
        // Tested on the name as it will stand: a dropped character does not count.
        ergebnis.name.push_back(c);
        // Example: with slashes barred, "a/b" becomes "a_b" and the caret is 2.
        const bool ersetzen = IstVerbotenesNamensZeichen(ergebnis.name, ergebnis.name.size() - 1) ||
                              (c == u'/' && !schraegstrichErlaubt);
        if (!ersetzen) continue;
        ergebnis.name.back() = u'_';
        ergebnis.caret = static_cast<int>(ergebnis.name.size());
    }
    return ergebnis;
}
