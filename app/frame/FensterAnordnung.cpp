#include "app/frame/FensterAnordnung.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct Raster {
    int spalten = 1;
    int zeilen = 1;
};

int Zeilen(int anzahl, int spalten) {
    return (anzahl + spalten - 1) / spalten;
}

bool Passt(const QSize& flaeche, const QSize& minimum, const Raster& r) {
    return r.spalten * minimum.width() <= flaeche.width() && r.zeilen * minimum.height() <= flaeche.height();
}

Raster WaehleRaster(const QSize& flaeche, const QSize& minimum, int anzahl) {
    const int quadratisch = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(anzahl)))));
    // From the square grid towards fewer columns, then towards more.
    for (int spalten = quadratisch; spalten >= 1; --spalten)
        if (Passt(flaeche, minimum, {spalten, Zeilen(anzahl, spalten)})) return {spalten, Zeilen(anzahl, spalten)};
    for (int spalten = quadratisch + 1; spalten <= anzahl; ++spalten)
        if (Passt(flaeche, minimum, {spalten, Zeilen(anzahl, spalten)})) return {spalten, Zeilen(anzahl, spalten)};
    const int spalten =
        std::clamp(minimum.width() > 0 ? flaeche.width() / minimum.width() : anzahl, 1, anzahl);
    return {spalten, Zeilen(anzahl, spalten)};
}

// Start and size of tile `i` of `n` along a side of `laenge` with tiles of at least `mindest`:
// the share of the side, or the minimum with the tiles overlapping evenly.
std::pair<int, int> Strecke(int i, int n, int laenge, int mindest) {
    const int anteil = laenge / n;
    if (anteil >= mindest) return {i * anteil, i + 1 == n ? laenge - i * anteil : anteil};
    const int groesse = mindest;
    const int rest = std::max(0, laenge - groesse);
    return {n > 1 ? rest * i / (n - 1) : 0, groesse};
}

}  // namespace

std::vector<QRect> Kacheln(const QSize& flaeche, const QSize& minimum, int anzahl) {
    std::vector<QRect> kacheln;
    if (anzahl <= 0) return kacheln;
    const Raster r = WaehleRaster(flaeche, minimum, anzahl);
    for (int i = 0; i < anzahl; ++i) {
        const int zeile = i / r.spalten;
        // The last row's tiles share its width among themselves.
        const int inZeile = zeile + 1 == r.zeilen ? anzahl - zeile * r.spalten : r.spalten;
        const auto [x, breite] = Strecke(i % r.spalten, inZeile, flaeche.width(), minimum.width());
        const auto [y, hoehe] = Strecke(zeile, r.zeilen, flaeche.height(), minimum.height());
        kacheln.emplace_back(x, y, breite, hoehe);
    }
    return kacheln;
}

QRect InFlaeche(const QRect& fenster, const QSize& minimum, const QSize& flaeche) {
    const int breite = std::max(std::min(fenster.width(), flaeche.width()), minimum.width());
    const int hoehe = std::max(std::min(fenster.height(), flaeche.height()), minimum.height());
    const int x = std::max(0, std::min(fenster.x(), flaeche.width() - breite));
    const int y = std::max(0, std::min(fenster.y(), flaeche.height() - hoehe));
    return {x, y, breite, hoehe};
}
