#pragma once
// The planner of the design tests at the shipped locations: the program started with
// "-tovrel" for a location of the library, its country added in Tools > Options, and a
// design through the wizard with the location chosen on the house page, the load typed
// there, the kind and mode on the design page, the first unit listed and Finish.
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


namespace auslegungort {

using namespace auslegungtest;
namespace sf = standortfenster;

constexpr unsigned kZweiteQuelleWaehlen = 5581;   // the reminder of a bivalent design
constexpr unsigned kWarmwasserNachheizen = 3441;  // "... hot water ... only ... with post heating."
constexpr unsigned kLaufzeitNotiz = 3174;         // "The running time ... greater than %li hours!"
constexpr unsigned kErdeZuWarm = 3667;            // "... the ground temperature ... (%u °C)."
constexpr unsigned kJaz = 4223;                   // "Annual COP"
constexpr unsigned kKollektorReichtNicht = 7820;  // "At %s no horizontal ground collector keeps ..."
constexpr unsigned kKollektorDoppeltReichtNicht = 8253;  // "..., twice the area its extraction limits ..."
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

inline void PrintTo(const SOrt& ort, std::ostream* os) { *os << ort.name.toStdString(); }

inline std::string TestName(const SOrt& ort) {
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
inline std::vector<SOrt> GelieferteOrte() {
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

inline bool GanzeTabelle() {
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

inline std::vector<SFall> Faelle() {
    std::vector<SFall> faelle;
    for (int last = 0; last < static_cast<int>(std::size(kLasten)); ++last)
        for (int art = 0; art < kArten; ++art)
            for (int modus = 0; modus < kModi; ++modus)
                if (GanzeTabelle() || last == kMittlereLast || art == quellart::kFlachkollektor)
                    faelle.push_back({art, modus, last});
    return faelle;
}

inline std::string Utf8(const std::u16string& text) { return QString::fromStdU16String(text).toStdString(); }

// A label's text as its window shows it, its line breaks made.
inline std::u16string Geladen(unsigned id) {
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
    QString vorlauf, ruecklauf;  // °C, the heating's flow and return; none: as the house has them
};

// What a design through the wizard ended in.
struct SEntwurf {
    bool fertig = false;  // Finish took the design over
    std::vector<std::u16string> boxen;  // the boxes from Finish on
    std::vector<std::u16string> vorher;  // the boxes while the pages were filled in
    QString dimPunkt;  // the design page's design point
    QString gesamt;    // its line of the chosen unit's output: "Total output: 10.4 kW (...)"
};

class AuslegungAnJedemOrt : public AuslegungNutzerTest {
  protected:
    // Started with "-tovrel", in English or (`deutsch`) in German; the country added to the
    // listed countries in Tools > Options (Climate / Tariff) unless it is there.
    void StarteFuer(const SOrt& ort, bool deutsch = false) {
        Starte(deutsch, {u"-tovrel"});
        ASSERT_NO_FATAL_FAILURE(ZeigeLand(ort));
        NeuUeberMenu(QStringLiteral("Ort"));
        dokument = app->GetAktivesKelvoDoc(true);
        ASSERT_NE(dokument, nullptr);
    }

    // The location's country added to the listed countries in Tools > Options (Climate /
    // Tariff) unless it is there.
    void ZeigeLand(const SOrt& ort) {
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
    }

    // The location chosen on the house page through its location dialog.
    void WaehleOrt(QWidget& haus, const SOrt& ort) {
        uitest::dialogs().expectDialog(Sprachtext(3214), [&ort](QDialog& orte) {
            sf::waehle(orte, CKlimaDlg2::kIdLand, ort.land);
            sf::waehle(orte, CKlimaDlg2::kIdOrt, ort.name);
            sf::druecke(orte, ui::kIdOk);
        });
        Druecke(haus, CHausPage::kIdKlimaort);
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
            if (ortWaehlen) WaehleOrt(haus, ort);
            Tippe(haus, CHausPage::kIdHeizlast, h.last.isEmpty() ? kLasten[f.last] : h.last);
            Verlasse(haus, CHausPage::kIdHeizlast);
            for (const auto& [feld, text] : {std::pair{CHausPage::kIdGrenzTemp, h.heizgrenze},
                                             std::pair{CHausPage::kIdVorlauf, h.vorlauf},
                                             std::pair{CHausPage::kIdRuecklauf, h.ruecklauf}}) {
                if (text.isEmpty()) continue;
                Tippe(haus, feld, text);
                Verlasse(haus, feld);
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
            e.dimPunkt = Text(seite, CDimPage::kIdcDimPunkt);
            e.gesamt = QString::fromStdU16String(ui::childText(&dlg, CDimPage::kIdcGesamtleistung));
            Knopf(dlg, ui::kIdFinish);
            if (dlg.isVisible()) return Abbrechen(dlg);
            e.fertig = true;
        });
        Befehl(kBefehlDimensionieren)->trigger();
        uitest::processEvents();
        e.vorher.assign(boxen.texte.begin(), boxen.texte.begin() + static_cast<std::ptrdiff_t>(vorFinish));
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

}  // namespace auslegungort
