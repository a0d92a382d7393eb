#pragma once
// How the heat pump's running time splits between the day tariff (tariff 1) and the
// second tariff, in whole percent: the one figure the project data page shows, the yearly
// results and the cost comparison bill with, and a save of that page writes.
#include "model/tariff/Tarif2.h"

struct STarifAnteile {
    unsigned tag = 0;    // percent of the running time in the day tariff
    unsigned nacht = 0;  // ... in the night tariff
    friend bool operator==(const STarifAnteile&, const STarifAnteile&) = default;
};

// The shares a tariff allows: without a day tariff all runs at night, without a night
// tariff all by day (the second rule wins when the tariff has neither).
STarifAnteile ErzwungeneAnteile(bool tarif1, bool tarif2, STarifAnteile anteile);

// The split of a project with the tariff `tarif`: with `berechnen` ("Calculate ratio of
// tariffs") the tariff's share of tariff 1 for the solar-gain share `solarAnteil`
// (percent), otherwise `eingegeben`; either bound by the tariff's windows. A computed
// share outside 0..100 is a program error (3122).
STarifAnteile ProjektTarifAnteile(const CTarif2& tarif, bool berechnen, STarifAnteile eingegeben,
                                  float solarAnteil);
