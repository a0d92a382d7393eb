// Start-up of the application object, step by step in the order the program comes up.
#include <QApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <vector>
#include <unistd.h>

#include "app/base/KVSDatenSheet.h"
#include "app/doc/DatenSeitenFabrik.h"
#include "app/doc/Hinweise.h"
#include "app/frame/MainFrame.h"
#include "app/shell/BenutzerDaten.h"
#include "app/shell/DatenOrdner.h"
#include "app/shell/KelvoApp.h"
#include "app/shell/OrdnerSchreibFreigabe.h"
#include "app/shell/SplashThread.h"
#include "app/shell/SplashWnd.h"
#include "app/shell/SprachTabelle.h"
#include "app/shell/StartDateien.h"
#include "core/db/FileWrite.h"
#include "core/db/Global.h"
#include "core/db/VersionText.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/AbweichendeWerte.h"
#include "core/value/VRMdatenProvider.h"
#include "evaluation/binding/Basis.h"
#include "evaluation/binding/Erdluft.h"
#include "evaluation/binding/Kuehl.h"
#include "evaluation/binding/Report.h"
#include "evaluation/binding/Solar.h"
#include "model/data/DatenbankAufbau.h"
#include "model/errors/Fehler.h"
#include "model/errors/GlobaleTexte.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/files/BenutzerName.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/resources/Resources.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/SperrHalter.h"
#include "platform/ui/ToolkitLanguage.h"

namespace {

constexpr unsigned kKeineSprache = 5222;          // "No language resource loaded!"
constexpr unsigned kVersionUnbekannt = 3308;      // "Error when determining file version"
constexpr unsigned kVersionZuAlt = 3272;          // "Version %s or higher of file\n%s required!"
constexpr unsigned kBiboDateiName = 3616;         // "varmionDeng.bib"
constexpr unsigned kDatenDateiName = 3594;        // "varmionDeng.dat"
constexpr unsigned kProfilDateiName = 3551;       // "varmionEng.ini"
constexpr unsigned kHilfeDateiName = 3657;        // "varmionEn.chm"
constexpr unsigned kKlasseNichtRegistriert = 3580;  // "Window class not registered !"
constexpr unsigned kKeineDatenbank = 3414;        // "No user database given!"
constexpr unsigned kKeineBiboDatei = 3415;        // "No database file given!"
constexpr unsigned kProfilUnlesbar = 7394;        // "The profile\n%s\nis not a file Varmion can read. ..."
constexpr int kMindestVersionResModul = 42080;

// Held by the copy that works with the program folder's databases.
constexpr char kSperrDatei[] = "varmion.lock";
// How long a copy waits for another of the same user that holds the folder but does not
// answer yet: one that is still starting answers at its next step.
constexpr std::chrono::seconds kWarteAufStartendeKopie{20};

// The text shown when the table cannot give it: nothing else can be read then.
constexpr std::u16string_view kKeineSpracheText = u"No language resource loaded!";

const CVRMString kSektion = u"config";
const CVRMString kPrimaer = u"lang_pri";
const CVRMString kSub = u"lang_sub";

// Every box of start-up hides the splash first: a box never opens beneath it.
class CSplashVorBoxen : public platform::MessageBoxPresenter {
  public:
    explicit CSplashVorBoxen(const std::unique_ptr<CSplashThread>& splash)
        : m_splash(splash), m_vorher(platform::setMessageBoxPresenter(this)) {}
    ~CSplashVorBoxen() override { platform::setMessageBoxPresenter(m_vorher); }
    CSplashVorBoxen(const CSplashVorBoxen&) = delete;
    CSplashVorBoxen& operator=(const CSplashVorBoxen&) = delete;

    int present(const platform::MessageBoxRequest& request) override {
        CSplashThread::ZeigeFenster(m_splash, 0);
        return m_vorher ? m_vorher->present(request) : m_stderr.present(request);
    }

  private:
    const std::unique_ptr<CSplashThread>& m_splash;
    platform::MessageBoxPresenter* m_vorher;
    platform::StderrPresenter m_stderr;
};

}  // namespace

bool CKelvoApp::InitInstance(const SStartUmgebung& umgebung) {
    m_splash.reset();
    m_fehlerText = CVRMString(kStartFehlerText);
    m_instanzSchluessel = umgebung.instanzSchluessel;
    m_ordnerZugang = {};
    const CSplashVorBoxen boxen(m_splash);
    try {
        m_programmDatei = umgebung.programmDatei;
        m_programmOrdner = ProgrammOrdnerAus(CVRMString::fromUtf8(umgebung.programmDatei.string()));
        m_datenOrdner = std::make_unique<CDatenOrdner>(m_programmOrdner);
        // A data folder that cannot be told is said once the language speaks; until then
        // nothing is written anywhere.
        if (m_datenOrdner->VerweisUnbrauchbar()) {
            m_ordnerZugang.art = SOrdnerZugang::Art::NurLesen;
        } else if (!IstErsteKopie(DatenOrdner())) {
            // A second copy hands over to the first and ends without a word.
            m_instanz.reset();
            return false;
        }
        // From the first file read on: a copy that does not hold the folder leaves it as it is.
        BewacheOrdner();
        LeseKonfiguration();
        LeseKommandozeile(umgebung.argumente);
        ErmittleSprache();
        LadeResModul();
        CSplashThread::Starten(m_splash, [] { return std::make_unique<CMySplashWnd>(); });
        LadeSprachtexte();
        SageFremdeKonfiguration();
        if (!m_schalter.bk.empty()) CResManager::setEntry(textid::kBiboMarke, m_schalter.bk);
        if (!SageDatenOrdner() || !SageOrdnerZugang()) {
            CSplashThread::Beenden(m_splash, nullptr);
            m_instanz.reset();
            return false;
        }
        PruefeResModulVersion();
        SetzeDateinamen();
        RegistriereFensterklasse();
        CSplashThread::Pumpe();
        InitGlobaleTexte();
        ErzeugeDokumentVorlage();
        ErzeugeHauptfenster();
        if (!m_mainFrame) {
            CSplashThread::Beenden(m_splash, nullptr);
            return false;
        }
        InitialisiereKern();
        LadeZuletztGeoeffnete();
        CSplashThread::Pumpe();
        if (!CheckStammdaten(true)) throw platform::UserException();
        BindeLaufzeitModule();
        CSplashThread::Pumpe();
        m_optionsManager.SetUmgebung(m_programmOrdner, [this] { return GetDocKommando(); });
        m_optionsManager.LoadOptions();
        LadeStartKomponenten();
        ZeigeHauptfenster();
        m_initialisiert = 1;
        if (m_schalter.conf) {
            CSplashThread::Beenden(m_splash, m_mainFrame.get());
            OpenOptionen(0);
        }
        CSplashThread::Beenden(m_splash, m_mainFrame.get());
        return true;
    } catch (const platform::UserException&) {
        Fehlerausgang();
    } catch (const std::exception&) {
        Fehlerausgang();
    }
    return false;
}

void CKelvoApp::Fehlerausgang() {
    CSplashThread::Beenden(m_splash, nullptr);
    KVSMessageBoxCaptionID(m_fehlerText, textid::kProduktCaption, platform::mb::ICONERROR);
    m_mainFrame.reset();
    m_instanz.reset();
}

void CKelvoApp::BrichStillAb(const CVRMString& text) {
    CSplashThread::ZeigeFenster(m_splash, 0);
    QThread::msleep(100);
    KVSMessageBoxCaptionID(text, textid::kProduktCaption, platform::mb::ICONERROR);
    throw platform::UserException();
}

// Connects first, so that a running copy of the same user comes to the front; then takes
// the program folder's lock. A copy of the same user that holds the lock but answers
// nobody yet is still starting: it is asked again until it answers or lets go. A copy of
// another user cannot be reached, and one of this user that is stopped or never answers
// may be stuck: either way this copy goes on only to say, in the user's language, that
// the folder is in use, and ends; so that only one copy ever writes the folder. A folder
// this user cannot write is only read, also when there is no lock file to hold; so is one
// whose lock file is no plain file (another user may have put a link or a FIFO there). A
// socket name that nobody answers on is taken over.
bool CKelvoApp::IstErsteKopie(const std::filesystem::path& ordner) {
    using Art = SOrdnerZugang::Art;
    m_instanz = std::make_unique<ui::SingleInstance>(m_instanzSchluessel);
    const auto lausche = [this] {
        if (m_instanz->lausche([this] { AktiviereFenster(); },
                               [this](std::string_view zeile) {
                                   if (m_mainFrame) m_mainFrame->ClientNachricht(zeile);
                               }))
            return true;
        // Failing to listen is reported once the language speaks (step of the window
        // class), unless another copy began to answer in the meantime.
        return !m_instanz->aktiviereLaufende();
    };
    const auto bis = std::chrono::steady_clock::now() + kWarteAufStartendeKopie;
    while (!m_instanz->aktiviereLaufende()) {
        const std::filesystem::path datei = ordner / kSperrDatei;
        switch (m_instanz->sperre(datei)) {
            case ui::Sperre::Gehalten:
                m_ordnerZugang.art = OrdnerBeschreibbar(ordner) ? Art::Eigen : Art::NurLesen;
                return lausche();
            case ui::Sperre::Unmoeglich:
            case ui::Sperre::OrdnerWeg:
                m_ordnerZugang.art = OrdnerBeschreibbar(ordner) ? Art::Ungeprueft : Art::NurLesen;
                m_ordnerZugang.fehler = m_instanz->sperrFehler();
                return m_ordnerZugang.Endet() || lausche();
            case ui::Sperre::KeineDatei:
                m_ordnerZugang.art = OrdnerBeschreibbar(ordner) ? Art::KeineSperrDatei : Art::NurLesen;
                m_ordnerZugang.besitzer = m_instanz->sperrBesitzer();
                return lausche();
            case ui::Sperre::Belegt: {
                m_ordnerZugang.halter = ui::SperrHalterVon(datei);
                const auto& halter = m_ordnerZugang.halter;
                if ((halter && halter->uid && *halter->uid != ::getuid()) || (halter && halter->angehalten) ||
                    std::chrono::steady_clock::now() >= bis) {
                    m_ordnerZugang.art = Art::Belegt;
                    return true;
                }
                break;
            }
        }
        QThread::msleep(50);
    }
    return false;
}

// Every write of the user database asks first whether this copy may still write there;
// the lock file is watched, so that one removed or replaced is taken again before a copy
// started after that finds it free.
void CKelvoApp::BewacheOrdner() {
    const std::filesystem::path ordner = DatenOrdner();
    m_schreibFreigabe = std::make_unique<COrdnerSchreibFreigabe>(m_ordnerZugang, m_instanz, ordner,
                                                                 ordner / kSperrDatei);
    if (m_ordnerZugang.Schreibt() && m_instanz) m_instanz->bewacheSperre();
}

bool CKelvoApp::DarfOrdnerSchreiben() const {
    return m_ordnerZugang.Schreibt() && (!m_schreibFreigabe || m_schreibFreigabe->Pruefe().empty());
}

std::filesystem::path CKelvoApp::DatenOrdner() const {
    if (!m_datenOrdner || m_datenOrdner->Ordner() == m_programmOrdner) return m_programmDatei.parent_path();
    const std::string text = m_datenOrdner->Ordner().toUtf8();
    return std::filesystem::path(std::u8string(text.begin(), text.end())).parent_path();
}

bool CKelvoApp::SageDatenOrdner() {
    const CVRMString text = m_datenOrdner ? m_datenOrdner->Hinweis() : CVRMString();
    if (text.empty()) return true;
    KVSMessageBoxCaptionID(text, textid::kProduktCaption, platform::mb::ICONERROR);
    return false;
}

bool CKelvoApp::SageOrdnerZugang() {
    if (m_ordnerZugang.Schreibt()) return true;
    const std::filesystem::path ordner = DatenOrdner();
    const CVRMString text = OrdnerZugangText(m_ordnerZugang, ordner, ordner / kSperrDatei);
    const bool endet = m_ordnerZugang.Endet();
    const bool warnung = m_ordnerZugang.art == SOrdnerZugang::Art::KeineSperrDatei;
    KVSMessageBoxCaptionID(text, textid::kProduktCaption,
                           endet     ? platform::mb::ICONERROR
                           : warnung ? platform::mb::ICONEXCLAMATION
                                     : platform::mb::ICONINFORMATION);
    return !endet;
}

void CKelvoApp::LeseKonfiguration() {
    m_konfig = std::make_unique<CKonfigDatei>(m_datenOrdner->Ordner());
    // A copy that does not own the folder writes nothing there.
    if (DarfOrdnerSchreiben()) m_konfig->LegeAnWennFehlt();
    m_primaer = m_konfig->Lese(kPrimaer);
    m_sub = m_konfig->Lese(kSub);
}

void CKelvoApp::SageFremdeKonfiguration() {
    const CVRMString text = m_konfig ? m_konfig->Hinweis() : CVRMString();
    if (text.empty()) return;
    KVSMessageBoxCaptionID(text, textid::kProduktCaption, platform::mb::ICONEXCLAMATION);
}

void CKelvoApp::LeseKommandozeile(const std::vector<std::u16string>& argumente) {
    CKVSCommandLine kommandozeile(m_schalter);
    kommandozeile.ParseCommandLine(argumente);
    // Values of 2^31 and above count as not given.
    if (static_cast<int32_t>(m_schalter.pl) > 0) m_primaer = static_cast<int32_t>(m_schalter.pl);
    if (static_cast<int32_t>(m_schalter.sl) > 0) m_sub = static_cast<int32_t>(m_schalter.sl);
}

void CKelvoApp::ErmittleSprache() {
    if (m_primaer == 0) {
        const int sprache = SpracheDerResModule(m_programmOrdner);
        m_primaer = sprache & 0x3FF;
        m_sub = (sprache >> 10) & 0x3F;
        // A configuration file that cannot be written has said so, naming the file; the
        // program runs in the language found and looks for it again at the next start, as
        // it does in a folder that this copy does not write.
        if (DarfOrdnerSchreiben()) {
            try {
                if (!m_konfig) m_konfig = std::make_unique<CKonfigDatei>(m_datenOrdner->Ordner());
                m_konfig->Schreibe(kPrimaer, m_primaer);
                m_konfig->Schreibe(kSub, m_sub);
            } catch (const platform::UserException&) {
            }
        }
    } else if (m_sub == 0) {
        m_sub = 1;
    }
    const SSprachZeile& zeile = SucheSprachZeile(m_primaer);
    m_resName = CVRMString(zeile.resModul);
    m_sprachDatei = CVRMString(zeile.sprachDatei);
    m_tabellenId = zeile.tabellenId;
    m_landCode = LandCodeFuer(zeile, m_sub);
    m_zeichensatz = zeile.zeichensatz;
    m_toolkitSprache = zeile.iso;
    m_nichtGefundenText = CVRMString(zeile.nichtGefunden);
    m_fehlerText = CVRMString(zeile.fehler);
    // The character set of button texts is handed to the buttons once they exist.
}

// The module of the language asked for; when it is missing or refused, the one the modules
// present name, then any other of the language table that lies in the folder. A module
// refused (another user's code) is said in its language, naming the file and its owner.
void CKelvoApp::LadeResModul() {
    CVRMString verlangtText, verlangtPfad;  // the module of the language asked for, when missing
    CVRMString verweigertText;              // the first module refused, said in its language
    const int verlangtPrimaer = m_primaer, verlangtSub = m_sub;
    std::vector<CVRMString> versucht;
    const auto lade = [&] {
        m_resPfad = m_programmOrdner + m_resName;
        versucht.push_back(m_resName);
        m_resModul = platform::loadModule(std::filesystem::path(m_resPfad.toUtf8()));
        const auto verweigert = platform::lastModuleRefusal();
        if (!m_resModul && verweigert && verweigertText.empty())
            verweigertText.Format(std::u16string_view(SucheSprachZeile(m_primaer).verweigert), m_resPfad,
                                  CVRMString(platform::BenutzerName(verweigert->besitzer)));
        return m_resModul != nullptr;
    };
    const auto versuchtSchon = [&] { return std::find(versucht.begin(), versucht.end(), m_resName) != versucht.end(); };
    if (!lade()) {
        verlangtText = m_nichtGefundenText;
        verlangtPfad = m_resPfad;
        // Detect again from the modules actually present, and keep what was found.
        m_primaer = 0;
        m_sub = 0;
        ErmittleSprache();
        if (!versuchtSchon()) lade();
    }
    // Only another user's module makes the program look further than before.
    for (const SSprachZeile& zeile : SprachZeilen()) {
        if (m_resModul || verweigertText.empty()) break;
        if (zeile.primaer <= 0) continue;
        m_primaer = zeile.primaer;
        m_sub = 0;
        ErmittleSprache();
        if (!versuchtSchon()) lade();
    }
    if (!m_resModul) {
        CSplashThread::ZeigeFenster(m_splash, 0);
        if (!verweigertText.empty()) {
            // After every language was tried, the end is said in the one asked for.
            m_primaer = verlangtPrimaer;
            m_sub = verlangtSub;
            ErmittleSprache();
            ShowFehlerText(verweigertText, std::u16string_view());
        } else
            ShowFehlerText(m_nichtGefundenText, m_resPfad);
        throw platform::UserException();
    }
    // The user asked for a language (configuration or command line) that is not there, or
    // whose module is refused: the program starts in another one, and says why.
    if (!verweigertText.empty())
        ShowFehlerText(verweigertText, std::u16string_view());
    else if (!verlangtPfad.empty())
        ShowFehlerText(verlangtText, verlangtPfad);
    platform::setCurrentResourceModule(m_resModul);
    // The language is settled: the toolkit's own dialogs (the folder chooser of the backup,
    // the file choosers) speak it too. Without its translation on the system they stay English.
    ui::useToolkitLanguage(m_toolkitSprache);
}

void CKelvoApp::LadeSprachtexte() {
    CResManager::setLang(m_tabellenId);
    // A module without its table leaves the table empty: that counts as no table.
    if (CResManager::isEmpty()) {
        CResManager::freeLangRes();
        // Beside the modules, never in the working folder: that may be one others write.
        CResManager::setLang(m_programmOrdner + m_sprachDatei);
    }
    if (CResManager::isEmpty() || !CResManager::hasLang()) {
        SetzeStartTexte();
        CSplashThread::ZeigeFenster(m_splash, 0);
        QThread::msleep(100);
        KVSMessageBoxCaptionID(CVRMString(kKeineSpracheText), textid::kProduktCaption,
                               platform::mb::ICONERROR);
        throw platform::UserException();
    }
}

void CKelvoApp::PruefeResModulVersion() {
    const int version = IGlobal::GetDateiVersionsInfo(m_resPfad);
    if (version == 0) {
        CSplashThread::ZeigeFenster(m_splash, 0);
        QThread::msleep(100);
        ShowFehler(kVersionUnbekannt, std::u16string_view(m_resPfad));
        throw platform::UserException();
    }
    if (version < kMindestVersionResModul) {
        CVRMString text;
        text.Format(kVersionZuAlt, getVersionString(kMindestVersionResModul), m_resPfad);
        BrichStillAb(text);
    }
}

void CKelvoApp::SetzeDateinamen() {
    m_biboDateiName = CResManager::getLangText(kBiboDateiName);
    m_datenDateiName = CResManager::getLangText(kDatenDateiName);
    m_profilDatei = m_datenOrdner->Ordner() + CResManager::getLangText(kProfilDateiName);
    m_hilfeDatei = m_programmOrdner + CResManager::getLangText(kHilfeDateiName);
}

void CKelvoApp::RegistriereFensterklasse() {
    // The socket of the single instance stands in for the window class by which a later
    // copy finds this one; it listens from the first step on. Where no folder is the
    // user's alone (another user took every name) there is none, and this copy runs on.
    if (!m_instanz || (m_instanz->hatKanal() && !m_instanz->lauscht()))
        BrichStillAb(CResManager::getLangText(kKlasseNichtRegistriert));
    m_fensterklasse = 1;
}

// A later copy's request: the main window to the front, or during start-up its box.
void CKelvoApp::AktiviereFenster() {
    if (m_mainFrame && m_mainFrame->isMinimized()) m_mainFrame->showNormal();
    QWidget* vorn = QApplication::activeModalWidget();
    if (!vorn) vorn = m_mainFrame.get();
    if (!vorn) return;
    vorn->raise();
    vorn->activateWindow();
}

// A profile that is no readable file (a folder, one the user may not read) is told of once:
// the program goes on with the standard layout, kept in memory for the run. In a folder
// this copy does not write, or no longer may write (its lock lost, the folder moved), the
// profile is read and what changes stays in memory: the profile is the folder's, shared
// with whichever copy holds it.
std::unique_ptr<resizable::Profile> CKelvoApp::ErzeugeProfil() {
    const std::filesystem::path pfad(m_profilDatei.toUtf8());
    std::error_code fehler;
    if (std::filesystem::exists(pfad, fehler) &&
        (!std::filesystem::is_regular_file(pfad, fehler) || ::access(pfad.c_str(), R_OK) != 0)) {
        CVRMString text;
        text.Format(kProfilUnlesbar, m_profilDatei);
        KVSMessageBoxCaptionID(text, textid::kProduktCaption, platform::mb::ICONEXCLAMATION);
        return std::make_unique<resizable::MemoryProfile>();
    }
    try {
        return std::make_unique<resizable::IniProfile>(m_profilDatei, [this] { return DarfOrdnerSchreiben(); });
    } catch (const platform::UserException&) {
        // Told with the file's own message.
        return std::make_unique<resizable::MemoryProfile>();
    }
}

void CKelvoApp::ErzeugeHauptfenster() {
    m_profil = ErzeugeProfil();
    auto frame = std::make_unique<CMainFrame>(m_profil.get());
    frame->SetReportAntwort([this](long w, long l) { ReportAntwort(w, l); });
    // Closing asks the master-data sheet once it has been shown as a window of the frame.
    frame->SetStammdatenFragen(
        {[this] { return m_stammFenster && m_stammSheet && m_stammSheet->AnyPageModified(); },
         [this] { return !m_stammSheet || m_stammSheet->CanCloseAllPages() != 0; }});
    RegistriereAppBefehle(m_appBefehle);
    frame->SetAppBefehle(&m_appBefehle);
    if (!frame->LoadFrame()) return;
    m_mainFrame = std::move(frame);
}

void CKelvoApp::InitialisiereKern() {
    if (!m_mainFrame) ThrowFehler(0, nullptr, 0);
    if (!IGlobal::InitInterface(0, m_mainFrame.get())) throw platform::UserException();
    m_datenPfad = m_datenOrdner->Ordner() + m_datenDateiName;
    if (m_datenDateiName.empty()) ThrowFehler(kKeineDatenbank, u"ProgInit");
    // A restore cut short by a kill left its copy beside the database; this copy of the
    // program holds the folder now, so nothing else is still writing it. A copy that only
    // reads the folder leaves it to the one that writes it.
    if (DarfOrdnerSchreiben()) vrmdb::RemoveWaitingCopy(m_datenPfad.toUtf8());
    // The user database's records are judged by their kinds once the library is loaded.
    datenbankaufbau::Registriere({kBenutzerDatenSektion});
    IGlobal::SetDatenDatei(m_datenPfad);
    IGlobal::SetDatenDir(ProgrammOrdnerAus(m_datenPfad));
    m_biboPfad = m_programmOrdner + m_biboDateiName;
    if (m_biboDateiName.empty()) ThrowFehler(kKeineBiboDatei, u"ProgInit");
    IGlobal::SetBiboDatei(m_biboPfad, m_biboSchalter);
}

void CKelvoApp::BindeLaufzeitModule() {
    const std::filesystem::path ordner(m_programmOrdner.toUtf8());
    IBasis::Init(ordner);
    IErdluft::load(ordner);
    ISolar::Laden(ordner);
    IKuehl::load(ordner);
    if (!m_mainFrame) ThrowFehler(0, nullptr, 0);
    IReport::Laden();
}

// A damaged number in the first heat pump or tariff never keeps the program from starting:
// it is read as while a project opens, its default in its place, and told in one box.
void CKelvoApp::LadeStartKomponenten() {
    CVRMdatenProvider& store = CVRMdatenProvider::get();
    const abweichend::CSammlung sammlung;
    CVRMStringArray namen;
    store.getListe(namen, LISTE_WPUMPEN, true, nullptr, true);
    if (!namen.empty()) {
        store.fill(m_startWPumpe, namen.front());
        if (!m_startWPumpe.IstGueltig()) ThrowFehler(0, nullptr, 0);
    }
    namen.clear();
    store.getListe(namen, LISTE_TARIFE, true, nullptr, true);
    if (!namen.empty()) {
        store.fill(m_startTarif, namen.front());
        if (!m_startTarif.IstGueltig()) ThrowFehler(0, nullptr, 0);
    }
    if (m_wp2Seite || m_wp1Seite || m_tarifSeite) ThrowFehler(0, nullptr, 0);
    GetStammdatenSheet().SetDokument(nullptr);
    UpdateStammBearbeiten(hinweis::kAlles);
    // A page whose maker exists must stand now for its valid start component.
    const auto fehlt = [](CKVSDatenPage* seite, int kind) { return !seite && HatDatenSeite(kind); };
    if (m_startWPumpe.IstGueltig() &&
        (fehlt(m_wp2Seite, CKVSDatenSheetProtokoll::kWP2) || fehlt(m_wp1Seite, CKVSDatenSheetProtokoll::kWP1)))
        ThrowFehler(0, nullptr, 0);
    if (m_startTarif.IstGueltig() && fehlt(m_tarifSeite, CKVSDatenSheetProtokoll::kTarif))
        ThrowFehler(0, nullptr, 0);
}

void CKelvoApp::ZeigeHauptfenster() {
    m_mainFrame->Zentriere();
    m_mainFrame->ActivateFrame();
    CSplashThread::Pumpe();
}

bool CKelvoApp::CheckStammdaten(bool meldungen) {
    struct Pruefung {
        TKelvoListID liste;
        unsigned textId;
    };
    static constexpr Pruefung kPruefungen[] = {
        {LISTE_PROJEKTE, 3278},        {LISTE_FROSTSCHUTZMITTEL, 3279},
        {LISTE_MATERIALIEN_ABS, 3280}, {LISTE_TARIFE, 3534},
        {LISTE_WPUMPEN, 3562},         {LISTE_HAEUSER, 3563},
        {LISTE_WQUELLEN, 3564},        {LISTE_KLIMAORTE, 3565},
        {LISTE_SONNENORTE, 3699},
    };
    bool ok = true;
    try {
        for (const auto& p : kPruefungen) {
            CVRMStringArray namen;
            CVRMdatenProvider::get().getListe(namen, p.liste, true, nullptr, true);
            if (!namen.empty()) continue;
            ok = false;
            if (!meldungen) return false;
            CSplashThread::ZeigeFenster(m_splash, 0);
            KVSMessageBoxID(p.textId, textid::kProduktCaption, platform::mb::ICONINFORMATION);
        }
    } catch (const platform::UserException&) {
        return false;
    } catch (const std::exception& e) {
        ShowFehlerText(CVRMString::fromUtf8(e.what()), nullptr);
        return false;
    }
    return ok;
}
