#pragma once
// A heat source of earth-air tubes, which only a stored record can hold: the module that
// computes their temperatures is not part of this program, so neither the year nor the
// design test evaluates it, and both say so with this text, formatted with the source's name.
inline constexpr unsigned kErdRohreNichtAusgewertet = 8066;  // "The heat source '%s' draws ... earth-air tubes ..."
