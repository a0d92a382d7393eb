#pragma once
// A design the planner changes afterwards, as a planner changes it, through the real program
// on the shipped data, and the plant's three judges after the change: Yearly results, Test
// design on the source's first page and the VDI 4650 calculator, each through its command.
// What the year refuses, the other two refuse in its words; where the year evaluates, neither
// aborts; none of them writes, and the year says the same whichever judge came first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <optional>

#include "app/doc/ErgebnisBefehle.h"
#include "dialogs/WQTestDlg.h"
#include "model/source/QuellGrenzen.h"
#include "pages/HausPage.h"
#include "tests/app/ui/doc/AuslegungAnJedemOrt.h"
#include "tests/app/ui/doc/FensterOderBox.h"
#include "tests/app/ui/kill/ProjektFenster.h"

namespace auslegunggeaendert {

using namespace auslegungtest;
using namespace auslegungort;

inline constexpr unsigned kTestTitel = 4972;     // "Design test for heat source"
inline constexpr unsigned kZuKlein = 3319;       // "Ground collector to small !"
inline constexpr unsigned kNichtMoeglich = 3240;  // "Design not possible!"
inline constexpr unsigned kLuftZuKalt = 7970;    // "No air heat pump ... below %i °C ... at %i °C ... %s ..."
inline constexpr unsigned kGenommen = 7972;      // "The calculator took %.1f °C: %s."
inline constexpr unsigned kVorlaufBeiBivalenz = 7976;  // "the heating's flow temperature at the bivalent ..."
inline constexpr unsigned kAlternativ = 3638;    // "monoenergetic (alternative)"
inline constexpr int kMonoParallel = 0, kMonoAlternativ = 2;  // the design page's modes
inline constexpr int kLuft = 2;                               // its kind of an air source
inline const std::u16string kVDITitel = u"Seasonal performance factor as per VDI 4650";

inline SOrt Ort(const QString& anfang) {
    for (const SOrt& ort : GelieferteOrte())
        if (ort.name.startsWith(anfang)) return ort;
    ADD_FAILURE() << anfang.toStdString();
    return {};
}

// The limits the year stops at, as the evaluation names them.
inline std::vector<std::u16string> Grenzen() {
    std::vector<std::u16string> texte;
    for (const SQuellGrenze& g :
         {quellgrenze::kErdreich, quellgrenze::kSole, quellgrenze::kWasser, quellgrenze::kGefrierpunkt})
        texte.push_back(g.Text());
    return texte;
}

// What a planner changes in a design: the source's size on its first page, the load, the
// flow and the hot water on the building's pages, the unit in the project window, the mode
// and the brine on the source's second page, the building's location. The design as the
// wizard left it comes first: its own three judges take what it proposes.
enum class Aenderung {
    Keine,
    QuelleHalb,
    QuelleAnderthalb,
    EinKreisMehr,
    KreiseHalb,
    LastDoppelt,
    KleinereWP,
    GroessereWP,
    Vorlauf55,
    Vorlauf65,
    WarmwasserAus,
    WarmwasserAusUndAn,
    AndereBetriebsweise,
    BetriebsweiseHinUndZurueck,
    AnderesFrostschutzmittel,
    OhneFrostschutz,
    OrtGewechselt,
};
struct SAenderung {
    Aenderung art;
    const char* name;
};
inline constexpr SAenderung kAenderungen[] = {
    {Aenderung::Keine, "as designed"},
    {Aenderung::QuelleHalb, "source halved"},
    {Aenderung::QuelleAnderthalb, "source x1.5"},
    {Aenderung::EinKreisMehr, "one probe or circuit more"},
    {Aenderung::KreiseHalb, "probes or circuits halved"},
    {Aenderung::LastDoppelt, "load doubled"},
    {Aenderung::KleinereWP, "smaller unit"},
    {Aenderung::GroessereWP, "larger unit"},
    {Aenderung::Vorlauf55, "flow 55 °C"},
    {Aenderung::Vorlauf65, "flow 55 °C, then 65 °C"},
    {Aenderung::WarmwasserAus, "hot water off"},
    {Aenderung::WarmwasserAusUndAn, "hot water off and on"},
    {Aenderung::AndereBetriebsweise, "another mode"},
    {Aenderung::BetriebsweiseHinUndZurueck, "mode changed twice and back"},
    {Aenderung::AnderesFrostschutzmittel, "another antifreeze"},
    {Aenderung::OhneFrostschutz, "antifreeze 0 %"},
    {Aenderung::OrtGewechselt, "location changed"},
};

// The words a judge refuses with as the year does: the limits of a source, the flow too
// slow, the year not evaluated.
inline constexpr unsigned kStroemungZuLangsam = 3288;
inline constexpr unsigned kKeineAuswertung = 3125, kAbgebrochen = 3397;
inline constexpr unsigned kQuelleZuKlein = 3154, kNurMitSolar = 3711;  // the year's notes on the source
// The calculator's refusals of its guideline's own ranges.
inline constexpr unsigned kRichtlinienGrenzen[] = {5673, 5674, 5675, 5676, 5677, 5678, 5679, 5682, 5726, 5782};
inline constexpr int kDateiSchliessen = 57602;  // File > Close

class AuslegungGeaendert : public AuslegungAnJedemOrt {
  protected:
    // Test design on the first source's page: its window, the verdict and the figures.
    struct STest {
        SGezeigt gezeigt;
        std::u16string urteil;
        std::u16string grenze;  // the limit the year stops at, beside the verdict
        double leistung = 0, leistungGrenze = 0, energie = 0, energieGrenze = 0;
    };
    // `bild`: the window's picture under build/artifacts.
    STest TesteQuelle(const std::string& bild = {}) {
        STest t;
        CWQ1Page& seite = Seite1();
        const auto zahl = [](QDialog& d, int id) { return QString::fromStdU16String(ui::childText(&d, id)).toDouble(); };
        t.gezeigt = FuehreAus([&] { Druecke(seite, CWQ1Page::kIdTesten); },
                              [&](QDialog& d) {
                                  t.urteil = QString::fromStdU16String(ui::childText(&d, CWQTestDlg::kIdUrteil))
                                                 .trimmed()
                                                 .toStdU16String();
                                  t.grenze = ui::childText(&d, CWQTestDlg::kIdGrenze);
                                  t.leistung = zahl(d, CWQTestDlg::kIdLeistung);
                                  t.leistungGrenze = zahl(d, CWQTestDlg::kIdLeistungGrenze);
                                  t.energie = zahl(d, CWQTestDlg::kIdEnergie);
                                  t.energieGrenze = zahl(d, CWQTestDlg::kIdEnergieGrenze);
                                  if (!bild.empty()) uitest::saveArtifact(d, bild);
                              });
        return t;
    }
    SGezeigt Fuehre(int befehl) {
        return FuehreAus([&] { Befehl(befehl)->trigger(); });
    }
    // Types `text` into the field of a page and saves it: the page takes it without a word.
    template <class Seite>
    void AendereUndSpeichere(Seite& seite, int feld, const QString& text) {
        AlleBoxen boxen;
        Tippe(seite, feld, text);
        Verlasse(seite, feld);
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(seite.m_modified, 0) << feld;
        for (const std::u16string& box : boxen.texte) ADD_FAILURE() << Utf8(box);
        Druecke(seite, CEingabeSeite::kIdSchliessen);
    }
    static bool MitGroesse(int art) { return art == quellart::kSonde || art == quellart::kFlachkollektor; }
    // The change has something to change in a design of the kind `art`.
    static bool Gilt(Aenderung a, int art) {
        switch (a) {
            case Aenderung::QuelleHalb:
            case Aenderung::QuelleAnderthalb:
            case Aenderung::EinKreisMehr:
            case Aenderung::KreiseHalb:
            case Aenderung::OhneFrostschutz:
                return MitGroesse(art);
            default:
                return true;
        }
    }

    // Opens both pages of the source as the design left them and closes them: without a word.
    void QuellenSeitenOeffnen() {
        AlleBoxen boxen;
        CWQ1Page& eins = Seite1();
        EXPECT_TRUE(eins.isVisible());
        Druecke(eins, CEingabeSeite::kIdSchliessen);
        CWQ2Page& zwei = Seite2();
        EXPECT_TRUE(zwei.isVisible());
        Druecke(zwei, CEingabeSeite::kIdSchliessen);
        for (const std::u16string& box : boxen.texte) ADD_FAILURE() << Utf8(box);
    }

    // The next entry of a list on a page, saved; false where the list offers no other.
    template <class Seite>
    bool NaechsterEintrag(Seite& seite, int feld) {
        QComboBox& box = Box(seite, feld);
        if (!box.isEnabled() || box.count() < 2) return false;
        WaehleIndex(seite, feld, (box.currentIndex() + 1) % box.count());
        return true;
    }
    // A whole number typed over the field's, `mal` times it (at least 1); saved.
    template <class Seite>
    bool Mal(Seite& seite, int feld, double mal, int plus = 0) {
        AlleBoxen boxen;
        QLineEdit& edit = Element<QLineEdit>(seite, feld);
        if (!edit.isVisible() || !edit.isEnabled()) {
            Druecke(seite, CEingabeSeite::kIdSchliessen);
            return false;
        }
        const int neu = std::max(static_cast<int>(std::lround(Text(seite, feld).toInt() * mal)) + plus, 1);
        Tippe(seite, feld, QString::number(neu));
        Verlasse(seite, feld);
        return Speichere(seite, boxen);
    }
    template <class Seite>
    bool Typ(Seite& seite, std::initializer_list<std::pair<int, const char*>> felder) {
        AlleBoxen boxen;
        for (const auto& [feld, text] : felder) {
            Tippe(seite, feld, QString::fromUtf8(text));
            Verlasse(seite, feld);
        }
        return Speichere(seite, boxen);
    }
    // The mode on the source's second page, saved.
    bool Betriebsweise(std::optional<int> index) {
        AlleBoxen boxen;
        CWQ2Page& seite = Seite2();
        if (index) {
            WaehleIndex(seite, CWQ2Page::kIdModus, *index);
        } else if (!NaechsterEintrag(seite, CWQ2Page::kIdModus)) {
            Druecke(seite, CEingabeSeite::kIdSchliessen);
            return false;
        }
        return Speichere(seite, boxen);
    }
    // The hot-water service on its page, saved; switched on again, the daily need is typed
    // as it was before, which the service off has given up.
    bool Warmwasser(int dienst, const QString& bedarf = {}) {
        AlleBoxen boxen;
        CWWPage& seite = Zeige<CWWPage>(CKelvoDoc::kWWSeite);
        WaehleIndex(seite, CWWPage::kIdDienst, dienst);
        if (!bedarf.isEmpty()) {
            Tippe(seite, CWWPage::kIdBedarf, bedarf);
            Verlasse(seite, CWWPage::kIdBedarf);
        }
        return Speichere(seite, boxen);
    }
    bool WarmwasserAusUndAn() {
        const QString bedarf = Text(Zeige<CWWPage>(CKelvoDoc::kWWSeite), CWWPage::kIdBedarf);
        Druecke(Zeige<CWWPage>(CKelvoDoc::kWWSeite), CEingabeSeite::kIdSchliessen);
        return Warmwasser(0) && Warmwasser(kWWmitWP, bedarf);
    }

    // The project window's unit changed to the next smaller (or larger) one that works with
    // the source, by its nominal output.
    bool AndereWP(bool groesser) {
        QComboBox& box = Element<QComboBox>(killtest::ProjektfensterVon(Frame(), dokument), CKelvoView1::kIdcWPumpe);
        const int art = dokument->GetWQuelle(1)->GetWert(ID_QuellMediumIdx).GetIntVal();
        const auto nennleistung = [art](const std::u16string& name) {
            CWPumpe2 pumpe;
            CVRMdatenProvider::get().fill(pumpe, name);
            return std::pair{pumpe.getTHL(), pumpe.PasstZuQuellenMedium(art, -2)};
        };
        const float jetzt = nennleistung(dokument->ProjektText(ID_WPumpe)).first;
        std::optional<std::pair<float, QString>> wahl;
        for (int i = 0; i < box.count(); ++i) {
            const auto [leistung, passt] = nennleistung(box.itemText(i).toStdU16String());
            if (!passt || (groesser ? leistung <= jetzt : leistung >= jetzt)) continue;
            if (!wahl || (groesser ? leistung < wahl->first : leistung > wahl->first)) wahl = std::pair{leistung, box.itemText(i)};
        }
        if (!wahl) return false;
        WaehleWP(wahl->second);
        return true;
    }
    // The unit `name` typed into the project window's list, the field left.
    void WaehleWP(const QString& name) {
        QComboBox& box = Element<QComboBox>(killtest::ProjektfensterVon(Frame(), dokument), CKelvoView1::kIdcWPumpe);
        AlleBoxen boxen;
        box.setFocus();
        box.lineEdit()->selectAll();
        uitest::type(*box.lineEdit(), name);
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box.lineEdit(), &weg);
        uitest::processEvents();
        PruefeWorte(boxen.texte, {});
        EXPECT_EQ(dokument->ProjektText(ID_WPumpe).toUtf8(), name.toStdString());
    }
    // The building moved to another location of its country.
    bool AndererOrt(const SOrt& ort) {
        std::optional<SOrt> neu;
        for (const SOrt& o : GelieferteOrte())
            if (o.land == ort.land && o.name != ort.name) neu = o;
        if (!neu) return false;
        AlleBoxen boxen;
        CHausPage& haus = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
        uitest::dialogs().expectDialog(Sprachtext(3214), [&](QDialog& orte) {
            sf::waehle(orte, CKlimaDlg2::kIdLand, neu->land);
            sf::waehle(orte, CKlimaDlg2::kIdOrt, neu->name);
            sf::druecke(orte, ui::kIdOk);
        });
        Druecke(haus, CHausPage::kIdKlimaort);
        return Speichere(haus, boxen);
    }

    // The change; false where the design has nothing it applies to.
    bool Aendere(Aenderung a, const SOrt& ort, int art) {
        const int groesse = art == quellart::kSonde ? CWQ1Page::kIdLaenge : CWQ1Page::kIdFlaeche;
        switch (a) {
            case Aenderung::Keine: return true;
            case Aenderung::QuelleHalb: return Mal(Seite1(), groesse, 0.5);
            case Aenderung::QuelleAnderthalb: return Mal(Seite1(), groesse, 1.5);
            case Aenderung::EinKreisMehr: return Mal(Seite1(), CWQ1Page::kIdAnzahl, 1.0, 1);
            case Aenderung::KreiseHalb: return Mal(Seite1(), CWQ1Page::kIdAnzahl, 0.5);
            case Aenderung::LastDoppelt: return Mal(Zeige<CHausPage>(CKelvoDoc::kHausSeite), CHausPage::kIdHeizlast, 2.0);
            case Aenderung::KleinereWP: return AndereWP(false);
            case Aenderung::GroessereWP: return AndereWP(true);
            case Aenderung::Vorlauf55:
                return Typ(Zeige<CHausPage>(CKelvoDoc::kHausSeite), {{CHausPage::kIdVorlauf, "55"}, {CHausPage::kIdRuecklauf, "45"}});
            case Aenderung::Vorlauf65:
                return Aendere(Aenderung::Vorlauf55, ort, art) &&
                       Typ(Zeige<CHausPage>(CKelvoDoc::kHausSeite), {{CHausPage::kIdVorlauf, "65"}, {CHausPage::kIdRuecklauf, "55"}});
            case Aenderung::WarmwasserAus: return Warmwasser(0);
            case Aenderung::WarmwasserAusUndAn: return WarmwasserAusUndAn();
            case Aenderung::AndereBetriebsweise: return Betriebsweise(std::nullopt);
            case Aenderung::BetriebsweiseHinUndZurueck: {
                const int vorher = Box(Seite2(), CWQ2Page::kIdModus).currentIndex();
                return Betriebsweise(std::nullopt) && Betriebsweise(std::nullopt) && Betriebsweise(vorher);
            }
            case Aenderung::AnderesFrostschutzmittel: {
                AlleBoxen boxen;
                CWQ2Page& seite = Seite2();
                if (!NaechsterEintrag(seite, CWQ2Page::kIdFrostschutz)) {
                    Druecke(seite, CEingabeSeite::kIdSchliessen);
                    return false;
                }
                return Speichere(seite, boxen);
            }
            case Aenderung::OhneFrostschutz: return Typ(Seite2(), {{CWQ2Page::kIdKonzentration, "0"}});
            case Aenderung::OrtGewechselt: return AndererOrt(ort);
        }
        return false;
    }

    // A page saved after the change: saved, and no field refused. A page may refuse what
    // the plant cannot do (a flow above the unit's maximum) with a box in the planner's
    // words: the change is then not made.
    template <class Seite>
    bool Speichere(Seite& seite, const AlleBoxen& boxen) {
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        const bool gespeichert = seite.m_modified == 0;
        EXPECT_TRUE(gespeichert || !boxen.texte.empty()) << "the page kept its entries without a word";
        const std::u16string refusal = Sprachtext(61713).substr(0, 12);
        for (const std::u16string& box : boxen.texte) EXPECT_FALSE(box.starts_with(refusal)) << Utf8(box);
        PruefeWorte(boxen.texte, {});
        if (seite.m_modified) seite.m_modified = 0;
        Druecke(seite, CEingabeSeite::kIdSchliessen);
        return gespeichert;
    }

    // The data sheet a refusal opened on a page of the source, closed as it shows.
    void SchliesseDatenblatt() {
        if (!dokument->HatSheetFenster() || !Sheet().isVisible()) return;
        for (int art : {CKelvoDoc::kWQ2Seite, CKelvoDoc::kWQ1Seite})
            if (auto* seite = dynamic_cast<CEingabeSeite*>(dokument->GetSeite(art)); seite && seite->isVisible()) {
                EXPECT_EQ(seite->m_modified, 0) << "a judge left page " << art << " changed";
                Druecke(*seite, CEingabeSeite::kIdSchliessen);
            }
    }

    struct SRichter {
        SGezeigt jahr, vdi;
        STest test;
    };
    // The three judges through their commands, the year once more at the end; with
    // `vdiZuerst` the calculator first, then Test design, then the year.
    SRichter Richte(bool vdiZuerst = false) {
        SRichter r;
        const std::optional<std::string> vorher = Bytes();
        const auto jahr = [&] {
            r.jahr = Fuehre(kBefehlJahresergebnisse);
            SchliesseDatenblatt();
        };
        const auto vdi = [&] {
            r.vdi = Fuehre(kBefehlVDI4650);
            SchliesseDatenblatt();
        };
        vdiZuerst ? vdi() : jahr();
        r.test = TesteQuelle();
        SchliesseDatenblatt();
        vdiZuerst ? jahr() : vdi();
        const SGezeigt wieder = Fuehre(kBefehlJahresergebnisse);
        SchliesseDatenblatt();
        EXPECT_TRUE(Bytes() == vorher) << "a judge wrote to the user database";
        EXPECT_EQ(wieder.fenster, r.jahr.fenster);
        EXPECT_EQ(wieder.boxen, r.jahr.boxen) << "the year said otherwise after Test design and the calculator";
        return r;
    }

    // A refusal of the calculator names a figure outside the range it names: "... permitted
    // range of -3..+5 °C.\nThe calculator took -3.1 °C: ...", "... up to 30 kW ...\nThe
    // calculator took 32.0 kW: ...". The figure is the one the calculator shows.
    static void PruefeBereichUndZahl(const std::u16string& box) {
        const QString text = QString::fromStdU16String(box);
        const auto zahl = QRegularExpression(QStringLiteral(R"(took ([-+]?\d+(?:\.\d+)?) )")).match(text);
        if (!zahl.hasMatch()) return;
        const double x = zahl.captured(1).toDouble();
        const auto bereich = QRegularExpression(QStringLiteral(R"(range of ([-+]?\d+)\.\.([-+]?\d+))")).match(text);
        const auto hoechstens = QRegularExpression(QStringLiteral(R"(up to (\d+) kW)")).match(text);
        if (bereich.hasMatch())
            EXPECT_TRUE(x < bereich.captured(1).toDouble() || x > bereich.captured(2).toDouble()) << text.toStdString();
        else if (hoechstens.hasMatch())
            EXPECT_GT(x, hoechstens.captured(1).toDouble()) << text.toStdString();
    }

    static std::u16string Satz(unsigned id) {
        std::u16string text = Sprachtext(id);
        return text.substr(0, text.find_first_of(u"\n%"));
    }
    static bool BeginntMit(const std::u16string& box, unsigned id) { return box.starts_with(Satz(id)); }
    // A note of the check stands alone or as a paragraph of the check's one box.
    static bool Sagt(const std::u16string& box, unsigned id) {
        return BeginntMit(box, id) || box.find(u"\n\n" + Satz(id)) != std::u16string::npos;
    }
    // The note that names why a judge refused: the last before "Evaluation aborted" and
    // "No evaluation possible", in the judge's one box.
    static std::u16string Grund(const std::vector<std::u16string>& boxen) {
        const std::vector<std::u16string> absaetze = Absaetze(boxen);
        for (auto it = absaetze.rbegin(); it != absaetze.rend(); ++it)
            if (!BeginntMit(*it, kAbgebrochen) && !BeginntMit(*it, kKeineAuswertung)) return *it;
        return {};
    }
    // What the year refuses, Test design and the calculator refuse in its words; where the
    // year evaluates, neither aborts, and Test design's verdict is "o.k." unless the year
    // found the source too small. Test design judges ground sources only.
    void PruefeEinig(const SRichter& r, int art) {
        const bool erdreich = MitGroesse(art);
        const std::u16string grund = Grund(r.jahr.boxen);
        const std::vector<std::u16string> vdi = Absaetze(r.vdi.boxen);
        EXPECT_LE(r.vdi.boxen.size(), 1u) << "the calculator's notes in one box";
        for (const std::u16string& box : vdi) PruefeBereichUndZahl(box);
        if (!r.jahr.fenster.empty()) {
            for (const std::u16string& box : vdi) {
                EXPECT_FALSE(BeginntMit(box, kStroemungZuLangsam) || BeginntMit(box, kKeineAuswertung))
                    << "the year took the plant, the calculator says: " << Utf8(box);
            }
            if (r.vdi.fenster.empty()) {
                const std::u16string letzte = vdi.empty() ? std::u16string() : vdi.back();
                EXPECT_TRUE(std::any_of(std::begin(kRichtlinienGrenzen), std::end(kRichtlinienGrenzen),
                                        [&](unsigned id) { return BeginntMit(letzte, id); }))
                    << "the calculator refused what the year took: " << Utf8(letzte);
            }
            if (!erdreich) return;
            EXPECT_EQ(r.test.gezeigt.fenster, std::vector<std::u16string>{Sprachtext(kTestTitel)});
            EXPECT_TRUE(r.test.grenze.empty()) << Utf8(r.test.grenze);
            const bool zuKlein = std::any_of(r.jahr.boxen.begin(), r.jahr.boxen.end(), [](const std::u16string& b) {
                return Sagt(b, kQuelleZuKlein) || Sagt(b, kNurMitSolar);
            });
            EXPECT_EQ(r.test.urteil == Sprachtext(kQuelleOk), !zuKlein) << Utf8(r.test.urteil);
            return;
        }
        // The year refused: the calculator refuses with the very same boxes. A heat pump
        // without a year (no heating, no hot water) is no refusal of the source.
        EXPECT_TRUE(r.vdi.fenster.empty());
        EXPECT_EQ(r.vdi.boxen, r.jahr.boxen);
        if (!erdreich || grund.empty() || grund.find(Satz(kKeinWPJahr)) != std::u16string::npos) return;
        const auto grenzen = Grenzen();
        const bool grenze = std::any_of(grenzen.begin(), grenzen.end(), [&](const std::u16string& g) { return grund.starts_with(g); });
        if (grenze) {
            // "Brine is cooled down too much\n(Below -10 °C)" beside the red verdict.
            std::u16string worte = grund;
            if (const size_t umbruch = worte.find(u"\n("); umbruch != std::u16string::npos) worte.replace(umbruch, 1, u" ");
            EXPECT_EQ(r.test.gezeigt.fenster, std::vector<std::u16string>{Sprachtext(kTestTitel)});
            EXPECT_EQ(r.test.urteil, Sprachtext(kZuKlein));
            EXPECT_EQ(r.test.grenze, worte);
        } else {
            EXPECT_TRUE(r.test.gezeigt.fenster.empty()) << "Test design took what the year refused: " << Utf8(grund);
            EXPECT_EQ(Grund(r.test.gezeigt.boxen), grund);
        }
    }
};

}  // namespace auslegunggeaendert
