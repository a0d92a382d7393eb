// The house's heating: demand of a month or at a temperature, the yearly demand, the
// design heat load for a yearly demand, and the flow temperature of the heating curve.
#include <algorithm>
#include <array>

#include "core/db/TextIds.h"
#include "core/text/TextIdConstants.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoOptionen.h"
#include "model/app/OptionIds.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/house/Haus2.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/numbers/Numbers.h"

namespace {

// Shown by VorlaufAus only when the flow leaves the heating curve above the design flow
// temperature, the call is not quiet and the warning option reads nonzero.
constexpr unsigned kVorlaufZuHoch = 3107;  // "Calculated flow ... greater than designed"
// "The outdoor design temperature of the building, %.1f °C (page Building data), lies above the
// mean of %s at %s (%.1f °C) ..."
constexpr unsigned kNormUeberKlima = 8876;
// Hours of a month taken as 30 days × 24 h. GetJahresHeizbedarf multiplies each month's mean load
// in kW by it, so a steady 1 kW in all twelve months sums to 8640.
constexpr float kStundenJeMonat = 720.0f;
constexpr float kStartLeistung = 10.0f;  // kW, where the search for a design load begins
// Threshold of HatKeineHeizlast: a stored design load of 0.05 kW counts as none, 0.1 kW does not.
constexpr float kKeineHeizlast = 0.1f;   // kW
// Steps of one size before the search gives up; far beyond any single building.
constexpr int kMaxSchritte = 100000;

// Shows an information box with the product caption and an OK button only; it returns nothing, so
// each caller decides for itself what to return after the message.
void Hinweis(unsigned textId) {
    KVSMessageBoxID(textId, textid::kProduktCaption,
                    platform::mb::OK | platform::mb::ICONINFORMATION);
}

}  // namespace

bool CHaus2::HatKeineHeizlast() {
    return Float(ID_NormwaermeBedarf) < kKeineHeizlast;
}

// The design outdoor temperature passes when it is at or below the coldest monthly mean. For
// example, a coldest January of -2.3 °C passes -12 °C but fails 0 °C, which shows the message
// naming that month and the climate location. With two equally cold months, min_element names the
// first.
bool CHaus2::NormAussenTempPasstZumKlima() {
    std::array<float, kMonate> temps;
    LeseKlima(temps);
    const auto kaeltester = std::ranges::min_element(temps);
    const float norm = Float(ID_NAT);
    if (!(norm > *kaeltester)) return true;
    CVRMString text;
    text.Format(kNormUeberKlima, static_cast<double>(norm),
                CVRMString(getMonatAbkIDS(static_cast<int>(kaeltester - temps.begin())), nullptr),
                Text(ID_Klimaort), static_cast<double>(*kaeltester));
    KVSMessageBoxCaptionID(text, textid::kProduktCaption, platform::mb::OK | platform::mb::ICONINFORMATION);
    return false;
}

uint16_t CHaus2::AnzahlHeizMonate() {
    std::array<float, kMonate> temps;
    LeseKlima(temps);
    return m_berechnung.AnzahlHeizMonate(temps, UInt(ID_MittlRaumTemp), UInt(ID_HeizGrenzTemp));
}

// Takes one snapshot of the climate and the house values that the demand needs. The per-month
// loops then read the record once instead of twelve times.
CHaus2::SHeizJahr CHaus2::LeseHeizJahr() {
    SHeizJahr j;
    LeseKlima(j.temps);
    j.raumTemp = UInt(ID_MittlRaumTemp);
    j.grenzTemp = UInt(ID_HeizGrenzTemp);
    j.heizMonate = m_berechnung.AnzahlHeizMonate(j.temps, j.raumTemp, j.grenzTemp);
    j.gewinnIntern = UInt(ID_GewinnIntern);
    j.gewinnSolar = UInt(ID_GewinnSolar);
    j.normLeistung = Float(ID_NormwaermeBedarf);
    j.normAussenTemp = Float(ID_NAT);
    return j;
}

// A climate without a heating month asks for no heat. The demand is asked over and over
// (every month of every evaluation and design): the user hears of it once where it matters,
// from the yearly results and from the design-load search.
void CHaus2::HeizbedarfAus(const SHeizJahr& j, unsigned short monat, int modus, float& out) {
    // Passive solar gains count in the heating months only.
    HeizbedarfBei(j, j.temps[monat], modus, true, out);
}

// Zero heating months give zero before any division by heizMonate. Only modus 1 adds gains: the
// yearly internal and solar gains are spread evenly over the heating months, so 1200 over 8 months
// gives 150 each. With solarNurImHeizmonat false, as the bin methods pass it, solar gain counts at
// any temperature.
void CHaus2::HeizbedarfBei(const SHeizJahr& j, float temp, int modus, bool solarNurImHeizmonat, float& out) {
    if (j.heizMonate == 0) {
        out = 0.0f;
        return;
    }
    float intern = 0.0f, solar = 0.0f;
    if (modus == 1) {
        intern = static_cast<float>(j.gewinnIntern) / j.heizMonate;
        if (!solarNurImHeizmonat || m_berechnung.IstHeizMonat(temp, j.raumTemp, j.grenzTemp))
            solar = static_cast<float>(j.gewinnSolar) / j.heizMonate;
    }
    m_berechnung.MomentanerHeizbedarf(temp, j.normLeistung, j.normAussenTemp, j.raumTemp, j.grenzTemp, intern,
                                      solar, out);
}

// A month outside 0..11 throws before the record is read.
void CHaus2::GetMomentanerHeizbedarf(unsigned short monat, int modus, float& out) {
    if (monat >= kMonate) ThrowFehler(textid::kDatenFehlen, u"CHaus2::GetMomentanerHeizbedarf(2)");
    HeizbedarfAus(LeseHeizJahr(), monat, modus, out);
}

void CHaus2::MomentanerHeizbedarfJahr(int modus, MonatsWerte out) {
    const SHeizJahr jahr = LeseHeizJahr();
    for (unsigned short monat = 0; monat < kMonate; ++monat)
        HeizbedarfAus(jahr, monat, modus, out[monat]);
}

// GetJahresHeizbedarf goes through this wrapper, so each of its twelve months reads the year
// afresh.
void CHaus2::MomentanerHeizbedarf(unsigned short monat, int modus, float& out) {
    GetMomentanerHeizbedarf(monat, modus, out);
}

// Returns 0 outside a heating month. Otherwise it divides the stored yearly solar gain by the
// caller's heizMonate, which is accepted up to 12.
float CHaus2::getSolarGewinn(unsigned short monat, uint16_t heizMonate) {
    if (monat >= kMonate) ThrowFehler(textid::kDatenFehlen, u"CHaus2::getSolarGewinn(1)");
    if (heizMonate > kMonate) ThrowFehler(textid::kDatenFehlen, u"CHaus2::getSolarGewinn(2)");
    std::array<float, kMonate> temps;
    LeseKlima(temps);
    if (!m_berechnung.IstHeizMonat(temps[monat], UInt(ID_MittlRaumTemp), UInt(ID_HeizGrenzTemp)))
        return 0.0f;
    return static_cast<float>(UInt(ID_GewinnSolar)) / heizMonate;
}

// Demand at an arbitrary temperature. Unlike HeizbedarfAus, modus 1 adds the solar share whether
// or not that temperature lies in a heating month.
void CHaus2::GetHeizbedarfMonat(float temp, int modus, float& out) {
    const uint16_t heizMonate = AnzahlHeizMonate();
    if (heizMonate == 0) {
        out = 0.0f;
        return;
    }
    float intern = 0.0f, solar = 0.0f;
    if (modus == 1) {
        intern = static_cast<float>(UInt(ID_GewinnIntern)) / heizMonate;
        solar = static_cast<float>(UInt(ID_GewinnSolar)) / heizMonate;
    }
    HeizbedarfBeiTemp(temp, intern, solar, out);
}

void CHaus2::HeizbedarfMonat(float temp, int modus, float& out) {
    GetHeizbedarfMonat(temp, modus, out);
}

void CHaus2::HeizbedarfBeiTemp(float temp, float gewinnIntern, float gewinnSolar, float& out) {
    m_berechnung.MomentanerHeizbedarf(temp, Float(ID_NormwaermeBedarf), Float(ID_NAT),
                                      UInt(ID_MittlRaumTemp), UInt(ID_HeizGrenzTemp), gewinnIntern,
                                      gewinnSolar, out);
}

// Sum of the twelve monthly loads times 720 h. The design-load search calls this once per step,
// and each call reads the record twelve times.
float CHaus2::GetJahresHeizbedarf(int modus) {
    float summe = 0.0f;
    for (unsigned short monat = 0; monat < kMonate; ++monat) {
        float bedarf = 0.0f;
        MomentanerHeizbedarf(monat, modus, bedarf);
        summe += bedarf * kStundenJeMonat;
    }
    return summe;
}

// The search writes trial loads into the stored design load. The value is copied first and put
// back afterwards, also when the search ends in a UserException, which yields 0. A target that is
// zero, negative or NaN returns 0 without searching.
float CHaus2::BerechneNormHeizlast(float jahresBedarf) {
    if (!(jahresBedarf > 0.0f)) return 0.0f;
    CVRMwert& normLeistung = m_werte.get(ID_NormwaermeBedarf);
    const CVRMwert gesichert(normLeistung);
    float ergebnis = 0.0f;
    try {
        ergebnis = NormHeizlastSuche(jahresBedarf);
    } catch (const platform::UserException&) {
        ergebnis = 0.0f;
    }
    normLeistung = gesichert;
    return ergebnis;
}

// Two rounds of stepping from 10 kW. For example, with the target reached between 12 and 13 kW,
// the 1 kW steps test 11, 12 and 13; the search then backs off to 12, and the 0.1 kW steps test
// 12.1 up to 12.4, which is returned. The start value 10 itself is never tested. Overrunning the
// step limit returns 0 with a trial value still stored, which BerechneNormHeizlast restores.
float CHaus2::NormHeizlastSuche(float ziel) {
    // Without a heating month, or with a design temperature that leaves nothing to heat,
    // no design load reaches the target.
    if (AnzahlHeizMonate() == 0) {
        Hinweis(kKeinHeizmonat);
        return 0.0f;
    }
    // A design temperature not below the mean room temperature, for example both at 20 °C, returns
    // 0 without a message.
    if (!(Float(ID_NAT) < static_cast<float>(UInt(ID_MittlRaumTemp)))) return 0.0f;

    CVRMwert& normLeistung = m_werte.get(ID_NormwaermeBedarf);
    normLeistung = kStartLeistung;
    // The direction comes from the demand with gains (modus 1) at the 10 kW start: up when that
    // demand does not yet exceed the target, down otherwise.
    float schritt = GetJahresHeizbedarf(1) <= ziel ? 1.0f : -1.0f;
    for (int runde = 0; runde < 2; ++runde) {
        int schritte = 0;
        for (;;) {
            // The counter restarts for each round, so each step size gets up to 100000 steps.
            if (++schritte > kMaxSchritte) return 0.0f;
            normLeistung = normLeistung.GetFloatVal() + schritt;
            const float bedarf = GetJahresHeizbedarf(1);
            if (schritt > 0.0f ? bedarf >= ziel : bedarf <= ziel) break;
        }
        if (runde == 0) {
            // Stepping back one coarse step lets the 0.1 kW round start from the last load that
            // did not yet cross the target.
            normLeistung = normLeistung.GetFloatVal() - schritt;
            schritt *= 0.1f;
        }
    }
    // Downwards the search stops one step below the load that still reaches the target.
    if (schritt < 0.0f) normLeistung = normLeistung.GetFloatVal() - schritt;
    return normLeistung.GetFloatVal();
}

// When this is true, every flow method returns the stored design flow temperature for every month
// and temperature without evaluating the heating curve.
bool CHaus2::IstFesteVorlaufTemp() {
    return Int(ID_HOK) == 1;
}

// The flow follows the month's load without gains (modus 0). The month check sits inside the try,
// so an invalid month also ends as the no-results error.
void CHaus2::MomentaneVorlaufTemp(unsigned short monat, float faktor, float& out, bool quiet) {
    if (IstFesteVorlaufTemp()) {
        out = Float(ID_HeizVorlauf);
        return;
    }
    try {
        if (monat >= kMonate) ThrowFehler(textid::kDatenFehlen, u"CHaus2::MomentaneVorlaufTemp");
        float last = 0.0f;
        GetMomentanerHeizbedarf(monat, 0, last);
        MomentaneVorlaufTempLast(faktor, last, out, quiet);
    } catch (const platform::UserException&) {
        ThrowFehler(textid::kKeineErgebnisse, u"Haus2::MomentaneVorlaufTemp1");
    }
}

void CHaus2::MomentaneVorlaufTempJahr(float faktor, MonatsWerte out, bool quiet) {
    if (IstFesteVorlaufTemp()) {
        std::fill(out.begin(), out.end(), Float(ID_HeizVorlauf));
        return;
    }
    try {
        VorlaufJahrAus(LeseHeizJahr(), faktor, out, quiet);
    } catch (const platform::UserException&) {
        ThrowFehler(textid::kKeineErgebnisse, u"Haus2::MomentaneVorlaufTemp1");
    }
}

void CHaus2::HeizJahr(int modus, MonatsWerte bedarf, float faktor, MonatsWerte vorlauf,
                      bool quiet) {
    SBinStand stand;
    HeizJahr(modus, bedarf, faktor, vorlauf, quiet, stand);
}

// Fills the demand and the flow of all twelve months in one pass. It leaves the year, the
// fixed-flow flag and the flow data in stand, so that later HeizbedarfBeiBin and VorlaufTempBeiBin
// calls reuse them. The demand uses the caller's modus, while the flow is computed from loads
// without gains. Errors of the demand loop pass through unchanged.
void CHaus2::HeizJahr(int modus, MonatsWerte bedarf, float faktor, MonatsWerte vorlauf,
                      bool quiet, SBinStand& stand) {
    // A year that does not read fails here as the demand alone would: before the flow.
    const SHeizJahr& jahr = stand.jahr.emplace(LeseHeizJahr());
    for (unsigned short monat = 0; monat < kMonate; ++monat)
        HeizbedarfAus(jahr, monat, modus, bedarf[monat]);
    stand.festerVorlauf = IstFesteVorlaufTemp();
    if (*stand.festerVorlauf) {
        std::fill(vorlauf.begin(), vorlauf.end(), Float(ID_HeizVorlauf));
        return;
    }
    try {
        // emplace stores the flow data in stand before the twelve flows are computed from them.
        VorlaufJahrAus(jahr, stand.vorlauf.emplace(LeseVorlaufDaten()), faktor, vorlauf, quiet);
    } catch (const platform::UserException&) {
        ThrowFehler(textid::kKeineErgebnisse, u"Haus2::MomentaneVorlaufTemp1");
    }
}

void CHaus2::VorlaufJahrAus(const SHeizJahr& jahr, float faktor, MonatsWerte out, bool quiet) {
    VorlaufJahrAus(jahr, LeseVorlaufDaten(), faktor, out, quiet);
}

// The load is recomputed with modus 0 for each month, independent of the modus used for the
// demand, because the heating curve uses the load without gains.
void CHaus2::VorlaufJahrAus(const SHeizJahr& jahr, const SVorlaufDaten& vorlauf, float faktor,
                            MonatsWerte out, bool quiet) {
    for (unsigned short monat = 0; monat < kMonate; ++monat) {
        float last = 0.0f;
        HeizbedarfAus(jahr, monat, 0, last);
        VorlaufAus(vorlauf, faktor, last, out[monat], quiet);
    }
}

void CHaus2::MomentaneVorlaufTempMonat(float temp, float faktor, float& out, bool quiet) {
    if (IstFesteVorlaufTemp()) {
        out = Float(ID_HeizVorlauf);
        return;
    }
    try {
        float last = 0.0f;
        HeizbedarfMonat(temp, 0, last);
        MomentaneVorlaufTempLast(faktor, last, out, quiet);
    } catch (const platform::UserException&) {
        ThrowFehler(textid::kKeineErgebnisse, u"Haus2::MomentaneVorlaufTemp2");
    }
}

// The year is read only on the first call for a given stand, so it must not change between the
// calls that share that stand.
void CHaus2::HeizbedarfBeiBin(SBinStand& stand, float temp, int modus, float& out) {
    if (!stand.jahr) stand.jahr = LeseHeizJahr();
    HeizbedarfBei(*stand.jahr, temp, modus, false, out);
}

// Caches the fixed-flow flag and the flow data in stand on first use. The load is computed before
// the flow data are read, so a failing demand stops the call first.
void CHaus2::VorlaufTempBeiBin(SBinStand& stand, float temp, float faktor, float& out, bool quiet) {
    if (!stand.festerVorlauf) stand.festerVorlauf = IstFesteVorlaufTemp();
    if (*stand.festerVorlauf) {
        out = Float(ID_HeizVorlauf);
        return;
    }
    try {
        float last = 0.0f;
        HeizbedarfBeiBin(stand, temp, 0, last);
        if (!stand.vorlauf) stand.vorlauf = LeseVorlaufDaten();
        VorlaufAus(*stand.vorlauf, faktor, last, out, quiet);
    } catch (const platform::UserException&) {
        ThrowFehler(textid::kKeineErgebnisse, u"Haus2::MomentaneVorlaufTemp2");
    }
}

void CHaus2::MomentaneVorlaufTempLast(float faktor, float last, float& out, bool quiet) {
    if (IstFesteVorlaufTemp()) {
        out = Float(ID_HeizVorlauf);
        return;
    }
    VorlaufAus(LeseVorlaufDaten(), faktor, last, out, quiet);
}

// Any UserException while reading becomes the no-results error. This includes the error of
// GetHeizkoerperExponent when no heating surface is switched on.
CHaus2::SVorlaufDaten CHaus2::LeseVorlaufDaten() {
    SVorlaufDaten d;
    try {
        d.auslegung = Float(ID_HeizVorlauf);
        d.normLeistung = Float(ID_NormwaermeBedarf);
        d.raumTemp = UInt(ID_MittlRaumTemp);
        d.exponent = GetHeizkoerperExponent();
        d.ruecklauf = Float(ID_HeizRuecklauf);
        d.minimum = static_cast<float>(GetMinVorlaufTemp());
    } catch (const platform::UserException&) {
        ThrowFehler(textid::kKeineErgebnisse, u"Haus2::MomentaneVorlaufTemp3");
    }
    return d;
}

// The curve result is raised to at least the minimum flow: a minimum of 35 turns a result of 31
// into 35. The warning check comes after that raise, so a minimum above the design flow can
// trigger it too. The warning never changes out.
void CHaus2::VorlaufAus(const SVorlaufDaten& d, float faktor, float last, float& out, bool quiet) {
    try {
        m_berechnung.VorlaufTemp(last, d.normLeistung, d.auslegung, d.raumTemp, d.exponent, faktor,
                                 d.ruecklauf, out);
        if (out < d.minimum) out = d.minimum;
        if (!quiet && out > d.auslegung) {
            int32_t warnen = 0;
            if (GetKelvoApp().GetOptionsManager().GetLongWert(OPT_WARN_VORLAUF1, warnen) != 0)
                Hinweis(kVorlaufZuHoch);
        }
    } catch (const platform::UserException&) {
        ThrowFehler(textid::kKeineErgebnisse, u"Haus2::MomentaneVorlaufTemp3");
    }
}

// Takes the largest exponent among the heating surfaces switched on. Floor heating at 1.1 and
// radiators at 1.3 give 1.3. The start value of -1000 is replaced by any real exponent, and with
// no surface switched on the call throws.
float CHaus2::GetHeizkoerperExponent() {
    const TKelvoDatenID arten[][2] = {{ID_FussbodenHeiz, ID_ExponentFB},
                                      {ID_RadiatorenHeiz, ID_ExponentRA},
                                      {ID_Wandheizung, ID_ExponentWH}};
    bool eine = false;
    float exponent = -1000.0f;
    for (const auto& [schalter, id] : arten) {
        if (!Bool(schalter)) continue;
        eine = true;
        if (Float(id) >= exponent) exponent = Float(id);
    }
    if (!eine) ThrowFehler(0, nullptr);
    return exponent;
}

// The minimum flow is ID_MRU plus the design spread between flow and return, each converted to
// whole degrees by platform::toInt32. With 25, 55 °C and 45 °C this gives 35.
int CHaus2::GetMinVorlaufTemp() {
    return static_cast<int>(UInt(ID_MRU)) +
           (platform::toInt32(Float(ID_HeizVorlauf)) - platform::toInt32(Float(ID_HeizRuecklauf)));
}
