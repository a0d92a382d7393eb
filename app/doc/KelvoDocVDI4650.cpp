// The VDI 4650 calculator for the project: its values gathered from the evaluated
// project, the guideline's limits checked, and the calculator window opened with them.
#include <algorithm>
#include <cmath>
#include <exception>

#include "app/doc/FensterMacher.h"
#include "app/doc/HinweisSammler.h"
#include "app/doc/KelvoDoc.h"
#include "app/doc/VDI4650Fenster.h"
#include "core/db/TextIds.h"
#include "core/text/TextIdConstants.h"
#include "evaluation/vdi4650/VDI4650.h"
#include "evaluation/vdi4650/VDI4650Rechner.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/results/AuswertDaten.h"
#include "model/results/KelvoErgebnisse.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/numbers/Numbers.h"

namespace {

constexpr unsigned kSonderanlage = 5682;  // "Special customized heating systems ..."
constexpr unsigned kOhneHeizlast = 8702;  // "The house has no heat load (page Building data): ..."
constexpr uint32_t kHinweis = platform::mb::OK | platform::mb::ICONINFORMATION;

// The guideline's limits as its messages state them.
constexpr float kMaxLeistung = 30.0f;  // kW heating capacity at the rating point
constexpr float kMinPruefSpreizung = 3.0f, kMaxPruefSpreizung = 15.0f;  // K, test bench
constexpr float kPruefVorlauf = 35.0f;  // °C, the flow of the COP test points

// The calculator knows the modes of the guideline; the two with return-flow raising count
// as the parallel mode they are.
int VDIBetriebsweise(int modus) {
    if (modus == VDI4650::kMonoenergetischRLanhebung) return VDI4650::kMonoenergetischParallel;
    if (modus == VDI4650::kBivalentRLanhebung) return VDI4650::kBivalentParallel;
    return modus;
}

[[noreturn]] void Abbruch(unsigned textId) { ThrowFehler(textId, u""); }

// What the calculator took, and where from.
constexpr unsigned kGenommenGrad = 7972;  // "The calculator took %.1f °C: %s."
constexpr unsigned kGenommenKW = 7973;    // "The calculator took %.1f kW: %s."
constexpr unsigned kGenommenK = 7974;     // "The calculator took %.1f K: %s."
constexpr unsigned kAusHausVorlauf = 7975;         // "the building's flow temperature (building page)"
constexpr unsigned kAusVorlaufBeiBivalenz = 7976;  // "the heating's flow at the bivalent temperature of %i °C ..."
constexpr unsigned kAusWPNennleistung = 7977;      // "the heating capacity of '%s' at its rating point"
constexpr unsigned kAusAllenWPNennleistung = 8312;  // "the heating capacity of %u heat pumps '%s' at ..."
constexpr unsigned kAusWPSpreizung = 7978;         // "the condenser's temperature difference of '%s'"
constexpr unsigned kAusHausSpreizung = 7979;       // "the building's flow minus its return temperature"
constexpr unsigned kAusSoleTemp = 7980;            // "the year's mean brine temperature of the evaluation"
constexpr unsigned kAusQuellTempHeizzeit = 7981;   // "the mean source temperature from October to April ..."
constexpr unsigned kAusBivalenz = 7982;            // "the bivalent temperature of the heat source (page 2)"
constexpr unsigned kNormTempTabelle = 8703;  // "The guideline's table has ... -16, -14, -12 and -10 °C only. ..."
constexpr unsigned kAusNormTemp = 8704;      // "the design outdoor temperature of the building (...)"

}  // namespace

void CKelvoDoc::DoVDI4650(int modus, QWidget* parent) {
    // Also opened from the yearly results' window: the notes on what the calculator takes
    // stand in one box before it.
    CHinweisSammler hinweise;
    hinweise.EndetAmFenster();
    SVDI4650Projektdaten daten;
    if (!GetVDI4650Daten(daten)) return;
    Macher(GetVDI4650Fenster(), u"VDI4650Fenster")(modus, *this, parent, daten);
}

bool CKelvoDoc::GetVDI4650Daten(SVDI4650Projektdaten& d) {
    // A house without heat load is no special heating system: it has no heating to rate.
    if (m_haus.IstInitialisiert() && m_haus.HatKeineHeizlast()) {
        KVSMessageBoxID(kOhneHeizlast, textid::kProduktCaption, kHinweis);
        return false;
    }
    if (!IstVDI4650Moeglich()) {
        KVSMessageBoxID(kSonderanlage, textid::kProduktCaption, kHinweis);
        return false;
    }
    CKelvoErgebnisse ergebnisse;
    CAuswertDaten jahr;
    std::array<float, 12> monate{};
    if (!GetJahresErgebnisse(ergebnisse, jahr, monate, 0, 0.0f)) return false;
    try {
        d = SVDI4650Projektdaten{};
        CWQuelle2& erste = *GetWQuelle(1);
        const int modus = erste.GetWert(ID_BetrWeiseIdx).GetIntVal();
        const int bivalenz = erste.GetWert(ID_DimPunktTemp).GetIntVal();
        const unsigned anzahl = std::max(m_projekt.GetWert(ID_AnzahlWP).GetUIntVal(), 1u);
        // In the modes that stop the heat pump at the bivalence point the guideline takes the
        // heating's flow there; the design's temperature at that point would add the hot
        // water's, which the guideline counts apart.
        const bool vorlaufAmBivalenzpunkt = modus != VDI4650::kMonoenergetischParallel &&
                                            modus != VDI4650::kMonovalent &&
                                            modus != VDI4650::kBivalentParallel;
        d.tVorlauf = vorlaufAmBivalenzpunkt ? HeizVorlaufBei(static_cast<float>(bivalenz))
                                            : m_haus.GetWert(ID_HeizVorlauf).GetFloatVal();

        // Each COP goes where the calculator reads it for the kind: A-7, A2 and A10 for air,
        // B0 (direct evaporation -1) in the second slot, W10 in the third. As the calculator
        // does, the heat pump's record at the test point counts; a point between its records
        // is interpolated.
        const int medium = m_wpumpe.GetWert(ID_MedienTyp).GetIntVal();
        const auto cop = [this](float quellTemp) {
            float wert = 0.0f;
            if (m_wpumpe.GetTabellenLeistungszahl(quellTemp, kPruefVorlauf, wert)) return wert;
            return m_wpumpe.GetLeistungszahl(quellTemp, kPruefVorlauf);
        };
        switch (medium) {
            case VDI4650::kLuftWasser:
                d.cop1 = cop(-7.0f);
                d.cop2 = cop(2.0f);
                d.cop3 = cop(10.0f);
                break;
            case VDI4650::kSoleWasser:
                d.cop2 = cop(0.0f);
                break;
            case VDI4650::kWasserWasser:
                d.cop3 = cop(10.0f);
                break;
            case VDI4650::kDirektverdampfung:
                d.cop2 = cop(-1.0f);
                break;
            default:
                break;
        }
        const bool speicherWP = m_haus.GetWert(ID_WWSpTyp).GetIntVal() == 3;
        if (speicherWP) d.warmwasserWP = m_haus.GetWert(ID_BWW).GetFloatVal();

        d.pruef = m_wpumpe.GetWert(ID_TempDiffVerfluess).GetFloatVal();
        d.betrieb = m_haus.GetWert(ID_HeizVorlauf).GetFloatVal() -
                    m_haus.GetWert(ID_HeizRuecklauf).GetFloatVal();
        d.tNorm = m_haus.GetNormAussenTemp().GetFloatVal();
        d.tQuelle = medium == 0 ? GetMittlereQuellTemp(true, 0, 11) : GetMittlereQuellTemp(false, 9, 3);
        d.zwischenWT = medium == 2 && erste.GetWert(ID_ZwkWt).GetBoolVal();
        if (d.zwischenWT) d.tQuelle += m_projekt.GetWert(ID_ZKWTV2).GetFloatVal();
        d.heizgrenze = static_cast<float>(platform::toInt32(m_haus.GetWert(ID_HeizGrenzTemp).GetFloatVal()));
        float leistung = 0.0f;
        if (!m_wpumpe.getTabellenWert(CWPumpe2::kHeizLeistung, m_wpumpe.getAPQ(), m_wpumpe.getAPV(),
                                      leistung))
            leistung = m_wpumpe.getTHL();
        d.leistung = leistung;
        d.art = medium;
        d.betriebsweise = VDIBetriebsweise(modus);
        d.tBiv = static_cast<float>(bivalenz);
        d.wpName = m_wpumpe.getConsumerName();
        d.anzahl = anzahl;

        VDI4650::SetOptionen(false, false);
        d = CVDI4650Rechner::WieGezeigt(d);
        PruefeVDI4650(d, vorlaufAmBivalenzpunkt);

        // The heating's share of the heat, whole percent.
        const float heizung = jahr.Feld(AF_ZweiterWEHeiz) + jahr.Feld(AF_WPWaermeHeiz);
        const float summe = jahr.Feld(AF_ZweiterWEWW) + jahr.Feld(AF_WPWaermeWW) + heizung;
        d.prozentHeizung = summe > 0.0f ? platform::toInt32(heizung / summe * 100.0f) : 0;
        d.warmwasser = speicherWP ? VDI4650::kWarmwasserZweiteWP
                                  : m_haus.GetWert(ID_WWmitWP).GetIntVal();
        d.pumpenLeistung = static_cast<int>(m_projekt.GetWert(ID_LeistungSP2).GetUIntVal());
        // The heat pumps' capacity at the design point.
        const SDimWerte dim = GetDimWerte(static_cast<float>(bivalenz));
        m_wpumpe.GetLeistungGesamt(CWPumpe2::kHeizLeistung, dim.quellTemp, dim.auslegTemp,
                                   dim.auslegTemp, m_haus.GetWert(ID_HeizRuecklauf).GetFloatVal(),
                                   d.leistungAuslegung);
        return true;
    } catch (const platform::UserException&) {
        return false;
    }
}

float CKelvoDoc::HeizVorlaufBei(float aussen) {
    float last = 0.0f, vorlauf = 0.0f;
    m_haus.HeizbedarfMonat(aussen, 0, last);
    m_haus.MomentaneVorlaufTempLast(1.0f, last, vorlauf, true);
    // To a tenth of a degree, as the planner reads it: at the design outdoor temperature the
    // flow is the building's own, not a hair above it.
    return std::round(vorlauf * 10.0f) / 10.0f;
}

// Each refusal names the figure the calculator took and where it comes from, so that the
// planner knows what to change.
void CKelvoDoc::PruefeVDI4650(SVDI4650Projektdaten& d, bool vorlaufAmBivalenzpunkt) {
    const auto herkunft = [](unsigned textId, auto... argumente) {
        CVRMString text;
        text.Format(textId, argumente...);
        return text;
    };
    const auto mitGenommen = [](unsigned grenzText, const CVRMString& genommen) {
        CVRMString text;
        text.LoadStringW(grenzText);
        return text + u"\n" + genommen;
    };
    const auto abbruch = [&](unsigned grenzText, const CVRMString& genommen) {
        ThrowFehlerText(mitGenommen(grenzText, genommen), u"");
    };
    const auto grad = [&](float wert, const CVRMString& woher) {
        return herkunft(kGenommenGrad, static_cast<double>(wert), woher);
    };
    // The capacity is all units' together.
    const CVRMString nennleistung = d.anzahl > 1 ? herkunft(kAusAllenWPNennleistung, d.anzahl, d.wpName)
                                                 : herkunft(kAusWPNennleistung, d.wpName);
    if (!(d.leistung > 0.0f && d.leistung <= kMaxLeistung))
        abbruch(5679, herkunft(kGenommenKW, static_cast<double>(d.leistung), nennleistung));
    if (!(d.pruef >= kMinPruefSpreizung && d.pruef <= kMaxPruefSpreizung))
        abbruch(5673, herkunft(kGenommenK, static_cast<double>(d.pruef), herkunft(kAusWPSpreizung, d.wpName)));
    if (!VDI4650::IstImBereich3bis10(d.betrieb)) abbruch(5674, herkunft(kGenommenK, static_cast<double>(d.betrieb), herkunft(kAusHausSpreizung)));
    if (!VDI4650::IstVorlaufImBereich(d.tVorlauf, 0.0f)) {
        CVRMString modus;
        modus.LoadStringW(getBetriebsweiseIDS(GetWQuelle(1)->GetWert(ID_BetrWeiseIdx).GetIntVal()));
        abbruch(5675, grad(d.tVorlauf, vorlaufAmBivalenzpunkt
                                           ? herkunft(kAusVorlaufBeiBivalenz, static_cast<int>(d.tBiv), modus)
                                           : herkunft(kAusHausVorlauf)));
    }
    const CVRMString quelle = herkunft(d.art == VDI4650::kSoleWasser ? kAusSoleTemp : kAusQuellTempHeizzeit);
    // A temperature above the guideline's range is taken at its upper end, after a note.
    const auto obenBegrenzt = [&](bool imBereich, unsigned hinweis, float grenze) {
        if (imBereich) return;
        KVSMessageBoxCaptionID(mitGenommen(hinweis, grad(d.tQuelle, quelle)), textid::kProduktCaption, kHinweis);
        d.tQuelle = grenze;
    };
    switch (d.art) {
        case VDI4650::kLuftWasser:
            if (!VDI4650::IstTabellenWert(platform::toInt32(d.heizgrenze))) Abbruch(5676);
            break;
        case VDI4650::kSoleWasser:
            if (!VDI4650::IstSoleTempMin(d.tQuelle)) abbruch(5677, grad(d.tQuelle, quelle));
            obenBegrenzt(VDI4650::IstSoleTempMax(d.tQuelle), 5680, 5.0f);
            break;
        case VDI4650::kWasserWasser: {
            const float wasser = d.zwischenWT ? d.tQuelle - 3.0f : d.tQuelle;
            if (!VDI4650::IstWasserTempMin(wasser)) abbruch(5678, grad(wasser, quelle));
            obenBegrenzt(VDI4650::IstWasserTempMax(wasser), 5681, 12.0f);
            break;
        }
        case VDI4650::kDirektverdampfung:
            if (!VDI4650::IstSoleTempMin(d.tQuelle)) abbruch(5726, grad(d.tQuelle, quelle));
            obenBegrenzt(VDI4650::IstSoleTempMax(d.tQuelle), 5727, 5.0f);
            break;
        default:
            break;
    }
    if (d.betriebsweise != VDI4650::kMonovalent && !VDI4650::IstBivalenzImBereich(d.tBiv))
        abbruch(5782, grad(d.tBiv, herkunft(kAusBivalenz)));
    // The guideline's table rates a few design temperatures only; the calculator takes the
    // nearest one it has, which the planner hears of as of every other value it changes.
    const int tabelle = GetNormTempKlasse(VDI4650::Runde(d.tNorm));
    if (tabelle != VDI4650::Runde(d.tNorm)) {
        CVRMString text;
        text.Format(kNormTempTabelle, tabelle);
        KVSMessageBoxCaptionID(text + u"\n" + grad(d.tNorm, herkunft(kAusNormTemp)), textid::kProduktCaption,
                               kHinweis);
    }
}
