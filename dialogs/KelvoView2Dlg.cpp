/*
 * Builds and fills the heat-source results window. It registers its control layout once and sizes
 * the window for one or two sources. It then gathers the document's evaluation and source settings
 * into an SQuellErgebnisse, hands them to CKelvoView2DlgLogik, and writes the labels, means and
 * chart datasets it derives back into the controls. onInitDialog sets m_zweiQuellen first, because
 * chart setup, window size, the second pass and which controls stay visible all depend on it.
 * UpdateBerechnungen must run before UpdateBerechnungen2, since the second pass reuses the series
 * and settings stored by the first. A failure in either pass puts "?" into that source's value
 * fields and raises an error.
 */
#include "dialogs/KelvoView2Dlg.h"

#include <QApplication>
#include <QListWidget>
#include <QStyle>

#include "app/doc/KelvoDoc.h"
#include "controls/chart/HMXChart.h"
#include "dialogs/DlgTexte.h"
#include "dialogs/ErgebnisFenster.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/OptionIds.h"
#include "model/errors/Fehler.h"
#include "platform/format/Format.h"
#include "platform/ui/Desktop.h"
#include "controls/small/EnablerDisabler.h"
#include "core/text/TextIdConstants.h"

namespace {

using K = ui::ControlKind;
using L = CKelvoView2DlgLogik;

constexpr unsigned kTitel = 3336;          // "Results for heat source"
constexpr unsigned kAbgebrochen = 3522;      // "Calculation aborted"
constexpr unsigned kWinterMittel1 = 5048;    // "Average value Oct - Apr [°C]"
// Text id of the second source's winter-mean label; that label is hidden again when there is only
// one source.
constexpr unsigned kWinterMittel2 = 5051;
constexpr int kSoleWP = 0;  // heat-pump medium kind whose brine runs with the evaporator spread

// Converts the model's UTF-16 string type into a QString for the Qt widgets.
QString Qt16(const CVRMString& text) { return QString::fromStdU16String(text); }

// Formats a temperature with one decimal, e.g. 4.0f gives "4.0".
QString Zahl1(float wert) { return Qt16(platform::format(u"%.1f", static_cast<double>(wert))); }

}  // namespace

void RegistriereKelvoView2DlgVorlage() {
    // The early return means each later construction finds the template under kIDD and registers
    // nothing.
    if (ui::findDialogTemplate(CKelvoView2Dlg::kIDD)) return;
    // Adds one text row: a label from x 10 to 200 and its value from 205 to 262, both 9 units tall
    // starting at y.
    const auto zeile = [](std::vector<ui::ControlSpec>& c, int label, int wert, int y) {
        c.push_back({label, K::Static, {10, y, 200, y + 9}});
        c.push_back({wert, K::Static, {205, y, 262, y + 9}});
    };
    // Chart 1 fills the upper block and chart 2 the lower block (y 197 to 350). The list and its
    // label start hidden; the Reynolds fields and the help button are hidden later in
    // onInitDialog.
    std::vector<ui::ControlSpec> c = {
        ergebnisfenster::ChartSpec(L::kIdChart1, {5, 5, 267, 158}),
        ergebnisfenster::ChartSpec(L::kIdChart2, {5, 197, 267, 350}),
        {L::kIdListeLabel, K::Static, {5, 360, 60, 369}, 0, u"", ui::cs::Hidden},
        {L::kIdListe, K::List, {60, 360, 130, 378}, 0, u"", ui::cs::Hidden},
        {L::kIdReynoldsLabel1, K::Static, {135, 360, 180, 369}},
        {L::kIdReynolds1, K::Static, {180, 360, 200, 369}},
        {L::kIdReynoldsLabel2, K::Static, {200, 360, 240, 369}},
        {L::kIdReynolds2, K::Static, {240, 360, 262, 369}},
        {L::kIdHilfe, K::Button, {215, 365, 267, 378}},
    };
    // Source 1's rows sit just under chart 1 (y 163 and 176) and source 2's rows under chart 2 (y
    // 355 and 368), so the upper part of the layout holds everything for source 1.
    zeile(c, L::kIdLabel1, L::kIdMittel1, 163);
    zeile(c, L::kIdLabelWinter1, L::kIdWinter1, 176);
    zeile(c, L::kIdLabel2, L::kIdMittel2, 355);
    zeile(c, L::kIdLabelWinter2, L::kIdWinter2, 368);
    // The window is 272 by 383 units; the German title given here is replaced in onInitDialog.
    ui::registerDialogTemplate({CKelvoView2Dlg::kIDD, {272, 383}, 0, u"W\u00e4rmequellenergebnisse", c});
}

CKelvoView2Dlg::CKelvoView2Dlg(CKelvoDoc& dokument, QWidget* parent)
    : CHilfeDlg(kIDD, u"wqergs", parent), m_dokument(dokument) {
    // Runs on every construction; after the first call it returns at once.
    RegistriereKelvoView2DlgVorlage();
}

// Sets up a chart's three line datasets with colours read from the options. A missing chart
// control raises kKeinChart rather than leaving the chart unconfigured.
void CKelvoView2Dlg::InitChart(int id) {
    CHMXChart* chart = ergebnisfenster::Chart(this, id);
    if (!chart) ThrowFehler(ergebnisfenster::kKeinChart, nullptr);
    SQuellFarben farben;
    farben.hintergrund = ergebnisfenster::Farbe(OPT_COLOR_BKGND_QUELLE);
    farben.ungestoert = ergebnisfenster::Farbe(OPT_COLOR_QTEMP_U);
    farben.resultierend = ergebnisfenster::Farbe(OPT_COLOR_QTEMP_G);
    farben.sole = ergebnisfenster::Farbe(OPT_COLOR_STEMP);
    L::InitChart(*chart, farben);
}

bool CKelvoView2Dlg::onInitDialog() {
    CKombiWQuelle2& kombi = m_dokument.KombiWQuelle();
    // Two sources count only when the combination is valid and holds more than one source; every
    // later step branches on this flag.
    m_zweiQuellen = kombi.IstGueltig() && kombi.GetAnzahlWQuellen() > 1;
    InitChart(L::kIdChart1);
    if (!m_zweiQuellen) {
        // With one source the window is widened by one scroll-bar width plus one pixel and fixed
        // at half its height, which leaves the upper block for source 1.
        const int breite = width() + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1;
        setFixedSize(breite, height() / 2);
    } else {
        // Chart 2 is configured only when there are two sources.
        InitChart(L::kIdChart2);
    }
    setWindowTitle(Qt16(m_dokument.GetPathName()) + QStringLiteral(" - ") + DlgText(kTitel));
    // The order matters: UpdateBerechnungen stores the series in m_logik that UpdateBerechnungen2
    // reads. The second call returns at once when there is one source.
    UpdateBerechnungen();
    UpdateBerechnungen2();
    // Hides every control of the second source when only one exists.
    if (!m_zweiQuellen)
        for (int id : {L::kIdChart2, L::kIdLabel2, L::kIdMittel2, L::kIdLabelWinter2, L::kIdWinter2,
                       L::kIdReynoldsLabel2, L::kIdReynolds2})
            ShowDlgItem(this, id, false);
    SetzeDlgTexte(*this, {{L::kIdLabelWinter1, kWinterMittel1}, {L::kIdLabelWinter2, kWinterMittel2},
                          {L::kIdHilfe, 5178}});
    // These controls are hidden in every case.
    for (int id : {L::kIdReynolds1, L::kIdReynoldsLabel1, L::kIdReynolds2, L::kIdReynoldsLabel2,
                   L::kIdListeLabel, L::kIdHilfe})
        ShowDlgItem(this, id, false);
    return true;
}

void CKelvoView2Dlg::UpdateBerechnungen() {
    ui::WaitCursor warten;
    try {
        SQuellErgebnisse e;
        // Runs the document's evaluation once; every series the logic uses comes from
        // e.ergebnisse.
        m_dokument.RunAuswertung(e.ergebnisse, 0, 0.0f);
        CWPumpe2& wp = m_dokument.WPumpe();
        // -1 marks a heat pump that is not valid. It matches neither kSoleWP here nor the
        // direct-evaporator kind in the logic.
        e.wpMedium = wp.IstGueltig() ? wp.GetWert(ID_MedienTyp).GetIntVal() : -1;
        // Only a valid brine heat pump gets a spread. Otherwise it stays 0 and the brine series is
        // used as calculated.
        if (wp.IstGueltig() && e.wpMedium == kSoleWP)
            e.spreizung = m_dokument.Projekt().GetWert(ID_TempDiffVerdampf2).GetFloatVal();
        e.zweiQuellen = m_zweiQuellen;
        // Index 1 is the source shown first; with two sources the second one shown is read from
        // index 0.
        CWQuelle2* erste = m_dokument.GetWQuelle(1);
        if (!erste) ThrowFehler(textid::kDatenFehlen, u"CKelvoView2Dlg::UpdateBerechnungen");
        e.art1 = erste->GetWert(ID_QuellMediumIdx).GetIntVal();
        e.zwischenkreis1 = erste->GetWert(ID_ZwkWt).GetBoolVal();
        e.zwischenkreisAbzug = m_dokument.Projekt().GetWert(ID_ZKWTV2).GetUIntVal();
        if (m_zweiQuellen)
            e.art2 = m_dokument.GetWQuelle(0)->GetWert(ID_QuellMediumIdx).GetIntVal();
        // Stores e in the logic, prepares the series, and works out the label and means of source
        // 1.
        m_logik.UpdateBerechnungen(e);
        ui::setChildText(this, L::kIdLabel1, DlgText(m_logik.Mittel1().label).toStdU16String());
        ui::setChildText(this, L::kIdMittel1, Zahl1(m_logik.Mittel1().jahr).toStdU16String());
        ui::setChildText(this, L::kIdWinter1, Zahl1(m_logik.Mittel1().winter).toStdU16String());
        // UpdateChart1 also sets the value axis that UpdateChart2 later copies, so chart 1 must be
        // filled first.
        if (CHMXChart* chart = ergebnisfenster::Chart(this, L::kIdChart1)) {
            m_logik.UpdateChart1(*chart);
            chart->Redraw();
        }
        if (auto* liste = qobject_cast<QListWidget*>(ui::child(this, L::kIdListe))) {
            liste->clear();
            // One line for each month 0 to 11, showing the two power figures.
            for (int m = 0; m < 12; ++m) liste->addItem(Qt16(m_logik.ListenZeile(m)));
        }
    } catch (const std::exception&) {
        // Any failure puts "?" into source 1's value fields, then reports the aborted calculation
        // by throwing out of this method.
        for (int id : {L::kIdReynolds1, L::kIdMittel1, L::kIdWinter1}) ui::setChildText(this, id, u"?");
        ThrowFehler2(textid::kKeineErgebnisse, kAbgebrochen);
    }
}

void CKelvoView2Dlg::UpdateBerechnungen2() {
    // Second pass: the label, means and chart 2 of the second source, built from the state stored
    // by UpdateBerechnungen.
    if (!m_zweiQuellen) return;
    ui::WaitCursor warten;
    try {
        m_logik.UpdateBerechnungen2();
        ui::setChildText(this, L::kIdLabel2, DlgText(m_logik.Mittel2().label).toStdU16String());
        ui::setChildText(this, L::kIdMittel2, Zahl1(m_logik.Mittel2().jahr).toStdU16String());
        ui::setChildText(this, L::kIdWinter2, Zahl1(m_logik.Mittel2().winter).toStdU16String());
        CHMXChart* chart1 = ergebnisfenster::Chart(this, L::kIdChart1);
        // Chart 2 is filled only when both charts exist, because it copies chart 1's axis
        // settings.
        if (CHMXChart* chart = ergebnisfenster::Chart(this, L::kIdChart2); chart && chart1) {
            m_logik.UpdateChart2(*chart, *chart1);
            chart->Redraw();
        }
    } catch (const std::exception&) {
        // On failure only the second source's fields get "?", and the error is raised as in the
        // first pass.
        for (int id : {L::kIdReynolds2, L::kIdMittel2, L::kIdWinter2}) ui::setChildText(this, id, u"?");
        ThrowFehler2(textid::kKeineErgebnisse, kAbgebrochen);
    }
}

