// A project whose records hold values outside their fields' rules, as an older version,
// another tool or a hand edit left them in the user database file: File > Open shows one
// box that names the project, each field and its stored value and the value the program
// uses instead; the project opens, its pages show the values used, and the file stays as
// it was until the user saves a page, which writes that page's record only.
#include <gtest/gtest.h>

#include "pages/ProjektPage.h"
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
    // File > Open: the sample's copy says at every opening that the name of the solar plant
    // it would make is taken; then the one box of the values.
    void OeffneMitBox(const CVRMString& projekt) {
        for (int i = 0; i < 2; ++i) uitest::dialogs().expectMessageBox(platform::id::OK);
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
    // A project of the user database with a probe field of its own: opened once, so that it
    // takes the components it lacks (the program says so), then the program ended.
    const CVRMString projekt = StarteConfMitBeispiel(u"ground probe monovalent");
    uitest::dialogs().expectMessageBox(platform::id::OK);
    dokument = &OeffneUeberMenu(projekt);
    ASSERT_EQ(BoxTexte().size(), 1u);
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
    ASSERT_EQ(BoxTexte().size(), boxen + 2) << testing::PrintToString(BoxTexte());
    EXPECT_EQ(BoxTexte()[boxen], BoxTexte()[0]);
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
    ASSERT_EQ(BoxTexte().size(), nachSpeichern + 2) << testing::PrintToString(BoxTexte());
    std::vector<std::u16string> zeilen{Zeile(projekt, u"TAnteil1", u"150", u"0 to 100", u"100"),
                                       Zeile(projekt, u"StromAbtauen", u"-5", u"0 to 10000000", u"0")};
    if (SatzEintrag(quelle, u"SoleKreise") == std::optional<std::u16string>(u"5000"))
        zeilen.push_back(Zeile(quelle, u"SoleKreise", u"5000", u"0 to 999", u"999"));
    EXPECT_EQ(BoxTexte().back(), Box(projekt, zeilen));
    EXPECT_EQ(Bytes(datei), danach);
}

}  // namespace
