#include "core/value/DatenBereich.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/db/GespeicherteZahl.h"
#include "core/db/Global.h"
#include "core/text/ErrorReport.h"
#include "core/text/SprachMarken.h"
#include "core/text/TextIdConstants.h"
#include "core/value/AbweichendeWerte.h"
#include "core/value/FeldRegeln.h"
#include "core/value/FeldRegelnDialoge.h"
#include "core/value/VRMdb.h"
#include "core/value/VRMwert.h"
#include "platform/errors/UserException.h"
#include "platform/format/Format.h"
#include "platform/numbers/Numbers.h"

namespace {

// The value as its field would show it; a value without a field as the store writes it.
CVRMString Anzeige(const CVRMwert& wert, const SFeldRegel* regel) {
    switch (wert.GetVRMType()) {
        case vrmFloat:
            // Without a field: the decimals a float holds, as the store writes them.
            return FeldText(wert.GetFloatVal(), regel ? *regel : SFeldRegel{0, 0, 6});
        case vrmUInt:
            return platform::format(u"%u", wert.GetUIntVal());
        case vrmInt:
            return platform::format(u"%i", wert.GetIntVal());
        case vrmBool:
            return wert.GetBoolVal() ? u"1" : u"0";
        default:
            return wert.GetStringVal();
    }
}

void Setze(CVRMwert& wert, double zahl) {
    switch (wert.GetVRMType()) {
        case vrmFloat:
            wert.init(static_cast<float>(zahl));
            return;
        case vrmUInt:
            wert.init(platform::toUInt32(zahl));
            return;
        case vrmInt:
            wert.init(platform::toInt32(zahl));
            return;
        default:
            return;
    }
}

bool IstZahl(TVRMDataType typ) {
    return typ == vrmFloat || typ == vrmUInt || typ == vrmInt;
}

// The value used, as a box names it: a design temperature that stands for the location's is
// named so, not by the number that marks it.
CVRMString Benutzt(TKelvoDatenID id, const CVRMwert& wert, const SFeldRegel* regel) {
    if (id != ID_NAT || wert.GetVRMType() != vrmFloat ||
        !(wert.GetFloatVal() > datenbereich::kNormAussenTempAusKlimaort))
        return Anzeige(wert, regel);
    CVRMString text;
    text.LoadStringW(datenbereich::kTextNormAussenTempDesOrts);
    return text;
}

double Vorgabe(const CVRMwert& wert) {
    const CVRMVariant& vorgabe = wert.getDefault();
    switch (wert.GetVRMType()) {
        case vrmFloat:
            return vorgabe.GetFloatVal();
        case vrmUInt:
            return vorgabe.GetUIntVal();
        case vrmInt:
            return vorgabe.GetIntVal();
        default:
            return vorgabe.GetBoolVal() ? 1 : 0;
    }
}

// A stored value as it was read, once: its place, its text, the number the text holds and
// the entry of its rule. Every check of the read judges these, so that the read costs one
// lookup of the record, one parse and one search of the rules.
struct SGelesen {
    const CVRMString& section;
    const CVRMString& key;
    const CVRMString& text;
    std::optional<double> zahl;        // the text as a stored double; none: no number
    const SFeldRegelEintrag* eintrag;  // the rule a read is checked against; null: none
};

// A number outside its rule, the ends of the unsigned or float range beyond it
// ("99999999999", "1e39"), reads as the nearest end of the rule, a choice or an on/off
// value outside its list as its default; true when it did.
bool NimmAusserhalb(const SGelesen& g, TKelvoDatenID id, CVRMwert& wert) {
    const TVRMDataType typ = wert.GetVRMType();
    if (!g.eintrag || !(IstZahl(typ) || typ == vrmBool) || !g.zahl) return false;
    const SFeldRegel& regel = g.eintrag->regel;
    double zahl = *g.zahl;
    double min = regel.min;
    double max = regel.max;
    if (typ == vrmFloat) {
        // A float holds the ends of the range as floats: 0.35 is stored a little above 0.35.
        if (std::fabs(zahl) <= std::numeric_limits<float>::max()) zahl = static_cast<float>(zahl);
        min = static_cast<float>(min);
        max = static_cast<float>(max);
    }
    if (zahl == Vorgabe(wert)) return false;
    if (zahl >= min && zahl <= max) return false;
    if (id == ID_NAT && zahl > datenbereich::kNormAussenTempAusKlimaort) return false;
    if (g.eintrag->ausserhalb == TAusserhalb::Vorgabe)
        wert.defval();
    else
        Setze(wert, std::clamp(*g.zahl, regel.min, regel.max));
    abweichend::Merke({g.section, g.key, g.text, Anzeige(wert, &regel), regel});
    return true;
}

// Whether a whole number fits the value's kind.
bool Passt(double zahl, TVRMDataType typ) {
    if (typ == vrmUInt) return zahl >= 0 && zahl <= std::numeric_limits<uint32_t>::max();
    if (typ == vrmInt)
        return zahl >= std::numeric_limits<int32_t>::min() && zahl <= std::numeric_limits<int32_t>::max();
    return true;
}

// A number the value cannot hold as it stands, while a project opens: a count with decimals
// ("12.7") is the nearest whole number its rule takes, any other (beyond the kind's range,
// "1e308") the value's default. Told as what it is, not as damage, and written by the next
// save as a value outside its rule is; true when it was.
bool NimmUnpassendeZahl(const SGelesen& g, TKelvoDatenID id, CVRMwert& wert) {
    const TVRMDataType typ = wert.GetVRMType();
    if (!g.zahl || !IstZahl(typ)) return false;
    const SFeldRegel* regel = g.eintrag ? &g.eintrag->regel : nullptr;
    SAbweichenderWert notiz{g.section, g.key, g.text, {}, {}};
    double gerundet = std::round(*g.zahl);
    if (regel) gerundet = std::clamp(gerundet, regel->min, regel->max);
    if (typ != vrmFloat && *g.zahl != std::trunc(*g.zahl) && Passt(gerundet, typ)) {
        Setze(wert, gerundet);
        notiz.wertZeileId = abweichend::kZeileNichtGanz;
    } else {
        wert.defval();
        vrmcore::MerkeGesagt(g.section, g.key, g.text);
        notiz.wertZeileId = abweichend::kZeileUebergross;
    }
    notiz.benutzt = Benutzt(id, wert, regel);
    abweichend::Merke(std::move(notiz));
    return true;
}

// Whether the value's default lies within its rule. One outside (a house's design temperature
// of 1000, "the location's") stands for a value not entered, which an empty key may say too.
bool VorgabeGeregelt(const SFeldRegelEintrag* eintrag, const CVRMwert& wert) {
    const double vorgabe = Vorgabe(wert);
    return eintrag && vorgabe >= eintrag->regel.min && vorgabe <= eintrag->regel.max;
}

// A stored text that no read of its kind takes (a damaged record), or `leer`: the key holds
// nothing, which for a value with a rule is as damaged as a letter, for the default it reads
// as was never entered. While a project opens it is noted for the opening's box and the
// value's default used in its place, marked so that no save writes it over that text; true
// when it was.
bool NimmDefekt(const SGelesen& g, TKelvoDatenID id, CVRMwert& wert, bool leer) {
    if (!abweichend::Sammelt() && vrmcore::IstGesagt(g.section, g.key, g.text)) {
        wert.defval();
        wert.setUnlesbar(true);
        return true;
    }
    if (!abweichend::Sammelt()) {
        if (!leer) return false;
        // Outside an opening as a letter is: reported as damaged, and the read fails.
        vrmcore::ReportError(textid::kDatenbankDefekt, vrmcore::DefektStelle(g.text, {g.section, g.key}));
    }
    if (!leer && NimmUnpassendeZahl(g, id, wert)) return true;
    wert.defval();
    wert.setUnlesbar(true);
    vrmcore::MerkeGesagt(g.section, g.key, g.text);
    SAbweichenderWert notiz{g.section, g.key, g.text, Benutzt(id, wert, g.eintrag ? &g.eintrag->regel : nullptr), {}};
    notiz.defekt = true;
    abweichend::Merke(std::move(notiz));
    return true;
}

// The location names of a record: the house's, a heat source's and a climate location's
// weather, ground and sun location.
bool IstOrtsName(TKelvoDatenID id) {
    switch (id) {
        case ID_Klimaort:
        case ID_Wetterort:
        case ID_Sonnenort:
        case ID_WQuelleOrt:
        case ID_666:
        case ID_667:
        case ID_668:
            return true;
        default:
            return false;
    }
}

// A marker saved in another language reads as this language's form, as the value that was
// read: it counts as unchanged, and the file keeps its text until the record is saved.
void NimmMarke(TKelvoDatenID id, CVRMwert& wert) {
    if (wert.GetVRMType() != vrmString || !IstOrtsName(id)) return;
    const CVRMString gelesen = wert.GetStringVal();
    const CVRMString marke = sprachmarke::InDieserSprache(gelesen);
    if (marke != gelesen) wert.init(CVRMVariant(marke));
}

// The text of a value the databases do not hold: a number so reads as its default.
const CVRMString kNichtGespeichert;

}  // namespace

std::optional<CVRMString> GespeicherterText(const CVRMString& section, const CVRMString& key) {
    // No line of a file holds this character: it comes back only for a key that is not there.
    static const CVRMString kFehlt(u"\uFFFF");
    CVRMString text;
    IGlobal::ReadIniString(section, key, text, kFehlt);
    if (text == kFehlt) return std::nullopt;
    return text;
}

void LeseOrtsNormAussenTemp(const CVRMString& section, const CVRMString& ort, const CVRMString& key,
                            CVRMwert& wert) {
    const SFeldRegel& regel = feldregel::kKlimaNormAussenTemp;
    const std::optional<CVRMString> text = GespeicherterText(section, key);
    const std::optional<double> zahl =
        text ? platform::parseStoredNumber(*text, platform::StoredNumber::Double) : std::nullopt;
    // A float holds the ends of the range as floats.
    const bool drin = zahl && *zahl >= static_cast<float>(regel.min) && *zahl <= static_cast<float>(regel.max);
    wert.setDefault(CVRMVariant(datenbereich::kOrtsNormAussenTempVorgabe));
    wert.init(CVRMVariant(drin ? static_cast<float>(*zahl) : datenbereich::kOrtsNormAussenTempVorgabe));
    if (drin || (!text && !GespeicherterText(section, ort))) return;
    // The nearest end of the range would be no design temperature that anybody entered: at
    // 15 °C hardly a house heats, and the year and the design would rest on it unseen.
    SAbweichenderWert notiz{section, key, text.value_or(CVRMString()), Anzeige(wert, &regel), regel};
    notiz.defekt = !zahl;
    wert.setUnlesbar(!zahl);
    abweichend::Merke(std::move(notiz));
}

void LeseGeprueft(CVRMdb& db, const CVRMString& section, const CVRMString& key, TKelvoDatenID id,
                  CVRMwert& wert) {
    const TVRMDataType typ = wert.GetVRMType();
    // Only a value with a rule, or any number while a project opens, is read as text
    // first: the others read once.
    const bool zahl = IstZahl(typ) || typ == vrmBool;
    const SFeldRegelEintrag* eintrag = zahl ? LeseRegelVon(id) : nullptr;
    if (!eintrag && !(zahl && abweichend::Sammelt())) {
        db.readWert(section, key, wert);
        NimmMarke(id, wert);
        return;
    }
    // A failure of the record name or of the database is no value's and fails the read.
    if (section.empty() || key.empty()) return IGlobal::readZahl(section, key, CVRMString(), wert);
    const std::optional<CVRMString> gespeichert = GespeicherterText(section, key);
    const CVRMString& text = gespeichert ? *gespeichert : kNichtGespeichert;
    const SGelesen g{section, key, text,
                     platform::parseStoredNumber(text, platform::StoredNumber::Double), eintrag};
    // A number beyond its kind's range ("99999999999") is out of its rule, not damaged.
    if (NimmAusserhalb(g, id, wert)) return;
    const bool leer = eintrag && gespeichert && gespeichert->empty() && VorgabeGeregelt(eintrag, wert);
    if (!leer && IGlobal::ZahlAusText(key, text, wert)) return;
    if (NimmDefekt(g, id, wert, leer)) return;
    // A stored text that is no number is reported as damaged and fails the read.
    IGlobal::readZahl(section, key, text, wert);
}
