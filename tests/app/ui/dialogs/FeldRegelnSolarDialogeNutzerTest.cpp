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
#include "platform/ui/Words.h"
#include "tests/app/ui/FeldTabelle.h"
#include "tests/app/ui/NurLesend.h"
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
    // A collector of the user with the rows of the plant's library collector, each yield
    // stored with two decimals (the table shows one).
    CVRMString EigenerKollektor() {
        CVRMString name(u"Mein Kollektor");
        EXPECT_EQ(AddNeuesObjekt(10, name), 1);
        std::vector<SKollektorErtrag> records;
        ISolar::GetKollektorErtraege(ISolar::get(CVRMString(kMeierAnlage), ID_SolKollBez).GetStringVal(), records);
        CVRMStringArray texte;
        for (const SKollektorErtrag& r : records) {
            std::u16string t = QString::number(r.key).toStdU16String() + u"#";
            for (float e : r.ertraege) t += QString::number(e + 0.02, 'f', 2).toStdU16String() + u"#";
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
        CDlgKollDaten dlg(CVRMString(kMeierAnlage), kollektor, app->GetAktDokument(true), app->GetMainFrame());
        dlg.doModal();
    }

    void Tabellen(bool deutsch);
    void GewinnTabellen(bool deutsch);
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
    gewinne.neustart = [this] { NeustartUeberMenu(); };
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
        {G::kIdWawaVerlust, "2.5", kAbgelehnt},
        {G::kIdHeizVerlust, "4000000000", kAbgelehnt},  // once wrapped the feed temperature round
        {G::kIdHeizVerlust, "abc", kAbgelehnt},
        {G::kIdHeizVerlust, "0", 0},
        {G::kIdHeizVerlust, "50", 50},
        {G::kIdHeizVerlust, "-1", kAbgelehnt},
        {G::kIdHeizVerlust, "1.000", kAbgelehnt},  // a thousand, beyond the range
        {G::kIdErdVerlust, "1,5", kAbgelehnt},  // a whole number, never 15
        {G::kIdErdVerlust, "1e308", kAbgelehnt},
        {G::kIdErdVerlust, "0", 0},
        {G::kIdErdVerlust, "50", 50},
        {G::kIdErdVerlust, "51", kAbgelehnt},
        {G::kIdErdVerlust, "x", kAbgelehnt},
    }));

    // The collector data dialog: orientation -180 to 180 °, inclination 0 to 90 °.
    const CVRMString kollektor = EigenerKollektor();
    SFenster winkel;
    winkel.oeffne = [&](const std::function<void(QWidget&)>& zeile) { KollektorDialog(kollektor, zeile); };
    winkel.speichere = [](QWidget& d, bool) { Druecke(d, ui::kIdOk); };
    winkel.schliesse = [](QWidget& d) { Druecke(d, ui::kIdCancel); };
    winkel.neustart = [this] { NeustartUeberMenu(); };
    winkel.bild = std::string("fields-collector") + (deutsch ? "-de" : "-en");
    winkel.datei = [&](int feld) {
        return DateiZahl(kollektor, feld == K::kIdAusrichtung ? u"DatenKAusrichtung" : u"DatenKNeigung");
    };
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(winkel, {
        {K::kIdAusrichtung, "-45", -45},
        {K::kIdAusrichtung, "-180", -180},
        {K::kIdAusrichtung, "180", 180},
        {K::kIdAusrichtung, "181", kAbgelehnt},
        {K::kIdAusrichtung, "-181", kAbgelehnt},
        {K::kIdAusrichtung, "1e308", kAbgelehnt},
        {K::kIdAusrichtung, "abc", kAbgelehnt},
        {K::kIdAusrichtung, "12.5", kAbgelehnt},
        {K::kIdAusrichtung, "1.000", kAbgelehnt},
        {K::kIdNeigung, "30", 30},
        {K::kIdNeigung, "0", 0},
        {K::kIdNeigung, "90", 90},
        {K::kIdNeigung, "91", kAbgelehnt},
        {K::kIdNeigung, "-5", kAbgelehnt},
        {K::kIdNeigung, "-1", kAbgelehnt},
        {K::kIdNeigung, "4,5", kAbgelehnt},  // a whole number, never 45
        {K::kIdNeigung, "x", kAbgelehnt},
        {K::kIdNeigung, "1e308", kAbgelehnt},
    }));

    // Its yield table: a whole mean temperature of 1 to 200 °C, yields of 0 to 500 kWh/m²
    // with one decimal. A refused cell keeps the table in editing with one box, the cell
    // shows what it held, and nothing reaches the file; a kept one is stored as the cell
    // shows it, and every cell nobody typed into keeps its stored text (two decimals, shown
    // rounded to one).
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
        {1, 1, "0", u"0"},
        {1, 1, "1e308", nullptr},
        {1, 0, "25", u"25"},
        {1, 0, "201", nullptr},
        {1, 0, "0", nullptr},
        {1, 0, "2,5", nullptr},
        {1, 0, "abc", nullptr},
        {1, 0, "1", u"1"},
        {1, 0, "1e308", nullptr},
    };
    // The stored records as numbers, cell by cell.
    const auto saetze = [&] {
        std::vector<std::vector<double>> werte;
        for (int n = 0; n < 3; ++n) {
            werte.emplace_back();
            const QString satz = QString::fromStdU16String(Datei(kollektor, u"KollErtrag" + QString::number(n).toStdU16String()));
            for (const QString& zahl : satz.split(u'#', Qt::SkipEmptyParts)) werte.back().push_back(zahl.toDouble());
        }
        return werte;
    };
    const QString erster = QString::fromStdU16String(Datei(kollektor, u"KollErtrag0"));
    ASSERT_EQ(erster.split(u'#').value(2).split(u'.').value(1).size(), 2) << "stored with two decimals";
    std::vector<std::u16string> tabelle;
    const auto lies = [&](CDlgKollDaten& d) {
        std::vector<std::u16string> texte;
        for (int zeile = 1; zeile < 4; ++zeile)
            for (int spalte = 0; spalte < K::kSpalten; ++spalte) texte.push_back(d.Grid()->GetItemText(zeile, spalte));
        return texte;
    };
    for (const SZelle& z : zellen) {
        SCOPED_TRACE(z.getippt);
        const std::vector<std::vector<double>> saetzeVorher = saetze();
        const std::u16string vorher = Datei(kollektor, u"KollErtrag0");
        const std::size_t boxen = feldtabelle::Boxen();
        if (!z.gespeichert) uitest::dialogs().expectMessageBox(platform::id::OK);
        KollektorDialog(kollektor, [&](QWidget& w) {
            auto& d = static_cast<CDlgKollDaten&>(w);
            Druecke(d, K::kIdAendern);
            ASSERT_TRUE(d.IstEditierbar());
            const std::u16string gezeigt = d.Grid()->GetItemText(z.zeile, z.spalte);
            Zelle(*d.Grid(), z.zeile, z.spalte, QString::fromUtf8(z.getippt));
            Druecke(d, K::kIdSpeichern);
            EXPECT_EQ(d.IstEditierbar(), z.gespeichert == nullptr);
            if (!z.gespeichert)
                EXPECT_EQ(d.Grid()->GetItemText(z.zeile, z.spalte), gezeigt) << "shown again";
            if (!z.gespeichert) Druecke(d, K::kIdAbbrechen);
            if (z.gespeichert) tabelle = lies(d);
        });
        ASSERT_EQ(feldtabelle::Boxen(), boxen + (z.gespeichert ? 0 : 1));
        const QStringList record = QString::fromStdU16String(Datei(kollektor, u"KollErtrag0")).split(u'#');
        if (!z.gespeichert) {
            EXPECT_EQ(Datei(kollektor, u"KollErtrag0"), vorher);
            continue;
        }
        ASSERT_GT(record.size(), z.spalte);
        EXPECT_EQ(record[z.spalte].toStdU16String(), std::u16string(z.gespeichert));
        std::vector<std::vector<double>> erwartet = saetzeVorher;
        erwartet[0].at(static_cast<size_t>(z.spalte)) = record[z.spalte].toDouble();
        EXPECT_EQ(saetze(), erwartet) << "only the cell typed into is written";
    }
    // The next day the table shows what was kept.
    NeustartUeberMenu();
    KollektorDialog(kollektor, [&](QWidget& w) { EXPECT_EQ(lies(static_cast<CDlgKollDaten&>(w)), tabelle); });
}

// The three gain tables of the solar-gains dialog: a typed cell is kept as the table shows
// it, or refused with one box naming its range, the cell back at what it showed and nothing
// written; a table's Save writes the months typed into and leaves every other month as the
// file held it (28.02 kWh/m² shown rounded as 28.0, a month without a record shown "n/a").
// What was kept is shown again after the program started anew.
void FeldRegelnSolarDialogeNutzerTest::GewinnTabellen(bool deutsch) {
    Meier(deutsch);
    NeustartMitDatei(
        {{kMeierAnlage, u"SolarGewinnW5", u"55.00#28.02#"}, {kMeierAnlage, u"SolarGewinnE0", u""}});
    ASSERT_NE(dokument, nullptr);
    struct SZelle {
        int art, zeile, spalte;
        const char* getippt;
        // The month's record in the file then ({temperature, gain}; a temperature of 0: the
        // feed temperature the dialog shows); none: refused.
        std::optional<std::array<double, 2>> gespeichert;
    };
    const std::optional<std::array<double, 2>> kNein;
    const SZelle zellen[] = {
        {1, 1, 1, "23,5", std::array{0.0, 23.5}},
        {1, 1, 1, "abc", kNein},
        {1, 1, 1, "12abc", kNein},
        {1, 1, 1, "", kNein},
        {1, 1, 1, "1.000", kNein},
        {1, 1, 1, "99999999", kNein},
        {1, 1, 1, "23,55", kNein},
        {1, 1, 1, "-1", kNein},
        {2, 2, 1, "500", std::array{0.0, 500.0}},
        {2, 2, 1, "500.1", kNein},
        {2, 3, 1, "0", std::array{0.0, 0.0}},
        {3, 6, 1, "0", kNein},
        {3, 6, 1, "151", kNein},
        {3, 6, 1, "12,5", kNein},
        {3, 6, 1, "40", std::array{40.0, -1.0}},  // -1: the gain as it was
        {3, 6, 1, "abc", kNein},
        {3, 6, 1, "1e308", kNein},
        {3, 6, 1, "1", std::array{1.0, -1.0}},
        {3, 6, 1, "150", std::array{150.0, -1.0}},
        {3, 6, 2, "1,5", std::array{150.0, 1.5}},
        {1, 2, 1, "1e308", kNein},
    };
    const auto monat = [this](int art, int zeile) {
        const char16_t* kind = art == 1   ? u"SolarGewinnW"
                               : art == 2 ? u"SolarGewinnH"
                                          : u"SolarGewinnE";
        return Datei(kMeierAnlage, kind + QString::number(zeile - 1).toStdU16String());
    };
    const auto zahl = [](const QString& t) { return QString(t).replace(u',', u'.').toDouble(); };
    std::map<std::array<int, 3>, QString> gezeigt;
    for (const SZelle& z : zellen) {
        SCOPED_TRACE(testing::Message()
                     << z.art << " " << z.zeile << "/" << z.spalte << " \"" << z.getippt << "\"");
        const std::vector<std::u16string> vorher = DateiGewinne();
        const std::u16string monatVorher = monat(z.art, z.zeile);
        const std::size_t boxen = feldtabelle::Boxen();
        QString textVorher, textNachher, feedTemp;
        bool editierbar = false;
        uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
            auto& d = static_cast<G&>(dlg);
            CGridCtrl& grid = *d.Grid(z.art);
            textVorher = QString::fromStdU16String(grid.GetItemText(z.zeile, z.spalte));
            if (const auto it = gezeigt.find({z.art, z.zeile, z.spalte}); it != gezeigt.end())
                EXPECT_EQ(textVorher, it->second) << "shown again";
            feedTemp = feldtabelle::Text(d, z.art == 1 ? G::kIdWawaTemp : G::kIdHeizTemp);
            Druecke(d, G::kIdAendern[z.art - 1]);
            Zelle(grid, z.zeile, z.spalte, QString::fromUtf8(z.getippt));
            if (!z.gespeichert) uitest::dialogs().expectMessageBox(platform::id::OK);
            Druecke(d, G::kIdSpeichern[z.art - 1]);
            editierbar = d.IstEditierbar(z.art);
            textNachher = QString::fromStdU16String(grid.GetItemText(z.zeile, z.spalte));
            if (editierbar) Druecke(d, G::kIdAbbrechen[z.art - 1]);
            Druecke(d, ui::kIdOk);
            if (d.isVisible()) Druecke(d, ui::kIdCancel);
        });
        Druecke(Seite(), CSolarPage::kIdGewinne);
        ASSERT_EQ(feldtabelle::Boxen(), boxen + (z.gespeichert ? 0 : 1));
        std::vector<std::u16string> erwartet = vorher;
        const std::size_t index = static_cast<std::size_t>((z.art - 1) * 12 + z.zeile - 1);
        if (!z.gespeichert) {
            EXPECT_TRUE(editierbar) << "the table stays in editing";
            EXPECT_EQ(textNachher, textVorher) << "the cell shows what it held";
            EXPECT_EQ(DateiGewinne(), vorher) << "nothing reached the file";
            continue;
        }
        EXPECT_FALSE(editierbar);
        const QStringList teile = QString::fromStdU16String(monat(z.art, z.zeile)).split(u'#');
        ASSERT_GE(teile.size(), 2);
        const QStringList alt = QString::fromStdU16String(monatVorher).split(u'#');
        const double temp = (*z.gespeichert)[0] == 0 ? zahl(feedTemp) : (*z.gespeichert)[0];
        const double gewinn =
            (*z.gespeichert)[1] < 0 ? alt.value(1).toDouble() : (*z.gespeichert)[1];
        EXPECT_DOUBLE_EQ(teile[0].toDouble(), temp);
        EXPECT_NEAR(teile[1].toDouble(), gewinn, 1e-6);
        EXPECT_NEAR(zahl(textNachher), z.spalte == 1 && z.art == 3 ? temp : gewinn, 1e-6)
            << "kept as shown";
        gezeigt[{z.art, z.zeile, z.spalte}] = textNachher;
        erwartet[index] = monat(z.art, z.zeile);
        EXPECT_EQ(DateiGewinne(), erwartet) << "only the month typed into is written";
    }
    EXPECT_EQ(Datei(kMeierAnlage, u"SolarGewinnW5"), u"55.00#28.02#");
    EXPECT_EQ(Datei(kMeierAnlage, u"SolarGewinnE0"), u"");

    // The next day: the program started again, the project opened, the dialog shows what
    // was kept; its OK with nothing changed writes nothing.
    const std::vector<std::u16string> datei = DateiGewinne();
    Neustart();
    uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
        auto& d = static_cast<G&>(dlg);
        for (const auto& [zelle, text] : gezeigt)
            EXPECT_EQ(QString::fromStdU16String(d.Grid(zelle[0])->GetItemText(zelle[1], zelle[2])),
                      text);
        EXPECT_EQ(QString::fromStdU16String(d.Grid(3)->GetItemText(1, 1)),
                  QString::fromStdU16String(ui::languageText(3456)));
        Druecke(d, ui::kIdOk);
    });
    Druecke(Seite(), CSolarPage::kIdGewinne);
    EXPECT_EQ(DateiGewinne(), datei);
}

TEST_F(FeldRegelnSolarDialogeNutzerTest, GewinnTabellenEnglisch) {
    GewinnTabellen(false);
    EXPECT_EQ(BoxTexte().at(0),
              u"Please enter a number between 0 and 500.\r\nDecimal places: at most 1.");
}

TEST_F(FeldRegelnSolarDialogeNutzerTest, GewinnTabellenDeutsch) {
    GewinnTabellen(true);
    EXPECT_EQ(
        BoxTexte().at(0),
        u"Bitte geben Sie eine Zahl zwischen 0 und 500 ein.\r\nNachkommastellen: höchstens 1.");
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
// the inclination from the collector: each field takes no typing and looks read-only, and OK
// leaves the plant's and the collector's records as they were; after the next start and
// File > Open the dialog shows the same.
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
            if (lauf == 0) uitest::saveArtifact(d, std::string("solar-gains-read-only") + (deutsch ? "-de" : "-en"));
            std::size_t i = 0;
            for (int feld : {G::kIdWawaTemp, G::kIdHeizTemp, G::kIdAusrichtung, G::kIdNeigung}) {
                const QString text = feldtabelle::Text(d, feld);
                nurlesend::PruefeFeld(d, feld);
                if (lauf == 0) {
                    gezeigt.push_back(text);
                } else if (i < gezeigt.size()) {
                    EXPECT_EQ(text, gezeigt[i]) << feld;
                }
                ++i;
            }
            Druecke(d, ui::kIdOk);
        });
        Druecke(Seite(), CSolarPage::kIdGewinne);
        EXPECT_EQ(datei(), vorher);
        if (lauf == 0) NeustartUeberMenu();
    }
}

TEST_F(FeldRegelnSolarDialogeNutzerTest, NurLesendeFelderEnglisch) { NurLesend(false); }
TEST_F(FeldRegelnSolarDialogeNutzerTest, NurLesendeFelderDeutsch) { NurLesend(true); }

}  // namespace
