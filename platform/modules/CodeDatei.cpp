#include "platform/modules/CodeDatei.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

bool Vertraut(uid_t uid, uid_t programmOrdnerBesitzer) {
    return uid == 0 || uid == ::geteuid() || uid == programmOrdnerBesitzer;
}

bool NameVertraut(const char* name, uid_t programmOrdnerBesitzer) {
    struct passwd eintrag;
    struct passwd* gefunden = nullptr;
    std::vector<char> puffer(16384);
    return ::getpwnam_r(name, &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden &&
           Vertraut(gefunden->pw_uid, programmOrdnerBesitzer);
}

}  // namespace

// A group the system does not know has members nobody can tell.
bool NurVertrauteInGruppe(gid_t gid, uid_t programmOrdnerBesitzer) {
    struct group eintrag;
    struct group* gruppe = nullptr;
    std::vector<char> puffer(1 << 16);
    if (::getgrgid_r(gid, &eintrag, puffer.data(), puffer.size(), &gruppe) != 0 || !gruppe) return false;
    for (char** name = gruppe->gr_mem; name && *name; ++name)
        if (!NameVertraut(*name, programmOrdnerBesitzer)) return false;
    bool nurVertraute = true;
    ::setpwent();
    while (const struct passwd* benutzer = ::getpwent())
        if (benutzer->pw_gid == gid && !Vertraut(benutzer->pw_uid, programmOrdnerBesitzer)) {
            nurVertraute = false;
            break;
        }
    ::endpwent();
    return nurVertraute;
}

namespace {

// An access list may give named users the right to write that the group bits only bound.
bool HatZugriffsliste(int fd) {
    return ::fgetxattr(fd, "system.posix_acl_access", nullptr, 0) >= 0;
}

// By the mode alone.
bool NurVertrauteSchreiben(const struct stat& info, uid_t programmOrdnerBesitzer) {
    if (info.st_mode & S_IWOTH) return false;
    return !(info.st_mode & S_IWGRP) || NurVertrauteInGruppe(info.st_gid, programmOrdnerBesitzer);
}

}  // namespace

CodeUrteil UrteilUeber(const struct stat& info, uid_t programmOrdnerBesitzer) {
    if (!Vertraut(info.st_uid, programmOrdnerBesitzer)) return CodeUrteil::FremderBesitzer;
    if (!S_ISREG(info.st_mode)) return CodeUrteil::KeineDatei;
    if (!NurVertrauteSchreiben(info, programmOrdnerBesitzer)) return CodeUrteil::FremdBeschreibbar;
    return CodeUrteil::Gut;
}

bool NurVertrauteAendern(int fd, const struct stat& info, uid_t programmOrdnerBesitzer) {
    return Vertraut(info.st_uid, programmOrdnerBesitzer) && NurVertrauteSchreiben(info, programmOrdnerBesitzer) &&
           !((info.st_mode & S_IWGRP) && HatZugriffsliste(fd));
}

CodeDatei CodeDatei::Oeffne(const std::filesystem::path& datei, std::optional<uid_t> programmOrdnerBesitzer) {
    const std::filesystem::path ordner = datei.has_parent_path() ? datei.parent_path() : ".";
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd < 0) return CodeDatei();
    CodeDatei code = OeffneIn(ordnerFd, datei.filename().string(), programmOrdnerBesitzer);
    ::close(ordnerFd);
    return code;
}

CodeDatei CodeDatei::OeffneIn(int ordnerFd, const std::string& name,
                              std::optional<uid_t> programmOrdnerBesitzer) {
    CodeDatei code;
    if (name.empty()) return code;
    struct stat ordnerInfo;
    struct stat info;
    const bool ordnerGelesen = ::fstat(ordnerFd, &ordnerInfo) == 0;
    const uid_t besitzerDesOrdners = programmOrdnerBesitzer.value_or(ordnerGelesen ? ordnerInfo.st_uid : 0);
    const int fd = ::openat(ordnerFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // What cannot be opened: a link is judged by who made it; a file this user may not
        // read is missing for the program.
        if (::fstatat(ordnerFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(info.st_mode)) {
            code.besitzer_ = info.st_uid;
            code.urteil_ = UrteilUeber(info, besitzerDesOrdners);
        }
        return code;
    }
    if (!ordnerGelesen || ::fstat(fd, &info) != 0) {
        ::close(fd);
        return code;
    }
    code.besitzer_ = info.st_uid;
    code.urteil_ = UrteilUeber(info, besitzerDesOrdners);
    if (code.urteil_ == CodeUrteil::Gut && (info.st_mode & S_IWGRP) && HatZugriffsliste(fd))
        code.urteil_ = CodeUrteil::FremdBeschreibbar;
    if (code.urteil_ == CodeUrteil::Gut)
        code.fd_ = fd;
    else
        ::close(fd);
    return code;
}

CodeDatei::CodeDatei(CodeDatei&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), urteil_(other.urteil_), besitzer_(other.besitzer_) {}

CodeDatei::~CodeDatei() {
    if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path CodeDatei::pfadDesDeskriptors() const {
    return "/proc/self/fd/" + std::to_string(fd_);
}

}  // namespace platform
