#include "core/value/DatenBereich.h"

#include "core/db/Global.h"
#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegeln.h"
#include "core/value/VRMwert.h"

void PruefeGelesenenWert(const CVRMString& section, const CVRMString& key, TKelvoDatenID id,
                         const CVRMwert& wert) {
    const SFeldRegel* regel = LeseRegelVon(id);
    if (!regel) return;
    double zahl = 0.0;
    switch (wert.GetVRMType()) {
        case vrmFloat:
            if (wert.GetFloatVal() == wert.getDefault().GetFloatVal()) return;
            zahl = wert.GetFloatVal();
            break;
        case vrmUInt:
            if (wert.GetUIntVal() == wert.getDefault().GetUIntVal()) return;
            zahl = wert.GetUIntVal();
            break;
        case vrmInt:
            if (wert.GetIntVal() == wert.getDefault().GetIntVal()) return;
            zahl = wert.GetIntVal();
            break;
        default:
            return;
    }
    // A float holds the ends of the range as floats: 0.35 is stored a little above 0.35.
    const bool alsFloat = wert.GetVRMType() == vrmFloat;
    const double min = alsFloat ? static_cast<float>(regel->min) : regel->min;
    const double max = alsFloat ? static_cast<float>(regel->max) : regel->max;
    if (zahl >= min && zahl <= max) return;
    if (id == ID_NAT && zahl > datenbereich::kNormAussenTempAusKlimaort) return;
    // Named as stored: the read may have clamped it ("-5" for a count reads as 4294967291).
    CVRMString text;
    IGlobal::ReadIniString(section, key, text, CVRMString());
    vrmcore::ReportError(textid::kDatenbankDefekt, section + u": " + key + u"=" + text);
}
