// A project whose records hold values outside their fields' rules, as an older version,
// another tool or a hand edit left them in the user database file: File > Open shows one
// box that names the project, each field and its stored value and the value the program
// uses instead; the project opens, its pages show the values used, and the file stays as
// it was until the user saves a page, which writes that page's record only.
#include <gtest/gtest.h>

#include <iostream>

#include "pages/HausPage.h"
#include "pages/ProjektPage.h"
#include "pages/TarifPage.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"

namespace {

class WerteAusserhalbNutzerTest : public quellentest::QuellenSeitenFixture {
  protected:
    // The program started again on the same folder; with "-conf" it offers its options
    // first, which the user cancels.
    void StarteWieder() {
        uitest::dialogs().expectDialog(u"Program options", [](QDialog& d) {
            uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5});
        });
        Neustart();
    }
    // File > Open: the one box of the values (the sample's copy takes the solar plant it
    // lacks in memory, without a word).
    void OeffneMitBox(const CVRMString& projekt) {
        uitest::dialogs().expectMessageBox(platform::id::OK);
        dokument = &OeffneUeberMenu(projekt);
    }
    static std::u16string Zeile(const CVRMString& satz, const char16_t* key, const char16_t* gespeichert,
                                const char16_t* bereich, const char16_t* benutzt) {
        return satz + u", " + key + u" = " + gespeichert + u" (the field takes " + bereich +
               u"): the program uses " + benutzt + u".";
    }
    static std::u16string Box(const CVRMString& projekt, const std::vector<std::u16string>& zeilen) {
        std::u16string text = u"Project '" + projekt + u"' was opened with stored values that their fields do not take:";
        for (const std::u16string& z : zeilen) text += u"\n" + z;
        return text + u"\n\nThe file keeps the stored values until you save. Please check the values shown: "
                      u"saving writes them.";
    }
    std::string Bytes(const std::filesystem::path& datei) const { return testsupport::ReadFileBytes(datei); }
};

TEST_F(WerteAusserhalbNutzerTest, AProjectWithValuesOutsideItsRulesOpensWithOneBox) {
    // A project of the user database with a probe field of its own: opened once, which
    // says nothing, then the program ended.
    const CVRMString projekt = StarteConfMitBeispiel(u"ground probe monovalent");
    dokument = &OeffneUeberMenu(projekt);
    ASSERT_EQ(BoxTexte().size(), 0u) << testing::PrintToString(BoxTexte());
    const CVRMString quelle = Quelle();
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    Beende();

    SetzeInDatei(datei, {{projekt, u"TAnteil1", u"150"},
                         {projekt, u"BerechneTAnteile", u"0"},
                         {projekt, u"StromAbtauen", u"12000000"},
                         {quelle, u"FSMKonz", u"150.000000"},
                         {quelle, u"SoleKreise", u"5000"}});
    const std::string vorher = Bytes(datei);
    StarteWieder();
    const size_t boxen = BoxTexte().size();
    OeffneMitBox(projekt);
    ASSERT_EQ(BoxTexte().size(), boxen + 1) << testing::PrintToString(BoxTexte());
    EXPECT_EQ(BoxTexte().back(),
              Box(projekt, {Zeile(projekt, u"TAnteil1", u"150", u"0 to 100", u"100"),
                            Zeile(projekt, u"StromAbtauen", u"12000000", u"0 to 10000000", u"10000000"),
                            Zeile(quelle, u"SoleKreise", u"5000", u"0 to 999", u"999"),
                            Zeile(quelle, u"FSMKonz", u"150.000000", u"0 to 100", u"100")}));
    EXPECT_EQ(Bytes(datei), vorher);

    // The pages show the values used; looking at them writes nothing.
    CProjektPage& projektSeite = Zeige<CProjektPage>(CKelvoDoc::kProjektSeite);
    EXPECT_EQ(Text(projektSeite, CProjektPage::kIdTag), QStringLiteral("100"));
    EXPECT_EQ(Text(Seite1(), CWQ1Page::kIdAnzahl), QStringLiteral("999"));
    CWQ2Page& sole = Seite2();
    EXPECT_EQ(Text(sole, CWQ2Page::kIdKonzentration), QStringLiteral("100"));
    EXPECT_EQ(Bytes(datei), vorher);

    // The user corrects the antifreeze and saves the brine page: its record is written, the
    // project's record keeps what it held.
    Tippe(sole, CWQ2Page::kIdKonzentration, QStringLiteral("25"));
    Druecke(sole, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(sole.m_modified, 0);
    EXPECT_EQ(SatzEintrag(quelle, u"FSMKonz"), std::optional<std::u16string>(u"25.000000"));
    EXPECT_EQ(SatzEintrag(projekt, u"TAnteil1"), std::optional<std::u16string>(u"150"));
    EXPECT_EQ(SatzEintrag(projekt, u"StromAbtauen"), std::optional<std::u16string>(u"12000000"));
    const size_t nachSpeichern = BoxTexte().size();

    // The next day: the values still outside their rules are told again, the corrected one
    // not. A defrosting energy of -5 reads as 0.
    Beende();
    SetzeInDatei(datei, {{projekt, u"StromAbtauen", u"-5"}});
    const std::string danach = Bytes(datei);
    StarteWieder();
    OeffneMitBox(projekt);
    ASSERT_EQ(BoxTexte().size(), nachSpeichern + 1) << testing::PrintToString(BoxTexte());
    std::vector<std::u16string> zeilen{Zeile(projekt, u"TAnteil1", u"150", u"0 to 100", u"100"),
                                       Zeile(projekt, u"StromAbtauen", u"-5", u"0 to 10000000", u"0")};
    if (SatzEintrag(quelle, u"SoleKreise") == std::optional<std::u16string>(u"5000"))
        zeilen.push_back(Zeile(quelle, u"SoleKreise", u"5000", u"0 to 999", u"999"));
    EXPECT_EQ(BoxTexte().back(), Box(projekt, zeilen));
    EXPECT_EQ(Bytes(datei), danach);
}

// Letters where a number belongs, left by a hand edit in the project's records and in the
// first tariff, which the program reads at every start: the program starts and the project
// opens, each with one box that carries the damaged record's report and the value used
// instead; the pages open without a word and the file stays as it was. A save that does not
// touch a damaged field leaves its text in the file; a value typed into it is written, and
// then the next start and opening say nothing.
TEST_F(WerteAusserhalbNutzerTest, ADamagedRecordOpensAndKeepsItsTextUntilAValueIsTyped) {
    const CVRMString projekt = StarteConfMitBeispiel(u"ground probe monovalent");
    dokument = &OeffneUeberMenu(projekt);
    ASSERT_EQ(BoxTexte().size(), 0u) << testing::PrintToString(BoxTexte());
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    const CVRMString haus = SatzEintrag(projekt, u"Haus").value_or(u"");
    const CVRMString quelle = Quelle();
    const CVRMString tarif = SatzEintrag(projekt, u"Tarif").value_or(u"");
    Beende();

    SetzeInDatei(datei, {{projekt, u"LaufzeitHUP", u"52h"},
                         {haus, u"NormwaermeBedarf", u"12abc"},
                         {quelle, u"SoleKreise", u"x5"},
                         {tarif, u"Preis1", u"1e999"}});
    const std::string vorher = Bytes(datei);
    const auto zeile = [](const CVRMString& satz, const char16_t* key, const char16_t* text,
                          const char16_t* benutzt) {
        return u"Content of database corrupted (" + satz + u": " + key + u"=" + text +
               u"): the stored text is no number; the program uses " + benutzt +
               u". The file keeps the stored text until you type a value into its field.";
    };
    size_t boxen = BoxTexte().size();
    uitest::dialogs().expectMessageBox(platform::id::OK);
    StarteWieder();
    OeffneMitBox(projekt);
    ASSERT_EQ(BoxTexte().size(), boxen + 2) << testing::PrintToString(BoxTexte());
    EXPECT_EQ(BoxTexte()[boxen], u"Record '" + tarif + u"' was read with stored values that their fields do not take:\n" +
                                     zeile(tarif, u"Preis1", u"1e999", u"11"));
    EXPECT_EQ(BoxTexte().back(), u"Project '" + projekt + u"' was opened with stored values that their fields do not take:\n" +
                                     zeile(projekt, u"LaufzeitHUP", u"52h", u"5280") + u"\n" +
                                     zeile(quelle, u"SoleKreise", u"x5", u"4") + u"\n" +
                                     zeile(haus, u"NormwaermeBedarf", u"12abc", u"6"));
    EXPECT_EQ(Bytes(datei), vorher);

    // Every page of the project and the tariff's master-data page show the values used.
    boxen = BoxTexte().size();
    CProjektPage& projektSeite = Zeige<CProjektPage>(CKelvoDoc::kProjektSeite);
    EXPECT_EQ(Text(projektSeite, CProjektPage::kIdLaufzeitHUP), QStringLiteral("5280"));
    CHausPage& hausSeite = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
    EXPECT_EQ(Text(hausSeite, CHausPage::kIdHeizlast), QStringLiteral("6"));
    Zeige<CKVSDatenPage>(CKelvoDoc::kWWSeite);
    EXPECT_EQ(Text(Seite1(), CWQ1Page::kIdAnzahl), QStringLiteral("4"));
    Seite2();
    Befehl(32835)->trigger();
    uitest::processEvents();
    auto* tarifSeite = dynamic_cast<CTarifPage*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kTarif));
    ASSERT_NE(tarifSeite, nullptr);
    Waehle(*tarifSeite, CTarifPage::kIdAuswahl, QString::fromStdU16String(tarif));
    EXPECT_EQ(Text(*tarifSeite, CTarifPage::kIdPreis1), QStringLiteral("11"));
    EXPECT_EQ(BoxTexte().size(), boxen) << testing::PrintToString(BoxTexte());
    EXPECT_EQ(Bytes(datei), vorher);

    // Saves that leave the damaged fields as shown write their other values, not these.
    Tippe(projektSeite, CProjektPage::kIdStrasse, QStringLiteral("Hauptstr. 1"));
    Druecke(Zeige<CProjektPage>(CKelvoDoc::kProjektSeite), CEingabeSeite::kIdSpeichern);
    Druecke(Zeige<CHausPage>(CKelvoDoc::kHausSeite), CEingabeSeite::kIdSpeichern);
    Druecke(Seite1(), CEingabeSeite::kIdSpeichern);
    EXPECT_NE(Bytes(datei), vorher);
    EXPECT_EQ(SatzEintrag(projekt, u"LaufzeitHUP"), std::optional<std::u16string>(u"52h"));
    EXPECT_EQ(SatzEintrag(haus, u"NormwaermeBedarf"), std::optional<std::u16string>(u"12abc"));
    EXPECT_EQ(SatzEintrag(quelle, u"SoleKreise"), std::optional<std::u16string>(u"x5"));
    EXPECT_EQ(SatzEintrag(tarif, u"Preis1"), std::optional<std::u16string>(u"1e999"));
    EXPECT_EQ(BoxTexte().size(), boxen) << testing::PrintToString(BoxTexte());

    // Values typed into the damaged fields are written.
    CProjektPage& p2 = Zeige<CProjektPage>(CKelvoDoc::kProjektSeite);
    Tippe(p2, CProjektPage::kIdLaufzeitHUP, QStringLiteral("4000"));
    Druecke(p2, CEingabeSeite::kIdSpeichern);
    CHausPage& h2 = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
    Tippe(h2, CHausPage::kIdHeizlast, QStringLiteral("9"));
    Druecke(h2, CEingabeSeite::kIdSpeichern);
    CWQ1Page& q2 = Seite1();
    Tippe(q2, CWQ1Page::kIdAnzahl, QStringLiteral("3"));
    Druecke(q2, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(SatzEintrag(projekt, u"LaufzeitHUP"), std::optional<std::u16string>(u"4000"));
    EXPECT_EQ(SatzEintrag(haus, u"NormwaermeBedarf").value_or(u"").substr(0, 1), u"9");
    EXPECT_EQ(SatzEintrag(quelle, u"SoleKreise"), std::optional<std::u16string>(u"3"));
    Befehl(32835)->trigger();
    uitest::processEvents();
    tarifSeite = dynamic_cast<CTarifPage*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kTarif));
    ASSERT_NE(tarifSeite, nullptr);
    Tippe(*tarifSeite, CTarifPage::kIdPreis1, QStringLiteral("25"));
    uitest::dialogs().expectMessageBox(platform::id::YES);  // the tariff's other projects
    Druecke(*tarifSeite, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(SatzEintrag(tarif, u"Preis1").value_or(u"").substr(0, 2), u"25");
    EXPECT_EQ(BoxTexte().size(), boxen + 1) << testing::PrintToString(BoxTexte());

    // The next start and opening say nothing of the record.
    Beende();
    boxen = BoxTexte().size();
    StarteWieder();
    dokument = &OeffneUeberMenu(projekt);
    EXPECT_EQ(BoxTexte().size(), boxen) << testing::PrintToString(BoxTexte());
}

}  // namespace
