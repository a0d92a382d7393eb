// A design day warmer than a month of the location: the heating curve runs from the design
// temperature to the room, and a colder month drove the flow beyond every heating (178 °C at
// a location of -30 °C all year with a design temperature of 15 °C, Annual COP 0.47). Typed on
// Building data it is refused by Save, naming the field and the month; stored so in the file,
// the year refuses in the same words, once, and opens no window; so does the VDI 4650
// calculator, which asks the year first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/db/TextIds.h"
#include "platform/format/Format.h"
#include "tests/app/ui/doc/AuslegungGeaendert.h"

namespace {

using namespace auslegungtest;

constexpr unsigned kNormUeberKlima = 8876;  // "The outdoor design temperature of the building ..."

class NormAussenTempNutzerTest : public AuslegungNutzerTest {
  protected:
    // The refusal for `norm` at the project's location, by hand: its coldest month's mean.
    std::u16string Ablehnung(float norm) {
        std::array<float, 12> monate{};
        dokument->Haus().GetKlimaMonatsTemps(monate);
        const auto kaeltester = std::min_element(monate.begin(), monate.end());
        CVRMString text;
        text.Format(kNormUeberKlima, static_cast<double>(norm),
                    CVRMString(getMonatAbkIDS(static_cast<int>(kaeltester - monate.begin())), nullptr),
                    dokument->Haus().GetWert(ID_Klimaort).GetStringVal(), static_cast<double>(*kaeltester));
        return text;
    }
    float KaeltesterMonat() {
        std::array<float, 12> monate{};
        dokument->Haus().GetKlimaMonatsTemps(monate);
        return *std::min_element(monate.begin(), monate.end());
    }
};

TEST_F(NormAussenTempNutzerTest, EinAuslegungstagWaermerAlsEinMonatWirdAbgelehnt) {
    NeuesProjekt(QStringLiteral("Warm"));
    Auslegen({Sprachtext(kPumpenPruefen)});
    const CVRMString projekt = dokument->GetPathName();
    const CVRMString haus = dokument->ProjektText(ID_Haus);
    const std::u16string natKey = CVRMwerteListe::getKey(ID_NAT);
    const std::optional<std::u16string> natVorher = Eintrag(haus, natKey);
    // A design day one degree (rounded up to a whole one) warmer than the coldest month.
    const float kaeltester = KaeltesterMonat();
    const float warm = std::ceil(kaeltester) + 1.0f;
    ASSERT_LT(warm, 20.0f) << "below the room temperature, which Save refuses on its own";

    CHausPage* seite = &Zeige<CHausPage>(CKelvoDoc::kHausSeite);
    Tippe(*seite, CHausPage::kIdNAT, QString::number(static_cast<double>(warm)));
    const SGezeigt speichern = FuehreAus([&] { Druecke(*seite, CEingabeSeite::kIdSpeichern); });
    EXPECT_EQ(speichern.boxen, std::vector<std::u16string>{Ablehnung(warm)});
    EXPECT_EQ(seite->m_modified, 1);
    EXPECT_EQ(Eintrag(haus, natKey), natVorher) << "nothing written";
    // At the coldest month's mean itself the design day is taken.
    Tippe(*seite, CHausPage::kIdNAT, QString::number(static_cast<double>(std::floor(kaeltester))));
    const SGezeigt genommen = FuehreAus([&] { Druecke(*seite, CEingabeSeite::kIdSpeichern); });
    for (const std::u16string& box : genommen.boxen)
        EXPECT_NE(box, Ablehnung(std::floor(kaeltester))) << "refused at the coldest month";
    Druecke(*seite, CEingabeSeite::kIdSchliessen);

    // The same design day stored in the file (an earlier version, a file edited by hand).
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    SetzeInDatei(datei, {{haus, natKey, platform::format(u"%f", static_cast<double>(warm))}});
    {
        AlleBoxen oeffnen;
        Neustart();
        dokument = &OeffneUeberMenu(projekt);
    }
    const std::optional<std::string> vorher = Bytes();
    const SGezeigt jahr = FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
    EXPECT_TRUE(jahr.fenster.empty()) << testing::PrintToString(jahr.fenster);
    EXPECT_EQ(jahr.boxen, std::vector<std::u16string>{Ablehnung(warm)});
    QAction* vdiBefehl = Befehl(kBefehlVDI4650);
    ASSERT_TRUE(vdiBefehl && vdiBefehl->isEnabled());
    const SGezeigt vdi = FuehreAus([&] { vdiBefehl->trigger(); });
    EXPECT_TRUE(vdi.fenster.empty()) << testing::PrintToString(vdi.fenster);
    EXPECT_EQ(vdi.boxen, jahr.boxen);
    EXPECT_EQ(Bytes(), vorher) << "the refusals wrote the user database";
}

}  // namespace
