// The master-data sheet: heat pumps and tariffs of the databases edited outside any
// project. Its pages exist only while their start component is valid and a maker for the
// page is registered (DatenSeitenFabrik.h).
#include <exception>
#include <vector>

#include "app/base/KVSDatenPage.h"
#include "app/base/KVSDatenSheet.h"
#include "app/doc/DatenSeitenFabrik.h"
#include "app/doc/Hinweise.h"
#include "app/doc/KelvoDoc.h"
#include "app/frame/MainFrame.h"
#include "app/shell/KelvoApp.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "model/app/OptionIds.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/Desktop.h"

namespace {

constexpr unsigned kSeiteNichtGezeigt = 3257;    // "Error when showing data page"
constexpr unsigned kWPDaten = 3149;              // "Heat pump data (1)"
constexpr unsigned kTarifDaten = 3150;           // "Tariff and rate data"
constexpr unsigned kStammdatenFehler = 3115;     // "Error when showing master data"
constexpr unsigned kKeinSheetFenster = 3258;     // "Could not create window for data page !"
constexpr unsigned kNichtAlleGeloescht = 3254;   // "Not all of the data pages were deleted"
constexpr unsigned kTarifZuerst = 3371;          // "You have to save the tariff data first"
constexpr unsigned kWPZuerst = 3370;             // "You have to save the heat pump data first"
// The page kinds used as keys: GetStammSeite maps each to its page pointer, but ZeigeStammdaten
// and InitStammdatenPage accept only kArtWP2 and kArtTarif as requested kinds; the kArtWP1 page is
// made and reloaded alongside the heat-pump page by UpdateStammBearbeiten.
constexpr int kArtTarif = CKVSDatenSheetProtokoll::kTarif;
constexpr int kArtWP2 = CKVSDatenSheetProtokoll::kWP2;
constexpr int kArtWP1 = CKVSDatenSheetProtokoll::kWP1;

}  // namespace

// The sheet is made on first use and owned by m_stammSheet; every later call returns the same
// object, so pages added to it stay across calls.
CKVSDatenSheet& CKelvoApp::GetStammdatenSheet() {
    if (!m_stammSheet) {
        m_stammSheet = std::make_unique<CKVSDatenSheet>();
        m_stammSheet->SetAnwendung(this);
    }
    return *m_stammSheet;
}

// Gives nullptr both for an unknown kind and for a kind whose page has not been made yet;
// InitStammdatenPage relies on that to decide whether pages must be created.
CKVSDatenPage* CKelvoApp::GetStammSeite(int kind) const {
    switch (kind) {
        case kArtWP2: return m_wp2Seite;
        case kArtWP1: return m_wp1Seite;
        case kArtTarif: return m_tarifSeite;
        default: return nullptr;
    }
}

void CKelvoApp::BearbeiteWPumpe(int neu) {
    ZeigeStammdaten(kArtWP2, neu, CVRMString());
}

void CKelvoApp::BearbeiteTarif(int neu) {
    ZeigeStammdaten(kArtTarif, neu, CVRMString());
}

// The page is prepared before the sheet is shown, so on failure the sheet stays as it was and the
// error box names heat pump or tariff data.
bool CKelvoApp::ZeigeStammdaten(int kind, int flag, const CVRMString& name) {
    if (!InitStammdatenPage(kind, flag, name)) {
        if (kind == kArtWP2)
            ShowFehler2(kSeiteNichtGezeigt, kWPDaten);
        else if (kind == kArtTarif)
            ShowFehler2(kSeiteNichtGezeigt, kTarifDaten);
        else
            ShowFehler(kSeiteNichtGezeigt, nullptr);
        return false;
    }
    CKVSDatenSheet& sheet = GetStammdatenSheet();
    sheet.show();
    sheet.raise();
    sheet.activateWindow();
    return true;
}

// Any kind other than heat pump or tariff throws here and ends in the catch below with false; hint
// limits which existing pages UpdateStammBearbeiten reloads.
bool CKelvoApp::InitStammdatenPage(int kind, int flag, const CVRMString& vorgabe) {
    ui::WaitCursor warten;
    try {
        int hint = hinweis::kAlles;
        if (kind == kArtWP2)
            hint = hinweis::kWPumpe;
        else if (kind == kArtTarif)
            hint = hinweis::kTarif;
        else
            ThrowFehler(textid::kFalscheKonstante, u"CKelvoDoc::InitStammdatenPage");
        // With no name given, the active document's component of the same kind is selected when it
        // is valid; otherwise the name stays empty.
        CVRMString name = vorgabe;
        if (name.empty()) {
            if (CKelvoDoc* dokument = GetAktivesKelvoDoc(true)) {
                if (kind == kArtWP2 && dokument->WPumpe().IstGueltig())
                    name = dokument->WPumpe().getConsumerName();
                if (kind == kArtTarif && dokument->Tarif().IstGueltig())
                    name = dokument->Tarif().getConsumerName();
            }
        }
        // A missing page is created by UpdateStammBearbeiten, which also reloads existing pages of
        // the same hint; it stays null when no maker is registered or the start component is
        // invalid.
        CKVSDatenPage* seite = GetStammSeite(kind);
        if (!seite) {
            UpdateStammBearbeiten(hint);
            seite = GetStammSeite(kind);
        }
        if (!seite) return false;
        CKVSDatenSheet& sheet = GetStammdatenSheet();
        // The flag goes to every page of the sheet, not only to the one being shown.
        for (int i = 0; i < sheet.pageCount(); ++i)
            if (auto* p = dynamic_cast<CKVSDatenPage*>(sheet.page(i))) p->m_flag = flag;
        sheet.setActivePage(sheet.indexOf(seite));
        seite->SelectByName(name);
        // Both heat-pump pages are selected by the same name, so they show the same component.
        if (kind == kArtWP2 && m_wp1Seite) m_wp1Seite->SelectByName(name);
        return true;
    } catch (const platform::UserException&) {
    } catch (const std::exception& e) {
        // A UserException ends with false and no further box here; other standard exceptions show
        // their what() text.
        ShowFehlerText(CVRMString::fromUtf8(e.what()), nullptr);
    }
    return false;
}

void CKelvoApp::UpdateStammBearbeiten(int hint) {
    try {
        CKVSDatenSheet& sheet = GetStammdatenSheet();
        // zeiger is a reference to the member pointer, so storing a new page through it fills
        // m_wp2Seite, m_wp1Seite or m_tarifSeite.
        struct SSeite {
            CKVSDatenPage*& zeiger;
            int kind;
            int eigenerHint;
            const IDatenConsumer& start;
        };
        SSeite seiten[] = {
            {m_wp2Seite, kArtWP2, hinweis::kWPumpe, m_startWPumpe},
            {m_wp1Seite, kArtWP1, hinweis::kWPumpe, m_startWPumpe},
            {m_tarifSeite, kArtTarif, hinweis::kTarif, m_startTarif},
        };
        for (SSeite& s : seiten) {
            const CVRMString name = s.start.getConsumerName();
            // A page is created only once and only for a valid start component; an existing page
            // is reloaded only for hint kAlles or its own hint, e.g. hint kTarif reloads the
            // tariff page while both heat-pump pages keep their state.
            if (!s.zeiger && s.start.IstGueltig()) {
                SSeitenWunsch wunsch;
                wunsch.kind = s.kind;
                std::unique_ptr<CKVSDatenPage> seite = ErzeugeDatenSeite(wunsch);
                // No maker registered for this kind: its pointer stays null and the next kind is
                // tried.
                if (!seite) continue;
                // The sheet holds the raw page from here; DeleteDatenPages takes it back and
                // deletes it.
                s.zeiger = seite.release();
                sheet.AddDatenPage(s.zeiger);
                s.zeiger->LoadKomponente(name, CVRMString(), CVRMString());
            } else if (s.zeiger && (hint == hinweis::kAlles || hint == s.eigenerHint)) {
                s.zeiger->LoadKomponente(name, CVRMString(), CVRMString());
            }
        }
        // The window is created once, when the first page exists; parented to the main frame with
        // the Dialog flag it is a separate window above the frame.
        if (!m_stammFenster && sheet.pageCount() > 0) {
            if (m_mainFrame) {
                sheet.setParent(m_mainFrame.get(), sheet.windowFlags() | Qt::Dialog);
            }
            // On failure all pages are deleted and the member pointers reset, then the error
            // reaches the catch below, which shows it followed by the master-data box.
            if (!sheet.createModeless(false)) {
                DeleteDatenPages(sheet);
                ThrowFehler(kKeinSheetFenster, u"KelvoDoc::UpdateStammBearbeiten");
            }
            m_stammFenster = true;
        }
    } catch (...) {
        ShowFremdenFehler(std::current_exception());
        KVSMessageBoxID(kStammdatenFehler, textid::kProduktCaption, platform::mb::ICONINFORMATION);
    }
}

void CKelvoApp::DeleteDatenPages(CKVSDatenSheet& sheet) {
    // Every page removed is deleted, but only those matching one of the three member pointers are
    // counted; e.g. three pages removed with one matching none gives 2 < 3 and throws after all
    // are deleted.
    const std::vector<CKVSDatenPage*> seiten = sheet.NimmSeitenHeraus();
    const auto anzahl = seiten.size();
    size_t geloescht = 0;
    for (CKVSDatenPage* seite : seiten) {
        for (CKVSDatenPage** p : {&m_wp2Seite, &m_wp1Seite, &m_tarifSeite}) {
            if (*p != seite) continue;
            *p = nullptr;
            ++geloescht;
        }
        delete seite;
    }
    if (geloescht < anzahl)
        ThrowFehler(kNichtAlleGeloescht, u"CKelvoApp::DeleteDatenPages");
}

// True only for a visible sheet with a modified page; a visible unmodified sheet is hidden when
// verbergen is set.
bool CKelvoApp::StammdatenInBearbeitung(bool verbergen) {
    if (!m_stammSheet || !m_stammSheet->isVisible()) return false;
    if (m_stammSheet->AnyPageModified()) return true;
    if (verbergen) m_stammSheet->hide();
    return false;
}

// A visible modified sheet fails at the first check, a hidden modified one at the second; no sheet
// means free.
bool CKelvoApp::GibStammdatenFrei() {
    if (StammdatenInBearbeitung(true)) return false;
    return !m_stammSheet || !m_stammSheet->AnyPageModified();
}

// Does nothing without a sheet or pages, so pages are never first created here; the pages must be
// deleted first, because LadeStartKomponenten throws while any page pointer is still set.
void CKelvoApp::LadeStammdatenNeu() {
    if (!m_stammSheet || m_stammSheet->pageCount() == 0) return;
    try {
        DeleteDatenPages(*m_stammSheet);
        LadeStartKomponenten();
    } catch (...) {
        ShowFremdenFehler(std::current_exception());
    }
}

// Tariff is checked before both heat-pump pages; the first modified page found is reported and
// made active, and true means something is unsaved.
bool CKelvoApp::PruefeStammdatenGespeichert() {
    struct SPruefung {
        CKVSDatenPage* seite;
        unsigned textId;
        int seitenId;
    };
    const SPruefung pruefungen[] = {
        {m_tarifSeite, kTarifZuerst, kArtTarif},
        {m_wp2Seite, kWPZuerst, kArtWP2},
        {m_wp1Seite, kWPZuerst, kArtWP1},
    };
    for (const SPruefung& p : pruefungen) {
        if (!p.seite || !p.seite->IsDatenModified()) continue;
        KVSMessageBoxID(p.textId, textid::kProduktCaption, platform::mb::ICONINFORMATION);
        GetStammdatenSheet().SetActivePageByID(p.seitenId);
        return true;
    }
    return false;
}

void CKelvoApp::MeldeNeuenEintrag(int hint, const CVRMString& name) {
    // The name goes as a one-element array with the hint to the views of every open document.
    CVRMStringArray namen{name};
    for (CKelvoDoc* dokument : Dokumente()) dokument->UpdateAllViews(nullptr, hint, &namen);
}

void CKelvoApp::OptionenGeaendert(int hint) {
    for (CKelvoDoc* dokument : Dokumente()) {
        dokument->DatenSheet().OptionsChanged(hint);
        dokument->UpdateAllViews(nullptr, hint);
    }
    // Document sheets and views are updated first, then whichever master pages exist.
    for (CKVSDatenPage* seite : {m_wp2Seite, m_tarifSeite, m_wp1Seite})
        if (seite) seite->OnOptionsChanged(hint);
    // Only the general options hint reads OPT_EX_MODE and passes it to the property manager's
    // ZeigeAlleGruppen.
    if (hint == hinweis::kOptionen) {
        int32_t zeigen = 0;
        m_optionsManager.GetLongWert(OPT_EX_MODE, zeigen);
        m_propertyManager.ZeigeAlleGruppen(zeigen);
    }
    // The left bar takes its colours from the options: the frame redraws itself whole.
    if (m_mainFrame) m_mainFrame->OptionGeaendert(CMainFrame::kOptionGeaendertNeuZeichnen);
}
