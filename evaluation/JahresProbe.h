#pragma once
// A year evaluated behind closed boxes, for a design that wants to know whether the project
// it would write passes the evaluation: its heat pump and source are tried before they are
// taken over, with the evaluation's own months and limits.
#include <optional>

#include "core/value/VRMString.h"
#include "model/source/QuellGrenzen.h"

class CHaus2;
class CKombiWQuelle2;
class CProjekt2;
class CTarif2;
class CWPumpe2;

struct SJahresProbe {
    // The year ran through; false after any failure of the evaluation.
    bool bestanden = false;
    // The limit of source, brine or water temperature the year fell below, if it ended there.
    std::optional<SQuellGrenze> grenze;
};

// Evaluates the year as the yearly results do (no solar key switched off, no extra hot-water
// energy), with `wpumpe` asked for the hot water too. No box shows.
SJahresProbe JahresProbe(CProjekt2& projekt, CKombiWQuelle2& kombi, CWPumpe2& wpumpe,
                         CHaus2& haus, CTarif2& tarif, const CVRMString& solarAnlage);
