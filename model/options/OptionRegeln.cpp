#include "model/options/OptionRegeln.h"

#include <algorithm>

#include "core/text/ErrorReport.h"
#include "core/value/FeldRegelnDialoge.h"
#include "platform/format/Format.h"

namespace {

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
