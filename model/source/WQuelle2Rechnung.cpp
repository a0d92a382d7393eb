// What a heat source computes from its record through its calculator: source and brine
// temperatures, latent heat, the brine flow, extraction limits, the design test, its size,
// design variants and fluid volumes.
#include <algorithm>
#include <exception>

#include "core/text/TextIdConstants.h"
#include "core/value/VRMdatenProvider.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoDocServices.h"
#include "model/data/Flachkollektor.h"
#include "model/errors/Fehler.h"
#include "model/source/FSMdaten.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "model/source/WQuelle2.h"
#include "platform/numbers/Numbers.h"

// Reads a heat source's record through typed accessors and passes the values to the calculator
// m_berechnung, which does the numeric work. Most entry points call PruefeInit first. They then
// either read the record directly or use a Lese... step that packs the values into a struct, so
// that monthly temperature and brine calls can reuse data read once. Sizing and limit methods
// replace zero or negative arguments with the record's values. SetActiveDimData writes the kind,
// operating mode, design temperature and length back into the record, but only in dimensioning
// mode. Pipe volume and antifreeze amount depend only on their arguments.
CWQuelle2::SQuellTempDaten CWQuelle2::LeseQuellTempDaten() {
    // The check reports under the name of the public BerechneQuellenTemp, the method callers
    // actually use.
    PruefeInit(u"CWQuelle2::BerechneQuellenTemp");
    SQuellTempDaten d;
    const SBodenProfil profil = LeseBodenProfil();
    // Conductivity and specific heat are derived from the soil profile here, not read straight
    // from the record.
    d.lambda = AbgeleiteterWert(profil, ID_Waermeleitzahl);
    d.spezWaerme = AbgeleiteterWert(profil, ID_SpezWaerme);
    d.art = Int(ID_QuellMediumIdx);
    // Area and length are stored as whole numbers and widened to float for the calculator.
    d.flaeche = static_cast<float>(UInt(ID_WQuelleFlaeche));
    d.laenge = static_cast<float>(UInt(ID_WQuelleLaenge));
    d.abstand = Float(ID_WQuelleAbstand);
    d.kreise = static_cast<int>(UInt(ID_SoleKreise));
    d.aussen = Float(ID_RohrAussen);
    // GetLatentWaerme reads the record again and throws for a soil position outside 0..2 or an
    // unknown source kind, so reading these data fails in those cases too.
    d.latentWaerme = GetLatentWaerme();
    d.reihe = static_cast<int>(UInt(ID_SondenReihe));
    return d;
}

// The unnamed float is ignored. This overload reads the record on every call; callers looping over
// months can read SQuellTempDaten once and use the other overload.
void CWQuelle2::BerechneQuellenTemp(int monat, KonstMonatsWerte entzug1, KonstMonatsWerte entzug2,
                                    KonstMonatsWerte natur, KonstMonatsWerte eingespeist,
                                    KonstMonatsWerte arbeit, float spreizung, float, float& out) {
    BerechneQuellenTemp(LeseQuellTempDaten(), monat, entzug1, entzug2, natur, eingespeist, arbeit,
                        spreizung, out);
}

void CWQuelle2::BerechneQuellenTemp(const SQuellTempDaten& d, int monat, KonstMonatsWerte entzug1,
                                    KonstMonatsWerte entzug2, KonstMonatsWerte natur,
                                    KonstMonatsWerte eingespeist, KonstMonatsWerte arbeit,
                                    float spreizung, float& out) {
    m_berechnung.QuellenTemperatur(monat, d.art, natur, eingespeist, entzug1, entzug2, d.lambda,
                                   d.flaeche, d.laenge, d.abstand, d.kreise, d.aussen,
                                   d.spezWaerme, spreizung, d.latentWaerme, d.reihe, arbeit, out);
}

CWQuelle2::SSoleDaten CWQuelle2::LeseSoleDaten() {
    PruefeInit(u"CWQuelle2::SoleTemperatur");
    SSoleDaten d;
    d.art = Int(ID_QuellMediumIdx);
    // Fluid and concentration are read only for ground sources; for other kinds they keep the
    // struct's defaults, which SoleTemperatur also uses only for ground sources.
    if (quellart::IstErdreich(d.art)) {
        d.nichtEthylenglykol = CFSMdaten::IstNichtEthylenglykol(Text(ID_FSMittel));
        d.konzentration = Float(ID_FSMKonz);
    }
    d.rohrLambda = Float(ID_WaermeleitAbs);
    d.innen = Float(ID_RohrInnen);
    d.aussen = Float(ID_RohrAussen);
    d.laenge = static_cast<float>(UInt(ID_WQuelleLaenge));
    d.kreise = static_cast<int>(UInt(ID_SoleKreise));
    d.volStrom = Float(ID_VolStrom);
    d.reihe = static_cast<int>(UInt(ID_SondenReihe));
    d.sondenart = Int(ID_Sondenart);
    return d;
}

void CWQuelle2::SoleTemperatur(int monat, float quellTemp, float last, float spreizung,
                               bool einfacheSpreizung, float& out) {
    // Months are indexed 0..11 and are checked before the record is read.
    if (monat < 0 || monat > 11) ThrowFehler(textid::kDatenFehlen, u"CWQuelle2::SoleTemperatur");
    SoleTemperatur(LeseSoleDaten(), monat, quellTemp, last, spreizung, einfacheSpreizung, out);
}

void CWQuelle2::SoleTemperatur(const SSoleDaten& d, int monat, float quellTemp, float last,
                               float spreizung, bool einfacheSpreizung, float& out) {
    // Checked again because this overload can be called directly with prepared data.
    if (monat < 0 || monat > 11) ThrowFehler(textid::kDatenFehlen, u"CWQuelle2::SoleTemperatur");
    // For non-ground sources all four fluid properties stay 0 and are passed to the calculator as
    // 0.
    float dichte = 0.0f, spezW = 0.0f, waermeLF = 0.0f, viskos = 0.0f;
    if (quellart::IstErdreich(d.art)) {
        const bool familie = d.nichtEthylenglykol;
        // Properties are taken at the month's source temperature, so they change from month to
        // month with quellTemp.
        dichte = CFSMdaten::getDichte(familie, d.konzentration, quellTemp);
        spezW = CFSMdaten::getSpezWaerme(familie, d.konzentration, quellTemp);
        waermeLF = CFSMdaten::getWaermeleit(familie, d.konzentration, quellTemp);
        viskos = CFSMdaten::getKinViskos(familie, d.konzentration, quellTemp);
    }
    m_berechnung.SoleEintrittsTemp(monat, d.art, quellTemp, last, spreizung, dichte, spezW,
                                   waermeLF, viskos, d.rohrLambda, d.innen, d.aussen, d.laenge,
                                   d.kreise, einfacheSpreizung, d.volStrom, d.reihe, d.sondenart,
                                   out);
}

float CWQuelle2::GetLatentWaerme() {
    try {
        PruefeInit(u"CWQuelle2::GetLatentWaerme");
        const int lage = Int(ID_AbsLageBodenIdx);
        if (lage < 0 || lage > 2)
            ThrowFehler(textid::kFalscheKonstante, u"CWQuelle2::GetLatentWaerme");
        // Soil position index 0, 1 or 2 selects the class value 10, 18 or 30 given to both latent
        // heat formulas; for example, index 1 gives 18.
        const float klasse = lage == 0 ? 10.0f : (lage == 1 ? 18.0f : 30.0f);
        // Probes and buried pipes are sized by circuits and length, both collector forms by area,
        // and air and water sources have no latent heat.
        switch (Int(ID_QuellMediumIdx)) {
            case quellart::kSonde:
            case quellart::kErdRohre:
                return m_berechnung.LatentWaermeSonde(static_cast<int>(UInt(ID_SoleKreise)),
                                                      static_cast<float>(UInt(ID_WQuelleLaenge)),
                                                      klasse);
            case quellart::kFlachkollektor:
            case quellart::kKollektorForm2:
                return m_berechnung.LatentWaermeFlachK(static_cast<float>(UInt(ID_WQuelleFlaeche)),
                                                       klasse);
            case quellart::kLuft:
            case quellart::kWasser:
            case quellart::kLuftKonstant:
                return 0.0f;
            default:
                ThrowFehler(textid::kFalscheKonstante, u"CWQuelle2::GetLatentWaerme2");
        }
    } catch (const std::exception&) {
        // A std::exception from the reads or the calculator is reported as kKeineErgebnisse.
        ThrowFehler(textid::kKeineErgebnisse, u"WQuelle::LatentWaerme");
    }
}

float CWQuelle2::GetReynoldsZahl() {
    PruefeInit(u"CWQuelle2::GetReynoldsZahl");
    const int art = Int(ID_QuellMediumIdx);
    // Only ground sources carry brine, so other kinds report a Reynolds number of 0.
    if (!quellart::IstErdreich(art)) return 0.0f;
    // This overload takes the fluid's text rather than the family flag used by SoleTemperatur, and
    // evaluates at temperature 0 whatever the month.
    const float viskos = CFSMdaten::getKinViskos(Text(ID_FSMittel), Float(ID_FSMKonz), 0.0f);
    int kreise = static_cast<int>(UInt(ID_SoleKreise));
    // The second collector form counts each circuit twenty times; for example, 3 circuits go in as
    // 60.
    if (art == quellart::kKollektorForm2) kreise *= 20;
    return m_berechnung.GetReynoldsZahl(art, Float(ID_RohrInnen), kreise, Float(ID_VolStrom),
                                        viskos, static_cast<int>(UInt(ID_SondenReihe)),
                                        Int(ID_Sondenart));
}

TStroemung CWQuelle2::BeurteileStroemung() {
    PruefeInit(u"CWQuelle2::BeurteileStroemung");
    // The second collector form's tubes are not the user's to size: its flow is not judged.
    const int art = Int(ID_QuellMediumIdx);
    // Only probes, flat collectors and buried pipes are judged; every other kind, including air
    // and water, is reported as good flow.
    if (art != quellart::kSonde && art != quellart::kFlachkollektor && art != quellart::kErdRohre)
        return TStroemung::gut;
    return BeurteileReynolds(GetReynoldsZahl());
}

float CWQuelle2::WirksamerVolStrom(const SVolStromBedarf& bedarf) {
    PruefeInit(u"CWQuelle2::WirksamerVolStrom");
    // The stored flow is used unless the source is in the ground and the record asks for the flow
    // to be computed.
    if (!quellart::IstErdreich(Int(ID_QuellMediumIdx)) || !Bool(ID_BerechneVolStrom)) return Float(ID_VolStrom);
    return MinVolStromSole2(bedarf.spreizung, bedarf.leistung, bedarf.minimum);
}

float CWQuelle2::MinVolStromSole(float spreizung, float leistung, float minimum, float dichte,
                                 float spezW, float innen, float viskos, int art) {
    try {
        PruefeInit(u"CWQuelle2::MinVolStromSole");
        const float fuerLeistung =
            m_berechnung.GetVolStromLeistung(dichte, spezW, spreizung, leistung);
        // The second collector form's tubes are the maker's, not the planner's to size: its
        // flow is not judged by the Reynolds number (BeurteileStroemung), so none is asked of
        // it here either, and its flow is the one its power needs.
        const float fuerTurbulenz =
            art == quellart::kKollektorForm2
                ? 0.0f
                : m_berechnung.GetVolStromTurbulent(innen, viskos, static_cast<int>(UInt(ID_SoleKreise)),
                                                    art, 1000.0f, static_cast<int>(UInt(ID_SondenReihe)),
                                                    Int(ID_Sondenart));
        // A little more, cut to one decimal.
        const float roh = std::max(fuerLeistung, fuerTurbulenz) + 0.1f;
        const float strom = static_cast<float>(platform::toInt32(roh * 10.0f)) / 10.0f;
        // The result is never below `minimum`; with a minimum of 1.5, the 1.3 above becomes 1.5.
        return strom > minimum ? strom : minimum;
    } catch (const std::exception&) {
        ThrowFehler(textid::kKeineErgebnisse, u"WQuelle::MinVolStromSole");
    }
}

float CWQuelle2::MinVolStromSole2(float spreizung, float leistung, float minimum) {
    PruefeInit(u"CWQuelle2::MinVolStromSole2");
    // Density, specific heat and viscosity are all taken at temperature 0.
    const CVRMString fluid = Text(ID_FSMittel);
    const float konz = Float(ID_FSMKonz);
    return MinVolStromSole(spreizung, leistung, minimum, CFSMdaten::getDichte(fluid, konz, 0.0f),
                           CFSMdaten::getSpezWaerme(fluid, konz, 0.0f), Float(ID_RohrInnen),
                           CFSMdaten::getKinViskos(fluid, konz, 0.0f), Int(ID_QuellMediumIdx));
}

void CWQuelle2::GetVerlegeFaktoren(float aussen, bool perFormel, const CVRMString& ort, float& f1,
                                   float& f2) {
    // The first factor always uses the country code "D"; the second uses the country of `ort`.
    f1 = GetVerlegeFaktor(aussen, perFormel, u"D");
    f2 = GetVerlegeFaktor(aussen, perFormel, CVRMdatenProvider::get().getLandKuerzel(ort));
}

float CWQuelle2::GetMSE(float leistung, int art, unsigned laenge, unsigned flaeche) {
    PruefeInit(u"CWQuelle2::GetMSE");
    art = Art(art);
    // A zero length means the record's length, multiplied by the circuits for probes; for example,
    // 100 and 2 circuits give 200. Other kinds use the length once.
    if (laenge == 0)
        laenge = UInt(ID_WQuelleLaenge) * (art == quellart::kSonde ? UInt(ID_SoleKreise) : 1u);
    if (flaeche == 0) flaeche = UInt(ID_WQuelleFlaeche);
    return m_berechnung.GetMSE(art, leistung, static_cast<float>(laenge),
                               static_cast<float>(flaeche));
}

float CWQuelle2::GetMSEGrenze(const CVRMString& ort, bool direkt, int art) {
    PruefeInit(u"CWQuelle2::GetMSEGrenze");
    float f1 = 1.0f, f2 = 1.0f;
    GetVerlegeFaktoren(Float(ID_RohrAussen), direkt, ort, f1, f2);
    // The conductivity here is the record's value itself, not the soil-profile value used for the
    // source temperature.
    return m_berechnung.GetMSEGrenze(Art(art), GetWert(ID_Waermeleitzahl).GetFloatVal(),
                                     Int(ID_AbsLageBodenIdx), Int(ID_AbsRichtungIdx),
                                     Int(ID_Sondenart), f1, f2);
}

float CWQuelle2::GetMSEGrenzLeistung(const CVRMString& ort, bool direkt) {
    PruefeInit(u"CWQuelle2::GetMSEGrenzLeistung");
    // The limit per unit is multiplied by the source's size. Probes use circuits times length,
    // both collector forms use area, and any other kind throws.
    switch (Int(ID_QuellMediumIdx)) {
        case quellart::kSonde:
            return GetMSEGrenze(ort, direkt, quellart::kSonde) *
                   static_cast<float>(UInt(ID_SoleKreise)) *
                   static_cast<float>(UInt(ID_WQuelleLaenge));
        case quellart::kFlachkollektor:
        case quellart::kKollektorForm2:
            // The second collector form is limited as a collector.
            return GetMSEGrenze(ort, direkt, quellart::kFlachkollektor) *
                   static_cast<float>(UInt(ID_WQuelleFlaeche));
        default:
            ThrowFehler(textid::kFalscheKonstante, u"CWQuelle2::GetMSEGrenzLeistung");
    }
}

bool CWQuelle2::TesteAuslegung(int art, float leistung, float energie, bool direkt,
                               const CVRMString& ort, unsigned laenge, unsigned flaeche,
                               float lambda, int feuchte, int richtung, int sondenart) {
    PruefeInit(u"CWQuelle2::TesteAuslegung");
    art = Art(art);
    if (laenge == 0)
        laenge = UInt(ID_WQuelleLaenge) * (art == quellart::kSonde ? UInt(ID_SoleKreise) : 1u);
    if (flaeche == 0) flaeche = UInt(ID_WQuelleFlaeche);
    // Negative conductivity, moisture, direction or probe kind mean "take the record's value", so
    // callers pass only what they vary.
    if (lambda < 0.0f) lambda = GetWert(ID_Waermeleitzahl).GetFloatVal();
    if (feuchte < 0) feuchte = Int(ID_AbsLageBodenIdx);
    if (richtung < 0) richtung = Int(ID_AbsRichtungIdx);
    if (sondenart < 0) sondenart = Int(ID_Sondenart);
    float f1 = 1.0f, f2 = 1.0f;
    GetVerlegeFaktoren(Float(ID_RohrAussen), direkt, ort, f1, f2);
    return m_berechnung.TesteWQuelle(art, leistung, energie, static_cast<float>(laenge),
                                     static_cast<float>(flaeche), lambda, feuchte, richtung, f1, f2,
                                     sondenart);
}

void CWQuelle2::Dimensioniere(int art, float leistung, float energie, float aussen, bool perFormel,
                              const CVRMString& ort, float& out1, float& out2) {
    PruefeInit(u"CWQuelle2::Dimensioniere");
    SVerlegung verlegung;
    // A non-positive outer diameter falls back to the record's, and the factors are computed for
    // the diameter actually used.
    verlegung.aussen = aussen > 0.0f ? aussen : Float(ID_RohrAussen);
    verlegung.perFormel = perFormel;
    GetVerlegeFaktoren(verlegung.aussen, perFormel, ort, verlegung.f1, verlegung.f2);
    verlegung.land = CVRMdatenProvider::get().getLandKuerzel(ort);
    m_berechnung.DimensioniereWQuelle(
        Art(art), leistung, energie, GetWert(ID_Waermeleitzahl).GetFloatVal(),
        Int(ID_AbsLageBodenIdx), Int(ID_AbsRichtungIdx), verlegung, out1, out2);
}

void CWQuelle2::SetActiveDimData(int art, int betrWeise, int dimPunktTemp, unsigned laenge) {
    constexpr const char16_t* kOrt = u"CWQuelle2::SetActiveDimData";
    // Throws unless the active document is in dimensioning mode; this is checked before the init
    // check.
    if (GetKelvoApp().GetAktDokument(false)->GetDimModus() == 0)
        ThrowFehler(textid::kKeinDimModus, kOrt);
    PruefeInit(kOrt);
    if (art < 0 || art >= quellart::kAnzahl) ThrowFehler(textid::kFalscheKonstante, kOrt);
    // The length is written only for probes and buried pipes, and only when non-zero. Kind,
    // operating mode and design temperature are always overwritten, in memory only.
    if ((art == quellart::kSonde || art == quellart::kErdRohre) && laenge != 0)
        m_werte.get(ID_WQuelleLaenge) = laenge;
    m_werte.get(ID_QuellMediumIdx) = art;
    m_werte.get(ID_BetrWeiseIdx) = betrWeise;
    m_werte.get(ID_DimPunktTemp) = dimPunktTemp;
}

unsigned CWQuelle2::GetRohrVolumen(int art, float innen, unsigned laenge, unsigned anzahl,
                                   bool direkt, int sondenart) {
    // Direct systems, air, water, kinds from kLuftKonstant on and negative kinds hold no brine, so
    // they give 0 litres.
    if (direkt || art == quellart::kLuft || art == quellart::kWasser ||
        art >= quellart::kLuftKonstant || art < 0)
        return 0;
    float rohr = 0.0f;
    switch (art) {
        case quellart::kSonde:
            // Probe pipe length is length times count times 2 for probe kind 1, otherwise times 4;
            // for example, 100 × 2 × 4 gives 800.
            rohr = static_cast<float>(laenge) * static_cast<float>(anzahl) *
                   (sondenart == 1 ? 2.0f : 4.0f);
            break;
        case quellart::kFlachkollektor:
            rohr = static_cast<float>(laenge);
            break;
        case quellart::kErdRohre:
            rohr = static_cast<float>(laenge) * static_cast<float>(anzahl);
            break;
        case quellart::kKollektorForm2:
            // The second collector form counts 2 litres per unit with no pipe geometry; for
            // example, 5 units give 10.
            return platform::toUInt32(static_cast<float>(anzahl) * 2.0f);
    }
    // Length and diameter in decimetres give litres.
    const float d = innen * 0.01f;
    // For example, 800 of pipe with inner diameter 32 gives 8000 × 0.32² × 0.785398, about 643
    // litres.
    return platform::toUInt32(rohr * 10.0f * d * d * 0.785398f);
}

unsigned CWQuelle2::GetFrostschutzMenge(int art, float innen, unsigned laenge, unsigned anzahl,
                                        float konzentration, bool direkt, int sondenart) {
    const float liter =
        static_cast<float>(GetRohrVolumen(art, innen, laenge, anzahl, direkt, sondenart));
    // Concentration is in percent; for example, 643 litres at 25 give about 160 litres of
    // antifreeze.
    return platform::toUInt32(liter * konzentration * 0.01f);
}
