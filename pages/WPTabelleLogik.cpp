/*
 * Converts the heat-pump performance table's cell texts into records and back, with no window
 * involved. AbgelehnteZelle judges one cell against the rule that RegelDerSpalte picks for its
 * column. LeseZeilen first runs AbgelehnteZelle over every cell of each counting row, and only
 * then parses that row. Any cell whose text is unchanged since the edit began (SVorher) keeps its
 * stored value, and the records are then sorted by source temperature. ZeileVon goes the other
 * way. NennQuellTemperatur, NennZeile and KopfZweiterVorlauf find the rating row and the head of
 * the second-flow columns.
 */
#include "pages/WPTabelleLogik.h"

#include <algorithm>
#include <limits>

#include "platform/format/Format.h"

namespace wptabelle {

namespace {
// Column indexes of the two flow temperatures. They sit at positions 6 and 7 of kFeldSpalten, and
// RegelDerSpalte and ZeileVon treat these two columns alike.
constexpr int kSpalteVorlauf2 = 5, kSpalteMaxVorlauf = 10;

// A record's fields 2 to 9 in the order of kFeldSpalten.
std::array<float, 8> Felder(const CWPLeistDaten& satz) {
    // Index f of the returned array pairs with column kFeldSpalten[f]. For example, index 2
    // (elektro35) pairs with column 2 and index 3 (elektro2) with column 7. LeseZeilen and
    // ZeileVon both rely on this pairing.
    return {satz.heiz35,   satz.heiz2,   satz.elektro35, satz.elektro2,
            satz.quelle35, satz.quelle2, satz.vorlauf2,  satz.maxVorlauf};
}
}  // namespace

// Columns other than 0, 5 and 10 get the power rule; the coefficient columns 4 and 9 would land
// here too, but AbgelehnteZelle and ZeileVon leave those columns out before asking.
const SFeldRegel& RegelDerSpalte(int spalte) {
    if (spalte == kSpalteQuelle) return feldregel::kTabelleQuellTemp;
    if (spalte == kSpalteVorlauf2 || spalte == kSpalteMaxVorlauf) return feldregel::kTabelleVorlauf;
    return feldregel::kTabelleLeistung;
}

std::optional<SZelle> AbgelehnteZelle(int zeile, int spalte, std::u16string_view text,
                                      std::u16string_view nichtVorhanden) {
    // A blank or all-space cell is never refused. An empty source temperature drops its row in
    // LeseZeilen, and an empty field reads as 0.
    if (text.find_first_not_of(u' ') == std::u16string_view::npos) return std::nullopt;
    if (spalte == kSpalteQuelle) {
        if (LeseFeld(text, feldregel::kTabelleQuellTemp)) return std::nullopt;
        // A number of the column's decimals outside its range is named by that range.
        constexpr double kJede = std::numeric_limits<double>::max();
        // Reads the text again with the same decimals but unbounded limits. If that read succeeds,
        // the text is a well-formed number that only lies outside the column's range, and
        // quellBereich is set. A text that is not a number at all gives false.
        const bool zahl = LeseFeld(text, {-kJede, kJede, feldregel::kTabelleQuellTemp.nachkomma}).has_value();
        return SZelle{zeile, spalte, zahl};
    }
    // The coefficient columns 4 and 9 are not in kFeldSpalten, so they are never refused, whatever
    // they hold.
    if (std::find(kFeldSpalten.begin(), kFeldSpalten.end(), spalte) == kFeldSpalten.end()) return std::nullopt;
    // A field cell passes when it equals nichtVorhanden exactly (the text is not trimmed first) or
    // when it reads by its column's rule.
    if (text == nichtVorhanden || LeseFeld(text, RegelDerSpalte(spalte))) return std::nullopt;
    return SZelle{zeile, spalte, false};
}

std::variant<std::vector<CWPLeistDaten>, SZelle> LeseZeilen(const std::vector<Zeile>& zeilen,
                                                            std::u16string_view nichtVorhanden,
                                                            const SVorher& vorher) {
    struct SZaehlt {
        double temperatur;
        std::array<float, 8> felder;
    };
    std::vector<SZaehlt> zaehlt;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Zeile& z = zeilen[i];
        const int zeile = static_cast<int>(i);
        const std::optional<CWPLeistDaten>* gehalten =
            i < vorher.zeilen.size() && i < vorher.saetze.size() && vorher.saetze[i] ? &vorher.saetze[i] : nullptr;
        const auto unveraendert = [&](int spalte) {
            // Compares against the text the same cell showed at the start. With no stored record,
            // no cell counts as unchanged.
            return gehalten && vorher.zeilen[i][static_cast<std::size_t>(spalte)] == z[static_cast<std::size_t>(spalte)];
        };
        // Rows with a blank source temperature are skipped before validation, so whatever is in
        // their other cells is never judged.
        if (z[kSpalteQuelle].find_first_not_of(u' ') == std::u16string::npos) continue;
        // Every cell is checked before anything is taken: a refused save changes nothing. An
        // unchanged cell too, so that a stored value outside the rule is not saved again
        // unseen; it is kept as stored when it passes.
        for (int spalte = 0; spalte < kSpalten; ++spalte)
            if (auto abgelehnt = AbgelehnteZelle(zeile, spalte, z[static_cast<std::size_t>(spalte)], nichtVorhanden))
                return *abgelehnt;
        // Dereferencing LeseFeld's result is valid because the validation loop above has already
        // accepted this very text.
        SZaehlt s{unveraendert(kSpalteQuelle) ? (*gehalten)->quellTemp
                                              : *LeseFeld(z[kSpalteQuelle], feldregel::kTabelleQuellTemp),
                  {}};
        // Zeros when there is no stored record; these values are only read when unveraendert is
        // true, and it is always false then.
        const std::array<float, 8> gehalteneFelder =
            gehalten ? Felder(**gehalten) : std::array<float, 8>{};
        for (std::size_t f = 0; f < kFeldSpalten.size(); ++f) {
            const int spalte = kFeldSpalten[f];
            const std::u16string& text = z[static_cast<std::size_t>(spalte)];
            if (unveraendert(spalte)) {
                s.felder[f] = gehalteneFelder[f];
                continue;
            }
            // A blank cell or nichtVorhanden leaves the field at 0, from the value-initialised
            // felder.
            if (text.find_first_not_of(u' ') == std::u16string::npos || text == nichtVorhanden) continue;
            // Validation above guarantees that this read succeeds; the double is then narrowed to
            // the record's float.
            s.felder[f] = static_cast<float>(*LeseFeld(text, RegelDerSpalte(spalte)));
        }
        zaehlt.push_back(s);
    }
    // Being a stable sort keeps rows with equal temperatures in their typed order.
    std::stable_sort(zaehlt.begin(), zaehlt.end(),
                     [](const SZaehlt& a, const SZaehlt& b) { return a.temperatur < b.temperatur; });
    std::vector<CWPLeistDaten> saetze;
    for (const SZaehlt& s : zaehlt) {
        const auto& f = s.felder;
        // The constructor arguments follow Felder's order: temperature, heiz35, heiz2, elektro35,
        // elektro2, quelle35, quelle2, vorlauf2, maxVorlauf.
        saetze.emplace_back(static_cast<float>(s.temperatur), f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
    }
    return saetze;
}

Zeile ZeileVon(const CWPLeistDaten& satz, std::u16string_view formatZahl, std::u16string_view nichtVorhanden) {
    Zeile zeile;
    zeile[kSpalteQuelle] = FeldText(satz.quellTemp, feldregel::kTabelleQuellTemp);
    const std::array<float, 8> felder = Felder(satz);
    for (std::size_t i = 0; i < kFeldSpalten.size(); ++i) {
        const int spalte = kFeldSpalten[i];
        // A flow temperature shows as its rule keeps it ("55", "55.5"), a power with its two
        // decimals.
        const bool vorlauf = spalte == kSpalteVorlauf2 || spalte == kSpalteMaxVorlauf;
        const double wert = static_cast<double>(felder[i]);
        // The n/a test uses the float itself, while the formatting gets the widened double. For
        // example, 0.1f shows nichtVorhanden and 12.345 goes through formatZahl.
        zeile[static_cast<std::size_t>(spalte)] =
            felder[i] <= kAnzeigeGrenze ? std::u16string(nichtVorhanden)
            : vorlauf                   ? FeldText(wert, RegelDerSpalte(spalte))
                                        : platform::format(formatZahl, wert);
    }
    // The coefficients are computed by the record and are never read back by LeseZeilen. An empty
    // text means a coefficient at or below kAnzeigeGrenze.
    const auto cop = [&](float wert) {
        return wert > kAnzeigeGrenze ? platform::format(formatZahl, static_cast<double>(wert)) : std::u16string();
    };
    zeile[kSpalteCOP35] = cop(satz.GetCOP35());
    zeile[kSpalteCOP2] = cop(satz.GetCOP2());
    return zeile;
}

std::optional<int> NennQuellTemperatur(int kind) {
    // Indexed by kind, so kinds 0 and 3 share 0. A negative kind, or one past the end of the
    // array, gives no temperature.
    constexpr int kNenn[] = {0, 2, 10, 0, 20};
    if (kind < 0 || kind >= static_cast<int>(std::size(kNenn))) return std::nullopt;
    return kNenn[kind];
}

int NennZeile(const std::vector<std::u16string>& ersteZellen, int nennTemperatur) {
    int gefunden = -1;
    // Keeps overwriting, so the last match wins. Unreadable texts give no value and never compare
    // equal. For example, first cells "0", "2", "0" with rating temperature 0 give row 2.
    for (std::size_t i = 0; i < ersteZellen.size(); ++i)
        if (LeseFeld(ersteZellen[i], feldregel::kTabelleQuellTemp) == static_cast<double>(nennTemperatur))
            gefunden = static_cast<int>(i);
    return gefunden;
}

std::u16string KopfZweiterVorlauf(const std::vector<float>& vorlaeufe, std::u16string_view jeZeile) {
    const SFeldRegel& regel = RegelDerSpalte(kSpalteVorlauf2);
    if (vorlaeufe.empty()) return std::u16string(jeZeile);
    const std::u16string erster = FeldText(vorlaeufe.front(), regel);
    // Compares the displayed texts, not the floats: values that round to the same text under the
    // rule's decimals count as the same temperature.
    for (float v : vorlaeufe)
        if (FeldText(v, regel) != erster) return std::u16string(jeZeile);
    return erster;
}

}  // namespace wptabelle
