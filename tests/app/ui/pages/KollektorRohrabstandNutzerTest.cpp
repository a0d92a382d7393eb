// A horizontal collector whose tubes lie no farther apart than their radius (area / length,
// the laying distance its page stores) leaves no ground between them, and no year can be
// computed for it. As the planner meets it on a shipped sample: the page keeps the collector
// a new project starts from (1 m² over 100 m, 0.01 m apart), as a design begins with it, and
// refuses only a distance no tube the program takes fits; the project's judges refuse the
// collector in one box of the planner's words naming area, length and the distance.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/value/FeldRegeln.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "model/source/QuellGrenzen.h"
#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;
using P = CWQ1Page;

class KollektorRohrabstandNutzerTest : public AuslegungNutzerTest {
  protected:
    std::optional<std::u16string> Gespeichert(TKelvoDatenID id) {
        return SatzEintrag(Quelle(), CVRMwerteListe::getKey(id));
    }
    // Kind, area and length typed on the source's first page, then Save.
    void Speichere(const char* flaeche, const char* laenge) {
        P& seite = Seite1();
        WaehleIndex(seite, P::kIdArt, quellart::kFlachkollektor);
        Tippe(seite, P::kIdFlaeche, QString::fromUtf8(flaeche));
        Verlasse(seite, P::kIdFlaeche);
        Tippe(seite, P::kIdLaenge, QString::fromUtf8(laenge));
        Verlasse(seite, P::kIdLaenge);
        Druecke(seite, CEingabeSeite::kIdSpeichern);
    }
};

TEST_F(KollektorRohrabstandNutzerTest, TubesWithoutGroundBetweenThemAreRefusedInThePlannersWords) {
    BeispielConf(u"ground probe monovalent");
    const float aussen = QString::fromStdU16String(Gespeichert(ID_RohrAussen).value_or(u"0")).toFloat();
    ASSERT_GT(aussen, 20.0f) << "the sample's tubes are wider than 2 cm";

    // 1 m² over 2000 m: 0.0005 m, the radius of the narrowest tube (1 mm) the second page
    // takes. Refused on Save, nothing written.
    {
        const std::optional<std::string> vorher = Bytes();
        AlleBoxen boxen;
        Speichere("1", "2000");
        CVRMString erwartet;
        erwartet.Format(8403u, 1u, 2000u, 0.0005, 1.0, 0.0005);
        EXPECT_EQ(boxen.texte, std::vector<std::u16string>{erwartet});
        EXPECT_EQ(Seite1().m_modified, 1);
        EXPECT_EQ(Bytes(), vorher);
    }
    // 1 m² over 100 m, a new project's collector: kept without a word.
    {
        AlleBoxen boxen;
        Speichere("1", "100");
        EXPECT_TRUE(boxen.texte.empty()) << testing::PrintToString(boxen.texte);
        EXPECT_EQ(Seite1().m_modified, 0);
    }
    EXPECT_EQ(Gespeichert(ID_QuellMediumIdx), std::optional<std::u16string>(u"1"));
    EXPECT_EQ(Gespeichert(ID_WQuelleFlaeche), std::optional<std::u16string>(u"1"));
    EXPECT_EQ(Gespeichert(ID_WQuelleLaenge), std::optional<std::u16string>(u"100"));
    EXPECT_FLOAT_EQ(QString::fromStdU16String(Gespeichert(ID_WQuelleAbstand).value_or(u"0")).toFloat(), 0.01f);

    // The judges: 0.01 m against the sample's tubes' radius (half the outer diameter, in m).
    CVRMString erwartet;
    erwartet.Format(8402u, 0.01, 1u, 100u, static_cast<double>(aussen * 0.5f * 0.001f));
    const std::optional<std::string> vorher = Bytes();
    const auto pruefe = [&](const char* judge, const SGezeigt& g) {
        SCOPED_TRACE(judge);
        PruefePlanerWorte(g, {});
        // Told once, last, in the judge's one box; a notice before it (Test design: the fast
        // flow through the short tubes) is its own paragraph.
        ASSERT_EQ(g.boxen.size(), 1u) << testing::PrintToString(g.boxen);
        const std::vector<std::u16string> absaetze = Absaetze(g.boxen);
        EXPECT_EQ(absaetze.back(), erwartet);
        EXPECT_EQ(std::count(absaetze.begin(), absaetze.end(), erwartet), 1);
        EXPECT_TRUE(g.fenster.empty());
    };
    pruefe("Test design", FuehreAus([&] { Druecke(Seite1(), P::kIdTesten); }));
    Druecke(Seite1(), CEingabeSeite::kIdSchliessen);
    pruefe("Yearly results", FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); }));
    pruefe("VDI 4650", FuehreAus([&] { Befehl(kBefehlVDI4650)->trigger(); }));
    EXPECT_EQ(Bytes(), vorher) << "the judges write nothing";

    // 200 m² over 100 m: 2 m apart; the year is computed, the refusal gone.
    Speichere("200", "100");
    Druecke(Seite1(), CEingabeSeite::kIdSchliessen);
    EXPECT_FLOAT_EQ(QString::fromStdU16String(Gespeichert(ID_WQuelleAbstand).value_or(u"0")).toFloat(), 2.0f);
    const SGezeigt jahr = FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
    std::vector<std::u16string> grenzen;  // where the year may stop, a source too small
    for (const SQuellGrenze& g : {quellgrenze::kErdreich, quellgrenze::kSole, quellgrenze::kGefrierpunkt})
        grenzen.push_back(g.Text());
    PruefePlanerWorte(jahr, grenzen);
    EXPECT_EQ(std::count(jahr.boxen.begin(), jahr.boxen.end(), erwartet), 0);
}

}  // namespace
