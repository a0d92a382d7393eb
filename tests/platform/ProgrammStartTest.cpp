// An outside program runs from the descriptor that was judged, in the working folder given:
// a script (whose interpreter needs the descriptor past the start) as well as a program;
// what the system refuses is said by its reason, and the file's name no longer matters once
// it is open. The working folder is the user's home only where nobody else may write it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/modules/ProgrammStart.h"
#include "tests/support/FixtureDatabase.h"

namespace {

namespace fs = std::filesystem;

// What the started program wrote, once it has (it runs on its own).
std::string WarteAufSpur(const fs::path& spur) {
    for (int i = 0; i < 1000 && !fs::exists(spur); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return testsupport::ReadFileBytes(spur);
}

class ProgrammStartTest : public testing::Test {
  protected:
    platform::Deskriptor Oeffne(const fs::path& pfad, int art = O_RDONLY) {
        return platform::Deskriptor(::open(pfad.c_str(), art | O_CLOEXEC));
    }
    fs::path Datei(const char* name, const std::string& inhalt, fs::perms modus) {
        const fs::path pfad = ordner.file(name);
        std::ofstream(pfad) << inhalt;
        fs::permissions(pfad, modus);
        return pfad;
    }
    testsupport::TempFolder ordner;
};

TEST_F(ProgrammStartTest, LaeuftAusDemDeskriptorImArbeitsOrdner) {
    const fs::path arbeit = ordner.path() / "arbeit";
    fs::create_directory(arbeit);
    const fs::path spur = ordner.file("spur");
    const fs::path skript =
        Datei("rechne", "#!/bin/sh\necho \"$(pwd -P) $1 $2\" > '" + spur.string() + "'\n",
              fs::perms(0755));
    const platform::Deskriptor programm = Oeffne(skript);
    const platform::Deskriptor arbeitsOrdner = Oeffne(arbeit, O_RDONLY | O_DIRECTORY);
    // The name gone and another file in its place: the open one runs.
    fs::rename(skript, ordner.file("weg"));
    Datei("rechne", "#!/bin/sh\necho fremd > '" + spur.string() + "'\n", fs::perms(0755));
    ASSERT_EQ(platform::StarteAusDeskriptor(programm.get(), skript.string(), {"a b", "c"},
                                            arbeitsOrdner.get()),
              0);
    EXPECT_EQ(WarteAufSpur(spur), fs::canonical(arbeit).string() + " a b c\n");
}

TEST_F(ProgrammStartTest, WasDasSystemVerweigertSagtSeinenGrund) {
    const platform::Deskriptor wurzel = Oeffne("/", O_RDONLY | O_DIRECTORY);
    struct Fall {
        const char* name;
        std::optional<std::string> inhalt;  // none: the program is a folder
        fs::perms modus;
        int fehler;
    };
    const Fall faelle[] = {
        {"no-program", std::string("weder ELF noch Skript\n"), fs::perms(0755), ENOEXEC},
        {"not-executable", std::string("#!/bin/sh\n"), fs::perms(0644), EACCES},
        {"a-folder", std::nullopt, fs::perms(0755), EACCES},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::path pfad = ordner.path() / fall.name;
        if (fall.inhalt)
            pfad = Datei(fall.name, *fall.inhalt, fall.modus);
        else
            fs::create_directory(pfad);
        const platform::Deskriptor programm = Oeffne(pfad);
        ASSERT_TRUE(programm.offen());
        // Not even root runs a file without any execute bit.
        EXPECT_EQ(platform::StarteAusDeskriptor(programm.get(), pfad.string(), {}, wurzel.get()),
                  fall.fehler);
    }
    EXPECT_EQ(platform::StarteAusDeskriptor(-1, "weg", {}, wurzel.get()), EBADF);
}

// HOME names the working folder where it is the user's (or root's) and nobody else may
// write it; else another folder under that rule (the home the user database names, else
// the root folder).
TEST_F(ProgrammStartTest, ArbeitsOrdnerNurWoNiemandSonstSchreibt) {
    const std::optional<std::string> vorher =
        std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
    struct Fall {
        const char* name;
        fs::perms modus;
        bool zuhause;  // else another folder
    };
    const Fall faelle[] = {
        {"own-0755", fs::perms(0755), true},
        {"own-0700", fs::perms(0700), true},
        {"others-may-write", fs::perms(0777), false},
        {"sticky-open", fs::perms(01777), false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const fs::path zuhause = ordner.path() / fall.name;
        fs::create_directory(zuhause);
        fs::permissions(zuhause, fall.modus);
        ::setenv("HOME", zuhause.c_str(), 1);
        const platform::Deskriptor arbeit = platform::ArbeitsOrdnerDesBenutzers();
        ASSERT_TRUE(arbeit.offen());
        struct stat a, b;
        ASSERT_EQ(::fstat(arbeit.get(), &a), 0);
        ASSERT_EQ(::stat(zuhause.c_str(), &b), 0);
        EXPECT_EQ(a.st_dev == b.st_dev && a.st_ino == b.st_ino, fall.zuhause);
        EXPECT_TRUE(S_ISDIR(a.st_mode));
        EXPECT_TRUE(a.st_uid == 0 || a.st_uid == ::geteuid());
        EXPECT_EQ(a.st_mode & (S_IWGRP | S_IWOTH), 0u);
    }
    if (vorher)
        ::setenv("HOME", vorher->c_str(), 1);
    else
        ::unsetenv("HOME");
}

}  // namespace
