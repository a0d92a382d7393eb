/*
 * Turns a house, tariff and heat source into the design values of a dimensioning point in two
 * steps. LeseDimWerteEingabe reads the components into an SDimWerteEingabe of plain numbers.
 * BerechneDimWerte then hands those numbers to CDimensionierung for the delivered temperature, the
 * capacity per heat pump and the source temperature, so the computation runs without the project
 * objects.
 */
#include "evaluation/dim/DimWerte.h"

#include <algorithm>
#include <array>

#include "core/text/TextIdConstants.h"
#include "evaluation/dim/Dimensionierung.h"
#include "model/errors/Fehler.h"
#include "model/house/Haus2.h"
#include "model/source/WQuelle2.h"
#include "model/tariff/Tarif2.h"

namespace {

// A day's share of the monthly hot-water demand, as the design has always taken it.
constexpr float kTagJeMonat = 0.0333333f;

// Truncates toward zero for positive values and gives 0 otherwise, NaN included: 47.8 gives 47,
// -3.0 gives 0.
unsigned Ganz(float wert) {
    return wert > 0.0f ? static_cast<unsigned>(wert) : 0u;
}

}  // namespace

SDimWerte BerechneDimWerte(const SDimWerteEingabe& e) {
    if (e.anzahlWP < 1) ThrowFehler(textid::kDatenFehlen, u"BerechneDimWerte");
    SDimWerte w;
    w.auslegTemp = CDimensionierung::GetDimTemperatur(e.heizLast, e.sperrStunden, e.vorlaufTemp,
                                                      e.wwTag, e.wwSollTemp, e.wwModus);
    // The design temperature is still set in this mode; the capacity and source temperature keep
    // the values SDimWerte starts with.
    if (e.ohneLeistung) return w;
    // The whole capacity is split evenly: 12 kW over 2 heat pumps gives 6 kW each, and the count
    // check above keeps the divisor at 1 or more.
    w.leistungProWP = CDimensionierung::GetDimLeistung(e.heizLast, e.sperrStunden, e.wwTag, 0.0f,
                                                       e.wwModus) /
                      static_cast<float>(e.anzahlWP);
    // The lowest user-entered monthly temperature, when present, replaces the computed one.
    w.quellTemp = e.userQuellTempMin
                      ? *e.userQuellTempMin
                      : CDimensionierung::GetDimQuellenTemp(
                            e.quellArt, e.vorgabeNutzen, e.dimPunktTemp, e.normAussenTemp,
                            e.wasserTemp, e.erdluft, e.raumTemp, e.zwischenTauscher);
    return w;
}

SDimWerteEingabe LeseDimWerteEingabe(CHaus2& haus, CTarif2& tarif, CWQuelle2& quelle,
                                     int quellArt, int t, bool vorgabeNutzen, int anzahlWP,
                                     bool ohneLeistung) {
    SDimWerteEingabe e;
    // The design load is taken without gains, as the house's flow temperature is.
    haus.HeizbedarfMonat(static_cast<float>(t), 0, e.heizLast);
    // Reads heizLast, so it must come after the demand call above.
    haus.MomentaneVorlaufTempLast(1.0f, e.heizLast, e.vorlaufTemp, true);
    float wwMonat = 0.0f;
    haus.MonatlicherWWbedarf(0, wwMonat);
    // 300 kWh a month gives about 10 kWh a day.
    e.wwTag = wwMonat * kTagJeMonat;
    e.wwSollTemp = Ganz(haus.GetWert(ID_WWSollTemp).GetFloatVal());
    e.wwModus = haus.GetWert(ID_WWmitWP).GetIntVal();
    e.sperrStunden = tarif.GetSperrzeitProTag();
    e.anzahlWP = anzahlWP;
    e.ohneLeistung = ohneLeistung;
    e.quellArt = quellArt;
    e.vorgabeNutzen = vorgabeNutzen;
    e.dimPunktTemp = t;
    e.normAussenTemp = haus.GetWert(ID_NAT).GetFloatVal();
    e.wasserTemp = Ganz(quelle.GetWert(ID_WasserTemp).GetFloatVal());
    e.erdluft = quelle.GetWert(ID_ErdluftAbs).GetBoolVal();
    e.zwischenTauscher = quelle.GetWert(ID_ZwkWt).GetBoolVal();
    e.raumTemp = Ganz(haus.GetWert(ID_MittlRaumTemp).GetFloatVal());
    if (quelle.GetWert(ID_UserQuellTemp).GetBoolVal()) {
        std::array<float, 12> temps{};
        quelle.GetUserQuellTemps(temps);
        e.userQuellTempMin = *std::min_element(temps.begin(), temps.end());
    }
    return e;
}
