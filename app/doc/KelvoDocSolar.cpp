// The solar plant's feed-in: month by month the collector yield goes to hot water, heating
// and the ground in the order the house's three destination tables give.
#include <cmath>
#include <exception>

#include "app/doc/KelvoDocSolar.h"

#include "app/doc/KelvoDoc.h"
#include "core/records/SolareGewinne.h"
#include "core/text/TextIdConstants.h"
#include "evaluation/SolarOpt.h"
#include "evaluation/binding/Solar.h"
#include "model/errors/Fehler.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "platform/errors/UserException.h"
#include "platform/ui/Desktop.h"

namespace {

// Thirty days of twenty-four hours; it is each consumer's run time and turns the month's heating
// demand into energy.
constexpr float kMonatsStunden = 720.0f;

// One destination of the month's yield: what it asks for, the temperature that selects its yield,
// the record that receives it, and its kind (1 hot water, 2 heating, 3 ground), which is also its
// index in the month's targets.
struct SZiel {
    float energie = 0.0f;
    uint32_t temperatur = 0;
    CSolareGewinne* gewinne = nullptr;
    unsigned art = 0;
};

}  // namespace

namespace kelvodocsolar {

// Throws for an area of 0.1 or less or a month outside 0 to 11. Otherwise it gives 1 without the
// heat pump or with no yearly energy. Example: volume 300, yearly energy 100 gives q 3, so f is
// 0.9; with area 10, x is 300/10 × 0.02 / 0.9 ≈ 0.67, which is 0.33 in January and capped to 1 in
// April.
float WwSpeicherFaktorSolar(unsigned volumen, float jahresEnergie, float flaeche, int monat,
                            bool mitWP) {
    constexpr const char16_t* kOrt = u"CKelvoDoc::WwSpeicherFaktorSolar";
    if (flaeche <= 0.1f) ThrowFehler(textid::kDatenFehlen, kOrt);
    if (monat < 0 || monat > 11) ThrowFehler(textid::kFalscheKonstante, kOrt);
    if (!mitWP || jahresEnergie == 0.0f) return 1.0f;
    const float q = static_cast<float>(volumen) / jahresEnergie;
    const float f = q > 5.0f ? 0.5f : q > 4.0f ? 0.6f : q > 3.0f ? 0.7f : q > 2.0f ? 0.9f
                                   : q > 1.5f ? 1.0f : 1.1f;
    float x = static_cast<float>(volumen) / flaeche * 0.02f / f;
    switch (monat) {
        case 0: case 11: x *= 0.5f; break;
        case 1: case 10: break;
        case 2: case 9: x *= 2.0f; break;
        case 3: case 8: x *= 5.0f; break;
        case 4: x *= 5.5f; break;
        default: return 1.0f;  // June to August
    }
    return x > 1.0f ? 1.0f : x;
}

// Each table gives, per month, the destination that takes that slot's share: 0 none, 1 to 3 a
// target. A table under twelve entries throws to the caller, since that check runs before the try;
// every later failure is shown as no results.
void DoSolarEinspeisung(CKelvoDoc& dok, const std::vector<unsigned>& wohin1,
                        const std::vector<unsigned>& wohin2, const std::vector<unsigned>& wohin3,
                        CSolareGewinne& heizung, CSolareGewinne& warmwasser, CSolareGewinne& erdreich) {
    CHaus2& haus = dok.Haus();
    const CVRMString anlage = dok.ProjektText(ID_Solar);
    if (!haus.IstSolarProjekt(anlage)) return;
    const std::vector<unsigned>* tabellen[3] = {&wohin1, &wohin2, &wohin3};
    const char16_t* parameterOrte[3] = {u"CKelvoDoc::DoSolarEinspeisung(P1)",
                                        u"CKelvoDoc::DoSolarEinspeisung(P2)",
                                        u"CKelvoDoc::DoSolarEinspeisung(P3)"};
    for (int t = 0; t < 3; ++t)
        if (tabellen[t]->size() < 12) ThrowFehler(textid::kDatenFehlen, parameterOrte[t]);
    const char16_t* zielOrte[3] = {u"CKelvoDoc::DoSolarEinspeisung1", u"CKelvoDoc::DoSolarEinspeisung2",
                                   u"CKelvoDoc::DoSolarEinspeisung3"};
    // Declared outside the try, so the wait cursor also stays up while an error is shown.
    ui::WaitCursor warten;
    try {
        const unsigned verlustH = ISolar::get(anlage, ID_SolTauschVerlustH).GetUIntVal();
        const unsigned verlustW = ISolar::get(anlage, ID_SolTauschVerlust).GetUIntVal();
        const float flaeche = ISolar::get(anlage, ID_KFlaeche).GetFloatVal();
        const unsigned puffer = ISolar::get(anlage, ID_PufferVolumen).GetUIntVal();
        const unsigned pufferUe = ISolar::get(anlage, ID_PufferUeTemp).GetUIntVal();
        const bool wwMitWP = haus.GetWert(ID_WWmitWP).GetIntVal() == 1;
        const unsigned speicher = haus.GetWert(ID_WWSpeicherVolumen).GetUIntVal();
        const unsigned wwSoll = haus.GetWert(ID_WWSollTemp).GetUIntVal();
        const float wwJahr = static_cast<float>(haus.BerechneWWEnergie());
        // With the heat pump running in parallel the solar heating takes the whole demand of
        // the month, not only the heat pump's part.
        const bool ganz =
            dok.KombiWQuelle().IstGueltig() && dok.KombiWQuelle().GetAnzahlWQuellen() > 0
                ? betrweise::IstParallel(dok.GetWQuelle(1)->GetWert(ID_BetrWeiseIdx).GetIntVal())
                : true;
        const float quellTemp = dok.GetDimQuellTemp();
        const CSolarOpt opt;
        // In this loop, m is the month index 0 to 11, and it picks each table's entry.
        for (unsigned short m = 0; m < 12; ++m) {
            const float gesamt = dok.MomHeizbedarf(m, quellTemp, false);
            const float gedeckt = dok.MomHeizbedarf(m, quellTemp, true);
            // The share of the demand the heat pump covers, or 1 when there is no demand. Example:
            // total 4 and covered 3 give 0.75, so a hot water demand of 200 becomes a target of
            // 150 unless the whole demand is taken.
            const float r = gesamt > 0.0f ? gedeckt / gesamt : 1.0f;
            float ww = 0.0f;
            haus.MonatlicherWWbedarf(m, ww);
            // Slot 0 stays empty, so a table's value indexes the targets directly.
            SZiel ziele[4];
            ziele[1] = {ganz ? ww : ww * r, wwSoll + verlustW, &warmwasser, 1};
            const float vorlauf = dok.MomVorlaufTemp(m);
            // The flow plus the exchanger loss, cut to whole tens, plus ten. Example: loss 5 and
            // flow 38.4 give 43.4, which becomes 40 and then 50; exactly 40 also becomes 50.
            ziele[2] = {(ganz ? gesamt : gedeckt) * kMonatsStunden,
                        10u * (static_cast<uint32_t>((static_cast<float>(verlustH) + vorlauf) / 10.0f) + 1u),
                        &heizung, 2};
            // The ground asks for no energy; only its monthly feed-in temperature is set.
            ziele[3] = {0.0f, ISolar::GetErdEinspeiseTemp(anlage, m), &erdreich, 3};
            // Consumer slot t belongs to table t. A slot whose table says 0 stays
            // value-initialised, and its chosen entry stays null.
            std::array<SSolarVerbraucher, 3> verbraucher{};
            const SZiel* gewaehlt[3] = {};
            for (int t = 0; t < 3; ++t) {
                const unsigned wohin = (*tabellen[t])[m];
                if (wohin > 3) ThrowFehler(textid::kFalscheKonstante, zielOrte[t]);
                if (wohin == 0) continue;
                const SZiel& z = ziele[wohin];
                // If two tables name the same destination in a month, both slots point to one
                // target, and each served slot writes to its record.
                gewaehlt[t] = &z;
                SSolarVerbraucher& v = verbraucher[static_cast<size_t>(t)];
                v.art = wohin;
                v.bedarf = z.energie;
                v.ertragsKey = z.temperatur;
                v.laufStunden = kMonatsStunden;
                if (wohin == 1) v.wwFaktor = WwSpeicherFaktorSolar(speicher, wwJahr, flaeche, m, wwMitWP);
                // Only heating is given the buffer's volume and excess temperature.
                if (wohin == 2) v.verlust = {puffer, pufferUe, 0u, 0u};
            }
            SSolarEinspeisung ergebnis;
            opt.BerechneEinspeisung(verbraucher, anlage, m, ergebnis);
            for (int t = 0; t < 3; ++t) {
                // Only slots the optimiser reports as served write their energy, at the target's
                // temperature.
                if (!gewaehlt[t] || ergebnis.bedient[static_cast<size_t>(t)] == 0) continue;
                gewaehlt[t]->gewinne->SetGewinn(m, static_cast<float>(gewaehlt[t]->temperatur),
                                                ergebnis.energie[static_cast<size_t>(t)], 1);
            }
        }
    } catch (const platform::UserException&) {
        ShowFehler(textid::kKeineErgebnisse, u"SolarEinspeisung");
    } catch (const std::exception&) {
        ShowFehler(textid::kKeineErgebnisse, u"SolarEinspeisung");
    }
}

// These three pass straight through to the document's evaluation manager.
void SetAuswertModus(CKelvoDoc& dok, int modus) { dok.AuswertManager().SetAnpassModus(modus); }

int GetAuswertStatus(CKelvoDoc& dok) { return dok.AuswertManager().GetWiederholung(); }

void GetGewinnTemps(CKelvoDoc& dok, std::array<float, 12>& temps) {
    dok.AuswertManager().GetGewinnTemps(temps);
}

}  // namespace kelvodocsolar
