#pragma once
// Damaged copies of a user database, drawn from a seed: what a lost or flipped byte, a cut,
// another editor's line ends or encoding, and a hand edit leave of the file the program
// wrote. The same seed gives the same copy.
#include <string>

namespace schaden {

struct SKopie {
    std::string bytes;
    std::string was;  // the damages, one phrase each, for the report
};

// `datei`: the file as the program wrote it (UTF-16 little-endian with its mark).
SKopie Beschaedige(const std::string& datei, unsigned samen);

}  // namespace schaden
