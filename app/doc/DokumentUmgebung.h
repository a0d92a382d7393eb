#pragma once
// What a project document asks of the program around it: the main window its sheets and
// dialogs belong to, its own project window, and the master-data sheet, whose unsaved
// entries hold up work on the project. The application answers for the running program;
// a test hands a document a stand-in.
#include "core/value/VRMString.h"

class CKelvoDoc;
class QWidget;

class IDokumentUmgebung {
  public:
    virtual ~IDokumentUmgebung() = default;

    // The owner of the document's data sheet, wizard and dialogs; none before it exists.
    virtual QWidget* Hauptfenster() = 0;
    // The project window of `dokument` in its normal size, active.
    virtual void ZeigeRahmen(CKelvoDoc& dokument) = 0;
    // Closes the project window of `dokument`; its close asks the pages first.
    virtual void SchliesseRahmen(CKelvoDoc& dokument) = 0;

    // True when the master-data sheet shows unsaved changes; without them it is hidden
    // when `verbergen`.
    virtual bool StammdatenInBearbeitung(bool verbergen) = 0;
    // True when a master-data page holds an unsaved entry: its message was shown and its
    // page brought forward.
    virtual bool PruefeStammdatenGespeichert() = 0;
    // The name of the active project, empty when none is active.
    virtual CVRMString GetAktProjektName() = 0;
};
