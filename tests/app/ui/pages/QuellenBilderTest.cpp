// The heat-source page after a change of kind and the dialogs its buttons open, as a person
// looks at them: each shows what it was opened on and has room for its texts.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "dialogs/BodenartDlg.h"
#include "dialogs/DlgQTemp.h"
#include "dialogs/WQTestDlg.h"
#include "tests/app/ui/pages/BilderFixture.h"

namespace {

using namespace bildertest;

// Language texts of the design test: the verdicts and the units of a probe.
constexpr unsigned kUrteilOk = 3320, kUrteilNurMitZusatz = 3321, kProM = 5972, kKWhProM = 5974;

class QuellenBilderTest : public BilderFixture {
  protected:
    // The next dialog: its picture, its texts measured, `pruefe` run on it, then closed.
    void Dialog(const char* name, std::function<void(QDialog&)> pruefe) {
        uitest::dialogs().expectDialog({}, [name, pruefe](QDialog& d) {
            Bild(d, name);
            pruefe(d);
            uitest::click(*ui::child(&d, 1), {5, 5});
        });
    }
    static void PruefeEinheiten(QDialog& d) {
        EXPECT_EQ(Text(d, CWQTestDlg::kIdEinheitLeistung).toStdU16String(), Sprachtext(kProM));
        EXPECT_EQ(Text(d, CWQTestDlg::kIdEinheitEnergie).toStdU16String(), Sprachtext(kKWhProM));
    }
};

// The sample's probe turned into a collector of 300 m²: its branches, its pipe length and
// the ground layers stay as the record holds them.
TEST_F(QuellenBilderTest, Kollektor) {
    Beispiel(u"ground probe monovalent");
    CWQ1Page& seite = Seite1();
    WaehleIndex(seite, CWQ1Page::kIdArt, 1);
    Tippe(seite, CWQ1Page::kIdFlaeche, QStringLiteral("300"));
    Bild(Sheet(), "page-source-collector");
    EXPECT_EQ(Box(seite, CWQ1Page::kIdArt).currentIndex(), 1);
    EXPECT_EQ(Text(seite, CWQ1Page::kIdFlaeche), QStringLiteral("300"));
    PruefeFelder(seite, {{Satz::Quelle, CWQ1Page::kIdAnzahl, u"SoleKreise"},
                         {Satz::Quelle, CWQ1Page::kIdLaenge, u"WQuelleLänge"},
                         {Satz::Quelle, CWQ1Page::kIdTiefe[0], u"QTiefe1"},
                         {Satz::Quelle, CWQ1Page::kIdBoden[0], u"Boden1", Art::Name}});
}

// The sample's probes suffice: the verdict says so, in the units of a probe.
TEST_F(QuellenBilderTest, AuslegungstestOk) {
    Beispiel(u"ground probe monovalent");
    CWQ1Page& seite = Seite1();
    Dialog("design-test-ok", [](QDialog& d) {
        EXPECT_EQ(Text(d, CWQTestDlg::kIdUrteil).trimmed().toStdU16String(), Sprachtext(kUrteilOk));
        PruefeEinheiten(d);
    });
    Druecke(seite, CWQ1Page::kIdTesten);
}

// A probe that suffices only with its solar feed-in: each figure with one decimal, the
// limit with feed-in beside the energy with it, and that verdict.
TEST_F(QuellenBilderTest, AuslegungstestRot) {
    Starte();
    Dialog("design-test-red", [](QDialog& d) {
        const std::pair<int, const char*> figuren[] = {
            {CWQTestDlg::kIdLeistung, "68.4"},   {CWQTestDlg::kIdLeistungGrenze, "50.0"},
            {CWQTestDlg::kIdEnergie, "131.2"},   {CWQTestDlg::kIdEnergieGrenze, "100.0"},
            {CWQTestDlg::kIdEnergieMit, "92.5"}, {CWQTestDlg::kIdEnergieGrenzeMit, "100.0"},
        };
        for (const auto& [id, text] : figuren)
            EXPECT_EQ(Text(d, id).trimmed(), QString::fromLatin1(text)) << id;
        EXPECT_EQ(Text(d, CWQTestDlg::kIdUrteil).trimmed().toStdU16String(),
                  Sprachtext(kUrteilNurMitZusatz));
        PruefeEinheiten(d);
    });
    CWQTestDlg dlg(0, 0, 68.4f, 50.0f, 131.2f, 100.0f, 1, 92.5f, 1);
    dlg.doModal();
}

// The sample's probe of 100 m through three layers (QTiefe 2, 10, 100 with gravel, clay and
// sandstone in the library): the values weighted by the metres of each layer,
//   conductivity (2 * 1.1 + 8 * 1.8 + 90 * 2.3) / 100 = 223.6 / 100 = 2.236 -> "2.24"
//   capacity (2 * 1.925 + 8 * 2.4 + 90 * 2.0) / 100 = 203.05 / 100 = 2.0305 -> "2.03"
// shown with two decimals. (The library gives sandstone no density, so the density is not
// worked here.)
TEST_F(QuellenBilderTest, Bodenwerte) {
    Beispiel(u"ground probe monovalent");
    CWQ1Page& seite = Seite1();
    Dialog("soil-type", [](QDialog& d) {
        EXPECT_EQ(Text(d, CBodenartDlg::kIdLeit), QStringLiteral("2.24"));
        EXPECT_EQ(Text(d, CBodenartDlg::kIdKapazitaet), QStringLiteral("2.03"));
        EXPECT_FALSE(Text(d, CBodenartDlg::kIdName).isEmpty());
    });
    Druecke(seite, CWQ1Page::kIdBodenwerte);
}

// The user's own source temperatures of the sample: the twelve months as the source's record
// in the file holds them ("t1#t2#...#t12#"), each zero while it holds none, shown with one
// decimal (so within 0.05 K).
TEST_F(QuellenBilderTest, Quelltemperaturen) {
    BeispielConf(u"ground probe monovalent");
    CWQ1Page& seite = Seite1();
    Druecke(seite, CWQ1Page::kIdUserTemps);
    std::array<double, 12> erwartet{};
    const QStringList gespeichert =
        QString::fromStdU16String(SatzEintrag(Quelle(), u"QuellenTemps").value_or(u""))
            .split(u'#', Qt::SkipEmptyParts);
    for (int m = 0; m < gespeichert.size() && m < 12; ++m)
        erwartet[static_cast<std::size_t>(m)] = gespeichert[m].toDouble();
    Dialog("source-temperatures", [&erwartet](QDialog& d) {
        for (int m = 0; m < 12; ++m) {
            bool zahl = false;
            const double gezeigt = Text(d, CDlgQTemp::kIdMonat[m]).toDouble(&zahl);
            EXPECT_TRUE(zahl) << "month " << m + 1;
            EXPECT_NEAR(gezeigt, erwartet[static_cast<std::size_t>(m)], 0.05) << "month " << m + 1;
        }
    });
    Druecke(seite, CWQ1Page::kIdTemperaturen);
}

}  // namespace
