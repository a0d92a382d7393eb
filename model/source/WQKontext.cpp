/*
 * One process-wide working record, and the tube lengths of a probe or collector derived from its
 * kind, rows, circuits and length.
 */
#include "model/source/QuellArtBetriebsweise.h"
#include "model/source/WQKontext.h"

SWQKontext& WQKontext() {
    static SWQKontext kontext;
    return kontext;
}

void SWQKontext::SetzeRohrLaengen() {
    if (art == quellart::kSonde) {
        // Example: reihe 2, laenge 100, kreise 4 give a path of 400 and a total of 800.
        laengePfad = 2.0f * static_cast<float>(reihe) * laenge;
        laengeGesamt = reihe > 0 ? static_cast<float>(kreise) * laengePfad / reihe : 0.0f;
    } else if (art == quellart::kFlachkollektor) {
        laengeGesamt = laenge;
        laengePfad = kreise > 0 ? laenge / static_cast<float>(kreise) : 0.0f;
    }
}
