#pragma once
// The key a section or an entry is looked up by, folded as the database's index holds it.
// A read of one value looks up a section and a key in each database; a key built as a heap
// string each time cost more than the lookup itself, so the usual lengths fold into a
// buffer of the key's own.
#include <array>
#include <string>
#include <string_view>

#include "core/db/TextCompare.h"

class LookupKey {
  public:
    // `name` folded; a section's key stands between brackets ("[name]"), without the blanks
    // around the name, which name the same section.
    explicit LookupKey(std::u16string_view name, bool section = false) {
        if (section) name = withoutBlanks(name);
        const size_t size = name.size() + (section ? 2 : 0);
        char16_t* out = local_.data();
        if (size > local_.size()) {
            heap_.resize(size);
            out = heap_.data();
        }
        char16_t* at = out;
        if (section) *at++ = u'[';
        for (char16_t c : name) *at++ = FoldChar(c);
        if (section) *at++ = u']';
        view_ = std::u16string_view(out, size);
    }
    LookupKey(const LookupKey&) = delete;
    LookupKey& operator=(const LookupKey&) = delete;

    operator std::u16string_view() const { return view_; }

  private:
    static bool isBlank(char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
    }
    static std::u16string_view withoutBlanks(std::u16string_view text) {
        while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
        while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
        return text;
    }

    std::array<char16_t, 64> local_;
    std::u16string heap_;
    std::u16string_view view_;
};
