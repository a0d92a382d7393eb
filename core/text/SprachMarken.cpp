/*
 * Recognises the two markers in any shipped language and gives a marker's form in the loaded
 * language. It compares against the loaded table through CResManager::findLangText and against the
 * build-time list kFormen.
 */
#include "core/text/SprachMarken.h"

#include "core/db/TextCompare.h"
#include "core/text/ResManager.h"

namespace sprachmarke {

namespace {

struct Form {
    unsigned textId;
    std::u16string_view text;
};

// Every shipped language table's form of each marker, taken from the tables at build time.
constexpr Form kFormen[] = {
#include "core/text/SprachMarken.inc"
};

bool Gleich(std::u16string_view a, std::u16string_view b, bool ohneFall) {
    return ohneFall ? KVScompareNoCase(CVRMString(a), CVRMString(b)) == 0 : a == b;
}

}  // namespace

bool Ist(unsigned textId, std::u16string_view text, bool ohneFall) {
    // An empty text never counts as a marker, even where a table holds an empty form.
    if (text.empty()) return false;
    if (const CVRMString* geladen = CResManager::findLangText(static_cast<uint16_t>(textId)))
        if (Gleich(*geladen, text, ohneFall)) return true;
    for (const Form& form : kFormen)
        if (form.textId == textId && Gleich(form.text, text, ohneFall)) return true;
    return false;
}

CVRMString InDieserSprache(const CVRMString& text) {
    for (const Form& form : kFormen) {
        // Matching here is exact and the first equal shipped form decides. A missing or empty
        // loaded text leaves `text` unchanged.
        if (form.text != std::u16string_view(text)) continue;
        const CVRMString* geladen = CResManager::findLangText(static_cast<uint16_t>(form.textId));
        return geladen && !geladen->empty() ? *geladen : text;
    }
    return text;
}

}  // namespace sprachmarke
