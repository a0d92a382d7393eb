#pragma once
// How the name dialog cleans a new name while it is typed: the characters that the name
// rule forbids (NamensRegel.h: "=", ":", "\", a leading "[" or ";", a "#" behind "§") and
// "/" unless the caller allows it become "_", and control characters (a pasted line break
// or tab) are dropped. The caret goes behind the last character changed.
#include <optional>
#include <string>
#include <string_view>

struct SNamensFilter {
    std::u16string name;
    // Set when the text changed: where the caret goes.
    std::optional<int> caret;
};

// `schraegstrichErlaubt`: the slash switch 1 keeps "/".
SNamensFilter FiltereNamen(std::u16string_view text, bool schraegstrichErlaubt);
