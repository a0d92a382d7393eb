/*
 * Computes properties of a water and glycol heat-transfer fluid from its concentration and
 * temperature: density, specific heat, kinematic viscosity, thermal conductivity and freezing
 * point. Each overload taking a fluid name only decides the glycol family, by looking for the
 * localized ethylene-glycol marker text in the name, and then forwards to the overload that takes
 * that decision as a bool. The bool overloads are closed-form linear fits, except the freezing
 * point, which interpolates in one of two tables. The shown methods keep no state, so they may be
 * called in any order.
 */
#include "model/source/FSMdaten.h"

#include <algorithm>
#include <array>

#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"

// A name containing the marker gives false and so the ethylene-glycol formulas; every other name,
// including an empty one, gives true.
bool CFSMdaten::IstNichtEthylenglykol(const CVRMString& fluid) {
    const CVRMString& marke = CResManager::getLangText(textid::kEthylenglykol);
    // An empty marker would be found in every name; it marks no family instead.
    if (marke.empty()) return true;
    return fluid.find(marke) == std::u16string::npos;
}

// Like the name overloads after it, this looks up the language text again on every call before
// forwarding.
float CFSMdaten::getDichte(const CVRMString& fluid, float konzentration, float temp) {
    return getDichte(IstNichtEthylenglykol(fluid), konzentration, temp);
}

float CFSMdaten::getSpezWaerme(const CVRMString& fluid, float konzentration, float temp) {
    return getSpezWaerme(IstNichtEthylenglykol(fluid), konzentration, temp);
}

float CFSMdaten::getKinViskos(const CVRMString& fluid, float konzentration, float temp) {
    return getKinViskos(IstNichtEthylenglykol(fluid), konzentration, temp);
}

float CFSMdaten::getWaermeleit(const CVRMString& fluid, float konzentration, float temp) {
    return getWaermeleit(IstNichtEthylenglykol(fluid), konzentration, temp);
}

float CFSMdaten::getDichte(bool nichtEthylenglykol, float konzentration, float temp) {
    const float c = konzentration;
    // Density falls by a third per degree and changes with each percent away from 30: a
    // non-ethylene fluid at 30 % and 0 degrees gives 1036.3, and ethylene at 40 % gives 1051.3 +
    // 10 × 1.7 = 1068.3.
    if (nichtEthylenglykol) return 1036.3f - temp * 0.33333334f + (c - 30.0f) * 1.2f;
    return 1051.3f - temp * 0.33333334f + (c - 30.0f) * 1.7f;
}

float CFSMdaten::getSpezWaerme(bool nichtEthylenglykol, float konzentration, float temp) {
    if (nichtEthylenglykol) {
        // Concentrations below 10 count as 10, so 5 % at 0 degrees gives 4.37 - 0.2 = 4.17.
        const float c = std::max(konzentration, 10.0f);
        return 4.37f - 0.02f * c + c * temp * 0.0001f;
    }
    const float c = konzentration;
    // The two lines meet at 30 %: 4.18 - 0.42 and 4.66 - 0.9 both give 3.76, so switching between
    // them leaves no jump.
    const float basis = konzentration <= 30.0f ? 4.18f - 0.014f * c : 4.66f - 0.03f * c;
    // The temperature term counts only from 10 % on.
    return konzentration >= 10.0f ? basis + 0.004f * temp : basis;
}

namespace {

float KinViskosFit(bool nichtEthylenglykol, float konzentration, float temp, float wasser) {
    const float c = konzentration;
    // Below 15 % the fit is not used and the water value stands.
    if (konzentration < 15.0f) return wasser;
    if (nichtEthylenglykol)
        return 4.8f - 0.39f * c + ((c - 30.0f) * 0.1f + 4.7f) * c * 0.1f - c * temp * 0.01f;
    return 3.4f - 0.15f * c + ((c - 30.0f) * 0.04f + 1.8f) * c * 0.1f - c * temp * 0.004333333f;
}

}  // namespace

float CFSMdaten::getKinViskos(bool nichtEthylenglykol, float konzentration, float temp) {
    // Antifreeze only thickens water; where the fit says otherwise it has left its range.
    const float wasser = 1.6f - 0.03f * temp;
    return std::max(
        {KinViskosFit(nichtEthylenglykol, konzentration, temp, wasser), wasser, kMinKinViskos});
}

float CFSMdaten::getWaermeleit(bool nichtEthylenglykol, float konzentration, float temp) {
    const float c = konzentration;
    // Ethylene glycol, and any fluid below 10 %, use the second line: at 20 % and 0 degrees it
    // gives 0.49, against 0.42 from the first line.
    if (nichtEthylenglykol && konzentration >= 10.0f) return 0.5f - 0.004f * c + 0.0025f * temp;
    return 0.57f - 0.004f * c + 0.0014f * temp;
}

namespace {

// Freezing points of aqueous glycol solutions by percent of volume, after ASHRAE Handbook
// Fundamentals, chapter 31 (secondary coolants), the tables of ethylene and propylene glycol.
struct SGefrierPunkt {
    float volumenProzent;
    float temperatur;
};
// Both tables must stay sorted by rising concentration with the first row at 0 %, because
// ZwischenPunkten walks them in order and clamps at both ends.
constexpr std::array<SGefrierPunkt, 11> kEthylenglykol = {{{0.0f, 0.0f},
                                                           {4.4f, -1.4f},
                                                           {8.9f, -3.2f},
                                                           {13.6f, -5.4f},
                                                           {18.1f, -7.8f},
                                                           {22.9f, -10.7f},
                                                           {27.7f, -14.1f},
                                                           {32.6f, -17.9f},
                                                           {37.5f, -22.3f},
                                                           {42.5f, -27.5f},
                                                           {47.6f, -33.8f}}};
constexpr std::array<SGefrierPunkt, 11> kPropylenglykol = {{{0.0f, 0.0f},
                                                            {4.8f, -1.6f},
                                                            {9.6f, -3.3f},
                                                            {14.5f, -5.1f},
                                                            {19.4f, -7.1f},
                                                            {24.4f, -9.6f},
                                                            {29.4f, -12.7f},
                                                            {34.4f, -16.4f},
                                                            {39.6f, -21.1f},
                                                            {44.7f, -26.7f},
                                                            {49.9f, -33.5f}}};

float ZwischenPunkten(const std::array<SGefrierPunkt, 11>& punkte, float konzentration) {
    // The negated comparison sends zero, negative concentrations and NaN alike to the first row's
    // temperature.
    if (!(konzentration > punkte.front().volumenProzent)) return punkte.front().temperatur;
    for (size_t i = 1; i < punkte.size(); ++i) {
        const SGefrierPunkt& a = punkte[i - 1];
        const SGefrierPunkt& b = punkte[i];
        // Example, ethylene at 20 %: between 18.1 (-7.8) and 22.9 (-10.7) it gives -7.8 + 1.9 /
        // 4.8 × -2.9 ≈ -8.95.
        if (konzentration <= b.volumenProzent)
            return a.temperatur + (konzentration - a.volumenProzent) / (b.volumenProzent - a.volumenProzent) *
                                      (b.temperatur - a.temperatur);
    }
    // Concentrations above the last row return its temperature, -33.8 or -33.5, instead of
    // extrapolating.
    return punkte.back().temperatur;
}

}  // namespace

float CFSMdaten::getGefrierpunkt(const CVRMString& fluid, float konzentration) {
    return getGefrierpunkt(IstNichtEthylenglykol(fluid), konzentration);
}

float CFSMdaten::getGefrierpunkt(bool nichtEthylenglykol, float konzentration) {
    // Every fluid that is not ethylene glycol gets the propylene-glycol table.
    return ZwischenPunkten(nichtEthylenglykol ? kPropylenglykol : kEthylenglykol, konzentration);
}
