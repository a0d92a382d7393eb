#include "core/db/FileWrite.h"

#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <utility>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/value/VRMString.h"
#include "platform/files/DateiWeg.h"
#include "platform/files/VertrauteLinks.h"

namespace vrmdb {
namespace {

// The language texts of the failures: what failed, with the file and the reason.
constexpr unsigned kTextKeinUtf16 = 7185;   // "Cannot append to %s: it is not a UTF-16 text file"
constexpr unsigned kTextKeinName = 7186;  // "Cannot keep a copy of %s: every name for it is taken"
constexpr unsigned kTextSchreibgeschuetzt = 7187;  // "The file\n%s\nis write-protected: ..."
constexpr unsigned kTextSystemfehler = 7195;       // "system error %i"

// The reasons of the file layer's own refusals, passed where the system's errno goes.
constexpr int kFremderLink = -1;  // "it is a link that another user made"
constexpr int kErsetzt = -2;      // "another program replaced the file Varmion was writing"

// The reason of a failed call in the user's language; the reasons a user can mend have
// their own words.
CVRMString grund(int error) {
    static constexpr std::pair<int, unsigned> kGruende[] = {
        {EIO, 7188},    {ENOSPC, 7189}, {EACCES, 7190},      {EPERM, 7190},
        {EROFS, 7191},  {ENOENT, 7192}, {EISDIR, 7193},      {EDQUOT, 7194},
        {kErsetzt, 7178}, {kFremderLink, 7179},
    };
    CVRMString text;
    for (const auto& [nummer, textId] : kGruende)
        if (nummer == error) {
            text.LoadStringW(textId);
            return text;
        }
    text.Format(kTextSystemfehler, error);
    return text;
}

std::string failure(unsigned textId, const std::string& path, int error) {
    CVRMString text;
    text.Format(textId, CVRMString::fromUtf8(path), grund(error));
    return text.toUtf8();
}

// Closes the descriptor when it goes out of scope.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now, answering errno of a failed close (0 when it succeeded).
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

std::string folderOf(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// The new file takes the access bits of the file it replaces (or of `mode.file`) only where
// that is a regular file of this user's, who chose them; never its set-user-ID,
// set-group-ID or sticky bit. Anything another user put in its place (a file of mode 0777,
// a link, a FIFO) gives nothing of its own: the new file gets the folder's mode.
void copyMode(int fd, const std::string& path, const ModeOf& mode) {
    const std::string& from = mode.file.empty() ? path : mode.file;
    struct stat old {};
    const bool eigene = ::lstat(from.c_str(), &old) == 0 && S_ISREG(old.st_mode) && old.st_uid == ::geteuid();
    const unsigned bits = eigene ? (old.st_mode & 0777) : NewFileMode(folderOf(path));
    ::fchmod(fd, bits & ~(mode.unreadable & (S_IRGRP | S_IROTH)));
}

// Makes the rename itself durable; a folder that cannot be synced is no failure.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

FileId idOf(const struct stat& info) {
    return {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
}

// Whether the path names, by itself and not through a link, the file `id`.
bool names(const std::string& path, const FileId& id) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && idOf(info) == id;
}

}  // namespace

std::string Meldung(unsigned textId, const std::string& path) {
    CVRMString text;
    text.Format(textId, CVRMString::fromUtf8(path));
    return text.toUtf8();
}

std::string Meldung(unsigned textId, const std::string& path, int error) {
    return failure(textId, path, error);
}

std::string Reason(int error) {
    return grund(error).toUtf8();
}

std::string ReadFailure(const std::string& path, int error) {
    switch (error) {
        case ENOENT: return Meldung(kTextNichtGefunden, path);
        case EISDIR: return failure(kTextLesen, path, EISDIR);
        case platform::kKeineDatei: return Meldung(kTextKeineDatei, path);
        case ELOOP: return failure(kTextOeffnen, path, kFremderLink);
        default: return failure(kTextOeffnen, path, error);
    }
}

std::string WriteFailure(const std::string& path, int error) {
    switch (error) {
        case platform::kSchreibgeschuetzt: return Meldung(kTextSchreibgeschuetzt, path);
        case ELOOP: return failure(kTextSchreiben, path, kFremderLink);
        default: return failure(kTextSchreiben, path, error);
    }
}

std::string ResolvedPath(const std::string& path) {
    return platform::OhneVertrauteLinks(path).string();
}

namespace {

// A file reached through the user's own links is read and written where it really lives,
// so that the link stays a link; a link another user made is never followed.
std::string resolved(const std::string& path) {
    return ResolvedPath(path);
}

// Reads the file into `buffer` (a string of any character type) and answers the number
// of bytes read.
template <class Buffer>
std::string readInto(const std::string& path, Buffer& buffer, size_t& used, bool& missing) {
    constexpr size_t unit = sizeof(typename Buffer::value_type);
    buffer.clear();
    used = 0;
    missing = false;
    // Without O_NONBLOCK opening a FIFO would wait for a writer that never comes.
    Fd fd(::open(resolved(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) {
            missing = true;
            return {};
        }
        return failure(kTextOeffnen, path, errno == ELOOP ? kFremderLink : errno);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return failure(kTextLesen, path, errno);
    if (S_ISDIR(info.st_mode)) return failure(kTextLesen, path, EISDIR);
    if (!S_ISREG(info.st_mode)) return Meldung(kTextKeineDatei, path);
    // One unit more than the size tells whether the file grew while it was read.
    buffer.resize(static_cast<size_t>(info.st_size) / unit + 2);
    for (;;) {
        if (used == buffer.size() * unit) buffer.resize(2 * buffer.size());
        char* at = reinterpret_cast<char*>(buffer.data()) + used;
        const ssize_t n = ::read(fd.get(), at, buffer.size() * unit - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            buffer.clear();
            used = 0;
            return failure(kTextLesen, path, errno);
        }
        if (n == 0) break;
        used += static_cast<size_t>(n);
    }
    buffer.resize((used + unit - 1) / unit);
    return {};
}

}  // namespace

unsigned NewFileMode(const std::string& folder) {
    struct stat info {};
    const bool gruppe = ::stat(folder.c_str(), &info) == 0 && (info.st_mode & S_IWGRP) != 0;
    return S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH | (gruppe ? S_IWGRP : 0);
}

std::string ReadWholeFile(const std::string& path, std::string& bytes, bool& missing) {
    size_t used = 0;
    return readInto(path, bytes, used, missing);
}

std::string ReadWholeFile(const std::string& path, std::u16string& units, size_t& byteCount,
                          bool& missing) {
    return readInto(path, units, byteCount, missing);
}

namespace {

// A temporary file beside `path`, made by this write alone (mkostemp creates it exclusively)
// and kept open until it is renamed or linked into place: other users of a shared folder
// may remove or replace it by name meanwhile, and only the file written here goes there.
class Temporary {
  public:
    // Writes the pieces and syncs them; error() tells how that went.
    Temporary(const std::string& path, std::initializer_list<std::string_view> pieces,
              const ModeOf& mode = {})
        : path_(path + kTemporarySuffix + "XXXXXX"), fd_(::mkostemp(path_.data(), O_CLOEXEC)) {
        if (fd_.get() < 0) {
            error_ = errno;
            path_.clear();
            return;
        }
        struct stat info {};
        if (::fstat(fd_.get(), &info) != 0) {
            error_ = errno;
            ::unlink(path_.c_str());  // made a moment ago; nobody else's yet
            path_.clear();
            return;
        }
        id_ = idOf(info);
        copyMode(fd_.get(), path, mode);
        for (const std::string_view piece : pieces)
            if (error_ == 0) error_ = platform::SchreibeAlles(fd_.get(), piece);
        if (error_ == 0 && ::fsync(fd_.get()) != 0) error_ = errno;
    }
    ~Temporary() {
        if (!path_.empty() && names(path_, id_)) ::unlink(path_.c_str());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    // Empty when no temporary file could be made.
    const std::string& path() const { return path_; }
    int error() const { return error_; }
    const FileId& id() const { return id_; }
    // Closes the file, keeping the first failure.
    void close() {
        const int closeError = fd_.close();
        if (error_ == 0) error_ = closeError;
    }
    // Whether the temporary's name still names the file written here.
    bool intact() const { return names(path_, id_); }
    // The name is another's now (renamed, linked) and not to be removed.
    void release() { path_.clear(); }

  private:
    std::string path_;
    Fd fd_;
    int error_ = 0;
    FileId id_;
};

// A file without any write permission bit is one its owner protected: the rename would
// replace it for everybody who may write its folder, root included, so it is refused by
// its mode alone.
bool schreibgeschuetzt(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The pieces, one after the other, become the file.
std::string replaceWith(const std::string& path, std::initializer_list<std::string_view> pieces,
                        FileId* written, const ModeOf& mode = {}) {
    if (schreibgeschuetzt(path)) return Meldung(kTextSchreibgeschuetzt, path);
    Temporary temp(path, pieces, mode);
    if (temp.path().empty()) return failure(kTextTemporaer, folderOf(path), temp.error());
    temp.close();
    int error = temp.error();
    if (error == 0 && !temp.intact()) error = kErsetzt;
    if (error == 0 && ::rename(temp.path().c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) return failure(kTextSchreiben, path, error);
    temp.release();
    syncFolder(folderOf(path));
    if (written) *written = temp.id();
    return {};
}

}  // namespace

std::string ReplaceFile(const std::string& path, std::string_view bytes, FileId* written,
                        const ModeOf& mode) {
    return replaceWith(resolved(path), {bytes}, written, mode);
}

std::string RenameWritten(const std::string& from, const FileId& written, const std::string& to) {
    int error = names(from, written) ? 0 : kErsetzt;
    if (error == 0 && ::rename(from.c_str(), to.c_str()) != 0) error = errno;
    if (error != 0) return failure(kTextUmbenennen, from, error);
    syncFolder(folderOf(to));
    return {};
}

void RemoveWritten(const std::string& path, const FileId& written) {
    if (names(path, written)) ::unlink(path.c_str());
}

std::string AppendToFile(const std::string& linkOrPath, std::string_view header,
                         std::string_view bytes) {
    const std::string path = resolved(linkOrPath);
    // What an export killed half-way left behind goes with the next export to that file.
    RemoveStaleTemporaries(path);
    std::string old;
    bool missing = false;
    if (std::string error = ReadWholeFile(path, old, missing); !error.empty()) return error;
    // An existing 8-bit file would read back as garbage with UTF-16 lines behind it.
    if (!old.empty() && !header.empty() && old[0] != header[0])
        return Meldung(kTextKeinUtf16, path);
    return replaceWith(path, {old, old.empty() ? header : std::string_view(), bytes}, nullptr);
}

std::string KeepCopy(const std::string& linkOrPath, std::string_view suffix,
                     std::string_view bytes, std::string& copyPath) {
    const std::string path = resolved(linkOrPath);
    for (int number = 1; number <= 999; ++number) {
        copyPath = path + std::string(suffix) + (number > 1 ? "-" + std::to_string(number) : "");
        // Whatever lies under the name (a link too) is another's and stays.
        struct stat info {};
        if (::lstat(copyPath.c_str(), &info) == 0) {
            std::string kept;
            bool missing = false;
            if (S_ISREG(info.st_mode) && ReadWholeFile(copyPath, kept, missing).empty() && !missing &&
                kept == bytes)
                return {};
            continue;
        }
        Temporary temp(path, {bytes});
        if (temp.path().empty()) return failure(kTextTemporaer, folderOf(path), temp.error());
        temp.close();
        int error = temp.error();
        if (error == 0 && !temp.intact()) error = kErsetzt;
        // A link never replaces a file that appeared in the meantime.
        if (error == 0 && ::link(temp.path().c_str(), copyPath.c_str()) != 0) {
            error = errno;
            // A file system without hard links: the name is taken only while it is free.
            if ((error == EPERM || error == ENOTSUP) &&
                ::renameat2(AT_FDCWD, temp.path().c_str(), AT_FDCWD, copyPath.c_str(), RENAME_NOREPLACE) == 0) {
                error = 0;
                temp.release();
            }
        }
        if (error == EEXIST) continue;
        if (error != 0) return failure(kTextSchreiben, copyPath, error);
        syncFolder(folderOf(path));
        return {};
    }
    copyPath.clear();
    return Meldung(kTextKeinName, path);
}

void RemoveStaleTemporaries(const std::string& linkOrPath) {
    const std::filesystem::path path(resolved(linkOrPath));
    const std::string prefix = path.filename().string() + kTemporarySuffix;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folderOf(path.string()), ec)) {
        const std::string name = entry.path().filename().string();
        // mkostemp fills exactly six characters; nothing else of the user's is touched.
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
            std::filesystem::is_regular_file(entry.symlink_status(ec)))
            std::filesystem::remove(entry.path(), ec);
    }
}

void RemoveWaitingCopy(const std::string& linkOrPath) {
    const std::string waiting = resolved(linkOrPath) + kWaitingSuffix;
    RemoveStaleTemporaries(waiting);
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(waiting, ec)))
        std::filesystem::remove(waiting, ec);
}

}  // namespace vrmdb
