// The distance a heat source's temperature is taken at (a probe field's 0.5 m, a collector's
// area / tube length) is not a field of its page: the page writes it from the kind, area and
// length on every Save. The shipped samples hold what their page writes, so a Save that
// changes nothing leaves the record and the year's figures as they were.
#include <gtest/gtest.h>

#include <QDialog>

#include "app/doc/AuswertDlgLogik.h"
#include "app/doc/ErgebnisBefehle.h"
#include "core/value/FeldRegeln.h"
#include "pages/WQ1PageLogik.h"
#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;
using L = CAuswertDlgLogik;
using P = CWQ1Page;

class QuellAbstandNutzerTest : public AuslegungNutzerTest, public testing::WithParamInterface<const char16_t*> {
  protected:
    // The annual COP Yearly results shows, and the same by hand from the figures beside it.
    std::pair<double, double> Jaz() {
        double gezeigt = -1, vonHand = -2;
        uitest::dialogs().expectDialog(u"Evaluation - " + dokument->GetPathName(), [&](QDialog& dlg) {
            const auto feld = [&](int id) { return Text(dlg, id).toDouble(); };
            const double entzug = feld(L::kIdQuelleHeiz) + feld(L::kIdQuelleWW) +
                                  (ui::child(&dlg, L::kIdQuelleSolar)->isVisible() ? feld(L::kIdQuelleSolar) : 0.0);
            const double strom = feld(L::kIdStromHeiz) + feld(L::kIdStromWW);
            gezeigt = feld(L::kIdJaz);
            vonHand = (entzug + strom) / strom;
            uitest::click(*ui::child(&dlg, 1), {5, 5});
        });
        Befehl(kBefehlJahresergebnisse)->trigger();
        uitest::processEvents();
        return {gezeigt, vonHand};
    }
};

TEST_P(QuellAbstandNutzerTest, ASaveThatChangesNothingKeepsTheDistanceAndTheYear) {
    BeispielConf(GetParam());
    const CVRMString quelle = Quelle();
    const std::optional<std::u16string> abstand = SatzEintrag(quelle, CVRMwerteListe::getKey(ID_WQuelleAbstand));
    ASSERT_TRUE(abstand.has_value());
    EXPECT_FLOAT_EQ(QString::fromStdU16String(*abstand).toFloat(), QuellAbstand(0, 50, 100));
    const auto [vorher, vorherVonHand] = Jaz();
    // The COP by hand: (withdrawal + electricity) / electricity of the heat pump, each as the
    // window shows it; tolerance the shown COP's last decimal and the figures' rounding to
    // the kWh.
    EXPECT_NEAR(vorherVonHand, vorher, 0.006);

    // The drill depth's own "100" typed again, Save.
    CWQ1Page& seite = Seite1();
    Tippe(seite, P::kIdLaenge, QStringLiteral("100"));
    Verlasse(seite, P::kIdLaenge);
    {
        AlleBoxen boxen;
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_TRUE(boxen.texte.empty()) << testing::PrintToString(boxen.texte);
        ASSERT_EQ(seite.m_modified, 0);
    }
    Druecke(seite, CEingabeSeite::kIdSchliessen);
    EXPECT_EQ(SatzEintrag(quelle, CVRMwerteListe::getKey(ID_WQuelleAbstand)), abstand);
    EXPECT_EQ(Jaz().first, vorher);
}

INSTANTIATE_TEST_SUITE_P(Sonden, QuellAbstandNutzerTest,
                         testing::Values(u"ground probe monovalent", u"ground probe solar"));

}  // namespace
