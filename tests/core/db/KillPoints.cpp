/*
 * Defines, in the test program itself, extern "C" functions with the names of the C library's file
 * calls, so calls to those names reach these wrappers first; each wrapper finds the library's own
 * definition once through dlsym(RTLD_NEXT) and passes the call on. File-scope state set by Arm,
 * ArmStops, FailRenamesTo and RefuseWrites decides what a wrapper does first. call() counts a call
 * and may stop or end the process, write also meters bytes, rename can fail for one target, and
 * the writing calls ask the refuse hook. Counting starts with Arm or ArmStops and ends with
 * Disarm, which returns the counts.
 */
#include "tests/core/db/KillPoints.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace killpoints {
namespace {

bool armed = false;
std::string renamesFail;  // the path no rename may replace; empty: none
// Calls still allowed before the kill; -1 means no kill by calls. call() compares, then
// decrements, so Arm(2, -1) lets calls 0 and 1 through (2 becomes 1, then 0) and ends the process
// before call 2 reaches the library.
long callsLeft = -1;
// Bytes still allowed before the kill; -1 means no kill by bytes.
long bytesLeft = -1;
int stopsTo = -1;  // the pipes of ArmStops; -1: no stops
int stopsFrom = -1;
Counts counts;
RefuseWrite refuseWrite = nullptr;
// Per thread, set while the hook runs, so the hook's own file calls go straight through instead of
// asking it again and recursing.
thread_local bool asking = false;

// Whether the write `what` to `path` fails, with the error the hook chose in errno.
bool refused(const char* what, const char* path) {
    // Nothing is refused without a hook, from inside the hook on this thread, or for a null path;
    // errno is set only on refusal, so a call let through keeps the caller's errno.
    if (!refuseWrite || asking || !path) return false;
    asking = true;
    const int error = refuseWrite(what, path);
    asking = false;
    if (error != 0) errno = error;
    return error != 0;
}

// The path an open file descriptor stands for, or "" (the standard streams, a pipe).
std::string pathOf(int fd) {
    // Descriptors 0 to 2 are never judged, so writes to the test's own output are never refused;
    // readlink does not null-terminate, hence the room left and the length-bounded string.
    if (fd <= 2) return {};
    char link[32];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length <= 0) return {};
    return std::string(path, static_cast<size_t>(length));
}

bool refused(const char* what, int fd) {
    // The asking check comes before pathOf, and a descriptor whose path cannot be read is let
    // through.
    if (!refuseWrite || asking) return false;
    const std::string path = pathOf(fd);
    return !path.empty() && refused(what, path.c_str());
}

// A path relative to a directory descriptor made whole, for judging it by its folder.
bool refusedAt(const char* what, int dirfd, const char* path) {
    if (!refuseWrite || asking || !path) return false;
    // Absolute paths are judged as given; relative ones are joined to the working folder or to
    // dirfd's path, and when neither can be found the call goes on.
    if (path[0] == '/') return refused(what, path);
    std::string folder;
    if (dirfd == AT_FDCWD) {
        char cwd[4096];
        if (!::getcwd(cwd, sizeof cwd)) return false;
        folder = cwd;
    } else {
        folder = pathOf(dirfd);
    }
    return !folder.empty() && refused(what, (folder + "/" + path).c_str());
}

bool writesFile(int flags) {
    // O_RDONLY is zero, so a plain reading open is never asked about.
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

// fopen's modes that write: "w", "a" and any "+".
bool writesFile(const char* mode) {
    return mode && (std::strchr(mode, 'w') || std::strchr(mode, 'a') || std::strchr(mode, '+'));
}

// The mode argument of an open that creates.
mode_t modeOf(int flags, va_list& args) {
    // The variadic mode is read only when O_CREAT or O_TMPFILE is set, as only then does the
    // caller pass one; otherwise 0 is passed on. It is read as int because mode_t is promoted
    // through varargs.
    if (!(flags & (O_CREAT | O_TMPFILE))) return 0;
    return static_cast<mode_t>(va_arg(args, int));
}

// The next definition of a file call: the C library's.
template <class F>
F next(const char* name) {
    // RTLD_NEXT skips this program's definition and finds the next one in lookup order; each
    // wrapper keeps it in a function-local static, so the lookup runs once.
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// Past the wrappers, so that a stop is no file call of its own.
void stop(long call) {
    // Raw syscalls keep the stop's own pipe traffic out of the write and read wrappers, which
    // would count it and stop again. If the parent is gone or answers nothing, the process ends
    // with the files as they were before this call.
    char answer = 0;
    if (::syscall(SYS_write, stopsTo, &call, sizeof call) != static_cast<long>(sizeof call) ||
        ::syscall(SYS_read, stopsFrom, &answer, 1) != 1)
        ::_exit(kKilled);
}

void call() {
    if (!armed) return;
    // The stop comes before the increment, so the number sent is the zero-based index of the call
    // about to run.
    if (stopsTo >= 0) stop(counts.calls);
    ++counts.calls;
    if (callsLeft >= 0 && callsLeft-- == 0) ::_exit(kKilled);
}

}  // namespace

void Arm(long beforeCall, long afterBytes) {
    // Counts and stop pipes are reset on every arming, so Disarm reports only this run.
    counts = {};
    stopsTo = stopsFrom = -1;
    callsLeft = beforeCall;
    bytesLeft = afterBytes;
    armed = true;
}

void ArmStops(int toParent, int fromParent) {
    // Arm(-1, -1) never kills; the pipes are set afterwards because Arm clears them.
    Arm(-1, -1);
    stopsTo = toParent;
    stopsFrom = fromParent;
}

void FailRenamesTo(const std::string& path) {
    // An empty path turns this off.
    renamesFail = path;
}

RefuseWrite RefuseWrites(RefuseWrite refuse) {
    // Returns the previous hook so a test can put it back.
    return std::exchange(refuseWrite, refuse);
}

Counts Disarm() {
    // The rename target and refuse hook stay set; only their own setters clear them.
    armed = false;
    stopsTo = stopsFrom = -1;
    return counts;
}

}  // namespace killpoints

using killpoints::call;

extern "C" {

int open(const char* path, int flags, ...) {
    static const auto real = killpoints::next<int (*)(const char*, int, ...)>("open");
    va_list args;
    va_start(args, flags);
    const mode_t mode = killpoints::modeOf(flags, args);
    va_end(args);
    // Counting comes before the refusal check, so a refused open is still counted.
    call();
    if (killpoints::writesFile(flags) && killpoints::refused("open", path)) return -1;
    return real(path, flags, mode);
}

// The calls below are only refused, not counted: the core library's file calls are those
// above, and the kill tests count what it does.
int open64(const char* path, int flags, ...) {
    static const auto real = killpoints::next<int (*)(const char*, int, ...)>("open64");
    va_list args;
    va_start(args, flags);
    const mode_t mode = killpoints::modeOf(flags, args);
    va_end(args);
    if (killpoints::writesFile(flags) && killpoints::refused("open64", path)) return -1;
    return real(path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
    static const auto real = killpoints::next<int (*)(int, const char*, int, ...)>("openat");
    va_list args;
    va_start(args, flags);
    const mode_t mode = killpoints::modeOf(flags, args);
    va_end(args);
    if (killpoints::writesFile(flags) && killpoints::refusedAt("openat", dirfd, path)) return -1;
    return real(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
    static const auto real = killpoints::next<int (*)(int, const char*, int, ...)>("openat64");
    va_list args;
    va_start(args, flags);
    const mode_t mode = killpoints::modeOf(flags, args);
    va_end(args);
    if (killpoints::writesFile(flags) && killpoints::refusedAt("openat64", dirfd, path)) return -1;
    return real(dirfd, path, flags, mode);
}

int creat(const char* path, mode_t mode) {
    static const auto real = killpoints::next<int (*)(const char*, mode_t)>("creat");
    if (killpoints::refused("creat", path)) return -1;
    return real(path, mode);
}

int creat64(const char* path, mode_t mode) {
    static const auto real = killpoints::next<int (*)(const char*, mode_t)>("creat64");
    if (killpoints::refused("creat64", path)) return -1;
    return real(path, mode);
}

FILE* fopen(const char* path, const char* mode) {
    static const auto real = killpoints::next<FILE* (*)(const char*, const char*)>("fopen");
    if (killpoints::writesFile(mode) && killpoints::refused("fopen", path)) return nullptr;
    return real(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    static const auto real = killpoints::next<FILE* (*)(const char*, const char*)>("fopen64");
    if (killpoints::writesFile(mode) && killpoints::refused("fopen64", path)) return nullptr;
    return real(path, mode);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    static const auto real = killpoints::next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (killpoints::refused("pwrite", fd)) return -1;
    return real(fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset) {
    static const auto real = killpoints::next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    if (killpoints::refused("pwrite64", fd)) return -1;
    return real(fd, buffer, count, offset);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    static const auto real = killpoints::next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (killpoints::refused("writev", fd)) return -1;
    return real(fd, parts, count);
}

int ftruncate(int fd, off_t length) noexcept {
    static const auto real = killpoints::next<int (*)(int, off_t)>("ftruncate");
    if (killpoints::refused("ftruncate", fd)) return -1;
    return real(fd, length);
}

int ftruncate64(int fd, off64_t length) noexcept {
    static const auto real = killpoints::next<int (*)(int, off64_t)>("ftruncate64");
    if (killpoints::refused("ftruncate64", fd)) return -1;
    return real(fd, length);
}

int fdatasync(int fd) {
    static const auto real = killpoints::next<int (*)(int)>("fdatasync");
    if (killpoints::refused("fdatasync", fd)) return -1;
    return real(fd);
}

ssize_t read(int fd, void* buffer, size_t count) {
    static const auto real = killpoints::next<ssize_t (*)(int, void*, size_t)>("read");
    call();
    return real(fd, buffer, count);
}

ssize_t write(int fd, const void* buffer, size_t count) {
    static const auto real = killpoints::next<ssize_t (*)(int, const void*, size_t)>("write");
    call();
    if (killpoints::refused("write", fd)) return -1;
    using namespace killpoints;
    if (armed) {
        // With bytesLeft 10, a write of 25 bytes writes the first 10 and ends the process; a write
        // of exactly 10 also ends it after writing all 10, and with bytesLeft 0 nothing is
        // written. Bytes are counted only when the write is not killed.
        if (bytesLeft >= 0 && static_cast<long>(count) >= bytesLeft) {
            if (bytesLeft > 0) real(fd, buffer, static_cast<size_t>(bytesLeft));
            ::_exit(kKilled);
        }
        counts.bytes += static_cast<long>(count);
        if (bytesLeft >= 0) bytesLeft -= static_cast<long>(count);
    }
    return real(fd, buffer, count);
}

int fsync(int fd) {
    static const auto real = killpoints::next<int (*)(int)>("fsync");
    call();
    if (killpoints::refused("fsync", fd)) return -1;
    return real(fd);
}

int close(int fd) {
    static const auto real = killpoints::next<int (*)(int)>("close");
    call();
    return real(fd);
}

int rename(const char* from, const char* to) noexcept {
    static const auto real = killpoints::next<int (*)(const char*, const char*)>("rename");
    call();
    // The target is compared as a string, before the hook is asked; another spelling of the same
    // path is not failed.
    if (!killpoints::renamesFail.empty() && killpoints::renamesFail == to) {
        errno = EIO;
        return -1;
    }
    if (killpoints::refused("rename", to)) return -1;
    return real(from, to);
}

int unlink(const char* path) noexcept {
    static const auto real = killpoints::next<int (*)(const char*)>("unlink");
    call();
    return real(path);
}

int link(const char* from, const char* to) noexcept {
    static const auto real = killpoints::next<int (*)(const char*, const char*)>("link");
    call();
    return real(from, to);
}

int mkstemp(char* pattern) {
    static const auto real = killpoints::next<int (*)(char*)>("mkstemp");
    call();
    return real(pattern);
}

int fchmod(int fd, mode_t mode) noexcept {
    static const auto real = killpoints::next<int (*)(int, mode_t)>("fchmod");
    call();
    return real(fd, mode);
}

int stat(const char* path, struct stat* info) noexcept {
    static const auto real = killpoints::next<int (*)(const char*, struct stat*)>("stat");
    call();
    return real(path, info);
}

int fstat(int fd, struct stat* info) noexcept {
    static const auto real = killpoints::next<int (*)(int, struct stat*)>("fstat");
    call();
    return real(fd, info);
}

}  // extern "C"
