#pragma once
// The source-side output from which the design takes a heat source's minimum flow. The
// source's page takes the same, so that looking at it after a design changes no flow.
class CHaus2;
class CWPumpe2;

// The source temperature at which the heat pump's total output is taken, by source kind; a
// kind without one is error 3162 with the place `ort`.
float QuellTempFuerArt(int art, CHaus2& haus, const char16_t* ort);

// The output (kW) of all the project's heat pumps at the source temperature of the kind and
// the design flow temperature, corrected for the house's flow and return.
float DimEntzugLeistung(CWPumpe2& wpumpe, CHaus2& haus, int quellArt);
