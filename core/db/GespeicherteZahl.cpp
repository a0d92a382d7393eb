#include "core/db/GespeicherteZahl.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"

namespace vrmcore {

namespace {

[[noreturn]] void meldeDefekt(std::u16string_view text, const SZahlOrt& ort) {
    ReportError(textid::kDatenbankDefekt, DefektStelle(text, ort));
}

std::optional<double> ganzteil(std::u16string_view text) {
    const std::optional<double> zahl =
        platform::parseStoredNumber(text, platform::StoredNumber::Double);
    if (!zahl) return std::nullopt;
    const double ganz = std::trunc(*zahl);
    if (ganz < 0.0 || ganz > static_cast<double>(std::numeric_limits<uint32_t>::max()))
        return std::nullopt;
    return ganz;
}

}  // namespace

CVRMString DefektStelle(std::u16string_view text, const SZahlOrt& ort) {
    CVRMString stelle(ort.satz);
    stelle += u": ";
    stelle += ort.schluessel;
    stelle += u"=";
    stelle += text;
    return stelle;
}

double GespeicherteZahl(std::u16string_view text, platform::StoredNumber art, const SZahlOrt& ort) {
    const std::optional<double> zahl = platform::parseStoredNumber(text, art);
    if (!zahl) meldeDefekt(text, ort);
    return *zahl;
}

double GespeicherterGanzteil(std::u16string_view text, const SZahlOrt& ort) {
    const std::optional<double> ganz = ganzteil(text);
    if (!ganz) meldeDefekt(text, ort);
    return *ganz;
}

bool IstGespeicherterGanzteil(std::u16string_view text) {
    return ganzteil(text).has_value();
}

double GespeichertesElement(std::u16string_view text, platform::StoredNumber art,
                            const SZahlOrt& ort) {
    if (text.find_first_not_of(u" \t") == std::u16string_view::npos) return 0.0;
    return GespeicherteZahl(text, art, ort);
}

}  // namespace vrmcore
