/*
 * Works out a house's monthly heating and hot-water figures: which months heat, the heating load
 * scaled from the design output less gains, the flow temperature on a heating curve, and the
 * hot-water demand from a demand figure or a daily volume. One month's hot-water energy is heated
 * in 5 K steps from a start set by the tank type, and heat-pump outputs per step give electric
 * energy, source energy and running hours. WarmwasserEnergie is the entry point: it turns a user
 * error of WarmwasserSchritte into the no-results error, and the results land in the CWawaDaten
 * passed in.
 */
#include "model/house/HausBerechnung.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/text/TextIdConstants.h"
#include "model/app/DokumentLeistungen.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoDocServices.h"
#include "model/errors/Fehler.h"
#include "model/house/WawaDaten.h"
#include "platform/errors/UserException.h"

namespace {

constexpr float kJeMonatsstunde = 0.0013888889f;  // 1 / 720 h: a monthly energy as a mean power
// 4.2 kJ/(kg K) over 3597.1223 kJ/kWh, kept as the one constant the results rest on.
constexpr float kKWhJeLiterUndKelvin = 0.0011676f;
// With kWaermeKapazitaet this inverts kKWhJeLiterUndKelvin: 4.2 / 3597.1223 gives back 0.0011676,
// so VolumenAusEnergie undoes EnergieZwischen.
constexpr float kKJjeKWh = 3597.1223f;
constexpr float kWaermeKapazitaet = 4.2f;
// Width of each step of WarmwasserSchritte; the strong-mixing scale 0.2 is 1 / kSchritt.
constexpr int kSchritt = 5;  // K
constexpr float kTageJeMonat = 30.0f;

enum Speichertyp { kGuteSchichtung = 0, kStarkeMischung = 1, kKombination = 2, kWaermepumpe = 3 };

// Energy to heat a daily volume between two whole-degree temperatures, kept signed: the
// steps below a low maximum flow temperature start below 0 °C.
float EnergieZwischen(unsigned volumen, int t1, int t2) {
    // Example: 200 l from 10 to 50 °C gives 40 * 200 * 0.0011676 = 9.34 kWh; t2 below t1 gives a
    // negative energy.
    return static_cast<float>(t2 - t1) * static_cast<float>(volumen) * kKWhJeLiterUndKelvin;
}

// Keeps the low 16 bits of a stored temperature, so the value used lies in 0 to 65535.
int Tief16(uint32_t wert) {
    return static_cast<int>(wert & 0xFFFFu);
}

}  // namespace

CHausBerechnung::~CHausBerechnung() = default;

bool CHausBerechnung::IstHeizMonat(float temp, unsigned raumTemp, unsigned grenzTemp) const {
    // A month heats only while its temperature is below both the room and the limit temperature.
    return temp < static_cast<float>(raumTemp) && temp < static_cast<float>(grenzTemp);
}

uint16_t CHausBerechnung::AnzahlHeizMonate(KonstMonatsWerte temps, unsigned raumTemp,
                                           unsigned grenzTemp) const {
    return static_cast<uint16_t>(std::count_if(
        temps.begin(), temps.end(), [&](float t) { return IstHeizMonat(t, raumTemp, grenzTemp); }));
}

void CHausBerechnung::MomentanerHeizbedarf(float temp, float normLeistung, float normAussenTemp,
                                           unsigned raumTemp, unsigned grenzTemp, float gewinn1,
                                           float gewinn2, float& out) const {
    const float raum = static_cast<float>(raumTemp);
    out = 0.0f;
    // A design temperature at or above the room temperature leaves nothing to heat; it
    // must not divide by zero.
    if (IstHeizMonat(temp, raumTemp, grenzTemp) && raum > normAussenTemp) {
        // Scales the design output linearly: 10 kW at -12 °C outside and 20 °C inside give 10 / 32
        // * 16 = 5 kW at 4 °C.
        out = normLeistung / (raum - normAussenTemp) * (raum - temp);
    }
    // The gains are monthly energies taken as a mean power: 720 kWh take 1 kW off, and a result
    // below zero stays zero.
    out = out - (gewinn1 + gewinn2) * kJeMonatsstunde;
    if (out < 0.0f) out = 0.0f;
}

void CHausBerechnung::VorlaufTemp(float last, float normLeistung, float vorlaufTemp,
                                  unsigned raumTemp, float exponent, float faktor, float,
                                  float& out) const {
    if (!(exponent > 0.0f)) ThrowFehler(textid::kDatenFehlen, u"CHausBerechnung::VorlaufTemp");
    // A load at or below zero (gains above the losses) needs no heating: room temperature.
    float r = 0.0f;
    // The load's share of the design output, raised to 1 / exponent: 5 of 10 kW with exponent 1.3
    // gives 0.5^0.769 = 0.587, so 20 + (55 - 20) * 0.587 = 40.5 °C; nothing caps a share above 1.
    const float anteil = normLeistung > 0.0f ? last * faktor / normLeistung : 0.0f;
    if (anteil > 0.0f) {
        r = static_cast<float>(
            std::pow(static_cast<double>(anteil), 1.0 / static_cast<double>(exponent)));
    }
    const float raum = static_cast<float>(raumTemp);
    out = raum + (vorlaufTemp - raum) * r;
}

void CHausBerechnung::MonatlicherWWbedarf(unsigned short monat, float bedarfsKennzahl,
                                          float& out) const {
    // A negative figure would give NaN and spoil every sum it enters.
    if (monat >= kMonate || !(bedarfsKennzahl >= 0.0f))
        ThrowFehler(textid::kDatenFehlen, u"CHausBerechnung::MonatlicherWWbedarf(BKZ)");
    // 360 * BKZ^0.82, the same for every month: a figure of 1 gives 360; monat is only
    // range-checked.
    out = static_cast<float>(360.0 * std::pow(static_cast<double>(bedarfsKennzahl), 0.82));
}

void CHausBerechnung::MonatlicherWWbedarf(MonatsWerte out, float bedarfsKennzahl) const {
    for (unsigned short monat = 0; monat < kMonate; ++monat) {
        MonatlicherWWbedarf(monat, bedarfsKennzahl, out[monat]);
    }
}

void CHausBerechnung::MonatlicherWWbedarf(unsigned short monat, unsigned sollTemp,
                                          unsigned kaltTemp, unsigned volumen, unsigned,
                                          float& out) const {
    if (monat >= kMonate)
        ThrowFehler(textid::kDatenFehlen, u"CHausBerechnung::MonatlicherWWbedarf(Vol)");
    out = TaeglicherWWbedarfVol(volumen, static_cast<uint16_t>(kaltTemp),
                                static_cast<uint16_t>(sollTemp)) *
          kTageJeMonat;
}

void CHausBerechnung::MonatlicherWWbedarf(unsigned sollTemp, unsigned kaltTemp, unsigned volumen,
                                          unsigned verlust, MonatsWerte out) const {
    for (unsigned short monat = 0; monat < kMonate; ++monat) {
        MonatlicherWWbedarf(monat, sollTemp, kaltTemp, volumen, verlust, out[monat]);
    }
}

float CHausBerechnung::TaeglicherWWbedarfVol(unsigned volumen, uint16_t t1, uint16_t t2) const {
    // The difference stays signed: a fall in temperature must not wrap round.
    return EnergieZwischen(volumen, t1, t2);
}

float CHausBerechnung::VolumenAusEnergie(float energie, uint16_t t1, uint16_t t2) const {
    const int differenz = static_cast<int>(t2) - static_cast<int>(t1);
    if (differenz <= 0) return 0.0f;
    // Litres from kWh: 9.34 kWh over 40 K gives 9.34 * 3597.1223 / (40 * 4.2) = 200 l; a zero or
    // negative difference gives 0.
    return energie * kKJjeKWh / (static_cast<float>(differenz) * kWaermeKapazitaet);
}

void CHausBerechnung::WarmwasserEnergie(unsigned short monat, CWawaDaten& daten, float cop,
                                        IWPLeistungen* wp) const {
    // Only platform::UserException becomes the no-results error; other exceptions pass through.
    try {
        WarmwasserSchritte(monat, daten, cop, wp);
    } catch (const platform::UserException&) {
        ThrowFehler(textid::kKeineErgebnisse, u"HausBerechnung::WarmwasserEnergie");
    }
}

void CHausBerechnung::WarmwasserSchritte(unsigned short monat, CWawaDaten& daten, float cop,
                                         IWPLeistungen* wp) const {
    if (monat >= kMonate) ThrowFehler(textid::kDatenFehlen, u"CHausBerechnung::WarmwasserEnergie");
    // Results are cleared before any step, so a later error leaves them reset rather than holding
    // earlier values.
    daten.ResetErgebnisse();

    const int verlust = Tief16(daten.m_tempVerlust);
    int ende = Tief16(daten.m_sollTemp) + verlust;
    const int start = Tief16(daten.m_kaltWTemp) + verlust;
    bool nachheizen = false;
    // Above the maximum flow temperature the steps stop there and the rest is left to reheating.
    if (static_cast<int64_t>(daten.m_maxVorlaufTemp) < ende) {
        ende = static_cast<int>(daten.m_maxVorlaufTemp);
        nachheizen = true;
    }

    const int typ = daten.m_speicherTyp;
    int t0 = 0;
    // Start of the steps: the cold water for good layering and the tank heat pump, one step below
    // the end for strong mixing, the inlet temperature plus loss for the combination.
    switch (typ) {
        case kGuteSchichtung:
        case kWaermepumpe:
            t0 = start;
            break;
        case kStarkeMischung:
            t0 = ende - kSchritt;
            break;
        case kKombination:
            t0 = Tief16(daten.m_eintrittsTemp) + verlust;
            break;
        default:
            ThrowFehler(textid::kFalscheKonstante, u"CHausBerechnung::WarmwasserEnergie");
    }
    // Keeps at least one step, and makes ende - t0 positive for the combination's divisor.
    if (t0 >= ende) t0 = ende - kSchritt;

    const bool mitWP = typ != kWaermepumpe;
    // Hours, and with them electric and source energy, accrue only when m_wawaMitWP is 1; the tank
    // heat pump instead takes its electric energy as heat over cop.
    const bool laeuft = mitWP && daten.m_wawaMitWP == 1;
    // A tank heat pump without a coefficient of performance has no electric energy.
    if (!mitWP && !(cop > 0.0f)) ThrowFehler(0, nullptr);
    std::optional<CDokumentLeistungen> dokument;
    // Without wp the current document's outputs are used; the optional keeps that object alive
    // through the loop.
    if (mitWP && !wp) wp = &dokument.emplace(*GetKelvoApp().GetAktDokument(false));

    float gesamt = 0.0f, el = 0.0f, quelle = 0.0f, laufzeit = 0.0f;
    // Steps of 5 K, the last cut at ende: 10 to 52 °C gives 10-15, ..., 45-50, 50-52; each step
    // takes the output at its upper temperature.
    for (int t = t0; t < ende;) {
        const int tn = std::min(t + kSchritt, ende);
        const SWPLeistung p =
            mitWP ? wp->LeistungOhneKorr(daten.m_quellTemp, static_cast<float>(tn)) : SWPLeistung{};
        const float e = EnergieZwischen(daten.m_volumen, t, tn);
        gesamt += e;
        float stunden = 0.0f;
        if (laeuft) {
            if (p.heiz <= 0.01f) ThrowFehler(0, nullptr);
            stunden = e / p.heiz;
        }
        laufzeit += stunden;
        el += mitWP ? p.elektrisch * stunden : e / cop;
        if (mitWP) quelle += p.quelle * stunden;
        t = tn;
    }

    float nachheiz = 0.0f;
    if (nachheizen) {
        // From the capped temperature less the loss up to the set temperature, plus the loss when
        // m_wawaMitWP is 3: set 60, loss 5, maximum 55 gives 50 to 60 °C.
        const int ziel = Tief16(daten.m_sollTemp) + (daten.m_wawaMitWP == 3 ? verlust : 0);
        nachheiz = EnergieZwischen(daten.m_volumen, ende - verlust, ziel);
    }

    float skala = 1.0f;
    // Strong mixing stepped only 5 K and scales to the whole rise: start 15, end 55 gives 40 * 0.2
    // = 8. The combination scales by the full rise over the stepped one.
    if (typ == kStarkeMischung) skala = static_cast<float>(ende - start) * 0.2f;
    if (typ == kKombination)
        skala = static_cast<float>(ende - start) / static_cast<float>(ende - t0);
    gesamt *= skala;
    el *= skala;
    quelle *= skala;
    laufzeit *= skala;

    // Daily figures become monthly over 30 days; the total includes the reheating.
    daten.m_nachheizEnergie = nachheiz * kTageJeMonat;
    daten.m_elEnergie = el * kTageJeMonat;
    daten.m_quellEnergie = quelle * kTageJeMonat;
    daten.m_laufzeit = laufzeit * kTageJeMonat;
    daten.m_gesamtEnergie = gesamt * kTageJeMonat + daten.m_nachheizEnergie;
    // Unless the heat pump runs for hot water, the whole energy counts as reheating.
    if (daten.m_wawaMitWP != 1) daten.m_nachheizEnergie = daten.m_gesamtEnergie;
}
