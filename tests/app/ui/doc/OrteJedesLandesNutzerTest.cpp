// Every climate location the library ships can be chosen as the program starts, without a
// switch on its command line: Tools > Options lists every country the library's locations
// lie in, and once the planner has ticked a country there, the house page's location dialog
// lists its locations under it and the house keeps the one chosen.
#include <gtest/gtest.h>

#include <QListWidget>

#include <set>

#include "tests/app/ui/doc/AuslegungAnJedemOrt.h"

namespace {

using namespace auslegungort;

class OrteJedesLandes : public AuslegungAnJedemOrt {
  protected:
    // The countries Tools > Options ("Climate / Tariff") lists, the dialog cancelled.
    std::vector<QString> LaenderDerOptionen() {
        std::vector<QString> laender;
        uitest::dialogs().expectDialog(Sprachtext(kOptionenTitel), [&](QDialog& dlg) {
            auto& sheet = dynamic_cast<COptionenSheet&>(dlg);
            ASSERT_TRUE(sheet.setActivePage(1));
            auto* liste = qobject_cast<QListWidget*>(ui::child(sheet.page(1), COptsPage2::kLaender));
            ASSERT_NE(liste, nullptr);
            for (int i = 0; i < liste->count(); ++i) laender.push_back(liste->item(i)->text());
            uitest::click(*ui::child(&dlg, ui::kIdCancel), {5, 5});
        });
        Befehl(kBefehlOptionen)->trigger();
        uitest::processEvents();
        return laender;
    }
};

TEST_F(OrteJedesLandes, OhneSchalterIstJederGelieferteOrtWaehlbar) {
    Starte();  // in English, no switch
    std::set<QString> gezeigt;
    for (const QString& land : LaenderDerOptionen()) gezeigt.insert(land);
    std::set<QString> mitOrten;
    for (const SOrt& ort : GelieferteOrte()) mitOrten.insert(ort.land);
    EXPECT_EQ(gezeigt, mitOrten);
    // The library's countries, as its data note lists them; Poland and Russia are those the
    // country library does not know.
    for (const char* land : {"Germany", "Switzerland", "Austria", "Italy", "Spain", "Ireland",
                             "Poland", "Russia", "Great Britain"})
        EXPECT_TRUE(gezeigt.count(QString::fromUtf8(land))) << land;

    NeuUeberMenu(QStringLiteral("Orte"));
    dokument = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(dokument, nullptr);
    const CVRMString haus = dokument->ProjektText(ID_Haus);
    // Each location chosen, saved and read back from the user database file, with the design
    // temperature the page takes from it (°C, the library's figures).
    const struct {
        SOrt ort;
        const char* nat;
    } faelle[] = {
        {{QStringLiteral("Warszawa (PL) (bib)"), QStringLiteral("Poland"), QStringLiteral("PL")}, "-16.6"},
        {{QStringLiteral("Moskva (RUS) (bib)"), QStringLiteral("Russia"), QStringLiteral("RUS")}, "-23.1"},
        {{QStringLiteral("Samara (RUS) (bib)"), QStringLiteral("Russia"), QStringLiteral("RUS")}, "-27.2"},
        {{QStringLiteral("Sankt-Peterburg (RUS) (bib)"), QStringLiteral("Russia"), QStringLiteral("RUS")}, "-23.2"},
        {{QStringLiteral("Arkhangelsk (RUS) (bib)"), QStringLiteral("Russia"), QStringLiteral("RUS")}, "-33.8"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ort.name.toStdString());
        ASSERT_NO_FATAL_FAILURE(ZeigeLand(f.ort));
        CHausPage& seite = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
        ASSERT_NO_FATAL_FAILURE(WaehleOrt(seite, f.ort));
        EXPECT_EQ(Text(seite, CHausPage::kIdNAT), QString::fromUtf8(f.nat));
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(Eintrag(haus, CVRMwerteListe::getKey(ID_Klimaort)), f.ort.name.toStdU16String());
        EXPECT_NEAR(std::stod(QString::fromStdU16String(Eintrag(haus, CVRMwerteListe::getKey(ID_NAT)).value_or(u"0"))
                                  .toStdString()),
                    std::stod(f.nat), 1e-4);
    }
    EXPECT_TRUE(BoxTexte().empty());
}

}  // namespace
