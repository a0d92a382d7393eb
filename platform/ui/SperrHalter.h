#pragma once
// Who holds the lock of a file, as far as the system tells: the process that took it
// (from the system's table of locks, else from what the holder wrote into the file) and
// the user it runs as. For the message of a copy that finds its folder in use.
//
//   if (auto h = ui::SperrHalterVon(datei); h && h->uid != ::getuid()) ...  // another user
#include <filesystem>
#include <optional>
#include <string>

namespace ui {

struct SperrHalter {
    long pid = 0;                 // 0: not known
    std::optional<unsigned> uid;  // the holder's user id
    std::u16string benutzer;      // the user's name, else the id as digits; empty: not known
    bool angehalten = false;      // the process is stopped (SIGSTOP, a debugger)
};

// Nothing when the file is not locked, or the system tells nothing of the holder; nothing
// either when the path names no plain file (a link is not followed, a FIFO not waited on).
std::optional<SperrHalter> SperrHalterVon(const std::filesystem::path& datei);

// The user's name, else the id as digits.
std::u16string BenutzerName(unsigned uid);

// What a holder writes into the file it locked, so that a reader without the system's
// table still finds it ("<pid> <uid>\n").
std::string SperrHalterZeile();

}  // namespace ui
