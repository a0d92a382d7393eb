// Reads and writes of one value of the value store, by the value's type.
#include <cstdint>

#include "core/db/Global.h"
#include "core/db/GespeicherteZahl.h"
#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "core/value/DatenId.h"
#include "core/value/VRMwert.h"

namespace {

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
bool GanzteilGelesen(const CVRMString& section, const CVRMString& key, CVRMwert& wert) {
    if (!IstGanzteilSchluessel(key)) return false;
    CVRMString text;
    IGlobal::ReadIniString(section, key, text, CVRMString());
    if (text.empty()) return false;
    wert.init(static_cast<unsigned int>(vrmcore::GespeicherterGanzteil(text, {section, key})));
    return true;
}

// An unsigned value as its whole 32-bit range, and as earlier versions wrote the upper half
// of it: through a signed int ("-1" for 4294967295).
unsigned int UnsignedGelesen(const CVRMString& section, const CVRMString& key, unsigned int def) {
    CVRMString text;
    IGlobal::ReadIniString(section, key, text, CVRMString());
    if (const auto vorzeichen = platform::parseStoredNumber(text, platform::StoredNumber::Int32))
        return static_cast<unsigned int>(static_cast<int32_t>(*vorzeichen));
    return IGlobal::ReadIniClr(section, key, def);
}

}  // namespace

void IGlobal::readWert(const CVRMString& section, const CVRMString& key, CVRMwert& wert) {
    constexpr const char16_t* place = u"IGlobal::readWert";
    pruefeOrt(section, key, place);
    const CVRMVariant& def = wert.getDefault();
    switch (wert.GetVRMType()) {
        case vrmFloat:
            wert.init(ReadIniFloat(section, key, def.GetFloatVal()));
            return;
        case vrmString: {
            CVRMString text;
            ReadIniString(section, key, text, def.GetStringVal());
            wert.init(text);
            return;
        }
        case vrmUInt:
            if (GanzteilGelesen(section, key, wert)) return;
            wert.init(UnsignedGelesen(section, key, def.GetUIntVal()));
            return;
        case vrmInt:
            wert.init(ReadIniInt(section, key, def.GetIntVal()));
            return;
        case vrmBool:
            wert.init(ReadIniInt(section, key, def.GetBoolVal() ? 1 : 0) == 1);
            return;
        default:
            vrmcore::ReportError(textid::kFalscheKonstante, place);
    }
}

bool IGlobal::IstLesbar(const CVRMString& key, const CVRMString& text, const CVRMwert& wert) {
    using platform::StoredNumber;
    if (text.empty()) return true;
    const auto ist = [&text](StoredNumber art) { return platform::parseStoredNumber(text, art).has_value(); };
    switch (wert.GetVRMType()) {
        case vrmFloat:
            return ist(StoredNumber::Float);
        case vrmUInt:
            if (IstGanzteilSchluessel(key)) return vrmcore::IstGespeicherterGanzteil(text);
            return ist(StoredNumber::Int32) || ist(StoredNumber::UInt32);
        case vrmInt:
        case vrmBool:
            return ist(StoredNumber::Int32);
        default:
            return true;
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
