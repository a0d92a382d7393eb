// The windows a planner meets first, on a screen of 1280 x 800, in English and in German:
// the project window of the library's probe sample (opened through Project > Open project),
// its heat source's second page (through the project window's heat-source button and the
// page's tab) and the performance table of its heat pump (Master data > Heat pumps). Each
// shows its texts whole: no text cut, no label across the frame of its group, and the
// table's heads name the flow temperatures its columns hold. The pictures are written to
// build/artifacts/1280-<window>-<language>.png for a person to look at.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionGroupBox>
#include <QTabBar>

#include "dialogs/KelvoView1.h"
#include "pages/WQ2Page.h"
#include "tests/app/ui/AbgeschnitteneTexte.h"
#include "tests/app/ui/kill/ProjektFenster.h"
#include "tests/app/ui/pages/WPSeitenFixture.h"

namespace {

class PlatzBei1280 : public wptest::WPSeitenFixture, public testing::WithParamInterface<bool> {
  protected:
    bool Deutsch() const { return GetParam(); }
    std::string Bild(const std::string& name) const { return "1280-" + name + (Deutsch() ? "-de" : "-en"); }

    static void NichtsAbgeschnitten(QWidget& fenster) {
        for (const std::string& t : texttest::AbgeschnitteneTexte(fenster)) ADD_FAILURE() << "cut: " << t;
    }
    // A label's text, laid out as the label draws it (from its top), does not reach over
    // the top or bottom line of a group frame beside it.
    static void KeinTextAufRahmen(QWidget& fenster) {
        for (QGroupBox* g : fenster.findChildren<QGroupBox*>()) {
            if (!g->isVisibleTo(&fenster)) continue;
            QStyleOptionGroupBox option;
            option.initFrom(g);
            option.text = g->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect rahmen = g->style()
                                     ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, g)
                                     .translated(g->pos());
            for (QLabel* l : g->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                if (!l->isVisibleTo(&fenster) || l->text().isEmpty()) continue;
                const QRect text = QFontMetrics(l->font())
                                       .boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text())
                                       .translated(l->pos());
                if (text.right() < rahmen.left() || text.left() > rahmen.right()) continue;
                for (int linie : {rahmen.top(), rahmen.bottom()})
                    EXPECT_FALSE(text.top() <= linie && text.bottom() >= linie)
                        << "\"" << l->text().toStdString() << "\" lies across the frame of \""
                        << g->title().toStdString() << "\" at y " << linie;
            }
        }
    }
};

TEST_P(PlatzBei1280, ProjektfensterQuelleUndLeistungstabelle) {
    Starte(Deutsch());
    Frame().resize(1280, 800);
    dokument = &OeffneUeberMenu(Projekt(u"ground probe monovalent"));
    uitest::processEvents();

    // The project window: the tariff box shows the library's longest tariff name whole.
    QWidget& projekt = killtest::ProjektfensterVon(Frame(), dokument);
    auto& tarif = Element<QComboBox>(projekt, CKelvoView1::kIdcTarif);
    EXPECT_TRUE(tarif.currentText().startsWith(QStringLiteral("Heat-pump tariff two-rate with blocking (DE example)")))
        << tarif.currentText().toStdString();
    uitest::saveArtifact(Frame(), Bild("project-window"));
    NichtsAbgeschnitten(projekt);

    // Heat source data (2), as the planner reaches it: the heat-source button, then its tab.
    uitest::click(Element(projekt, CKelvoView1::kIdcQuellDaten), {5, 5});
    uitest::processEvents();
    auto* reiter = Sheet().findChild<QTabBar*>();
    ASSERT_NE(reiter, nullptr);
    auto* zwei = dynamic_cast<CWQ2Page*>(dokument->GetSeite(CKelvoDoc::kWQ2Seite));
    ASSERT_NE(zwei, nullptr);
    uitest::click(*reiter, reiter->tabRect(Sheet().indexOf(zwei)).center());
    uitest::processEvents();
    ASSERT_TRUE(zwei->isVisible());
    uitest::saveArtifact(*Sheet().window(), Bild("heat-source-2"));
    NichtsAbgeschnitten(*zwei);
    KeinTextAufRahmen(*zwei);
    Druecke(*zwei, CEingabeSeite::kIdSchliessen);

    // The sample's unit, Generic brine/water 15 kW: every record at a second flow of 55 °C
    // (heat_pump_records.csv) and a maximum flow of 60 °C. The upper head of the columns
    // beside "35" names 55, the flow columns show "55" and "60" as their rule keeps them.
    CWP2Page& wp = OeffneWPUeberMenu(QStringLiteral("Generic brine/water 15 kW"));
    CGridCtrl& t = *wp.Tabelle();
    uitest::saveArtifact(*Stammdaten().window(), Bild("heat-pump-table"));
    NichtsAbgeschnitten(wp);
    for (int spalte = 1; spalte <= 4; ++spalte) EXPECT_EQ(t.GetItemText(0, spalte), u"35") << spalte;
    for (int spalte = 6; spalte <= 9; ++spalte) EXPECT_EQ(t.GetItemText(0, spalte), u"55") << spalte;
    int zeilen = 0;
    for (int zeile = CWP2Page::kErsteDatenZeile; zeile < t.GetRowCount(); ++zeile) {
        if (t.GetItemText(zeile, 0).empty()) continue;
        ++zeilen;
        EXPECT_EQ(t.GetItemText(zeile, 5), u"55") << zeile;
        EXPECT_EQ(t.GetItemText(zeile, 10), u"60") << zeile;
    }
    EXPECT_GT(zeilen, 1);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, PlatzBei1280, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Deutsch" : "Englisch"; });

}  // namespace
