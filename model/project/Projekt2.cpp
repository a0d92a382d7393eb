// Loading, values, completeness and the library guard of the project.
#include "model/project/Projekt2.h"
#include "model/project/KomponenteImSpeicher.h"

#include <algorithm>
#include <exception>

#include "core/db/Global.h"
#include "core/text/TextIdConstants.h"
#include "core/value/SpeicherVorgang.h"
#include "core/value/VRMdatenProvider.h"
#include "model/app/KelvoAppServices.h"
#include "model/data/NeuesObjekt.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/messagebox/MessageBox.h"

namespace {

constexpr unsigned kBiboProjekt = 4295;  // "This is a project from the program database..."

}  // namespace

void CProjekt2::GetDatenIDs(CWordArray& ids) {
    // Appends to ids without clearing it, so ids already in the array stay.
    ids.insert(ids.end(), {ID_Notiz,
                           ID_Haus,
                           ID_WPumpe,
                           ID_WQuelle,
                           ID_Tarif,
                           ID_Solar,
                           ID_Kuehl,
                           ID_Lueft,
                           ID_AnzahlWP,
                           ID_BerechneTAnteile,
                           ID_TAnteil1,
                           ID_TAnteil2,
                           ID_StromAbtauen,
                           ID_ZKostenWP,
                           ID_ZKostenOel,
                           ID_ZKostenGas,
                           ID_ZKostenNSp,
                           ID_ZKostenEDi,
                           ID_ZKostenFBS,
                           ID_ZKostenZET,
                           ID_LaufzeitHUP,
                           ID_LeistungSP2,
                           ID_LeistungHUP2,
                           ID_TempDiffVerdampf2,
                           ID_TempDiffVerfluess2,
                           ID_GerAufstellung,
                           ID_WaeVerteilung,
                           ID_WawaBereitung,
                           ID_SolarPumpe,
                           ID_Wirtschaft,
                           ID_HeizsystemJN,
                           ID_VergleichJahre,
                           ID_Zinssatz,
                           ID_Steigerung,
                           ID_BKostenDaten,
                           ID_BerechAT,
                           ID_LeistHUPk,
                           ID_LaufHUPk,
                           ID_Rleist,
                           ID_Rlauf,
                           ID_TDR,
                           ID_PSV,
                           ID_PBV,
                           ID_VPF,
                           ID_VKI,
                           ID_WTM,
                           ID_VOV,
                           ID_ZKWTV2});
}

void CProjekt2::init(const CVRMwerteListe& werte) {
    try {
        // An empty list fails before anything is taken over.
        if (werte.IsEmpty()) ThrowFehler(textid::kDatenFehlen, u"CProjekt2::init(1)");
        m_werte = werte;
        SetzeVorgaben();
        // Throws only to reach the catch below: a project without a consumer name is reported as
        // not initialised, like any failure in SetzeVorgaben.
        if (getConsumerName().IsEmpty()) ThrowFehler(0, u"");
    } catch (const std::exception&) {
        // Every failure ends as the not-initialised error with the list's name, not the first
        // error's message.
        ThrowFehler(textid::kNichtInitialisiert, werte.getName());
    }
}

bool CProjekt2::IstInitialisiert() const {
    // Both a name and at least one value are needed.
    return !m_werte.getName().IsEmpty() && !m_werte.IsEmpty();
}

void CProjekt2::PruefeInit(const char16_t* ort) const {
    if (!IstInitialisiert()) ThrowFehler(textid::kNichtInitialisiert, ort);
}

CVRMwert& CProjekt2::GetWert(TKelvoDatenID id, bool quiet) {
    PruefeInit(u"CProjekt2::GetWert");
    return m_werte.get(id, quiet);
}

void CProjekt2::SetWert(TKelvoDatenID id, const CVRMVariant& wert, bool flush) {
    PruefeInit(u"CProjekt2::SetWert");
    CVRMwert& ziel = m_werte.get(id);
    // A save the database refuses (a library project) or cannot write leaves the value as
    // the file holds it, so that nothing goes on with what was not stored.
    const CVRMwert vorher = ziel;
    ziel = wert;
    try {
        CVRMdatenProvider::get().save(getConsumerName(), id, ziel, flush);
    } catch (...) {
        ziel = vorher;
        throw;
    }
}

void CProjekt2::SetzeVorgabe(TKelvoDatenID id, const CVRMString& wert, bool aenderbar) {
    // With aenderbar false the value changes in memory only and no save is tried, so a library
    // project gets its defaults without a refused write.
    if (aenderbar)
        SetWert(id, CVRMVariant(wert), true);
    else
        m_werte.get(id) = wert;
}

void CProjekt2::Speichern() {
    PruefeInit(u"CProjekt2::Speichern");
    CVRMdatenProvider& store = CVRMdatenProvider::get();
    const CVRMString& name = m_werte.getName();
    // Each value is saved without flush; persist at the end writes them together.
    for (const auto& [id, wert] : m_werte) {
        // A link is open while its component waits in memory and the link still names it; once the
        // user links something else, the link is written again.
        const auto offen = [id = id, this](const SNeueKomponente& k) { return k.id == id && Text(k.id) == k.name; };
        // The link to a component without a record would name nothing in the file.
        if (!wert || std::any_of(m_ungespeicherteKomponenten->begin(), m_ungespeicherteKomponenten->end(), offen))
            continue;
        store.save(name, static_cast<TKelvoDatenID>(id), *wert, false);
    }
    store.persist();
}

bool CProjekt2::IstUngespeicherteKomponente(const CVRMString& name) const {
    // Matches by name alone, whatever link the component was taken for.
    return std::any_of(m_ungespeicherteKomponenten->begin(), m_ungespeicherteKomponenten->end(),
                       [&](const SNeueKomponente& k) { return k.name == name; });
}

void CProjekt2::NimmInSpeicher(const SNeueKomponente& komponente) {
    m_werte.get(komponente.id) = komponente.name;
    m_ungespeicherteKomponenten->push_back(komponente);
    // The supplement is created once, with the first component, and calls
    // NimmGeschriebeneKomponentenAuf; the project owns it, so it ends with the project.
    if (!m_ergaenzung)
        m_ergaenzung = std::make_unique<CSpeicherErgaenzung>([this] { NimmGeschriebeneKomponentenAuf(); });
}

void CProjekt2::NimmGeschriebeneKomponentenAuf() {
    // A take-back puts back what the file holds; it lists nothing.
    if (CSpeicherVorgang::RuecknahmeLaeuft()) return;
    Komponenten& offen = *m_ungespeicherteKomponenten;
    // The index advances only past a kept entry; after erase the next entry has moved to place i.
    for (size_t i = 0; i < offen.size();) {
        // Copied, since erase would invalidate a reference into the vector.
        const SNeueKomponente k = offen[i];
        // Kept while its kind is never listed, its record is not yet in database 0, or the link no
        // longer names it.
        if (k.art == kNieGelistet || !IGlobal::HatSatzIn(k.name, 0) || Text(k.id) != k.name) {
            ++i;
            continue;
        }
        offen.erase(offen.begin() + static_cast<std::ptrdiff_t>(i));
        // Taken back with the save: the next save lists it again.
        CSpeicherVorgang::BeiRuecknahme([liste = std::weak_ptr<Komponenten>(m_ungespeicherteKomponenten), k] {
            // The take-back holds a weak pointer, so one that comes after the project is gone does
            // nothing.
            if (const auto l = liste.lock()) l->push_back(k);
        });
        CVRMString name = k.name;
        // The link is written with flush only when AddNeuesObjekt succeeds; either way the entry
        // has already left the open list.
        if (AddNeuesObjekt(k.art, name)) SetWert(k.id, CVRMVariant(k.name), true);
    }
}

bool CProjekt2::IstVollstaendig() const {
    if (!IstInitialisiert()) return false;
    // Only these four links are required; solar, cooling and the other values may be empty.
    for (TKelvoDatenID id : {ID_WQuelle, ID_Haus, ID_WPumpe, ID_Tarif})
        if (Text(id).IsEmpty()) return false;
    return true;
}

bool CProjekt2::IstAenderbar(bool meldung) const {
    // With the "conf" switch a library project may be changed where the database keeps it.
    const CVRMString& name = getConsumerName();
    // The conf switch alone is not enough: NimmtSatzAuf must also accept the name.
    if (!IGlobal::IstBiboName(name) ||
        (GetKelvoApp().GetConfSchalter() && IGlobal::NimmtSatzAuf(name)))
        return true;
    // The box appears only when asked for; the result is false either way.
    if (meldung)
        KVSMessageBoxID(kBiboProjekt, textid::kProduktCaption,
                        platform::mb::OK | platform::mb::ICONINFORMATION);
    return false;
}
