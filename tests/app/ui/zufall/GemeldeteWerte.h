#pragma once
// The stored values a box tells of: the lines of the box of values outside their fields'
// rules (and its kin: a name no record has, a number not whole) read "record, key = stored"
// and then, after ": " or " (", what the program does with it, in either language. The
// record and key are the file's own, so a fault that tells of a value can be followed back
// to the write that put it into the user database.
//
//   "Anlage 7_WQX_(1), VolStrom = 1077.9 (the field takes 0 to 1000): the program uses 1000."
//   -> {"Anlage 7_WQX_(1)", "VolStrom", "1077.9"}
#include <string>
#include <string_view>
#include <vector>

namespace zufall {

struct SGemeldeterWert {
    std::string satz;         // the record, as the box quotes it (a long one ends in "…")
    std::string key;
    std::string gespeichert;  // the stored text, as the box quotes it
    friend bool operator==(const SGemeldeterWert&, const SGemeldeterWert&) = default;
};

std::vector<SGemeldeterWert> GemeldeteWerte(std::string_view boxText);

// Whether `alle` holds each of `gesucht` (the same fault told again, perhaps among more).
bool EnthaeltAlle(const std::vector<SGemeldeterWert>& alle, const std::vector<SGemeldeterWert>& gesucht);

// Whether the database file's lines hold each value: its record's section has the key
// with that stored text (a number as the box rounds it, a quoted beginning as its start).
bool DateiHaelt(const std::vector<std::u16string>& zeilen, const std::vector<SGemeldeterWert>& werte);

// "record, key = stored" of each, for a report.
std::string Beschreibung(const std::vector<SGemeldeterWert>& werte);

}  // namespace zufall
