/*
 * Turns the edited texts of the solar-gains grid into a gains record, and clamps feed temperatures
 * for display. LeseGewinne walks the months in order and compares each month's texts with those
 * shown when the grid was filled. Only changed months are read, through Zelle and the column rules
 * from RegelDerSpalte, and the first refused cell ends the walk. MitTemperatur rebuilds a record
 * that puts one temperature on each month that has one.
 */
#include "dialogs/DlgSolGewinneLogik.h"

#include <algorithm>
#include <cstdint>

namespace solargewinne {

int Vorlauf(float temperatur) {
    // Written as a negated comparison so that NaN, which compares false, lands on kVorlaufMin;
    // values in range are truncated, so 45.9 gives 45.
    if (!(temperatur > static_cast<float>(kVorlaufMin))) return kVorlaufMin;
    if (temperatur >= static_cast<float>(kVorlaufMax)) return kVorlaufMax;
    return static_cast<int>(temperatur);
}

int VorlaufNachVerlust(int temperatur, unsigned alt, unsigned neu) {
    // Summed in 64 bits so the unsigned losses cannot wrap: 45 + 5 − 3 gives 47, and a sum past
    // either bound is clamped to it.
    const int64_t t = int64_t{temperatur} + int64_t{neu} - int64_t{alt};
    return static_cast<int>(std::clamp<int64_t>(t, kVorlaufMin, kVorlaufMax));
}

const SFeldRegel& RegelDerSpalte(int art, int spalte) {
    // Only the ground grid's first column holds temperatures; every other column, the ground
    // grid's second included, takes the gain rule.
    return art == 3 && spalte == 1 ? feldregel::kSolarGewinnTemp : feldregel::kSolarGewinn;
}

namespace {

// A cell of a typed month: the stored number when the cell shows what it was filled with
// and the month has one, else the typed text by the column's rule.
std::optional<double> Zelle(const std::u16string& text, const std::u16string& gezeigt,
                            bool eingetragen, float gespeichert, const SFeldRegel& regel) {
    // Returning the stored float avoids reading back the rounded text the grid displays.
    if (text == gezeigt && eingetragen) return gespeichert;
    return LeseFeld(text, regel);
}

}  // namespace

SGelesen LeseGewinne(int art, float temperatur, const CSolareGewinne& gespeichert,
                     const GridTexte& gezeigt, const GridTexte& monate) {
    SGelesen g;
    const int energieSpalte = art == 3 ? 2 : 1;
    for (unsigned short m = 0; m < CSolareGewinne::kMonate; ++m) {
        const SMonatsTexte& text = monate[m];
        const SMonatsTexte& vorher = gezeigt[m];
        const bool tempGetippt = art == 3 && text.temperatur != vorher.temperatur;
        if (!tempGetippt && text.energie == vorher.energie) {
            // Nobody typed here: the month stays as stored, also what the grid shows rounded
            // or as "n/a".
            if (gespeichert.IstTempEingetragen(m))
                g.gewinne.SetGewinn(m, gespeichert.GetGewinnTemp(m), gespeichert.GetGewinnWert(m),
                                    1);
            continue;
        }
        // Kinds 1 and 2 take the passed temperature for each typed month, so only their energy
        // cell can be refused.
        std::optional<double> temp = temperatur;
        if (art == 3)
            temp = Zelle(text.temperatur, vorher.temperatur, gespeichert.IstTempEingetragen(m) != 0,
                         gespeichert.GetGewinnTemp(m), RegelDerSpalte(art, 1));
        const std::optional<double> energie =
            Zelle(text.energie, vorher.energie, gespeichert.IstGewinnEingetragen(m) != 0,
                  gespeichert.GetGewinnWert(m), RegelDerSpalte(art, energieSpalte));
        if (!temp || !energie) {
            // Rows count from 1: a refused energy cell in the fifth month of kind 3 gives row 5,
            // column 2. Months already read stay in gewinne, and later months are not read.
            g.abgelehnt = SZelle{m + 1, temp ? energieSpalte : 1};
            return g;
        }
        if (*temp < kMindestTemp) {
            temp = kMindestTemp;
            g.tempAngehoben = true;
        }
        g.gewinne.SetGewinn(m, static_cast<float>(*temp), static_cast<float>(*energie), 1);
    }
    return g;
}

CSolareGewinne MitTemperatur(const CSolareGewinne& gespeichert, float temperatur) {
    CSolareGewinne neu(gespeichert.SindGewinneProQm());
    for (unsigned short m = 0; m < CSolareGewinne::kMonate; ++m)
        if (gespeichert.IstTempEingetragen(m))
            neu.SetGewinn(m, temperatur, gespeichert.GetGewinnWert(m), 1);
    return neu;
}

}  // namespace solargewinne
