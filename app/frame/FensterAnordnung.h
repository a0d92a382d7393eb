#pragma once
// Where Window > Tile and Window > Cascade put the project windows inside the main
// window's working area. A project window cannot be made smaller than its minimum; the
// toolkit's own tiling then widens the whole main window beyond the screen. Here every
// window stays whole inside the area instead: the tiles overlap where the area is too
// small for them side by side.
#include <QRect>
#include <QSize>
#include <vector>

// `anzahl` tiles in `flaeche`, row by row, none smaller than `minimum` (nor than the
// area's share of it) and each wholly inside the area as far as the area is as large as
// the minimum. The grid is the one closest to square whose tiles keep their minimum
// without overlap; where none does, as many columns as fit.
std::vector<QRect> Kacheln(const QSize& flaeche, const QSize& minimum, int anzahl);

// `fenster` moved into `flaeche` (top left first), and shrunk to fit where it is larger,
// but never below `minimum`.
QRect InFlaeche(const QRect& fenster, const QSize& minimum, const QSize& flaeche);
