// Values the program computes and stores beside what the planner types: the brine flow a
// source derives for its probes, a collector's laying distance (area / length). Each stays
// within its field's rule on every path that writes it, so that no opening tells of the
// program's own values; one the record cannot hold is refused in the planner's words where
// it follows from what was typed.
#include <gtest/gtest.h>

#include "core/value/FeldRegeln.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;
using P = CWQ1Page;

class BerechneteWerteNutzerTest : public AuslegungNutzerTest {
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
// 999 probes typed on Heat source data (1). The flow the program computes for so many lies far
// above the 1000 m³/h its field takes, and the page's Save wrote it, told at every later
// opening as a stored value outside its field. Save refuses in one box naming the flow and
// the limit, nothing written; with the probes as they were, a changed soil is saved with a
// flow the field takes, and the project opens again without a word of stored values.
TEST_F(BerechneteWerteNutzerTest, AFlowComputedBeyondItsFieldIsRefusedWhereItsProbesAreTyped) {
    NeuesProjektImLaufenden(QStringLiteral("Sondenfeld"));
    Auslegen({Sprachtext(kPumpenPruefen)}, {}, true, kMonovalent, quellart::kSonde);
    ASSERT_EQ(Gespeichert(ID_BerechneVolStrom), std::optional<std::u16string>(u"1"));
    const CVRMString projekt = dokument->GetPathName();
    CWQ1Page& seite = Seite1();
    const QString anzahl = Text(seite, P::kIdAnzahl);
    const std::optional<std::string> vorher = Bytes();
    Tippe(seite, P::kIdAnzahl, QStringLiteral("999"));
    Verlasse(seite, P::kIdAnzahl);
    {
        AlleBoxen boxen;
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(boxen.texte.size(), 1u) << testing::PrintToString(boxen.texte);
        // The figure as the box gives it; the rest of the box as the text says it.
        const std::u16string& box = boxen.texte[0];
        const std::u16string vor = u"source, ";
        const size_t an = box.find(vor);
        ASSERT_NE(an, std::u16string::npos) << testing::PrintToString(boxen.texte);
        const double strom = QString::fromStdU16String(box.substr(an + vor.size())).section(u' ', 0, 0).toDouble();
        EXPECT_GT(strom, FeldRegel(ID_VolStrom).max);
        CVRMString erwartet;
        erwartet.Format(8401u, strom, FeldRegel(ID_VolStrom).max);
        EXPECT_EQ(box, std::u16string(erwartet));
    }
    EXPECT_EQ(seite.m_modified, 1);
    EXPECT_EQ(Bytes(), vorher);
    EXPECT_FALSE(EchteBox([&] { Druecke(seite, CEingabeSeite::kIdSpeichern); }, "source-computed-flow-beyond-field").empty());

    Tippe(seite, P::kIdAnzahl, anzahl);
    Verlasse(seite, P::kIdAnzahl);
    const int boden = Box(seite, P::kIdBoden[0]).currentIndex();
    WaehleIndex(seite, P::kIdBoden[0], boden == 1 ? 2 : 1);
    {
        AlleBoxen boxen;  // what the page says of the probes' depth is its own matter
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(seite.m_modified, 0) << testing::PrintToString(boxen.texte);
    }
    Druecke(seite, CEingabeSeite::kIdSchliessen);
    EXPECT_EQ(Gespeichert(ID_SoleKreise), std::optional<std::u16string>(anzahl.toStdU16String()));
    const double gespeichert = QString::fromStdU16String(Gespeichert(ID_VolStrom).value_or(u"-1")).toDouble();
    EXPECT_GT(gespeichert, 0.0);
    EXPECT_LE(gespeichert, FeldRegel(ID_VolStrom).max);
    Beende();
    // The next day: the program started again (it asks no options now), the project opened
    // through the menu.
    AlleBoxen oeffnen;
    Neustart();
    dokument = &OeffneUeberMenu(projekt);
    OhneWerteAusserhalb(oeffnen.texte);
}

// A collector's laying distance follows from its area and tube length; its field takes 0.01
// to 100000 m. 1 m² over 150 m (0.0067 m, wider than the narrowest tube's radius) was
// written and told at every opening as "the program uses 0.5": Save refuses it naming area,
// length, the distance and the field's range, and nothing is written. 1 m² over 100 m, the
// lowest the field takes, is kept.
TEST_F(BerechneteWerteNutzerTest, ALayingDistanceOutsideItsFieldIsRefusedNamingAreaAndLength) {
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
    EXPECT_FALSE(EchteBox([&] { Druecke(seite, CEingabeSeite::kIdSpeichern); }, "source-laying-distance-outside-field").empty());

    const std::vector<std::u16string> gespeichert = speichere("1", "100");
    EXPECT_TRUE(gespeichert.empty()) << testing::PrintToString(gespeichert);
    EXPECT_EQ(seite.m_modified, 0);
    EXPECT_FLOAT_EQ(QString::fromStdU16String(Gespeichert(ID_WQuelleAbstand).value_or(u"0")).toFloat(), 0.01f);
    Druecke(seite, CEingabeSeite::kIdSchliessen);
    Beende();
    OhneWerteAusserhalb(NeustartUndOeffne(projekt));
}

}  // namespace
