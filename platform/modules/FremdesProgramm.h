#pragma once
// An outside program the user's settings name (in the database the group shares, where
// any member may enter a path): started only when it may run as the user's code
// (CodeDatei.h), reached through no link but one of the user, root or the program folder's
// owner. The file judged stays open, and the start runs that descriptor (ProgrammStart.h):
// a folder on the way or the file itself swapped after the judgement changes a name, not
// what runs.
//
//   platform::SProgrammPruefung pruefung = platform::PruefeProgramm(programm, ordner);
//   if (pruefung.urteil == platform::CodeUrteil::Gut) start(pruefung.code.get(), pruefung.pfad);
#include <filesystem>
#include <optional>

#include "platform/files/DateiWeg.h"
#include "platform/files/VertrauteLinks.h"
#include "platform/modules/CodeDatei.h"

namespace platform {

struct SProgrammPruefung {
    CodeUrteil urteil = CodeUrteil::Fehlt;
    unsigned besitzer = 0;                // of the program file
    std::filesystem::path pfad;           // the program with the links on its way followed
    std::optional<SFremderLink> link;     // a link of another user on its way: not followed
    Deskriptor code;                      // Gut: the file judged, open for the start
};

SProgrammPruefung PruefeProgramm(const std::filesystem::path& programm,
                                 const std::filesystem::path& programmOrdner);

}  // namespace platform
