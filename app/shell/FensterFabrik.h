#pragma once
// The windows the application opens. app/ knows none of the dialogs and pages above it:
// the program fills these makers once at start-up (RegistriereFenster, app/main), and
// tests that start the application call the same. Each operation keeps its own steps; only
// the window it shows comes from here, asked for through Macher (FensterMacher.h), which
// reports a maker left empty. Tests that build part of the program may leave the project
// view and the commands out. The project document's own windows are in
// app/doc/DokumentFenster.h.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/frame/KelvoDocTemplate.h"
#include "core/value/VRMString.h"

class CKelvoAppBefehle;
class IDlgProgress;
class QWidget;

struct SFensterFabrik {
    // The view in the project window's frame.
    CKelvoDocTemplate::ViewMacher projektAnsicht;
    // The project list of File > Open: true with the chosen name after OK.
    std::function<bool(QWidget* eltern, CVRMString& name)> projektWahl;
    // The name prompt; `schraegstrich` is the component kind (heat pumps keep the "/").
    std::function<bool(const CVRMString& prompt, uint32_t schraegstrich, QWidget* eltern, CVRMString& name)>
        namensDialog;
    // A progress window already created over `eltern`, or none when it could not be made.
    std::function<std::unique_ptr<IDlgProgress>(QWidget* eltern, const CVRMString& titel)> fortschritt;
    // The commands and data pages of the windows, added when the application starts.
    std::function<void(CKelvoAppBefehle& befehle)> befehle;
};

SFensterFabrik& FensterFabrik();
