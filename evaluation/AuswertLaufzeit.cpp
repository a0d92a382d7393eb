// The heat pump's hours in a month: 720 less the tariff's blocked ones. Above the bivalence
// point the heating step lets the heat pump run as long as its share of the demand needs at
// its capacity, so a house far beyond the unit would have it run longer than the month
// lasts. What it cannot give in the month's hours is left to the second generator, as the
// backup heater takes the bins below the bivalence point; so no month shows more heat,
// electricity or source energy than the unit gives in the hours it has.
#include <algorithm>

#include "evaluation/AuswertManager.h"
#include "evaluation/HeizKontext.h"

namespace {

// The part of its figures a cut leaves (1: nothing cut).
float Anteil(float stunden, float frei) { return stunden > frei ? frei / stunden : 1.0f; }

}  // namespace

void CAuswertManager::BegrenzeLaufzeit(int monat) {
    const auto m = static_cast<size_t>(monat);
    const float frei = std::max(0.0f, kStundenJeMonat - m_kontext->sperrStdMonat);
    const float wwStunden = Reihe(ER_WWLaufzeit)[m];
    const float heizStunden = Reihe(ER_HeizLaufzeit)[m];
    m_laufzeitGrenze.benoetigt += wwStunden + heizStunden;
    m_laufzeitGrenze.moeglich += frei;
    if (wwStunden + heizStunden <= frei) return;

    // The hot water first: the heat pump charges its tank before it heats the house.
    const float ww = Anteil(wwStunden, frei);
    const float heiz = Anteil(heizStunden, frei - wwStunden * ww);

    const float wpWW = std::max(0.0f, Reihe(ER_WWWaerme)[m] - Reihe(ER_SolarWW)[m] -
                                          Reihe(ER_WWZweiterWE)[m]);
    const float wwAbgegeben = (1.0f - ww) * wpWW;
    Reihe(ER_WWZweiterWE)[m] += wwAbgegeben;
    for (TErgebnisReihe r : {ER_WWStrom, ER_WWLaufzeit, ER_WWQuellEnergie}) Reihe(r)[m] *= ww;

    // Heating heat is a mean power over the month; the solar heat in it stays.
    const float wpHeiz = std::max(0.0f, Reihe(ER_HeizWPWaerme)[m] -
                                            Reihe(ER_SolarHeiz)[m] / kStundenJeMonat);
    const float heizAbgegeben = (1.0f - heiz) * wpHeiz;
    Reihe(ER_HeizWPWaerme)[m] -= heizAbgegeben;
    for (TErgebnisReihe r : {ER_HeizStrom, ER_HeizLaufzeit, ER_HeizQuellEnergie}) Reihe(r)[m] *= heiz;

    // Fed-in heat the heat pump no longer takes in its shorter hours stays in the ground.
    const float gesamt = (Reihe(ER_WWLaufzeit)[m] + Reihe(ER_HeizLaufzeit)[m]) / (wwStunden + heizStunden);
    const float zurueck = (1.0f - gesamt) * Reihe(ER_EinspeisungWP)[m];
    Reihe(ER_EinspeisungWP)[m] -= zurueck;
    Reihe(ER_Einspeisung1)[m] += zurueck * m_anteil1;
    Reihe(ER_Einspeisung2)[m] += zurueck * m_anteil2;

    m_laufzeitGrenze.ungedeckt += wwAbgegeben + heizAbgegeben * kStundenJeMonat;
    BucheQuellAnteile(monat);
}
