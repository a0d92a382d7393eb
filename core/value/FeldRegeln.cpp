#include "core/value/FeldRegeln.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/text/ErrorReport.h"
#include "core/value/FeldRegelnDialoge.h"
#include "platform/format/Format.h"

namespace {

using namespace feldregel;

// Ranges from the fields' own tables; plausible ones where a table gives none: a count,
// a length or a power of a single family house's plant, a share of 0 to 100 %.
constexpr SFeldRegel kProzent{0, 100, 0};
constexpr SFeldRegel kStundenImJahr{0, 8760, 0};   // h/year; not a text id
constexpr SFeldRegel kPumpe{0, 20000, 0};          // W
// The pumps of a project's units together: what a heat pump's change writes for up to 9
// units, each with its own pump and the pump of an intermediate circuit.
constexpr SFeldRegel kPumpenDerAnlage{0, 9 * 2 * 20000, 0};  // W
constexpr SFeldRegel kKWhImJahr{0, 10000000, 0};   // kWh/year
constexpr SFeldRegel kLiter{0, 100000, 0};         // l
constexpr SFeldRegel kMeter{0, 100000, 0};         // m
constexpr SFeldRegel kStunde{0, 23, 0};            // hour of the day
constexpr SFeldRegel kAnzahl{0, 10000, 0};         // pieces
// A whole number or an index the program keeps for the outside modules or earlier versions
// without reading it.
constexpr SFeldRegel kUngedeutet{0, 9999, 0};  // not a text id

// A choice of the list 0 to `hoechste`, read outside it as its default.
constexpr SFeldRegelEintrag Auswahl(TKelvoDatenID id, int hoechste) {
    return {id, {0, static_cast<double>(hoechste), 0}, true, TAusserhalb::Vorgabe};
}
// An on/off value: 0 or 1, and only these; another number reads as its default.
constexpr SFeldRegelEintrag Schalter(TKelvoDatenID id) {
    return Auswahl(id, 1);
}

constexpr SFeldRegelEintrag kTabelle[] = {
    // Solar plant.
    {ID_KFlaeche, {0, 10000, 2}},        // m²
    {ID_KNeigung, {0, 90, 0}},           // °
    {ID_KAusrichtung, {-180, 180, 0}},   // °
    {ID_PufferVolumen, kLiter},
    {ID_PufferUeTemp, {0, 50, 0}},       // K
    {ID_Konfiguration, kUngedeutet},
    // The feed temperatures the pages give the plant, and its feeds' exchanger losses.
    {ID_SolSollTemp, kSolarEinspeiseTemp},
    {ID_SolSollTempH, kSolarEinspeiseTemp},
    {ID_SolTauschVerlust, kSolarTauschVerlust},
    {ID_SolTauschVerlustH, kSolarTauschVerlust},
    {ID_SolTauschVerlustE, kSolarTauschVerlust},
    Schalter(ID_SolStdErtragWawa),
    Schalter(ID_SolStdErtragHeiz),
    Schalter(ID_SolStdErtragErde),
    {ID_SolarPaket, kUngedeutet},
    // Solar collector: its type (average, very good, poor flat collector, tube collector).
    Auswahl(ID_KollektorTyp, 3),
    {ID_DatenKNeigung, kKollektorNeigung},
    {ID_DatenKAusrichtung, kKollektorAusrichtung},
    // Room and ventilation values of the outside modules.
    {ID_Volumen, {0, 100000, 0}},        // m³
    {ID_LaufzIdx, kUngedeutet},
    {ID_Laufzeit, kStundenImJahr},
    {ID_Drehzahl, kUngedeutet},
    {ID_AbluftIdx, kUngedeutet},
    // House.
    {ID_NormwaermeBedarf, kHeizlast},
    {ID_HeizVorlauf, kVorlauf},
    {ID_HeizRuecklauf, kRuecklauf},
    Schalter(ID_FussbodenHeiz),
    Schalter(ID_RadiatorenHeiz),
    Schalter(ID_Wandheizung),
    {ID_DeckungFB, kProzent},
    {ID_DeckungRA, kProzent},
    {ID_DeckungWH, kProzent},
    // Hot water: none, by the heat pump, by electricity, by a second heat source.
    Auswahl(ID_WWmitWP, 3),
    {ID_WWproTag, kLiter},
    {ID_WWSollTemp, {5, 90, 0}},         // °C
    {ID_WWSpeicherVolumen, kLiter},
    {ID_KaltWTemp, {5, 50, 0}},          // °C
    // Tank type: good layering, strong mixing, both, a tank with its own heat pump.
    Auswahl(ID_WWSpTyp, 3),
    {ID_NAT, kNormAussenTemp},
    {ID_ExponentFB, kExponent},
    {ID_ExponentRA, kExponent},
    {ID_ExponentWH, kExponent},
    {ID_MittlRaumTemp, {10, 30, 0}},     // °C
    {ID_GewinnIntern, kKWhImJahr},
    {ID_GewinnSolar, kKWhImJahr},
    {ID_HeizGrenzTemp, {0, 30, 0}},      // °C
    Schalter(ID_ProjMitSolar),
    {ID_WWTVerluste, {0, 30, 0}},        // K
    {ID_EintrittsTemp, {5, 60, 0}},      // °C
    // The heating-load estimate's values, kept without being read.
    {ID_Nutzflaeche, kHeizFlaeche},
    {ID_WawaWie, kUngedeutet},
    {ID_WawaPersonen, kPersonen},
    {ID_WawaKomfort, kUngedeutet},
    Schalter(ID_ProjMitKuehl),
    Schalter(ID_ProjMitLueft),
    {ID_WSchKlasse, kUngedeutet},
    {ID_HeizungTyp, kUngedeutet},
    {ID_SpezHeizLast, kSpezHeizlast},
    {ID_HeizLastMeth, kUngedeutet},
    {ID_BWV, {0, 100, 1}},               // kWh/day
    Schalter(ID_SPH),
    {ID_GSV, kKWhImJahr},
    Schalter(ID_SMZ),
    {ID_LZL, kMeter},
    {ID_LZI, kMeter},
    {ID_LZP, kPumpe},
    {ID_LAZ, {0, 24, 1}},                // h/day
    {ID_WDZ, {0, 1, 2}},                 // W/(m K)
    {ID_ZIV, kKWhImJahr},
    // The air a hot-water heat pump draws from the house: volume (m³) and changes per hour.
    {ID_HVA, {0, 100000, 0}},
    {ID_BWW, {1, 6, 1}},
    {ID_LWF, {0, 10, 2}},
    {ID_SPA, kUngedeutet},
    // The demand figure N of the hot-water demand.
    {ID_BKZ, {0, 1000, 2}},
    Schalter(ID_BBK),
    {ID_HKL, kHeizlast},
    {ID_HKP, kUngedeutet},
    // 1: the design flow temperature in every month.
    Auswahl(ID_HOK, 1),
    {ID_MRU, {0, 90, 0}},                // °C
    // Heat source: probe, horizontal collector, outdoor air, ground water, earth-air tubes,
    // second collector form, air at a given temperature.
    Auswahl(ID_QuellMediumIdx, 6),
    {ID_WaermeleitAbs, {0.1, 500, 2}},   // W/(m K)
    // m; a collector's is its area by its length. The source's temperature divides by it: a
    // stored 0 or less reads as the default spacing of a probe field.
    {ID_WQuelleAbstand, {0.01, 100000, 2}, true, TAusserhalb::Vorgabe},
    // mm. A tube below 1 mm carries no brine: the flow through it and its Reynolds number
    // divide by the inner diameter, and the source's check refuses it.
    {ID_RohrAussen, {1, 1000, 1}},
    {ID_RohrInnen, {1, 1000, 1}},
    // m²; a probe field's follows its count, which may be 0 while it is typed.
    {ID_WQuelleFlaeche, {0, 1000000, 0}},
    // m. Every kind holds at least 1 (an air or water source 1), as its page refuses less: a
    // probe or collector without length gives no ground temperature.
    {ID_WQuelleLaenge, {1, kMeter.max, 0}},
    {ID_DurchmUmhuell, {0, 1000, 1}},    // cm
    // Moisture and orientation classes of a collector's ground.
    Auswahl(ID_AbsLageBodenIdx, 2),
    Auswahl(ID_AbsRichtungIdx, 2),
    Schalter(ID_ErdluftAbs),
    {ID_SoleKreise, kSoleKreise},
    {ID_WasserTemp, {5, 30, 0}},         // °C
    Schalter(ID_UserQuellTemp),
    // Operating modes 0 to 8, from monoenergetic (parallel) to bivalent (partly parallel).
    Auswahl(ID_BetrWeiseIdx, 8),
    // °C. A monovalent design writes the design outdoor temperature here, a bivalent one a
    // point between it and +12 °C: the coldest design temperature a location may have.
    {ID_DimPunktTemp, {kNormAussenTemp.min, 40, 0}},
    {ID_VolStrom, {0, 1000, 1}},         // m³/h
    Schalter(ID_BerechneVolStrom),
    // The brine's properties at 0 °C, which the antifreeze and its share give: density
    // (kg/m³), kinematic viscosity (mm²/s), heat conductivity (W/(m K)), specific heat
    // (kJ/(kg K)).
    {ID_FSMDichte, {0, 2000, 1}},
    {ID_FSMKonz, {0, 100, 1}},           // %
    {ID_FSMViskos, {0, 100, 3}},
    {ID_FSMWaermeLF, {0, 10, 3}},
    {ID_FSMSpezW, {0, 10, 3}},
    // The second heat generator: the kinds of its comparison system.
    Auswahl(ID_ZweiterETIdx, 4),
    // Probes in series: a divisor of the probes' count, at least 1.
    {ID_SondenReihe, {1, kSoleKreise.max, 0}},
    {ID_Sondentemp, kMonatsTemperatur},
    // m. The first layer reaches down at least 1 m, as its page refuses less: the ground's
    // values are weighed by the layers' depths. A lower layer without soil holds 0.
    {ID_QTiefe1, {1, 300, 0}},
    {ID_QTiefe2, {0, 300, 0}},
    {ID_QTiefe3, {0, 300, 0}},
    {ID_QTiefe4, {0, 300, 0}},
    {ID_EntzugIdx, kUngedeutet},
    Schalter(ID_ZwkWt),
    // Probe form: double-U, single-U.
    Auswahl(ID_Sondenart, 1),
    // Heat pump.
    {ID_TempDiffVerdampf, kSpreizungVerdampfer},
    {ID_LeistungSP, kPumpe},
    {ID_AnzMatten, kAnzahl},
    {ID_LeistungUP, kPumpe},
    {ID_MaxVorlaufTemp, {20, 80, 0}, false},  // °C; 0 in an incomplete record
    {ID_MinInterpolTempVL, {10, 50, 0}}, // °C
    {ID_MaxInterpolTempSO, {0, 50, 0}},  // °C
    // Source medium: brine, air, water, direct evaporation, air at a given temperature.
    Auswahl(ID_MedienTyp, 4),
    {ID_VolStromSole, {0, 1000, 2}},     // m³/h
    {ID_MinLuftTemp, {-25, 20, 0}},      // °C
    {ID_TempDiffVerfluess, {0, 20, 0}},  // K, typed as a whole number
    Schalter(ID_WWintern),
    Schalter(ID_WWextern),
    Schalter(ID_HZelektro),
    Schalter(ID_WWelektro),
    {ID_WWvon, kStunde},
    {ID_WWbis, kStunde},
    {ID_WaWaSpeicher, kLiter},
    Schalter(ID_Auslegung),
    {ID_WaWaSommer, {0, 90, 0}},         // °C
    {ID_ZKWTverlust, {0, 20, 0}},        // K
    {ID_ZKWTpumpe, kPumpe},
    {ID_WPpreis, {0, 10000000, 0}},
    {ID_AnzMatten90, kAnzahl},
    {ID_AnzMatten80, kAnzahl},
    {ID_NLS, {0, 100, 2}},
    // Whether the performance data hold the defrosting and the fan's energy, and the
    // highest pressure loss, which the page carries unread.
    Schalter(ID_AVE),
    {ID_MDV, {0, 100000, 2}},
    Schalter(ID_VSE),
    Schalter(ID_ZWKWT),
    // Tariff.
    Schalter(ID_Tarif1),
    {ID_Von1, kStunde},
    {ID_Bis1, kStunde},
    {ID_Preis1, kPreis},
    Schalter(ID_Tarif2),
    {ID_Von2, kStunde},
    {ID_Bis2, kStunde},
    {ID_Preis2, kPreis},
    {ID_SperrZ1, kSperrzeit},
    {ID_SperrZ2, kSperrzeit},
    Schalter(ID_SZWoEnde),
    {ID_Preis3, kPreis},
    {ID_Preis4, kPreis},
    {ID_Preis5, kPreis},
    Schalter(ID_P3wieWP),
    Schalter(ID_P4wieWP),
    Schalter(ID_P5wieWP),
    {ID_Preis6, kPreis},
    Schalter(ID_P6wieWP),
    {ID_SummeSpZeit, {0, 24, 0}},        // h
    {ID_Preis7, kPreis},
    {ID_Preis8, kPreis},
    // Project.
    {ID_TAnteil1, kProzent},
    {ID_TAnteil2, kProzent},
    Schalter(ID_BerechneTAnteile),
    {ID_StromAbtauen, kKWhImJahr},
    {ID_LaufzeitHUP, kStundenImJahr},
    {ID_LeistungSP2, kPumpenDerAnlage},
    {ID_LeistungHUP2, kPumpenDerAnlage},
    {ID_TempDiffVerdampf2, kSpreizungVerdampfer},
    // The expenditure factor's placements (outside, inside the heated envelope) and its
    // hot water without the heat pump (storage tank, flow heater).
    Auswahl(ID_GerAufstellung, 1),
    Auswahl(ID_WaeVerteilung, 1),
    Auswahl(ID_WawaBereitung, 1),
    {ID_SolarPumpe, kPumpe},
    {ID_TempDiffVerfluess2, kTempDifferenz},
    // Heat pumps working together: the project window's list offers 1 to 9.
    {ID_AnzahlWP, {1, 9, 0}},
    {ID_SolPumpeLz, kStundenImJahr},
    {ID_ZusPumpen, kPumpe},
    {ID_QPreis1, kInvestition},
    {ID_QPreis2, kInvestition},
    {ID_QPreis3, kInvestition},
    {ID_QPreis4, kInvestition},
    {ID_Heizstab, {0, 10000, 0}},        // kW
    Schalter(ID_BerechAT),
    {ID_LeistHUPk, kPumpenDerAnlage},
    {ID_LaufHUPk, kStundenImJahr},
    {ID_Rleist, kPumpe},
    Schalter(ID_Rlauf),
    // The heating control's kind, index 0 to 3.
    Auswahl(ID_TDR, 3),
    // The VDI 4650 source-pump factor: 1 and more, up to a 20 kW pump at the smallest heat
    // pump the calculator takes.
    {ID_VPF, {1, 10000, 3}},
    {ID_VKI, kUngedeutet},
    {ID_WIP1, {0, 100000, 2}},
    {ID_WIP2, {0, 100000, 2}},
    {ID_WIP3, {0, 100000, 2}},
    {ID_WIP4, {0, 100000, 2}},
    {ID_WIP5, {0, 100000, 2}},
    {ID_WIP6, {0, 100000, 2}},
    {ID_Bund, kUngedeutet},
    {ID_Region, kUngedeutet},
    {ID_ZKWTV2, {0, 20, 0}},             // K
    // Whether a location of each kind is shown.
    Schalter(ID_662),
    Schalter(ID_663),
    Schalter(ID_664),
    Schalter(ID_665),
    // The heat pumps of a comparison and their counts.
    {ID_WA1, kAnzahl},
    {ID_WA2, kAnzahl},
    {ID_WA3, kAnzahl},
    {ID_WA4, kAnzahl},
    {ID_WA5, kAnzahl},
    {ID_WA6, kAnzahl},
    {ID_WA7, kAnzahl},
    {ID_WA8, kAnzahl},
    // The special probe module's lengths (m) and ground values.
    {ID_SonLen, {0, 1000, 2}},
    {ID_DiDS, {0, 1000, 2}},
    {ID_TiefeGW, {0, 1000, 2}},
    {ID_BLW, {0, 10, 4}},
    {ID_GWFG, {0, 10, 4}},
    {ID_GWDB, {0, 10, 4}},
    {ID_EGEO, kUngedeutet},

    // Values typed in the dialogs and the cost-comparison pages.
    // Economics page: the period of the comparison (years), the interest rate (%) and the
    // yearly increase of energy prices (%).
    {ID_VergleichJahre, {1, 50, 0}},
    {ID_Zinssatz, {0, 25, 2}},
    {ID_Steigerung, {0, 50, 1}},
    // Heating-load dialog: the former oil consumption, litres/year.
    {ID_VOV, feldregel::kVerbrauch},
    // Expenditure-factor dialog: the buffer tank's volume and its stand-by loss, kWh/day.
    {ID_PSV, kLiter},
    {ID_PBV, {0, 50, 2}},
    // VDI 4650 calculator: the test temperature of a separate hot-water heat pump.
    {ID_WTM, feldregel::kVdiWarmwasserTemp},
};

// The table's entries by data id, built once: every read of a stored number asks for its
// rule, and a search of the whole table for each cost more than the check itself.
const SFeldRegelEintrag* Eintrag(TKelvoDatenID id) {
    static const std::vector<const SFeldRegelEintrag*> nachId = [] {
        const auto hoechste = std::ranges::max(kTabelle, {}, &SFeldRegelEintrag::id).id;
        std::vector<const SFeldRegelEintrag*> index(static_cast<size_t>(hoechste) + 1, nullptr);
        // The first entry of an id counts.
        for (const SFeldRegelEintrag& e : kTabelle)
            if (!index[e.id]) index[e.id] = &e;
        return index;
    }();
    return id < nachId.size() ? nachId[id] : nullptr;
}

}  // namespace

const SFeldRegel* FeldRegelVon(TKelvoDatenID id) {
    const SFeldRegelEintrag* e = Eintrag(id);
    return e ? &e->regel : nullptr;
}

const SFeldRegelEintrag* LeseRegelVon(TKelvoDatenID id) {
    const SFeldRegelEintrag* e = Eintrag(id);
    return e && e->lesenPruefen ? e : nullptr;
}

const SFeldRegel& FeldRegel(TKelvoDatenID id) {
    if (const SFeldRegel* regel = FeldRegelVon(id)) return *regel;
    vrmcore::ReportError(0, platform::format(u"FeldRegel %u", static_cast<unsigned>(id)));
}

std::span<const SFeldRegelEintrag> FeldRegeln() { return kTabelle; }
