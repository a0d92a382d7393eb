#pragma once
// An outside program started as the user's own, from what was judged: the descriptor of
// the file CodeDatei opened and found fit, never its path again, so that another member of
// a shared folder who swaps a folder on the way or the file itself after the judgement
// changes a name, not what runs. The program runs on its own (it outlives this one) in a
// working folder that nobody but the user and root may write: a program that reads its
// input from where it starts (as `make` reads its Makefile) finds there nothing another
// user put.
//
//   platform::SProgrammPruefung pruefung = platform::PruefeProgramm(programm, ordner);
//   const platform::Deskriptor ordner = platform::ArbeitsOrdnerDesBenutzers();
//   int fehler = platform::StarteAusDeskriptor(pruefung.code.get(), pruefung.pfad.string(), {},
//   ordner.get());
#include <string>
#include <vector>

#include "platform/files/DateiWeg.h"

namespace platform {

// The user's home folder ($HOME, else the one the user database names) where it is the
// user's or root's and nobody else may write it, else the root folder under the same rule;
// not open when neither is.
Deskriptor ArbeitsOrdnerDesBenutzers();

// Starts the program open as `programm` (a file or a script) with `argumente`, `name` as
// its own name, in the folder open as `arbeitsOrdner`, with this process's environment;
// waits only until it runs. 0, else the system's reason (errno).
int StarteAusDeskriptor(int programm, const std::string& name,
                        const std::vector<std::string>& argumente, int arbeitsOrdner);

}  // namespace platform
