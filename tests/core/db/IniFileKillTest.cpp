#include "tests/core/db/IniFileFixture.h"
#include "tests/core/db/KillPoints.h"
#include "tests/core/db/KillRun.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kSections = 2000;
constexpr int kKeys = 20;

// A database of about 2 MB whose every section holds the same marker entry.
std::vector<std::u16string> LargeDatabase(const std::u16string& marker) {
    std::vector<std::u16string> lines;
    for (int s = 0; s < kSections; ++s) {
        lines.push_back(u"[Projekt " + platform::u16(std::to_string(s)) + u"]");
        for (int k = 0; k < kKeys; ++k)
            lines.push_back(u"wert" + platform::u16(std::to_string(k)) +
                            u"=ein Wert mit etwas Text " + marker);
    }
    return lines;
}

// Every section complete and of one generation: "alt" from the file, "A"/"B" from the child.
std::u16string GenerationOf(const CIniFile& file) {
    if (file.Sections().size() != kSections) return u"broken: sections";
    std::u16string generation;
    for (const auto& section : file.Sections()) {
        if (section.entries.size() != kKeys) return u"broken: entries";
        for (const auto& [key, value] : section.entries) {
            const std::u16string marker = value.substr(value.rfind(u' ') + 1);
            if (generation.empty()) generation = marker;
            if (marker != generation) return u"broken: mixed";
        }
    }
    return generation;
}

bool TemporaryFileExists(const testsupport::TempFolder& folder) {
    for (const auto& name : folder.fileNames())
        if (name != "user.dat") return true;
    return false;
}

// A child flushes the whole image again and again and is killed while a flush is on its
// way to disk: the file is always one whole generation, never a mixture or a torn end.
TEST_F(IniFileTest, KilledFlushLeavesOldOrNewFile) {
    testsupport::WriteDatabaseFile(folder.file("user.dat"), LargeDatabase(u"alt"));
    int killedMidWrite = 0;
    for (int round = 0; round < 5; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CIniFile file(0);
            file.Init(PathOf("user.dat"), false);
            for (int i = 0;; ++i) {
                const char16_t* marker = i % 2 ? u"A" : u"B";
                for (auto& section : file.Sections())
                    for (const auto& [key, value] : section.entries)
                        file.WriteIniString(section.key.substr(1, section.key.size() - 2), key,
                                            value.substr(0, value.rfind(u' ') + 1) + marker, false);
                file.Flush(u"", nullptr, nullptr);
            }
        }
        // Wait until the child is writing its temporary file, then kill it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!TemporaryFileExists(folder) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        if (TemporaryFileExists(folder)) ++killedMidWrite;

        auto file = LoadExisting("user.dat");
        const std::u16string generation = GenerationOf(*file);
        EXPECT_TRUE(generation == u"alt" || generation == u"A" || generation == u"B")
            << platform::toUtf8(generation);
        // Loading clears away what the killed flush left behind.
        EXPECT_FALSE(TemporaryFileExists(folder));
    }
    EXPECT_GT(killedMidWrite, 0);
}

// ---- a kill at every file call and at a spread of byte offsets ----

namespace fs = std::filesystem;

// One way a database reaches the disk, replayed in a child that ends at a kill point.
struct WritePath {
    const char* name;
    const char* target;           // the file that is written, relative to the folder
    const char* databasePath;     // the database as the program names it
    bool bareName;                // the child works in the folder and names the file bare
    std::function<void(const fs::path&)> prepare;   // lays out the folder before each run
    std::function<void(CIniFile&, const fs::path&)> write;  // runs armed
    std::vector<std::string> files;  // what the folder holds afterwards, leftovers cleared
};

void PrintTo(const WritePath& path, std::ostream* out) {
    *out << path.name;
}

std::vector<std::u16string> SmallDatabase() {
    std::vector<std::u16string> lines;
    for (int s = 0; s < 100; ++s) {
        lines.push_back(u"[Projekt " + platform::u16(std::to_string(s)) + u"]");
        for (int k = 0; k < 5; ++k)
            lines.push_back(u"wert" + platform::u16(std::to_string(k)) + u"=ein Wert " +
                            platform::u16(std::to_string(s * k)));
    }
    return lines;
}

std::optional<std::string> BytesOf(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    return testsupport::ReadFileBytes(file);
}

// `from`, a folder, becomes `to`.
void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to.parent_path());
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

// The write path in a child (the database loaded before it arms), killed as asked or, when
// `stops` is given, stopped before each file call, where what its own folder holds is kept
// in `stops`/<call>. What the child left in its folder is taken over into `folder`.
killpoints::Run RunChild(const WritePath& path, const fs::path& folder, killpoints::Kill kill,
                         const std::optional<fs::path>& stops = std::nullopt) {
    std::optional<CIniFile> file;
    const auto write = [&] {
        path.write(*file, folder);
        return true;
    };
    const auto load = [&] {
        if (path.bareName && ::chdir(folder.c_str()) != 0)
            throw std::runtime_error("cannot enter " + folder.string());
        file.emplace(0);
        file->Init(CVRMString::fromUtf8(path.bareName ? std::string(path.databasePath)
                                                      : (folder / path.databasePath).string()),
                   false);
        return folder.string();
    };
    killpoints::Run run =
        stops ? killpoints::RunStopping(write, load,
                                        [&](long call, const std::string& childFolder) {
                                            CopyFolder(childFolder, *stops / std::to_string(call));
                                        })
              : killpoints::RunKilled(write, kill, load);
    EXPECT_EQ(run.failure, "");
    if (!run.report.empty()) CopyFolder(run.report, folder);
    return run;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

void PrepareDatabase(const fs::path& at) {
    fs::remove_all(at);
    fs::create_directories(at);
    testsupport::WriteDatabaseFile(at / "user.dat", SmallDatabase());
}

void Edit(CIniFile& file, const fs::path&) {
    file.WriteIniString(u"Projekt 7", u"wert1", u"neu", true);
}

const WritePath kPaths[] = {
    {"replace", "user.dat", "user.dat", false, PrepareDatabase, Edit, {"user.dat"}},
    {"a new file", "user.dat", "user.dat", false,
     [](const fs::path& at) {
         fs::remove_all(at);
         fs::create_directories(at);
     },
     [](CIniFile& file, const fs::path&) {
         for (const auto& line : SmallDatabase())
             if (line.front() != u'[') file.WriteIniString(u"Neu", line.substr(0, 5), line, false);
         file.Flush(u"", nullptr, nullptr);
     },
     {"user.dat"}},
    {"a bare relative name", "user.dat", "user.dat", true, PrepareDatabase, Edit, {"user.dat"}},
    {"a symbolic link", "daten/echt.dat", "user.dat", false,
     [](const fs::path& at) {
         fs::remove_all(at);
         fs::create_directories(at / "daten");
         testsupport::WriteDatabaseFile(at / "daten/echt.dat", SmallDatabase());
         fs::create_symlink("daten/echt.dat", at / "user.dat");
     },
     Edit, {"daten/echt.dat", "user.dat"}},
    {"an export", "export.dat", "user.dat", false,
     [](const fs::path& at) {
         PrepareDatabase(at);
         testsupport::WriteDatabaseFile(at / "export.dat", {u"[alt]", u"k=v"});
     },
     [](CIniFile& file, const fs::path& at) {
         file.Flush(CVRMString::fromUtf8((at / "export.dat").string()), nullptr, nullptr);
     },
     {"export.dat", "user.dat"}},
};

class IniFileKillTest : public IniFileTest, public testing::WithParamInterface<WritePath> {};

// Each write path killed before each of its file calls and after a spread of bytes leaves
// the old or the new file, never a mixture; the next load (or export) clears what the
// kill left behind and reads the file without a doubt.
TEST_P(IniFileKillTest, AKillAtAnyFileCallOrByteLeavesTheOldOrTheNewFile) {
    const WritePath& path = GetParam();
    const fs::path at = folder.path() / "run";
    const fs::path target = at / path.target;
    path.prepare(at);
    const std::optional<std::string> before = BytesOf(target);
    // Done once, stopped before each file call: what the folder holds at a stop is what a
    // kill before that call leaves.
    const fs::path stops = folder.path() / "stops";
    const killpoints::Run dry = RunChild(path, at, {}, stops);
    ASSERT_EQ(dry.status, 0);
    const killpoints::Counts total = dry.counts;
    const std::optional<std::string> after = BytesOf(target);
    ASSERT_TRUE(after && after != before);
    ASSERT_GT(total.calls, 3);

    std::vector<killpoints::Kill> kills;
    for (long call = 0; call < total.calls; ++call) kills.push_back({call, -1});
    for (const long bytes : {0L, 1L, 2L, 3L, total.bytes - 2, total.bytes - 1})
        kills.push_back({-1, bytes});
    for (long part = 1; part < 8; ++part) kills.push_back({-1, total.bytes * part / 8});
    for (const killpoints::Kill& kill : kills) {
        SCOPED_TRACE("killed " + killpoints::Describe(kill));
        if (kill.beforeCall >= 0) {
            ASSERT_TRUE(fs::exists(stops / std::to_string(kill.beforeCall)));
            CopyFolder(stops / std::to_string(kill.beforeCall), at);
        } else {
            path.prepare(at);
            EXPECT_EQ(RunChild(path, at, kill).status, killpoints::kKilled);
        }
        const std::optional<std::string> now = BytesOf(target);
        EXPECT_TRUE(now == before || now == after);
        if (std::string(path.name) == "a symbolic link") {
            EXPECT_TRUE(fs::is_symlink(at / "user.dat"));
        }
        // The next load of the database, or the next export, clears the leftovers.
        boxes.shown.clear();
        CIniFile reloaded(0);
        if (now) reloaded.Init(CVRMString::fromUtf8(target.string()), false);
        reloaded.Init(CVRMString::fromUtf8((at / path.databasePath).string()), false);
        EXPECT_TRUE(boxes.shown.empty());
        std::vector<std::string> expected = path.files;
        if (!now) std::erase(expected, std::string(path.target));
        EXPECT_EQ(Names(at), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(WritePaths, IniFileKillTest, testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<WritePath>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace
