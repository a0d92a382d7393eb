// The combined heat source: building its sources from the record, adding and removing the
// second, saving, the operating-mode predicates and the short text.
#include "model/source/KombiWQuelle2.h"

#include <array>
#include <exception>

#include "core/db/Global.h"
#include "core/db/TextIds.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/VRMdatenProvider.h"
#include "model/errors/Fehler.h"
#include "model/source/QuellArtBetriebsweise.h"

namespace {

constexpr unsigned kNichtErweiterbar = 3346;  // "This heat source is not extendable."
constexpr unsigned kNummerFormat = 3360;      // "_(%i)"

// The suffix of source 1 or 2, made again only when the language's format is another: a
// year asks for its sources many times, and a format each time cost more than the search.
const CVRMString& Kennung(int nummer) {
    thread_local CVRMString format;
    thread_local std::array<CVRMString, 2> kennungen;
    const CVRMString* text = CResManager::findLangText(kNummerFormat);
    const std::u16string_view aktuell = text ? std::u16string_view(*text) : std::u16string_view();
    if (kennungen[0].empty() || aktuell != format) {
        format = aktuell;
        kennungen = {CKombiWQuelle2::Nummer(1), CKombiWQuelle2::Nummer(2)};
    }
    return kennungen[static_cast<size_t>(nummer - 1)];
}

}  // namespace

void CKombiWQuelle2::GetDatenIDs(CWordArray& ids) {
    ids.insert(ids.end(), {ID_KQuelle1, ID_KQuelle2});
}

void CKombiWQuelle2::init(const CVRMwerteListe& werte) {
    if (werte.IsEmpty()) ThrowFehler(textid::kDatenFehlen, u"CKombiWQuelle2::init(1)");
    try {
        // Only the sources go: the links may be the very values of `werte`.
        m_quellen.clear();
        m_werte = werte;
        ErzeugeWQuellen();
        if (m_quellen.empty()) ThrowFehler(0, nullptr);
    } catch (const std::exception&) {
        ThrowFehler(textid::kNichtInitialisiert, werte.getName());
    }
}

void CKombiWQuelle2::reset() {
    m_quellen.clear();
    std::shared_ptr<CVRMwert> wert;
    for (TKelvoDatenID id : {ID_KQuelle1, ID_KQuelle2})
        if (m_werte.Lookup(id, wert) && wert) *wert = u"";
}

void CKombiWQuelle2::Vergiss() {
    m_quellen.clear();
    m_einzelQuelle = false;
    m_werte.clear();
}

bool CKombiWQuelle2::IstGueltig() const {
    return !m_werte.getName().IsEmpty() && !m_werte.IsEmpty();
}

CVRMString CKombiWQuelle2::Nummer(int nummer) {
    CVRMString text;
    text.Format(kNummerFormat, nummer);
    return text;
}

void CKombiWQuelle2::FuegeEin(const CVRMString& name) {
    auto quelle = std::make_unique<CWQuelle2>();
    CVRMdatenProvider::get().fill(*quelle, name);
    m_quellen[name] = std::move(quelle);
}

void CKombiWQuelle2::ErzeugeWQuellen() {
    const CVRMString& name = m_werte.getName();
    m_einzelQuelle = CVRMdatenProvider::get().istWertVorhanden(name, ID_QuellMediumIdx) != 0;
    if (m_einzelQuelle) {
        FuegeEin(name);
        m_werte.get(ID_KQuelle1) = name;
        return;
    }
    for (TKelvoDatenID id : {ID_KQuelle1, ID_KQuelle2}) {
        const CVRMString quelle = m_werte.get(id).GetStringVal();
        // A second source whose record is gone (a hand edit, a file cut short; the load
        // told it) is none: the project computes with its first, and may add a new second.
        if (quelle.IsEmpty() || (id == ID_KQuelle2 && !IGlobal::HatSatz(quelle))) continue;
        FuegeEin(quelle);
    }
}

CWQuelle2* CKombiWQuelle2::GetWQuelle(int nummer) {
    if (nummer != 1 && nummer != 2) ThrowFehler(0, nullptr);
    // The source its link names, whatever the record is called; else the one whose name
    // carries the number.
    if (std::shared_ptr<CVRMwert> link; !m_einzelQuelle && m_werte.Lookup(nummer == 1 ? ID_KQuelle1 : ID_KQuelle2, link) && link)
        if (const auto it = m_quellen.find(link->GetStringVal()); it != m_quellen.end() && it->second)
            return it->second.get();
    const CVRMString& kennung = Kennung(nummer);
    for (const auto& [name, quelle] : m_quellen) {
        if (name.find(kennung) == std::u16string::npos) continue;
        if (!quelle) ThrowFehler(0, nullptr);
        return quelle.get();
    }
    return nullptr;
}

CWQuelle2* CKombiWQuelle2::GetErsteWQuelle() {
    if (m_quellen.empty())
        ThrowFehler(textid::kKeineErgebnisse, u"KombiWQuelle2::GetErsteWQuelle1");
    if (CWQuelle2* quelle = GetWQuelle(1)) return quelle;
    CWQuelle2* erste = m_quellen.begin()->second.get();
    if (!erste) ThrowFehler(textid::kKeineErgebnisse, u"KombiWQuelle2::GetErsteWQuelle2");
    return erste;
}

CWQuelle2* CKombiWQuelle2::GetZweiteWQuelle() {
    if (m_quellen.size() < 2)
        ThrowFehler(textid::kKeineErgebnisse, u"KombiWQuelle2::GetZweiteWQuelle1");
    if (m_einzelQuelle) ThrowFehler(textid::kKeineErgebnisse, u"KombiWQuelle2::GetZweiteWQuelle2");
    CWQuelle2* zweite = GetWQuelle(2);
    if (!zweite) ThrowFehler(textid::kKeineErgebnisse, u"KombiWQuelle2::GetZweiteWQuelle3");
    return zweite;
}

bool CKombiWQuelle2::IstZweiteWQuelleMoeglich() {
    if (m_einzelQuelle || m_quellen.size() >= 2) return false;
    if (m_quellen.empty()) return true;
    const int art = GetErsteWQuelle()->GetWert(ID_QuellMediumIdx).GetIntVal();
    return art == quellart::kSonde || art == quellart::kFlachkollektor ||
           art == quellart::kKollektorForm2;
}

void CKombiWQuelle2::ErzeugeWQuellenName(int nummer, CVRMString& name, TKelvoDatenID& id) {
    if (nummer < 0 || nummer > 2 || (m_einzelQuelle && nummer == 2)) ThrowFehler(0, nullptr);
    if (m_einzelQuelle) {
        name = m_werte.getName();
        id = ID_KQuelle1;
        return;
    }
    if (nummer == 0) nummer = m_quellen.empty() ? 1 : 2;
    name = m_werte.getName() + Nummer(nummer);
    id = nummer == 1 ? ID_KQuelle1 : ID_KQuelle2;
}

CWQuelle2* CKombiWQuelle2::AddWQuelle() {
    if (!IstZweiteWQuelleMoeglich()) ThrowFehler(kNichtErweiterbar, m_werte.getName());
    CVRMString name;
    TKelvoDatenID id = ID_KQuelle1;
    ErzeugeWQuellenName(0, name, id);
    auto quelle = std::make_unique<CWQuelle2>();
    CVRMdatenProvider::get().fill(*quelle, name);
    m_werte.get(id) = name;
    CWQuelle2* neu = quelle.get();
    m_quellen[name] = std::move(quelle);
    SaveDaten();
    neu->Speichern(true);
    return neu;
}

void CKombiWQuelle2::LoescheZweiteWQuelle() {
    if (m_quellen.size() < 2) return;
    const CVRMString& kombi = m_werte.getName();
    const CVRMString name2 = kombi + Nummer(2);
    IGlobal::DeleteSection(name2, 0);
    // The link goes from the record on disk at once, or the source would come back with
    // the next load.
    IGlobal::DeleteValueInSection(kombi, name2, 0);
    CVRMwert& link = m_werte.get(ID_KQuelle2);
    link = u"";
    CVRMdatenProvider::get().save(kombi, ID_KQuelle2, link, true);
    const auto eintrag = m_quellen.find(name2);
    if (eintrag == m_quellen.end()) return;
    // The value store keeps the values of the record by name: a later second source starts
    // from the defaults, not from the removed one.
    if (eintrag->second) eintrag->second->VerwerfeWerte();
    m_quellen.erase(eintrag);
}

void CKombiWQuelle2::SaveDaten() {
    CVRMdatenProvider::get().save(m_werte, true);
    if (m_quellen.empty()) return;
    GetErsteWQuelle()->Speichern(true);
    if (m_quellen.size() > 1) GetZweiteWQuelle()->Speichern(true);
}

void CKombiWQuelle2::ResetWQuellen() {
    for (auto& [name, quelle] : m_quellen)
        if (quelle) quelle->Reset();
}

int CKombiWQuelle2::BetrWeise(const char16_t* ort) {
    if (!IstGueltig()) ThrowFehler(textid::kNichtInitialisiert, ort);
    return GetErsteWQuelle()->GetWert(ID_BetrWeiseIdx).GetIntVal();
}

int CKombiWQuelle2::GetDimPunktTemp() {
    if (!IstGueltig()) ThrowFehler(textid::kNichtInitialisiert, u"CKombiWQuelle2::GetDimPunktTemp");
    return GetErsteWQuelle()->GetWert(ID_DimPunktTemp).GetIntVal();
}

bool CKombiWQuelle2::IstMonoEnergetisch() {
    return betrweise::IstMonoEnergetisch(BetrWeise(u"CKombiWQuelle2::IstMonoEnergetisch"));
}
bool CKombiWQuelle2::IstBiValent() {
    return betrweise::IstBivalent(BetrWeise(u"CKombiWQuelle2::IstBiValent"));
}
bool CKombiWQuelle2::IstMonoValent() {
    return betrweise::IstMonoValent(BetrWeise(u"CKombiWQuelle2::IstMonoValent"));
}
bool CKombiWQuelle2::IstMonoBiParallel() {
    return betrweise::IstParallel(BetrWeise(u"CKombiWQuelle2::IstMonoBiParallel"));
}
bool CKombiWQuelle2::IstMonoBiAlternativ() {
    return betrweise::IstAlternativ(BetrWeise(u"CKombiWQuelle2::IstMonoBiAlternativ"));
}
bool CKombiWQuelle2::IstMitRLanhebung() {
    return betrweise::IstMitRLanhebung(BetrWeise(u"CKombiWQuelle2::IstMitRLanhebung"));
}

CVRMString CKombiWQuelle2::GetKurzInfo() {
    if (m_quellen.empty()) return CVRMString();
    const int art = GetErsteWQuelle()->GetWert(ID_QuellMediumIdx).GetIntVal();
    if (art < 0 || art >= quellart::kAnzahl)
        ThrowFehler(textid::kFalscheKonstante, u"CKombiWQuelle2::GetKurzInfo");
    CVRMString text;
    text.Format(3544u, CVRMString(getQuellArtIDS(art), nullptr));  // "%s"
    return text;
}
