/*
 * Folds and compares names by FoldChar alone, so only A-Z and Ä, Ö, Ü match their other case.
 * Lookup in a list and the search for a first digit build on the same code-unit comparison.
 */
#include "core/db/TextCompare.h"

#include <algorithm>

void MakeStringLower(CVRMString& text) {
    std::transform(text.begin(), text.end(), text.begin(), FoldChar);
}

// A text that is a prefix of the other is the smaller: "ab" against "AbC" folds equal for two
// units, then 2 < 3 gives -1.
int KVScompareNoCase(std::u16string_view a, std::u16string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char16_t ca = FoldChar(a[i]);
        const char16_t cb = FoldChar(b[i]);
        if (ca != cb) return ca > cb ? 1 : -1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() > b.size() ? 1 : -1;
}

int NameEnthalten(const CVRMStringArray& list, std::u16string_view name) {
    return std::any_of(list.begin(), list.end(),
                       [&](const CVRMString& entry) { return KVScompareNoCase(entry, name) == 0; })
               ? 1
               : 0;
}

int ErsteZiffer(const CVRMString& text) {
    const auto it =
        std::find_if(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    // "Nr7b" gives 7; "" and "Nr" give -1.
    return it == text.end() ? -1 : static_cast<int>(*it - u'0');
}
