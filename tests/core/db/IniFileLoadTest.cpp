#include "tests/core/db/IniFileFixture.h"

#include <filesystem>
#include <fstream>

#include "platform/errors/UserException.h"

namespace {

using testsupport::DbEncoding;

struct Expect {
    const char16_t* section;
    const char16_t* key;
    const char16_t* value;  // "<missing>" when the key must not exist
};

struct LoadCase {
    const char* name;
    std::vector<std::u16string> lines;
    DbEncoding encoding;
    std::vector<Expect> expected;
};

TEST_F(IniFileTest, LoadRules) {
    // A lookup folds its key in a room of 64 signs of its own: a section name of 62 signs
    // fills it with its brackets, longer names and keys go past it.
    const std::u16string voll = u"Haus Ä" + std::u16string(56, u'X');
    const std::u16string darueber = voll + u"Y";
    const std::u16string schluessel = u"Schlüssel" + std::u16string(70, u'K');
    const auto klein = [](std::u16string text) {
        for (char16_t& c : text) c = c == u'Ä' ? u'ä' : c >= u'A' && c <= u'Z' ? c + 32 : c;
        return text;
    };
    const std::u16string vollKlein = klein(voll), darueberKlein = klein(darueber),
                         schluesselKlein = klein(schluessel);
    const LoadCase cases[] = {
        {"names as long as the lookup's room and longer fold as short ones",
         {u"[" + voll + u"]", u"k=1", u"[" + darueber + u"]", schluessel + u"=2"},
         DbEncoding::Utf16,
         {{vollKlein.c_str(), u"K", u"1"},
          {darueberKlein.c_str(), schluesselKlein.c_str(), u"2"},
          {voll.c_str(), schluessel.c_str(), u"<missing>"}}},
        {"sections and keys fold only A-Z and umlauts",
         {u"[Häuser]", u"Name=Haus A", u"WERT=1", u"[Élan]", u"x=1", u"[élan]", u"x=2"},
         DbEncoding::Utf16,
         {{u"HÄUSER", u"name", u"Haus A"},
          {u"häuser", u"Wert", u"1"},
          {u"Élan", u"x", u"1"},
          {u"élan", u"x", u"2"}}},
        {"value-only lines are numbered across the whole file",
         {u"[Projekte]", u"Alpha", u"Beta", u"[Tarife]", u"T1", u"T2", u"T3"},
         DbEncoding::Utf16,
         {{u"projekte", u"1", u"Alpha"},
          {u"projekte", u"2", u"Beta"},
          {u"tarife", u"3", u"T1"},
          {u"tarife", u"5", u"T3"},
          {u"tarife", u"1", u"<missing>"}}},
        {"an empty value is found, not defaulted",
         {u"[s]", u"leer=", u"blank =   "},
         DbEncoding::Utf16,
         {{u"s", u"leer", u"ValueFoundButEmpty"}, {u"s", u"blank", u"ValueFoundButEmpty"}}},
        {"split at the first =, trim both sides, keep the value's case",
         {u"[s]", u"  Formel  =  a=B  ", u"Ziel=x\t "},
         DbEncoding::Utf16,
         {{u"s", u"formel", u"a=B"}, {u"s", u"ziel", u"x"}}},
        {"a blank before [ makes no section",
         {u"[s]", u"  [t]", u"k=v"},
         DbEncoding::Utf16,
         {{u"s", u"1", u"[t]"}, {u"s", u"k", u"v"}, {u"t", u"k", u"<missing>"}}},
        {"8-bit file: one byte one character, CR LF line ends",
         {u"[Häuser]", u"Straße=Öl\xFF"},
         DbEncoding::Latin1,
         {{u"HÄUSER", u"straße", u"Öl\xFF"}}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The library's form, which alone keeps lists as bare lines.
        testsupport::WriteDatabaseFile(folder.file("case.ini"), c.lines, c.encoding,
                                       c.encoding == DbEncoding::Latin1 ? u"\r\n" : u"\n");
        auto file = LoadExisting("case.ini");
        for (const Expect& e : c.expected)
            EXPECT_EQ(Read(*file, e.section, e.key), e.value) << platform::toUtf8(e.key);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

std::string Utf16BE(std::u16string_view text) {
    std::string bytes = platform::toUtf16LE(text);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

// Every form a database file turns up in is read whole and silently.
TEST_F(IniFileTest, EncodingsAreRecognised) {
    const std::u16string text = u"[s]\nk=Wert Ä€\n";
    const std::string le = platform::toUtf16LE(text);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"UTF-16LE with its mark", "\xFF\xFE" + le},
        {"FE FF before little-endian text", "\xFE\xFF" + le},
        {"UTF-16BE with its mark", "\xFE\xFF" + Utf16BE(text)},
        {"UTF-16LE without a mark", le},
        {"UTF-16BE without a mark", Utf16BE(text)},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + platform::toUtf8(text)},
        {"UTF-8 without a mark, as editors save it", platform::toUtf8(text)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::WriteFileBytes(folder.file("m.dat"), c.bytes);
        EXPECT_EQ(Read(*LoadExisting("m.dat"), u"s", u"k"), u"Wert Ä€");
    }
    // Anything else is 8-bit text, one byte one character; "\xC3\xA4" would be UTF-8.
    testsupport::WriteFileBytes(folder.file("m.dat"),
                                "[s]\nk=\xC4"
                                "rger \xC3 \xA4\n");
    EXPECT_EQ(Read(*LoadExisting("m.dat"), u"s", u"k"), u"Ärger \u00C3 \u00A4");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"m.dat"});
}

// A file an editor saved as UTF-8 without a mark keeps its meaning: read as UTF-8, and
// written back in the program's own form with the same text.
TEST_F(IniFileTest, UnmarkedUtf8IsWrittenBackWithTheSameText) {
    const std::u16string name = u"Müller Wärme ß €";
    testsupport::WriteFileBytes(folder.file("user.dat"),
                                platform::toUtf8(u"[kunden]\nname=" + name + u"\n[s]\nk=1\n"));
    auto file = LoadExisting("user.dat");
    EXPECT_EQ(Read(*file, u"kunden", u"name"), name);
    file->WriteIniString(u"s", u"k", u"2", true);
    EXPECT_EQ(testsupport::ReadDatabaseLines(folder.file("user.dat")),
              (std::vector<std::u16string>{u"[kunden]", u"name=" + name, u"[s]", u"k=2"}));
    EXPECT_EQ(Read(*LoadExisting("user.dat"), u"kunden", u"name"), name);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"user.dat"});
}

// A key or a section that a file holds twice (a hand edit, two files pasted together): the
// later line of a key is read, as files of the previous version rely on, the sections are
// read as one, and the box says so and where the file as it was is kept; the next write
// keeps every other line.
TEST_F(IniFileTest, TwiceHeldKeysAndSectionsKeepTheLaterAndAreTold) {
    struct Fall {
        const char* name;
        std::vector<std::u16string> zeilen;
        std::u16string grund;
        std::u16string gelesen;                   // the value read of [kunden] name
        std::vector<std::u16string> geschrieben;  // the file after the next write
    };
    const Fall faelle[] = {
        {"a key twice",
         {u"[Kunden]", u"Name=Müller", u"ort=Ulm", u"NAME=Meier", u"[s]", u"k=1"},
         u"it holds a key twice in one section, and the later value is read ([kunden] name)",
         u"Meier", {u"[kunden]", u"name=Meier", u"ort=Ulm", u"[s]", u"k=2"}},
        {"a section twice",
         {u"[Kunden]", u"Name=Müller", u"[s]", u"k=1", u"[kunden]", u"ort=Ulm"},
         u"it holds a section twice, and both are read as one ([kunden])",
         u"Müller", {u"[kunden]", u"name=Müller", u"ort=Ulm", u"[s]", u"k=2"}},
        {"a section twice with a key of both",
         {u"[Kunden]", u"Name=Müller", u"[s]", u"k=1", u"[kunden]", u"name=Meier", u"ort=Ulm"},
         u"it holds a section twice, and both are read as one ([kunden])",
         u"Meier", {u"[kunden]", u"name=Meier", u"ort=Ulm", u"[s]", u"k=2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxes.shown.clear();
        std::filesystem::remove(folder.file("user.dat.damaged"));
        testsupport::WriteDatabaseFile(folder.file("user.dat"), f.zeilen);
        const std::string vorher = testsupport::ReadFileBytes(folder.file("user.dat"));
        auto file = LoadExisting("user.dat");
        EXPECT_EQ(Read(*file, u"kunden", u"name"), f.gelesen);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].text.find(f.grund), std::u16string::npos)
            << platform::toUtf8(boxes.shown[0].text);
        EXPECT_EQ(testsupport::ReadFileBytes(folder.file("user.dat.damaged")), vorher);
        file->WriteIniString(u"s", u"k", u"2", true);
        EXPECT_EQ(testsupport::ReadDatabaseLines(folder.file("user.dat")), f.geschrieben);
        EXPECT_EQ(testsupport::ReadFileBytes(folder.file("user.dat.damaged")), vorher);
    }
}

// Loading a second file over the first is no repetition: its keys replace, silently.
TEST_F(IniFileTest, ALaterFileReplacesKeysWithoutABox) {
    testsupport::WriteDatabaseFile(folder.file("b.dat"), {u"[s]", u"k=neu"});
    auto file = Load("a.dat", {u"[s]", u"k=alt"});
    file->Init(PathOf("b.dat"), false);
    EXPECT_EQ(Read(*file, u"s", u"k"), u"neu");
    EXPECT_TRUE(boxes.shown.empty());
}

// Line ends are looked for several signs at a time. Control signs beside them (tab, VT, FF,
// and 0x0E, the next above CR), and a CR LF that falls across two such steps, must neither
// end a line early nor hide its end, wherever in a step the line begins.
TEST_F(IniFileTest, LineEndsAreFoundWhereverTheyFallAmongControlSigns) {
    for (const std::u16string ende : {u"\n", u"\r\n", u"\r"}) {
        for (size_t versatz = 0; versatz < 4; ++versatz) {
            SCOPED_TRACE(testing::Message() << "line end " << ende.size() << " units, shift " << versatz);
            const std::u16string pad(versatz, u'x');
            const std::u16string text = u"[s]" + ende + u"a=" + pad + u"\x0E" u"1\x0E\t" + ende + u"b\v=\f2" +
                                        ende + u"c=3\x0E" + ende + ende + u"d=" + pad + u"4" + ende;
            const std::string bytes = "\xFF\xFE" + platform::toUtf16LE(text);
            std::ofstream(folder.file("z.dat"), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            auto file = LoadExisting("z.dat");
            EXPECT_EQ(Read(*file, u"s", u"a"), pad + u"\x0E" u"1\x0E");
            EXPECT_EQ(Read(*file, u"s", u"b"), u"2");
            EXPECT_EQ(Read(*file, u"s", u"c"), u"3\x0E");
            EXPECT_EQ(Read(*file, u"s", u"d"), pad + u"4");
            EXPECT_EQ(file->Sections().front().entries.size(), 4u);
            EXPECT_TRUE(boxes.shown.empty());
        }
    }
}

TEST_F(IniFileTest, ValueLinesStayApartWithoutTheNumberFormat) {
    // Without text 3367 every value-only line would get the same key "Msg: 3367".
    CResManager::freeLangRes();
    auto file = Load("v.dat", {u"[Projekte]", u"A", u"B", u"C"});
    EXPECT_EQ(Values(*file, u"projekte"), (std::vector<std::u16string>{u"A", u"B", u"C"}));
    EXPECT_EQ(Read(*file, u"projekte", u"3"), u"C");
}

TEST_F(IniFileTest, KeepsFileOrder) {
    auto file =
        Load("order.dat", {u"[zeta]", u"z=1", u"b=2", u"a=3", u"[alpha]", u"[mitte]", u"q=0"});
    std::vector<std::u16string> keys;
    for (const auto& section : file->Sections()) keys.push_back(section.key);
    EXPECT_EQ(keys, (std::vector<std::u16string>{u"[zeta]", u"[alpha]", u"[mitte]"}));
    EXPECT_EQ(Values(*file, u"ZETA"), (std::vector<std::u16string>{u"1", u"2", u"3"}));
}

TEST_F(IniFileTest, LoadingAddsToTheImage) {
    testsupport::WriteDatabaseFile(folder.file("b.dat"), {u"[s]", u"k=neu", u"[t]", u"x=1"});
    auto file = Load("a.dat", {u"[s]", u"k=alt", u"j=1"});
    file->Init(PathOf("b.dat"), false);
    EXPECT_EQ(Read(*file, u"s", u"k"), u"neu");
    EXPECT_EQ(Read(*file, u"s", u"j"), u"1");
    EXPECT_EQ(Read(*file, u"t", u"x"), u"1");
    EXPECT_EQ(file->GetPath(), PathOf("b.dat"));
}

TEST_F(IniFileTest, MissingFiles) {
    CIniFile user(0);
    user.Init(PathOf("neu.dat"), false);  // created by the first flush, no report
    EXPECT_EQ(user.GetPath(), PathOf("neu.dat"));
    EXPECT_TRUE(boxes.shown.empty());
    user.WriteIniString(u"s", u"k", u"v", true);
    EXPECT_EQ(testsupport::ReadDatabaseLines(folder.file("neu.dat")),
              (std::vector<std::u16string>{u"[s]", u"k=v"}));

    CIniFile library(1);
    EXPECT_THROW(library.Init(PathOf("fehlt.ini"), true), platform::UserException);
    EXPECT_TRUE(library.GetPath().empty());
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::u16string>{u"File not found\n(" + PathOf("fehlt.ini") + u")"}));

    boxes.shown.clear();
    CIniFile empty(0);
    EXPECT_THROW(empty.Init(u"", false), platform::UserException);
    EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"Empty parameter\n(CIniFile::Init)"}));
}

TEST_F(IniFileTest, EveryOperationNeedsAPath) {
    CIniFile file(0);
    CVRMString out;
    CVRMStringArray list;
    EXPECT_THROW(file.GetIniString(u"s", u"k", u"", out), platform::UserException);
    EXPECT_THROW(file.WriteIniString(u"s", u"k", u"v", false), platform::UserException);
    EXPECT_THROW(file.Flush(u"", nullptr, nullptr), platform::UserException);
    EXPECT_THROW(file.GetValuesFromSection(u"s", list), platform::UserException);
    EXPECT_THROW(file.GetValuesFromSection(0, list), platform::UserException);
    EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{
                              u"Object not initialized\n(CIniFile::GetIniString)",
                              u"Object not initialized\n(CIniFile::WriteIniString)",
                              u"Object not initialized\n(CIniFile::Flush)",
                              u"Object not initialized\n(CIniFile::GetValuesFromSection)",
                              u"Object not initialized\n(CIniFile::GetValuesFromSection(id))",
                          }));
}

}  // namespace
