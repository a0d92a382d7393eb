/*
 * Scans every project in the list for one that uses the given heat pump and has a solar plant
 * entry. Its house's stored solar orders must send heat to the ground in some month of any of the
 * three systems. Values are read straight from the stored texts, and the first match ends the
 * search.
 */
#include "model/house/ErdEinspeisendeProjekte.h"

#include "core/db/Global.h"
#include "core/value/DatenBereich.h"
#include "core/value/VRMdatenProvider.h"
#include "core/value/VRMwerteListe.h"
#include "model/house/Haus2.h"
#include "platform/errors/UserException.h"

namespace {

// A missing stored text reads as an empty string.
CVRMString Gespeichert(const CVRMString& satz, TKelvoDatenID id) {
    return GespeicherterText(satz, CVRMwerteListe::getKey(id)).value_or(CVRMString());
}

// The stored texts are read without the checks of an opening: a damaged month says nothing
// here, its own project tells of it when it opens.
bool SpeistInsErdreich(const CVRMString& haus) {
    if (Gespeichert(haus, ID_ProjMitSolar) != u"1") return false;
    for (TKelvoDatenID id : {ID_SolarWohin1, ID_SolarWohin2, ID_SolarWohin3}) {
        CHaus2::SolarWohinArray wohin(CHaus2::kMonate, CHaus2::kNirgends);
        try {
            CHaus2::ParseSolarWohin(Gespeichert(haus, id), wohin, {haus, CVRMwerteListe::getKey(id)});
        } catch (const platform::UserException&) {
            // An order that fails to parse is skipped, and the remaining orders are still checked.
            continue;
        }
        for (unsigned ziel : wohin)
            if (ziel == CHaus2::kErdreich) return true;
    }
    return false;
}

}  // namespace

std::optional<CVRMString> ProjektMitErdEinspeisung(const CVRMString& wpumpe) {
    CVRMStringArray projekte;
    CVRMdatenProvider::get().getListe(projekte, LISTE_PROJEKTE, true, nullptr, true);
    for (const CVRMString& projekt : projekte) {
        if (Gespeichert(projekt, ID_WPumpe) != wpumpe || Gespeichert(projekt, ID_Solar).empty()) continue;
        if (SpeistInsErdreich(Gespeichert(projekt, ID_Haus))) return projekt;
    }
    return std::nullopt;
}
