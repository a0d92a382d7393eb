#include "platform/ui/SperrHalter.h"

#include "platform/files/BenutzerName.h"

#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace ui {

namespace {

// The process that holds a lock on the file `info` describes, from the system's table of
// locks ("1: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF"; the lines of
// waiters carry "->"): 0 when the table holds no lock on it, nothing without a table. A
// line whose device numbers differ counts only when no line matches whole: a layered file
// system may number the device otherwise than stat does.
std::optional<long> PidAusSperrTabelle(const struct stat& info) {
    std::ifstream tabelle("/proc/locks");
    if (!tabelle) return std::nullopt;
    std::string zeile;
    long nurInode = 0;
    while (std::getline(tabelle, zeile)) {
        std::istringstream felder(zeile);
        std::string nummer, art, modus, zugriff, pid, ort;
        felder >> nummer >> art;
        if (art == "->") continue;
        felder >> modus >> zugriff >> pid >> ort;
        unsigned geraetHoch = 0, geraetNieder = 0;
        unsigned long long inode = 0;
        if (std::sscanf(ort.c_str(), "%x:%x:%llu", &geraetHoch, &geraetNieder, &inode) != 3) continue;
        const long p = std::atol(pid.c_str());
        if (inode != info.st_ino || p <= 0) continue;
        if (geraetHoch == major(info.st_dev) && geraetNieder == minor(info.st_dev)) return p;
        if (nurInode == 0) nurInode = p;
    }
    return nurInode;
}

// The holder's own line ("<pid> <uid>"), read from the file that `info` describes and
// nothing else: the path may name a link, a FIFO or another file by now.
std::optional<std::pair<long, unsigned>> ZeileAus(const std::filesystem::path& datei, const struct stat& info) {
    const int fd = ::open(datei.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat geoeffnet;
    char puffer[64] = {};
    const bool dieselbe = ::fstat(fd, &geoeffnet) == 0 && S_ISREG(geoeffnet.st_mode) &&
                          geoeffnet.st_dev == info.st_dev && geoeffnet.st_ino == info.st_ino;
    const ssize_t gelesen = dieselbe ? ::pread(fd, puffer, sizeof puffer - 1, 0) : -1;
    ::close(fd);
    if (gelesen <= 0) return std::nullopt;
    std::istringstream in(std::string(puffer, static_cast<std::size_t>(gelesen)));
    long pid = 0;
    unsigned uid = 0;
    if (!(in >> pid >> uid) || pid <= 0) return std::nullopt;
    return std::pair{pid, uid};
}

// Whether the process is stopped (by SIGSTOP or a debugger): its state in /proc, the
// letter after the command name in parentheses.
bool Angehalten(long pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/stat");
    std::string zeile;
    if (!std::getline(status, zeile)) return false;
    const std::size_t ende = zeile.rfind(')');
    if (ende == std::string::npos || ende + 2 >= zeile.size()) return false;
    const char zustand = zeile[ende + 2];
    return zustand == 'T' || zustand == 't';
}

bool Lebt(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::optional<unsigned> UidVon(long pid) {
    struct stat info;
    if (::stat(("/proc/" + std::to_string(pid)).c_str(), &info) != 0) return std::nullopt;
    return info.st_uid;
}

}  // namespace

std::u16string BenutzerName(unsigned uid) {
    return platform::BenutzerName(uid);
}

std::string SperrHalterZeile() {
    return std::to_string(::getpid()) + ' ' + std::to_string(::getuid()) + '\n';
}

std::optional<SperrHalter> SperrHalterVon(const std::filesystem::path& datei) {
    // Only a plain file is a lock file: what else lies there is neither followed nor opened.
    struct stat info;
    if (::lstat(datei.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    SperrHalter halter;
    std::optional<unsigned> geschrieben;
    if (const std::optional<long> ausTabelle = PidAusSperrTabelle(info)) {
        halter.pid = *ausTabelle;
    } else if (const auto zeile = ZeileAus(datei, info); zeile && Lebt(zeile->first)) {
        // Without the system's table: the holder's own line; a process that is gone holds
        // nothing.
        halter.pid = zeile->first;
        geschrieben = zeile->second;
    }
    if (halter.pid == 0) return std::nullopt;
    halter.angehalten = Angehalten(halter.pid);
    halter.uid = UidVon(halter.pid);
    if (!halter.uid) halter.uid = geschrieben;
    if (halter.uid) halter.benutzer = BenutzerName(*halter.uid);
    return halter;
}

}  // namespace ui
