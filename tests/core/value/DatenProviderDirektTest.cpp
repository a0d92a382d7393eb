// Direct access of the value store: each id at its fixed place, written to disk at once,
// and never through the cache.
#include <functional>
#include <optional>

#include "core/db/Global.h"
#include "core/db/VRMglobApp.h"
#include "core/value/VRMdatenProvider.h"
#include "platform/errors/UserException.h"
#include "tests/core/value/DatenProviderTestConsumer.h"
#include "tests/support/ValueStoreFixture.h"

namespace {

using Lines = std::vector<std::u16string>;

const Lines kUser = {
    u"[Projekt1]",   u"WQuelle=Kombi", u"Haus=Haus1",       u"[Projekt2]",
    u"WQuelle=Leer", u"[Kombi]",       u"KQuelle1=Sonde A", u"[Leer]",
    u"Sondenart=1",  u"[Sonde A]",     u"QuellMediumIdx=0", u"FSMKonz=25",
};
const Lines kBibo = {
    u"[Klimadaten]",
    u"Dublin (IRL)=5.1#6.2#",
    u"Dublin (IRL)NAT=-3.5",
    u"Dublin (IRL)ANZ=1",
    u"Dublin (IRL)WORT=Dublin W",
    u"Dublin (IRL)BORT=Dublin B",
    u"Dublin (IRL)SORT=Dublin S",
    u"[Wetterdaten]",
    u"Dublin W=1#2#",
    u"Dublin WANZ=1",
    u"[Bodendaten]",
    u"Dublin B=8#9#",
    u"[Sonnendaten]",
    u"Dublin S=40#50#",
    u"Dublin SANZ=2",  // outside the on/off rule: the default, told
    u"[Lehm]",
    u"Wärmeleitzahl=1.8",
    u"SpezWärme=2.1",
    u"Dichte=2000",
};

class DatenProviderDirekt : public testsupport::ValueStoreFixture {
  protected:
    void SetUp() override { loadDatabases(kUser, kBibo); }
    // Every call reaches the same store through CVRMdatenProvider::get().
    CVRMdatenProvider& provider() { return CVRMdatenProvider::get(); }
};

TEST_F(DatenProviderDirekt, EachIdIsReadAtItsPlace) {
    struct Fall {
        const char16_t* name;
        uint16_t id;
        CVRMVariant erwartet;
    };
    // The on/off ids read their record's ...ANZ key: Dublin (IRL)ANZ=1 and Dublin WANZ=1 give
    // true, Dublin B has no such key and gives false, and Dublin SANZ=2 falls back to false.
    const Fall faelle[] = {
        {u"Dublin (IRL)", 207, CVRMVariant(CVRMString(u"5.1#6.2#"))},
        {u"Dublin (IRL)", 195, CVRMVariant(-3.5f)},
        // No such location: the design temperature a location reads as when it has none the
        // house could take; what misses its months tells of it.
        {u"Wien (A)", 195, CVRMVariant(-12.0f)},
        {u"Dublin (IRL)", 662, CVRMVariant(true)},
        {u"Dublin (IRL)", 666, CVRMVariant(CVRMString(u"Dublin W"))},
        {u"Dublin (IRL)", 667, CVRMVariant(CVRMString(u"Dublin B"))},
        {u"Dublin (IRL)", 668, CVRMVariant(CVRMString(u"Dublin S"))},
        {u"Dublin W", 210, CVRMVariant(CVRMString(u"1#2#"))},
        {u"Dublin W", 663, CVRMVariant(true)},
        {u"Dublin B", 284, CVRMVariant(CVRMString(u"8#9#"))},
        {u"Dublin B", 664, CVRMVariant(false)},
        {u"Dublin S", 48, CVRMVariant(CVRMString(u"40#50#"))},
        {u"Dublin S", 665, CVRMVariant(false)},
        {u"Lehm", 247, CVRMVariant(1.8f)},
        {u"Lehm", 249, CVRMVariant(2.1f)},
        {u"Lehm", 250, CVRMVariant(2000.0f)},
        {u"Sonde A", 246, CVRMVariant(0)},
        {u"Sonde A", 276, CVRMVariant(25.0f)},  // a float: 3.5 % is not 3 %
        {u"Projekt1", 447, CVRMVariant(CVRMString(u"Haus1"))},
        {u"Projekt1", 449, CVRMVariant(CVRMString(u"Kombi"))},
        // The sources of the project's combined heat source, read as 280 and 340.
        {u"Projekt1", 482, CVRMVariant(CVRMString(u"Sonde A"))},
        {u"Projekt1", 483, CVRMVariant(CVRMString())},
        {u"Projekt2", 482, CVRMVariant(CVRMString())},  // record without "KQuelle1"
    };
    for (const Fall& f : faelle) {
        // The ids are kept as plain numbers in the table and cast here to TKelvoDatenID.
        const CVRMwert wert = provider().getWert(f.name, static_cast<TKelvoDatenID>(f.id));
        EXPECT_TRUE(static_cast<const CVRMVariant&>(wert) == f.erwartet)
            << f.id << " " << wert.toString(0).toUtf8();
        // A direct read is never marked changed, not even where a default replaced the stored
        // text, as it did for Dublin S and Wien (A).
        EXPECT_EQ(wert.changed(), 0) << f.id;
    }
    // Exactly one box for the whole table: Wien (A), which has no record, and every other read add
    // none.
    EXPECT_EQ(boxTexts(), std::vector<std::u16string>{
                              u"Record 'Sonnendaten' was read with stored values that their fields do not take:\n"
                              u"Sonnendaten, Dublin SANZ = 2 (the field takes 0 to 1): the program uses 0.\n\n"
                              u"The file keeps the stored values until you save. Please check the values shown: "
                              u"saving writes them."});
}

TEST_F(DatenProviderDirekt, SaveWritesToDiskAtOnceAndLeavesTheCacheAlone) {
    TestConsumer projekt({ID_WQuelle});
    provider().fill(projekt, u"Projekt1");

    CVRMwert nat(-7.5f);
    // Each save goes straight into the user database. A float is written with six decimals and a
    // bool as 1. Cork (IRL) did not exist before, and ID_662 is stored under its ANZ key.
    provider().saveWert(u"Dublin (IRL)", ID_NAT, nat);
    CVRMwert anzeige(true);
    provider().saveWert(u"Cork (IRL)", ID_662, anzeige);
    CVRMwert dichte(1900.0f);
    provider().saveWert(u"Sonde A", ID_Dichte, dichte);

    // Expected in lower case, as userSectionLines gives the section back. Sonde A's new line comes
    // after the lines it already held.
    EXPECT_EQ(userSectionLines(u"[klimadaten]"),
              (Lines{u"dublin (irl)nat=-7.500000", u"cork (irl)anz=1"}));
    EXPECT_EQ(userSectionLines(u"[sonde a]"),
              (Lines{u"quellmediumidx=0", u"fsmkonz=25", u"dichte=1900.000000"}));
    // The next direct read gives the saved -7.5 instead of the library's -3.5.
    EXPECT_EQ(provider().getWert(u"Dublin (IRL)", ID_NAT).GetFloatVal(), -7.5f);

    // Id 449 is read-only here; the cached project value keeps what it held either way.
    CVRMwert quelle(CVRMString(u"Andere"));
    EXPECT_THROW(provider().saveWert(u"Projekt1", ID_WQuelle, quelle), platform::UserException);
    EXPECT_EQ(projekt.wert(ID_WQuelle).GetStringVal(), u"Kombi");
}

// Direct reads are kept while the databases stand still; each kind of change must show in
// the next read. Each case starts from the same files with the value read once.
TEST_F(DatenProviderDirekt, ReadsFollowEveryChangeOfTheDatabases) {
    struct Fall {
        const char* was;
        std::function<void()> aendern;
        float erwartet;
    };
    // This writes NAT=2 into the user database. Case two shows that, once written, this user value
    // is what the next read returns.
    const auto nutzerWert = [] {
        IGlobal::WriteIniString(u"Klimadaten", u"Dublin (IRL)NAT", u"2", 0);
    };
    // The library file's path, used to set the library again in case four.
    const auto bibo = [this] { return CVRMString::fromUtf8(folder.file("bibo.ini").string()); };
    const Fall faelle[] = {
        {"saved through the store",
         [this] {
             CVRMwert w(-7.5f);
             provider().saveWert(u"Dublin (IRL)", ID_NAT, w);
         },
         -7.5f},
        {"written to the user database", nutzerWert, 2.0f},
        {"user value deleted again: the library's",
         [&] {
             nutzerWert();
             // The read in between holds 2.0, so the case proves that deleting the key drops that
             // held read and the library's -3.5 returns.
             provider().getWert(u"Dublin (IRL)", ID_NAT);
             IGlobal::DeleteKeyInSection(u"Klimadaten", u"Dublin (IRL)NAT", 0);
         },
         -3.5f},
        {"library only: the user value is passed over",
         [&] {
             nutzerWert();
             provider().getWert(u"Dublin (IRL)", ID_NAT);
             // After the library is set again with flag 1, the next read gives the library's -3.5
             // even though the user value 2 is still written.
             ASSERT_EQ(CVRMglobApp::Get().SetBiboDatei(bibo(), 1), 1);
         },
         -3.5f},
        {"section deleted",
         [&] {
             nutzerWert();
             provider().getWert(u"Dublin (IRL)", ID_NAT);
             // Deleting the whole Klimadaten section of the user database also brings the next
             // read back to the library's value.
             IGlobal::DeleteSection(u"Klimadaten", 0);
         },
         -3.5f},
    };
    for (const Fall& f : faelle) {
        CVRMglobApp::ResetForTests();
        loadDatabases(kUser, kBibo);
        ASSERT_FLOAT_EQ(provider().getWert(u"Dublin (IRL)", ID_NAT).GetFloatVal(), -3.5f) << f.was;
        f.aendern();
        EXPECT_FLOAT_EQ(provider().getWert(u"Dublin (IRL)", ID_NAT).GetFloatVal(), f.erwartet)
            << f.was;
    }
    // None of these changes shows a box.
    EXPECT_TRUE(boxes.shown.empty());
}

// A climate location's design temperature that its field (-50 to 15 °C) would not take, as
// a hand edit or a damaged disk leaves it: read as -12 °C, told once with the stored text,
// never failing the read; the file keeps its text.
TEST_F(DatenProviderDirekt, ALocationsDesignTemperatureOutsideItsRuleReadsAsMinusTwelve) {
    struct Fall {
        std::optional<std::u16string> text;  // none: no line
        float gelesen;
        std::u16string zeile;  // empty: nothing told
    };
    const std::u16string keineZahl = u": the stored text is no number; the program uses -12. The file keeps the "
                                     u"stored text until you type a value into its field.";
    const auto ausserhalb = [](const std::u16string& text) {
        return u"Klimadaten, Dublin (IRL)NAT = " + text + u" (the field takes -50 to 15): the program uses -12.";
    };
    // Both ends of -50 to 15 pass silently, and a decimal comma reads as a point. A number outside
    // the range becomes -12 with the range line. A text that is no number, an empty text and a
    // missing line all become -12 with the "corrupted" line.
    const Fall faelle[] = {
        {u"-50", -50.0f, u""},
        {u"15.0", 15.0f, u""},
        {u"-7,5", -7.5f, u""},  // a decimal comma, as a file of a German locale holds it
        {u"15.1", -12.0f, ausserhalb(u"15.1")},
        {u"-50.5", -12.0f, ausserhalb(u"-50.5")},
        {u"1000", -12.0f, ausserhalb(u"1000")},  // the house's "from the location" is none of the location's
        {u"1e308", -12.0f, ausserhalb(u"1e308")},
        {u"x", -12.0f, u"Content of database corrupted (Klimadaten: Dublin (IRL)NAT=x)" + keineZahl},
        {u"nan", -12.0f, u"Content of database corrupted (Klimadaten: Dublin (IRL)NAT=nan)" + keineZahl},
        {u"inf", -12.0f, u"Content of database corrupted (Klimadaten: Dublin (IRL)NAT=inf)" + keineZahl},
        {u"", -12.0f, u"Content of database corrupted (Klimadaten: Dublin (IRL)NAT=)" + keineZahl},
        {std::nullopt, -12.0f, u"Content of database corrupted (Klimadaten: Dublin (IRL)NAT=)" + keineZahl},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text ? CVRMString(*f.text).toUtf8() : "no line");
        CVRMglobApp::ResetForTests();
        Lines bibo = kBibo;
        // Replace the standard NAT line with the case's own, inserted straight after [Klimadaten],
        // or leave it out when the case has no text.
        std::erase(bibo, u"Dublin (IRL)NAT=-3.5");
        if (f.text) bibo.insert(bibo.begin() + 1, u"Dublin (IRL)NAT=" + *f.text);
        loadDatabases(kUser, bibo);
        // Drop the store after loading, so the reads start with nothing held; the boxes are
        // cleared only after the load.
        CVRMdatenProvider::remove();
        boxes.shown.clear();
        for (int mal = 0; mal < 2; ++mal) {
            const CVRMwert wert = provider().getWert(u"Dublin (IRL)", ID_NAT);
            EXPECT_EQ(wert.GetFloatVal(), f.gelesen);
            EXPECT_EQ(wert.changed(), 0);
        }
        // Read twice, told once.
        if (f.zeile.empty()) {
            EXPECT_EQ(boxTexts(), std::vector<std::u16string>{});
            continue;
        }
        ASSERT_EQ(boxTexts().size(), 1u) << testing::PrintToString(boxTexts());
        // The line must follow a newline, so it stands as a line of the box below the box's
        // heading.
        EXPECT_NE(boxTexts().front().find(u"\n" + f.zeile), std::u16string::npos) << testing::PrintToString(boxTexts());
    }
}

TEST_F(DatenProviderDirekt, IdsOutsideTheTableReport) {
    CVRMwert wert(1.0f);
    EXPECT_THROW(provider().getWert(u"Haus1", ID_NormwaermeBedarf), platform::UserException);
    EXPECT_THROW(provider().saveWert(u"Haus1", ID_NormwaermeBedarf, wert), platform::UserException);
    EXPECT_THROW(provider().saveWert(u"Sonde A", ID_QuellMediumIdx, wert), platform::UserException);
    EXPECT_THROW(provider().istWertVorhanden(u"Sonde A", ID_Sondenart), platform::UserException);
    EXPECT_EQ(boxTexts(), (Lines{
                              errorBox(3162, u"CVRMdatenProvider::getWert"),
                              errorBox(3162, u"CVRMdatenProvider::saveWert"),
                              errorBox(3162, u"CVRMdatenProvider::saveWert"),
                              errorBox(3162, u"CVRMdatenProvider::istWertVorhanden"),
                          }));
}

TEST_F(DatenProviderDirekt, SourceKindIsThereOnlyWhenTheRecordHoldsIt) {
    // The answer depends only on whether the key is present: Sonde A holds QuellMediumIdx=0 and
    // answers 1 although the value is 0. The absent record Fehlt answers 0 without throwing.
    EXPECT_EQ(provider().istWertVorhanden(u"Sonde A", ID_QuellMediumIdx), 1);
    EXPECT_EQ(provider().istWertVorhanden(u"Leer", ID_QuellMediumIdx), 0);
    EXPECT_EQ(provider().istWertVorhanden(u"Fehlt", ID_QuellMediumIdx), 0);
}

}  // namespace
