#pragma once
// The check of a read record against the rules of its number fields (FeldRegeln.h): a
// value no field could have taken (a heat load of -150, a design temperature of -1e30) is
// never calculated with.
#include "core/value/DatenId.h"
#include "core/value/VRMString.h"

class CVRMwert;

namespace datenbereich {
// A stored design temperature above this stands for "the location's design temperature".
inline constexpr float kNormAussenTempAusKlimaort = 999.0f;
}  // namespace datenbereich

// After a read of value `id` of record `section` under `key`: a number outside the range of
// its field's rule is reported ("Content of database corrupted", naming record, key and
// value) and thrown. The value's own default always passes: it stands for "not entered";
// so does a design temperature above kNormAussenTempAusKlimaort ("from the location").
void PruefeGelesenenWert(const CVRMString& section, const CVRMString& key, TKelvoDatenID id,
                         const CVRMwert& wert);
