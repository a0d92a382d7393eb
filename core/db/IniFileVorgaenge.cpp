// The write groups of a user action: every write of one action reaches the file in one
// flush, or is taken back as a whole when the flush fails.
#include <utility>
#include <vector>

#include "core/db/IniFile.h"
#include "core/text/ErrorReport.h"

void CIniFile::BeginneVorgang() {
    m_vorgaenge.emplace_back();
}

void CIniFile::BeendeVorgang(bool abschliessen) {
    if (m_vorgaenge.empty()) return;
    std::vector<Vorher> vorher = std::move(m_vorgaenge.back());
    m_vorgaenge.pop_back();
    if (!abschliessen) {
        NimmZurueck(vorher);
        return;
    }
    if (!m_vorgaenge.empty()) {
        // The enclosing level takes the sections as they were before this one changed them,
        // unless it had changed them first.
        std::vector<Vorher>& aussen = m_vorgaenge.back();
        for (Vorher& v : vorher)
            if (std::none_of(aussen.begin(), aussen.end(),
                             [&v](const Vorher& a) { return a.key == v.key; }))
                aussen.push_back(std::move(v));
        return;
    }
    std::optional<Failure> failure;
    m_gruppenEnde = true;
    if (m_flushOffen) failure = FlushQuietly({}, nullptr, nullptr);
    m_gruppenEnde = false;
    m_flushOffen = false;
    if (!failure) return;
    NimmZurueck(vorher);
    vrmcore::ReportError(failure->textId, failure->place);
}

namespace {
CIniFile::SchreibFreigabe& schreibFreigabe() {
    static CIniFile::SchreibFreigabe f;
    return f;
}
}  // namespace

CIniFile::SchreibFreigabe CIniFile::SetzeSchreibFreigabe(SchreibFreigabe freigabe) {
    return std::exchange(schreibFreigabe(), std::move(freigabe));
}

CVRMString CIniFile::FrageSchreibFreigabe() {
    return schreibFreigabe() ? schreibFreigabe()() : CVRMString();
}

// A file loaded while write groups are open (a user action that opens another database):
// what they wrote so far belongs to the file before and reaches it now; the groups go on
// with nothing to take back.
void CIniFile::SchreibeVorgaengeVorDemLaden() {
    if (m_vorgaenge.empty() && m_ausgesetzt.empty()) return;
    const std::optional<Failure> failure = SchreibeOffeneVorgaenge();
    for (auto& aussen : m_ausgesetzt)
        for (auto& v : aussen) v.clear();
    if (failure) vrmcore::ReportError(failure->textId, failure->place);
}

void CIniFile::SchreibeVorgaenge() {
    if (m_vorgaenge.empty()) return;
    m_gruppenEnde = true;  // the groups' own write
    const std::optional<Failure> failure = SchreibeOffeneVorgaenge();
    m_gruppenEnde = false;
    if (failure) vrmcore::ReportError(failure->textId, failure->place);
}

std::optional<CIniFile::Failure> CIniFile::SchreibeOffeneVorgaenge() {
    std::vector<std::vector<Vorher>> offen = std::move(m_vorgaenge);
    m_vorgaenge.clear();
    std::optional<Failure> failure;
    if (m_flushOffen && !m_path.empty()) failure = FlushQuietly({}, nullptr, nullptr);
    m_flushOffen = false;
    if (failure)
        for (auto it = offen.rbegin(); it != offen.rend(); ++it) NimmZurueck(*it);
    for (auto& v : offen) v.clear();
    m_vorgaenge = std::move(offen);
    return failure;
}

bool CIniFile::SetzeVorgaengeAus() {
    if (m_vorgaenge.empty() || m_flushOffen) return false;
    if (std::any_of(m_vorgaenge.begin(), m_vorgaenge.end(),
                    [](const std::vector<Vorher>& v) { return !v.empty(); }))
        return false;
    m_ausgesetzt.push_back(std::move(m_vorgaenge));
    m_vorgaenge.clear();
    return true;
}

void CIniFile::NimmVorgaengeWieder() {
    if (m_ausgesetzt.empty()) return;
    // Groups the loop left open stay the innermost.
    std::vector<std::vector<Vorher>> innen = std::move(m_vorgaenge);
    m_vorgaenge = std::move(m_ausgesetzt.back());
    m_ausgesetzt.pop_back();
    for (auto& v : innen) m_vorgaenge.push_back(std::move(v));
}

void CIniFile::MerkeVorher(std::u16string_view sectionKey) {
    if (m_vorgaenge.empty()) return;
    std::vector<Vorher>& vorher = m_vorgaenge.back();
    if (std::any_of(vorher.begin(), vorher.end(),
                    [sectionKey](const Vorher& v) { return v.key == sectionKey; }))
        return;
    const size_t at = FindSectionPosition(sectionKey);
    if (at == IniKeyIndex::npos)
        vorher.push_back({CVRMString(sectionKey), std::nullopt, m_sections.size()});
    else
        vorher.push_back({CVRMString(sectionKey), m_sections[at], at});
}

// Sections are put back as they were. A failed flush may have renewed the image from what
// is taken back, so the next flush writes the whole image anew.
void CIniFile::NimmZurueck(std::vector<Vorher>& vorher) {
    if (vorher.empty()) return;
    Geaendert();
    m_imageWhole = false;
    for (auto it = vorher.rbegin(); it != vorher.rend(); ++it) {
        const size_t at = FindSectionPosition(it->key);
        if (it->section && at != IniKeyIndex::npos) {
            m_sections[at] = std::move(*it->section);
            continue;
        }
        if (at != IniKeyIndex::npos)
            m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(at));
        else if (it->section)
            m_sections.insert(
                m_sections.begin() + static_cast<std::ptrdiff_t>(
                                         std::min(it->position, m_sections.size())),
                std::move(*it->section));
        m_sectionIndex.rebuild(m_sections.size(), [this](size_t pos) -> std::u16string_view {
            return m_sections[pos].key;
        });
    }
    vorher.clear();
}

