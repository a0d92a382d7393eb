// Figures the program derives from what a project holds, in a project of the user's own
// (File > New project, an outdoor-air heat pump designed through the wizard): the split of the heat pump's running
// time between the tariffs follows the project's tariff in what the Project data page shows,
// in what the yearly results bill with and in what a save of the page writes; opening a
// project, looking at its pages and closing it writes nothing, whatever the file holds (a
// split an earlier version left, blocking times in the older form of periods, a stored value
// outside its field's rule). The user database file is read back after each step.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>

#include "app/doc/AuswertDlgLogik.h"
#include "tests/app/ui/doc/AuslegungNutzerFixture.h"

namespace {

using namespace auslegungtest;
using L = CAuswertDlgLogik;

constexpr int kSchliessen = 57602, kDatenBearbeiten = 32844, kNeuerTarif = 32833, kTarife = 32835;
constexpr int kLuft = 2;  // the design page's index of the outdoor air
// The library's two-rate tariff, the program's first and so a new project's: the day
// window 6-22 h with 6 blocked hours, the night 22-6 h; gross prices in ct/kWh.
constexpr double kPreisTag = 23.55, kPreisNacht = 21.17;

// The costs as the evaluation bills a quantity: percent x kWh x ct, in whole EUR.
double Kosten(double kWh, double ct, double prozent) { return std::floor(prozent * kWh * ct * 1e-4 + 0.5); }

class AbgeleiteteWerteNutzerTest : public AuslegungNutzerTest {
  protected:
    // File > New project and an outdoor-air heat pump designed for it, monovalent.
    void EigenesProjekt(const QString& name) {
        NeuesProjekt(name);
        Auslegen({Sprachtext(kPumpenPruefen)}, {}, true, kMonovalent, kLuft);
        m_datei = std::filesystem::path(app->GetAktDatenbank().toUtf8());
    }
    // The user database file, also while the program is ended.
    std::filesystem::path Datei() const { return m_datei; }
    std::optional<testsupport::FileStamp> Stand() const { return testsupport::StampOf(Datei()); }
    CKelvoView1& View() {
        QMdiSubWindow* fenster = Frame().Arbeitsflaeche()->currentSubWindow();
        auto* view = fenster ? dynamic_cast<CKelvoView1*>(fenster->widget()) : nullptr;
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The project's tariff picked in the project window's box.
    void WaehleTarif(const QString& teil) {
        auto* box = qobject_cast<QComboBox*>(ui::child(&View(), CKelvoView1::kIdcTarif));
        ASSERT_NE(box, nullptr);
        const int index = box->findText(teil, Qt::MatchContains);
        ASSERT_GE(index, 0) << teil.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
        uitest::processEvents();
    }
    // Edit data, each page's tab clicked in turn, File > Close: as a user looks at a project.
    void ZeigeAlleSeitenUndSchliesse() {
        Befehl(kDatenBearbeiten)->trigger();
        uitest::processEvents();
        ASSERT_NO_FATAL_FAILURE(ZeigeJedenReiter());
        Befehl(kSchliessen)->trigger();
        uitest::processEvents();
        dokument = nullptr;
    }
    std::pair<QString, QString> Anteile(QWidget& seite) {
        return {Text(seite, CProjektPage::kIdTag), Text(seite, CProjektPage::kIdNacht)};
    }
    // Yearly results: the heat pump's electricity (heating, hot water and the fan, as
    // shown) and its costs without the defrosting's, which has a price of its own.
    std::pair<double, double> StromUndKosten() {
        double strom = -1, kosten = -1;
        uitest::dialogs().expectDialog(u"Evaluation - " + dokument->GetPathName(), [&](QDialog& dlg) {
            const auto feld = [&](int id) { return Text(dlg, id).toDouble(); };
            strom = feld(L::kIdStromHeiz) + feld(L::kIdStromWW) + feld(L::kIdQuellPumpe);
            kosten = feld(L::kIdKostenWP) - feld(L::kIdKostenAbtau);
            uitest::click(*ui::child(&dlg, 1), {5, 5});
        });
        Befehl(kBefehlJahresergebnisse)->trigger();
        uitest::processEvents();
        return {strom, kosten};
    }

  private:
    std::filesystem::path m_datei;
};

// The tariff changed in the project window while the Project data page holds an unsaved
// street: the page shows the new tariff's split at once and keeps the street; its Save
// writes both. Before, it wrote the old tariff's split over the new one.
TEST_F(AbgeleiteteWerteNutzerTest, TarifwechselBeiUngespeicherterSeiteSpeichertDieNeueAufteilung) {
    EigenesProjekt(QStringLiteral("Meier"));
    CProjektPage& seite = Zeige<CProjektPage>(CKelvoDoc::kProjektSeite);
    const std::pair<QString, QString> zweiTarife = Anteile(seite);
    EXPECT_NE(zweiTarife.first, QStringLiteral("100"));
    Tippe(seite, CProjektPage::kIdStrasse, QStringLiteral("Hauptstr. 1"));
    ASSERT_EQ(seite.m_modified, 1);

    // A single-rate tariff: all of the running time in tariff 1.
    const std::size_t boxen = BoxTexte().size();
    WaehleTarif(QStringLiteral("single-rate (DE example 2021)"));
    EXPECT_EQ(Anteile(seite), std::pair(QStringLiteral("100"), QStringLiteral("0")));
    EXPECT_EQ(Text(seite, CProjektPage::kIdStrasse), QStringLiteral("Hauptstr. 1"));
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(seite.m_modified, 0);
    EXPECT_EQ(BoxTexte().size(), boxen) << testing::PrintToString(BoxTexte());
    EXPECT_EQ(Eintrag(u"Meier", u"TAnteil1"), std::optional<std::u16string>(u"100"));
    EXPECT_EQ(Eintrag(u"Meier", u"TAnteil2"), std::optional<std::u16string>(u"0"));
    const CVRMString haus = Eintrag(u"Meier", u"Haus").value_or(u"");
    EXPECT_EQ(Eintrag(haus, u"AdrStrasse"), std::optional<std::u16string>(u"Hauptstr. 1"));

    // Opened again, its pages shown and closed: nothing is written.
    ZeigeAlleSeitenUndSchliesse();
    const std::optional<testsupport::FileStamp> stand = Stand();
    dokument = &OeffneUeberMenu(u"Meier");
    ZeigeAlleSeitenUndSchliesse();
    EXPECT_EQ(Stand(), stand);
    EXPECT_EQ(BoxTexte().size(), boxen) << testing::PrintToString(BoxTexte());
}

// A split an earlier version stored (90/10 with "Calculate ratio of tariffs" ticked) is not
// what the project's tariff gives: File > Open shows and bills the tariff's split and writes
// nothing, neither on the pages nor on Close; the next save of the page writes the split it
// shows.
TEST_F(AbgeleiteteWerteNutzerTest, GespeicherteAufteilungWirdBeimOeffnenNichtGeschrieben) {
    EigenesProjekt(QStringLiteral("Meier"));
    const std::pair<QString, QString> anteile = Anteile(Zeige<CProjektPage>(CKelvoDoc::kProjektSeite));
    ASSERT_LT(anteile.first.toInt(), 70);
    Beende();
    SetzeInDatei(Datei(), {{u"Meier", u"TAnteil1", u"90"}, {u"Meier", u"TAnteil2", u"10"}});
    const std::optional<testsupport::FileStamp> stand = testsupport::StampOf(Datei());
    Neustart();
    const std::size_t boxen = BoxTexte().size();
    dokument = &OeffneUeberMenu(u"Meier");
    EXPECT_EQ(Anteile(Zeige<CProjektPage>(CKelvoDoc::kProjektSeite)), anteile);

    // By hand: E x (day share x 23.55 ct + night share x 21.17 ct), each part in whole EUR.
    // Tolerance 2 EUR for the three rounded kWh figures; 90/10 bills E x 23.31 ct, over
    // 20 EUR more for the project's electricity.
    const auto [strom, kosten] = StromUndKosten();
    ASSERT_GT(strom, 1000.0);
    const double tag = anteile.first.toDouble(), nacht = anteile.second.toDouble();
    EXPECT_NEAR(kosten, Kosten(strom, kPreisTag, tag) + Kosten(strom, kPreisNacht, nacht), 2.0);
    EXPECT_GT(Kosten(strom, kPreisTag, 90) + Kosten(strom, kPreisNacht, 10) - kosten, 20.0);
    ZeigeAlleSeitenUndSchliesse();
    EXPECT_EQ(Stand(), stand) << "opening the project wrote the user database";
    EXPECT_EQ(BoxTexte().size(), boxen) << testing::PrintToString(BoxTexte());

    // A street typed and saved: the page's record goes with the split it shows.
    dokument = &OeffneUeberMenu(u"Meier");
    CProjektPage& seite = Zeige<CProjektPage>(CKelvoDoc::kProjektSeite);
    Tippe(seite, CProjektPage::kIdStrasse, QStringLiteral("Hauptstr. 1"));
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(Eintrag(u"Meier", u"TAnteil1"), std::optional<std::u16string>(anteile.first.toStdU16String()));
    EXPECT_EQ(Eintrag(u"Meier", u"TAnteil2"), std::optional<std::u16string>(anteile.second.toStdU16String()));
}

// A tariff of the user's own whose blocking times the file holds as an earlier version or a
// hand edit left them: File > Open, its pages and Close write nothing, and a box that says
// the file keeps the stored values is true. The tariff's master-data page shows the hours
// the program uses; its Save writes them.
TEST_F(AbgeleiteteWerteNutzerTest, AeltereSperrzeitenBleibenBisZumSpeichernInDerDatei) {
    struct Fall {
        const char* fall;
        std::vector<std::array<std::u16string, 3>> eintraege;  // of the tariff {key, text}
        bool box;        // the box of the stored values outside their rules
        QString stunden;  // the blocked hours of tariff 1 the page shows
    };
    const Fall faelle[] = {
        // Hours a hand edit wrote without decimals: taken as they stand.
        {"5 hours", {{u"", u"SperrZ1", u"5"}}, false, QStringLiteral("5")},
        // Outside the field's 0 to 10: the program uses 10 and says that the file keeps 99.
        {"99 hours", {{u"", u"SperrZ1", u"99"}}, true, QStringLiteral("10")},
        // The period form: period 1 switched on from 11 to 14 h, inside the day window 6-22.
        {"a period", {{u"", u"SperrZ1", u"1"}, {u"", u"SZVon1", u"11"}, {u"", u"SZBis1", u"14"}}, false,
         QStringLiteral("3")},
    };
    EigenesProjekt(QStringLiteral("Meier"));
    Befehl(kTarife)->trigger();
    uitest::processEvents();
    uitest::dialogs().expectDialog({}, [&](QDialog& d) {
        uitest::type(*ui::child(&d, 1033), QStringLiteral("Eigener Tarif"));
        uitest::click(*ui::child(&d, 1), {5, 5});
    });
    Befehl(kNeuerTarif)->trigger();
    uitest::processEvents();
    const auto tarifSeite = [this]() -> CTarifPage& {
        Befehl(kTarife)->trigger();
        uitest::processEvents();
        auto* seite = dynamic_cast<CTarifPage*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kTarif));
        EXPECT_NE(seite, nullptr);
        Waehle(*seite, CTarifPage::kIdAuswahl, QStringLiteral("Eigener Tarif"));
        return *seite;
    };
    CTarifPage& neu = tarifSeite();
    Tippe(neu, CTarifPage::kIdPreis1, QStringLiteral("30"));
    Druecke(neu, CEingabeSeite::kIdSpeichern);
    ASSERT_EQ(neu.m_modified, 0);
    WaehleTarif(QStringLiteral("Eigener Tarif"));
    ASSERT_EQ(Eintrag(u"Meier", u"Tarif"), std::optional<std::u16string>(u"Eigener Tarif"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        Beende();
        std::vector<std::array<std::u16string, 3>> eintraege;
        for (const auto& [_, key, text] : f.eintraege) eintraege.push_back({u"Eigener Tarif", key, text});
        SetzeInDatei(Datei(), eintraege);
        const std::string bytes = testsupport::ReadFileBytes(Datei());
        const std::optional<testsupport::FileStamp> stand = testsupport::StampOf(Datei());
        Neustart();
        const std::size_t boxen = BoxTexte().size();
        if (f.box) uitest::dialogs().expectMessageBox(platform::id::OK);
        dokument = &OeffneUeberMenu(u"Meier");
        ASSERT_EQ(BoxTexte().size(), boxen + (f.box ? 1u : 0u)) << testing::PrintToString(BoxTexte());
        if (f.box) {
            EXPECT_NE(BoxTexte().back().find(u"The file keeps the stored values until you save"), std::u16string::npos);
        }
        ZeigeAlleSeitenUndSchliesse();
        EXPECT_EQ(Stand(), stand) << "opening the project wrote the user database";
        EXPECT_EQ(testsupport::ReadFileBytes(Datei()), bytes);

        // Master data > Tariffs: the page shows the hours used; a price typed and saved
        // writes them with it.
        CTarifPage& seite = tarifSeite();
        EXPECT_EQ(Text(seite, CTarifPage::kIdSperr1).toDouble(), f.stunden.toDouble());
        EXPECT_EQ(Stand(), stand);
        Tippe(seite, CTarifPage::kIdPreis1, QStringLiteral("25"));
        if (f.stunden.toDouble() > 6) uitest::dialogs().expectMessageBox(platform::id::YES);  // over 6 h blocked
        uitest::dialogs().expectMessageBox(platform::id::YES);  // the tariff's other projects
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(seite.m_modified, 0);
        EXPECT_EQ(Eintrag(u"Eigener Tarif", u"SperrZ1").value_or(u"").substr(0, f.stunden.size() + 1),
                  f.stunden.toStdU16String() + u".");
    }
}

}  // namespace
