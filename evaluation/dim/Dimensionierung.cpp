/*
 * Computes design figures from plain numbers. The delivered temperature is the flow temperature
 * raised by the hot-water share, and the capacity is heating plus hot water stretched over the
 * unblocked hours. The source temperature is chosen by source kind, and both the temperature and
 * capacity paths check the blocking hours through TagesFaktor first.
 */
#include "evaluation/dim/Dimensionierung.h"

#include "core/text/TextIdConstants.h"
#include "model/errors/Fehler.h"
#include "model/source/QuellArtBetriebsweise.h"

namespace {

constexpr float kStundenJeTag = 24.0f;
// One twenty-fourth as the stored constant, so that sums stay as they always were.
constexpr float kJeStunde = 0.041666668f;
constexpr float kKeineLeistung = 0.01f;
constexpr float kErdreichQuelle = -2.0f;
constexpr float kZwischenTauscherVerlust = 3.0f;

// How much longer the heat pump must run a day because of the blocking hours.
float TagesFaktor(float h) {
    // Also fails for NaN, since the comparison is then false; 24 blocked hours would divide by
    // zero. With 4 blocked hours the factor is 24 / 20 = 1.2.
    if (!(h < kStundenJeTag)) ThrowFehler(0, nullptr);
    return kStundenJeTag / (kStundenJeTag - h);
}

// The air temperature an earth-air exchanger delivers at a given outdoor temperature.
float ErdluftTemp(int aussen) {
    if (aussen < -10) return 0.0f;
    if (aussen < -5) return 1.0f;
    if (aussen < 0) return 2.0f;
    return 3.0f;
}

}  // namespace

float CDimensionierung::GetDimTemperatur(float p, float h, float th, float w, unsigned tw, int m) {
    const float faktor = TagesFaktor(h);
    // The factor is taken first, so invalid blocking hours throw even when the heat pump makes no
    // hot water.
    if (m != 1) return th;
    const float a = w / (kStundenJeTag - h);
    const float b = p * faktor;
    const float summe = a + b;
    if (summe < kKeineLeistung) return th;
    // Weights the hot-water target and the flow temperature by their power shares: p 10, h 4, w
    // 10, tw 50, th 35 give a 0.5, b 12, and 0.04 * 50 + 0.96 * 35 = 35.6.
    const float t = a / summe * static_cast<float>(tw) + b / summe * th;
    return t < th ? th : t;
}

float CDimensionierung::GetDimLeistung(float p, float h, float w, float /*unbenutzt*/, int m) {
    const float faktor = TagesFaktor(h);
    return GetWWZuschlag(m, w, h) + p * faktor;
}

float CDimensionierung::GetWWZuschlag(int m, float w, float h) {
    // Equals w / (24 - h), the same hot-water power GetDimTemperatur uses: w 10 and h 4 give 0.5.
    const float proStunde = m == 1 ? w * kJeStunde : 0.0f;
    return proStunde * TagesFaktor(h);
}

float CDimensionierung::GetDimQuellenTemp(int art, bool vorgabeNutzen, int vorgabeTemp,
                                          float normAussen, unsigned wasserTemp, bool erdluft,
                                          unsigned raumTemp, bool zwischenTauscher) {
    switch (art) {
        case quellart::kSonde:
        case quellart::kFlachkollektor:
        case quellart::kErdRohre:
        case quellart::kKollektorForm2:
            return kErdreichQuelle;
        case quellart::kLuft:
            // Without the dimensioning point, an earth-air exchanger counts as 0 °C.
            if (!vorgabeNutzen) return erdluft ? 0.0f : normAussen;
            return erdluft ? ErdluftTemp(vorgabeTemp) : static_cast<float>(vorgabeTemp);
        case quellart::kWasser:
            return static_cast<float>(wasserTemp) -
                   (zwischenTauscher ? kZwischenTauscherVerlust : 0.0f);
        case quellart::kLuftKonstant:
            return static_cast<float>(raumTemp);
        default:
            ThrowFehler(textid::kFalscheKonstante, u"CDimensionierung::GetDimQuellenTemp");
    }
}
