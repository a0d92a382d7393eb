// The application object's life and the services that pages, dialogs and the model ask for.
#include "app/shell/KelvoApp.h"
#include "app/shell/OrdnerSchreibFreigabe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include "app/base/KVSDatenSheet.h"
#include "app/doc/DokumentFenster.h"
#include "app/doc/FensterMacher.h"
#include "app/doc/KelvoDoc.h"
#include "app/frame/KelvoDocTemplate.h"
#include "app/frame/MainFrame.h"
#include "app/shell/DocKommando.h"
#include "app/shell/FensterFabrik.h"
#include "app/shell/HilfeBrowser.h"
#include "app/shell/HilfeFenster.h"
#include "app/shell/SplashThread.h"
#include "app/shell/SplashWnd.h"
#include "app/shell/SprachTabelle.h"
#include "app/shell/StartDateien.h"
#include "core/db/Global.h"
#include "core/db/Lists.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/VRMdatenProvider.h"
#include "core/value/VRMwert.h"
#include "evaluation/binding/Report.h"
#include "model/app/OptionIds.h"
#include "model/data/NamensRegel.h"
#include "model/data/VRMcompManager.h"
#include "model/data/VRMdatenProvider2.h"
#include "model/errors/Fehler.h"
#include "model/errors/GlobaleTexte.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/files/VertrauteLinks.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/ExceptionBarrier.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/ToolkitLanguage.h"

namespace {

constexpr unsigned kKeinProjekt = 3091;           // "No current project"
constexpr unsigned kUnbehandelterFehler = 3155;   // "Unhandled error! Please restart Varmion!"
constexpr unsigned kMeldungNummer = 3156;         // "Message: %u"
constexpr unsigned kNameVergeben = 3277;          // "Name '%s'\nis already used or not allowed!"
// standardName joins each of these three texts with the kBiboMarke text to form the reserved
// default names that IstNameFrei refuses.
constexpr unsigned kStandardW = 3610;
constexpr unsigned kStandardG = 3611;
constexpr unsigned kStandardS = 3228;
constexpr unsigned kTempOrdnerErsatz = 3681;      // "c:"
constexpr unsigned kHilfeFehlt = 7384;            // "The help page could not be found:\n%s"

// Set by the constructor; GetKelvoAppObjekt and FindeKelvoAppObjekt read it.
CKelvoApp* g_app = nullptr;

}  // namespace

// Throws through ThrowFehler when no application object exists; FindeKelvoAppObjekt returns null
// instead.
CKelvoApp& GetKelvoAppObjekt() {
    if (!g_app) ThrowFehler(0, nullptr, 0);
    return *g_app;
}

CKelvoApp* FindeKelvoAppObjekt() {
    return g_app;
}

// Each global hook the constructor installs keeps its previous value, which the destructor puts
// back. The document command comes from the system query until SetDocKommandoQuelle replaces it.
CKelvoApp::CKelvoApp() : m_docKommandoQuelle(&DocKommandoDesSystems) {
    SetzeStartTexte();
    m_vorherigeApp = RegisterKelvoApp(this);
    g_app = this;
    m_vorherigeWoerter = ui::setWordSource(&m_woerter);
    // A window's exception reaches ProcessWndProcException with the message as a number.
    m_vorherigerFehlerHandler =
        ui::setWindowErrorHandler([this](std::exception_ptr fehler, ui::Msg message) {
            ProcessWndProcException(fehler, static_cast<unsigned>(message));
        });
}

CKelvoApp::~CKelvoApp() {
    // The error handler goes back first, so a window error during teardown no longer calls into
    // this object.
    ui::setWindowErrorHandler(m_vorherigerFehlerHandler);
    CSplashThread::Beenden(m_splash, nullptr);
    // Documents and master data go before the main frame is reset.
    SchliesseDokumenteUndStammdaten();
    m_mainFrame.reset();
    // A start that failed after the resource module was loaded never reached ExitInstance.
    GibResModulFrei();
    // Another application object may have registered since, so g_app is cleared only while it
    // still points here.
    if (g_app == this) g_app = nullptr;
    RegisterKelvoApp(m_vorherigeApp);
    ui::setWordSource(m_vorherigeWoerter);
    ui::useToolkitLanguage(u"");
}

// Called by ExitInstance and again by the destructor; the second call finds the data sheet already
// gone.
void CKelvoApp::SchliesseDokumenteUndStammdaten() {
    // The documents go with their frames, before the value store they were filled from.
    m_vorlage.reset();
    if (m_stammSheet) {
        try {
            // A UserException while removing the pages is dropped, so the sheet is still released
            // and shutdown goes on.
            DeleteDatenPages(*m_stammSheet);
        } catch (const platform::UserException&) {
        }
        m_stammSheet.reset();
        m_stammFenster = false;
    }
}

// Tears down in the order the parts need: documents, main frame, value providers, texts, window
// instance, then the resource module. It returns 0.
int CKelvoApp::ExitInstance() {
    SchliesseDokumenteUndStammdaten();
    // The main window goes first, while the language texts can still tell of a placement
    // that could not be written; that failure ends with its message.
    if (m_mainFrame) {
        try {
            m_mainFrame->SavePlacement();
        } catch (const platform::UserException&) {
        }
        m_mainFrame.reset();
    }
    CVRMdatenProvider::remove();
    CVRMdatenProvider2::Get();
    CVRMdatenProvider2::Release();
    CResManager::freeRes();
    // The instance goes only when a window class was recorded, and the class is then marked gone
    // so that a later call skips it.
    if (m_fensterklasse) {
        m_instanz.reset();
        m_fensterklasse = 0;
    }
    GibResModulFrei();
    return 0;
}

// A second call does nothing. The current module is cleared first if it is this one, so no later
// lookup uses the freed module.
void CKelvoApp::GibResModulFrei() {
    if (!m_resModul) return;
    if (platform::currentResourceModule() == m_resModul) platform::setCurrentResourceModule(nullptr);
    platform::freeModule(m_resModul);
    m_resModul = nullptr;
}

// Every error is shown by ShowFremdenFehler. Other messages add a second box: message 15, for
// instance, gives "Message: 15" under the unhandled-error text.
void CKelvoApp::ProcessWndProcException(std::exception_ptr fehler, unsigned message) {
    ShowFremdenFehler(fehler);
    // Creation and painting take the windowing layer's default handling: the creation
    // fails, the window is not painted again; the error itself is reported once, above.
    if (message == static_cast<unsigned>(ui::Msg::Create) ||
        message == static_cast<unsigned>(ui::Msg::Paint))
        return;
    CVRMString detail;
    detail.Format(kMeldungNummer, message);
    ShowFehlerText(CResManager::getLangText(kUnbehandelterFehler), std::u16string_view(detail));
}

platform::Window* CKelvoApp::GetMainWnd() {
    return m_mainFrame.get();
}

CSplashWnd* CKelvoApp::GetSplash() const {
    return m_splash ? m_splash->Fenster() : nullptr;
}

// Only switch value 1 selects the library path; 0 and any other value give the data path.
const CVRMString& CKelvoApp::GetAktDatenbank() const {
    return m_biboSchalter == 1 ? m_biboPfad : m_datenPfad;
}

IKelvoDocServices* CKelvoApp::GetAktDokument(bool quiet) {
    return GetAktivesKelvoDoc(quiet);
}

// A UserException while asking the frame counts as no document, as does an active document that is
// no CKelvoDoc. Unless quiet is set, that throws kKeinProjekt.
CKelvoDoc* CKelvoApp::GetAktivesKelvoDoc(bool quiet) {
    CKelvoDoc* dokument = nullptr;
    try {
        if (m_mainFrame) dokument = dynamic_cast<CKelvoDoc*>(m_mainFrame->GetAktivesDokument());
    } catch (const platform::UserException&) {
    }
    if (!dokument && !quiet) ThrowFehler(kKeinProjekt, nullptr, 0);
    return dokument;
}

int CKelvoApp::IstProjektOffen() {
    return GetAktivesKelvoDoc(true) ? 1 : 0;
}

void CKelvoApp::PostQuitMessage() {
    m_beendenAngefordert = true;
    // Leaves the loop as the quit message does: no window is asked to close first.
    QCoreApplication::exit(0);
}

// Returns the same main frame as GetMainWnd: null before it is made and after ExitInstance.
QWidget* CKelvoApp::Hauptfenster() {
    return m_mainFrame.get();
}

// Empty when no project is open.
CVRMString CKelvoApp::GetAktProjektName() {
    CKelvoDoc* dokument = GetAktivesKelvoDoc(true);
    return dokument ? dokument->Projekt().getConsumerName() : CVRMString();
}

namespace {
// Only a stored 1 means euro. A 0, any other value, or a read that leaves wert untouched selects
// the other text.
bool inEuro(COptionsManager& optionen) {
    int32_t wert = 0;
    optionen.GetLongWert(OPT_GELD_IN_EURO, wert);
    return wert == 1;
}
}  // namespace

// Each pair gives the euro text first and the other text second.
unsigned CKelvoApp::GetWaehrungText() {
    return inEuro(m_optionsManager) ? 3460 : 3461;
}
unsigned CKelvoApp::GetCentProKWhText() {
    return inEuro(m_optionsManager) ? 3088 : 3089;
}
unsigned CKelvoApp::GetWaehrungProJahrText() {
    return inEuro(m_optionsManager) ? 3458 : 3459;
}

// An empty topic throws at once.
void CKelvoApp::ShowHilfeThema(const CVRMString& topic) {
    if (topic.empty()) ThrowFehler(0, nullptr, 0);
    const std::filesystem::path hilfe(m_hilfeDatei.toUtf8());
    const std::filesystem::path seite = ui::HelpViewer::pageOf(hilfe, topic);
    // A page is handed on only as the program folder holds it: another user of a shared
    // folder may have put a link there that leads to anything.
    if (!platform::OhneFremdeLinks(hilfe.parent_path(), seite)) {
        std::error_code fehler;
        CVRMString text;
        text.Format(std::filesystem::is_regular_file(seite, fehler) ? kTextHilfeFremd : kHilfeFehlt,
                    CVRMString::fromUtf8(seite.string()));
        KVSMessageBoxCaptionID(text, textid::kProduktCaption, platform::mb::ICONINFORMATION);
        return;
    }
    // No browser took it, at once or after the launcher's wait: the program shows the page
    // itself, over the window that asked or is in front then.
    const auto eigenesFenster = [this, seite, hilfe] {
        // The parent is the modal dialog on top, else the active window, else the main frame.
        QWidget* eltern = QApplication::activeModalWidget();
        if (!eltern) eltern = QApplication::activeWindow();
        if (!eltern) eltern = m_mainFrame.get();
        CHilfeFenster fenster(seite, eltern, hilfe.parent_path());
        ui::ModalDriver::runModal(fenster);
    };
    // A true result means showTopic took the page, itself or through eigenesFenster; on false the
    // window opens here at once.
    if (ui::HelpViewer::showTopic(hilfe, topic, m_mainFrame.get(), eigenesFenster)) return;
    eigenesFenster();
}

void CKelvoApp::WinHelp() {
    ShowHilfeThema(CVRMString(u"index"));
}

void CKelvoApp::SetDocKommandoQuelle(std::function<CVRMString()> quelle) {
    m_docKommandoQuelle = std::move(quelle);
}

// Empty when the source was set to an empty function.
CVRMString CKelvoApp::GetDocKommando() const {
    return m_docKommandoQuelle ? m_docKommandoQuelle() : CVRMString();
}

// A command "run --open" gives "run".
CVRMString CKelvoApp::GetDocProgramm() const {
    return ProgrammAusKommando(GetDocKommando());
}

// Any nonzero flag is passed on as true. GetListe gives the heat pumps, GetListe2 the tariffs.
void CKelvoApp::GetListe(CVRMStringArray& names, int flag) {
    CVRMdatenProvider::get().getListe(names, LISTE_WPUMPEN, flag != 0);
}

void CKelvoApp::GetListe2(CVRMStringArray& names, int flag) {
    CVRMdatenProvider::get().getListe(names, LISTE_TARIFE, flag != 0);
}

namespace {

// The last entry of a list as shown; false for an empty list.
bool letzterEintrag(TKelvoListID liste, CVRMString& name) {
    // name is cleared first, so it is empty after a false result.
    name.clear();
    CVRMStringArray namen;
    CVRMdatenProvider::get().getListe(namen, liste, true, nullptr, true);
    if (namen.empty()) return false;
    // An empty last entry throws instead of being returned.
    if (namen.back().empty()) ThrowFehler(0, nullptr, 0);
    name = namen.back();
    return true;
}

bool inListe(TKelvoListID liste, const CVRMString& name) {
    return CVRMdatenProvider::get().istInListe(liste, name);
}

bool gleichOhneFall(const CVRMString& a, const CVRMString& b) {
    return KVScompareNoCase(a, b) == 0;
}

CVRMString standardName(unsigned textId) {
    return CResManager::getLangText(textId) + u"_" + CResManager::getLangText(textid::kBiboMarke);
}

}  // namespace

int CKelvoApp::GetDefFSMittel(CVRMString& name) {
    return letzterEintrag(LISTE_FROSTSCHUTZMITTEL, name) ? 1 : 0;
}

int CKelvoApp::GetDefAbsUmhuell(CVRMString& name) {
    return letzterEintrag(LISTE_UMHUELLUNGEN_ABS, name) ? 1 : 0;
}

// Returns 1 only when a non-empty material name was obtained; a UserException from the lookup
// yields 0.
int CKelvoApp::GetDefAbsMaterial(CVRMString& name) {
    try {
        name = GetStdRohrMaterial();
        if (name.empty()) ThrowFehler(0, nullptr, 0);
    } catch (const platform::UserException&) {
    }
    return name.empty() ? 0 : 1;
}

bool CKelvoApp::IstNameFrei(int listId, const CVRMString& name) {
    bool abgelehnt = false;
    switch (listId) {
        case 0: case 1: case 3: case 4: case 9: case 10: case 12: case 13: case 15: case 16: {
            static constexpr TKelvoListID kAlle[] = {
                LISTE_PROJEKTE, LISTE_SOLARANLAGEN, LISTE_KUEHLANLAGEN, LISTE_ABLUFTANLAGEN,
                LISTE_HAEUSER, LISTE_TARIFE, LISTE_WPUMPEN, LISTE_WQUELLEN, LISTE_BODENARTEN,
                LISTE_UMHUELLUNGEN_ABS, LISTE_MATERIALIEN_ABS, LISTE_FROSTSCHUTZMITTEL};
            // For these list ids, a library name is refused while m_biboSchalter is 0. Any name
            // containing "_(1)" or "_(2)" is always refused.
            abgelehnt = (IGlobal::IstBiboName(name) && m_biboSchalter == 0) ||
                        name.find(u"_(1)") != CVRMString::npos ||
                        name.find(u"_(2)") != CVRMString::npos;
            // The name must be absent from all twelve component lists, whatever list it is meant
            // for. The !abgelehnt test skips further lookups after the first hit.
            for (TKelvoListID liste : kAlle)
                if (!abgelehnt && inListe(liste, name)) abgelehnt = true;
            break;
        }
        case 8:
            // Refused when the name equals standardName(kStandardG) in any letter case, when
            // IstAusKlimaMarke holds for it, or when it is already in LISTE_BODENORTE.
            abgelehnt = gleichOhneFall(name, standardName(kStandardG)) ||
                        IstAusKlimaMarke(name) ||
                        inListe(LISTE_BODENORTE, name);
            break;
        case 2:
            abgelehnt = inListe(LISTE_KLIMAORTE, name);
            break;
        // Cases 11 and 14 follow the same pattern, each with its own standard name and place list;
        // case 14 skips the IstAusKlimaMarke test.
        case 11:
            abgelehnt = gleichOhneFall(name, standardName(kStandardW)) ||
                        IstAusKlimaMarke(name) ||
                        inListe(LISTE_WETTERORTE, name);
            break;
        case 14:
            abgelehnt = gleichOhneFall(name, standardName(kStandardS)) ||
                        inListe(LISTE_SONNENORTE, name);
            break;
        default:
            // Ids outside the cases, 5 to 7 among them, go to ThrowFehler.
            ThrowFehler(textid::kFalscheKonstante, u"CKelvoApp::AddUniqueString");
    }
    // Beyond the lists: a name must not reach into another record, list or option.
    return !abgelehnt && IstNameZulaessig(static_cast<TKelvoListID>(listId), name);
}

int CKelvoApp::AddUniqueString(int listId, const CVRMString& name) {
    // listId indexes these 17 entries directly, so it must lie in 0 to 16. The entry found is the
    // kind passed to CVRMcompManager::add.
    static constexpr int kArtVonListe[17] = {7, 0, 5, 3, 1, -1, -1, -1, 4, 2, 8, 6, 9, 10, 11, 12, 13};
    bool frei = false;
    try {
        frei = IstNameFrei(listId, name);
    } catch (const platform::UserException&) {
        return 0;
    }
    // A refused name gets the "already used or not allowed" box and returns 0.
    if (!frei) {
        CVRMString text;
        text.Format(kNameVergeben, name);
        KVSMessageBoxCaptionID(text, textid::kProduktCaption, platform::mb::ICONINFORMATION);
        return 0;
    }
    return CVRMcompManager::add(kArtVonListe[listId], name) ? 1 : 0;
}

void CKelvoApp::ResetAuswertungen() {
    // Resets the evaluation of each open document.
    for (CKelvoDoc* dokument : Dokumente()) dokument->ResetAuswertung();
}

void CKelvoApp::SetWert(TKelvoDatenID id, const CVRMwert& value) {
    // Each call stores a fresh shared copy of value under id.
    m_werte.SetAt(id, std::make_shared<CVRMwert>(value));
}

void CKelvoApp::GetReportDir(CVRMString& path) {
    m_optionsManager.GetStringWert(OPT_REPORT_DIR, path);
}

void CKelvoApp::StarteReport(const CVRMString& text) {
    // Without the report module loaded, nothing is set or shown.
    if (!IReport::IstGeladen()) return;
    CVRMString vorlagen, berichte, standard;
    int32_t speichern = 0;
    m_optionsManager.GetStringWert(OPT_VORLAGEN_DIR, vorlagen);
    m_optionsManager.GetStringWert(OPT_REPORT_DIR, berichte);
    m_optionsManager.GetStringWert(OPT_STD_ERG_REPORT, standard);
    m_optionsManager.GetLongWert(OPT_SAVE_REPORT, speichern);
    // A relative standard report is joined to the templates folder: "std.rpt" with "/v" gives
    // "/v/std.rpt".
    if (!standard.empty() && !IstAbsoluterPfad(standard)) standard = vorlagen + u"/" + standard;
    // When reports are not kept, they go to the temp folder. An empty path, or one longer than 260
    // characters, uses the language text instead.
    if (speichern == 0) {
        const QString temp = QDir::tempPath();
        berichte = temp.isEmpty() || temp.size() > 260
                       ? CResManager::getLangText(kTempOrdnerErsatz)
                       : CVRMString(temp.toStdU16String());
    }
    IReport::SetDaten(154, vorlagen);
    IReport::SetDaten(155, berichte);
    IReport::SetDaten(152, standard);
    IReport::SetDaten(157, static_cast<int>(speichern));
    // An empty text sends "reports".
    IReport::SetDaten(156, text.empty() ? CVRMString(u"reports") : text);
    // The wait dialog is made once and reused; Create runs for each report.
    if (!m_warten) m_warten = ErzeugeDlgWait();
    if (m_warten) m_warten->Create(1, m_mainFrame.get());
}

bool CKelvoApp::ShowNameDlg(const CVRMString& prompt, int kind, platform::Window* owner,
                            CVRMString& name) {
    // The component kind is the dialog's slash switch: heat pumps (kind 1) keep the "/" of
    // type names such as "10/12".
    QWidget* eltern = nullptr;
    // Only an owner that is a ui::Window gives its widget; other owners and null fall through to
    // the active windows.
    if (auto* fenster = dynamic_cast<ui::Window*>(owner)) eltern = fenster->widget();
    // Without an owner, the prompt belongs to the window the user asked from (a dialog, a
    // data sheet), so that this window is on top again when the prompt closes.
    if (!eltern) eltern = QApplication::activeModalWidget();
    if (!eltern) eltern = QApplication::activeWindow();
    if (!eltern) eltern = m_mainFrame.get();
    // Macher reports a maker left empty, under the name given here.
    return Macher(FensterFabrik().namensDialog, u"FensterFabrik::namensDialog")(prompt, static_cast<uint32_t>(kind),
                                                                               eltern, name);
}

std::unique_ptr<IDlgProgress> CKelvoApp::CreateDlgProgress(platform::Window* parent,
                                                           unsigned titleTextId) {
    QWidget* eltern = nullptr;
    // Unlike ShowNameDlg, there is no fallback: a parent that is no ui::Window leaves the progress
    // window without one.
    if (auto* fenster = dynamic_cast<ui::Window*>(parent)) eltern = fenster->widget();
    return Macher(FensterFabrik().fortschritt, u"FensterFabrik::fortschritt")(eltern,
                                                                           CResManager::getLangText(titleTextId));
}
