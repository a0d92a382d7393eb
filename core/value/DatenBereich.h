#pragma once
// The read of one stored value against its rule (FeldRegeln.h): a value no field could have
// taken (a heat load of -150, a design temperature of -1e30, 5000 probes, a heat-source kind
// of 99, an on/off value of 2) is never calculated with, and never keeps its record from
// opening. The read takes the nearest value the field does take, or for a choice or an
// on/off value its default, noted for the one box of the opening (AbweichendeWerte.h); the
// file keeps what it holds until the user saves. A stored text that is no number, or a key
// that holds no text at all, is reported as damaged and fails the read; while a project opens
// it is noted for that box instead, and the value takes its default, marked unreadable
// (CVRMwert::istUnlesbar) so that the file keeps the text until a value is entered.
#include <optional>

#include "core/value/DatenId.h"
#include "core/value/VRMString.h"

class CVRMdb;
class CVRMwert;

namespace datenbereich {
// A stored design temperature above this stands for "the location's design temperature".
inline constexpr float kNormAussenTempAusKlimaort = 999.0f;
// How a box names that value where it is what the program uses: "the design temperature of
// the house's location".
inline constexpr unsigned kTextNormAussenTempDesOrts = 8550;
// What a climate location's design temperature reads as when its record holds none that the
// location's field takes: the design temperature the VDI 4650 calculator starts from.
inline constexpr float kOrtsNormAussenTempVorgabe = -12.0f;
}  // namespace datenbereich

// Reads value `id` of record `section` under `key` into `wert`, as above: a number outside
// its rule reads as the nearest end of the rule, a choice or an on/off value as its
// default; the value's own default always
// passes, as it stands for "not entered", and so does an empty key where that default lies
// outside the rule (it can say nothing else); so does a design temperature above
// kNormAussenTempAusKlimaort ("from the location"). Failures throw after their report.
void LeseGeprueft(CVRMdb& db, const CVRMString& section, const CVRMString& key, TKelvoDatenID id,
                  CVRMwert& wert);
// Reads a climate location's design temperature (id 195 under the location's name + "NAT";
// `ort` is the key of the location's monthly series). Every house at the location takes it
// for its own, so it is never read as anything its field (-50 to 15 °C) does not take: a
// number outside, no number, an empty value or none at all reads as
// kOrtsNormAussenTempVorgabe, noted for the one box of the opening or the read (a location
// with no record at all is told by what misses its months, not here). It never fails: the
// location's months and the houses at it stay usable. The file keeps its text until the
// location is saved.
void LeseOrtsNormAussenTemp(const CVRMString& section, const CVRMString& ort, const CVRMString& key,
                            CVRMwert& wert);
// The stored text of `key` in record `section`, as the databases hold it; none when neither
// holds the key (a value never entered), an empty text when it holds nothing.
std::optional<CVRMString> GespeicherterText(const CVRMString& section, const CVRMString& key);
