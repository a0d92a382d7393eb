#pragma once
// The project commands of the document's second half: close the project, add and delete the
// second heat source, the report, and the dimensioning wizard (its page registers itself with
// the data sheet's pages when the program starts).

inline constexpr int kBefehlProjektSchliessen = 57602;
inline constexpr int kBefehlZweiteQuelle = 32797;
inline constexpr int kBefehlZweiteQuelleLoeschen = 32812;
inline constexpr int kBefehlDimensionieren = 32854;
inline constexpr int kBefehlReport = 32856;

void RegistriereProjektAblaufBefehle();
