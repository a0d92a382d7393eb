/*
 * Runs one full yearly evaluation with message boxes recorded instead of shown, and reports
 * whether it completed or, when an exception ended it, the limit the evaluation manager names as
 * violated.
 */
#include "evaluation/JahresProbe.h"

#include <exception>

#include "evaluation/AuswertManager.h"
#include "platform/messagebox/MessageBox.h"

SJahresProbe JahresProbe(CProjekt2& projekt, CKombiWQuelle2& kombi, CWPumpe2& wpumpe,
                         CHaus2& haus, CTarif2& tarif, const CVRMString& solarAnlage) {
    platform::RecordingPresenter zu;
    const platform::ScopedMessageBoxPresenter stumm(zu);
    CAuswertManager auswertung;
    auswertung.SetWarmwasserMitEigenerWP(true);
    SJahresProbe probe;
    try {
        auswertung.InitAuswertung(0, &projekt, &kombi, &wpumpe, &haus, &tarif, solarAnlage, 0);
        auswertung.DoAuswertung();
        probe.bestanden = true;
    } catch (const std::exception&) {
        probe.grenze = auswertung.VerletzteGrenze();
    }
    return probe;
}
