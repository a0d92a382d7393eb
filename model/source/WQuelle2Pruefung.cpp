// Checks of a heat source: whether a heat pump can use it, and whether its input is
// complete and consistent.
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/VRMdatenProvider.h"
#include "model/data/Flachkollektor.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "model/source/WQuelle2.h"
#include "platform/messagebox/MessageBox.h"

namespace {

constexpr int kMaxBivalenzTemp = 12;
// "The collector's tubes lie %.3f m apart (area %u m² / tube length %u m), ..."
constexpr unsigned kRohreOhneErdreich = 8402;
// "The heat source's '%s' is %u, but must be at least 1: ..."
constexpr unsigned kOhneKreis = 8942;
// The label of the count on the source's first page: "Number of tubes", "Number of branches".
constexpr unsigned kLabelAnzahlSonde = 3555, kLabelAnzahlKollektor = 3556;

bool PasstZusammen(int pumpenMedium, int art) {
    switch (pumpenMedium) {
        case 0:
            return quellart::IstErdreich(art);
        case 1:
            return art == quellart::kLuft;
        case 2:
            return art == quellart::kWasser;
        case 3:
            return art == quellart::kSonde || art == quellart::kFlachkollektor;
        case 4:
            return art == quellart::kLuftKonstant;
        default:
            return false;
    }
}

}  // namespace

void CWQuelle2::PruefeKompatibilitaet(int pumpenMedium, int art, int, bool verzicht) {
    if (verzicht || pumpenMedium < 0) return;
    // "This heat source is not compatible with type of heat pump!"
    // "This heat source is not compatible with type of heat pump!"
    if (!PasstZusammen(pumpenMedium, art)) ThrowFehler(3124, u"");
}

bool CWQuelle2::DatenOK(bool direkt, int art, int betrWeise, float volStrom, float innen,
                        float aussen, const CVRMString& material, const CVRMString& umhuellung,
                        const CVRMString& frostschutz, bool bivalent, bool monoEnergetisch,
                        int dimPunktTemp) {
    if (betrWeise < 0) ThrowFehler(3221, nullptr);  // "You must select a mode of operation!"
    if ((bivalent || monoEnergetisch) && dimPunktTemp > kMaxBivalenzTemp) {
        CVRMString text;
        text.Format(3374u, kMaxBivalenzTemp);  // "The maximum bivalent temperature is %i °C."
        ThrowFehlerText(text, nullptr);
    }
    switch (art) {
        case quellart::kSonde:
        case quellart::kFlachkollektor:
        case quellart::kErdRohre:
            // "No flow-through for ground collector provided by user!"
            if (!direkt && volStrom < 0.1f) ThrowFehler(3530, nullptr);
            // "Inner or outer tube diameter too small"
            if (innen < 1.0f || aussen < 1.0f) ThrowFehler(3348, nullptr);
            // "Inner tube diameter is larger than or equal to outer one"
            if (innen >= aussen) ThrowFehler(3050, nullptr);
            // "You must select a collector material!"
            if (material.IsEmpty()) ThrowFehler(3222, nullptr);
            // "You must select a collector coverage!"
            if (umhuellung.IsEmpty()) ThrowFehler(3223, nullptr);
            // "You must select an antifreeze!"
            if (!direkt && frostschutz.IsEmpty()) ThrowFehler(3224, nullptr);
            return true;
        case quellart::kLuft:
        case quellart::kWasser:
        case quellart::kKollektorForm2:
        case quellart::kLuftKonstant:
            return true;
        default:
            ThrowFehler(textid::kFalscheKonstante, u"CWQuelle2::DatenOK(...)");
    }
}

bool CWQuelle2::DatenOK(bool direkt, const CVRMString& ort, bool verlegeHinweis) {
    if (!IstGueltig()) ThrowFehler(textid::kNichtInitialisiert, u"CWQuelle2::DatenOK");
    const int art = Int(ID_QuellMediumIdx);
    const int betrWeise = Int(ID_BetrWeiseIdx);
    DatenOK(direkt, art, betrWeise, Float(ID_VolStrom), Float(ID_RohrInnen), Float(ID_RohrAussen),
            Text(ID_AbsMaterial), Text(ID_AbsUmhuell), Text(ID_FSMittel),
            betrweise::IstBivalent(betrWeise), betrweise::IstMonoEnergetisch(betrWeise),
            Int(ID_DimPunktTemp));

    // The ground's temperature is computed per probe or circuit: without one there is none.
    if (quellart::IstErdreich(art) && UInt(ID_SoleKreise) < 1) {
        const bool kollektor = art == quellart::kFlachkollektor || art == quellart::kKollektorForm2;
        CVRMString text;
        text.Format(kOhneKreis,
                    std::u16string_view(CResManager::getLangText(kollektor ? kLabelAnzahlKollektor : kLabelAnzahlSonde)),
                    UInt(ID_SoleKreise));
        ThrowFehlerText(text, nullptr);
    }

    // The ground temperature around a collector counts the ground between its tubes: tubes
    // laid no farther apart than their own radius leave none, and no month of the year can
    // be computed. Every judge of the project meets this here, in the planner's words, before
    // the year; the page keeps such a collector, as a design starts from one.
    if (art == quellart::kFlachkollektor) {
        const float abstand = Float(ID_WQuelleAbstand);
        const float radius = Float(ID_RohrAussen) * 0.5f * 0.001f;
        if (!(radius < abstand)) {
            CVRMString text;
            text.Format(kRohreOhneErdreich, static_cast<double>(abstand), UInt(ID_WQuelleFlaeche),
                        UInt(ID_WQuelleLaenge), static_cast<double>(radius));
            ThrowFehlerText(text, nullptr);
        }
    }

    const float laenge = static_cast<float>(UInt(ID_WQuelleLaenge));
    // Without a tube length there is no laying distance to judge.
    if (art != quellart::kFlachkollektor || !verlegeHinweis || laenge < 1.0f) return true;
    const float aussen = Float(ID_RohrAussen);
    const CVRMString land = CVRMdatenProvider::get().getLandKuerzel(ort);
    if (!IstVerlegeFaktorOK(static_cast<float>(UInt(ID_WQuelleFlaeche)), laenge, aussen, direkt,
                            land)) {
        CVRMString text;
        // "The laying distance (= area / length) is too large."
        text.Format(3531u, GetVerlegeFaktor(aussen, direkt, land));
        KVSMessageBoxCaptionID(text, textid::kProduktCaption,
                               platform::mb::OK | platform::mb::ICONINFORMATION);
    }
    return true;
}
