#include "platform/files/DateiWeg.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <deque>
#include <random>

namespace platform {

namespace {

// As the system follows links: a chain longer than this is a loop.
constexpr int kMaxLinks = 40;
constexpr int kAlsPfad = O_PATH | O_NOFOLLOW | O_CLOEXEC;

Deskriptor Wurzel() {
    return Deskriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The target of the link open as `link` (O_PATH | O_NOFOLLOW): the very link judged, not
// whatever lies under its name by now.
bool ZielVon(int link, std::string& ziel) {
    std::string puffer(256, '\0');
    for (;;) {
        const ssize_t n = ::readlinkat(link, "", puffer.data(), puffer.size());
        if (n < 0) return false;
        if (static_cast<size_t>(n) < puffer.size()) {
            ziel.assign(puffer.data(), static_cast<size_t>(n));
            return true;
        }
        puffer.resize(puffer.size() * 2);
    }
}

void Stufe(SWeg& weg, int ordner) {
    struct stat info {};
    if (::fstat(ordner, &info) == 0) weg.stufen.push_back(info);
}

}  // namespace

Deskriptor::~Deskriptor() {
    if (m_fd >= 0) ::close(m_fd);
}

int Deskriptor::schliesse() {
    const int ergebnis = m_fd >= 0 && ::close(m_fd) != 0 ? errno : 0;
    m_fd = -1;
    return ergebnis;
}

Deskriptor& Deskriptor::operator=(Deskriptor&& anderer) noexcept {
    if (this != &anderer) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = anderer.m_fd;
        anderer.m_fd = -1;
    }
    return *this;
}

SLinkRegel SLinkRegel::Fuer(const std::filesystem::path& programmOrdner) {
    struct stat info {};
    const std::filesystem::path ordner =
        programmOrdner.empty() ? std::filesystem::path(".") : programmOrdner;
    return {::stat(ordner.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_uid)
                                               : static_cast<unsigned>(::geteuid())};
}

bool SLinkRegel::Traut(unsigned linkEigner) const {
    return linkEigner == ::geteuid() || linkEigner == 0 || linkEigner == eigner;
}

SWeg GeheZu(const std::filesystem::path& pfad, const SLinkRegel& regel) {
    SWeg weg;
    std::error_code fehler;
    const std::filesystem::path absolut = std::filesystem::absolute(pfad, fehler);
    if (fehler || pfad.empty()) {
        weg.fehler = ENOENT;
        return weg;
    }
    // The path as walked, for naming a link that is not followed.
    std::filesystem::path gegangen = absolut.root_path();
    const std::filesystem::path rest = absolut.relative_path();
    std::deque<std::string> offen;
    for (const std::filesystem::path& teil : rest) offen.push_back(teil.string());
    Deskriptor aktuell = Wurzel();
    if (!aktuell.offen()) {
        weg.fehler = errno;
        return weg;
    }
    Stufe(weg, aktuell.get());
    int links = 0;
    while (!offen.empty()) {
        const std::string teil = offen.front();
        offen.pop_front();
        const bool letzter = offen.empty();
        if (teil.empty() || teil == "." || teil == "..") {
            if (teil == "..") {
                aktuell =
                    Deskriptor(::openat(aktuell.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!aktuell.offen()) {
                    weg.fehler = errno;
                    return weg;
                }
                Stufe(weg, aktuell.get());
                gegangen = gegangen.parent_path();
            }
            if (letzter) weg.fehler = EISDIR;  // a folder, not a file in one
            if (letzter) return weg;
            continue;
        }
        if (!letzter) {
            Deskriptor naechster(
                ::openat(aktuell.get(), teil.c_str(), O_PATH | O_DIRECTORY | kAlsPfad));
            if (naechster.offen()) {
                aktuell = std::move(naechster);
                Stufe(weg, aktuell.get());
                gegangen /= teil;
                continue;
            }
            if (errno != ENOTDIR && errno != ELOOP) {
                weg.fehler = errno;
                return weg;
            }
        }
        Deskriptor link(::openat(aktuell.get(), teil.c_str(), kAlsPfad));
        struct stat info {};
        if (!link.offen() || ::fstat(link.get(), &info) != 0) {
            if (letzter && errno == ENOENT) {  // a file yet to be made
                weg.ordner = std::move(aktuell);
                weg.name = teil;
                return weg;
            }
            weg.fehler = errno;
            return weg;
        }
        if (!S_ISLNK(info.st_mode)) {
            if (letzter) {
                weg.ordner = std::move(aktuell);
                weg.name = teil;
                return weg;
            }
            weg.fehler = ENOTDIR;
            return weg;
        }
        if (!regel.Traut(static_cast<unsigned>(info.st_uid))) {
            weg.fremd = {gegangen / teil, static_cast<unsigned>(info.st_uid)};
            weg.fehler = ELOOP;
            return weg;
        }
        std::string ziel;
        if (++links > kMaxLinks || !ZielVon(link.get(), ziel) || ziel.empty()) {
            weg.fehler = ELOOP;
            return weg;
        }
        const std::filesystem::path zielPfad(ziel);
        if (zielPfad.is_absolute()) {
            aktuell = Wurzel();
            if (!aktuell.offen()) {
                weg.fehler = errno;
                return weg;
            }
            Stufe(weg, aktuell.get());
            gegangen = zielPfad.root_path();
        }
        std::deque<std::string> zielTeile;
        for (const std::filesystem::path& t : zielPfad.relative_path())
            zielTeile.push_back(t.string());
        // "dir/" names the folder: its last name is no file.
        if (!zielTeile.empty() && zielTeile.back().empty()) zielTeile.back() = ".";
        offen.insert(offen.begin(), zielTeile.begin(), zielTeile.end());
    }
    weg.fehler = EISDIR;  // the path names a folder (the root, or a link's target "/")
    return weg;
}

Deskriptor OeffneZumLesen(int ordner, const std::string& name, int& fehler, struct stat* info) {
    // Without O_NONBLOCK opening a FIFO would wait for a writer that never comes.
    Deskriptor fd(
        ::openat(ordner, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.offen()) {
        fehler = errno;
        return fd;
    }
    struct stat eigenes {};
    struct stat& i = info ? *info : eigenes;
    if (::fstat(fd.get(), &i) != 0) {
        fehler = errno;
        return {};
    }
    if (!S_ISREG(i.st_mode)) {
        fehler = S_ISDIR(i.st_mode) ? EISDIR : kKeineDatei;
        return {};
    }
    fehler = 0;
    return fd;
}

int LiesBisZumEnde(int fd, std::string& bytes) {
    bytes.clear();
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int fehler = errno;
            bytes.clear();
            return fehler;
        }
        if (n == 0) return 0;
        bytes.append(puffer, static_cast<size_t>(n));
    }
}

int LiesDatei(const std::filesystem::path& pfad, const SLinkRegel& regel, std::string& bytes,
              SFremderLink* fremd, std::vector<struct stat>* stufen, struct stat* info) {
    bytes.clear();
    SWeg weg = GeheZu(pfad, regel);
    if (fremd) *fremd = weg.fremd;
    if (stufen) *stufen = weg.stufen;
    if (weg.fehler != 0) return weg.fehler;
    int fehler = 0;
    const Deskriptor fd = OeffneZumLesen(weg.ordner.get(), weg.name, fehler, info);
    if (!fd.offen()) return fehler;
    return LiesBisZumEnde(fd.get(), bytes);
}

unsigned LesbarFuer(const std::vector<struct stat>& stufen, const struct stat& datei,
                    unsigned gruppe) {
    // A member of the group meets the group's bits where the group owns the entry, else
    // (as far as this can tell) those of the others.
    const auto darf = [gruppe](const struct stat& s, mode_t gruppenBit, mode_t andereBit) {
        return (s.st_mode & (s.st_gid == gruppe ? gruppenBit : andereBit)) != 0;
    };
    bool gruppeLiest = darf(datei, S_IRGRP, S_IROTH);
    bool andereLesen = (datei.st_mode & S_IROTH) != 0;
    for (const struct stat& ordner : stufen) {
        gruppeLiest = gruppeLiest && darf(ordner, S_IXGRP, S_IXOTH);
        andereLesen = andereLesen && (ordner.st_mode & S_IXOTH) != 0;
    }
    return (gruppeLiest ? S_IRGRP : 0u) | (andereLesen ? S_IROTH : 0u);
}

unsigned ModusBeimErsetzen(int ordner, const std::string& name) {
    struct stat alt {};
    if (::fstatat(ordner, name.c_str(), &alt, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(alt.st_mode) &&
        alt.st_uid == ::geteuid())
        return alt.st_mode & 0777;
    struct stat info {};
    const bool gruppe = ::fstat(ordner, &info) == 0 && (info.st_mode & S_IWGRP) != 0;
    return S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH | (gruppe ? S_IWGRP : 0u);
}

int SchreibeAlles(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

namespace {

std::string ZufallsName() {
    static constexpr char kZeichen[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static thread_local std::mt19937 zufall{std::random_device{}()};
    std::uniform_int_distribution<size_t> wahl(0, sizeof kZeichen - 2);
    std::string name(6, ' ');
    for (char& c : name) c = kZeichen[wahl(zufall)];
    return name;
}

bool Benennt(int ordner, const std::string& name, const struct stat& datei) {
    struct stat info {};
    return ::fstatat(ordner, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(info.st_mode) && info.st_dev == datei.st_dev && info.st_ino == datei.st_ino;
}

}  // namespace

int ErsetzeImOrdner(int ordner, const std::string& name, std::string_view bytes, unsigned modus,
                    std::string_view endung) {
    struct stat alt {};
    if (::fstatat(ordner, name.c_str(), &alt, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(alt.st_mode) &&
        (alt.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return kSchreibgeschuetzt;
    std::string temporaer;
    Deskriptor fd;
    for (int versuch = 0; versuch < 100 && !fd.offen(); ++versuch) {
        temporaer = name + std::string(endung) + ZufallsName();
        fd = Deskriptor(::openat(ordner, temporaer.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                                 0600));
        if (!fd.offen() && errno != EEXIST) return errno;
    }
    if (!fd.offen()) return EEXIST;
    struct stat geschrieben {};
    int fehler = ::fstat(fd.get(), &geschrieben) == 0 ? 0 : errno;
    if (fehler == 0 && ::fchmod(fd.get(), modus & 0777) != 0) fehler = errno;
    if (fehler == 0) fehler = SchreibeAlles(fd.get(), bytes);
    if (fehler == 0 && ::fsync(fd.get()) != 0) fehler = errno;
    if (const int schliessen = fd.schliesse(); fehler == 0) fehler = schliessen;
    // Only the file written here goes into place: another user who may write the folder
    // may have put his own under the temporary name meanwhile.
    if (fehler == 0 && !Benennt(ordner, temporaer, geschrieben)) fehler = EEXIST;
    if (fehler == 0 && ::renameat(ordner, temporaer.c_str(), ordner, name.c_str()) != 0)
        fehler = errno;
    if (fehler != 0) {
        if (Benennt(ordner, temporaer, geschrieben)) ::unlinkat(ordner, temporaer.c_str(), 0);
        return fehler;
    }
    // The rename itself made durable; a folder that cannot be synced is no failure.
    const Deskriptor lesbar(::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lesbar.offen()) ::fsync(lesbar.get());
    return 0;
}

}  // namespace platform
