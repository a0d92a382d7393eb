#pragma once
// What a database file answers for a key that exists with an empty value: a reader that
// takes values as names must not take this one.
#include <string_view>

inline constexpr std::u16string_view kValueFoundButEmpty = u"ValueFoundButEmpty";
