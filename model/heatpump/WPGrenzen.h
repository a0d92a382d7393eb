#pragma once
// What the heat pump must reach at the design point: the output the house asks there, and
// the heating's flow temperature. Its maximum flow temperature at the design source
// temperature counts as the whole degree it rounds to, which the flow may pass by half a
// degree. The building's page refuses a flow above it, and the project's calculation in
// front of the year, Test design and the VDI 4650 calculator judges output and flow by these
// rules alone. Every temperature is compared as the signed number it is.
#include <cmath>

#include "platform/numbers/Numbers.h"

namespace wpgrenze {

// The maximum flow temperature as the rules and the messages take it, °C.
inline int MaxVorlauf(float maxVorlauf) {
    return platform::toInt32(std::round(maxVorlauf));
}

// The flow `vorlauf` lies above the maximum `maxVorlauf` (whole °C): by more than half a degree.
inline bool VorlaufUeberWP(float vorlauf, int maxVorlauf) {
    return static_cast<float>(maxVorlauf) + 0.5f < vorlauf;
}

// The heat pump's output falls short when it is more than 0.11 kW below the requirement.
inline bool LeistungZuKlein(float leistung, float bedarf) {
    return leistung + 0.11f < bedarf;
}

}  // namespace wpgrenze
