// Reads and writes of one value of the value store, by the value's type.
#include <cstdint>
#include <optional>

#include "core/db/Global.h"
#include "core/db/GespeicherteZahl.h"
#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "core/value/DatenId.h"
#include "core/value/VRMwert.h"

namespace {

constexpr const char16_t* kReadPlace = u"IGlobal::readWert";

void pruefeOrt(const CVRMString& section, const CVRMString& key, const char16_t* place) {
    if (section.empty() || key.empty()) vrmcore::ReportError(textid::kDatenFehlen, place);
}

bool IstGanzteilSchluessel(const CVRMString& key) {
    return key == vrmcore::FindDatenId(ID_SolSollTempH)->key;
}

// Earlier versions wrote the solar plant's heating target from the house's float flow
// temperature ("37.500000") and read it back up to the point: that text still opens the
// project, as its whole number, and the next save of the plant writes it whole. Every
// other whole-number entry keeps the strict rule.
std::optional<unsigned int> GanzteilGelesen(const CVRMString& text) {
    const auto ganz = vrmcore::GanzteilOhneMeldung(text);
    return ganz ? std::optional<unsigned int>(static_cast<unsigned int>(*ganz)) : std::nullopt;
}

// An unsigned value as its whole 32-bit range, and as earlier versions wrote the upper half
// of it: through a signed int ("-1" for 4294967295).
std::optional<unsigned int> UnsignedGelesen(const CVRMString& text) {
    using platform::StoredNumber;
    if (const auto vorzeichen = platform::parseStoredNumber(text, StoredNumber::Int32))
        return static_cast<unsigned int>(static_cast<int32_t>(*vorzeichen));
    const auto zahl = platform::parseStoredNumber(text, StoredNumber::UInt32);
    return zahl ? std::optional<unsigned int>(static_cast<unsigned int>(*zahl)) : std::nullopt;
}

std::optional<int> GanzGelesen(const CVRMString& text) {
    const auto zahl = platform::parseStoredNumber(text, platform::StoredNumber::Int32);
    return zahl ? std::optional<int>(static_cast<int>(*zahl)) : std::nullopt;
}

std::optional<float> FloatGelesen(const CVRMString& text) {
    const auto zahl = platform::parseStoredNumber(text, platform::StoredNumber::Float);
    return zahl ? std::optional<float>(static_cast<float>(*zahl)) : std::nullopt;
}

template <class T>
bool Setze(CVRMwert& wert, std::optional<T> zahl) {
    if (zahl) wert.init(*zahl);
    return zahl.has_value();
}

}  // namespace

void IGlobal::readWert(const CVRMString& section, const CVRMString& key, CVRMwert& wert) {
    pruefeOrt(section, key, kReadPlace);
    if (wert.GetVRMType() == vrmString) {
        CVRMString text;
        ReadIniString(section, key, text, wert.getDefault().GetStringVal());
        wert.init(text);
        return;
    }
    CVRMString text;
    ReadIniString(section, key, text, CVRMString());
    readZahl(section, key, text, wert);
}

void IGlobal::readZahl(const CVRMString& section, const CVRMString& key, const CVRMString& text,
                       CVRMwert& wert) {
    pruefeOrt(section, key, kReadPlace);
    if (!ZahlAusText(key, text, wert))
        vrmcore::ReportError(textid::kDatenbankDefekt, vrmcore::DefektStelle(text, {section, key}));
}

bool IGlobal::ZahlAusText(const CVRMString& key, const CVRMString& text, CVRMwert& wert) {
    const CVRMVariant& def = wert.getDefault();
    // A number missing or stored empty reads as its default.
    switch (wert.GetVRMType()) {
        case vrmFloat:
            return Setze(wert, text.empty() ? def.GetFloatVal() : FloatGelesen(text));
        case vrmUInt:
            if (text.empty()) return Setze(wert, std::optional(def.GetUIntVal()));
            return Setze(wert, IstGanzteilSchluessel(key) ? GanzteilGelesen(text) : UnsignedGelesen(text));
        case vrmInt:
            return Setze(wert, text.empty() ? def.GetIntVal() : GanzGelesen(text));
        case vrmBool: {
            const std::optional<int> zahl = text.empty() ? (def.GetBoolVal() ? 1 : 0) : GanzGelesen(text);
            return Setze(wert, zahl ? std::optional(*zahl == 1) : std::nullopt);
        }
        default:
            vrmcore::ReportError(textid::kFalscheKonstante, kReadPlace);
    }
}

void IGlobal::writeWert(const CVRMString& section, const CVRMString& key, const CVRMwert& wert,
                        int flush) {
    constexpr const char16_t* place = u"IGlobal::writeWert";
    pruefeOrt(section, key, place);
    switch (wert.GetVRMType()) {
        case vrmFloat:
            WriteIniFloat(section, key, wert.GetFloatVal(), flush);
            return;
        case vrmString:
            WriteIniString(section, key, wert.GetStringVal(), flush);
            return;
        case vrmUInt:
            // As the unsigned number it is: "%i" wrote 4294967295 as -1.
            WriteIniClr(section, key, wert.GetUIntVal(), flush);
            return;
        case vrmInt:
            WriteIniInt(section, key, wert.GetIntVal(), flush);
            return;
        case vrmBool:
            WriteIniInt(section, key, wert.GetBoolVal() ? 1 : 0, flush);
            return;
        default:
            vrmcore::ReportError(textid::kFalscheKonstante, place);
    }
}
