#include "dialogs/DlgSolGewinneLogik.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace solargewinne {

int Vorlauf(float temperatur) {
    if (!(temperatur > static_cast<float>(kVorlaufMin))) return kVorlaufMin;
    if (temperatur >= static_cast<float>(kVorlaufMax)) return kVorlaufMax;
    return static_cast<int>(temperatur);
}

int VorlaufNachVerlust(int temperatur, unsigned alt, unsigned neu) {
    const int64_t t = int64_t{temperatur} + int64_t{neu} - int64_t{alt};
    return static_cast<int>(std::clamp<int64_t>(t, kVorlaufMin, kVorlaufMax));
}

std::optional<float> Zahl(const std::u16string& text) {
    std::string s;
    for (char16_t c : text) {
        if (c == u' ' || c == u'\t') continue;
        if (c > 127) return 0.0f;
        s.push_back(c == u',' ? '.' : static_cast<char>(c));
    }
    float wert = 0.0f;
    const auto [rest, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    if (rest != s.data() + s.size()) return 0.0f;
    if (fehler == std::errc::result_out_of_range || !std::isfinite(wert)) return std::nullopt;
    return fehler == std::errc() ? wert : 0.0f;
}

SGelesen LeseGewinne(int art, float temperatur, const std::array<SMonatsTexte, 12>& monate) {
    SGelesen g;
    const int energieSpalte = art == 3 ? 2 : 1;
    for (unsigned short m = 0; m < 12; ++m) {
        const std::optional<float> gelesen =
            art == 3 ? Zahl(monate[m].temperatur) : std::optional<float>(temperatur);
        const std::optional<float> energieGelesen = Zahl(monate[m].energie);
        if (!gelesen || !energieGelesen) {
            g.keineZahl = SZelle{m + 1, gelesen ? energieSpalte : 1};
            return g;
        }
        float temp = *gelesen;
        float energie = *energieGelesen;
        if (temp < kMindestTemp) {
            temp = kMindestTemp;
            g.tempAngehoben = true;
        }
        if (energie < 0.0f) {
            energie = 0.0f;
            g.energieAngehoben = true;
        }
        g.gewinne.SetGewinn(m, temp, energie, 1);
    }
    return g;
}

CSolareGewinne MitTemperatur(const CSolareGewinne& gespeichert, float temperatur) {
    CSolareGewinne neu(gespeichert.SindGewinneProQm());
    for (unsigned short m = 0; m < CSolareGewinne::kMonate; ++m)
        if (gespeichert.IstTempEingetragen(m))
            neu.SetGewinn(m, temperatur, gespeichert.GetGewinnWert(m), 1);
    return neu;
}

}  // namespace solargewinne
