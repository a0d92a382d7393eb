#pragma once
// The coldest the yearly evaluation lets a heat source get: the ground around a collector or
// probe, the brine entering the heat pump, the ground water behind its exchanger. A month
// below one of them ends the evaluation with the limit's text; the design sizes a source by
// the same limits, so that what it proposes is what the evaluation takes.
#include "core/value/VRMString.h"

struct SQuellGrenze {
    unsigned textId;       // what went too cold: "Brine is cooled down too much"
    unsigned unterTextId;  // "Below %.0f °C"
    float temperatur;      // °C

    CVRMString Text() const {
        CVRMString text;
        text.LoadStringW(textId);
        return text;
    }
    // "Below -10 °C"
    CVRMString Unter() const {
        CVRMString text;
        text.Format(unterTextId, static_cast<double>(temperatur));
        return text;
    }
};

namespace quellgrenze {

inline constexpr SQuellGrenze kErdreich{3352, 3361, -8.0f};  // "Heat source is cooled down too much"
inline constexpr SQuellGrenze kSole{3407, 3362, -10.0f};     // "Brine is cooled down too much"
inline constexpr SQuellGrenze kWasser{6075, 3362, 0.0f};     // "Water is cooled down too much"

}  // namespace quellgrenze
