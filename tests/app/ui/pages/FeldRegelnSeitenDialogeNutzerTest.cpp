// The dialogs a data page opens, as a user types numbers into them: the source
// temperatures of a heat source (from its first page) and the estimate of the heat load
// (from the house page). Each value is kept exactly as the field shows it or refused at once
// with one box, the field back at what it showed; the user database file holds what was
// kept. In English and in German.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/frame/MainFrame.h"
#include "dialogs/DlgHeizlast.h"
#include "dialogs/KelvoView1.h"
#include "dialogs/DlgQTemp.h"
#include "pages/EingabeSeite.h"
#include "pages/HausPage.h"
#include "tests/app/ui/FeldTabelle.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"

namespace {

using feldtabelle::kAbgelehnt;
using feldtabelle::ListenZahl;
using feldtabelle::PruefeTabelle;
using feldtabelle::SFenster;
using feldtabelle::SZeile;
using platform::id::NO;
using platform::id::YES;

class FeldRegelnSeitenDialogeNutzerTest : public quellentest::QuellenSeitenFixture {
  protected:
    void QuellTemperaturen(bool deutsch);
    // The first page of the project's heat source, shown through the project window's button
    // when the sheet does not hold it yet.
    CWQ1Page& QuellSeite1() {
        QWidget* seite = dokument->GetSeite(CKelvoDoc::kWQ1Seite);
        if (!seite || !seite->isVisible()) {
            auto* view = dynamic_cast<CKelvoView1*>(Frame().Arbeitsflaeche()->currentSubWindow()->widget());
            EXPECT_NE(view, nullptr);
            auto& knopf = Element<QWidget>(*view, CKelvoView1::kIdcQuellDaten);
            uitest::click(knopf, knopf.rect().center());
            uitest::processEvents();
        }
        return Seite1();
    }
    void Heizlast(bool deutsch);
};

int MonatDesFeldes(int feld) {
    for (int m = 0; m < 12; ++m)
        if (CDlgQTemp::kIdMonat[m] == feld) return m;
    return -1;
}

// The source temperatures of a new project's heat source, given by the user: -30 to 50 °C
// with one decimal. OK asks whether to save (Yes); Cancel after a refusal asks as well (No).
void FeldRegelnSeitenDialogeNutzerTest::QuellTemperaturen(bool deutsch) {
    NeuesProjekt(QStringLiteral("Kruse"), deutsch);
    dokument->GibNeuemProjektErsteWQuelle();
    Druecke(QuellSeite1(), CWQ1Page::kIdUserTemps);
    Druecke(QuellSeite1(), CEingabeSeite::kIdSpeichern);
    const CVRMString quelle = Quelle();
    const CVRMString projekt = dokument->GetPathName();
    SFenster w;
    w.oeffne = [&](const std::function<void(QWidget&)>& zeile) {
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            zeile(d);
            if (d.isVisible()) uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5});
        });
        Druecke(QuellSeite1(), CWQ1Page::kIdTemperaturen);
    };
    w.neustart = [this, projekt] {
        Neustart();
        dokument = &OeffneUeberMenu(projekt);
    };
    w.speichere = [](QWidget& d, bool behalten) {
        if (behalten) uitest::dialogs().expectMessageBox(YES);
        uitest::click(*ui::child(&d, ui::kIdOk), {5, 5});
    };
    w.schliesse = [](QWidget& d) {
        uitest::dialogs().expectMessageBox(NO);
        uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5});
    };
    w.datei = [&](int feld) { return ListenZahl(Wert(quelle, u"QuellenTemps"), MonatDesFeldes(feld)); };
    w.fragenBeimSpeichern = 1;
    w.bild = std::string("fields-source-temperatures") + (deutsch ? "-de" : "-en");
    const int* monat = CDlgQTemp::kIdMonat;
    const std::vector<SZeile> zeilen = {
        {monat[0], "3.5", 3.5},
        {monat[0], "-30", -30},
        {monat[0], "50", 50},
        {monat[0], "50.1", kAbgelehnt},
        {monat[0], "-30.5", kAbgelehnt},
        {monat[0], "abc", kAbgelehnt},
        {monat[0], "1e308", kAbgelehnt},
        {monat[11], "-2,5", -2.5},
        {monat[11], "12,75", 12.7},  // the comma is a point, cut to the field's one decimal
        {monat[5], "60", kAbgelehnt},
    };
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(w, zeilen));
}

TEST_F(FeldRegelnSeitenDialogeNutzerTest, QuelltemperaturenWieGezeigtOderAbgelehnt) {
    QuellTemperaturen(false);
    // One box per refused value, naming the range and the decimals.
    const auto boxen = BoxTexte();
    EXPECT_EQ(std::count(boxen.begin(), boxen.end(),
                         u"Please enter a number between -30 and 50.\r\nDecimal places: at most 1."),
              5);
}

TEST_F(FeldRegelnSeitenDialogeNutzerTest, QuelltemperaturenAufDeutsch) {
    QuellTemperaturen(true);
    const auto boxen = BoxTexte();
    EXPECT_EQ(std::count(boxen.begin(), boxen.end(),
                         u"Bitte geben Sie eine Zahl zwischen -30 und 50 ein.\r\nNachkommastellen: höchstens 1."),
              5);
}

// The estimate of the heat load of a new project's house: area and specific heat load give
// the house page's heat load (kept with the page's Save), the former oil consumption is the
// project's. The house page presets 150 m² and 50 W/m² each time.
void FeldRegelnSeitenDialogeNutzerTest::Heizlast(bool deutsch) {
    NeuesProjekt(QStringLiteral("Meier"), deutsch);
    const CVRMString hausSatz = dokument->Haus().getConsumerName();
    const CVRMString projekt = dokument->GetPathName();
    const auto fenster = [&](bool verbrauch) {
        SFenster w;
        w.oeffne = [this, verbrauch](const std::function<void(QWidget&)>& zeile) {
            uitest::dialogs().expectDialog({}, [&](QDialog& d) {
                if (verbrauch) Druecke(d, CDlgHeizlast::kIdMethode2);
                zeile(d);
                if (d.isVisible()) uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5});
            });
            CHausPage& haus = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
            Druecke(haus, CHausPage::kIdRegeln);
            Druecke(haus, CEingabeSeite::kIdSpeichern);
        };
        w.neustart = [this, projekt] {
            Neustart();
            dokument = &OeffneUeberMenu(projekt);
        };
        w.speichere = [](QWidget& d, bool) { uitest::click(*ui::child(&d, ui::kIdOk), {5, 5}); };
        w.schliesse = [](QWidget& d) { uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5}); };
        return w;
    };
    // The house's heat load in kW over the preset of the other field.
    const auto heizlast = [&](double andere) -> std::optional<double> {
        const std::optional<double> kw = feldtabelle::Zahl(Wert(hausSatz, u"NormwaermeBedarf"));
        if (!kw) return std::nullopt;
        return *kw * 1000.0 / andere;
    };
    SFenster flaeche = fenster(false);
    flaeche.datei = [&](int) { return heizlast(50); };
    flaeche.zeigtGespeichertes = false;
    flaeche.bild = std::string("fields-heating-load") + (deutsch ? "-de" : "-en");
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(flaeche, {
        {CDlgHeizlast::kIdFlaeche, "200", 200},   // 10.0 kW
        {CDlgHeizlast::kIdFlaeche, "20000", 20000},
        {CDlgHeizlast::kIdFlaeche, "20001", kAbgelehnt},
        {CDlgHeizlast::kIdFlaeche, "-150", kAbgelehnt},
        {CDlgHeizlast::kIdFlaeche, "abc", kAbgelehnt},
        {CDlgHeizlast::kIdFlaeche, "1.240", 1240},  // a German thousand: the field shows 1240
        {CDlgHeizlast::kIdFlaeche, "1e308", kAbgelehnt},
    }));
    SFenster spez = fenster(false);
    spez.datei = [&](int) { return heizlast(150); };
    spez.zeigtGespeichertes = false;
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(spez, {
        {CDlgHeizlast::kIdSpezLast, "60", 60},  // 9.0 kW
        {CDlgHeizlast::kIdSpezLast, "500", 500},
        {CDlgHeizlast::kIdSpezLast, "501", kAbgelehnt},
        {CDlgHeizlast::kIdSpezLast, "4,0", kAbgelehnt},  // a whole number, never 40
    }));
    SFenster oel = fenster(true);
    oel.datei = [&](int) { return feldtabelle::Zahl(Wert(projekt, u"VOV")); };
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(oel, {
        {CDlgHeizlast::kIdOel, "3000", 3000},
        {CDlgHeizlast::kIdOel, "2.500", 2500},
        {CDlgHeizlast::kIdOel, "1000000", 1000000},
        {CDlgHeizlast::kIdOel, "1000001", kAbgelehnt},
        {CDlgHeizlast::kIdOel, "-1", kAbgelehnt},
    }));
}

TEST_F(FeldRegelnSeitenDialogeNutzerTest, HeizlastschaetzungWieGezeigtOderAbgelehnt) {
    Heizlast(false);
    EXPECT_EQ(BoxTexte().front(), u"Please enter an integer between 0 and 20000.");
}

TEST_F(FeldRegelnSeitenDialogeNutzerTest, HeizlastschaetzungAufDeutsch) {
    Heizlast(true);
    EXPECT_EQ(BoxTexte().front(), u"Bitte geben Sie eine ganze Zahl zwischen 0 und 20000 ein.");
}

}  // namespace
