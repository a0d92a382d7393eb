/*
 * Test helpers for database files: a uniquely named temporary folder, created empty and removed
 * with its contents when the object goes, and writers and readers of database lines.
 * WriteDatabaseFile encodes the lines as UTF-16LE behind an FF FE mark or as Latin-1.
 * DatabaseLinesOf reverses that by looking at the first byte. Both pass through WriteFileBytes and
 * ReadFileBytes. StampOf reads device, inode and nanosecond modification time through stat.
 */
#include "tests/support/FixtureDatabase.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/Text.h"

namespace testsupport {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // The process id and this per-process counter together give each folder its own name, even
    // when several folders are made in one process or from several threads.
    static std::atomic<unsigned> counter{0};
    const std::string name =
        "varm-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    path_ = fs::temp_directory_path() / name;
    // Clears a leftover folder of the same name, so each folder starts empty.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    // Uses the error_code overload so the destructor never throws; a failed removal is ignored.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::vector<std::string> TempFolder::fileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // The order of directory_iterator is unspecified; sorting makes the result comparable in
    // tests.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteDatabaseFile(const fs::path& file, const std::vector<std::u16string>& lines,
                       DbEncoding encoding, std::u16string_view lineEnd) {
    std::u16string text;
    for (const auto& line : lines) {
        text += line;
        text += lineEnd;
    }
    if (encoding == DbEncoding::Utf16)
        WriteFileBytes(file, "\xFF\xFE" + platform::toUtf16LE(text));
    else
        WriteFileBytes(file, platform::toLatin1(text));
}

std::vector<std::u16string> ReadDatabaseLines(const fs::path& file) {
    return DatabaseLinesOf(ReadFileBytes(file));
}

std::vector<std::u16string> DatabaseLinesOf(std::string_view bytes) {
    // A first byte of either 0xFF or 0xFE selects UTF-16, so a Latin-1 file beginning with ÿ or þ
    // is read as UTF-16 too.
    const bool utf16 = !bytes.empty() && (static_cast<unsigned char>(bytes[0]) == 0xFF ||
                                          static_cast<unsigned char>(bytes[0]) == 0xFE);
    // std::min skips the two mark bytes without running past the end of a one-byte file.
    const std::u16string text = utf16 ? platform::fromUtf16LE(bytes.substr(std::min<size_t>(2, bytes.size())))
                                      : platform::fromLatin1(bytes);
    std::vector<std::u16string> lines;
    size_t pos = 0;
    // "a\r\nb\n" (size 5) gives "a" (CR dropped), then "b"; pos then equals 5 and the loop stops,
    // so a final LF adds no empty line.
    while (pos < text.size()) {
        size_t end = text.find(u'\n', pos);
        if (end == std::u16string::npos) end = text.size();
        std::u16string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == u'\r') line.pop_back();
        lines.push_back(std::move(line));
        pos = end + 1;
    }
    return lines;
}

std::string ReadFileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Throws rather than return empty, so a missing file is not mistaken for an empty one.
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const fs::path& file, std::string_view bytes) {
    // Truncates and writes in place, so the inode stays the same across writes made here.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<FileStamp> StampOf(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    // Combines seconds and nanoseconds into one count, e.g. 2 s and 5 ns give 2000000005.
    return FileStamp{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                     static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

}  // namespace testsupport
