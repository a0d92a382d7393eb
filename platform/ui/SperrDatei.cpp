#include "platform/ui/SperrDatei.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ui/SperrHalter.h"

namespace ui {

namespace {

// Never waits (a FIFO, a device), never follows a link, never becomes a terminal.
constexpr int kOeffnen = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// Another user may swap the path between two looks; after this many the path counts as
// no plain file.
constexpr int kVersuche = 3;

// Readable by all, writable by those who may write the folder: any of them may hold it
// and say who does.
mode_t ModusFuer(const struct stat& ordner) {
    return S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH | (ordner.st_mode & (S_IWGRP | S_IWOTH));
}

SperrVersuch Unmoeglich(int fehler) {
    return {-1, Sperre::Unmoeglich, fehler, std::nullopt};
}

SperrVersuch KeineDatei(const struct stat& benannt) {
    return {-1, Sperre::KeineDatei, 0, benannt.st_uid};
}

// Locks the open file; the holder's line goes into it where it may be written.
SperrVersuch Nimm(int fd, bool zeileSchreiben) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int fehler = errno;
        ::close(fd);
        if (fehler == EWOULDBLOCK) return {-1, Sperre::Belegt, 0, std::nullopt};
        return Unmoeglich(fehler);
    }
    // Where the file may not be written, the system's table of locks alone tells who holds it.
    if (zeileSchreiben && ::ftruncate(fd, 0) == 0) {
        const std::string zeile = SperrHalterZeile();
        [[maybe_unused]] const ssize_t geschrieben = ::pwrite(fd, zeile.data(), zeile.size(), 0);
    }
    return {fd, Sperre::Gehalten, 0, std::nullopt};
}

bool Dieselbe(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

SperrVersuch OeffneUndSperre(const std::filesystem::path& datei) {
    const std::filesystem::path ordner = datei.has_parent_path() ? datei.parent_path() : ".";
    struct stat ordnerInfo;
    if (::stat(ordner.c_str(), &ordnerInfo) != 0) return Unmoeglich(errno);
    struct stat benannt {};
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        if (::lstat(datei.c_str(), &benannt) != 0) {
            if (errno != ENOENT) return Unmoeglich(errno);
            // Made here, so that nobody else's file is ever given a mode by this copy.
            const int fd = ::open(datei.c_str(), O_RDWR | O_CREAT | O_EXCL | kOeffnen, 0644);
            if (fd < 0) {
                if (errno == EEXIST) continue;
                return Unmoeglich(errno);
            }
            ::fchmod(fd, ModusFuer(ordnerInfo));
            return Nimm(fd, true);
        }
        // Nothing but a regular file is opened at all.
        if (!S_ISREG(benannt.st_mode)) return KeineDatei(benannt);
        bool schreibbar = true;
        int fd = ::open(datei.c_str(), O_RDWR | kOeffnen);
        if (fd < 0 && errno != ENOENT && errno != ELOOP) {
            // Another user's file: a lock needs only an open file, and reading serves.
            fd = ::open(datei.c_str(), O_RDONLY | kOeffnen);
            schreibbar = false;
        }
        if (fd < 0) {
            if (errno == ENOENT || errno == ELOOP) continue;  // swapped since the look
            return Unmoeglich(errno);
        }
        struct stat geoeffnet;
        if (::fstat(fd, &geoeffnet) != 0 || !S_ISREG(geoeffnet.st_mode) || !Dieselbe(geoeffnet, benannt)) {
            ::close(fd);
            continue;
        }
        // A file with another name as well (a user database linked in its place) is held
        // as it is, and never written.
        return Nimm(fd, schreibbar && geoeffnet.st_nlink == 1);
    }
    return KeineDatei(benannt);
}

}  // namespace ui
