// A house whose climate location the databases do not hold (a record an older version or a
// hand edit left): the opening says so and names the location the house computes at
// instead, and Test design and Yearly results open their windows without a word of it.
#include <gtest/gtest.h>

#include "core/value/AbweichendeWerte.h"
#include "model/app/OptionIds.h"
#include "tests/app/ui/doc/DateiZeilen.h"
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
        CVRMString vorgabe;
        app->GetOptionsManager().GetStringWert(OPT_DEF_KLIMAORT, vorgabe);
        const std::u16string zeile = dateizeilen::Anfang(abweichend::kZeileOhneSatzErsetzt,
                                                         {haus, u"Klimaort", u"97 Nirgendwo (D)", vorgabe});
        const auto genannt = std::count_if(boxen.texte.begin(), boxen.texte.end(), [&](const std::u16string& b) {
            return b.find(zeile) != std::u16string::npos;
        });
        EXPECT_EQ(genannt, 1) << "the opening names the location and the one used: " << testing::PrintToString(boxen.texte);
    }
    const std::optional<std::string> vorher = Bytes();

    const SGezeigt test = FuehreAus([&] { Druecke(Seite1(), CWQ1Page::kIdTesten); });
    const SGezeigt jahr = FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
    for (const SGezeigt* g : {&test, &jahr}) {
        EXPECT_FALSE(g->fenster.empty()) << testing::PrintToString(g->boxen);
        for (const std::u16string& box : g->boxen)
            EXPECT_EQ(box.find(u"97 Nirgendwo (D)"), std::u16string::npos) << QString::fromStdU16String(box).toStdString();
        PruefePlanerWorte(*g, {});
    }
    EXPECT_EQ(Bytes(), vorher);
}

}  // namespace
