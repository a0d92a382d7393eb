#pragma once
// One unit's capacity between two performance records: the computation that the heat
// pump's own lookups and its capacity table share. Inline, since a yearly evaluation draws
// some three hundred capacities through it and the calls cost about as much as the
// arithmetic.
#include <utility>

#include "core/db/Interpolation.h"
#include "core/text/TextIdConstants.h"
#include "model/errors/Fehler.h"
#include "model/heatpump/WPLeistDaten.h"
#include "model/heatpump/WPumpe2.h"

namespace wpleistung {

// The values of `art` at 35 °C and at the second flow temperature.
inline std::pair<float, float> Spalten(int art, const CWPLeistDaten& satz, const char16_t* ort) {
    switch (art) {
        case CWPumpe2::kQuellLeistung:
            return {satz.quelle35, satz.quelle2};
        case CWPumpe2::kHeizLeistung:
            return {satz.heiz35, satz.heiz2};
        case CWPumpe2::kElektroLeistung:
            return {satz.elektro35, satz.elektro2};
        default:
            ThrowFehler(textid::kFalscheKonstante, ort);
    }
}

inline float BeiVorlauf(int art, const CWPLeistDaten& satz, float vorlaufTemp) {
    const auto [bei35, bei2] = Spalten(art, satz, u"CWPumpe2::GetLeistung");
    return InterpoliereLinear(CWPLeistDaten::kVorlauf35, satz.vorlauf2, vorlaufTemp, bei35, bei2);
}

// As CWPumpe2::LeistungZwischen.
inline float Zwischen(int art, const CWPLeistDaten& unten, const CWPLeistDaten& oben,
                      float quellTemp, float vorlaufTemp) {
    const float wertUnten = BeiVorlauf(art, unten, vorlaufTemp);
    float wert = wertUnten;
    if (&unten != &oben) {
        const float wertOben = BeiVorlauf(art, oben, vorlaufTemp);
        wert = InterpoliereLinear(unten.quellTemp, oben.quellTemp, quellTemp, wertUnten, wertOben);
    }
    return wert < 0.0f ? 0.0f : wert;
}

}  // namespace wpleistung
