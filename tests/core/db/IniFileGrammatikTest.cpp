// The grammar of a database file is one for its reader and its writer: whatever form of line
// end, blanks around a section's name or kept line a file holds, the load reads it as one
// image, a save writes that image in the file's own line ends, and the next load reads the
// saved file as the same image without a word, for it is the program's own.
#include "tests/core/db/IniFileFixture.h"

#include <filesystem>

namespace {

std::vector<std::u16string> Dump(const CIniFile& file) {
    std::vector<std::u16string> lines;
    for (const auto& section : file.Sections()) {
        lines.push_back(section.key);
        for (const auto& [key, value] : section.entries) lines.push_back(key + u"=" + value);
    }
    return lines;
}

std::string Utf16(std::u16string_view text) {
    return "\xFF\xFE" + platform::toUtf16LE(text);
}

struct SFall {
    const char* name;
    std::u16string text;                  // the file, UTF-16 with its mark
    std::vector<std::u16string> bild;     // the image it reads as
    std::u16string_view ende;             // the line end a save writes
    const char16_t* grund = nullptr;      // what its load tells, if anything
};

// Every line end, blanks inside a section's brackets and the lines the user's files keep
// unkeyed, in the file a save leaves: read as the image the first load read, silently.
TEST_F(IniFileTest, WhatASaveWritesReadsBackAsTheSameImageSilently) {
    const std::vector<std::u16string> ganz = {u"[projekte]", u"projekt1=Alpha", u"[alpha]", u"haus=H1",
                                              u"notiz="};
    const SFall faelle[] = {
        {"LF", u"[Projekte]\nprojekt1=Alpha\n[Alpha]\nhaus=H1\nnotiz=\n", ganz, u"\n"},
        {"CR LF", u"[Projekte]\r\nprojekt1=Alpha\r\n[Alpha]\r\nhaus=H1\r\nnotiz=\r\n", ganz, u"\r\n"},
        {"a lone CR", u"[Projekte]\rprojekt1=Alpha\r[Alpha]\rhaus=H1\rnotiz=\r", ganz, u"\r"},
        // An empty value before a lone CR keeps the next line its own: a trimmed CR would
        // join it to the value.
        {"CR LF with one LF lost", u"[Projekte]\r\nprojekt1=Alpha\r\n[Alpha]\r\nhaus=H1\r\nnotiz=\r\n", ganz, u"\r\n"},
        {"mixed, most CR LF", u"[Projekte]\r\nprojekt1=Alpha\n[Alpha]\r\nhaus=H1\rnotiz=\r\n", ganz, u"\r\n"},
        {"mixed, most CR", u"[Projekte]\rprojekt1=Alpha\n[Alpha]\rhaus=H1\rnotiz=\r\n", ganz, u"\r"},
        {"blanks inside and around the brackets", u"[ Projekte ]\n projekt1=Alpha\n  [Alpha ]\nhaus=H1\nnotiz=\n",
         ganz, u"\n"},
        {"a line without its key",
         u"[Projekte]\nprojekt1=Alpha\n[Alpha]\nhaus=H1\njust text\nnotiz=\n",
         {u"[projekte]", u"projekt1=Alpha", u"[alpha]", u"haus=H1", u"1=just text", u"notiz="}, u"\n",
         u"it holds a line that is neither a section nor a key with its value ([alpha] just text)"},
        {"a value without its key",
         u"[Projekte]\r\nprojekt1=Alpha\r\n[Alpha]\r\nhaus=H1\r\n =Beta\r\nnotiz=\r\n",
         {u"[projekte]", u"projekt1=Alpha", u"[alpha]", u"haus=H1", u"1==Beta", u"notiz="}, u"\r\n",
         u"it holds a value without its key ([alpha] =Beta)"},
    };
    // A CR LF file whose one LF was lost: "notiz=\r" and the next line.
    std::u16string ohneLf = faelle[3].text;
    ohneLf.erase(ohneLf.find(u"haus=H1\r\n") + 8, 1);
    for (SFall f : faelle) {
        SCOPED_TRACE(f.name);
        if (std::string_view(f.name) == "CR LF with one LF lost") f.text = ohneLf;
        boxes.shown.clear();
        std::filesystem::remove(folder.file("user.dat.damaged"));
        testsupport::WriteFileBytes(folder.file("user.dat"), Utf16(f.text));
        auto file = LoadExisting("user.dat");
        EXPECT_EQ(Dump(*file), f.bild);
        if (f.grund) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_NE(boxes.shown[0].text.find(f.grund), std::u16string::npos) << platform::toUtf8(boxes.shown[0].text);
        } else {
            EXPECT_TRUE(boxes.shown.empty()) << platform::toUtf8(boxes.shown[0].text);
        }

        file->WriteIniString(u"Alpha", u"Haus", u"H2", true);
        f.bild[3] = u"haus=H2";
        const std::string gespeichert = testsupport::ReadFileBytes(folder.file("user.dat"));
        std::u16string erwartet = u"\uFEFF";
        for (const std::u16string& z : f.bild) erwartet += z + std::u16string(f.ende);
        EXPECT_EQ(platform::fromUtf16LE(gespeichert), erwartet);

        boxes.shown.clear();
        EXPECT_EQ(Dump(*LoadExisting("user.dat")), f.bild);
        EXPECT_TRUE(boxes.shown.empty()) << platform::toUtf8(boxes.shown[0].text);
    }
}

// A line kept under a number keeps its number when the file is read again, and a line
// without its key read beside it takes the next free one: neither takes the other's place.
TEST_F(IniFileTest, AKeptLineNeverTakesTheNumberOfOneKeptBefore) {
    testsupport::WriteFileBytes(folder.file("user.dat"), Utf16(u"[a]\n1=kept before\nnew piece\n"));
    auto file = LoadExisting("user.dat");
    EXPECT_EQ(Dump(*file), (std::vector<std::u16string>{u"[a]", u"1=kept before", u"2=new piece"}));
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// A name a caller passes with blanks around it names the section a file line names without.
TEST_F(IniFileTest, BlanksAroundANameNameTheSameSection) {
    auto file = Load("user.dat", {u"[ Alpha ]", u"haus=H1"});
    EXPECT_EQ(Read(*file, u" alpha", u"haus"), u"H1");
    file->WriteIniString(u"Alpha ", u"tarif", u"T", true);
    EXPECT_EQ(Dump(*LoadExisting("user.dat")), (std::vector<std::u16string>{u"[alpha]", u"haus=H1", u"tarif=T"}));
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
