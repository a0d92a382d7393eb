// The computed minimum brine flow, as the planner meets it on the shipped samples: a tube it
// cannot be computed for is refused by its field where it is typed, and a source whose tubes
// are not the planner's to size (the second collector form) derives its flow from its power,
// as the judging of the flow leaves its tubes aside; every calculation of its project works;
// a computed flow above its field is used, never written.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "app/doc/ProjektAblaufBefehle.h"
#include "core/value/FeldRegeln.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "platform/format/Format.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Words.h"
#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;
using P = CWQ2Page;

class MindestDurchflussNutzerTest : public AuslegungNutzerTest {};

// Sample "ground probe monovalent" opened through File > Open, Heat source data (2),
// "Calculate minimal flow-through" ticked, an inner tube diameter below 1 mm typed and the
// field left with Tab: the field's one refusal naming its range, the field and the flow as
// they were, nothing written. 1 mm, the least tube, gives its flow without a word.
TEST_F(MindestDurchflussNutzerTest, InnerDiameterNoFlowCanBeComputedForIsRefusedWhereItIsTyped) {
    Starte();
    dokument = &OeffneUeberMenu(Projekt(u"Sample ground probe monovalent"));
    CWQ2Page& seite = Seite2();
    const std::optional<std::string> datei = Bytes();
    if (!Element<QCheckBox>(seite, P::kIdBerechne).isChecked()) Druecke(seite, P::kIdBerechne);
    ASSERT_TRUE(Element<QCheckBox>(seite, P::kIdBerechne).isChecked());
    const QString innen = Text(seite, P::kIdInnen), strom = Text(seite, P::kIdVolStrom);
    const SFeldRegel& regel = FeldRegel(ID_RohrInnen);
    const std::u16string bereich = platform::format(ui::languageText(ui::ddxtext::kNumberRangeDecimals),
                                                    FeldText(regel.min, regel), FeldText(regel.max, regel), u"1");
    const auto tab = [&] {
        uitest::key(Element(seite, P::kIdInnen), Qt::Key_Tab);
        uitest::processEvents();
    };
    for (const char* getippt : {"0", "0.9", "0,5", "-1", "1000.1"}) {
        SCOPED_TRACE(getippt);
        AlleBoxen boxen;
        Tippe(seite, P::kIdInnen, QString::fromUtf8(getippt));
        tab();
        ASSERT_EQ(boxen.texte.size(), 1u) << testing::PrintToString(boxen.texte);
        EXPECT_EQ(boxen.texte.front(), bereich);
        EXPECT_EQ(Text(seite, P::kIdInnen), innen);
        EXPECT_EQ(Text(seite, P::kIdVolStrom), strom);
    }
    AlleBoxen boxen;
    Tippe(seite, P::kIdInnen, QStringLiteral("1"));
    tab();
    EXPECT_TRUE(boxen.texte.empty()) << testing::PrintToString(boxen.texte);
    EXPECT_EQ(Text(seite, P::kIdInnen), QStringLiteral("1"));
    EXPECT_GT(Text(seite, P::kIdVolStrom).toDouble(), 0.0);
    EXPECT_EQ(Bytes(), datei) << "a sample is never written";
}

// A source of the second collector form whose record asks for the computed flow (as an
// earlier version or another tool leaves it: the design never writes it so, and the page
// offers no check box for it): the project's pages, Test design, Yearly results and the
// VDI 4650 calculator each open their window or refuse in the planner's words, never in the
// program's insides, and the page shows the flow its power needs.
TEST_F(MindestDurchflussNutzerTest, SecondCollectorFormAskingForTheComputedFlowIsCalculated) {
    BeispielConf(u"ground probe monovalent");
    const CVRMString projekt = dokument->GetPathName();
    const CVRMString quelle = Quelle();
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    SetzeInDatei(datei, {{quelle, u"QuellMediumIdx", u"5"}, {quelle, u"BerechneVolStrom", u"1"}});
    const std::string vorher = testsupport::ReadFileBytes(datei);
    PruefeWorte(NeustartUndOeffne(projekt), {});
    ASSERT_EQ(dokument->GetWQuelle(1)->GetWert(ID_QuellMediumIdx).GetIntVal(), quellart::kKollektorForm2);

    const SGezeigt seite = FuehreAus([&] { Seite2(); });
    PruefeWorte(seite.boxen, {});
    EXPECT_TRUE(seite.boxen.empty()) << testing::PrintToString(seite.boxen);
    EXPECT_TRUE(Element<QCheckBox>(Seite2(), P::kIdBerechne).isChecked());
    EXPECT_GT(Text(Seite2(), P::kIdVolStrom).toDouble(), 0.0);
    Druecke(Seite2(), CEingabeSeite::kIdSchliessen);

    const std::vector<std::u16string> grenzen;
    const SGezeigt test = FuehreAus([&] { Druecke(Seite1(), CWQ1Page::kIdTesten); });
    PruefePlanerWorte(test, grenzen);
    EXPECT_FALSE(test.fenster.empty()) << testing::PrintToString(test.boxen);
    Druecke(Seite1(), CEingabeSeite::kIdSchliessen);
    const SGezeigt jahr = FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
    PruefePlanerWorte(jahr, grenzen);
    EXPECT_FALSE(jahr.fenster.empty()) << testing::PrintToString(jahr.boxen);
    // The calculator takes no source of this form, and says so in its own words.
    PruefePlanerWorte(FuehreAus([&] { Befehl(kBefehlVDI4650)->trigger(); }), grenzen);
    EXPECT_EQ(testsupport::ReadFileBytes(datei), vorher) << "the judges write nothing";
}

// Sample "ground probe monovalent" in the user database, 999 probes saved on the first page,
// the computed flow ticked on the second and 999 mm tubes typed (inner 998 mm): the flow the
// page computes lies far above the most its field takes, 1000 m³/h. Save refuses it naming
// the figure, nothing written; with 26 mm inner tubes (999 probes: a little over 500 m³/h)
// the page saves the figure it shows, and the record opens again without a word.
TEST_F(MindestDurchflussNutzerTest, ComputedFlowAboveItsFieldIsNotSaved) {
    BeispielConf(u"ground probe monovalent");
    const CVRMString projekt = dokument->GetPathName();
    {
        AlleBoxen warnungen;  // the drill depth and layers of so many probes are told
        CWQ1Page& seite1 = Seite1();
        Tippe(seite1, CWQ1Page::kIdAnzahl, QStringLiteral("999"));
        Verlasse(seite1, CWQ1Page::kIdAnzahl);
        Druecke(seite1, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(seite1.m_modified, 0) << testing::PrintToString(warnungen.texte);
        Druecke(seite1, CEingabeSeite::kIdSchliessen);
    }
    ASSERT_EQ(SatzEintrag(Quelle(), u"SoleKreise"), std::optional<std::u16string>(u"999"));
    CWQ2Page& seite = Seite2();
    if (!Element<QCheckBox>(seite, P::kIdBerechne).isChecked()) Druecke(seite, P::kIdBerechne);
    const auto tippe = [&](int id, const char* text) {
        Tippe(seite, id, QString::fromUtf8(text));
        uitest::key(Element(seite, id), Qt::Key_Tab);
        uitest::processEvents();
    };
    tippe(P::kIdAussen, "999");
    tippe(P::kIdInnen, "998");
    const double strom = Text(seite, P::kIdVolStrom).toDouble();
    ASSERT_GT(strom, FeldRegel(ID_VolStrom).max);
    const std::optional<std::string> vorher = Bytes();
    {
        AlleBoxen boxen;
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        CVRMString erwartet;
        erwartet.Format(8401u, strom, FeldRegel(ID_VolStrom).max);
        EXPECT_EQ(boxen.texte, std::vector<std::u16string>{erwartet});
        EXPECT_EQ(seite.m_modified, 1);
        EXPECT_EQ(Bytes(), vorher);
    }
    tippe(P::kIdInnen, "26");
    tippe(P::kIdAussen, "32");
    const QString gezeigt = Text(seite, P::kIdVolStrom);
    EXPECT_LE(gezeigt.toDouble(), FeldRegel(ID_VolStrom).max);
    {
        AlleBoxen boxen;
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(seite.m_modified, 0) << testing::PrintToString(boxen.texte);
    }
    EXPECT_FLOAT_EQ(QString::fromStdU16String(SatzEintrag(Quelle(), u"VolStrom").value_or(u"0")).toFloat(),
                    gezeigt.toFloat());

    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    // What the opening says of the sample's copy is its own matter; of stored values its
    // fields do not take, nothing.
    const std::vector<std::u16string> oeffnen = NeustartUndOeffne(projekt);
    PruefeWorte(oeffnen, {});
    for (unsigned id : {7870u, 7871u}) {
        const std::u16string text = Sprachtext(id);
        const std::u16string satz = text.substr(text.find(u"%s") + 2);
        for (const std::u16string& box : oeffnen) EXPECT_EQ(box.find(satz), std::u16string::npos) << id;
    }
}

// A project of the user's own, designed with a ground probe, whose source's record asks for
// the computed flow of 999 probes of 999 mm tubes (inner 998 mm) and holds a flow its field
// takes (as the record holds it after its tubes were widened with the flow typed, and the
// box ticked in another version): the first page shows the Reynolds number of the flow
// derived for the year, far above the field's 1000 m³/h. Tools > Add a second heat source
// writes the first source again from memory: its record keeps the flow it held, and the
// project opens again without a word of stored values outside their fields.
TEST_F(MindestDurchflussNutzerTest, ComputedFlowAboveItsFieldStaysOutOfTheRecordWhenASecondSourceIsAdded) {
    NeuesProjektImLaufenden(QStringLiteral("Sondenfeld"));
    Auslegen({Sprachtext(kPumpenPruefen)}, {}, true, kMonovalent, quellart::kSonde);
    ASSERT_EQ(dokument->GetWQuelle(1)->GetWert(ID_QuellMediumIdx).GetIntVal(), quellart::kSonde);
    const CVRMString projekt = dokument->GetPathName();
    const CVRMString quelle = Quelle();
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    SetzeInDatei(datei, {{quelle, u"SoleKreise", u"999"},
                         {quelle, u"RohrAussen", u"999"},
                         {quelle, u"RohrInnen", u"998"},
                         {quelle, u"VolStrom", u"12.5"},
                         {quelle, u"BerechneVolStrom", u"1"}});
    // The next day: the project opened through the menu; the boxes of the opening.
    const auto oeffneWieder = [&] {
        AlleBoxen oeffnen;
        Neustart();
        dokument = &OeffneUeberMenu(projekt);
        return oeffnen.texte;
    };
    PruefeWorte(oeffneWieder(), {});
    {
        AlleBoxen boxen;  // what the page says of so many probes is its own matter
        Druecke(Seite1(), CEingabeSeite::kIdSchliessen);
    }
    ASSERT_GT(dokument->GetWQuelle(1)->GetWert(ID_VolStrom).GetFloatVal(), FeldRegel(ID_VolStrom).max);
    ASSERT_TRUE(Befehl(kBefehlZweiteQuelle)->isEnabled());
    {
        AlleBoxen boxen;
        Befehl(kBefehlZweiteQuelle)->trigger();
        uitest::processEvents();
        PruefeWorte(boxen.texte, {});
    }
    ASSERT_EQ(dokument->KombiWQuelle().GetAnzahlWQuellen(), 2);
    EXPECT_EQ(SatzEintrag(quelle, u"VolStrom"), std::optional<std::u16string>(u"12.5"));
    EXPECT_EQ(SatzEintrag(quelle, u"BerechneVolStrom"), std::optional<std::u16string>(u"1"));

    const std::vector<std::u16string> oeffnen = oeffneWieder();
    PruefeWorte(oeffnen, {});
    for (unsigned id : {7870u, 7871u}) {
        const std::u16string text = Sprachtext(id);
        const std::u16string satz = text.substr(text.find(u"%s") + 2);
        for (const std::u16string& box : oeffnen) EXPECT_EQ(box.find(satz), std::u16string::npos) << id;
    }
}

}  // namespace
