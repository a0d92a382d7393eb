// The solar dialogs as a user types numbers into them: the exchanger losses of the
// solar-gains dialog (opened from the solar page of the user's copy of the solar sample)
// and the orientation, inclination and yield table of a collector of the user's own in the
// collector data dialog. Each value is kept exactly as the field shows it or refused at
// once with one box, the field back at what it showed; the user database file holds what
// was kept. In English and in German.
#include <gtest/gtest.h>

#include "dialogs/DlgKollDaten.h"
#include "dialogs/DlgSolGewinne.h"
#include "evaluation/binding/Solar.h"
#include "tests/app/ui/FeldTabelle.h"
#include "tests/app/ui/pages/SolarFixture.h"

namespace {

using namespace solartest;
using feldtabelle::kAbgelehnt;
using feldtabelle::PruefeTabelle;
using feldtabelle::SFenster;
using feldtabelle::SZeile;
using G = CDlgSolGewinne;
using K = CDlgKollDaten;

class FeldRegelnSolarDialogeNutzerTest : public SolarFixture {
  protected:
    std::optional<double> DateiZahl(const std::u16string& satz, const std::u16string& key) const {
        return feldtabelle::Zahl(Eintrag(satz, key));
    }
    // A collector of the user with the rows of the plant's library collector.
    CVRMString EigenerKollektor() {
        CVRMString name(u"Mein Kollektor");
        EXPECT_EQ(AddNeuesObjekt(10, name), 1);
        std::vector<SKollektorErtrag> records;
        ISolar::GetKollektorErtraege(ISolar::get(CVRMString(kMeierAnlage), ID_SolKollBez).GetStringVal(), records);
        CVRMStringArray texte;
        for (const SKollektorErtrag& r : records) {
            std::u16string t = QString::number(r.key).toStdU16String() + u"#";
            for (float e : r.ertraege) t += QString::number(e, 'f', 1).toStdU16String() + u"#";
            texte.push_back(CVRMString(t));
        }
        ISolar::SetKollektorErtraege(name, texte);
        return name;
    }
    // The collector dialog over `kollektor` on the main window, `skript` run while it shows.
    void KollektorDialog(const CVRMString& kollektor, const std::function<void(QWidget&)>& skript) {
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            skript(d);
            if (d.isVisible()) Druecke(d, ui::kIdCancel);
        });
        CDlgKollDaten dlg(CVRMString(kMeierAnlage), kollektor, app->GetMainFrame());
        dlg.doModal();
    }

    void Tabellen(bool deutsch);
    void NurLesend(bool deutsch);
};

void FeldRegelnSolarDialogeNutzerTest::Tabellen(bool deutsch) {
    Meier(deutsch);
    // The solar-gains dialog: the losses of the three feeds, whole K from 0 to 50.
    SFenster gewinne;
    gewinne.oeffne = [this](const std::function<void(QWidget&)>& zeile) {
        CSolarPage& seite = Seite();
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            zeile(d);
            if (d.isVisible()) Druecke(d, ui::kIdCancel);
        });
        Druecke(seite, CSolarPage::kIdGewinne);
    };
    gewinne.speichere = [](QWidget& d, bool) { Druecke(d, ui::kIdOk); };
    gewinne.bild = std::string("fields-solar-gains") + (deutsch ? "-de" : "-en");
    gewinne.datei = [this](int feld) {
        const char16_t* key = feld == G::kIdWawaVerlust   ? u"SolTauschVerlust"
                              : feld == G::kIdHeizVerlust ? u"SolTauschVerlustH"
                                                          : u"SolTauschVerlustE";
        return DateiZahl(kMeierAnlage, key);
    };
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(gewinne, {
        {G::kIdWawaVerlust, "7", 7},
        {G::kIdWawaVerlust, "0", 0},
        {G::kIdWawaVerlust, "50", 50},
        {G::kIdWawaVerlust, "51", kAbgelehnt},
        {G::kIdWawaVerlust, "-3", kAbgelehnt},
        {G::kIdHeizVerlust, "4000000000", kAbgelehnt},  // once wrapped the feed temperature round
        {G::kIdHeizVerlust, "abc", kAbgelehnt},
        {G::kIdErdVerlust, "1,5", kAbgelehnt},  // a whole number, never 15
        {G::kIdErdVerlust, "1e308", kAbgelehnt},
    }));

    // The collector data dialog: orientation -180 to 180 °, inclination 0 to 90 °.
    const CVRMString kollektor = EigenerKollektor();
    SFenster winkel;
    winkel.oeffne = [&](const std::function<void(QWidget&)>& zeile) { KollektorDialog(kollektor, zeile); };
    winkel.speichere = [](QWidget& d, bool) { Druecke(d, ui::kIdOk); };
    winkel.schliesse = [](QWidget& d) { Druecke(d, ui::kIdCancel); };
    winkel.bild = std::string("fields-collector") + (deutsch ? "-de" : "-en");
    winkel.datei = [&](int feld) {
        return DateiZahl(kollektor, feld == K::kIdAusrichtung ? u"DatenKAusrichtung" : u"DatenKNeigung");
    };
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(winkel, {
        {K::kIdAusrichtung, "-45", -45},
        {K::kIdAusrichtung, "-180", -180},
        {K::kIdAusrichtung, "180", 180},
        {K::kIdAusrichtung, "181", kAbgelehnt},
        {K::kIdAusrichtung, "1e308", kAbgelehnt},
        {K::kIdNeigung, "30", 30},
        {K::kIdNeigung, "90", 90},
        {K::kIdNeigung, "91", kAbgelehnt},
        {K::kIdNeigung, "-5", kAbgelehnt},
        {K::kIdNeigung, "4,5", kAbgelehnt},  // a whole number, never 45
    }));

    // Its yield table: a whole mean temperature of 1 to 200 °C, yields of 0 to 500 kWh/m²
    // with one decimal. A refused cell keeps the table in editing with one box, and nothing
    // reaches the file; a kept one is stored as the cell shows it.
    struct SZelle {
        int zeile, spalte;
        const char* getippt;
        const char16_t* gespeichert;  // the record's text at the cell's place; none: refused
    };
    const SZelle zellen[] = {
        {1, 1, "12,5", u"12.5"},
        {1, 1, "500", u"500"},
        {1, 1, "500.1", nullptr},
        {1, 1, "-1", nullptr},
        {1, 1, "1.000", nullptr},
        {1, 1, "abc", nullptr},
        {1, 0, "25", u"25"},
        {1, 0, "201", nullptr},
        {1, 0, "0", nullptr},
        {1, 0, "2,5", nullptr},
    };
    for (const SZelle& z : zellen) {
        SCOPED_TRACE(z.getippt);
        const std::u16string vorher = Datei(kollektor, u"KollErtrag0");
        const std::size_t boxen = feldtabelle::Boxen();
        if (!z.gespeichert) uitest::dialogs().expectMessageBox(platform::id::OK);
        KollektorDialog(kollektor, [&](QWidget& w) {
            auto& d = static_cast<CDlgKollDaten&>(w);
            Druecke(d, K::kIdAendern);
            ASSERT_TRUE(d.IstEditierbar());
            Zelle(*d.Grid(), z.zeile, z.spalte, QString::fromUtf8(z.getippt));
            Druecke(d, K::kIdSpeichern);
            EXPECT_EQ(d.IstEditierbar(), z.gespeichert == nullptr);
            if (!z.gespeichert) Druecke(d, K::kIdAbbrechen);
        });
        ASSERT_EQ(feldtabelle::Boxen(), boxen + (z.gespeichert ? 0 : 1));
        const QStringList record = QString::fromStdU16String(Datei(kollektor, u"KollErtrag0")).split(u'#');
        if (!z.gespeichert) {
            EXPECT_EQ(Datei(kollektor, u"KollErtrag0"), vorher);
            continue;
        }
        ASSERT_GT(record.size(), z.spalte);
        EXPECT_EQ(record[z.spalte].toStdU16String(), std::u16string(z.gespeichert));
    }
}

TEST_F(FeldRegelnSolarDialogeNutzerTest, JedeZahlWirdWieGezeigtBehaltenOderMitEinerMeldungAbgelehnt) {
    Tabellen(false);
    EXPECT_EQ(BoxTexte().front(), u"Please enter an integer between 0 and 50.");
}

TEST_F(FeldRegelnSolarDialogeNutzerTest, AufDeutschIstDasKommaEinDezimalzeichen) {
    Tabellen(true);
    EXPECT_EQ(BoxTexte().front(), u"Bitte geben Sie eine ganze Zahl zwischen 0 und 50 ein.");
}

// The feed temperatures of the solar-gains dialog come from the house, the orientation and
// the inclination from the collector: each field is read-only and takes no typing, and OK
// leaves the plant's and the collector's records as they were; after the next start the
// dialog shows the same.
void FeldRegelnSolarDialogeNutzerTest::NurLesend(bool deutsch) {
    Meier(deutsch);
    const CVRMString kollektor = ISolar::get(CVRMString(kMeierAnlage), ID_SolKollBez).GetStringVal();
    const auto datei = [&] {
        return std::vector<std::u16string>{Datei(kMeierAnlage, u"SolSollTemp"), Datei(kMeierAnlage, u"SolSollTempH"),
                                           Datei(kollektor, u"DatenKAusrichtung"),
                                           Datei(kollektor, u"DatenKNeigung")};
    };
    const auto vorher = datei();
    std::vector<QString> gezeigt;
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            std::size_t i = 0;
            for (int feld : {G::kIdWawaTemp, G::kIdHeizTemp, G::kIdAusrichtung, G::kIdNeigung}) {
                SCOPED_TRACE(feld);
                auto* edit = qobject_cast<QLineEdit*>(ui::child(&d, feld));
                ASSERT_NE(edit, nullptr);
                EXPECT_TRUE(edit->isVisible() && edit->isReadOnly());
                const QString text = edit->text();
                uitest::click(*edit, edit->rect().center());
                uitest::key(*edit, Qt::Key_A, Qt::ControlModifier);
                uitest::type(*edit, QStringLiteral("25"));
                uitest::key(*edit, Qt::Key_Backspace);
                EXPECT_EQ(edit->text(), text);
                if (lauf == 0) {
                    gezeigt.push_back(text);
                } else if (i < gezeigt.size()) {
                    EXPECT_EQ(text, gezeigt[i]);
                }
                ++i;
            }
            if (lauf == 0) uitest::saveArtifact(d, std::string("solar-gains-read-only") + (deutsch ? "-de" : "-en"));
            Druecke(d, ui::kIdOk);
        });
        Druecke(Seite(), CSolarPage::kIdGewinne);
        EXPECT_EQ(datei(), vorher);
        if (lauf == 0) Neustart();
    }
}

TEST_F(FeldRegelnSolarDialogeNutzerTest, NurLesendeFelderEnglisch) { NurLesend(false); }
TEST_F(FeldRegelnSolarDialogeNutzerTest, NurLesendeFelderDeutsch) { NurLesend(true); }

}  // namespace
