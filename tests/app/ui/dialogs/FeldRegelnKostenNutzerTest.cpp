// The economic comparison as a user types numbers into it: prices and efficiencies of the
// operating costs (kept with Re-calculate), the additional costs of a heating system (OK),
// the period, interest and price increase of the economics (Re-calculate) and the prices
// and lives of the investment (Save). Each value is kept exactly as the field shows it or
// refused at once with one box, the field back at what it showed; the project's record in
// the user database file holds what was kept, and the window opened again shows it. A
// period typed and not re-calculated is asked about on Close. In English and in German.
#include <gtest/gtest.h>

#include <QTabBar>

#include "app/base/VRMPropertySheet.h"
#include "app/doc/KelvoDoc.h"
#include "core/db/Global.h"
#include "dialogs/DlgInvKosten.h"
#include "dialogs/DlgZKosten.h"
#include "pages/BKVergleichPage.h"
#include "pages/HeizSystemPage.h"
#include "pages/WirtschaftPage.h"
#include "tests/app/ui/FeldTabelle.h"
#include "tests/app/ui/NurLesend.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

using namespace feldtabelle;
using BK = CBKVergleichPage;
using WI = CWirtschaftPage;
using ZK = CDlgZKosten;
using IK = CDlgInvKosten;
using platform::id::CANCEL;
using platform::id::NO;
using platform::id::OK;
using platform::id::YES;

constexpr int kKostenvergleich = 32855;
constexpr int kBetriebskosten = 0, kWirtschaft = 1, kHeizsysteme = 2;

void Klicke(QWidget& w, int id) {
    QWidget* knopf = ui::child(&w, id);
    ASSERT_NE(knopf, nullptr) << id;
    ASSERT_TRUE(knopf->isEnabled()) << id;
    uitest::click(*knopf, knopf->rect().center());
    uitest::processEvents();
}

void Seite(QDialog& sheet, int seite) {
    auto* tabs = sheet.findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    uitest::click(*tabs, tabs->tabRect(seite).center());
    uitest::processEvents();
    ASSERT_EQ(static_cast<CVRMPropertySheet&>(sheet).activeIndex(), seite);
}

class FeldRegelnKostenNutzerTest : public programmtest::ProgrammFixture {
  protected:
    // A project of the user's own that takes the components of a sample, as the project
    // page makes it, opened through File > Open project.
    CKelvoDoc& EigenesProjekt() {
        const CVRMString quelle = Projekt(u"ground probe monovalent");
        EXPECT_EQ(app->AddUniqueString(0, kName), 1);
        for (const char16_t* key : {u"Haus", u"WPumpe", u"WQuelle", u"Tarif", u"AnzahlWP"}) {
            CVRMString wert;
            IGlobal::ReadIniString(quelle, key, wert, u"");
            IGlobal::WriteIniString(kName, key, wert, 1);
        }
        return OeffneUeberMenu(kName);
    }

    // The comparison from the menu; `skript` works in the sheet and closes it.
    void Vergleiche(const std::function<void(QDialog&)>& skript) {
        uitest::dialogs().expectDialog({}, skript);
        QAction* befehl = Befehl(kKostenvergleich);
        ASSERT_TRUE(befehl && befehl->isEnabled());
        befehl->trigger();
        uitest::processEvents();
    }

    std::optional<std::u16string> Projektwert(const std::u16string& key) const { return Eintrag(kName, key); }

    // The operating-cost page: prices and efficiencies by position in "BKostenDaten".
    std::optional<double> BKDatei(int feld) const {
        for (int pos = 0; pos < 6; ++pos) {
            if (feld == BK::kIdPreis[static_cast<size_t>(pos)]) return ListenZahl(Projektwert(u"BKostenDaten"), 2 * pos);
            if (feld == BK::kIdWirkungsgrad[static_cast<size_t>(pos)])
                return ListenZahl(Projektwert(u"BKostenDaten"), 2 * pos + 1);
        }
        ADD_FAILURE() << feld;
        return std::nullopt;
    }
    // The comparison from the menu on its page `seite`, `zeile` run on it; the sheet closed.
    void AufSeite(int seite, const std::function<void(QDialog&)>& zeile) {
        Vergleiche([&](QDialog& sheet) {
            ASSERT_NO_FATAL_FAILURE(Seite(sheet, seite));
            zeile(sheet);
            if (sheet.isVisible()) Klicke(sheet, ui::kIdCancel);
        });
    }
    // The program ended and started again, the project opened through File > Open.
    void NeustartUndOeffne() {
        Neustart();
        OeffneUeberMenu(kName);
    }
    // A page of the sheet, kept with Re-calculate.
    SFenster Seitenfenster(int seite, int neuRechnen, std::function<std::optional<double>(int)> datei) {
        SFenster w;
        w.oeffne = [this, seite](const std::function<void(QWidget&)>& zeile) {
            AufSeite(seite, [&](QDialog& sheet) { zeile(sheet); });
        };
        w.speichere = [neuRechnen](QWidget& s, bool) { Klicke(s, neuRechnen); };
        w.datei = std::move(datei);
        w.neustart = [this] { NeustartUndOeffne(); };
        return w;
    }
    // A dialog that a button of a page of the sheet opens, kept with its first button.
    SFenster Dialogfenster(int seite, int knopf, std::function<std::optional<double>(int)> datei) {
        SFenster w;
        w.oeffne = [this, seite, knopf](const std::function<void(QWidget&)>& zeile) {
            AufSeite(seite, [&](QDialog& sheet) {
                uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
                    zeile(dlg);
                    if (dlg.isVisible()) Klicke(dlg, ui::kIdCancel);
                });
                Klicke(sheet, knopf);
            });
        };
        w.speichere = [](QWidget& dlg, bool) { Klicke(dlg, ui::kIdOk); };
        w.schliesse = [](QWidget& dlg) { Klicke(dlg, ui::kIdCancel); };
        w.datei = std::move(datei);
        w.neustart = [this] { NeustartUndOeffne(); };
        return w;
    }

    void Tabellen(bool deutsch);
    void Ergebnisse(bool deutsch);

    static constexpr const char16_t* kName = u"Haus Kruse";
};

void FeldRegelnKostenNutzerTest::Tabellen(bool deutsch) {
    Starte(deutsch);
    EigenesProjekt();
    // Operating costs: prices in Ct/kWh with two decimals, efficiencies 10 to 100 %.
    const std::vector<SZeile> betrieb = {
        {BK::kIdPreis[1], "9.5", 9.5},
        {BK::kIdPreis[1], "23,55", 23.55},  // the German price
        {BK::kIdPreis[1], "1.000", kAbgelehnt},  // a German thousand is never 1
        {BK::kIdPreis[1], "1,000", kAbgelehnt},
        {BK::kIdPreis[1], "0", 0},
        {BK::kIdPreis[1], "500", 500},
        {BK::kIdPreis[1], "500.01", kAbgelehnt},
        {BK::kIdPreis[1], "-20", kAbgelehnt},
        {BK::kIdPreis[1], "-0.01", kAbgelehnt},
        {BK::kIdPreis[1], "9.555", kAbgelehnt},
        {BK::kIdPreis[1], "abc", kAbgelehnt},
        {BK::kIdPreis[1], "1e308", kAbgelehnt},
        {BK::kIdPreis[0], "31,25", 31.25},
        {BK::kIdPreis[0], "x", kAbgelehnt},
        {BK::kIdPreis[2], "11,25", 11.25},  // each field at its place of the stored list
        {BK::kIdPreis[3], "7.5", 7.5},
        {BK::kIdPreis[4], "20", 20},
        {BK::kIdPreis[5], "33.33", 33.33},
        {BK::kIdWirkungsgrad[1], "88", 88},
        {BK::kIdWirkungsgrad[3], "95", 95},
        {BK::kIdWirkungsgrad[4], "99", 99},
        {BK::kIdWirkungsgrad[5], "98", 98},
        {BK::kIdWirkungsgrad[2], "10", 10},
        {BK::kIdWirkungsgrad[2], "100", 100},
        {BK::kIdWirkungsgrad[2], "9", kAbgelehnt},
        {BK::kIdWirkungsgrad[2], "101", kAbgelehnt},
        {BK::kIdWirkungsgrad[2], "85", 85},
        {BK::kIdWirkungsgrad[2], "8,5", kAbgelehnt},  // no decimals: never 85
        {BK::kIdWirkungsgrad[2], "85.5", kAbgelehnt},
        {BK::kIdWirkungsgrad[2], "1.000", kAbgelehnt},
        {BK::kIdWirkungsgrad[2], "abc", kAbgelehnt},
        {BK::kIdWirkungsgrad[2], "1e308", kAbgelehnt},
    };
    SFenster bk = Seitenfenster(kBetriebskosten, BK::kIdNeuRechnen, [this](int f) { return BKDatei(f); });
    bk.bild = std::string("fields-operating-costs") + (deutsch ? "-de" : "-en");
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(bk, betrieb));

    // Additional costs of oil, whole currency units per year.
    const std::vector<SZeile> zusatz = {
        {ZK::kIdWerte[0], "40", 40},
        {ZK::kIdWerte[0], "0", 0},
        {ZK::kIdWerte[0], "100000", 100000},
        {ZK::kIdWerte[0], "100001", kAbgelehnt},
        {ZK::kIdWerte[0], "-40", kAbgelehnt},
        {ZK::kIdWerte[0], "-1", kAbgelehnt},
        {ZK::kIdWerte[0], "x", kAbgelehnt},
        {ZK::kIdWerte[0], "2.5", kAbgelehnt},
        {ZK::kIdWerte[0], "1,5", kAbgelehnt},
        {ZK::kIdWerte[1], "10", 10},
        {ZK::kIdWerte[2], "20", 20},
        {ZK::kIdWerte[3], "30", 30},
        {ZK::kIdWerte[4], "50", 50},
        {ZK::kIdWerte[5], "1.250", 1250},
        {ZK::kIdWerte[5], "1e308", kAbgelehnt},
    };
    const auto zusatzDatei = [this](int feld) {
        for (int i = 0; i < 6; ++i)
            if (feld == ZK::kIdWerte[static_cast<size_t>(i)]) return ListenZahl(Projektwert(u"ZKostenOel"), i);
        return std::optional<double>();
    };
    SFenster zk = Dialogfenster(kBetriebskosten, BK::kIdZusatz[1], zusatzDatei);
    zk.bild = std::string("fields-additional-costs") + (deutsch ? "-de" : "-en");
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(zk, zusatz));

    // With every system switched off the economics say nothing of missing investments.
    AufSeite(kHeizsysteme, [](QDialog& sheet) {
        for (int id : CHeizSystemPage::kIdChecks) {
            QWidget* feld = ui::child(&sheet, id);
            uitest::click(*feld, {5, feld->height() / 2});
        }
        ASSERT_NO_FATAL_FAILURE(Seite(sheet, kWirtschaft));
    });

    // Economics: years, the interest rate with two decimals, the increase with one.
    const std::vector<SZeile> wirtschaft = {
        {WI::kIdJahre, "15", 15},
        {WI::kIdJahre, "1", 1},
        {WI::kIdJahre, "50", 50},
        {WI::kIdJahre, "0", kAbgelehnt},
        {WI::kIdJahre, "51", kAbgelehnt},
        {WI::kIdJahre, "-5", kAbgelehnt},
        {WI::kIdJahre, "25", 25},
        {WI::kIdJahre, "2.5", kAbgelehnt},
        {WI::kIdJahre, "1,5", kAbgelehnt},
        {WI::kIdJahre, "abc", kAbgelehnt},
        {WI::kIdJahre, "1e308", kAbgelehnt},
        {WI::kIdZins, "3,25", 3.25},
        {WI::kIdZins, "0", 0},
        {WI::kIdZins, "25", 25},
        {WI::kIdZins, "25.01", kAbgelehnt},
        {WI::kIdZins, "-0.01", kAbgelehnt},
        {WI::kIdZins, "3.255", kAbgelehnt},
        {WI::kIdZins, "1.000", kAbgelehnt},
        {WI::kIdZins, "1e308", kAbgelehnt},
        {WI::kIdZins, "x", kAbgelehnt},
        {WI::kIdSteigerung, "2.5", 2.5},
        {WI::kIdSteigerung, "0", 0},
        {WI::kIdSteigerung, "50", 50},
        {WI::kIdSteigerung, "50.1", kAbgelehnt},
        {WI::kIdSteigerung, "-1", kAbgelehnt},
        {WI::kIdSteigerung, "1e308", kAbgelehnt},
        {WI::kIdSteigerung, "abc", kAbgelehnt},
    };
    const auto wirtschaftDatei = [this](int feld) {
        const char16_t* key = feld == WI::kIdJahre ? u"VergleichJahre" : feld == WI::kIdZins ? u"Zinssatz" : u"Steigerung";
        return Zahl(Projektwert(key));
    };
    SFenster wi = Seitenfenster(kWirtschaft, WI::kIdNeuRechnen, wirtschaftDatei);
    wi.bild = std::string("fields-economics") + (deutsch ? "-de" : "-en");
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(wi, wirtschaft));

    // Investment: whole prices, lives of 0 (not given) to 100 years.
    const auto& p = IK::kIdPaare;
    const std::vector<SZeile> invest = {
        {p[2][0], "12000", 12000},
        {p[2][0], "12.500", 12500},
        {p[2][0], "0", 0},
        {p[2][0], "10000000", 10000000},
        {p[2][0], "10000001", kAbgelehnt},
        {p[2][0], "-1", kAbgelehnt},
        {p[2][0], "12000.5", kAbgelehnt},
        {p[2][0], "1,5", kAbgelehnt},
        {p[2][0], "abc", kAbgelehnt},
        {p[2][0], "1e308", kAbgelehnt},
        {p[2][1], "20", 20},
        {p[2][1], "0", 0},
        {p[2][1], "100", 100},
        {p[2][1], "101", kAbgelehnt},
        {p[2][1], "-1", kAbgelehnt},
        {p[2][1], "1.000", kAbgelehnt},
        {p[0][0], "8000", 8000},
        {p[0][1], "15", 15},
        {p[1][0], "500", 500},
        {p[1][1], "30", 30},
        {p[3][1], "abc", kAbgelehnt},
        {p[3][1], "2,5", kAbgelehnt},
        {p[3][1], "1e308", kAbgelehnt},
    };
    const auto investDatei = [this](int feld) {
        for (int i = 0; i < 14; ++i)
            for (int j = 0; j < 2; ++j)
                if (feld == IK::kIdPaare[static_cast<size_t>(i)][static_cast<size_t>(j)])
                    return ListenZahl(Projektwert(u"Wirtschaft"), 2 * i + j);
        return std::optional<double>();
    };
    SFenster ik = Dialogfenster(kWirtschaft, WI::kIdInvestDlg, investDatei);
    ik.bild = std::string("fields-investment") + (deutsch ? "-de" : "-en");
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(ik, invest));

    // Opened again, the pages show what the file holds.
    Vergleiche([&](QDialog& sheet) {
        EXPECT_EQ(Text(sheet, BK::kIdPreis[1]), QStringLiteral("500"));
        EXPECT_EQ(Text(sheet, BK::kIdPreis[0]), QStringLiteral("31.25"));
        EXPECT_EQ(Text(sheet, BK::kIdWirkungsgrad[2]), QStringLiteral("85"));
        ASSERT_NO_FATAL_FAILURE(Seite(sheet, kWirtschaft));
        EXPECT_EQ(Text(sheet, WI::kIdJahre), QStringLiteral("25"));
        EXPECT_EQ(Text(sheet, WI::kIdZins), QStringLiteral("25"));
        EXPECT_EQ(Text(sheet, WI::kIdSteigerung), QStringLiteral("50"));
        Klicke(sheet, ui::kIdCancel);
    });
}

TEST_F(FeldRegelnKostenNutzerTest, JedeZahlWirdWieGezeigtBehaltenOderMitEinerMeldungAbgelehnt) {
    Tabellen(false);
    EXPECT_EQ(BoxTexte().front(), u"Please enter a number between 0 and 500.\r\nDecimal places: at most 2.");
}

TEST_F(FeldRegelnKostenNutzerTest, AufDeutschIstDasKommaEinDezimalzeichen) {
    Tabellen(true);
    EXPECT_EQ(BoxTexte().front(), u"Bitte geben Sie eine Zahl zwischen 0 und 500 ein.\r\nNachkommastellen: höchstens 2.");
}

// The economics period typed and not re-calculated: Close asks. Yes keeps it, No drops it,
// Cancel stays with what was typed; Yes with a refused period keeps the sheet open with the
// refusal's box and the field as it was.
TEST_F(FeldRegelnKostenNutzerTest, SchliessenFragtNachEinemNichtGespeichertenZeitraum) {
    Starte();
    EigenesProjekt();
    // Every system switched off: the economics say nothing of missing investments.
    Vergleiche([&](QDialog& sheet) {
        ASSERT_NO_FATAL_FAILURE(Seite(sheet, kHeizsysteme));
        for (int id : CHeizSystemPage::kIdChecks) {
            QWidget* feld = ui::child(&sheet, id);
            uitest::click(*feld, {5, feld->height() / 2});
        }
        ASSERT_NO_FATAL_FAILURE(Seite(sheet, kWirtschaft));
        Klicke(sheet, ui::kIdCancel);
    });
    ASSERT_TRUE(BoxTexte().empty());
    const auto jahre = [this] { return Zahl(Projektwert(u"VergleichJahre")); };
    const auto schliesse = [&](const char* getippt, int antwort) {
        Vergleiche([&](QDialog& sheet) {
            ASSERT_NO_FATAL_FAILURE(Seite(sheet, kWirtschaft));
            Tippe(sheet, WI::kIdJahre, QString::fromUtf8(getippt));
            const std::size_t boxen = Boxen();
            uitest::dialogs().expectMessageBox(antwort);
            if (antwort == CANCEL) uitest::dialogs().expectMessageBox(NO);
            Klicke(sheet, ui::kIdCancel);
            if (antwort == CANCEL) {
                // Still open on the economics, with the entry.
                EXPECT_TRUE(sheet.isVisible());
                EXPECT_EQ(Text(sheet, WI::kIdJahre), QString::fromUtf8(getippt));
                Klicke(sheet, ui::kIdCancel);
            }
            EXPECT_EQ(Boxen(), boxen + (antwort == CANCEL ? 2 : 1));
        });
    };
    schliesse("15", YES);
    EXPECT_EQ(BoxTexte().front(), u"Save the changed reference period, rate of interest and increase of energy prices?");
    EXPECT_EQ(jahre(), 15);
    schliesse("30", NO);
    EXPECT_EQ(jahre(), 15);
    schliesse("40", CANCEL);
    EXPECT_EQ(jahre(), 15);

    Vergleiche([&](QDialog& sheet) {
        ASSERT_NO_FATAL_FAILURE(Seite(sheet, kWirtschaft));
        EXPECT_EQ(Text(sheet, WI::kIdJahre), QStringLiteral("15"));
        Tippe(sheet, WI::kIdJahre, QStringLiteral("99"));
        const std::size_t boxen = Boxen();
        uitest::dialogs().expectMessageBox(YES);
        uitest::dialogs().expectMessageBox(OK);
        Klicke(sheet, ui::kIdCancel);
        ASSERT_EQ(Boxen(), boxen + 2);
        EXPECT_EQ(BoxTexte().back(), u"Please enter an integer between 1 and 50.");
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(Text(sheet, WI::kIdJahre), QStringLiteral("15"));
        Klicke(sheet, ui::kIdCancel);  // nothing left unsaved: no question
        EXPECT_EQ(Boxen(), boxen + 2);
    });
    EXPECT_EQ(jahre(), 15);
}

// The heat of the year and the total costs of each system are results: each takes no typing
// and looks read-only.
void FeldRegelnKostenNutzerTest::Ergebnisse(bool deutsch) {
    Starte(deutsch);
    EigenesProjekt();
    Vergleiche([&](QDialog& sheet) {
        uitest::saveArtifact(sheet, std::string("operating-costs-results") + (deutsch ? "-de" : "-en"));
        nurlesend::PruefeFeld(sheet, BK::kIdJahresWaerme);
        for (int id : BK::kIdSumme) nurlesend::PruefeFeld(sheet, id);
        Klicke(sheet, ui::kIdCancel);
    });
}

TEST_F(FeldRegelnKostenNutzerTest, ErgebnisseSindNurLesendEnglisch) { Ergebnisse(false); }
TEST_F(FeldRegelnKostenNutzerTest, ErgebnisseSindNurLesendDeutsch) { Ergebnisse(true); }

}  // namespace
