// The cost comparison in the running program: a user opens a project of his own through
// File > Open project, runs the cost comparison from the button bar, reads the operating
// costs, changes a price and the additional costs of oil, looks at the chart, unticks gas
// on the heating-systems page, enters investment costs on the economics page and closes;
// the user database holds what he entered. Beside it: refused entries, library projects,
// the report pictures written hidden, and the German page.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>

#include "app/base/VRMPropertySheet.h"
#include "app/doc/KelvoDoc.h"
#include "app/frame/MainFrame.h"
#include "controls/chart/HMXChart.h"
#include "core/db/Global.h"
#include "dialogs/DlgBKGrafik.h"
#include "dialogs/DlgInvKosten.h"
#include "dialogs/DlgWiGrafik.h"
#include "dialogs/DlgZKosten.h"
#include "dialogs/KostenGrafik.h"
#include "dialogs/ProjektDlg.h"
#include "model/app/OptionIds.h"
#include "pages/BKVergleichPage.h"
#include "pages/HeizSystemPage.h"
#include "pages/WirtschaftPage.h"
#include "platform/ui/Menu.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

using programmtest::ProgrammFixture;
using BK = CBKVergleichPage;
using WI = CWirtschaftPage;
constexpr int kKostenvergleich = 32855;

QString Text(QWidget& w, int id) { return QString::fromStdU16String(ui::childText(&w, id)); }
uint32_t Zahl(QWidget& w, int id) { return Text(w, id).toUInt(); }

// menge x the decimal price shown / teiler, cut to whole units, in whole numbers: the
// costs are the decimal product of the price as the user reads it ("4.1", not 4.0999999).
uint32_t DezimaleKosten(uint64_t menge, const QString& preis, uint64_t teiler) {
    const qsizetype punkt = preis.indexOf(u'.');
    const QString nachkomma = punkt < 0 ? QString() : preis.mid(punkt + 1);
    uint64_t nenner = teiler;
    for (qsizetype i = 0; i < nachkomma.size(); ++i) nenner *= 10;
    const uint64_t ziffern = (punkt < 0 ? preis : preis.left(punkt) + nachkomma).toULongLong();
    return static_cast<uint32_t>(menge * ziffern / nenner);
}

void Tippe(QWidget& w, int id, const QString& text) {
    auto* feld = qobject_cast<QLineEdit*>(ui::child(&w, id));
    ASSERT_NE(feld, nullptr) << id;
    feld->selectAll();
    uitest::type(*feld, text);
}

void Klicke(QWidget& w, int id) {
    QWidget* knopf = ui::child(&w, id);
    ASSERT_NE(knopf, nullptr) << id;
    ASSERT_TRUE(knopf->isEnabled()) << id;
    uitest::click(*knopf, {5, 5});
    uitest::processEvents();
}

QTabBar& Tabs(QDialog& sheet) { return *sheet.findChild<QTabBar*>(); }

class KostenVergleichTest : public ProgrammFixture {
  protected:
    // A project of the user database that links the sample project's components.
    CVRMString EigenesProjekt(const CVRMString& name, std::u16string_view beispiel) {
        const CVRMString quelle = Projekt(beispiel);
        EXPECT_EQ(app->AddUniqueString(0, name), 1);
        for (const char16_t* key : {u"Haus", u"WPumpe", u"WQuelle", u"Tarif", u"AnzahlWP"}) {
            CVRMString wert;
            IGlobal::ReadIniString(quelle, key, wert, u"");
            IGlobal::WriteIniString(name, key, wert, 1);
        }
        return name;
    }
    // The cost comparison from the menu; `skript` works in the sheet and closes it.
    void Vergleiche(CKelvoDoc& doc, const std::function<void(QDialog&)>& skript) {
        uitest::dialogs().expectDialog(u"Economic comparisons - " + doc.GetPathName(), skript);
        QAction* befehl = Befehl(kKostenvergleich);
        ASSERT_NE(befehl, nullptr);
        ASSERT_TRUE(befehl->isEnabled());
        befehl->trigger();
        uitest::processEvents();
    }
    static BK& BKSeite(QDialog& sheet) {
        return *dynamic_cast<BK*>(static_cast<CVRMPropertySheet&>(sheet).page(0));
    }
    // What the operating-cost page must show: the costs of the conventional systems from
    // the demand it shows and the prices and efficiencies in its fields, and the pumps.
    static void PruefeBetriebskosten(QDialog& sheet) {
        BK& seite = BKSeite(sheet);
        const CBKVergleichRechnung& r = seite.Rechnung();
        const uint32_t waerme = Zahl(sheet, BK::kIdJahresWaerme);
        ASSERT_GT(waerme, 1000u);
        const QString p0 = Text(sheet, BK::kIdPreis[0]);
        const uint32_t a = DezimaleKosten(r.umwaelzEnergie, p0, 100);
        const uint32_t b = DezimaleKosten(r.daten.hilfsEnergie, p0, 100);
        for (size_t pos = 1; pos < 6; ++pos) {
            const uint32_t eta = Zahl(sheet, BK::kIdWirkungsgrad[pos]);
            const uint32_t energie = DezimaleKosten(waerme, Text(sheet, BK::kIdPreis[pos]), eta);
            const uint32_t zusatz = Text(sheet, BK::kIdZusatz[pos]).toUInt();
            EXPECT_EQ(Zahl(sheet, BK::kIdSumme[pos]), energie + zusatz + b + (pos <= 3 ? a : 0))
                << pos;
        }
        EXPECT_EQ(Zahl(sheet, BK::kIdSumme[0]),
                  r.daten.wpKosten + Text(sheet, BK::kIdZusatz[0]).toUInt());
    }
};

TEST_F(KostenVergleichTest, NutzerVergleichtBetriebskostenUndWirtschaftlichkeit) {
    Starte();
    auto& d = uitest::dialogs();
    CKelvoDoc& doc = OeffneUeberMenu(EigenesProjekt(u"Haus Meier", u"ground probe monovalent"));
    Vergleiche(doc, [&](QDialog& sheet) {
        EXPECT_FALSE(ui::child(&sheet, 1)->isVisible()) << "no OK button";
        EXPECT_EQ(Text(sheet, 2), QStringLiteral("Close"));
        BK& seite = BKSeite(sheet);
        EXPECT_GT(seite.Rechnung().daten.wpKosten, 0u);
        PruefeBetriebskosten(sheet);
        EXPECT_FALSE(ui::child(&sheet, BK::kIdNeuRechnen)->isEnabled());

        // A dearer oil: the oil total follows once re-calculated.
        const uint32_t oelVorher = Zahl(sheet, BK::kIdSumme[1]);
        Tippe(sheet, BK::kIdPreis[1], QStringLiteral("9.5"));
        Klicke(sheet, BK::kIdNeuRechnen);
        EXPECT_GT(Zahl(sheet, BK::kIdSumme[1]), oelVorher);
        PruefeBetriebskosten(sheet);

        // The oil's additional costs: a refused entry keeps the dialog open.
        d.expectDialog(u"Additional costs per year for Oil heating", [&](QDialog& dlg) {
            EXPECT_EQ(Text(dlg, CDlgZKosten::kIdGruppe), QStringLiteral(" Additional costs per year in EUR "));
            Tippe(dlg, CDlgZKosten::kIdWerte[0], QStringLiteral("x"));
            d.expectMessageBox(1);  // "Please enter an integer between 0 and 100000."
            uitest::click(*ui::child(&dlg, 1), {5, 5});
            uitest::processEvents();
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(Text(dlg, CDlgZKosten::kIdWerte[0]), QStringLiteral("0")) << "back at what it held";
            Tippe(dlg, CDlgZKosten::kIdWerte[0], QStringLiteral("40"));
            Tippe(dlg, CDlgZKosten::kIdWerte[5], QStringLiteral("25"));
            uitest::saveArtifact(dlg, "additional-costs");
            uitest::click(*ui::child(&dlg, 1), {5, 5});
        });
        Klicke(sheet, BK::kIdZusatz[1]);
        EXPECT_EQ(Text(sheet, BK::kIdZusatz[1]).toUInt(), seite.Rechnung().zusatzSumme[1]);
        PruefeBetriebskosten(sheet);
        uitest::saveArtifact(sheet, "page-costs");
        // The bars stand in proportion to the totals.
        auto* oelBalken = qobject_cast<QProgressBar*>(ui::child(&sheet, BK::kIdBalken[1]));
        EXPECT_EQ(oelBalken->value(), static_cast<int>(Zahl(sheet, BK::kIdSumme[1])));
        EXPECT_EQ(oelBalken->maximum(), static_cast<int>(seite.Rechnung().BalkenMax()));

        d.expectDialog(doc.GetPathName(), [&](QDialog& dlg) {
            CHMXChart* chart = static_cast<CDlgBKGrafik&>(dlg).Chart();
            ASSERT_NE(chart, nullptr);
            EXPECT_EQ(chart->GetDatasetSize(0), 6);
            double oel = 0;
            chart->GetData(0, 1, oel);
            EXPECT_EQ(oel, Zahl(sheet, BK::kIdSumme[1]));
            uitest::saveArtifact(dlg, "costs-chart");
            dlg.reject();
        });
        Klicke(sheet, BK::kIdGrafik);

        // Heating systems: gas is left out.
        Tabs(sheet).setCurrentIndex(2);
        uitest::processEvents();
        auto* gas = ui::child(&sheet, CHeizSystemPage::kIdChecks[2]);
        uitest::click(*gas, {5, 5});
        uitest::processEvents();
        uitest::saveArtifact(sheet, "page-heating-systems");

        // Economics: no investment costs yet, all five systems switched on are named once.
        d.expectMessageBox(1);
        Tabs(sheet).setCurrentIndex(1);
        uitest::processEvents();
        ASSERT_FALSE(BoxTexte().empty());
        EXPECT_EQ(BoxTexte().back(),
                  u"Not all of the investment costs are provided for 'Heat pump, Oil heating, Wood "
                  u"heating, Night storage heater, Electric (direct)'.");
        EXPECT_EQ(Text(sheet, WI::kIdSumme[2]), QStringLiteral("--"));
        EXPECT_EQ(Text(sheet, WI::kIdBetrieb[2]), QStringLiteral("--"));

        // Prices and lifetimes of the heat pump and the oil heating.
        d.expectDialog(u"Costs of investment and lifetimes", [&](QDialog& dlg) {
            const auto& p = CDlgInvKosten::kIdPaare;
            for (auto [paar, preis, jahre] : {std::tuple{2, "12000", "20"}, {1, "8000", "50"},
                                              {3, "6000", "20"}, {4, "2000", "25"}}) {
                Tippe(dlg, p[static_cast<size_t>(paar)][0], QString::fromLatin1(preis));
                Tippe(dlg, p[static_cast<size_t>(paar)][1], QString::fromLatin1(jahre));
            }
            EXPECT_FALSE(ui::child(&dlg, p[13][0])->isEnabled()) << "monovalent";
            uitest::saveArtifact(dlg, "investment");
            uitest::click(*ui::child(&dlg, 1), {5, 5});
        });
        d.expectMessageBox(1);  // still incomplete: the three others
        Klicke(sheet, WI::kIdInvestDlg);
        EXPECT_EQ(BoxTexte().back(),
                  u"Not all of the investment costs are provided for 'Wood heating, Night storage "
                  u"heater, Electric (direct)'.");
        // Heat pump over the project's 20 years at 6 %: a = 0.06 x 1.06^20 / (1.06^20 - 1)
        // = 0.0871846; 20 x a x (12000 / 20 + 8000 / 50) = 1325.2.
        EXPECT_EQ(Text(sheet, WI::kIdJahre), QStringLiteral("20"));
        EXPECT_EQ(Text(sheet, WI::kIdZins), QStringLiteral("6"));
        EXPECT_EQ(Zahl(sheet, WI::kIdInvest[0]), 1325u);
        const uint32_t summe = Zahl(sheet, WI::kIdBetrieb[0]) + Zahl(sheet, WI::kIdInvest[0]) +
                               Zahl(sheet, WI::kIdWartung[0]);
        EXPECT_EQ(Zahl(sheet, WI::kIdSumme[0]), summe);
        uitest::saveArtifact(sheet, "page-economics");

        d.expectDialog(doc.GetPathName(), [&](QDialog& dlg) {
            CHMXChart* chart = static_cast<CDlgWiGrafik&>(dlg).Chart();
            ASSERT_NE(chart, nullptr);
            EXPECT_EQ(chart->GetDatasetSize(2), 5) << "gas is not drawn";
            double gesamt = 0;
            chart->GetData(2, 0, gesamt);
            EXPECT_EQ(gesamt, summe);
            uitest::saveArtifact(dlg, "economics-chart");
            dlg.reject();
        });
        Klicke(sheet, WI::kIdGrafik);
        Klicke(sheet, 2);
    });
    EXPECT_EQ(Eintrag(u"Haus Meier", u"HeizsystemJN"), std::optional<std::u16string>(u"110111"));
    const auto preise = Eintrag(u"Haus Meier", u"BKostenDaten");
    ASSERT_TRUE(preise.has_value());
    EXPECT_NE(preise->find(u"#9.50#"), std::u16string::npos) << std::string(preise->begin(), preise->end());
    EXPECT_EQ(Eintrag(u"Haus Meier", u"ZKostenOel").value_or(u"").substr(0, 3), u"40#");
    const auto invest = Eintrag(u"Haus Meier", u"Wirtschaft");
    ASSERT_TRUE(invest.has_value());
    EXPECT_EQ(invest->substr(0, 22), u"0#30#8000#50#12000#20#");
}

// Refused entries: an efficiency outside 10..100 leaves the totals, 10 and 100 count.
// A typed decimal price gives the decimal product of the demand shown: kept as a float and
// cut, 4.1 ct was 4.0999999 and 10 000 kWh at 100 % came to 409 instead of 410. A price
// with two decimals is stored with both: 27.85 came back as 27.9 and the totals shifted.
TEST_F(KostenVergleichTest, DezimalePreiseVerlierenKeineEinheit) {
    Starte();
    CKelvoDoc& doc = OeffneUeberMenu(EigenesProjekt(u"Haus Weber", u"ground probe monovalent"));
    std::array<uint32_t, 6> summen{};
    Vergleiche(doc, [&](QDialog& sheet) {
        for (const char* preis : {"4.1", "8.7", "6.6", "11.4", "27.85"}) {
            SCOPED_TRACE(preis);
            for (size_t pos = 0; pos < 6; ++pos)
                Tippe(sheet, BK::kIdPreis[pos], QString::fromLatin1(preis));
            Klicke(sheet, BK::kIdNeuRechnen);
            EXPECT_TRUE(BoxTexte().empty());
            PruefeBetriebskosten(sheet);
        }
        for (size_t pos = 0; pos < 6; ++pos) summen[pos] = Zahl(sheet, BK::kIdSumme[pos]);
        Klicke(sheet, 2);
    });
    const auto preise = Eintrag(u"Haus Weber", u"BKostenDaten");
    ASSERT_TRUE(preise.has_value());
    EXPECT_EQ(preise->rfind(u"27.85#", 0), 0u) << QString::fromStdU16String(*preise).toStdString();
    // Opened again: the page shows the stored prices and the totals they gave.
    Vergleiche(doc, [&](QDialog& sheet) {
        for (size_t pos = 0; pos < 6; ++pos) {
            EXPECT_EQ(Text(sheet, BK::kIdPreis[pos]), QStringLiteral("27.85")) << pos;
            EXPECT_EQ(Zahl(sheet, BK::kIdSumme[pos]), summen[pos]) << pos;
        }
        Klicke(sheet, 2);
    });
}

TEST_F(KostenVergleichTest, WirkungsgradAusserhalbWirdAbgelehnt) {
    Starte();
    auto& d = uitest::dialogs();
    CKelvoDoc& doc = OeffneUeberMenu(EigenesProjekt(u"Haus Huber", u"ground probe monovalent"));
    Vergleiche(doc, [&](QDialog& sheet) {
        struct SFall {
            const char* eingabe;
            bool angenommen;
        };
        for (const SFall& f : {SFall{"9", false}, {"101", false}, {"10", true}, {"100", true}}) {
            SCOPED_TRACE(f.eingabe);
            const uint32_t vorher = Zahl(sheet, BK::kIdSumme[2]);
            const size_t boxen = BoxTexte().size();
            if (!f.angenommen) d.expectMessageBox(1);
            Tippe(sheet, BK::kIdWirkungsgrad[2], QString::fromLatin1(f.eingabe));
            Klicke(sheet, BK::kIdNeuRechnen);
            if (f.angenommen) {
                EXPECT_EQ(BoxTexte().size(), boxen);
                EXPECT_EQ(BKSeite(sheet).Rechnung().wirkungsgrad[2], QString::fromLatin1(f.eingabe).toUInt());
                PruefeBetriebskosten(sheet);
            } else {
                ASSERT_EQ(BoxTexte().size(), boxen + 1);
                EXPECT_EQ(BoxTexte().back(), u"Please enter an integer between 10 and 100.");
                EXPECT_EQ(Zahl(sheet, BK::kIdSumme[2]), vorher);
            }
        }
        Klicke(sheet, 2);
    });
    const auto preise = Eintrag(u"Haus Huber", u"BKostenDaten");
    ASSERT_TRUE(preise.has_value());
    EXPECT_NE(preise->find(u"#100#"), std::u16string::npos);
}

// A library project: edited prices count on the page, but nothing reaches the database,
// and neither its additional costs nor its investment costs can be opened.
TEST_F(KostenVergleichTest, BibliotheksprojektRechnetOhneZuSchreiben) {
    Starte();
    CKelvoDoc& doc = OeffneUeberMenu(Projekt(u"ground probe monovalent"));
    Vergleiche(doc, [&](QDialog& sheet) {
        EXPECT_FALSE(ui::child(&sheet, BK::kIdZusatz[1])->isEnabled());
        const uint32_t vorher = Zahl(sheet, BK::kIdSumme[1]);
        Tippe(sheet, BK::kIdPreis[1], QStringLiteral("20"));
        Klicke(sheet, BK::kIdNeuRechnen);
        EXPECT_GT(Zahl(sheet, BK::kIdSumme[1]), vorher);
        PruefeBetriebskosten(sheet);
        uitest::dialogs().expectMessageBox(1);  // no investment costs
        Tabs(sheet).setCurrentIndex(1);
        uitest::processEvents();
        EXPECT_FALSE(ui::child(&sheet, WI::kIdInvestDlg)->isEnabled());
        Klicke(sheet, 2);
    });
    EXPECT_EQ(Eintrag(doc.GetPathName(), u"BKostenDaten"), std::nullopt);
    EXPECT_EQ(Eintrag(doc.GetPathName(), u"Wirtschaft"), std::nullopt);
}

// A sample's prices typed and recalculated hold for the session as its heating systems do:
// the sheet opened again shows them and the totals they gave, and the user database file
// is never written.
TEST_F(KostenVergleichTest, BeispielPreiseGeltenFuerDieSitzung) {
    Starte();
    CKelvoDoc& doc = OeffneUeberMenu(Projekt(u"ground probe monovalent"));
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    const std::optional<testsupport::FileStamp> stand = testsupport::StampOf(datei);
    struct SPreis {
        size_t pos;
        QString preis;
    };
    const SPreis preise[] = {{1, QStringLiteral("20")}, {2, QStringLiteral("15.5")}};
    std::array<uint32_t, 6> summen{};
    Vergleiche(doc, [&](QDialog& sheet) {
        for (const SPreis& p : preise) Tippe(sheet, BK::kIdPreis[p.pos], p.preis);
        Klicke(sheet, BK::kIdNeuRechnen);
        PruefeBetriebskosten(sheet);
        for (size_t pos = 0; pos < summen.size(); ++pos) summen[pos] = Zahl(sheet, BK::kIdSumme[pos]);
        Klicke(sheet, 2);
    });
    Vergleiche(doc, [&](QDialog& sheet) {
        for (const SPreis& p : preise) EXPECT_EQ(Text(sheet, BK::kIdPreis[p.pos]).toDouble(), p.preis.toDouble()) << p.pos;
        for (size_t pos = 0; pos < summen.size(); ++pos) EXPECT_EQ(Zahl(sheet, BK::kIdSumme[pos]), summen[pos]) << pos;
        Klicke(sheet, 2);
    });
    EXPECT_EQ(testsupport::StampOf(datei), stand) << "the sample's prices were written";
    EXPECT_EQ(Eintrag(doc.GetPathName(), u"BKostenDaten"), std::nullopt);
}

// Every shipped sample: a look at its heating systems and Close say nothing and write
// nothing, as the other two pages of a library project do. A bivalent sample's note on
// the missing additional costs of its boiler is the only box.
TEST_F(KostenVergleichTest, BeispielHeizsystemeSchliessenOhneMeldung) {
    Starte();
    const std::pair<const char16_t*, bool> beispiele[] = {{u"ground probe monovalent", false},
                                                          {u"air monoenergetic", false},
                                                          {u"ground water bivalent", true},
                                                          {u"ground probe solar", false}};
    for (const auto& [beispiel, bivalent] : beispiele) {
        SCOPED_TRACE(QString::fromStdU16String(beispiel).toStdString());
        CKelvoDoc& doc = OeffneUeberMenu(Projekt(beispiel));
        const std::size_t vorher = BoxTexte().size();
        if (bivalent) uitest::dialogs().expectMessageBox(1);
        Vergleiche(doc, [&](QDialog& sheet) {
            Tabs(sheet).setCurrentIndex(2);
            uitest::processEvents();
            ASSERT_NE(ui::child(&sheet, CHeizSystemPage::kIdChecks[2]), nullptr);
            Klicke(sheet, 2);
        });
        const std::vector<std::u16string> alle = BoxTexte();
        const std::vector<std::u16string> boxen(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end());
        ASSERT_EQ(boxen.size(), bivalent ? 1u : 0u);
        if (bivalent) EXPECT_NE(boxen[0].find(u"no additional costs are provided"), std::u16string::npos);
        EXPECT_EQ(Eintrag(doc.GetPathName(), u"HeizsystemJN"), std::nullopt);
    }
}

// A sample's heating systems unticked hold for the results of the session, as in a project
// of the user's: the economics page's box, its table and its chart leave oil and gas out,
// and nothing reaches the user database file.
TEST_F(KostenVergleichTest, BeispielHeizsystemeGeltenFuerDieErgebnisse) {
    Starte();
    auto& d = uitest::dialogs();
    CKelvoDoc& doc = OeffneUeberMenu(Projekt(u"ground probe monovalent"));
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    const std::optional<testsupport::FileStamp> stand = testsupport::StampOf(datei);
    Vergleiche(doc, [&](QDialog& sheet) {
        Tabs(sheet).setCurrentIndex(2);
        uitest::processEvents();
        for (size_t pos : {1u, 2u}) uitest::click(*ui::child(&sheet, CHeizSystemPage::kIdChecks[pos]), {5, 5});
        uitest::processEvents();
        d.expectMessageBox(1);  // no investment costs
        Tabs(sheet).setCurrentIndex(1);
        uitest::processEvents();
        ASSERT_FALSE(BoxTexte().empty());
        EXPECT_EQ(BoxTexte().back(),
                  u"Not all of the investment costs are provided for 'Heat pump, Wood heating, "
                  u"Night storage heater, Electric (direct)'.");
        for (size_t pos : {1u, 2u}) {
            EXPECT_EQ(Text(sheet, WI::kIdSumme[pos]), QStringLiteral("--")) << pos;
            EXPECT_EQ(Text(sheet, WI::kIdBetrieb[pos]), QStringLiteral("--")) << pos;
        }
        EXPECT_GT(Zahl(sheet, WI::kIdBetrieb[0]), 0u);
        d.expectDialog(doc.GetPathName(), [&](QDialog& dlg) {
            CHMXChart* chart = static_cast<CDlgWiGrafik&>(dlg).Chart();
            ASSERT_NE(chart, nullptr);
            EXPECT_EQ(chart->GetDatasetSize(0), 4) << "oil and gas are not drawn";
            dlg.reject();
        });
        Klicke(sheet, WI::kIdGrafik);
        Klicke(sheet, 2);
    });
    EXPECT_EQ(testsupport::StampOf(datei), stand) << "the sample's choice was written";
    EXPECT_EQ(Eintrag(doc.GetPathName(), u"HeizsystemJN"), std::nullopt);
}

// The report pictures: the sheet built hidden writes the chart of the operating costs or
// of the economics under the picture base; the files are readable pictures of the charts.
TEST_F(KostenVergleichTest, BerichtsbilderVersteckt) {
    Starte();
    auto& d = uitest::dialogs();
    CKelvoDoc& doc = OeffneUeberMenu(Projekt(u"ground probe monovalent"));
    const std::string basis = (ordner.path() / "bericht").string();
    struct SFall {
        int modus;
        const char16_t* name;
    };
    for (const SFall& f : {SFall{1, u"bericht_picV.bmp"}, {2, u"bericht_picW.bmp"}}) {
        SCOPED_TRACE(f.modus);
        // The economics page, always activated, tells of the missing investment costs: the
        // report run keeps the box closed behind its wait window.
        d.expectMessageBox(1);
        CVRMString bild1 = CVRMString::fromUtf8(basis), bild2;
        EXPECT_EQ(doc.InitWirtschaftPages(bild1, bild2, f.modus), 1);
        EXPECT_EQ(bild2, f.name);
        QImage bild(QString::fromStdU16String((ordner.path() / std::u16string(f.name)).u16string()));
        ASSERT_FALSE(bild.isNull());
        EXPECT_GT(bild.width(), 300);
        // Red bars (the running costs) on white.
        bool rot = false;
        for (int y = 0; y < bild.height() && !rot; ++y)
            for (int x = 0; x < bild.width() && !rot; ++x) rot = bild.pixel(x, y) == qRgb(255, 0, 0);
        EXPECT_TRUE(rot);
    }
}

// The chart dialogs alone: systems switched off are not drawn, the own name is cut after
// 8 characters, another caption writes the second economics picture.
TEST_F(KostenVergleichTest, KostenGrafiken) {
    Starte();
    app->OpenDocumentFile(Projekt(u"ground probe monovalent"));
    IKelvoOptionen& optionen = app->GetOptionsManager();
    struct SFall {
        const char16_t* name;
        const char16_t* label;
    };
    for (const SFall& f : {SFall{u"Pellets8", u"Pellets8"}, {u"Pelletofen", u"Pelletof."}}) {
        const CVRMString name(f.name);
        optionen.SetStringWert(OPT_NAME_ZET, &name);
        CDlgBKGrafik dlg({100, 200, 300, 400, 500, 600}, {1, 0, 1, 1, 0, 0}, 50);
        CHMXChart* chart = dlg.Chart();
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->GetDatasetSize(0), 3);
        CVRMString label;
        chart->GetXScaleLabel(2, label);
        EXPECT_EQ(label, f.label);
        double wp = 0;
        chart->GetData(0, 0, wp);
        EXPECT_EQ(wp, 150.0) << "the deduction is added back";
        // The axis fits the 400 drawn, not the hidden 600.
        EXPECT_GE(chart->GetFixedYMax(), 400.0);
        EXPECT_LT(chart->GetFixedYMax(), 600.0);
    }
    // A heat pump switched off gets nothing added back: its hidden bar does not stretch
    // the axis, which fits the 300 of gas.
    CDlgBKGrafik ohneWP({0, 200, 300, 0, 0, 0}, {0, 1, 1, 0, 0, 0}, 5000);
    EXPECT_EQ(ohneWP.GetWerte()[0], 0.0f);
    EXPECT_EQ(ohneWP.Chart()->GetDatasetSize(0), 2);
    EXPECT_GE(ohneWP.Chart()->GetFixedYMax(), 300.0);
    EXPECT_LT(ohneWP.Chart()->GetFixedYMax(), 1000.0);
    CDlgBKGrafik leer({0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0);
    EXPECT_EQ(leer.Chart()->GetDatasetSize(0), 0);
    EXPECT_DOUBLE_EQ(leer.Chart()->GetFixedYMax(), 1.0) << "the empty range widened to 1";

    const CDlgWiGrafik::Werte b{100, 0, 0, 0, 0, 0}, i{50, 0, 0, 0, 0, 0}, w{0, 0, 0, 0, 0, 0};
    CDlgWiGrafik wi(b, i, w, {1, 0, 0, 0, 0, 0}, 3458, 3682);
    double s1 = 0, s2 = 0;
    wi.Chart()->GetData(1, 0, s1);
    wi.Chart()->GetData(2, 0, s2);
    EXPECT_EQ(s1, 150.0);
    EXPECT_EQ(s2, 150.0) << "no service costs: the last two series are equal";
    CVRMString ziel;
    EXPECT_TRUE(wi.SaveChart(CVRMString::fromUtf8((ordner.path() / "x").string()), ziel));
    EXPECT_EQ(ziel, u"x_picW2.bmp");
    EXPECT_TRUE(std::filesystem::exists(ordner.path() / "x_picW2.bmp"));
    // Without its chart control the writer says so and names no file.
    QWidget ohneChart;
    CVRMString keinZiel(u"vorher");
    EXPECT_FALSE(kostengrafik::SpeichereBild(&ohneChart, CVRMString::fromUtf8((ordner.path() / "y").string()),
                                             kBildBetriebskosten, keinZiel));
    EXPECT_EQ(keinZiel, u"vorher");
    EXPECT_FALSE(std::filesystem::exists(ordner.path() / "y_picV.bmp"));
}

// A bivalent plant whose second generator (the gas boiler) has no additional costs: the
// user is told at every computation, the notice names the boiler, and the chart shows the
// heat pump without the second generator's costs.
TEST_F(KostenVergleichTest, BivalenteAnlageOhneZusatzkostenDesKessels) {
    Starte();
    auto& d = uitest::dialogs();
    CKelvoDoc& doc = OeffneUeberMenu(Projekt(u"ground water bivalent"));
    // Gas at 9 ct/kWh and 90 %, so that the boiler's heat costs something.
    doc.Projekt().GetWert(ID_BKostenDaten) = CVRMString(u"0#100#9.0#85#9.0#90#0#90#0#100#0#100#");
    // A house of 18 kW instead of the sample's 12: the 16 kW unit falls short, the boiler works.
    WeiseTypgerechtZu(doc.Haus().GetWert(ID_NormwaermeBedarf), CVRMVariant(18.0f));
    // One box before the window: the design check (the unit is too small for that house),
    // then no additional costs for the boiler, on activation.
    d.expectMessageBox(1);
    d.expectDialog(u"Economic comparisons - " + doc.GetPathName(), [&](QDialog& sheet) {
        ASSERT_EQ(BoxTexte().size(), 1u);
        EXPECT_TRUE(BoxTexte()[0].starts_with(u"Heat output of heat pump")) << testing::PrintToString(BoxTexte());
        EXPECT_NE(BoxTexte()[0].find(u"\n\nWhen using the bivalent mode of operation, the additional "
                                     u"costs of the second"),
                  std::u16string::npos);
        EXPECT_NE(BoxTexte()[0].find(u"provided for Gas"), std::u16string::npos);
        QWidget* hinweis = ui::child(&sheet, BK::kIdHinweis);
        EXPECT_TRUE(hinweis->isVisible());
        const CBKVergleichRechnung& r = BKSeite(sheet).Rechnung();
        EXPECT_GT(r.daten.zweitKosten, 0u);
        EXPECT_EQ(r.abzug, r.daten.zweitKosten);
        // Again at the next computation.
        d.expectMessageBox(1);
        Tippe(sheet, BK::kIdPreis[2], QStringLiteral("8"));
        Klicke(sheet, BK::kIdNeuRechnen);
        ASSERT_EQ(BoxTexte().size(), 2u);
        EXPECT_EQ(BoxTexte()[1].find(u"When using the bivalent mode of operation"), 0u);
        d.expectDialog(doc.GetPathName(), [&](QDialog& dlg) {
            double wp = 0;
            static_cast<CDlgBKGrafik&>(dlg).Chart()->GetData(0, 0, wp);
            EXPECT_EQ(wp, Zahl(sheet, BK::kIdSumme[0])) << "the bar shows the whole total";
            EXPECT_EQ(static_cast<CDlgBKGrafik&>(dlg).GetWerte()[0], Zahl(sheet, BK::kIdSumme[0]));
            dlg.reject();
        });
        Klicke(sheet, BK::kIdGrafik);
        Klicke(sheet, 2);
    });
    Befehl(kKostenvergleich)->trigger();
    uitest::processEvents();
}

// Ticking a system whose investment costs are incomplete warns once per click and keeps
// the tick; unticking never asks.
TEST_F(KostenVergleichTest, HeizsystemAnkreuzenWarntBeiFehlenderInvestition) {
    Starte();
    auto& d = uitest::dialogs();
    CKelvoDoc& doc = OeffneUeberMenu(EigenesProjekt(u"Haus Weber", u"ground probe monovalent"));
    Vergleiche(doc, [&](QDialog& sheet) {
        Tabs(sheet).setCurrentIndex(2);
        uitest::processEvents();
        auto* gas = qobject_cast<QAbstractButton*>(ui::child(&sheet, CHeizSystemPage::kIdChecks[2]));
        ASSERT_NE(gas, nullptr);
        const size_t boxen = BoxTexte().size();
        uitest::click(*gas, {5, 5});
        EXPECT_EQ(BoxTexte().size(), boxen);
        for (int klick = 1; klick <= 2; ++klick) {
            d.expectMessageBox(1);
            uitest::click(*gas, {5, 5});
            uitest::processEvents();
            EXPECT_TRUE(gas->isChecked());
            ASSERT_EQ(BoxTexte().size(), boxen + static_cast<size_t>(klick))
                << std::string(QString::fromStdU16String(BoxTexte().back()).toUtf8());
            EXPECT_EQ(BoxTexte().back(), u"Not all of the investment costs are provided for 'Gas heating'.");
            uitest::click(*gas, {5, 5});
        }
        Klicke(sheet, 2);
    });
    EXPECT_EQ(Eintrag(u"Haus Weber", u"HeizsystemJN"), std::optional<std::u16string>(u"110111"));
}

// The two small dialogs: a system without additional costs opens with the caller's other
// costs; the own system is "Wood heating" without a name of the options; the investment
// dialog keeps a monovalent plant's second generator and Cancel changes nothing.
TEST_F(KostenVergleichTest, ZusatzkostenUndInvestitionsDialog) {
    Starte();
    app->OpenDocumentFile(Projekt(u"ground probe monovalent"));
    const CVRMString leer;
    app->GetOptionsManager().SetStringWert(OPT_NAME_ZET, &leer);
    CDlgZKosten zk(5, {0, 0, 0, 0, 0, 0}, 250, nullptr);
    zk.createModeless(false);
    EXPECT_EQ(zk.windowTitle(), QStringLiteral("Additional costs per year for Wood heating"));
    EXPECT_EQ(Text(zk, CDlgZKosten::kIdWerte[5]), QStringLiteral("250"));
    EXPECT_EQ(Text(zk, CDlgZKosten::kIdWerte[0]), QStringLiteral("0"));
    CDlgZKosten::Werte werte{};
    zk.GetZKosten(werte);
    EXPECT_EQ(werte, (CDlgZKosten::Werte{0, 0, 0, 0, 0, 250}));

    CProjekt2::InvestKosten paare{};
    paare[13] = {5000, 20};
    paare[2] = {9000, 18};
    for (int knopf : {1, 2}) {
        SCOPED_TRACE(knopf);
        CDlgInvKosten dlg(paare, true, nullptr);
        uitest::dialogs().expectDialog(u"Costs of investment and lifetimes", [&](QDialog& d) {
            EXPECT_FALSE(ui::child(&d, CDlgInvKosten::kIdPaare[13][1])->isEnabled());
            EXPECT_EQ(Text(d, CDlgInvKosten::kIdPaare[13][0]), QStringLiteral("5000"));
            Tippe(d, CDlgInvKosten::kIdPaare[2][0], QStringLiteral("9500"));
            uitest::click(*ui::child(&d, knopf), {5, 5});
        });
        EXPECT_EQ(dlg.doModal(), knopf);
        CProjekt2::InvestKosten zurueck{};
        dlg.GetWerte(zurueck);
        EXPECT_EQ(zurueck[13].erster, 5000u);
        EXPECT_EQ(zurueck[13].zweiter, 20u);
        if (knopf == 1) EXPECT_EQ(zurueck[2].erster, 9500u);
    }
}

// Re-calculate on the economics page of the user's project stores the period, the interest
// and the price increase with the project record, all three in the file.
TEST_F(KostenVergleichTest, WirtschaftNeuBerechnenSpeichertAlleDrei) {
    Starte();
    auto& d = uitest::dialogs();
    CKelvoDoc& doc = OeffneUeberMenu(EigenesProjekt(u"Haus Meier", u"ground probe monovalent"));
    Vergleiche(doc, [&](QDialog& sheet) {
        d.expectMessageBox(1);  // no investment costs
        Tabs(sheet).setCurrentIndex(1);
        uitest::processEvents();
        Tippe(sheet, WI::kIdJahre, QStringLiteral("15"));
        Tippe(sheet, WI::kIdZins, QStringLiteral("4.5"));
        Tippe(sheet, WI::kIdSteigerung, QStringLiteral("3"));
        d.expectMessageBox(1);  // no investment costs
        Klicke(sheet, WI::kIdNeuRechnen);
        Klicke(sheet, 2);
    });
    EXPECT_EQ(Eintrag(u"Haus Meier", u"VergleichJahre"), std::optional<std::u16string>(u"15"));
    EXPECT_EQ(Eintrag(u"Haus Meier", u"Zinssatz").value_or(u"").substr(0, 3), u"4.5");
    EXPECT_EQ(Eintrag(u"Haus Meier", u"Steigerung").value_or(u"").substr(0, 1), u"3");
}

// The economics page at the ends of its fields: 1 and 50 years, interest 0, prices rising 0
// to 50 % a year. Each mean yearly operating cost is the first year's energy cost (the total
// the operating-cost page shows less its additional costs, which do not rise) times the mean
// growth factor G = (f^n - 1) / ((f - 1) n) with f = 1 + increase, plus the additional costs
// less their servicing part: at 30 % over 50 years G = (1.3^50 - 1) / (0.3 x 50) = 33,195.
// Summed in 32 bits the years wrapped from about 28 % on, and direct electric heating came
// out cheaper than the heat pump. Tolerance: each year's three products (the energy and the
// two pumps) are cut to whole units, less than three units a year; the heat pump's energy
// cost is cut before it rises again, which compounds to at most 1 / ((f - 1) x first-year
// cost) of the figure.
TEST_F(KostenVergleichTest, WirtschaftAnDenEndenDerFelderRechnetWahr) {
    Starte();
    auto& d = uitest::dialogs();
    CKelvoDoc& doc = OeffneUeberMenu(EigenesProjekt(u"Haus Meier", u"ground probe monovalent"));
    Vergleiche(doc, [&](QDialog& sheet) {
        BK& seite = BKSeite(sheet);
        const CBKVergleichRechnung& r = seite.Rechnung();
        const std::array<uint32_t, 7> anteile = seite.GetZusatzKostenAnteile();
        // The first year's energy costs before they are cut to whole units (the cut, times
        // G, would be thousands): kWh x ct / % efficiency, and the pumps' kWh x the heat
        // pump's ct / 100 (the boilers' circulation A, everybody's hot-water circulation B).
        const double p0 = Text(sheet, BK::kIdPreis[0]).toDouble();
        const double a = r.umwaelzEnergie * p0 / 100, b = r.daten.hilfsEnergie * p0 / 100;
        const double waerme = Zahl(sheet, BK::kIdJahresWaerme);
        std::array<double, 6> energie{}, fest{};
        energie[0] = r.daten.wpKosten;
        for (size_t pos = 0; pos < 6; ++pos) {
            fest[pos] = Text(sheet, BK::kIdZusatz[pos]).toDouble();
            if (pos == 0) continue;
            energie[pos] = waerme * Text(sheet, BK::kIdPreis[pos]).toDouble() /
                               Zahl(sheet, BK::kIdWirkungsgrad[pos]) + (pos <= 3 ? a : 0) + b;
            EXPECT_NEAR(energie[pos] + fest[pos], Zahl(sheet, BK::kIdSumme[pos]), 3.0) << "as the page shows it";
        }
        ASSERT_GT(energie[0], 100.0) << "the heat pump's energy cost";
        ASSERT_GT(energie[5], energie[0]) << "direct electric heating costs more than the heat pump";
        QWidget& wirtschaft = *static_cast<CVRMPropertySheet&>(sheet).page(1);
        d.expectMessageBox(1);  // no investment costs
        Tabs(sheet).setCurrentIndex(1);
        uitest::processEvents();
        struct SFall {
            const char* jahre;
            const char* steigerung;
            double g;  // mean growth factor, by hand
        };
        const SFall faelle[] = {
            {"1", "50", 1.0},                   // one year: the first year's cost
            {"50", "0", 1.0},                   // no increase
            {"50", "30", 33195.2149},           // (1.3^50 - 1) / 15 = 497,928.22 / 15
            {"50", "35", 187780.3931},          // (1.35^50 - 1) / 17.5 = 3,286,156.88 / 17.5
            {"50", "50", 25504859.9686},        // (1.5^50 - 1) / 25 = 637,621,499.2 / 25
            {"20", "50", 332.4256730},          // (1.5^20 - 1) / 10 = 3,324.2567 / 10
        };
        for (const SFall& f : faelle) {
            SCOPED_TRACE(std::string(f.jahre) + " years at " + f.steigerung + " %");
            Tippe(sheet, WI::kIdJahre, QString::fromLatin1(f.jahre));
            Tippe(sheet, WI::kIdZins, QStringLiteral("0"));
            Tippe(sheet, WI::kIdSteigerung, QString::fromLatin1(f.steigerung));
            d.expectMessageBox(1);  // no investment costs
            Klicke(sheet, WI::kIdNeuRechnen);
            const double steigerung = QString::fromLatin1(f.steigerung).toDouble() * 0.01;
            for (size_t pos = 0; pos < 6; ++pos) {
                SCOPED_TRACE(pos);
                const double hand = energie[pos] * f.g + fest[pos] - anteile[pos];
                const double toleranz =
                    3.0 + (pos == 0 && steigerung > 0 ? hand / (steigerung * energie[0]) : hand * 1e-9);
                const QString betrieb = Text(sheet, WI::kIdBetrieb[pos]);
                EXPECT_NEAR(betrieb.toDouble(), hand, toleranz) << betrieb.toStdString();
                // No investment costs: the total is the operating and the servicing cost.
                EXPECT_EQ(Text(sheet, WI::kIdSumme[pos]).toULongLong(),
                          betrieb.toULongLong() + Text(sheet, WI::kIdWartung[pos]).toULongLong());
            }
            EXPECT_LT(Text(sheet, WI::kIdBetrieb[0]).toDouble(), Text(sheet, WI::kIdBetrieb[5]).toDouble());
            // The bars keep the totals' order within the range a bar holds.
            auto* wp = qobject_cast<QProgressBar*>(ui::child(&wirtschaft, WI::kIdBalken[0]));
            auto* direkt = qobject_cast<QProgressBar*>(ui::child(&wirtschaft, WI::kIdBalken[5]));
            EXPECT_LT(wp->value(), direkt->value());
            EXPECT_LE(direkt->value(), direkt->maximum());
        }
        Klicke(sheet, 2);
    });
    EXPECT_EQ(Eintrag(u"Haus Meier", u"VergleichJahre"), std::optional<std::u16string>(u"20"));
}

// The economics page of a library project: a period outside 1..50 is refused, and a valid
// one counts but is not stored (the model tells why); it holds for the session instead of
// the stored 20 years.
TEST_F(KostenVergleichTest, WirtschaftBibliotheksprojektUndZeitraum) {
    Starte();
    auto& d = uitest::dialogs();
    CKelvoDoc& doc = OeffneUeberMenu(Projekt(u"ground probe monovalent"));
    Vergleiche(doc, [&](QDialog& sheet) {
        d.expectMessageBox(1);  // no investment costs
        Tabs(sheet).setCurrentIndex(1);
        uitest::processEvents();
        const uint32_t vorher = Zahl(sheet, WI::kIdInvest[1]);
        d.expectMessageBox(1);
        Tippe(sheet, WI::kIdJahre, QStringLiteral("51"));
        Klicke(sheet, WI::kIdNeuRechnen);
        EXPECT_EQ(BoxTexte().back(), u"Please enter an integer between 1 and 50.");
        d.expectMessageBox(1);  // a library project is not changed
        d.expectMessageBox(1);  // no investment costs
        Tippe(sheet, WI::kIdJahre, QStringLiteral("10"));
        Klicke(sheet, WI::kIdNeuRechnen);
        ASSERT_GE(BoxTexte().size(), 2u);
        EXPECT_EQ(BoxTexte()[BoxTexte().size() - 2].find(u"This is a project from the program database."), 0u);
        EXPECT_EQ(Zahl(sheet, WI::kIdInvest[1]), vorher) << "no investment costs: nothing either way";
        EXPECT_EQ(Text(sheet, WI::kIdJahre), QStringLiteral("10"));
        Klicke(sheet, 2);
    });
    EXPECT_EQ(Eintrag(doc.GetPathName(), u"VergleichJahre"), std::nullopt);
    // The period holds for the session: the sheet opened again computes with it.
    Vergleiche(doc, [&](QDialog& sheet) {
        d.expectMessageBox(1);  // no investment costs
        Tabs(sheet).setCurrentIndex(1);
        uitest::processEvents();
        EXPECT_EQ(Text(sheet, WI::kIdJahre), QStringLiteral("10"));
        Klicke(sheet, 2);
    });
    EXPECT_EQ(Eintrag(doc.GetPathName(), u"VergleichJahre"), std::nullopt);
}

// Prices typed and the sheet closed without Re-calculate: the page asks, as the input
// pages do. Yes stores them as Re-calculate does, No drops them, Cancel keeps the sheet
// open on the page with the entries (also when the sheet is left from another page); a
// refused entry keeps it open whatever the answer was.
TEST_F(KostenVergleichTest, SchliessenFragtNachGetipptenPreisen) {
    Starte();
    auto& d = uitest::dialogs();
    using platform::id::CANCEL, platform::id::NO, platform::id::YES;
    struct SFall {
        const char16_t* projekt;
        int feld;
        const char* eingabe;
        bool vonWirtschaft;          // closed while the economics page is in front
        std::vector<int> antworten;  // to the question, one Close each; all but the last keep it open
        const char16_t* gespeichert;  // in the stored prices; null: the record as before
    };
    const SFall faelle[] = {
        {u"Haus Ja", BK::kIdPreis[1], "12.5", false, {YES}, u"#12.50#"},
        {u"Haus Nein", BK::kIdPreis[1], "12.5", false, {NO}, nullptr},
        {u"Haus Abbruch", BK::kIdPreis[2], "11.5", true, {CANCEL, YES}, u"#11.50#"},
        {u"Haus Falsch", BK::kIdWirkungsgrad[2], "101", false, {YES, NO}, nullptr},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(QString::fromStdU16String(f.projekt).toStdString());
        CKelvoDoc& doc = OeffneUeberMenu(EigenesProjekt(f.projekt, u"ground probe monovalent"));
        const auto vorher = Eintrag(f.projekt, u"BKostenDaten");
        Vergleiche(doc, [&](QDialog& sheet) {
            Tippe(sheet, f.feld, QString::fromLatin1(f.eingabe));
            for (size_t i = 0; i < f.antworten.size(); ++i) {
                const bool letzte = i + 1 == f.antworten.size();
                if (f.vonWirtschaft) {
                    d.expectMessageBox(1);  // no investment costs
                    Tabs(sheet).setCurrentIndex(1);
                    uitest::processEvents();
                }
                const size_t boxen = BoxTexte().size();
                d.expectMessageBox(f.antworten[i]);
                const bool abgelehnt = f.antworten[i] == YES && !letzte;
                if (abgelehnt) d.expectMessageBox(1);  // the refused entry
                Klicke(sheet, 2);
                ASSERT_EQ(BoxTexte().size(), boxen + (abgelehnt ? 2 : 1));
                EXPECT_EQ(BoxTexte()[boxen], u"Save changed prices and efficiencies?");
                EXPECT_EQ(d.boxes()[boxen].caption, u"Comparison of operation costs");
                if (letzte) break;
                EXPECT_TRUE(sheet.isVisible());
                EXPECT_EQ(static_cast<CVRMPropertySheet&>(sheet).activeIndex(), 0);
                // A refused entry leaves the field at what it held: the project's 90 %.
                EXPECT_FLOAT_EQ(Text(sheet, f.feld).toFloat(),
                                abgelehnt ? 90.0f : QString::fromLatin1(f.eingabe).toFloat());
            }
        });
        const auto nachher = Eintrag(f.projekt, u"BKostenDaten");
        if (f.gespeichert) {
            ASSERT_TRUE(nachher.has_value());
            EXPECT_NE(nachher->find(f.gespeichert), std::u16string::npos)
                << QString::fromStdU16String(*nachher).toStdString();
        } else {
            EXPECT_EQ(nachher, vorher);
        }
        // Asked once: nothing typed, nothing asked.
        Vergleiche(doc, [&](QDialog& sheet) {
            const size_t boxen = BoxTexte().size();
            Klicke(sheet, 2);
            EXPECT_EQ(BoxTexte().size(), boxen);
        });
    }
}

TEST_F(KostenVergleichTest, DeutscheFrageBeimSchliessen) {
    Starte(true);
    auto& d = uitest::dialogs();
    CKelvoDoc& doc = OeffneUeberMenu(EigenesProjekt(u"Haus Schmid", u"ground probe monovalent"));
    uitest::dialogs().expectDialog(u"", [&](QDialog& sheet) {
        Tippe(sheet, BK::kIdPreis[1], QStringLiteral("13"));
        d.expectMessageBox(platform::id::YES);
        Klicke(sheet, 2);
        ASSERT_FALSE(d.boxes().empty());
        EXPECT_EQ(d.boxes().back().text, u"Geänderte Preise und Jahresnutzungsgrade speichern?");
        EXPECT_EQ(d.boxes().back().caption, u"Betriebskosten");
    });
    Befehl(kKostenvergleich)->trigger();
    uitest::processEvents();
    const auto preise = Eintrag(u"Haus Schmid", u"BKostenDaten");
    ASSERT_TRUE(preise.has_value());
    EXPECT_NE(preise->find(u"#100#13"), std::u16string::npos) << std::string(preise->begin(), preise->end());
    (void)doc;
}

TEST_F(KostenVergleichTest, DeutscheSeite) {
    Starte(true);
    CKelvoDoc& doc = OeffneUeberMenu(Projekt(u"ground probe monovalent"));
    uitest::dialogs().expectDialog(u"", [&](QDialog& sheet) {
        EXPECT_EQ(Text(sheet, BK::kIdNeuRechnen), QStringLiteral("Neu berechnen"));
        EXPECT_EQ(Text(sheet, 2), QStringLiteral("Schließen"));
        PruefeBetriebskosten(sheet);
        uitest::saveArtifact(sheet, "page-costs-de");
        Klicke(sheet, 2);
    });
    Befehl(kKostenvergleich)->trigger();
    uitest::processEvents();
    (void)doc;
}

}  // namespace
