/*
 * Computes a chart's pixel geometry from its model and from sizes the caller has measured. The
 * constructor divides the client rectangle once into title, axis title, y-scale, x-scale, legend
 * and data area. The other methods read those rectangles to place grid lines, number, label and
 * legend cells, line points, bars, areas and markers. The flag normal sets the orientation: when
 * it is set, values rise up the data area. When it is not, values run from left to right and the
 * points are stacked from the bottom.
 */
#include "controls/chart/ChartLayout.h"

#include <algorithm>

#include "platform/numbers/Numbers.h"

namespace {

using platform::toInt32;

// The largest automatic height of the X-scale font.
constexpr int kXScaleSchriftMax = 15;

// Half width and offset of a bar within its slot: centred when bars overlap, else the
// bars of the `anzahl` series of that style side by side.
struct SlotLage {
    int halbeBreite = 0;
    int versatz = 0;
};

// Example with a slot of 60, drawSize 2 and two series side by side: halbeBreite is 2*0.1*60/2 = 6
// and p is 30/3 = 10, so the offsets are 20 and 40. As 6 < 10, each offset gains -6 + (60 - 24)/2
// = 12, which puts the bar centres at 32 and 52 within the slot.
SlotLage BerechneSlotLage(double slot, int drawSize, int index, int anzahl, bool ueberlappen) {
    SlotLage lage;
    lage.halbeBreite = toInt32(drawSize * 0.1 * slot / 2.0);
    if (ueberlappen) {
        lage.versatz = toInt32(slot / 2.0);
        return lage;
    }
    const int c = std::max(anzahl, 1);
    const int p = toInt32((slot / 2.0) / (c + 1));
    lage.versatz = 2 * (index + 1) * p;
    if (lage.halbeBreite < p)
        lage.versatz += -lage.halbeBreite + toInt32((slot - 2.0 * c * lage.halbeBreite) / 2.0);
    return lage;
}

}  // namespace

ChartLayout::ChartLayout(const CHMXChartModel& chart, const ChartMasse& masse)
    : client(masse.client), normal(chart.GetOrientation() != 0), yMin(chart.GetYMin()),
      yMax(chart.GetYMax()) {
    // The margin on each side is an eightieth of the client size, e.g. 10 px for a width of 800.
    const int randX = client.Width() / 80;
    const int randY = client.Height() / 80;
    inner = {client.left + randX, client.top + randY, client.right - randX, client.bottom - randY};

    // This is a tenth of inner.bottom, an absolute coordinate rather than the inner height; the
    // title band is kept out of the graph only when the chart has a title.
    const int titelUnten = inner.bottom / 10;
    titel = {inner.left, inner.top, inner.right, titelUnten};
    const int oben = chart.GetTitle().empty() ? inner.top : titelUnten;
    achsentitel = {inner.left, oben, inner.right, oben + masse.achsentitelHoehe};
    const int graphOben = achsentitel.bottom + masse.zahlUeberstand;
    const int legendeHoehe = chart.GetShowLegend() ? inner.bottom / 10 : 0;
    graph = {inner.left, graphOben, inner.right, inner.bottom - legendeHoehe};

    // The 7 % width is overwritten on the next line by the widest number (normal) or the widest
    // label (turned). The 85 % height fixes the data area's bottom, which leaves the lowest 15 %
    // of the graph to the x-scale.
    yScale = {graph.left, graph.top, graph.left + graph.Width() * 7 / 100,
              graph.top + graph.Height() * 85 / 100};
    yScale.right = yScale.left + (normal ? masse.breitesteZahl : masse.breitestesLabel);

    legende = {yScale.right, graph.bottom, inner.right, inner.bottom};
    // When turned, the last number is centred on the right end, so half the widest number is kept
    // free there.
    const int xRechts = normal ? graph.right : graph.right - masse.breitesteZahl / 2;
    xScale = {yScale.right, yScale.bottom, xRechts, graph.bottom};
    daten = {yScale.right, graph.top, xRechts, yScale.bottom};
    punkte = chart.GetPointCount();
}

bool ChartLayout::Zeichenbar() const { return daten.Width() > 0 && daten.Height() > 0; }

double ChartLayout::Slot() const {
    return punkte > 0 ? static_cast<double>(daten.Width()) / punkte : 0.0;
}

// Example: with daten.bottom 500, a height of 400, yMin 0 and Bereich() 100, the value 25 lands at
// 500 - 100 = 400.
int ChartLayout::WertY(double wert) const {
    return daten.bottom - toInt32(daten.Height() * (wert - yMin) / Bereich());
}

// The value's share of the height is rounded to whole pixels first, then stretched by width over
// height, and placed one pixel right of the left edge.
int ChartLayout::WertX(double wert) const {
    const double h = daten.Height();
    const double breiteProHoehe = daten.Width() / h;
    return daten.left + 1 + toInt32(breiteProHoehe * toInt32(h * (wert - yMin) / Bereich()));
}

// Start and half slot are rounded separately: with a slot of 40, point 2 lands at left + 80 + 20.
int ChartLayout::PunktX(int i) const {
    const double w = Slot();
    return daten.left + toInt32(i * w) + toInt32(w / 2.0);
}

int ChartLayout::TitelSchrift() const { return titel.Height() * 5 / 7; }

// When turned, the labels stack along the y-scale and each gets 0.625 of its share: a scale 320
// high with 10 labels gives 20, which the cap lowers to 15.
int ChartLayout::XScaleSchrift(int labelAnzahl) const {
    const int hoehe = normal ? xScale.Height() * 5 / 9
                             : toInt32(static_cast<double>(yScale.Height()) /
                                       std::max(labelAnzahl, 1) * 0.625);
    return std::min(hoehe, kXScaleSchriftMax);
}

int ChartLayout::LegendeSchrift() const { return legende.Height() * 2 / 3; }

// Gives teilungen + 1 lines with both edges included, so 4 divisions give 5; the lines are
// horizontal when normal and vertical when turned.
std::vector<ChartLinie> ChartLayout::HorizontaleGitterlinien(int teilungen) const {
    std::vector<ChartLinie> linien;
    if (teilungen <= 0 || !Zeichenbar()) return linien;
    const double h = daten.Height();
    for (int k = 0; k <= teilungen; ++k) {
        const double anteil = h * k / teilungen;
        if (normal) {
            const int y = daten.bottom - toInt32(anteil);
            linien.push_back({{daten.left, y}, {daten.right, y}});
        } else {
            const int x = daten.left + toInt32(daten.Width() / h * anteil);
            linien.push_back({{x, daten.bottom}, {x, daten.top}});
        }
    }
    return linien;
}

// Draws a line through every schritt-th slot centre, treating a step below 1 as 1, then one
// closing line at the right edge, or at the top when turned.
std::vector<ChartLinie> ChartLayout::VertikaleGitterlinien(int schritt) const {
    std::vector<ChartLinie> linien;
    if (punkte <= 0 || !Zeichenbar()) return linien;
    schritt = std::max(schritt, 1);
    const double quer = static_cast<double>(daten.Height()) / punkte;
    for (int i = 0; i < punkte; i += schritt) {
        if (normal) {
            const int x = daten.left + toInt32((i + 0.5) * Slot());
            linien.push_back({{x, daten.top}, {x, daten.bottom}});
        } else {
            const int y = daten.bottom - toInt32((i + 0.5) * quer);
            linien.push_back({{daten.left, y}, {daten.right, y}});
        }
    }
    if (normal)
        linien.push_back({{daten.right, daten.top}, {daten.right, daten.bottom}});
    else
        linien.push_back({{daten.left, daten.top}, {daten.right, daten.top}});
    return linien;
}

ChartLinie ChartLayout::Nulllinie() const {
    const double h = daten.Height();
    const double anteil = -yMin * h / Bereich();
    if (normal) {
        const int y = daten.bottom - toInt32(anteil);
        return {{daten.left, y}, {daten.right, y}};
    }
    const int x = daten.left + toInt32(daten.Width() / h * anteil);
    return {{x, daten.bottom}, {x, daten.top}};
}

// Because yScale.bottom equals daten.bottom, the lower edge of cell k lies half a font height
// below grid line k.
ChartRect ChartLayout::YZahlZelle(int k, int n, int schrifthoehe) const {
    const double h = daten.Height();
    const double basis = yScale.bottom + schrifthoehe / 2.0;
    return {yScale.left, toInt32(basis - h * (k + 1) / n), yScale.right,
            toInt32(basis - h * k / n)};
}

ChartRect ChartLayout::YZahlZelleQuer(int k, int n, int textbreite) const {
    const double start = xScale.left - textbreite / 2.0;
    const double w = daten.Width();
    return {toInt32(start + w * k / n), xScale.top, toInt32(start + w * (k + 1) / n),
            xScale.bottom};
}

ChartRect ChartLayout::XLabelZelle(int i, int schritt, int anzahl) const {
    if (normal) {
        const double w = static_cast<double>(daten.Width()) / anzahl;
        return {xScale.left + toInt32(i * w), xScale.top, xScale.left + toInt32((i + schritt) * w),
                xScale.bottom};
    }
    const int h = daten.Height();
    return {yScale.left, yScale.bottom - h * (i + schritt) / anzahl, yScale.right,
            yScale.bottom - h * i / anzahl};
}

ChartRect ChartLayout::LegendeZelle(int j, int n) const {
    const int breite = legende.Width() / n;
    return {legende.left + j * breite, legende.top, legende.left + (j + 1) * breite,
            legende.bottom};
}

// If every width fits an equal share, the cells are equal. Otherwise each cell gets its own width
// plus an equal share of what is left, and the last cell reaches the right edge. Example: a legend
// 300 wide with widths 50, 180, 40 has a share of 100, which 180 exceeds. The sum is 270, so rest
// is 10 and the cells are 60, 190 and the last 50.
std::vector<ChartRect> ChartLayout::LegendeZellen(const std::vector<int>& breiten) const {
    const int n = static_cast<int>(breiten.size());
    std::vector<ChartRect> zellen;
    if (n == 0) return zellen;
    const bool gleichePassen =
        std::ranges::all_of(breiten, [&](int b) { return b <= legende.Width() / n; });
    if (gleichePassen) {
        for (int j = 0; j < n; ++j) zellen.push_back(LegendeZelle(j, n));
        return zellen;
    }
    int summe = 0;
    for (int b : breiten) summe += b;
    const int rest = (legende.Width() - summe) / n;
    int x = legende.left;
    for (int j = 0; j < n; ++j) {
        const int rechts = j == n - 1 ? legende.right : x + breiten[static_cast<size_t>(j)] + rest;
        zellen.push_back({x, legende.top, rechts, legende.bottom});
        x = rechts;
    }
    return zellen;
}

// Points holding kKeinWert are dropped, while the others keep the x of their own index.
std::vector<ChartPunkt> ChartLayout::LinienPunkte(const CHMXDataset& serie) const {
    std::vector<ChartPunkt> punkteListe;
    for (int i = 0; i < serie.GetSize(); ++i) {
        double wert = 0.0;
        serie.GetData(i, wert);
        if (wert != kKeinWert) punkteListe.push_back({PunktX(i), WertY(wert)});
    }
    return punkteListe;
}

// s is half the marker's size and y - s is up on screen, so 1 is a triangle with its tip up, 2 a
// square, 3 a circle in its box and 4 a diamond. Any other number leaves form empty and returns
// false.
bool ChartLayout::Marker(int marker, ChartPunkt p, int s, ChartMarker& form) {
    const int x = p.x, y = p.y;
    form = {};
    switch (marker) {
        case 1:
            form.ecken = {{x, y - s}, {x + s, y + s}, {x - s, y + s}};
            return true;
        case 2:
            form.ecken = {{x - s, y - s}, {x + s, y - s}, {x + s, y + s}, {x - s, y + s}};
            return true;
        case 3:
            form.kreis = true;
            form.box = {x - s, y - s, x + s, y + s};
            return true;
        case 4:
            form.ecken = {{x, y - s}, {x + s, y}, {x, y + s}, {x - s, y}};
            return true;
        default:
            return false;
    }
}

// Bars stand on zero unless the whole range lies above it, in which case they stand on yMin;
// BasisNegativ does the same with yMax for a range wholly below zero.
double ChartLayout::BasisPositiv() const { return yMin > 0.0 ? yMin : 0.0; }

double ChartLayout::BasisNegativ() const { return yMax < 0.0 ? yMax : 0.0; }

// Each bar is at least one pixel wide. A positive value rises from the base with a label box 20
// high above it; zero and negative values hang from their base with the label box below.
std::vector<ChartBalken> ChartLayout::Balken(const CHMXDataset& serie, int index, int anzahl,
                                             bool ueberlappen) const {
    std::vector<ChartBalken> balken;
    const double w = Slot();
    const auto lage = BerechneSlotLage(w, serie.GetDrawSize(), index, anzahl, ueberlappen);
    for (int i = 0; i < serie.GetSize(); ++i) {
        double wert = 0.0;
        serie.GetData(i, wert);
        if (wert == kKeinWert) continue;
        const int start = daten.left + toInt32(i * w);
        ChartBalken b{i, wert, {}, {}};
        b.rect.left = start - lage.halbeBreite + lage.versatz;
        b.rect.right = start + lage.halbeBreite + lage.versatz;
        if (b.rect.left == b.rect.right) ++b.rect.right;
        if (wert > 0.0) {
            b.rect.top = WertY(wert);
            b.rect.bottom = WertY(BasisPositiv());
            b.beschriftung = {b.rect.left - 10, b.rect.top - 20, b.rect.right + 10, b.rect.top};
        } else {
            b.rect.top = WertY(BasisNegativ());
            b.rect.bottom = WertY(wert);
            b.beschriftung = {b.rect.left - 10, b.rect.bottom, b.rect.right + 10,
                              b.rect.bottom + 20};
        }
        balken.push_back(b);
    }
    return balken;
}

// Positions across the slot are measured up from daten.bottom. min and max keep the rectangle
// ordered on either side of the base, and the 80-wide label box sits right of positive bars and
// left of the others.
std::vector<ChartBalken> ChartLayout::Querbalken(const CHMXDataset& serie, int index, int anzahl,
                                                 bool ueberlappen) const {
    std::vector<ChartBalken> balken;
    if (punkte <= 0) return balken;
    const double s = static_cast<double>(daten.Height()) / punkte;
    const auto lage = BerechneSlotLage(s, serie.GetDrawSize(), index, anzahl, ueberlappen);
    for (int i = 0; i < serie.GetSize(); ++i) {
        double wert = 0.0;
        serie.GetData(i, wert);
        if (wert == kKeinWert) continue;
        const int start = toInt32(i * s);
        const int p1 = start - lage.halbeBreite + lage.versatz;
        int p2 = start + lage.halbeBreite + lage.versatz;
        if (p1 == p2) ++p2;
        const int basis = WertX(wert > 0.0 ? BasisPositiv() : BasisNegativ());
        const int ende = WertX(wert);
        ChartBalken b{i, wert, {std::min(basis, ende), daten.bottom - p2, std::max(basis, ende),
                                daten.bottom - p1}, {}};
        if (wert > 0.0)
            b.beschriftung = {b.rect.right + 5, b.rect.top - 10, b.rect.right + 85,
                              b.rect.bottom + 10};
        else
            b.beschriftung = {b.rect.left - 85, b.rect.top - 10, b.rect.left - 5,
                              b.rect.bottom + 10};
        balken.push_back(b);
    }
    return balken;
}

// Closes the line into a polygon with two corners on the base line at its first and last x. The
// base is clamped into the range: with yMin -20 and yMax -5, zero becomes -5.
std::vector<ChartPunkt> ChartLayout::Flaeche(const CHMXDataset& serie) const {
    auto umriss = LinienPunkte(serie);
    if (umriss.empty()) return umriss;
    const double basis =
        std::clamp(BasisPositiv(), std::min(yMin, yMax), std::max(yMin, yMax));
    const int basisY = WertY(basis);
    const ChartPunkt anfang{umriss.front().x, basisY};
    const ChartPunkt ende{umriss.back().x, basisY};
    umriss.insert(umriss.begin(), anfang);
    umriss.push_back(ende);
    return umriss;
}
