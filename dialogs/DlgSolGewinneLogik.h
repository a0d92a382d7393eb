#pragma once
// The solar-gains dialog's reading of an edited grid: a month whose cells still show what the
// grid was filled with keeps its stored record as it is; a month the user typed into is read
// by the rules of its cells (gain and, for the ground, temperature) and stored as entered.
// A cell its rule refuses refuses the whole grid.
#include <array>
#include <optional>
#include <string>

#include "core/records/SolareGewinne.h"
#include "core/value/FeldRegelnDialoge.h"

namespace solargewinne {

inline constexpr float kMindestTemp = static_cast<float>(feldregel::kSolarGewinnTemp.min);
// The feed temperatures the dialog shows [°C]: a target of up to 90 °C plus the exchanger
// loss stays well inside; below 0 there is nothing to feed.
inline constexpr int kVorlaufMin = static_cast<int>(feldregel::kSolarEinspeiseTemp.min);
inline constexpr int kVorlaufMax = static_cast<int>(feldregel::kSolarEinspeiseTemp.max);

// A stored temperature as shown: cut to whole degrees, kept within kVorlaufMin..kVorlaufMax
// (a value that is no number is kVorlaufMin).
int Vorlauf(float temperatur);
// The feed temperature after the exchanger loss changed from `alt` to `neu` K: the
// temperature follows the loss, kept within kVorlaufMin..kVorlaufMax.
int VorlaufNachVerlust(int temperatur, unsigned alt, unsigned neu);

struct SMonatsTexte {
    std::u16string temperatur;  // the ground grid's first column; unused for kinds 1 and 2
    std::u16string energie;
};
using GridTexte = std::array<SMonatsTexte, CSolareGewinne::kMonate>;

// A grid cell: row (the first month is 1) and column.
struct SZelle {
    int zeile = 0;
    int spalte = 0;
};

// The rule of a data column of the grid of kind `art`.
const SFeldRegel& RegelDerSpalte(int art, int spalte);

struct SGelesen {
    CSolareGewinne gewinne{1};
    // A typed month of kind 1 or 2 took the minimum for a feed temperature below it.
    bool tempAngehoben = false;
    // The first cell whose text its rule refuses (a month typed into needs both its
    // numbers); the record is then not to be stored.
    std::optional<SZelle> abgelehnt;
};

// `art` 1 or 2 takes `temperatur` for every month typed into, `art` 3 each month's own
// column. `gezeigt` is what the grid showed when it was filled from `gespeichert`.
SGelesen LeseGewinne(int art, float temperatur, const CSolareGewinne& gespeichert,
                     const GridTexte& gezeigt, const GridTexte& monate);

// A stored record of kind 1 or 2 delivered at another feed temperature: every month with a
// record keeps its gain and takes the temperature; an empty month stays empty.
CSolareGewinne MitTemperatur(const CSolareGewinne& gespeichert, float temperatur);

}  // namespace solargewinne
