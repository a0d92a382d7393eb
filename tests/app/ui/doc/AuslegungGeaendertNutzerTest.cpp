// A design the planner changes afterwards, as a planner changes it, through the real program
// on the shipped data: the source made too small on its page, the design made again in
// another mode, the design of the coldest location kept on the source's second page, the
// VDI 4650 calculator on a design whose flow the guideline takes at the bivalence point, and
// the design page's reasons where no unit fits. What the program then shows is a window or
// one box in the planner's words.
#include "tests/app/ui/doc/AuslegungGeaendert.h"

namespace {

using namespace auslegunggeaendert;

// Berlin, 9 kW, monoenergetic (parallel): the probe made half as long, the collector given
// half its area. Test design shows its window, the source too small in red, the figure that
// fails above its limit; Yearly results names the limit the year stops at.
TEST_F(AuslegungGeaendert, ZuKleineQuelleZeigtIhrenTestUndDieGrenze) {
    const SOrt berlin = Ort(QStringLiteral("10 Berlin"));
    ASSERT_NO_FATAL_FAILURE(StarteFuer(berlin));
    const struct {
        int art, feld;
    } faelle[] = {{quellart::kSonde, CWQ1Page::kIdLaenge}, {quellart::kFlachkollektor, CWQ1Page::kIdFlaeche}};
    bool ortGewaehlt = false;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        ASSERT_TRUE(Entwirf(berlin, {f.art, kMonoParallel, kMittlereLast}, !ortGewaehlt).fertig);
        ortGewaehlt = true;
        CWQ1Page& seite = Seite1();
        const int halb = Text(seite, f.feld).toInt() / 2;
        ASSERT_GT(halb, 0);
        AendereUndSpeichere(seite, f.feld, QString::number(halb));

        const STest t = TesteQuelle("design-test-too-small-" + std::to_string(f.art));
        EXPECT_EQ(t.gezeigt.fenster, std::vector<std::u16string>{Sprachtext(kTestTitel)});
        EXPECT_TRUE(t.gezeigt.boxen.empty()) << Utf8(t.gezeigt.boxen.front());
        EXPECT_EQ(t.urteil, Sprachtext(kZuKlein));
        EXPECT_TRUE(t.leistung > t.leistungGrenze || t.energie > t.energieGrenze)
            << t.leistung << " / " << t.leistungGrenze << ", " << t.energie << " / " << t.energieGrenze;
        Druecke(Seite1(), CEingabeSeite::kIdSchliessen);

        // Where the year stops, the results name the limit.
        const SGezeigt jahr = Fuehre(kBefehlJahresergebnisse);
        PruefePlanerWorte(jahr, Grenzen());
        const auto grenzen = Grenzen();
        if (jahr.fenster.empty()) {
            EXPECT_EQ(jahr.boxen.size(), 1u);
            const std::vector<std::u16string> absaetze = Absaetze(jahr.boxen);
            EXPECT_TRUE(std::any_of(absaetze.begin(), absaetze.end(), [&](const std::u16string& box) {
                return std::any_of(grenzen.begin(), grenzen.end(),
                                   [&](const std::u16string& g) { return box.starts_with(g); });
            }));
        }
    }
}

// Berlin, 9 kW, probe: designed monovalent, Finish, then designed again monoenergetic
// (parallel): the design point and the unit are a fresh project's, -5 °C; and the VDI 4650
// calculator takes the design.
TEST_F(AuslegungGeaendert, NeueBetriebsweiseWieEinFrischerEntwurf) {
    const SOrt berlin = Ort(QStringLiteral("10 Berlin"));
    ASSERT_NO_FATAL_FAILURE(StarteFuer(berlin));
    ASSERT_TRUE(Entwirf(berlin, {quellart::kSonde, kMonovalent, kMittlereLast}, true).fertig);
    const SEntwurf wieder = Entwirf(berlin, {quellart::kSonde, kMonoParallel, kMittlereLast}, false);
    ASSERT_TRUE(wieder.fertig);
    const SGezeigt vdi = Fuehre(kBefehlVDI4650);
    EXPECT_EQ(vdi.fenster, std::vector<std::u16string>{kVDITitel});
    PruefePlanerWorte(vdi, {});

    NeuUeberMenu(QStringLiteral("Frisch"));
    dokument = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(dokument, nullptr);
    const SEntwurf frisch = Entwirf(berlin, {quellart::kSonde, kMonoParallel, kMittlereLast}, true);
    ASSERT_TRUE(frisch.fertig);
    EXPECT_EQ(frisch.dimPunkt, QStringLiteral("-5"));
    EXPECT_EQ(wieder.dimPunkt, frisch.dimPunkt);
    EXPECT_EQ(wieder.gesamt, frisch.gesamt);
}

// Arkhangelsk (-33.8 °C), 9 kW, probe, monovalent: the design leaves -33 °C in the
// bivalence field of the source's second page, which takes it; another antifreeze saved
// there, the first page opens and its design test shows its window.
TEST_F(AuslegungGeaendert, ArkhangelskBehaeltSeinenAuslegungspunkt) {
    const SOrt ort = Ort(QStringLiteral("Arkhangelsk"));
    ASSERT_NO_FATAL_FAILURE(StarteFuer(ort));
    ASSERT_TRUE(Entwirf(ort, {quellart::kSonde, kMonovalent, kMittlereLast}, true).fertig);
    CWQ2Page& zwei = Seite2();
    EXPECT_EQ(Text(zwei, CWQ2Page::kIdBivTemp), QStringLiteral("-33"));
    QComboBox& frostschutz = Box(zwei, CWQ2Page::kIdFrostschutz);
    ASSERT_GT(frostschutz.count(), 1);
    {
        AlleBoxen boxen;
        WaehleIndex(zwei, CWQ2Page::kIdFrostschutz, (frostschutz.currentIndex() + 1) % frostschutz.count());
        Druecke(zwei, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(zwei.m_modified, 0);
        for (const std::u16string& box : boxen.texte) ADD_FAILURE() << Utf8(box);
        Druecke(zwei, CEingabeSeite::kIdSchliessen);
    }
    EXPECT_EQ(QuellWert(ID_DimPunktTemp), std::optional<std::u16string>(u"-33"));
    const STest t = TesteQuelle();
    EXPECT_EQ(t.gezeigt.fenster, std::vector<std::u16string>{Sprachtext(kTestTitel)});
    PruefePlanerWorte(t.gezeigt, {});
}

// Lugano, 3 kW, a house of 55/45 °C, probe, monoenergetic (alternative): the guideline takes
// the heating's flow at the bivalence point, which lies within its range, and the calculator
// opens (after its note on the brine, which it takes at +5 °C). The house's flow then made 60/50 °C, outside the guideline: the box names the figure
// taken and where it comes from.
TEST_F(AuslegungGeaendert, VDI4650NimmtDenVorlaufAmBivalenzpunkt) {
    const SOrt ort = Ort(QStringLiteral("Lugano"));
    ASSERT_NO_FATAL_FAILURE(StarteFuer(ort));
    SHausEingaben h;
    h.last = QStringLiteral("3");
    h.vorlauf = QStringLiteral("55");
    h.ruecklauf = QStringLiteral("45");
    ASSERT_TRUE(Entwirf(ort, {quellart::kSonde, kMonoAlternativ, 0}, true, h).fertig);
    const SGezeigt vdi = Fuehre(kBefehlVDI4650);
    EXPECT_EQ(vdi.fenster, std::vector<std::u16string>{kVDITitel});
    PruefePlanerWorte(vdi, {});

    // The house's flow made 60 °C on its page.
    CHausPage& haus = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
    {
        AlleBoxen boxen;
        for (const auto& [feld, text] : {std::pair{CHausPage::kIdVorlauf, "60"}, std::pair{CHausPage::kIdRuecklauf, "50"}}) {
            Tippe(haus, feld, QString::fromLatin1(text));
            Verlasse(haus, feld);
        }
        Druecke(haus, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(haus.m_modified, 0);
        Druecke(haus, CEingabeSeite::kIdSchliessen);
    }
    const SGezeigt heiss = Fuehre(kBefehlVDI4650);
    EXPECT_TRUE(heiss.fenster.empty());
    // "The calculator took 60.0 °C: the heating's flow temperature at the bivalent
    // temperature of ..."
    CVRMString genommen, herkunft;
    genommen.Format(kGenommen, 60.0, CVRMString());
    herkunft.LoadStringW(kVorlaufBeiBivalenz);
    const std::u16string erwartet =
        genommen.substr(0, genommen.find(u':') + 2) + herkunft.substr(0, herkunft.find(u'%'));
    EXPECT_TRUE(std::any_of(heiss.boxen.begin(), heiss.boxen.end(),
                            [&](const std::u16string& box) { return box.find(erwartet) != std::u16string::npos; }))
        << Utf8(heiss.boxen.empty() ? std::u16string() : heiss.boxen.back());
    PruefePlanerWorte(heiss, {});
}

// Hof (-18 °C), air: in every mode in which the heat pump runs at -18 °C no catalogue unit
// is listed, and "Design not possible!" says why (no air unit runs below -15 °C) and what
// the planner can change, in English and in German. Every kind and mode that lists no unit
// gives a reason.
class HofGruende : public AuslegungGeaendert, public testing::WithParamInterface<bool> {};

TEST_P(HofGruende, JedeArtUndBetriebsweiseNenntIhrenGrund) {
    const bool deutsch = GetParam();
    const SOrt hof = Ort(QStringLiteral("95 Hof"));
    ASSERT_NO_FATAL_FAILURE(StarteFuer(hof, deutsch));
    CVRMString alternativ, luftZuKalt;
    alternativ.LoadStringW(kAlternativ);
    luftZuKalt.Format(kLuftZuKalt, -15, -18, alternativ);
    const std::u16string nichtMoeglich = Sprachtext(kNichtMoeglich);
    bool ortGewaehlt = false;
    for (int art = 0; art < kArten; ++art) {
        for (int modus = 0; modus < kModi; ++modus) {
            SCOPED_TRACE(testing::Message() << "kind " << art << ", mode " << modus);
            const SEntwurf e = Entwirf(hof, {art, modus, kMittlereLast}, !ortGewaehlt);
            ortGewaehlt = true;
            for (const std::u16string& box : e.vorher) {
                if (!box.starts_with(nichtMoeglich)) continue;
                EXPECT_GT(box.size(), nichtMoeglich.size() + 1) << "no reason";
                if (art == kLuft) {
                    EXPECT_EQ(box, nichtMoeglich + u"\n" + std::u16string(luftZuKalt)) << Utf8(box);
                }
            }
            if (art == kLuft && modus != kMonoAlternativ) {
                EXPECT_FALSE(e.fertig);
                EXPECT_FALSE(e.vorher.empty());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, HofGruende, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Deutsch" : "English"; });

// The second half of the table of designs at every shipped location: each design the
// program proposes, as it proposes it and changed as a planner changes it, then the plant's three judges through
// their commands: Yearly results, Test design on the source's first page and the VDI 4650
// calculator. Each shows its window or says in the planner's words why not, and the three
// agree (PruefeEinig); none of them writes to the user database, and the year asked again
// after the other two says what it said first, whichever page a refusal opened. Before the
// change both pages of the source open without a word; the changed page saves what it holds
// without a refusal. ./test runs, at three locations, each kind in one mode;
// VARMION_ALLE_AUSLEGUNGEN=1 every row of the first half at every location. (A decimal typed
// into a whole-number length is the fields' own matter.)
class GeaenderterEntwurf : public AuslegungGeaendert, public testing::WithParamInterface<SOrt> {
  protected:
    static std::vector<SFall> Zeilen() {
        if (GanzeTabelle()) return Faelle();
        std::vector<SFall> zeilen;
        for (int art = 0; art < kArten; ++art) zeilen.push_back({art, (art + kMonovalent) % kModi, kMittlereLast});
        return zeilen;
    }
    static bool InDerKurzenTabelle(const SOrt& ort) {
        for (const char* name : {"10 Berlin", "Arkhangelsk", "Lugano"})
            if (ort.name.startsWith(QString::fromLatin1(name))) return true;
        return false;
    }
};

TEST_P(GeaenderterEntwurf, DieDreiRichterSindEinig) {
    const SOrt& ort = GetParam();
    if (!GanzeTabelle() && !InDerKurzenTabelle(ort)) GTEST_SKIP() << "VARMION_ALLE_AUSLEGUNGEN=1 runs it";
    ASSERT_NO_FATAL_FAILURE(StarteFuer(ort));
    const std::vector<std::u16string> grenzen = Grenzen();
    int nummer = 0;
    for (const SFall& f : Zeilen()) {
        for (const SAenderung& a : kAenderungen) {
            if (!Gilt(a.art, f.art)) continue;
            SCOPED_TRACE(f.Name() + ", " + a.name);
            // Each change in a project of its own: what one changed does not reach the next.
            NeuUeberMenu(QStringLiteral("Entwurf %1").arg(++nummer));
            dokument = app->GetAktivesKelvoDoc(true);
            ASSERT_NE(dokument, nullptr);
            const SEntwurf e = Entwirf(ort, f, true);
            if (e.fertig) {
                QuellenSeitenOeffnen();
                if (Aendere(a.art, ort, f.art)) {
                    const SRichter r = Richte();
                    PruefePlanerWorte(r.jahr, grenzen);
                    PruefePlanerWorte(r.test.gezeigt, grenzen);
                    PruefePlanerWorte(r.vdi, grenzen);
                    PruefeEinig(r, f.art);
                    // What the wizard proposes, each of its judges takes.
                    if (a.art == Aenderung::Keine) {
                        EXPECT_FALSE(r.jahr.fenster.empty()) << Utf8(Grund(r.jahr.boxen));
                        if (MitGroesse(f.art)) EXPECT_EQ(r.test.urteil, Sprachtext(kQuelleOk));
                    }
                }
            }
            Befehl(kDateiSchliessen)->trigger();
            uitest::processEvents();
            if (!e.fertig) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GelieferteOrte, GeaenderterEntwurf, testing::ValuesIn(GelieferteOrte()),
                         [](const testing::TestParamInfo<SOrt>& info) { return TestName(info.param); });

}  // namespace
