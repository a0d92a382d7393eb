// Filling model objects from the value store: one read per value and process, shared
// value objects, defaults for what the record lacks.
#include "core/db/Global.h"
#include "core/value/AbweichendeWerte.h"
#include "core/value/SpeicherVorgang.h"
#include "core/value/VRMdatenProvider.h"
#include "core/value/VRMwert.h"
#include "platform/errors/UserException.h"
#include "platform/format/Format.h"
#include "tests/core/value/DatenProviderTestConsumer.h"
#include "tests/support/ValueStoreFixture.h"

namespace {

const std::vector<std::u16string> kUser = {
    u"[Haus1]", u"NormwaermeBedarf=8.5", u"AdrName=Meier",
    u"Wärmeleitzahl=1.0",  // not a value of house records: never read from here
};
const std::vector<std::u16string> kBibo = {u"[BiboInfo]", u"Version=1.00"};

class DatenProviderFill : public testsupport::ValueStoreFixture {
  protected:
    void SetUp() override { loadDatabases(kUser, kBibo); }
    CVRMdatenProvider& provider() { return CVRMdatenProvider::get(); }
};

TEST_F(DatenProviderFill, ConsumersOfOneRecordShareItsValues) {
    TestConsumer a({ID_NormwaermeBedarf, ID_AdrName, ID_NormwaermeBedarf});
    TestConsumer b({ID_NormwaermeBedarf});
    provider().fill(a, u"Haus1");
    provider().fill(b, u"Haus1");

    EXPECT_EQ(a.werte().GetCount(), 2);  // an id asked for twice is one entry
    EXPECT_EQ(a.getConsumerName(), u"Haus1");
    EXPECT_EQ(a.wert(ID_NormwaermeBedarf).GetFloatVal(), 8.5f);
    EXPECT_EQ(&a.wert(ID_NormwaermeBedarf), &b.wert(ID_NormwaermeBedarf));

    b.wert(ID_NormwaermeBedarf) = 9.25f;
    EXPECT_EQ(a.wert(ID_NormwaermeBedarf).GetFloatVal(), 9.25f);
    EXPECT_EQ(provider().getWerte(u"Haus1").get(ID_NormwaermeBedarf).changed(), 1);

    provider().resetWerte(u"Haus1");
    EXPECT_EQ(a.wert(ID_NormwaermeBedarf).GetFloatVal(), 8.5f);
    EXPECT_EQ(b.wert(ID_NormwaermeBedarf).changed(), 0);
}

TEST_F(DatenProviderFill, EachValueIsReadOnceForTheLifeOfTheStore) {
    TestConsumer erster({ID_NormwaermeBedarf});
    provider().fill(erster, u"Haus1");

    IGlobal::WriteIniString(u"Haus1", u"NormwaermeBedarf", u"1.5", 1);
    IGlobal::WriteIniString(u"Haus1", u"HeizVorlauf", u"45", 1);

    TestConsumer zweiter({ID_NormwaermeBedarf, ID_HeizVorlauf});
    provider().fill(zweiter, u"Haus1");
    EXPECT_EQ(zweiter.wert(ID_NormwaermeBedarf).GetFloatVal(), 8.5f);  // from the cache
    EXPECT_EQ(zweiter.wert(ID_HeizVorlauf).GetFloatVal(), 45.0f);      // first asked now

    CVRMdatenProvider::remove();
    TestConsumer neu({ID_NormwaermeBedarf});
    CVRMdatenProvider::get().fill(neu, u"Haus1");
    EXPECT_EQ(neu.wert(ID_NormwaermeBedarf).GetFloatVal(), 1.5f);
    // The first consumers keep their values after the store is gone.
    EXPECT_EQ(erster.wert(ID_NormwaermeBedarf).GetFloatVal(), 8.5f);
}

TEST_F(DatenProviderFill, MissingRecordGivesDefaultsAndNothingCountsAsChanged) {
    TestConsumer c({ID_NormwaermeBedarf, ID_FussbodenHeiz, ID_Klimaort, ID_Bodenart, ID_79,
                    ID_Waermeleitzahl});
    provider().fill(c, u"Fehlt");
    EXPECT_EQ(c.wert(ID_NormwaermeBedarf).GetFloatVal(), 6.0f);
    EXPECT_TRUE(c.wert(ID_FussbodenHeiz).GetBoolVal());
    EXPECT_EQ(c.wert(ID_Klimaort).GetStringVal(), u"");
    EXPECT_EQ(c.wert(ID_Bodenart).GetStringVal(), u"gravel (average wet)_(bib)");
    EXPECT_EQ(c.wert(ID_79).GetUIntVal(), 4u);
    for (const auto& [id, wert] : c.werte()) EXPECT_EQ(wert->changed(), 0) << id;
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DatenProviderFill, UnstoredValuesAreNotReadFromTheRecord) {
    TestConsumer c({ID_Waermeleitzahl});
    provider().fill(c, u"Haus1");
    EXPECT_EQ(c.wert(ID_Waermeleitzahl).GetFloatVal(), 2.85f);
}

TEST_F(DatenProviderFill, SectionNamesCompareWithCaseInTheCacheOnly) {
    TestConsumer gross({ID_AdrName});
    TestConsumer klein({ID_AdrName});
    provider().fill(gross, u"Haus1");
    provider().fill(klein, u"haus1");
    EXPECT_EQ(klein.wert(ID_AdrName).GetStringVal(), u"Meier");  // same record on disk
    EXPECT_NE(&gross.wert(ID_AdrName), &klein.wert(ID_AdrName));
    gross.wert(ID_AdrName) = CVRMString(u"Huber");
    EXPECT_EQ(klein.wert(ID_AdrName).GetStringVal(), u"Meier");
}

TEST_F(DatenProviderFill, FailuresReportAndLeaveTheCacheWithoutTheFailingValue) {
    struct Fall {
        uint16_t id;
        std::u16string box;
    };
    const Fall faelle[] = {
        {27, errorBox(3162, u"CVRMdatenProvider::createWert")},  // no factory entry
        {207, errorBox(3162, u"CVRMwerteListe::getKey")},        // direct access only
    };
    for (const Fall& f : faelle) {
        boxes.shown.clear();
        TestConsumer c({ID_AdrName, f.id});
        EXPECT_THROW(provider().fill(c, u"Haus1"), platform::UserException);
        EXPECT_EQ(boxTexts(), std::vector<std::u16string>{f.box});
        std::shared_ptr<CVRMwert> wert;
        EXPECT_FALSE(provider().getWerte(u"Haus1").Lookup(static_cast<TKelvoDatenID>(f.id), wert));
    }

    boxes.shown.clear();
    TestConsumer c({ID_AdrName});
    EXPECT_THROW(provider().fill(c, u""), platform::UserException);
    EXPECT_EQ(boxTexts(), std::vector<std::u16string>{u"Exception"});
}

// The one box of a record read outside a project's opening, with the lines of its values.
std::u16string SatzBox(const std::u16string& zeile, const std::u16string& satz = u"Kaputt") {
    return u"Record '" + satz + u"' was read with stored values that their fields do not take:\n" + zeile +
           u"\n\nThe file keeps the stored values until you save. Please check the values shown: "
           u"saving writes them.";
}

// A stored value that no input field could have taken never keeps its record from opening
// and is never calculated with: the record opens with the nearest value the field takes and
// one box names record, key, the stored text and the value used. A stored text that is no
// number keeps its report and its refusal. What the fields allow, and a
// value's default (1000 for a design temperature taken from the location), loads silently.
// The file keeps what it holds.
TEST_F(DatenProviderFill, StoredValuesOutsideTheirRulesOpenWithTheNearestValueAndOneBox) {
    struct Fall {
        TKelvoDatenID id;
        std::u16string key, text;
        double benutzt;
        std::u16string zeile;  // the box's line; empty: no box
        bool kaputt = false;   // no number: reported, the record refused
    };
    const Fall faelle[] = {
        {ID_NormwaermeBedarf, u"NormwaermeBedarf", u"nan", 6,
         u"", true},
        {ID_NormwaermeBedarf, u"NormwaermeBedarf", u"inf", 6,
         u"", true},
        {ID_NormwaermeBedarf, u"NormwaermeBedarf", u"-150", 0,
         u"Kaputt, NormwaermeBedarf = -150 (the field takes 0 to 10000): the program uses 0."},
        {ID_NormwaermeBedarf, u"NormwaermeBedarf", u"10000.5", 10000,
         u"Kaputt, NormwaermeBedarf = 10000.5 (the field takes 0 to 10000): the program uses 10000."},
        {ID_NAT, u"NAT", u"-1e30", -50, u"Kaputt, NAT = -1e30 (the field takes -50 to 20): the program uses -50."},
        {ID_HeizVorlauf, u"HeizVorlauf", u"19", 20,
         u"Kaputt, HeizVorlauf = 19 (the field takes 20 to 90): the program uses 20."},
        {ID_SoleKreise, u"SoleKreise", u"4000000000", 999,
         u"Kaputt, SoleKreise = 4000000000 (the field takes 0 to 999): the program uses 999."},
        {ID_SoleKreise, u"SoleKreise", u"-5", 0,
         u"Kaputt, SoleKreise = -5 (the field takes 0 to 999): the program uses 0."},
        {ID_StromAbtauen, u"StromAbtauen", u"-1", 0,
         u"Kaputt, StromAbtauen = -1 (the field takes 0 to 10000000): the program uses 0."},
        {ID_StromAbtauen, u"StromAbtauen", u"12000000", 10000000,
         u"Kaputt, StromAbtauen = 12000000 (the field takes 0 to 10000000): the program uses 10000000."},
        {ID_StromAbtauen, u"StromAbtauen", u"99999999999", 10000000,
         u"Kaputt, StromAbtauen = 99999999999 (the field takes 0 to 10000000): the program uses 10000000."},
        {ID_StromAbtauen, u"StromAbtauen", u"12abc", 800,
         u"", true},
        {ID_FSMKonz, u"FSMKonz", u"150.000000", 100,
         u"Kaputt, FSMKonz = 150.000000 (the field takes 0 to 100): the program uses 100."},
        // Within the fields' ranges, their ends included, and the defaults.
        {ID_NormwaermeBedarf, u"NormwaermeBedarf", u"0", 0, u""},
        {ID_NormwaermeBedarf, u"NormwaermeBedarf", u"10000", 10000, u""},
        {ID_NAT, u"NAT", u"-50", -50, u""},
        {ID_NAT, u"NAT", u"1000", 1000, u""},
        {ID_SoleKreise, u"SoleKreise", u"999", 999, u""},
        {ID_StromAbtauen, u"StromAbtauen", u"10000000", 10000000, u""},
        // A collector area is never negative: its field's plausible range guards it too.
        {ID_KFlaeche, u"KFlaeche", u"-3", 0, u"Kaputt, KFlaeche = -3 (the field takes 0 to 10000): the program uses 0."},
        {ID_KFlaeche, u"KFlaeche", u"12.25", 12.25, u""},
        {ID_KFlaeche, u"KFlaeche", u"nan", 5.2f, u"", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(f.key + u"=" + f.text)));
        CVRMdatenProvider::remove();
        IGlobal::WriteIniString(u"Kaputt", f.key, f.text, 1);
        const std::vector<std::u16string> datei = userFileLines();
        boxes.shown.clear();
        TestConsumer c({ID_AdrName, f.id});
        if (f.kaputt) {
            // A damaged record keeps its report and its refusal.
            EXPECT_THROW(CVRMdatenProvider::get().fill(c, u"Kaputt"), platform::UserException);
            EXPECT_EQ(boxTexts(), std::vector<std::u16string>{errorBox(4298, u"Kaputt: " + f.key + u"=" + f.text)});
            EXPECT_EQ(userFileLines(), datei);
            continue;
        }
        CVRMdatenProvider::get().fill(c, u"Kaputt");
        std::vector<std::u16string> erwartet;
        if (!f.zeile.empty()) erwartet.push_back(SatzBox(f.zeile));
        EXPECT_EQ(boxTexts(), erwartet);
        const CVRMwert& wert = c.wert(f.id);
        const double gelesen = wert.GetVRMType() == vrmFloat  ? wert.GetFloatVal()
                               : wert.GetVRMType() == vrmUInt ? wert.GetUIntVal()
                                                              : wert.GetIntVal();
        EXPECT_EQ(gelesen, f.benutzt);
        EXPECT_EQ(wert.changed(), 0);
        EXPECT_EQ(userFileLines(), datei);

        // Read again from the same store: told once.
        boxes.shown.clear();
        TestConsumer wieder({f.id});
        CVRMdatenProvider::get().fill(wieder, u"Kaputt");
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// The values of several records read while a project opens come in one box naming the
// project; each line names its record.
TEST_F(DatenProviderFill, AProjectsOpeningGathersItsValuesInOneBox) {
    IGlobal::WriteIniString(u"P1", u"TAnteil1", u"150", 0);
    IGlobal::WriteIniString(u"P1", u"StromAbtauen", u"99999999999", 0);
    IGlobal::WriteIniString(u"Q1", u"SoleKreise", u"5000", 0);
    IGlobal::WriteIniString(u"Q1", u"FSMKonz", u"150", 0);
    {
        abweichend::CSammlung sammlung;
        TestConsumer projekt({ID_TAnteil1, ID_StromAbtauen});
        TestConsumer quelle({ID_SoleKreise, ID_FSMKonz});
        CVRMdatenProvider::get().fill(projekt, u"P1");
        CVRMdatenProvider::get().fill(quelle, u"Q1");
        EXPECT_TRUE(boxes.shown.empty());
        sammlung.Zeige(u"P1");
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxTexts()[0],
              u"Project 'P1' was opened with stored values that their fields do not take:\n"
              u"P1, TAnteil1 = 150 (the field takes 0 to 100): the program uses 100.\n"
              u"P1, StromAbtauen = 99999999999 (the field takes 0 to 10000000): the program uses 10000000.\n"
              u"Q1, SoleKreise = 5000 (the field takes 0 to 999): the program uses 999.\n"
              u"Q1, FSMKonz = 150 (the field takes 0 to 100): the program uses 100.\n\n"
              u"The file keeps the stored values until you save. Please check the values shown: "
              u"saving writes them.");
}

// A model object that reads another record as it is made (a house its location, a project
// its tariff), outside a project's opening: each box is headed by the record whose values it
// lists, the inner read's and the outer one's alike, whichever holds values outside their
// rules; a record read whole says nothing.
TEST_F(DatenProviderFill, ARecordReadWhileAnotherIsReadIsToldUnderItsOwnName) {
    struct Fall {
        const char* name;
        bool aussenKaputt, innenKaputt;
        std::vector<std::u16string> kopfe;  // the boxes' records, in the order shown
    };
    const Fall faelle[] = {
        {"outer only", true, false, {u"Haus"}},
        {"inner only", false, true, {u"Ort"}},
        {"both", true, true, {u"Ort", u"Haus"}},
        {"neither", false, false, {}},
    };
    class Lesend : public TestConsumer {
      public:
        Lesend() : TestConsumer({ID_NormwaermeBedarf}) {}
        void init(const CVRMwerteListe& werte) override {
            TestConsumer::init(werte);
            CVRMdatenProvider::get().fill(innen, u"Ort");
        }
        TestConsumer innen{{ID_HeizVorlauf}};
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CVRMdatenProvider::remove();
        IGlobal::WriteIniString(u"Haus", u"NormwaermeBedarf", f.aussenKaputt ? u"-150" : u"5", 0);
        IGlobal::WriteIniString(u"Ort", u"HeizVorlauf", f.innenKaputt ? u"19" : u"35", 0);
        boxes.shown.clear();
        Lesend haus;
        CVRMdatenProvider::get().fill(haus, u"Haus");
        std::vector<std::u16string> erwartet;
        for (const std::u16string& kopf : f.kopfe)
            erwartet.push_back(SatzBox(kopf == u"Haus"
                                           ? u"Haus, NormwaermeBedarf = -150 (the field takes 0 to 10000): the program uses 0."
                                           : u"Ort, HeizVorlauf = 19 (the field takes 20 to 90): the program uses 20.",
                                       kopf));
        EXPECT_EQ(boxTexts(), erwartet);
    }
}

// A note no read of the store took (model code noting values of its own, not a record's)
// is not told by the next, unrelated read under that record's name.
TEST_F(DatenProviderFill, ANoteOfNoReadIsNotToldUnderTheNextRecordsName) {
    abweichend::Merke({u"Alt", u"NormwaermeBedarf", u"-1", u"0", {0, 10000, 0}});
    boxes.shown.clear();
    TestConsumer c({ID_AdrName});
    CVRMdatenProvider::get().fill(c, u"Haus1");
    EXPECT_TRUE(boxes.shown.empty()) << testing::PrintToString(boxTexts());
    CVRMdatenProvider::remove();  // a new store starts without it
    EXPECT_EQ(abweichend::Anzahl(), 0u);
}

// The value of `key` as the record `section` of the user database holds it.
CVRMString Gespeichert(const CVRMString& section, const CVRMString& key) {
    CVRMString text;
    IGlobal::ReadIniString(section, key, text, CVRMString());
    return text;
}

// A stored text that is no number, read while a project opens, keeps the project open: the
// value takes its default, the opening's one box says so with the damaged record's report, and
// no save writes the default over the text (a save of the record, a copy of the value, a
// save taken back) until a value is entered; then that value is written and read silently.
TEST_F(DatenProviderFill, ADamagedNumberOpensAsItsDefaultAndStaysInTheFileUntilAValueIsEntered) {
    struct Fall {
        TKelvoDatenID id;
        std::u16string text;
        std::u16string benutzt;  // the default, as the box shows it
        CVRMVariant eingabe;     // a value the user enters
    };
    const Fall faelle[] = {
        {ID_StromAbtauen, u"12abc", u"800", CVRMVariant(1500u)},
        {ID_NormwaermeBedarf, u"nan", u"6", CVRMVariant(7.5f)},
        {ID_KFlaeche, u"1e999", u"5.2", CVRMVariant(12.25f)},
        {ID_SolSollTempH, u"abc", u"0", CVRMVariant(45u)},
        {ID_AnzahlWP, u"4x", u"1", CVRMVariant(2u)},
        {ID_FussbodenHeiz, u"ja", u"1", CVRMVariant(false)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.text));
        CVRMdatenProvider::remove();
        const CVRMString key = CVRMwerteListe::getKey(f.id);
        IGlobal::WriteIniString(u"Kaputt", key, f.text, 0);
        IGlobal::WriteIniString(u"Kaputt", u"AdrName", u"Meier", 1);
        const std::vector<std::u16string> datei = userFileLines();
        boxes.shown.clear();
        TestConsumer c({ID_AdrName, f.id});
        {
            abweichend::CSammlung sammlung;
            CVRMdatenProvider::get().fill(c, u"Kaputt");
            EXPECT_TRUE(boxes.shown.empty());
            sammlung.Zeige(u"P1");
        }
        EXPECT_EQ(boxTexts(), std::vector<std::u16string>{
                                  u"Project 'P1' was opened with stored values that their fields do not take:\n"
                                  u"Content of database corrupted (Kaputt: " + key + u"=" + f.text +
                                  u"): the stored text is no number; the program uses " + f.benutzt +
                                  u". The file keeps the stored text until you type a value into its field."});
        CVRMwert& wert = c.wert(f.id);
        EXPECT_TRUE(wert == wert.getDefault());
        EXPECT_TRUE(wert.istUnlesbar());
        EXPECT_EQ(wert.changed(), 0);
        EXPECT_EQ(userFileLines(), datei);

        // A save of the record writes the others; a copy of the value is no more written.
        c.wert(ID_AdrName) = CVRMString(u"Huber");
        CVRMdatenProvider::get().save(c.werte(), true);
        CVRMwert kopie = wert;
        CVRMdatenProvider::get().save(u"Kaputt", f.id, kopie, true);
        EXPECT_EQ(Gespeichert(u"Kaputt", u"AdrName"), u"Huber");
        EXPECT_EQ(Gespeichert(u"Kaputt", key), f.text);

        // An entry whose save is taken back leaves the value unreadable, as the file holds it.
        {
            CSpeicherVorgang vorgang;
            wert = f.eingabe;
            CVRMdatenProvider::get().save(c.werte(), true);
            vorgang.Verwerfen();
        }
        EXPECT_TRUE(wert.istUnlesbar());
        CVRMdatenProvider::get().save(c.werte(), true);
        EXPECT_EQ(Gespeichert(u"Kaputt", key), f.text);

        // An entry is written, and the record then opens without a word.
        wert = f.eingabe;
        CVRMdatenProvider::get().save(c.werte(), true);
        EXPECT_FALSE(wert.istUnlesbar());
        EXPECT_NE(Gespeichert(u"Kaputt", key), f.text);
        CVRMdatenProvider::remove();
        boxes.shown.clear();
        TestConsumer wieder({f.id});
        {
            abweichend::CSammlung sammlung;
            CVRMdatenProvider::get().fill(wieder, u"Kaputt");
            sammlung.Zeige(u"P1");
        }
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(wieder.wert(f.id) == f.eingabe);
    }
}

// Earlier versions wrote the solar plant's heating target from the house's float flow
// temperature ("37.500000") and read it up to the point: such a file still opens, the target
// being the whole number, and the next save writes it whole. Every other whole-number value,
// and a text that is no number at all, keeps the strict rule.
TEST_F(DatenProviderFill, TheHeatingTargetOfEarlierVersionsReadsAsItsWholeNumber) {
    struct Fall {
        TKelvoDatenID id;
        std::u16string key, text;
        unsigned wert;
        std::u16string box;  // empty: the value loads as `wert`
    };
    const Fall faelle[] = {
        {ID_SolSollTempH, u"SolSollTempH", u"37.500000", 37, u""},
        {ID_SolSollTempH, u"SolSollTempH", u"37.999999", 37, u""},
        {ID_SolSollTempH, u"SolSollTempH", u"45", 45, u""},
        {ID_SolSollTempH, u"SolSollTempH", u"abc", 0, errorBox(4298, u"Kaputt: SolSollTempH=abc")},
        {ID_SolSollTempH, u"SolSollTempH", u"37.5x", 0, errorBox(4298, u"Kaputt: SolSollTempH=37.5x")},
        {ID_SolSollTempH, u"SolSollTempH", u"1e999", 0, errorBox(4298, u"Kaputt: SolSollTempH=1e999")},
        {ID_SolSollTempH, u"SolSollTempH", u"nan", 0, errorBox(4298, u"Kaputt: SolSollTempH=nan")},
        {ID_SolTauschVerlustH, u"SolTauschVerlustH", u"37.500000", 5,
         errorBox(4298, u"Kaputt: SolTauschVerlustH=37.500000")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(f.key + u"=" + f.text)));
        CVRMdatenProvider::remove();
        IGlobal::WriteIniString(u"Kaputt", f.key, f.text, 0);
        boxes.shown.clear();
        TestConsumer c({f.id});
        if (!f.box.empty()) {
            EXPECT_THROW(CVRMdatenProvider::get().fill(c, u"Kaputt"), platform::UserException);
            EXPECT_EQ(boxTexts(), std::vector<std::u16string>{f.box});
            continue;
        }
        CVRMdatenProvider::get().fill(c, u"Kaputt");
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(c.wert(f.id).GetUIntVal(), f.wert);
        CVRMdatenProvider::get().save(c.werte(), false);
        CVRMString gespeichert;
        IGlobal::ReadIniString(u"Kaputt", f.key, gespeichert, CVRMString());
        EXPECT_EQ(gespeichert, platform::format(u"%u", f.wert));
    }
    // A negative target is a number outside the target's rule: it reads as the rule's end.
    CVRMdatenProvider::remove();
    IGlobal::WriteIniString(u"Kaputt", u"SolSollTempH", u"-1.5", 0);
    boxes.shown.clear();
    TestConsumer c({ID_SolSollTempH});
    CVRMdatenProvider::get().fill(c, u"Kaputt");
    EXPECT_EQ(c.wert(ID_SolSollTempH).GetUIntVal(), 0u);
    EXPECT_EQ(boxTexts(), std::vector<std::u16string>{
                              u"Record 'Kaputt' was read with stored values that their fields do not take:\n"
                              u"Kaputt, SolSollTempH = -1.5 (the field takes 0 to 150): the program uses 0.\n\n"
                              u"The file keeps the stored values until you save. Please check the values shown: "
                              u"saving writes them."});
}

}  // namespace
