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

// The whole degree a flow counts as against the maximum: the least maximum it does not pass
// by more than half a degree (60.5 counts as 60, 60.6 as 61). A refusal names this figure
// as the maximum the heat pump must reach, so that the figure and the rule are one.
inline int VorlaufGanz(float vorlauf) {
    // Half a degree off a flow of one decimal is exact in a float.
    return platform::toInt32(std::ceil(vorlauf - 0.5f));
}

// The flow `vorlauf` lies above the maximum `maxVorlauf` (whole °C): by more than half a degree.
inline bool VorlaufUeberWP(float vorlauf, int maxVorlauf) {
    return VorlaufGanz(vorlauf) > maxVorlauf;
}

// The heat pump's output falls short when it is more than 0.11 kW below the requirement.
inline bool LeistungZuKlein(float leistung, float bedarf) {
    return leistung + 0.11f < bedarf;
}

}  // namespace wpgrenze
