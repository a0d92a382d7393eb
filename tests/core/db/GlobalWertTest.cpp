// Values of the value store through IGlobal: by type, with the default for a missing key.
#include <functional>

#include "core/db/Global.h"
#include "core/text/ErrorReport.h"
#include "core/value/VRMwert.h"
#include "platform/errors/UserException.h"
#include "tests/core/db/GlobalFixture.h"

namespace {

// The keys cover the cases the tests read: a number above one, one, zero, a negative, a fraction
// and an empty value; "Fehlt" is left out of the section so that a missing key can be read.
const std::vector<std::u16string> kUser = {
    u"[Rec]", u"Zwei=2", u"Eins=1", u"Null=0", u"Minus=-1", u"Komma=7.25", u"Leer=",
};

using GlobalWert = GlobalFixture;

// A bool reads true from "1" only: "2" and "0" give false even with a default of true, while a
// missing key and an empty value both come back true when the default is true.
TEST_F(GlobalWert, BoolIsTrueOnlyForOne) {
    loadDatabases(kUser, {});
    struct Case {
        const char16_t* key;
        bool def;
        bool expected;
    };
    const Case cases[] = {
        {u"Zwei", true, false}, {u"Eins", false, true}, {u"Null", true, false},
        {u"Fehlt", true, true}, {u"Leer", true, true},
    };
    for (const auto& c : cases) {
        CVRMwert wert(c.def);
        IGlobal::readWert(u"Rec", c.key, wert);
        EXPECT_EQ(wert.GetBoolVal(), c.expected) << platform::toUtf8(c.key);
        EXPECT_EQ(wert.changed(), 0);  // read values count as loaded
    }
}

TEST_F(GlobalWert, ReadsByType) {
    loadDatabases(kUser, {});
    // The type each value starts with decides how the stored text is read: "7.25" becomes a float
    // in a float value but stays the unchanged text in a string value, and "-1" read into an
    // unsigned value wraps to 4294967295, the largest 32-bit unsigned int, keeping the value
    // unsigned.
    CVRMwert f(1.5f), s(CVRMString(u"def")), u(3u), i(4), fehlt(9);
    IGlobal::readWert(u"Rec", u"Komma", f);
    IGlobal::readWert(u"Rec", u"Komma", s);
    IGlobal::readWert(u"Rec", u"Minus", u);
    IGlobal::readWert(u"Rec", u"Zwei", i);
    IGlobal::readWert(u"Rec", u"Fehlt", fehlt);
    EXPECT_EQ(f.GetFloatVal(), 7.25f);
    EXPECT_EQ(s.GetStringVal(), CVRMString(u"7.25"));
    EXPECT_EQ(u.GetUIntVal(), 4294967295u);  // "-1" as an unsigned int
    EXPECT_EQ(i.GetIntVal(), 2);
    EXPECT_EQ(fehlt.GetIntVal(), 9);
    EXPECT_TRUE(u.IsUInt());
}

TEST_F(GlobalWert, WriteThenReadKeepsTheValue) {
    loadDatabases(kUser, {});
    // Stored text follows the value's type: the float 2.5 is written with six decimals as
    // "2.500000" and true as "1".
    IGlobal::writeWert(u"Neu", u"f", CVRMwert(2.5f), 0);
    IGlobal::writeWert(u"Neu", u"s", CVRMwert(CVRMString(u"Text")), 0);
    IGlobal::writeWert(u"Neu", u"u", CVRMwert(4000000000u), 0);
    IGlobal::writeWert(u"Neu", u"b", CVRMwert(true), 0);
    CVRMString stored;
    IGlobal::ReadIniString(u"Neu", u"f", stored, u"");
    EXPECT_EQ(stored, CVRMString(u"2.500000"));
    IGlobal::ReadIniString(u"Neu", u"b", stored, u"");
    EXPECT_EQ(stored, CVRMString(u"1"));
    // An unsigned value as the number it is, not through a signed int ("-294967296").
    IGlobal::ReadIniString(u"Neu", u"u", stored, u"");
    EXPECT_EQ(stored, CVRMString(u"4000000000"));

    // Read back into values of the same types, each written value comes out as it went in.
    CVRMwert f(0.0f), s(CVRMString(u"")), u(0u), b(false);
    IGlobal::readWert(u"Neu", u"f", f);
    IGlobal::readWert(u"Neu", u"s", s);
    IGlobal::readWert(u"Neu", u"u", u);
    IGlobal::readWert(u"Neu", u"b", b);
    EXPECT_EQ(f.GetFloatVal(), 2.5f);
    EXPECT_EQ(s.GetStringVal(), CVRMString(u"Text"));
    EXPECT_EQ(u.GetUIntVal(), 4000000000u);
    EXPECT_TRUE(b.GetBoolVal());
}

TEST_F(GlobalWert, RefusedPlacesAndTypes) {
    loadDatabases(kUser, {});
    CVRMwert wert(1);
    CVRMwert lang = CVRMwert::Long(5);
    // Each refused call is paired with the one message box it must show: an empty section or key
    // gives error 3105, a Long value gives 3162, each text naming the method that refused.
    const std::pair<std::function<void()>, std::u16string> cases[] = {
        {[&] { IGlobal::readWert(u"", u"Eins", wert); },
         vrmcore::BuildErrorText(3105, u"IGlobal::readWert")},
        {[&] { IGlobal::readWert(u"Rec", u"", wert); },
         vrmcore::BuildErrorText(3105, u"IGlobal::readWert")},
        {[&] { IGlobal::writeWert(u"Rec", u"", wert, 0); },
         vrmcore::BuildErrorText(3105, u"IGlobal::writeWert")},
        {[&] { IGlobal::readWert(u"Rec", u"Eins", lang); },
         vrmcore::BuildErrorText(3162, u"IGlobal::readWert")},
        {[&] { IGlobal::writeWert(u"Rec", u"Eins", lang, 0); },
         vrmcore::BuildErrorText(3162, u"IGlobal::writeWert")},
    };
    for (const auto& [call, text] : cases) {
        // Clearing the shown boxes before each call lets the check see that call's message alone.
        boxes.shown.clear();
        EXPECT_THROW(call(), platform::UserException);
        EXPECT_EQ(boxTexts(), std::vector<std::u16string>{text});
    }
    // Nothing was written by the refused writes.
    CVRMString stored;
    // The refused Long write went to "Eins", so it must still read the "1" from the loaded
    // section.
    IGlobal::ReadIniString(u"Rec", u"Eins", stored, u"");
    EXPECT_EQ(stored, CVRMString(u"1"));
}

}  // namespace
