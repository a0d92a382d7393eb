#include "tests/core/db/IniFileFixture.h"

#include <filesystem>
#include <map>
#include <random>

#include <sys/stat.h>

#include "platform/errors/UserException.h"

namespace {

// The image as lines, for comparing two loads.
std::vector<std::u16string> Dump(const CIniFile& file) {
    std::vector<std::u16string> lines;
    for (const auto& section : file.Sections()) {
        lines.push_back(section.key);
        for (const auto& [key, value] : section.entries) lines.push_back(key + u"=" + value);
    }
    return lines;
}

std::string Numbered(int count) {
    std::u16string text = u"[Häuser]\n";
    for (int n = 1; n <= count; ++n) text += u"haus" + platform::u16(std::to_string(n)) + u"=H\n";
    return "\xFF\xFE" + platform::toUtf16LE(text);
}

std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
    bytes[0] = '[';  // 8-bit text with a first section
    return bytes;
}

struct BadCase {
    const char* name;
    std::string bytes;
    size_t minSections;  // what must have been loaded at least
    const char16_t* reason;  // how the box says why, or none when the load is not doubtful
};

constexpr const char16_t* kBeforeSection = u"it holds text before its first section";

// Whatever the damage, the file loads what it can. A doubtful load says why in a box and
// keeps the file as it was beside it; a flush then writes what was loaded, so that it loads
// again the same, and the copy stays.
TEST_F(IniFileTest, BadInputLoadsWhatItCanKeepsTheOriginalAndSurvivesAFlush) {
    const std::string good =
        "\xFF\xFE" + platform::toUtf16LE(u"[a]\nk=v\n[b]\nlang=Wert mit Text\n");
    const BadCase cases[] = {
        {"truncated in the middle of a line", good.substr(0, good.size() - 8), 2,
         u"its last line has no line end, so the file may be cut short"},
        {"odd byte count", good + "\x41", 2, u"it holds bytes that are no text"},
        {"only a byte-order mark", "\xFF\xFE", 0, nullptr},
        {"a single byte", "\xFF", 0, u"its first bytes are a damaged byte-order mark"},
        {"a damaged mark", "\xFF\xFF" + good.substr(2), 2,
         u"its first bytes are a damaged byte-order mark"},
        // The text of the first line is lost behind the broken mark: the copy keeps it.
        {"a mark turned into ??", "??" + good.substr(2), 1, kBeforeSection},
        {"binary", RandomBytes(64 * 1024, 7), 1, u"it holds bytes that are no text"},
        {"binary after a byte-order mark", "\xFF\xFE" + RandomBytes(64 * 1024, 11), 0,
         u"it holds bytes that are no text"},
        {"a 100 KB line", "[s]\nk=" + std::string(100 * 1024, 'x') + "\n", 1, nullptr},
        {"a section line without ]", "[offen\nk=v\n[zu]\nk=w\n", 2,
         u"it holds a section line without its closing \"]\""},
        {"3000 numbered entries", Numbered(3000), 1, nullptr},
        {"NUL characters", std::string("[s]\nk=a\0b\n\0\0\n", 13), 1,
         u"it holds bytes that are no text"},
        {"text before the first section", "vorher=1\nlose Zeile\n[s]\nerste\n", 1, kBeforeSection},
        {"no section at all", "k=v\nw=x\n", 0, u"it holds no section"},
        // A form named by its mark but not kept to: what the bad bytes meant is lost.
        {"a cut UTF-8 sequence after its mark", "\xEF\xBB\xBF[s]\nk=M\xC3\nl=W\xC3\xA4rme\n", 1,
         u"it holds bytes that are no text"},
        {"a lone surrogate after a UTF-16 mark",
         "\xFF\xFE" + platform::toUtf16LE(u"[s]\nk=") + std::string("\x00\xD8", 2) +
             platform::toUtf16LE(u"x\n"),
         1, u"it holds bytes that are no text"},
        // "M\xC3\xBCller" is UTF-8, "W\xE4rme" 8-bit: whichever form is taken, one name is wrong.
        {"UTF-8 beside 8-bit characters", "[s]\nk=M\xC3\xBCller\nl=W\xE4rme\n", 1,
         u"it holds UTF-8 text beside 8-bit characters, so some characters may not read as they "
         u"were written"},
        {"a key twice", "[s]\nk=1\nk=2\n", 1,
         u"it holds a key twice in one section, and the later value is read ([s] k)"},
        {"a section twice", "[s]\nk=1\n[t]\n[S]\nl=2\n", 2,
         u"it holds a section twice, and both are read as one ([s])"},
        // The writer writes a user's file as sections and keyed lines only.
        {"a line without =", "[s]\nheizsystemjn=111\n111\n", 1,
         u"it holds a line that is neither a section nor a key with its value ([s] 111)"},
        {"a value without its key", "[s]\nk=1\n=2\n", 1, u"it holds a value without its key ([s] =2)"},
        {"a section line without [", "[s]\nk=1\nt]\nl=2\n", 2,
         u"it holds a section line without its opening \"[\" (t])"},
        {"a byte-order mark before [",
         "\xFF\xFE" + platform::toUtf16LE(u"[s]\nk=1\n\uFEFF[t]\nl=2\n"), 2,
         u"it holds a byte-order mark inside its text"},
    };
    int number = 0;
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        const std::string name = "bad" + std::to_string(++number) + ".dat";
        testsupport::WriteFileBytes(folder.file(name), c.bytes);
        auto file = LoadExisting(name);
        EXPECT_GE(file->Sections().size(), c.minSections);
        const auto loaded = Dump(*file);
        const auto copy = folder.file(name + ".damaged");
        if (c.reason) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            const std::u16string& text = boxes.shown[0].text;
            EXPECT_NE(text.find(PathOf(name) + u"\r\n"), std::u16string::npos);
            EXPECT_NE(text.find(c.reason), std::u16string::npos) << platform::toUtf8(text);
            EXPECT_TRUE(text.ends_with(PathOf(name + ".damaged")));
            EXPECT_EQ(boxes.shown[0].caption, u"Varmion");
            EXPECT_EQ(testsupport::ReadFileBytes(copy), c.bytes);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_FALSE(std::filesystem::exists(copy));
        }
        file->WriteIniString(u"neu", u"k", u"v", true);
        auto again = LoadExisting(name);
        auto expected = loaded;
        expected.insert(expected.end(), {u"[neu]", u"k=v"});
        EXPECT_EQ(Dump(*again), expected);
        if (c.reason) {
            EXPECT_EQ(testsupport::ReadFileBytes(copy), c.bytes);
        }
    }
}

// A section line that lost a bracket, or has a mark or blanks before it, still begins its
// section in a user's file, so that no record's lines join the record before; the library
// keeps its bare list lines, where such a line is a value.
TEST_F(IniFileTest, ADamagedSectionLineStillBeginsItsSection) {
    const std::vector<std::u16string> lines = {u"[projekte]", u"projekt1=Alpha", u"alpha]", u"haus=H1",
                                               u"[beta", u"haus=H2", u"\uFEFF[gamma]", u"haus=H3",
                                               u"  [delta]", u"haus=H4"};
    const auto user = Load("user.dat", lines);
    EXPECT_EQ(Dump(*user), (std::vector<std::u16string>{u"[projekte]", u"projekt1=Alpha", u"[alpha]", u"haus=H1",
                                                         u"[beta]", u"haus=H2", u"[gamma]", u"haus=H3", u"[delta]",
                                                         u"haus=H4"}));
    ASSERT_EQ(boxes.shown.size(), 1u);  // told once: the first of them
    EXPECT_NE(boxes.shown[0].text.find(u"without its opening \"[\" (alpha])"), std::u16string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder.file("user.dat.damaged")));

    boxes.shown.clear();
    const auto bibo = Load("bibo.ini", {u"[Projekte]", u"Alpha", u"alpha]", u"[s]", u"k=v"});
    EXPECT_EQ(Values(*bibo, u"projekte"), (std::vector<std::u16string>{u"Alpha", u"alpha]"}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(IniFileTest, DoubtfulLoadSaysWhereTheOriginalIsKept) {
    const std::string bytes = "lose Zeile\n[s]\nk=v\n";
    testsupport::WriteFileBytes(folder.file("user.dat"), bytes);
    auto file = LoadExisting("user.dat");
    const std::u16string expected = u"The database file\r\n" + PathOf("user.dat") +
                                    u"\r\nwas not read completely: " + kBeforeSection +
                                    u".\r\nVarmion goes on with what it could read. The file as "
                                    u"it was is kept as\r\n" +
                                    PathOf("user.dat.damaged");
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{expected});
    // Loaded again unchanged: the same copy serves, no second one is made. Another damage
    // gets a copy of its own; nothing of the user's is written over.
    LoadExisting("user.dat");
    testsupport::WriteFileBytes(folder.file("user.dat"), "noch eine\n" + bytes);
    LoadExisting("user.dat");
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"user.dat", "user.dat.damaged",
                                                            "user.dat.damaged-2"}));
    EXPECT_EQ(testsupport::ReadFileBytes(folder.file("user.dat.damaged")), bytes);
    EXPECT_EQ(testsupport::ReadFileBytes(folder.file("user.dat.damaged-2")), "noch eine\n" + bytes);
    EXPECT_EQ(boxes.shown.size(), 3u);
}

// When no copy can be kept the damaged file is never written over, until a copy can be.
TEST_F(IniFileTest, DoubtfulFileWithoutACopyIsNotWrittenOver) {
    const std::string bytes = "lose Zeile\n[s]\nk=v\n";
    testsupport::WriteFileBytes(folder.file("user.dat"), bytes);
    // Every name a copy could take is a folder.
    std::filesystem::create_directory(folder.file("user.dat.damaged"));
    for (int n = 2; n <= 999; ++n)
        std::filesystem::create_directory(folder.file("user.dat.damaged-" + std::to_string(n)));
    auto file = LoadExisting("user.dat");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find(u"No copy of the file as it was could be kept"),
              std::u16string::npos);
    EXPECT_EQ(Read(*file, u"s", u"k"), u"v");  // the program goes on with what it read
    file->WriteIniString(u"s", u"k", u"neu", false);
    EXPECT_THROW(file->WriteIniString(u"s", u"k", u"neu", true), platform::UserException);
    EXPECT_THROW(file->Flush(u"", nullptr, nullptr), platform::UserException);
    EXPECT_EQ(testsupport::ReadFileBytes(folder.file("user.dat")), bytes);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_TRUE(boxes.shown[1].text.ends_with(u"it is not written over."));

    std::filesystem::remove(folder.file("user.dat.damaged-500"));
    file->Flush(u"", nullptr, nullptr);
    EXPECT_EQ(testsupport::ReadFileBytes(folder.file("user.dat.damaged-500")), bytes);
    EXPECT_EQ(Read(*LoadExisting("user.dat"), u"s", u"k"), u"neu");
    EXPECT_EQ(boxes.shown.size(), 3u);
}

// A FIFO or a device named as a database would block the program on its first read.
TEST_F(IniFileTest, WhatIsNotARegularFileIsRefused) {
    ASSERT_EQ(::mkfifo(folder.file("fifo.dat").c_str(), 0600), 0);
    for (const CVRMString& path : {PathOf("fifo.dat"), CVRMString(u"/dev/zero")}) {
        SCOPED_TRACE(path.toUtf8());
        boxes.shown.clear();
        CIniFile file(0);
        EXPECT_THROW(file.Init(path, false), platform::UserException);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, u"Cannot read " + path + u": it is not a regular file");
        EXPECT_THROW(file.WriteIniString(u"s", u"k", u"v", true), platform::UserException);
    }
    // An export into one is refused as well, without waiting for a reader.
    auto file = Load("user.dat", {u"[s]", u"k=v"});
    boxes.shown.clear();
    EXPECT_THROW(file->Flush(PathOf("fifo.dat"), nullptr, nullptr), platform::UserException);
    EXPECT_THROW(file->Flush(u"/dev/null", nullptr, nullptr), platform::UserException);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_fifo(folder.file("fifo.dat")));
}

TEST_F(IniFileTest, DamagedInputKeepsWhatIsReadable) {
    testsupport::WriteFileBytes(folder.file("t.dat"),
                                "\xFF\xFE" + platform::toUtf16LE(u"[a]\nk=v\n[b]\nx=12") + "\x33");
    auto file = LoadExisting("t.dat");
    boxes.shown.clear();  // the doubtful load, as above
    EXPECT_EQ(Read(*file, u"a", u"k"), u"v");
    EXPECT_EQ(Read(*file, u"b", u"x"), u"12");  // last line without LF, odd byte dropped

    testsupport::WriteFileBytes(folder.file("t.dat"), Numbered(3000));
    file = LoadExisting("t.dat");
    EXPECT_EQ(Read(*file, u"häuser", u"haus3000"), u"H");
    // All of 1 to 2499 are taken: the list reports and keeps what it has.
    EXPECT_THROW(file->AddValueToSection(u"häuser", u"haus", u"neu", false),
                 platform::UserException);
    EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{
                              u"Exception", u"Value not stored in user database\n(neu)"}));
    CVRMStringArray values;
    file->GetValuesFromSection(u"häuser", values);
    EXPECT_EQ(values.size(), 3000u);
}

TEST_F(IniFileTest, UnreadableFileIsNeverOverwritten) {
    // A folder where the file should be cannot be read: report, and no flush may replace it.
    std::filesystem::create_directory(folder.file("ordner.dat"));
    std::filesystem::create_directory(folder.file("ordner.dat/inhalt"));
    CIniFile file(0);
    EXPECT_THROW(file.Init(PathOf("ordner.dat"), false), platform::UserException);
    EXPECT_THROW(file.WriteIniString(u"s", u"k", u"v", true), platform::UserException);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("ordner.dat/inhalt")));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_NE(boxes.shown[0].text.find(PathOf("ordner.dat")), std::u16string::npos);
    EXPECT_EQ(boxes.shown[1].text, u"Object not initialized\n(CIniFile::WriteIniString)");
}

}  // namespace

namespace {

// The sections of an image by name, each with its entries.
std::map<std::u16string, std::vector<std::u16string>> BySection(const CIniFile& file) {
    std::map<std::u16string, std::vector<std::u16string>> sections;
    for (const auto& section : file.Sections())
        for (const auto& [key, value] : section.entries) sections[section.key].push_back(key + u"=" + value);
    for (const auto& section : file.Sections()) sections.try_emplace(section.key);
    return sections;
}

}  // namespace

// One byte inserted into a UTF-16 file, or one lost from it, shifts every unit after it: the
// rest of the file would read as one line of CJK signs. It is read on in step instead:
// every section but the one the damaged byte lies in reads as written, at every place of
// the file and with the bytes a disk or an editor leaves, in either line end; the load is
// doubtful, so the file as it was is kept.
TEST_F(IniFileTest, AByteInsertedOrLostCostsAtMostItsOwnSection) {
    const std::vector<std::u16string> lines = {
        u"[projekte]", u"projekt1=Müller Wärme", u"projekt2=Haus Süd", u"[müller wärme]", u"haus=Müller Wärme_HausX",
        u"tarif=Normal", u"notiz=一丁七", u"[haus süd]", u"haus=Süd_HausX", u"flaeche=142.500000", u"[s]", u"k=1"};
    for (const std::u16string_view lineEnd : {std::u16string_view(u"\n"), std::u16string_view(u"\r\n")}) {
        testsupport::WriteDatabaseFile(folder.file("ganz.dat"), lines, testsupport::DbEncoding::Utf16, lineEnd);
        const std::string ganz = testsupport::ReadFileBytes(folder.file("ganz.dat"));
        boxes.shown.clear();
        const auto geschrieben = BySection(*LoadExisting("ganz.dat"));
        ASSERT_TRUE(boxes.shown.empty());
        // The section each byte lies in: its header line up to the next one's (the lines
        // name their sections in lower case, as the file keeps them).
        std::vector<std::u16string> sectionOfByte(ganz.size());
        std::u16string current;
        for (size_t unit = 1; 2 * unit < ganz.size(); ++unit) {
            const size_t at = 2 * unit;
            if (ganz[at] == '[' && ganz[at + 1] == 0 && (ganz[at - 2] == '\n' || unit == 1)) {
                const size_t end = ganz.find(std::string("]\0", 2), at);
                current = u"[" + platform::fromUtf16LE(ganz.substr(at + 2, end - at - 2)) + u"]";
            }
            sectionOfByte[at] = sectionOfByte[at + 1] = current;
        }
        // Each place meets one damage, in turn: every damage meets either byte of a sign.
        constexpr int kSchaeden[] = {-1, 0x00, 'A', '[', 0xFF};  // -1: the byte is lost
        for (size_t at = 2; at < ganz.size(); ++at) {
            const int damage = kSchaeden[at % std::size(kSchaeden)];
            SCOPED_TRACE("byte " + std::to_string(at) + (damage < 0 ? " lost" : " inserted: " + std::to_string(damage)) +
                         (lineEnd.size() == 2 ? ", CR LF" : ", LF"));
            std::string bytes = ganz;
            if (damage < 0)
                bytes.erase(at, 1);
            else
                bytes.insert(at, 1, static_cast<char>(damage));
            testsupport::WriteFileBytes(folder.file("bad.dat"), bytes);
            boxes.shown.clear();
            const auto gelesen = BySection(*LoadExisting("bad.dat"));
            for (const auto& [section, entries] : geschrieben) {
                if (section == sectionOfByte[at] || section == sectionOfByte[at - 1]) continue;
                const auto found = gelesen.find(section);
                EXPECT_TRUE(found != gelesen.end() && found->second == entries) << platform::toUtf8(section);
            }
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_NE(boxes.shown[0].text.find(u"it holds bytes that are no text"), std::u16string::npos);
            std::filesystem::remove(folder.file("bad.dat.damaged"));
        }
    }
}
