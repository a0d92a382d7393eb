// The dimensioning's filter over catalogue heat pumps.
#include "core/value/VRMdatenProvider.h"
#include "model/heatpump/WPumpe2.h"
#include "platform/numbers/Numbers.h"

namespace {

// Medium code compared with the pump's own Medium(). Only this medium gets the minimum air
// temperature check, and only for it does the flow test take the second source temperature.
constexpr int kMediumLuft = 1;
// A maximum flow temperature is whole degrees; half a degree short still passes.
constexpr float kVorlaufReserve = 0.5f;

// Whole-degree value of `wert` as platform::toInt32 gives it. The flow reserve is added to this
// value, not to the raw maximum.
float Ganzzahlig(float wert) {
    return static_cast<float>(platform::toInt32(wert));
}

}  // namespace

// The checks return the first failing reason, and `leistung` stays 0 unless every check up to the
// capacity calculation passes. `zwischenkreis` is set from the record before any check, so the
// caller gets it even for a refused pump.
CWPumpe2::Auslegung CWPumpe2::PruefeAuslegung(const CVRMString& name, float& leistung, int medium,
                                              int auslegQuellTempGanz, bool ohneVorlaufTest,
                                              int vorlaufTestModus, bool zweiterPunkt,
                                              int zweiteQuellTempGanz, float auslegQuellTemp,
                                              float vorlaufTemp1, float vorlaufTemp2,
                                              float ruecklaufTemp, float benoetigteLeistung,
                                              bool& zwischenkreis) {
    leistung = 0.0f;
    CWPumpe2 wp;
    // The catalogue record is loaded into a local instance on each call, so nothing of it outlives
    // this check.
    CVRMdatenProvider::get().fill(wp, name);
    zwischenkreis = wp.GetWert(ID_ZWKWT).GetBoolVal();
    if (!wp.GetWert(ID_Auslegung).GetBoolVal()) return Auslegung::kNichtAngeboten;
    // A heat pump of the user's own may lack its records; every question below would stop
    // the search with the records' error.
    if (!wp.HatLeistDaten()) return Auslegung::kOhneLeistDaten;

    const int eigenesMedium = wp.Medium();
    // A negative `medium` asks for no medium, and then both the medium check and the air
    // temperature check are skipped.
    if (medium >= 0) {
        if (eigenesMedium != medium) return Auslegung::kAnderesMedium;
        if (eigenesMedium == kMediumLuft) {
            const int minLuftTemp = wp.GetWert(ID_MinLuftTemp).GetIntVal();
            if (auslegQuellTempGanz < minLuftTemp) return Auslegung::kLuftZuKalt;
            if (zweiterPunkt && zweiteQuellTempGanz < minLuftTemp) return Auslegung::kLuftZuKalt;
        }
    }

    if (!ohneVorlaufTest) {
        // With test mode 1 or a second design point, `vorlaufTemp1` is checked at the second
        // source temperature for the air medium and at the design source temperature otherwise.
        // `vorlaufTemp2` is always checked at the design source temperature. Example: a maximum of
        // 54.0 gives 54 + 0.5 = 54.5, so a `vorlaufTemp2` of 55 is refused and 54.5 passes.
        if (vorlaufTestModus == 1 || zweiterPunkt) {
            const float quellTemp = eigenesMedium == kMediumLuft
                                        ? static_cast<float>(zweiteQuellTempGanz)
                                        : auslegQuellTemp;
            if (Ganzzahlig(wp.getMVT(quellTemp)) + kVorlaufReserve < vorlaufTemp1)
                return Auslegung::kVorlaufZuNiedrig;
        }
        if (Ganzzahlig(wp.getMVT(auslegQuellTemp)) + kVorlaufReserve < vorlaufTemp2)
            return Auslegung::kVorlaufZuNiedrig;
    }

    // Capacity is taken with `vorlaufTemp2` as both flow and tv, and already multiplied by the
    // pump count. Heating capacity gets no spread correction.
    wp.GetLeistungGesamt(kHeizLeistung, auslegQuellTemp, vorlaufTemp2, vorlaufTemp2, ruecklaufTemp,
                         leistung);
    // A capacity equal to the demand passes.
    return leistung >= benoetigteLeistung ? Auslegung::kPasst : Auslegung::kLeistungZuKlein;
}

// Answers only whether the reason is kPasst; `leistung` and `zwischenkreis` stay as
// PruefeAuslegung left them.
bool CWPumpe2::PasstZurAuslegung(const CVRMString& name, float& leistung, int medium,
                                 int auslegQuellTempGanz, bool ohneVorlaufTest,
                                 int vorlaufTestModus, bool zweiterPunkt, int zweiteQuellTempGanz,
                                 float auslegQuellTemp, float vorlaufTemp1, float vorlaufTemp2,
                                 float ruecklaufTemp, float benoetigteLeistung,
                                 bool& zwischenkreis) {
    return PruefeAuslegung(name, leistung, medium, auslegQuellTempGanz, ohneVorlaufTest,
                           vorlaufTestModus, zweiterPunkt, zweiteQuellTempGanz, auslegQuellTemp,
                           vorlaufTemp1, vorlaufTemp2, ruecklaufTemp, benoetigteLeistung,
                           zwischenkreis) == Auslegung::kPasst;
}
