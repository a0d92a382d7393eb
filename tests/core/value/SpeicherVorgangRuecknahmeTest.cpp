// A save taken back runs the steps the program registered for it (a page unsaved again, a
// document following the file). Whatever way the take-back comes (a save left on an
// exception, its own write failing, or the write of a whole user action failing), a step
// may try to save: the save is refused, what it wrote is taken back with the rest, and
// the steps still run once each, the last registered first, on a list nobody else changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/value/SpeicherVorgang.h"
#include "core/value/VRMdatenProvider.h"
#include "platform/errors/UserException.h"
#include "tests/core/db/KillPoints.h"
#include "tests/core/value/DatenProviderTestConsumer.h"
#include "tests/support/ValueStoreFixture.h"

namespace {

using Lines = std::vector<std::u16string>;

const Lines kUser = {u"[Haus1]", u"AdrName=Meier", u"[Haus2]", u"AdrName=Huber"};
const Lines kBibo = {u"[BiboInfo]", u"Version=1.00"};

enum class Weg { Verlassen, EigenesSchreiben, AktionSchreiben };

struct Fall {
    const char* name;
    Weg weg;
    int boxen;  // the failure's one report
};

class SpeicherVorgangRuecknahme : public testsupport::ValueStoreFixture,
                                  public testing::WithParamInterface<Fall> {
  protected:
    void SetUp() override { loadDatabases(kUser, kBibo); }
    void TearDown() override { killpoints::FailRenamesTo({}); }
    void Sperre() { killpoints::FailRenamesTo(folder.file("user.dat").string()); }
    CVRMdatenProvider& store() { return CVRMdatenProvider::get(); }

    // Saves the name into the record inside the current save.
    void Speichere(TestConsumer& satz, const char16_t* name) {
        satz.wert(ID_AdrName) = CVRMString(name);
        store().save(satz.werte(), true);
    }
};

TEST_P(SpeicherVorgangRuecknahme, SchritteSpeichernNichtUndLaufenEinmal) {
    const Fall& f = GetParam();
    TestConsumer haus1({ID_AdrName}), haus2({ID_AdrName});
    store().fill(haus1, u"Haus1");
    store().fill(haus2, u"Haus2");

    std::vector<std::string> gelaufen;
    std::vector<bool> geschrieben;
    // The first step registered runs last; it tries every kind of save there is.
    const auto speichernder = [&] {
        gelaufen.push_back("speichernd");
        EXPECT_TRUE(CSpeicherVorgang::RuecknahmeLaeuft());
        CSpeicherVorgang innen;
        CSpeicherVorgang::BeiRuecknahme([&] { gelaufen.push_back("spaeter"); });
        Speichere(haus2, u"Schulz");
        innen.Abschliessen();
        geschrieben.push_back(CSpeicherVorgang::SchreibeEntwurf());
        geschrieben.push_back(CSpeicherVorgang::SchreibeAktion());
        // Registered while the list runs: many of them, so that a list being run would move.
        for (int i = 0; i < 64; ++i) CSpeicherVorgang::BeiRuecknahme([] {});
    };
    const auto oeffne = [&](CSpeicherVorgang& vorgang) {
        (void)vorgang;
        CSpeicherVorgang::BeiRuecknahme(speichernder);
        CSpeicherVorgang::BeiRuecknahme([&] { gelaufen.push_back("zweiter"); });
        Speichere(haus1, u"Lenz");
    };

    Sperre();
    switch (f.weg) {
        case Weg::Verlassen: {
            CSpeicherVorgang vorgang;
            oeffne(vorgang);
            break;
        }
        case Weg::EigenesSchreiben: {
            CSpeicherVorgang vorgang;
            oeffne(vorgang);
            EXPECT_THROW(vorgang.Abschliessen(), platform::UserException);
            break;
        }
        case Weg::AktionSchreiben: {
            CSpeicherVorgang aktion;
            {
                CSpeicherVorgang vorgang;
                oeffne(vorgang);
                vorgang.Abschliessen();
            }
            EXPECT_FALSE(CSpeicherVorgang::SchreibeAktion());
            EXPECT_EQ(gelaufen.size(), 3u);
            killpoints::FailRenamesTo({});
            aktion.Abschliessen();
            break;
        }
    }
    killpoints::FailRenamesTo({});

    EXPECT_EQ(gelaufen, (std::vector<std::string>{"zweiter", "speichernd", "spaeter"}));
    EXPECT_EQ(geschrieben, (std::vector<bool>{false, false}));
    EXPECT_FALSE(CSpeicherVorgang::RuecknahmeLaeuft());
    EXPECT_EQ(boxTexts().size(), static_cast<std::size_t>(f.boxen));
    EXPECT_TRUE(userSectionHolds(u"[Haus1]", u"AdrName=Meier"));
    EXPECT_TRUE(userSectionHolds(u"[Haus2]", u"AdrName=Huber"));
    EXPECT_EQ(haus1.wert(ID_AdrName).GetStringVal(), CVRMString(u"Meier"));
    EXPECT_EQ(haus2.wert(ID_AdrName).GetStringVal(), CVRMString(u"Huber"));

    // Nothing of it is left for a later write.
    {
        CSpeicherVorgang danach;
        Speichere(haus2, u"Klein");
        danach.Abschliessen();
    }
    EXPECT_EQ(gelaufen.size(), 3u);
    EXPECT_EQ(userSectionLines(u"[haus1]"), Lines{u"adrname=Meier"});
    EXPECT_EQ(userSectionLines(u"[haus2]"), Lines{u"adrname=Klein"});
}

INSTANTIATE_TEST_SUITE_P(Wege, SpeicherVorgangRuecknahme,
                         testing::Values(Fall{"Verlassen", Weg::Verlassen, 0},
                                         Fall{"EigenesSchreiben", Weg::EigenesSchreiben, 1},
                                         Fall{"AktionSchreiben", Weg::AktionSchreiben, 1}),
                         [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

}  // namespace
