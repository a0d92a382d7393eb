// The dimensioning wizard: its preconditions, the modal wizard over the project's pages,
// the takeover of the design and the rebuild of the data sheet afterwards.
#include <exception>
#include <memory>

#include "app/base/KVSDatenPage.h"
#include "app/base/KVSDatenSheet.h"
#include "app/doc/DatenSeitenFabrik.h"
#include "app/doc/DimEntzugLeistung.h"
#include "app/doc/DimWizard.h"
#include "app/doc/DokumentUmgebung.h"
#include "app/doc/HinweisSammler.h"
#include "app/doc/Hinweise.h"
#include "app/doc/KelvoDoc.h"
#include "core/text/TextIdConstants.h"
#include "core/value/SpeicherVorgang.h"
#include "core/value/VRMdatenProvider.h"
#include "evaluation/AuswertManager.h"
#include "model/errors/Fehler.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "model/source/WQuelle2.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"

namespace {

constexpr unsigned kZweiQuellen = 3265;        // "The program cannot design projects with combined heat sources..."
constexpr unsigned kKomponentenFehlen = 3266;  // "First you have to select a building, a tariff and a heat source..."
constexpr unsigned kSeitenOffen = 3267;        // "Please, first close the data page(s)."
constexpr unsigned kAbgebrochen = 3268;        // "Design aborted!"
constexpr unsigned kMitFehlern = 3269;         // "Design finished with error(s)!"
constexpr unsigned kMonovalent = 3004;         // "It is assumed, that the hot water tank heat pump is operated in monovalent..."
constexpr unsigned kPumpenPruefen = 3649;      // "Please check, if the power consumption of the pumps..."
constexpr unsigned kZweiteQuelleWaehlen = 5581;  // "Please select the second heat source."
constexpr uint32_t kHinweis = platform::mb::ICONINFORMATION;
constexpr int kWWSpeicherWP = 3;    // house value 194: a hot-water tank heat pump

void Meldung(unsigned textId) {
    KVSMessageBoxID(textId, textid::kProduktCaption, kHinweis);
}

}  // namespace

void CKelvoDoc::DoDimensionierung() {
    if (!m_projekt.IstAenderbar(true)) return;
    const bool hausUndTarif = !ProjektText(ID_Haus).empty() && m_haus.IstInitialisiert() &&
                              !ProjektText(ID_Tarif).empty() && m_tarif.IstGueltig();
    const bool quellLink = !ProjektText(ID_WQuelle).empty();
    // A new project's empty heat source counts as there: the design is where the kind of its
    // first source is chosen.
    const bool neueQuelle = hausUndTarif && quellLink && !HatWQuelleDaten(ProjektText(ID_WQuelle));
    if (!hausUndTarif || !quellLink || (!neueQuelle && !m_kombiQuelle.IstGueltig()))
        return Meldung(kKomponentenFehlen);
    if (m_kombiQuelle.GetAnzahlWQuellen() >= 2) return Meldung(kZweiQuellen);
    if (IsEditOpen(true)) return Meldung(kSeitenOffen);

    try {
        // Whatever way the design ends, what its Finish said is said.
        struct SAbschluss {
            CKelvoDoc& dok;
            ~SAbschluss() { dok.SageAbschluss(); }
        } abschluss{*this};
        m_beschaeftigt = 1;
        // Whatever is written while the wizard is open belongs to the design: Finish writes
        // it with the design, Cancel takes it back. A new project's first source is part of
        // its first design, so a cancelled one leaves the project without a source again.
        CSpeicherVorgang entwurf(CSpeicherVorgang::Dialoge::GehoerenDazu);
        if (neueQuelle) GibNeuemProjektErsteWQuelle();
        if (!m_kombiQuelle.IstGueltig()) {
            entwurf.Verwerfen();
            ResetKomponenten();
            if (neueQuelle) m_kombiQuelle.Vergiss();
            m_beschaeftigt = 0;
            UpdateAllViews(nullptr, hinweis::kProjekt);
            return Meldung(kKomponentenFehlen);
        }
        DeleteDatenPages(*m_sheet);
        std::unique_ptr<CKVSDatenSheet> wizard;
        bool fertig = false;
        try {
            QWidget* haupt = m_umgebung.Hauptfenster();
            wizard = std::make_unique<CKVSDatenSheet>(std::u16string(m_name), haupt);
            wizard->SetDokument(this);
            // Each step whose page exists; the page pointers name the wizard's pages.
            const auto schritt = [&](CKVSDatenPage*& zeiger, int kind) {
                SSeitenWunsch wunsch;
                wunsch.kind = kind;
                wunsch.wizard = 1;
                wunsch.haus = &m_haus;
                std::unique_ptr<CKVSDatenPage> seite = ErzeugeDatenSeite(wunsch);
                if (!seite) return false;
                zeiger = seite.release();
                wizard->AddDatenPage(zeiger);
                return true;
            };
            const CVRMString haus = m_haus.getConsumerName();
            if (schritt(m_hausSeite, kHausSeite)) m_hausSeite->LoadKomponente(haus, m_name, {});
            if (schritt(m_wwSeite, kWWSeite)) m_wwSeite->LoadKomponente(haus, m_name, {});
            if (schritt(m_tarifSeite, CKVSDatenSheet::kTarif))
                m_tarifSeite->LoadKomponente(m_tarif.getConsumerName(), m_name, {});
            if (schritt(m_wq1Seite, kWQ1Seite)) m_wq1Seite->LoadKomponente(QuellenSchluessel(true), m_name, {});
            if (schritt(m_dimSeite, kDimSeitenArt)) m_dimSeite->SetPageTitle(m_name);
            wizard->setFlags(ui::PropertySheet::Wizard);
            fertig = wizard->doModal() == ui::kResultFinish;
        } catch (...) {
            ShowFremdenFehler(std::current_exception());
            ShowFehler(kAbgebrochen, nullptr);
            fertig = false;
        }
        // Finish has written the design before the wizard closed (SchreibeEntwurf); a
        // design not finished leaves the project as the database holds it.
        if (fertig)
            entwurf.Abschliessen();
        else
            entwurf.Verwerfen();
        if (!fertig) ResetKomponenten();
        // A wizard that could not even be made has no pages to let go.
        if (wizard) {
            DeleteDatenPages(*wizard);
            wizard.reset();
        }
        // A first source taken back goes from memory too, once no page of the wizard shows it.
        if (!fertig && neueQuelle) m_kombiQuelle.Vergiss();
        m_beschaeftigt = 0;
        UpdateProjektBearbeiten(hinweis::kAlles);
        // The views set their page buttons while the wizard held the pages, when the
        // project's own pages were gone: the project hint sets them again. A design not
        // finished leaves no box showing what it chose.
        if (fertig)
            UpdateAllViews(nullptr, hinweis::kProjekt);
        else
            ZeigeProjektWieGespeichert();
        if (m_sheet->pageCount() > 0) m_sheet->setActivePage(0);
        if (!m_sheetFenster) return;
        m_sheet->UpdatePageDaten2(hinweis::kAlles);
        if (!fertig) {
            if (QWidget* haupt = m_umgebung.Hauptfenster()) haupt->raise();
        } else if (CWQuelle2* erste = GetWQuelle(1);
                   erste && betrweise::IstBivalent(erste->GetWert(ID_BetrWeiseIdx).GetIntVal())) {
            Meldung(kZweiteQuelleWaehlen);
            OnEditDatenPage(kWQ2Seite);
        } else {
            Meldung(kPumpenPruefen);
            OnEditDatenPage(kProjektSeite);
        }
    } catch (...) {
        ShowFremdenFehler(std::current_exception());
        ShowFehler(kMitFehlern, nullptr);
    }
    m_beschaeftigt = 0;
}

void CKelvoDoc::SammleAbschluss() {
    m_abschluss.reset();
    m_abschluss = std::make_unique<CHinweisSammler>();
}

void CKelvoDoc::SageAbschluss() { m_abschluss.reset(); }

bool CKelvoDoc::UebernimmWizardSeiten() {
    // A new project's first source, taken back with the design, comes first: the source
    // page takes its entries over onto it.
    GibNeuemProjektErsteWQuelle();
    for (CKVSDatenPage* seite : {m_hausSeite, m_wwSeite, m_tarifSeite, m_wq1Seite}) {
        if (!seite || !seite->IsDatenModified() || seite->SaveModifiedData()) continue;
        if (ui::PropertySheet* wizard = seite->sheet()) wizard->setActivePage(wizard->indexOf(seite));
        return false;
    }
    return true;
}

bool CKelvoDoc::SchreibeEntwurf() {
    if (CSpeicherVorgang::SchreibeEntwurf()) return true;
    // The wizard stays open over the project as the file holds it; the next Finish takes
    // the design over again.
    ResetKomponenten();
    ResetAlleBerechnungen();
    ZeigeProjektWieGespeichert();
    return false;
}

SDimWQuelle CKelvoDoc::DimQuelle(const SDimQuellWerte& q, int art, CWPumpe2& wp, unsigned anzahl) {
    SDimWQuelle dim;
    dim.art = art;
    dim.sondenLaenge = q.sondenLaenge;
    dim.anzahl = q.anzahl;
    dim.aussen = q.aussen;
    dim.flaeche = q.flaeche;
    dim.rohrLaenge = q.rohrLaenge;
    dim.betrWeise = q.betrWeise;
    dim.dimPunktTemp = q.dimPunktTemp;
    const CWQuelle2::SVolStromBedarf bedarf = ::VolStromBedarf(wp, anzahl, m_haus, m_projekt, art);
    dim.spreizung = bedarf.spreizung;
    dim.entzugLeistung = bedarf.leistung;
    dim.nennVolStrom = bedarf.minimum;
    dim.pumpenMedium = wp.GetWert(ID_MedienTyp).GetIntVal();
    dim.weiterer = q.weiterer;
    dim.sondenart = q.sondenart;
    return dim;
}

void CKelvoDoc::BroadcastDimDaten(const SDimDaten& d) {
    if (!m_beschaeftigt) ThrowFehler(textid::kKeinDimModus, u"CKelvoDoc::BroadcastDimDaten");
    // The kind decides the source temperature of the output taken below; a kind that has
    // none is refused before the heat pump is exchanged and any project value changes.
    QuellTempFuerArt(d.quellArt, m_haus, u"CKelvoDoc::BroadcastDimDaten");
    const unsigned anzahl = static_cast<unsigned>(d.anzahl);
    // The entries of the wizard's pages are saved with the design, before the design writes
    // its own values over those records.
    if (d.speichern) {
        for (CKVSDatenPage* seite : {m_hausSeite, m_wwSeite, m_tarifSeite, m_wq1Seite})
            if (seite) seite->SchreibeUebernommene();
        // The split of the running time between the tariffs, written with the heat pump
        // below, follows the tariff as its step left it.
        if (m_tarifSeite && m_tarif.IstGueltig())
            CVRMdatenProvider::get().fill(m_tarif, m_tarif.getConsumerName());
    }
    BroadcastWPDimDaten(d.wpName, anzahl, d.quellArt, 0, d.speichern);
    if (m_haus.GetWert(ID_WWSpTyp).GetIntVal() == kWWSpeicherWP &&
        d.quelle.betrWeise != betrweise::kMonovalent)
        Meldung(kMonovalent);
    m_projekt.GetWert(ID_VPF) = d.quellArt == quellart::kWasser ? 1.14f : 1.075f;
    if (m_wpumpe.GetWert(ID_AVE).GetBoolVal()) {
        m_projekt.GetWert(ID_StromAbtauen) = 0u;
        m_projekt.GetWert(ID_BerechAT) = false;
    }
    // The house's minimum return temperature is the user's: a design leaves it as entered,
    // so that the next one works with the same house.
    if (d.speichern) m_projekt.Speichern();
    m_kombiQuelle.SetDimDaten(DimQuelle(d.quelle, d.quellArt, m_wpumpe, anzahl), d.speichern != 0);
    // The project's checks of the design belong to its results, not to its takeover.
    BerechneAbtauEnergie(true);
    UpdateAllViews(nullptr, hinweis::kWQuelle);
}
