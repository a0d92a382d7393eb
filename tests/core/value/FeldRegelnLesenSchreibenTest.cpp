// What a field keeps, its record's writer writes and its reader takes back as the field
// showed it, for every value that has a rule: the ends of the range and the values one step
// of the field's decimals inside them (a float's last decimal, a whole number's largest).
// One step outside, the field refuses; such a value in the file (an older version, a hand
// edit) still opens its record, as the nearest value the field takes (a choice or an on/off
// value as its default), with one box, and the file keeps it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/db/Global.h"
#include "core/value/DatenId.h"
#include "core/value/FeldRegeln.h"
#include "core/value/VRMdatenProvider.h"
#include "core/value/VRMwertFabrik.h"
#include "tests/core/value/DatenProviderTestConsumer.h"
#include "tests/support/ValueStoreFixture.h"

namespace {

const CVRMString kSatz = u"Satz";

class FeldRegelnLesenSchreiben : public testsupport::ValueStoreFixture {
  protected:
    void SetUp() override { loadDatabases({u"[Satz]", u"AdrName=A"}, {u"[BiboInfo]", u"Version=1.00"}); }

    // The value as a page keeps the number its field took.
    static void Setze(CVRMwert& wert, double zahl) {
        switch (wert.GetVRMType()) {
            case vrmFloat: wert = static_cast<float>(zahl); return;
            case vrmUInt: wert = static_cast<unsigned>(std::lround(zahl)); return;
            case vrmBool: wert = zahl != 0; return;
            default: wert = static_cast<int>(std::lround(zahl)); return;
        }
    }

    static double Zahl(const CVRMwert& wert) {
        switch (wert.GetVRMType()) {
            case vrmFloat: return wert.GetFloatVal();
            case vrmUInt: return wert.GetUIntVal();
            case vrmBool: return wert.GetBoolVal() ? 1 : 0;
            default: return wert.GetIntVal();
        }
    }

    // The record read from the file by a fresh store.
    static double LiesNeu(TKelvoDatenID id) {
        CVRMdatenProvider::remove();
        TestConsumer satz({id});
        CVRMdatenProvider::get().fill(satz, kSatz);
        return Zahl(satz.wert(id));
    }
};

TEST_F(FeldRegelnLesenSchreiben, EveryValueAFieldKeepsIsReadBackAsShown) {
    for (const SFeldRegelEintrag& e : FeldRegeln()) {
        // The locations' show flags live in no record of their own.
        if (!vrmcore::FindDatenId(e.id)->key) continue;
        const SFeldRegel& regel = e.regel;
        const std::u16string key(vrmcore::FindDatenId(e.id)->key);
        const double stufe = std::pow(10.0, -regel.nachkomma);
        for (const double zahl : {regel.min, regel.min + stufe, regel.max - stufe, regel.max}) {
            const std::u16string gezeigt = FeldText(zahl, regel);
            SCOPED_TRACE(testing::PrintToString(key + u"=" + gezeigt));
            const std::optional<double> behalten = LeseFeld(gezeigt, regel);
            ASSERT_TRUE(behalten);
            std::unique_ptr<CVRMwert> wert = CVRMwertFabrik::createWert(e.id);
            Setze(*wert, *behalten);
            CVRMdatenProvider::get().save(kSatz, e.id, *wert, false);
            boxes.shown.clear();
            EXPECT_EQ(FeldText(LiesNeu(e.id), regel), gezeigt);
            EXPECT_TRUE(boxes.shown.empty());
        }
    }
}

TEST_F(FeldRegelnLesenSchreiben, AValueOneStepOutsideIsRefusedTypedAndOpensAtTheNearestEnd) {
    for (const SFeldRegelEintrag& e : FeldRegeln()) {
        if (!vrmcore::FindDatenId(e.id)->key) continue;
        const SFeldRegel& regel = e.regel;
        const std::u16string key(vrmcore::FindDatenId(e.id)->key);
        const double stufe = std::pow(10.0, -regel.nachkomma);
        for (const double zahl : {regel.min - stufe, regel.max + stufe}) {
            const std::u16string gespeichert = FeldText(zahl, regel);
            SCOPED_TRACE(testing::PrintToString(key + u"=" + gespeichert));
            EXPECT_FALSE(LeseFeld(gespeichert, regel));
            IGlobal::WriteIniString(kSatz, key, gespeichert, 1);
            const std::vector<std::u16string> datei = userFileLines();
            boxes.shown.clear();
            const double gelesen = LiesNeu(e.id);
            EXPECT_EQ(userFileLines(), datei);
            if (!e.lesenPruefen) {
                // An incomplete record's value: read as stored, its page refuses to save it.
                EXPECT_EQ(FeldText(gelesen, regel), gespeichert);
                EXPECT_TRUE(boxes.shown.empty());
                continue;
            }
            const double ende = e.ausserhalb == TAusserhalb::Vorgabe ? vrmcore::FindDatenId(e.id)->def.number
                                : zahl < regel.min                     ? regel.min
                                                                       : regel.max;
            EXPECT_EQ(FeldText(gelesen, regel), FeldText(ende, regel));
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_NE(boxTexts()[0].find(u"Satz, " + key + u" = " + gespeichert + u" (the field takes " +
                                         FeldText(regel.min, regel) + u" to " + FeldText(regel.max, regel) +
                                         u"): the program uses " + FeldText(ende, regel) + u"."),
                      std::u16string::npos)
                << testing::PrintToString(boxTexts()[0]);
        }
    }
}

}  // namespace
