#pragma once
// The one rule of every number field that edits a stored value, by the value's data id:
// range, decimals, and so whole number or not. The window's layout gives the field the
// rule's decimals, the page's exchange reads and refuses by it, a read record is checked
// against its range, and the record's type follows it (a rule with decimals belongs to a
// float value). Where a field's range would admit a value the calculation cannot use (an
// exponent of 0, a negative area, price or length, a power no heat pump has), the rule
// holds a plausible range instead, and the refusal names it.
//
//   layout:    ZahlFeld(kIdExponent, {364, 38, 404, 50}, FeldRegel(ID_ExponentFB))
//   exchange:  dx.zahl(kIdExponent, m_exponent, FeldRegel(ID_ExponentFB));
//   no record: dx.zahl(kIdJahresBedarf, m_jahresBedarf, feldregel::kJahresBedarf);
#include <span>

#include "core/value/DatenId.h"
#include "platform/numbers/FeldRegel.h"

namespace feldregel {

// Values several fields share, and what model code asks of them.
inline constexpr SFeldRegel kHeizlast{0, 10000, 1};             // kW
inline constexpr SFeldRegel kNormAussenTemp{-50, 20, 1};        // °C
inline constexpr SFeldRegel kVorlauf{20, 90, 1};                // °C
inline constexpr SFeldRegel kRuecklauf{10, 80, 1};              // °C
// A heating surface's exponent; 0 would make every flow temperature the return's.
inline constexpr SFeldRegel kExponent{0.5, 2, 1};
inline constexpr SFeldRegel kTempDifferenz{0, 20, 1};           // K, evaporator and condenser
inline constexpr SFeldRegel kSperrzeit{0, 10, 1};               // h
// Probes or branches of a ground collector: the series choice lists the divisors.
inline constexpr SFeldRegel kSoleKreise{0, 999, 0};
// A price of energy, cent per kWh.
inline constexpr SFeldRegel kPreis{0, 500, 2};

// Fields that edit no stored value of their own.
inline constexpr SFeldRegel kJahresBedarf{0, 10000000, 0};      // kWh/year, for the estimate
// The performance table of a heat pump: a row's source temperature, a power and a flow
// temperature. No heat pump of the program's kind gives 500 kW or more.
inline constexpr SFeldRegel kTabelleQuellTemp{-20, 60, 1};      // °C
inline constexpr SFeldRegel kTabelleLeistung{0, 500, 2};        // kW
inline constexpr SFeldRegel kTabelleVorlauf{0, 90, 2};          // °C; 0: not given

}  // namespace feldregel

struct SFeldRegelEintrag {
    TKelvoDatenID id;
    SFeldRegel regel;
    // False for a value an incomplete record may hold outside the range: it is read, and
    // only its page refuses to save it so.
    bool lesenPruefen = true;
};

// The rule of value `id`; nullptr for a value no number field edits.
const SFeldRegel* FeldRegelVon(TKelvoDatenID id);
// The rule a read record's value `id` is checked against; nullptr: none.
const SFeldRegel* LeseRegelVon(TKelvoDatenID id);
// The same for a field that is known to have one: a data id without a rule is a program
// error.
const SFeldRegel& FeldRegel(TKelvoDatenID id);
// Every rule, by data id (for the checks of the table against the records).
std::span<const SFeldRegelEintrag> FeldRegeln();
