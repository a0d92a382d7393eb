#pragma once
// An outside program the user's settings name (in the database the group shares, where
// any member may enter a path): started only when it may run as the user's code
// (CodeDatei.h), reached through no link but one of the user, root or the program folder's
// owner.
//
//   const platform::SProgrammPruefung pruefung = platform::PruefeProgramm(programm, ordner);
//   if (pruefung.urteil == platform::CodeUrteil::Gut) start(pruefung.pfad);
#include <filesystem>
#include <optional>

#include "platform/files/VertrauteLinks.h"
#include "platform/modules/CodeDatei.h"

namespace platform {

struct SProgrammPruefung {
    CodeUrteil urteil = CodeUrteil::Fehlt;
    unsigned besitzer = 0;                // of the program file
    std::filesystem::path pfad;           // the program with the links on its way followed
    std::optional<SFremderLink> link;     // a link of another user on its way: not followed
};

SProgrammPruefung PruefeProgramm(const std::filesystem::path& programm,
                                 const std::filesystem::path& programmOrdner);

}  // namespace platform
