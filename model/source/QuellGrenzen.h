#pragma once
// The coldest the yearly evaluation lets a heat source get: the ground around a collector or
// probe, the brine entering the heat pump, the ground water behind its exchanger. A month
// below one of them ends the evaluation with the limit's text; the design sizes a source by
// the same limits, so that what it proposes is what the evaluation takes. Brine with too
// little antifreeze in it stops the year at its freezing point where that lies above -10 °C.
#include "core/value/VRMString.h"
#include "model/source/FSMdaten.h"

struct SQuellGrenze {
    unsigned textId;       // what went too cold: "Brine is cooled down too much"
    unsigned unterTextId;  // "Below %.0f °C"
    float temperatur;      // °C
    // Brine stopped at its freezing point: its antifreeze (percent by volume) and the
    // temperature the year cooled it down to, which its text names.
    float konzentration = 0.0f;
    float erreicht = 0.0f;

    CVRMString Text() const {
        CVRMString text;
        text.LoadStringW(textId);
        return text;
    }
    // "Below -10 °C"
    CVRMString Unter() const {
        CVRMString text;
        text.Format(unterTextId, static_cast<double>(temperatur), static_cast<double>(konzentration),
                    static_cast<double>(erreicht));
        return text;
    }
};

namespace quellgrenze {

inline constexpr SQuellGrenze kErdreich{3352, 3361, -8.0f};  // "Heat source is cooled down too much"
inline constexpr SQuellGrenze kSole{3407, 3362, -10.0f};     // "Brine is cooled down too much"
inline constexpr SQuellGrenze kWasser{6075, 3362, 0.0f};     // "Water is cooled down too much"
// "Brine is cooled down below its freezing point", "Below %.1f °C, where brine of %.0f %% ..."
inline constexpr SQuellGrenze kGefrierpunkt{8310, 8311, 0.0f};

// The limit of a brine with `konzentration` percent of its antifreeze, which the year
// cooled down to `erreicht`: -10 °C, or the mixture's freezing point where that lies higher.
inline SQuellGrenze Sole(bool nichtEthylenglykol, float konzentration, float erreicht = 0.0f) {
    const float gefrierpunkt = CFSMdaten::getGefrierpunkt(nichtEthylenglykol, konzentration);
    if (gefrierpunkt <= kSole.temperatur) return kSole;
    SQuellGrenze grenze = kGefrierpunkt;
    grenze.temperatur = gefrierpunkt;
    grenze.konzentration = konzentration;
    grenze.erreicht = erreicht;
    return grenze;
}

}  // namespace quellgrenze
