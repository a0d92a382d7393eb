// Capacity, electric power and coefficient of performance between the performance
// records, the spread correction, the maximum flow temperature and exact table values.
#include <algorithm>
#include <utility>

#include "core/db/Interpolation.h"
#include "core/text/TextIdConstants.h"
#include "model/errors/Fehler.h"
#include "model/heatpump/LeistungZwischen.h"
#include "model/heatpump/WPumpe2.h"

namespace {

// An electric power at or below this counts as none for the coefficient of performance, and a
// table value at or below it counts as missing.
constexpr float kMinWert = 0.01f;
// Condenser spread correction: relative change of the electric power per kelvin.
constexpr float kSpreizungsFaktor = 0.0103f;
// How close a table point must be to count as the same temperature.
constexpr float kTabellenToleranz = 0.1f;

// Strict on both sides: for b = 35, only values of a strictly between 34.9 and 35.1 count.
bool Nahe(float a, float b) {
    return b - kTabellenToleranz < a && a < b + kTabellenToleranz;
}

}  // namespace

// Finds the two records bracketing `quellTemp` among `daten` and interpolates between them. `wert`
// is the value of one unit and is not multiplied by the count.
void CWPumpe2::GetLeistung(int art, float quellTemp, float vorlaufTemp,
                           const WPLeistDatenZeiger& daten, float& wert) {
    PruefeInit(u"CWPumpe2::GetLeistung");
    const CWPLeistDaten* unten = nullptr;
    const CWPLeistDaten* oben = nullptr;
    // A temperature beyond the extrapolation limit comes back at the limit, which the
    // second search always accepts.
    while (!FindeLeistDaten(quellTemp, daten, unten, oben)) {
    }
    wpleistung::Spalten(art, *unten, u"CWPumpe2::GetLeistung");
    // A flow temperature below the minimum interpolation temperature is evaluated at that minimum.
    // With a minimum of 35, a request at 30 returns the value at 35.
    vorlaufTemp =
        std::max(vorlaufTemp, static_cast<float>(m_werte.get(ID_MinInterpolTempVL).GetUIntVal()));
    wert = LeistungZwischen(art, *unten, *oben, quellTemp, vorlaufTemp);
}

float CWPumpe2::LeistungZwischen(int art, const CWPLeistDaten& unten, const CWPLeistDaten& oben,
                                 float quellTemp, float vorlaufTemp) {
    return wpleistung::Zwischen(art, unten, oben, quellTemp, vorlaufTemp);
}

// When the actual spread tv − tr equals the rated `spreizung`, the factor is 1. With tv 35, tr 30
// and spreizung 7 it is 1 / (−2 · 0.0103 + 1) = 1 / 0.9794 ≈ 1.021.
float CWPumpe2::SpreizungsKorrektur(float tv, float tr, float spreizung) {
    return 1.0f / ((tv - tr - spreizung) * kSpreizungsFaktor + 1.0f);
}

// Corrects the value already in `wert`. Electric power is multiplied by the factor. Source
// capacity is lowered by (c − 1) times the uncorrected electric power, found again at a flow
// temperature of at least kMinKorrVorlauf. Any art other than the three known ones throws.
void CWPumpe2::GetLeistungKorr(int art, float quellTemp, float vorlaufTemp,
                               const WPLeistDatenZeiger& daten, float tv, float tr, float& wert) {
    PruefeInit(u"CWPumpe2::GetLeistungKorr");
    if (art == kHeizLeistung) return;
    if (art != kQuellLeistung && art != kElektroLeistung) ThrowFehler(0u, nullptr);
    const float c = SpreizungsKorrektur(tv, tr, m_werte.get(ID_TempDiffVerfluess).GetFloatVal());
    if (art == kElektroLeistung) {
        wert *= c;
        return;
    }
    float elektro = 0.0f;
    GetLeistung(kElektroLeistung, quellTemp, std::max(vorlaufTemp, kMinKorrVorlauf), daten,
                elektro);
    wert -= (c - 1.0f) * elektro;
}

// The correction works on the single-unit value GetLeistung wrote, and only then does the count
// multiply. The electric power used by the source correction is therefore per unit as well.
void CWPumpe2::GetLeistungGesamt(int art, float quellTemp, float vorlaufTemp, float tv, float tr,
                                 float& wert) {
    PruefeInit(u"CWPumpe2::GetLeistungGesamt");
    WPLeistDatenZeiger gueltig;
    GetGueltigeLeistDaten(gueltig);
    GetLeistung(art, quellTemp, vorlaufTemp, gueltig, wert);
    GetLeistungKorr(art, quellTemp, vorlaufTemp, gueltig, tv, tr, wert);
    wert *= static_cast<float>(m_anzahl);
}

void CWPumpe2::GetLeistungAnzahl(int art, float quellTemp, float vorlaufTemp, float& wert) {
    PruefeInit(u"CWPumpe2::GetLeistungAnzahl");
    WPLeistDatenZeiger gueltig;
    GetGueltigeLeistDaten(gueltig);
    GetLeistung(art, quellTemp, vorlaufTemp, gueltig, wert);
    wert *= static_cast<float>(m_anzahl);
}

// Both capacities carry the count, so it cancels out. The answer is 0 when the electric power is
// 0.01 or less. Example: heat 8 and electric 2 give 4.
float CWPumpe2::GetLeistungszahl(float quellTemp, float vorlaufTemp) {
    PruefeInit(u"CWPumpe2::GetLeistungszahl");
    float heiz = 0.0f, elektro = 0.0f;
    GetLeistungAnzahl(kHeizLeistung, quellTemp, vorlaufTemp, heiz);
    GetLeistungAnzahl(kElektroLeistung, quellTemp, vorlaufTemp, elektro);
    return elektro > kMinWert ? heiz / elektro : 0.0f;
}

// With tv − tr equal to the rated spread the factor is 1, so this equals the uncorrected
// coefficient.
float CWPumpe2::GetLeistungszahlKorr(float quellTemp, float vorlaufTemp, float tv, float tr) {
    PruefeInit(u"CWPumpe2::GetLeistungszahlKorr");
    float heiz = 0.0f, elektro = 0.0f;
    GetLeistungGesamt(kHeizLeistung, quellTemp, vorlaufTemp, tv, tr, heiz);
    GetLeistungGesamt(kElektroLeistung, quellTemp, vorlaufTemp, tv, tr, elektro);
    return elektro > kMinWert ? heiz / elektro : 0.0f;
}

float CWPumpe2::getTHL() {
    PruefeInit(u"CWPumpe2::getTHL");
    float heiz = 0.0f;
    GetLeistungAnzahl(kHeizLeistung, getAPQ(), getAPV(), heiz);
    return heiz;
}

// Searches all records, not only the valid ones GetLeistung uses, and interpolates the maximum
// flow temperature linearly by source temperature. A single bracketing record gives its own value.
float CWPumpe2::getMVT(float quellTemp) {
    PruefeInit(u"CWPumpe2::getMVT");
    const WPLeistDatenZeiger alle = m_leistDaten.Zeiger();
    const CWPLeistDaten* unten = nullptr;
    const CWPLeistDaten* oben = nullptr;
    while (!FindeLeistDaten(quellTemp, alle, unten, oben)) {
    }
    if (unten == oben) return unten->maxVorlauf;
    return InterpoliereLinear(unten->quellTemp, oben->quellTemp, quellTemp, unten->maxVorlauf,
                              oben->maxVorlauf);
}

// Reads only exact table points from records whose source temperature lies within 0.1 of
// `quellTemp`. A flow near 35 takes the first column, and a flow near the record's second flow
// temperature takes the second. A value of 0.01 or less returns false, yet stays in `wert`.
bool CWPumpe2::getTabellenWert(int art, float quellTemp, float vorlaufTemp, float& wert) {
    constexpr const char16_t* kOrt = u"CWPumpe2::getTabellenWert";
    PruefeInit(kOrt);
    wert = 0.0f;
    // Art is accepted by range, so only constants lying from kQuellLeistung to kElektroLeistung
    // pass.
    if (art < kQuellLeistung || art > kElektroLeistung)
        ThrowFehler(textid::kFalscheKonstante, kOrt);
    const float anzahl = static_cast<float>(m_anzahl);
    for (const CWPLeistDaten* satz : m_leistDaten.Zeiger()) {
        if (!satz || !Nahe(satz->quellTemp, quellTemp)) continue;
        const auto [bei35, bei2] = wpleistung::Spalten(art, *satz, kOrt);
        // The 35 column is tested first, so a `vorlauf2` that is also near 35 is never read. A
        // record matching neither flow temperature does not end the search; later records are
        // still tried.
        if (34.9f <= vorlaufTemp && vorlaufTemp < 35.1f) {
            wert = bei35 * anzahl;
            return wert > kMinWert;
        }
        if (satz->vorlauf2 > 0.0f && Nahe(satz->vorlauf2, vorlaufTemp)) {
            wert = bei2 * anzahl;
            return wert > kMinWert;
        }
    }
    return false;
}

// `wert` is 1 when either table value is missing. The division cannot meet zero, since the
// electric value succeeds only above 0.01.
bool CWPumpe2::GetTabellenLeistungszahl(float quellTemp, float vorlaufTemp, float& wert) {
    PruefeInit(u"CWPumpe2::GetTabellenLeistungszahl");
    wert = 1.0f;
    float heiz = 0.0f, elektro = 0.0f;
    if (!getTabellenWert(kHeizLeistung, quellTemp, vorlaufTemp, heiz) ||
        !getTabellenWert(kElektroLeistung, quellTemp, vorlaufTemp, elektro))
        return false;
    wert = heiz / elektro;
    return true;
}
