// What the year shows of a plant beyond its limits, as a planner meets it on the copies of
// the samples: a house of 10000 kW on the ground-water sample's 16 kW unit shows what the
// unit gives in its hours and the rest as the gas boiler's, never more; a probe so deep
// that its ground would boil the brine is refused. Each result says all it has to say in one
// box, before its window or in place of it, and looking at results writes nothing.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/doc/AuswertDlgLogik.h"
#include "app/doc/ErgebnisBefehle.h"
#include "app/doc/KostenBefehle.h"
#include "core/value/VRMwerteListe.h"
#include "dialogs/ErgebnisGrafikBefehle.h"
#include "pages/HausPage.h"
#include "pages/SolarPage.h"
#include "platform/ui/QtMessageBoxPresenter.h"
#include "tests/support/Sprachmodul.h"
#include "tests/support/ui/UiTest.h"
#include "tests/app/ui/doc/FensterOderBox.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"

namespace {

using namespace auslegungtest;
using L = CAuswertDlgLogik;

constexpr std::u16string_view kLaufzeitJahr = u"greater than the annual available time";

class JahresGrenzenNutzerTest : public quellentest::QuellenSeitenFixture {
  protected:
    static double Zahl(QDialog& dlg, int id) {
        return QString::fromStdU16String(ui::childText(&dlg, id)).toDouble();
    }
    // The box as the planner sees it, under build/artifacts.
    static void Bild(const std::u16string& text, const std::string& name) {
        ui::QtMessageBoxPresenter presenter;
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            uitest::saveArtifact(d, name);
            static_cast<QMessageBox&>(d).button(QMessageBox::Ok)->click();
        });
        presenter.present({text, CResManager::getLangText(textid::kProduktCaption),
                           platform::mb::OK | platform::mb::ICONINFORMATION});
    }
    // The house's demand of the year as its months give it, kWh.
    double JahresBedarf() {
        double summe = 0.0;
        for (int m = 0; m < 12; ++m) summe += dokument->MomHeizbedarf(m, 0.0f, false) * 720.0;
        return summe;
    }
};

// The ground-water sample (a water/water unit of 15.5 kW at its design point, bivalent with
// a gas boiler, a tariff blocking 6 h a day) given a heat load of 10000 kW on Building data and saved. Before, the
// year ran the unit 1,500,343 h and drew 17,981,740 kWh from the well with 5,545,740 kWh of
// electricity (1,520,243 EUR), after three boxes. By hand now: a month leaves the unit
// 720 - 6 x 30 = 540 h; the nine heating months give 9 x 540 = 4860 h less their hot
// water's 197 h, 4663 h of heating, and with the summer's hot water the year runs
// 4663 + 272 = 4935 h of its 12 x 540 = 6480. At 10 °C water the unit gives at most
// 16.05 kW, so its heating heat, the well's energy plus its electricity, is at most
// 16.05 x 4662.7 = 74,836 kWh; the boiler gives the rest of the house's demand.
TEST_F(JahresGrenzenNutzerTest, AHouseFarBeyondTheUnitShowsWhatTheUnitGivesAndTheRestAsTheBoilers) {
    BeispielConf(u"ground water bivalent");
    CHausPage& haus = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
    {
        AlleBoxen boxen;
        Tippe(haus, CHausPage::kIdHeizlast, QStringLiteral("10000"));
        Verlasse(haus, CHausPage::kIdHeizlast);
        Druecke(haus, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(haus.m_modified, 0) << testing::PrintToString(boxen.texte);
        Druecke(haus, CEingabeSeite::kIdSchliessen);
    }
    const auto last = SatzEintrag(dokument->ProjektText(ID_Haus), CVRMwerteListe::getKey(ID_NormwaermeBedarf));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(QString::fromStdU16String(*last).toDouble(), 10000.0);
    const std::optional<std::string> vorher = Bytes();

    struct SJahr {
        double laufHeiz = 0, laufWW = 0, quelle = 0, strom = 0, zweiter = 0, quelleWW = 0, stromWW = 0;
    } j;
    const SGezeigt jahr = FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); },
                                    [&](QDialog& dlg) {
                                        j.laufHeiz = Zahl(dlg, L::kIdLaufHeiz);
                                        j.laufWW = Zahl(dlg, L::kIdLaufWW);
                                        j.quelle = Zahl(dlg, L::kIdQuelleHeiz);
                                        j.strom = Zahl(dlg, L::kIdStromHeiz);
                                        j.zweiter = Zahl(dlg, L::kIdZweiterHeiz);
                                        j.quelleWW = Zahl(dlg, L::kIdQuelleWW);
                                        j.stromWW = Zahl(dlg, L::kIdStromWW);
                                        uitest::saveArtifact(dlg, "year-beyond-the-unit");
                                    });
    ASSERT_EQ(jahr.fenster.size(), 1u);
    EXPECT_NEAR(j.laufHeiz, 4663.0, 1.0);
    EXPECT_NEAR(j.laufHeiz + j.laufWW, 4935.0, 1.0);
    // The unit's nominal 15.5 kW all year round give 15.5 x 8760 = 135,780 kWh: no year of
    // this unit, heating and hot water together, shows more heat than that.
    EXPECT_LE(j.quelle + j.strom + j.quelleWW + j.stromWW, 135780.0);
    EXPECT_LE(j.quelle + j.strom, 74836.0);
    EXPECT_GT(j.quelle + j.strom, 0.95 * 74836.0);
    // The window's figures are whole kWh: 2 kWh and 0.01 % of the boiler's.
    EXPECT_NEAR(j.zweiter, JahresBedarf() - (j.quelle + j.strom), 2.0 + 1e-4 * j.zweiter);

    // One box before the window: the design check, the running time beyond the year's hours
    // with what the unit leaves to the boiler, the option's 2000 h.
    ASSERT_EQ(jahr.boxen.size(), 1u) << testing::PrintToString(jahr.boxen);
    const std::vector<std::u16string> absaetze = Absaetze(jahr.boxen);
    ASSERT_EQ(absaetze.size(), 3u) << testing::PrintToString(absaetze);
    EXPECT_TRUE(absaetze[0].starts_with(u"Heat output of heat pump (15.5 kW)")) << testing::PrintToString(absaetze);
    EXPECT_NE(absaetze[1].find(kLaufzeitJahr), std::u16string::npos);
    CVRMString gekappt;
    gekappt.Format(8940u, 6480.0, CVRMString(u"Gas heating"));
    EXPECT_TRUE(absaetze[1].ends_with(u"\n" + std::u16string(gekappt))) << testing::PrintToString(absaetze);
    EXPECT_NE(absaetze[2].find(u"greater than 2000 hours"), std::u16string::npos);
    Bild(jahr.boxen[0], "year-beyond-the-unit-box");

    // Each other result: one box before its window, the year's without the option's hours;
    // the cost comparison adds the boiler's missing costs.
    const std::vector<std::u16string> ohneOption{jahr.boxen[0].substr(0, jahr.boxen[0].rfind(u"\n\n"))};
    const struct {
        const char* was;
        int befehl;
        bool kosten;
    } ergebnisse[] = {{"Building results", kBefehlHausErgebnisse, false},
                      {"Heat-source results", kBefehlQuellErgebnisse, false},
                      {"Cost comparison", kBefehlKostenvergleich, true},
                      {"VDI 4650", kBefehlVDI4650, false}};
    for (const auto& e : ergebnisse) {
        SCOPED_TRACE(e.was);
        const SGezeigt g = FuehreAus([&] { Befehl(e.befehl)->trigger(); });
        EXPECT_EQ(g.fenster.size(), 1u);
        ASSERT_EQ(g.boxen.size(), 1u) << testing::PrintToString(g.boxen);
        if (e.kosten) {
            EXPECT_TRUE(g.boxen[0].starts_with(ohneOption[0] + u"\n\nWhen using the bivalent mode"))
                << testing::PrintToString(g.boxen);
        } else {
            EXPECT_EQ(g.boxen, ohneOption);
        }
    }
    EXPECT_EQ(Bytes(), vorher) << "looking at results wrote the user database";

    // The new note in German, as the German program words it.
    for (const auto& modul : testsupport::AusgelieferteSprachModule()) {
        if (modul.tabelle == testsupport::EnglischesModul().tabelle) continue;
        ASSERT_TRUE(testsupport::LadeSprache(modul));
        CVRMString text;
        text.Format(8940u, 6480.0, CVRMString(u"Gasheizung"));
        Bild(text, "year-beyond-the-unit-box-de");
        testsupport::LadeSprache();
    }
}

// The solar sample given no heat load on Building data and saved: each result says what it
// has to say once, in one box, and opens its window of the hot water; the solar page's
// Calculate asks its question and runs the same year without a further box.
TEST_F(JahresGrenzenNutzerTest, NoHeatLoadSaysEachNoteOnceAndRunsTheYearAlike) {
    BeispielConf(u"ground probe solar");
    {
        AlleBoxen boxen;
        CHausPage& haus = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
        Tippe(haus, CHausPage::kIdHeizlast, QStringLiteral("0"));
        Verlasse(haus, CHausPage::kIdHeizlast);
        Druecke(haus, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(haus.m_modified, 0) << testing::PrintToString(boxen.texte);
        Druecke(haus, CEingabeSeite::kIdSchliessen);
    }
    ASSERT_TRUE(dokument->Haus().HatKeineHeizlast());

    // The sample's plant feeds the ground more than a heat pump of hot water only draws.
    CVRMString mehrEinspeisung;
    mehrEinspeisung.LoadStringW(3815);
    const std::vector<std::u16string> notiz{mehrEinspeisung};
    for (const auto& [was, befehl] : {std::pair{"Yearly results", kBefehlJahresergebnisse},
                                      std::pair{"Building results", kBefehlHausErgebnisse},
                                      std::pair{"Heat-source results", kBefehlQuellErgebnisse}}) {
        SCOPED_TRACE(was);
        const SGezeigt g = FuehreAus([&, befehl = befehl] { Befehl(befehl)->trigger(); });
        EXPECT_EQ(g.fenster.size(), 1u);
        EXPECT_EQ(g.boxen, notiz);
    }
    uitest::dialogs().expectMessageBox(platform::id::YES);
    const size_t vorher = BoxTexte().size();
    Druecke(Zeige<CSolarPage>(CKelvoDoc::kSolarSeite), CSolarPage::kIdBerechnen);
    uitest::processEvents();
    const auto alle = BoxTexte();
    EXPECT_EQ(std::vector<std::u16string>(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end()),
              std::vector<std::u16string>{Sprachtext(3764)})
        << "asked, then run";
}

// The probe sample at Kassel given probes of 100000 m on Heat source data (1) and saved.
// Before, every result showed a year of brine at 3011 °C (a COP of 7.48 from the unit's
// warmest data). By hand: the ground along a probe of L m is about Kassel's mean month,
// 9.8 °C, + 3 K per 100 m: 9.8 + 3 x 1000 = 3009 °C, far beyond the 100 °C at which the
// brine boils. Every result, and the design test, refuses in one box naming the depth, the
// ground's temperature and the limit, and opens no window.
TEST_F(JahresGrenzenNutzerTest, AProbeWhoseGroundWouldBoilTheBrineIsRefusedByEveryResult) {
    BeispielConf(u"ground probe monovalent");
    {
        AlleBoxen boxen;  // what Save says of such a probe is the page's own matter
        CWQ1Page& seite = Seite1();
        Tippe(seite, CWQ1Page::kIdLaenge, QStringLiteral("100000"));
        Verlasse(seite, CWQ1Page::kIdLaenge);
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(seite.m_modified, 0) << testing::PrintToString(boxen.texte);
    }
    ASSERT_EQ(SatzEintrag(Quelle(), CVRMwerteListe::getKey(ID_WQuelleLaenge)), std::optional<std::u16string>(u"100000"));
    const std::optional<std::string> vorher = Bytes();

    CVRMString grund;
    grund.Format(8941u, 100000u, 3009.0, 100.0);
    const struct {
        const char* was;
        std::function<void()> tue;
    } richter[] = {
        {"Test design", [&] { Druecke(Seite1(), CWQ1Page::kIdTesten); }},
        {"Yearly results", [&] { Befehl(kBefehlJahresergebnisse)->trigger(); }},
        {"Building results", [&] { Befehl(kBefehlHausErgebnisse)->trigger(); }},
        {"Heat-source results", [&] { Befehl(kBefehlQuellErgebnisse)->trigger(); }},
        {"Cost comparison", [&] { Befehl(kBefehlKostenvergleich)->trigger(); }},
        {"VDI 4650", [&] { Befehl(kBefehlVDI4650)->trigger(); }},
    };
    for (const auto& r : richter) {
        SCOPED_TRACE(r.was);
        const SGezeigt g = FuehreAus(r.tue);
        EXPECT_TRUE(g.fenster.empty()) << testing::PrintToString(g.fenster);
        ASSERT_EQ(g.boxen.size(), 1u) << testing::PrintToString(g.boxen);
        EXPECT_TRUE(g.boxen[0].starts_with(std::u16string(grund) + u"\n\n")) << testing::PrintToString(g.boxen);
        PruefePlanerWorte(g, {});
        if (std::string(r.was) == "Yearly results") Bild(g.boxen[0], "probe-ground-boils-box");
    }
    EXPECT_EQ(Bytes(), vorher) << "the judges wrote the user database";
}

}  // namespace
