#include "platform/files/VertrauteLinks.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/files/DateiWeg.h"

namespace platform {

namespace {

// As the system follows links: a chain longer than this is a loop.
constexpr int kMaxLinks = 40;

std::filesystem::path OrdnerVon(const std::filesystem::path& pfad) {
    return pfad.has_parent_path() ? pfad.parent_path() : std::filesystem::path(".");
}

}  // namespace

bool VertrauterLink(const std::filesystem::path& link, const struct stat& info,
                    const std::filesystem::path& ordner) {
    return SLinkRegel::Fuer(ordner.empty() ? OrdnerVon(link) : ordner).Traut(static_cast<unsigned>(info.st_uid));
}

std::filesystem::path OhneVertrauteLinks(const std::filesystem::path& pfad, bool* fremd) {
    if (fremd) *fremd = false;
    std::filesystem::path p = pfad;
    // Every link of the chain is judged for the folder the program works in, the one the
    // path names: a link of the user's that leads into another user's folder does not make
    // that user's links there trusted.
    const std::filesystem::path ordner = OrdnerVon(pfad);
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat info;
        if (::lstat(p.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        if (!VertrauterLink(p, info, ordner)) {
            if (fremd) *fremd = true;
            break;
        }
        std::error_code fehler;
        const std::filesystem::path ziel = std::filesystem::read_symlink(p, fehler);
        if (fehler) break;
        p = (ziel.is_absolute() ? ziel : OrdnerVon(p) / ziel).lexically_normal();
    }
    return p;
}

bool OhneFremdeLinks(const std::filesystem::path& ordner, const std::filesystem::path& datei) {
    const std::filesystem::path weg = datei.lexically_normal().lexically_relative(ordner.lexically_normal());
    if (weg.empty() || *weg.begin() == "..") return false;
    const SWeg ende = GeheZu(datei, SLinkRegel::Fuer(ordner));
    struct stat info;
    return ende.fehler == 0 &&
           ::fstatat(ende.ordner.get(), ende.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(info.st_mode);
}

}  // namespace platform
