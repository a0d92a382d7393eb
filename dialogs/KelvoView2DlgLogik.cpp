/*
 * Turns one evaluation's monthly series into what the heat-source charts and their captions show.
 * UpdateBerechnungen copies the five series and the settings. It raises the brine temperature by
 * half the spread while keeping it at least kSoleAbstand below each source's resulting
 * temperature. It lowers the first water source's undisturbed curve by the intermediate-circuit
 * amount and picks the label and means of source 1. UpdateBerechnungen2 does the same for source 2
 * from the stored state. UpdateChart1 fills chart 1 with an axis spanning both sources' shown
 * curves, and UpdateChart2 copies that axis onto chart 2, so the calls must come in this order.
 */
#include "dialogs/KelvoView2DlgLogik.h"

#include <algorithm>

#include "controls/chart/HMXDataset.h"
#include "core/db/TextIds.h"
#include "core/text/ErgebnisText.h"
#include "core/text/TextIdConstants.h"
#include "dialogs/ErgebnisGrafik.h"
#include "model/errors/Fehler.h"
#include "model/source/QuellArtBetriebsweise.h"

namespace {

using ergebnisgrafik::Text;

constexpr unsigned kTitel = 3293;          // "Average monthly temperature in °C"
constexpr unsigned kUngestoertName = 3290;  // "Original src. temp."
constexpr unsigned kResultName = 3289;      // "Resultant src. temp."
constexpr unsigned kSoleName = 3291;        // "Brine temperature"
// Labels chosen in Waehle by source kind: brine, air and water, plus the ground label used with a
// direct evaporator.
constexpr unsigned kLabelSole = 3311;
constexpr unsigned kLabelLuft = 3312;
constexpr unsigned kLabelWasser = 3313;
constexpr unsigned kLabelErdreich = 3674;
constexpr int kDirektverdampfer = 3;  // heat-pump medium kind without a brine circuit
// The brine stays at least this much below the source it draws from.
constexpr float kSoleAbstand = 1.0f;
// 1/12 and 1/7 as the single-precision factors of the means.
constexpr float kZwoelftel = 0.083333336f;
constexpr float kSiebtel = 0.14285715f;
// Month indices 0 to 3 and 9 to 11, the seven months of the October-to-April mean.
constexpr int kWinterMonate[] = {0, 1, 2, 3, 9, 10, 11};

}  // namespace

// Three line datasets of twelve months each, indexed by kUngestoert, kResultierend and kSole; the
// value axis uses a rounding value of 5.
void CKelvoView2DlgLogik::InitChart(CHMXChartModel& chart, const SQuellFarben& farben) {
    chart.SetBkColor(farben.hintergrund);
    chart.SetMaxDataset(3);
    for (int d : {kUngestoert, kResultierend, kSole}) {
        chart.SetDatasetSize(d, 12);
        chart.SetDatasetStyle(d, kStilLinie);
    }
    chart.SetDatasetPenColor(kUngestoert, farben.ungestoert);
    chart.SetDatasetPenColor(kResultierend, farben.resultierend);
    chart.SetDatasetPenColor(kSole, farben.sole);
    chart.SetXLabelStep(1);
    ergebnisgrafik::MonatsAchse(chart);
    chart.SetRoundY(5.0);
    chart.SetTitle(Text(kTitel));
    chart.SetHorzGrid(1);
}

void CKelvoView2DlgLogik::UpdateBerechnungen(const SQuellErgebnisse& e) {
    // m_e keeps the settings for UpdateBerechnungen2, the Zeigt checks and ListenZeile.
    m_e = e;
    resultTemp1 = e.ergebnisse.Reihe(ER_QuellTemp1);
    resultTemp2 = e.ergebnisse.Reihe(ER_QuellTemp2);
    quellTemp1 = e.ergebnisse.Reihe(ER_UngestoertTemp1);
    quellTemp2 = e.ergebnisse.Reihe(ER_UngestoertTemp2);
    soleTemp = e.ergebnisse.Reihe(ER_SoleTemp);
    // Example: brine 2.0, spread 3.0 and resulting source temperature 3.0. The brine becomes 3.5
    // and is then capped at 3.0 - 1.0 = 2.0. With two sources, the second source's resulting
    // temperature caps it the same way.
    for (size_t m = 0; m < 12; ++m) {
        soleTemp[m] += e.spreizung * 0.5f;
        // Without a positive spread the capping is skipped.
        if (e.spreizung <= 0.0f) continue;
        if (resultTemp1[m] - kSoleAbstand < soleTemp[m]) soleTemp[m] = resultTemp1[m] - kSoleAbstand;
        if (e.zweiQuellen && soleTemp[m] > resultTemp2[m] - kSoleAbstand)
            soleTemp[m] = resultTemp2[m] - kSoleAbstand;
    }
    // Only a water source with an intermediate circuit has its undisturbed curve lowered, by the
    // project's whole-kelvin amount; its resulting curve is left as it is.
    if (e.zwischenkreis1 && e.art1 == quellart::kWasser)
        for (float& t : quellTemp1) t -= static_cast<float>(e.zwischenkreisAbzug);
    // ort names the calling step in the error that an unknown kind raises.
    m_mittel1 = Waehle(e.art1, resultTemp1, u"CKelvoView2Dlg::UpdateBerechnungen");
}

void CKelvoView2DlgLogik::UpdateBerechnungen2() {
    // Relies on m_e from UpdateBerechnungen; with one source, m_mittel2 keeps its previous value.
    if (!m_e.zweiQuellen) return;
    m_mittel2 = Waehle(m_e.art2, resultTemp2, u"CKelvoView2Dlg::UpdateBerechnungen2");
}

// Picks the label by source kind and the series the means come from. That is the brine series by
// default, and the source's own resulting series only for kinds 0, 1, 4 and 5 with a direct
// evaporator. Any kind outside 0 to 6 raises kFalscheKonstante.
SQuellMittel CKelvoView2DlgLogik::Waehle(int art, const std::array<float, 12>& result,
                                         const char16_t* ort) const {
    SQuellMittel mittel;
    const std::array<float, 12>* reihe = &soleTemp;
    switch (art) {
        case 0:
        case 1:
        case 4:
        case 5:
            if (m_e.wpMedium == kDirektverdampfer) {
                mittel.label = kLabelErdreich;
                reihe = &result;
            } else {
                mittel.label = kLabelSole;
            }
            break;
        case 2:
        case 6:
            mittel.label = kLabelLuft;
            break;
        case 3:
            mittel.label = kLabelWasser;
            break;
        default:
            ThrowFehler(textid::kFalscheKonstante, ort);
    }
    // Example: twelve months at 6.0 sum to 72.0, giving a year mean of 72.0 × 1/12 = 6.0. The
    // winter mean multiplies the sum of the seven listed months by 1/7.
    float summe = 0.0f;
    for (float t : *reihe) summe += t;
    mittel.jahr = summe * kZwoelftel;
    float winter = 0.0f;
    for (int m : kWinterMonate) winter += (*reihe)[static_cast<size_t>(m)];
    mittel.winter = winter * kSiebtel;
    return mittel;
}

void CKelvoView2DlgLogik::UpdateChartTemperatur(CHMXChartModel& chart, int nummer, int ds,
                                                bool zeigen) const {
    // ds is both the dataset index and the position in kNamen and reihen. An index outside the
    // chart's dataset count raises an error.
    if (ds < 0 || ds >= chart.GetMaxDataset())
        ThrowFehler(0, u"CKelvoView2Dlg::UpdateChartTemperatur");
    static constexpr unsigned kNamen[] = {kUngestoertName, kResultName, kSoleName};
    // Chart number 1 takes source 1's series and any other number takes source 2's; both charts
    // share the brine series.
    const std::array<float, 12>* reihen[] = {nummer == 1 ? &quellTemp1 : &quellTemp2,
                                             nummer == 1 ? &resultTemp1 : &resultTemp2, &soleTemp};
    // A hidden dataset gets an empty legend and kKeinWert in every month, so nothing is drawn for
    // it.
    chart.SetLegend(ds, zeigen ? Text(kNamen[ds]) : CVRMString());
    for (int m = 0; m < 12; ++m)
        chart.SetData(ds, m, zeigen ? static_cast<double>((*reihen[ds])[static_cast<size_t>(m)]) : kKeinWert);
}

bool CKelvoView2DlgLogik::ZeigtResultierend(int nummer) const {
    // Chart 1 shows the resulting temperature only for a ground source. Chart 2 shows it for a
    // ground second source, or when the first source is an air source.
    return nummer == 1 ? quellart::IstErdreich(m_e.art1)
                       : quellart::IstErdreich(m_e.art2) || quellart::IstLuft(m_e.art1);
}

bool CKelvoView2DlgLogik::ZeigtSole(int nummer) const {
    // Brine is drawn only for a ground source whose heat pump is not a direct evaporator. A
    // missing heat pump (-1) therefore still shows it.
    return quellart::IstErdreich(nummer == 1 ? m_e.art1 : m_e.art2) &&
           m_e.wpMedium != kDirektverdampfer;
}

void CKelvoView2DlgLogik::UpdateChart1(CHMXChartModel& chart) const {
    UpdateChartTemperatur(chart, 1, kUngestoert, true);
    UpdateChartTemperatur(chart, 1, kResultierend, ZeigtResultierend(1));
    UpdateChartTemperatur(chart, 1, kSole, ZeigtSole(1));
    // Both charts share this axis, so it spans every curve either of them shows: a second
    // source's curve outside the first one's range would otherwise be cut off.
    double min = 0.0, max = 0.0;
    // min and max start at 0, so the axis always includes zero; e.g. curves from 3 to 12 give a
    // span of 0 to 12.
    const auto umfasse = [&](const std::array<float, 12>& reihe) {
        for (float t : reihe) {
            min = std::min(min, static_cast<double>(t));
            max = std::max(max, static_cast<double>(t));
        }
    };
    // Takes in only the curves that are actually shown, for one source or for both.
    for (int nummer = 1; nummer <= (m_e.zweiQuellen ? 2 : 1); ++nummer) {
        umfasse(nummer == 1 ? quellTemp1 : quellTemp2);
        if (ZeigtResultierend(nummer)) umfasse(nummer == 1 ? resultTemp1 : resultTemp2);
        if (ZeigtSole(nummer)) umfasse(soleTemp);
    }
    ergebnisgrafik::SkaliereY(chart, min, max, false);
}

// Fills chart 2's datasets and then takes over chart 1's rounding, fixed limits and divisions
// instead of scaling itself, so chart 1 must already be scaled by UpdateChart1.
void CKelvoView2DlgLogik::UpdateChart2(CHMXChartModel& chart, const CHMXChartModel& chart1) const {
    UpdateChartTemperatur(chart, 2, kUngestoert, true);
    UpdateChartTemperatur(chart, 2, kResultierend, ZeigtResultierend(2));
    UpdateChartTemperatur(chart, 2, kSole, ZeigtSole(2));
    chart.SetRoundY(chart1.GetRoundY());
    chart.SetFixedYMax(chart1.GetFixedYMax());
    chart.SetFixedYMin(chart1.GetFixedYMin());
    chart.SetYDivisions(chart1.GetYDivisions());
}

// monat must be 0 to 11. The line is the month abbreviation, a tab, then that month's source and
// heating power with one decimal each, joined by " / " and followed by " kW".
CVRMString CKelvoView2DlgLogik::ListenZeile(int monat) const {
    const auto m = static_cast<size_t>(monat);
    const auto kw = [&](TErgebnisReihe reihe) {
        return ergebnistext::Zahl(u"%.1f", static_cast<double>(m_e.ergebnisse.Reihe(reihe)[m]));
    };
    return Text(getMonatAbkIDS(monat)) + u"\t" + kw(ER_WPQuellLeistung) + u" / " + kw(ER_WPHeizLeistung) + u" kW";
}
