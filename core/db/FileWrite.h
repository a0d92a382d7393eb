#pragma once
// The file operations under the database files. Each answers an empty text on success,
// else a description of the failure for the error box, in the language of the loaded
// language texts; none of them throws.
//
// Every write reaches the disk the same way: a temporary file in the target's folder is
// written, synced and renamed over the target, so that a crash at any moment leaves the
// old or the new file and, at worst, a temporary file that the next load removes. A
// target reached through the user's own symbolic link is replaced where it really lives;
// a link another user made is never followed, neither to read nor to write (see
// platform/files/VertrauteLinks.h), and only a file this write made is renamed into place.
#include <string>
#include <string_view>

namespace vrmdb {

// The language texts of the failures that have no reason of the system: the file named.
inline constexpr unsigned kTextNichtGefunden = 7196;     // "File not found: %s"
inline constexpr unsigned kTextSpeicherLesen = 7197;     // "Out of memory while reading %s"
inline constexpr unsigned kTextSpeicherLaden = 7198;     // "Out of memory while loading %s"
inline constexpr unsigned kTextSpeicherSchreiben = 7199; // "Out of memory while writing %s"
// What failed, with the file and the reason.
inline constexpr unsigned kTextOeffnen = 7180;     // "Cannot open %s: %s"
inline constexpr unsigned kTextLesen = 7181;       // "Cannot read %s: %s"
inline constexpr unsigned kTextKeineDatei = 7182;  // "Cannot read %s: it is not a regular file"
inline constexpr unsigned kTextTemporaer = 7183;   // "Cannot create a temporary file in %s: %s"
inline constexpr unsigned kTextSchreiben = 7184;   // "Cannot write %s: %s"
// The failure `textId` of the file `path`, in the language of the loaded texts.
std::string Meldung(unsigned textId, const std::string& path);
// The same with the system's reason `error` (an errno value) in words of that language;
// `textId` takes the file and the reason ("Cannot write %s: %s").
std::string Meldung(unsigned textId, const std::string& path, int error);
// The system's reason `error` (an errno value) alone, in words of that language.
std::string Reason(int error);
// The failure of a read of `path` through descriptors (platform/files/DateiWeg.h): missing,
// a folder, no regular file, another user's link (ELOOP) or the system's reason.
std::string ReadFailure(const std::string& path, int error);
// The failure of a write of `path` through descriptors, likewise.
std::string WriteFailure(const std::string& path, int error);

// "Cannot rename %s: %s"
inline constexpr unsigned kTextUmbenennen = 7602;

// Which file a write made: its device and inode.
struct FileId {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const FileId&) const = default;
};

// Where a write of `path` lands: the path with the user's own links at its end followed.
std::string ResolvedPath(const std::string& path);

// The temporary file of a write is the file's name with this suffix and six characters.
inline constexpr const char* kTemporarySuffix = ".flush-";

// Removes what an interrupted write of the file left behind. Failures are ignored: the
// leftovers are never read.
void RemoveStaleTemporaries(const std::string& path);

// A copy that waits beside a file to replace it (judged first, then renamed into place)
// is the file's name with this suffix.
inline constexpr const char* kWaitingSuffix = ".restore";
// Removes what an interrupted replacement of the file by its waiting copy left behind: the
// copy and the temporaries of its own write. Failures are ignored.
void RemoveWaitingCopy(const std::string& path);

// Reads the whole file. `missing` is set when the file does not exist (no error then).
// What is not a regular file (a folder, a FIFO, a device) is refused without waiting on it.
std::string ReadWholeFile(const std::string& path, std::string& bytes, bool& missing);
// The same into the storage of UTF-16 code units (a UTF-16 file needs no second copy);
// `byteCount` is the file's size in bytes, an odd last byte is the low half of the last unit.
std::string ReadWholeFile(const std::string& path, std::u16string& units, size_t& byteCount,
                          bool& missing);

// The access bits of a file that a write makes where no regular file lay (nothing, or a
// link or a FIFO another user put there): rw-r--r--, writable by the group too where the
// group may write the folder, as the other files of a folder the group shares are.
unsigned NewFileMode(const std::string& folder);

// Where a write takes the new file's access bits from.
struct ModeOf {
    // The file whose bits it takes; empty: the file it replaces (NewFileMode without one).
    std::string file;
    // Read bits (of group and others) the new file never gets: the bytes came from a file
    // that they could not read.
    unsigned unreadable = 0;
};

// Replaces the file by `bytes`; on failure the old file stays as it was. A file without
// any write permission bit is never replaced (nor appended to): the user protected it.
// `written`, when given, is set to the file that now lies there.
std::string ReplaceFile(const std::string& path, std::string_view bytes, FileId* written = nullptr,
                        const ModeOf& mode = {});

// Renames `from`, which ReplaceFile wrote as `written`, over `to`: refused, and nothing
// renamed, when `from` names another file by now (another user of the folder replaced it).
std::string RenameWritten(const std::string& from, const FileId& written, const std::string& to);
// Removes `path` while it still names the file `written`; anything else there stays.
void RemoveWritten(const std::string& path, const FileId& written);

// Appends `bytes` to the file, creating it when missing; a new or empty file first gets
// `header`. A non-empty file that does not begin with the header's first byte (an 8-bit
// text file) is refused untouched. The file is the old or the whole new one at every moment.
std::string AppendToFile(const std::string& path, std::string_view header, std::string_view bytes);

// Keeps `bytes` beside `path` under the first free name of path + suffix, path + suffix +
// "-2", "-3", ...; a copy there with the same bytes is kept instead of a new one. Never
// writes over another file. `copyPath` names the copy.
std::string KeepCopy(const std::string& path, std::string_view suffix, std::string_view bytes,
                     std::string& copyPath);

}  // namespace vrmdb
