/*
 * Turns a '#'-separated yield record back into the stored scale: it splits the sent record and the
 * one stored under the same ini key into fields, parses each yield with from_chars, and prints
 * divided ones with to_chars.
 */
#include "solar/ErtragsSatzSkala.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "core/db/Global.h"
#include "solar/VRMdatenProvider3.h"

namespace ertragssatz {

namespace {

// Only text followed by a '#' becomes a field, so "k#1#2#" gives three fields and "k#1#2" two.
std::vector<std::u16string> Teile(std::u16string_view text) {
    std::vector<std::u16string> teile;
    for (size_t ende = text.find(u'#'); ende != std::u16string_view::npos; ende = text.find(u'#')) {
        teile.emplace_back(text.substr(0, ende));
        text.remove_prefix(ende + 1);
    }
    return teile;
}

std::optional<float> Zahl(const std::u16string& text) {
    const std::string schmal = CVRMString(text).toUtf8();
    float wert = 0;
    const auto [ende, fehler] = std::from_chars(schmal.data(), schmal.data() + schmal.size(), wert);
    if (fehler != std::errc() || ende != schmal.data() + schmal.size()) return std::nullopt;
    return wert;
}

std::u16string Text(float wert) {
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return fehler == std::errc() ? CVRMString::fromUtf8(std::string_view(puffer, ende)) : u"0";
}

}  // namespace

CVRMString AlsGespeichert(const CVRMString& name, unsigned short n, const CVRMString& satz, float faktor) {
    const std::vector<std::u16string> gesendet = Teile(satz.view());
    // A factor of 1, or a record that is not exactly a key plus one field per month, is written as
    // sent.
    if (faktor == 1.0f || gesendet.size() != 1 + CKollektorErtrag::kMonate) return satz;
    CVRMString gespeichertText;
    IGlobal::ReadIniString(name, CVRMdatenProvider3::ErtragsKey(n), gespeichertText, CVRMString());
    const std::vector<std::u16string> gespeichert = Teile(gespeichertText.view());
    // Stored texts are reused only when the stored record has the same key field.
    const bool gleicherSatz = gespeichert.size() == gesendet.size() && gespeichert[0] == gesendet[0];
    CVRMString ergebnis = gesendet[0] + u"#";
    for (size_t m = 1; m < gesendet.size(); ++m) {
        const std::optional<float> y = Zahl(gesendet[m]);
        const std::optional<float> alt = gleicherSatz ? Zahl(gespeichert[m]) : std::nullopt;
        // With factor 0.5, stored "2" and sent "1": 1 equals 2 × 0.5, so "2" is kept; a typed "3"
        // becomes "6".
        if (alt && y && *y == *alt * faktor)
            ergebnis += gespeichert[m];
        else if (y)
            ergebnis += Text(*y / faktor);
        else
            ergebnis += gesendet[m];
        ergebnis += u"#";
    }
    return ergebnis;
}

}  // namespace ertragssatz
