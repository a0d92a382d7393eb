#include "core/value/FeldRegeln.h"

#include <algorithm>
#include <string>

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
constexpr SFeldRegel kKWhImJahr{0, 10000000, 0};   // kWh/year
constexpr SFeldRegel kLiter{0, 100000, 0};         // l
constexpr SFeldRegel kMeter{0, 100000, 0};         // m
constexpr SFeldRegel kStunde{0, 23, 0};            // hour of the day

constexpr SFeldRegelEintrag kTabelle[] = {
    // Solar plant.
    {ID_KFlaeche, {0, 10000, 2}},        // m²
    {ID_KNeigung, {0, 90, 0}},           // °
    {ID_KAusrichtung, {-180, 180, 0}},   // °
    {ID_PufferVolumen, kLiter},
    {ID_PufferUeTemp, {0, 50, 0}},       // K
    // House.
    {ID_NormwaermeBedarf, kHeizlast},
    {ID_HeizVorlauf, kVorlauf},
    {ID_HeizRuecklauf, kRuecklauf},
    {ID_DeckungFB, kProzent},
    {ID_DeckungRA, kProzent},
    {ID_DeckungWH, kProzent},
    {ID_WWproTag, kLiter},
    {ID_WWSollTemp, {5, 90, 0}},         // °C
    {ID_WWSpeicherVolumen, kLiter},
    {ID_KaltWTemp, {5, 50, 0}},          // °C
    {ID_NAT, kNormAussenTemp},
    {ID_ExponentFB, kExponent},
    {ID_ExponentRA, kExponent},
    {ID_ExponentWH, kExponent},
    {ID_MittlRaumTemp, {10, 30, 0}},     // °C
    {ID_GewinnIntern, kKWhImJahr},
    {ID_GewinnSolar, kKWhImJahr},
    {ID_HeizGrenzTemp, {0, 30, 0}},      // °C
    {ID_WWTVerluste, {0, 30, 0}},        // K
    {ID_EintrittsTemp, {5, 60, 0}},      // °C
    {ID_BWV, {0, 100, 1}},               // kWh/day
    {ID_GSV, kKWhImJahr},
    {ID_LZL, kMeter},
    {ID_LZI, kMeter},
    {ID_LZP, kPumpe},
    {ID_LAZ, {0, 24, 1}},                // h/day
    {ID_WDZ, {0, 1, 2}},                 // W/(m K)
    {ID_ZIV, kKWhImJahr},
    {ID_BWW, {1, 6, 1}},
    {ID_MRU, {0, 90, 0}},                // °C
    // Heat source.
    {ID_WaermeleitAbs, {0.1, 500, 2}},   // W/(m K)
    {ID_RohrAussen, {0, 1000, 1}},       // mm
    {ID_RohrInnen, {0, 1000, 1}},        // mm
    {ID_WQuelleFlaeche, {0, 1000000, 0}},  // m²
    {ID_WQuelleLaenge, kMeter},
    {ID_DurchmUmhuell, {0, 1000, 1}},    // cm
    {ID_SoleKreise, kSoleKreise},
    {ID_WasserTemp, {5, 30, 0}},         // °C
    // °C. A monovalent design writes the design outdoor temperature here, a bivalent one a
    // point between it and +12 °C: the coldest design temperature a location may have.
    {ID_DimPunktTemp, {kNormAussenTemp.min, 40, 0}},
    {ID_VolStrom, {0, 1000, 1}},         // m³/h
    {ID_FSMKonz, {0, 100, 1}},           // %
    {ID_QTiefe1, {0, 300, 0}},           // m
    {ID_QTiefe2, {0, 300, 0}},
    {ID_QTiefe3, {0, 300, 0}},
    {ID_QTiefe4, {0, 300, 0}},
    // Heat pump.
    {ID_TempDiffVerdampf, kTempDifferenz},
    {ID_LeistungSP, kPumpe},
    {ID_LeistungUP, kPumpe},
    {ID_MaxVorlaufTemp, {20, 80, 0}, false},  // °C; 0 in an incomplete record
    {ID_MinInterpolTempVL, {10, 50, 0}}, // °C
    {ID_MaxInterpolTempSO, {0, 50, 0}},  // °C
    {ID_VolStromSole, {0, 1000, 2}},     // m³/h
    {ID_MinLuftTemp, {-25, 20, 0}},      // °C
    {ID_TempDiffVerfluess, {0, 20, 0}},  // K, typed as a whole number
    {ID_WaWaSommer, {0, 90, 0}},         // °C
    {ID_ZKWTverlust, {0, 20, 0}},        // K
    {ID_ZKWTpumpe, kPumpe},
    {ID_WPpreis, {0, 10000000, 0}},
    // Tariff.
    {ID_Von1, kStunde},
    {ID_Bis1, kStunde},
    {ID_Preis1, kPreis},
    {ID_Von2, kStunde},
    {ID_Bis2, kStunde},
    {ID_Preis2, kPreis},
    {ID_SperrZ1, kSperrzeit},
    {ID_SperrZ2, kSperrzeit},
    {ID_Preis3, kPreis},
    {ID_Preis4, kPreis},
    {ID_Preis5, kPreis},
    {ID_Preis6, kPreis},
    // Project.
    {ID_TAnteil1, kProzent},
    {ID_TAnteil2, kProzent},
    {ID_StromAbtauen, kKWhImJahr},
    {ID_LaufzeitHUP, kStundenImJahr},
    {ID_LeistungSP2, kPumpe},
    {ID_LeistungHUP2, kPumpe},
    {ID_TempDiffVerdampf2, kTempDifferenz},
    {ID_SolarPumpe, kPumpe},
    {ID_TempDiffVerfluess2, kTempDifferenz},
    {ID_LeistHUPk, kPumpe},
    {ID_LaufHUPk, kStundenImJahr},
    {ID_Rleist, kPumpe},
    {ID_ZKWTV2, {0, 20, 0}},             // K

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

const SFeldRegelEintrag* Eintrag(TKelvoDatenID id) {
    const auto it = std::find_if(std::begin(kTabelle), std::end(kTabelle),
                                 [id](const SFeldRegelEintrag& e) { return e.id == id; });
    return it == std::end(kTabelle) ? nullptr : it;
}

}  // namespace

const SFeldRegel* FeldRegelVon(TKelvoDatenID id) {
    const SFeldRegelEintrag* e = Eintrag(id);
    return e ? &e->regel : nullptr;
}

const SFeldRegel* LeseRegelVon(TKelvoDatenID id) {
    const SFeldRegelEintrag* e = Eintrag(id);
    return e && e->lesenPruefen ? &e->regel : nullptr;
}

const SFeldRegel& FeldRegel(TKelvoDatenID id) {
    if (const SFeldRegel* regel = FeldRegelVon(id)) return *regel;
    vrmcore::ReportError(0, platform::format(u"FeldRegel %u", static_cast<unsigned>(id)));
}

std::span<const SFeldRegelEintrag> FeldRegeln() { return kTabelle; }
