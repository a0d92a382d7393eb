#include "model/options/OptionRegeln.h"

#include <algorithm>

#include "core/text/ErrorReport.h"
#include "core/value/FeldRegelnDialoge.h"
#include "platform/format/Format.h"

namespace {

// A check box of the options: 0 or 1.
constexpr SFeldRegel kSchalter{0, 1, 0};
// A colour, 0x00BBGGRR.
constexpr SFeldRegel kFarbe{0, 0xFFFFFF, 0};
// A number the program keeps without reading it, or reads only as "above 0".
constexpr SFeldRegel kUngedeutet{0, 9999, 0};  // not a text id

constexpr SOptionRegel kTabelle[] = {
    // "General": the limits of the warnings and the primary-energy factor.
    {OPT_GRENZ_ERD_T, {0, 50, 0}},      // °C, ground temperature
    {OPT_GRENZ_EIN_T, {0, 100, 0}},     // °C, solar feed into the ground
    {OPT_GRENZ_BT, {0, 1000, 0}},       // m, drill depth; 0: no limit
    {OPT_WPLAUFZEIT, {0, 8760, 0}},     // h/year; not a text id
    {OPT_PEFAKTOR, {1, 5, 1}},
    // "Running costs": the maintenance costs per year.
    {OPT_WKOSTEN_WP, feldregel::kKostenProJahr},
    {OPT_WKOSTEN_OEL, feldregel::kKostenProJahr},
    {OPT_WKOSTEN_GAS, feldregel::kKostenProJahr},
    {OPT_WKOSTEN_NSPEICHER, feldregel::kKostenProJahr},
    {OPT_WKOSTEN_ELEKTRISCH, feldregel::kKostenProJahr},
    {OPT_WKOSTEN_ZET, feldregel::kKostenProJahr},
    // The check boxes and the stored switches.
    {OPT_WARN_QTEMP1, kSchalter},
    {OPT_WARN_VORLAUF1, kSchalter},
    {OPT_WARN_DV_UND_SP, kSchalter},
    {OPT_WARN_STU_SOLAR, kSchalter},
    {OPT_REPORT_PRINT, kSchalter},
    {OPT_SAVE_REPORT, kSchalter},
    {OPT_ASK_DS, kSchalter},
    {OPT_KVHORIZONTAL, kSchalter},
    {OPT_GELD_IN_EURO, kSchalter},
    {OPT_CLASSIC, kSchalter},
    {OPT_USER_REPORT, kSchalter},
    {OPT_RMW, kSchalter},
    {OPT_REPORT_BKO, kUngedeutet},
    {OPT_EX_MODE, kUngedeutet},
    // The country the location dialogs choose first, by its number.
    {OPT_DEF_KLAND, kUngedeutet},
    // °C, the dimensioning page's source temperature of the design.
    {OPT_AQT, {-30, 30, 0}},
    {OPT_COLOR_BKGND_HAUS, kFarbe},
    {OPT_COLOR_BKGND_QUELLE, kFarbe},
    {OPT_COLOR_HEIZ_BEDARF, kFarbe},
    {OPT_COLOR_SOLAR_GEWINN, kFarbe},
    {OPT_COLOR_QTEMP_G, kFarbe},
    {OPT_COLOR_QTEMP_U, kFarbe},
    {OPT_COLOR_STEMP, kFarbe},
    {OPT_COLOR_WAWA_BEDARF, kFarbe},
    {OPT_COLOR_BKGND_WIV, kFarbe},
    {OPT_COLOR_WIV, kFarbe},
    {OPT_COLOR_BKGND_BKV, kFarbe},
    {OPT_COLOR_BKV, kFarbe},
    {OPT_COLOR_BKV2, kFarbe},
    {OPT_COLOR_BKGND_HF, kFarbe},
    {OPT_COLOR_HFTEXT, kFarbe},
    {OPT_COLOR_BKGND_WPD, kFarbe},
    {OPT_COLOR_STD_WWPD, kFarbe},
    {OPT_COLOR_WK, kFarbe},
};

}  // namespace

const SFeldRegel* OptionRegelVon(uint32_t id) {
    const auto it = std::find_if(std::begin(kTabelle), std::end(kTabelle),
                                 [id](const SOptionRegel& e) { return e.id == id; });
    return it == std::end(kTabelle) ? nullptr : &it->regel;
}

const SFeldRegel& OptionRegel(uint32_t id) {
    if (const SFeldRegel* regel = OptionRegelVon(id)) return *regel;
    vrmcore::ReportError(0, platform::format(u"OptionRegel %u", id));
}

std::span<const SOptionRegel> OptionRegeln() { return kTabelle; }
