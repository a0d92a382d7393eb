/*
 * Paints the chart model into the window. onPaint runs layout and drawing with m_bImPaint set, so
 * that Fehler throws a ZeichenFehler instead of reporting; on such a failure only background and
 * title are drawn, and the error is shown once, after the paint. LayoutUndPaint selects the
 * fresh-context font, and CalcLayout measures labels, numbers and the axis title with the draw
 * context to build m_layout. Paint then draws each part in a fixed order. The Draw methods only
 * pick pens, brushes, fonts and text flags; every position comes from m_layout. Font heights left
 * unset are computed from the layout and written back into the model.
 */
#include "controls/chart/HMXChart.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/DrawContext.h"

namespace {

constexpr ui::ColourRef kSchwarz{0x000000};
constexpr int kNormaleSchrift = 400;
constexpr int kTitelSchrift = 600;
// The Y-scale font when none is set, also used for the value labels of vertical bars.
constexpr int kYScaleSchrift = 13;

ui::Rect R(const ChartRect& r) { return {r.left, r.top, r.right, r.bottom}; }
ui::Point P(ChartPunkt p) { return {p.x, p.y}; }

ui::FontSpec Schrift(int hoehe, int gewicht) {
    ui::FontSpec f;
    f.height = hoehe;
    f.weight = gewicht;
    f.face = u"Arial";
    return f;
}

// The font a fresh device context of the desktop holds (its bold "System" font, 16 pixels
// high). The layout measures labels and numbers with whatever the context holds, and the
// scales are sized for that font; the layer's fresh contexts hold a smaller one.
ui::FontSpec FrischeSchrift() {
    ui::FontSpec f;
    f.height = 16;
    f.weight = 700;
    return f;
}

// A set font height, or the one computed from the layout, which is kept from then on.
template <class Setzer>
int Hoehe(int gesetzt, int berechnet, Setzer setze) {
    // A height of 0 or below counts as unset. For example, with gesetzt 0 and berechnet 18,
    // setze(18) is called and 18 is returned.
    if (gesetzt >= 1) return gesetzt;
    setze(berechnet);
    return berechnet;
}

CVRMString Zahl(double wert) {
    CVRMString text;
    text.Format(textid::kFormatFloat0, wert);
    return text;
}

void Text(ui::DrawContext& dc, const CVRMString& text, const ChartRect& zelle, unsigned flags) {
    ui::Rect r = R(zelle);
    // Every chart text is drawn on a single line, whatever flags the caller passes.
    dc.drawText(text, r, flags | ui::dt::SingleLine);
}

}  // namespace

CHMXChart::CHMXChart(QWidget* parent) : ui::WindowOf<QWidget>(parent) {}

void CHMXChart::Redraw() {
    // The parent is updated as well as the chart's own area.
    invalidate();
    if (auto* eltern = parentWidget()) eltern->update();
}

void CHMXChart::ChooseBkColor() {
    // A cancelled dialog returns no colour and leaves the background as it was.
    if (const auto farbe = ui::CommonDialogs::colour(ui::ColourRef{GetBkColor()}))
        SetBkColor(farbe->value);
}

void CHMXChart::onPaint(ui::DrawContext& dc) {
    std::optional<ZeichenFehler> fehler;
    {
        // The rollback restores the flag when the scope ends, even when a ZeichenFehler leaves
        // LayoutUndPaint, so error boxes outside painting are never held back.
        const QScopedValueRollback<bool> imPaint(m_bImPaint, true);
        try {
            LayoutUndPaint(dc);
        } catch (const ZeichenFehler& f) {
            // The error is copied out so that the flag is already reset when PaintOhneDaten draws.
            fehler = f;
        }
    }
    if (!fehler) {
        // A successful paint rearms the report, so the next failure is shown again.
        m_bFehlerGemeldet = false;
        return;
    }
    // This layout gets only the client rectangle: every measured width and height stays 0.
    PaintOhneDaten(dc);
    MeldeEinmal(*fehler);
}

void CHMXChart::Fehler(unsigned textId, const char16_t* ort) {
    if (m_bImPaint) throw ZeichenFehler{textId, ort};
    vrmcore::ReportError(textId, ort);
}

void CHMXChart::PaintOhneDaten(ui::DrawContext& dc) {
    ui::DcState zustand(dc);
    ChartMasse masse;
    const ui::Rect c = clientRect();
    masse.client = {c.left, c.top, c.right, c.bottom};
    m_layout = ChartLayout(*this, masse);
    DrawBackground(dc);
    DrawTitle(dc);
}

void CHMXChart::MeldeEinmal(const ZeichenFehler& fehler) {
    // std::exchange returns the previous value, so only the first failure after a successful paint
    // shows a box.
    if (std::exchange(m_bFehlerGemeldet, true)) return;
    // The queued call runs after the paint handler has returned, not while it paints.
    QMetaObject::invokeMethod(
        this, [fehler] { vrmcore::ShowErrorBox(fehler.textId, fehler.ort); }, Qt::QueuedConnection);
}

void CHMXChart::LayoutUndPaint(ui::DrawContext& dc) {
    ui::DcState zustand(dc);
    // Labels and numbers are measured in this font in CalcLayout. RenderImage comes through here
    // too, so the off-screen picture is laid out like the screen.
    dc.selectFont(FrischeSchrift());
    CalcLayout(dc);
    Paint(dc);
}

void CHMXChart::CalcLayout(ui::DrawContext& dc) {
    ChartMasse masse;
    const ui::Rect c = clientRect();
    masse.client = {c.left, c.top, c.right, c.bottom};
    // A range that cannot be found stops the whole paint through Fehler, with text id 0.
    if (!BestimmeWertebereich()) Fehler(0, u"");
    for (const auto& label : GetXScaleLabels())
        masse.breitestesLabel = std::max(masse.breitestesLabel, dc.textExtent(label).cx);
    // The widest number is taken to be the larger absolute limit. With yMin -250 and yMax 40 the
    // text "250" is measured.
    const CVRMString breitesteZahl = Zahl(std::max(std::fabs(GetYMin()), std::fabs(GetYMax())));
    masse.breitesteZahl = dc.textExtent(breitesteZahl).cx;
    // The axis title above the graph and the top Y number, whose centre sits on the graph's
    // top line, are measured in the Y-scale font they are drawn in.
    ui::DcState zustand(dc);
    const int yHoehe = GetYScaleFontSize() >= 1 ? GetYScaleFontSize() : kYScaleSchrift;
    dc.selectFont(Schrift(yHoehe, kNormaleSchrift));
    // An orientation other than 0 is the normal one, and there the Y-axis title sits above the
    // graph.
    const CVRMString& achsentitel = GetOrientation() != 0 ? GetYAxisTitle() : GetXAxisTitle();
    if (!achsentitel.empty()) masse.achsentitelHoehe = dc.textExtent(achsentitel).cy;
    // This applies only in the normal orientation with a visible Y scale that has divisions. Text
    // 16 high in a 13-pixel font gives 16 - 6 = 10, never less than 0.
    if (GetOrientation() != 0 && GetShowYScale() && GetYDivisions() > 0)
        masse.zahlUeberstand = std::max(0, dc.textExtent(breitesteZahl).cy - yHoehe / 2);
    // Every Draw method that follows reads this layout, so it must be rebuilt before Paint.
    m_layout = ChartLayout(*this, masse);
}

void CHMXChart::Paint(ui::DrawContext& dc) {
    DrawBackground(dc);
    DrawTitle(dc);
    // A window too small for a data area gets its background and title only.
    if (!m_layout.Zeichenbar()) return;
    // Grid, zero line and axes go down before the scales and series, which are drawn over them.
    DrawGrid(dc);
    DrawZeroLine(dc);
    DrawAxes(dc);
    DrawYScale(dc);
    DrawXScale(dc);
    DrawLegend(dc);
    DrawDatasets(dc);
}

void CHMXChart::DrawBackground(ui::DrawContext& dc) {
    ui::DcState zustand(dc);
    dc.selectBrush(ui::Brush::solid(ui::ColourRef{GetBkColor()}));
    // The rectangle covers the whole client area and is drawn with the pen the context currently
    // holds.
    dc.rectangle(R(m_layout.client));
}

void CHMXChart::DrawTitle(ui::DrawContext& dc) {
    if (GetTitle().empty()) return;
    ui::DcState zustand(dc);
    const int hoehe = Hoehe(GetTitleFontSize(), m_layout.TitelSchrift(),
                            [this](int h) { SetTitleFontSize(h); });
    dc.selectFont(Schrift(hoehe, kTitelSchrift));
    dc.setBackColour(ui::ColourRef{GetBkColor()});
    Text(dc, GetTitle(), m_layout.titel, ui::dt::Center | ui::dt::VCenter);
}

void CHMXChart::DrawGrid(ui::DrawContext& dc) {
    // Only the value 1 turns a grid on.
    if (GetVertGrid() == 1) DrawVertGridLines(dc);
    if (GetHorzGrid() == 1) DrawHorzGridLines(dc);
}

void CHMXChart::DrawHorzGridLines(ui::DrawContext& dc) {
    ui::DcState zustand(dc);
    // Horizontal grid lines are dotted, vertical ones solid.
    dc.selectPen({ui::PenStyle::Dot, 1, kSchwarz});
    dc.selectBrush(ui::Brush::solid(kSchwarz));
    dc.setBackColour(ui::ColourRef{GetBkColor()});
    for (const auto& linie : m_layout.HorizontaleGitterlinien(GetYDivisions())) {
        dc.moveTo(P(linie.von));
        dc.lineTo(P(linie.bis));
    }
}

void CHMXChart::DrawVertGridLines(ui::DrawContext& dc) {
    ui::DcState zustand(dc);
    dc.selectPen({ui::PenStyle::Solid, 1, kSchwarz});
    dc.setBackColour(ui::ColourRef{GetBkColor()});
    // One vertical line per shown X label step.
    for (const auto& linie : m_layout.VertikaleGitterlinien(GetXLabelStep())) {
        dc.moveTo(P(linie.von));
        dc.lineTo(P(linie.bis));
    }
}

void CHMXChart::DrawZeroLine(ui::DrawContext& dc) {
    // The zero line is drawn only when it is enabled and the range reaches down to 0 or below.
    if (!GetZeroLine() || !m_layout.MitNulllinie()) return;
    ui::DcState zustand(dc);
    dc.selectPen({ui::PenStyle::Solid, 1, kSchwarz});
    const auto linie = m_layout.Nulllinie();
    dc.moveTo(P(linie.von));
    dc.lineTo(P(linie.bis));
}

void CHMXChart::DrawAxes(ui::DrawContext& dc) {
    const auto& y = m_layout.yScale;
    const auto& x = m_layout.xScale;
    // The axes use the context's current pen and lie on the inner edges of the scale rectangles:
    // the Y axis on the Y scale's right edge, the X axis on the X scale's top edge.
    dc.moveTo({y.right, y.bottom});
    dc.lineTo({y.right, y.top});
    dc.moveTo({x.left, x.top});
    dc.lineTo({x.right, x.top});
}

void CHMXChart::DrawYScale(ui::DrawContext& dc) {
    const int n = GetYDivisions();
    // No numbers are drawn with 0 divisions, which also keeps the division by n below from being
    // reached.
    if (!GetShowYScale() || n <= 0) return;
    ui::DcState zustand(dc);
    // The unset Y-scale height is fixed at 13 rather than taken from the layout, and is stored
    // into the model.
    const int hoehe = Hoehe(GetYScaleFontSize(), kYScaleSchrift,
                            [this](int h) { SetYScaleFontSize(h); });
    dc.setBackMode(ui::BkMode::Transparent);
    dc.selectFont(Schrift(hoehe, kNormaleSchrift));
    dc.setTextColour(kSchwarz);
    const double bereich = m_layout.Bereich();
    // There are n+1 evenly spaced numbers. With yMin 0, yMax 100 and n 4 they are 0, 25, 50, 75
    // and 100.
    for (int k = 0; k <= n; ++k) {
        const CVRMString text = Zahl(m_layout.yMin + k * bereich / n);
        if (m_layout.normal)
            Text(dc, text, m_layout.YZahlZelle(k, n, hoehe), ui::dt::Right | ui::dt::Bottom);
        else
            Text(dc, text, m_layout.YZahlZelleQuer(k, n, dc.textExtent(text).cx),
                 ui::dt::Left);
    }
    if (m_layout.normal) {
        if (!GetYAxisTitle().empty()) Text(dc, GetYAxisTitle(), m_layout.achsentitel, ui::dt::Left);
    } else if (!GetXAxisTitle().empty()) {
        Text(dc, GetXAxisTitle(), m_layout.achsentitel, ui::dt::Left | ui::dt::Bottom);
    }
}

void CHMXChart::DrawXScale(ui::DrawContext& dc) {
    const auto& labels = GetXScaleLabels();
    const int anzahl = labels.GetSize();
    if (anzahl == 0) return;
    ui::DcState zustand(dc);
    const int hoehe = Hoehe(GetXScaleFontSize(), m_layout.XScaleSchrift(anzahl),
                            [this](int h) { SetXScaleFontSize(h); });
    dc.setBackMode(ui::BkMode::Transparent);
    dc.selectFont(Schrift(hoehe, kNormaleSchrift));
    dc.setTextColour(kSchwarz);
    const int schritt = GetXLabelStep();
    // Only every schritt-th label is drawn. SetXLabelStep keeps the step at 1 or more, so the loop
    // always advances.
    for (int i = 0; i < anzahl; i += schritt) {
        const auto zelle = m_layout.XLabelZelle(i, schritt, anzahl);
        if (m_layout.normal)
            Text(dc, labels[i], zelle, schritt == 1 ? ui::dt::Center : ui::dt::Left);
        else
            Text(dc, labels[i] + u" ", zelle, ui::dt::Right | ui::dt::VCenter);
    }
    const CVRMString& titel = m_layout.normal ? GetXAxisTitle() : GetYAxisTitle();
    // The axis title sits at the bottom right of the whole X-scale rectangle.
    if (!titel.empty()) Text(dc, titel, m_layout.xScale, ui::dt::Right | ui::dt::Bottom);
}

void CHMXChart::DrawLegend(ui::DrawContext& dc) {
    const int n = GetMaxDataset();
    if (!GetShowLegend() || n < 1) return;
    ui::DcState zustand(dc);
    // The result is dropped: the call only stores a computed height when none is set, which
    // LegendenSchrift then reads.
    Hoehe(GetLegendFontSize(), m_layout.LegendeSchrift(), [this](int h) { SetLegendFontSize(h); });
    dc.selectFont(LegendenSchrift());
    dc.setBackMode(ui::BkMode::Transparent);
    const std::vector<ChartRect> zellen = LegendenZellen(dc);
    for (int j = 0; j < n; ++j) {
        const auto& serie = GetDataset(j);
        // Each legend text takes its series' pen colour.
        dc.setTextColour(ui::ColourRef{serie.GetPenColor()});
        Text(dc, serie.GetLegend(), zellen[static_cast<size_t>(j)], ui::dt::Center | ui::dt::VCenter);
    }
}

ui::FontSpec CHMXChart::LegendenSchrift() const {
    // The same choice as Hoehe, but nothing is stored.
    const int hoehe = GetLegendFontSize() >= 1 ? GetLegendFontSize() : m_layout.LegendeSchrift();
    return Schrift(hoehe, kNormaleSchrift);
}

std::vector<ChartRect> CHMXChart::LegendenZellen(ui::DrawContext& dc) const {
    ui::DcState zustand(dc);
    dc.selectFont(LegendenSchrift());
    std::vector<int> breiten;
    for (int j = 0; j < GetMaxDataset(); ++j) {
        const CVRMString& text = GetDataset(j).GetLegend();
        // An empty legend text counts as 0 pixels wide.
        breiten.push_back(text.empty() ? 0 : dc.textExtent(text).cx);
    }
    return m_layout.LegendeZellen(breiten);
}

void CHMXChart::DrawDatasets(ui::DrawContext& dc) {
    // Series are drawn from last to first, so series 0 ends up on top.
    for (int ds = kChartSerien - 1; ds >= 0; --ds) DrawDataset(dc, ds);
}

void CHMXChart::DrawDataset(ui::DrawContext& dc, int ds) {
    const CHMXDataset& serie = GetDataset(ds);
    double min = 0.0, max = 0.0;
    // A series without valid values is skipped.
    if (!serie.GetMinMax(min, max) || min == kKeinWert) return;
    ui::DcState zustand(dc);
    // An unknown style draws nothing.
    switch (serie.GetStyle()) {
        case kStilLinie: DrawLine(dc, serie); break;
        case kStilBalken: DrawBars(dc, serie, ds); break;
        case kStilFlaeche: DrawArea(dc, serie); break;
        case kStilQuerbalken: DrawHBars(dc, serie, ds); break;
        default: break;
    }
}

void CHMXChart::DrawLine(ui::DrawContext& dc, const CHMXDataset& serie) {
    const ui::ColourRef farbe{serie.GetPenColor()};
    dc.selectPen({ui::PenStyle::Solid, serie.GetDrawSize(), farbe});
    dc.selectBrush(ui::Brush::solid(farbe));
    const auto punkte = m_layout.LinienPunkte(serie);
    dc.moveTo(P(punkte.front()));
    for (std::size_t i = 1; i < punkte.size(); ++i) dc.lineTo(P(punkte[i]));
    // Marker 0 means the line alone.
    if (serie.GetMarker() == 0) return;
    // The marker size is twice the pen width; a draw size of 3 gives 6.
    const int s = 2 * serie.GetDrawSize();
    for (const auto& p : punkte) {
        ChartMarker form;
        // A marker outside 1 to 4 raises an error, which during a paint aborts the whole paint.
        if (!ChartLayout::Marker(serie.GetMarker(), p, s, form))
            Fehler(textid::kChartFehler, u"DrawDataset");
        if (form.kreis) {
            dc.ellipse(R(form.box));
            continue;
        }
        std::vector<ui::Point> ecken;
        for (const auto& e : form.ecken) ecken.push_back(P(e));
        dc.polygon(ecken);
    }
}

void CHMXChart::DrawBars(ui::DrawContext& dc, const CHMXDataset& serie, int ds) {
    const ui::ColourRef farbe{serie.GetPenColor()};
    dc.selectPen({ui::PenStyle::Solid, 1, farbe});
    dc.selectBrush(ui::Brush::solid(farbe));
    // Bar value labels use the Y-scale font, with 13 when none is set.
    dc.selectFont(Schrift(GetYScaleFontSize() >= 1 ? GetYScaleFontSize() : kYScaleSchrift,
                          kNormaleSchrift));
    for (const auto& balken :
         m_layout.Balken(serie, ds, CountBarDatasets(), GetBarsOverlap() != 0)) {
        dc.rectangle(R(balken.rect));
        // On bar series, marker 2 means "show the value above the bar".
        if (serie.GetMarker() == 2)
            Text(dc, Zahl(balken.wert), balken.beschriftung, ui::dt::Center | ui::dt::VCenter);
    }
}

void CHMXChart::DrawHBars(ui::DrawContext& dc, const CHMXDataset& serie, int ds) {
    const ui::ColourRef farbe{serie.GetPenColor()};
    dc.selectPen({ui::PenStyle::Solid, 1, farbe});
    dc.selectBrush(ui::Brush::solid(farbe));
    // Horizontal bar labels use the X-scale font, computed from the label count when unset.
    dc.selectFont(Schrift(GetXScaleFontSize() >= 1 ? GetXScaleFontSize()
                                                   : m_layout.XScaleSchrift(GetXScaleLabels().GetSize()),
                          kNormaleSchrift));
    for (const auto& balken :
         m_layout.Querbalken(serie, ds, CountHBarDatasets(), GetBarsOverlap() != 0)) {
        dc.rectangle(R(balken.rect));
        if (serie.GetMarker() == 2)
            Text(dc, Zahl(balken.wert), balken.beschriftung,
                 (balken.wert > 0.0 ? ui::dt::Left : ui::dt::Right) | ui::dt::VCenter);
    }
}

void CHMXChart::DrawArea(ui::DrawContext& dc, const CHMXDataset& serie) {
    const ui::ColourRef farbe{serie.GetPenColor()};
    dc.selectPen({ui::PenStyle::Solid, 1, farbe});
    dc.selectBrush(ui::Brush::solid(farbe));
    std::vector<ui::Point> umriss;
    // The outline from the layout is already closed along the baseline, so one polygon fills the
    // area.
    for (const auto& p : m_layout.Flaeche(serie)) umriss.push_back(P(p));
    dc.polygon(umriss);
}
