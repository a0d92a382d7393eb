/*
 * Reads "record, key = stored" triples from a box's text one line at a time, compares them with
 * each other, and looks for them in a user database's lines section by section. Records and keys
 * match without regard to case, folded through QString so that non-ASCII letters fold too. A
 * record the box cut short, ending in "…", matches every record it begins. A stored number matches
 * the file's longer float digits when they differ by at most half a unit in the last decimal the
 * box shows.
 */
#include "tests/app/ui/zufall/GemeldeteWerte.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>

#include "platform/text/Text.h"

namespace zufall {

namespace {

constexpr std::string_view kAuslassung = "…";

std::string Klein(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
}

// A quoted text that the box cut short stands for every text it begins.
bool PasstZitat(std::string_view datei, std::string_view zitat) {
    // The quote without its "…" must begin the file's text, so "Anlage 7-3_WQ…" matches "anlage
    // 7-3_wqx_(1)" once both are lower case.
    if (zitat.ends_with(kAuslassung)) return datei.starts_with(zitat.substr(0, zitat.size() - kAuslassung.size()));
    return datei == zitat;
}

std::optional<double> Zahl(std::string text) {
    // A German "12,5" becomes "12.5" before strtod reads it.
    std::replace(text.begin(), text.end(), ',', '.');
    if (text.empty()) return std::nullopt;
    char* ende = nullptr;
    const double wert = std::strtod(text.c_str(), &ende);
    // The whole text must be read as a number, so "12abc" and "" give no number and compare only
    // as text.
    if (!ende || *ende != '\0' || !std::isfinite(wert)) return std::nullopt;
    return wert;
}

// The file keeps a float's digits ("1077.900024") where the box shows it rounded ("1077.9").
bool GleicherWert(const std::string& datei, const std::string& gezeigt) {
    if (PasstZitat(datei, gezeigt)) return true;
    const std::optional<double> d = Zahl(datei), g = Zahl(gezeigt);
    if (!d || !g) return false;
    // A number shown with an exponent has no decimal places to round to, so it may differ by a
    // millionth of its size.
    if (gezeigt.find_first_of("eE") != std::string::npos)
        return std::fabs(*d - *g) <= 1e-6 * std::max(1.0, std::fabs(*g));
    const std::size_t punkt = gezeigt.find_first_of(".,");
    const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(gezeigt.size() - punkt - 1);
    // "1077.9" has one decimal, so the bound is 0.05 plus a sliver: 1077.900024 is 0.000024 off
    // and matches, and 1077.8 is 0.1 off and does not.
    return std::fabs(*d - *g) <= 0.5 * std::pow(10.0, -stellen) + 1e-9 * std::max(1.0, std::fabs(*g));
}

}  // namespace

std::vector<SGemeldeterWert> GemeldeteWerte(std::string_view boxText) {
    // The record greedy, as a name may hold ", "; keys are the file's identifiers.
    static const std::regex kZeile(R"(^(.+), ([A-Za-z0-9_]+) = (.*?)(?:: | \().*$)");
    std::vector<SGemeldeterWert> werte;
    std::size_t ab = 0;
    // The `<=` also tries the text after a final newline; a line without the box's ", key = "
    // shape, such as a whole record's line, adds nothing.
    while (ab <= boxText.size()) {
        std::size_t ende = boxText.find('\n', ab);
        if (ende == std::string_view::npos) ende = boxText.size();
        const std::string zeile(boxText.substr(ab, ende - ab));
        std::smatch treffer;
        if (std::regex_match(zeile, treffer, kZeile)) werte.push_back({treffer[1], treffer[2], treffer[3]});
        ab = ende + 1;
    }
    return werte;
}

bool EnthaeltAlle(const std::vector<SGemeldeterWert>& alle, const std::vector<SGemeldeterWert>& gesucht) {
    return std::all_of(gesucht.begin(), gesucht.end(), [&](const SGemeldeterWert& g) {
        return std::any_of(alle.begin(), alle.end(), [&](const SGemeldeterWert& w) {
            // Only the stored text is compared exactly, as both sides quote it from a box.
            return Klein(w.satz) == Klein(g.satz) && Klein(w.key) == Klein(g.key) && w.gespeichert == g.gespeichert;
        });
    });
}

bool DateiHaelt(const std::vector<std::u16string>& zeilen, const std::vector<SGemeldeterWert>& werte) {
    return std::all_of(werte.begin(), werte.end(), [&](const SGemeldeterWert& w) {
        const std::string satz = Klein(w.satz), key = Klein(w.key) + "=";
        // `drin` holds whether the lines now being read are in the record's section; every header
        // sets it anew.
        bool drin = false;
        for (const std::u16string& zeile16 : zeilen) {
            const std::string zeile = platform::toUtf8(zeile16);
            if (zeile.starts_with("[")) {
                const std::size_t zu = zeile.rfind(']');
                drin = zu != std::string::npos && PasstZitat(Klein(zeile.substr(1, zu - 1)), satz);
            } else if (drin && Klein(zeile).starts_with(key) && GleicherWert(zeile.substr(key.size()), w.gespeichert)) {
                return true;
            }
        }
        return false;
    });
}

std::string Beschreibung(const std::vector<SGemeldeterWert>& werte) {
    std::string text;
    for (const SGemeldeterWert& w : werte)
        text += (text.empty() ? "" : "; ") + w.satz + ", " + w.key + " = " + w.gespeichert;
    return text;
}

}  // namespace zufall
