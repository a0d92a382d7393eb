/*
 * Implements a named list of shared value pointers kept sorted by data id and searched by binary
 * search. Assignment shares the value objects of the source, while copy clones them. The database
 * key of an id comes from two static id tables that are merged once.
 */
#include "core/value/VRMwerteListe.h"

#include <algorithm>
#include <unordered_map>

#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "platform/errors/UserException.h"

namespace {

// Entries without a key are skipped; if an id appears twice, emplace keeps the first one.
std::unordered_map<uint16_t, CVRMString> baueSchluessel() {
    std::unordered_map<uint16_t, CVRMString> keys;
    for (auto table : {vrmcore::DatenIdTable19to340(), vrmcore::DatenIdTable366to1342()})
        for (const vrmcore::DatenIdEntry& e : table)
            if (e.key) keys.emplace(e.id, CVRMString(e.key));
    return keys;
}

// The key of the id; a value kept only in memory has none, and tracing it must not fail.
CVRMString dumpPrefix(uint16_t id) {
    // An id without a key, such as 1000, is traced as "1000".
    if (const vrmcore::DatenIdEntry* e = vrmcore::FindDatenId(id); e && e->key) return e->key;
    CVRMString number;
    number.Format(u"%u", static_cast<unsigned>(id));
    return number;
}

}  // namespace

CVRMwerteListe& CVRMwerteListe::operator=(const CVRMwerteListe& other) {
    // The name of the source is checked before the self-assignment test. The copied entries point
    // to the same value objects as those of the source.
    if (other.m_name.empty())
        vrmcore::ReportError(textid::kDatenFehlen, u"CVRMwerteListe::operator=");
    if (this == &other) return *this;
    m_eintraege = other.m_eintraege;
    m_name = other.m_name;
    return *this;
}

// Each value is cloned and a null entry stays null. The name is not copied, so this list keeps its
// own name.
void CVRMwerteListe::copy(const CVRMwerteListe& other) {
    if (other.m_name.empty()) vrmcore::ReportError(textid::kDatenFehlen, u"CVRMwerteListe::copy");
    if (this == &other) return;
    Eintraege clones;
    clones.reserve(other.m_eintraege.size());
    for (const auto& [id, wert] : other.m_eintraege)
        clones.emplace_back(id, wert ? std::make_shared<CVRMwert>(*wert) : nullptr);
    m_eintraege = std::move(clones);
}

void CVRMwerteListe::setName(const CVRMString& name) {
    if (name.empty()) vrmcore::ReportError(textid::kDatenFehlen, u"CVRMwerteListe::setName");
    m_name = name;
}

CVRMwerteListe::Eintraege::const_iterator CVRMwerteListe::Finde(TKelvoDatenID id) const {
    // lower_bound needs the entries sorted by ascending id, which SetAt keeps by inserting at the
    // place found. The result is the first entry whose id is not less than the one sought, so
    // callers must check that its id matches.
    return std::lower_bound(m_eintraege.begin(), m_eintraege.end(), id,
                            [](const Eintrag& e, uint16_t gesucht) { return e.first < gesucht; });
}

CVRMwerteListe::Eintraege::iterator CVRMwerteListe::Finde(TKelvoDatenID id) {
    return std::lower_bound(m_eintraege.begin(), m_eintraege.end(), id,
                            [](const Eintrag& e, uint16_t gesucht) { return e.first < gesucht; });
}

CVRMwert& CVRMwerteListe::get(TKelvoDatenID id, bool quiet) const {
    auto it = Finde(id);
    if (it == m_eintraege.end() || it->first != id) {
        // With quiet, a missing id throws without a report; otherwise it is reported. The value is
        // returned for writing even through a const list.
        if (quiet) throw platform::UserException();
        vrmcore::ReportError(textid::kFalscheKonstante, u"CVRMwerteListe::get");
    }
    if (!it->second) vrmcore::ReportError(textid::kDatenFehlen, u"CVRMwerteListe::get");
    return *it->second;
}

void CVRMwerteListe::SetAt(TKelvoDatenID id, std::shared_ptr<CVRMwert> wert) {
    auto it = Finde(id);
    // An existing id only gets its pointer replaced, so ids stay unique; with ids 10 and 30,
    // SetAt(20) inserts between them.
    if (it != m_eintraege.end() && it->first == id)
        it->second = std::move(wert);
    else
        m_eintraege.emplace(it, id, std::move(wert));
}

bool CVRMwerteListe::Lookup(TKelvoDatenID id, std::shared_ptr<CVRMwert>& wert) const {
    auto it = Finde(id);
    // Lookup returns true even when the stored pointer is null.
    if (it == m_eintraege.end() || it->first != id) return false;
    wert = it->second;
    return true;
}

void CVRMwerteListe::RemoveKey(TKelvoDatenID id) {
    auto it = Finde(id);
    if (it != m_eintraege.end() && it->first == id) m_eintraege.erase(it);
}

// Both free and clear only empty the entries; the name stays.
void CVRMwerteListe::free() {
    m_eintraege.clear();
}

void CVRMwerteListe::clear() {
    m_eintraege.clear();
}

void CVRMwerteListe::reset() {
    // Null entries are skipped here and in defval.
    for (const auto& [id, wert] : m_eintraege)
        if (wert) wert->reset();
}

void CVRMwerteListe::defval() {
    for (const auto& [id, wert] : m_eintraege)
        if (wert) wert->defval();
}

CVRMString CVRMwerteListe::dump(const char16_t* prefix) const {
    CVRMString text;
    if (prefix)
        text.Format(u"%s (%s):\n", prefix, m_name);
    else
        text.Format(u"Werteliste (%s):\n", m_name);
    for (const auto& [id, wert] : m_eintraege) {
        if (wert)
            text += wert->dump(dumpPrefix(id).c_str());
        else
            text += u"<NULL>\n";
    }
    return text;
}

void CVRMwerteListe::trace(const char16_t* prefix) const {
    (void)dump(prefix);
}

const CVRMString& CVRMwerteListe::getKey(TKelvoDatenID id) {
    // The map is built on the first call and kept for the life of the program, so the returned
    // reference stays valid; an unknown id is reported.
    static const std::unordered_map<uint16_t, CVRMString> keys = baueSchluessel();
    auto it = keys.find(id);
    if (it == keys.end())
        vrmcore::ReportError(textid::kFalscheKonstante, u"CVRMwerteListe::getKey");
    return it->second;
}
