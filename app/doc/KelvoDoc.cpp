// The project document: opening a project by name, its components and what the model and
// the calculations ask of it.
#include "app/doc/KelvoDoc.h"

#include <algorithm>

#include "app/base/KVSDatenPage.h"
#include "app/base/KVSDatenSheet.h"
#include "app/doc/DokumentFenster.h"
#include "app/doc/Hinweise.h"
#include "app/doc/KelvoView.h"
#include "core/db/Global.h"
#include "core/text/TextIdConstants.h"
#include "core/value/AbweichendeWerte.h"
#include "core/value/VRMdatenProvider.h"
#include "core/value/VRMwert.h"
#include "evaluation/binding/Kuehl.h"
#include "evaluation/binding/Solar.h"
#include "evaluation/dim/DimWerte.h"
#include "model/data/VRMdatenProvider2.h"
#include "model/errors/Fehler.h"
#include "model/errors/GlobaleTexte.h"
#include "model/results/KelvoErgebnisse.h"
#include "model/source/KombiWQuelle2.h"
#include "platform/errors/UserException.h"
#include "platform/numbers/Numbers.h"

namespace {

// What a project's heat-source record gives the opening.
enum class TQuellSatz {
    Keiner,    // no record, or one that names nothing yet (a new project's)
    Da,        // a single source, or a combination whose first source is there
    ErsteWeg,  // its first source's record is gone, or its link to it
};

CVRMString QuellLink(const CVRMString& kombi, TKelvoDatenID id) {
    CVRMString quelle;
    IGlobal::ReadIniString(kombi, CVRMwerteListe::getKey(id), quelle, CVRMString());
    return quelle;
}

// A new project's heat source has no record, or an empty one, until its page or the design
// writes its first source: a first source's record of the combination's name is there only
// once one was written, so without a link to it the link is what is gone.
TQuellSatz QuellSatz(const CVRMString& name) {
    if (name.empty()) return TQuellSatz::Keiner;
    if (CVRMdatenProvider::get().istWertVorhanden(name, ID_QuellMediumIdx)) return TQuellSatz::Da;
    const CVRMString erste = QuellLink(name, ID_KQuelle1);
    if (!erste.empty()) return IGlobal::HatSatz(erste) ? TQuellSatz::Da : TQuellSatz::ErsteWeg;
    if (!QuellLink(name, ID_KQuelle2).empty()) return TQuellSatz::Da;
    return IGlobal::HatSatz(name + CKombiWQuelle2::Nummer(1)) ? TQuellSatz::ErsteWeg : TQuellSatz::Keiner;
}

constexpr unsigned kErsteQuelleLeer = 8794;  // "%s, %s: the record holds no value, so the project has no heat source."

// A heat-source record that is there but lost its first source (its link emptied, or the
// record it names gone): the project has no heat source, as the opening says.
void PruefeErsteQuelle(const CVRMString& kombi) {
    if (!IGlobal::HatSatz(kombi) || QuellSatz(kombi) != TQuellSatz::ErsteWeg) return;
    const CVRMString erste = QuellLink(kombi, ID_KQuelle1);
    SAbweichenderWert notiz{kombi, CVRMwerteListe::getKey(ID_KQuelle1), erste, {}, {}};
    notiz.wertZeileId = erste.empty() ? kErsteQuelleLeer : abweichend::kZeileOhneQuelle;
    abweichend::Merke(std::move(notiz));
}

// The project's cost lists are read by its costs alone, long after the opening: read now,
// so that a damaged element is told in the opening's box and every later figure takes what
// the box says the program uses.
void LeseKostenListen(CProjekt2& projekt) {
    try {
        CProjekt2::BKostenDaten betrieb;
        projekt.GetBKostenDaten(betrieb);
        CProjekt2::InvestKosten invest;
        projekt.GetInvestKosten(invest);
        for (int art = 0; art < CProjekt2::kKostenArten; ++art) {
            CProjekt2::ZusatzKosten zusatz;
            projekt.GetZusatzKosten(art, zusatz);
        }
    } catch (const platform::UserException&) {
    }
}

// The soils of a source are read by its calculations alone: read now, so that a damaged
// value of theirs is told in the opening's box and every later figure takes what it says.
void LeseBoeden(CWQuelle2* quelle) {
    if (!quelle) return;
    for (TKelvoDatenID schicht : {ID_Boden1, ID_Boden2, ID_Boden3, ID_Boden4}) {
        try {
            const CVRMString boden = quelle->GetWert(schicht).GetStringVal();
            if (boden.IsEmpty()) continue;
            for (TKelvoDatenID id : {ID_Waermeleitzahl, ID_SpezWaerme, ID_Dichte}) CVRMdatenProvider::get().getWert(boden, id);
        } catch (const platform::UserException&) {
        }
    }
}

constexpr unsigned kProjektNichtInitialisiert = 3297;  // "Could not initialize project '%s'!"
constexpr unsigned kKeineErgebnisse = 3122;            // "Could not compute results"
constexpr unsigned kOrtOhneReihe = 7146;  // "%s: the database holds no monthly temperatures ..."
}  // namespace

CKelvoDoc::CKelvoDoc(IDokumentUmgebung& umgebung)
    : m_umgebung(umgebung), m_sheet(std::make_unique<CKVSDatenSheet>()), m_warten(ErzeugeDlgWait()) {
    m_sheet->SetDokument(this);
    m_auswertung.SetDokument(this);
}

CKelvoDoc::~CKelvoDoc() {
    // The pages go before the sheet that holds them.
    try {
        DeleteDatenPages(*m_sheet);
    } catch (const platform::UserException&) {
    }
}

void CKelvoDoc::OnOpenDocument(const CVRMString& name, bool neu) {
    if (name.empty()) ThrowFehler(0, nullptr, 0);
    m_name = name;
    m_sheet->SetDokument(this);
    const auto ablehnen = [&name] {
        CVRMString text;
        text.Format(kProjektNichtInitialisiert, name);
        ThrowFehlerText(text, nullptr);
    };
    // A listed user project without its record (its section could not be read) would be
    // filled from the defaults, and the first save would write those over the user's values.
    // A library project is never written.
    if (!neu && !IGlobal::IstBiboName(name) && !IGlobal::HatSatz(name)) ablehnen();
    CVRMdatenProvider& store = CVRMdatenProvider::get();
    // Stored values the fields do not take, of the project and its components: one box.
    abweichend::CSammlung sammlung;
    try {
        m_projekt.SetzeNeu(neu);
        store.fill(m_projekt, name);
    } catch (const platform::UserException&) {
    }
    if (!m_projekt.IstGueltig()) ablehnen();
    FuelleKomponenten();
    if (!neu) PruefeSaetze();
    // Opening writes nothing but the records of a new project: an existing one takes the
    // house's targets for its plant in memory. A project read with doubtful values leaves
    // its plant's targets as they are until the house is saved.
    if (sammlung.Leer()) UpdateSolarAnlage(hinweis::kAlles, neu ? 1 : 0);
    // A new project's record, which its creation writes whole, holds the split its tariff
    // gives from the start.
    if (neu) AktualisiereTarifAnteile();
    m_mitErsatzWerten = !sammlung.Leer();
    sammlung.Zeige(name);
    if (HatEineSeite()) ThrowFehler(0, nullptr, 0);
    UpdateProjektBearbeiten(hinweis::kAlles);
}

void CKelvoDoc::FuelleKomponenten() {
    CVRMdatenProvider& store = CVRMdatenProvider::get();
    const CVRMString wpumpe = ProjektText(ID_WPumpe);
    if (!wpumpe.empty()) {
        store.fill(m_wpumpe, wpumpe);
        m_wpumpe.SetAnzahl(m_projekt.GetWert(ID_AnzahlWP).GetUIntVal());
    } else {
        // A heat pump chosen and taken back (a design not finished) is the project's no more.
        m_wpumpe.Vergiss();
    }
    const CVRMString quelle = ProjektText(ID_WQuelle);
    if (HatWQuelleDaten(quelle)) store.fill(m_kombiQuelle, quelle);
    const CVRMString haus = ProjektText(ID_Haus);
    if (!haus.empty()) store.fill(m_haus, haus);
    ErsterQuelleKlimaort();
    if (m_haus.IstInitialisiert()) PruefeSolarSatz();
    const CVRMString solar = ProjektText(ID_Solar);
    if (!solar.empty() && ISolar::IstGeladen()) ISolar::InitSolarAnlage(solar);
    const CVRMString kuehl = ProjektText(ID_Kuehl);
    if (!kuehl.empty() && IKuehl::IstGeladen()) IKuehl::InitKuehlAnlage(kuehl);
    const CVRMString tarif = ProjektText(ID_Tarif);
    if (!tarif.empty()) store.fill(m_tarif, tarif);
}

// Records the project computes with that are not whole are told by the opening's box, as a
// value is, and keep the opening from writing figures made from them: a component the
// project names whose record neither database holds (a hand edit, a file cut short) is
// read from the defaults (the project's own heat source then holds none, as a new one's);
// a climate location without its monthly temperatures computes no year; the house's
// climate series is read now, so that the months it lacks are told.
void CKelvoDoc::PruefeSaetze() {
    for (TKelvoDatenID id : {ID_Haus, ID_WPumpe, ID_Tarif, ID_WQuelle}) {
        const CVRMString name = ProjektText(id);
        if (name.empty() || IGlobal::HatSatz(name)) continue;
        // A component the opening made for an empty link is told with the link.
        if (m_projekt.IstUngespeicherteKomponente(name)) continue;
        // The project's own heat source has no record until its source page or the design
        // writes one (a new project may have chosen its heat pump already): it is gone only
        // where its first source's record is there.
        if (id == ID_WQuelle && name == m_projekt.getConsumerName() + CWQuelle2::kEndung &&
            QuellSatz(name) != TQuellSatz::ErsteWeg)
            continue;
        abweichend::Merke(OhneSatz(id, name));
    }
    PruefeErsteQuelle(ProjektText(ID_WQuelle));
    LeseKostenListen(m_projekt);
    try {
        if (m_kombiQuelle.IstGueltig() && m_kombiQuelle.GetAnzahlWQuellen() > 0) {
            LeseBoeden(m_kombiQuelle.GetErsteWQuelle());
            if (m_kombiQuelle.GetAnzahlWQuellen() > 1) LeseBoeden(m_kombiQuelle.GetWQuelle(2));
        }
    } catch (const platform::UserException&) {
    }
    if (!m_haus.IstInitialisiert()) return;
    try {
        const CVRMString ort = m_haus.GetWert(ID_Klimaort).GetStringVal();
        if (!IstOrtGewaehlt(ort)) return;
        if (OrtOhneKlimaReihe()) {
            SAbweichenderWert notiz{ort, {}, {}, {}, {}};
            notiz.zeileId = kOrtOhneReihe;
            abweichend::Merke(std::move(notiz));
            return;
        }
        CVRMdatenProvider2::Get().PruefeMonatsWerte(ort);
    } catch (const platform::UserException&) {
    }
}

// The line of a component without a record: a heat source is read from no defaults (the
// project then has none, and the year says what it lacks), the others are.
SAbweichenderWert CKelvoDoc::OhneSatz(TKelvoDatenID id, const CVRMString& name) const {
    if (id != ID_WQuelle) {
        SAbweichenderWert notiz{name, {}, {}, {}, {}};
        notiz.ohneSatz = true;
        return notiz;
    }
    SAbweichenderWert notiz{m_projekt.getConsumerName(), CVRMwerteListe::getKey(id), name, {}, {}};
    notiz.wertZeileId = abweichend::kZeileOhneQuelle;
    return notiz;
}

// A house that uses a solar plant whose record is gone (its list entry kept) would compute
// with a plant of no gains and refuse every month: the project has none, as the opening tells.
// A plant an opening keeps in memory, or the project's own without a record yet (a new
// project's, until its page is saved), names nothing that is missing.
// Only an opening judges it: a plant the user is making in the running program (the house
// ticked before the plant's page is saved) is the project's.
void CKelvoDoc::PruefeSolarSatz() {
    if (!abweichend::Sammelt()) return;
    const CVRMString solar = ProjektText(ID_Solar);
    if (solar.empty() || !m_haus.HatSolarAnlage() || IGlobal::HatSatz(solar) ||
        m_projekt.IstUngespeicherteKomponente(solar) || solar == m_projekt.getConsumerName() + CProjekt2::kSolarEndung)
        return;
    m_projekt.GetWert(ID_Solar).defval();
    SAbweichenderWert notiz{m_projekt.getConsumerName(), CVRMwerteListe::getKey(ID_Solar), solar, {}, {}};
    notiz.wertZeileId = abweichend::kZeileOhneSolar;
    abweichend::Merke(std::move(notiz));
}

bool CKelvoDoc::OrtOhneKlimaReihe() {
    if (!m_haus.IstInitialisiert()) return false;
    try {
        const CVRMString ort = m_haus.GetWert(ID_Klimaort).GetStringVal();
        return IstOrtGewaehlt(ort) && CVRMdatenProvider::get().getWert(ort, ID_207).GetStringVal().IsEmpty();
    } catch (const platform::UserException&) {
        return false;
    }
}

// A heat-source record that names neither a kind nor its sources (the new, still empty one
// of a new project) holds no source yet: the project then has none, without an error.
// A combination whose first source is gone is none either: computed from the defaults it
// would refuse every figure; the opening tells it.
bool CKelvoDoc::HatWQuelleDaten(const CVRMString& name) {
    return QuellSatz(name) == TQuellSatz::Da;
}

// The first source takes the house's climate location; a project without a first source
// or without a house has nothing to take it from.
void CKelvoDoc::ErsterQuelleKlimaort() {
    CWQuelle2* erste = m_kombiQuelle.IstGueltig() ? m_kombiQuelle.GetErsteWQuelle() : nullptr;
    if (!erste || !m_haus.IstInitialisiert()) return;
    const CVRMString ort = m_haus.GetWert(ID_Klimaort).GetStringVal();
    erste->GetWert(ID_WQuelleOrt) = CVRMdatenProvider2::Get().GetKlimaortName(ort);
}

void CKelvoDoc::AddView(IKelvoView* view) {
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CKelvoDoc::RemoveView(IKelvoView* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CKelvoDoc::UpdateAllViews(IKelvoView* sender, int hint, void* objekt) {
    // A view may close itself in its update: walk a copy.
    const std::vector<IKelvoView*> views = m_views;
    for (IKelvoView* view : views)
        if (view != sender && std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->OnUpdate(sender, hint, objekt);
}

QWidget* CKelvoDoc::ErstesViewFenster() const {
    return m_viewFenster;
}

CWQuelle2* CKelvoDoc::GetWQuelle(int erste) {
    // A project without source data yet (a new one) has no source to give; asking the
    // combination would report an error.
    const int anzahl = m_kombiQuelle.GetAnzahlWQuellen();
    if (anzahl < (erste ? 1 : 2)) return nullptr;
    return erste ? m_kombiQuelle.GetErsteWQuelle() : m_kombiQuelle.GetZweiteWQuelle();
}

void CKelvoDoc::WPLeistungOhneKorr(int kind, float quellTemp, float vorlaufTemp, float& wert) {
    try {
        m_wpumpe.GetLeistungAnzahl(kind, quellTemp, vorlaufTemp, wert);
    } catch (const std::exception&) {
        ThrowFehler(kKeineErgebnisse, u"KelvoDoc::WPLeistungOhneKorr");
    }
}

// The hot water a month asks of the heat, its losses included, as the design takes it: the
// losses alone would leave out the water drawn.
void CKelvoDoc::MonatlicherWWbedarf(float& kWh) {
    m_haus.MonatlicherWWbedarf(0, kWh);
}

SDimWerte CKelvoDoc::GetDimWerte(const SDimAnfrage& anfrage) {
    CWQuelle2* quelle = anfrage.quelle ? anfrage.quelle : GetWQuelle(1);
    if (!quelle) ThrowFehler(textid::kDatenFehlen, u"CKelvoDoc::GetDimWerte");
    const bool vorgabe = anfrage.parallelBetrieb || anfrage.alternativBetrieb;
    return BerechneDimWerte(LeseDimWerteEingabe(m_haus, m_tarif, *quelle, anfrage.quellenArt,
                                                static_cast<int>(anfrage.dimTemp), vorgabe,
                                                anfrage.anzahlWP, anfrage.ohneLeistung));
}

void CKelvoDoc::SaveKomponenten() {
    // A library project and library records are never written into the user's database.
    if (!m_projekt.IstAenderbar(false)) return;
    const auto eigener = [](const CVRMString& name) { return !name.empty() && !IGlobal::IstBiboName(name); };
    if (m_kombiQuelle.IstGueltig() && eigener(m_kombiQuelle.getConsumerName())) m_kombiQuelle.SaveDaten();
    // A project without a solar plant or cooling has none to save; that is no error.
    const CVRMString solar = ProjektText(ID_Solar);
    const bool mitSolar = eigener(solar) && ISolar::IstGeladen();
    if (mitSolar) ISolar::SaveDaten(solar);
    const CVRMString kuehl = ProjektText(ID_Kuehl);
    const bool mitKuehl = eigener(kuehl) && IKuehl::IstGeladen();
    if (mitKuehl) IKuehl::SaveDaten(kuehl);
    m_projekt.Speichern();
    // The components are taken up again as saved. The document's setter knows only the heat
    // pump and the tariff; the plants are set up again through their own interfaces.
    for (TKelvoDatenID id : {ID_WPumpe, ID_Tarif}) SetProjektDaten(id, ProjektText(id), 0);
    if (mitSolar) ISolar::InitSolarAnlage(solar);
    if (mitKuehl) IKuehl::InitKuehlAnlage(kuehl);
}

void CKelvoDoc::ResetKomponenten() {
    std::vector<CVRMString> namen = {m_name, ProjektText(ID_Haus), ProjektText(ID_WPumpe),
                                     ProjektText(ID_WQuelle), ProjektText(ID_Tarif),
                                     ProjektText(ID_Solar)};
    for (int erste : {1, 0})
        if (CWQuelle2* quelle = GetWQuelle(erste)) namen.push_back(quelle->getConsumerName());
    CVRMdatenProvider& store = CVRMdatenProvider::get();
    try {
        for (const CVRMString& name : namen) {
            if (name.empty()) continue;
            for (const auto& [id, wert] : store.getWerte(name))
                if (wert) wert->reset();
        }
        FuelleKomponenten();
    } catch (const platform::UserException&) {
    }
    // What the plant takes from the house follows it back, as at opening.
    if (!m_mitErsatzWerten) UpdateSolarAnlage(hinweis::kAlles, 0);
}

void CKelvoDoc::SetWert(TKelvoDatenID id, const CVRMwert& value) {
    m_werte.SetAt(id, std::make_shared<CVRMwert>(value));
}

void CKelvoDoc::SetWarteDialog(std::unique_ptr<IDlgWait> dialog) {
    m_warten = std::move(dialog);
}
