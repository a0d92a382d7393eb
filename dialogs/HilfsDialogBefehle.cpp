/*
 * Binds four application commands to handlers: user data, deleting components, backing up data,
 * and About. Each handler opens its modal dialog over the main frame. Deleting and backing up
 * refuse with an information box while a project is open or master data is in use. After deletion
 * the application forgets deleted projects and reloads master data, and a restore of the backup
 * quits the application.
 */
#include "dialogs/HilfsDialogBefehle.h"

#include "app/frame/MainFrame.h"
#include "app/shell/KelvoApp.h"
#include "app/shell/KelvoAppBefehle.h"
#include "core/text/TextIdConstants.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/DelKompDlg.h"
#include "dialogs/DlgBenutzer.h"
#include "dialogs/DlgSaveDat.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/messagebox/MessageBox.h"

namespace {

constexpr int kBenutzer = 32843, kKomponentenLoeschen = 32840, kDatenSichern = 32831,
              kUeber = 57664;
constexpr unsigned kProjekteSchliessen = 3378;     // "Please, close all open projects first. ..."
constexpr unsigned kDatenseitenSchliessen = 3581;  // "Please close all data pages first."

// Refuses with the box of the text, as every refusal of the application's commands.
void Ablehnen(unsigned textId) {
    // The box carries the product caption and the information icon.
    KVSMessageBoxID(textId, textid::kProduktCaption, platform::mb::ICONINFORMATION);
}

QWidget* Hauptfenster(CKelvoApp& app) {
    return app.GetMainFrame();
}

}  // namespace

void RegistriereHilfsDialogBefehle(CKelvoAppBefehle& befehle) {
    befehle.Setze(kBenutzer, {[] {
                      CKelvoApp& app = GetKelvoAppObjekt();
                      CDlgBenutzer dlg(Hauptfenster(app), app.GetBenutzerDaten(),
                                       platform::SLinkRegel::Fuer(app.GetProgrammDatei().parent_path()));
                      dlg.doModal();
                  }});
    befehle.Setze(kKomponentenLoeschen, {[] {
                      CKelvoApp& app = GetKelvoAppObjekt();
                      // Returning the void call ends the handler. An open project is checked
                      // before the data pages, so only its text is shown when both apply.
                      if (app.IstProjektOffen()) return Ablehnen(kProjekteSchliessen);
                      if (!app.GibStammdatenFrei()) return Ablehnen(kDatenseitenSchliessen);
                      CDelKompDlg dlg(Hauptfenster(app));
                      dlg.doModal();
                      // These run whenever the dialog closes, whether or not anything was deleted.
                      app.VergissGeloeschteProjekte();
                      app.LadeStammdatenNeu();
                  }});
    befehle.Setze(kDatenSichern, {[] {
                      CKelvoApp& app = GetKelvoAppObjekt();
                      if (app.IstProjektOffen()) return Ablehnen(kProjekteSchliessen);
                      // While master data is being edited the backup is refused with the same text
                      // as for open data pages.
                      if (app.StammdatenInBearbeitung(true))
                          return Ablehnen(kDatenseitenSchliessen);
                      CDlgSaveDat dlg(Hauptfenster(app), false,
                                      std::filesystem::path(app.GetDatenPfad().toUtf8()));
                      // The restored database is read afresh at the next start.
                      if (dlg.doModal() == CDlgSaveDat::kWiederhergestellt) app.PostQuitMessage();
                  }});
    befehle.Setze(kUeber, {[] {
                      CKelvoApp& app = GetKelvoAppObjekt();
                      CAboutDlg dlg(Hauptfenster(app), app.GetProgrammDatei(),
                                    ModulDatenDesProgramms());
                      dlg.doModal();
                  }});
}
