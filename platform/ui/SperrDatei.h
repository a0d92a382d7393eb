#pragma once
// The lock file of a program folder, opened and locked without ever waiting and without
// trusting its path: every user who may write the folder may remove the file, or put a
// symbolic link, a FIFO, a folder or a second name of another file in its place, also
// between two calls of this copy. A link is never followed (O_NOFOLLOW), a FIFO or device
// never waited on (O_NONBLOCK); what was opened is used only when it is the regular file
// that the path names by itself (fstat against lstat). Only a file this copy makes gets
// its mode set, and the holder's line is written only into a file that has no other name.
//
//   const ui::SperrVersuch v = ui::OeffneUndSperre(ordner / "varmion.lock");
//   if (v.ergebnis == ui::Sperre::Gehalten) ... v.fd stays open for as long as the lock holds
#include <filesystem>
#include <optional>

namespace ui {

// What taking a folder's lock came to, or why a lock taken before holds no more.
enum class Sperre {
    Gehalten,    // this copy holds it
    Belegt,      // another process holds it
    Unmoeglich,  // the file can neither be opened nor made (the system's reason with it)
    KeineDatei,  // what lies at the path is no plain file: a link, a FIFO, a folder, a device
    OrdnerWeg,   // the folder is no longer where the lock was taken (moved or removed)
};

struct SperrVersuch {
    int fd = -1;  // the locked file; -1 unless Gehalten
    Sperre ergebnis = Sperre::Unmoeglich;
    int fehler = 0;                    // Unmoeglich: the system's reason (errno)
    std::optional<unsigned> besitzer;  // KeineDatei: the user who owns what lies there
};

SperrVersuch OeffneUndSperre(const std::filesystem::path& datei);

}  // namespace ui
