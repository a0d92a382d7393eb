/*
 * Turns energy amounts, prices and tariff percentages into yearly costs as whole numbers, with
 * BerechneKostenAnteil as the one place that scales and rounds. BerechneEnergieKosten splits an
 * amount between two tariffs or prices it at a single price. GetKostenZweiterET prices the second
 * energy carrier either as electricity or, when bivalent, as fuel through a row of the efficiency
 * table. BerechneJahresKosten adds heat pump electricity, the second carrier, auxiliary items and
 * the switchable items whose option bit is clear.
 */
#include "model/data/KostenRechnung.h"

#include <algorithm>

#include "core/text/TextIdConstants.h"
#include "model/errors/Fehler.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "platform/numbers/Numbers.h"

int32_t BerechneKostenAnteil(float menge, float preis, unsigned prozent) {
    const float produkt = static_cast<float>(prozent) * menge * preis;
    // 0.0001 divides by 100 for the percent and once more by 100, and the 0.5 rounds: 100 % of
    // 2000 at 25 gives 5,000,000 × 0.0001 = 500.
    return platform::toInt32(produkt * 0.0001 + 0.5);
}

int32_t BerechneEnergieKosten(bool zweiTarife, float menge, float preis1, unsigned prozent1,
                              float preis2, unsigned prozent2, float einzelPreis) {
    if (!zweiTarife) return BerechneKostenAnteil(menge, einzelPreis, 100);
    // Each tariff share is rounded on its own, so the sum can differ by one from rounding the
    // total.
    return BerechneKostenAnteil(menge, preis1, prozent1) +
           BerechneKostenAnteil(menge, preis2, prozent2);
}

int32_t GetKostenZweiterET(int betrWeise, int zweiterWE, float energieHeiz, float energieWW,
                           const SStromPreise& preise, unsigned prozent1, unsigned prozent2,
                           const VergleichsPreise& tabelle) {
    // Without bivalence, heating and hot water energy are priced as electricity; a non-zero
    // p3wieWP or p4wieWP selects the two-tariff split instead of preis3 or preis4.
    if (!betrweise::IstBivalent(betrWeise)) {
        return BerechneEnergieKosten(preise.p3wieWP != 0, energieHeiz, preise.preis1, prozent1,
                                     preise.preis2, prozent2, preise.preis3) +
               BerechneEnergieKosten(preise.p4wieWP != 0, energieWW, preise.preis1, prozent1,
                                     preise.preis2, prozent2, preise.preis4);
    }
    // Row by second generator: 0 reads row 2, 1 row 1, 2 row 4, 3 row 5, 4 row 3.
    static constexpr int kZeile[] = {2, 1, 4, 5, 3};
    if (zweiterWE < 0 || zweiterWE > 4)
        ThrowFehler(textid::kFalscheKonstante, u"GetKostenZweiterET");
    const SPreisWirkungsgrad& zeile = tabelle[static_cast<size_t>(kZeile[zweiterWE])];
    // An efficiency of 0 would turn the fuel amount into infinity.
    if (zeile.wirkungsgrad <= 0.0f) ThrowFehler(0, nullptr, 0);
    // The efficiency is a percentage: 9000 of heat at 90 needs 9000 / 0.9 = 10000 of fuel, then
    // priced at 100 %.
    const double brennstoff = (energieHeiz + energieWW) / (zeile.wirkungsgrad * 0.01);
    return BerechneKostenAnteil(static_cast<float>(brennstoff), zeile.preis, 100);
}

SJahresKosten BerechneJahresKosten(const SJahresKostenDaten& daten, const SStromPreise& preise,
                                   unsigned prozent1, unsigned prozent2,
                                   const VergleichsPreise& tabelle) {
    const float wpEnergie =
        daten.ohneHilfsEnergie ? daten.wpEnergie : daten.wpEnergie + daten.hilfsEnergie;
    SJahresKosten kosten;
    kosten.zweiterET = GetKostenZweiterET(daten.betrWeise, daten.zweiterWE, daten.energieHeiz,
                                          daten.energieWW, preise, prozent1, prozent2, tabelle);
    // Heat pump electricity is always split between both tariffs, so the single price passed here
    // is not used.
    kosten.summe = BerechneEnergieKosten(true, wpEnergie, preise.preis1, prozent1, preise.preis2,
                                         prozent2, preise.preis1) +
                   kosten.zweiterET;
    for (const SStromPosten& posten : daten.hilfsPosten) {
        kosten.summe +=
            BerechneEnergieKosten(posten.zweiTarife, posten.energie, preise.preis1, prozent1,
                                  preise.preis2, prozent2, posten.einzelPreis);
    }
    static constexpr unsigned kBits[] = {4, 2, 1};
    for (size_t i = 0; i < daten.abschaltbar.size(); ++i) {
        // Entry 0 is left out when bit 4 is set, entry 1 with bit 2, entry 2 with bit 1; kBits
        // allows at most three entries.
        if ((daten.optionBits & kBits[i]) != 0) continue;
        const SKostenPosten& posten = daten.abschaltbar[i];
        kosten.summe += BerechneKostenAnteil(posten.menge, posten.preis, 100);
    }
    return kosten;
}

int32_t GetGerundeteSumme(const std::array<float, 4>* kosten) {
    if (!kosten) return 0;
    double summe = 0.0;
    for (float k : *kosten) summe += k;
    // Summed in double, then rounded up from .5: {1.0, 2.5, 0, 0} gives 3.5 + 0.5 = 4.
    return platform::toInt32(summe + 0.5);
}

float PositiveDifferenzDurch(float a, float b, float c) {
    if (b < 0.1f) return 0.0f;
    // A divisor below 0.1 gives 0 instead of dividing, and a - c below 0 counts as 0: a 8, c 5, b
    // 2 gives 1.5.
    return std::max(a - c, 0.0f) / b;
}
