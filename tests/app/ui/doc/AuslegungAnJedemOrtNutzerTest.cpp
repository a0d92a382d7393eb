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
// table of 48.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include <cmath>
#include <cstdlib>
#include <map>
#include <span>

#include "app/doc/AuswertDlgLogik.h"
#include "app/options/OptionenSheet.h"
#include "app/options/OptsPage2.h"
#include "app/shell/OptionenBefehle.h"
#include "dialogs/KlimaDlg2.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoOptionen.h"
#include "model/app/OptionIds.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "model/source/QuellGrenzen.h"
#include "tests/app/ui/AbgeschnitteneTexte.h"
#include "tests/app/ui/dialogs/StandortFenster.h"
#include "tests/app/ui/doc/AuslegungNutzerFixture.h"

namespace {

using namespace auslegungtest;
namespace sf = standortfenster;

constexpr unsigned kZweiteQuelleWaehlen = 5581;   // the reminder of a bivalent design
constexpr unsigned kLaufzeitNotiz = 3174;         // "The running time ... greater than %li hours!"
constexpr unsigned kErdeZuWarm = 3667;            // "... the ground temperature ... (%u °C)."
constexpr unsigned kJaz = 4223;                   // "Annual COP"
constexpr unsigned kKollektorReichtNicht = 7820;  // "At %s no horizontal ground collector keeps ..."
constexpr unsigned kOhneHeizbedarf = 7821;        // "The house needs no heating at %s: ..."
constexpr unsigned kKeinWPJahr = 7822;            // "The heat pump makes no hot water either ..."
constexpr unsigned kNurWarmwasser = 7823;         // "The yearly results show ... hot water only."
constexpr unsigned kJazNurWarmwasser = 7824;      // "Annual COP (hot water only)"
constexpr unsigned kKeinHeizmonat = 7825;         // "... no month there is colder than ..."
constexpr unsigned kOptionenTitel = 3463;         // "Program options"
constexpr unsigned kAuswertungTitel = 4023;       // "Evaluation - %s"
constexpr int kBivalent = 1;                      // the design page's bivalent parallel mode
constexpr int kModi = 4;                          // the modes the design page offers
constexpr int kArten = 4;                         // the kinds of source it offers
constexpr int kWWmitWP = 1;                       // hot-water page: hot water by the heat pump
// kW: a small house (at Sevilla its gains exceed its losses), a family house, a large one.
const QString kLasten[] = {QStringLiteral("3.7"), QStringLiteral("9"), QStringLiteral("16")};
constexpr int kMittlereLast = 1;

// A location of the shipped library, with the country the location dialog lists it under.
struct SOrt {
    QString name;  // as the location dialog lists it: "Sevilla (E) (bib)"
    QString land;  // "Spain"
    QString kuerzel;  // "E"
};

void PrintTo(const SOrt& ort, std::ostream* os) { *os << ort.name.toStdString(); }

std::string TestName(const SOrt& ort) {
    std::string name;
    for (QChar c : ort.name.left(ort.name.indexOf(QStringLiteral(" (")))) {
        if (c.isLetterOrNumber() && c.unicode() < 128) name += static_cast<char>(c.unicode());
        else if (c == u'ü') name += "ue";
        else if (c == u'ö') name += "oe";
        else if (c == u'è') name += "e";
    }
    return name;
}

// The climate locations of the shipped library database and their countries.
std::vector<SOrt> GelieferteOrte() {
    const auto zeilen = testsupport::ReadDatabaseLines(VARM_LIBRARY_DB);
    std::map<QString, QString> laender;  // code -> name
    std::vector<SOrt> orte;
    QString abschnitt;
    for (const std::u16string& z : zeilen) {
        const QString zeile = QString::fromStdU16String(z).trimmed();
        if (zeile.startsWith(u'[')) {
            abschnitt = zeile.toLower();
        } else if (abschnitt == QStringLiteral("[laender]") && zeile.count(u'#') == 2) {
            laender[zeile.section(u'#', 2)] = zeile.section(u'#', 1, 1);
        } else if (abschnitt == QStringLiteral("[klimaorte]") && !zeile.isEmpty()) {
            // "Name (CODE) (bib)"
            const QString kuerzel = zeile.section(u'(', -2, -2).section(u')', 0, 0);
            orte.push_back({zeile, {}, kuerzel});
        }
    }
    for (SOrt& ort : orte) ort.land = laender[ort.kuerzel];
    return orte;
}

bool GanzeTabelle() {
    const char* wert = std::getenv("VARMION_ALLE_AUSLEGUNGEN");
    return wert && *wert && std::string(wert) != "0";
}

// One row: the kind, the design page's mode, the load typed.
struct SFall {
    int art;
    int modus;
    int last;  // index into kLasten
    std::string Name() const {
        return "kind " + std::to_string(art) + ", mode " + std::to_string(modus) + ", " +
               kLasten[last].toStdString() + " kW";
    }
};

std::vector<SFall> Faelle() {
    std::vector<SFall> faelle;
    for (int last = 0; last < static_cast<int>(std::size(kLasten)); ++last)
        for (int art = 0; art < kArten; ++art)
            for (int modus = 0; modus < kModi; ++modus)
                if (GanzeTabelle() || last == kMittlereLast || art == quellart::kFlachkollektor)
                    faelle.push_back({art, modus, last});
    return faelle;
}

std::string Utf8(const std::u16string& text) { return QString::fromStdU16String(text).toStdString(); }

// A label's text as its window shows it, its line breaks made.
std::u16string Geladen(unsigned id) {
    CVRMString text;
    text.LoadStringW(id);
    std::erase(text, u'\r');
    return text;
}

// What the planner types on the wizard's house and hot-water pages besides the row's load.
struct SHausEingaben {
    int wwDienst = -1;    // the hot-water page's service; none: as the house has it
    QString heizgrenze;  // °C; none: as the house has it
    QString last;        // kW, in place of the row's
};

// What a design through the wizard ended in.
struct SEntwurf {
    bool fertig = false;  // Finish took the design over
    std::vector<std::u16string> boxen;  // the boxes from Finish on
};

class AuslegungAnJedemOrt : public AuslegungNutzerTest {
  protected:
    // Started with "-tovrel", in English or (`deutsch`) in German; the country added to the
    // listed countries in Tools > Options (Climate / Tariff) unless it is there.
    void StarteFuer(const SOrt& ort, bool deutsch = false) {
        Starte(deutsch, {u"-tovrel"});
        uitest::dialogs().expectDialog(Sprachtext(kOptionenTitel), [&](QDialog& dlg) {
            auto& sheet = dynamic_cast<COptionenSheet&>(dlg);
            ASSERT_TRUE(sheet.setActivePage(1));
            auto* laender = qobject_cast<QListWidget*>(ui::child(sheet.page(1), COptsPage2::kLaender));
            ASSERT_NE(laender, nullptr);
            const auto treffer = laender->findItems(ort.land, Qt::MatchExactly);
            ASSERT_EQ(treffer.size(), 1) << ort.land.toStdString();
            if (!treffer[0]->isSelected()) {
                laender->scrollToItem(treffer[0]);
                const QRect r = laender->visualItemRect(treffer[0]);
                uitest::click(*laender->viewport(), r.center(), Qt::LeftButton, Qt::ControlModifier);
            }
            EXPECT_TRUE(treffer[0]->isSelected());
            uitest::click(*ui::child(&dlg, ui::kIdOk), {5, 5});
        });
        Befehl(kBefehlOptionen)->trigger();
        uitest::processEvents();
        NeuUeberMenu(QStringLiteral("Ort"));
        dokument = app->GetAktivesKelvoDoc(true);
        ASSERT_NE(dokument, nullptr);
    }

    // Design through the menu: on the house page the location chosen (the first time) and
    // the load typed; on the design page one unit (two where one cannot carry the load),
    // the kind and the mode; the first unit listed, Finish. Where Finish refuses, or no unit
    // is listed, Cancel.
    SEntwurf Entwirf(const SOrt& ort, const SFall& f, bool ortWaehlen, const SHausEingaben& h = {}) {
        SEntwurf e;
        AlleBoxen boxen;
        size_t vorFinish = 0;
        // The boxes before Finish: none while the pages are filled in, "Design not possible!"
        // where no unit is listed.
        auto& d = uitest::dialogs();
        d.expectDialog({}, [&](QDialog& dlg) {
            auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
            QWidget& haus = *sheet.page(0);
            if (ortWaehlen) {
                d.expectDialog(Sprachtext(3214), [&ort](QDialog& orte) {
                    sf::waehle(orte, CKlimaDlg2::kIdLand, ort.land);
                    sf::waehle(orte, CKlimaDlg2::kIdOrt, ort.name);
                    sf::druecke(orte, ui::kIdOk);
                });
                Druecke(haus, CHausPage::kIdKlimaort);
            }
            Tippe(haus, CHausPage::kIdHeizlast, h.last.isEmpty() ? kLasten[f.last] : h.last);
            Verlasse(haus, CHausPage::kIdHeizlast);
            if (!h.heizgrenze.isEmpty()) {
                Tippe(haus, CHausPage::kIdGrenzTemp, h.heizgrenze);
                Verlasse(haus, CHausPage::kIdGrenzTemp);
            }
            if (h.wwDienst >= 0) {
                Knopf(dlg, ui::kIdNext);
                WaehleIndex(*sheet.page(1), CWWPage::kIdDienst, h.wwDienst);
            }
            while (sheet.activeIndex() < 4) Knopf(dlg, ui::kIdNext);
            QWidget& seite = *sheet.page(4);
            auto* kandidaten = qobject_cast<QListWidget*>(ui::child(&dlg, CDimPage::kIdcKandidaten));
            for (int anzahl = 0; anzahl < 2; ++anzahl) {
                WaehleIndex(seite, CDimPage::kIdcAnzahl, anzahl);
                WaehleIndex(seite, CDimPage::kIdcQuellArt, f.art);
                WaehleIndex(seite, CDimPage::kIdcBetriebsweise, f.modus);
                if (f.modus == 0 || f.modus == kMonovalent) WaehleIndex(seite, CDimPage::kIdcVariante, 0);
                if (kandidaten->count() > 0) break;
            }
            vorFinish = boxen.texte.size();
            // No unit of the catalogue carries the load: the page has said so.
            if (kandidaten->count() == 0) return Abbrechen(dlg);
            QListWidgetItem* eintrag = kandidaten->item(0);
            uitest::click(*kandidaten->viewport(), kandidaten->visualItemRect(eintrag).center());
            vorFinish = boxen.texte.size();
            Knopf(dlg, ui::kIdFinish);
            if (dlg.isVisible()) return Abbrechen(dlg);
            e.fertig = true;
        });
        Befehl(kBefehlDimensionieren)->trigger();
        uitest::processEvents();
        e.boxen.assign(boxen.texte.begin() + static_cast<std::ptrdiff_t>(vorFinish), boxen.texte.end());
        return e;
    }

    // The message of a house without heating demand, as Yearly results shows it: its gains
    // exceed its losses, or (`keinHeizmonat`) no month is colder than its heating limit.
    std::u16string OhneHeizbedarf(bool mitWarmwasser, bool keinHeizmonat = false) const {
        CHaus2& haus = dokument->Haus();
        const auto wert = [&haus](TKelvoDatenID id) { return haus.GetWert(id).GetUIntVal(); };
        const CVRMString ort = haus.GetWert(ID_Klimaort).GetStringVal();
        CVRMString text;
        if (keinHeizmonat)
            text.Format(kKeinHeizmonat, ort, wert(ID_HeizGrenzTemp));
        else
            text.Format(kOhneHeizbedarf, ort, wert(ID_GewinnIntern) + wert(ID_GewinnSolar),
                        wert(ID_GewinnIntern), wert(ID_GewinnSolar), wert(ID_HeizGrenzTemp));
        std::u16string box = text;
        box += u"\n";
        box += Sprachtext(mitWarmwasser ? kNurWarmwasser : kKeinWPJahr);
        return box;
    }

    // Yearly results, expected to open (`oeffnet`) or to say instead that the house needs
    // no heating: the boxes it shows, and the dialog's fields read through `lies`.
    std::vector<std::u16string> Jahresergebnisse(bool oeffnet,
                                                 const std::function<void(QDialog&)>& lies) {
        AlleBoxen boxen;
        CVRMString titel;
        titel.Format(kAuswertungTitel, dokument->GetPathName());
        if (oeffnet)
            uitest::dialogs().expectDialog(titel, [&](QDialog& dlg) {
                lies(dlg);
                uitest::click(*ui::child(&dlg, 1), {5, 5});
            });
        Befehl(kBefehlJahresergebnisse)->trigger();
        uitest::processEvents();
        return boxen.texte;
    }

    // The yearly results' figures: none nan or inf, the seasonal performance factor a ratio
    // of a heat pump (above 1), not 0.00.
    static void PruefeZahlen(QDialog& dlg) {
        for (QLineEdit* feld : dlg.findChildren<QLineEdit*>()) {
            const QString text = feld->text().toLower();
            EXPECT_FALSE(text.contains(QStringLiteral("nan")) || text.contains(QStringLiteral("inf")))
                << feld->objectName().toStdString() << ": " << text.toStdString();
        }
        auto* jaz = qobject_cast<QLineEdit*>(ui::child(&dlg, CAuswertDlgLogik::kIdJaz));
        ASSERT_NE(jaz, nullptr);
        bool zahl = false;
        const double faktor = jaz->text().toDouble(&zahl);
        EXPECT_TRUE(zahl && faktor > 1.0) << jaz->text().toStdString();
        auto* reg = qobject_cast<QLineEdit*>(ui::child(&dlg, CAuswertDlgLogik::kIdReg));
        if (reg && reg->isVisible()) {
            EXPECT_GT(reg->text().toDouble(), 1.0) << reg->text().toStdString();
        }
    }

    // The options' notes that follow the climate, not the design: the units run longer than
    // the options' yearly hours; the ground at a collector's depth is warmer in summer than
    // the options' limit (Roma, Sevilla), with no heat fed into it.
    static std::vector<std::u16string> KlimaNotizen() {
        const IKelvoOptionen& optionen = GetKelvoApp().GetOptionsManager();
        int32_t stunden = 0, grenze = 0;
        optionen.GetLongWert(OPT_WPLAUFZEIT, stunden);
        optionen.GetLongWert(OPT_GRENZ_ERD_T, grenze);
        CVRMString laufzeit, erdreich;
        laufzeit.Format(kLaufzeitNotiz, stunden);
        erdreich.Format(kErdeZuWarm, static_cast<unsigned>(grenze));
        return {laufzeit, erdreich};
    }
};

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
        EXPECT_EQ(e.boxen, std::vector<std::u16string>{
                               Sprachtext(f.modus == kBivalent ? kZweiteQuelleWaehlen : kPumpenPruefen)});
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
        for (const std::u16string& box : boxen) {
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
// source's second page): the evaluation wants the ground under the collector above -8 °C,
// and 999 circuits, the most the source page allows, lay no more than 4,790 m² of such
// tube. Finish says so, naming the location, the largest collector and the limit it
// misses, proposes the probe and stays; the planner takes the probe on the same page, and
// that design is taken over and passes Yearly results.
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
        d.expectDialog(Sprachtext(3214), [&ort](QDialog& orte) {
            sf::waehle(orte, CKlimaDlg2::kIdLand, ort.land);
            sf::waehle(orte, CKlimaDlg2::kIdOrt, ort.name);
            sf::druecke(orte, ui::kIdOk);
        });
        Druecke(haus, CHausPage::kIdKlimaort);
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
    erwartet.Format(kKollektorReichtNicht, CVRMString(ort.name.toStdU16String()), 4790u, 999u,
                    Geladen(quellgrenze::kErdreich.textId), quellgrenze::kErdreich.Unter());
    EXPECT_EQ(amKollektor, std::vector<std::u16string>{erwartet});
    ASSERT_TRUE(sondeUebernommen);
    EXPECT_EQ(boxen.texte, std::vector<std::u16string>{Sprachtext(kPumpenPruefen)});
    EXPECT_EQ(QuellWert(ID_QuellMediumIdx), std::optional<std::u16string>(u"0"));
    const auto notizen = KlimaNotizen();
    const auto amEnde = Jahresergebnisse(true, PruefeZahlen);
    for (const std::u16string& box : amEnde)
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
