#pragma once
// The collector dialog's reading of its yield table: rows up to the first one without a
// mean temperature become the records the solar library takes ("Tm#" and the twelve
// monthly yields, each followed by "#"). A cell the user typed into is read by its column's
// rule (a whole mean temperature, a yield with one decimal; a comma is a decimal point too)
// and stored as the table shows it; a cell that still shows what the table was filled with
// keeps its stored number, which the table may show rounded. A row with a temperature and an
// empty month, or with a cell its rule refuses, is refused whole, naming the cell.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/numbers/FeldRegel.h"

namespace kolldaten {

// A grid row: column 0 the mean temperature, columns 1..12 January to December.
using Zeile = std::array<std::u16string, 13>;

// The first cell that is empty, or that its column's rule refuses.
struct SZelle {
    int zeile = 0;   // grid row (the first data row is 1)
    int spalte = 0;  // grid column
    bool leer = false;
};

struct SErtraege {
    std::vector<std::u16string> records;
    std::optional<SZelle> abgelehnt;
};

// The rule of a grid column's cells.
const SFeldRegel& RegelDerSpalte(int spalte);

// A stored number as a record holds it: the shortest text that reads back as the same float.
std::u16string GespeicherterText(float wert);

// `zeilen` are the grid's data rows in order, the first being grid row 1; `gezeigt` what
// those rows showed when the table was filled, `gespeichert` the stored records' numbers
// as record texts (GespeicherterText), row by row (none: every cell was typed).
SErtraege LeseErtraege(const std::vector<Zeile>& zeilen, const std::vector<Zeile>& gezeigt = {},
                       const std::vector<Zeile>& gespeichert = {});

}  // namespace kolldaten
