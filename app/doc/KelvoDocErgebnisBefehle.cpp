// The result commands of a project: the yearly results in the evaluation dialog, the
// VDI 4650 calculator and the project window.
#include <exception>

#include "app/doc/AuswertDlgLogik.h"
#include "app/doc/DokumentFenster.h"
#include "app/doc/DokumentUmgebung.h"
#include "app/doc/ErgebnisBefehle.h"
#include "app/doc/FensterMacher.h"
#include "app/doc/KelvoDoc.h"
#include "app/doc/KelvoDocBefehle.h"
#include "app/doc/VDI4650Fenster.h"
#include "core/text/TextIdConstants.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/OptionIds.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/results/AuswertDaten.h"
#include "model/results/KelvoErgebnisse.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"

namespace {

constexpr unsigned kKeineAuswertung = 3125;  // "No evaluation possible"
constexpr unsigned kLaufzeitOption = 3174;   // "The running time of the heat pump is greater than %li hours!"

bool IstVollstaendig(CKelvoDoc& doc) {
    return doc.Projekt().IstVollstaendig();
}

void ZeigeProjektfenster(CKelvoDoc& doc) {
    doc.Umgebung().ZeigeRahmen(doc);
}

}  // namespace

// What the evaluation dialog shows and computes its costs from: the cost comparison takes
// the same, so that both windows name one figure.
SAuswertDlgDaten CKelvoDoc::AuswertDlgDaten(const CAuswertDaten& jahr) {
    SAuswertDlgDaten d;
    d.dokument = this;
    d.daten = jahr;
    // Each cost entry's wert and zahl go to the same index of vergleichsPreise, with zahl turned
    // into a float.
    CProjekt2::BKostenDaten kosten{};
    m_projekt.GetBKostenDaten(kosten);
    for (size_t i = 0; i < kosten.size(); ++i)
        d.vergleichsPreise[i] = {kosten[i].wert, static_cast<float>(kosten[i].zahl)};
    d.mitSolar = m_haus.IstSolarProjekt(ProjektText(ID_Solar));
    const STarifAnteile anteile = TarifAnteile();
    d.anteilTarif1 = anteile.tag;
    d.anteilTarif2 = anteile.nacht;
    m_tarif.GetPreise(d.preise);
    d.medium = m_wpumpe.GetWert(ID_MedienTyp).GetIntVal();
    // Medium type 3 is the value other code names the direct evaporator, so the dialog counts no
    // source pump for it.
    d.ohneQuellenPumpe = d.medium == 3;
    // Index 1 is the project's first heat source; its mode and second-generator index feed the
    // dialog.
    CWQuelle2& erste = *GetWQuelle(1);
    d.betriebsweise = erste.GetWert(ID_BetrWeiseIdx).GetIntVal();
    d.zweiterET = erste.GetWert(ID_ZweiterETIdx).GetIntVal();
    d.solarPumpe = m_projekt.GetWert(ID_SolarPumpe).GetUIntVal();
    d.wwModus = m_haus.GetWert(ID_WWmitWP).GetIntVal();
    d.projektName = m_name;
    return d;
}

void CKelvoDoc::OnJahresErgebnisse() {
    CKelvoErgebnisse ergebnisse;
    CAuswertDaten jahr;
    std::array<float, 12> monate{};
    // Without yearly results the command ends here and shows no box of its own.
    if (!GetJahresErgebnisse(ergebnisse, jahr, monate, 0, 0.0f)) return;
    try {
        SAuswertDlgDaten d = AuswertDlgDaten(jahr);

        // The hours stay 0 when the option gives nothing, so then any positive running time brings
        // up the note.
        int32_t stunden = 0;
        GetKelvoApp().GetOptionsManager().GetLongWert(OPT_WPLAUFZEIT, stunden);
        // Heating plus hot-water running time is compared with the option; for example 1500 + 600
        // = 2100 h against 2000 h shows the note, and the dialog still opens afterwards.
        if (static_cast<float>(stunden) < jahr.Feld(AF_LaufzeitHeiz) + jahr.Feld(AF_LaufzeitWW)) {
            CVRMString text;
            text.Format(kLaufzeitOption, stunden);
            KVSMessageBoxCaptionID(text, textid::kProduktCaption,
                                   platform::mb::OK | platform::mb::ICONINFORMATION);
        }
        // The dialog data is moved into the window maker, so d must not be used after this call.
        Macher(DokumentFenster().auswertung, u"DokumentFenster::auswertung")(std::move(d), m_umgebung.Hauptfenster());
    } catch (const platform::UserException&) {
        ShowFehler(kKeineAuswertung, nullptr);
    } catch (const std::exception& e) {
        ShowFehlerText(CVRMString::fromUtf8(e.what()), nullptr);
        ShowFehler(kKeineAuswertung, nullptr);
    }
}

void RegistriereErgebnisBefehle() {
    // Each entry pairs the action with its enabled test; here the command is enabled only for a
    // complete project.
    RegistriereDokumentBefehl(kBefehlJahresergebnisse,
                              {[](CKelvoDoc& doc) { doc.OnJahresErgebnisse(); }, IstVollstaendig, true});
    // Builds the VDI 4650 command for one mode (0 or 1), enabled only for a complete project while
    // a VDI 4650 window is available.
    const auto vdi = [](int modus) {
        return SDokumentBefehl{
            [modus](CKelvoDoc& doc) { doc.DoVDI4650(modus, doc.Umgebung().Hauptfenster()); },
            [](CKelvoDoc& doc) { return IstVollstaendig(doc) && GetVDI4650Fenster(); }, true};
    };
    RegistriereDokumentBefehl(kBefehlVDI4650, vdi(0));
    RegistriereDokumentBefehl(kBefehlVDI4650b, vdi(1));
    // The empty test leaves this command without an enabled check.
    RegistriereDokumentBefehl(kBefehlProjektfenster, {ZeigeProjektfenster, {}});
}
