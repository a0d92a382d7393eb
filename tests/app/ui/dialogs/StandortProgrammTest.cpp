// The location master data as a user works with them: the real program in a program folder
// of its own on the shipped library database, the dialogs opened from the master-data
// menu with the mouse, locations created, values typed, the user database read back.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "app/frame/MainFrame.h"
#include "app/shell/KelvoApp.h"
#include "core/db/VRMglobApp.h"
#include "core/text/NameDlg.h"
#include "core/text/ResManager.h"
#include "core/value/VRMdatenProvider.h"
#include "dialogs/BodenartDlgEdit.h"
#include "dialogs/KlimaDlg.h"
#include "dialogs/NameDlgFenster.h"
#include "dialogs/StandortBefehle.h"
#include "dialogs/WetterDlg.h"
#include "evaluation/binding/Basis.h"
#include "evaluation/binding/Solar.h"
#include "model/data/VRMdatenProvider2.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Menu.h"
#include "resources/ResourceIds.h"
#include "tests/app/ui/dialogs/StandortFenster.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/ui/ScriptedDialogs.h"

namespace {

namespace fs = std::filesystem;
using namespace standortfenster;

// The build's program folder; starte copies the shipped text, region and sun libraries from here
// into the test's own program folder.
const fs::path kBin = VARM_PROGRAM_DIR;
constexpr int kMenuStammdaten = 3;  // position of "Master data" without a project

// Pairs the process id with a per-process counter that starts at 1, e.g. process 4242 gets
// "VarmionStandortTest-4242-1", then "-2", so no two fixtures in this or a concurrent test process
// share an instance key.
std::u16string eindeutigerSchluessel() {
    static std::atomic<int> zaehler{0};
    return u"VarmionStandortTest-" + QString::number(::getpid()).toStdU16String() + u"-" +
           QString::number(++zaehler).toStdU16String();
}

class StandortProgrammTest : public uitest::Fixture {
  protected:
    // Installs namensDialog as the name-dialog presenter and keeps the previous one and the
    // resource module to restore later. It also resets the global app state, and points the
    // program file into the temp folder so the program looks for its files there.
    StandortProgrammTest() : vorherPresenter(setNameDlgPresenter(&namensDialog)) {
        vorherModul = platform::currentResourceModule();
        CVRMglobApp::ResetForTests();
        umgebung.programmDatei = ordner.path() / "Varmion";
        umgebung.instanzSchluessel = eindeutigerSchluessel();
    }
    // ExitInstance runs before the app is destroyed, and only if starte created it. The
    // singletons, caches and resource module are then put back, and the language is left at
    // English whatever starte chose, so the next test starts from the same state.
    ~StandortProgrammTest() override {
        if (app) {
            app->ExitInstance();
            app.reset();
        }
        setNameDlgPresenter(vorherPresenter);
        CVRMdatenProvider::remove();
        CVRMdatenProvider2::Release();
        CVRMglobApp::ResetForTests();
        IBasis::Leeren();
        ISolar::Leeren();
        platform::setCurrentResourceModule(vorherModul);
        CResManager::setLang(IDR_LNG_ENG);
    }

    // Default copy_file options throw when the target exists, so each file can be copied only once
    // per fixture.
    void kopiere(const fs::path& datei) { fs::copy_file(datei, ordner.path() / datei.filename()); }
    // The program in its folder; `deutsch`: in German.
    void starte(bool deutsch = false) {
        kopiere(kBin / "Varmtexteng.so");
        kopiere(kBin / "Varmtext.so");
        kopiere(kBin / "Varmregio.so");
        kopiere(kBin / "Varmsun.so");
        kopiere(VARM_LIBRARY_DB);
        testsupport::WriteDatabaseFile(ordner.file("varmion.cfg"),
                                       {u"[config]", deutsch ? u"lang_pri=7" : u"lang_pri=9",
                                        u"lang_sub=1"});
        app = std::make_unique<CKelvoApp>();
        ASSERT_TRUE(app->InitInstance(umgebung));
        app->GetMainFrame()->resize(1024, 700);
    }

    // Opens "Master data" in the menu bar and clicks the command's entry.
    void menue(int befehl) {
        QMenuBar* leiste = app->GetMainFrame()->menuBar();
        QAction* stammdaten = leiste->actions().at(kMenuStammdaten);
        uitest::click(*leiste, leiste->actionGeometry(stammdaten).center());
        QMenu* menu = stammdaten->menu();
        ASSERT_TRUE(menu && menu->isVisible());
        QAction* eintrag = ui::findAction(menu, befehl);
        ASSERT_NE(eintrag, nullptr);
        ASSERT_TRUE(eintrag->isEnabled());
        uitest::click(*menu, menu->actionGeometry(eintrag).center());
        uitest::processEvents();
    }

    // The name prompt of a new entry: the name typed, OK.
    void erwarteName(const QString& name) {
        uitest::dialogs().expectDialog(u"Enter new name", [name](QDialog& dlg) {
            uitest::type(*element<QLineEdit>(dlg, CNameDlg::kIdcName), name);
            druecke(dlg, 1);
        });
    }

    // Reads the user database the app currently uses, anew on each call, so it shows whatever has
    // been written since.
    std::vector<std::u16string> benutzerDaten() const {
        return testsupport::ReadDatabaseLines(fs::path(app->GetAktDatenbank().toUtf8()));
    }
    // Whole-line, exact comparison: keys are stored lowercased and numbers in their stored format,
    // so the expected lines must match that.
    bool enthaelt(std::u16string_view zeile) const {
        for (const std::u16string& z : benutzerDaten())
            if (z == zeile) return true;
        return false;
    }

    // Serves as the program folder; starte fills it and umgebung.programmDatei points into it.
    testsupport::TempFolder ordner;
    SStartUmgebung umgebung;
    CNameDlgFensterPresenter namensDialog;
    NameDlgPresenter* vorherPresenter;
    platform::ModuleHandle vorherModul = nullptr;
    // Stays null until starte succeeds; the destructor checks it.
    std::unique_ptr<CKelvoApp> app;
};

TEST_F(StandortProgrammTest, KlimaortAnlegenTemperaturTippenOkUndWiederFinden) {
    starte();
    auto& d = uitest::dialogs();
    d.expectDialog(u"Location: climate data", [&](QDialog& dlg) {
        EXPECT_EQ(element<QComboBox>(dlg, CKlimaDlg::kIdLand)->currentText(), QStringLiteral("Germany"));
        // The library's first German location, read-only.
        EXPECT_EQ(element<QComboBox>(dlg, CKlimaDlg::kIdOrt)->currentText(),
                  QStringLiteral("52 Aachen (D) (bib)"));
        // Field 1157 is read-only while a library location is shown and becomes editable for the
        // new location (checked below).
        EXPECT_TRUE(element<QLineEdit>(dlg, 1157)->isReadOnly());
        druecke(dlg, CKlimaDlg::kIdNeuerOrt);
        EXPECT_EQ(element<QComboBox>(dlg, CKlimaDlg::kIdOrt)->currentText(),
                  QStringLiteral("97 Mein Ort (D)"));
        EXPECT_FALSE(element<QLineEdit>(dlg, 1157)->isReadOnly());
        // Choosing the postcode group and then the new location again before typing makes sure the
        // values go to that location.
        waehle(dlg, CKlimaDlg::kIdPlz, QStringLiteral("9..."));
        waehle(dlg, CKlimaDlg::kIdOrt, QStringLiteral("97 Mein Ort (D)"));
        tippe(dlg, 1157, QStringLiteral("-3.5"));
        tippe(dlg, CKlimaDlg::kIdNormAussenTemp, QStringLiteral("-14"));
        waehle(dlg, 1020, QStringLiteral("95 Hof (D)_(bib)"));
        uitest::saveArtifact(dlg, "climate");
        druecke(dlg, 1);
    });
    // The name typed equals the one the dialog proposes, so the entry keeps the name "97 Mein Ort
    // (D)".
    erwarteName(QStringLiteral("97 Mein Ort (D)"));
    menue(kBefehlKlimaorte);
    // Exactly two dialogs were shown: the climate dialog and the name prompt.
    EXPECT_EQ(d.dialogCaptions().size(), 2u);
    EXPECT_TRUE(enthaelt(u"ort1=97 Mein Ort (D)"));
    const std::vector<std::u16string> daten = benutzerDaten();
    // Stored keys use the lowercased location name followed by "=".
    const auto zeile = std::find_if(daten.begin(), daten.end(), [](const std::u16string& z) {
        return z.starts_with(u"97 mein ort (d)=");
    });
    ASSERT_NE(zeile, daten.end());
    // Only the first value is checked; the remaining '#'-separated values are not compared here.
    EXPECT_TRUE(zeile->starts_with(u"97 mein ort (d)=-3.5#")) << QString::fromStdU16String(*zeile).toStdString();
    // Typed "-14" is stored as a float with six decimals.
    EXPECT_TRUE(enthaelt(u"97 mein ort (d)nat=-14.000000"));
    EXPECT_TRUE(enthaelt(u"97 mein ort (d)wort=95 Hof (D)_(bib)"));
    EXPECT_TRUE(enthaelt(u"97 mein ort (d)anz=1"));

    // Opened again, the location is there with what was typed.
    d.expectDialog(u"Location: climate data", [&](QDialog& dlg) {
        waehle(dlg, CKlimaDlg::kIdOrt, QStringLiteral("97 Mein Ort (D)"));
        EXPECT_EQ(text(dlg, 1157), QStringLiteral("-3.5"));
        EXPECT_EQ(text(dlg, CKlimaDlg::kIdNormAussenTemp), QStringLiteral("-14"));
        EXPECT_EQ(element<QComboBox>(dlg, 1020)->currentText(), QStringLiteral("95 Hof (D)_(bib)"));
        druecke(dlg, 2);
    });
    menue(kBefehlKlimaorte);
    // Reopening, reading and cancelling shows no message box.
    EXPECT_TRUE(d.boxes().empty());
}

TEST_F(StandortProgrammTest, BodentemperaturenEinesNeuenOrtes) {
    starte();
    auto& d = uitest::dialogs();
    d.expectDialog(u"Ground temperatures", [&](QDialog& dlg) {
        // The library keeps no German ground-temperature location.
        EXPECT_EQ(element<QComboBox>(dlg, CKlimaDlg::kIdOrt)->count(), 0);
        // With no location in the list, button 1 (OK) is disabled until a new one is created.
        EXPECT_FALSE(element(dlg, 1)->isEnabled());
        druecke(dlg, CKlimaDlg::kIdNeuerOrt);
        const char* werte[] = {"2.1", "2.4", "4.0", "6.3", "8.9", "11.2",
                               "12.8", "13.1", "12.0", "9.7", "6.6", "3.8"};
        // kMonatsIds holds the twelve month fields, January first, matching werte.
        for (int m = 0; m < 12; ++m) tippe(dlg, CKlimaDlg::kMonatsIds[m], QString::fromLatin1(werte[m]));
        uitest::saveArtifact(dlg, "soil-temperatures");
        druecke(dlg, 1);
    });
    erwarteName(QStringLiteral("80 Garten (D)"));
    menue(kBefehlBodentemperaturen);
    // The monthly values are stored as typed, each followed by '#', the last one too.
    EXPECT_TRUE(enthaelt(u"80 garten (d)=2.1#2.4#4.0#6.3#8.9#11.2#12.8#13.1#12.0#9.7#6.6#3.8#"));
    EXPECT_TRUE(enthaelt(u"80 garten (d)anz=1"));
    EXPECT_TRUE(d.boxes().empty());
}

TEST_F(StandortProgrammTest, WetterdatenEinesNeuenOrtes) {
    starte();
    auto& d = uitest::dialogs();
    d.expectDialog(u"Weather data for monoenerg./bivalent mode of operation", [&](QDialog& dlg) {
        EXPECT_TRUE(element(dlg, 1332)->isVisible());  // the library's values are not shown
        druecke(dlg, CWetterDlg::kIdNeuerOrt);
        waehle(dlg, CWetterDlg::kIdKlasse, QStringLiteral("-10 °C"));
        tippe(dlg, CWetterDlg::kIdTage, QStringLiteral("3.5"));
        waehle(dlg, CWetterDlg::kIdKlasse, QStringLiteral("-9 °C"));
        tippe(dlg, CWetterDlg::kIdTage, QStringLiteral("4.25"));
        uitest::saveArtifact(dlg, "weather");
        druecke(dlg, 1);
    });
    erwarteName(QStringLiteral("97 Mein Wetter (D)"));
    menue(kBefehlWetterdaten);
    const std::vector<std::u16string> daten = benutzerDaten();
    const auto zeile = std::find_if(daten.begin(), daten.end(), [](const std::u16string& z) {
        return z.starts_with(u"97 mein wetter (d)=");
    });
    ASSERT_NE(zeile, daten.end());
    // Classes 40 and 41 (-10 and -9 °C) of 63.
    std::u16string erwartet = u"97 mein wetter (d)=";
    // Builds the expected line of 63 values with two decimals and a trailing '#' each: "3.50#" at
    // index 40, "4.25#" at 41, "0.00#" elsewhere.
    for (int k = 0; k < 63; ++k) erwartet += k == 40 ? u"3.50#" : k == 41 ? u"4.25#" : u"0.00#";
    EXPECT_EQ(*zeile, erwartet);
    EXPECT_TRUE(enthaelt(u"97 mein wetter (d)anz=1"));
}

// A country without weather locations shows no temperature class: the days field takes
// nothing (typing and Enter or Tab there change nothing and show no box), and it opens
// again with the first class of a location of another country.
TEST_F(StandortProgrammTest, WetterdatenEinesLandesOhneOrtNehmenKeineTage) {
    starte();
    auto& d = uitest::dialogs();
    d.expectDialog(u"Weather data for monoenerg./bivalent mode of operation", [&](QDialog& dlg) {
        waehle(dlg, CWetterDlg::kIdLand, QStringLiteral("Switzerland"));
        EXPECT_EQ(element<QComboBox>(dlg, CWetterDlg::kIdOrt)->count(), 0);
        QLineEdit* tage = element<QLineEdit>(dlg, CWetterDlg::kIdTage);
        ASSERT_NE(tage, nullptr);
        EXPECT_FALSE(tage->isEnabled());
        EXPECT_FALSE(element(dlg, CWetterDlg::kIdKlasse)->isEnabled());
        // Both Enter and Tab are tried after typing "12" into the disabled field; neither may
        // close the dialog or raise a box.
        for (Qt::Key ende : {Qt::Key_Return, Qt::Key_Tab}) {
            tippe(dlg, CWetterDlg::kIdTage, QStringLiteral("12"));
            uitest::key(*tage, ende);
            uitest::processEvents();
        }
        EXPECT_TRUE(dlg.isVisible());
        // Switching back to Germany and creating a location enables the class and days controls
        // again.
        waehle(dlg, CWetterDlg::kIdLand, QStringLiteral("Germany"));
        druecke(dlg, CWetterDlg::kIdNeuerOrt);
        EXPECT_TRUE(element(dlg, CWetterDlg::kIdTage)->isEnabled());
        EXPECT_TRUE(element(dlg, CWetterDlg::kIdKlasse)->isEnabled());
        druecke(dlg, 2);
    });
    erwarteName(QStringLiteral("97 Mein Wetter (D)"));
    menue(kBefehlWetterdaten);
    EXPECT_TRUE(d.boxes().empty());
    // Cancelling still leaves the location created by the name prompt, with count 1.
    EXPECT_TRUE(enthaelt(u"97 mein wetter (d)anz=1"));
}

TEST_F(StandortProgrammTest, BodenartenOhneProjektZeigenDieErsteNurLesbar) {
    starte();
    // Without a project no soil type is preselected, so the dialog falls back to the library's
    // first.
    EXPECT_TRUE(VorgewaehlteBodenart().empty());
    uitest::dialogs().expectDialog(u"Standard material data for kind of soil", [&](QDialog& dlg) {
        EXPECT_EQ(element<QComboBox>(dlg, CBodenartDlgEdit::kIdArt)->currentText(),
                  QStringLiteral("gravel (average wet)_(bib)"));
        EXPECT_EQ(text(dlg, CBodenartDlgEdit::kIdWaermeleitzahl), QStringLiteral("1.1"));
        // 1.925 (as a float a little less) shown with the field's two decimals.
        EXPECT_EQ(text(dlg, CBodenartDlgEdit::kIdSpezWaerme), QStringLiteral("1.92"));
        EXPECT_EQ(text(dlg, CBodenartDlgEdit::kIdDichte), QStringLiteral("2050"));
        // Library soil types are read-only, so the density field takes no typing.
        EXPECT_TRUE(element<QLineEdit>(dlg, CBodenartDlgEdit::kIdDichte)->isReadOnly());
        EXPECT_TRUE(element(dlg, 1814)->isVisible());
        uitest::saveArtifact(dlg, "soil-type-edit");
        druecke(dlg, 2);
    });
    menue(kBefehlBodenarten);
}

// A soil type with a value no soil has is refused with one box naming the field's range,
// the field back at what it held and the dialog open; the file keeps the stored values
// until a sound one is entered, and then holds the value typed as its field shows it and
// the others as they were.
TEST_F(StandortProgrammTest, BodenartOhneLeitfaehigkeitOderWaermeWirdAbgelehnt) {
    starte();
    auto& d = uitest::dialogs();
    // Returns the text after "key=" of the first matching line, or an empty string when no line
    // matches.
    const auto wert = [&](const std::u16string& key) -> std::u16string {
        for (const std::u16string& z : benutzerDaten())
            if (z.starts_with(key + u"=")) return z.substr(key.size() + 1);
        return {};
    };
    struct Fall {
        int feld;
        const char16_t* meldung;
    };
    // "0" lies outside each field's range, so every case must be refused with that field's
    // message.
    const Fall faelle[] = {
        {CBodenartDlgEdit::kIdWaermeleitzahl, u"Please enter a number between 0.1 and 10.\r\nDecimal places: at most 2."},
        {CBodenartDlgEdit::kIdSpezWaerme, u"Please enter a number between 0.1 and 10.\r\nDecimal places: at most 2."},
        {CBodenartDlgEdit::kIdDichte, u"Please enter an integer between 500 and 5000."},
    };
    d.expectDialog(u"Standard material data for kind of soil", [&](QDialog& dlg) {
        // A soil type of the user's own, started from the library's first.
        erwarteName(QStringLiteral("Mein Boden"));
        druecke(dlg, CBodenartDlgEdit::kIdNeueArt);
        ASSERT_EQ(element<QComboBox>(dlg, CBodenartDlgEdit::kIdArt)->currentText(), QStringLiteral("Mein Boden"));
        // Snapshot taken after the new type exists; every refused attempt must leave the file
        // exactly like this.
        const std::vector<std::u16string> vorher = benutzerDaten();
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.feld);
            const QString alt = text(dlg, f.feld);
            tippe(dlg, f.feld, QStringLiteral("0"));
            // The refusal box is answered with OK; it is registered before pressing OK, which
            // shows it.
            d.expectMessageBox(platform::id::OK);
            druecke(dlg, 1);
            ASSERT_FALSE(d.boxes().empty());
            EXPECT_EQ(d.boxes().back().text, f.meldung);
            EXPECT_TRUE(dlg.isVisible());
            // After the refusal the field shows its previous value again, not the "0" typed.
            EXPECT_EQ(text(dlg, f.feld), alt);
            EXPECT_EQ(benutzerDaten(), vorher);
        }
        tippe(dlg, CBodenartDlgEdit::kIdWaermeleitzahl, QStringLiteral("2.3"));
        druecke(dlg, 1);
    });
    menue(kBefehlBodenarten);
    // One box for each of the three refused cases; the name prompt is a dialog and is not counted.
    EXPECT_EQ(d.boxes().size(), 3u);
    EXPECT_EQ(wert(u"wärmeleitzahl"), u"2.300000");
    EXPECT_EQ(wert(u"spezwärme"), u"1.925000");  // as taken from the library: nobody typed it
    // Density is stored as a float with six decimals, though the field shows an integer.
    EXPECT_EQ(wert(u"dichte"), u"2050.000000");
}

TEST_F(StandortProgrammTest, KlimaorteAufDeutsch) {
    starte(true);
    uitest::dialogs().expectDialog(u"Standort: Klimadaten", [&](QDialog& dlg) {
        // Control 1880 is the January label; with lang_pri 7 it reads in German.
        EXPECT_EQ(text(dlg, 1880), QStringLiteral("Jan"));
        EXPECT_EQ(text(dlg, CKlimaDlg::kIdNeuerOrt), QStringLiteral("Neuer Standort"));
        uitest::saveArtifact(dlg, "climate-de");
        druecke(dlg, 2);
    });
    menue(kBefehlKlimaorte);
}

}  // namespace
