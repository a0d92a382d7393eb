#pragma once
// The one rule for a number read from a database: the whole stored text must be a finite
// number of its kind, or the record and key are reported as damaged (4298 "record:
// key=text") and the read fails. A damaged number is never calculated with.
#include <optional>
#include <string_view>

#include "core/value/VRMString.h"
#include "platform/numbers/Numbers.h"

namespace vrmcore {

// Where a stored number stands, named in the report.
struct SZahlOrt {
    std::u16string_view satz;
    std::u16string_view schluessel;
};

// The number `text` holds, by the rule of platform::parseStoredNumber; otherwise the
// report and the user exception.
double GespeicherteZahl(std::u16string_view text, platform::StoredNumber art, const SZahlOrt& ort);

// The whole part of a stored decimal number of the 32-bit unsigned range ("37.500000" gives
// 37), for the one entry that earlier versions wrote from a float although it is whole;
// a text that is no finite decimal number, or one out of that range, is reported as above.
double GespeicherterGanzteil(std::u16string_view text, const SZahlOrt& ort);
// The same without the report: none where GespeicherterGanzteil reports.
std::optional<double> GanzteilOhneMeldung(std::u16string_view text);

// "record: key=text", the place a damaged stored number is reported with.
CVRMString DefektStelle(std::u16string_view text, const SZahlOrt& ort);

// An element of a stored series: blank gives 0, as series have always read; otherwise as
// GespeicherteZahl, but while a project opens (abweichend::Sammelt) a damaged element gives
// 0 too and is noted for the opening's box.
double GespeichertesElement(std::u16string_view text, platform::StoredNumber art,
                            const SZahlOrt& ort);

// A damaged stored text an opening told, by record and key: what the box said the program
// uses in its place is what every later read of it uses, without a word.
void MerkeGesagt(std::u16string_view satz, std::u16string_view key, std::u16string_view text);
bool IstGesagt(std::u16string_view satz, std::u16string_view key, std::u16string_view text);
// A database loaded anew: what was told of the last one is told again where it is met.
void VergissGesagt();

}  // namespace vrmcore
