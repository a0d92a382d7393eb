/*
 * Fills the window factory and the document-window hooks with functions that build the program's
 * dialogs and views, so code that only reaches those hook tables can open them. main calls
 * RegistriereFenster before the application object is created. Most hooks open a modal dialog and
 * report whether it was confirmed. The befehle hook is only stored here; it runs when the factory
 * calls it with the command table, and then registers the location, help-dialog, VDI 4650 and
 * result-graphic commands along with the page registrations.
 */
#include "app/main/FensterRegistrierung.h"

#include "app/doc/DokumentFenster.h"
#include "app/shell/FensterFabrik.h"
#include "dialogs/AuswertDlg.h"
#include "dialogs/DlgProgress.h"
#include "dialogs/DlgWait.h"
#include "dialogs/ErgebnisGrafikBefehle.h"
#include "dialogs/HilfsDialogBefehle.h"
#include "dialogs/KelvoView1.h"
#include "dialogs/NameDlg.h"
#include "dialogs/ProjektDlg.h"
#include "dialogs/StandortBefehle.h"
#include "dialogs/VDI4650Befehle.h"
#include "dialogs/WQTestDlg.h"
#include "pages/DimPage.h"
#include "pages/KostenVergleichBlatt.h"
#include "pages/ProjektSeiten.h"
#include "pages/SolarPage.h"
#include "pages/TarifWawaSeiten.h"
#include "pages/WPSeiten.h"
#include "pages/WQ1Page.h"

void RegistriereFenster() {
    SFensterFabrik& f = FensterFabrik();
    // The view gets the frame as its Qt parent and goes back as a plain QWidget pointer.
    f.projektAnsicht = [](CKelvoDoc& dokument, QWidget* rahmen) {
        return static_cast<QWidget*>(new CKelvoView1(dokument, rahmen));
    };
    f.projektWahl = [](QWidget* eltern, CVRMString& name) {
        CProjektDlg dialog(eltern);
        // Only a result of 1 counts as confirmed; any other result leaves name untouched and
        // answers false.
        if (dialog.doModal() != 1) return false;
        name = dialog.m_strName;
        return true;
    };
    f.namensDialog = [](const CVRMString& prompt, uint32_t schraegstrich, QWidget* eltern, CVRMString& name) {
        dialogs::CNameDlg dialog(prompt, schraegstrich, eltern);
        // Same rule as the project choice: name is written only when the dialog returns 1.
        if (dialog.doModal() != 1) return false;
        name = dialog.Name();
        return true;
    };
    f.fortschritt = [](QWidget* eltern, const CVRMString& titel) -> std::unique_ptr<IDlgProgress> {
        // A progress range of 0 to 100 in steps of 1; when Create fails the caller gets nullptr
        // rather than a dialog that never opened.
        auto dialog = std::make_unique<CDlgProgress>(0, 100, 1, titel);
        if (!dialog->Create(1, eltern)) return nullptr;
        return dialog;
    };
    SDokumentFenster& d = DokumentFenster();
    d.warten = [] { return std::make_unique<CDlgWait>(); };
    d.auswertung = [](SAuswertDlgDaten daten, QWidget* eltern) {
        CAuswertDlg dlg(std::move(daten), eltern);
        // The dialog's result is ignored.
        dlg.doModal();
    };
    d.auslegungTest = [](const SWQTestWerte& w, QWidget* eltern) {
        // The values go by position, and the constructor's order is not the struct's: mitJahr and
        // grenze come after the parent.
        CWQTestDlg dlg(w.art, w.ok, w.leistung, w.leistungGrenze, w.energie, w.energieGrenze, w.okMitZusatz,
                       w.energieMit, w.mitEinspeisung, eltern, w.mitJahr, w.grenze);
        dlg.doModal();
    };
    d.kostenVergleich = ZeigeKostenVergleichBlatt;
    f.befehle = [](CKelvoAppBefehle& befehle) {
        RegistriereStandortBefehle(befehle);
        RegistriereHilfsDialogBefehle(befehle);
        // The project's data pages (project, house) for the project window's buttons.
        RegistriereProjektSeiten();
        RegistriereSolarPage();
        RegistriereQuellenSeiten();
        RegistriereVDI4650Befehle(befehle);
        RegistriereDimPage();
        // The heat-pump pages of the master-data sheet.
        RegistriereWPSeiten();
        RegistriereErgebnisGrafikBefehle(befehle);
        RegistriereTarifWawaSeiten();
    };
}
