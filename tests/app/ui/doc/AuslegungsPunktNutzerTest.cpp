// The design point a planner types on the wizard's last page in a mode with a second
// generator: a whole number of degrees from the lowest usable point to +12 °C. What is no
// such number ("-5.5", "abc", "1,5") or lies outside is refused with one box that names the
// field and its range, and the field shows the point it held; a point in range is taken,
// and the search follows it. In English and in German.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/text/ResManager.h"
#include "tests/app/ui/doc/AuslegungNutzerFixture.h"

namespace {

using namespace auslegungtest;

constexpr unsigned kDimPunktGanz = 7890, kBivalenzMax = 3374;
constexpr int kMonoenergetisch = 0;  // the dimensioning page's index of the mode

class AuslegungsPunktNutzerTest : public AuslegungNutzerTest {
  protected:
    void Tabelle(bool deutsch);
};

void AuslegungsPunktNutzerTest::Tabelle(bool deutsch) {
    NeuesProjekt(QStringLiteral("Lenz"), deutsch);
    auto& d = uitest::dialogs();
    d.expectDialog({}, [&](QDialog& dlg) {
        auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
        while (sheet.activeIndex() < sheet.pageCount() - 1) Knopf(dlg, ui::kIdNext);
        QWidget& seite = *sheet.page(sheet.activeIndex());
        WaehleIndex(seite, CDimPage::kIdcBetriebsweise, kMonoenergetisch);
        ASSERT_TRUE(Element(seite, CDimPage::kIdcDimPunkt).isEnabled());
        const int tiefster = Text(seite, CDimPage::kIdcMinDimPunkt).toInt();
        CVRMString bereich;
        bereich.Format(kDimPunktGanz, tiefster, 12);
        CVRMString zuHoch;
        zuHoch.Format(kBivalenzMax, 12);
        const QString imBereich = QString::number(std::min(tiefster + 1, 12));
        const struct {
            QString getippt;
            const std::u16string* box;  // none: taken
        } faelle[] = {
            {QStringLiteral("-5.5"), &bereich}, {QStringLiteral("abc"), &bereich},
            {QStringLiteral("1,5"), &bereich},  {QStringLiteral("-"), &bereich},
            {QStringLiteral("13"), &zuHoch},    {QStringLiteral("1e308"), &bereich},
            {imBereich, nullptr},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.getippt.toStdString());
            const QString vorher = Text(seite, CDimPage::kIdcDimPunkt);
            const std::size_t boxen = d.boxes().size();
            Tippe(seite, CDimPage::kIdcDimPunkt, f.getippt);
            if (f.box) d.expectMessageBox(OK);
            Knopf(dlg, CDimPage::kIdcSuchen);
            ASSERT_EQ(d.boxes().size(), boxen + (f.box ? 1 : 0));
            if (!f.box) {
                EXPECT_EQ(Text(seite, CDimPage::kIdcDimPunkt), f.getippt);
                continue;
            }
            EXPECT_EQ(d.boxes().back().text, *f.box);
            EXPECT_EQ(Text(seite, CDimPage::kIdcDimPunkt), vorher) << "the field shows the point it held";
        }
        uitest::saveArtifact(dlg, deutsch ? "design-point-de" : "design-point-en");
        // Cancel, in the program's language.
        for (QPushButton* knopf : dlg.findChildren<QPushButton*>())
            if (knopf->isVisible() && knopf->text() == (deutsch ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel")))
                return uitest::click(*knopf, {5, 5});
        ADD_FAILURE() << "no Cancel";
    });
    Befehl(kBefehlDimensionieren)->trigger();
    uitest::processEvents();
    EXPECT_NE(CResManager::getLangText(kDimPunktGanz).find(deutsch ? u"Auslegungspunkt" : u"design point"),
              std::u16string::npos);
}

TEST_F(AuslegungsPunktNutzerTest, Englisch) { Tabelle(false); }
TEST_F(AuslegungsPunktNutzerTest, Deutsch) { Tabelle(true); }

}  // namespace
