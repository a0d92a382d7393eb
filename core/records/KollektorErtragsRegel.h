#pragma once
// What a collector yield record may hold: the solar library keeps only records within these
// limits, and the collector dialog refuses at the cell what it would not keep.
#include <cmath>
#include <cstdint>

namespace kollektorertrag {

// The record's key, a mean collector temperature in whole degrees: 0 stands for no record,
// and the key is kept in 16 bits.
inline constexpr uint32_t kTempMin = 1, kTempMax = 65535;

inline bool IstTemperatur(double tm) {
    return tm >= kTempMin && tm <= kTempMax && std::trunc(tm) == tm;
}

// A monthly yield in kWh/m²: no output is below 0.
inline bool IstErtrag(double ertrag) {
    return std::isfinite(ertrag) && ertrag >= 0.0;
}

}  // namespace kollektorertrag
