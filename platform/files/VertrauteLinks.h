#pragma once
// Which symbolic links the program follows. In a folder that other users may write (a
// program folder shared by a group) any of them may put a link where the program expects
// its file, pointing at a file of the user who runs it: what the program then read or
// wrote would be that file. A link is followed only where it was made by this user, by
// root or by the owner of the folder the program works in (who set that folder up);
// everything else is opened without following a link (O_NOFOLLOW), and a link another
// user made is refused. For the program's own files the folder the program works in is the
// one the path names; a folder elsewhere (a backup, a logo, a help page) is judged by the
// program folder's owner, not by whoever made the folders on the way there. A read or a
// write that must be sure to reach what was judged walks the path with descriptors
// (DateiWeg.h) by the same rule.
//
//   bool fremd = false;
//   const auto pfad = platform::OhneVertrauteLinks(ordner / "varmionDeng.dat", &fremd);
//   ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW);      // fremd: fails with ELOOP
//   platform::OhneFremdeLinks(ordner, ordner / "varmionEn/html/index.htm");  // a help page
#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace platform {

// Whether the link `link`, which lstat described as `info`, may be followed. `ordner` is
// the folder the program works in; empty: the folder the link lies in.
bool VertrauterLink(const std::filesystem::path& link, const struct stat& info,
                    const std::filesystem::path& ordner = {});

// The path with the links at its end followed for as long as each is trusted, so that a
// file reached through the user's own link is read and written where it lives. `fremd` is
// set when the path ends at a link that is not trusted: the answer then names that link.
std::filesystem::path OhneVertrauteLinks(const std::filesystem::path& pfad, bool* fremd = nullptr);

// Whether `datei`, below `ordner`, is a regular file reached through no link but trusted
// ones, each judged for the program working in `ordner` (whose owner is trusted, not the
// owner of a folder on the way: another user may have put his own folder there).
bool OhneFremdeLinks(const std::filesystem::path& ordner, const std::filesystem::path& datei);

// A link on the way to a path that is not followed, and who made it.
struct SFremderLink {
    std::filesystem::path link;
    unsigned besitzer = 0;
};

}  // namespace platform
