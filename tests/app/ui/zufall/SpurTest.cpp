// The trace of a run's files: a stand after each step that changed one, the step that first
// wrote a value a fault tells of, the steps that wrote the records it involves, and a stand
// laid out again byte for byte.
#include "tests/app/ui/zufall/Spur.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/FixtureDatabase.h"

namespace {

namespace fs = std::filesystem;
using testsupport::DbEncoding;

class SpurTest : public testing::Test {
  protected:
    // As the program writes it: a new file renamed over the old one.
    void Schreibe(const std::vector<std::u16string>& zeilen, const char* name = "varmionDeng.dat") {
        testsupport::WriteDatabaseFile(ordner.file("neu"), zeilen, DbEncoding::Utf16, u"\r\n");
        fs::rename(ordner.file("neu"), ordner.file(name));
    }

    testsupport::TempFolder ordner;
    zufall::CSpur spur{ordner.path()};
};

TEST_F(SpurTest, FindetDenErstenSchreiberUndDieSchreiberDerSaetze) {
    spur.Nimm(-1);
    Schreibe({u"[Projekte]", u"p=1", u"[p_wqx_(1)]", u"volstrom=4.4", u"[pumpe]", u"art=1"});
    spur.Nimm(3, [] { return std::string("p"); });
    spur.Nimm(4);  // nothing written
    Schreibe({u"[Projekte]", u"p=1", u"[p_wqx_(1)]", u"volstrom=1077.900024", u"[pumpe]", u"art=1"});
    spur.Nimm(7);
    // The profile changes, the database does not.
    testsupport::WriteFileBytes(ordner.file("varmionEng.ini"), "[File]\r\nFile1=p\r\n");
    spur.Nimm(8);
    Schreibe({u"[Projekte]", u"p=1", u"q=1", u"[p_wqx_(1)]", u"volstrom=1077.900024", u"wqart=pumpe", u"[pumpe]",
              u"art=2", u"[q_hausx]", u"heizlast=5"});
    spur.Nimm(9);
    testsupport::WriteFileBytes(ordner.file("varmion.lock"), "4711");
    spur.Nimm(10);

    const std::vector<zufall::SStand>& staende = spur.Staende();
    ASSERT_EQ(staende.size(), 5u);  // -1, 3, 7, 8, 9: the lock is none of the trace's
    EXPECT_EQ(staende[1].projektVorn, "p");
    EXPECT_EQ(zufall::CSpur::ErsterMit(staende, {{"p_WQX_(1)", "VolStrom", "1077.9"}}), 7);
    EXPECT_EQ(zufall::CSpur::ErsterMit(staende, {{"p_WQX_(1)", "VolStrom", "4.4"}}), 3);
    EXPECT_EQ(zufall::CSpur::ErsterMit(staende, {{"p_WQX_(1)", "VolStrom", "5"}}), -1);
    // Of "p": its source (made at 3, changed at 7 and 9 when it named the heat pump) and the
    // heat pump it names (made at 3, changed at 9); not q's house, not the list.
    EXPECT_EQ(zufall::CSpur::Schreiber(staende, 9, {"p"}), (std::vector<long>{3, 9}));
    EXPECT_EQ(zufall::CSpur::Schreiber(staende, 7, {"p_WQX_(1)"}), (std::vector<long>{3, 7}));
    EXPECT_EQ(zufall::CSpur::Schreiber(staende, 9, {"q"}), (std::vector<long>{9}));

    testsupport::TempFolder neu;
    zufall::CSpur::LegeAus(staende[2], neu.path());
    EXPECT_EQ(testsupport::ReadDatabaseLines(neu.file("varmionDeng.dat")),
              (std::vector<std::u16string>{u"[Projekte]", u"p=1", u"[p_wqx_(1)]", u"volstrom=1077.900024", u"[pumpe]",
                                           u"art=1"}));
    EXPECT_FALSE(fs::exists(neu.file("varmionEng.ini")));
}

}  // namespace
