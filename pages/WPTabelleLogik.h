#pragma once
// The performance table of the heat-pump data page without a window: what the cells of a
// record show, which typed rows a save takes and in which order, and which row is the
// rating row of a kind. One row is one record of a source temperature; the columns give
// the record's fields at 35 °C flow and at the row's second flow temperature.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/value/FeldRegeln.h"
#include "model/heatpump/WPLeistDaten.h"

namespace wptabelle {

constexpr int kSpalten = 11, kZeilen = 10, kKopfZeilen = 2;
constexpr int kDatenZeilen = kZeilen - kKopfZeilen;  // the records one heat pump keeps
constexpr int kSpalteQuelle = 0, kSpalteCOP35 = 4, kSpalteCOP2 = 9;
// A source temperature a record may have, °C (its rule).
constexpr int kMinQuellTemp = static_cast<int>(feldregel::kTabelleQuellTemp.min),
              kMaxQuellTemp = static_cast<int>(feldregel::kTabelleQuellTemp.max);
// Values at or below this show as "n/a" (fields) or stay empty (coefficients).
constexpr float kAnzeigeGrenze = 0.1f;

// The columns of record fields 2 to 9 in field order: heat output 35 / x, electric input
// 35 / x, heat extraction 35 / x, second flow temperature, maximum flow temperature.
constexpr std::array<int, 8> kFeldSpalten = {1, 6, 2, 7, 3, 8, 5, 10};

// The texts of one data row, columns 0 to 10.
using Zeile = std::array<std::u16string, kSpalten>;

// The field rule of a data column: the source temperature, a power or a flow temperature
// (core/value/FeldRegeln.h).
const SFeldRegel& RegelDerSpalte(int spalte);

// A cell a save refuses: its row (index into the rows given) and column; `quellBereich`
// when it is a source temperature outside kMinQuellTemp..kMaxQuellTemp.
struct SZelle {
    int zeile = 0;
    int spalte = 0;
    bool quellBereich = false;
};

// Whether the text typed into a cell is refused: a cell takes a number of its column's
// rule, and a field's cell also nothing or `nichtVorhanden` for a field the heat pump does
// not give; an empty source temperature leaves its row out. The coefficients take nothing
// typed and are never refused here.
std::optional<SZelle> AbgelehnteZelle(int zeile, int spalte, std::u16string_view text,
                                      std::u16string_view nichtVorhanden);

// The rows as the edit began: their texts and the records they showed (none for an empty
// row), by row.
struct SVorher {
    std::vector<Zeile> zeilen;
    std::vector<std::optional<CWPLeistDaten>> saetze;
};

// The records of the typed rows, sorted by source temperature (of equal ones the upper
// row first), or the first cell that is refused; nothing is taken then. A row whose source
// temperature is empty does not count, whatever its other cells hold. Every other cell of a
// counting row is a number of its column's rule, or empty or `nichtVorhanden` for a field
// the heat pump does not give (0). A cell that still shows the text it showed as the edit
// began keeps its record's stored value: a cell shows its value rounded ("n/a" for 0.05,
// "12.35" for 12.345), and a save writes only what the user typed.
std::variant<std::vector<CWPLeistDaten>, SZelle> LeseZeilen(const std::vector<Zeile>& zeilen,
                                                            std::u16string_view nichtVorhanden,
                                                            const SVorher& vorher = {});

// The texts of a record's row: the source and flow temperatures as their rules show them
// ("-5", "3.5", "55"), the other fields with `formatZahl`; a field at or below kAnzeigeGrenze
// shows `nichtVorhanden`; the coefficients of performance with `formatZahl` above
// kAnzeigeGrenze and empty otherwise.
Zeile ZeileVon(const CWPLeistDaten& satz, std::u16string_view formatZahl, std::u16string_view nichtVorhanden);

// The source temperature of the rating point of a heat-pump kind (373): brine/water 0,
// air/water 2, water/water 10, direct evaporation 0, the stored kind 4 20 °C; none for
// no kind.
std::optional<int> NennQuellTemperatur(int kind);

// The rating row among the first cells of the data rows: the last one whose text reads, by
// the source temperature's rule, the rating temperature; -1 for none.
int NennZeile(const std::vector<std::u16string>& ersteZellen, int nennTemperatur);

// The head over the columns at the records' second flow temperature (°C): that temperature
// as its rule shows it where every record given gives the same, `jeZeile` where they differ
// or none is given.
std::u16string KopfZweiterVorlauf(const std::vector<float>& vorlaeufe, std::u16string_view jeZeile);

}  // namespace wptabelle
