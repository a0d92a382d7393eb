#pragma once
// A window maker of the program's registration (DokumentFenster, FensterFabrik, the VDI 4650
// window), asked for where the user's command shows its window: one that is missing is
// reported through the error layer, with the place naming the window, instead of the command
// doing nothing.
//
//   Macher(DokumentFenster().auswertung, u"DokumentFenster::auswertung")(daten, eltern);
#include "model/errors/Fehler.h"

inline constexpr unsigned kFensterFehlt = 7385;  // "A window of the program is missing; ..."

template <class F>
const F& Macher(const F& macher, const char16_t* fenster) {
    if (!macher) ThrowFehler(kFensterFehlt, fenster);
    return macher;
}
