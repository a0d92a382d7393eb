// A project whose year aborts (a designed probe field cut down to a few metres: the brine
// gets too cold): every result the project window and the menus offer tells the abort in
// the planner's words, with the limit the year stopped at, and opens no window with
// figures of it. Building and heat-source results say what Yearly results say.
#include <gtest/gtest.h>

#include "app/doc/KostenBefehle.h"
#include "dialogs/ErgebnisGrafikBefehle.h"
#include "tests/app/ui/doc/AuslegungGeaendert.h"

namespace {

using namespace auslegungtest;

class AbgebrochenesJahrNutzerTest : public AuslegungNutzerTest {};

TEST_F(AbgebrochenesJahrNutzerTest, JedesErgebnisSagtDenAbbruchUndZeigtKeineZahlen) {
    NeuesProjekt(QStringLiteral("Frost"));
    Auslegen({Sprachtext(kPumpenPruefen)});
    {
        AlleBoxen boxen;
        CWQ1Page& seite = Seite1();
        Tippe(seite, CWQ1Page::kIdLaenge, QStringLiteral("12"));
        Verlasse(seite, CWQ1Page::kIdLaenge);
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(seite.m_modified, 0) << testing::PrintToString(boxen.texte);
        Druecke(seite, CEingabeSeite::kIdSchliessen);
    }
    ASSERT_EQ(QuellWert(ID_WQuelleLaenge), std::optional<std::u16string>(u"12"));
    const std::optional<std::string> vorher = Bytes();
    const std::vector<std::u16string> grenzen = auslegunggeaendert::Grenzen();

    const SGezeigt jahr = FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
    ASSERT_TRUE(jahr.fenster.empty()) << "the year of 12 m probes was evaluated";
    // One box: the design notes, the limit, the abort.
    ASSERT_EQ(jahr.boxen.size(), 1u) << testing::PrintToString(jahr.boxen);
    const std::vector<std::u16string> absaetze = Absaetze(jahr.boxen);
    const bool grenze = std::any_of(absaetze.begin(), absaetze.end(), [&](const std::u16string& b) {
        return std::any_of(grenzen.begin(), grenzen.end(), [&](const std::u16string& g) { return b.starts_with(g); });
    });
    EXPECT_TRUE(grenze) << "the year did not name its limit: " << testing::PrintToString(jahr.boxen);
    PruefeWorte(jahr.boxen, grenzen);

    struct SBefehl {
        const char* was;
        int id;
        bool wieDasJahr;  // tells the abort in the very words of Yearly results
    };
    const SBefehl befehle[] = {
        {"Building results", kBefehlHausErgebnisse, true},
        {"Heat source results", kBefehlQuellErgebnisse, true},
        {"Yearly results again", kBefehlJahresergebnisse, true},
        {"Energy coverage", kBefehlEnergiedeckung, false},
        {"Expenditure factor", kBefehlAufwandszahl, false},
        {"VDI 4650", kBefehlVDI4650, false},
        {"Cost comparison", kBefehlKostenvergleich, false},
    };
    for (const SBefehl& b : befehle) {
        SCOPED_TRACE(b.was);
        QAction* aktion = Befehl(b.id);
        if (!aktion || !aktion->isEnabled()) continue;  // not offered in this country
        const SGezeigt g = FuehreAus([&] { aktion->trigger(); });
        EXPECT_TRUE(g.fenster.empty()) << "a window of an aborted year: " << testing::PrintToString(g.fenster);
        PruefePlanerWorte(g, grenzen);
        EXPECT_LE(g.boxen.size(), jahr.boxen.size()) << testing::PrintToString(g.boxen);
        if (b.wieDasJahr) EXPECT_EQ(g.boxen, jahr.boxen);
    }
    EXPECT_EQ(Bytes(), vorher) << "looking at results wrote the user database";
}

}  // namespace
