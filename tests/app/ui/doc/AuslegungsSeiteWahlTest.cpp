// The design page of the wizard keeps what the planner chose on it: File > New project,
// 8 kW at Berlin on the house page, the kind of source, the mode, the number of heat pumps,
// the probe's form and a typed design point on the design page, Search; Back to the house
// page and Next again: the page shows the same, lists units and finishes with them, and the
// user database file holds them. Where no unit fits the page says why; a heat pump of the
// user's without performance data is left out with one notice.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>

#include "controls/grid/GridCtrl.h"
#include "dialogs/KlimaDlg2.h"
#include "pages/WP2Page.h"
#include "tests/app/ui/dialogs/StandortFenster.h"
#include "tests/app/ui/doc/AuslegungNutzerFixture.h"

namespace {

using namespace auslegungtest;
namespace sf = standortfenster;

constexpr unsigned kNichtMoeglich = 3240;        // "Design not possible!"
constexpr unsigned kZweiteQuelleWaehlen = 5581;  // the reminder of a bivalent design
constexpr unsigned kOhneDaten = 7540;            // "These heat pumps lack performance data ...\n%s"
constexpr unsigned kKeinVorlauf = 7541;          // "No heat pump ... flow temperature of %.1f °C."
constexpr unsigned kKeineLeistung = 7542;        // "No heat pump ... %.1f kW ... point of %i °C."
constexpr unsigned kLand = 3214;                 // the location dialog's caption
constexpr int kNeueWP = 32832, kWPumpen = 32834;
constexpr int kDimSeite = 4;  // the wizard's last page

// What the planner chooses on the design page.
struct SWahl {
    const char* was;
    int art;       // index in the kind box, also the kind of source
    int modus;     // the page's mode index
    int dokModus;  // the mode as the source's record holds it
    int anzahl;
    int variante;   // the probe's form, -1: the kind has none to choose
    QString punkt;  // typed; empty: the monovalent mode has none
};

// What the design page shows of the choices.
struct SSeite {
    int art = -1, modus = -1, anzahl = -1, variante = -1;
    QString dimPunkt, bivalenz;
    bool operator==(const SSeite&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SSeite& s) {
    return os << "kind " << s.art << ", mode " << s.modus << ", count " << s.anzahl << ", variant "
              << s.variante << ", point " << s.dimPunkt.toStdString() << ", bivalence "
              << s.bivalenz.toStdString();
}

class AuslegungsSeiteWahlTest : public AuslegungNutzerTest {
  protected:
    // On the wizard's house page: Berlin (-14 °C) chosen in the location dialog, `last` kW
    // typed.
    static void BerlinMit(QWidget& haus, const QString& last) {
        uitest::dialogs().expectDialog(Sprachtext(kLand), [](QDialog& ort) {
            sf::waehle(ort, CKlimaDlg2::kIdLand, QStringLiteral("Germany"));
            sf::waehle(ort, CKlimaDlg2::kIdOrt, QStringLiteral("10 Berlin (D) (bib)"));
            sf::druecke(ort, ui::kIdOk);
        });
        Druecke(haus, CHausPage::kIdKlimaort);
        ASSERT_EQ(Text(haus, CHausPage::kIdNAT), QStringLiteral("-14"));
        Tippe(haus, CHausPage::kIdHeizlast, last);
        Verlasse(haus, CHausPage::kIdHeizlast);
    }
    // Next up to the design page, or Back down to the house page.
    static void Gehe(QDialog& dlg, int ziel) {
        auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
        for (int i = 0; i < kDimSeite && sheet.activeIndex() != ziel; ++i)
            Knopf(dlg, sheet.activeIndex() < ziel ? ui::kIdNext : ui::kIdBack);
        ASSERT_EQ(sheet.activeIndex(), ziel);
    }
    // Opens the box's list and clicks its entry `index`, as the user does.
    static void Klicke(QWidget& seite, int id, int index) {
        QComboBox& box = Box(seite, id);
        ASSERT_TRUE(box.isEnabled()) << id;
        ASSERT_LT(index, box.count()) << id;
        box.showPopup();
        uitest::processEvents();
        QAbstractItemView* liste = box.view();
        const QModelIndex eintrag = liste->model()->index(index, 0);
        liste->scrollTo(eintrag);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualRect(eintrag).center());
        uitest::processEvents();
        ASSERT_EQ(box.currentIndex(), index) << id;
    }
    static SSeite Gezeigt(QWidget& seite) {
        SSeite s;
        s.art = Box(seite, CDimPage::kIdcQuellArt).currentIndex();
        s.modus = Box(seite, CDimPage::kIdcBetriebsweise).currentIndex();
        s.anzahl = Box(seite, CDimPage::kIdcAnzahl).currentIndex() + 1;
        s.variante = Box(seite, CDimPage::kIdcVariante).currentIndex();
        s.dimPunkt = Text(seite, CDimPage::kIdcDimPunkt);
        s.bivalenz = Text(seite, CDimPage::kIdcBivalenz);
        return s;
    }
    static QListWidget& Kandidaten(QWidget& seite) {
        return Element<QListWidget>(seite, CDimPage::kIdcKandidaten);
    }
    // Clicks the first unit listed; its name.
    static CVRMString ErsteWaehlen(QWidget& seite) {
        QListWidget& liste = Kandidaten(seite);
        if (liste.count() == 0) return {};
        QListWidgetItem* eintrag = liste.item(0);
        uitest::click(*liste.viewport(), liste.visualItemRect(eintrag).center());
        return eintrag->text().toStdU16String();
    }
    std::vector<std::u16string> BoxenAb(size_t ab) const {
        const auto alle = BoxTexte();
        return {alle.begin() + static_cast<std::ptrdiff_t>(std::min(ab, alle.size())), alle.end()};
    }

    // A new project designed with the choices `f`, gone Back to the house page and Next
    // again before Finish; what the page showed and the file holds is checked. `bild`: the
    // page is pictured after Back and Next under that name.
    void PruefeWahl(const SWahl& f, const char* bild = nullptr) {
        SCOPED_TRACE(f.was);
        ASSERT_NO_FATAL_FAILURE(
            NeuesProjektImLaufenden(QStringLiteral("Wahl ") + QString::number(f.art)));
        auto& d = uitest::dialogs();
        const size_t vorher = d.boxes().size();
        SSeite gewaehlt, danach;
        CVRMString wp;
        d.expectDialog({}, [&](QDialog& dlg) {
            auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
            ASSERT_NO_FATAL_FAILURE(BerlinMit(*sheet.page(0), QStringLiteral("8")));
            ASSERT_NO_FATAL_FAILURE(Gehe(dlg, kDimSeite));
            QWidget& seite = *sheet.page(kDimSeite);
            Klicke(seite, CDimPage::kIdcAnzahl, f.anzahl - 1);
            Klicke(seite, CDimPage::kIdcQuellArt, f.art);
            Klicke(seite, CDimPage::kIdcBetriebsweise, f.modus);
            if (f.variante >= 0) Klicke(seite, CDimPage::kIdcVariante, f.variante);
            if (!f.punkt.isEmpty()) Tippe(seite, CDimPage::kIdcDimPunkt, f.punkt);
            Knopf(dlg, CDimPage::kIdcSuchen);
            gewaehlt = Gezeigt(seite);
            EXPECT_EQ(gewaehlt.dimPunkt, f.punkt.isEmpty() ? QStringLiteral("-14") : f.punkt);
            // The bivalence temperature is the point the search took; the monovalent mode
            // has none.
            EXPECT_EQ(gewaehlt.bivalenz, f.punkt);
            EXPECT_GT(Kandidaten(seite).count(), 0);

            ASSERT_NO_FATAL_FAILURE(Gehe(dlg, 0));
            ASSERT_NO_FATAL_FAILURE(Gehe(dlg, kDimSeite));
            danach = Gezeigt(seite);
            wp = ErsteWaehlen(seite);
            if (bild) uitest::saveArtifact(dlg, bild);
            if (wp.empty()) return Abbrechen(dlg);
            d.expectMessageBox(OK);
            Knopf(dlg, ui::kIdFinish);
        });
        Befehl(kBefehlDimensionieren)->trigger();
        uitest::processEvents();
        EXPECT_EQ(danach, gewaehlt);
        ASSERT_FALSE(wp.empty()) << "no unit listed after Back and Next";
        EXPECT_EQ(BoxenAb(vorher), std::vector<std::u16string>{Sprachtext(
                                       f.dokModus == 2 ? kZweiteQuelleWaehlen : kPumpenPruefen)});
        // Read back from the user database file.
        const CVRMString projekt = dokument->GetPathName();
        const auto zahl = [](int z) {
            return std::optional<std::u16string>(QString::number(z).toStdU16String());
        };
        EXPECT_EQ(SatzEintrag(projekt, CVRMwerteListe::getKey(ID_WPumpe)),
                  std::optional<std::u16string>(wp));
        EXPECT_EQ(SatzEintrag(projekt, CVRMwerteListe::getKey(ID_AnzahlWP)), zahl(f.anzahl));
        EXPECT_EQ(QuellWert(ID_QuellMediumIdx), zahl(f.art));
        EXPECT_EQ(QuellWert(ID_BetrWeiseIdx), zahl(f.dokModus));
        EXPECT_EQ(QuellWert(ID_DimPunktTemp), zahl(f.punkt.isEmpty() ? -14 : f.punkt.toInt()));
        if (f.variante >= 0) EXPECT_EQ(QuellWert(ID_Sondenart), zahl(f.variante));
        dokument->OnCloseDocument();
        uitest::processEvents();
    }
};

const SWahl kLuftBivalent{"air, bivalent parallel, 2 units", 2, 1, 2, 2, -1, QStringLiteral("2")};

// In every kind: the choices made and the point typed, Search, Back to the house page and
// Next; the page shows the same, the bivalence field the point the search took, a list of
// units, and Finish writes them all.
TEST_F(AuslegungsSeiteWahlTest, WahlUeberstehtZurueckUndWeiter) {
    const SWahl faelle[] = {
        {"probe, monoenergetic, 3 units, double U", 0, 0, 0, 3, 1, QStringLiteral("-5")},
        {"collector, monoenergetic alternative", 1, 2, 3, 1, -1, QStringLiteral("-2")},
        kLuftBivalent,
        {"water, monovalent, 2 units", 3, 3, 1, 2, -1, QString()},
    };
    Starte();
    for (const SWahl& f : faelle) PruefeWahl(f, f.art == 2 ? "design-page-kept-en" : nullptr);
}

TEST_F(AuslegungsSeiteWahlTest, WahlUeberstehtZurueckUndWeiterAufDeutsch) {
    Starte(true);
    PruefeWahl(kLuftBivalent, "design-page-kept-de");
}

// Where no unit of the catalogue fits, the box says why: a flow temperature no brine unit
// reaches (62 °C typed on the house page; the catalogue's brine units reach 60 °C), or a
// load none carries at the design point. The new project's probe, monovalent, is designed
// at Berlin's -14 °C.
TEST_F(AuslegungsSeiteWahlTest, KeinePassendeWaermepumpeNenntDenGrund) {
    CVRMString vorlauf, last;
    vorlauf.Format(kKeinVorlauf, 62.0f);
    // 60 kW with 6 blocked hours a day: 60 * 24 / 18 = 80.0 kW; the new project's hot water,
    // 280.2 kWh in January, is 280.2 / 30 = 9.34 kWh a day, over the 18 unblocked hours
    // 0.52 kW more: 80.5 kW.
    last.Format(kKeineLeistung, 80.5f, -14);
    const struct {
        const char* was;
        QString vorlauf, heizlast;  // typed on the house page
        CVRMString grund;
    } faelle[] = {
        {"flow", QStringLiteral("62"), QStringLiteral("8"), vorlauf},
        {"load", QString(), QStringLiteral("60"), last},
    };
    Starte();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_NO_FATAL_FAILURE(NeuesProjektImLaufenden(QString::fromLatin1(f.was)));
        auto& d = uitest::dialogs();
        const size_t vorher = d.boxes().size();
        d.expectDialog({}, [&](QDialog& dlg) {
            auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
            QWidget& haus = *sheet.page(0);
            ASSERT_NO_FATAL_FAILURE(BerlinMit(haus, f.heizlast));
            if (!f.vorlauf.isEmpty()) {
                Tippe(haus, CHausPage::kIdVorlauf, f.vorlauf);
                Verlasse(haus, CHausPage::kIdVorlauf);
            }
            d.expectMessageBox(OK);
            ASSERT_NO_FATAL_FAILURE(Gehe(dlg, kDimSeite));
            QWidget& seite = *sheet.page(kDimSeite);
            EXPECT_EQ(Box(seite, CDimPage::kIdcBetriebsweise).currentIndex(), kMonovalent);
            EXPECT_EQ(Kandidaten(seite).count(), 0);
            Abbrechen(dlg);
        });
        Befehl(kBefehlDimensionieren)->trigger();
        uitest::processEvents();
        EXPECT_EQ(BoxenAb(vorher),
                  std::vector<std::u16string>{Sprachtext(kNichtMoeglich) + u"\n" + f.grund});
        dokument->OnCloseDocument();
        uitest::processEvents();
    }
}

// Heat pumps of the user's own made under Master data > New heat pump, one with a single
// performance record kept in its table, one copied from it with none: the design leaves
// both out and names them in one notice, on the first search only, and its design-point
// dialog does not offer them; it works with the units that have data, and Finish writes
// the unit chosen.
TEST_F(AuslegungsSeiteWahlTest, WaermepumpeOhneLeistungsdatenBleibtDraussen) {
    Starte();
    Befehl(kWPumpen)->trigger();
    uitest::processEvents();
    const struct {
        QString name;
        int saetze;  // records kept of the heat pump shown
    } wps[] = {{QStringLiteral("Aab eine"), 1}, {QStringLiteral("Aaa leer"), 0}};
    for (const auto& w : wps) {
        SCOPED_TRACE(w.name.toStdString());
        uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
            uitest::type(*ui::child(&dlg, 1033), w.name);
            uitest::click(*ui::child(&dlg, 1), {5, 5});
        });
        Befehl(kNeueWP)->trigger();
        uitest::processEvents();
        auto* seite = dynamic_cast<CWP2Page*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kWP2));
        ASSERT_NE(seite, nullptr);
        ASSERT_EQ(seite->Geladen(), CVRMString(w.name.toStdU16String()));
        // "Edit table", its notice answered; the source temperatures of the rows not kept
        // deleted, which drops the rows; "Save table".
        uitest::dialogs().expectMessageBox(OK);
        Druecke(*seite, CWP2Page::kIdTabelleBearbeiten);
        CGridCtrl& t = *seite->Tabelle();
        for (int z = CWP2Page::kErsteDatenZeile + w.saetze; z < t.GetRowCount(); ++z) {
            grid::Rect r;
            ASSERT_TRUE(t.GetCellRect(z, 0, &r));
            uitest::click(t, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
            uitest::key(t, Qt::Key_Delete);
        }
        Druecke(*seite, CWP2Page::kIdTabelleSpeichern);
        ASSERT_FALSE(seite->TabelleBearbeitet());
        EXPECT_EQ(SatzEintrag(w.name.toStdU16String(), u"LeistDaten0").has_value(), w.saetze > 0);
        EXPECT_FALSE(SatzEintrag(w.name.toStdU16String(), u"LeistDaten1").has_value());
    }
    Druecke(*app->GetStammSeite(CKVSDatenSheetProtokoll::kWP2), CWPSeite::kIdSchliessen);

    ASSERT_NO_FATAL_FAILURE(NeuesProjektImLaufenden(QStringLiteral("Ohne Daten")));
    auto& d = uitest::dialogs();
    const size_t vorher = d.boxes().size();
    CVRMString wp;
    d.expectDialog({}, [&](QDialog& dlg) {
        auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
        d.expectMessageBox(OK);
        ASSERT_NO_FATAL_FAILURE(Gehe(dlg, kDimSeite));
        QWidget& seite = *sheet.page(kDimSeite);
        // Searched again on entering the page and by Search: no further notice.
        ASSERT_NO_FATAL_FAILURE(Gehe(dlg, 0));
        ASSERT_NO_FATAL_FAILURE(Gehe(dlg, kDimSeite));
        Klicke(seite, CDimPage::kIdcBetriebsweise, 0);
        Knopf(dlg, CDimPage::kIdcSuchen);
        // The design-point dialog does not offer them either.
        QStringList angeboten;
        d.expectDialog(Sprachtext(4578), [&](QDialog& dpt) {
            angeboten = Eintraege(dpt, CDlgCalcDPT::kIdcWPName);
            Knopf(dpt, ui::kIdCancel);
        });
        Knopf(dlg, CDimPage::kIdcDimPunktDialog);
        EXPECT_FALSE(angeboten.isEmpty());
        for (const auto& w : wps) EXPECT_FALSE(angeboten.contains(w.name)) << w.name.toStdString();
        wp = ErsteWaehlen(seite);
        ASSERT_FALSE(wp.empty());
        EXPECT_FALSE(wp.starts_with(u"Aa"));
        d.expectMessageBox(OK);
        Knopf(dlg, ui::kIdFinish);
    });
    Befehl(kBefehlDimensionieren)->trigger();
    uitest::processEvents();
    CVRMString notiz;
    notiz.Format(kOhneDaten, CVRMString(u"Aab eine\r\nAaa leer"));
    EXPECT_EQ(BoxenAb(vorher), (std::vector<std::u16string>{notiz, Sprachtext(kPumpenPruefen)}));
    EXPECT_EQ(SatzEintrag(dokument->GetPathName(), CVRMwerteListe::getKey(ID_WPumpe)),
              std::optional<std::u16string>(wp));
    EXPECT_EQ(QuellWert(ID_BetrWeiseIdx), std::optional<std::u16string>(u"0"));
}

}  // namespace
