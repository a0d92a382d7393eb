#include "pages/ProjektPageLogik.h"

namespace {
constexpr unsigned kMindestAnteil = 20;
constexpr unsigned kQuellpumpen = 6070;   // "Heat source pump(s) [W]"
constexpr unsigned kVentilator = 3330;    // "Power consumption of fan [W]"
}  // namespace

AnteilPruefung PruefeAnteile(bool tarif1, bool tarif2, STarifAnteile anteile) {
    // Each share is at most 100 (the field's range), so the sum cannot overflow.
    if (anteile.tag + anteile.nacht != 100) return AnteilPruefung::SummeFalsch;
    if ((tarif1 && anteile.tag < kMindestAnteil) || (tarif2 && anteile.nacht < kMindestAnteil))
        return AnteilPruefung::Nachfragen;
    return AnteilPruefung::Gut;
}

SPumpenText PumpenText(int medium) {
    switch (medium) {
        case 0:
        case 2:
            return {kQuellpumpen, false};
        case 1:
        case 4:
            return {kVentilator, false};
        case 3:
            return {kQuellpumpen, true};
        default:
            return {};
    }
}
