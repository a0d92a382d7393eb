// A full disk when the lock file of the program folder is to be made: at start (the first
// start in a folder) and while the program runs (the file was removed meanwhile, by a
// cleaning tool or another user). The user reads the cause, the disk, not advice about
// permissions; the start ends, the running copy saves nothing more there and its end
// adds no box.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/app/ui/ProgrammFixture.h"
#include "tests/core/db/KillPoints.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBeenden = 57665;
constexpr unsigned kPlatteVoll = 7396;         // at start
constexpr unsigned kPlatteVollBeimLauf = 7936;  // at a save while running
constexpr unsigned kVoll = 7189;               // "the disk is full"

int SperrDateiVoll(const char* aufruf, const char* pfad) {
    return std::string_view(aufruf) == "open" && std::string_view(pfad).ends_with("/varmion.lock") ? ENOSPC : 0;
}

class SperrDateiPlatteVollTest : public programmtest::ProgrammFixture {
  protected:
    ~SperrDateiPlatteVollTest() override { killpoints::RefuseWrites(nullptr); }
    static CVRMString Pfad(const fs::path& p) { return CVRMString::fromUtf8(p.string()); }
    static std::string Utf8(const std::u16string& text) { return QString::fromStdU16String(text).toStdString(); }
};

TEST_F(SperrDateiPlatteVollTest, BeimStartWirdDiePlatteGenannt) {
    LegeProgrammOrdnerAn(ordner.path());
    killpoints::RefuseWrites(SperrDateiVoll);
    uitest::dialogs().expectMessageBox(platform::id::OK);
    app = std::make_unique<CKelvoApp>();
    EXPECT_FALSE(app->InitInstance(umgebung));
    killpoints::RefuseWrites(nullptr);
    CVRMString erwartet;
    erwartet.Format(kPlatteVoll, Pfad(ordner.file("varmion.lock")), CVRMString(kVoll, nullptr));
    ASSERT_EQ(BoxTexte().size(), 1u);
    EXPECT_EQ(Utf8(BoxTexte()[0]), Utf8(erwartet));
    EXPECT_FALSE(fs::exists(ordner.file("varmion.lock")));
    EXPECT_FALSE(fs::exists(ordner.file("varmionDeng.dat")));
}

TEST_F(SperrDateiPlatteVollTest, WaehrendDesLaufsWirdDiePlatteBeimSpeichernGenannt) {
    Starte();
    NeuUeberMenu(QStringLiteral("Eins"));
    const std::string datenbank = testsupport::ReadFileBytes(ordner.file("varmionDeng.dat"));
    const std::string profil = testsupport::ReadFileBytes(ordner.file("varmionEng.ini"));
    killpoints::RefuseWrites(SperrDateiVoll);
    fs::remove(ordner.file("varmion.lock"));
    uitest::dialogs().expectMessageBox(platform::id::OK);
    NeuUeberMenu(QStringLiteral("Zwei"));
    CVRMString erwartet;
    erwartet.Format(kPlatteVollBeimLauf, Pfad(ordner.file("varmion.lock")), CVRMString(kVoll, nullptr),
                    Pfad(ordner.path()));
    ASSERT_EQ(BoxTexte().size(), 1u);
    EXPECT_EQ(Utf8(BoxTexte()[0]), Utf8(erwartet));
    // Nothing more is saved there, not even once the disk has room again.
    killpoints::RefuseWrites(nullptr);
    uitest::dialogs().expectMessageBox(platform::id::YES);
    Befehl(kBeenden)->trigger();
    uitest::processEvents();
    Beende();
    EXPECT_EQ(BoxTexte().size(), 2u);
    EXPECT_TRUE(testsupport::ReadFileBytes(ordner.file("varmionDeng.dat")) == datenbank);
    EXPECT_TRUE(testsupport::ReadFileBytes(ordner.file("varmionEng.ini")) == profil);
}

}  // namespace
