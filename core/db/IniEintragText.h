#pragma once
// The key or the value of one entry of a database file in memory. A file of a hundred
// thousand entries is read into one buffer, which its image keeps; an entry read from it
// points there instead of holding a string of its own, so that a load touches a third of
// the memory it did and allocates nothing per entry. A text written later is its own copy.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "core/value/VRMString.h"

class IniEintragText {
  public:
    IniEintragText() = default;
    // A copy of its own of `text`.
    explicit IniEintragText(std::u16string_view text) : size_(static_cast<uint32_t>(text.size())) {
        if (text.empty()) return;
        char16_t* own = new char16_t[text.size()];
        std::memcpy(own, text.data(), 2 * text.size());
        data_ = own;
        eigen_ = true;
    }
    // `text` where it lies: whoever keeps this keeps the buffer alive longer.
    static IniEintragText Verweis(std::u16string_view text) {
        IniEintragText t;
        t.data_ = text.data();
        t.size_ = static_cast<uint32_t>(text.size());
        return t;
    }
    IniEintragText(const IniEintragText& other)
        : IniEintragText(other.eigen_ ? IniEintragText(other.view()) : Verweis(other.view())) {}
    IniEintragText(IniEintragText&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          eigen_(std::exchange(other.eigen_, false)) {}
    IniEintragText& operator=(const IniEintragText& other) {
        if (this != &other) *this = IniEintragText(other);
        return *this;
    }
    IniEintragText& operator=(IniEintragText&& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(eigen_, other.eigen_);
        return *this;
    }
    ~IniEintragText() {
        if (eigen_) delete[] data_;
    }

    std::u16string_view view() const { return {data_, size_}; }
    operator std::u16string_view() const { return view(); }
    // A string of its own, for a caller that keeps or passes on a text.
    operator CVRMString() const { return CVRMString(view()); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char16_t* data() const { return data_; }
    char16_t operator[](size_t i) const { return data_[i]; }
    const char16_t* begin() const { return data_; }
    const char16_t* end() const { return data_ + size_; }
    CVRMString substr(size_t pos, size_t count = std::u16string_view::npos) const {
        return CVRMString(view().substr(pos, count));
    }
    bool ends_with(std::u16string_view end) const { return view().ends_with(end); }
    size_t find(char16_t c, size_t pos = 0) const { return view().find(c, pos); }
    size_t rfind(char16_t c, size_t pos = std::u16string_view::npos) const { return view().rfind(c, pos); }
    size_t rfind(std::u16string_view text, size_t pos = std::u16string_view::npos) const {
        return view().rfind(text, pos);
    }
    bool starts_with(std::u16string_view start) const { return view().starts_with(start); }
    size_t find(std::u16string_view text, size_t pos = 0) const { return view().find(text, pos); }

    friend bool operator==(const IniEintragText& a, const IniEintragText& b) {
        return a.view() == b.view();
    }
    friend bool operator==(const IniEintragText& a, std::u16string_view b) { return a.view() == b; }
    friend bool operator==(const IniEintragText& a, const std::u16string& b) {
        return a.view() == std::u16string_view(b);
    }
    friend bool operator==(const IniEintragText& a, const char16_t* b) {
        return a.view() == std::u16string_view(b);
    }

    // Put together as a string, as with the strings entries once were.
    friend CVRMString operator+(const IniEintragText& a, const char16_t* b) {
        CVRMString joined(a.view());
        joined.append(b);
        return joined;
    }
    friend std::u16string operator+(std::u16string a, const IniEintragText& b) {
        a.append(b.view());
        return a;
    }

  private:
    const char16_t* data_ = nullptr;
    uint32_t size_ = 0;
    bool eigen_ = false;
};
