// Stored numbers of the solar copy as earlier versions or a damaged disk left them in the
// user database file, through the user's own steps: the program started on that file, the
// project opened, its page saved, the program started again; with the boxes each shows and
// the file read back.
#include <gtest/gtest.h>

#include "evaluation/binding/Solar.h"
#include "pages/HausPage.h"
#include "tests/app/ui/pages/SolarFixture.h"

namespace {

using namespace solartest;

class GespeicherteZahlenNutzerTest : public SolarFixture {
  protected:
    CHausPage& HausSeite() { return Zeige<CHausPage>(CKelvoDoc::kHausSeite); }
};

// Earlier versions passed the house's float flow temperature to the plant's whole-number
// heating target as a float ("37.500000") and read it up to the point. The strict reader
// refused it at every opening ("Content of database corrupted", "UpdateComponentsData
// failed!") and the house page could not be saved any more. Such a file opens silently with
// the target's whole number, the house page saves, and the file holds the target whole.
TEST_F(GespeicherteZahlenNutzerTest, AFractionalHeatingTargetOfEarlierVersionsOpensAndIsSavedWhole) {
    struct Fall {
        const char16_t* vorlauf;      // the house's flow temperature in the file
        const char16_t* ziel;         // the plant's heating target as the earlier version wrote it
        unsigned geoeffnet;           // the target after opening: the house's flow, rounded
        const char16_t* gespeichert;  // the target in the file after Save on the house page
    };
    const Fall faelle[] = {
        {u"37.500000", u"37.500000", 38, u"38"},
        {u"42.400000", u"42.400000", 42, u"42"},
        {u"45.000000", u"45.000000", 45, u"45"},
    };
    Meier();
    const CVRMString anlage(kMeierAnlage);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QString::fromStdU16String(f.ziel).toStdString());
        const size_t boxen = BoxTexte().size();
        NeustartMitDatei({{kMeierHaus, u"HeizVorlauf", f.vorlauf}, {anlage, u"SolSollTempH", f.ziel}});
        ASSERT_NE(dokument, nullptr);
        EXPECT_EQ(BoxTexte().size(), boxen);
        EXPECT_EQ(ISolar::get(anlage, ID_SolSollTempH).GetUIntVal(), f.geoeffnet);

        CHausPage& seite = HausSeite();
        EXPECT_EQ(Text(seite, CHausPage::kIdVorlauf).toDouble(),
                  QString::fromStdU16String(f.vorlauf).toDouble());
        Tippe(seite, CHausPage::kIdHeizlast, QStringLiteral("9.5"));
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(seite.m_modified, 0);
        EXPECT_EQ(BoxTexte().size(), boxen);
        EXPECT_EQ(Datei(anlage, u"SolSollTempH"), f.gespeichert);

        // The next start reads back what was written, without a box; the opening hands the
        // plant the house's flow temperature again, rounded as the house page rounds it.
        Neustart();
        EXPECT_EQ(BoxTexte().size(), boxen);
        const unsigned ziel = ISolar::get(anlage, ID_SolSollTempH).GetUIntVal();
        EXPECT_EQ(ziel, f.geoeffnet);
        EXPECT_EQ(Datei(anlage, u"SolSollTempH"), QString::number(ziel).toStdU16String());
    }
}

// A damaged stored number of the solar feed order or of the heating target is still
// reported when the project opens, naming the record, key and text, in the opening's one
// box with the value used in its place; the project opens, and nothing the program writes
// covers it.
TEST_F(GespeicherteZahlenNutzerTest, ADamagedStoredNumberIsReportedWhenTheProjectOpens) {
    struct Fall {
        const char16_t* satz;
        const char16_t* key;
        const char16_t* text;
        const char16_t* kaputt;
        const char16_t* benutzt;
    };
    const Fall faelle[] = {
        {kMeierHaus, u"SolarWohin1", u"1#abc#1#1#1#1#1#1#1#1#1#1#", u"abc", u"0"},
        {kMeierHaus, u"SolarWohin2", u"2#2#1e999#2#2#2#2#2#2#2#2#2#", u"1e999", u"0"},
        {kMeierHaus, u"SolarWohin3", u"3#3#3#3abc#3#3#3#3#3#3#3#3#", u"3abc", u"0"},
        {kMeierAnlage, u"SolSollTempH", u"nan", u"nan", u"0"},
        {kMeierAnlage, u"SolSollTempH", u"37.5x", u"37.5x", u"0"},
    };
    Meier();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QString::fromStdU16String(f.text).toStdString());
        const size_t boxen = BoxTexte().size();
        uitest::dialogs().expectMessageBox(platform::id::OK);
        NeustartMitDatei({{f.satz, f.key, f.text}});
        ASSERT_EQ(BoxTexte().size(), boxen + 1) << testing::PrintToString(BoxTexte());
        EXPECT_EQ(BoxTexte()[boxen], u"Project 'Solar Meier' was opened with stored values that their fields do "
                                     u"not take:\nContent of database corrupted (" + std::u16string(f.satz) + u": " +
                                         f.key + u"=" + f.kaputt + u"): the stored text is no number; the program uses " +
                                         f.benutzt + u". The file keeps the stored text until you type a value "
                                         u"into its field.");
        EXPECT_EQ(Datei(f.satz, f.key), f.text) << testing::PrintToString(BoxTexte());
        NeustartMitDatei({{f.satz, f.key, u""}});
    }
}

}  // namespace
