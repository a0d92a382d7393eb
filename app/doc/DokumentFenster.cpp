/*
 * One process-wide set of window makers, created on first use; wait windows come from it.
 */
#include "app/doc/DokumentFenster.h"

SDokumentFenster& DokumentFenster() {
    static SDokumentFenster fenster;
    return fenster;
}

std::unique_ptr<IDlgWait> ErzeugeDlgWait() {
    const DlgWaitMacher& macher = DokumentFenster().warten;
    return macher ? macher() : nullptr;
}
