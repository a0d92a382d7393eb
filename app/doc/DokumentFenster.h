#pragma once
// The windows the project document opens. The document knows none of the dialogs and
// pages above it: the program fills these makers once at start-up (RegistriereFenster,
// app/main), and tests that start the application call the same. Each operation keeps its
// own steps; only the window it shows comes from here, asked for through Macher
// (FensterMacher.h), which reports a maker left empty. Only the wait window may be missing:
// the work then goes on without it.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/doc/WarteFenster.h"
#include "core/value/VRMString.h"

class CKelvoDoc;
class QWidget;
struct SAuswertDlgDaten;
struct SWQTestWerte;

// What the cost-comparison sheet shows of a calculated project.
struct SKostenVergleich {
    CKelvoDoc& dokument;  // the calculated project, which outlives the sheet
    CVRMString projekt;
    std::array<uint32_t, 23> werte{};
    bool mitSpeicher = false;  // hot water through the heat pump's store
};

struct SDokumentFenster {
    // The wait window of the application and each project document.
    DlgWaitMacher warten;
    // The evaluation dialog over a project's yearly results, modal.
    std::function<void(SAuswertDlgDaten daten, QWidget* eltern)> auswertung;
    // The outcome of a heat source's design test, modal.
    std::function<void(const SWQTestWerte& werte, QWidget* eltern)> auslegungTest;
    // The cost-comparison sheet (`modus` and the pictures as CKelvoDoc::InitWirtschaftPages
    // takes them); 1 when shown or both pictures were saved.
    std::function<int(const SKostenVergleich& vergleich, CVRMString& bild1, CVRMString& bild2,
                      int modus)>
        kostenVergleich;
};

SDokumentFenster& DokumentFenster();
// A new wait window, or none while no maker is registered.
std::unique_ptr<IDlgWait> ErzeugeDlgWait();
