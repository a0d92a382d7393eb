// A database file its owner write-protected is never replaced, whoever runs the program
// (these tests may run as root, for whom the file system refuses nothing); the failures of
// the file layer are told in the language of the loaded language table.
#include "tests/core/db/IniFileFixture.h"

#include <sys/stat.h>
#include <filesystem>

#include "core/db/FileWrite.h"
#include "platform/errors/UserException.h"

namespace {

namespace fs = std::filesystem;

fs::perms Modus(const fs::path& datei) {
    return fs::status(datei).permissions();
}

TEST_F(IniFileTest, AWriteProtectedDatabaseIsKeptAndNamed) {
    struct Fall {
        const char* name;
        mode_t modus;
        bool geschrieben;
    };
    const Fall faelle[] = {
        {"read-only for everybody", 0444, false}, {"read-only for its owner alone", 0400, false},
        {"read and execute only", 0555, false},   {"writable by its group only", 0464, true},
        {"writable by its owner", 0644, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxes.shown.clear();
        auto file = Load("user.dat", {u"[s]", u"k=alt"});
        const fs::path datei = folder.file("user.dat");
        ASSERT_EQ(::chmod(datei.c_str(), f.modus), 0);
        const std::string vorher = testsupport::ReadFileBytes(datei);
        if (f.geschrieben) {
            file->WriteIniString(u"s", u"k", u"neu", true);
            EXPECT_EQ(Read(*LoadExisting("user.dat"), u"s", u"k"), u"neu");
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            EXPECT_THROW(file->WriteIniString(u"s", u"k", u"neu", true), platform::UserException);
            EXPECT_EQ(testsupport::ReadFileBytes(datei), vorher);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_TRUE(
                boxes.shown[0].text.starts_with(u"The file\r\n" + PathOf("user.dat") +
                                                u"\r\nis write-protected: it is not written over"))
                << CVRMString(boxes.shown[0].text).toUtf8();
            // An export into it is refused the same way.
            EXPECT_THROW(file->Flush(PathOf("user.dat"), nullptr, nullptr),
                         platform::UserException);
            EXPECT_EQ(testsupport::ReadFileBytes(datei), vorher);
            // Once the user lifts the protection, the same image is written.
            ASSERT_EQ(::chmod(datei.c_str(), f.modus | S_IWUSR), 0);
            file->Flush(u"", nullptr, nullptr);
            EXPECT_EQ(Read(*LoadExisting("user.dat"), u"s", u"k"), u"neu");
        }
        EXPECT_EQ(Modus(datei) & fs::perms::others_write, fs::perms::none);
        EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"user.dat"});
        fs::remove(datei);
    }
}

// The file layer's failure, in the language of the table loaded: English and German.
TEST_F(IniFileTest, FileFailuresAreToldInTheLanguageOfTheTable) {
    struct Fall {
        const char* sprache;
        std::u16string_view vorTemp, nachTemp;  // around the folder
        std::u16string_view vorSchutz;          // before the protected file's path (a line break
                                                // of the table is CR LF)
    };
    const Fall faelle[] = {
        {"eng", u"Cannot create a temporary file in ", u": no such file or folder",
         u"The file\r\n"},
        {"deu", u"In ",
         u" kann keine temporäre Datei angelegt werden: Datei oder Ordner nicht vorhanden",
         u"Die Datei\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sprache);
        CResManager::freeLangRes();
        std::ifstream in(std::string(VARM_SOURCE_DIR) + "/resources/" + f.sprache +
                         "/language.txt");
        ASSERT_TRUE(in);
        std::string text = "\xEF\xBB\xBF";
        for (std::string line; std::getline(in, line);) text += line + "\r\n";
        CResManager::parseResource(platform::fromUtf8(text));

        const fs::path fehlt = folder.file("fehlt");
        EXPECT_EQ(vrmdb::ReplaceFile((fehlt / "user.dat").string(), "x"),
                  CVRMString(std::u16string(f.vorTemp) + CVRMString::fromUtf8(fehlt.string()) +
                             std::u16string(f.nachTemp))
                      .toUtf8());
        testsupport::WriteFileBytes(folder.file("schutz.dat"), "alt");
        ASSERT_EQ(::chmod(folder.file("schutz.dat").c_str(), 0444), 0);
        const std::string schutz = vrmdb::ReplaceFile(folder.file("schutz.dat").string(), "neu");
        EXPECT_TRUE(schutz.starts_with(CVRMString(std::u16string(f.vorSchutz)).toUtf8() +
                                       folder.file("schutz.dat").string() + "\r\n"))
            << schutz;
        EXPECT_EQ(testsupport::ReadFileBytes(folder.file("schutz.dat")), "alt");
        fs::remove(folder.file("schutz.dat"));
    }
}

}  // namespace
