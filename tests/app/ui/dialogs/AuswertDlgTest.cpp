// The evaluation dialog in the running program: a user opens a sample project through
// File > Open project, runs the annual evaluation from the button bar and reads the seasonal
// performance factor and the year's energies, which match the evaluation engine's own run
// of the project; the check box counts the auxiliary energies; the costs add up. Pictures
// in English, in German and of a bivalent project.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>

#include "app/doc/KelvoDoc.h"
#include "app/frame/LeftBarBkgnd.h"
#include "app/frame/MainFrame.h"
#include "controls/buttons/ShadeButtonST.h"
#include "dialogs/AuswertDlg.h"
#include "dialogs/DlgVDI4650.h"
#include "dialogs/ProjektDlg.h"
#include "evaluation/AuswertManager.h"
#include "platform/ui/Menu.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

using L = CAuswertDlgLogik;
using programmtest::ProgrammFixture;

constexpr int kJahresauswertungKnopf = 6;  // the button bar's "Annual evaluation"

QString Feld(QWidget& dlg, int id) {
    auto* feld = qobject_cast<QLineEdit*>(ui::child(&dlg, id));
    return feld ? feld->text() : QStringLiteral("<none>");
}

int Zahl(QWidget& dlg, int id) { return Feld(dlg, id).toInt(); }

QString Format(const char* format, double wert) { return QString::asprintf(format, wert); }

// What the evaluation engine itself yields for the project, run apart from the document.
struct SMotorZahlen {
    double waerme = 0, strom = 0, quelleHeiz = 0, stromHeiz = 0, stromWW = 0;
};

SMotorZahlen Motor(CKelvoDoc& doc) {
    CAuswertManager motor;
    motor.InitAuswertung(0, &doc.Projekt(), &doc.KombiWQuelle(), &doc.WPumpe(), &doc.Haus(),
                         &doc.Tarif(), doc.ProjektText(ID_Solar), 0);
    motor.DoAuswertung();
    CKelvoErgebnisse e;
    motor.GetErgebnisse(e);
    SMotorZahlen z;
    // Heat of the heat pump: heating as mean power over 720 h, hot water less its reheating.
    z.waerme = e.Summe(ER_HeizWPWaerme) * 720.0 + e.Summe(ER_WWWaerme) - e.Summe(ER_WWZweiterWE);
    z.stromHeiz = e.Summe(ER_HeizStrom);
    z.stromWW = e.Summe(ER_WWStrom);
    z.strom = z.stromHeiz + z.stromWW;
    z.quelleHeiz = e.Summe(ER_HeizQuellEnergie);
    return z;
}

class AuswertDlgTest : public ProgrammFixture {
  protected:
    void Jahresauswertung() {
        CShadeButtonST* knopf = Frame().LeftBar()->Knopf(kJahresauswertungKnopf);
        Frame().Router().idle().runNow();
        ASSERT_TRUE(knopf->isEnabled());
        uitest::click(*knopf, {10, 10});
        uitest::processEvents();
    }
    // The costs as shown: the consumers and the producers each add up to the total.
    static void PruefeKosten(QDialog& dlg) {
        const int summe = Zahl(dlg, L::kIdKostenSumme);
        EXPECT_GT(summe, 0);
        EXPECT_EQ(Zahl(dlg, L::kIdKostenHeiz) + Zahl(dlg, L::kIdKostenWW) +
                      Zahl(dlg, L::kIdKostenAbtau) + Zahl(dlg, L::kIdKostenUmw),
                  summe);
        EXPECT_EQ(Zahl(dlg, L::kIdKostenWP) + Zahl(dlg, L::kIdKostenZweiter) +
                      Zahl(dlg, L::kIdKostenUmw),
                  summe);
    }
};

TEST_F(AuswertDlgTest, NutzerSiehtJahresergebnisseWieDieAuswertungSieRechnet) {
    Starte();
    auto& d = uitest::dialogs();
    CKelvoDoc& doc = OeffneUeberMenu(Projekt(u"ground probe monovalent"));
    const SMotorZahlen motor = Motor(doc);
    ASSERT_GT(motor.strom, 0.0);

    d.expectDialog(u"Evaluation - " + doc.GetPathName(), [&](QDialog& dlg) {
        // The factor without the auxiliary energies: the heat pump's heat over its electricity.
        EXPECT_EQ(Feld(dlg, L::kIdJaz), Format("%.2f", motor.waerme / motor.strom));
        EXPECT_EQ(Feld(dlg, L::kIdStromHeiz), Format("%.0f", motor.stromHeiz));
        EXPECT_EQ(Feld(dlg, L::kIdStromWW), Format("%.0f", motor.stromWW));
        EXPECT_EQ(Feld(dlg, L::kIdQuelleHeiz), Format("%.0f", motor.quelleHeiz));
        PruefeKosten(dlg);
        // No solar plant: no regenerative factor; the report needs its module.
        EXPECT_FALSE(ui::child(&dlg, L::kIdReg)->isVisible());
        EXPECT_FALSE(ui::child(&dlg, L::kIdReport)->isEnabled());
        // The VDI 4650 calculator belongs to the German program only.
        EXPECT_FALSE(ui::child(&dlg, L::kIdVDI4650)->isVisible());

        // Ticking the box counts the brine pump and names it.
        auto& ausw = static_cast<CAuswertDlg&>(dlg);
        QCheckBox* box = ausw.MitAllenKaestchen();
        ASSERT_NE(box, nullptr);
        const QString ohne = Feld(dlg, L::kIdJaz);
        const double quellPumpe = Feld(dlg, L::kIdQuellPumpe).toDouble();
        ASSERT_GT(quellPumpe, 0.0);
        uitest::click(*box, {5, 5});
        EXPECT_TRUE(box->isChecked());
        EXPECT_LT(Feld(dlg, L::kIdJaz).toDouble(), ohne.toDouble());
        EXPECT_TRUE(ausw.Logik()->Texte().at(L::kIdMitAllen).find(u"(Brine circ. pump") !=
                    std::u16string::npos);
        uitest::saveArtifact(dlg, "evaluation");
        uitest::click(*box, {5, 5});
        EXPECT_EQ(Feld(dlg, L::kIdJaz), ohne);
        PruefeKosten(dlg);
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    Jahresauswertung();
    EXPECT_TRUE(BoxTexte().empty()) << "the sample passes the design check";
}

TEST_F(AuswertDlgTest, DeutscherDialog) {
    Starte(true);
    auto& d = uitest::dialogs();
    CKelvoDoc& doc = OeffneUeberMenu(Projekt(u"ground probe solar"));
    d.expectDialog(u"Auswertung - " + doc.GetPathName(), [&](QDialog& dlg) {
        EXPECT_TRUE(ui::child(&dlg, L::kIdReg)->isVisible());
        EXPECT_TRUE(ui::child(&dlg, L::kIdVDI4650)->isVisible());
        EXPECT_GT(Feld(dlg, L::kIdSolarWW).toDouble(), 0.0);
        PruefeKosten(dlg);
        uitest::saveArtifact(dlg, "evaluation-de");
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    Jahresauswertung();
}

TEST_F(AuswertDlgTest, BivalenteAnlage) {
    Starte();
    auto& d = uitest::dialogs();
    CKelvoDoc& doc = OeffneUeberMenu(Projekt(u"ground water bivalent"));
    // The gas boiler's price as the user enters it on the cost comparison: 9 ct/kWh at 90 %
    // (heat pump, oil, gas, own heating, night storage, electric direct).
    doc.Projekt().GetWert(ID_BKostenDaten) = CVRMString(u"0#100#9.0#85#9.0#90#0#90#0#100#0#100#");
    // A house of 18 kW instead of the sample's 12: the 16 kW unit falls short, the boiler works.
    WeiseTypgerechtZu(doc.Haus().GetWert(ID_NormwaermeBedarf), CVRMVariant(18.0f));
    d.expectMessageBox(1);  // heat output, and the running hours above the option's 2000 h
    d.expectDialog(u"Evaluation - " + doc.GetPathName(), [&](QDialog& dlg) {
        // The second heat generator is the boiler of the project.
        auto* label = qobject_cast<QLabel*>(ui::child(&dlg, L::kIdLabelZweiter));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().startsWith(QStringLiteral("+ ")));
        // (132 + 81) kWh of heat / 0.9 x 9 ct = 21.3 EUR, give or take the figures' decimals
        EXPECT_NEAR(Zahl(dlg, L::kIdKostenZweiter), 21, 1);
        PruefeKosten(dlg);
        auto& ausw = static_cast<CAuswertDlg&>(dlg);
        uitest::click(*ausw.MitAllenKaestchen(), {5, 5});
        PruefeKosten(dlg);
        uitest::saveArtifact(dlg, "evaluation-bivalent");
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    Befehl(32853)->trigger();
    uitest::processEvents();
    ASSERT_EQ(BoxTexte().size(), 1u);
    EXPECT_TRUE(BoxTexte()[0].starts_with(u"Heat output of heat pump")) << testing::PrintToString(BoxTexte());
    EXPECT_NE(BoxTexte()[0].find(u"\n\nThe running time of the heat pump is greater than 2000 hours"),
              std::u16string::npos);
}

// The result commands follow the project: greyed for an incomplete project, the VDI 4650
// calculator too; the project window command brings the project forward.
TEST_F(AuswertDlgTest, ErgebnisBefehleNachProjekt) {
    Starte();
    CKelvoDoc& doc = OeffneUeberMenu(Projekt(u"ground probe monovalent"));
    EXPECT_TRUE(Befehl(32853)->isEnabled());
    EXPECT_TRUE(Befehl(32860)->isEnabled());
    doc.Projekt().GetWert(ID_WQuelle) = CVRMString();
    EXPECT_FALSE(Befehl(32853)->isEnabled());
    EXPECT_FALSE(Befehl(32860)->isEnabled());
    Frame().Router().idle().runNow();
    EXPECT_FALSE(Frame().LeftBar()->Knopf(kJahresauswertungKnopf)->isEnabled());
    doc.Projekt().GetWert(ID_WQuelle) = doc.KombiWQuelle().getConsumerName();

    QMdiSubWindow* rahmen = Frame().Arbeitsflaeche()->currentSubWindow();
    ASSERT_NE(rahmen, nullptr);
    rahmen->showMinimized();
    Befehl(32785)->trigger();
    uitest::processEvents();
    EXPECT_FALSE(rahmen->isMinimized());
    EXPECT_EQ(Frame().Arbeitsflaeche()->activeSubWindow(), rahmen);
}

// From a project the VDI 4650 calculator opens on the project's own heat pump, with the
// project's figures and the three factors computed from them.
TEST_F(AuswertDlgTest, VDI4650AusDemProjekt) {
    Starte();
    CKelvoDoc& doc = OeffneUeberMenu(Projekt(u"ground probe monovalent"));
    auto& d = uitest::dialogs();
    d.expectMessageBox(1);  // the guideline's brine range: the sample's ground is warmer
    d.expectDialog(u"Seasonal performance factor as per VDI 4650", [&](QDialog& dlg) {
        auto& rechner = static_cast<CDlgVDI4650&>(dlg);
        EXPECT_EQ(rechner.Rechner().GetDokument(), &doc);
        EXPECT_EQ(rechner.Rechner().wpName, doc.WPumpe().getConsumerName());
        auto* name = qobject_cast<QComboBox*>(ui::child(&dlg, CDlgVDI4650::kIdcWPName));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->currentText().toStdU16String(), doc.WPumpe().getConsumerName());
        uitest::click(*ui::child(&dlg, CDlgVDI4650::kIdcSchliessen), {5, 5});
    });
    Befehl(32860)->trigger();
    uitest::processEvents();
    ASSERT_FALSE(d.dialogCaptions().empty());
    EXPECT_EQ(d.dialogCaptions().back(), u"Seasonal performance factor as per VDI 4650");
    EXPECT_NE(d.boxes().back().text.find(u"-3..+5"), std::u16string::npos);
}

}  // namespace
