#pragma once
// The rules of the project page that need no window: the check of the split of the heat
// pump's running time between the day and the night tariff, and the label of the source
// pump by the heat pump's medium.
#include <cstdint>
#include <string_view>

#include "model/tariff/TarifAnteile.h"

// What the save makes of the shares: they must add up to 100 (text 3247); a share below
// 20 % of a tariff in use is asked about (question 3248).
enum class AnteilPruefung { Gut, SummeFalsch, Nachfragen };
AnteilPruefung PruefeAnteile(bool tarif1, bool tarif2, STarifAnteile anteile);

// Label of the source-pump power by the heat pump's medium ("MedienTyp", 0 without a heat
// pump): 0 and 2 pumps (6070), 1 and 4 a fan (3330), 3 pumps without power of their own
// (6070, the power is forced to 0); any other medium no text (0).
struct SPumpenText {
    unsigned textId = 0;
    bool leistungNull = false;
};
SPumpenText PumpenText(int medium);
