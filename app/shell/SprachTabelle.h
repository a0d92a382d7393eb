#pragma once
// The languages the program starts in: for each Windows primary language number the
// resource module, the language file, the language table's id, the country code, the
// character set of button texts and the two texts shown before a language table exists.
#include <cstdint>
#include <span>
#include <string_view>

struct SSprachZeile {
    int primaer;  // Windows primary language number; -1: the row of every other number
    std::u16string_view resModul;
    std::u16string_view sprachDatei;
    unsigned tabellenId;
    int landCode;
    uint8_t zeichensatz;  // 0 default, 204 Cyrillic, 238 Central European
    std::u16string_view nichtGefunden;
    std::u16string_view fehler;
    std::u16string_view verweigert;  // the module of another user is not loaded: file, user
    std::u16string_view iso;  // ISO 639 code: the toolkit's own words in this language
};

// Every row, the last one (of every other number) included.
std::span<const SSprachZeile> SprachZeilen();
// The row of the primary language; every other number, 0 included, takes the last row.
const SSprachZeile& SucheSprachZeile(int primaer);
// The Windows language identifier (primary number, main sub-language 1) of the row whose
// resource module is `resModul`; 0 when no row names it.
int SpracheDesResModuls(std::u16string_view resModul);
// The country code of the row for the sub-language (German and English know regions).
int LandCodeFuer(const SSprachZeile& zeile, int subSprache);

// The failure text before a language was chosen, and the German one.
inline constexpr std::u16string_view kStartFehlerText = u"Varmion kann nicht initialisiert werden";

// The language texts before a table is loaded: the program's name under the caption and
// the title, so that a box of start-up says whose it is.
void SetzeStartTexte();
