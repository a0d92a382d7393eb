// A house whose climate location the databases do not hold (a record an older version or a
// hand edit left): the opening says so, and Test design and Yearly results each say why
// they cannot judge in the planner's words, with no second box naming the program's insides.
#include <gtest/gtest.h>

#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;

class OrtOhneKlimaNutzerTest : public AuslegungNutzerTest {};

TEST_F(OrtOhneKlimaNutzerTest, NurDieRechteBox) {
    const CVRMString projekt = StarteConfMitBeispiel(u"ground probe monovalent");
    dokument = &OeffneUeberMenu(projekt);
    const CVRMString haus = dokument->Haus().getConsumerName();
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    SetzeInDatei(datei, {{haus, u"Klimaort", u"97 Nirgendwo (D)"}});

    uitest::dialogs().expectDialog(u"Program options", [](QDialog& d) {
        uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5});
    });
    Neustart();
    {
        AlleBoxen boxen;
        dokument = &OeffneUeberMenu(projekt);
        const bool genannt = std::any_of(boxen.texte.begin(), boxen.texte.end(), [](const std::u16string& b) {
            return b.find(u"97 Nirgendwo (D)") != std::u16string::npos;
        });
        EXPECT_TRUE(genannt) << "the opening did not name the location: " << testing::PrintToString(boxen.texte);
    }
    const std::optional<std::string> vorher = Bytes();
    const std::u16string nichtMoeglich = Sprachtext(textid::kTestNichtMoeglich);

    const SGezeigt test = FuehreAus([&] { Druecke(Seite1(), CWQ1Page::kIdTesten); });
    const SGezeigt jahr = FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
    for (const SGezeigt* g : {&test, &jahr}) {
        EXPECT_TRUE(g->fenster.empty()) << testing::PrintToString(g->fenster);
        EXPECT_EQ(g->boxen.size(), 1u) << testing::PrintToString(g->boxen);
        for (const std::u16string& box : g->boxen) EXPECT_FALSE(box.starts_with(nichtMoeglich)) << QString::fromStdU16String(box).toStdString();
        PruefePlanerWorte(*g, {});
    }
    EXPECT_EQ(Bytes(), vorher);
}

}  // namespace
