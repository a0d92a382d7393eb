#pragma once
// Name comparison without case for database sections, keys, list entries and filters.
// Only A-Z and Ä, Ö, Ü fold; every other character compares as it is, so the result
// never depends on the process locale.
#include "core/value/VRMString.h"
#include "core/value/VRMStringArray.h"

// A-Z and Ä, Ö, Ü lower-cased, every other character as it is. Inline: a lookup folds every
// character of its key.
inline char16_t FoldChar(char16_t c) {
    if (c < 0x80) return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    switch (c) {
        case u'Ä':
            return u'ä';
        case u'Ö':
            return u'ö';
        case u'Ü':
            return u'ü';
        default:
            return c;
    }
}

// Lower-cases A-Z and Ä, Ö, Ü in place.
void MakeStringLower(CVRMString& text);
// 1 when a is greater, -1 when smaller, 0 when equal, by UTF-16 code units after folding.
int KVScompareNoCase(std::u16string_view a, std::u16string_view b);
// 1 when some element equals `name` by KVScompareNoCase, else 0.
int NameEnthalten(const CVRMStringArray& list, std::u16string_view name);
// The value 0-9 of the first decimal digit of the text; -1 when there is none.
int ErsteZiffer(const CVRMString& text);
