#pragma once
// The rules of the number fields of the dialogs, the cost-comparison pages and the location
// master data whose values are no data id of their own (a month of a list, a pair of a
// cost list, a row of a table, an input of a calculator). Fields that edit a data id take
// its rule from FeldRegeln.h. Where a field's range would admit a value the program cannot
// use (no heat conductivity, a negative price, a density no soil has), the rule holds a
// plausible range, and the refusal names it.
#include "platform/numbers/FeldRegel.h"

namespace feldregel {

// Costs of the comparisons, whole currency units (EUR or SFr): the additional and the
// maintenance costs of a heating system per year, the price of a component, the life of a
// component in years (0: not given, the component adds nothing).
inline constexpr SFeldRegel kKostenProJahr{0, 100000, 0};
inline constexpr SFeldRegel kInvestition{0, 10000000, 0};
inline constexpr SFeldRegel kLebensdauer{0, 100, 0};
// The average annual efficiency of a compared heating system, %.
inline constexpr SFeldRegel kWirkungsgrad{10, 100, 0};
// An energy price of the program options, Ct/kWh: they keep it with one decimal.
inline constexpr SFeldRegel kOptionenPreis{0, 500, 1};

// Location master data: a month's mean temperature of the air, the soil or a heat source
// (°C), a climate location's design temperature (°C), the days of a year at one outdoor
// temperature, a month's hours of sunshine.
inline constexpr SFeldRegel kMonatsTemperatur{-30, 50, 1};
inline constexpr SFeldRegel kKlimaNormAussenTemp{-50, 15, 1};
inline constexpr SFeldRegel kWetterTage{0, 250, 2};
inline constexpr SFeldRegel kSonnenStunden{0, 400, 1};
// A soil type: heat conductivity W/(m K) and specific heat MJ/(m³ K), of which none would
// make the ground an insulator the calculation divides by, and its density kg/m³.
inline constexpr SFeldRegel kBodenWaermeleit{0.1, 10, 2};
inline constexpr SFeldRegel kBodenSpezWaerme{0.1, 10, 2};
inline constexpr SFeldRegel kBodenDichte{500, 5000, 0};

// A solar collector: orientation from south (°, east negative), inclination (°), and a
// row of its yield table: the mean collector temperature (whole °C) and a month's yield
// (kWh/m²).
inline constexpr SFeldRegel kKollektorAusrichtung{-180, 180, 0};
inline constexpr SFeldRegel kKollektorNeigung{0, 90, 0};
inline constexpr SFeldRegel kKollektorTm{1, 200, 0};
inline constexpr SFeldRegel kKollektorErtrag{0, 500, 1};
// A solar plant: the loss of a feed's heat exchanger (K) and the feed temperature it gives
// with the target temperature (°C).
inline constexpr SFeldRegel kSolarTauschVerlust{0, 50, 0};
inline constexpr SFeldRegel kSolarEinspeiseTemp{0, 150, 0};
// A month of a plant's gains: the gain (kWh/m², no more than a collector yields in a month)
// and the whole temperature at which it goes into the heat pump or ground; below 1 °C there
// is nothing to feed.
inline constexpr SFeldRegel kSolarGewinn = kKollektorErtrag;
inline constexpr SFeldRegel kSolarGewinnTemp{1, kSolarEinspeiseTemp.max, 0};

// The estimate of a heat load: the heated area (m²) and the specific heat load (W/m²),
// whose product stays within a heat load the house takes; a former consumption of oil
// (litres/year) or gas (m³/year); the persons whose hot water it holds.
inline constexpr SFeldRegel kHeizFlaeche{0, 20000, 0};
inline constexpr SFeldRegel kSpezHeizlast{0, 500, 0};
inline constexpr SFeldRegel kVerbrauch{0, 1000000, 0};
inline constexpr SFeldRegel kPersonen{0, 100, 0};

// The design-point dialog: the share of the year's heat the heat pump delivers, %. Its
// given heat in kWh/year follows the estimate's rule (FeldRegeln.h, kJahresBedarf).
inline constexpr SFeldRegel kDeckungsAnteil{0, 100, 0};

// The VDI 4650 calculator: the heat pump's power (kW; the method's own check asks for more
// than 0), a coefficient of performance, the temperature differences at the condenser on the
// test bench and in operation (K), the source and the maximum flow temperature (°C), the test
// temperature of a separate hot-water heat pump (°C), the source pump's power (W) and the
// share of space heating (%).
inline constexpr SFeldRegel kVdiLeistung{0, 100, 1};
inline constexpr SFeldRegel kVdiCop{0, 15, 2};
inline constexpr SFeldRegel kVdiSpreizung{3, 10, 1};
inline constexpr SFeldRegel kVdiQuellTemp{-30, 30, 1};
inline constexpr SFeldRegel kVdiVorlauf{30, 55, 1};
inline constexpr SFeldRegel kVdiWarmwasserTemp{20, 80, 1};
inline constexpr SFeldRegel kVdiPumpenLeistung{0, 20000, 0};
inline constexpr SFeldRegel kVdiProzentHeizung{0, 100, 0};

}  // namespace feldregel
