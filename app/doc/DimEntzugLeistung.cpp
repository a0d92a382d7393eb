/*
 * Derives the source-side design output: the source kind picks the temperature, the heat pumps'
 * total output is taken there at a fixed flow temperature, and VolStromBedarf bundles that output
 * with the project's evaporator spread and the units' brine flow.
 */
#include "app/doc/DimEntzugLeistung.h"

#include "core/text/TextIdConstants.h"
#include "model/errors/Fehler.h"
#include "model/heatpump/WPumpe2.h"
#include "model/house/Haus2.h"
#include "model/project/Projekt2.h"

namespace {

constexpr float kDimVorlauf = 35.0f;

}  // namespace

float QuellTempFuerArt(int art, CHaus2& haus, const char16_t* ort) {
    switch (art) {
        case 0: case 1: case 4: case 5: return 0.0f;
        case 2: return 2.0f;
        case 3: return 10.0f;
        case 6: return static_cast<float>(haus.GetWert(ID_MittlRaumTemp).GetIntVal());
        default: ThrowFehler(textid::kFalscheKonstante, ort);
    }
}

float DimEntzugLeistung(CWPumpe2& wpumpe, CHaus2& haus, int quellArt) {
    float leistung = 0.0f;
    // The output arrives through the reference argument; it stays 0 if the call leaves it
    // untouched.
    wpumpe.GetLeistungGesamt(CWPumpe2::kQuellLeistung,
                             QuellTempFuerArt(quellArt, haus, u"DimEntzugLeistung"), kDimVorlauf,
                             haus.GetWert(ID_HeizVorlauf).GetFloatVal(),
                             haus.GetWert(ID_HeizRuecklauf).GetFloatVal(), leistung);
    return leistung;
}

CWQuelle2::SVolStromBedarf VolStromBedarf(CWPumpe2& wpumpe, unsigned anzahl, CHaus2& haus, CProjekt2& projekt,
                                          int quellArt) {
    CWQuelle2::SVolStromBedarf bedarf;
    bedarf.spreizung = projekt.GetWert(ID_TempDiffVerdampf2).GetFloatVal();
    bedarf.leistung = DimEntzugLeistung(wpumpe, haus, quellArt);
    // The nominal brine flow is per unit, so it scales with anzahl: 1.2 for 3 units gives 3.6.
    bedarf.minimum = wpumpe.GetWert(ID_VolStromSole).GetFloatVal() * static_cast<float>(anzahl);
    return bedarf;
}
