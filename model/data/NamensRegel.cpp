/*
 * Decides whether a name may join a list in three steps, run by IstNameZulaessig. First every
 * character is tested against the forbidden set. Then the whole name is tested against the
 * sections the databases keep for themselves. For the four location lists only, it finally tests
 * the keys the new location's values would use. Those keys come lower-cased from the data provider
 * and must be absent from the location section and from the key set of each existing location.
 */
#include "model/data/NamensRegel.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/db/Global.h"
#include "core/db/SectionNames.h"
#include "core/value/DatenId.h"
#include "core/value/VRMdatenProvider.h"

namespace {

// A name never holds the first two characters of the libraries' token separator: then the
// separator can start neither inside a name nor at its last character.
std::u16string_view TrennerAnfang() {
    return std::u16string_view(vrmdb::kTokenTrenner).substr(0, 2);
}

bool IstLeerzeichen(char16_t c) {
    return c == u' ' || c == u'\t';
}

// Keys are lower-cased so the set comparisons ignore case.
CVRMString Klein(CVRMString text) {
    MakeStringLower(text);
    return text;
}

bool IstReservierterAbschnitt(const CVRMString& name) {
    static constexpr const char16_t* kEigene[] = {
        vrmdb::kSektionOptionen,    vrmdb::kSektionKlimadaten, vrmdb::kSektionWetterdaten,
        vrmdb::kSektionBodendaten,  vrmdb::kSektionSonnendaten, vrmdb::kSektionBiboInfo,
        vrmdb::kSektionWPManager};
    for (const char16_t* sektion : kEigene)
        if (KVScompareNoCase(name, CVRMString(sektion)) == 0) return true;
    // Walks every list id from LISTE_PROJEKTE to LISTE_LAENDER, taking the ids in between as
    // contiguous.
    for (int liste = LISTE_PROJEKTE; liste <= LISTE_LAENDER; ++liste) {
        CVRMString sektion, listKey, useKey;
        GetSectionAndKeys(static_cast<TKelvoListID>(liste), sektion, listKey, useKey);
        if (KVScompareNoCase(name, sektion) == 0) return true;
    }
    return false;
}

// The values a location of the list stores in its location section, by data id.
std::vector<TKelvoDatenID> OrtsWerte(TKelvoListID liste) {
    switch (liste) {
        case LISTE_KLIMAORTE:
            return {ID_207, ID_NAT, ID_662, ID_666, ID_667, ID_668};
        case LISTE_WETTERORTE:
            return {ID_210, ID_663};
        case LISTE_BODENORTE:
            return {ID_284, ID_664};
        case LISTE_SONNENORTE:
            return {ID_48, ID_665};
        default:
            // An empty result makes IstNameZulaessig skip the collision test.
            return {};
    }
}

// The section and the lower-cased keys of a location's values.
std::pair<CVRMString, std::set<CVRMString>> OrtsSchluessel(const std::vector<TKelvoDatenID>& ids,
                                                           const CVRMString& name) {
    std::pair<CVRMString, std::set<CVRMString>> stelle;
    for (TKelvoDatenID id : ids) {
        auto [sektion, key] = CVRMdatenProvider::get().getStelle(name, id);
        // Only the last id's section is kept, so all values of a location are taken to share one
        // section.
        stelle.first = sektion;
        stelle.second.insert(Klein(key));
    }
    return stelle;
}

bool SchluesselVorhanden(const CVRMString& sektion, const CVRMString& key) {
    // A value that is not there reads as this default, which no stored value can be.
    const CVRMString fehlt(u"\x01");
    CVRMString wert;
    IGlobal::ReadIniString(sektion, key, wert, fehlt);
    return wert != fehlt;
}

bool OrtKollidiert(TKelvoListID liste, const CVRMString& name) {
    const auto ids = OrtsWerte(liste);
    const auto [sektion, eigene] = OrtsSchluessel(ids, name);
    for (const CVRMString& key : eigene)
        if (SchluesselVorhanden(sektion, key)) return true;
    CVRMStringArray orte;
    IGlobal::GetStringListe(liste, orte, 1);
    for (const CVRMString& ort : orte) {
        // Each existing location's keys are derived the same way; two names that map to one key
        // would overwrite each other's values.
        const auto andere = OrtsSchluessel(ids, ort).second;
        if (std::ranges::any_of(andere, [&](const CVRMString& key) { return eigene.contains(key); }))
            return true;
    }
    return false;
}

}  // namespace

bool IstSteuerzeichen(char16_t c) {
    return c < 0x20 || c == 0x7F;
}

bool HaeltTrennerAnfang(std::u16string_view name) {
    return name.find(TrennerAnfang()) != std::u16string_view::npos;
}

bool IstVerbotenesNamensZeichen(std::u16string_view text, std::size_t i) {
    const char16_t c = text[i];
    if (IstSteuerzeichen(c) || c == u'=' || c == u':' || c == u'\\') return true;
    // True at the character that completes the separator's first two characters, so the pair is
    // refused wherever it ends, including at the name's last character.
    if (text.substr(0, i + 1).ends_with(TrennerAnfang())) return true;
    if (c != u'[' && c != u';') return false;
    // At i 0 the range is empty, so a leading "[" or ";" is refused; "  [x" is refused at index 2,
    // while "a[x" is allowed.
    return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(i), IstLeerzeichen);
}

bool IstNameZulaessig(TKelvoListID liste, const CVRMString& name) {
    // The empty and character tests come before the reserved-section test and the file reads for
    // locations.
    if (name.empty()) return false;
    const std::u16string_view text(name);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IstVerbotenesNamensZeichen(text, i)) return false;
    if (IstReservierterAbschnitt(name)) return false;
    return OrtsWerte(liste).empty() || !OrtKollidiert(liste, name);
}
