// Values the program computes and stores beside what the planner types: the brine flow a
// source derives for its probes, a collector's laying distance (area / length). Each stays
// within its field's rule on every path that writes it, so that no opening tells of the
// program's own values; one the record cannot hold is refused in the planner's words where
// it follows from what was typed, or left out of the record where it is derived again
// wherever it is used.
#include <gtest/gtest.h>

#include "core/value/FeldRegeln.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;
using P = CWQ1Page;

class AbgeleiteteWerteNutzerTest : public AuslegungNutzerTest {
  protected:
    std::optional<std::u16string> Gespeichert(TKelvoDatenID id) {
        return SatzEintrag(Quelle(), CVRMwerteListe::getKey(id));
    }
    // The opening tells nothing of stored values outside their fields.
    void OhneWerteAusserhalb(const std::vector<std::u16string>& boxen) {
        for (unsigned id : {7870u, 7871u}) {
            const std::u16string text = Sprachtext(id);
            const std::u16string satz = text.substr(text.find(u"%s") + 2);
            for (const std::u16string& box : boxen) EXPECT_EQ(box.find(satz), std::u16string::npos) << id;
        }
    }
};

// A project of the user's own, designed with a probe field whose flow the program computes:
// 999 probes typed on Heat source data (1) and saved, then the first layer's soil changed
// and saved again. Showing the page derives the flow the year takes for so many probes, far
// above the 1000 m³/h its field takes; the page's Save writes its record, which keeps the
// flow it held, and the project opens again without a word of stored values.
TEST_F(AbgeleiteteWerteNutzerTest, AFlowDerivedBeyondItsFieldStaysOutOfTheRecordOnThePagesSave) {
    NeuesProjektImLaufenden(QStringLiteral("Sondenfeld"));
    Auslegen({Sprachtext(kPumpenPruefen)}, {}, true, kMonovalent, quellart::kSonde);
    ASSERT_EQ(Gespeichert(ID_BerechneVolStrom), std::optional<std::u16string>(u"1"));
    const std::optional<std::u16string> strom = Gespeichert(ID_VolStrom);
    ASSERT_TRUE(strom.has_value());
    const CVRMString projekt = dokument->GetPathName();
    {
        AlleBoxen boxen;  // what the page says of so many probes is its own matter
        CWQ1Page& seite = Seite1();
        Tippe(seite, P::kIdAnzahl, QStringLiteral("999"));
        Verlasse(seite, P::kIdAnzahl);
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(seite.m_modified, 0) << testing::PrintToString(boxen.texte);
        ASSERT_GT(dokument->GetWQuelle(1)->GetWert(ID_VolStrom).GetFloatVal(), FeldRegel(ID_VolStrom).max);
        const int boden = Box(seite, P::kIdBoden[0]).currentIndex();
        WaehleIndex(seite, P::kIdBoden[0], boden == 1 ? 2 : 1);
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(seite.m_modified, 0) << testing::PrintToString(boxen.texte);
        Druecke(seite, CEingabeSeite::kIdSchliessen);
    }
    EXPECT_EQ(Gespeichert(ID_SoleKreise), std::optional<std::u16string>(u"999"));
    EXPECT_EQ(Gespeichert(ID_VolStrom), strom);
    Beende();
    OhneWerteAusserhalb(NeustartUndOeffne(projekt));
}

// A collector's laying distance follows from its area and tube length; its field takes 0.01
// to 100000 m. 1 m² over 150 m (0.0067 m, wider than the narrowest tube's radius) was
// written and told at every opening as "the program uses 0.5": Save refuses it naming area,
// length, the distance and the field's range, and nothing is written. 1 m² over 100 m, the
// lowest the field takes, is kept.
TEST_F(AbgeleiteteWerteNutzerTest, ALayingDistanceOutsideItsFieldIsRefusedNamingAreaAndLength) {
    BeispielConf(u"ground probe monovalent");
    const CVRMString projekt = dokument->GetPathName();
    CWQ1Page& seite = Seite1();
    WaehleIndex(seite, P::kIdArt, quellart::kFlachkollektor);
    const auto speichere = [&](const char* flaeche, const char* laenge) {
        Tippe(seite, P::kIdFlaeche, QString::fromUtf8(flaeche));
        Verlasse(seite, P::kIdFlaeche);
        Tippe(seite, P::kIdLaenge, QString::fromUtf8(laenge));
        Verlasse(seite, P::kIdLaenge);
        AlleBoxen boxen;
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        return boxen.texte;
    };
    const std::optional<std::string> vorher = Bytes();
    CVRMString erwartet;
    erwartet.Format(8410u, 1u, 150u, 1.0 / 150.0, std::u16string(u"0.01"), std::u16string(u"100000"));
    EXPECT_EQ(speichere("1", "150"), std::vector<std::u16string>{erwartet});
    EXPECT_EQ(seite.m_modified, 1);
    EXPECT_EQ(Bytes(), vorher);

    const std::vector<std::u16string> gespeichert = speichere("1", "100");
    EXPECT_TRUE(gespeichert.empty()) << testing::PrintToString(gespeichert);
    EXPECT_EQ(seite.m_modified, 0);
    EXPECT_FLOAT_EQ(QString::fromStdU16String(Gespeichert(ID_WQuelleAbstand).value_or(u"0")).toFloat(), 0.01f);
    Druecke(seite, CEingabeSeite::kIdSchliessen);
    Beende();
    OhneWerteAusserhalb(NeustartUndOeffne(projekt));
}

}  // namespace
