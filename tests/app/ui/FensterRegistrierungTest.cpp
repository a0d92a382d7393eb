// The window test programs start the application, its documents and windows as the program
// does: with every dialog and page registered with app/ by the program's own registration,
// before any test runs.
#include <gtest/gtest.h>

#include "app/base/KVSDatenSheetProtokoll.h"
#include "app/doc/DatenSeitenFabrik.h"
#include "app/doc/DokumentFenster.h"
#include "app/doc/DimWizard.h"
#include "app/doc/KelvoDocBefehle.h"
#include "app/doc/VDI4650Fenster.h"
#include "app/main/FensterRegistrierung.h"
#include "app/shell/FensterFabrik.h"
#include "app/shell/KelvoApp.h"
#include "app/shell/KelvoAppBefehle.h"
#include "dialogs/ErgebnisGrafikBefehle.h"
#include "dialogs/StandortBefehle.h"
#include "dialogs/VDI4650Befehle.h"

namespace {
const bool kRegistriert = (RegistriereFenster(), true);
}  // namespace

// app/ names no window: what the application's command table and the data sheet offer of
// the dialogs and pages arrives only through the program's registration, when the
// application fills its table at start.
TEST(FensterRegistrierung, DieBefehleUndSeitenDerFensterKommenMitDemBefehlsverzeichnis) {
    ASSERT_TRUE(kRegistriert);
    using P = CKVSDatenSheetProtokoll;
    const int seiten[] = {P::kHaus, P::kWW, P::kTarif, P::kWP2, P::kWQ1, P::kWQ2, P::kProjekt, P::kSolar, P::kWP1,
                          kDimSeitenArt};
    for (int kind : seiten) RegistriereDatenSeite(kind, {});

    CKelvoApp app;  // the shell's own commands act on the application object
    CKelvoAppBefehle befehle;
    RegistriereAppBefehle(befehle);

    // One command of each dialog group: locations, utility dialogs (About), calculator.
    for (int id : {kBefehlKlimaorte, kBefehlBodenarten, 57664, kBefehlVDI4650Liste, kBefehlVDI4650Frei})
        EXPECT_TRUE(befehle.Hat(id)) << id;
    for (int id : {kBefehlHausErgebnisse, kBefehlQuellErgebnisse, kBefehlEnergiedeckung, kBefehlAufwandszahl})
        EXPECT_NE(FindeDokumentBefehl(id), nullptr) << id;
    for (int kind : seiten) EXPECT_TRUE(HatDatenSeite(kind)) << kind;
}

// Every window the shell and the document ask for by a maker is registered by the program:
// a maker left empty would leave its command to report a missing window.
TEST(FensterRegistrierung, JederFenstermacherIstBelegt) {
    RegistriereFenster();
    CKelvoApp app;
    CKelvoAppBefehle befehle;
    RegistriereAppBefehle(befehle);
    const SFensterFabrik& f = FensterFabrik();
    const SDokumentFenster& d = DokumentFenster();
    const std::pair<const char*, bool> macher[] = {
        {"project view", static_cast<bool>(f.projektAnsicht)},
        {"project choice", static_cast<bool>(f.projektWahl)},
        {"name prompt", static_cast<bool>(f.namensDialog)},
        {"progress", static_cast<bool>(f.fortschritt)},
        {"commands", static_cast<bool>(f.befehle)},
        {"wait", static_cast<bool>(d.warten)},
        {"evaluation", static_cast<bool>(d.auswertung)},
        {"design test", static_cast<bool>(d.auslegungTest)},
        {"cost comparison", static_cast<bool>(d.kostenVergleich)},
        {"VDI 4650 calculator", static_cast<bool>(GetVDI4650Fenster())},
    };
    for (const auto& [name, belegt] : macher) EXPECT_TRUE(belegt) << name;
}
