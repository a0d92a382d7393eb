// The rules agree with the records that hold their values: a field with decimals writes a
// float (the antifreeze's 3.5 % is not stored as 3), a whole-number field of an unsigned
// value starts at 0, an on/off value takes 0 and 1, and the value's default passes its own
// check. Every stored number, choice and on/off value has its rule.
#include "core/value/FeldRegeln.h"

#include <gtest/gtest.h>

#include <set>

#include "core/value/DatenBereich.h"
#include "core/value/DatenId.h"

namespace {

TEST(FeldRegeln, JedeRegelPasstZumTypUndZurVorgabeIhresWerts) {
    std::set<unsigned> gesehen;
    for (const SFeldRegelEintrag& e : FeldRegeln()) {
        SCOPED_TRACE(e.id);
        EXPECT_TRUE(gesehen.insert(e.id).second) << "two rules for one value";
        const vrmcore::DatenIdEntry* satz = vrmcore::FindDatenId(e.id);
        ASSERT_NE(satz, nullptr);
        ASSERT_TRUE(satz->stored);
        EXPECT_LT(e.regel.min, e.regel.max);
        if (!e.regel.ganz()) EXPECT_EQ(satz->type, vrmcore::kFloat);
        EXPECT_TRUE(satz->type == vrmcore::kFloat || satz->type == vrmcore::kUInt ||
                    satz->type == vrmcore::kInt || satz->type == vrmcore::kBool);
        if (satz->type == vrmcore::kUInt) EXPECT_GE(e.regel.min, 0.0);
        if (satz->type == vrmcore::kBool) {
            EXPECT_EQ(e.regel.min, 0.0);
            EXPECT_EQ(e.regel.max, 1.0);
            EXPECT_EQ(e.ausserhalb, TAusserhalb::Vorgabe);
        }
        // The default stands for "not entered" and is never refused on reading; a field that
        // shows it must take it as well (the design temperature's "from the location" aside).
        if (e.id != ID_NAT) {
            EXPECT_TRUE(ImBereich(satz->def.number, e.regel)) << satz->def.number;
            EXPECT_TRUE(LeseFeld(FeldText(satz->def.number, e.regel), e.regel));
        }
    }
    EXPECT_EQ(FeldRegelVon(ID_AdrName), nullptr);
    EXPECT_EQ(&FeldRegel(ID_ExponentFB), FeldRegelVon(ID_ExponentFB));
}

TEST(FeldRegeln, JederGespeicherteZahlenwertHatEineRegel) {
    for (const auto tabelle : {vrmcore::DatenIdTable19to340(), vrmcore::DatenIdTable366to1342()})
        for (const vrmcore::DatenIdEntry& satz : tabelle) {
            const bool zahl = satz.type == vrmcore::kFloat || satz.type == vrmcore::kUInt ||
                              satz.type == vrmcore::kInt || satz.type == vrmcore::kBool;
            if (satz.stored && zahl) EXPECT_NE(FeldRegelVon(static_cast<TKelvoDatenID>(satz.id)), nullptr) << satz.id;
        }
}

// A change of heat pump writes the project's pump powers as the unit's times the number of
// units (its source pump with an intermediate circuit's beside it): the project's rules take
// the most that can give, 9 units x (20,000 + 20,000) W = 360,000 W, so that what the change
// writes opens again without a word.
TEST(FeldRegeln, DiePumpenDesProjektsFassenWasEinWPWechselSchreibt) {
    const double einheiten = FeldRegelVon(ID_AnzahlWP)->max;
    const double pumpe = FeldRegelVon(ID_LeistungSP)->max;
    const double zwischenkreis = FeldRegelVon(ID_ZKWTpumpe)->max;
    const double umwaelz = FeldRegelVon(ID_LeistungUP)->max;
    EXPECT_GE(FeldRegelVon(ID_LeistungSP2)->max, einheiten * (pumpe + zwischenkreis));
    EXPECT_GE(FeldRegelVon(ID_LeistungHUP2)->max, einheiten * umwaelz);
    EXPECT_GE(FeldRegelVon(ID_LeistHUPk)->max, einheiten * umwaelz);
}

}  // namespace
