#pragma once
// The projects of the databases that use a heat pump and feed their solar plant's heat into
// the ground, read from the files as they stand: a heat pump other projects share must stay
// one that takes that heat (brine/water), or each of them would be refused at its next opening.
#include <optional>

#include "core/value/VRMString.h"

// The first such project of heat pump `wpumpe`; none when no project feeds the ground with it.
std::optional<CVRMString> ProjektMitErdEinspeisung(const CVRMString& wpumpe);
