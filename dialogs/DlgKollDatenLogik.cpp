#include "dialogs/DlgKollDatenLogik.h"

#include <optional>

#include "core/value/FeldRegelnDialoge.h"

namespace kolldaten {

namespace {

bool Leer(const std::u16string& text) { return text.find_first_not_of(u" \t") == std::u16string::npos; }

}  // namespace

const SFeldRegel& RegelDerSpalte(int spalte) {
    return spalte == 0 ? feldregel::kKollektorTm : feldregel::kKollektorErtrag;
}

SErtraege LeseErtraege(const std::vector<Zeile>& zeilen) {
    SErtraege e;
    for (size_t z = 0; z < zeilen.size(); ++z) {
        const Zeile& zeile = zeilen[z];
        if (Leer(zeile[0])) break;
        std::u16string record;
        for (size_t s = 0; s < zeile.size(); ++s) {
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
