/*
 * Fills the house-results chart and gathers its list lines and value texts from an SHausLeser.
 * Fuelle reads one figure group at a time and passes it to its filler in a fixed order: year
 * values, monthly heating demand, hot water, flow temperatures, solar gain, and finally the value
 * axis. Later fillers depend on earlier ones. Hot water and solar stack on m_heizung, the flow
 * temperatures extend the lines MomentanerHeizbedarf built, and the axis uses the maxima each
 * filler records. Any step that throws is reported as kKeinErgebnisse and stops the remaining
 * steps.
 */
#include "dialogs/KelvoViewDlgLogik.h"

#include <algorithm>
#include <exception>

#include "controls/chart/HMXDataset.h"
#include "core/text/TextIdConstants.h"
#include "core/db/TextIds.h"
#include "core/text/ErgebnisText.h"
#include "dialogs/ErgebnisGrafik.h"
#include "model/errors/Fehler.h"

namespace {

using ergebnisgrafik::kStundenJeMonat;
using ergebnisgrafik::Text;

constexpr unsigned kTitel = 3285;            // "Monthly heat consumption in kWh"
constexpr unsigned kLegendeHeizung = 3210;
constexpr unsigned kLegendeWW = 3211;
constexpr unsigned kLegendeSolar = 3557;
constexpr unsigned kZeileMitTemp = 3536;     // "%s kW (%4.1f°C)"
constexpr unsigned kZeileNeueTemp = 3537;    // "%s(%4.1f°C)"
// A month at or below this demand counts as empty: no bar, and 0.0 in the list.
constexpr double kMindestBedarf = 0.01;
// Solar gains at or below this are not drawn.
constexpr double kMindestSolar = 0.1;

// Runs one filler; whatever it raises is reported as results that could not be computed.
template <class F>
void Schritt(const char16_t* ort, F&& f) {
    try {
        f();
    } catch (const std::exception&) {
        // The caught exception is replaced, so callers see only kKeinErgebnisse with the step's
        // name in ort.
        ThrowFehler(textid::kKeineErgebnisse, ort);
    }
}

// Whole numbers, e.g. 1234.6 becomes "1235".
CVRMString Zahl0(float wert) { return ergebnistext::Zahl(u"%.0f", static_cast<double>(wert)); }

// A month's line of the list: its abbreviation, a tab and the figure with one decimal.
CVRMString MonatsZeile(int monat, float wert) {
    return Text(getMonatAbkIDS(monat)) + u"\t" + ergebnistext::Zahl(u"%.1f", static_cast<double>(wert));
}

}  // namespace

// Bars of width 5 for all three datasets. With gestapelt they overlap, and the cumulative values
// set by the fillers then draw them stacked.
void CKelvoViewDlgLogik::InitChart(CHMXChartModel& chart, const SHausFarben& farben) const {
    chart.SetBkColor(farben.hintergrund);
    chart.SetMaxDataset(3);
    for (int d : {kHeizung, kWarmwasser, kSolar}) {
        chart.SetDatasetSize(d, 12);
        chart.SetDatasetStyle(d, kStilBalken);
        chart.SetDatasetDrawSize(d, 5);
    }
    chart.SetBarsOverlap(gestapelt ? 1 : 0);
    chart.SetDatasetPenColor(kHeizung, farben.heizung);
    chart.SetDatasetPenColor(kWarmwasser, farben.warmwasser);
    chart.SetDatasetPenColor(kSolar, farben.solar);
    chart.SetXLabelStep(1);
    ergebnisgrafik::MonatsAchse(chart);
    // Rounding value of 1000 for the value axis.
    chart.SetRoundY(1000.0);
    chart.SetTitle(Text(kTitel));
    chart.SetHorzGrid(1);
}

void CKelvoViewDlgLogik::Fuelle(CHMXChartModel& chart, const SHausLeser& leser) {
    // Reads a per-month callback into a twelve-element array.
    const auto monate = [](const std::function<float(int)>& lies, std::array<float, 12>& werte) {
        for (int m = 0; m < 12; ++m) werte[static_cast<size_t>(m)] = lies(m);
    };
    SHausErgebnisse e;
    // Each read is wrapped in Schritt under the same place name as its filler, so a failing
    // document call reports which step it belonged to.
    Schritt(u"KelvoViewDlg::Jahreswerte", [&] { leser.jahr(e.ergebnisse, e.jahr); });
    Jahreswerte(e.jahr);
    Schritt(u"KelvoViewDlg::MomentanerHeizbedarf", [&] { monate(leser.heizbedarf, e.heizbedarf); });
    MomentanerHeizbedarf(chart, e.heizbedarf);
    Schritt(u"KelvoViewDlg::MonatlicherWWbedarf", [&] { leser.warmwasser(e.warmwasser); });
    MonatlicherWWbedarf(chart, e.warmwasser);
    Schritt(u"KelvoViewDlg::MomentaneVorlaufTemp", [&] { monate(leser.vorlauf, e.vorlauf); });
    MomentaneVorlaufTemp(e.vorlauf);
    // Solar gain has no read of its own; it uses the result series that the year step filled into
    // e.ergebnisse.
    MonatlicherSolarGewinn(chart, e.ergebnisse, leser.festeVorlauf);
    SkaliereY(chart, leser.festeVorlauf, leser.solarProjekt);
}

// Replays figures gathered earlier through the same path by wrapping them in a reader. The lambdas
// capture e by reference and are used only within this call.
void CKelvoViewDlgLogik::Fuelle(CHMXChartModel& chart, const SHausErgebnisse& e) {
    SHausLeser leser;
    leser.jahr = [&](CKelvoErgebnisse& ergebnisse, CAuswertDaten& jahr) {
        ergebnisse = e.ergebnisse;
        jahr = e.jahr;
    };
    leser.heizbedarf = [&](int m) { return e.heizbedarf[static_cast<size_t>(m)]; };
    leser.warmwasser = [&](std::array<float, 12>& kWh) { kWh = e.warmwasser; };
    leser.vorlauf = [&](int m) { return e.vorlauf[static_cast<size_t>(m)]; };
    leser.festeVorlauf = e.festeVorlauf;
    leser.solarProjekt = e.solarProjekt;
    Fuelle(chart, leser);
}

void CKelvoViewDlgLogik::Jahreswerte(const CAuswertDaten& jahr) {
    Schritt(u"KelvoViewDlg::Jahreswerte", [&] {
        // Each year figure becomes a whole-number text keyed by its control id.
        m_texte[kIdWPHeiz] = Zahl0(jahr.Feld(AF_WPWaermeHeiz));
        m_texte[kIdWPWW] = Zahl0(jahr.Feld(AF_WPWaermeWW));
        m_texte[kIdZweiterHeiz] = Zahl0(jahr.Feld(AF_ZweiterWEHeiz));
        m_texte[kIdZweiterWW] = Zahl0(jahr.Feld(AF_ZweiterWEWW));
        m_texte[kIdSolarHeiz] = Zahl0(jahr.Feld(AF_SolarHeiz));
        m_texte[kIdSolarWW] = Zahl0(jahr.Feld(AF_SolarWW));
        m_texte[kIdSolarErde] = Zahl0(jahr.SolarInsErdreich());
    });
}

void CKelvoViewDlgLogik::MomentanerHeizbedarf(CHMXChartModel& chart,
                                              const std::array<float, 12>& kW) {
    // The maximum and the list are reset before the step, so a failure leaves the list empty or
    // partial.
    m_maxHeizung = 0.0;
    m_zeilen.clear();
    Schritt(u"KelvoViewDlg::MomentanerHeizbedarf", [&] {
        bool irgendeiner = false;
        for (int m = 0; m < 12; ++m) {
            const float q = kW[static_cast<size_t>(m)];
            // m_heizung keeps each month's kWh, which hot water and solar stack on.
            float& h = m_heizung[static_cast<size_t>(m)];
            CVRMString zeile;
            // Example: a month at 0.005 kW gets no bar, h = 0 and the figure 0.0. A month at 4.0
            // kW gets a bar of 4.0 × kStundenJeMonat kWh and the list figure 4.0.
            if (q <= kMindestBedarf) {
                h = 0.0f;
                chart.SetData(kHeizung, m, kKeinWert);
                zeile = MonatsZeile(m, 0.0f);
            } else {
                h = q * kStundenJeMonat;
                chart.SetData(kHeizung, m, h);
                zeile = MonatsZeile(m, q);
                m_maxHeizung = std::max(m_maxHeizung, static_cast<double>(h));
                irgendeiner = true;
            }
            // Exactly one line per month, twelve in all, in month order.
            m_zeilen.push_back(zeile);
        }
        // The legend appears only if at least one month has a bar.
        chart.SetLegend(kHeizung, irgendeiner ? Text(kLegendeHeizung) : CVRMString());
    });
}

void CKelvoViewDlgLogik::MonatlicherWWbedarf(CHMXChartModel& chart,
                                             const std::array<float, 12>& kWh) {
    m_maxWarmwasser = 0.0;
    Schritt(u"KelvoViewDlg::MonatlicherWWbedarf", [&] {
        // m_warmwasser keeps every month's value, including those below the threshold, for
        // stacking the solar bars.
        m_warmwasser = kWh;
        bool irgendeiner = false;
        for (int m = 0; m < 12; ++m) {
            const float w = kWh[static_cast<size_t>(m)];
            if (w <= kMindestBedarf) {
                chart.SetData(kWarmwasser, m, kKeinWert);
                continue;
            }
            const float h = m_heizung[static_cast<size_t>(m)];
            // When stacked, the hot-water bar ends at heating plus hot water, so it shows above
            // the heating bar.
            chart.SetData(kWarmwasser, m, gestapelt ? h + w : w);
            // The maximum is of hot water alone; GetMaxY adds the heating maximum when stacking.
            m_maxWarmwasser = std::max(m_maxWarmwasser, static_cast<double>(w));
            irgendeiner = true;
        }
        chart.SetLegend(kWarmwasser, irgendeiner ? Text(kLegendeWW) : CVRMString());
    });
}

// Appends each month's flow temperature to its list line. With the formats in use, "Jan\t4.0"
// becomes "Jan\t4.0 kW (45.0°C)". A later call cuts the line at "(" and replaces only the
// temperature.
void CKelvoViewDlgLogik::MomentaneVorlaufTemp(const std::array<float, 12>& grad) {
    Schritt(u"KelvoViewDlg::MomentaneVorlaufTemp", [&] {
        // The loop is bounded by m_zeilen.size(), so if the heating step failed early there are
        // fewer or no lines to extend.
        for (size_t m = 0; m < m_zeilen.size() && m < 12; ++m) {
            CVRMString& zeile = m_zeilen[m];
            const double t = grad[m];
            const auto klammer = zeile.find(u'(');
            CVRMString neu;
            if (klammer == CVRMString::npos)
                neu.Format(kZeileMitTemp, zeile, t);
            else
                neu.Format(kZeileNeueTemp, CVRMString(zeile.substr(0, klammer)), t);
            zeile = neu;
        }
    });
}

// With a fixed flow temperature the gain is the single series ER_Reihe24. Otherwise it is the sum
// of three feed-in series and the two solar series. Each case keeps its own maximum for GetMaxY.
void CKelvoViewDlgLogik::MonatlicherSolarGewinn(CHMXChartModel& chart, const CKelvoErgebnisse& e,
                                                bool fest) {
    m_maxSolar = m_maxSolarFest = 0.0;
    Schritt(u"KelvoViewDlg::MonatlicherSolarGewinn", [&] {
        bool irgendeiner = false;
        for (int m = 0; m < 12; ++m) {
            const auto i = static_cast<size_t>(m);
            double wert = 0.0;
            if (fest) {
                wert = e.Reihe(ER_Reihe24)[i];
                m_maxSolarFest = std::max(m_maxSolarFest, wert);
            } else {
                wert = static_cast<double>(e.Reihe(ER_EinspeisungWP)[i]) + e.Reihe(ER_Einspeisung2)[i] +
                       e.Reihe(ER_Einspeisung1)[i] + e.Reihe(ER_SolarHeiz)[i] + e.Reihe(ER_SolarWW)[i];
                m_maxSolar = std::max(m_maxSolar, wert);
            }
            if (wert <= kMindestSolar) {
                chart.SetData(kSolar, m, kKeinWert);
                continue;
            }
            // When stacked, the solar bar ends above the month's heating plus hot water.
            chart.SetData(kSolar, m,
                          gestapelt ? m_heizung[i] + m_warmwasser[i] + wert : wert);
            irgendeiner = true;
        }
        chart.SetLegend(kSolar, irgendeiner ? Text(kLegendeSolar) : CVRMString());
    });
}

// Example: heating max 3000, hot water max 500 and solar max 200 give 3700 when stacked, and the
// largest of the three, 3000, when not. The solar maximum counts only with a fixed flow
// temperature or in a solar project.
double CKelvoViewDlgLogik::GetMaxY(bool fest, bool solarProjekt) const {
    double y = gestapelt ? m_maxHeizung + m_maxWarmwasser : std::max(m_maxHeizung, m_maxWarmwasser);
    const auto dazu = [&](double solar) { y = gestapelt ? y + solar : std::max(y, solar); };
    if (fest)
        dazu(m_maxSolarFest);
    else if (solarProjekt)
        dazu(m_maxSolar);
    return y;
}

void CKelvoViewDlgLogik::SkaliereY(CHMXChartModel& chart, bool fest, bool solarProjekt) const {
    // The value axis always starts at 0 and reaches the stacked or largest maximum.
    ergebnisgrafik::SkaliereY(chart, 0.0, GetMaxY(fest, solarProjekt), true);
}
