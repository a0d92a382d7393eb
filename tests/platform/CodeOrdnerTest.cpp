// The folder the program runs from, judged with every folder above it: refused as soon as
// one may be changed by another user, except a folder above with the sticky bit, where
// nobody renames what is not his.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/CodeOrdner.h"
#include "tests/support/FixtureDatabase.h"

namespace {

namespace fs = std::filesystem;
using Wer = platform::SFremderCodeOrdner::Wer;

constexpr uid_t kFremder = 61002;
constexpr gid_t kUnbekannteGruppe = 61000;  // a group the system has no entry of: members unknown

TEST(CodeOrdner, JederOrdnerBisZurWurzelDarfNurVonRootUndDemBenutzerGeaendertWerden) {
    struct Fall {
        const char* name;
        mode_t oben, programm;      // modes of the folder above and the program folder
        uid_t obenBesitzer, besitzer;
        gid_t gruppe;               // of the program folder
        std::optional<Wer> wer;     // none: may start
        const char* welcher;        // "oben" or "programm"
    };
    const uid_t ich = ::geteuid();
    const Fall faelle[] = {
        {"only root and the user", 0755, 0755, ich, ich, 0, std::nullopt, ""},
        {"the group of unknown members may write it", 0755, 0775, ich, ich, kUnbekannteGruppe, Wer::Gruppe, "programm"},
        {"everyone may write it", 0755, 0777, ich, ich, 0, Wer::Alle, "programm"},
        {"sticky but everyone may add to it", 0755, 01777, ich, ich, 0, Wer::Alle, "programm"},
        {"another user's", 0755, 0755, ich, kFremder, 0, Wer::Besitzer, "programm"},
        {"everyone may write the folder above", 0777, 0755, ich, ich, 0, Wer::Alle, "oben"},
        {"a sticky folder above", 01777, 0755, ich, ich, 0, std::nullopt, ""},
        {"another user's sticky folder above", 01777, 0755, kFremder, ich, 0, Wer::Besitzer, "oben"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        if ((fall.besitzer != ich || fall.obenBesitzer != ich || fall.gruppe != 0) && ich != 0) continue;
        testsupport::TempFolder basis;
        fs::permissions(basis.path(), fs::perms(0755));
        const fs::path oben = basis.path() / "oben", programm = oben / "programm";
        fs::create_directories(programm);
        ASSERT_EQ(::chmod(oben.c_str(), fall.oben), 0);
        ASSERT_EQ(::chmod(programm.c_str(), fall.programm), 0);
        ASSERT_EQ(::lchown(oben.c_str(), fall.obenBesitzer, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(::lchown(programm.c_str(), fall.besitzer, fall.gruppe ? fall.gruppe : static_cast<gid_t>(-1)), 0);

        const auto fremd = platform::FremdAenderbar(programm);
        ASSERT_EQ(fremd.has_value(), fall.wer.has_value());
        if (!fremd) continue;
        EXPECT_EQ(fremd->wer, *fall.wer);
        EXPECT_EQ(fremd->ordner, std::string(fall.welcher) == "oben" ? oben : programm);
        EXPECT_EQ(fremd->id, *fall.wer == Wer::Gruppe ? kUnbekannteGruppe : *fall.wer == Wer::Besitzer ? kFremder : fremd->id);
        // Said in both languages, naming the program's folder and the one refused.
        const std::string text = platform::CodeOrdnerText(programm, *fremd);
        EXPECT_NE(text.find("Varmion does not start from " + programm.string() + ": "), std::string::npos) << text;
        EXPECT_NE(text.find("Varmion startet nicht aus " + programm.string() + ": "), std::string::npos) << text;
        EXPECT_NE(text.find(fremd->ordner.string() + " "), std::string::npos) << text;
    }
}

}  // namespace
