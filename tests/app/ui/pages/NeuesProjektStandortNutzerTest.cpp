// A new project keeps the climate location it was shown with: the program's default location
// (Tools > Options) gives a new house its location once; changed later, it moves no project
// that exists, whether or not its house page was ever saved.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabBar>

#include "app/options/OptionenSheet.h"
#include "app/options/OptsPage2.h"
#include "app/shell/OptionenBefehle.h"
#include "pages/HausPage.h"
#include "tests/app/ui/pages/SeitenFixture.h"

namespace {

constexpr int kKlimaTarif = 1;  // the options page of the new project's location and tariff

class NeuesProjektStandortNutzerTest : public seitentest::SeitenFixture {
  protected:
    CHausPage& Haus() { return Zeige<CHausPage>(CKelvoDoc::kHausSeite); }

    // Tools > Options, "Climate / Tariff": another default climate location chosen from its
    // list, OK. The location chosen.
    QString WaehleAnderenStandardort(const QString& bisher) {
        QString gewaehlt;
        uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
            auto& sheet = dynamic_cast<COptionenSheet&>(dlg);
            auto* tabs = sheet.findChild<QTabBar*>();
            ASSERT_NE(tabs, nullptr);
            uitest::click(*tabs, tabs->tabRect(kKlimaTarif).center());
            QWidget& seite = *sheet.page(kKlimaTarif);
            auto& orte = Element<QComboBox>(seite, COptsPage2::kKlimaort);
            for (int i = 0; i < orte.count() && gewaehlt.isEmpty(); ++i)
                if (!orte.itemText(i).startsWith(bisher.left(8))) gewaehlt = orte.itemText(i);
            ASSERT_FALSE(gewaehlt.isEmpty());
            orte.setCurrentIndex(orte.findText(gewaehlt));
            emit orte.activated(orte.currentIndex());
            uitest::click(*ui::child(&dlg, ui::kIdOk), {5, 5});
        });
        Befehl(kBefehlOptionen)->trigger();
        uitest::processEvents();
        return gewaehlt;
    }
};

TEST_F(NeuesProjektStandortNutzerTest, NeuesProjektBehaeltSeinenKlimaort) {
    struct SProjekt {
        QString name;
        bool hausGespeichert;
        QString ort, nat;
    };
    std::vector<SProjekt> projekte = {{QStringLiteral("Meier"), false, {}, {}},
                                      {QStringLiteral("Schulz"), true, {}, {}}};
    NeuesProjekt(projekte[0].name);
    for (SProjekt& p : projekte) {
        if (&p != &projekte.front()) {
            NeuUeberMenu(p.name);
            dokument = app->GetAktivesKelvoDoc(true);
            ASSERT_NE(dokument, nullptr);
        }
        CHausPage& haus = Haus();
        p.ort = Text(haus, CHausPage::kIdKlimaort);
        p.nat = Text(haus, CHausPage::kIdNAT);
        ASSERT_FALSE(p.ort.isEmpty());
        if (p.hausGespeichert) Druecke(haus, CEingabeSeite::kIdSpeichern);
    }
    const QString anderer = WaehleAnderenStandardort(projekte[0].ort);
    ASSERT_FALSE(anderer.startsWith(projekte[0].ort.left(8)));

    Neustart();
    const std::size_t boxen = BoxTexte().size();
    for (const SProjekt& p : projekte) {
        SCOPED_TRACE(p.hausGespeichert ? "house page saved" : "house page never saved");
        dokument = &OeffneUeberMenu(p.name.toStdU16String());
        CHausPage& haus = Haus();
        EXPECT_EQ(Text(haus, CHausPage::kIdKlimaort), p.ort);
        EXPECT_EQ(Text(haus, CHausPage::kIdNAT), p.nat);
    }
    EXPECT_EQ(BoxTexte().size(), boxen);
    // A project made after the change takes the new default.
    NeuUeberMenu(QStringLiteral("Weber"));
    dokument = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(dokument, nullptr);
    EXPECT_EQ(Text(Haus(), CHausPage::kIdKlimaort), anderer);
}

}  // namespace
