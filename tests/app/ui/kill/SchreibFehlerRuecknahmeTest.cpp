// A user step whose write of the user database fails, because the disk refuses the new
// file or because the file is write-protected: one message names the file, the file is
// byte for byte the old one, the window that holds the entries keeps them unsaved, and
// every other window and the calculation show what the file holds. Once the file can be
// written again, the same step writes the entries. The steps: tariff, heat pump and
// their number chosen in the project window, the solar page's order saved, the solar-gains
// dialog's OK and its grid's Save, a page's Save into a write-protected user database.
// After the failure and after the retry the project window shows what the file holds.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/frame/MainFrame.h"
#include "dialogs/DlgSolGewinne.h"
#include "dialogs/KelvoView1.h"
#include "pages/HausPage.h"
#include "tests/app/ui/kill/DateiAnsicht.h"
#include "tests/app/ui/kill/ProjektFenster.h"
#include "tests/app/ui/pages/SolarFixture.h"
#include "tests/core/db/KillPoints.h"

namespace {

using namespace solartest;
namespace fs = std::filesystem;

enum class Fehler { Umbenennen, Schreibschutz };

struct SZeile {
    const char* name;
    Fehler fehler;
    std::function<void()> vorbereiten;  // the window and the entries, before the step
    std::function<void()> schritt;      // the user's step
    std::function<void()> nachFehler;   // entries kept, the file's values everywhere else
    int hinweise;                       // the notices the step shows once it is written (OK)
    std::function<void()> nachErfolg;   // the entries in the file
};

class SchreibFehlerRuecknahmeTest;

struct Fall {
    const char* name;
    SZeile (SchreibFehlerRuecknahmeTest::*zeile)();
};
void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.name;
}

class SchreibFehlerRuecknahmeTest : public SolarFixture, public testing::WithParamInterface<Fall> {
  public:
    static std::vector<Fall> Faelle();

  protected:
    fs::path Datenbank() const { return fs::path(app->GetAktDatenbank().toUtf8()); }

    void Sperre(Fehler fehler, bool gesperrt) {
        if (fehler == Fehler::Umbenennen) {
            killpoints::FailRenamesTo(gesperrt ? Datenbank().string() : std::string());
            return;
        }
        using P = fs::perms;
        const P lesen = P::owner_read | P::group_read | P::others_read;
        fs::permissions(Datenbank(), gesperrt ? lesen : lesen | P::owner_write);
    }

    void Fuehre(const SZeile& z) {
        SCOPED_TRACE(z.name);
        z.vorbereiten();
        uitest::dialogs().finishTest();
        const auto datei = Bytes();
        ASSERT_TRUE(datei.has_value());
        uitest::dialogs().expectMessageBox(platform::id::OK);
        Sperre(z.fehler, true);
        z.schritt();
        Sperre(z.fehler, false);
        const auto boxen = uitest::dialogs().boxes();
        uitest::dialogs().finishTest();
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_NE(boxen[0].text.find(app->GetAktDatenbank()), std::u16string::npos)
            << QString::fromStdU16String(boxen[0].text).toStdString();
        EXPECT_EQ(Bytes(), datei);
        z.nachFehler();
        ProjektfensterWieDatei();

        for (int i = 0; i < z.hinweise; ++i) uitest::dialogs().expectMessageBox(platform::id::OK);
        z.schritt();
        EXPECT_EQ(uitest::dialogs().boxes().size(), static_cast<std::size_t>(z.hinweise));
        uitest::dialogs().finishTest();
        z.nachErfolg();
        ProjektfensterWieDatei();
    }
    void ProjektfensterWieDatei() {
        dateiansicht::ProjektfensterWieDatei(
            Frame(), *dokument,
            [this](const std::u16string& satz, const std::u16string& key) { return Eintrag(satz, key); });
    }

    CKelvoView1& Projektfenster() { return killtest::ProjektfensterVon(Frame(), dokument); }
    QComboBox& Combo(int id) { return Element<QComboBox>(Projektfenster(), id); }
    std::u16string Gezeigt(int id) { return Combo(id).currentText().toStdU16String(); }
    // The operating costs of the cost comparison, in EUR a year.
    uint32_t Kosten() { return dokument->KostenVergleichsWerte()[1]; }
    std::u16string Projektwert(const std::u16string& key) const { return Datei(kMeier, key); }

    // The tariff combo's neighbour entry chosen with the arrow key.
    void WaehleTarif(const std::u16string& name) {
        QComboBox& box = Combo(CKelvoView1::kIdcTarif);
        const int ziel = box.findText(QString::fromStdU16String(name));
        ASSERT_GE(ziel, 0);
        ASSERT_EQ(std::abs(ziel - box.currentIndex()), 1);
        box.setFocus();
        uitest::key(box, ziel > box.currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        uitest::processEvents();
    }
    // A heat pump typed into its combo, then the field left.
    void TippeWPumpe(const std::u16string& name) {
        QComboBox& box = Combo(CKelvoView1::kIdcWPumpe);
        box.setFocus();
        box.lineEdit()->selectAll();
        uitest::type(*box.lineEdit(), QString::fromStdU16String(name));
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box.lineEdit(), &weg);
        uitest::processEvents();
    }
    // Another heat pump of the list that suits the project's heat source.
    std::u16string AndereWPumpe() {
        const int art = dokument->GetWQuelle(1)->GetWert(ID_QuellMediumIdx).GetIntVal();
        QComboBox& box = Combo(CKelvoView1::kIdcWPumpe);
        for (int i = 0; i < box.count(); ++i) {
            const CVRMString name(box.itemText(i).toStdU16String());
            if (name == dokument->ProjektText(ID_WPumpe)) continue;
            CWPumpe2 pumpe;
            CVRMdatenProvider::get().fill(pumpe, name);
            if (pumpe.PasstZuQuellenMedium(art, -2)) return name;
        }
        ADD_FAILURE() << "no other heat pump for source kind " << art;
        return {};
    }
    std::array<std::u16string, 3> HausWohin() {
        std::array<std::u16string, 3> w;
        for (unsigned short rang = 1; rang <= 3; ++rang)
            w[rang - 1] = WohinText(dokument->Haus().GetSolarWohin(rang));
        return w;
    }
    static std::array<std::u16string, 3> Texte(const solarseite::Reihenfolgen& r) {
        return {WohinText(r[0]), WohinText(r[1]), WohinText(r[2])};
    }
    // The gains dialog from the solar page's button, `skript` run on it; closed with Cancel
    // when the script left it open.
    void GewinneDialog(const std::function<void(CDlgSolGewinne&)>& skript) {
        CSolarPage& seite = Seite();
        uitest::dialogs().expectDialog(u"Solar inputs", [&](QDialog& d) {
            auto* dlg = dynamic_cast<CDlgSolGewinne*>(&d);
            ASSERT_NE(dlg, nullptr);
            skript(*dlg);
            if (d.isVisible()) Druecke(d, ui::kIdCancel);
        });
        Druecke(seite, CSolarPage::kIdGewinne);
    }
    // The gains of kind 1 as the solar library holds them for the calculation.
    static float WawaTemp() {
        CSolareGewinne g(1);
        ISolar::GetSolareGewinne(CVRMString(kMeierAnlage), 1, g);
        return g.GetGewinnTemp(0);
    }

    // What the rows remember between their steps.
    std::u16string alt, neu;
    uint32_t kostenAlt = 0, kostenNeu = 0;
    unsigned anzahlAlt = 0;
    std::array<std::u16string, 3> wohinAlt, wohinNeu;
    float tempAlt = 0, tempNeu = 0;
    std::u16string verlustAlt, verlustNeu;
    float gewinnAlt = 0;
    bool editiertNachSpeichern = false;
    std::u16string zelleNachSpeichern;
    float ruecklaufAlt = 0;
    QString ruecklaufNeu;

    SZeile Tarif() {
        return {"tariff chosen in the project window", Fehler::Umbenennen,
                [this] {
                    alt = dokument->ProjektText(ID_Tarif);
                    QComboBox& box = Combo(CKelvoView1::kIdcTarif);
                    ASSERT_GE(box.count(), 2);
                    const int nachbar = box.currentIndex() + 1 < box.count() ? 1 : -1;
                    neu = box.itemText(box.currentIndex() + nachbar).toStdU16String();
                    kostenAlt = Kosten();
                },
                [this] { WaehleTarif(neu); },
                [this] {
                    EXPECT_EQ(Gezeigt(CKelvoView1::kIdcTarif), alt);
                    EXPECT_EQ(dokument->ProjektText(ID_Tarif), alt);
                    EXPECT_EQ(dokument->Tarif().getConsumerName(), alt);
                    EXPECT_EQ(Kosten(), kostenAlt);
                    EXPECT_EQ(Projektwert(u"Tarif"), alt);
                },
                0,
                [this] {
                    EXPECT_EQ(Projektwert(u"Tarif"), neu);
                    EXPECT_EQ(Gezeigt(CKelvoView1::kIdcTarif), neu);
                    kostenNeu = Kosten();
                    EXPECT_NE(kostenNeu, kostenAlt);
                }};
    }

    SZeile WPumpe() {
        return {"heat pump typed into the project window", Fehler::Umbenennen,
                [this] {
                    alt = dokument->ProjektText(ID_WPumpe);
                    neu = AndereWPumpe();
                    kostenAlt = Kosten();
                },
                [this] { TippeWPumpe(neu); },
                [this] {
                    EXPECT_EQ(Gezeigt(CKelvoView1::kIdcWPumpe), alt);
                    EXPECT_EQ(dokument->ProjektText(ID_WPumpe), alt);
                    EXPECT_EQ(dokument->WPumpe().getConsumerName(), alt);
                    EXPECT_EQ(Kosten(), kostenAlt);
                },
                1,  // "Please check the power consumption of the pumps"
                [this] {
                    EXPECT_EQ(Projektwert(u"WPumpe"), neu);
                    EXPECT_EQ(Gezeigt(CKelvoView1::kIdcWPumpe), neu);
                    EXPECT_NE(Kosten(), kostenAlt);
                }};
    }

    SZeile Anzahl() {
        return {"number of heat pumps chosen in the project window", Fehler::Umbenennen,
                [this] {
                    anzahlAlt = dokument->WPumpe().GetAnzahl();
                    ASSERT_EQ(Projektwert(u"AnzahlWP"), QString::number(anzahlAlt).toStdU16String());
                    kostenAlt = Kosten();
                },
                [this] {
                    QComboBox& box = Combo(CKelvoView1::kIdcAnzahl);
                    box.setFocus();
                    uitest::key(box, Qt::Key_Down);
                    uitest::processEvents();
                },
                [this] {
                    EXPECT_EQ(Gezeigt(CKelvoView1::kIdcAnzahl), QString::number(anzahlAlt).toStdU16String());
                    EXPECT_EQ(dokument->WPumpe().GetAnzahl(), anzahlAlt);
                    EXPECT_EQ(Kosten(), kostenAlt);
                },
                1,  // "Please check the power consumption of the pumps"
                [this] {
                    EXPECT_EQ(Projektwert(u"AnzahlWP"), QString::number(anzahlAlt + 1).toStdU16String());
                    EXPECT_EQ(dokument->WPumpe().GetAnzahl(), anzahlAlt + 1);
                }};
    }

    SZeile Reihenfolge() {
        return {"solar order saved", Fehler::Umbenennen,
                [this] {
                    CSolarPage& seite = Seite();
                    wohinAlt = DateiWohin();
                    ASSERT_EQ(HausWohin(), wohinAlt);
                    Druecke(seite, CSolarPage::kIdAendern);
                    CGridCtrl& grid = *seite.Grid();
                    uitest::click(grid, Mitte(grid, 6, 1));
                    Kontextmenue(grid, 6, 1, 32808);  // June of rank 1: no feed
                    wohinNeu = Texte(seite.Wohin());
                    ASSERT_NE(wohinNeu, wohinAlt);
                    kostenAlt = Kosten();
                },
                [this] { Druecke(Seite(), CSolarPage::kIdOrderSpeichern); },
                [this] {
                    CSolarPage& seite = Seite();
                    EXPECT_TRUE(seite.IstReihenfolgeModus());
                    EXPECT_EQ(seite.m_modified, 1);
                    EXPECT_EQ(Texte(seite.Wohin()), wohinNeu);
                    EXPECT_EQ(seite.Grid()->GetItemText(6, 1), u"no feed");
                    EXPECT_EQ(HausWohin(), wohinAlt);
                    EXPECT_EQ(Kosten(), kostenAlt);
                },
                1,  // "You have changed the sequence"
                [this] {
                    EXPECT_FALSE(Seite().IstReihenfolgeModus());
                    EXPECT_EQ(DateiWohin(), wohinNeu);
                    EXPECT_EQ(HausWohin(), wohinNeu);
                }};
    }

    // A higher hot-water loss raises the feed temperature of the hot-water gains.
    void TippeVerlust() {
        GewinneDialog([this](CDlgSolGewinne& d) {
            Tippe(d, CDlgSolGewinne::kIdWawaVerlust, QString::fromStdU16String(verlustNeu));
            uitest::key(Element<QLineEdit>(d, CDlgSolGewinne::kIdWawaVerlust), Qt::Key_Tab);
            uitest::processEvents();
            tempNeu = Text(d, CDlgSolGewinne::kIdWawaTemp).toFloat();
            Druecke(d, ui::kIdOk);
        });
    }
    SZeile Gewinne() {
        return {"solar gains dialog OK", Fehler::Umbenennen,
                [this] {
                    tempAlt = WawaTemp();
                    verlustAlt = Datei(kMeierAnlage, u"SolTauschVerlust");
                    const unsigned verlust = QString::fromStdU16String(verlustAlt).toUInt();
                    verlustNeu = QString::number(verlust + 3).toStdU16String();
                },
                [this] { TippeVerlust(); },
                [this] {
                    // The library computes with the file's gains and losses; the dialog opened
                    // again shows them. (Whether the dialog itself stays open after its failed
                    // OK is a matter of when the write reaches the disk, not of the take-back.)
                    EXPECT_EQ(WawaTemp(), tempAlt);
                    EXPECT_EQ(ISolar::get(CVRMString(kMeierAnlage), ID_SolTauschVerlust).GetUIntVal(),
                              QString::fromStdU16String(verlustAlt).toUInt());
                    GewinneDialog([this](CDlgSolGewinne& d) {
                        EXPECT_EQ(Text(d, CDlgSolGewinne::kIdWawaVerlust).toStdU16String(), verlustAlt);
                    });
                },
                0,
                [this] {
                    EXPECT_EQ(Datei(kMeierAnlage, u"SolTauschVerlust"), verlustNeu);
                    EXPECT_EQ(WawaTemp(), tempNeu);
                    EXPECT_NE(tempNeu, tempAlt);
                }};
    }

    static float GewinnMaerz() {
        CSolareGewinne g(1);
        ISolar::GetSolareGewinne(CVRMString(kMeierAnlage), 1, g);
        return g.GetGewinnWert(2);
    }
    // The gains grid's own Save writes at once: after a failed write the grid is still being
    // edited with what was typed, and the library computes with the file's gains.
    SZeile GewinnTabelle() {
        return {"solar gains grid saved", Fehler::Umbenennen,
                [this] { gewinnAlt = GewinnMaerz(); },
                [this] {
                    GewinneDialog([this](CDlgSolGewinne& d) {
                        Druecke(d, CDlgSolGewinne::kIdAendern[0]);
                        Zelle(*d.Grid(1), 3, 1, QString::number(gewinnAlt + 12.5f, 'f', 1));
                        Druecke(d, CDlgSolGewinne::kIdSpeichern[0]);
                        editiertNachSpeichern = d.IstEditierbar(1);
                        zelleNachSpeichern = d.Grid(1)->GetItemText(3, 1);
                        if (editiertNachSpeichern) Druecke(d, CDlgSolGewinne::kIdAbbrechen[0]);
                    });
                },
                [this] {
                    EXPECT_TRUE(editiertNachSpeichern);
                    EXPECT_EQ(zelleNachSpeichern, QString::number(gewinnAlt + 12.5f, 'f', 1).toStdU16String());
                    EXPECT_FLOAT_EQ(GewinnMaerz(), gewinnAlt);
                },
                0,
                [this] {
                    EXPECT_FALSE(editiertNachSpeichern);
                    EXPECT_FLOAT_EQ(GewinnMaerz(), gewinnAlt + 12.5f);
                    EXPECT_NE(Datei(kMeierAnlage, u"SolarGewinnW2")
                                  .find(QString::number(gewinnAlt + 12.5f, 'f', 2).toStdU16String()),
                              std::u16string::npos);
                }};
    }

    SZeile HausSeite() {
        return {"house page saved into a write-protected user database", Fehler::Schreibschutz,
                [this] {
                    CHausPage& seite = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
                    ruecklaufAlt = dokument->Haus().GetWert(ID_HeizRuecklauf).GetFloatVal();
                    ASSERT_EQ(Eintrag(kMeierHaus, u"HeizRuecklauf"),
                              QString::asprintf("%f", ruecklaufAlt).toStdU16String());
                    ruecklaufNeu = QString::number(ruecklaufAlt - 2.0f);
                    Tippe(seite, CHausPage::kIdRuecklauf, ruecklaufNeu);
                    kostenAlt = Kosten();
                },
                [this] { Druecke(Zeige<CHausPage>(CKelvoDoc::kHausSeite), CEingabeSeite::kIdSpeichern); },
                [this] {
                    CHausPage& seite = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
                    EXPECT_EQ(seite.m_modified, 1);
                    EXPECT_EQ(Text(seite, CHausPage::kIdRuecklauf), ruecklaufNeu);
                    EXPECT_EQ(dokument->Haus().GetWert(ID_HeizRuecklauf).GetFloatVal(), ruecklaufAlt);
                    EXPECT_EQ(Kosten(), kostenAlt);
                },
                0,
                [this] {
                    EXPECT_EQ(Eintrag(kMeierHaus, u"HeizRuecklauf"),
                              QString::asprintf("%f", ruecklaufAlt - 2.0f).toStdU16String());
                    EXPECT_EQ(Zeige<CHausPage>(CKelvoDoc::kHausSeite).m_modified, 0);
                }};
    }
};

std::vector<Fall> SchreibFehlerRuecknahmeTest::Faelle() {
    return {
        {"Tarif", &SchreibFehlerRuecknahmeTest::Tarif},
        {"WPumpe", &SchreibFehlerRuecknahmeTest::WPumpe},
        {"Anzahl", &SchreibFehlerRuecknahmeTest::Anzahl},
        {"SolarReihenfolge", &SchreibFehlerRuecknahmeTest::Reihenfolge},
        {"SolarGewinne", &SchreibFehlerRuecknahmeTest::Gewinne},
        {"SolarGewinnTabelle", &SchreibFehlerRuecknahmeTest::GewinnTabelle},
        {"HausSeite", &SchreibFehlerRuecknahmeTest::HausSeite},
    };
}

TEST_P(SchreibFehlerRuecknahmeTest, NachMisslungenemSchreibenGiltWasDieDateiHaelt) {
    Meier();
    ASSERT_NE(dokument, nullptr);
    Fuehre((this->*GetParam().zeile)());
}

INSTANTIATE_TEST_SUITE_P(Schritte, SchreibFehlerRuecknahmeTest,
                         testing::ValuesIn(SchreibFehlerRuecknahmeTest::Faelle()),
                         [](const testing::TestParamInfo<Fall>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
