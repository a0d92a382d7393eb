// A design moved to another place on the building page. To a warmer place: the design point
// of the cold place (-5 °C) lies below the new place's outdoor design temperature (Sevilla,
// 1.3 °C); the save says so and takes the lowest point a design there takes, and Yearly
// results then asks the heat pump for the output a fresh design at the new place asks for,
// not for the load extrapolated to the old point. To a colder place: the point is kept, and
// said where a design there would start lower. An air unit moved below the air it runs on is
// refused by each judge when no second generator heats there. Through the real program on the
// shipped data, read back from the user database file.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "model/heatpump/WPumpe2.h"
#include "tests/app/ui/doc/AuslegungGeaendert.h"

namespace {

using namespace auslegungtest;
using namespace auslegungort;

constexpr unsigned kPunktAngehoben = 8251;  // "The bivalent temperature of %i °C lay below ..."
constexpr unsigned kPunktBehalten = 8751;   // "The bivalent temperature of %i °C was kept ..."
constexpr unsigned kLuftUnterGrenze = 8750;  // "The heat pump '%s' runs on outdoor air down to %i °C ..."
constexpr int kMonoParallel = 0, kMonoAlternativ = 2;  // the design page's modes
constexpr int kSevillaPunkt = 1;  // 1.3 °C cut to whole degrees

const SOrt kSevilla{QStringLiteral("Sevilla (E) (bib)"), QStringLiteral("Spain"), QStringLiteral("E")};
const SOrt kMoskva{QStringLiteral("Moskva (RUS) (bib)"), QStringLiteral("Russia"), QStringLiteral("RUS")};
const SOrt kArkhangelsk{QStringLiteral("Arkhangelsk (RUS) (bib)"), QStringLiteral("Russia"), QStringLiteral("RUS")};

class AuslegungUmzug : public auslegunggeaendert::AuslegungGeaendert {
  protected:
    // The house page: the location chosen, Save; the boxes it showed.
    std::vector<std::u16string> ZieheUm(const SOrt& ort) {
        AlleBoxen boxen;
        CHausPage& haus = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
        WaehleOrt(haus, ort);
        Druecke(haus, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(haus.m_modified, 0);
        Druecke(haus, CEingabeSeite::kIdSchliessen);
        return boxen.texte;
    }

    // The output Yearly results asks of the heat pump ("... is smaller than necessary:
    // 12.7 kW !"); none when it names none.
    std::optional<double> VerlangteLeistung() {
        const SGezeigt jahr = FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
        PruefePlanerWorte(jahr, {});
        static const QRegularExpression zahl(QStringLiteral(R"(necessary: ([\d.]+) kW)"));
        for (const std::u16string& box : jahr.boxen)
            if (const auto m = zahl.match(QString::fromStdU16String(box)); m.hasMatch())
                return m.captured(1).toDouble();
        return std::nullopt;
    }

    // What a fresh design at `ort` asks at its point: heating with hot water and blocking
    // hours, all units, as the design page sized the unit for it.
    double FrischeLeistung(const SEntwurf& e) {
        const int anzahl = QString::fromStdU16String(SatzEintrag(dokument->GetPathName(),
                                                                 CVRMwerteListe::getKey(ID_AnzahlWP))
                                                         .value_or(u"1"))
                               .toInt();
        const SDimWerte bedarf = dokument->GetDimWerte(e.dimPunkt.toFloat(), anzahl);
        return bedarf.leistungProWP * static_cast<float>(anzahl);
    }
};

// Designs of a 9 kW house with a probe at Arkhangelsk (-33.8 °C) and Moskva (-23.1 °C), in
// each mode with a second generator, moved to Sevilla. The table is the moved design's
// figures against a fresh design's at Sevilla in the same mode: 12.7 kW for this house at
// 1 °C, where the point carried from the cold place asked 16.6 kW. The output is shown with
// one decimal (0.05 kW).
TEST_F(AuslegungUmzug, DerNeueOrtGibtDenAuslegungspunktUndDieVerlangteLeistung) {
    const SOrt kalt[] = {{QStringLiteral("Arkhangelsk (RUS) (bib)"), QStringLiteral("Russia"), QStringLiteral("RUS")},
                         {QStringLiteral("Moskva (RUS) (bib)"), QStringLiteral("Russia"), QStringLiteral("RUS")}};
    ASSERT_NO_FATAL_FAILURE(StarteFuer(kalt[0]));
    ASSERT_NO_FATAL_FAILURE(ZeigeLand(kSevilla));
    std::map<int, double> frisch;  // mode -> the output a fresh design at Sevilla asks
    for (const int modus : {kMonoParallel, kBivalent, kMonoAlternativ}) {
        NeuUeberMenu(QStringLiteral("Frisch") + QString::number(modus));
        dokument = app->GetAktivesKelvoDoc(true);
        const SEntwurf e = Entwirf(kSevilla, {quellart::kSonde, modus, kMittlereLast}, true);
        ASSERT_TRUE(e.fertig) << modus;
        EXPECT_EQ(e.dimPunkt.toInt(), kSevillaPunkt) << modus;
        frisch[modus] = FrischeLeistung(e);
        // The first unit listed carries it: Yearly results asks for nothing more.
        EXPECT_EQ(VerlangteLeistung(), std::nullopt) << modus;
    }
    for (const SOrt& ort : kalt) {
        for (const int modus : {kMonoParallel, kBivalent, kMonoAlternativ}) {
            SCOPED_TRACE(ort.name.toStdString() + ", mode " + std::to_string(modus));
            NeuUeberMenu(ort.name.left(ort.name.indexOf(u' ')) + QString::number(modus));
            dokument = app->GetAktivesKelvoDoc(true);
            const SEntwurf e = Entwirf(ort, {quellart::kSonde, modus, kMittlereLast}, true);
            ASSERT_TRUE(e.fertig);
            ASSERT_EQ(e.dimPunkt, QStringLiteral("-5"));

            CVRMString gesagt;
            gesagt.Format(kPunktAngehoben, -5, CVRMString(kSevilla.name.toStdU16String()), 1.3, kSevillaPunkt);
            EXPECT_EQ(ZieheUm(kSevilla), std::vector<std::u16string>{gesagt});
            EXPECT_EQ(QuellWert(ID_DimPunktTemp), std::optional<std::u16string>(u"1"));
            EXPECT_EQ(Text(Seite2(), CWQ2Page::kIdBivTemp), QString::number(kSevillaPunkt));
            Druecke(Seite2(), CEingabeSeite::kIdSchliessen);

            // The unit chosen for -5 °C at the cold place is too small for Sevilla's point:
            // Yearly results asks for what the fresh design asks for.
            const std::optional<double> verlangt = VerlangteLeistung();
            ASSERT_TRUE(verlangt.has_value());
            EXPECT_NEAR(*verlangt, frisch[modus], 0.05 + 1e-6);
        }
    }
}

// A house moved to a place colder than its point keeps the point: a bivalence temperature
// above the design temperature is the planner's to choose. The save says it where a design
// there starts lower, as a move to a warmer place is said. Sevilla's design takes 1 °C
// (1.3 °C cut to whole degrees); at Moskva (-23.1 °C) a design starts from the records'
// -5 °C, which lies above the place's lowest, -23 °C: the design in a mode with a second
// generator hears 1 °C kept, Moskva and -5 °C. The monovalent design keeps the 1 °C it
// stored for a later change of mode without a word.
TEST_F(AuslegungUmzug, EinKaltererOrtBehaeltDenPunktUndSagtEs) {
    ASSERT_NO_FATAL_FAILURE(StarteFuer(kSevilla));
    ASSERT_NO_FATAL_FAILURE(ZeigeLand(kMoskva));
    struct SFallUmzug {
        int modus;
        bool gesagt;
    };
    for (const SFallUmzug f : {SFallUmzug{kMonoParallel, true}, SFallUmzug{kBivalent, true},
                               SFallUmzug{kMonovalent, false}}) {
        SCOPED_TRACE("mode " + std::to_string(f.modus));
        NeuUeberMenu(QStringLiteral("Kalt") + QString::number(f.modus));
        dokument = app->GetAktivesKelvoDoc(true);
        const SEntwurf e = Entwirf(kSevilla, {quellart::kSonde, f.modus, kMittlereLast}, true);
        ASSERT_TRUE(e.fertig);
        EXPECT_EQ(e.dimPunkt.toInt(), kSevillaPunkt);
        CVRMString gesagt;
        gesagt.Format(kPunktBehalten, kSevillaPunkt, CVRMString(kMoskva.name.toStdU16String()), -23.1, -5);
        EXPECT_EQ(ZieheUm(kMoskva), f.gesagt ? std::vector<std::u16string>{gesagt} : std::vector<std::u16string>{});
        EXPECT_EQ(QuellWert(ID_DimPunktTemp), std::optional<std::u16string>(u"1"));
        // Saved again at the same place, the page has nothing more to say.
        EXPECT_EQ(ZieheUm(kMoskva), std::vector<std::u16string>{});
    }
}

// An air design at Lugano moved to Arkhangelsk (-33.8 °C, cut to -33 °C): the unit the
// wizard chose runs on outdoor air down to its own limit (-15 or -16 °C in the catalogue),
// 17 K or more above. In the monovalent mode nothing else heats the house there, as the
// wizard says of every air unit at Arkhangelsk: Yearly results, Test design and the
// calculator each refuse with the one box that names the unit, its limit, the place and its
// design temperature, and nothing is evaluated. In the modes with a second generator it
// heats below the limit: the year is evaluated and no judge speaks of the limit. At Lugano
// itself the year takes every one of them.
TEST_F(AuslegungUmzug, EineLuftWPUnterIhrerGrenzeOhneZweitenErzeuger) {
    const SOrt lugano = auslegunggeaendert::Ort(QStringLiteral("Lugano"));
    ASSERT_NO_FATAL_FAILURE(StarteFuer(lugano));
    ASSERT_NO_FATAL_FAILURE(ZeigeLand(kArkhangelsk));
    const std::u16string grenzSatz = Satz(kLuftUnterGrenze);
    const auto sprichtVonDerGrenze = [&](const std::vector<std::u16string>& boxen) {
        return std::any_of(boxen.begin(), boxen.end(), [&](const std::u16string& b) { return b.starts_with(grenzSatz.substr(0, 14)); });
    };
    struct SFallLuft {
        int modus;
        bool abgelehnt;
    };
    for (const SFallLuft f : {SFallLuft{kMonovalent, true}, SFallLuft{kMonoParallel, false},
                              SFallLuft{kBivalent, false}}) {
        SCOPED_TRACE("mode " + std::to_string(f.modus));
        NeuUeberMenu(QStringLiteral("Luft") + QString::number(f.modus));
        dokument = app->GetAktivesKelvoDoc(true);
        const SEntwurf e = Entwirf(lugano, {quellart::kLuft, f.modus, kMittlereLast}, true);
        ASSERT_TRUE(e.fertig);
        const SRichter vorher = Richte();
        EXPECT_FALSE(vorher.jahr.fenster.empty());
        EXPECT_FALSE(sprichtVonDerGrenze(vorher.jahr.boxen));

        ZieheUm(kArkhangelsk);
        const std::u16string wp = SatzEintrag(dokument->GetPathName(), CVRMwerteListe::getKey(ID_WPumpe)).value_or(u"");
        CWPumpe2 pumpe;
        CVRMdatenProvider::get().fill(pumpe, wp);
        const int grenze = pumpe.GetWert(ID_MinLuftTemp).GetIntVal();
        EXPECT_GT(grenze, -33) << Utf8(wp);
        const SRichter r = Richte();
        if (f.abgelehnt) {
            CVRMString text;
            text.Format(kLuftUnterGrenze, CVRMString(wp), grenze, CVRMString(kArkhangelsk.name.toStdU16String()), -33.8,
                        grenze);
            const std::vector<std::u16string> box{text};
            EXPECT_TRUE(r.jahr.fenster.empty());
            EXPECT_EQ(r.jahr.boxen, box);
            EXPECT_TRUE(r.vdi.fenster.empty());
            EXPECT_EQ(r.vdi.boxen, box);
            EXPECT_TRUE(r.test.gezeigt.fenster.empty());
            EXPECT_EQ(r.test.gezeigt.boxen, box);
        } else {
            EXPECT_FALSE(r.jahr.fenster.empty());
            for (const auto* boxen : {&r.jahr.boxen, &r.vdi.boxen, &r.test.gezeigt.boxen})
                EXPECT_FALSE(sprichtVonDerGrenze(*boxen));
        }
    }
}

}  // namespace
