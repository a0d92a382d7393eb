#pragma once
// The source-side output from which the design takes a heat source's minimum flow. The
// source's page and every judge of the plant take the same, so that looking at it after a
// design changes no flow.
#include "model/source/WQuelle2.h"

class CHaus2;
class CProjekt2;
class CWPumpe2;

// The source temperature at which the heat pump's total output is taken, by source kind; a
// kind without one is error 3162 with the place `ort`.
float QuellTempFuerArt(int art, CHaus2& haus, const char16_t* ort);

// The output (kW) of all the project's heat pumps at the source temperature of the kind and
// the design flow temperature, corrected for the house's flow and return.
float DimEntzugLeistung(CWPumpe2& wpumpe, CHaus2& haus, int quellArt);

// What `anzahl` units of `wpumpe` (its output already for all of them) ask of the brine flow
// of a source of `quellArt` in the project: the project's evaporator spread, their output as
// above and their nominal brine flow.
CWQuelle2::SVolStromBedarf VolStromBedarf(CWPumpe2& wpumpe, unsigned anzahl, CHaus2& haus, CProjekt2& projekt,
                                          int quellArt);
