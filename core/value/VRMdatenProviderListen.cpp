// Lists of the value store: names of records with their show, country and kind filters,
// and the countries of the country list.
#include <algorithm>
#include <exception>

#include "core/db/Global.h"
#include "core/db/TextCompare.h"
#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "core/value/AbweichendeWerte.h"
#include "core/value/VRMdatenProvider.h"

namespace {

// The two text ids of the one report that getListe gives when reading a list throws.
constexpr unsigned kNichtGeladen = 3112;       // "Required data not loaded"
constexpr unsigned kListeAusDatenbank = 3412;  // "List from database"
// getLandKuerzel(uint32_t) turns these two numbers into kAlle and kSonst without reading the
// country list, and filtereLand treats those two words as "keep all" and "no known country".
constexpr uint32_t kAlleLaender = 99;
constexpr uint32_t kSonstigeLaender = 0;
const CVRMString kAlle = u"alle";
const CVRMString kSonst = u"sonst";

// The show flag of a kind of location; 0 for lists that have none.
uint16_t anzeigeId(TKelvoListID list) {
    // Only the four location lists have a show flag. Any other list yields 0, which filtereAnzeige
    // takes as no filter and the land and kind overload of getListe takes as no narrowing at all.
    switch (list) {
        case LISTE_KLIMAORTE:
            return ID_662;
        case LISTE_BODENORTE:
            return ID_664;
        case LISTE_WETTERORTE:
            return ID_663;
        case LISTE_SONNENORTE:
            return ID_665;
        default:
            return 0;
    }
}

// Keeps the names for which keep is true, in their order, by erasing the others in place; keep is
// called once per name.
template <class Keep>
void behalte(CVRMStringArray& namen, Keep keep) {
    std::erase_if(namen, [&](const CVRMString& name) { return !keep(name); });
}

// An entry of the country list is "number#name#code"; anything else is no country.
bool istLandEintrag(const CVRMString& eintrag) {
    // The entry needs at least two '#', the first before the last: "12#Name#XY" passes, while
    // "12#Name" fails because its first and last '#' are the same one.
    const int erstes = eintrag.Find(u'#');
    return erstes >= 0 && eintrag.ReverseFind(u'#') > erstes;
}

}  // namespace

bool CVRMdatenProvider::istInListe(TKelvoListID list, const CVRMString& name) {
    // The whole list with the library, with no name filter and no show filter, is built on every
    // call and then searched.
    CVRMStringArray namen;
    getListe(namen, list, true);
    return NameEnthalten(namen, name) != 0;
}

void CVRMdatenProvider::getListe(CVRMStringArray& out, TKelvoListID list, bool withBibo,
                                 const CVRMStringArray* filter, bool showFilter) {
    // out is emptied first, so it stays empty when the read of the lists throws. Only
    // std::exception is caught and turned into one report.
    try {
        out.clear();
        CVRMStringArray userListe, ganzeListe;
        IGlobal::GetStringListe(list, userListe, ganzeListe, filter);
        // Both lists are always fetched; withBibo only chooses which one is kept.
        out = withBibo ? ganzeListe : userListe;
        if (showFilter) filtereAnzeige(out, list);
    } catch (const std::exception&) {
        vrmcore::ReportError(kNichtGeladen, kListeAusDatenbank);
    }
}

// Each location's flag is read on its own: a damaged one is read as its default and told
// once, in one box after the list, and stops neither the list nor another location.
void CVRMdatenProvider::filtereAnzeige(CVRMStringArray& namen, TKelvoListID list) {
    const uint16_t id = anzeigeId(list);
    if (id == 0) return;
    // The collector lives until the function returns, which is after the flag of every name has
    // been read.
    const abweichend::CSammlung sammlung;
    behalte(namen, [&](const CVRMString& name) {
        // getWert answers from its direct cache while the database's change count stands still, so
        // asking for the same flag again costs no new read.
        return getWert(name, static_cast<TKelvoDatenID>(id)).GetBoolVal();
    });
}

void CVRMdatenProvider::getListe(CVRMStringArray& out, TKelvoListID list, const CVRMString& land,
                                 int art, bool withBibo, const CVRMStringArray* filter,
                                 bool showFilter) {
    // The list comes back already show-filtered. For lists without a show flag, land and art are
    // ignored.
    getListe(out, list, withBibo, filter, showFilter);
    if (anzeigeId(list) == 0) return;
    filtereLand(out, land);
    // An art outside 0 to 9, such as -1 or 10, keeps every name; an art of 3 keeps only the names
    // whose first digit ErsteZiffer gives as 3.
    if (art >= 0 && art <= 9)
        behalte(out, [&](const CVRMString& name) { return ErsteZiffer(name) == art; });
}

void CVRMdatenProvider::filtereLand(CVRMStringArray& namen, const CVRMString& land) {
    if (land == kAlle) return;
    if (land == kSonst) {
        CVRMStringArray laender, kuerzel;
        std::vector<uint32_t> nummern;
        // The country list is read again on each call, with the library and the show filter.
        getKlimaLaender(laender, nummern, kuerzel);
        behalte(namen, [&](const CVRMString& name) {
            return IGlobal::getLandVonOrt(name, kuerzel) == -1;
        });
        return;
    }
    // Any other land keeps the names that contain the code as textid::kFormatKlammer formats it.
    CVRMString muster;
    muster.Format(textid::kFormatKlammer, land);
    behalte(namen, [&](const CVRMString& name) { return name.Find(muster) >= 0; });
}

int CVRMdatenProvider::addToListe(TKelvoListID list, const CVRMString& name) {
    // An empty name is reported before anything is written.
    if (name.empty()) vrmcore::ReportError(0, std::u16string_view());
    CVRMString section, listKey, useKey;
    // The name is added under the section and list key that GetSectionAndKeys gives for the list.
    GetSectionAndKeys(list, section, listKey, useKey);
    return IGlobal::AddValueToSection(section, listKey, name, 1);
}

void CVRMdatenProvider::getKlimaLaender(CVRMStringArray& namen, std::vector<uint32_t>& nummern,
                                        CVRMStringArray& kuerzel, const CVRMStringArray* filter) {
    // All three outputs are cleared and then filled in step, so index i in each refers to the same
    // entry. Entries that fail istLandEintrag are skipped, so the indexes count only the kept
    // entries.
    namen.clear();
    nummern.clear();
    kuerzel.clear();
    CVRMStringArray eintraege;
    getListe(eintraege, LISTE_LAENDER, true, filter, true);
    for (const CVRMString& eintrag : eintraege) {
        if (!istLandEintrag(eintrag)) continue;
        uint32_t nummer = 0;
        CVRMString name, code;
        ZerlegeLandEintrag(eintrag, nummer, name, code);
        nummern.push_back(nummer);
        namen.push_back(name);
        kuerzel.push_back(code);
    }
}

CVRMString CVRMdatenProvider::getLandKuerzel(uint32_t nummer) {
    if (nummer == kAlleLaender) return kAlle;
    if (nummer == kSonstigeLaender) return kSonst;
    CVRMStringArray namen, kuerzel;
    std::vector<uint32_t> nummern;
    getKlimaLaender(namen, nummern, kuerzel);
    // When two entries share a number, the first one wins; a number not found gives an empty
    // string.
    auto it = std::ranges::find(nummern, nummer);
    return it == nummern.end() ? CVRMString() : kuerzel[it - nummern.begin()];
}

CVRMString CVRMdatenProvider::getLandKuerzel(const CVRMString& ort) {
    CVRMStringArray namen, kuerzel;
    std::vector<uint32_t> nummern;
    getKlimaLaender(namen, nummern, kuerzel);
    // getLandVonOrt gives an index into kuerzel; a negative index means no known code was found.
    const int index = IGlobal::getLandVonOrt(ort, kuerzel);
    return index < 0 ? kSonst : kuerzel[index];
}
