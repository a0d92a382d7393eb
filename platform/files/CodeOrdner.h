#pragma once
// The folder the program runs from, and every folder above it, may be changed by nobody
// but root and the user who runs it. The dynamic loader looks in the program's folder for
// the libraries the program links (the run path names it, and its hwcaps subfolders), Qt
// for its plugin folders and qt.conf: all of that happens before the program can judge a
// single file, so a folder that another user may change is refused as a whole, before Qt
// starts. A folder above with the sticky bit (as /tmp) counts as unchanged: nobody renames
// another's entry there.
//
//   if (const auto fremd = platform::FremdAenderbar(programmOrdner)) {
//       std::cerr << platform::CodeOrdnerText(programmOrdner, *fremd);
//       return 1;
//   }
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct SFremderCodeOrdner {
    enum class Wer {
        Besitzer,  // the folder is another user's
        Gruppe,    // its group may change it, and not all of its members are trusted
        Alle,      // everyone may change it
    };
    std::filesystem::path ordner;
    Wer wer = Wer::Besitzer;
    unsigned id = 0;  // the owner (Besitzer) or the group (Gruppe)
};

// The first folder from `ordner` up to "/" that another user may change; none when only
// root and this user may. A folder that cannot be read counts as another's.
std::optional<SFremderCodeOrdner> FremdAenderbar(const std::filesystem::path& ordner);

// What the start says, in English and in German (no language is chosen yet), when the
// program lies in `programmOrdner`.
std::string CodeOrdnerText(const std::filesystem::path& programmOrdner, const SFremderCodeOrdner& fremd);

}  // namespace platform
