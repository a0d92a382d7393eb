// Files reached through the descriptors of the folders on their way: the walk follows the
// user's links and refuses another user's, naming it; a read takes only a regular file and
// never waits; a write lands in the folder the walk checked, even when that folder is
// swapped for a link before the write; the access bits a write gives and a restore weighs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/files/DateiWeg.h"
#include "tests/support/FixtureDatabase.h"

namespace {

namespace fs = std::filesystem;

// A user the test makes links for (root only).
constexpr uid_t kAnderer = 61002;

class DateiWegTest : public testing::Test {
  protected:
    DateiWegTest() {
        fs::create_directory(ordner.path() / "sicherung");
        fs::create_directory(ordner.path() / "privat");
        testsupport::WriteFileBytes(ordner.path() / "privat" / "geheim", "geheim");
        testsupport::WriteFileBytes(ordner.path() / "sicherung" / "daten", "daten");
    }
    fs::path Pfad(const char* name) const { return ordner.path() / name; }

    testsupport::TempFolder ordner;
    const platform::SLinkRegel regel = platform::SLinkRegel::Fuer(ordner.path());
};

TEST_F(DateiWegTest, LiestNurRegulaereDateienOhneZuWarten) {
    ASSERT_EQ(::mkfifo(Pfad("fifo").c_str(), 0644), 0);
    fs::create_symlink(Pfad("sicherung") / "daten", Pfad("eigener"));
    fs::create_symlink("sicherung/daten", Pfad("relativ"));
    fs::create_symlink(Pfad("privat"), Pfad("ordnerlink"));
    struct Fall {
        const char* pfad;
        int fehler;
        const char* bytes;
    } faelle[] = {
        {"sicherung/daten", 0, "daten"},
        {"eigener", 0, "daten"},             // the user's own link, absolute
        {"relativ", 0, "daten"},             // and relative to its folder
        {"ordnerlink/geheim", 0, "geheim"},  // a link to a folder on the way
        {"sicherung/../privat/geheim", 0, "geheim"},
        {"fifo", platform::kKeineDatei, ""},  // at once, not waiting for a writer
        {"sicherung", EISDIR, ""},
        {"fehlt", ENOENT, ""},
        {"fehlt/daten", ENOENT, ""},
        {"sicherung/daten/mehr", ENOTDIR, ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        std::string bytes = "alt";
        const auto vorher = std::chrono::steady_clock::now();
        EXPECT_EQ(platform::LiesDatei(Pfad(fall.pfad), regel, bytes), fall.fehler);
        EXPECT_LT(std::chrono::steady_clock::now() - vorher, std::chrono::seconds(2));
        EXPECT_EQ(bytes, fall.bytes);
    }
}

// Another user's link, at the end or on the way, is not followed and is named with him; the
// owner of the folder the program works in is trusted.
TEST_F(DateiWegTest, FremderLinkWirdBenannt) {
    if (::geteuid() != 0) GTEST_SKIP() << "a link of another user needs root";
    fs::create_directory(Pfad("bert"));
    fs::create_symlink(Pfad("privat") / "geheim", Pfad("bert") / "datei");
    fs::create_symlink(Pfad("privat"), Pfad("bertsordner"));
    for (const char* link : {"bert/datei", "bertsordner"})
        ASSERT_EQ(::lchown(Pfad(link).c_str(), kAnderer, kAnderer), 0);
    for (const auto& [pfad, link] :
         {std::pair{"bert/datei", "bert/datei"}, {"bertsordner/geheim", "bertsordner"}}) {
        SCOPED_TRACE(pfad);
        std::string bytes;
        platform::SFremderLink fremd;
        EXPECT_EQ(platform::LiesDatei(Pfad(pfad), regel, bytes, &fremd), ELOOP);
        EXPECT_EQ(fremd.link, Pfad(link));
        EXPECT_EQ(fremd.besitzer, kAnderer);
        EXPECT_EQ(bytes, "");
        // Where he owns the program folder, he set it up: his links there are followed.
        EXPECT_EQ(platform::LiesDatei(Pfad(pfad), platform::SLinkRegel{kAnderer}, bytes), 0);
        EXPECT_EQ(bytes, "geheim");
    }
}

// The folder the walk checked is where the file goes: swapped for a link to the private
// folder after the walk, the write still lands in the folder that was checked (under its
// new name), and the private file keeps its bytes.
TEST_F(DateiWegTest, SchreibtInDenGeprueftenOrdner) {
    const platform::SWeg weg = platform::GeheZu(Pfad("sicherung") / "geheim", regel);
    ASSERT_EQ(weg.fehler, 0);
    EXPECT_EQ(weg.name, "geheim");
    fs::rename(Pfad("sicherung"), Pfad("beiseite"));
    fs::create_symlink(Pfad("privat"), Pfad("sicherung"));
    EXPECT_EQ(platform::ErsetzeImOrdner(weg.ordner.get(), weg.name, "kopie", 0640, ".flush-"), 0);
    EXPECT_EQ(testsupport::ReadFileBytes(Pfad("privat") / "geheim"), "geheim");
    EXPECT_EQ(testsupport::ReadFileBytes(Pfad("beiseite") / "geheim"), "kopie");
    EXPECT_EQ(fs::status(Pfad("beiseite") / "geheim").permissions(), fs::perms(0640));
    // Nothing but the file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Pfad("beiseite")), fs::directory_iterator()), 2);
}

// A write replaces a link at the name itself, never what it points at, and refuses a file
// its owner protected; a failed write leaves the old file.
TEST_F(DateiWegTest, ErsetztDenNamenNichtDasZiel) {
    const platform::Deskriptor sicherung(
        ::open(Pfad("sicherung").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    fs::create_symlink(Pfad("privat") / "geheim", Pfad("sicherung") / "link");
    EXPECT_EQ(platform::ErsetzeImOrdner(sicherung.get(), "link", "neu", 0644, ".flush-"), 0);
    EXPECT_EQ(testsupport::ReadFileBytes(Pfad("privat") / "geheim"), "geheim");
    EXPECT_EQ(testsupport::ReadFileBytes(Pfad("sicherung") / "link"), "neu");
    fs::permissions(Pfad("sicherung") / "daten", fs::perms(0444));
    EXPECT_EQ(platform::ErsetzeImOrdner(sicherung.get(), "daten", "neu", 0644, ".flush-"),
              platform::kSchreibgeschuetzt);
    EXPECT_EQ(testsupport::ReadFileBytes(Pfad("sicherung") / "daten"), "daten");
}

// The access bits a write gives: a file of the user's own keeps its bits (not the special ones),
// anything another user put there gives the folder's: rw-r--r--, group-writable where the
// group may write the folder.
TEST_F(DateiWegTest, ModusBeimErsetzen) {
    const fs::path s = Pfad("sicherung");
    const platform::Deskriptor sicherung(::open(s.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct Fall {
        const char* name;
        unsigned dateiModus;  // 0: no file there
        bool fremd;
        unsigned ordnerModus;
        unsigned erwartet;
    } faelle[] = {
        {"eigene 0600", 0600, false, 0755, 0600},      {"eigene 0777", 0777, false, 0755, 0777},
        {"eigene 04755", 04755, false, 0755, 0755},    {"keine, Ordner 0755", 0, false, 0755, 0644},
        {"keine, Ordner 2775", 0, false, 02775, 0664}, {"fremde 0777", 0777, true, 02775, 0664},
        {"fremde 0666", 0666, true, 0755, 0644},       {"fremde 0600", 0600, true, 0755, 0644},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        if (fall.fremd && ::geteuid() != 0) continue;
        fs::remove(s / "ziel");
        ASSERT_EQ(::chmod(s.c_str(), fall.ordnerModus), 0);
        if (fall.dateiModus) {
            testsupport::WriteFileBytes(s / "ziel", "x");
            ASSERT_EQ(::chmod((s / "ziel").c_str(), fall.dateiModus), 0);
            if (fall.fremd) ASSERT_EQ(::chown((s / "ziel").c_str(), kAnderer, kAnderer), 0);
        }
        EXPECT_EQ(platform::ModusBeimErsetzen(sicherung.get(), "ziel"), fall.erwartet);
    }
}

// Who could read a file through the folders on its way: a file readable by all in a folder
// only its owner may enter is read by nobody else.
TEST(LesbarFuer, ZaehltDieOrdnerAufDemWeg) {
    const auto eintrag = [](unsigned modus, unsigned gruppe) {
        struct stat s {};
        s.st_mode = modus;
        s.st_gid = gruppe;
        return s;
    };
    constexpr unsigned G = 100, H = 200;  // the database's group, another
    struct Fall {
        const char* name;
        std::vector<struct stat> ordner;
        struct stat datei;
        unsigned erwartet;
    } faelle[] = {
        {"0644 in 0755", {eintrag(0755, 0), eintrag(0755, G)}, eintrag(0644, G), 0044},
        {"0644 in 0700", {eintrag(0755, 0), eintrag(0700, G)}, eintrag(0644, G), 0},
        {"0644 in 0750 of the group", {eintrag(0755, 0), eintrag(0750, G)}, eintrag(0644, G), 0040},
        // The group of another folder's group bits is not the database's group: others' bits count.
        {"0644 in 0750 of another group",
         {eintrag(0755, 0), eintrag(0750, H)},
         eintrag(0644, G),
         0},
        {"0640 of another group in 0755", {eintrag(0755, 0)}, eintrag(0640, H), 0},
        {"0600 in 0755", {eintrag(0755, 0)}, eintrag(0600, G), 0},
        {"0604 in 0711", {eintrag(0711, G)}, eintrag(0604, G), 0004},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(platform::LesbarFuer(fall.ordner, fall.datei, G), fall.erwartet) << fall.name;
}

}  // namespace
