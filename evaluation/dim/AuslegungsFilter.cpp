/*
 * Feeds a page's design input to CWPumpe2::PruefeAuslegung: the source kind is mapped to a medium
 * number, and a second design point at the lowest usable temperature is added when MitZweitemPunkt
 * holds. The required flow temperature and the coldest source temperature follow the same
 * decision.
 */
#include "evaluation/dim/AuslegungsFilter.h"

#include <algorithm>

#include "core/text/TextIdConstants.h"
#include "model/errors/Fehler.h"
#include "model/source/QuellArtBetriebsweise.h"

namespace {

int Ganz(float wert) {
    // Truncates toward zero: -7.8 gives -7.
    return static_cast<int>(wert);
}

// In the fully parallel modes the unit is also asked at the lowest usable point.
bool MitZweitemPunkt(const SSeitenAuslegung& a) {
    // Needs a fully parallel mode, a design point that is not fixed and a minimum below it.
    return betrweise::IstVollParallel(a.dokModus) && !a.festerDimPunkt &&
           a.minDimPunktTemp < a.dimPunktTemp;
}

}  // namespace

int MediumFuerQuellArt(int quellArt) {
    switch (quellArt) {
        case quellart::kSonde:
        case quellart::kFlachkollektor:
        case quellart::kErdRohre:
        case quellart::kKollektorForm2:
            return 0;  // brine
        case quellart::kLuft:
            return 1;  // air
        case quellart::kWasser:
            return 2;  // water
        case quellart::kLuftKonstant:
            return 4;
        default:
            ThrowFehler(textid::kFalscheKonstante, u"MediumFuerQuellArt");
    }
}

CWPumpe2::Auslegung PruefeSeitenAuslegung(const CVRMString& name, const SSeitenAuslegung& a,
                                          float& leistung) {
    const bool zweiterPunkt = MitZweitemPunkt(a);
    bool zwischenkreis = false;
    return CWPumpe2::PruefeAuslegung(
        name, leistung, MediumFuerQuellArt(a.quellArt), Ganz(a.werte.quellTemp), a.keineHeizlast,
        zweiterPunkt ? 1 : 0, zweiterPunkt, a.minDimPunktTemp, a.werte.quellTemp, a.werte.vorlaufTemp1,
        a.werte.vorlaufTemp2, a.werte.ruecklaufTemp, a.werte.leistung, zwischenkreis);
}

bool PasstZurSeitenAuslegung(const CVRMString& name, const SSeitenAuslegung& a, float& leistung) {
    return PruefeSeitenAuslegung(name, a, leistung) == CWPumpe2::Auslegung::kPasst;
}

float GeforderterVorlauf(const SSeitenAuslegung& a) {
    // With the second point the higher flow temperature counts, so 45 and 50 give 50.
    return MitZweitemPunkt(a) ? std::max(a.werte.vorlaufTemp1, a.werte.vorlaufTemp2)
                              : a.werte.vorlaufTemp2;
}

int KaeltesteQuelle(const SSeitenAuslegung& a) {
    const int amPunkt = Ganz(a.werte.quellTemp);
    // Example: a source of -7.5 truncates to -7, and with a minimum of -15 the second point gives
    // -15.
    return MitZweitemPunkt(a) ? std::min(amPunkt, a.minDimPunktTemp) : amPunkt;
}
