// The location master-data dialogs as their user meets them, over small databases: boxes
// chosen with the mouse, values typed, OK and Cancel pressed, the user database read back.
#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <filesystem>

#include "core/db/VRMglobApp.h"
#include "dialogs/BodenartDlgEdit.h"
#include "dialogs/KlimaDlg.h"
#include "dialogs/WetterDlg.h"
#include "platform/modules/Module.h"
#include "platform/resources/Resources.h"
#include "tests/app/dialogs/StandortFixture.h"
#include "tests/app/ui/dialogs/StandortFenster.h"
#include "tests/support/Sprachmodul.h"
#include "tests/support/ui/ScriptedDialogs.h"

namespace {

using namespace standortfenster;
using platform::id::NO;
using platform::id::OK;
using platform::id::YES;

// Fixture that gives each test a fresh global state: a temp folder holding a user database and a
// library file built from the standorttest lines, the core module loaded and initialised, and
// options for the shown countries, the default country and the default climate location. Each test
// queues scripted dialogs and message-box answers on uitest::dialogs(), then opens the dialogs
// modally.
class StandortDlgTest : public uitest::Fixture {
  protected:
    // vorherModul is taken in the initializer list, before loadModule runs, so the destructor can
    // put back whatever resource module was current before this test.
    StandortDlgTest() : vorherModul(platform::currentResourceModule()) {
        // Providers and the global app are reset first, so no record or database path from an
        // earlier test can reach this one.
        CVRMdatenProvider::remove();
        CVRMdatenProvider2::Release();
        CVRMglobApp::ResetForTests();
        testsupport::LadeSprache();
        InitGlobaleTexte();
        // Init must return 1 with the loaded core module; the handle is kept in kern and freed in
        // the destructor.
        kern = platform::loadModule(std::filesystem::path(VARM_PROGRAM_DIR) / "Varmcore.so");
        EXPECT_EQ(CVRMglobApp::Get().Init(kern, nullptr, 0), 1);
        // Both files are written into the temp folder before they are handed to the global app,
        // and each registration must return 1.
        testsupport::WriteDatabaseFile(ordner.file("user.dat"), standorttest::kUser);
        testsupport::WriteDatabaseFile(ordner.file("bibo.ini"), standorttest::kBibo);
        EXPECT_EQ(CVRMglobApp::Get().SetDatenDatei(pfad("user.dat")), 1);
        EXPECT_EQ(CVRMglobApp::Get().SetBiboDatei(pfad("bibo.ini"), 0), 1);
        // The options are hooked into the fake app so the dialogs find the country list, the
        // default country and the default climate location.
        app.optionsManager = &optionen;
        optionen.AddStringOption(OPT_KLAND_ANZ, u"KLandAnz", u"(D)(A)(CH)", 0);
        optionen.AddLongOption(OPT_DEF_KLAND, u"DefKLand", 1, 0);
        // This library location is the one BibliotheksregelnUndLeereListeSindZuSehen expects to be
        // preselected in the climate dialog.
        optionen.AddStringOption(OPT_DEF_KLIMAORT, u"DefKlimaort", u"97 Würzburg (D) (bib)", 0);
    }
    // Teardown runs in the reverse order of setup: providers and global app are reset, the
    // resource module is restored, and the core module is freed last.
    ~StandortDlgTest() override {
        CVRMdatenProvider::remove();
        CVRMdatenProvider2::Release();
        CVRMglobApp::ResetForTests();
        platform::setCurrentResourceModule(vorherModul);
        platform::freeModule(kern);
    }

    // Turns a file of the temp folder into the CVRMString path the global app takes, by way of
    // UTF-8.
    CVRMString pfad(const char* name) const { return CVRMString::fromUtf8(ordner.file(name).string()); }
    // Raw bytes of the user database, for exact checks that a dialog wrote nothing.
    std::string bytes() const { return testsupport::ReadFileBytes(ordner.file("user.dat")); }
    // True only if some whole line of the user database equals zeile; the tests pass keys in lower
    // case, as the written lines show them.
    bool enthaelt(std::u16string_view zeile) const {
        for (const std::u16string& z : testsupport::ReadDatabaseLines(ordner.file("user.dat")))
            if (z == zeile) return true;
        return false;
    }
    static bool sichtbar(QDialog& dlg, int id) { return element(dlg, id)->isVisible(); }
    static bool nurLesen(QDialog& dlg, int id) { return element<QLineEdit>(dlg, id)->isReadOnly(); }
    static bool frei(QDialog& dlg, int id) { return element(dlg, id)->isEnabled(); }

    testsupport::TempFolder ordner;
    testsupport::FakeKelvoApp app;
    COptionsManager optionen;
    platform::ModuleHandle vorherModul;
    // Stays null until the constructor loads the module.
    platform::ModuleHandle kern = nullptr;
};

// The refused save of a climate location writes nothing and keeps the dialog open, from
// OK and from Cancel's Yes; once a weather location is chosen OK writes the typed value.
TEST_F(StandortDlgTest, KlimaortOhneZuordnungBleibtOffenBisSieGewaehltIst) {
    auto& d = uitest::dialogs();
    d.expectMessageBox(OK);   // OK: no weather location
    d.expectMessageBox(YES);  // Cancel: save the changes?
    d.expectMessageBox(OK);   // no weather location again
    // The script runs inside doModal below and must end with the dialog closed by button 1, since
    // doModal is expected to return 1.
    d.expectDialog(u"Location: climate data", [&](QDialog& dlg) {
        waehle(dlg, CKlimaDlg::kIdOrt, QStringLiteral("80 München (D)"));
        EXPECT_EQ(text(dlg, 1157), QStringLiteral("-2.2"));
        EXPECT_FALSE(nurLesen(dlg, 1157));
        // No entry is chosen in 1020 yet, which is why OK is refused with the no-association box.
        EXPECT_EQ(element<QComboBox>(dlg, 1020)->currentIndex(), -1);
        tippe(dlg, 1157, QStringLiteral("-5"));
        // The snapshot is taken after typing and before both refused presses, so the later byte
        // comparison covers OK and Cancel-with-Yes alike.
        const std::string vorher = bytes();
        druecke(dlg, 1);
        EXPECT_TRUE(dlg.isVisible());
        druecke(dlg, 2);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(bytes(), vorher);
        // Only once this association is chosen does button 1 close the dialog, writing both the
        // typed value and the association line.
        waehle(dlg, 1020, QStringLiteral("97 Würzburg (D)_(bib)"));
        druecke(dlg, 1);
    });
    CKlimaDlg dlg(CKlimaDlgLogik::kKlimaorte, nullptr, false);
    EXPECT_EQ(dlg.doModal(), 1);
    EXPECT_EQ(d.boxes().at(0).text, u"No associated weather, ground or sunshine data selected!");
    EXPECT_EQ(d.boxes().at(1).text, u"Save changes of 80 München (D)?");
    // The typed -5 is written as -5.0 at the head of the series, and the rest of the series is
    // written along with it.
    EXPECT_TRUE(enthaelt(u"80 münchen (d)=-5.0#-0.4#3.6#7.6#12.0#15.4#17.3#16.8#13.4#8.4#2.9#-0.8#"));
    EXPECT_TRUE(enthaelt(u"80 münchen (d)wort=97 Würzburg (D)_(bib)"));
}

TEST_F(StandortDlgTest, AbbrechenNeinSchliesstOhneZuSchreibenUndEinUngueltigerWertStoertNicht) {
    const std::string vorher = bytes();
    auto& d = uitest::dialogs();
    d.expectMessageBox(NO);
    d.expectDialog(u"Location: climate data", [&](QDialog& dlg) {
        waehle(dlg, CKlimaDlg::kIdOrt, QStringLiteral("80 München (D)"));
        // A value that does not parse as a number; the queued No below answers the save question
        // raised by button 2.
        tippe(dlg, 1022, QStringLiteral("-5x"));
        druecke(dlg, 2);
    });
    CKlimaDlg dlg(CKlimaDlgLogik::kKlimaorte, nullptr, false);
    EXPECT_EQ(dlg.doModal(), 2);
    // Only the save question appeared: the unparsable value raised no box of its own on the way
    // out.
    EXPECT_EQ(d.boxes().size(), 1u);
    EXPECT_EQ(bytes(), vorher);
}

// What the library rules show: a library climate location read-only with its note, a
// library ground location in mode 2 without its values, a library weather location
// without its classes, a library soil type read-only; and an empty list.
TEST_F(StandortDlgTest, BibliotheksregelnUndLeereListeSindZuSehen) {
    auto& d = uitest::dialogs();
    d.expectDialog(u"Location: climate data", [&](QDialog& dlg) {
        EXPECT_EQ(element<QComboBox>(dlg, CKlimaDlg::kIdOrt)->currentText(),
                  QStringLiteral("97 Würzburg (D) (bib)"));
        EXPECT_TRUE(nurLesen(dlg, 1157));
        EXPECT_TRUE(nurLesen(dlg, CKlimaDlg::kIdNormAussenTemp));
        EXPECT_TRUE(sichtbar(dlg, 1878));
        EXPECT_FALSE(sichtbar(dlg, 1905));
        EXPECT_FALSE(frei(dlg, 1020));
        EXPECT_TRUE(sichtbar(dlg, 1020));
        EXPECT_FALSE(sichtbar(dlg, 1062));
        EXPECT_TRUE(frei(dlg, 1));
        // A country with no climate locations empties the list, shows 0 read-only and leaves
        // button 1 disabled.
        waehle(dlg, CKlimaDlg::kIdLand, QStringLiteral("Österreich"));
        EXPECT_EQ(element<QComboBox>(dlg, CKlimaDlg::kIdOrt)->count(), 0);
        EXPECT_EQ(text(dlg, 1157), QStringLiteral("0"));
        EXPECT_TRUE(nurLesen(dlg, 1157));
        EXPECT_FALSE(frei(dlg, 1));
        druecke(dlg, 2);
    });
    // The ground-temperature dialog is the same CKlimaDlg class in another mode, so it uses the
    // same control ids.
    d.expectDialog(u"Ground temperatures", [&](QDialog& dlg) {
        EXPECT_FALSE(sichtbar(dlg, CKlimaDlg::kIdNormAussenTemp));
        EXPECT_FALSE(sichtbar(dlg, 1729));
        EXPECT_EQ(text(dlg, 1157), QStringLiteral("2"));
        // Choosing this country selects the library location "StandardG_(bib)", for which 1157 is
        // hidden and 1905 shown instead of 1878.
        waehle(dlg, CKlimaDlg::kIdLand, QStringLiteral("Other locations"));
        EXPECT_EQ(element<QComboBox>(dlg, CKlimaDlg::kIdOrt)->currentText(),
                  QStringLiteral("StandardG_(bib)"));
        EXPECT_FALSE(sichtbar(dlg, 1157));
        EXPECT_TRUE(sichtbar(dlg, 1905));
        EXPECT_FALSE(sichtbar(dlg, 1878));
        druecke(dlg, 2);
    });
    d.expectDialog(u"Weather data for monoenerg./bivalent mode of operation", [&](QDialog& dlg) {
        EXPECT_EQ(element<QComboBox>(dlg, CWetterDlg::kIdOrt)->currentText(),
                  QStringLiteral("97 Würzburg (D)_(bib)"));
        EXPECT_FALSE(sichtbar(dlg, CWetterDlg::kIdKlasse));
        EXPECT_FALSE(sichtbar(dlg, CWetterDlg::kIdTage));
        EXPECT_TRUE(sichtbar(dlg, 1332));
        EXPECT_FALSE(sichtbar(dlg, 1683));
        druecke(dlg, 2);
    });
    // The library soil type is read-only with its note shown, yet button 1 still closes the dialog
    // and writes nothing.
    d.expectDialog(u"Standard material data for kind of soil", [&](QDialog& dlg) {
        EXPECT_EQ(element<QComboBox>(dlg, CBodenartDlgEdit::kIdArt)->currentText(),
                  QStringLiteral("Lehm_(bib)"));
        EXPECT_TRUE(nurLesen(dlg, CBodenartDlgEdit::kIdWaermeleitzahl));
        EXPECT_TRUE(nurLesen(dlg, CBodenartDlgEdit::kIdDichte));
        EXPECT_TRUE(sichtbar(dlg, 1814));
        EXPECT_EQ(text(dlg, CBodenartDlgEdit::kIdDichte), QStringLiteral("2100"));
        druecke(dlg, 1);
    });
    // The scripts above are matched in the order they were queued, so the dialogs below must open
    // in that same order.
    const std::string vorher = bytes();
    CKlimaDlg(CKlimaDlgLogik::kKlimaorte, nullptr, false).doModal();
    CKlimaDlg(CKlimaDlgLogik::kBodentemperaturen, nullptr, false).doModal();
    CWetterDlg(nullptr, false, false).doModal();
    EXPECT_EQ(CBodenartDlgEdit(u"", nullptr).doModal(), 1);
    EXPECT_EQ(bytes(), vorher);
    EXPECT_TRUE(d.boxes().empty());
}

// A location or soil type whose record cannot be read whole (values missing, a density
// that is no number) shows the read error and stays read-only in the climate, the weather
// and the soil-type dialog; typing changes nothing there, and OK writes nothing.
TEST_F(StandortDlgTest, UnlesbarerOrtBleibtNurLesbar) {
    // A copy of kUser is extended with a second soil type and with records that cannot be read
    // whole, then written over the user database.
    standorttest::Lines user = standorttest::kUser;
    const auto arten = std::find(user.begin(), user.end(), u"BodenArt1=Mein Boden");
    ASSERT_NE(arten, user.end());
    user.insert(arten + 1, u"BodenArt2=Kaputter Boden");
    // Into the sections the file already holds: a section held twice is a damage of its own.
    const auto fuegeEin = [&user](const char16_t* abschnitt, std::initializer_list<const char16_t*> zeilen) {
        // When the section header is missing it is appended at the end; either way the lines go
        // right after the header, ahead of the section's older lines.
        auto kopf = std::find(user.begin(), user.end(), std::u16string(abschnitt));
        if (kopf == user.end()) kopf = user.insert(user.end(), abschnitt);
        user.insert(kopf + 1, zeilen.begin(), zeilen.end());
    };
    fuegeEin(u"[Klimaorte]", {u"Ort2=80 Kaputt (D)"});
    fuegeEin(u"[Klimadaten]", {u"80 Kaputt (D)NAT=-14", u"80 Kaputt (D)ANZ=1"});
    fuegeEin(u"[Wetterorte]", {u"WOrt2=80 Kaputtes Wetter (D)"});
    fuegeEin(u"[Wetterdaten]", {u"80 Kaputtes Wetter (D)ANZ=1"});
    fuegeEin(u"[Kaputter Boden]", {u"Wärmeleitzahl=2.5", u"SpezWärme=2.2", u"Dichte=abc"});
    // The providers are dropped and the file registered again, so the dialogs read the extended
    // file rather than the one from setup.
    CVRMdatenProvider::remove();
    CVRMdatenProvider2::Release();
    testsupport::WriteDatabaseFile(ordner.file("user.dat"), user);
    ASSERT_EQ(CVRMglobApp::Get().SetDatenDatei(pfad("user.dat")), 1);
    const std::string vorher = bytes();
    auto& d = uitest::dialogs();
    d.expectDialog(u"Location: climate data", [&](QDialog& dlg) {
        // The answer is queued inside the script, just before the choice that raises the box.
        d.expectMessageBox(1);  // the read error
        waehle(dlg, CKlimaDlg::kIdOrt, QStringLiteral("80 Kaputt (D)"));
        // boxes() keeps adding up over all three dialogs, hence the counts 1, 2 and 3.
        ASSERT_EQ(d.boxes().size(), 1u);
        EXPECT_NE(d.boxes()[0].text.find(u"Required data missing"), std::u16string::npos);
        EXPECT_TRUE(nurLesen(dlg, 1157));
        EXPECT_TRUE(nurLesen(dlg, CKlimaDlg::kIdNormAussenTemp));
        EXPECT_TRUE(sichtbar(dlg, 1878));  // "(values read-only)"
        druecke(dlg, 1);
    });
    d.expectDialog(u"Weather data for monoenerg./bivalent mode of operation", [&](QDialog& dlg) {
        d.expectMessageBox(1);  // the read error
        waehle(dlg, CWetterDlg::kIdOrt, QStringLiteral("80 Kaputtes Wetter (D)"));
        ASSERT_EQ(d.boxes().size(), 2u);
        EXPECT_NE(d.boxes()[1].text.find(u"Required data missing"), std::u16string::npos);
        EXPECT_TRUE(sichtbar(dlg, CWetterDlg::kIdTage));
        EXPECT_FALSE(frei(dlg, CWetterDlg::kIdTage));
        EXPECT_TRUE(sichtbar(dlg, 1683));  // "(values read-only)"
        uitest::saveArtifact(dlg, "weather-unreadable");
        druecke(dlg, 1);
    });
    d.expectDialog(u"Standard material data for kind of soil", [&](QDialog& dlg) {
        d.expectMessageBox(1);  // the read error
        waehle(dlg, CBodenartDlgEdit::kIdArt, QStringLiteral("Kaputter Boden"));
        ASSERT_EQ(d.boxes().size(), 3u);
        for (int id : {CBodenartDlgEdit::kIdWaermeleitzahl, CBodenartDlgEdit::kIdSpezWaerme,
                       CBodenartDlgEdit::kIdDichte})
            EXPECT_TRUE(nurLesen(dlg, id)) << id;
        EXPECT_TRUE(sichtbar(dlg, 1814));  // "(values are read-only)"
        // Typing into the read-only field changes nothing, so the following OK leaves the file as
        // it was.
        tippe(dlg, CBodenartDlgEdit::kIdWaermeleitzahl, QStringLiteral("3"));
        druecke(dlg, 1);
    });
    CKlimaDlg(CKlimaDlgLogik::kKlimaorte, nullptr, false).doModal();
    CWetterDlg(nullptr, false, false).doModal();
    // Opened on "Mein Boden"; the script then switches to the broken soil type.
    CBodenartDlgEdit(u"Mein Boden", nullptr).doModal();
    EXPECT_EQ(bytes(), vorher);
    EXPECT_EQ(d.boxes().size(), 3u);
}

// Days typed for a class and then another class chosen with the mouse stay with the class
// they were typed for.
TEST_F(StandortDlgTest, TageBleibenBeiIhrerKlasseWennDieKlasseMitDerMausGewechseltWird) {
    // An empty title is used where the dialog's title is not checked.
    uitest::dialogs().expectDialog(u"", [&](QDialog& dlg) {
        waehle(dlg, CWetterDlg::kIdOrt, QStringLiteral("80 Eigenes Wetter (D)"));
        EXPECT_TRUE(sichtbar(dlg, CWetterDlg::kIdTage));
        waehle(dlg, CWetterDlg::kIdKlasse, QStringLiteral("-40 °C"));
        EXPECT_EQ(text(dlg, CWetterDlg::kIdTage), QStringLiteral("3"));  // class 10: 10 % 7
        tippe(dlg, CWetterDlg::kIdTage, QStringLiteral("5.5"));
        waehle(dlg, CWetterDlg::kIdKlasse, QStringLiteral("-39 °C"));
        EXPECT_EQ(text(dlg, CWetterDlg::kIdTage), QStringLiteral("4"));
        waehle(dlg, CWetterDlg::kIdKlasse, QStringLiteral("-40 °C"));
        EXPECT_EQ(text(dlg, CWetterDlg::kIdTage), QStringLiteral("5.5"));
        druecke(dlg, 1);
    });
    EXPECT_EQ(CWetterDlg(nullptr, false, false).doModal(), 1);
    // The series is read back through the provider after OK.
    const std::u16string reihe =
        CVRMdatenProvider::get().getWert(u"80 Eigenes Wetter (D)", ID_210).GetStringVal();
    // Twelve entries of five characters each, "x.xx#", make 60; entry 10 holds the 5.50 typed for
    // "-40 °C" and entry 11 the 4.00 of "-39 °C", that is 11 % 7.
    EXPECT_EQ(reihe.substr(0, 60),
              u"0.00#1.00#2.00#3.00#4.00#5.00#6.00#0.00#1.00#2.00#5.50#4.00#");
    EXPECT_TRUE(enthaelt(u"80 eigenes wetter (d)anz=1"));
}

// A record that holds more decimals than its fields show (an older version, a hand edit):
// one value typed and OK pressed writes that value, and what nobody typed over goes back
// to the file as it was stored, not rounded to what the field showed.
TEST_F(StandortDlgTest, EinSpeichernRundetNichtWasNiemandTippte) {
    standorttest::Lines user = standorttest::kUser;
    // Replaces the first line that starts with anfang, which must exist.
    const auto ersetze = [&](std::u16string_view anfang, std::u16string zeile) {
        const auto it = std::ranges::find_if(user, [&](const std::u16string& z) { return z.starts_with(anfang); });
        ASSERT_NE(it, user.end());
        *it = std::move(zeile);
    };
    // Values with more decimals than the fields show: the climate fields show -16.25 as "-16.2",
    // and the weather field shows 0.125 as "0.12".
    ersetze(u"80 München (D)=", u"80 München (D)=-2.25#-0.4#3.6#7.6#12.0#15.4#17.3#16.8#13.4#8.4#2.9#-0.8#");
    ersetze(u"80 München (D)NAT=", u"80 München (D)NAT=-16.25");
    ersetze(u"80 Garten (D)=", u"80 Garten (D)=2.05#2.5#4.0#6.0#8.5#11.0#12.5#13.0#12.0#9.5#6.5#3.5#");
    // substr(5) drops the first five-character entry of the series and puts 0.125 in its place.
    ersetze(u"80 Eigenes Wetter (D)=", u"80 Eigenes Wetter (D)=0.125#" + standorttest::WetterReihe().substr(5));
    ersetze(u"Wärmeleitzahl=", u"Wärmeleitzahl=2.345");
    CVRMdatenProvider::remove();
    CVRMdatenProvider2::Release();
    testsupport::WriteDatabaseFile(ordner.file("user.dat"), user);
    ASSERT_EQ(CVRMglobApp::Get().SetDatenDatei(pfad("user.dat")), 1);

    // One case per dialog: the script that types one value, the call that opens the dialog, and
    // the lines the file must hold afterwards.
    struct Fall {
        const char* fenster;
        std::function<void(QDialog&)> tippe;  // one value typed over, then OK
        std::function<int()> oeffne;
        std::vector<std::u16string> zeilen;  // what the file then holds
    };
    const Fall faelle[] = {
        {"climate",
         [](QDialog& dlg) {
             waehle(dlg, CKlimaDlg::kIdOrt, QStringLiteral("80 München (D)"));
             EXPECT_EQ(text(dlg, CKlimaDlg::kIdNormAussenTemp), QStringLiteral("-16.2"));
             // The typed 18 comes back as 18.0 in the seventh place; the association is chosen so
             // that OK is not refused.
             tippe(dlg, CKlimaDlg::kMonatsIds[6], QStringLiteral("18"));
             waehle(dlg, CKlimaDlg::kZuordnungsIds[0], QStringLiteral("97 Würzburg (D)_(bib)"));
         },
         [] { return CKlimaDlg(CKlimaDlgLogik::kKlimaorte, nullptr, false).doModal(); },
         {u"80 münchen (d)=-2.25#-0.4#3.6#7.6#12.0#15.4#18.0#16.8#13.4#8.4#2.9#-0.8#",
          u"80 münchen (d)nat=-16.250000"}},
        {"ground temperatures",
         [](QDialog& dlg) {
             waehle(dlg, CKlimaDlg::kIdOrt, QStringLiteral("80 Garten (D)"));
             tippe(dlg, CKlimaDlg::kMonatsIds[1], QStringLiteral("3"));
         },
         [] { return CKlimaDlg(CKlimaDlgLogik::kBodentemperaturen, nullptr, false).doModal(); },
         {u"80 garten (d)=2.05#3.0#4.0#6.0#8.5#11.0#12.5#13.0#12.0#9.5#6.5#3.5#"}},
        {"weather",
         [](QDialog& dlg) {
             waehle(dlg, CWetterDlg::kIdOrt, QStringLiteral("80 Eigenes Wetter (D)"));
             EXPECT_EQ(text(dlg, CWetterDlg::kIdTage), QStringLiteral("0.12"));
             // The days typed for "-49 °C" are taken when the class changes back to "-50 °C",
             // whose 0.125 must come back unrounded.
             waehle(dlg, CWetterDlg::kIdKlasse, QStringLiteral("-49 °C"));
             tippe(dlg, CWetterDlg::kIdTage, QStringLiteral("5.5"));
             waehle(dlg, CWetterDlg::kIdKlasse, QStringLiteral("-50 °C"));
         },
         [] { return CWetterDlg(nullptr, false, false).doModal(); },
         {u"80 eigenes wetter (d)=0.125#5.50#" + standorttest::WetterReihe().substr(10)}},
        {"soil type",
         [](QDialog& dlg) {
             EXPECT_EQ(text(dlg, CBodenartDlgEdit::kIdWaermeleitzahl), QStringLiteral("2.35"));
             tippe(dlg, CBodenartDlgEdit::kIdDichte, QStringLiteral("1800"));
         },
         [] { return CBodenartDlgEdit(u"Mein Boden", nullptr).doModal(); },
         {u"wärmeleitzahl=2.345000", u"dichte=1800.000000"}},
    };
    for (const Fall& f : faelle) {
        // Names the dialog in any failure of its case.
        SCOPED_TRACE(f.fenster);
        uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
            f.tippe(dlg);
            druecke(dlg, ui::kIdOk);
        });
        EXPECT_EQ(f.oeffne(), ui::kIdOk);
        for (const std::u16string& zeile : f.zeilen) EXPECT_TRUE(enthaelt(zeile)) << QString::fromStdU16String(zeile).toStdString();
    }
    // None of the four saves raised a box.
    EXPECT_TRUE(uitest::dialogs().boxes().empty());
}

TEST_F(StandortDlgTest, AndereBodenartFragtUndSpeichertDieBisherige) {
    auto& d = uitest::dialogs();
    d.expectMessageBox(YES);
    d.expectDialog(u"Standard material data for kind of soil", [&](QDialog& dlg) {
        EXPECT_FALSE(nurLesen(dlg, CBodenartDlgEdit::kIdWaermeleitzahl));
        EXPECT_FALSE(sichtbar(dlg, 1814));
        // A comma is accepted as the decimal separator and shown as a point.
        tippe(dlg, CBodenartDlgEdit::kIdWaermeleitzahl, QStringLiteral("2,75"));
        EXPECT_EQ(text(dlg, CBodenartDlgEdit::kIdWaermeleitzahl), QStringLiteral("2.75"));
        // Changing to another soil type raises the save question for the one typed in; the queued
        // Yes writes it before the library values are shown.
        waehle(dlg, CBodenartDlgEdit::kIdArt, QStringLiteral("Lehm_(bib)"));
        EXPECT_EQ(text(dlg, CBodenartDlgEdit::kIdWaermeleitzahl), QStringLiteral("1.8"));
        druecke(dlg, 2);
    });
    // The later Cancel returns 2, and the value already written by the Yes stays in the file.
    EXPECT_EQ(CBodenartDlgEdit(u"Mein Boden", nullptr).doModal(), 2);
    EXPECT_EQ(d.boxes().at(0).text, u"Save changed data for\r\nMein Boden ?");
    EXPECT_TRUE(enthaelt(u"wärmeleitzahl=2.750000"));
}

// Help opens the dialog's own page, from the button and from F1, also with a modifier held.
TEST_F(StandortDlgTest, HilfeZeigtDieSeiteDesDialogs) {
    auto& d = uitest::dialogs();
    // Each dialog asks for help three times: with button 57670, with F1, and with Shift+F1, then
    // it is closed with button 2.
    const auto hilfe = [](QDialog& dlg) {
        druecke(dlg, 57670);
        uitest::key(*element(dlg, ui::kIdOk), Qt::Key_F1);
        uitest::key(*element(dlg, ui::kIdOk), Qt::Key_F1, Qt::ShiftModifier);
        druecke(dlg, 2);
    };
    // Four scripts, one per dialog opened below, matched in order.
    for (int i = 0; i < 4; ++i) d.expectDialog(u"", hilfe);
    CKlimaDlg(CKlimaDlgLogik::kKlimaorte, nullptr, false).doModal();
    CKlimaDlg(CKlimaDlgLogik::kBodentemperaturen, nullptr, false).doModal();
    CWetterDlg(nullptr, false, false).doModal();
    CBodenartDlgEdit(u"", nullptr).doModal();
    std::vector<CVRMString> erwartet;
    // Each topic is expected three times in a row, once per help request, giving twelve entries in
    // the order the dialogs were opened.
    for (const char16_t* thema : {u"dlgklimatemp", u"dlgbodentemp", u"dlgwetter", u"datenboden"})
        erwartet.insert(erwartet.end(), 3, CVRMString(thema));
    EXPECT_EQ(app.hilfeThemen, erwartet);
}

}  // namespace
