// The solar page's "Calculate solar input" and "Optimize solar input" on the planner's copy
// of the solar sample run the year as Yearly results does: a year that aborts is told in the
// words of Yearly results, in its one box, and leaves the plant's feeds and orders as they
// were; a collector area the field takes but the feed-in cannot run on is refused in one box
// that names the field and its limit, never in a place of the program.
#include <gtest/gtest.h>

#include "core/text/ResManager.h"
#include "dialogs/DlgSolGewinne.h"
#include "evaluation/binding/Solar.h"
#include "model/source/QuellGrenzen.h"
#include "tests/app/ui/doc/FensterOderBox.h"
#include "tests/app/ui/pages/SolarFixture.h"

namespace {

using namespace solartest;
using auslegungtest::EchteBox;
using auslegungtest::FuehreAus;
using auslegungtest::PruefeWorte;
using auslegungtest::SGezeigt;

constexpr int kJahresergebnisse = 32853;
constexpr unsigned kUeberschreiben = 3764;  // "This function will overwrite the actual solar feeds. ..."

std::u16string Wort(unsigned id) { return CResManager::getLangText(static_cast<uint16_t>(id)); }

std::vector<std::u16string> Grenzen() {
    std::vector<std::u16string> texte;
    for (const SQuellGrenze& g :
         {quellgrenze::kErdreich, quellgrenze::kSole, quellgrenze::kWasser, quellgrenze::kGefrierpunkt})
        texte.push_back(g.Text());
    return texte;
}

using SolarLaeufeNutzerTest = SolarFixture;

// Probes of 5 m under the copy's house: the brine gets too cold and the year aborts. Yearly
// results says so in one box; each run of the solar page asks its question and then says the
// very same box, nothing more (no "Unhandled error", no "No evaluation possible", no place of
// the program), opens no window and leaves the plant's gains and the house's orders, in memory
// and in the file, as they were.
TEST_F(SolarLaeufeNutzerTest, EinAbgebrochenesJahrSagenBeideLaeufeWieDieJahresergebnisse) {
    MeierMitQuelle({{ID_WQuelleLaenge, CVRMVariant(5u)}});
    const SGezeigt jahr = FuehreAus([&] { Befehl(kJahresergebnisse)->trigger(); });
    ASSERT_TRUE(jahr.fenster.empty()) << "the year of 5 m probes was evaluated";
    ASSERT_EQ(jahr.boxen.size(), 1u) << testing::PrintToString(jahr.boxen);
    ASSERT_TRUE(jahr.boxen[0].starts_with(quellgrenze::kSole.Text())) << testing::PrintToString(jahr.boxen);

    const auto gewinne = DateiGewinne();
    const auto wohin = DateiWohin();
    const auto wohinImHaus = [&] {
        std::array<std::vector<unsigned>, 3> w;
        for (unsigned short rang = 1; rang <= 3; ++rang) w[rang - 1] = dokument->Haus().GetSolarWohin(rang);
        return w;
    };
    const auto vorher = wohinImHaus();
    CSolareGewinne erdeVorher(1);
    ISolar::GetSolareGewinne(CVRMString(kMeierAnlage), 3, erdeVorher);
    for (int knopf : {CSolarPage::kIdBerechnen, CSolarPage::kIdOptimieren}) {
        SCOPED_TRACE(knopf == CSolarPage::kIdBerechnen ? "Calculate" : "Optimise");
        const SGezeigt g = FuehreAus([&] { Druecke(Seite(), knopf); });
        EXPECT_TRUE(g.fenster.empty()) << testing::PrintToString(g.fenster);
        ASSERT_FALSE(g.boxen.empty());
        EXPECT_EQ(g.boxen.front(), Wort(kUeberschreiben));
        EXPECT_EQ(std::vector<std::u16string>(g.boxen.begin() + 1, g.boxen.end()), jahr.boxen);
        PruefeWorte(g.boxen, Grenzen());
        EXPECT_EQ(DateiGewinne(), gewinne);
        EXPECT_EQ(DateiWohin(), wohin);
        EXPECT_EQ(wohinImHaus(), vorher) << "the house keeps its orders";
        CSolareGewinne erde(1);
        ISolar::GetSolareGewinne(CVRMString(kMeierAnlage), 3, erde);
        for (unsigned short m = 0; m < 12; ++m) {
            EXPECT_EQ(erde.GetGewinnWert(m), erdeVorher.GetGewinnWert(m)) << m;
            EXPECT_EQ(erde.GetGewinnTemp(m), erdeVorher.GetGewinnTemp(m)) << m;
        }
    }
}

// The feed-in divides the tank volume by the collector area and is computed for more than
// 0.1 m² only: Save of the plant refuses 0, 0.05 and 0.1 m² in one box naming the field and
// the limit, writing nothing, where it kept them without a word before; 0.11 is saved and
// both runs ask their question and run.
TEST_F(SolarLaeufeNutzerTest, EineFlaecheBis01QuadratmeterNimmtDasFeldNicht) {
    Meier();
    const std::u16string vorher = Datei(kMeierAnlage, u"KFlaeche");
    ASSERT_FALSE(vorher.empty());
    const struct {
        const char* flaeche;
        bool abgelehnt;
    } faelle[] = {{"0", true}, {"0.05", true}, {"0.1", true}, {"0.11", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.flaeche);
        CSolarPage& seite = Seite();
        Tippe(seite, CSolarPage::kIdFlaeche, QString::fromLatin1(f.flaeche));
        const SGezeigt gespeichert = FuehreAus([&] { Druecke(seite, CEingabeSeite::kIdSpeichern); });
        if (f.abgelehnt) {
            CVRMString ablehnung;
            ablehnung.Format(8874u, QString::fromLatin1(f.flaeche).toDouble(), 0.1);
            EXPECT_EQ(gespeichert.boxen, std::vector<std::u16string>{ablehnung});
            EXPECT_EQ(seite.m_modified, 1);
            EXPECT_EQ(Datei(kMeierAnlage, u"KFlaeche"), vorher);
            if (f.flaeche == std::string_view("0.1"))
                EXPECT_FALSE(EchteBox([&] { Druecke(seite, CEingabeSeite::kIdSpeichern); }, "solar-area-too-small").empty());
            continue;
        }
        EXPECT_TRUE(gespeichert.boxen.empty()) << testing::PrintToString(gespeichert.boxen);
        ASSERT_EQ(seite.m_modified, 0);
        for (int knopf : {CSolarPage::kIdBerechnen, CSolarPage::kIdOptimieren}) {
            const SGezeigt g = FuehreAus([&] { Druecke(Seite(), knopf); });
            EXPECT_TRUE(g.fenster.empty());
            PruefeWorte(g.boxen, Grenzen());
            ASSERT_FALSE(g.boxen.empty());
            EXPECT_EQ(g.boxen.front(), Wort(kUeberschreiben)) << "asked, then run";
        }
    }
}

// The exchange losses of the feeds into hot water and heating take 0 to 50 K, and the feed
// temperature follows them: hot water at its target plus 50 K lies above what the collector's
// yields are given for, and their straight line falls below zero in the cold months. Calculate
// and Optimise wrote those months as negative feeds, which Yearly results then refused as
// months "without solar input" of the hot-water tank or the heating, a field the planner
// never changed. Such a month feeds nothing: the file holds 0 kWh for it, every month's feed is
// one the year takes, and Yearly results opens its window.
TEST_F(SolarLaeufeNutzerTest, HighExchangeLossesFeedNothingWhereTheCollectorGivesNothing) {
    MeierMitQuelle();
    uitest::dialogs().expectDialog({}, [&](QDialog& d) {
        for (int feld : {CDlgSolGewinne::kIdWawaVerlust, CDlgSolGewinne::kIdHeizVerlust}) {
            Tippe(d, feld, QStringLiteral("50"));
            uitest::key(Element(d, feld), Qt::Key_Tab);
            uitest::processEvents();
        }
        Druecke(d, ui::kIdOk);
    });
    Druecke(Seite(), CSolarPage::kIdGewinne);
    ASSERT_EQ(Datei(kMeierAnlage, u"SolTauschVerlust"), u"50");
    for (int knopf : {CSolarPage::kIdBerechnen, CSolarPage::kIdOptimieren}) {
        SCOPED_TRACE(knopf == CSolarPage::kIdBerechnen ? "Calculate" : "Optimise");
        const SGezeigt lauf = FuehreAus([&] { Druecke(Seite(), knopf); });
        ASSERT_FALSE(lauf.boxen.empty());
        EXPECT_EQ(lauf.boxen.front(), Wort(kUeberschreiben)) << "asked, then run";
        PruefeWorte(lauf.boxen, Grenzen());
        // Each month's feed as the file holds it, "temperature#kWh#"; none where nothing is fed.
        for (const char16_t* art : {u"SolarGewinnW", u"SolarGewinnH"}) {
            SCOPED_TRACE(QString::fromStdU16String(art).toStdString());
            int ohne = 0;
            for (int m = 0; m < 12; ++m) {
                const QString monat = QString::fromStdU16String(Datei(kMeierAnlage, art + QString::number(m).toStdU16String()));
                if (monat.isEmpty()) continue;
                const double energie = monat.section(u'#', 1, 1).toDouble();
                EXPECT_GE(energie, 0.0) << m << ": " << monat.toStdString();
                if (energie == 0.0) ++ohne;
            }
            EXPECT_GT(ohne, 0) << "a cold month the collector gives nothing in at that temperature";
        }
        const SGezeigt jahr = FuehreAus([&] { Befehl(kJahresergebnisse)->trigger(); });
        EXPECT_TRUE(jahr.boxen.empty()) << testing::PrintToString(jahr.boxen);
        EXPECT_EQ(jahr.fenster.size(), 1u);
    }
}

// 10000 m² of collector, the field's highest, typed and saved: the plant feeds so much heat
// into the ground that it warms beyond the options' limit of 25 °C and the unit's capacity
// at the year-end brine falls to nothing. Yearly results says so in one box; each run asks its
// question and then says the very same box, not "No evaluation possible" beside it, and
// leaves the plant's gains and the house's orders in the file as they were.
TEST_F(SolarLaeufeNutzerTest, ZehntausendQuadratmeterSagenBeideLaeufeInEinerBox) {
    Meier();
    CSolarPage& seite = Seite();
    Tippe(seite, CSolarPage::kIdFlaeche, QStringLiteral("10000"));
    const SGezeigt gespeichert = FuehreAus([&] { Druecke(seite, CEingabeSeite::kIdSpeichern); });
    EXPECT_TRUE(gespeichert.boxen.empty()) << testing::PrintToString(gespeichert.boxen);
    ASSERT_EQ(seite.m_modified, 0);
    EXPECT_EQ(QString::fromStdU16String(Datei(kMeierAnlage, CVRMwerteListe::getKey(ID_KFlaeche))).toDouble(), 10000.0);

    const SGezeigt jahr = FuehreAus([&] { Befehl(kJahresergebnisse)->trigger(); });
    EXPECT_TRUE(jahr.fenster.empty());
    ASSERT_EQ(jahr.boxen.size(), 1u) << testing::PrintToString(jahr.boxen);
    CVRMString erdGrenze;
    erdGrenze.Format(3667u, 25u);
    EXPECT_TRUE(jahr.boxen[0].starts_with(std::u16string(erdGrenze))) << testing::PrintToString(jahr.boxen);
    EXPECT_EQ(jahr.boxen[0].find(Wort(3125)), std::u16string::npos) << testing::PrintToString(jahr.boxen);

    const auto gewinne = DateiGewinne();
    const auto wohin = DateiWohin();
    for (int knopf : {CSolarPage::kIdBerechnen, CSolarPage::kIdOptimieren}) {
        SCOPED_TRACE(knopf == CSolarPage::kIdBerechnen ? "Calculate" : "Optimise");
        uitest::dialogs().expectMessageBox(platform::id::YES);
        uitest::dialogs().expectMessageBox(platform::id::OK);
        Druecke(Seite(), knopf);
        const auto texte = BoxTexte();
        ASSERT_GE(texte.size(), 2u);
        EXPECT_EQ(texte[texte.size() - 2], Wort(kUeberschreiben));
        EXPECT_EQ(texte.back(), jahr.boxen[0]);
        EXPECT_EQ(DateiGewinne(), gewinne);
        EXPECT_EQ(DateiWohin(), wohin);
    }
}

}  // namespace
