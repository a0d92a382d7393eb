/*
 * Turns stored number texts into doubles and reports a damaged one through meldeDefekt, which
 * names the record, key and quoted text and does not return. The whole-part reads cut the parsed
 * double to its whole part and accept it only within the 32-bit unsigned range. A set of told
 * (record, key, text) triples is shared by MerkeGesagt, IstGesagt and VergissGesagt, so a damaged
 * series element already told reads as 0 without a second report. While abweichend::Sammelt holds,
 * GespeichertesElement notes a damaged element through abweichend::Merke instead of reporting it.
 */
#include "core/db/GespeicherteZahl.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "core/text/Zitat.h"
#include "core/value/AbweichendeWerte.h"

namespace vrmcore {

namespace {

// The callers dereference their empty optional right after this call, so it must never return; the
// [[noreturn]] marks that ReportError ends the read.
[[noreturn]] void meldeDefekt(std::u16string_view text, const SZahlOrt& ort) {
    ReportError(textid::kDatenbankDefekt, DefektStelle(text, ort));
}

std::optional<double> ganzteil(std::u16string_view text) {
    const std::optional<double> zahl =
        platform::parseStoredNumber(text, platform::StoredNumber::Double);
    if (!zahl) return std::nullopt;
    // The whole part is cut before the range check: "37.5" gives 37, "4294967295.9" gives
    // 4294967295, and "-0.5" gives -0.0, which is not below 0.0 and so passes as 0.
    const double ganz = std::trunc(*zahl);
    if (ganz < 0.0 || ganz > static_cast<double>(std::numeric_limits<uint32_t>::max()))
        return std::nullopt;
    return ganz;
}

}  // namespace

CVRMString DefektStelle(std::u16string_view text, const SZahlOrt& ort) {
    CVRMString stelle = Zitat(ort.satz);
    stelle += u": ";
    stelle += Zitat(ort.schluessel);
    stelle += u"=";
    stelle += Zitat(text);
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

std::optional<double> GanzteilOhneMeldung(std::u16string_view text) {
    return ganzteil(text);
}

namespace {

using Stelle = std::tuple<std::u16string, std::u16string, std::u16string>;

// A function-local static is built on its first use, so the set exists before any read reaches it.
std::set<Stelle>& Gesagt() {
    static std::set<Stelle> gesagt;
    return gesagt;
}

}  // namespace

void MerkeGesagt(std::u16string_view satz, std::u16string_view key, std::u16string_view text) {
    Gesagt().emplace(satz, key, text);
}

void VergissGesagt() {
    Gesagt().clear();
}

bool IstGesagt(std::u16string_view satz, std::u16string_view key, std::u16string_view text) {
    // The emptiness test is checked first, so no tuple of three strings is built while nothing has
    // been told.
    return !Gesagt().empty() && Gesagt().count(Stelle(satz, key, text)) != 0;
}

// While a project opens, a damaged element reads as a blank one does, noted for the
// opening's box: the series stays as the file holds it.
double GespeichertesElement(std::u16string_view text, platform::StoredNumber art,
                            const SZahlOrt& ort) {
    // An empty or all-blank text (spaces and tabs only) gives 0 before any parse.
    if (text.find_first_not_of(u" \t") == std::u16string_view::npos) return 0.0;
    if (const std::optional<double> zahl = platform::parseStoredNumber(text, art)) return *zahl;
    // Outside an opening, a text already told gives 0 silently; any other text is reported, which
    // ends the read.
    if (!abweichend::Sammelt()) {
        if (IstGesagt(ort.satz, ort.schluessel, text)) return 0.0;
        meldeDefekt(text, ort);
    }
    // The place is kept as told, so later reads of the same damaged text in this database stay
    // silent.
    MerkeGesagt(ort.satz, ort.schluessel, text);
    SAbweichenderWert notiz{CVRMString(ort.satz), CVRMString(ort.schluessel), CVRMString(text), u"0", {}};
    // A number the element cannot hold ("1e308") is said to be one.
    if (platform::parseStoredNumber(text, platform::StoredNumber::Double))
        notiz.wertZeileId = abweichend::kZeileUebergross;
    else
        notiz.defekt = true;
    abweichend::Merke(std::move(notiz));
    return 0.0;
}

}  // namespace vrmcore
