#include "platform/ui/SperrHalter.h"

#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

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

bool Lebt(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::optional<unsigned> UidVon(long pid) {
    struct stat info;
    if (::stat(("/proc/" + std::to_string(pid)).c_str(), &info) != 0) return std::nullopt;
    return info.st_uid;
}

std::u16string NameVon(unsigned uid) {
    struct passwd eintrag;
    struct passwd* gefunden = nullptr;
    std::vector<char> puffer(16384);
    if (::getpwuid_r(uid, &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden &&
        gefunden->pw_name && *gefunden->pw_name)
        return QString::fromLocal8Bit(gefunden->pw_name).toStdU16String();
    return QString::number(uid).toStdU16String();
}

}  // namespace

std::string SperrHalterZeile() {
    return std::to_string(::getpid()) + ' ' + std::to_string(::getuid()) + '\n';
}

std::optional<SperrHalter> SperrHalterVon(const std::filesystem::path& datei) {
    struct stat info;
    if (::stat(datei.c_str(), &info) != 0) return std::nullopt;
    SperrHalter halter;
    std::optional<unsigned> geschrieben;
    if (const std::optional<long> ausTabelle = PidAusSperrTabelle(info)) {
        halter.pid = *ausTabelle;
    } else {
        // Without the system's table: the holder's own line; a process that is gone holds
        // nothing.
        std::ifstream in(datei);
        long pid = 0;
        unsigned uid = 0;
        if (in >> pid >> uid && pid > 0 && Lebt(pid)) {
            halter.pid = pid;
            geschrieben = uid;
        }
    }
    if (halter.pid == 0) return std::nullopt;
    halter.uid = UidVon(halter.pid);
    if (!halter.uid) halter.uid = geschrieben;
    if (halter.uid) halter.benutzer = NameVon(*halter.uid);
    return halter;
}

}  // namespace ui
