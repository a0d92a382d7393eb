#include "dialogs/DlgKollDatenLogik.h"

#include <charconv>
#include <optional>

#include "core/value/FeldRegelnDialoge.h"

namespace kolldaten {

namespace {

bool Leer(const std::u16string& text) { return text.find_first_not_of(u" \t") == std::u16string::npos; }

// The stored text of a cell that shows what the table was filled with; none for a typed one.
const std::u16string* Ungetippt(const std::vector<Zeile>& gezeigt, const std::vector<Zeile>& gespeichert,
                                size_t zeile, size_t spalte, const std::u16string& text) {
    if (zeile >= gezeigt.size() || zeile >= gespeichert.size()) return nullptr;
    const std::u16string& satzText = gespeichert[zeile][spalte];
    return gezeigt[zeile][spalte] == text && !satzText.empty() ? &satzText : nullptr;
}

}  // namespace

const SFeldRegel& RegelDerSpalte(int spalte) {
    return spalte == 0 ? feldregel::kKollektorTm : feldregel::kKollektorErtrag;
}

std::u16string GespeicherterText(float wert) {
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    if (fehler != std::errc()) return u"0";
    return std::u16string(puffer, ende);
}

SErtraege LeseErtraege(const std::vector<Zeile>& zeilen, const std::vector<Zeile>& gezeigt,
                       const std::vector<Zeile>& gespeichert) {
    SErtraege e;
    for (size_t z = 0; z < zeilen.size(); ++z) {
        const Zeile& zeile = zeilen[z];
        if (Leer(zeile[0])) break;
        std::u16string record;
        for (size_t s = 0; s < zeile.size(); ++s) {
            if (const std::u16string* satzText = Ungetippt(gezeigt, gespeichert, z, s, zeile[s])) {
                record += *satzText + u"#";
                continue;
            }
            const SFeldRegel& regel = RegelDerSpalte(static_cast<int>(s));
            // Checked here, a "12,5" is not cut to 12, an "abc" not read as 0, a "#" cannot
            // shift the row, and the plant does not fall back to another collector for a
            // record the solar library would drop.
            const bool leer = Leer(zeile[s]);
            const std::optional<double> zahl = leer ? std::nullopt : LeseFeld(zeile[s], regel);
            if (!zahl) {
                e.records.clear();
                e.abgelehnt = SZelle{static_cast<int>(z) + 1, static_cast<int>(s), leer};
                return e;
            }
            record += FeldText(*zahl, regel) + u"#";
        }
        e.records.push_back(std::move(record));
    }
    return e;
}

}  // namespace kolldaten
