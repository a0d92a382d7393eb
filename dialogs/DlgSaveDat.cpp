/*
 * Copies the user database to a folder the user picks, or restores it from there, through a
 * CDatenSicherung made on the database path. onCommand sends Browse, Save and Restore to their
 * methods. Save and Restore first make sure a folder is set, opening the folder picker when none
 * is. They then ask before acting and turn the CDatenSicherung answer into one message box. A
 * restore checks the folder with Pruefe before asking, may ask again when the database would be
 * closed to a group, and ends the dialog with kWiederhergestellt when it succeeds.
 */
#include "dialogs/DlgSaveDat.h"

#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "model/app/KelvoAppServices.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/files/BenutzerName.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/DialogTemplate.h"

namespace {

constexpr unsigned kCaption = 4815;     // "Save or restore user database file"
constexpr unsigned kOrtGruppe = 4816;   // "Location"
constexpr unsigned kOrdnerText = 4818;  // "In the following folder:"
constexpr unsigned kTextDurchsuchen = 4819, kTextWiederherstellen = 4820, kTextSichern = 4821;
constexpr unsigned kTextSchliessen = 3717, kTextHilfe = 5178;
constexpr unsigned kFrageSichern = 3393;           // "Save user database in folder\n%s ?"
constexpr unsigned kFrageWiederher = 3394;         // "Restore user database from folder\n%s ?"
constexpr unsigned kKeineSicherung = 3395;         // "No user database found in folder\n%s !"
constexpr unsigned kGesichert = 7465;              // saved in the folder
constexpr unsigned kNichtGesichert = 7466;         // could not be saved: why
constexpr unsigned kTextWiederhergestellt = 7464;  // restored, the old one kept; the program ends
constexpr unsigned kTextOhneAlte = 7471;    // restored where there was none; the program ends
constexpr unsigned kNichtWiederher = 7467;  // could not be restored: why; nothing changed
constexpr unsigned kKeineDatenbank = 7463;  // the folder's file is no user database: why
constexpr unsigned kGleicheDatei = 7468;    // the folder holds the database in use
// "...can be read only by you ... the other members of group %s ... Restore ... all the same?"
constexpr unsigned kFrageGruppeVerliert = 8730;
constexpr int kOrtGruppeId = 1958;

// The id is cut to 16 bits; every id defined above fits.
CVRMString Text(unsigned id) {
    return CResManager::getLangText(static_cast<uint16_t>(id));
}

CVRMString Pfad(const std::filesystem::path& p) {
    return CVRMString::fromUtf8(p.string());
}

void Hinweis(const CVRMString& text, uint32_t icon) {
    KVSMessageBoxCaptionID(text, textid::kProduktCaption, icon);
}

// Fills the folder into the question; any answer but Yes declines.
bool Frage(unsigned textId, const CVRMString& ordner) {
    CVRMString text;
    text.Format(textId, ordner);
    return KVSMessageBoxCaptionID(text, textid::kProduktCaption,
                                  platform::mb::YESNO | platform::mb::ICONQUESTION) ==
           platform::id::YES;
}

}  // namespace

// The folder edit is read-only, so m_strOrdner changes only through Durchsuche. Close is the
// default button and answers OK.
void RegistriereDlgSaveDatVorlage() {
    if (ui::findDialogTemplate(CDlgSaveDat::kIDD)) return;
    ui::registerDialogTemplate(
        {CDlgSaveDat::kIDD,
         {199, 126},  // the two big buttons hold "Datendatei wiederherstellen"
         kCaption,
         u"",
         {
             {kOrtGruppeId, ui::ControlKind::Group, {7, 4, 192, 60}},
             {CDlgSaveDat::kIdcOrdnerText, ui::ControlKind::Static, {14, 20, 132, 30}, kOrdnerText},
             {CDlgSaveDat::kIdcDurchsuchen,
              ui::ControlKind::Button,
              {136, 17, 185, 31},
              kTextDurchsuchen},
             {CDlgSaveDat::kIdcOrdner,
              ui::ControlKind::Edit,
              {14, 37, 185, 50},
              0,
              u"",
              ui::cs::EditReadOnly},
             {CDlgSaveDat::kIdcSichern, ui::ControlKind::Button, {7, 68, 97, 84}, kTextSichern},
             {CDlgSaveDat::kIdcWiederherstellen,
              ui::ControlKind::Button,
              {102, 68, 192, 84},
              kTextWiederherstellen},
             {ui::kIdOk, ui::ControlKind::DefButton, {88, 105, 138, 119}, kTextSchliessen},
             {CDlgSaveDat::kIdHilfe, ui::ControlKind::Button, {142, 105, 192, 119}, kTextHilfe},
         }});
}

// The comma expression registers the layout before the base constructor receives kIDD, since the
// base is built before any constructor body runs.
CDlgSaveDat::CDlgSaveDat(QWidget* parent, bool wiederherstellenGesperrt,
                         std::filesystem::path datenbank)
    : CHilfeDlg((RegistriereDlgSaveDatVorlage(), kIDD), u"savedat", parent),
      m_wiederherstellenGesperrt(wiederherstellenGesperrt),
      m_sicherung(std::move(datenbank)) {}

bool CDlgSaveDat::onInitDialog() {
    m_ort = 1;
    // Restore stays disabled when the opener locked it. updateData(false) shows m_strOrdner, which
    // is empty at first, so the first Save or Restore opens the picker.
    ui::enableChild(this, kIdcWiederherstellen, !m_wiederherstellenGesperrt);
    updateData(false);
    setWindowTitle(QString::fromStdU16String(Text(kCaption)));
    ui::setChildText(this, kOrtGruppeId, u" " + Text(kOrtGruppe) + u" ");
    return true;
}

void CDlgSaveDat::doDataExchange(ui::DataExchange& dx) {
    dx.text(kIdcOrdner, m_strOrdner);
}

bool CDlgSaveDat::onCommand(int id, int notifyCode, ui::Window* from) {
    switch (id) {
        case kIdcDurchsuchen:
            Durchsuche();
            return true;
        case kIdcSichern:
            Sichere();
            return true;
        case kIdcWiederherstellen:
            StelleWiederHer();
            return true;
        default:
            return CHilfeDlg::onCommand(id, notifyCode, from);
    }
}

// The picker starts at the current folder. A cancelled or empty choice keeps the folder as it was.
void CDlgSaveDat::Durchsuche() {
    const auto ordner = ui::CommonDialogs::folder(Text(kCaption), m_strOrdner);
    if (!ordner || ordner->empty()) return;
    m_strOrdner = *ordner;
    updateData(false);
}

// With no folder set, the picker is offered once. Cancelling it leaves the folder empty, which
// stops the Save or Restore.
bool CDlgSaveDat::OrdnerGewaehlt() {
    if (m_strOrdner.empty()) Durchsuche();
    return !m_strOrdner.empty();
}

// Only a successful save shows an information box and returns early. The in-use case and every
// other failure share the exclamation box at the end; a failure's text also carries the reason
// from the answer.
void CDlgSaveDat::Sichere() {
    if (!OrdnerGewaehlt() || !Frage(kFrageSichern, m_strOrdner)) return;
    const std::filesystem::path ordner(m_strOrdner.toUtf8());
    const CDatenSicherung::SAntwort antwort = m_sicherung.Sichere(ordner);
    CVRMString text;
    switch (antwort.ergebnis) {
        case CDatenSicherung::Ergebnis::Ok:
            text.Format(kGesichert, m_strOrdner);
            Hinweis(text, platform::mb::ICONINFORMATION);
            return;
        case CDatenSicherung::Ergebnis::GleicheDatei:
            text.Format(kGleicheDatei, m_strOrdner);
            break;
        default:
            text.Format(kNichtGesichert, m_strOrdner, CVRMString::fromUtf8(antwort.fehler));
            break;
    }
    Hinweis(text, platform::mb::ICONEXCLAMATION);
}

void CDlgSaveDat::StelleWiederHer() {
    if (!OrdnerGewaehlt()) return;
    const std::filesystem::path ordner(m_strOrdner.toUtf8());
    CVRMString text;
    // Pruefe only checks the folder. A folder without a backup ends here with a notice; any result
    // other than those two goes on to the question.
    const CDatenSicherung::SAntwort vorab = m_sicherung.Pruefe(ordner);
    if (vorab.ergebnis == CDatenSicherung::Ergebnis::KeineQuelle) {
        text.Format(kKeineSicherung, m_strOrdner);
        Hinweis(text, platform::mb::ICONINFORMATION);
        return;
    }
    // Another user's link is refused before the user is asked about a restore it would not do.
    if (vorab.ergebnis == CDatenSicherung::Ergebnis::FremderLink) {
        text.Format(kNichtWiederher, m_strOrdner, CVRMString::fromUtf8(vorab.fehler));
        Hinweis(text, platform::mb::ICONEXCLAMATION);
        return;
    }
    // A restore that closes the database to the others of a shared folder is asked about
    // in those words instead: their copies would not start on it.
    if (vorab.verschlossenFuer ? !FrageGruppeVerliert(*vorab.verschlossenFuer) : !Frage(kFrageWiederher, m_strOrdner))
        return;
    // The restore is told whether the user has already accepted the group's loss, so a group named
    // by Pruefe is not asked about twice.
    CDatenSicherung::SAntwort antwort = m_sicherung.StelleWiederHer(ordner, vorab.verschlossenFuer.has_value());
    // When the restore itself finds a group that would lose access, the user is asked then. Only a
    // Yes repeats the restore with consent; a second GruppeVerliert falls through to the failure
    // message.
    if (antwort.ergebnis == CDatenSicherung::Ergebnis::GruppeVerliert) {
        if (!FrageGruppeVerliert(*antwort.verschlossenFuer)) return;
        antwort = m_sicherung.StelleWiederHer(ordner, true);
    }
    switch (antwort.ergebnis) {
        case CDatenSicherung::Ergebnis::Ok:
            // An empty copy path means there was no previous database to keep.
            if (antwort.kopie.empty())
                text.Format(kTextOhneAlte, m_strOrdner);
            else
                text.Format(kTextWiederhergestellt, m_strOrdner, Pfad(antwort.kopie));
            Hinweis(text, platform::mb::ICONINFORMATION);
            // A restore ends the dialog with kWiederhergestellt, whereas Close ends it with OK.
            endDialog(kWiederhergestellt);
            return;
        case CDatenSicherung::Ergebnis::KeineQuelle:
            text.Format(kKeineSicherung, m_strOrdner);
            break;
        case CDatenSicherung::Ergebnis::GleicheDatei:
            text.Format(kGleicheDatei, m_strOrdner);
            break;
        case CDatenSicherung::Ergebnis::KeineDatenbank:
            // This message names the file inside the folder, not the folder, and adds the reason
            // text looked up by the answer's id.
            text.Format(kKeineDatenbank, Pfad(m_sicherung.DateiIn(ordner)),
                        Text(antwort.grundTextId));
            break;
        case CDatenSicherung::Ergebnis::Fehler:
        case CDatenSicherung::Ergebnis::FremderLink:
        case CDatenSicherung::Ergebnis::GruppeVerliert:
            text.Format(kNichtWiederher, m_strOrdner, CVRMString::fromUtf8(antwort.fehler));
            break;
    }
    Hinweis(text, platform::mb::ICONEXCLAMATION);
}

// Names the folder, the database in use, and the group, looked up by its number, whose members
// would lose access. Only Yes consents.
bool CDlgSaveDat::FrageGruppeVerliert(unsigned gruppe) const {
    CVRMString text;
    text.Format(kFrageGruppeVerliert, m_strOrdner, Pfad(m_sicherung.Datenbank()),
                CVRMString(platform::GruppenName(gruppe)));
    return KVSMessageBoxCaptionID(text, textid::kProduktCaption, platform::mb::YESNO | platform::mb::ICONQUESTION) ==
           platform::id::YES;
}
