#pragma once
// Kill points for the crash tests: the file calls of the core library (open, read, write,
// fsync, close, rename, unlink, link, mkstemp, fchmod, stat, fstat) pass through wrappers
// in this test program. While armed, the wrappers count the calls and the bytes written
// and end the process at once, as a kill would, before a chosen call or after a chosen
// number of bytes (the write that crosses it writes only up to there).
#include <cstddef>
#include <string>

namespace killpoints {

// The exit status of a process ended at a kill point.
inline constexpr int kKilled = 77;

struct Counts {
    long calls = 0;
    long bytes = 0;
};

// Counts from now on; with `beforeCall` >= 0 the process ends before that call (0: the
// first), with `afterBytes` >= 0 once that many bytes were written.
void Arm(long beforeCall, long afterBytes);
// Counts from now on and stops before every call: writes the call's number (a long, 0: the
// first) to `toParent` and goes on once a byte comes from `fromParent`; the files are then
// as a kill before that call would leave them. Without an answer the process ends at once.
void ArmStops(int toParent, int fromParent);
// Until called again with an empty path, a rename onto `path` fails (EIO): the file
// replaced by it is never written.
void FailRenamesTo(const std::string& path);
// Until called again with nullptr, `refuse` is asked before every call that writes a file,
// with the path of the file written (a rename's target): the opens for writing (open,
// openat, creat, fopen and their 64-bit forms), write, pwrite, writev, ftruncate, fsync,
// fdatasync and rename, as the program, Qt and the standard library make them. When it
// answers an error number (ENOSPC for a full disk, EIO for a failing one) the call fails
// with it; 0 lets the call go on. It is asked on the thread of the call and never for a
// call that it makes itself. Answers the hook it replaces.
using RefuseWrite = int (*)(const char* call, const char* path);
RefuseWrite RefuseWrites(RefuseWrite refuse);
// Stops counting and answers what was counted since Arm.
Counts Disarm();

}  // namespace killpoints
