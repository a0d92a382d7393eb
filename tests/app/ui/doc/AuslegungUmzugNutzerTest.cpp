// A design moved to a warmer place on the building page: the design point of the cold place
// (-5 °C) lies below the new place's outdoor design temperature (Sevilla, 1.3 °C). The save
// says so and takes the lowest point a design there takes, and Yearly results then asks the
// heat pump for the output a fresh design at the new place asks for, not for the load
// extrapolated to the old point. Through the real program on the shipped data, read back from
// the user database file.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/app/ui/doc/AuslegungAnJedemOrt.h"
#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;
using namespace auslegungort;

constexpr unsigned kPunktAngehoben = 8251;  // "The bivalent temperature of %i °C lay below ..."
constexpr int kMonoParallel = 0, kMonoAlternativ = 2;  // the design page's modes
constexpr int kSevillaPunkt = 1;  // 1.3 °C cut to whole degrees

const SOrt kSevilla{QStringLiteral("Sevilla (E) (bib)"), QStringLiteral("Spain"), QStringLiteral("E")};

class AuslegungUmzug : public AuslegungAnJedemOrt {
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
// above the design temperature is the planner's own choice. Saving says nothing of it.
TEST_F(AuslegungUmzug, EinKaltererOrtBehaeltDenPunkt) {
    const SOrt moskva{QStringLiteral("Moskva (RUS) (bib)"), QStringLiteral("Russia"), QStringLiteral("RUS")};
    ASSERT_NO_FATAL_FAILURE(StarteFuer(kSevilla));
    ASSERT_NO_FATAL_FAILURE(ZeigeLand(moskva));
    const SEntwurf e = Entwirf(kSevilla, {quellart::kSonde, kMonoParallel, kMittlereLast}, true);
    ASSERT_TRUE(e.fertig);
    EXPECT_EQ(ZieheUm(moskva), std::vector<std::u16string>{});
    EXPECT_EQ(QuellWert(ID_DimPunktTemp), std::optional<std::u16string>(u"1"));
}

}  // namespace
