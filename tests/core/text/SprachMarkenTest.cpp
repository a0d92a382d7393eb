// The markers a record holds where it names no record, as the shipped language tables spell
// them: each language's form is the marker, and reads as the loaded language's form.
#include "core/text/SprachMarken.h"

#include <gtest/gtest.h>

#include "core/text/TextIdConstants.h"
#include "tests/core/text/TextFixture.h"

namespace {

using SprachMarkenTest = testsupport::TextTest;

// The forms of resources/eng/language.txt and resources/deu/language.txt.
constexpr std::u16string_view kOhneOrtEng = u"<without location>", kOhneOrtDeu = u"<ohne Standort>";
constexpr std::u16string_view kAusKlimaEng = u"<calculated from climate>", kAusKlimaDeu = u"<aus Klima berechnet>";

TEST_F(SprachMarkenTest, EveryShippedFormIsTheMarkerAndReadsInTheLoadedLanguage) {
    struct Fall {
        bool deutsch;  // the loaded table
        std::u16string_view text;
        unsigned marke;  // 0: no marker
        std::u16string_view gelesen;
    };
    const Fall faelle[] = {
        {true, kAusKlimaEng, textid::kAusKlimaBerechnet, kAusKlimaDeu},
        {true, kAusKlimaDeu, textid::kAusKlimaBerechnet, kAusKlimaDeu},
        {true, kOhneOrtEng, textid::kOhneOrt, kOhneOrtDeu},
        {false, kAusKlimaDeu, textid::kAusKlimaBerechnet, kAusKlimaEng},
        {false, kOhneOrtDeu, textid::kOhneOrt, kOhneOrtEng},
        {false, kOhneOrtEng, textid::kOhneOrt, kOhneOrtEng},
        // A name that only looks like one stays what it is.
        {false, u"<aus Klima berechnet> 2", 0, u"<aus Klima berechnet> 2"},
        {true, u"aus Klima berechnet", 0, u"aus Klima berechnet"},
        {true, u"Dublin (IRL) (bib)", 0, u"Dublin (IRL) (bib)"},
        {true, u"", 0, u""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(CVRMString(f.text).toUtf8() + (f.deutsch ? " in German" : " in English"));
        CResManager::freeLangRes();
        CResManager::setEntry(textid::kOhneOrt, CVRMString(f.deutsch ? kOhneOrtDeu : kOhneOrtEng));
        CResManager::setEntry(textid::kAusKlimaBerechnet, CVRMString(f.deutsch ? kAusKlimaDeu : kAusKlimaEng));
        for (unsigned marke : {textid::kOhneOrt, textid::kAusKlimaBerechnet})
            EXPECT_EQ(sprachmarke::Ist(marke, f.text), marke == f.marke) << marke;
        EXPECT_EQ(sprachmarke::InDieserSprache(CVRMString(f.text)), f.gelesen);
    }
}

TEST_F(SprachMarkenTest, WithoutCaseOnlyWhereAsked) {
    CResManager::setEntry(textid::kAusKlimaBerechnet, CVRMString(kAusKlimaEng));
    EXPECT_TRUE(sprachmarke::Ist(textid::kAusKlimaBerechnet, u"<AUS KLIMA BERECHNET>", true));
    EXPECT_FALSE(sprachmarke::Ist(textid::kAusKlimaBerechnet, u"<AUS KLIMA BERECHNET>"));
    // A form the loaded table gives that no shipped table has, as a language file may.
    CResManager::setEntry(textid::kAusKlimaBerechnet, CVRMString(u"<dal clima>"));
    EXPECT_TRUE(sprachmarke::Ist(textid::kAusKlimaBerechnet, u"<dal clima>"));
    EXPECT_EQ(sprachmarke::InDieserSprache(CVRMString(kAusKlimaDeu)), u"<dal clima>");
}

}  // namespace
