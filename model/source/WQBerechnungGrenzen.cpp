// Specific extraction of probes and collectors, its permitted limits, the design test and
// the size of a probe or collector that keeps the limits.
#include <algorithm>
#include <array>
#include <exception>

#include "core/text/TextIdConstants.h"
#include "model/app/KelvoAppServices.h"
#include "model/data/Flachkollektor.h"
#include "model/errors/Fehler.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "model/source/WQBerechnung.h"

namespace {

// IstPolen compares this with the app's country code; on a match, probe limits come from
// SondenGrenzePolen instead of the step table.
constexpr int kLandPolen = 13;          // its limits follow a formula of λ

// Place texts passed with kKeineErgebnisse when an extraction figure or one of its limits cannot
// be given.
constexpr const char16_t* kOrtMSE = u"akt. momentaner Entzug";
constexpr const char16_t* kOrtEJE = u"akt. jährlicher Entzug";
constexpr const char16_t* kOrtMSEGrenze = u"max. momentane Entzugsgrenze";
constexpr const char16_t* kOrtEJEGrenze = u"max. jährliche Entzugsgrenze";

// Momentary limit of a probe in W/m by ground conductivity; each bound is exclusive.
struct Stufe {
    // The value must be strictly greater than this for the step to apply.
    float ueber;
    float wert;
};
// Ordered from the highest bound down, because Stufenwert takes the first step whose bound is
// exceeded: λ 2.1 fails 3.0 to 2.2, passes 2.0 and gives 60 W/m; λ exactly 1.5 exceeds none and
// falls to the default 25 in GetMSEGrenze.
constexpr std::array<Stufe, 11> kSondenStufen = {{{3.0f, 80.0f},
                                                  {2.7f, 75.0f},
                                                  {2.4f, 70.0f},
                                                  {2.2f, 65.0f},
                                                  {2.0f, 60.0f},
                                                  {1.85f, 55.0f},
                                                  {1.7f, 50.0f},
                                                  {1.65f, 45.0f},
                                                  {1.6f, 40.0f},
                                                  {1.55f, 35.0f},
                                                  {1.5f, 30.0f}}};
// Keyed by the product of ground, moisture and orientation factors, in W/m²: product 0.85 passes
// 0.8 and gives 25; 0.65 or less falls to 10 in GetMSEBasisFlachK.
constexpr std::array<Stufe, 5> kFlachKStufen = {
    {{0.91f, 40.0f}, {0.89f, 30.0f}, {0.8f, 25.0f}, {0.7f, 20.0f}, {0.65f, 15.0f}}};

template <size_t N>
float Stufenwert(const std::array<Stufe, N>& stufen, float x, float sonst) {
    // Linear scan, first match wins, so the table order is part of the result; a NaN exceeds no
    // bound and yields `sonst`.
    for (const Stufe& s : stufen)
        if (x > s.ueber) return s.wert;
    return sonst;
}

// Reads the country code on every call, so each limit follows the app's current country.
bool IstPolen() {
    return GetKelvoApp().GetLandCode() == kLandPolen;
}

// Linear in λ: λ 2.0 gives 41.331 W/m, and GetEJEGrenze doubles that to 82.662 kWh/m.
float SondenGrenzePolen(float lambda) {
    return 9.3f * lambda + 22.731f;
}

// Steps by λ: 1.2 gives 1.0, 0.3 gives 0.7. Below 0.2, and for a NaN, which fails every
// comparison, it throws.
float Bodenfaktor(float lambda) {
    if (lambda > 1.605f) return 1.1f;
    if (lambda > 0.905f) return 1.0f;
    if (lambda > 0.605f) return 0.9f;
    if (lambda > 0.405f) return 0.8f;
    if (lambda >= 0.2f) return 0.7f;
    ThrowFehler(3132, nullptr);  // "For heat conductivity < 0.2 no ground factor available"
}

float Feuchtefaktor(int feuchte) {
    constexpr std::array<float, 3> faktoren = {0.85f, 1.0f, 1.15f};
    // The range check comes before indexing, so only 0, 1 and 2 ever reach the array.
    if (feuchte < 0 || feuchte > 2) ThrowFehler(3133, nullptr);  // "Moisture factor not ..."
    return faktoren[feuchte];
}

float Richtungsfaktor(int richtung) {
    // The factors do not grow with the index: index 2 gives the lowest, 0.77.
    constexpr std::array<float, 3> faktoren = {0.9f, 1.0f, 0.77f};
    if (richtung < 0 || richtung > 2) ThrowFehler(3134, nullptr);  // "Orientation factor ..."
    return faktoren[richtung];
}

// Runs `f`; a failure inside is reported again with `textId` and `ort`.
template <class F>
auto Erneut(unsigned textId, const char16_t* ort, F f) {
    try {
        return f();
    } catch (const std::exception&) {
        ThrowFehler(textId, ort);
    }
}

}  // namespace

// kW times 1000 over probe length or collector area: 8 kW on 160 m of probe gives 50 W/m.
float CWQBerechnung::GetMSE(int art, float leistung, float laenge, float flaeche) {
    if (art == quellart::kLuft || art == quellart::kWasser)
        ThrowFehler(textid::kKeineErgebnisse, kOrtMSE);
    if (art != quellart::kSonde && art != quellart::kFlachkollektor)
        ThrowFehler(textid::kFalscheKonstante, u"CWQBerechnung::GetMSE");
    const float bezug = art == quellart::kSonde ? laenge : flaeche;
    // Written as a negated comparison so that a NaN length or area is refused as well.
    if (!(bezug > 0.0f)) ThrowFehler(textid::kKeineErgebnisse, kOrtMSE);
    const float mse = leistung * 1000.0f / bezug;
    // A source far larger than its heat pump needs (a collector grown for the year) draws
    // little from each metre: a figure of its own, not a failure.
    if (!(mse >= 0.0f)) ThrowFehler(textid::kKeineErgebnisse, kOrtMSE);
    return mse;
}

// Unlike GetMSE, air and water answer 0 here instead of failing. Example: 12000 kWh over 160 m
// gives 75 kWh/m.
float CWQBerechnung::GetEJE(int art, float energie, float laenge, float flaeche) {
    return Erneut(textid::kKeineErgebnisse, kOrtEJE, [&] {
        if (art == quellart::kLuft || art == quellart::kWasser) return 0.0f;
        if (art != quellart::kSonde && art != quellart::kFlachkollektor)
            ThrowFehler(textid::kFalscheKonstante, u"CWQBerechnung::GetEJE");
        const float bezug = art == quellart::kSonde ? laenge : flaeche;
        if (!(bezug > 0.0f)) ThrowFehler(textid::kDatenFehlen, u"CWQBerechnung::GetEJE(2)");
        return energie / bezug;
    });
}

float CWQBerechnung::GetMSEBasisFlachK(float produkt) {
    return Stufenwert(kFlachKStufen, produkt, 10.0f);
}

float CWQBerechnung::GetMSEGrenze(int art, float lambda, int feuchte, int richtung, int, float f1,
                                  float f2) {
    if (art == quellart::kLuft || art == quellart::kWasser)
        ThrowFehler(textid::kKeineErgebnisse, kOrtMSEGrenze);
    const float grenze = Erneut(textid::kKeineErgebnisse, kOrtMSEGrenze, [&] {
        if (art == quellart::kSonde)
            return IstPolen() ? SondenGrenzePolen(lambda)
                              : Stufenwert(kSondenStufen, lambda, 25.0f);
        if (art != quellart::kFlachkollektor)
            ThrowFehler(textid::kFalscheKonstante, u"CWQBerechnung::GetMSEGrenze");
        // f2 divides the limit, so it must be positive; a NaN fails too.
        if (!(f2 > 0.0f)) ThrowFehler(textid::kDatenFehlen, u"CWQBerechnung::GetMSEGrenze(2)");
        return GetMSEBasisFlachK(GetBFSProdukt(art, lambda, feuchte, richtung)) * f1 / f2;
    });
    // Any limit below 1 or NaN is refused, so the sizing methods that divide by it never divide by
    // less than 1.
    if (!(grenze >= 1.0f)) ThrowFehler(textid::kKeineErgebnisse, kOrtMSEGrenze);
    return grenze;
}

float CWQBerechnung::GetEJEGrenze(int art, float lambda, int feuchte, int richtung) {
    if (art == quellart::kLuft || art == quellart::kWasser)
        ThrowFehler(textid::kKeineErgebnisse, kOrtEJEGrenze);
    float grenze = 0.0f;
    if (art == quellart::kSonde) {
        if (IstPolen())
            grenze = 2.0f * SondenGrenzePolen(lambda);
        else
            grenze = lambda > 3.0f ? 135.0f : (lambda <= 1.7f ? 65.0f : 100.0f);
    } else if (art == quellart::kFlachkollektor) {
        // Collector yearly limit in kWh/m²: a product of 1.1 gives 66.
        grenze = GetBFSProdukt(art, lambda, feuchte, richtung) * 60.0f;
    } else {
        ThrowFehler(textid::kFalscheKonstante, u"CWQBerechnung::GetEJEGrenze");
    }
    if (!(grenze >= 1.0f)) ThrowFehler(textid::kKeineErgebnisse, kOrtEJEGrenze);
    return grenze;
}

// Example: λ 1.2, feuchte 2, richtung 0 give 1.0 × 1.15 × 0.9 = 1.035, which GetMSEBasisFlachK
// turns into 40 W/m².
float CWQBerechnung::GetBFSProdukt(int art, float lambda, int feuchte, int richtung) {
    if (art != quellart::kFlachkollektor)
        ThrowFehler(textid::kDatenFehlen, u"CWQBerechnung::GetBFSProdukt");
    return Erneut(textid::kKeineErgebnisse, u"WQBerechnung::BFSProdukt", [&] {
        const float boden = Bodenfaktor(lambda);
        const float feucht = Feuchtefaktor(feuchte);
        return Richtungsfaktor(richtung) * feucht * boden;
    });
}

// Kind 5 is tested by the collector rules, kind 4 always passes, and air and water throw
// kTestNichtMoeglich rather than answering false.
bool CWQBerechnung::TesteWQuelle(int art, float leistung, float energie, float laenge,
                                 float flaeche, float lambda, int feuchte, int richtung, float f1,
                                 float f2, int sondenart) {
    switch (art) {
        case quellart::kSonde:
            return TesteSondenWerte(leistung, energie, laenge, lambda, feuchte, richtung,
                                    sondenart);
        case quellart::kFlachkollektor:
        case quellart::kKollektorForm2:
            return TesteFlachKWerte(leistung, energie, laenge, flaeche, lambda, feuchte, richtung,
                                    f1, f2);
        // Air and water have no extraction limits: the test cannot be done, which is not
        // the same as a source that does not pass.
        case quellart::kLuft:
        case quellart::kLuftKonstant:
            ThrowFehler(textid::kTestNichtMoeglich, u"WQBerechnung::TesteLuftAbsWerte");
        case quellart::kWasser:
            ThrowFehler(textid::kTestNichtMoeglich, u"WQBerechnung::TesteWasserAbsWerte");
        case quellart::kErdRohre:
            return true;
        default:
            ThrowFehler(textid::kFalscheKonstante, u"CWQBerechnung::TesteWQuelle");
    }
}

bool CWQBerechnung::TesteSondenWerte(float leistung, float energie, float laenge, float lambda,
                                     int feuchte, int richtung, int sondenart) {
    // A probe without positive length fails the test outright instead of raising the division
    // error in GetMSE.
    if (!(laenge > 0.0f)) return false;
    return Erneut(textid::kTestNichtMoeglich, u"WQBerechnung::TesteSondenWerte", [&] {
        // Both limits must hold; when the momentary one fails, the yearly figures are not worked
        // out. The laying factors are fixed at 1.
        return GetMSE(0, leistung, laenge, 0.0f) <=
                   GetMSEGrenze(0, lambda, feuchte, richtung, sondenart, 1.0f, 1.0f) &&
               GetEJE(0, energie, laenge, 0.0f) <= GetEJEGrenze(0, lambda, feuchte, richtung);
    });
}

// Kind 5 is a collector too: it is tested as one.
bool CWQBerechnung::TesteFlachKWerte(float leistung, float energie, float laenge, float flaeche,
                                     float lambda, int feuchte, int richtung, float f1, float f2) {
    // A collector needs positive area and tube length, or it fails without throwing.
    if (!(flaeche > 0.0f) || !(laenge > 0.0f)) return false;
    return Erneut(textid::kTestNichtMoeglich, u"WQBerechnung::TesteFlachKWerte", [&] {
        return GetMSE(1, leistung, laenge, flaeche) <=
                   GetMSEGrenze(1, lambda, feuchte, richtung, 0, f1, f2) &&
               GetEJE(1, energie, laenge, flaeche) <= GetEJEGrenze(1, lambda, feuchte, richtung);
    });
}

void CWQBerechnung::DimensioniereWQuelle(int art, float leistung, float energie, float lambda,
                                         int feuchte, int richtung, const SVerlegung& verlegung,
                                         float& out1, float& out2) {
    switch (art) {
        case quellart::kSonde:
            out1 = 1.0f;
            out2 = DimensioniereSonde(leistung, energie, lambda);
            return;
        case quellart::kFlachkollektor:
            out1 =
                DimensioniereFlachK(leistung, energie, lambda, feuchte, richtung, verlegung, out2);
            return;
        case quellart::kLuft:
        case quellart::kLuftKonstant:
            ThrowFehler(textid::kKeineErgebnisse, u"WQBerechnung::DimensioniereLuftAbs");
        case quellart::kWasser:
            ThrowFehler(textid::kKeineErgebnisse, u"WQBerechnung::DimensioniereWasserAbs");
        case quellart::kKollektorForm2:
            // For kind 5, out2 is read as given by the caller: out2 2 gives out1 16.5.
            out1 = 8.0f * out2 + 0.5f;
            return;
        default:
            ThrowFehler(textid::kFalscheKonstante, u"CWQBerechnung::DimensioniereWQuelle");
    }
}

float CWQBerechnung::DimensioniereSonde(float leistung, float energie, float lambda) {
    return Erneut(textid::kKeineErgebnisse, u"WQBerechnung::DimensioniereSonde", [&] {
        // The longer of the lengths each limit needs: 8 kW and 14000 kWh at λ 2.1 give 8000 / 60 =
        // 133.3 and 14000 / 100 = 140, so 140 m.
        return std::max(leistung * 1000.0f / GetMSEGrenze(0, lambda, 0, 0, 0, 1.0f, 1.0f),
                        energie / GetEJEGrenze(0, lambda, 0, 0));
    });
}

float CWQBerechnung::DimensioniereFlachK(float leistung, float energie, float lambda, int feuchte,
                                         int richtung, const SVerlegung& verlegung,
                                         float& rohrLaenge) {
    return Erneut(textid::kKeineErgebnisse, u"WQBerechnung::DimensioniereFlachK", [&] {
        const float grenze =
            GetMSEGrenze(1, lambda, feuchte, richtung, 0, verlegung.f1, verlegung.f2);
        // Example: 6 kW and 9000 kWh at a factor product of 1.035 with both laying factors 1 give
        // 6000 / 40 = 150 and 9000 / 62.1 = 144.9, so 150 m².
        const float flaeche = std::max(leistung * 1000.0f / grenze,
                                       energie / GetEJEGrenze(1, lambda, feuchte, richtung));
        // The tube length is written only after both limits were found, so a failure leaves the
        // caller's rohrLaenge untouched.
        rohrLaenge =
            GetRohrlaengeFlachK(flaeche, verlegung.aussen, verlegung.perFormel, verlegung.land);
        return flaeche;
    });
}
