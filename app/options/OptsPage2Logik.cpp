/*
 * Loads the location and tariff lists and the country list, reads the stored defaults, and writes
 * the page's choices back as options. Init fills the offered lists and derives m_land and
 * m_angezeigt from the stored country number and the stored text of bracketed codes. Apply stores
 * the choices and refreshes those same members. Init must run before Apply or LaenderText, because
 * both read the country vectors that Init fills.
 */
#include "app/options/OptsPage2Logik.h"

#include <algorithm>

#include "app/options/OptsZugriff.h"
#include "core/db/Lists.h"
#include "core/db/TextCompare.h"
#include "core/text/TextIdConstants.h"
#include "core/value/VRMdatenProvider.h"
#include "evaluation/binding/LaenderListe.h"
#include "model/app/OptionIds.h"

namespace {

// Init and LaenderText both wrap codes this way, so a code matches a piece of the stored text only
// in this form.
CVRMString InKlammern(const CVRMString& kuerzel) {
    CVRMString text;
    text.Format(textid::kFormatKlammer, kuerzel);
    return text;
}

// The bracketed pieces "(...)" of a text, in order.
std::vector<CVRMString> Klammerteile(std::u16string_view text) {
    std::vector<CVRMString> teile;
    // Each piece runs from a '(' to the next ')', with both brackets kept. A '(' with no later ')'
    // ends the search: "(D)(AT)(CH" gives "(D)" and "(AT)".
    size_t start = text.find(u'(');
    while (start != std::u16string_view::npos) {
        const size_t ende = text.find(u')', start);
        if (ende == std::u16string_view::npos) break;
        teile.emplace_back(text.substr(start, ende - start + 1));
        start = text.find(u'(', ende);
    }
    return teile;
}

}  // namespace

void COptsPage2Logik::Init() {
    CVRMdatenProvider& store = CVRMdatenProvider::get();
    store.getListe(m_klimaorte, LISTE_KLIMAORTE, true, nullptr, true);
    store.getListe(m_tarife, LISTE_TARIFE, true, nullptr, true);

    const COptionsManager& o = m_umgebung.GetOptionsManager();
    m_klimaort = opts::Text(o, OPT_DEF_KLIMAORT);
    m_tarif = opts::Text(o, OPT_DEF_TARIF);
    m_laenderAnzeige = opts::Text(o, OPT_KLAND_ANZ);

    GetLaenderListe(m_laenderNamen, m_laenderNummern, m_laenderKuerzel,
                    m_umgebung.GetTovrelSchalter() != 0);
    const int32_t standardLand = opts::Zahl(o, OPT_DEF_KLAND);
    m_land = -1;
    // There is one flag per listed country, and each starts as false.
    m_angezeigt.assign(m_laenderNummern.size(), false);
    // The first entry with the stored country number wins; when no entry matches, m_land stays -1.
    for (size_t i = 0; i < m_laenderNummern.size(); ++i) {
        if (static_cast<int64_t>(m_laenderNummern[i]) == standardLand && m_land < 0)
            m_land = static_cast<int>(i);
        // A country counts as shown when its bracketed code occurs anywhere in the stored text.
        m_angezeigt[i] = m_laenderAnzeige.Find(InKlammern(m_laenderKuerzel[i])) >= 0;
    }
}

std::optional<CVRMString> COptsPage2Logik::Eintrag(const CVRMStringArray& liste,
                                                  const CVRMString& text) {
    // A linear search without case. Of entries that differ only in case, the earlier one is
    // returned, in the list's spelling.
    const auto it = std::ranges::find_if(
        liste, [&text](const CVRMString& name) { return KVScompareNoCase(name, text) == 0; });
    if (it == liste.end()) return std::nullopt;
    return *it;
}

CVRMString COptsPage2Logik::LaenderText(const std::vector<bool>& gewaehlt) const {
    std::vector<CVRMString> neu;
    // The loop stops at the shorter of the country list and the flags, so extra flags are ignored
    // and missing flags count as not chosen.
    for (size_t i = 0; i < m_laenderNummern.size() && i < gewaehlt.size(); ++i) {
        if (!gewaehlt[i]) continue;
        const CVRMString teil =
            InKlammern(CVRMdatenProvider::get().getLandKuerzel(m_laenderNummern[i]));
        // A code already collected is skipped, so two chosen countries with the same code add it
        // once.
        if (std::find(neu.begin(), neu.end(), teil) == neu.end()) neu.push_back(teil);
    }
    CVRMString text;
    // Stored pieces that are still chosen come first, in their stored order, and each is taken out
    // of neu. A stored piece no longer chosen is dropped. Example: stored "(B)(A)" with A, B and C
    // chosen gives "(B)(A)" and then "(C)".
    for (const CVRMString& teil : Klammerteile(m_laenderAnzeige)) {
        const auto it = std::find(neu.begin(), neu.end(), teil);
        if (it == neu.end()) continue;
        text += teil;
        neu.erase(it);
    }
    for (const CVRMString& teil : neu) text += teil;
    return text;
}

void COptsPage2Logik::Apply(const CVRMString& klimaort, const CVRMString& tarif, int land,
                            const std::vector<bool>& gewaehlt) {
    COptionsManager& o = m_umgebung.GetOptionsManager();
    o.SetStringWert(OPT_DEF_KLIMAORT, &klimaort);
    o.SetStringWert(OPT_DEF_TARIF, &tarif);
    // An index of -1, or one past the list, leaves the stored default country as it is.
    if (land >= 0 && static_cast<size_t>(land) < m_laenderNummern.size())
        o.SetLongWert(OPT_DEF_KLAND, static_cast<int32_t>(m_laenderNummern[static_cast<size_t>(land)]));
    // This runs before m_laenderAnzeige is replaced, because LaenderText orders by the old stored
    // text.
    const CVRMString anzeige = LaenderText(gewaehlt);
    o.SetStringWert(OPT_KLAND_ANZ, &anzeige);
    m_klimaort = klimaort;
    m_tarif = tarif;
    m_laenderAnzeige = anzeige;
    // When -1 was passed, the previous index is kept, matching the option that was left unchanged.
    m_land = land >= 0 ? land : m_land;
    m_angezeigt = gewaehlt;
}
