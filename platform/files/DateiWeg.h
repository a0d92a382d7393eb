#pragma once
// Files reached through descriptors of the folders on their way. A path is walked name by
// name from the root, each folder opened without following a link (O_PATH | O_NOFOLLOW)
// from the descriptor of the one above it; a link met on the way is followed only where
// the link rule trusts it (VertrauteLinks.h), and its target is walked on from
// descriptors too. What the walk checked is the folder a read or a write then uses: another
// user who swaps a folder on the way for a link of his after the walk changes the name,
// not the descriptor, and the file still goes where it was checked to go.
//
//   const platform::SLinkRegel regel = platform::SLinkRegel::Fuer(programmOrdner);
//   platform::SWeg weg = platform::GeheZu("/media/stick/sicherung/varmionDeng.dat", regel);
//   if (weg.fehler == 0) platform::ErsetzeImOrdner(weg.ordner.get(), weg.name, bytes, 0644,
//   ".flush-"); std::string bytes; platform::LiesDatei(logo, regel, bytes);  // a FIFO there:
//   kKeineDatei, at once
#include <sys/stat.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/VertrauteLinks.h"

namespace platform {

// A descriptor, closed when it goes.
class Deskriptor {
  public:
    Deskriptor() = default;
    explicit Deskriptor(int fd) : m_fd(fd) {}
    ~Deskriptor();
    Deskriptor(Deskriptor&& anderer) noexcept : m_fd(anderer.m_fd) { anderer.m_fd = -1; }
    Deskriptor& operator=(Deskriptor&& anderer) noexcept;
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;

    int get() const { return m_fd; }
    bool offen() const { return m_fd >= 0; }
    // Closes now: 0, or errno of a failed close (a write that did not reach the disk).
    int schliesse();

  private:
    int m_fd = -1;
};

// Whose links are followed: the user's, root's and those of `eigner`, the owner of the
// folder the program works in (who set that folder up). One rule for every file the
// program reaches by a path.
struct SLinkRegel {
    unsigned eigner = 0;
    // The rule for the program working in `programmOrdner`.
    static SLinkRegel Fuer(const std::filesystem::path& programmOrdner);
    bool Traut(unsigned linkEigner) const;
};

// The failure of a walk or a read where the system gives no errno of its own: the file
// is no regular file (a FIFO, a device, a socket).
inline constexpr int kKeineDatei = -100;
// The file to be replaced has no write bit at all: its owner protected it.
inline constexpr int kSchreibgeschuetzt = -101;

// Where a walk ended.
struct SWeg {
    Deskriptor ordner;   // the folder that holds `name` (open as a path only)
    std::string name;    // the last name there: no link (it may not exist)
    int fehler = 0;      // 0, else errno; ELOOP with `fremd` set at a link not trusted
    SFremderLink fremd;  // the link that stopped the walk, and who made it
    // Each folder passed, from the root on, the way it was met: who could reach the end.
    std::vector<struct stat> stufen;
};

// Walks `pfad` (relative: from the current folder) to the folder holding its last name;
// a link at the end is followed too, where trusted, so that `name` is never a link.
SWeg GeheZu(const std::filesystem::path& pfad, const SLinkRegel& regel);

// Opens the name `name` in `ordner` for reading, never following a link and never waiting
// (a FIFO opens at once): a regular file, else -1 with `fehler` (errno, EISDIR for a
// folder, kKeineDatei).
Deskriptor OeffneZumLesen(int ordner, const std::string& name, int& fehler,
                          struct stat* info = nullptr);
// Writes all of `bytes` to `fd`, short writes retried; 0 or errno.
int SchreibeAlles(int fd, std::string_view bytes);
// Reads from `fd` to its end; 0 or errno.
int LiesBisZumEnde(int fd, std::string& bytes);
// The file of `pfad` whole, reached as GeheZu walks: 0, else errno (ENOENT when missing,
// ELOOP with `fremd` filled at another user's link), EISDIR or kKeineDatei. `stufen` and
// `info`, when given, receive the folders passed and the file.
int LiesDatei(const std::filesystem::path& pfad, const SLinkRegel& regel, std::string& bytes,
              SFremderLink* fremd = nullptr, std::vector<struct stat>* stufen = nullptr,
              struct stat* info = nullptr);

// The read bits (of group and others) of those who could read the file `datei` through
// the folders `stufen`: a folder they may not search hides it from them. `gruppe` is the
// group whose members count as "group".
unsigned LesbarFuer(const std::vector<struct stat>& stufen, const struct stat& datei,
                    unsigned gruppe);

// The access bits a write gives the file it puts as `name` in the folder `ordner`: those
// of the file there where it is a regular file of this user's (never its special bits),
// else the folder's: rw-r--r--, writable by the group too where the group
// may write the folder. A file another user put there gives nothing of its own.
unsigned ModusBeimErsetzen(int ordner, const std::string& name);

// Writes `bytes` as `name` in `ordner`: a temporary file made there alone (O_EXCL, never
// through a link) under name + `endung` + six characters, given `modus`, written, synced
// and renamed within that folder. 0, else errno; on failure the old file stays.
// A file there without any write bit is one its owner protected: kSchreibgeschuetzt.
int ErsetzeImOrdner(int ordner, const std::string& name, std::string_view bytes, unsigned modus,
                    std::string_view endung);

}  // namespace platform
