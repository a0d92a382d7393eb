/*
 * Splits a separator-terminated number text into values and writes twelve values back as text.
 * Each element is parsed through the stored-number reader with its record's location, and
 * non-finite values are written as 0.
 */
#include "model/data/ZahlenReihe.h"

#include <algorithm>
#include <cmath>

#include "core/db/GespeicherteZahl.h"
#include "core/text/TextIdConstants.h"
#include "model/errors/Fehler.h"

std::vector<double> ZerlegeZahlenReihe(std::u16string_view text, std::u16string_view trenner,
                                       size_t maxAnzahl, const vrmcore::SZahlOrt& ort) {
    std::vector<double> zahlen;
    // An empty separator returns no numbers; otherwise find would match at `start` every time and
    // the loop would never advance.
    if (trenner.empty()) return zahlen;
    // A series is a record's row or a year's months: room for them at once.
    constexpr size_t kUeblich = 16;
    zahlen.reserve(std::min(maxAnzahl, kUeblich));
    size_t start = 0;
    while (zahlen.size() < maxAnzahl) {
        const size_t ende = text.find(trenner, start);
        // Only terminated numbers count: "1#2#3" yields 1 and 2.
        if (ende == std::u16string_view::npos) break;
        zahlen.push_back(vrmcore::GespeichertesElement(text.substr(start, ende - start),
                                                       platform::StoredNumber::Float, ort));
        start = ende + trenner.size();
    }
    return zahlen;
}

float EndlichOderNull(float wert) {
    return std::isfinite(wert) ? wert : 0.0f;
}

void StringToFloats(std::u16string_view text, std::u16string_view trenner,
                    std::array<float, 12>& werte, const vrmcore::SZahlOrt& ort) {
    const std::vector<double> zahlen = ZerlegeZahlenReihe(text, trenner, werte.size(), ort);
    // Missing months are left at 0.
    werte.fill(0.0f);
    for (size_t i = 0; i < zahlen.size(); ++i) werte[i] = static_cast<float>(zahlen[i]);
}

void FloatsToString(const std::array<float, 12>& werte, std::u16string_view trenner,
                    CVRMString& text, int nachkomma) {
    static constexpr const char16_t* kFormate[] = {u"%.0f%s", u"%.1f%s", u"%.2f%s"};
    text.Empty();
    // Only 0 to 2 decimals index the format table; any other value throws.
    if (nachkomma < 0 || nachkomma > 2) ThrowFehler(textid::kFalscheKonstante, u"FloatsToString");
    for (float wert : werte)
        text += platform::format(kFormate[nachkomma], EndlichOderNull(wert), trenner);
}
