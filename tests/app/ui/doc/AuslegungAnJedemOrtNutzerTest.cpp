// The design the program proposes passes the program's own evaluation at every location it
// ships, for every kind of source and mode of operation the design page offers, at three
// loads. A planner does it all through the real program started with "-tovrel" (which lists
// every location of the library): the location's country added in Tools > Options, File >
// New project, then row by row the design wizard (the location chosen once on the house
// page, the load typed there, the kind and mode on the design page, the first unit listed,
// Finish) and Yearly results. Finish shows only the reminder of the mode, or, where no
// collector can keep the year within the evaluation's limits, says so and stays. Yearly
// results shows no box about the design and no ratio that is 0.00, nan or inf; the options'
// notes that follow the climate may come (the units run longer than the options' yearly
// hours; the summer ground at a collector's depth is warmer than the options' limit), and
// where the house needs no heating it says so once and labels its factor as the hot water's.
//
// Each location is a test case of its own, so that ctest runs them side by side. ./test runs,
// at each location, every kind and mode at the middle load and the collector (the source the
// climate decides) at all three loads, 24 designs; VARMION_ALLE_AUSLEGUNGEN=1 runs the whole
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "dialogs/WQTestDlg.h"
#include "tests/app/ui/doc/AuslegungAnJedemOrt.h"
#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;
using namespace auslegungort;

class AuslegungAnJedemOrtTest : public AuslegungAnJedemOrt, public testing::WithParamInterface<SOrt> {};

TEST_P(AuslegungAnJedemOrtTest, VorschlagBestehtDieAuswertung) {
    const SOrt& ort = GetParam();
    ASSERT_NO_FATAL_FAILURE(StarteFuer(ort));
    const std::vector<std::u16string> notizen = KlimaNotizen();
    bool ortGewaehlt = false;
    for (const SFall& f : Faelle()) {
        SCOPED_TRACE(f.Name());
        const SEntwurf e = Entwirf(ort, f, !ortGewaehlt);
        ortGewaehlt = true;
        if (!e.fertig) {
            // No unit listed (the page said so before Finish), or no collector keeps the
            // year within the evaluation's limits: Finish says so, naming the location.
            if (e.boxen.empty()) continue;
            EXPECT_EQ(f.art, quellart::kFlachkollektor) << Utf8(e.boxen.front());
            ASSERT_EQ(e.boxen.size(), 1u);
            EXPECT_TRUE(e.boxen[0].starts_with(Sprachtext(kKollektorReichtNicht).substr(0, 3))) << Utf8(e.boxen[0]);
            EXPECT_NE(e.boxen[0].find(ort.name.toStdU16String()), std::u16string::npos) << Utf8(e.boxen[0]);
            continue;
        }
        // Finish says all in one box; an air unit that cannot reach the hot water's target
        // alone says so first.
        std::u16string erwartet = Sprachtext(f.modus == kBivalent ? kZweiteQuelleWaehlen : kPumpenPruefen);
        if (!e.boxen.empty() && e.boxen.front().starts_with(Sprachtext(kWarmwasserNachheizen) + u"\n\n"))
            erwartet = Sprachtext(kWarmwasserNachheizen) + u"\n\n" + erwartet;
        EXPECT_EQ(e.boxen, std::vector<std::u16string>{erwartet});
        // The new house makes its hot water with the heat pump: the results always open.
        QString label;
        const auto boxen = Jahresergebnisse(true, [&label](QDialog& dlg) {
            PruefeZahlen(dlg);
            label = QString::fromStdU16String(ui::childText(&dlg, CAuswertDlgLogik::kIdLabelJaz));
        });
        // Where the house needs no heating the results say so once, and their factor is the
        // hot water's.
        const std::u16string ohneHeizung = OhneHeizbedarf(true);
        bool ohne = false;
        EXPECT_LE(boxen.size(), 1u) << "one box for the year";
        for (const std::u16string& box : Absaetze(boxen)) {
            ohne = ohne || box == ohneHeizung;
            EXPECT_TRUE(box == ohneHeizung || std::find(notizen.begin(), notizen.end(), box) != notizen.end())
                << Utf8(box);
        }
        EXPECT_EQ(label.toStdU16String(), Geladen(ohne ? kJazNurWarmwasser : kJaz));
    }
}

INSTANTIATE_TEST_SUITE_P(GelieferteOrte, AuslegungAnJedemOrtTest, testing::ValuesIn(GelieferteOrte()),
                         [](const testing::TestParamInfo<SOrt>& info) { return TestName(info.param); });

// The table reads the library's locations with their countries, those that only "-tovrel"
// lists among them.
TEST(AuslegungAnJedemOrtTabelle, HatJedenGeliefertenOrt) {
    std::map<QString, QString> land;
    for (const SOrt& ort : GelieferteOrte()) land[ort.name] = ort.land;
    const std::pair<const char*, const char*> erwartet[] = {
        {"10 Berlin (D) (bib)", "Germany"},           {"Warszawa (PL) (bib)", "Poland"},
        {"Moskva (RUS) (bib)", "Russia"},             {"Samara (RUS) (bib)", "Russia"},
        {"Sankt-Peterburg (RUS) (bib)", "Russia"},    {"Arkhangelsk (RUS) (bib)", "Russia"},
        {"Sevilla (E) (bib)", "Spain"},               {"Dublin (IRL) (bib)", "Ireland"},
    };
    for (const auto& [name, staat] : erwartet) EXPECT_EQ(land[QString::fromUtf8(name)], QString::fromUtf8(staat)) << name;
    for (const auto& [name, staat] : land) EXPECT_FALSE(staat.isEmpty()) << name.toStdString();
}

using AuslegungKollektorGrenze = AuslegungAnJedemOrt;

// Arkhangelsk, 50 kW on four brine units, a collector of thin tubes (12/9 mm typed on the
// source's second page): the formulas ask for 2,022 m², and twice that area, 4,044 m² laid
// at the thin tubes' 6.4 cm in 844 circuits, still cools the brine below -10 °C in
// February. Finish says so, naming the location, that collector, the limit it misses and
// the ground's coldest temperature (-6.3 °C before any heat is drawn), proposes the probe
// and stays; the planner takes the probe on the same page, and that design is taken over
// and passes Yearly results.
TEST_F(AuslegungKollektorGrenze, KeinKollektorReichtDannSagtEsFinishUndDieSondeBesteht) {
    constexpr int kVierEinheiten = 3;  // the design page's count box
    const SOrt ort{QStringLiteral("Arkhangelsk (RUS) (bib)"), QStringLiteral("Russia"), QStringLiteral("RUS")};
    ASSERT_NO_FATAL_FAILURE(StarteFuer(ort));
    dokument->GibNeuemProjektErsteWQuelle();
    CWQ1Page& art = Seite1();
    WaehleIndex(art, CWQ1Page::kIdArt, quellart::kFlachkollektor);
    Druecke(art, CEingabeSeite::kIdSpeichern);
    Druecke(art, CEingabeSeite::kIdSchliessen);
    CWQ2Page& rohr = Seite2();
    for (const auto& [feld, mm] : {std::pair{CWQ2Page::kIdAussen, "12"}, std::pair{CWQ2Page::kIdInnen, "9"}}) {
        Tippe(rohr, feld, QString::fromLatin1(mm));
        Verlasse(rohr, feld);
    }
    Druecke(rohr, CEingabeSeite::kIdSpeichern);
    Druecke(rohr, CEingabeSeite::kIdSchliessen);

    AlleBoxen boxen;
    std::vector<std::u16string> amKollektor;
    bool sondeUebernommen = false;
    auto& d = uitest::dialogs();
    d.expectDialog({}, [&](QDialog& dlg) {
        auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
        QWidget& haus = *sheet.page(0);
        WaehleOrt(haus, ort);
        Tippe(haus, CHausPage::kIdHeizlast, QStringLiteral("50"));
        Verlasse(haus, CHausPage::kIdHeizlast);
        while (sheet.activeIndex() < 4) Knopf(dlg, ui::kIdNext);
        QWidget& seite = *sheet.page(4);
        auto* kandidaten = qobject_cast<QListWidget*>(ui::child(&dlg, CDimPage::kIdcKandidaten));
        const auto finish = [&](int quellArt) {
            WaehleIndex(seite, CDimPage::kIdcAnzahl, kVierEinheiten);
            WaehleIndex(seite, CDimPage::kIdcQuellArt, quellArt);
            WaehleIndex(seite, CDimPage::kIdcBetriebsweise, kMonovalent);
            WaehleIndex(seite, CDimPage::kIdcVariante, 0);
            ASSERT_GT(kandidaten->count(), 0);
            uitest::click(*kandidaten->viewport(), kandidaten->visualItemRect(kandidaten->item(0)).center());
            boxen.texte.clear();
            Knopf(dlg, ui::kIdFinish);
        };
        ASSERT_NO_FATAL_FAILURE(finish(quellart::kFlachkollektor));
        ASSERT_TRUE(dlg.isVisible());
        amKollektor = boxen.texte;
        ASSERT_NO_FATAL_FAILURE(finish(quellart::kSonde));
        sondeUebernommen = !dlg.isVisible();
        if (!sondeUebernommen) Abbrechen(dlg);
    });
    Befehl(kBefehlDimensionieren)->trigger();
    uitest::processEvents();

    CVRMString erwartet;
    erwartet.Format(kKollektorDoppeltReichtNicht, CVRMString(ort.name.toStdU16String()), 4044u, 844u,
                    Geladen(quellgrenze::kSole.textId), quellgrenze::kSole.Unter(), -6.3);
    EXPECT_EQ(amKollektor, std::vector<std::u16string>{erwartet});
    ASSERT_TRUE(sondeUebernommen);
    EXPECT_EQ(boxen.texte, std::vector<std::u16string>{Sprachtext(kPumpenPruefen)});
    EXPECT_EQ(QuellWert(ID_QuellMediumIdx), std::optional<std::u16string>(u"0"));
    const auto notizen = KlimaNotizen();
    const auto amEnde = Jahresergebnisse(true, PruefeZahlen);
    for (const std::u16string& box : amEnde)
        EXPECT_NE(std::find(notizen.begin(), notizen.end(), box), notizen.end()) << Utf8(box);
}

// Arkhangelsk, where the ground at a collector's depth is -6.3 °C in February before any heat
// is drawn, a 9 kW house: in every mode the formulas' collector falls below the evaluation's
// limits, and so does one of twice their area. Finish names the place, that collector, the
// limit and the ground's temperature, proposes the probe and stays; no collector of thousands
// of square metres is proposed (the wizard once laid 5,078 m² with 99 circuits, which drew
// 2.1 of its 30 W/m² and failed with a wider laying of the same tube). At Moskva the
// formulas' collector is enlarged within twice its area: Test design shows it drawing at
// least half of one of its limits, and Yearly results open.
TEST_F(AuslegungKollektorGrenze, EinKollektorBleibtInSeinenVerlegeRegeln) {
    const SOrt arkhangelsk{QStringLiteral("Arkhangelsk (RUS) (bib)"), QStringLiteral("Russia"), QStringLiteral("RUS")};
    const SOrt moskva{QStringLiteral("Moskva (RUS) (bib)"), QStringLiteral("Russia"), QStringLiteral("RUS")};
    ASSERT_NO_FATAL_FAILURE(StarteFuer(arkhangelsk));
    const QRegularExpression figuren(
        QStringLiteral(R"(one of (\d+) m² with (\d+) circuits[^:]*:\s*(.*) \((.*)\)\.\s*There .* is ([-\d.]+) °C)"));
    for (int modus = 0; modus < kModi; ++modus) {
        SCOPED_TRACE(modus);
        // Each mode a fresh project's design.
        if (modus > 0) {
            NeuUeberMenu(QStringLiteral("Kollektor") + QString::number(modus));
            dokument = app->GetAktivesKelvoDoc(true);
        }
        const SEntwurf e = Entwirf(arkhangelsk, {quellart::kFlachkollektor, modus, kMittlereLast}, true);
        EXPECT_FALSE(e.fertig);
        ASSERT_EQ(e.boxen.size(), 1u);
        const auto m = figuren.match(QString::fromStdU16String(e.boxen[0]));
        ASSERT_TRUE(m.hasMatch()) << Utf8(e.boxen[0]);
        const unsigned flaeche = m.captured(1).toUInt(), kreise = m.captured(2).toUInt();
        const double boden = m.captured(5).toDouble();
        CVRMString erwartet;
        erwartet.Format(kKollektorDoppeltReichtNicht, CVRMString(arkhangelsk.name.toStdU16String()), flaeche, kreise,
                        CVRMString(m.captured(3).toStdU16String()), CVRMString(m.captured(4).toStdU16String()), boden);
        EXPECT_EQ(e.boxen[0], std::u16string(erwartet));
        // The limit the year stops at is the brine's or the ground's, as the evaluation names them.
        EXPECT_TRUE(m.captured(3).toStdU16String() == std::u16string(quellgrenze::kSole.Text()) ||
                    m.captured(3).toStdU16String() == std::u16string(quellgrenze::kErdreich.Text()))
            << m.captured(3).toStdString();
        EXPECT_NEAR(boden, -6.3, 0.05);  // shown with one decimal
        // Twice the formulas' area of a 9 kW house, at their laying distance of about half a
        // metre and a circuit per hundred metres of 32 mm tube.
        EXPECT_LE(flaeche, 1000u);
        EXPECT_LE(kreise, 20u);
    }

    ASSERT_NO_FATAL_FAILURE(ZeigeLand(moskva));
    NeuUeberMenu(QStringLiteral("Moskva"));
    dokument = app->GetAktivesKelvoDoc(true);
    const SEntwurf e = Entwirf(moskva, {quellart::kFlachkollektor, 0, kMittlereLast}, true);
    ASSERT_TRUE(e.fertig);
    double leistung = 0, leistungGrenze = 1, energie = 0, energieGrenze = 1;
    std::u16string urteil;
    const SGezeigt test = FuehreAus([&] { Druecke(Seite1(), CWQ1Page::kIdTesten); }, [&](QDialog& d) {
        const auto zahl = [&d](int id) { return QString::fromStdU16String(ui::childText(&d, id)).toDouble(); };
        urteil = QString::fromStdU16String(ui::childText(&d, CWQTestDlg::kIdUrteil)).trimmed().toStdU16String();
        leistung = zahl(CWQTestDlg::kIdLeistung);
        leistungGrenze = zahl(CWQTestDlg::kIdLeistungGrenze);
        energie = zahl(CWQTestDlg::kIdEnergie);
        energieGrenze = zahl(CWQTestDlg::kIdEnergieGrenze);
    });
    EXPECT_TRUE(test.boxen.empty()) << Utf8(test.boxen.front());
    EXPECT_EQ(urteil, Sprachtext(kQuelleOk));
    // Figures with one decimal: 0.05 each.
    EXPECT_GE(std::max((leistung + 0.05) / leistungGrenze, (energie + 0.05) / energieGrenze), 0.5)
        << leistung << " / " << leistungGrenze << ", " << energie << " / " << energieGrenze;
    Druecke(Seite1(), CEingabeSeite::kIdSchliessen);
    const auto notizen = KlimaNotizen();
    for (const std::u16string& box : Jahresergebnisse(true, PruefeZahlen))
        EXPECT_NE(std::find(notizen.begin(), notizen.end(), box), notizen.end()) << Utf8(box);
}

// Sevilla, 3.7 kW. The new house's gains (3,000 kWh internal and 4,000 kWh solar a year,
// spread over the five months below its heating limit of 15 °C) exceed its losses in each
// of them; with the limit typed down to 10 °C no month (January 10.7 °C) is colder than the
// limit. Either way the house needs no heating, and Yearly results says so once, with the
// location and what decides it, and nothing else does: not the design, not the months of the
// evaluation. With the new house's hot water by the heat pump the results are the hot
// water's, labelled so, with a factor of a heat pump; with no hot-water service chosen on
// the wizard's hot-water page the heat pump has no year, and no results open. A house given
// no heat load is a project of hot water only by the planner's own choice: its results are
// labelled so without a word. In English every case; in German the first, for its picture.
class AuslegungOhneHeizbedarf : public AuslegungAnJedemOrt {
  protected:
    enum class Grund { Gewinne, KeinHeizmonat, KeineLast };
    struct SFallOhneHeizung {
        SHausEingaben eingaben;
        Grund grund;
    };

    void InSevilla(bool deutsch, std::span<const SFallOhneHeizung> faelle) {
        const SOrt sevilla{QStringLiteral("Sevilla (E) (bib)"), QStringLiteral("Spain"), QStringLiteral("E")};
        ASSERT_NO_FATAL_FAILURE(StarteFuer(sevilla, deutsch));
        const SFall f{quellart::kSonde, kMonovalent, 0};
        const std::string bild = deutsch ? "yearly-results-hot-water-only-de" : "yearly-results-hot-water-only";
        bool ortGewaehlt = false;
        for (const SFallOhneHeizung& fall : faelle) {
            const SHausEingaben& h = fall.eingaben;
            SCOPED_TRACE(testing::Message() << "service " << h.wwDienst << ", limit "
                                            << h.heizgrenze.toStdString() << ", load " << h.last.toStdString());
            const SEntwurf e = Entwirf(sevilla, f, !ortGewaehlt, h);
            ortGewaehlt = true;
            ASSERT_TRUE(e.fertig);
            EXPECT_EQ(e.boxen, std::vector<std::u16string>{Sprachtext(kPumpenPruefen)});
            const bool mitWarmwasser = h.wwDienst == kWWmitWP;
            QString label, jaz;
            const auto boxen = Jahresergebnisse(mitWarmwasser, [&](QDialog& dlg) {
                PruefeZahlen(dlg);
                label = QString::fromStdU16String(ui::childText(&dlg, CAuswertDlgLogik::kIdLabelJaz));
                jaz = qobject_cast<QLineEdit*>(ui::child(&dlg, CAuswertDlgLogik::kIdJaz))->text();
                uitest::saveArtifact(dlg, bild);
                for (const std::string& t : texttest::AbgeschnitteneTexte(dlg)) ADD_FAILURE() << "cut: " << t;
            });
            if (fall.grund == Grund::KeineLast)
                EXPECT_TRUE(boxen.empty()) << Utf8(boxen.front());
            else
                EXPECT_EQ(boxen, std::vector<std::u16string>{
                                     OhneHeizbedarf(mitWarmwasser, fall.grund == Grund::KeinHeizmonat)});
            if (mitWarmwasser) {
                EXPECT_EQ(label.toStdU16String(), Geladen(kJazNurWarmwasser));
                EXPECT_NE(jaz, QStringLiteral("0.00"));
            }
        }
    }

    static constexpr int kKeinWarmwasser = 0;  // the hot-water page's "No hot water service"
};

TEST_F(AuslegungOhneHeizbedarf, SevillaSagtEsEinmalUndZeigtNurDasWarmwasser) {
    const SFallOhneHeizung faelle[] = {
        {{kWWmitWP, {}, {}}, Grund::Gewinne},
        {{kKeinWarmwasser, {}, {}}, Grund::Gewinne},
        // A heating limit colder than every month ("10" here) is refused where it is typed,
        // on the house page (FeldRegelnNutzerTest): the wizard cannot reach the year with it.
        {{kWWmitWP, QStringLiteral("15"), QStringLiteral("0")}, Grund::KeineLast},
    };
    InSevilla(false, faelle);
}

TEST_F(AuslegungOhneHeizbedarf, SevillaAufDeutsch) {
    const SFallOhneHeizung faelle[] = {{{kWWmitWP, {}, {}}, Grund::Gewinne}};
    InSevilla(true, faelle);
}

}  // namespace
