#include "model/source/FSMdaten.h"

#include <algorithm>

#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"

bool CFSMdaten::IstNichtEthylenglykol(const CVRMString& fluid) {
    const CVRMString& marke = CResManager::getLangText(textid::kEthylenglykol);
    // An empty marker would be found in every name; it marks no family instead.
    if (marke.empty()) return true;
    return fluid.find(marke) == std::u16string::npos;
}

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
    if (nichtEthylenglykol) return 1036.3f - temp * 0.33333334f + (c - 30.0f) * 1.2f;
    return 1051.3f - temp * 0.33333334f + (c - 30.0f) * 1.7f;
}

float CFSMdaten::getSpezWaerme(bool nichtEthylenglykol, float konzentration, float temp) {
    if (nichtEthylenglykol) {
        const float c = std::max(konzentration, 10.0f);
        return 4.37f - 0.02f * c + c * temp * 0.0001f;
    }
    const float c = konzentration;
    const float basis = konzentration <= 30.0f ? 4.18f - 0.014f * c : 4.66f - 0.03f * c;
    // The temperature term counts only from 10 % on.
    return konzentration >= 10.0f ? basis + 0.004f * temp : basis;
}

namespace {

float KinViskosFit(bool nichtEthylenglykol, float konzentration, float temp, float wasser) {
    const float c = konzentration;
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
    if (nichtEthylenglykol && konzentration >= 10.0f) return 0.5f - 0.004f * c + 0.0025f * temp;
    return 0.57f - 0.004f * c + 0.0014f * temp;
}
