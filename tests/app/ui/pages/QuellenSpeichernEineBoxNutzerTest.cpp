// One click on Save of a heat source's page, one box: what the page's checks find is said
// together, each text once, as the planner reads it.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;

using QuellenSpeichernEineBoxNutzerTest = AuslegungNutzerTest;

// A flow of 0 typed on the second page of the probe sample's copy: below the heat pump
// maker's recommendation, and no flow at all. One box tells both; nothing is saved.
TEST_F(QuellenSpeichernEineBoxNutzerTest, AFlowOfZeroIsToldInOneBox) {
    BeispielConf(u"ground probe monovalent");
    CWQ2Page& seite = Seite2();
    if (Element<QCheckBox>(seite, CWQ2Page::kIdBerechne).isChecked()) Druecke(seite, CWQ2Page::kIdBerechne);
    Tippe(seite, CWQ2Page::kIdVolStrom, QStringLiteral("0"));
    const std::optional<std::string> vorher = Bytes();
    AlleBoxen boxen;
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    // The maker's flow for the one unit: its nominal 3.46 m³/h, as the box gives it.
    CVRMString zuKlein;
    zuKlein.Format(3376u, static_cast<double>(dokument->WPumpe().GetWert(ID_VolStromSole).GetFloatVal()));
    EXPECT_EQ(boxen.texte, std::vector<std::u16string>{zuKlein + u"\n\n" + Sprachtext(3530)});
    EXPECT_EQ(seite.m_modified, 1);
    EXPECT_EQ(Bytes(), vorher);
}

// Probes of 100000 m typed on the first page: deeper than the drill depth of the options and
// than the soil layers reach. One box warns of both; the probes are saved as typed.
TEST_F(QuellenSpeichernEineBoxNutzerTest, AVeryDeepProbeIsToldInOneBox) {
    BeispielConf(u"ground probe monovalent");
    CWQ1Page& seite = Seite1();
    Tippe(seite, CWQ1Page::kIdLaenge, QStringLiteral("100000"));
    Verlasse(seite, CWQ1Page::kIdLaenge);
    AlleBoxen boxen;
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    ASSERT_EQ(boxen.texte.size(), 1u) << testing::PrintToString(boxen.texte);
    // The drill depth of the options, 100 m, and the layers, which end at 100 m.
    CVRMString bohrtiefe;
    bohrtiefe.Format(kBohrtiefe100, 100u);
    EXPECT_EQ(boxen.texte, std::vector<std::u16string>{bohrtiefe + u"\n\n" + Sprachtext(kSchichtenZuFlach)});
    EXPECT_EQ(seite.m_modified, 0) << "warned, and saved";
    EXPECT_EQ(SatzEintrag(Quelle(), CVRMwerteListe::getKey(ID_WQuelleLaenge)), std::optional<std::u16string>(u"100000"));
}

}  // namespace
