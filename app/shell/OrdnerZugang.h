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
        // What lies at the lock file's path is no plain file (a link, a FIFO, a folder):
        // another copy cannot be ruled out, and the copy only reads the folder.
        KeineSperrDatei,
    };
    Art art = Art::Eigen;
    std::optional<ui::SperrHalter> halter;  // Belegt: who holds it, as far as the system tells
    int fehler = 0;                         // Ungeprueft: the system's reason (errno)
    std::optional<unsigned> besitzer;       // KeineSperrDatei: who owns what lies there

    bool Schreibt() const { return art == Art::Eigen; }
    bool Endet() const { return art == Art::Belegt || art == Art::Ungeprueft; }
};

// Whether this user may make and replace files in the folder.
bool OrdnerBeschreibbar(const std::filesystem::path& ordner);
// A path as the boxes name it.
CVRMString PfadText(const std::filesystem::path& pfad);
// The system's reason (errno) as the boxes name it.
CVRMString GrundText(int fehler);
// Whether the system's reason is a full disk (or a used-up quota), or a lacking permission.
bool PlatteVoll(int fehler);
bool KeinRecht(int fehler);
// The owner of what lies at a path, as the boxes name them ("?" when not known).
CVRMString BesitzerText(const std::optional<unsigned>& besitzer);

// What the user is told, in the loaded language: the folder in use (and by whom), the lock
// file that cannot be opened or made (and why), a lock file that is no plain file, or that
// the copy works read-only; empty while it owns the folder.
CVRMString OrdnerZugangText(const SOrdnerZugang& zugang, const std::filesystem::path& ordner,
                            const std::filesystem::path& sperrDatei);
