// Loading, values and the source-medium tables of the heat pump.
#include "model/heatpump/WPumpe2.h"

#include <exception>
#include <optional>

#include "core/text/TextIdConstants.h"
#include "model/data/VRMdatenProvider2.h"
#include "model/errors/Fehler.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "platform/numbers/Numbers.h"

namespace {

// The number of record slots the array is constructed with.
constexpr int kLeistDatenPlaetze = 8;

// The rating source temperature, the source temperature of the stored maximum flow
// temperature and the heat-source kind of each medium.
struct MediumZeile {
    float apq;
    float mvtQuellTemp;
    int quellenArt;
};
// The index is the medium number stored under ID_MedienTyp; direct evaporation is rated at -1 °C
// but its maximum flow temperature is taken at 0 °C.
constexpr MediumZeile kMedien[] = {
    {0.0f, 0.0f, quellart::kSonde},             // brine/water
    {2.0f, 2.0f, quellart::kLuft},              // air/water
    {10.0f, 10.0f, quellart::kWasser},           // water/water
    {-1.0f, 0.0f, quellart::kFlachkollektor},   // direct evaporation
    {20.0f, 20.0f, quellart::kLuftKonstant},     // air at a given constant temperature
};

std::optional<MediumZeile> FindeMedium(int medium) {
    // A medium outside the table gives no row; GetWert then uses 0 °C, the others throw through
    // MediumOderFehler.
    if (medium < 0 || medium >= static_cast<int>(std::size(kMedien))) return std::nullopt;
    return kMedien[medium];
}

MediumZeile MediumOderFehler(int medium, const char16_t* ort) {
    const auto gefunden = FindeMedium(medium);
    if (!gefunden) ThrowFehler(textid::kFalscheKonstante, ort);
    return *gefunden;
}

// The media a heat-source kind takes.
bool ErlaubtMedium(int quellenArt, int medium, const char16_t* ort) {
    // Medium numbers here are the row indices of kMedien; a heat-source kind not listed throws.
    switch (quellenArt) {
        case quellart::kSonde:
        case quellart::kFlachkollektor:
            return medium == 0 || medium == 3;
        case quellart::kLuft:
            return medium == 1;
        case quellart::kWasser:
            return medium == 2;
        case quellart::kErdRohre:
        case quellart::kKollektorForm2:
            return medium == 0;
        case quellart::kLuftKonstant:
            return medium == 4;
        default:
            ThrowFehler(textid::kFalscheKonstante, ort);
    }
}

}  // namespace

CWPumpe2::CWPumpe2() : m_leistDaten(kLeistDatenPlaetze) {}

void CWPumpe2::GetDatenIDs(CWordArray& ids) {
    ids.insert(ids.end(), {ID_LeistungSP,
                           ID_LeistungUP,
                           ID_MaxVorlaufTemp,
                           ID_MedienTyp,
                           ID_VolStromSole,
                           ID_MinLuftTemp,
                           ID_TempDiffVerdampf,
                           ID_TempDiffVerfluess,
                           ID_MinInterpolTempVL,
                           ID_MaxInterpolTempSO,
                           ID_Auslegung,
                           ID_WaWaSommer,
                           ID_ZKWTverlust,
                           ID_ZKWTpumpe,
                           ID_WPident,
                           ID_WPdatei,
                           ID_WPpreis,
                           ID_AVE,
                           ID_MDV,
                           ID_VSE,
                           ID_ZWKWT,
                           ID_PGS});
}

void CWPumpe2::init(const CVRMwerteListe& werte) {
    // An empty value list is refused before anything is stored or loaded.
    if (werte.IsEmpty()) ThrowFehler(textid::kDatenFehlen, u"CWPumpe2::init(1)");
    try {
        // The values are stored before the records load, so IstInitialisiert can already be true
        // if loading fails afterwards.
        m_werte = werte;
        // The stored maximum flow temperature: the records are not there yet to compute it.
        CVRMdatenProvider2::Get().GetWPLeistDaten(werte.getName(), m_leistDaten,
                                                  werte.get(ID_MaxVorlaufTemp).GetUIntVal());
        if (m_anzahl == 0) ThrowFehler(textid::kDatenFehlen, u"CWPumpe2::checkInit");
    } catch (const std::exception&) {
        // An exception derived from std::exception while storing or loading is reported as not
        // initialised, named by the heat pump's record.
        ThrowFehler(textid::kNichtInitialisiert, werte.getName());
    }
}

// After this IstInitialisiert is false, so every method that calls PruefeInit throws until init
// runs again.
void CWPumpe2::Vergiss() {
    m_werte.clear();
    m_leistDaten.LoescheAlle();
}

bool CWPumpe2::IstInitialisiert() const {
    return !m_werte.getName().IsEmpty() && !m_werte.IsEmpty();
}

void CWPumpe2::PruefeInit(const char16_t* ort) const {
    if (!IstInitialisiert()) ThrowFehler(textid::kNichtInitialisiert, ort);
}

int CWPumpe2::Medium() const {
    return m_werte.get(ID_MedienTyp).GetIntVal();
}

CVRMwert& CWPumpe2::GetWert(TKelvoDatenID id, bool quiet) {
    PruefeInit(u"CWPumpe2::GetWert");
    // Each read of the maximum flow temperature overwrites the stored value with one computed from
    // the records, rounded through toUInt32; a medium outside the table uses a source temperature
    // of 0 °C.
    if (id == ID_MaxVorlaufTemp) {
        const auto medium = FindeMedium(Medium());
        const float quellTemp = medium ? medium->mvtQuellTemp : 0.0f;
        m_werte.get(ID_MaxVorlaufTemp) =
            static_cast<unsigned int>(platform::toUInt32(getMVT(quellTemp)));
    }
    return m_werte.get(id, quiet);
}

void CWPumpe2::SetAnzahl(unsigned anzahl) {
    PruefeInit(u"CWPumpe2::SetAnzahl");
    // Zero units are refused, so the unit count never becomes 0 through this method.
    if (anzahl == 0) ThrowFehler(textid::kDatenFehlen, u"CWPumpe2::SetAnzahl");
    m_anzahl = anzahl;
}

float CWPumpe2::getAPQ() {
    PruefeInit(u"CWPumpe2::getAPQ");
    return MediumOderFehler(Medium(), u"CWPumpe2::getAPQ").apq;
}

float CWPumpe2::getAPV() {
    PruefeInit(u"CWPumpe2::getAPV");
    // The rating flow temperature is always the records' 35 °C column, whatever the medium.
    return CWPLeistDaten::kVorlauf35;
}

int CWPumpe2::getQuellenMedium() {
    PruefeInit(u"CWPumpe2::getQuellenMedium");
    return MediumOderFehler(Medium(), u"CWPumpe2::getQuellenMedium()").quellenArt;
}

bool CWPumpe2::PasstZuQuellenMedium(int art, int art2) {
    try {
        PruefeInit(u"CWPumpe2::PasstZuQuellenMedium");
        const int medium = Medium();
        const bool passt1 = ErlaubtMedium(art, medium, u"CWPumpe2::PasstZuQuellenMedium1");
        // A second kind of -2 or less means none is asked, and the first kind alone decides.
        if (art2 <= -2) return passt1;
        const bool passt2 = ErlaubtMedium(art2, medium, u"CWPumpe2::PasstZuQuellenMedium2");
        return passt1 && passt2;
    } catch (const std::exception&) {
        // Any failure, an unknown kind among them, is shown and answers false instead of throwing.
        ShowFehler(textid::kTestNichtMoeglich, u"WPumpe::PasstZuQuellenMedium");
        return false;
    }
}

void CWPumpe2::GetGueltigeLeistDaten(WPLeistDatenZeiger& daten) const {
    // The list is cleared first; null slots and invalid records are skipped and array order is
    // kept.
    daten.clear();
    for (int i = 0; i < m_leistDaten.GetSize(); ++i)
        if (const CWPLeistDaten* satz = m_leistDaten.GetAt(i); satz && satz->IstGueltig())
            daten.push_back(satz);
}

bool CWPumpe2::HatLeistDaten() const {
    WPLeistDatenZeiger gueltig;
    GetGueltigeLeistDaten(gueltig);
    // Fewer than two valid records leave nothing to interpolate between.
    return gueltig.size() >= 2;
}

bool TesteConsumerName(const CWPumpe2&) {
    // No heat pump is treated specially, so this answer is always false.
    return false;
}
