// The value store: its life, filling from the cache and saving.
#include "core/value/VRMdatenProvider.h"

#include <algorithm>

#include "core/text/ErrorReport.h"
#include "core/value/AbweichendeWerte.h"
#include "core/value/DatenBereich.h"
#include "platform/errors/UserException.h"

namespace {

// An empty section or record name never comes from the user: it is a program error.
void pruefeSection(const CVRMString& section) {
    if (section.empty()) vrmcore::ReportError(0, std::u16string_view());
}

}  // namespace

CVRMdatenProvider* CVRMdatenProvider::m_pVRMdatenProvider = nullptr;

CVRMdatenProvider& CVRMdatenProvider::get() {
    if (!m_pVRMdatenProvider) {
        m_pVRMdatenProvider = new CVRMdatenProvider();
        m_pVRMdatenProvider->init();
    }
    return *m_pVRMdatenProvider;
}

void CVRMdatenProvider::remove() {
    if (!m_pVRMdatenProvider) return;
    for (auto& [section, liste] : m_pVRMdatenProvider->m_cache) liste->free();
    m_pVRMdatenProvider->m_cache.clear();
    // A new store reads every value again: what the old one noted and did not tell goes.
    abweichend::VergissAb(0);
    delete m_pVRMdatenProvider;
    m_pVRMdatenProvider = nullptr;
}

void CVRMdatenProvider::init() {
    m_fabrik.init();
    m_db.init();
}

void CVRMdatenProvider::fill(IDatenConsumer& consumer, const CVRMString& section) {
    pruefeSection(section);
    const std::size_t ab = abweichend::Anzahl();
    CWordArray ids;
    consumer.GetDatenIDs(ids);
    // Read in the order of the ids, each once, as the deviations found are told.
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    CVRMwerteListe werte(section);
    const auto gecacht = m_cache.find(section);
    CVRMwerteListe* liste = gecacht == m_cache.end() ? nullptr : gecacht->second.get();
    try {
        for (uint16_t id : ids)
            werte.SetAt(static_cast<TKelvoDatenID>(id),
                        getOrCreateWert(section, static_cast<TKelvoDatenID>(id), liste));
        consumer.init(werte);
    } catch (const platform::UserException&) {
        // What was read stands in the cache and will not be read, nor told, again.
        abweichend::ZeigeOffene(section, ab);
        throw;
    }
    abweichend::ZeigeOffene(section, ab);
}

const CVRMwerteListe& CVRMdatenProvider::getWerte(const CVRMString& section) {
    return cacheListe(section);
}

void CVRMdatenProvider::resetWerte(const CVRMString& section) {
    auto it = m_cache.find(section);
    if (it != m_cache.end()) it->second->reset();
}

void CVRMdatenProvider::forget(const CVRMString& section) {
    m_cache.erase(section);
}

CVRMwerteListe& CVRMdatenProvider::cacheListe(const CVRMString& section) {
    auto& liste = m_cache[section];
    if (!liste) liste = std::make_unique<CVRMwerteListe>(section);
    return *liste;
}

// The value is made and read before it enters the cache, so that a failure leaves the
// cache as it was. `liste` is the section's list in the cache, null until it has one: a
// record's values look it up once, not once each.
std::shared_ptr<CVRMwert> CVRMdatenProvider::getOrCreateWert(const CVRMString& section,
                                                             TKelvoDatenID id,
                                                             CVRMwerteListe*& liste) {
    std::shared_ptr<CVRMwert> wert;
    if (liste && liste->Lookup(id, wert) && wert) return wert;
    wert = CVRMwertFabrik::createWert(id);
    if (wert->isPersistent()) LeseGeprueft(m_db, section, CVRMwerteListe::getKey(id), id, *wert);
    if (!liste) liste = &cacheListe(section);
    liste->SetAt(id, wert);
    return wert;
}

// A failure has been reported where it arose (the refused record, the number that cannot
// be stored): the save adds no box of its own to it.
void CVRMdatenProvider::save(const CVRMwerteListe& werte, bool flush) {
    const CVRMString& section = werte.getName();
    pruefeSection(section);
    for (const auto& [id, wert] : werte)
        if (wert) save(section, static_cast<TKelvoDatenID>(id), *wert, false);
    if (flush) persist();
}

// A value whose stored text was no number is not written while it holds the default used in
// its place: the file keeps that text until the user enters a value.
void CVRMdatenProvider::save(const CVRMString& section, TKelvoDatenID id, CVRMwert& wert,
                             bool flush) {
    if (wert.istUnlesbar() && !wert.changed()) return;
    if (wert.isPersistent()) {
        pruefeSection(section);
        m_db.writeWert(section, CVRMwerteListe::getKey(id), wert, false);
        merkeVorher(section, id, wert);
        wert.change();
        wert.setUnlesbar(false);
        if (flush) persist();
    } else {
        wert.change();
    }
}

void CVRMdatenProvider::persist() {
    m_db.makePersistent();
}

void CVRMdatenProvider::beginVorgang() {
    m_vorgaenge.emplace_back();
}

void CVRMdatenProvider::endVorgang(bool abschliessen) {
    if (m_vorgaenge.empty()) return;
    std::vector<Gespeichert> gespeichert = std::move(m_vorgaenge.back());
    m_vorgaenge.pop_back();
    if (abschliessen) {
        if (m_vorgaenge.empty()) return;
        std::vector<Gespeichert>& aussen = m_vorgaenge.back();
        for (Gespeichert& g : gespeichert)
            if (std::none_of(aussen.begin(), aussen.end(),
                             [&g](const Gespeichert& a) { return a.wert == g.wert; }))
                aussen.push_back(std::move(g));
        return;
    }
    nimmZurueck(gespeichert);
}

void CVRMdatenProvider::vorgaengeGeschrieben(bool geschrieben) {
    for (auto it = m_vorgaenge.rbegin(); it != m_vorgaenge.rend(); ++it) {
        if (!geschrieben) nimmZurueck(*it);
        it->clear();
    }
}

// The cache holds what the file holds again: the program computes with the stored values,
// and the page that saved keeps the user's entries on screen, unsaved.
void CVRMdatenProvider::nimmZurueck(const std::vector<Gespeichert>& gespeichert) {
    for (auto it = gespeichert.rbegin(); it != gespeichert.rend(); ++it) {
        *it->wert = it->vorher;
        it->wert->reset();
    }
}

void CVRMdatenProvider::setzeVorgaengeAus() {
    m_ausgesetzt.push_back(std::move(m_vorgaenge));
    m_vorgaenge.clear();
}

void CVRMdatenProvider::nimmVorgaengeWieder() {
    if (m_ausgesetzt.empty()) return;
    std::vector<std::vector<Gespeichert>> innen = std::move(m_vorgaenge);
    m_vorgaenge = std::move(m_ausgesetzt.back());
    m_ausgesetzt.pop_back();
    for (auto& g : innen) m_vorgaenge.push_back(std::move(g));
}

// Only the cache's own values are noted: they outlive the save, and they are what the
// pages show and compare.
void CVRMdatenProvider::merkeVorher(const CVRMString& section, TKelvoDatenID id,
                                    const CVRMwert& wert) {
    if (m_vorgaenge.empty()) return;
    const auto liste = m_cache.find(section);
    std::shared_ptr<CVRMwert> cached;
    if (liste == m_cache.end() || !liste->second->Lookup(id, cached) || cached.get() != &wert)
        return;
    std::vector<Gespeichert>& gespeichert = m_vorgaenge.back();
    if (std::none_of(gespeichert.begin(), gespeichert.end(),
                     [&cached](const Gespeichert& g) { return g.wert == cached; }))
        gespeichert.push_back({cached, wert});
}
