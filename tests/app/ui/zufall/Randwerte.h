#pragma once
// What a user types at the edges of a number field's rule: first the lowest and the
// highest value it takes, then one step outside each, a decimal where the field takes a
// whole number, more decimals than it keeps, German separators ("1,5", "1.000"), letters
// and an exponent. The values inside are kept and reach the file; the others are refused
// where they are typed.
#include <string>
#include <vector>

#include "platform/numbers/FeldRegel.h"

namespace zufall {

std::vector<std::u16string> Randtexte(const SFeldRegel& regel);

}  // namespace zufall
