// Rooms of the house: the new room, the stored text in both directions with its defaults,
// validity, and the kinds without texts.
#include <gtest/gtest.h>

#include "core/records/HausRaum.h"
#include "core/text/ErrorReport.h"
#include "platform/errors/UserException.h"
#include "tests/core/text/TextFixture.h"
#include "tests/support/RecordedBoxes.h"

namespace {

constexpr vrmcore::SZahlOrt kOrt{u"Haus1", u"Raum2"};

class HausRaumTest : public testsupport::TextTest {
  protected:
    // Entry 3795 is the name text of kind 0 (getNameIDS(0) answers 3795), so a new room's getName
    // reads "<not used>" from it.
    HausRaumTest() {
        testsupport::RegisterCommonErrorTexts();
        CResManager::setEntry(3795, u"<not used>");
    }
};

TEST_F(HausRaumTest, NewRoom) {
    CHausRaum raum;
    EXPECT_EQ(raum.getName(), u"<not used>");
    CVRMString text;
    raum.getDaten(text);
    // The stored text holds kind, persons, window area, window direction and shading, each ended
    // by '#': a new room is kind 0 with 4 persons, 2.0, direction 4 and shading 0.
    EXPECT_EQ(text, u"0#4#2.0#4#0#");
    EXPECT_EQ(raum.isValid(), 1);
}

TEST_F(HausRaumTest, StoredTextFieldsAndDefaults) {
    struct Fall {
        const char16_t* text;
        unsigned personen;
        float flaeche;
        int richtung;
        int beschattung;
        const char16_t* gespeichert;
    };
    // The defaults are 4 persons, area 2.0, direction 4 and shading 0, yet an empty direction
    // field reads 0 rather than 4, as the first and third cases show. A text with fewer than five
    // fields takes none of them: "0#5" still gives 4 persons, not 5.
    const Fall faelle[] = {
        {u"0#3#1.5##2#", 3, 1.5f, 0, 2, u"0#3#1.5#0#2#"},  // empty direction reads 0
        {u"0#2#3.5#7#3#", 2, 3.5f, 7, 3, u"0#2#3.5#7#3#"},
        {u"#########", 4, 2.0f, 0, 0, u"0#4#2.0#0#0#"},  // empty fields: defaults
        {u"0#5", 4, 2.0f, 4, 0, u"0#4#2.0#4#0#"},        // missing fields: defaults
        {u"", 4, 2.0f, 4, 0, u"0#4#2.0#4#0#"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(CVRMString(f.text).toUtf8());
        CHausRaum raum;
        // Start from values no case expects (9 persons, area 9.0, direction 1, shading 1), so each
        // case proves that setDaten replaced every field.
        raum.setDaten(0, 9, 9.0f, 1, Sonnenschutz1);
        boxes.shown.clear();
        raum.setDaten(CVRMString(f.text), kOrt);
        EXPECT_EQ(raum.getIndex(), 0);
        EXPECT_EQ(raum.getPersonen(), f.personen);
        EXPECT_FLOAT_EQ(raum.getFensterFlaeche(), f.flaeche);
        EXPECT_EQ(raum.getFensterRichtung(), f.richtung);
        EXPECT_EQ(raum.getBeschattung(), f.beschattung);
        CVRMString text;
        raum.getDaten(text);
        EXPECT_EQ(text, f.gespeichert);
    }
}

// A field that is not wholly a number of its kind names the record, key and field, and
// leaves the room as it was: "3x" used to read as 3 persons, "abc" as 0, "1e999" as the
// largest float.
TEST_F(HausRaumTest, DamagedFieldIsReportedAndChangesNothing) {
    CResManager::setEntry(4298, u"Content of database corrupted");
    // Each pair holds a damaged text and the field its report quotes: trailing letters, a negative
    // person count, NaN, infinity, an out-of-range float, a fractional direction and a non-numeric
    // kind.
    const std::pair<const char16_t*, const char16_t*> faelle[] = {
        {u"0#3x#1.5#2#1#", u"3x"},   {u"0#-1#1.5#2#1#", u"-1"},  {u"0#3#abc#2#1#", u"abc"},
        {u"0#3#1e999#2#1#", u"1e999"}, {u"0#3#nan#2#1#", u"nan"}, {u"0#3#1.5#2.5#1#", u"2.5"},
        {u"0#3#1.5#2#inf#", u"inf"},  {u"x#3#1.5#2#1#", u"x"}};
    for (const auto& [text, kaputt] : faelle) {
        SCOPED_TRACE(CVRMString(text).toUtf8());
        CHausRaum raum;
        raum.setDaten(0, 9, 9.0f, 1, Sonnenschutz1);
        boxes.shown.clear();
        EXPECT_THROW(raum.setDaten(CVRMString(text), kOrt), platform::UserException);
        EXPECT_EQ(boxes.texts(), std::vector<std::u16string>{vrmcore::BuildErrorText(
                                     4298, u"Haus1: Raum2=" + std::u16string(kaputt))});
        CVRMString gespeichert;
        raum.getDaten(gespeichert);
        EXPECT_EQ(gespeichert, u"0#9#9.0#1#1#");
    }
}

TEST_F(HausRaumTest, Validity) {
    struct Fall {
        unsigned personen;
        float flaeche;
        int richtung;
        int beschattung;
        int gueltig;
    };
    // Taken case by case: persons must be at least 1, the area above 0 (0.1 passes, 0.0 fails),
    // the direction 0 to 7 and the shading 0 to 3.
    const Fall faelle[] = {
        {1, 0.1f, 0, 0, 1}, {4, 2.0f, 7, 3, 1},  {0, 2.0f, 4, 0, 0}, {4, 0.0f, 4, 0, 0},
        {4, 2.0f, 8, 0, 0}, {4, 2.0f, -1, 0, 0}, {4, 2.0f, 4, 4, 0}, {4, 2.0f, 4, -1, 0},
    };
    for (const Fall& f : faelle) {
        CHausRaum raum;
        raum.setDaten(0, f.personen, f.flaeche, f.richtung,
                      static_cast<TSonnenschutz>(f.beschattung));
        EXPECT_EQ(raum.isValid(), f.gueltig)
            << f.personen << " " << f.flaeche << " " << f.richtung << " " << f.beschattung;
    }
}

TEST_F(HausRaumTest, KindsWithoutTextReportSwitchConstant) {
    // Only kind 0 has a name text; getRichtungIDS throws even for direction 0, and
    // getSonnenschutzIDS even for Sonnenschutz0.
    EXPECT_EQ(CHausRaum::getNameIDS(0), 3795u);
    EXPECT_THROW(CHausRaum::getNameIDS(1), platform::UserException);
    EXPECT_THROW(CHausRaum::getRichtungIDS(0), platform::UserException);
    EXPECT_THROW(CHausRaum::getSonnenschutzIDS(Sonnenschutz0), platform::UserException);
    // One box per throw, in call order, each built from text 3162 and the throwing method's name.
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].text, vrmcore::BuildErrorText(3162, u"CHausRaum::getNameIDS"));
    EXPECT_EQ(boxes.shown[1].text, vrmcore::BuildErrorText(3162, u"CHausRaum::getRichtungIDS"));
    EXPECT_EQ(boxes.shown[2].text, vrmcore::BuildErrorText(3162, u"CHausRaum::getSonnenschutzIDS"));

    // A stored kind other than 0 is taken, then the name fails.
    CHausRaum raum;
    EXPECT_THROW(raum.setDaten(CVRMString(u"2#3#1.0#1#1#"), kOrt), platform::UserException);
    // Kind 2 was kept, but the persons stay at the new room's 4 rather than the stored 3: the
    // fields after the kind are never read once the name lookup fails.
    EXPECT_EQ(raum.getIndex(), 2);
    EXPECT_EQ(raum.getPersonen(), 4u);
}

}  // namespace
