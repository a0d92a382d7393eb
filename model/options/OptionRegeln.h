#pragma once
// The rules of the long and float options: the range and decimals of a number field of
// Tools > Options, 0 and 1 for a check box, the range of a colour. The options page reads
// its field by the rule, and a stored option outside it is refused when the options are
// loaded, as a damaged entry is, so that a limit no field could have taken ("-1" °C read as
// 4294967295) is never used. A rule with decimals belongs to a float option (the table test
// checks it).
#include <cstdint>
#include <span>

#include "model/app/OptionIds.h"
#include "platform/numbers/FeldRegel.h"

struct SOptionRegel {
    TOptionID id;
    SFeldRegel regel;
};

// The rule of option `id`; nullptr for a text option.
const SFeldRegel* OptionRegelVon(uint32_t id);
// The same for an option known to have one: an id without a rule is a program error.
const SFeldRegel& OptionRegel(uint32_t id);
// Every rule, by option id.
std::span<const SOptionRegel> OptionRegeln();
