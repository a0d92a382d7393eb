#include "evaluation/binding/LaenderListe.h"

#include "core/db/Global.h"
#include "core/value/VRMdatenProvider.h"
#include "evaluation/binding/Basis.h"
#include "platform/errors/UserException.h"

namespace {

constexpr uint32_t kCodeLaender = 1172;

// The country library's entries ("number#name#code"); none when it is not bound or fails
// (a failure has been reported by the binding).
CVRMStringArray LaenderDerBibliothek() {
    CVRMStringArray liste;
    if (!IBasis::IstGeladen()) return liste;
    try {
        IBasis::GetBasisDaten(kCodeLaender, liste);
    } catch (const platform::UserException&) {
        liste.clear();
    }
    return liste;
}

// Entries of the climate countries that some location of the databases names by its code.
// The country library knows only some countries; the library database ships locations of
// others too, and a location of a country nobody offers could be chosen nowhere: it is
// neither under its country nor among the other locations.
CVRMStringArray LaenderMitOrten() {
    CVRMdatenProvider& provider = CVRMdatenProvider::get();
    CVRMStringArray namen, kuerzel, orte;
    std::vector<uint32_t> nummern;
    provider.getKlimaLaender(namen, nummern, kuerzel);
    std::vector<bool> mitOrt(kuerzel.size(), false);
    for (TKelvoListID liste : {LISTE_KLIMAORTE, LISTE_BODENORTE, LISTE_WETTERORTE, LISTE_SONNENORTE}) {
        provider.getListe(orte, liste, true, nullptr, false);
        for (const CVRMString& ort : orte) {
            const int land = IGlobal::getLandVonOrt(ort, kuerzel);
            if (land >= 0) mitOrt[static_cast<size_t>(land)] = true;
        }
    }
    CVRMStringArray eintraege;
    for (size_t i = 0; i < kuerzel.size(); ++i) {
        if (!mitOrt[i]) continue;
        CVRMString eintrag;
        eintrag.Format(u"%u#%s#%s", nummern[i], namen[i], kuerzel[i]);
        eintraege.push_back(eintrag);
    }
    return eintraege;
}

}  // namespace

void GetLaenderListe(CVRMStringArray& namen, std::vector<uint32_t>& nummern,
                     CVRMStringArray& kuerzel, bool alle) {
    CVRMdatenProvider& provider = CVRMdatenProvider::get();
    if (alle) {
        provider.getKlimaLaender(namen, nummern, kuerzel);
        return;
    }
    CVRMStringArray filter = LaenderDerBibliothek();
    if (filter.empty()) filter = {u"1#Deutschland#D", u"2#Schweiz#CH", u"3#Österreich#A"};
    for (const CVRMString& land : LaenderMitOrten()) filter.push_back(land);
    provider.getKlimaLaender(namen, nummern, kuerzel, &filter);
}
