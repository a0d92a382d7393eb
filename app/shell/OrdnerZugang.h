#pragma once
// What one copy of the program may do with its program folder. It is found at the very
// start, before a language is loaded (the lock of the folder decides which copy works
// there), and told to the user once the language texts are there.
#include <filesystem>
#include <optional>

#include "core/value/VRMString.h"
#include "platform/ui/SperrHalter.h"

struct SOrdnerZugang {
    enum class Art {
        Eigen,       // this copy holds the folder and writes it
        NurLesen,    // nobody can write the folder as this user: the copy only reads it
        Belegt,      // another copy holds it: this one ends without writing anything
        Ungeprueft,  // the lock file cannot be opened, so another copy cannot be ruled out
    };
    Art art = Art::Eigen;
    std::optional<ui::SperrHalter> halter;  // Belegt: who holds it, as far as the system tells

    bool Schreibt() const { return art == Art::Eigen; }
    bool Endet() const { return art == Art::Belegt || art == Art::Ungeprueft; }
};

// Whether this user may make and replace files in the folder.
bool OrdnerBeschreibbar(const std::filesystem::path& ordner);
// A path as the boxes name it.
CVRMString PfadText(const std::filesystem::path& pfad);

// What the user is told, in the loaded language: the folder in use (and by whom), the lock
// file that cannot be opened, or that the copy works read-only; empty while it owns the folder.
CVRMString OrdnerZugangText(const SOrdnerZugang& zugang, const std::filesystem::path& ordner,
                            const std::filesystem::path& sperrDatei);
