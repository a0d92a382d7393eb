// Projects as the application opens them: by the project choice dialog, by name (the
// recent-file list), as a new project; an open project is brought forward instead of being
// opened twice.
#include <QMdiArea>

#include "app/doc/FensterMacher.h"
#include "app/doc/KelvoDoc.h"
#include "app/frame/ChildFrame.h"
#include "app/frame/KelvoDocTemplate.h"
#include "app/frame/MainFrame.h"
#include "app/shell/FensterFabrik.h"
#include "app/shell/KelvoApp.h"
#include "core/db/Lists.h"
#include "core/db/TextCompare.h"
#include "core/text/TextIdConstants.h"
#include "core/value/SpeicherVorgang.h"
#include "core/value/VRMdatenProvider.h"
#include "model/data/NeuesObjekt.h"
#include "model/errors/Fehler.h"
#include "model/errors/GlobaleTexte.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/Desktop.h"

namespace {

constexpr unsigned kKeinProjekt = 3278;        // "User database and program database are without any project!"
constexpr unsigned kProjektFehlt = 3275;       // "Project '%s' not found in\ndatabase '%s' !"
constexpr unsigned kNichtGeoeffnet = 3584;     // "Could not open project!"
constexpr int kArtProjekt = 7;
const std::u16string kZuletztSektion = u"Recent File List";

// The project name of a "path": what follows its last backslash.
CVRMString OhnePfad(const CVRMString& pfad) {
    const auto pos = pfad.find_last_of(u'\\');
    return pos == CVRMString::npos ? pfad : CVRMString(pfad.substr(pos + 1));
}

CVRMStringArray Projektliste() {
    CVRMStringArray namen;
    CVRMdatenProvider::get().getListe(namen, LISTE_PROJEKTE, true, nullptr, true);
    return namen;
}

std::u16string ZuletztEintrag(std::size_t i) {
    return u"File" + QString::number(static_cast<int>(i + 1)).toStdU16String();
}

}  // namespace

void CKelvoApp::ErzeugeDokumentVorlage() {
    m_vorlage = std::make_unique<CKelvoDocTemplate>(*this, FensterFabrik().projektAnsicht);
}

void CKelvoApp::ZeigeRahmen(CKelvoDoc& dokument) {
    CChildFrame* rahmen = m_vorlage ? m_vorlage->Rahmen(dokument) : nullptr;
    if (!rahmen) return;
    rahmen->showNormal();
    rahmen->ActivateFrame();
}

// The project window has no system menu: its document closes it through the frame, whose
// close asks the pages first.
void CKelvoApp::SchliesseRahmen(CKelvoDoc& dokument) {
    if (CChildFrame* rahmen = m_vorlage ? m_vorlage->Rahmen(dokument) : nullptr) rahmen->close();
}

std::vector<CKelvoDoc*> CKelvoApp::Dokumente() const {
    return m_vorlage ? m_vorlage->Dokumente() : std::vector<CKelvoDoc*>{};
}

CKelvoDoc* CKelvoApp::AktiviereOffenesProjekt(const CVRMString& name) {
    for (CKelvoDoc* dokument : Dokumente()) {
        if (OhnePfad(dokument->GetPathName()) != name) continue;
        if (!dokument->Views().empty()) {
            CChildFrame* rahmen = m_vorlage->Rahmen(*dokument);
            if (!rahmen) ThrowFehler(0, nullptr, 0);
            if (QMdiArea* flaeche = rahmen->mdiArea()) flaeche->setActiveSubWindow(rahmen);
            rahmen->ActivateFrame();
        }
        return dokument;
    }
    return nullptr;
}

void CKelvoApp::OnFileOpen() {
    CVRMString name;
    {
        ui::WaitCursor warten;
        if (Projektliste().empty()) {
            KVSMessageBoxID(kKeinProjekt, textid::kProduktCaption, platform::mb::ICONINFORMATION);
            return;
        }
    }
    if (!Macher(FensterFabrik().projektWahl, u"FensterFabrik::projektWahl")(m_mainFrame.get(), name)) return;
    if (name.empty()) ThrowFehler(0, nullptr, 0);
    if (AktiviereOffenesProjekt(name)) return;
    if (!m_mainFrame) return;
    ui::WaitCursor warten;
    if (m_vorlage->OpenDocumentFile(name, *m_mainFrame->Arbeitsflaeche())) AddToRecentFileList(name);
}

CKelvoDoc* CKelvoApp::OpenDocumentFile(const CVRMString& pfad, bool neu) {
    CKelvoDoc* dokument = OeffneDokument(pfad, neu);
    AddToRecentFileList(OhnePfad(pfad));
    return dokument;
}

CKelvoDoc* CKelvoApp::OeffneDokument(const CVRMString& pfad, bool neu) {
    ui::WaitCursor warten;
    if (!CheckStammdaten(false)) ThrowFehler(textid::kDatenbankDefekt, nullptr, 0);
    if (pfad.empty()) ThrowFehler(0, nullptr, 0);
    const CVRMString name = OhnePfad(pfad);
    if (name.empty()) ThrowFehler(0, nullptr, 0);
    const CVRMStringArray projekte = Projektliste();
    if (std::find(projekte.begin(), projekte.end(), name) == projekte.end()) {
        CVRMString text;
        text.Format(kProjektFehlt, name, GetAktDatenbank());
        ThrowFehlerText(text, nullptr);
    }
    if (CKelvoDoc* offen = AktiviereOffenesProjekt(name)) return offen;
    CKelvoDoc* dokument =
        m_mainFrame ? m_vorlage->OpenDocumentFile(name, *m_mainFrame->Arbeitsflaeche(), neu) : nullptr;
    if (!dokument) ThrowFehler(kNichtGeoeffnet, nullptr, 0);
    return dokument;
}

void CKelvoApp::OnFileNew() {
    // The name dialog asks; the name must be free in every list of components.
    CVRMString name;
    if (!AddNeuesObjekt(kArtProjekt, name)) return;
    CKelvoDoc* dokument = OeffneDokument(name, true);
    // The house takes its climate location from the Options default while its record has
    // none: kept in the record now, the project opens as it was shown, whatever the default
    // is when it is opened again.
    CHaus2& haus = dokument->Haus();
    const CVRMString ort = haus.GetWert(ID_Klimaort).GetStringVal();
    if (haus.IstInitialisiert() && IstOrtGewaehlt(ort)) haus.SetWert(ID_Klimaort, CVRMVariant(ort), false);
    // The new record holds what the defaults gave it, written as a whole.
    dokument->Projekt().Speichern();
    // The project list and the record reach the file before the project counts as
    // opened: a project the file does not hold is neither shown nor listed as recent.
    if (!CSpeicherVorgang::SchreibeAktion()) {
        if (CChildFrame* rahmen = m_vorlage->Rahmen(*dokument)) rahmen->close();
        return;
    }
    AddToRecentFileList(name);
}

void CKelvoApp::AddToRecentFileList(const CVRMString& pfad) {
    const CVRMString name = OhnePfad(pfad);
    for (const CVRMString& eintrag : m_zuletzt)
        if (OhnePfad(eintrag) == name) return;
    m_zuletzt.insert(m_zuletzt.begin(), name);
    if (m_zuletzt.size() > kZuletztAnzahl) m_zuletzt.resize(kZuletztAnzahl);
    SchreibeZuletzt();
}

void CKelvoApp::OeffneZuletzt(std::size_t index) {
    if (index >= m_zuletzt.size()) return;
    try {
        OpenDocumentFile(m_zuletzt[index]);
    } catch (const platform::UserException&) {
        // Told already; the entry would fail the same way every time.
        m_zuletzt.erase(m_zuletzt.begin() + static_cast<std::ptrdiff_t>(index));
        SchreibeZuletzt();
    }
}

void CKelvoApp::VergissGeloeschteProjekte() {
    const CVRMStringArray projekte = Projektliste();
    const auto geloescht = std::erase_if(m_zuletzt, [&projekte](const CVRMString& eintrag) {
        return NameEnthalten(projekte, OhnePfad(eintrag)) == 0;
    });
    if (geloescht > 0) SchreibeZuletzt();
}

void CKelvoApp::SchreibeZuletzt() {
    if (!m_profil) return;
    // Slots beyond the list are emptied, which reading skips. The slots are one write, so
    // that the file holds the old list or the new one whole. A profile that cannot be
    // written has said so once; the list in the menu stands, and the project's step goes
    // on without it.
    resizable::Profile::Entries eintraege;
    for (std::size_t i = 0; i < kZuletztAnzahl; ++i)
        eintraege.emplace_back(ZuletztEintrag(i), i < m_zuletzt.size() ? m_zuletzt[i] : CVRMString());
    try {
        m_profil->writeStrings(kZuletztSektion, eintraege);
    } catch (const platform::UserException&) {
    }
}

// A project the user database no longer holds is not offered: a restored backup from
// before it was made, or another copy of the folder that deleted it. The profile keeps it
// until the list is written next.
void CKelvoApp::LadeZuletztGeoeffnete() {
    m_zuletzt.clear();
    if (!m_profil) return;
    for (std::size_t i = 0; i < kZuletztAnzahl; ++i) {
        const auto eintrag = m_profil->readString(kZuletztSektion, ZuletztEintrag(i));
        if (eintrag && !eintrag->empty()) m_zuletzt.emplace_back(*eintrag);
    }
    if (m_zuletzt.empty()) return;
    try {
        const CVRMStringArray projekte = Projektliste();
        std::erase_if(m_zuletzt, [&projekte](const CVRMString& eintrag) {
            return NameEnthalten(projekte, OhnePfad(eintrag)) == 0;
        });
    } catch (const platform::UserException&) {
        // A list that cannot be read is told by the check of the databases that follows.
    }
}

void CKelvoApp::KomponenteGeaendert(int kind, const CVRMString& name) {
    for (CKelvoDoc* dokument : Dokumente()) dokument->KomponenteGeaendert(kind, name);
}
