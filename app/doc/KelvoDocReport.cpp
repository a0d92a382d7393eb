// The project report: the template by the project's heat sources, the checks and the
// calculation before it, and the folders and names handed to the report module.
#include <QDir>

#include "app/doc/DokumentUmgebung.h"
#include "app/doc/KelvoDoc.h"
#include "app/doc/ReportPfad.h"
#include "app/doc/WarteFenster.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "evaluation/binding/Report.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/OptionIds.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"

namespace {

constexpr unsigned kSeitenSchliessen = 3581;   // "Please close all data pages first."
constexpr unsigned kUnvollstaendig = 3260;     // the project lacks data
constexpr unsigned kSondenHinweis = 3772;      // "Please note: ... vertical ground collector tubes are NOT influencing each other."
constexpr unsigned kTempOrdnerErsatz = 3681;   // "c:"
constexpr uint32_t kHinweis = platform::mb::ICONINFORMATION;
constexpr unsigned kSondenfeld = 25;

enum ReportKey : uint32_t {
    kKeyVorlagenOrdner = 154, kKeyAusgabe = 155, kKeyStandard = 152, kKeySpeichern = 157,
    kKeyProjekt = 156, kKeyDrucken = 165, kKeyVorlage = 164,
};

}  // namespace

void CKelvoDoc::OnReport() {
    try {
        int32_t userReport = 0;
        // userReport starts at 0, so the non-user template is chosen unless the option manager
        // writes a non-zero value into it.
        GetKelvoApp().GetOptionsManager().GetLongWert(OPT_USER_REPORT, userReport);
        CWQuelle2* erste = GetWQuelle(1);
        // The medium index is -1 when there is no first heat source, so ReportVorlage still gets a
        // value in that case.
        const int art = erste ? erste->GetWert(ID_QuellMediumIdx).GetIntVal() : -1;
        // The template is picked from the user-report flag, the number of heat sources and the
        // first source's medium, and is stored under kKeyVorlage before ErstelleReport hands over
        // the other report data.
        IReport::SetDaten(kKeyVorlage, ReportVorlage(userReport != 0, m_kombiQuelle.GetAnzahlWQuellen(), art));
        // Open data pages are checked, and printing is off.
        ErstelleReport(true, 1, false);
    } catch (const platform::UserException&) {
    } catch (const std::exception& e) {
        ShowFehlerText(CVRMString::fromUtf8(e.what()), nullptr);
    }
}

void CKelvoDoc::ErstelleReport(bool frageSeiten, int, bool drucken) {
    // The call returns without any message when the report module is not loaded.
    if (!IReport::IstGeladen()) return;
    if (IsEditOpen(frageSeiten)) {
        KVSMessageBoxID(kSeitenSchliessen, textid::kProduktCaption, kHinweis);
        return;
    }
    if (!m_projekt.IstVollstaendig()) {
        KVSMessageBoxTextID(kUnvollstaendig, m_name, kHinweis);
        return;
    }
    int ausreichend = 1;
    // If the calculation fails, no report data is set and no wait window is created.
    if (!BerechneProjekt(ausreichend, frageSeiten ? 1 : 0, 0)) return;
    // This is only a hint and does not stop the report. For example, with a probe source, 25 brine
    // circuits show the note, and 24 do not.
    if (CWQuelle2* erste = GetWQuelle(1);
        erste && erste->GetWert(ID_QuellMediumIdx).GetIntVal() == quellart::kSonde &&
        erste->GetWert(ID_SoleKreise).GetUIntVal() >= kSondenfeld)
        KVSMessageBoxID(kSondenHinweis, textid::kProduktCaption, kHinweis);
    try {
        const IKelvoOptionen& optionen = GetKelvoApp().GetOptionsManager();
        CVRMString vorlagen, berichte, standard;
        int32_t speichern = 0;
        optionen.GetStringWert(OPT_VORLAGEN_DIR, vorlagen);
        optionen.GetStringWert(OPT_REPORT_DIR, berichte);
        optionen.GetStringWert(OPT_STD_ERG_REPORT, standard);
        optionen.GetLongWert(OPT_SAVE_REPORT, speichern);
        // The stored standard report setting is replaced by the path that StandardReportPfad
        // builds from it and the template folder.
        standard = StandardReportPfad(vorlagen, standard);
        // The output folder is worked out from the report folder, the save and print flags, the
        // system temp folder and a text used in its place.
        const CVRMString ausgabe =
            ReportAusgabeOrdner(berichte, speichern != 0, drucken, CVRMString(QDir::tempPath().toStdU16String()),
                                CResManager::getLangText(kTempOrdnerErsatz));
        IReport::SetDaten(kKeyVorlagenOrdner, vorlagen);
        IReport::SetDaten(kKeyAusgabe, ausgabe);
        IReport::SetDaten(kKeyStandard, standard);
        IReport::SetDaten(kKeySpeichern, static_cast<int>(speichern));
        IReport::SetDaten(kKeyProjekt, m_umgebung.GetAktProjektName());
        IReport::SetDaten(kKeyDrucken, drucken ? 1 : 0);
        // The wait window is only created after every report value has been set, and only when
        // m_warten exists.
        if (m_warten) m_warten->Create(1, m_umgebung.Hauptfenster());
    } catch (...) {
        if (m_warten) m_warten->Close();
        throw;
    }
}
