/*
 * The brine, energy-source and flow rules of the second heat-source page, as plain functions whose
 * result depends only on their arguments.
 */
#include "pages/WQ2PageLogik.h"

#include <cmath>

bool SoleGeaendert(const SSoleFelder& a, const SSoleFelder& n) {
    // A field counts from the point where its absolute difference reaches its threshold. For
    // example, density 1.050 against 1.070 differs by 0.02 and counts.
    const auto ab = [](float x, float y, float schwelle) { return std::fabs(x - y) >= schwelle; };
    // One field over its threshold is enough to make the brine changed.
    return ab(a.dichte, n.dichte, 0.01f) || ab(a.konzentration, n.konzentration, 0.01f) ||
           ab(a.innen, n.innen, 0.01f) || ab(a.spezWaerme, n.spezWaerme, 0.001f) ||
           ab(a.viskositaet, n.viskositaet, 0.001f) || ab(a.waermeleit, n.waermeleit, 0.0001f);
}

std::optional<int> InvestIndexZweiterET(int zweiterET) {
    switch (zweiterET) {
        case 0: return 5;  // gas
        case 1: return 3;  // oil
        case 2: return 8;  // night storage
        case 3: return 9;  // electric direct
        case 4: return 7;  // the user's own heating
        default: return std::nullopt;
    }
}

// An available flow equal to the required one still passes.
bool VolStromZuKlein(float verfuegbar, float gefordert) { return verfuegbar < gefordert; }
