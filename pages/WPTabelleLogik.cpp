#include "pages/WPTabelleLogik.h"

#include <algorithm>
#include <limits>

#include "platform/format/Format.h"

namespace wptabelle {

namespace {
constexpr int kSpalteVorlauf2 = 5, kSpalteMaxVorlauf = 10;

// A record's fields 2 to 9 in the order of kFeldSpalten.
std::array<float, 8> Felder(const CWPLeistDaten& satz) {
    return {satz.heiz35,   satz.heiz2,   satz.elektro35, satz.elektro2,
            satz.quelle35, satz.quelle2, satz.vorlauf2,  satz.maxVorlauf};
}
}  // namespace

const SFeldRegel& RegelDerSpalte(int spalte) {
    if (spalte == kSpalteQuelle) return feldregel::kTabelleQuellTemp;
    if (spalte == kSpalteVorlauf2 || spalte == kSpalteMaxVorlauf) return feldregel::kTabelleVorlauf;
    return feldregel::kTabelleLeistung;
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
            return gehalten && vorher.zeilen[i][static_cast<std::size_t>(spalte)] == z[static_cast<std::size_t>(spalte)];
        };
        if (z[kSpalteQuelle].find_first_not_of(u' ') == std::u16string::npos) continue;
        // Every cell is checked before anything is taken: a refused save changes nothing.
        const std::optional<double> t = LeseFeld(z[kSpalteQuelle], feldregel::kTabelleQuellTemp);
        if (!t) {
            // A number of the column's decimals outside its range is named by that range.
            constexpr double kJede = std::numeric_limits<double>::max();
            const bool zahl = LeseFeld(z[kSpalteQuelle], {-kJede, kJede, feldregel::kTabelleQuellTemp.nachkomma}).has_value();
            return SZelle{zeile, kSpalteQuelle, zahl};
        }
        SZaehlt s{unveraendert(kSpalteQuelle) ? (*gehalten)->quellTemp : *t, {}};
        const std::array<float, 8> gehalteneFelder =
            gehalten ? Felder(**gehalten) : std::array<float, 8>{};
        for (std::size_t f = 0; f < kFeldSpalten.size(); ++f) {
            const int spalte = kFeldSpalten[f];
            const std::u16string& text = z[static_cast<std::size_t>(spalte)];
            if (unveraendert(spalte)) {
                // Still checked, so that a stored value outside the rule is not saved again
                // unseen; kept as stored when it passes.
                if (text != nichtVorhanden && text.find_first_not_of(u' ') != std::u16string::npos &&
                    !LeseFeld(text, RegelDerSpalte(spalte)))
                    return SZelle{zeile, spalte, false};
                s.felder[f] = gehalteneFelder[f];
                continue;
            }
            if (text.find_first_not_of(u' ') == std::u16string::npos || text == nichtVorhanden) continue;
            const std::optional<double> wert = LeseFeld(text, RegelDerSpalte(spalte));
            if (!wert) return SZelle{zeile, spalte, false};
            s.felder[f] = static_cast<float>(*wert);
        }
        zaehlt.push_back(s);
    }
    std::stable_sort(zaehlt.begin(), zaehlt.end(),
                     [](const SZaehlt& a, const SZaehlt& b) { return a.temperatur < b.temperatur; });
    std::vector<CWPLeistDaten> saetze;
    for (const SZaehlt& s : zaehlt) {
        const auto& f = s.felder;
        saetze.emplace_back(static_cast<float>(s.temperatur), f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
    }
    return saetze;
}

Zeile ZeileVon(const CWPLeistDaten& satz, std::u16string_view formatZahl, std::u16string_view nichtVorhanden) {
    Zeile zeile;
    zeile[kSpalteQuelle] = FeldText(satz.quellTemp, feldregel::kTabelleQuellTemp);
    const std::array<float, 8> felder = Felder(satz);
    for (std::size_t i = 0; i < kFeldSpalten.size(); ++i) {
        zeile[static_cast<std::size_t>(kFeldSpalten[i])] =
            felder[i] > kAnzeigeGrenze ? platform::format(formatZahl, static_cast<double>(felder[i]))
                                       : std::u16string(nichtVorhanden);
    }
    const auto cop = [&](float wert) {
        return wert > kAnzeigeGrenze ? platform::format(formatZahl, static_cast<double>(wert)) : std::u16string();
    };
    zeile[kSpalteCOP35] = cop(satz.GetCOP35());
    zeile[kSpalteCOP2] = cop(satz.GetCOP2());
    return zeile;
}

std::optional<int> NennQuellTemperatur(int kind) {
    constexpr int kNenn[] = {0, 2, 10, 0, 20};
    if (kind < 0 || kind >= static_cast<int>(std::size(kNenn))) return std::nullopt;
    return kNenn[kind];
}

int NennZeile(const std::vector<std::u16string>& ersteZellen, int nennTemperatur) {
    int gefunden = -1;
    for (std::size_t i = 0; i < ersteZellen.size(); ++i)
        if (LeseFeld(ersteZellen[i], feldregel::kTabelleQuellTemp) == static_cast<double>(nennTemperatur))
            gefunden = static_cast<int>(i);
    return gefunden;
}

}  // namespace wptabelle
