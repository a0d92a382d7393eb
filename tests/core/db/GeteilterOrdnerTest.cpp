// The database files in a folder that other users may write (a program folder shared by a
// group): any of them may put a link where a file belongs, or swap a file between two
// calls of a write. No file is read or written through a link another user made, only the
// file a write made is renamed into place or removed, and a copy that may not write the
// folder leaves it as it is.
#include "tests/core/db/IniFileFixture.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "core/db/FileWrite.h"
#include "platform/errors/UserException.h"
#include "tests/core/db/KillPoints.h"

namespace {

namespace fs = std::filesystem;

// Another user of the folder.
constexpr uid_t kAndererBenutzer = 61002;

// A file of the user's own that a link may point at: what it holds and its mode must stay.
struct EigeneDatei {
    explicit EigeneDatei(const fs::path& pfad) : pfad(pfad) {
        testsupport::WriteFileBytes(pfad, inhalt);
        fs::permissions(pfad, modus);
    }
    void BleibtWieSieWar() const {
        EXPECT_EQ(testsupport::ReadFileBytes(pfad), inhalt);
        EXPECT_EQ(fs::status(pfad).permissions(), modus);
    }
    fs::path pfad;
    std::string inhalt = "geheim\n";
    fs::perms modus = fs::perms::owner_read | fs::perms::owner_write;
};

// A link at `wo` to `ziel`, as another user made it.
void FremderLink(const fs::path& ziel, const fs::path& wo) {
    fs::create_symlink(ziel, wo);
    ASSERT_EQ(::lchown(wo.c_str(), kAndererBenutzer, kAndererBenutzer), 0);
}

// Loading the user database, writing it and keeping a copy of a doubtful one, each where
// another user put a link to a file of the user's own: the file stays as it was; the load
// is refused with the reason, the write replaces the link by the database, the copy takes
// the next free name.
TEST_F(IniFileTest, ALinkAnotherUserMadeIsNeitherFollowedNorWrittenThrough) {
    if (::geteuid() != 0) GTEST_SKIP() << "a link of another user needs root";
    const EigeneDatei geheim(folder.file("geheim"));
    const fs::path datenbank = folder.file("user.dat");
    {
        SCOPED_TRACE("load");
        FremderLink(geheim.pfad, datenbank);
        CIniFile file(0);
        EXPECT_THROW(file.Init(PathOf("user.dat"), false), platform::UserException);
        ASSERT_EQ(BoxTexts().size(), 1u);
        EXPECT_NE(BoxTexts()[0].find(u"it is a link that another user made"), std::u16string::npos)
            << platform::toUtf8(BoxTexts()[0]);
        geheim.BleibtWieSieWar();
        fs::remove(datenbank);
    }
    {
        SCOPED_TRACE("write");
        auto file = Load("user.dat", {u"[s]", u"k=alt"});
        fs::remove(datenbank);
        FremderLink(geheim.pfad, datenbank);
        file->WriteIniString(u"s", u"k", u"neu", true);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(datenbank)));
        EXPECT_EQ(testsupport::ReadDatabaseLines(datenbank), (std::vector<std::u16string>{u"[s]", u"k=neu"}));
        geheim.BleibtWieSieWar();
        fs::remove(datenbank);
    }
    {
        SCOPED_TRACE("copy of a doubtful file");
        boxes.shown.clear();
        FremderLink(geheim.pfad, folder.file("user.dat.damaged"));
        auto file = Load("user.dat", {u"Text ohne Abschnitt"});
        EXPECT_TRUE(fs::is_symlink(folder.file("user.dat.damaged")));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file("user.dat.damaged-2"))));
        geheim.BleibtWieSieWar();
    }
}

// A database written where another user put a link, a FIFO or a file of his own (of mode
// 0777 or 0666) in its place gets the mode of the folder's new files, not one of its own:
// rw-r--r--, and rw-rw-r-- where the group may write the folder (as its other files are).
// Modes in octal.
TEST_F(IniFileTest, ADatabaseInPlaceOfALinkOrFifoGetsTheModeOfTheFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "a link of another user needs root";
    const EigeneDatei geheim(folder.file("geheim"));
    enum Art { Link, Fifo, Datei0777, Datei0666 };
    const struct {
        const char* name;
        Art art;
        fs::perms ordner, datei;
    } faelle[] = {
        {"link, folder rwxr-xr-x", Link, fs::perms(0755), fs::perms(0644)},
        {"link, folder rwxrwsr-x", Link, fs::perms(02775), fs::perms(0664)},
        {"FIFO, folder rwxr-xr-x", Fifo, fs::perms(0755), fs::perms(0644)},
        {"FIFO, folder rwxrwsr-x", Fifo, fs::perms(02775), fs::perms(0664)},
        {"his file 0777, folder rwxr-xr-x", Datei0777, fs::perms(0755), fs::perms(0644)},
        {"his file 0777, folder rwxrwsr-x", Datei0777, fs::perms(02775), fs::perms(0664)},
        {"his file 0666, folder rwxr-xr-x", Datei0666, fs::perms(0755), fs::perms(0644)},
    };
    const fs::path datenbank = folder.file("user.dat");
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::permissions(folder.path(), fall.ordner);
        auto file = Load("user.dat", {u"[s]", u"k=alt"});
        fs::remove(datenbank);
        if (fall.art == Link) {
            FremderLink(geheim.pfad, datenbank);
        } else {
            if (fall.art == Fifo)
                ASSERT_EQ(::mkfifo(datenbank.c_str(), 0600), 0);
            else
                testsupport::WriteDatabaseFile(datenbank, {u"[s]", u"k=seine"});
            ASSERT_EQ(::chmod(datenbank.c_str(), fall.art == Datei0777 ? 0777 : fall.art == Datei0666 ? 0666 : 0600), 0);
            ASSERT_EQ(::lchown(datenbank.c_str(), kAndererBenutzer, kAndererBenutzer), 0);
        }
        file->WriteIniString(u"s", u"k", u"neu", true);
        EXPECT_EQ(testsupport::ReadDatabaseLines(datenbank), (std::vector<std::u16string>{u"[s]", u"k=neu"}));
        EXPECT_EQ(fs::symlink_status(datenbank).permissions(), fall.datei);
        geheim.BleibtWieSieWar();
        fs::remove(datenbank);
    }
}

// The temporary file of a write replaced by another file of the same name while it is
// written (another user may rename one over it): the write fails with the reason, the
// database stays as it was, and the other file is neither renamed into place nor removed.
fs::path g_fremdeDatei;
int ErsetzeTemporaere(const char* aufruf, const char* pfad) {
    if (std::string_view(aufruf) == "fsync" && std::string_view(pfad).find(vrmdb::kTemporarySuffix) != std::string_view::npos)
        fs::rename(g_fremdeDatei, pfad);
    return 0;
}

TEST_F(IniFileTest, ATemporaryReplacedWhileWrittenIsNeitherRenamedNorRemoved) {
    auto file = Load("user.dat", {u"[s]", u"k=alt"});
    const std::string vorher = testsupport::ReadFileBytes(folder.file("user.dat"));
    g_fremdeDatei = folder.file("fremd");
    testsupport::WriteFileBytes(g_fremdeDatei, "[s]\nk=fremd\n");
    killpoints::RefuseWrites(ErsetzeTemporaere);
    EXPECT_THROW(file->WriteIniString(u"s", u"k", u"neu", true), platform::UserException);
    killpoints::RefuseWrites(nullptr);
    EXPECT_EQ(testsupport::ReadFileBytes(folder.file("user.dat")), vorher);
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_NE(BoxTexts()[0].find(u"another program replaced the file Varmion was writing"), std::u16string::npos)
        << platform::toUtf8(BoxTexts()[0]);
    // The other file is still there under the temporary's name.
    const std::vector<std::string> namen = folder.fileNames();
    ASSERT_EQ(namen.size(), 2u);
    EXPECT_EQ(namen[0], "user.dat");
    EXPECT_EQ(testsupport::ReadFileBytes(folder.file(namen[1])), "[s]\nk=fremd\n");
}

// A file written to wait beside its target (the copy a restore judges) is renamed into
// place, or removed, only while its name still names it.
TEST_F(IniFileTest, OnlyTheFileAWriteMadeIsRenamedOrRemoved) {
    const std::string wartend = folder.file("user.dat.restore").string();
    const std::string ziel = folder.file("user.dat").string();
    testsupport::WriteFileBytes(ziel, "alt");
    for (const bool ersetzt : {true, false}) {
        SCOPED_TRACE(ersetzt ? "replaced meanwhile" : "as written");
        vrmdb::FileId geschrieben;
        ASSERT_EQ(vrmdb::ReplaceFile(wartend, "neu", &geschrieben), "");
        if (ersetzt) {
            testsupport::WriteFileBytes(folder.file("fremd"), "fremd");
            fs::rename(folder.file("fremd"), wartend);
            EXPECT_NE(vrmdb::RenameWritten(wartend, geschrieben, ziel), "");
            vrmdb::RemoveWritten(wartend, geschrieben);
            EXPECT_EQ(testsupport::ReadFileBytes(wartend), "fremd");
            EXPECT_EQ(testsupport::ReadFileBytes(ziel), "alt");
            fs::remove(wartend);
        } else {
            EXPECT_EQ(vrmdb::RenameWritten(wartend, geschrieben, ziel), "");
            EXPECT_EQ(testsupport::ReadFileBytes(ziel), "neu");
            EXPECT_FALSE(fs::exists(wartend));
        }
    }
}

// The user's own database a write replaces gives its mode to the new file: only the access
// bits, never a set-user-ID, set-group-ID or sticky bit. (A file another user put there
// gives nothing: the new file takes the folder's mode.) Modes in octal.
TEST_F(IniFileTest, AWriteTakesOnlyTheAccessBitsOfTheFileItReplaces) {
    const struct {
        fs::perms vorher, nachher;
    } faelle[] = {
        {fs::perms(04755), fs::perms(0755)},
        {fs::perms(02775), fs::perms(0775)},
        {fs::perms(01664), fs::perms(0664)},
        {fs::perms(06660), fs::perms(0660)},
        {fs::perms(0640), fs::perms(0640)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(static_cast<int>(fall.vorher));
        auto file = Load("user.dat", {u"[s]", u"k=alt"});
        fs::permissions(folder.file("user.dat"), fall.vorher);
        file->WriteIniString(u"s", u"k", u"neu", true);
        EXPECT_EQ(testsupport::ReadDatabaseLines(folder.file("user.dat")), (std::vector<std::u16string>{u"[s]", u"k=neu"}));
        EXPECT_EQ(fs::symlink_status(folder.file("user.dat")).permissions(), fall.nachher);
        fs::remove(folder.file("user.dat"));
    }
}

// A copy of the program that may not write its folder (it only reads it, or another copy
// holds it) loads a doubtful database and leftovers of an interrupted write: it keeps no
// copy there and removes nothing, and says why no copy was kept.
TEST_F(IniFileTest, ACopyThatMayNotWriteTheFolderLeavesItAsItIs) {
    testsupport::WriteDatabaseFile(folder.file("user.dat"), {u"Text ohne Abschnitt"});
    testsupport::WriteFileBytes(folder.file("user.dat.flush-Ab12Cd"), "x");
    const std::vector<std::string> vorher = folder.fileNames();
    auto vorige = CIniFile::SetzeSchreibFreigabe([] { return CVRMString(u"Another copy holds the folder."); });
    CIniFile file(0);
    file.Init(PathOf("user.dat"), false);
    CIniFile::SetzeSchreibFreigabe(std::move(vorige));
    EXPECT_EQ(folder.fileNames(), vorher);
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_NE(BoxTexts()[0].find(u"(this copy of Varmion does not write the folder)"), std::u16string::npos)
        << platform::toUtf8(BoxTexts()[0]);
}

}  // namespace
