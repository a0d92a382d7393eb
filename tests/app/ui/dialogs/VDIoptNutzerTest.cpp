// The VDI 4650 calculator's improvement dialog as a planner reaches it: View > VDI 4650
// calculator on a project, then "Optimize performance factor". For a monoenergetic plant its
// group "Coverage as per table 8" shows the heat pump's share of the load at the design
// point and the bivalence temperature table 8 gives for that share, with the prompt to enter
// it where it lies below the one in use. Checked against the working by hand for the shipped
// air sample (hot water by the heat pump) and for a new air project without hot water.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "app/doc/ErgebnisBefehle.h"
#include "dialogs/DlgVDI4650.h"
#include "dialogs/DlgVDIopt.h"
#include "tests/app/ui/NurLesend.h"
#include "tests/app/ui/doc/AuslegungNutzerFixture.h"

namespace {

using auslegungtest::AuslegungNutzerTest;
using platform::id::OK;

// What the calculator and the group "Coverage as per table 8" showed.
struct STabelle8 {
    QString bivalenzImRechner;  // °C, the calculator's
    QString anteil;             // per cent
    QString bivalenz;           // °C, table 8's
    bool gruppeAn = false;
    bool eintragen = false;  // the prompt to enter that temperature into the calculator

    bool operator==(const STabelle8&) const = default;
};
void PrintTo(const STabelle8& t, std::ostream* os) {
    *os << "in use " << t.bivalenzImRechner.toStdString() << ", share " << t.anteil.toStdString() << " %, "
        << t.bivalenz.toStdString() << " °C, group " << t.gruppeAn << ", prompt " << t.eintragen;
}

// The calculator's note on the design temperature it rates with, one of its table's, and the
// building's.
std::u16string NormTempNotiz(int tabelle, double gebaeude) {
    CVRMString notiz, woher, genommen;
    notiz.Format(8703u, tabelle);
    woher.LoadStringW(8704u);
    genommen.Format(7972u, gebaeude, woher);
    return notiz + u"\n" + genommen;
}

class VDIoptNutzerTest : public AuslegungNutzerTest {
  protected:
    // View > VDI 4650 calculator, Optimize, the group read, both dialogs closed; the boxes
    // the calculator shows (its notes on the project) answered.
    STabelle8 Optimieren(const std::string& bild, int boxen = 0) {
        STabelle8 t;
        auto& d = uitest::dialogs();
        for (int i = 0; i < boxen; ++i) d.expectMessageBox(OK);
        d.expectDialog(Sprachtext(5644), [&](QDialog& rechner) {
            t.bivalenzImRechner =
                qobject_cast<QComboBox*>(ui::child(&rechner, CDlgVDI4650::kIdcBivalenz))->currentText();
            // The project gives the calculator's heat pump: its fields take no typing and look it.
            feldtabelle::PruefeNurLesendAussehen(rechner);
            d.expectDialog(Sprachtext(5884), [&](QDialog& opt) {
                feldtabelle::PruefeNurLesendAussehen(opt);
                t.anteil = Text(opt, CDlgVDIopt::kIdcAnteil);
                t.bivalenz = Text(opt, CDlgVDIopt::kIdcBivalenz);
                t.gruppeAn = ui::child(&opt, CDlgVDIopt::kIdcAnteil)->isEnabled();
                t.eintragen = ui::child(&opt, CDlgVDIopt::kIdcBivalenzHinweis)->isVisibleTo(&opt);
                uitest::saveArtifact(opt, bild);
                uitest::click(*ui::child(&opt, 1), {5, 5});
            });
            Knopf(rechner, CDlgVDI4650::kIdcOptimieren);
            Knopf(rechner, CDlgVDI4650::kIdcSchliessen);
        });
        Befehl(kBefehlVDI4650)->trigger();
        uitest::processEvents();
        return t;
    }
};

// "Sample air monoenergetic" as shipped: 9 kW at Hof, 200 l of hot water a day at 50 °C from
// 10 °C made by the heat pump, a tariff blocking 6 h a day, "Generic air/water 12 kW" designed
// at the bivalence point -7 °C.
// - Output at the design point: the design flow at -7 °C is 32.1 °C (the heating's 31.0 °C
//   weighted with the hot water's 50 °C over the 18 unblocked hours); the unit's records at
//   -7 °C give 9.30 kW at W35 and 8.84 kW at W55, 0.023 kW/K: 9.30 + 2.9 x 0.023 = 9.37 kW,
//   9.4 kW at the calculator's one decimal.
// - Hot water: 200 l x 40 K x 1.1676 Wh/(l K) = 9.34 kWh a day, 280.2 kWh a month;
//   280.2 / 30 / 24 = 0.389 kW, over the unblocked hours x 24 / (24 - 6) = 0.519 kW.
// - Share: 9.4 / (9 + 0.519) = 0.9875, shown 99 %. Table 8 lists the shares 0.77 (-10 °C)
//   down to 0.31 (+2 °C); 0.9875 lies above them all: -10 °C, below the -7 °C in use.
// - Hof's design temperature -18 °C lies below the table's lowest, -16 °C, which the
//   calculator rates with and names.
TEST_F(VDIoptNutzerTest, MitWarmwasserDesBeispiels) {
    Starte();
    OeffneUeberMenu(Projekt(u"air monoenergetic"));
    EXPECT_EQ(Optimieren("vdi-optimize-sample-air", 1), (STabelle8{"-7", "99", "-10", true, true}));
    EXPECT_EQ(BoxTexte(), std::vector<std::u16string>{NormTempNotiz(-16, -18.0)});
}

// A new project of 10 kW without hot water, designed on the wizard for outdoor air,
// monoenergetic: "Generic air/water 16 kW" at the design point -3 °C. The planner then types
// the house's real load, 22 kW, on the house page and saves it.
// - Output at the design point (-3 °C, flow 35 °C): the records at W35 give 12.40 kW at -7 °C
//   and 16.00 kW at +2 °C: 12.40 + 3.60 x 4 / 9 = 14.00 kW.
// - No hot water: the load is the heating's alone. Share 14.0 / 22 = 0.636, shown 64 %.
// - Table 8: 0.77 (-10), 0.73 (-9), 0.69 (-8), 0.65 (-7) lie above 0.636, 0.62 (-6) is the
//   first below it: -6 °C, below the -3 °C in use.
TEST_F(VDIoptNutzerTest, OhneWarmwasserEinesNeuenProjekts) {
    NeuesProjekt(QStringLiteral("Lenz"));
    QString gesamt;
    auto& d = uitest::dialogs();
    d.expectDialog({}, [&](QDialog& dlg) {
        auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
        Tippe(*sheet.page(0), CHausPage::kIdHeizlast, QStringLiteral("10"));
        Verlasse(*sheet.page(0), CHausPage::kIdHeizlast);
        Knopf(dlg, ui::kIdNext);
        WaehleIndex(*sheet.page(1), CWWPage::kIdDienst, 0);  // no hot water service
        while (sheet.activeIndex() < sheet.pageCount() - 1) Knopf(dlg, ui::kIdNext);
        QWidget& seite = *sheet.page(4);
        WaehleIndex(seite, CDimPage::kIdcQuellArt, 2);       // outdoor air
        WaehleIndex(seite, CDimPage::kIdcBetriebsweise, 0);  // monoenergetic
        WaehleIndex(seite, CDimPage::kIdcVariante, 0);
        auto* kandidaten = qobject_cast<QListWidget*>(ui::child(&dlg, CDimPage::kIdcKandidaten));
        ASSERT_GT(kandidaten->count(), 0);
        uitest::click(*kandidaten->viewport(), kandidaten->visualItemRect(kandidaten->item(0)).center());
        EXPECT_EQ(kandidaten->item(0)->text(), QStringLiteral("Generic air/water 16 kW_(bib)"));
        gesamt = QString::fromStdU16String(ui::childText(&dlg, CDimPage::kIdcGesamtleistung));
        d.expectMessageBox(OK);  // the pumps' power to check
        Knopf(dlg, ui::kIdFinish);
    });
    Befehl(kBefehlDimensionieren)->trigger();
    uitest::processEvents();
    EXPECT_TRUE(gesamt.startsWith(QStringLiteral("Total output: 14.0 kW (flow: 35.0 / src: -3.0"))) << gesamt.toStdString();

    // The heat pump is smaller than the new load over the unblocked hours, 22 x 24 / 18: the
    // save and the calculator say so; the heater rod of the monoenergetic plant covers it.
    const std::u16string zuKlein = u"Heat output of heat pump (14.0 kW)\r\nis smaller than necessary: 29.3 kW !";
    CHausPage& haus = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
    Tippe(haus, CHausPage::kIdHeizlast, QStringLiteral("22"));
    Verlasse(haus, CHausPage::kIdHeizlast);
    d.expectMessageBox(OK);
    Druecke(haus, CEingabeSeite::kIdSpeichern);
    const auto last = SatzEintrag(dokument->ProjektText(ID_Haus), CVRMwerteListe::getKey(ID_NormwaermeBedarf));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(QString::fromStdU16String(*last).toFloat(), 22.0f);
    EXPECT_EQ(SatzEintrag(dokument->ProjektText(ID_Haus), CVRMwerteListe::getKey(ID_WWmitWP)),
              std::optional<std::u16string>(u"0"));

    // The new project's place has -3 °C as design temperature, above the table's highest,
    // -10 °C, which the calculator rates with and names.
    EXPECT_EQ(Optimieren("vdi-optimize-new-air", 1), (STabelle8{"-3", "64", "-6", true, true}));
    const std::vector<std::u16string> boxen = BoxTexte();
    EXPECT_EQ(std::count(boxen.begin(), boxen.end(), zuKlein), 1);
    // The calculator's: the design check's note and its own, in one box.
    EXPECT_EQ(boxen.back(), zuKlein + u"\n\n" + NormTempNotiz(-10, -3.0));
}

}  // namespace
