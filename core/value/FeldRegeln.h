#pragma once
// The one rule of every stored number, choice and on/off value, by the value's data id:
// range, decimals, and so whole number or not. The window's layout gives a number field the
// rule's decimals, the page's exchange reads and refuses by it, a read record is checked
// against its range, and the record's type follows it (a rule with decimals belongs to a
// float value). Where a field's range would admit a value the calculation cannot use (an
// exponent of 0, a negative area, price or length, a power no heat pump has), the rule
// holds a plausible range instead, and the refusal names it. A choice (a kind, a mode, a
// list index) holds the numbers of its list, an on/off value 0 and 1, a count its least.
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
inline constexpr SFeldRegel kTempDifferenz{0, 20, 1};           // K, condenser
// The brine or water flow through the evaporator is its power over the spread; below 1 K it
// grows past what a source's flow field takes (a 500 kW heat pump on brine needs some 490
// m³/h at 1 K), and at 0 there is none to compute. No evaporator works that close.
inline constexpr SFeldRegel kSpreizungVerdampfer{1, 20, 1};     // K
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

// What a read takes for a stored value outside its rule.
enum class TAusserhalb : unsigned char {
    // The nearest end of the range: a number or a count, whose end is the value nearest
    // to what was meant.
    Naechster,
    // The value's default: a choice or an on/off value, whose neighbour in the list means
    // something else altogether.
    Vorgabe,
};

struct SFeldRegelEintrag {
    TKelvoDatenID id;
    SFeldRegel regel;
    // False for a value an incomplete record may hold outside the range: it is read, and
    // only its page refuses to save it so.
    bool lesenPruefen = true;
    TAusserhalb ausserhalb = TAusserhalb::Naechster;
};

// The rule of value `id`; nullptr for a value without one (a text).
const SFeldRegel* FeldRegelVon(TKelvoDatenID id);
// The entry a read record's value `id` is checked against; nullptr: none.
const SFeldRegelEintrag* LeseRegelVon(TKelvoDatenID id);
// The same for a field that is known to have one: a data id without a rule is a program
// error.
const SFeldRegel& FeldRegel(TKelvoDatenID id);
// Every rule, by data id (for the checks of the table against the records).
std::span<const SFeldRegelEintrag> FeldRegeln();
