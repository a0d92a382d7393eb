// The location master data as a user types numbers into them: the months and the design
// temperature of a climate location, the months of a ground-temperature location, the days
// of a weather location and the values of a soil type, each of a location the user made
// with "New location" in the dialog. Each value is kept exactly as the field shows it or
// refused at once with one box, the field back at what it showed; OK writes the user
// database file, and the dialog opened again from the menu shows what was kept. In English
// and in German. Each kept value is also shown again after the program was ended and started
// anew, the dialog opened from its menu.
#include <gtest/gtest.h>

#include "core/text/NameDlg.h"
#include "dialogs/BodenartDlgEdit.h"
#include "dialogs/KlimaDlg.h"
#include "dialogs/NameDlgFenster.h"
#include "dialogs/StandortBefehle.h"
#include "dialogs/WetterDlg.h"
#include "tests/app/ui/FeldTabelle.h"
#include "tests/app/ui/ProgrammFixture.h"
#include "tests/app/ui/dialogs/StandortFenster.h"

namespace {

using namespace feldtabelle;
using standortfenster::druecke;
using standortfenster::waehle;

class FeldRegelnStandortNutzerTest : public programmtest::ProgrammFixture {
  protected:
    FeldRegelnStandortNutzerTest() : vorherPresenter(setNameDlgPresenter(&namensDialog)) {}
    ~FeldRegelnStandortNutzerTest() override { setNameDlgPresenter(vorherPresenter); }

    // The dialog of a master-data command; `skript` runs on it while it shows.
    void Menue(int befehl, const std::function<void(QDialog&)>& skript) {
        uitest::dialogs().expectDialog({}, skript);
        QAction* eintrag = Befehl(befehl);
        ASSERT_TRUE(eintrag && eintrag->isEnabled());
        eintrag->trigger();
        uitest::processEvents();
    }
    // A new entry of the dialog's list, named in the name prompt, kept with OK; `fuelle`
    // types what a new entry must hold before it is kept.
    void NeuerEintrag(int befehl, int knopf, const QString& name,
                      const std::function<void(QDialog&)>& fuelle = {}) {
        Menue(befehl, [&](QDialog& dlg) {
            uitest::dialogs().expectDialog({}, [name](QDialog& prompt) {
                uitest::type(*ui::child(&prompt, CNameDlg::kIdcName), name);
                druecke(prompt, ui::kIdOk);
            });
            druecke(dlg, knopf);
            if (fuelle) fuelle(dlg);
            druecke(dlg, ui::kIdOk);
        });
    }

    // The dialog of `befehl` with the entry `name` chosen in its list `liste`.
    SFenster Fenster(int befehl, int liste, const QString& name, std::function<std::optional<double>(int)> datei) {
        SFenster w;
        w.oeffne = [this, befehl, liste, name](const std::function<void(QWidget&)>& zeile) {
            Menue(befehl, [&](QDialog& dlg) {
                waehle(dlg, liste, name);
                zeile(dlg);
                if (dlg.isVisible()) druecke(dlg, ui::kIdCancel);  // only looked at
            });
        };
        w.speichere = [](QWidget& dlg, bool) { druecke(static_cast<QDialog&>(dlg), ui::kIdOk); };
        // Cancel asks whether to keep what was typed (the soil types do not): No.
        w.schliesse = [befehl](QWidget& dlg) {
            if (befehl != kBefehlBodenarten) uitest::dialogs().expectMessageBox(platform::id::NO);
            druecke(static_cast<QDialog&>(dlg), ui::kIdCancel);
        };
        w.datei = std::move(datei);
        w.neustart = [this] { Neustart(); };
        return w;
    }

    // The month `index` of the list the file keeps for `satz` in `sektion`.
    std::optional<double> Listenwert(const std::u16string& sektion, const std::u16string& satz, int index) const {
        return ListenZahl(Eintrag(sektion, satz), index);
    }

    void Tabellen(bool deutsch);

    CNameDlgFensterPresenter namensDialog;
    NameDlgPresenter* vorherPresenter;
};

int MonatDesFeldes(int feld) {
    for (int m = 0; m < 12; ++m)
        if (CKlimaDlg::kMonatsIds[m] == feld) return m;
    return -1;
}

void FeldRegelnStandortNutzerTest::Tabellen(bool deutsch) {
    Starte(deutsch);
    const int* monat = CKlimaDlg::kMonatsIds;

    // A climate location: months and the design temperature with one decimal, °C.
    const QString klimaort = QStringLiteral("97 Mein Ort (D)");
    NeuerEintrag(kBefehlKlimaorte, CKlimaDlg::kIdNeuerOrt, klimaort, [](QDialog& dlg) {
        Tippe(dlg, CKlimaDlg::kIdNormAussenTemp, QStringLiteral("-14"));
    });
    const std::vector<SZeile> klima = {
        {monat[0], "-3.5", -3.5},
        {monat[0], "-30", -30},
        {monat[0], "50", 50},
        {monat[0], "50.1", kAbgelehnt},
        {monat[0], "-31", kAbgelehnt},
        {monat[0], "abc", kAbgelehnt},
        {monat[0], "1e308", kAbgelehnt},
        {monat[6], "17,25", 17.2},  // a comma is the decimal point, cut to the field's decimal
        {monat[11], "1.000", 1},  // typed key by key the field takes one decimal: "1.0"
        {monat[11], "1,5", 1.5},
        {CKlimaDlg::kIdNormAussenTemp, "-50", -50},
        {CKlimaDlg::kIdNormAussenTemp, "15", 15},
        {CKlimaDlg::kIdNormAussenTemp, "15.1", kAbgelehnt},
        {CKlimaDlg::kIdNormAussenTemp, "-12,5", -12.5},
        {CKlimaDlg::kIdNormAussenTemp, "-51", kAbgelehnt},
        {CKlimaDlg::kIdNormAussenTemp, "-50.1", kAbgelehnt},
        {CKlimaDlg::kIdNormAussenTemp, "abc", kAbgelehnt},
        {CKlimaDlg::kIdNormAussenTemp, "1e308", kAbgelehnt},
    };
    const auto klimaDatei = [&](int feld) {
        if (feld == CKlimaDlg::kIdNormAussenTemp) return Zahl(Eintrag(u"Klimadaten", klimaort.toStdU16String() + u"nat"));
        return Listenwert(u"Klimadaten", klimaort.toStdU16String(), MonatDesFeldes(feld));
    };
    SFenster klimaFenster = Fenster(kBefehlKlimaorte, CKlimaDlg::kIdOrt, klimaort, klimaDatei);
    klimaFenster.bild = std::string("fields-climate") + (deutsch ? "-de" : "-en");
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(klimaFenster, klima));

    // A ground-temperature location: months with one decimal, °C.
    const QString bodenort = QStringLiteral("80 Garten (D)");
    NeuerEintrag(kBefehlBodentemperaturen, CKlimaDlg::kIdNeuerOrt, bodenort);
    const std::vector<SZeile> boden = {
        {monat[1], "2,4", 2.4},
        {monat[1], "-30", -30},
        {monat[1], "-30.1", kAbgelehnt},
        {monat[11], "12.5", 12.5},
        {monat[11], "50", 50},
        {monat[11], "50.1", kAbgelehnt},
        {monat[11], "-", kAbgelehnt},
        {monat[11], "1.000", 1},
        {monat[11], "1e308", kAbgelehnt},
    };
    const auto bodenDatei = [&](int feld) {
        return Listenwert(u"Bodendaten", bodenort.toStdU16String(), MonatDesFeldes(feld));
    };
    ASSERT_NO_FATAL_FAILURE(
        PruefeTabelle(Fenster(kBefehlBodentemperaturen, CKlimaDlg::kIdOrt, bodenort, bodenDatei), boden));

    // A weather location: the days at -50 °C, the class it opens on, two decimals.
    const QString wetterort = QStringLiteral("97 Mein Wetter (D)");
    NeuerEintrag(kBefehlWetterdaten, CWetterDlg::kIdNeuerOrt, wetterort);
    const std::vector<SZeile> wetter = {
        {CWetterDlg::kIdTage, "3.5", 3.5},
        {CWetterDlg::kIdTage, "0", 0},
        {CWetterDlg::kIdTage, "250", 250},
        {CWetterDlg::kIdTage, "250.5", kAbgelehnt},
        {CWetterDlg::kIdTage, "1.000", kAbgelehnt},
        {CWetterDlg::kIdTage, "-1", kAbgelehnt},
        {CWetterDlg::kIdTage, "4,25", 4.25},
        {CWetterDlg::kIdTage, "1e308", kAbgelehnt},
        {CWetterDlg::kIdTage, "abc", kAbgelehnt},
        {CWetterDlg::kIdTage, "0,01", 0.01},
        {CWetterDlg::kIdTage, "0.001", kAbgelehnt},
    };
    const auto wetterDatei = [&](int) { return Listenwert(u"Wetterdaten", wetterort.toStdU16String(), 0); };
    SFenster wetterFenster = Fenster(kBefehlWetterdaten, CWetterDlg::kIdOrt, wetterort, wetterDatei);
    wetterFenster.bild = std::string("fields-weather") + (deutsch ? "-de" : "-en");
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(wetterFenster, wetter));

    // A soil type of the user's own, started from the library's first: conductivity and
    // specific heat with two decimals, the density whole.
    const QString bodenart = QStringLiteral("Mein Boden");
    NeuerEintrag(kBefehlBodenarten, CBodenartDlgEdit::kIdNeueArt, bodenart);
    using B = CBodenartDlgEdit;
    const std::vector<SZeile> art = {
        {B::kIdWaermeleitzahl, "2.3", 2.3},
        {B::kIdWaermeleitzahl, "0", kAbgelehnt},  // no soil insulates: the ground needs some conduction
        {B::kIdWaermeleitzahl, "0,1", 0.1},
        {B::kIdWaermeleitzahl, "10", 10},
        {B::kIdWaermeleitzahl, "10.01", kAbgelehnt},
        {B::kIdWaermeleitzahl, "0.09", kAbgelehnt},
        {B::kIdWaermeleitzahl, "1e308", kAbgelehnt},
        {B::kIdSpezWaerme, "2,35", 2.35},
        {B::kIdSpezWaerme, "0.1", 0.1},
        {B::kIdSpezWaerme, "10", 10},
        {B::kIdSpezWaerme, "10.01", kAbgelehnt},
        {B::kIdSpezWaerme, "0,09", kAbgelehnt},
        {B::kIdSpezWaerme, "1.000", kAbgelehnt},
        {B::kIdSpezWaerme, "abc", kAbgelehnt},
        {B::kIdDichte, "1.800", 1800},  // a group of thousands in a whole-number field
        {B::kIdDichte, "1,5", kAbgelehnt},  // a decimal typed into a whole-number field
        {B::kIdDichte, "1800.5", kAbgelehnt},
        {B::kIdDichte, "500", 500},
        {B::kIdDichte, "1e308", kAbgelehnt},
        {B::kIdDichte, "abc", kAbgelehnt},
        {B::kIdDichte, "499", kAbgelehnt},
        {B::kIdDichte, "5000", 5000},
        {B::kIdDichte, "5001", kAbgelehnt},
        {B::kIdDichte, "-2000", kAbgelehnt},
    };
    const auto artDatei = [&](int feld) {
        const char16_t* key = feld == B::kIdWaermeleitzahl ? u"Wärmeleitzahl"
                              : feld == B::kIdSpezWaerme   ? u"SpezWärme"
                                                           : u"Dichte";
        return Zahl(Eintrag(bodenart.toStdU16String(), key));
    };
    SFenster artFenster = Fenster(kBefehlBodenarten, B::kIdArt, bodenart, artDatei);
    artFenster.bild = std::string("fields-soil-type") + (deutsch ? "-de" : "-en");
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(artFenster, art));
}

TEST_F(FeldRegelnStandortNutzerTest, JedeZahlWirdWieGezeigtBehaltenOderMitEinerMeldungAbgelehnt) {
    Tabellen(false);
    EXPECT_EQ(BoxTexte().front(), u"Please enter a number between -30 and 50.\r\nDecimal places: at most 1.");
}

TEST_F(FeldRegelnStandortNutzerTest, AufDeutschIstDasKommaEinDezimalzeichen) {
    Tabellen(true);
    EXPECT_EQ(BoxTexte().front(), u"Bitte geben Sie eine Zahl zwischen -30 und 50 ein.\r\nNachkommastellen: höchstens 1.");
}

}  // namespace
