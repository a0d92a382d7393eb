// A design the planner changes afterwards, as a planner changes it, through the real program
// on the shipped data: the source made too small on its page, the design made again in
// another mode, the design of the coldest location kept on the source's second page, the
// VDI 4650 calculator on a design whose flow the guideline takes at the bivalence point, and
// the design page's reasons where no unit fits. What the program then shows is a window or
// one box in the planner's words.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "app/doc/ErgebnisBefehle.h"
#include "pages/HausPage.h"
#include "dialogs/WQTestDlg.h"
#include "model/source/QuellGrenzen.h"
#include "tests/app/ui/doc/AuslegungAnJedemOrt.h"
#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;
using namespace auslegungort;

constexpr unsigned kTestTitel = 4972;     // "Design test for heat source"
constexpr unsigned kZuKlein = 3319;       // "Ground collector to small !"
constexpr unsigned kNichtMoeglich = 3240;  // "Design not possible!"
constexpr unsigned kLuftZuKalt = 7970;    // "No air heat pump ... below %i °C ... at %i °C ... %s ..."
constexpr unsigned kGenommen = 7972;      // "The calculator took %.1f °C: %s."
constexpr unsigned kVorlaufBeiBivalenz = 7976;  // "the heating's flow temperature at the bivalent ..."
constexpr unsigned kAlternativ = 3638;    // "monoenergetic (alternative)"
constexpr int kMonoParallel = 0, kMonoAlternativ = 2;  // the design page's modes
constexpr int kLuft = 2;                               // its kind of an air source
const std::u16string kVDITitel = u"Seasonal performance factor as per VDI 4650";

SOrt Ort(const QString& anfang) {
    for (const SOrt& ort : GelieferteOrte())
        if (ort.name.startsWith(anfang)) return ort;
    ADD_FAILURE() << anfang.toStdString();
    return {};
}

// The limits the year stops at, as the evaluation names them.
std::vector<std::u16string> Grenzen() {
    std::vector<std::u16string> texte;
    for (const SQuellGrenze& g : {quellgrenze::kErdreich, quellgrenze::kSole, quellgrenze::kWasser})
        texte.push_back(g.Text());
    return texte;
}

class AuslegungGeaendert : public AuslegungAnJedemOrt {
  protected:
    // Test design on the first source's page: its window, the verdict and the figures.
    struct STest {
        SGezeigt gezeigt;
        std::u16string urteil;
        double leistung = 0, leistungGrenze = 0, energie = 0, energieGrenze = 0;
    };
    // `bild`: the window's picture under build/artifacts.
    STest TesteQuelle(const std::string& bild = {}) {
        STest t;
        CWQ1Page& seite = Seite1();
        const auto zahl = [](QDialog& d, int id) { return QString::fromStdU16String(ui::childText(&d, id)).toDouble(); };
        t.gezeigt = FuehreAus([&] { Druecke(seite, CWQ1Page::kIdTesten); },
                              [&](QDialog& d) {
                                  t.urteil = QString::fromStdU16String(ui::childText(&d, CWQTestDlg::kIdUrteil))
                                                 .trimmed()
                                                 .toStdU16String();
                                  t.leistung = zahl(d, CWQTestDlg::kIdLeistung);
                                  t.leistungGrenze = zahl(d, CWQTestDlg::kIdLeistungGrenze);
                                  t.energie = zahl(d, CWQTestDlg::kIdEnergie);
                                  t.energieGrenze = zahl(d, CWQTestDlg::kIdEnergieGrenze);
                                  if (!bild.empty()) uitest::saveArtifact(d, bild);
                              });
        return t;
    }
    SGezeigt Fuehre(int befehl) {
        return FuehreAus([&] { Befehl(befehl)->trigger(); });
    }
    // Types `text` into the field of a page and saves it: the page takes it without a word.
    template <class Seite>
    void AendereUndSpeichere(Seite& seite, int feld, const QString& text) {
        AlleBoxen boxen;
        Tippe(seite, feld, text);
        Verlasse(seite, feld);
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(seite.m_modified, 0) << feld;
        for (const std::u16string& box : boxen.texte) ADD_FAILURE() << Utf8(box);
        Druecke(seite, CEingabeSeite::kIdSchliessen);
    }
};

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
        if (jahr.fenster.empty())
            EXPECT_TRUE(std::any_of(jahr.boxen.begin(), jahr.boxen.end(), [&](const std::u16string& box) {
            return std::any_of(grenzen.begin(), grenzen.end(),
                               [&](const std::u16string& g) { return box.starts_with(g); });
        }));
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
// program proposes, changed as a planner changes it (the source halved on its page, the load
// doubled on the building's page, another mode and another antifreeze on the source's second
// page), then Yearly results, Test design and the VDI 4650 calculator through their commands:
// each shows its window or says in the planner's words why not. Before the change both pages
// of the source open without a word; the changed page saves what it holds without a refusal. ./test runs, at three
// locations, each kind in one mode; VARMION_ALLE_AUSLEGUNGEN=1 every row of the first half at
// every location. (A decimal typed into a whole-number length is the fields' own matter.)
enum class Aenderung { QuelleHalb, LastDoppelt, AndereBetriebsweise, AnderesFrostschutzmittel };
constexpr Aenderung kAenderungen[] = {Aenderung::QuelleHalb, Aenderung::LastDoppelt, Aenderung::AndereBetriebsweise,
                                      Aenderung::AnderesFrostschutzmittel};
constexpr const char* kAenderungsNamen[] = {"source halved", "load doubled", "another mode", "another antifreeze"};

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

    // Opens both pages of the source as the design left them and closes them: without a word.
    void QuellenSeitenOeffnen() {
        AlleBoxen boxen;
        CWQ1Page& eins = Seite1();
        EXPECT_TRUE(eins.isVisible());
        Druecke(eins, CEingabeSeite::kIdSchliessen);
        CWQ2Page& zwei = Seite2();
        EXPECT_TRUE(zwei.isVisible());
        Druecke(zwei, CEingabeSeite::kIdSchliessen);
        for (const std::u16string& box : boxen.texte) ADD_FAILURE() << Utf8(box);
    }

    // The next entry of a list on a page, saved; false where the list offers no other.
    template <class Seite>
    bool NaechsterEintrag(Seite& seite, int feld) {
        QComboBox& box = Box(seite, feld);
        if (!box.isEnabled() || box.count() < 2) return false;
        WaehleIndex(seite, feld, (box.currentIndex() + 1) % box.count());
        return true;
    }

    // The change; false where the design has nothing it applies to (an air source has no size).
    bool Aendere(Aenderung a, int art) {
        AlleBoxen boxen;
        switch (a) {
            case Aenderung::QuelleHalb: {
                if (art != quellart::kSonde && art != quellart::kFlachkollektor) return false;
                CWQ1Page& seite = Seite1();
                const int feld = art == quellart::kSonde ? CWQ1Page::kIdLaenge : CWQ1Page::kIdFlaeche;
                Tippe(seite, feld, QString::number(std::max(Text(seite, feld).toInt() / 2, 1)));
                Verlasse(seite, feld);
                return Speichere(seite, boxen);
            }
            case Aenderung::LastDoppelt: {
                CHausPage& seite = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
                const double last = Text(seite, CHausPage::kIdHeizlast).toDouble();
                Tippe(seite, CHausPage::kIdHeizlast, QString::number(2 * last));
                Verlasse(seite, CHausPage::kIdHeizlast);
                return Speichere(seite, boxen);
            }
            case Aenderung::AndereBetriebsweise:
            case Aenderung::AnderesFrostschutzmittel: {
                CWQ2Page& seite = Seite2();
                const int feld = a == Aenderung::AndereBetriebsweise ? CWQ2Page::kIdModus : CWQ2Page::kIdFrostschutz;
                if (!NaechsterEintrag(seite, feld)) {
                    Druecke(seite, CEingabeSeite::kIdSchliessen);
                    return false;
                }
                return Speichere(seite, boxen);
            }
        }
        return false;
    }

    // A page saved after the change: saved, and no field refused.
    template <class Seite>
    bool Speichere(Seite& seite, const AlleBoxen& boxen) {
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(seite.m_modified, 0);
        const std::u16string refusal = Sprachtext(61713).substr(0, 12);
        for (const std::u16string& box : boxen.texte) EXPECT_FALSE(box.starts_with(refusal)) << Utf8(box);
        PruefeWorte(boxen.texte, {});
        if (seite.m_modified) seite.m_modified = 0;
        Druecke(seite, CEingabeSeite::kIdSchliessen);
        return true;
    }
};

TEST_P(GeaenderterEntwurf, SagtWasNichtMehrGeht) {
    const SOrt& ort = GetParam();
    if (!GanzeTabelle() && !InDerKurzenTabelle(ort)) GTEST_SKIP() << "VARMION_ALLE_AUSLEGUNGEN=1 runs it";
    ASSERT_NO_FATAL_FAILURE(StarteFuer(ort));
    const std::vector<std::u16string> grenzen = Grenzen();
    bool ortGewaehlt = false;
    for (const SFall& f : Zeilen()) {
        for (size_t i = 0; i < std::size(kAenderungen); ++i) {
            SCOPED_TRACE(f.Name() + ", " + kAenderungsNamen[i]);
            const SEntwurf e = Entwirf(ort, f, !ortGewaehlt);
            ortGewaehlt = true;
            if (!e.fertig) break;
            QuellenSeitenOeffnen();
            if (!Aendere(kAenderungen[i], f.art)) continue;
            PruefePlanerWorte(Fuehre(kBefehlJahresergebnisse), grenzen);
            const STest t = TesteQuelle();
            PruefePlanerWorte(t.gezeigt, grenzen);
            Druecke(Seite1(), CEingabeSeite::kIdSchliessen);
            PruefePlanerWorte(Fuehre(kBefehlVDI4650), grenzen);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GelieferteOrte, GeaenderterEntwurf, testing::ValuesIn(GelieferteOrte()),
                         [](const testing::TestParamInfo<SOrt>& info) { return TestName(info.param); });

}  // namespace
