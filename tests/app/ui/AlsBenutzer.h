#pragma once
// Parts of a test run as other users, as an office where several people start the program
// on one shared folder: the test program is started again with the running test alone, and
// that child drops to the user and group it is given before it runs its part. Dropping to
// another user needs root (as the tests run here and in CI); without it, or when other
// users cannot reach the temporary folder, the test skips. A checkout other users cannot
// enter is no reason to skip: the test program is laid where they reach it.
//
//   alsbenutzer::FuehreAusWennKind({{"anna", [&](const fs::path& ordner) { ... }}});  // first
//   if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << ...;
//   alsbenutzer::Kind anna = alsbenutzer::Starte("anna", {61001, 61000}, ordner);
//   ...
//   EXPECT_EQ(alsbenutzer::Warte(anna), "");  // ended by itself, its part without failure
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/FixtureDatabase.h"

extern char** environ;

namespace alsbenutzer {

namespace fs = std::filesystem;

// The child's part, user and group ("<part> <uid> <gid>"), and the folder it works in.
inline constexpr const char* kTeilVariable = "VARM_ALS_BENUTZER";
inline constexpr const char* kOrdnerVariable = "VARM_ALS_BENUTZER_ORDNER";
// A child under a full machine, sanitized, starts the program in seconds.
inline constexpr std::chrono::seconds kGrenze{120};

struct Benutzer {
    unsigned uid;
    unsigned gid;
};

using Teile = std::map<std::string, std::function<void(const fs::path& ordner)>>;

// Whether every user can reach `pfad` (each folder above it open to others) and read it.
inline bool FuerAlleErreichbar(const fs::path& pfad) {
    std::error_code fehler;
    if ((fs::status(pfad, fehler).permissions() & fs::perms::others_read) == fs::perms::none) return false;
    for (fs::path p = pfad.parent_path();; p = p.parent_path()) {
        if ((fs::status(p, fehler).permissions() & fs::perms::others_exec) == fs::perms::none) return false;
        if (p == p.parent_path()) return true;
    }
}

// The test program as another user can start it: where the checkout cannot be entered by
// others (a home folder of mode 0700, a folder made by mktemp -d), the program and the
// libraries it was loaded with from there are laid into a temporary folder they reach, and
// the child loads its libraries from that folder; a child that dropped to its user could
// not open them again otherwise.
struct ErreichbaresProgramm {
    fs::path programm;
    fs::path bibliotheken;  // empty: the libraries are reachable where they are
    std::string warum;      // empty: ready
};

// The file `quelle` in `ordner` under its name: a second name where the file system allows
// it, else a copy; readable and executable by all.
inline bool LegeAb(const fs::path& quelle, const fs::path& ordner) {
    std::error_code fehler;
    const fs::path ziel = ordner / quelle.filename();
    if (fs::exists(ziel, fehler)) return true;
    fs::create_hard_link(quelle, ziel, fehler);
    if (fehler) fs::copy_file(quelle, ziel, fehler);
    if (fehler) return false;
    fs::permissions(ziel, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec, fehler);
    return !fehler;
}

inline const ErreichbaresProgramm& Programm() {
    static const ErreichbaresProgramm programm = [] {
        ErreichbaresProgramm p;
        p.programm = fs::read_symlink("/proc/self/exe");
        std::vector<fs::path> fern;  // what this process runs from that others cannot reach
        if (!FuerAlleErreichbar(p.programm)) fern.push_back(p.programm);
        std::ifstream karte("/proc/self/maps");
        for (std::string zeile; std::getline(karte, zeile);) {
            const std::size_t pfad = zeile.find('/');
            if (pfad == std::string::npos) continue;
            const fs::path datei = zeile.substr(pfad);
            if (datei.filename().string().find(".so") == std::string::npos || FuerAlleErreichbar(datei)) continue;
            if (std::find(fern.begin(), fern.end(), datei) == fern.end()) fern.push_back(datei);
        }
        if (fern.empty()) return p;
        static testsupport::TempFolder ordner;
        fs::permissions(ordner.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
        for (const fs::path& datei : fern)
            if (!LegeAb(datei, ordner.path())) {
                p.warum = "cannot lay " + datei.string() + " where other users reach it";
                return p;
            }
        if (!FuerAlleErreichbar(ordner.path() / p.programm.filename())) {
            p.warum = "the temporary folder " + ordner.path().string() + " is not open to other users";
            return p;
        }
        p.programm = ordner.path() / p.programm.filename();
        p.bibliotheken = ordner.path();
        return p;
    }();
    return programm;
}

// Whether this process may become other users, and they reach the system's temporary
// folder, where their folders are made, and the test program they run.
inline bool KannWechseln() {
    if (::geteuid() != 0) return false;
    if (!FuerAlleErreichbar(fs::temp_directory_path())) return false;
    return Programm().warum.empty();
}

// Why KannWechseln is false, for the skip.
inline std::string WarumNicht() {
    if (::geteuid() != 0) return "two users need root";
    if (!FuerAlleErreichbar(fs::temp_directory_path()))
        return "other users cannot reach the temporary folder " + fs::temp_directory_path().string();
    return Programm().warum;
}

// In a child started by Starte: the part the environment names, run as its user in its
// folder; the process then ends, 0 when the part added no failure. Elsewhere nothing.
inline void FuehreAusWennKind(const Teile& teile) {
    const char* teil = std::getenv(kTeilVariable);
    if (!teil) return;
    std::istringstream felder(teil);
    std::string name;
    Benutzer benutzer{};
    felder >> name >> benutzer.uid >> benutzer.gid;
    const auto gefunden = teile.find(name);
    const gid_t gruppe = benutzer.gid;
    if (gefunden == teile.end() || ::setgroups(1, &gruppe) != 0 ||
        ::setresgid(benutzer.gid, benutzer.gid, benutzer.gid) != 0 ||
        ::setresuid(benutzer.uid, benutzer.uid, benutzer.uid) != 0) {
        std::cerr << "the part " << name << " cannot run as " << benutzer.uid << '\n';
        std::_Exit(3);
    }
    gefunden->second(fs::path(std::getenv(kOrdnerVariable)));
    std::cout.flush();
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

// A child that runs a part; its temporary files (sockets among them) lie in a folder of
// its own that its user may write.
struct Kind {
    pid_t pid = -1;
    std::shared_ptr<testsupport::TempFolder> temp;
    bool beendet = false;
    int status = 0;
};

// This test program with the running test alone, its part `teil` run as `benutzer` in
// `ordner`.
inline Kind Starte(const std::string& teil, Benutzer benutzer, const fs::path& ordner) {
    Kind kind;
    kind.temp = std::make_shared<testsupport::TempFolder>();
    fs::permissions(kind.temp->path(), fs::perms::all);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = Programm().programm.string();
    std::vector<std::string> argumente = {
        self, std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name()};
    std::vector<std::string> umgebung = {
        std::string(kTeilVariable) + "=" + teil + " " + std::to_string(benutzer.uid) + " " +
            std::to_string(benutzer.gid),
        std::string(kOrdnerVariable) + "=" + ordner.string(),
        "TMPDIR=" + kind.temp->path().string(), "HOME=" + kind.temp->path().string(),
        "XDG_RUNTIME_DIR=" + kind.temp->path().string()};
    if (!Programm().bibliotheken.empty())
        umgebung.push_back("LD_LIBRARY_PATH=" + Programm().bibliotheken.string());
    for (char** eintrag = environ; *eintrag; ++eintrag) {
        const std::string_view v = *eintrag;
        if (!v.starts_with("GTEST_") && !v.starts_with("TMPDIR=") && !v.starts_with("HOME=") &&
            !v.starts_with("XDG_RUNTIME_DIR=") && !v.starts_with(kTeilVariable) &&
            !v.starts_with(kOrdnerVariable) && !(v.starts_with("LD_LIBRARY_PATH=") && !Programm().bibliotheken.empty()))
            umgebung.emplace_back(v);
    }
    const auto zeiger = [](std::vector<std::string>& texte) {
        std::vector<char*> p;
        for (std::string& t : texte) p.push_back(t.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> argv = zeiger(argumente);
    std::vector<char*> envp = zeiger(umgebung);
    const std::string ausgabe = kind.temp->file("ausgabe").string();
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, ausgabe.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&aktionen, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawn(&kind.pid, self.c_str(), &aktionen, nullptr, argv.data(), envp.data()) != 0)
        kind.pid = -1;
    posix_spawn_file_actions_destroy(&aktionen);
    return kind;
}

// Whether the child still runs (and its status once it ended).
inline bool Laeuft(Kind& kind) {
    if (kind.pid < 0 || kind.beendet) return false;
    if (::waitpid(kind.pid, &kind.status, WNOHANG) == 0) return true;
    kind.beendet = true;
    return false;
}

// Waits for the child at most kGrenze (a child still running then is killed): empty when
// it ended by itself with its part passed, else what happened and its output.
inline std::string Warte(Kind& kind) {
    if (kind.pid < 0) return "the child did not start";
    const auto bis = std::chrono::steady_clock::now() + kGrenze;
    while (Laeuft(kind) && std::chrono::steady_clock::now() < bis)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::string warum;
    if (!kind.beendet) {
        ::kill(kind.pid, SIGKILL);
        ::waitpid(kind.pid, &kind.status, 0);
        kind.beendet = true;
        warum = "did not end in time";
    } else if (!WIFEXITED(kind.status)) {
        warum = "ended by signal " + std::to_string(WTERMSIG(kind.status));
    } else if (WEXITSTATUS(kind.status) != 0) {
        warum = "ended with status " + std::to_string(WEXITSTATUS(kind.status));
    }
    if (warum.empty()) return {};
    return "the child " + warum + "; its output:\n" + testsupport::ReadFileBytes(kind.temp->file("ausgabe"));
}

// Waits until `datei` exists, at most kGrenze, while `kind` runs; false when it did not come.
inline bool WarteAuf(const fs::path& datei, Kind& kind) {
    const auto bis = std::chrono::steady_clock::now() + kGrenze;
    while (!fs::exists(datei)) {
        if (!Laeuft(kind) || std::chrono::steady_clock::now() > bis) return fs::exists(datei);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// In a child: waits until `datei` exists, at most kGrenze.
inline bool WarteAuf(const fs::path& datei) {
    const auto bis = std::chrono::steady_clock::now() + kGrenze;
    while (!fs::exists(datei) && std::chrono::steady_clock::now() < bis)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return fs::exists(datei);
}

}  // namespace alsbenutzer
