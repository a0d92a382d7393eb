// The plant's three judges on the cases where they used to part: one probe more, whose flow
// the source's second page wrote anew when it was first shown, so that the judge asked first
// refused and every later one took the plant; brine without antifreeze that the year
// evaluated below its freezing point; the calculator naming one unit for the capacity of two,
// and a brine temperature it refused while it named one inside its range. Through the real
// program on the shipped data, the user database file read back.
#include "tests/app/ui/doc/AuslegungGeaendert.h"

#include "model/heatpump/WPumpe2.h"

namespace {

using namespace auslegunggeaendert;

constexpr unsigned kGenommenKW = 7973;         // "The calculator took %.1f kW: %s."
constexpr unsigned kNennleistungBeider = 8312;  // "the heating capacity of %u heat pumps '%s' together ..."
constexpr unsigned kUeber30kW = 5679;           // "The VDI 4650 is applicable only for systems up to 30 kW ..."

// Hof (-18 °C), 9 kW, probe, monoenergetic (parallel), one probe more on the first page: the
// flow the program computes follows the probes. Whichever judge is asked first, the three
// agree, none writes, and the second page shows the flow the year took; its Save writes it.
TEST_F(AuslegungGeaendert, EineSondeMehrGleichInJederReihenfolge) {
    const SOrt hof = Ort(QStringLiteral("95 Hof"));
    ASSERT_NO_FATAL_FAILURE(StarteFuer(hof));
    ASSERT_TRUE(Entwirf(hof, {quellart::kSonde, kMonoParallel, kMittlereLast}, true).fertig);
    QuellenSeitenOeffnen();
    const std::optional<std::u16string> gespeichert = QuellWert(ID_VolStrom);
    ASSERT_TRUE(Aendere(Aenderung::EinKreisMehr, hof, quellart::kSonde));
    const SRichter zuerstVDI = Richte(true);
    const SRichter zuerstJahr = Richte(false);
    for (const SRichter* r : {&zuerstVDI, &zuerstJahr}) PruefeEinig(*r, quellart::kSonde);
    EXPECT_EQ(zuerstVDI.jahr.fenster, zuerstJahr.jahr.fenster);
    EXPECT_EQ(zuerstVDI.jahr.boxen, zuerstJahr.jahr.boxen);
    EXPECT_EQ(zuerstVDI.vdi.fenster, zuerstJahr.vdi.fenster);
    EXPECT_EQ(zuerstVDI.test.urteil, zuerstJahr.test.urteil);
    // The design's flow was that of four probes; the file keeps it until the page's Save.
    EXPECT_EQ(QuellWert(ID_VolStrom), gespeichert);
    const float genommen = dokument->GetWQuelle(1)->GetWert(ID_VolStrom).GetFloatVal();
    CWQ2Page& zwei = Seite2();
    EXPECT_EQ(Text(zwei, CWQ2Page::kIdVolStrom).toFloat(), genommen);
    EXPECT_EQ(zwei.m_modified, 0);
    // "Calculate minimal flow-through" cleared and ticked again, then Save.
    AlleBoxen boxen;
    Druecke(zwei, CWQ2Page::kIdBerechne);
    Druecke(zwei, CWQ2Page::kIdBerechne);
    Druecke(zwei, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(zwei.m_modified, 0);
    for (const std::u16string& box : boxen.texte) ADD_FAILURE() << Utf8(box);
    EXPECT_EQ(QString::fromStdU16String(QuellWert(ID_VolStrom).value_or(u"")).toFloat(), genommen);
}

// Brine of water in the ground (antifreeze 0 % on the source's second page): Moskva's
// collector and Arkhangelsk's probe, monoenergetic (parallel). The year stops where the brine
// freezes and says so with the figures; Test design finds the source too small with the
// year's words beside its verdict; the calculator refuses with the year's boxes.
struct SOhneFrostschutz {
    const char* ort;
    int art;
};

class SoleOhneFrostschutz : public AuslegungGeaendert, public testing::WithParamInterface<SOhneFrostschutz> {};

TEST_P(SoleOhneFrostschutz, GefriertUndJederRichterSagtEs) {
    const SOrt ort = Ort(QString::fromLatin1(GetParam().ort));
    const int art = GetParam().art;
    ASSERT_NO_FATAL_FAILURE(StarteFuer(ort));
    ASSERT_TRUE(Entwirf(ort, {art, kMonoParallel, kMittlereLast}, true).fertig);
    QuellenSeitenOeffnen();
    ASSERT_TRUE(Aendere(Aenderung::OhneFrostschutz, ort, art));
    const SRichter r = Richte();
    PruefeEinig(r, art);
    EXPECT_TRUE(r.jahr.fenster.empty());
    // "Brine is cooled down below its freezing point\n(Below 0.0 °C, at which brine of
    // 0 % antifreeze freezes; the year cools it down to -4.7 °C)"
    const QString grund = QString::fromStdU16String(Grund(r.jahr.boxen));
    EXPECT_TRUE(grund.startsWith(QString::fromStdU16String(quellgrenze::kGefrierpunkt.Text()))) << grund.toStdString();
    const auto m = QRegularExpression(
                       QStringLiteral(R"(Below 0\.0 °C, at which brine of 0 % antifreeze freezes; the year cools it down to (-\d+\.\d) °C)"))
                       .match(grund);
    ASSERT_TRUE(m.hasMatch()) << grund.toStdString();
    EXPECT_LT(m.captured(1).toDouble(), 0.0);
    EXPECT_EQ(r.test.urteil, Sprachtext(kZuKlein));
}

INSTANTIATE_TEST_SUITE_P(Orte, SoleOhneFrostschutz,
                         testing::Values(SOhneFrostschutz{"Moskva", quellart::kFlachkollektor},
                                         SOhneFrostschutz{"Arkhangelsk", quellart::kSonde}),
                         [](const testing::TestParamInfo<SOhneFrostschutz>& info) {
                             return std::string(info.param.ort);
                         });

// Moskva (-23.1 °C), 9 kW, horizontal collector, monoenergetic (parallel) and monovalent: the
// design lays about 450 m² with 860 m of tube in 9 or 10 circuits, the smallest that keeps the
// year within its limits. The source changed on its first page, the three judges agree, and
// where the year gets worse it names why:
// - area x1.5 with the same tube: laid 1.5 x 0.52 m = 0.77 m apart, wider than the 0.5 m the
//   formulas lay; the year evaluates and says so.
// - one circuit more: the flow the program computes keeps each circuit turbulent (Re 1000),
//   so it grows with the circuits, 10/9 or 11/10; at the heat pump's fixed spread the tube
//   then has to pass that much more heat, and the brine falls below -10 °C in the coldest
//   month. The year stops at that limit, Test design is red with its words, the calculator
//   refuses with the year's boxes.
// - circuits halved: slower per total, the brine warmer; the year evaluates.
// - area halved: the ground's limit (-8 °C), and the source named too small.
struct SGroessereQuelle {
    Aenderung aenderung;
    bool jahrOeffnet;
    unsigned grund;  // the text the year's last word begins with (0: none beyond the climate's notes)
};

TEST_F(AuslegungGeaendert, EineGroessereQuelleSagtWarumSieSchlechterWird) {
    constexpr unsigned kVerlegeAbstand = 3531;  // "The laying distance (= area / length) is too large. ..."
    const SGroessereQuelle faelle[] = {
        {Aenderung::QuelleAnderthalb, true, kVerlegeAbstand},
        {Aenderung::EinKreisMehr, false, quellgrenze::kSole.textId},
        {Aenderung::KreiseHalb, true, 0},
        {Aenderung::QuelleHalb, false, quellgrenze::kErdreich.textId},
    };
    const SOrt ort = Ort(QStringLiteral("Moskva"));
    ASSERT_NO_FATAL_FAILURE(StarteFuer(ort));
    CVRMString abstand;
    abstand.Format(kVerlegeAbstand, 0.5);
    const std::vector<std::u16string> notizen = KlimaNotizen();
    int nummer = 0;
    for (const int modus : {kMonoParallel, kMonovalent}) {
        for (const SGroessereQuelle& f : faelle) {
            SCOPED_TRACE(testing::Message() << "mode " << modus << ", change " << static_cast<int>(f.aenderung));
            NeuUeberMenu(QStringLiteral("Moskva %1").arg(++nummer));
            dokument = app->GetAktivesKelvoDoc(true);
            ASSERT_TRUE(Entwirf(ort, {quellart::kFlachkollektor, modus, kMittlereLast}, true).fertig);
            QuellenSeitenOeffnen();
            ASSERT_TRUE(Aendere(f.aenderung, ort, quellart::kFlachkollektor));
            const SRichter r = Richte();
            PruefeEinig(r, quellart::kFlachkollektor);
            EXPECT_EQ(!r.jahr.fenster.empty(), f.jahrOeffnet);
            if (f.jahrOeffnet) {
                EXPECT_LE(r.jahr.boxen.size(), 1u) << "one box for the year";
                const std::vector<std::u16string> absaetze = Absaetze(r.jahr.boxen);
                for (const std::u16string& box : absaetze) {
                    const bool erwartet = (f.grund == kVerlegeAbstand && box == std::u16string(abstand)) ||
                                          std::find(notizen.begin(), notizen.end(), box) != notizen.end();
                    EXPECT_TRUE(erwartet) << Utf8(box);
                }
                if (f.grund == kVerlegeAbstand)
                    EXPECT_NE(std::find(absaetze.begin(), absaetze.end(), std::u16string(abstand)), absaetze.end());
                EXPECT_EQ(r.test.urteil, Sprachtext(kQuelleOk));
            } else {
                EXPECT_TRUE(Grund(r.jahr.boxen).starts_with(Sprachtext(f.grund))) << Utf8(Grund(r.jahr.boxen));
                EXPECT_EQ(r.test.urteil, Sprachtext(kZuKlein));
            }
            Befehl(kDateiSchliessen)->trigger();
            uitest::processEvents();
        }
    }
}

// Berlin, 9 kW, air, monoenergetic (parallel), the project window set to two units of 16 kW:
// 32 kW is beyond the guideline, and the calculator's box names both units.
TEST_F(AuslegungGeaendert, VDI4650NenntDieLeistungBeiderWaermepumpen) {
    const SOrt berlin = Ort(QStringLiteral("10 Berlin"));
    ASSERT_NO_FATAL_FAILURE(StarteFuer(berlin));
    ASSERT_TRUE(Entwirf(berlin, {kLuft, kMonoParallel, kMittlereLast}, true).fertig);
    CKelvoView1& fenster = killtest::ProjektfensterVon(Frame(), dokument);
    {
        AlleBoxen boxen;
        QComboBox& anzahl = Element<QComboBox>(fenster, CKelvoView1::kIdcAnzahl);
        anzahl.setCurrentIndex(1);
        emit anzahl.activated(1);
        uitest::processEvents();
        PruefeWorte(boxen.texte, {});
    }
    ASSERT_EQ(dokument->Projekt().GetWert(ID_AnzahlWP).GetUIntVal(), 2u);
    const CVRMString name = u"Generic air/water 16 kW_(bib)";
    if (dokument->ProjektText(ID_WPumpe) != name) WaehleWP(QString::fromStdU16String(name));
    ASSERT_EQ(dokument->ProjektText(ID_WPumpe), name);

    // 2 x the unit's heating capacity at its rating point, to a tenth as the calculator shows it.
    CWPumpe2 wp;
    CVRMdatenProvider::get().fill(wp, name);
    wp.SetAnzahl(2);
    float leistung = 0.0f;
    ASSERT_TRUE(wp.getTabellenWert(CWPumpe2::kHeizLeistung, wp.getAPQ(), wp.getAPV(), leistung));
    leistung = std::round(leistung * 10.0f) / 10.0f;
    ASSERT_GT(leistung, 30.0f);
    CVRMString grenze, beide, genommen;
    grenze.LoadStringW(kUeber30kW);
    beide.Format(kNennleistungBeider, 2u, name);
    genommen.Format(kGenommenKW, static_cast<double>(leistung), beide);
    const SGezeigt vdi = Fuehre(kBefehlVDI4650);
    EXPECT_TRUE(vdi.fenster.empty());
    ASSERT_FALSE(vdi.boxen.empty());
    EXPECT_EQ(Utf8(vdi.boxen.back()), Utf8(grenze + u"\n" + genommen));
    PruefeBereichUndZahl(vdi.boxen.back());
}

// Arkhangelsk (-33.8 °C), 9 kW, probe, monoenergetic (parallel) and bivalent: the calculator
// opens, or refuses naming a figure outside the range it names, the figure it shows.
TEST_F(AuslegungGeaendert, VDI4650NenntEineZahlAusserhalbIhresBereichs) {
    const SOrt ort = Ort(QStringLiteral("Arkhangelsk"));
    ASSERT_NO_FATAL_FAILURE(StarteFuer(ort));
    bool ortGewaehlt = false;
    for (int modus : {kMonoParallel, kBivalent}) {
        SCOPED_TRACE(modus);
        ASSERT_TRUE(Entwirf(ort, {quellart::kSonde, modus, kMittlereLast}, !ortGewaehlt).fertig);
        ortGewaehlt = true;
        const SGezeigt vdi = Fuehre(kBefehlVDI4650);
        PruefePlanerWorte(vdi, Grenzen());
        for (const std::u16string& box : vdi.boxen) PruefeBereichUndZahl(box);
    }
}

// Berlin, 9 kW, probe, monoenergetic (parallel), opened again after the program ended: the
// design with one probe more saved on the first page while the second was never shown, and
// the design on Trachyte (2.8 W/(m K)), chosen for the first soil layer before the wizard,
// whose short probes ask for little flow (2.7 m³/h, which an opening once rewrote as 23.5).
// File > Open and every page of the project shown by a click on its tab: no box, the user
// database file byte for byte as before, and the second page shows the flow the year takes.
struct SWiederOeffnen {
    const char* name;
    const char* boden;  // the first soil layer's entry; none: the location's
    Aenderung aenderung;
};

TEST_F(AuslegungGeaendert, OeffnenNachDemEntwurfSchreibtKeinenVolumenstrom) {
    const SWiederOeffnen faelle[] = {
        {"one probe more", nullptr, Aenderung::EinKreisMehr},
        {"Trachyte", "Trachyte", Aenderung::Keine},
    };
    const SOrt berlin = Ort(QStringLiteral("10 Berlin"));
    ASSERT_NO_FATAL_FAILURE(StarteFuer(berlin));
    for (const SWiederOeffnen& f : faelle) {
        SCOPED_TRACE(f.name);
        NeuUeberMenu(QString::fromLatin1(f.name));
        dokument = app->GetAktivesKelvoDoc(true);
        ASSERT_NE(dokument, nullptr);
        if (f.boden) {
            dokument->GibNeuemProjektErsteWQuelle();
            CWQ1Page& eins = Seite1();
            const int eintrag = Box(eins, CWQ1Page::kIdBoden[0]).findText(QString::fromLatin1(f.boden), Qt::MatchStartsWith);
            ASSERT_GE(eintrag, 0);
            WaehleIndex(eins, CWQ1Page::kIdBoden[0], eintrag);
            AlleBoxen boxen;
            Druecke(eins, CEingabeSeite::kIdSpeichern);
            EXPECT_EQ(eins.m_modified, 0);
            for (const std::u16string& box : boxen.texte) ADD_FAILURE() << Utf8(box);
            Druecke(eins, CEingabeSeite::kIdSchliessen);
        }
        ASSERT_TRUE(Entwirf(berlin, {quellart::kSonde, kMonoParallel, kMittlereLast}, true).fertig);
        const CVRMString projekt = dokument->GetPathName();
        ASSERT_TRUE(Aendere(f.aenderung, berlin, quellart::kSonde));
        Neustart();
        const std::optional<std::string> vorher = Bytes();
        ASSERT_TRUE(vorher);
        AlleBoxen boxen;
        dokument = &OeffneUeberMenu(projekt);
        Befehl(32844)->trigger();  // Edit data
        uitest::processEvents();
        ASSERT_NO_FATAL_FAILURE(ZeigeJedenReiter());
        for (const std::u16string& box : boxen.texte) ADD_FAILURE() << "a box on opening: " << Utf8(box);
        EXPECT_TRUE(Bytes() == vorher) << "opening the project wrote the user database";
        auto* zwei = dynamic_cast<CWQ2Page*>(dokument->GetSeite(CKelvoDoc::kWQ2Seite));
        ASSERT_NE(zwei, nullptr);
        const SGezeigt jahr = Fuehre(kBefehlJahresergebnisse);
        EXPECT_EQ(jahr.fenster.size(), 1u);
        EXPECT_EQ(Text(*zwei, CWQ2Page::kIdVolStrom).toFloat(), dokument->GetWQuelle(1)->GetWert(ID_VolStrom).GetFloatVal());
        EXPECT_TRUE(Bytes() == vorher) << "the year wrote the user database";
        // Unchanged since the wizard, the flow the year takes is the one the design wrote.
        if (f.aenderung == Aenderung::Keine)
            EXPECT_EQ(QString::fromStdU16String(QuellWert(ID_VolStrom).value_or(u"")).toFloat(),
                      dokument->GetWQuelle(1)->GetWert(ID_VolStrom).GetFloatVal());
        Befehl(kDateiSchliessen)->trigger();
        uitest::processEvents();
    }
}

}  // namespace
