// Code of another user never runs as the user: a module is mapped only when it is a
// regular file of root, the user or the program folder's owner that nobody else may
// change, and only through the descriptor that was judged. Each case lays a module (whose
// constructor leaves a file when it runs) into a folder as another user of a shared
// program folder could, and loads it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/modules/CodeDatei.h"
#include "platform/modules/Module.h"
#include "tests/support/FixtureDatabase.h"

namespace {

namespace fs = std::filesystem;
using platform::CodeUrteil;

const fs::path kKonstruktorModul = fs::path(VARM_TEST_MODULE_DIR) / "varm_test_konstruktor.so";

constexpr uid_t kFremder = 61002;       // another member of the group
constexpr uid_t kOrdnerBesitzer = 61003;  // who set the program folder up
constexpr gid_t kUnbekannteGruppe = 61000;  // a group the system has no entry of

// The constructor of the module loaded next writes `datei`.
struct Spur {
    explicit Spur(const fs::path& datei) : datei(datei) { ::setenv("VARM_TEST_KONSTRUKTOR", datei.c_str(), 1); }
    ~Spur() { ::unsetenv("VARM_TEST_KONSTRUKTOR"); }
    bool gelaufen() const { return fs::exists(datei); }
    fs::path datei;
};

// The bytes and mode of what lies at a path, not followed.
struct Stand {
    bool da = false;
    std::string bytes;
    fs::perms modus = fs::perms::none;
    static Stand Von(const fs::path& pfad) {
        Stand s;
        std::error_code fehler;
        const fs::file_status status = fs::symlink_status(pfad, fehler);
        s.da = fs::exists(status);
        if (s.da) s.modus = status.permissions();
        if (fs::is_regular_file(status)) s.bytes = testsupport::ReadFileBytes(pfad);
        return s;
    }
    bool operator==(const Stand&) const = default;
};

enum class Art { Datei, LinkAufDatei, Fifo, Ordner, Nichts };

struct Fall {
    const char* name;
    Art art;
    uid_t besitzer;
    mode_t modus;
    gid_t gruppe;
    CodeUrteil urteil;
};

void Lege(const fs::path& modul, const Fall& fall) {
    switch (fall.art) {
        case Art::Datei:
            fs::copy_file(kKonstruktorModul, modul);
            break;
        case Art::LinkAufDatei:
            fs::copy_file(kKonstruktorModul, modul.parent_path() / "echt.so");
            fs::create_symlink("echt.so", modul);
            break;
        case Art::Fifo:
            ASSERT_EQ(::mkfifo(modul.c_str(), 0644), 0);
            break;
        case Art::Ordner:
            fs::create_directory(modul);
            break;
        case Art::Nichts:
            return;
    }
    ASSERT_EQ(::lchown(modul.c_str(), fall.besitzer, fall.gruppe), 0);
    if (fall.art != Art::LinkAufDatei) ASSERT_EQ(::chmod(modul.c_str(), fall.modus), 0);
}

TEST(CodeDatei, NurCodeDesBenutzersRootsOderDesOrdnerBesitzersWirdGeladen) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's file needs root to be made";
    ASSERT_EQ(::getgrgid(kUnbekannteGruppe), nullptr) << "the test's group exists on this system";
    const Fall faelle[] = {
        {"root's module", Art::Datei, 0, 0755, 0, CodeUrteil::Gut},
        {"the folder owner's module", Art::Datei, kOrdnerBesitzer, 0755, 0, CodeUrteil::Gut},
        // Group root has no member but root: writable by nobody else.
        {"root's module writable by the group root", Art::Datei, 0, 0775, 0, CodeUrteil::Gut},
        {"another user's module", Art::Datei, kFremder, 0755, 0, CodeUrteil::FremderBesitzer},
        {"root's module that others may write", Art::Datei, 0, 0757, 0, CodeUrteil::FremdBeschreibbar},
        {"root's module that a group of unknown members may write", Art::Datei, 0, 0775, kUnbekannteGruppe,
         CodeUrteil::FremdBeschreibbar},
        {"another user's link to root's module", Art::LinkAufDatei, kFremder, 0, 0, CodeUrteil::FremderBesitzer},
        {"root's link to root's module", Art::LinkAufDatei, 0, 0, 0, CodeUrteil::KeineDatei},
        {"a FIFO of root", Art::Fifo, 0, 0644, 0, CodeUrteil::KeineDatei},
        {"a FIFO of another user", Art::Fifo, kFremder, 0666, 0, CodeUrteil::FremderBesitzer},
        {"a folder", Art::Ordner, 0, 0755, 0, CodeUrteil::KeineDatei},
        {"nothing", Art::Nichts, 0, 0, 0, CodeUrteil::Fehlt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        testsupport::TempFolder basis;
        // The program folder as an office shares it: group-writable, no sticky bit.
        const fs::path ordner = basis.path() / "programm";
        fs::create_directory(ordner);
        ASSERT_EQ(::chown(ordner.c_str(), kOrdnerBesitzer, kUnbekannteGruppe), 0);
        ASSERT_EQ(::chmod(ordner.c_str(), 02775), 0);
        const fs::path modul = ordner / "Varmsun.so";
        Lege(modul, fall);
        if (HasFatalFailure()) return;
        const Stand vorher = Stand::Von(modul);
        const Spur spur(basis.path() / "gelaufen");

        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(platform::CodeDatei::Oeffne(modul).urteil(), fall.urteil);
        platform::ModuleHandle geladen = platform::loadModule(modul);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "waited on the file";

        EXPECT_EQ(geladen != nullptr, fall.urteil == CodeUrteil::Gut) << platform::lastModuleError();
        EXPECT_EQ(spur.gelaufen(), fall.urteil == CodeUrteil::Gut);
        const auto verweigert = platform::lastModuleRefusal();
        const bool fremd = fall.urteil == CodeUrteil::FremderBesitzer || fall.urteil == CodeUrteil::FremdBeschreibbar;
        ASSERT_EQ(verweigert.has_value(), fremd);
        if (fremd) {
            EXPECT_EQ(verweigert->datei, modul);
            EXPECT_EQ(verweigert->urteil, fall.urteil);
            EXPECT_EQ(verweigert->besitzer, fall.besitzer);
        }
        if (geladen) EXPECT_EQ(platform::moduleFile(geladen), modul);
        platform::freeModule(geladen);
        EXPECT_EQ(Stand::Von(modul), vorher);
    }
}

// Modules mapped one after the other, the first kept: the next one's descriptor may have
// the number the first one had, whose name the loader still knows it by; and a module
// mapped a second time through another descriptor is known by that name too. Each module
// is its own, and its constructor runs.
TEST(CodeDatei, ModuleNacheinanderSindJedesDasEigene) {
    testsupport::TempFolder ordner;
    for (const char* name : {"erstes.so", "zweites.so", "drittes.so"}) fs::copy_file(kKonstruktorModul, ordner.file(name));
    const auto lade = [&](const char* name) {
        const Spur spur(ordner.file(std::string(name) + "-gelaufen"));
        platform::ModuleHandle modul = platform::loadModule(ordner.file(name));
        EXPECT_NE(modul, nullptr) << platform::lastModuleError();
        EXPECT_TRUE(spur.gelaufen()) << name;
        if (modul) EXPECT_EQ(platform::moduleFile(modul), ordner.file(name));
        return modul;
    };
    platform::ModuleHandle erstes = lade("erstes.so");
    platform::ModuleHandle zweites = lade("zweites.so");  // under the number the first had
    // The first again, while that number is taken: the loader knows it by a second name.
    const int belegt = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    platform::ModuleHandle erstesWieder = platform::loadModule(ordner.file("erstes.so"));
    ASSERT_NE(erstesWieder, nullptr) << platform::lastModuleError();
    ::close(belegt);
    platform::ModuleHandle drittes = lade("drittes.so");  // under that second name's number
    for (platform::ModuleHandle modul : {drittes, erstesWieder, zweites, erstes}) platform::freeModule(modul);
}

}  // namespace
