#pragma once
// The limits of the project calculation's design checks, as plain comparisons. Every
// temperature is compared as the signed number it is: a negative temperature is below a
// positive limit, never a huge unsigned one.
#include <cstdint>

namespace auslegung {

// A month's solar feed temperature into the ground lies above the limit of the options.
inline bool EinspeisungZuWarm(int64_t temperatur, int64_t grenze) {
    return temperatur > grenze;
}

// The slope of the energy-coverage chart's source temperature: from the lowest monthly
// source temperature at the design outdoor temperature `tiefste` to the highest at the
// heating limit `hoechste`. A house whose two lie at one temperature has no slope.
inline float QuellTempSteigung(float minimum, float maximum, int32_t tiefste, int32_t hoechste) {
    if (hoechste == tiefste) return 0.0f;
    return (maximum - minimum) / static_cast<float>(hoechste - tiefste);
}

}  // namespace auslegung
