#include "platform/files/VertrauteLinks.h"

#include <unistd.h>

namespace platform {

namespace {

// As the system follows links: a chain longer than this is a loop.
constexpr int kMaxLinks = 40;

std::filesystem::path OrdnerVon(const std::filesystem::path& pfad) {
    return pfad.has_parent_path() ? pfad.parent_path() : std::filesystem::path(".");
}

}  // namespace

bool VertrauterLink(const std::filesystem::path& link, const struct stat& info) {
    if (info.st_uid == ::geteuid() || info.st_uid == 0) return true;
    struct stat ordner;
    return ::stat(OrdnerVon(link).c_str(), &ordner) == 0 && ordner.st_uid == info.st_uid;
}

std::filesystem::path OhneVertrauteLinks(const std::filesystem::path& pfad, bool* fremd) {
    if (fremd) *fremd = false;
    std::filesystem::path p = pfad;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat info;
        if (::lstat(p.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        if (!VertrauterLink(p, info)) {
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
    std::filesystem::path p = ordner;
    for (const std::filesystem::path& teil : weg) {
        bool fremd = false;
        p = OhneVertrauteLinks(p / teil, &fremd);
        if (fremd) return false;
    }
    struct stat info;
    return ::lstat(p.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace platform
