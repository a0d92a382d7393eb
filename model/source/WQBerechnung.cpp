// Monthly source temperatures of a probe field and a horizontal collector under the energy
// drawn from and fed into the ground, with frozen ground holding at 0 °C while its latent
// heat lasts.
#include "model/source/QuellArtBetriebsweise.h"
#include "model/source/WQBerechnung.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/text/TextIdConstants.h"
#include "model/errors/Fehler.h"
#include "model/source/WQKontext.h"

namespace {

// Monthly energies times this give the mean power over 720 hours; with f = 1000 / (circuits ·
// length) below, kWh per month become W per metre, e.g. 7200 kWh over 2 circuits of 100 m: 7200 /
// 720 = 10 kW, 10000 / 200 = 50 W/m.
constexpr float kProStunde = 0.0013888889f;  // 1 / 720 hours of a month
constexpr float kPi = 3.1415925f;

// Kind 5 runs this much below its natural temperature, January to December (plus 1 K).
constexpr std::array<float, 12> kVersatzArt5 = {4.0f, 3.5f, 4.0f, 4.5f, 3.5f, 3.0f,
                                                2.0f, 1.0f, 2.0f, 4.5f, 6.5f, 4.5f};

// Folds an index past December back into the year, so the sums from July (6) to 12 include
// January; it expects indices of zero or more.
int Monat(int index) {
    return index % 12;
}

// The probe and collector formulas divide by these; a record without them cannot give a
// temperature.
void PruefeErdreich(const SWQKontext& k) {
    // For the collector the outer radius r is in mm and must stay below the spacing in m:
    // FlachKTemp divides by x − x² with x = radius / spacing, which is zero at x = 1.
    bool ok = k.lambda > 0.0f && k.spezWaerme > 0.0f && k.abstand > 0.0f && k.kreise >= 1 &&
              k.laenge > 0.0f;
    if (k.art == quellart::kSonde) ok = ok && k.reihe >= 1;
    if (k.art == quellart::kFlachkollektor) ok = ok && k.r > 0.0f && k.r * 0.001f < k.abstand;
    if (!ok) ThrowFehler(textid::kDatenFehlen, u"CWQBerechnung::QuellenTemperatur(2)");
}

// The ground's response term of the probe formula: it rests on the ground alone, which a
// year's months share, so it is worked out again only when the ground changed.
struct SBodenAntwort {
    // The inputs are compared by their bits, so any change in the last bit recomputes, and 0 and
    // −0 count as different grounds.
    std::array<uint32_t, 3> bodenBits{};  // λ, specific heat, probe spacing
    bool bekannt = false;
    float gross = 0.0f, g = 0.0f;
};

// One cache for the whole program: a year alternating between two grounds recomputes on every
// call.
const SBodenAntwort& BodenAntwort(const SWQKontext& k) {
    static SBodenAntwort antwort;
    const std::array<uint32_t, 3> bits = {std::bit_cast<uint32_t>(k.lambda), std::bit_cast<uint32_t>(k.spezWaerme),
                                          std::bit_cast<uint32_t>(k.abstand)};
    if (!antwort.bekannt || antwort.bodenBits != bits) {
        // A dimensionless time of one month over the squared probe spacing; e.g. λ = 2, heat 2.4,
        // spacing 6 gives 0.0600 and g ≈ −1.222 + 1.768 + 0.351 = 0.897.
        antwort.gross = (k.lambda / (k.spezWaerme * 278.0f)) * 720.0f / (k.abstand * k.abstand);
        antwort.g = std::log10(antwort.gross) + 0.106f / antwort.gross + 0.351f;
        antwort.bodenBits = bits;
        antwort.bekannt = true;
    }
    return antwort;
}

}  // namespace

// Loads the shared context for one source and returns one month; the frozen flag starts false on
// each call, and only probes and collectors are checked, because only their formulas divide by
// these values.
void CWQBerechnung::QuellenTemperatur(int monat, int art, Monate natur, Monate eingespeist,
                                      Monate entzug1, Monate entzug2, float lambda, float flaeche,
                                      float laenge, float abstand, int kreise, float aussen,
                                      float spezWaerme, float spreizung, float latentWaerme,
                                      int reihe, Monate arbeit, float& out) {
    if (monat < 0 || monat > 11)
        ThrowFehler(textid::kDatenFehlen, u"CWQBerechnung::QuellenTemperatur");
    SWQKontext& k = WQKontext();
    k.art = art;
    k.lambda = lambda;
    k.flaeche = flaeche;
    k.laenge = laenge;
    k.abstand = abstand;
    k.kreise = kreise;
    // The tube's outer diameter halved: the radius, still in mm.
    k.r = aussen * 0.5f;
    k.spezWaerme = spezWaerme;
    k.spreizung = spreizung;
    k.latentWaerme = latentWaerme;
    k.reihe = reihe;
    k.gefroren = false;
    k.SetzeRohrLaengen();
    if (art == quellart::kSonde || art == quellart::kFlachkollektor) PruefeErdreich(k);

    // The month functions write into the array they get, the collector several months at once; the
    // copy keeps the caller's `arbeit` as it was.
    std::array<float, 12> kopie;
    std::copy(arbeit.begin(), arbeit.end(), kopie.begin());
    QuellenTemp(monat, natur, eingespeist, entzug1, entzug2, kopie);
    out = kopie[monat];
}

// Air, water and constant air take the natural temperatures of all twelve months; kind 5 only the
// asked month, e.g. January with 5 °C: 5 − 4 + 1 = 2 °C.
void CWQBerechnung::QuellenTemp(int monat, Monate natur, Monate eingespeist, Monate entzug1,
                                Monate entzug2, ArbeitsMonate arbeit) {
    if (monat < 0 || monat > 11) ThrowFehler(textid::kDatenFehlen, u"CWQBerechnung::QuellenTemp");
    switch (WQKontext().art) {
        case quellart::kSonde:
            SondenMonat(monat, natur, eingespeist, entzug1, entzug2, arbeit);
            break;
        case quellart::kFlachkollektor:
            FlachKMonat(monat, natur, eingespeist, entzug1, entzug2, arbeit);
            break;
        case quellart::kLuft:
        case quellart::kWasser:
        case quellart::kLuftKonstant:
            std::copy(natur.begin(), natur.end(), arbeit.begin());
            break;
        case quellart::kKollektorForm2:
            arbeit[monat] = natur[monat] - kVersatzArt5[monat] + 1.0f;
            break;
        default:
            ThrowFehler(textid::kFalscheKonstante, u"CWQBerechnung::QuellenTemp2");
    }
}

// The load per metre of months `von` to `bis` inclusive, wrapping past December; each month before
// `bis` that stayed warmer than the natural ground gives heat back, the last month never.
float CWQBerechnung::GetEntzugsSumme(int von, int bis, bool mitEinspeisung, Monate natur,
                                     Monate eingespeist, Monate entzug1, Monate entzug2,
                                     std::span<const float, 12> arbeit) {
    const SWQKontext& k = WQKontext();
    const float f = 1000.0f / (static_cast<float>(k.kreise) * k.laenge);
    float summe = 0.0f;
    for (int i = von; i <= bis; ++i) {
        const int m = Monat(i);
        summe += (entzug1[m] * kProStunde + entzug2[m] * kProStunde) * f;
        if (mitEinspeisung) summe -= eingespeist[m] * kProStunde * f;
        // A month left warmer than the undisturbed ground has given heat back to it.
        if (i < bis && arbeit[m] > natur[m]) summe += (arbeit[m] - natur[m]) * k.lambda * 1.023751f;
    }
    return summe;
}

// Both totals take their terms in the same order as two calls of GetEntzugsSumme would, so they
// come out equal to false and true there.
std::pair<float, float> CWQBerechnung::GetEntzugsSummen(int von, int bis, Monate natur, Monate eingespeist,
                                                        Monate entzug1, Monate entzug2,
                                                        std::span<const float, 12> arbeit) {
    // GetEntzugsSumme without and with the fed-in heat, each summed in its order.
    const SWQKontext& k = WQKontext();
    const float f = 1000.0f / (static_cast<float>(k.kreise) * k.laenge);
    float ohne = 0.0f, mit = 0.0f;
    for (int i = von; i <= bis; ++i) {
        const int m = Monat(i);
        const float entzug = (entzug1[m] * kProStunde + entzug2[m] * kProStunde) * f;
        ohne += entzug;
        mit += entzug;
        mit -= eingespeist[m] * kProStunde * f;
        if (i < bis && arbeit[m] > natur[m]) {
            const float zurueck = (arbeit[m] - natur[m]) * k.lambda * 1.023751f;
            ohne += zurueck;
            mit += zurueck;
        }
    }
    return {ohne, mit};
}

// The probe formula turned around at 0 °C: the load that reaches exactly 0 °C, `entzugNull`,
// follows from 1 / 0.1833 ≈ 5.4555. Only the month's energy beyond it (W/m · m · 720 h) eats into
// the latent heat; what is left after that cools the ground below 0 °C. The call sets the
// context's frozen flag as it goes.
float CWQBerechnung::SondenQuellTemp(float temp, float entzug) {
    SWQKontext& k = WQKontext();
    const float g = BodenAntwort(k).g;
    const float ergebnis = temp - (entzug * 0.1833f / k.lambda) * g;
    if (ergebnis >= 0.0f) return ergebnis;

    // Below 0 °C the ground freezes: its latent heat holds it at 0 °C first.
    const float meter = static_cast<float>(k.kreise) * k.laenge;
    const float entzugNull = k.lambda * temp * 5.4555373f / g;
    const float ueberschuss = (entzug - entzugNull) * meter * 720.0f;
    if (ueberschuss > k.latentWaerme) {
        k.gefroren = true;
        const float rest = ((ueberschuss - k.latentWaerme) / meter) / 720.0f;
        return -(rest * 0.1833f / k.lambda) * g;
    }
    k.gefroren = false;
    return 0.0f;
}

// The collector's resistance per metre blends a far field and a near field with weight w from the
// ratio of radius to spacing; the zero crossing and the latent heat then work as for the probe,
// over the context's whole tube length.
float CWQBerechnung::FlachKTemp(float temp, float entzug) {
    SWQKontext& k = WQKontext();
    const float rho = k.r * 0.001f;
    const float a = k.lambda / (k.spezWaerme * 278.0f);
    const float s = std::sqrt(2.0f * a * 720.0f);
    const float fern = s / (std::sqrt(kPi) * k.lambda * k.abstand);
    const float nah = 2.03f / (k.lambda * 6.283185f) * std::pow(rho / s, 0.8265f);
    const float a2 = rho * rho / (k.abstand * k.abstand);
    const float b2 = 0.125f / (rho / k.abstand - a2);
    const float w = (b2 - 0.5f) / (a2 * kPi + b2);
    const float faktor = (1.0f - w) * fern + w * nah;
    const float ergebnis = temp - entzug * faktor;
    if (ergebnis >= 0.0f) return ergebnis;

    const float entzugNull = temp / faktor;
    const float ueberschuss = (entzug - entzugNull) * 720.0f * k.laengeGesamt;
    if (ueberschuss > k.latentWaerme) {
        k.gefroren = true;
        const float rest = ((ueberschuss - k.latentWaerme) / k.laengeGesamt) / 720.0f;
        return 0.0f - rest * faktor;
    }
    k.gefroren = false;
    return 0.0f;
}

// July is the natural temperature. January and August to December sum the load from July on,
// January reaching 12 by wrapping. February to June read their previous month and their mirror
// month (March December, June September), so those must be worked out first.
void CWQBerechnung::SondenMonat(int monat, Monate natur, Monate eingespeist, Monate entzug1,
                                Monate entzug2, ArbeitsMonate arbeit) {
    const auto summe = [&](int von, int bis, bool mitEinspeisung) {
        return GetEntzugsSumme(von, bis, mitEinspeisung, natur, eingespeist, entzug1, entzug2,
                               arbeit);
    };
    // The heating season from July on draws the ground down month by month.
    if (monat == 6) {
        arbeit[6] = natur[6];
        return;
    }
    if (monat == 0 || monat > 6) {
        const int bis = monat == 0 ? 12 : monat;
        arbeit[monat] = SondenQuellTemp(natur[monat], summe(6, bis, true));
        return;
    }
    // February to June recover: as far as the mirror month of autumn when the month
    // before has recovered already, else from January's state.
    const int spiegel = monat == 1 ? 0 : 13 - monat;
    const int vorher = monat - 1;
    // Within 0.1 K of natural the ground counts as recovered and takes its mirror month's value.
    if (arbeit[vorher] + 0.1f > natur[vorher]) {
        arbeit[monat] = arbeit[spiegel];
        return;
    }
    const auto [ohne, mit] = GetEntzugsSummen(6, 12, natur, eingespeist, entzug1, entzug2, arbeit);
    const float t1 = SondenQuellTemp(natur[0], ohne);
    const float t2 = SondenQuellTemp(natur[0], mit);
    const float start =
        spiegel == 0 ? t1 : SondenQuellTemp(natur[spiegel], summe(6, spiegel, false));
    // January's gap between with and without fed-in heat moves the start, which never rises above
    // the month's natural temperature.
    float ergebnis = std::min(start + (t2 - t1), natur[monat]);
    for (int i = monat - 1; i >= 1; --i) {
        const float e = summe(i, i, true);
        // Only months with more heat fed in than drawn warm the ground further.
        if (e < 0.0f) ergebnis += SondenQuellTemp(natur[i], e) - natur[i];
    }
    arbeit[monat] = ergebnis;
}

// Unlike the probe, one call writes every month from August up to the asked one and keeps no
// recovery step.
void CWQBerechnung::FlachKMonat(int monat, Monate natur, Monate eingespeist, Monate entzug1,
                                Monate entzug2, ArbeitsMonate arbeit) {
    if (monat == 6) {
        arbeit[6] = natur[6];
        return;
    }
    const float laenge = WQKontext().laengeGesamt;
    // January to June run on as 12 to 17, e.g. February: 7 to 13, writing August to February.
    const int bis = monat < 6 ? monat + 12 : monat;
    float summe = 0.0f;
    for (int i = 7; i <= bis; ++i) {
        const int m = Monat(i);
        summe += (entzug1[m] + entzug2[m]) / 720.0f * 1000.0f / laenge -
                 eingespeist[m] / 720.0f * 1000.0f / laenge;
        arbeit[m] = FlachKTemp(natur[m], summe);
    }
}
