// The design point a planner types on the wizard's last page in a mode with a second
// generator: a whole number of degrees from the lowest usable point to +12 °C. What is no
// such number ("-5.5", "abc", "1,5") or lies outside is refused with one box that names the
// field and its range, and the field shows the point it held; a point in range is taken,
// and the search follows it. In English and in German.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/text/ResManager.h"
#include "tests/app/ui/FeldTabelle.h"
#include "tests/app/ui/doc/AuslegungNutzerFixture.h"

namespace {

using namespace auslegungtest;

constexpr unsigned kDimPunktGanz = 7890, kBivalenzMax = 3374;
constexpr int kMonoenergetisch = 0;  // the dimensioning page's index of the mode

class AuslegungsPunktNutzerTest : public AuslegungNutzerTest {
  protected:
    void Tabelle(bool deutsch);
    void Behalten(bool deutsch);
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
        // The lowest point and the bivalence temperature are shown, not typed: they take no
        // key and are drawn in the window's colour.
        for (int id : {CDimPage::kIdcMinDimPunkt, CDimPage::kIdcBivalenz}) {
            SCOPED_TRACE(id);
            auto& feld = Element<QLineEdit>(seite, id);
            const QString gezeigt = feld.text();
            EXPECT_TRUE(feld.isReadOnly());
            EXPECT_EQ(feld.palette().color(QPalette::Base), feld.palette().color(QPalette::Window));
            uitest::click(feld, feld.rect().center());
            uitest::type(feld, QStringLiteral("5"));
            uitest::key(feld, Qt::Key_Backspace);
            EXPECT_EQ(feld.text(), gezeigt);
        }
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

// A point in range is kept by Finish: the heat source holds it, the wizard opened again shows
// it, also the next day after File > Open, and the source's second page shows it as its
// bivalence temperature. A point Finish refuses leaves the file as it was, and Cancel closes
// the wizard.
void AuslegungsPunktNutzerTest::Behalten(bool deutsch) {
    NeuesProjekt(QStringLiteral("Lenz"), deutsch);
    const CVRMString projekt = dokument->GetPathName();
    int tiefster = 0;
    std::optional<CVRMString> quelle;
    feldtabelle::SFenster w;
    w.oeffne = [&](const std::function<void(QWidget&)>& zeile) {
        uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
            auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
            while (sheet.activeIndex() < sheet.pageCount() - 1) Knopf(dlg, ui::kIdNext);
            QWidget& seite = *sheet.page(sheet.activeIndex());
            if (Box(seite, CDimPage::kIdcBetriebsweise).currentIndex() != kMonoenergetisch)
                WaehleIndex(seite, CDimPage::kIdcBetriebsweise, kMonoenergetisch);
            tiefster = Text(seite, CDimPage::kIdcMinDimPunkt).toInt();
            zeile(seite);
            if (dlg.isVisible()) Abbrechen(dlg);
        });
        Befehl(kBefehlDimensionieren)->trigger();
        uitest::processEvents();
        if (!quelle && dokument->GetWQuelle(1)) quelle = Quelle();
    };
    w.speichere = [&](QWidget& seite, bool behalten) {
        auto& dlg = *qobject_cast<QDialog*>(seite.window());
        if (behalten) {
            auto* kandidaten = qobject_cast<QListWidget*>(ui::child(&dlg, CDimPage::kIdcKandidaten));
            ASSERT_GT(kandidaten->count(), 0);
            uitest::click(*kandidaten->viewport(), kandidaten->visualItemRect(kandidaten->item(0)).center());
            uitest::dialogs().expectMessageBox(OK);  // once closed: the second generator is to be chosen
        }
        Knopf(dlg, ui::kIdFinish);
    };
    w.schliesse = [&](QWidget& seite) { Abbrechen(*qobject_cast<QDialog*>(seite.window())); };
    w.datei = [&](int) { return quelle ? feldtabelle::Zahl(SatzEintrag(*quelle, u"DimPunktTemp")) : std::nullopt; };
    w.neustart = [&] {
        Neustart();
        dokument = &OeffneUeberMenu(projekt);
    };
    // The lowest point of the project's location, as the page shows it.
    w.oeffne([](QWidget&) {});
    ASSERT_LT(tiefster, 11);
    const std::string zeilen[] = {std::to_string(tiefster + 1), std::to_string(tiefster), "12",
                                  std::to_string(tiefster - 1)};
    constexpr int P = CDimPage::kIdcDimPunkt;
    ASSERT_NO_FATAL_FAILURE(feldtabelle::PruefeTabelle(w, {
        {P, zeilen[0].c_str(), tiefster + 1},
        {P, zeilen[1].c_str(), tiefster},
        {P, "12", 12},
        {P, zeilen[3].c_str(), feldtabelle::kAbgelehnt},
        {P, "13", feldtabelle::kAbgelehnt},
        {P, "-5.5", feldtabelle::kAbgelehnt},
        {P, "1,5", feldtabelle::kAbgelehnt},
        {P, "1.000", feldtabelle::kAbgelehnt},
        {P, "abc", feldtabelle::kAbgelehnt},
        {P, "1e308", feldtabelle::kAbgelehnt},
    }));
    // The source's second page shows the kept point as its bivalence temperature.
    EXPECT_EQ(Text(Seite2(), CWQ2Page::kIdBivTemp), QStringLiteral("12"));
}

TEST_F(AuslegungsPunktNutzerTest, Englisch) { Tabelle(false); }
TEST_F(AuslegungsPunktNutzerTest, Deutsch) { Tabelle(true); }
TEST_F(AuslegungsPunktNutzerTest, BehaltenEnglisch) { Behalten(false); }
TEST_F(AuslegungsPunktNutzerTest, BehaltenDeutsch) { Behalten(true); }

}  // namespace
