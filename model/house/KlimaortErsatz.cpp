#include "model/house/KlimaortErsatz.h"

#include "core/db/Global.h"
#include "core/db/Lists.h"
#include "core/value/AbweichendeWerte.h"
#include "core/value/VRMdatenProvider.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoOptionen.h"
#include "model/app/OptionIds.h"
#include "model/errors/GlobaleTexte.h"
#include "platform/errors/UserException.h"

namespace klimaort {

namespace {

bool IstLeer(CVRMString name) {
    return name.Trim().IsEmpty();
}

}  // namespace

// A location of the list is known even where the database lacks its months: that the year
// cannot be computed there is told by what misses them.
bool IstBekannt(const CVRMString& name) {
    if (IstLeer(name) || !IstOrtGewaehlt(name)) return false;
    CVRMdatenProvider& store = CVRMdatenProvider::get();
    try {
        if (!store.getWert(name, ID_207).GetStringVal().IsEmpty()) return true;
    } catch (const platform::UserException&) {
        // A series that cannot be read is the location's: its read tells what is wrong.
        return true;
    }
    return store.istInListe(LISTE_KLIMAORTE, name) || IGlobal::HatSatz(name);
}

CVRMString Benutzt(const CVRMString& gespeichert) {
    if (IstBekannt(gespeichert)) return gespeichert;
    CVRMString standard;
    GetKelvoApp().GetOptionsManager().GetStringWert(OPT_DEF_KLIMAORT, standard);
    // Without a default of its own the stored name stays, and the calculations say why.
    return IstOrtGewaehlt(standard) ? standard : gespeichert;
}

unsigned ErsatzZeile(const CVRMString& gespeichert) {
    if (IstBekannt(gespeichert)) return 0;
    if (IstLeer(gespeichert)) return abweichend::kZeileOhneWert;
    if (!IstOrtGewaehlt(gespeichert)) return abweichend::kZeileKeinOrt;
    return abweichend::kZeileOhneSatzErsetzt;
}

}  // namespace klimaort
