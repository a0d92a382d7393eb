#pragma once
// The rule of one number field: the range it takes, its decimals and whether it holds a
// whole number. The edit, the exchange that reads it, the check of a stored record and the
// record's own type follow one rule, so that a value is either kept exactly as the field
// shows it or refused where it is typed. The rules of the data ids are kept in
// core/value/FeldRegeln.h; this header is the part the windowing layer can use.
//
//   constexpr SFeldRegel kExponent{0.1, 2.0, 1};       // 0.1 to 2, one decimal
//   constexpr SFeldRegel kJahr{0, 10000, 0};           // a whole number
//   LeseFeld(u"1,3", kExponent)    -> 1.3              // a comma is a decimal separator too
//   LeseFeld(u"0", kExponent)      -> none             // outside the range
//   LeseFeld(u"1.000", kPreis)     -> none             // more decimals than the field takes
//   LeseFeld(u"1.000", kJahr)      -> 1000             // a whole number: a group of thousands
//   FeldText(1.3f, kExponent)      -> "1.3"            // what the field shows
#include <optional>
#include <string>
#include <string_view>

struct SFeldRegel {
    double min = 0;
    double max = 0;
    // Digits after the decimal point; 0: a whole number, the field takes no separator.
    unsigned short nachkomma = 0;

    bool ganz() const { return nachkomma == 0; }
};

// The number a field's text holds by its rule, or none when the field refuses it: a text
// that is no plain decimal number (letters, an exponent such as "1e308", two separators,
// nothing at all), one with more digits after its separator than the field takes ("1.000"
// in a field of two decimals, which a German reader takes for one thousand), and one
// outside the range. Blanks around the number are ignored; the separator is a point or a
// comma. A field without decimals takes a separator only between groups of thousands
// ("1.000" and "1,000" are 1000; "1,5", "3." and "3,0" are refused, never read as 15 or 3).
std::optional<double> LeseFeld(std::u16string_view text, const SFeldRegel& regel);

// The text a field shows for `wert`: rounded to the rule's decimals, trailing zeros of the
// fraction left out ("20", "47.5", "23.55"), the point as separator, never an exponent.
std::u16string FeldText(double wert, const SFeldRegel& regel);

// Whether `wert` is one the field could have taken: finite and within the range.
bool ImBereich(double wert, const SFeldRegel& regel);
