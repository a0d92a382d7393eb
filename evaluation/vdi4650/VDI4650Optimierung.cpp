/*
 * Prepares the improvement dialog's figures from a CVDI4650Rechner and, optionally, from the heat
 * load, hot-water demand and blocking hours that LeseOptProjekt reads. BerechneOptDaten copies the
 * calculator's values beside the recommended ones. For monoenergetic operation it also derives the
 * power share and its table-8 bivalence temperature, and the hint functions then pick text ids
 * from that result.
 */
#include "evaluation/vdi4650/VDI4650Optimierung.h"

#include "evaluation/vdi4650/VDI4650Rechner.h"
#include "model/app/KelvoDocServices.h"
#include "model/house/Haus2.h"

using namespace VDI4650;

namespace {

// The load the heat pump must carry at the design temperature: heating plus, when it
// also makes the hot water, the hot-water demand spread over the unblocked hours. 0 when
// it cannot be told.
float AuslegungsLast(const SVDIoptProjekt& p, int warmwasser) {
    float last = p.heizlast;
    if (warmwasser == kWarmwasserMitWP) {
        const float freieStunden = 24.0f - p.sperrStunden;
        // 24 or more blocked hours, or NaN, give 0, which leaves the share unknown.
        if (!(freieStunden > 0.0f)) return 0.0f;
        // Equals the monthly demand divided by 30 and by the unblocked hours: 300 kWh with 4
        // blocked hours adds 0.5 kW.
        last += (p.wwBedarfMonat / 30.0f / 24.0f) * 24.0f / freieStunden;
    }
    return last;
}

}  // namespace

SVDIoptProjekt LeseOptProjekt(IKelvoDocServices& doc) {
    SVDIoptProjekt projekt;
    projekt.heizlast = doc.GetHaus()->GetWert(ID_NormwaermeBedarf).GetFloatVal();
    doc.MonatlicherWWbedarf(projekt.wwBedarfMonat);
    projekt.sperrStunden = doc.GetSperrzeitProTag();
    return projekt;
}

SVDIoptDaten BerechneOptDaten(const CVDI4650Rechner& r, const SVDIoptProjekt* projekt,
                              bool flachkollektor) {
    SVDIoptDaten d;
    d.art = r.art;
    d.tQuelle = r.tQuelle;
    d.tQuelleEmpfohlen = GetEmpfohleneQuellenTemp(r.art, flachkollektor);
    d.fp = r.fp;
    d.fpEmpfohlen = r.GetEmpfohlenerPumpenFaktor();
    d.fpBerechnet = r.GetBerechneterPumpenFaktor();
    d.vorplanung = r.vorplanung;
    d.betriebsweise = r.betriebsweise;
    d.bivalenzInUse = r.GetBivalenzTemp();
    if (projekt && betrweise::IstMonoEnergetisch(r.betriebsweise)) {
        const float last = AuslegungsLast(*projekt, r.warmwasser);
        if (last > 0.0f) {
            // A 6 kW design capacity over a 10 kW load gives 0.6, shown as 60 per cent, and table
            // 8 is searched for 0.6.
            const float anteil = r.leistungAuslegung / last;
            d.anteilBekannt = true;
            d.anteilProzent = anteil * 100.0f;
            d.bivalenzAusTabelle = SucheBivalenzpunkt(anteil);
        }
    }
    return d;
}

unsigned GetPumpenHinweis(const SVDIoptDaten& d) {
    // In pre-planning, 5898 appears only when the recommendation exceeds the computed factor.
    // Otherwise, 5892 appears only when the computed factor exceeds the recommendation, and every
    // other case gives 5897.
    if (d.vorplanung) return d.fpEmpfohlen > d.fpBerechnet ? 5898 : 5897;
    return d.fpBerechnet > d.fpEmpfohlen ? 5892 : 5897;
}

std::vector<unsigned> GetBetriebsweiseHinweise(int betriebsweise) {
    switch (betriebsweise) {
        case kMonovalent:
        case kBivalentParallel:
            return {5877, 5890};
        case kMonoenergetischAlternativ:
            return {5900};
        case kMonoenergetischParallel:
            return {5888};
        case kMonoenergetischTeilparallel:
        case kMonoenergetischRLanhebung:
            return {5888, 5889};
        default:
            return {};
    }
}

bool ZeigeBivalenzHinweis(const SVDIoptDaten& d) {
    // Shown only when table 8's temperature is below the one in use: -5 against -2 shows it.
    return d.anteilBekannt && d.bivalenzAusTabelle < d.bivalenzInUse;
}
