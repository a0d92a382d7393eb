// The design the program proposes passes the program's own project calculation, for every
// kind of source and mode of operation the design page offers, with one and with two heat
// pumps, at a design outdoor temperature above (Dublin, -3 °C) and one below (Berlin,
// -14 °C) the page's default design point of -5 °C. A planner does it all through the real
// program: File > New project, the design wizard's pages, the first unit the page lists,
// Finish, then Yearly results; the user database file is read back. The same design
// finished again, and a load changed and changed back, end in the file of the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include <QLineEdit>

#include "app/doc/AuswertDlgLogik.h"
#include "dialogs/KlimaDlg2.h"
#include "evaluation/vdi4650/VDI4650.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoOptionen.h"
#include "model/app/OptionIds.h"
#include "tests/app/ui/dialogs/StandortFenster.h"
#include "tests/app/ui/doc/AuslegungNutzerFixture.h"

namespace {

using namespace auslegungtest;
namespace sf = standortfenster;

constexpr unsigned kZweiteQuelleWaehlen = 5581;  // the reminder of a bivalent design
constexpr unsigned kNichtMoeglich = 3240;        // "Design not possible!"
constexpr unsigned kKeineLeistung = 7542;        // "No heat pump ... gives the %.1f kW needed ..."
// The project calculation's boxes about the design: output, flow temperature, source.
constexpr unsigned kUeberDieAuslegung[] = {3261, 3375, 3154, 3711};
constexpr unsigned kLaufzeitNotiz = 3174;  // "The running time ... greater than %li hours!"
constexpr int kMaxBohrtiefe = 100;         // the drill limit of a new program's options, m
const QString kBerlin = QStringLiteral("10 Berlin (D) (bib)");

struct SFall {
    int art;    // the kind of source, also its index in the page's kind box
    int modus;  // the page's mode of operation
    bool berlin;
    int anzahl;  // heat pumps
    // Another location than Dublin or Berlin, as the location dialog lists it, and its load.
    QString ort = {};
    int kw = 0;
    // One unit for the new project's 6 kW, two for 12 kW, unless a load is given.
    QString Last(int mehr = 0) const { return QString::number((kw > 0 ? kw : 6 * anzahl) + mehr); }
    std::string Name() const {
        const std::string wo = !ort.isEmpty() ? ", " + ort.toStdString() : berlin ? ", Berlin" : ", Dublin";
        return "kind " + std::to_string(art) + ", mode " + std::to_string(modus) + wo + ", " +
               std::to_string(anzahl) + " unit(s)" + (kw > 0 ? ", " + std::to_string(kw) + " kW" : "");
    }
};

// What a design through the wizard showed and ended in.
struct SEntwurf {
    CVRMString wp;               // the first unit listed, the one picked; empty: none listed
    QString dimPunkt, bivalenz;  // as the page showed them
    int nat = 0;                 // the design outdoor temperature the house page showed
    // The boxes while the page was set to the case, and after.
    std::vector<std::u16string> beimWaehlen, boxen;
    std::optional<std::string> datei;
};

class AuslegungsVorschlagNutzerTest : public AuslegungNutzerTest {
  protected:
    // Design through the menu: the load typed on the house page, and with `waehlen` the
    // location (Berlin) chosen there and the kind, the number of units and the mode on the
    // design page; the first unit listed picked and Finish pressed, or Cancel when none is.
    SEntwurf Entwirf(const SFall& f, const QString& last, bool waehlen) {
        SEntwurf e;
        AlleBoxen boxen;
        size_t gewaehlt = 0;
        auto& d = uitest::dialogs();
        d.expectDialog({}, [&](QDialog& dlg) {
            auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
            QWidget& haus = *sheet.page(0);
            if (waehlen && (f.berlin || !f.ort.isEmpty())) {
                d.expectDialog(Sprachtext(3214), [&f](QDialog& ort) {
                    sf::waehle(ort, CKlimaDlg2::kIdLand, QStringLiteral("Germany"));
                    sf::waehle(ort, CKlimaDlg2::kIdOrt, f.ort.isEmpty() ? kBerlin : f.ort);
                    sf::druecke(ort, ui::kIdOk);
                });
                Druecke(haus, CHausPage::kIdKlimaort);
            }
            e.nat = Text(haus, CHausPage::kIdNAT).toInt();
            if (f.ort.isEmpty()) EXPECT_EQ(e.nat, f.berlin ? -14 : -3);
            Tippe(haus, CHausPage::kIdHeizlast, last);
            Verlasse(haus, CHausPage::kIdHeizlast);
            while (sheet.activeIndex() < 4) Knopf(dlg, ui::kIdNext);
            QWidget& seite = *sheet.page(4);
            if (waehlen) {
                WaehleIndex(seite, CDimPage::kIdcAnzahl, f.anzahl - 1);
                WaehleIndex(seite, CDimPage::kIdcQuellArt, f.art);
                WaehleIndex(seite, CDimPage::kIdcBetriebsweise, f.modus);
                if (f.modus == 0 || f.modus == kMonovalent)
                    WaehleIndex(seite, CDimPage::kIdcVariante, 0);
            }
            auto* kandidaten =
                qobject_cast<QListWidget*>(ui::child(&dlg, CDimPage::kIdcKandidaten));
            if (kandidaten->count() == 0) return Abbrechen(dlg);
            gewaehlt = boxen.texte.size();
            QListWidgetItem* eintrag = kandidaten->item(0);
            uitest::click(*kandidaten->viewport(), kandidaten->visualItemRect(eintrag).center());
            e.wp = eintrag->text().toStdU16String();
            e.dimPunkt = Text(seite, CDimPage::kIdcDimPunkt);
            e.bivalenz = Text(seite, CDimPage::kIdcBivalenz);
            Knopf(dlg, ui::kIdFinish);
        });
        Befehl(kBefehlDimensionieren)->trigger();
        uitest::processEvents();
        e.beimWaehlen.assign(boxen.texte.begin(), boxen.texte.begin() + static_cast<std::ptrdiff_t>(gewaehlt));
        e.boxen.assign(boxen.texte.begin() + static_cast<std::ptrdiff_t>(gewaehlt), boxen.texte.end());
        e.datei = Bytes();
        return e;
    }

    // Yearly results: the evaluation opens, and no box about the design comes before it.
    // The note that the units run longer than the options' yearly hours may come. `lies`
    // reads what the dialog shows.
    void Jahresergebnisse(const std::function<void(QDialog&)>& lies = {}) {
        AlleBoxen boxen;
        bool ausgewertet = false;
        uitest::dialogs().expectDialog(u"Evaluation - " + dokument->GetPathName(),
                                       [&](QDialog& dlg) {
                                           ausgewertet = true;
                                           if (lies) lies(dlg);
                                           uitest::click(*ui::child(&dlg, 1), {5, 5});
                                       });
        Befehl(kBefehlJahresergebnisse)->trigger();
        uitest::processEvents();
        EXPECT_TRUE(ausgewertet);
        int32_t stunden = 0;
        GetKelvoApp().GetOptionsManager().GetLongWert(OPT_WPLAUFZEIT, stunden);
        CVRMString laufzeit;
        laufzeit.Format(kLaufzeitNotiz, stunden);
        for (const std::u16string& text : boxen.texte) {
            const auto ueberDieAuslegung = [&text](unsigned id) {
                const std::u16string anfang = Sprachtext(id).substr(0, Sprachtext(id).find(u'%'));
                return text.starts_with(anfang);
            };
            const std::string gezeigt = QString::fromStdU16String(text).toStdString();
            EXPECT_TRUE(std::none_of(std::begin(kUeberDieAuslegung), std::end(kUeberDieAuslegung),
                                     ueberDieAuslegung))
                << gezeigt;
            EXPECT_TRUE(text == laufzeit) << gezeigt;
        }
    }

    // The design page's box when no unit of the catalogue carries the load.
    static bool LastZuGross(const std::u16string& box) {
        const std::u16string grund = Sprachtext(kKeineLeistung);
        return box.starts_with(Sprachtext(kNichtMoeglich) + u"\n" + grund.substr(0, grund.find(u'%')));
    }

    // The boxes of a finished design: only the reminder of the mode. The probes the design
    // proposes stay within the options' drilling limit, so its notice never answers them.
    static std::vector<std::u16string> Erwartet(const SFall& f) {
        return {Sprachtext(f.modus == 1 ? kZweiteQuelleWaehlen : kPumpenPruefen)};
    }

    // The probe field read back: every probe at most the limit, and no fewer probes could do
    // it, as the field's total length over one probe less lies above the limit (the ground
    // down to a probe changes the total by far less than a probe's share).
    void PruefeSondenfeld() const {
        const float laenge = QuellZahl(ID_WQuelleLaenge);
        const float anzahl = QuellZahl(ID_SoleKreise);
        EXPECT_GE(anzahl, 1.0f);
        EXPECT_GT(laenge, 0.0f);
        EXPECT_LE(laenge, static_cast<float>(kMaxBohrtiefe));
        if (anzahl > 1.0f) EXPECT_GT(laenge * anzahl / (anzahl - 1.0f), static_cast<float>(kMaxBohrtiefe));
    }

    // The lines in which two states of the user database file (UTF-16) differ.
    static std::string Unterschied(const std::optional<std::string>& vorher,
                                   const std::optional<std::string>& nachher) {
        const auto zeilen = [](const std::optional<std::string>& datei) {
            if (!datei) return QStringList{};
            return QString::fromUtf16(reinterpret_cast<const char16_t*>(datei->data()),
                                      static_cast<qsizetype>(datei->size() / 2))
                .split(u'\n');
        };
        const QStringList a = zeilen(vorher), b = zeilen(nachher);
        std::string text;
        QString satz;
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
            const QString x = i < a.size() ? a[i] : QString(), y = i < b.size() ? b[i] : QString();
            if (x.startsWith(u'[')) satz = x.trimmed();
            if (x != y)
                text += "\n  " + satz.toStdString() + " " + x.trimmed().toStdString() + " -> " +
                        y.trimmed().toStdString();
        }
        return text;
    }

    void PruefeFall(const SFall& f, int nummer) {
        SCOPED_TRACE(f.Name());
        ASSERT_NO_FATAL_FAILURE(
            NeuesProjektImLaufenden(QStringLiteral("Vorschlag %1").arg(nummer)));
        const unsigned ruecklauf = dokument->Haus().GetWert(ID_MRU).GetUIntVal();
        const SEntwurf erster = Entwirf(f, f.Last(), true);
        ASSERT_FALSE(erster.wp.empty())
            << "no unit listed: "
            << (erster.boxen.empty()
                    ? ""
                    : QString::fromStdU16String(erster.boxen.back()).toStdString());
        EXPECT_EQ(erster.boxen, Erwartet(f));
        // A load too large for one unit finds none until the page is set to two.
        for (const std::u16string& box : erster.beimWaehlen)
            EXPECT_TRUE(f.kw > 0 && LastZuGross(box)) << QString::fromStdU16String(box).toStdString();
        if (f.art == 0) PruefeSondenfeld();
        EXPECT_EQ(SatzEintrag(dokument->GetPathName(), CVRMwerteListe::getKey(ID_WPumpe)),
                  std::optional<std::u16string>(erster.wp));
        EXPECT_EQ(QuellWert(ID_QuellMediumIdx),
                  std::optional<std::u16string>(QString::number(f.art).toStdU16String()));
        // The house's minimum return temperature is the user's.
        EXPECT_EQ(SatzEintrag(dokument->ProjektText(ID_Haus), CVRMwerteListe::getKey(ID_MRU)),
                  std::optional<std::u16string>(QString::number(ruecklauf).toStdU16String()));
        // Alone the heat pump carries the load down to the design outdoor temperature; with a
        // second generator down to the design point, -5 °C or the lowest usable point above.
        const int nat = erster.nat;
        EXPECT_EQ(erster.dimPunkt.toInt(), f.modus == kMonovalent ? nat : std::max(nat, -5));
        EXPECT_EQ(QuellZahl(ID_DimPunktTemp), erster.dimPunkt.toFloat());
        // The design page and the source's page name the stored point alike: the bivalence
        // temperature of the modes with a second generator; a monovalent design has none.
        if (f.modus == kMonovalent) {
            EXPECT_EQ(erster.bivalenz, QString());
        } else {
            EXPECT_EQ(erster.bivalenz, erster.dimPunkt);
            CWQ2Page& quellSeite = Seite2();
            EXPECT_TRUE(ui::child(&quellSeite, CWQ2Page::kIdBivTemp)->isVisible());
            EXPECT_EQ(Text(quellSeite, CWQ2Page::kIdBivTemp), erster.dimPunkt);
            Druecke(quellSeite, CEingabeSeite::kIdSchliessen);
        }
        Jahresergebnisse();

        const SEntwurf nochmal = Entwirf(f, f.Last(), false);
        EXPECT_EQ(nochmal.wp, erster.wp);
        EXPECT_EQ(nochmal.boxen, erster.boxen);
        EXPECT_TRUE(nochmal.datei == erster.datei)
            << "the second Finish changed the file" << Unterschied(erster.datei, nochmal.datei);

        // Finish writes the load the page designed with. Where no unit of the catalogue can
        // carry the larger load, the page says so before Finish, and the design is
        // cancelled.
        const SEntwurf anders = Entwirf(f, f.Last(3), false);
        if (anders.wp.empty()) {
            ASSERT_EQ(anders.boxen.size(), 1u);
            EXPECT_TRUE(LastZuGross(anders.boxen[0])) << QString::fromStdU16String(anders.boxen[0]).toStdString();
            EXPECT_TRUE(anders.datei == erster.datei);
        } else {
            EXPECT_EQ(anders.boxen, Erwartet(f));
            if (f.art == 0) PruefeSondenfeld();
        }
        Jahresergebnisse();
        const SEntwurf zurueck = Entwirf(f, f.Last(), false);
        EXPECT_EQ(zurueck.wp, erster.wp);
        EXPECT_TRUE(zurueck.datei == erster.datei) << "the load changed back gives another file"
                                                   << Unterschied(erster.datei, zurueck.datei);
        dokument->OnCloseDocument();
        uitest::processEvents();
    }
};

TEST_F(AuslegungsVorschlagNutzerTest, VorschlagBestehtDieProjektrechnung) {
    int nummer = 0;
    for (int art : {0, 1, 2, 3})
        for (int modus : {0, 1, 2, kMonovalent})
            for (bool berlin : {false, true})
                for (int anzahl : {1, 2}) PruefeFall({art, modus, berlin, anzahl}, ++nummer);
}

const QString kHof = QStringLiteral("95 Hof (D) (bib)");

// Probe fields the design proposes for larger loads and colder places, one and two units, in
// the monovalent and the parallel modes: every probe within the options' drilling limit,
// the fewest probes that do it, and the project calculation content with the design.
TEST_F(AuslegungsVorschlagNutzerTest, SondenfelderBleibenInDerBohrgrenze) {
    const SFall faelle[] = {
        {0, kMonovalent, false, 1, kHof, 4},
        {0, kMonovalent, false, 1, kHof, 9},
        {0, 0, false, 2, QStringLiteral("01 Dresden (D) (bib)"), 16},
        {0, 1, false, 2, QStringLiteral("79 Freiburg im Breisgau (D) (bib)"), 28},
    };
    int nummer = 100;
    for (const SFall& f : faelle) PruefeFall(f, ++nummer);
}

// A probe the planner makes deeper than the limit on the source's page afterwards is told so.
TEST_F(AuslegungsVorschlagNutzerTest, VonHandVertiefteSondeBekommtDenHinweis) {
    const SFall f{0, kMonovalent, false, 1, kHof, 9};
    ASSERT_NO_FATAL_FAILURE(NeuesProjektImLaufenden(QStringLiteral("Tief")));
    ASSERT_FALSE(Entwirf(f, f.Last(), true).wp.empty());
    CWQ1Page& seite = Seite1();
    Tippe(seite, CWQ1Page::kIdLaenge, QString::number(kMaxBohrtiefe + 20));
    Verlasse(seite, CWQ1Page::kIdLaenge);
    AlleBoxen boxen;
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    CVRMString tiefe;
    tiefe.Format(kBohrtiefe100, static_cast<unsigned>(kMaxBohrtiefe));
    // Save's one box tells it, beside what else it finds.
    ASSERT_EQ(boxen.texte.size(), 1u) << testing::PrintToString(boxen.texte);
    EXPECT_TRUE(boxen.texte[0].starts_with(std::u16string(tiefe))) << testing::PrintToString(boxen.texte);
    EXPECT_EQ(QuellZahl(ID_WQuelleLaenge), static_cast<float>(kMaxBohrtiefe + 20));
}

// What Yearly results shows of the heating (kWh, as the dialog rounds them).
struct SJahr {
    double zweiterHeiz = 0, zweiterWW = 0, quelleHeiz = 0, stromHeiz = 0, jaz = 0, kostenZweiter = 0;
    double WPHeiz() const { return quelleHeiz + stromHeiz; }
    double WPAnteil() const { return WPHeiz() / (WPHeiz() + zweiterHeiz); }
};

// Hof (design outdoor temperature -18 °C), 9 kW, probes, one unit, bivalence point -5 °C:
// "monoenergetic (alternative)" switches the heat pump off below -5 °C, and the heating
// elements carry those days alone; "monoenergetic (parallel)" keeps it running with them.
TEST_F(AuslegungsVorschlagNutzerTest, AlternativerBetriebUeberlaesstDieKaltenTageDenHeizstaeben) {
    constexpr int kParallel = 0, kAlternativ = 2;  // the page's modes
    std::map<int, SJahr> jahr;
    int nummer = 200;
    for (int modus : {kParallel, kAlternativ}) {
        SCOPED_TRACE(modus);
        const SFall f{0, modus, false, 1, kHof, 9};
        ASSERT_NO_FATAL_FAILURE(NeuesProjektImLaufenden(QStringLiteral("Hof %1").arg(++nummer)));
        const SEntwurf e = Entwirf(f, f.Last(), true);
        ASSERT_FALSE(e.wp.empty());
        EXPECT_EQ(e.nat, -18);
        EXPECT_EQ(e.dimPunkt, QStringLiteral("-5"));
        EXPECT_EQ(QuellWert(ID_BetrWeiseIdx),
                  std::optional<std::u16string>(modus == kParallel ? u"0" : u"3"));
        using L = CAuswertDlgLogik;
        Jahresergebnisse([&](QDialog& dlg) {
            const auto zahl = [&dlg](int id) {
                auto* feld = qobject_cast<QLineEdit*>(ui::child(&dlg, id));
                return feld ? feld->text().toDouble() : -1.0;
            };
            SJahr& j = jahr[modus];
            j.zweiterHeiz = zahl(L::kIdZweiterHeiz);
            j.zweiterWW = zahl(L::kIdZweiterWW);
            j.quelleHeiz = zahl(L::kIdQuelleHeiz);
            j.stromHeiz = zahl(L::kIdStromHeiz);
            j.jaz = zahl(L::kIdJaz);
            j.kostenZweiter = zahl(L::kIdKostenZweiter);
        });
        dokument->OnCloseDocument();
        uitest::processEvents();
    }
    const SJahr& par = jahr[kParallel];
    const SJahr& alt = jahr[kAlternativ];
    // The year shown: parallel, heat pump 15,407 kWh and elements 0 (the unit carries every
    // bin); alternative, heat pump 14,316 kWh and elements 1,091 kWh. The same demand either
    // way (each figure rounded to 1 kWh).
    EXPECT_NEAR(alt.WPHeiz() + alt.zweiterHeiz, par.WPHeiz() + par.zweiterHeiz, 3.0);
    EXPECT_GT(alt.zweiterHeiz, par.zweiterHeiz + 500.0);
    EXPECT_LT(alt.WPAnteil(), par.WPAnteil());
    // Against the program's own VDI 4650 table 8 at a bivalence point of -5 °C: the heat pump
    // covers 0.98 of the heating in parallel and 0.91 in alternative operation. The table's
    // generic climate puts 9 % of the year's heating below -5 °C; Hof's own bins of an average
    // year, spread over the months, put 1,091 / 15,407 = 7.1 % there, so the heat pump's
    // share here is 0.929. In parallel the unit found carries the whole load down to Hof's
    // coldest bin, 1.00 against the table's 0.98. Tolerance 0.03.
    EXPECT_NEAR(alt.WPAnteil(), VDI4650::getKfTabelle8(-5.0f, 3), 0.03);
    EXPECT_NEAR(par.WPAnteil(), VDI4650::getKfTabelle8(-5.0f, 0), 0.03);
    EXPECT_GE(alt.zweiterWW, par.zweiterWW);
    EXPECT_GT(alt.kostenZweiter, par.kostenZweiter);
}

// "Calculate bivalent temperature" and "Accept heat pump" with a unit too small for the load
// at the design outdoor temperature (Dresden, 9 kW, monovalent): the page checks it as it
// checks the units it lists, says why before Finish, and does not take it over, so Finish
// has no unit to write.
TEST_F(AuslegungsVorschlagNutzerTest, ZuKleineAngenommeneWaermepumpeWirdNichtUebernommen) {
    const QString klein = QStringLiteral("Generic brine/water 11 kW");
    ASSERT_NO_FATAL_FAILURE(NeuesProjektImLaufenden(QStringLiteral("Klein")));
    const std::optional<std::string> vorher = Bytes();
    AlleBoxen boxen;
    auto& d = uitest::dialogs();
    QStringList gelistet;
    CVRMString gewaehlt = u"?";
    size_t boxenVorFinish = 0;
    d.expectDialog({}, [&](QDialog& dlg) {
        auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
        QWidget& haus = *sheet.page(0);
        d.expectDialog(Sprachtext(3214), [](QDialog& ort) {
            sf::waehle(ort, CKlimaDlg2::kIdLand, QStringLiteral("Germany"));
            sf::waehle(ort, CKlimaDlg2::kIdOrt, QStringLiteral("01 Dresden (D) (bib)"));
            sf::druecke(ort, ui::kIdOk);
        });
        Druecke(haus, CHausPage::kIdKlimaort);
        Tippe(haus, CHausPage::kIdHeizlast, QStringLiteral("9"));
        Verlasse(haus, CHausPage::kIdHeizlast);
        while (sheet.activeIndex() < 4) Knopf(dlg, ui::kIdNext);
        QWidget& seite = *sheet.page(4);
        WaehleIndex(seite, CDimPage::kIdcAnzahl, 0);
        WaehleIndex(seite, CDimPage::kIdcQuellArt, 0);
        WaehleIndex(seite, CDimPage::kIdcBetriebsweise, kMonovalent);
        WaehleIndex(seite, CDimPage::kIdcVariante, 0);
        d.expectDialog(u"Calculate bivalent temperature", [&](QDialog& dpt) {
            const int i = Box(dpt, CDlgCalcDPT::kIdcWPName).findText(klein, Qt::MatchStartsWith);
            ASSERT_GE(i, 0);
            WaehleIndex(dpt, CDlgCalcDPT::kIdcWPName, i);
            ASSERT_TRUE(ui::child(&dpt, CDlgCalcDPT::kIdcWPUebernehmen)->isEnabled());
            Knopf(dpt, CDlgCalcDPT::kIdcWPUebernehmen);
        });
        Knopf(dlg, CDimPage::kIdcDimPunktDialog);
        auto* kandidaten = qobject_cast<QListWidget*>(ui::child(&dlg, CDimPage::kIdcKandidaten));
        for (int i = 0; i < kandidaten->count(); ++i) gelistet << kandidaten->item(i)->text();
        gewaehlt = dynamic_cast<CDimPage&>(seite).Logik()->wpName;
        boxenVorFinish = boxen.texte.size();
        Knopf(dlg, ui::kIdFinish);
        Abbrechen(dlg);
    });
    Befehl(kBefehlDimensionieren)->trigger();
    uitest::processEvents();
    EXPECT_FALSE(gelistet.contains(klein)) << gelistet.join(u',').toStdString();
    EXPECT_EQ(gewaehlt, CVRMString());
    // The page's reason, then Finish asks for a unit.
    ASSERT_GE(boxenVorFinish, 1u);
    const std::u16string& grund = boxen.texte[boxenVorFinish - 1];
    const std::u16string zuKlein = Sprachtext(3261).substr(0, Sprachtext(3261).find(u'%'));
    EXPECT_TRUE(grund.starts_with(zuKlein)) << QString::fromStdU16String(grund).toStdString();
    CVRMString nicht;
    nicht.Format(7500, CVRMString(klein.toStdU16String() + u"_(bib)"));
    EXPECT_TRUE(grund.ends_with(std::u16string(nicht))) << QString::fromStdU16String(grund).toStdString();
    ASSERT_EQ(boxen.texte.size(), boxenVorFinish + 1);
    EXPECT_EQ(boxen.texte.back(), Sprachtext(4107));
    EXPECT_TRUE(Bytes() == vorher);
}

}  // namespace
