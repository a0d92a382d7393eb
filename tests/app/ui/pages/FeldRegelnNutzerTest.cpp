// Every number a user types into a data page is kept exactly as the field shows it, or
// refused at once with one box naming its range, the field back at its former value: one
// table per window over its fields, in English and in German, typed into the shown fields
// of the real program, saved with the page's Save button and read back from the user
// database file; each kept value is shown again after the program was started anew and the
// project opened through File > Open.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>
#include <map>
#include <optional>

#include "app/doc/AuswertDlgLogik.h"
#include "app/frame/LeftBarBkgnd.h"
#include "app/frame/MainFrame.h"
#include "controls/buttons/ShadeButtonST.h"
#include "controls/grid/GridCtrl.h"
#include "core/value/FeldRegeln.h"
#include "model/source/FSMdaten.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "platform/format/Format.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Words.h"
#include "dialogs/KelvoView1.h"
#include "dialogs/KlimaDlg2.h"
#include "pages/HausPage.h"
#include "pages/ProjektPage.h"
#include "pages/SolarPage.h"
#include "pages/TarifPage.h"
#include "pages/WP2Page.h"
#include "pages/WQ1Page.h"
#include "pages/WP1Page.h"
#include "pages/WQ2Page.h"
#include "pages/WW2Page.h"
#include "pages/WWPage.h"
#include "tests/app/ui/FeldTabelle.h"
#include "tests/app/ui/dialogs/StandortFenster.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"
#include "tests/app/ui/pages/SolarFixture.h"
#include "tests/app/ui/pages/WPSeitenFixture.h"

namespace {

using platform::id::OK;

// One row: what is typed into a field, and what the file then holds under the field's key
// (none: refused with one box, the field shows its former value, the file is unchanged).
struct SZeile {
    int feld;
    const char* getippt;
    const char16_t* key;
    std::optional<double> gespeichert;
};

constexpr std::nullopt_t kAbgelehnt = std::nullopt;

// The box of a refused number with decimals, in the program's language: the language
// table's text with the range and the decimals.
std::u16string BereichsBox(bool deutsch, const char16_t* min, const char16_t* max, const char16_t* stellen) {
    const std::u16string text =
        platform::format(ui::languageText(ui::ddxtext::kNumberRangeDecimals), min, max, stellen);
    EXPECT_NE(text.find(deutsch ? u"Nachkommastellen" : u"Decimal places"), std::u16string::npos);
    return text;
}

class FeldRegelnNutzerTest : public quellentest::QuellenSeitenFixture {
  protected:
    // The rows as a field table of a page: the page shown afresh for each row by `seite`,
    // saved with its Save, the file's entry of the row's key in `satz` read back; each kept
    // row is shown again after the program was ended and started again with `neustart`.
    void PruefeSeite(const std::function<QWidget&()>& seite, const CVRMString& satz,
                     const std::function<void()>& neustart, const std::vector<SZeile>& zeilen) {
        std::map<int, std::u16string> keys;
        std::vector<feldtabelle::SZeile> tabelle;
        for (const SZeile& z : zeilen) {
            keys[z.feld] = z.key;
            tabelle.push_back({z.feld, z.getippt, z.gespeichert});
        }
        feldtabelle::SFenster w;
        w.oeffne = [seite](const std::function<void(QWidget&)>& zeile) { zeile(seite()); };
        w.speichere = [](QWidget& s, bool) { Druecke(s, CEingabeSeite::kIdSpeichern); };
        w.datei = [this, satz, keys](int feld) { return feldtabelle::Zahl(Eintrag(satz, keys.at(feld))); };
        w.neustart = neustart;
        feldtabelle::PruefeTabelle(w, tabelle);
    }
    // The next start of the program, the project opened through File > Open.
    std::function<void()> NeustartMit(const CVRMString& projekt) {
        return [this, projekt] {
            Neustart();
            dokument = &OeffneUeberMenu(projekt);
        };
    }
    // A page of the project's heat source, shown through the project window's button when
    // the sheet does not hold it yet.
    template <class T>
    T& QuellSeite(int kind) {
        if (!dokument->GetSeite(kind) || !dokument->GetSeite(kind)->isVisible()) {
            auto* view = dynamic_cast<CKelvoView1*>(Frame().Arbeitsflaeche()->currentSubWindow()->widget());
            EXPECT_NE(view, nullptr);
            auto& knopf = Element<QWidget>(*view, CKelvoView1::kIdcQuellDaten);
            uitest::click(knopf, knopf.rect().center());
            uitest::processEvents();
        }
        Sheet().setActivePage(Sheet().indexOf(dokument->GetSeite(kind)));
        uitest::processEvents();
        auto* seite = dynamic_cast<T*>(dokument->GetSeite(kind));
        EXPECT_TRUE(seite && seite->isVisible());
        return *seite;
    }
    CHausPage& Haus() { return Zeige<CHausPage>(CKelvoDoc::kHausSeite); }
    // File > New project with the first source a design gives it, the source's pages shown
    // through the project window's button; the second page.
    CWQ2Page& NeueQuelle(bool deutsch) {
        NeuesProjekt(QStringLiteral("Kruse"), deutsch);
        dokument->GibNeuemProjektErsteWQuelle();
        return QuellSeite<CWQ2Page>(CKelvoDoc::kWQ2Seite);
    }
    // File > New tariff in the master-data sheet.
    CTarifPage& NeuerTarif(bool deutsch) {
        Starte(deutsch);
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            uitest::type(*ui::child(&d, 1033), QStringLiteral("Mein Tarif"));
            uitest::click(*ui::child(&d, 1), {5, 5});
        });
        Befehl(32833)->trigger();
        uitest::processEvents();
        auto* seite = dynamic_cast<CTarifPage*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kTarif));
        EXPECT_TRUE(seite && seite->isVisible());
        return *seite;
    }
    CTarifPage& Tarif() {
        auto* seite = dynamic_cast<CTarifPage*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kTarif));
        EXPECT_TRUE(seite && seite->isVisible());
        return *seite;
    }
    // Master data > Tariffs, the tariff chosen in the page's list.
    void OeffneTarif(const CVRMString& name) {
        Befehl(32835)->trigger();
        uitest::processEvents();
        QComboBox& auswahl = Element<QComboBox>(Tarif(), CTarifPage::kIdAuswahl);
        const int eintrag = auswahl.findText(QString::fromStdU16String(name));
        ASSERT_GE(eintrag, 0);
        auswahl.setCurrentIndex(eintrag);
        emit auswahl.activated(eintrag);
        uitest::processEvents();
        ASSERT_EQ(Tarif().TarifName(), name);
    }
    void Speichere(QWidget& seite) { Druecke(seite, CEingabeSeite::kIdSpeichern); }

    void HausTabelle(bool deutsch);
    void AbsorberTabelle(bool deutsch);
    void TarifTabelle(bool deutsch);
    void QuellTabelle(bool deutsch);
    void AbtauTabelle(bool deutsch);
    void ProjektTabelle(bool deutsch);
    void VerlusteTabelle(bool deutsch);
    void BivalenzTabelle(bool deutsch);
    void ArtTabelle(bool deutsch, int art, const std::vector<SZeile>& zeilen);
    void WarmwasserTabelle(bool deutsch);
};

// The house page, each field with its ends, beyond them, negative, letters, "1e308" and
// the other language's separator; the floor-heating exponent 0 is refused where it is
// typed. In German the decimal comma is a number and the box speaks German.
void FeldRegelnNutzerTest::HausTabelle(bool deutsch) {
    using H = CHausPage;
    NeuesProjekt(QStringLiteral("Meier"), deutsch);
    const CVRMString satz = dokument->Haus().getConsumerName();
    const std::vector<SZeile> zeilen = {
        {H::kIdHeizlast, "9.5", u"NormwaermeBedarf", 9.5},
        {H::kIdHeizlast, "23,55", u"NormwaermeBedarf", 23.5},  // the comma a point, cut to one decimal
        {H::kIdHeizlast, "0", u"NormwaermeBedarf", 0.0},
        {H::kIdHeizlast, "10000", u"NormwaermeBedarf", 10000.0},
        {H::kIdHeizlast, "10001", u"NormwaermeBedarf", kAbgelehnt},
        {H::kIdHeizlast, "-1", u"NormwaermeBedarf", kAbgelehnt},
        {H::kIdHeizlast, "abc", u"NormwaermeBedarf", kAbgelehnt},
        {H::kIdHeizlast, "1e308", u"NormwaermeBedarf", kAbgelehnt},
        {H::kIdHeizlast, "1.000", u"NormwaermeBedarf", 1.0},  // the field takes one decimal: "1.0"
        {H::kIdExponent[0], "0", u"ExponentFB", kAbgelehnt},  // the calculation cannot use it
        {H::kIdExponent[0], "0.5", u"ExponentFB", 0.5},
        {H::kIdExponent[0], "2", u"ExponentFB", 2.0},
        {H::kIdExponent[0], "2.1", u"ExponentFB", kAbgelehnt},
        {H::kIdExponent[0], "1,3", u"ExponentFB", 1.3},
        {H::kIdExponent[1], "-1.1", u"ExponentRA", kAbgelehnt},
        {H::kIdExponent[1], "1.25", u"ExponentRA", 1.2},  // the field takes one decimal
        {H::kIdExponent[2], "0.4", u"ExponentWH", kAbgelehnt},
        {H::kIdVorlauf, "50", u"HeizVorlauf", 50.0},
        {H::kIdVorlauf, "90.1", u"HeizVorlauf", kAbgelehnt},
        {H::kIdVorlauf, "19.9", u"HeizVorlauf", kAbgelehnt},
        {H::kIdRuecklauf, "10", u"HeizRuecklauf", 10.0},
        {H::kIdRuecklauf, "9.9", u"HeizRuecklauf", kAbgelehnt},
        {H::kIdRuecklauf, "80.1", u"HeizRuecklauf", kAbgelehnt},
        {H::kIdNAT, "-50", u"NAT", -50.0},
        {H::kIdNAT, "-12,5", u"NAT", -12.5},
        {H::kIdNAT, "-50.1", u"NAT", kAbgelehnt},
        {H::kIdNAT, "20.1", u"NAT", kAbgelehnt},
        {H::kIdNAT, "abc", u"NAT", kAbgelehnt},
        {H::kIdDeckung[0], "101", u"DeckungFB", kAbgelehnt},
        {H::kIdDeckung[0], "-1", u"DeckungFB", kAbgelehnt},
        {H::kIdDeckung[0], "10.0", u"DeckungFB", kAbgelehnt},  // a whole number, never 100
        {H::kIdGrenzTemp, "30", u"HeizGrenzTemp", 30.0},
        {H::kIdGrenzTemp, "1,5", u"HeizGrenzTemp", kAbgelehnt},  // never 15 °C
        {H::kIdGrenzTemp, "1.5", u"HeizGrenzTemp", kAbgelehnt},
        {H::kIdGrenzTemp, "31", u"HeizGrenzTemp", kAbgelehnt},
        {H::kIdGrenzTemp, "-1", u"HeizGrenzTemp", kAbgelehnt},
        {H::kIdRaumTemp, "9", u"MittlRaumTemp", kAbgelehnt},
        {H::kIdRaumTemp, "31", u"MittlRaumTemp", kAbgelehnt},
        {H::kIdRaumTemp, "10", u"MittlRaumTemp", 10.0},
        {H::kIdRaumTemp, "20,5", u"MittlRaumTemp", kAbgelehnt},
        {H::kIdGewinnIntern, "3500", u"GewinnIntern", 3500.0},
        {H::kIdGewinnIntern, "1.500", u"GewinnIntern", 1500.0},  // a group of thousands
        {H::kIdGewinnIntern, "2,500", u"GewinnIntern", 2500.0},
        {H::kIdGewinnIntern, "23,55", u"GewinnIntern", kAbgelehnt},
        {H::kIdGewinnIntern, "-5", u"GewinnIntern", kAbgelehnt},
        {H::kIdGewinnIntern, "99999999", u"GewinnIntern", kAbgelehnt},
        {H::kIdGewinnSolar, "10000000", u"GewinnSolar", 10000000.0},
        {H::kIdGewinnSolar, "10000001", u"GewinnSolar", kAbgelehnt},
        {H::kIdGewinnSolar, "1e308", u"GewinnSolar", kAbgelehnt},
        {H::kIdGewinnSolar, "0", u"GewinnSolar", 0.0},
    };
    ASSERT_NO_FATAL_FAILURE(PruefeSeite([this]() -> QWidget& { return Haus(); }, satz,
                                        NeustartMit(dokument->GetPathName()), zeilen));
    // The exponent's refusal names its range in the program's language.
    CHausPage& seite = Haus();
    const std::size_t boxen = BoxTexte().size();
    Tippe(seite, H::kIdExponent[0], QStringLiteral("0"));
    uitest::dialogs().expectMessageBox(OK);
    Speichere(seite);
    ASSERT_EQ(BoxTexte().size(), boxen + 1);
    EXPECT_EQ(BoxTexte().back(), BereichsBox(deutsch, u"0.5", u"2", u"1"));
    EXPECT_EQ(Text(seite, H::kIdExponent[0]), QStringLiteral("1.3"));
}

TEST_F(FeldRegelnNutzerTest, HausSeiteEnglisch) { HausTabelle(false); }
TEST_F(FeldRegelnNutzerTest, HausSeiteDeutsch) { HausTabelle(true); }

// The year results after a refused and a kept exponent on the sample's house (a copy in the
// user database, with the "conf" switch): the exponent 0 never reaches the evaluation, which
// then opens without a box and shows its annual factor as a number.
TEST_F(FeldRegelnNutzerTest, JahresergebnisNachDenEingaben) {
    BeispielConf(u"ground probe monovalent");
    CHausPage& seite = Haus();
    const CVRMString satz = dokument->Haus().getConsumerName();
    ASSERT_NO_FATAL_FAILURE(PruefeSeite([&seite]() -> QWidget& { return seite; }, satz, {}, {
        {CHausPage::kIdExponent[0], "0", u"ExponentFB", kAbgelehnt},
        {CHausPage::kIdExponent[0], "1,2", u"ExponentFB", 1.2},
    }));
    Druecke(seite, CEingabeSeite::kIdSchliessen);
    const std::size_t boxen = BoxTexte().size();
    QString faktor;
    uitest::dialogs().expectDialog(u"Evaluation - " + dokument->GetPathName(), [&](QDialog& dlg) {
        auto* feld = qobject_cast<QLineEdit*>(ui::child(&dlg, CAuswertDlgLogik::kIdJaz));
        ASSERT_NE(feld, nullptr);
        faktor = feld->text();
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    CShadeButtonST* knopf = Frame().LeftBar()->Knopf(6);  // "Annual evaluation"
    Frame().Router().idle().runNow();
    ASSERT_TRUE(knopf->isEnabled());
    uitest::click(*knopf, {10, 10});
    uitest::processEvents();
    EXPECT_EQ(BoxTexte().size(), boxen);
    bool zahl = false;
    const double wert = faktor.toDouble(&zahl);
    EXPECT_TRUE(zahl) << faktor.toStdString();
    EXPECT_GT(wert, 1.0);
    EXPECT_LT(wert, 10.0);
}

// A heating limit at which the location has no month cold enough to heat (0 or 1 °C at
// Freiburg) is refused on Save with one box, not one for every month the evaluation asks.
TEST_F(FeldRegelnNutzerTest, HeizgrenzeOhneHeizmonatEineBox) {
    NeuesProjekt(QStringLiteral("Meier"));
    CHausPage& seite = Haus();
    uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
        standortfenster::waehle(dlg, CKlimaDlg2::kIdLand, QStringLiteral("Germany"));
        standortfenster::waehleBeginnend(dlg, CKlimaDlg2::kIdOrt, QStringLiteral("79 Freiburg"));
        standortfenster::druecke(dlg, ui::kIdOk);
    });
    Druecke(seite, CHausPage::kIdKlimaort);
    ASSERT_TRUE(Text(seite, CHausPage::kIdKlimaort).startsWith(QStringLiteral("79 Freiburg")));
    const CVRMString satz = dokument->Haus().getConsumerName();
    for (const char* grenze : {"0", "1"}) {
        SCOPED_TRACE(grenze);
        const std::size_t boxen = BoxTexte().size();
        Tippe(seite, CHausPage::kIdGrenzTemp, QString::fromUtf8(grenze));
        uitest::dialogs().expectMessageBox(OK);
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        ASSERT_EQ(BoxTexte().size(), boxen + 1);
        EXPECT_EQ(BoxTexte().back(), u"There is no month as cold as to heat the building.");
        EXPECT_EQ(seite.m_modified, 1);
        EXPECT_NE(Eintrag(satz, u"HeizGrenzTemp"), std::optional<std::u16string>(QString::fromUtf8(grenze).toStdU16String()));
    }
    Tippe(seite, CHausPage::kIdGrenzTemp, QStringLiteral("15"));
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(seite.m_modified, 0);
    EXPECT_EQ(Eintrag(satz, u"HeizGrenzTemp"), std::optional<std::u16string>(u"15"));
}

// The absorber page: the antifreeze's 3.5 % is kept as 3.5, not stored as 3; a number far
// beyond its range gives one box, not three (leaving the field reads it once, and the
// field then shows its former value again).
void FeldRegelnNutzerTest::AbsorberTabelle(bool deutsch) {
    using Q = CWQ2Page;
    NeueQuelle(deutsch);
    const CVRMString satz = Quelle();
    if (Element<QCheckBox>(Seite2(), Q::kIdBerechne).isChecked()) Druecke(Seite2(), Q::kIdBerechne);
    Druecke(Seite2(), CEingabeSeite::kIdSpeichern);
    const std::vector<SZeile> zeilen = {
        {Q::kIdKonzentration, "3.5", u"FSMKonz", 3.5},
        {Q::kIdKonzentration, "99999999", u"FSMKonz", kAbgelehnt},
        {Q::kIdKonzentration, "3,5", u"FSMKonz", 3.5},
        {Q::kIdKonzentration, "100", u"FSMKonz", 100.0},
        {Q::kIdKonzentration, "100.1", u"FSMKonz", kAbgelehnt},
        {Q::kIdKonzentration, "0", u"FSMKonz", 0.0},
        {Q::kIdKonzentration, "-1", u"FSMKonz", kAbgelehnt},
        {Q::kIdKonzentration, "abc", u"FSMKonz", kAbgelehnt},
        {Q::kIdKonzentration, "1e308", u"FSMKonz", kAbgelehnt},
        {Q::kIdKonzentration, "1.000", u"FSMKonz", 1.0},  // the field takes one decimal: "1.0"
        {Q::kIdKonzentration, "25", u"FSMKonz", 25.0},
        {Q::kIdInnen, "26,2", u"RohrInnen", 26.2},
        {Q::kIdInnen, "-26", u"RohrInnen", kAbgelehnt},
        {Q::kIdInnen, "26.25", u"RohrInnen", 26.2},  // the field takes one decimal
        {Q::kIdAussen, "32", u"RohrAussen", 32.0},
        {Q::kIdAussen, "1000", u"RohrAussen", 1000.0},
        {Q::kIdAussen, "1001", u"RohrAussen", kAbgelehnt},
        {Q::kIdAussen, "abc", u"RohrAussen", kAbgelehnt},
        {Q::kIdAussen, "32", u"RohrAussen", 32.0},
        {Q::kIdVolStrom, "1000", u"VolStrom", 1000.0},
        {Q::kIdVolStrom, "1000.1", u"VolStrom", kAbgelehnt},
        {Q::kIdVolStrom, "-0.1", u"VolStrom", kAbgelehnt},
        {Q::kIdVolStrom, "2,5", u"VolStrom", 2.5},
        {Q::kIdVolStrom, "1e308", u"VolStrom", kAbgelehnt},
    };
    ASSERT_NO_FATAL_FAILURE(PruefeSeite([this]() -> QWidget& { return QuellSeite<CWQ2Page>(CKelvoDoc::kWQ2Seite); },
                                        satz, NeustartMit(dokument->GetPathName()), zeilen));
}

// The brine's values follow from the antifreeze and its concentration and take no typing.
// A concentration typed and saved at once (Save clicked, the field never left) is saved
// with the brine's values that follow from it, and the fields show them; a later save of
// another field leaves them as they were, and the page shows them as before after the next
// start.
TEST_F(FeldRegelnNutzerTest, AbsorberSeiteSpeichertDieSoleWerteDerKonzentration) {
    using Q = CWQ2Page;
    NeueQuelle(false);
    const CVRMString satz = Quelle();
    Tippe(Seite2(), Q::kIdKonzentration, QStringLiteral("27.3"));
    Druecke(Seite2(), CEingabeSeite::kIdSpeichern);
    const CVRMString mittel = Text(Seite2(), Q::kIdFrostschutz).toStdU16String();
    struct SSoleWert {
        int feld;
        const char16_t* key;
        float wert;
    };
    const SSoleWert werte[] = {
        {Q::kIdDichte, u"FSMDichte", CFSMdaten::getDichte(mittel, 27.3f, 0.0f)},
        {Q::kIdSpezWaerme, u"FSMSpezW", CFSMdaten::getSpezWaerme(mittel, 27.3f, 0.0f)},
        {Q::kIdViskos, u"FSMViskos", CFSMdaten::getKinViskos(mittel, 27.3f, 0.0f)},
        {Q::kIdFluidLeit, u"FSMWaermeLF", CFSMdaten::getWaermeleit(mittel, 27.3f, 0.0f)},
    };
    std::map<int, QString> gezeigt;
    for (const SSoleWert& w : werte) {
        SCOPED_TRACE(QString::fromStdU16String(w.key).toStdString());
        const QLineEdit& feld = Element<QLineEdit>(Seite2(), w.feld);
        EXPECT_TRUE(feld.isReadOnly());
        gezeigt[w.feld] = feld.text();
        EXPECT_NEAR(feld.text().toDouble(), w.wert, 1e-5 * std::fabs(w.wert));
        const std::optional<double> datei = feldtabelle::Zahl(Eintrag(satz, w.key));
        ASSERT_TRUE(datei);
        EXPECT_NEAR(*datei, w.wert, 1e-5 * std::fabs(w.wert));
    }
    // Another field typed and saved after the next start leaves the brine's entries as they were.
    std::map<std::u16string, std::optional<std::u16string>> vorher;
    for (const SSoleWert& w : werte) vorher[w.key] = Eintrag(satz, w.key);
    NeustartMit(dokument->GetPathName())();
    CWQ2Page& wieder = QuellSeite<CWQ2Page>(CKelvoDoc::kWQ2Seite);
    Tippe(wieder, Q::kIdAussen, QStringLiteral("33"));
    Druecke(wieder, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(feldtabelle::Zahl(Eintrag(satz, u"RohrAussen")), 33.0);
    for (const SSoleWert& w : werte) {
        EXPECT_EQ(Eintrag(satz, w.key), vorher[w.key]);
        EXPECT_EQ(Text(wieder, w.feld), gezeigt[w.feld]);
    }
}

// The bivalence temperature of a bivalent parallel heating system, in whole degrees.
void FeldRegelnNutzerTest::BivalenzTabelle(bool deutsch) {
    NeueQuelle(deutsch);
    CWQ2Page& seite = Seite2();
    WaehleIndex(seite, CWQ2Page::kIdModus, betrweise::kBivalentParallel);
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    ASSERT_EQ(seite.m_modified, 0);
    ASSERT_NO_FATAL_FAILURE(PruefeSeite([this]() -> QWidget& { return QuellSeite<CWQ2Page>(CKelvoDoc::kWQ2Seite); },
                                        Quelle(), NeustartMit(dokument->GetPathName()), {
        {CWQ2Page::kIdBivTemp, "-5", u"DimPunktTemp", -5.0},
        {CWQ2Page::kIdBivTemp, "-5.5", u"DimPunktTemp", kAbgelehnt},  // whole degrees
        {CWQ2Page::kIdBivTemp, "-5,5", u"DimPunktTemp", kAbgelehnt},
        {CWQ2Page::kIdBivTemp, "41", u"DimPunktTemp", kAbgelehnt},
        {CWQ2Page::kIdBivTemp, "-51", u"DimPunktTemp", kAbgelehnt},
        {CWQ2Page::kIdBivTemp, "abc", u"DimPunktTemp", kAbgelehnt},
        {CWQ2Page::kIdBivTemp, "1.000", u"DimPunktTemp", kAbgelehnt},
        {CWQ2Page::kIdBivTemp, "1e308", u"DimPunktTemp", kAbgelehnt},
        {CWQ2Page::kIdBivTemp, "2", u"DimPunktTemp", 2.0},
    }));
}

TEST_F(FeldRegelnNutzerTest, BivalenzEnglisch) { BivalenzTabelle(false); }
TEST_F(FeldRegelnNutzerTest, BivalenzDeutsch) { BivalenzTabelle(true); }

TEST_F(FeldRegelnNutzerTest, AbsorberSeiteEnglisch) { AbsorberTabelle(false); }
TEST_F(FeldRegelnNutzerTest, AbsorberSeiteDeutsch) { AbsorberTabelle(true); }

// The tariff page: a German "23,55" is a price, "1.000" (a thousand to a German reader) is
// never kept as 1, a negative price is refused.
void FeldRegelnNutzerTest::TarifTabelle(bool deutsch) {
    using T = CTarifPage;
    NeuerTarif(deutsch);
    const CVRMString satz(u"Mein Tarif");
    const std::vector<SZeile> zeilen = {
        {T::kIdPreis1, "23,55", u"Preis1", 23.55},
        {T::kIdPreis1, "1.000", u"Preis1", kAbgelehnt},
        {T::kIdPreis1, "1,000", u"Preis1", kAbgelehnt},
        {T::kIdPreis1, "-20", u"Preis1", kAbgelehnt},
        {T::kIdPreis1, "0", u"Preis1", 0.0},
        {T::kIdPreis1, "500", u"Preis1", 500.0},
        {T::kIdPreis1, "500.01", u"Preis1", kAbgelehnt},
        {T::kIdPreis1, "abc", u"Preis1", kAbgelehnt},
        {T::kIdPreis1, "1e308", u"Preis1", kAbgelehnt},
        {T::kIdPreis1, "31.2", u"Preis1", 31.2},
        {T::kIdPreis2, "19.99", u"Preis2", 19.99},
        {T::kIdPreis2, "-0.01", u"Preis2", kAbgelehnt},
        {T::kIdSperr1, "6", u"SperrZ1", 6.0},  // more than 6 h are asked about first
        {T::kIdSperr1, "10.1", u"SperrZ1", kAbgelehnt},
        {T::kIdSperr1, "1,5", u"SperrZ1", 1.5},
        {T::kIdSperr1, "-0.5", u"SperrZ1", kAbgelehnt},
        {T::kIdSperr1, "1.25", u"SperrZ1", 1.2},  // the field takes one decimal
        {T::kIdVon1, "24", u"Von1", kAbgelehnt},
        {T::kIdVon1, "-1", u"Von1", kAbgelehnt},
        {T::kIdVon1, "6,5", u"Von1", kAbgelehnt},  // a whole hour
        {T::kIdVon1, "abc", u"Von1", kAbgelehnt},
    };
    ASSERT_NO_FATAL_FAILURE(PruefeSeite([this]() -> QWidget& { return Tarif(); }, satz,
                                        [this] {
                                            Neustart();
                                            OeffneTarif(u"Mein Tarif");
                                        },
                                        zeilen));
    // "1.000" stays in the field as typed, and the box says why it is no price.
    CTarifPage& seite = Tarif();
    const std::size_t boxen = BoxTexte().size();
    Tippe(seite, T::kIdPreis1, QStringLiteral("1.000"));
    EXPECT_EQ(Text(seite, T::kIdPreis1), QStringLiteral("1.000"));
    uitest::saveArtifact(seite, deutsch ? "field-rule-tariff-de" : "field-rule-tariff");
    uitest::dialogs().expectMessageBox(OK);
    Speichere(seite);
    ASSERT_EQ(BoxTexte().size(), boxen + 1);
    EXPECT_EQ(BoxTexte().back(), BereichsBox(deutsch, u"0", u"500", u"2"));
    EXPECT_EQ(Text(seite, T::kIdPreis1), QStringLiteral("31.2"));
}

TEST_F(FeldRegelnNutzerTest, TarifSeiteEnglisch) { TarifTabelle(false); }
TEST_F(FeldRegelnNutzerTest, TarifSeiteDeutsch) { TarifTabelle(true); }

// The project page of a new project: shares, temperature differences, pump powers and
// running times by their rules.
void FeldRegelnNutzerTest::ProjektTabelle(bool deutsch) {
    NeuesProjekt(QStringLiteral("Meier"), deutsch);
    ASSERT_TRUE(dokument->WechsleWPumpe(u"Generic brine/water 8 kW_(bib)", 1));
    using P = CProjektPage;
    const CVRMString projekt = dokument->GetPathName();
    // The tariff's shares typed by the user (their sum is asked for on Save).
    CProjektPage& seite = Zeige<CProjektPage>(CKelvoDoc::kProjektSeite);
    if (Element<QCheckBox>(seite, P::kIdBerechneAnteile).isChecked()) Druecke(seite, P::kIdBerechneAnteile);
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    ASSERT_NO_FATAL_FAILURE(PruefeSeite([this]() -> QWidget& { return Zeige<CProjektPage>(CKelvoDoc::kProjektSeite); },
                                        projekt, NeustartMit(projekt), {
        {P::kIdTag, "101", u"TAnteil1", kAbgelehnt},
        {P::kIdTag, "-1", u"TAnteil1", kAbgelehnt},
        {P::kIdTag, "50,5", u"TAnteil1", kAbgelehnt},  // a whole percentage, never 505
        {P::kIdTag, "abc", u"TAnteil1", kAbgelehnt},
        {P::kIdNacht, "1e308", u"TAnteil2", kAbgelehnt},
        {P::kIdLeistHUPk, "75", u"LeistHUPk", 75.0},
        {P::kIdLeistHUPk, "7,5", u"LeistHUPk", kAbgelehnt},  // a whole number, never 75
        {P::kIdLeistHUPk, "-5", u"LeistHUPk", kAbgelehnt},
        // The project's pumps are its units' together: up to 9 x (20,000 + 20,000) W.
        {P::kIdLeistHUPk, "360000", u"LeistHUPk", 360000.0},
        {P::kIdLeistHUPk, "360001", u"LeistHUPk", kAbgelehnt},
        {P::kIdLaufHUPk, "8760", u"LaufHUPk", 8760.0},
        {P::kIdLaufHUPk, "8761", u"LaufHUPk", kAbgelehnt},
        {P::kIdLaufHUPk, "1.000", u"LaufHUPk", 1000.0},
        {P::kIdLeistungSP, "350", u"LeistungSP2", 350.0},
        {P::kIdLeistungSP, "120000", u"LeistungSP2", 120000.0},
        {P::kIdLeistungSP, "360001", u"LeistungSP2", kAbgelehnt},
        {P::kIdLeistungSP, "abc", u"LeistungSP2", kAbgelehnt},
        {P::kIdLeistungSP, "1e308", u"LeistungSP2", kAbgelehnt},
        {P::kIdLeistungHUP, "0", u"LeistungHUP2", 0.0},
        {P::kIdLeistungHUP, "-1", u"LeistungHUP2", kAbgelehnt},
        {P::kIdLeistungHUP, "12.5", u"LeistungHUP2", kAbgelehnt},
        {P::kIdLaufzeitHUP, "8760", u"LaufzeitHUP", 8760.0},
        {P::kIdLaufzeitHUP, "8761", u"LaufzeitHUP", kAbgelehnt},
        {P::kIdLaufzeitHUP, "0", u"LaufzeitHUP", 0.0},
        {P::kIdDiffVerdampf, "20", u"TempDiffVerdampf2", 20.0},
        {P::kIdDiffVerdampf, "20.1", u"TempDiffVerdampf2", kAbgelehnt},
        {P::kIdDiffVerdampf, "3,5", u"TempDiffVerdampf2", 3.5},
        {P::kIdDiffVerdampf, "-0.1", u"TempDiffVerdampf2", kAbgelehnt},
        // The brine flow is the power over this spread: below 1 K no source's flow field
        // takes it, at 0 there is none.
        {P::kIdDiffVerdampf, "0", u"TempDiffVerdampf2", kAbgelehnt},
        {P::kIdDiffVerdampf, "0.05", u"TempDiffVerdampf2", kAbgelehnt},
        {P::kIdDiffVerdampf, "0,9", u"TempDiffVerdampf2", kAbgelehnt},
        {P::kIdDiffVerdampf, "1", u"TempDiffVerdampf2", 1.0},
    }));
}

TEST_F(FeldRegelnNutzerTest, ProjektSeiteEnglisch) { ProjektTabelle(false); }
TEST_F(FeldRegelnNutzerTest, ProjektSeiteDeutsch) { ProjektTabelle(true); }

// The hot-water page of a new project: litres and temperatures by their rules.
void FeldRegelnNutzerTest::WarmwasserTabelle(bool deutsch) {
    NeuesProjekt(QStringLiteral("Meier"), deutsch);
    using W = CWWPage;
    ASSERT_NO_FATAL_FAILURE(PruefeSeite([this]() -> QWidget& { return Zeige<CWWPage>(CKelvoDoc::kWWSeite); },
                                        dokument->Haus().getConsumerName(), NeustartMit(dokument->GetPathName()), {
        {W::kIdBedarf, "250", u"WWproTag", 250.0},
        {W::kIdBedarf, "-1", u"WWproTag", kAbgelehnt},
        {W::kIdBedarf, "1e308", u"WWproTag", kAbgelehnt},
        {W::kIdBedarf, "2,5", u"WWproTag", kAbgelehnt},
        {W::kIdSoll, "4", u"WWSollTemp", kAbgelehnt},
        {W::kIdSoll, "91", u"WWSollTemp", kAbgelehnt},
        {W::kIdSoll, "55", u"WWSollTemp", 55.0},
        {W::kIdSoll, "abc", u"WWSollTemp", kAbgelehnt},
        {W::kIdVolumen, "3,00", u"WWSpeicherVolumen", kAbgelehnt},  // a whole number, never 300
        {W::kIdVolumen, "1.000", u"WWSpeicherVolumen", 1000.0},
        {W::kIdVolumen, "100001", u"WWSpeicherVolumen", kAbgelehnt},
        {W::kIdVolumen, "100000", u"WWSpeicherVolumen", 100000.0},
        {W::kIdKalt, "5", u"KaltWTemp", 5.0},
        {W::kIdKalt, "4", u"KaltWTemp", kAbgelehnt},
        {W::kIdKalt, "51", u"KaltWTemp", kAbgelehnt},
        {W::kIdKalt, "10", u"KaltWTemp", 10.0},
    }));
}

TEST_F(FeldRegelnNutzerTest, WarmwasserSeiteEnglisch) { WarmwasserTabelle(false); }
TEST_F(FeldRegelnNutzerTest, WarmwasserSeiteDeutsch) { WarmwasserTabelle(true); }

// The project page's defrosting energy of an air heat pump, a whole number of kWh a year
// from 0 to 10,000,000, read by its rule where it is typed: never kept by its leading
// digits, never stored as a number the project cannot be opened with; a German "1.500" is
// 1500, "1,5" never 15. The project opened after the next start shows what the file holds.
void FeldRegelnNutzerTest::AbtauTabelle(bool deutsch) {
    using P = CProjektPage;
    NeuesProjekt(QStringLiteral("Meier"), deutsch);
    ASSERT_TRUE(dokument->WechsleWPumpe(u"Generic air/water 12 kW_(bib)", 1));
    CProjektPage& seite = Zeige<CProjektPage>(CKelvoDoc::kProjektSeite);
    if (Element<QCheckBox>(seite, P::kIdBerechneAbtauen).isChecked()) Druecke(seite, P::kIdBerechneAbtauen);
    ASSERT_TRUE(Element(seite, P::kIdAbtauen).isEnabled());
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    ASSERT_NO_FATAL_FAILURE(PruefeSeite([this]() -> QWidget& { return Zeige<CProjektPage>(CKelvoDoc::kProjektSeite); },
                                        u"Meier", NeustartMit(u"Meier"), {
        {P::kIdAbtauen, "12000000", u"StromAbtauen", kAbgelehnt},
        {P::kIdAbtauen, "10000000", u"StromAbtauen", 10000000.0},
        {P::kIdAbtauen, "10000001", u"StromAbtauen", kAbgelehnt},
        {P::kIdAbtauen, "99999999999", u"StromAbtauen", kAbgelehnt},
        {P::kIdAbtauen, "abc", u"StromAbtauen", kAbgelehnt},
        {P::kIdAbtauen, "12abc", u"StromAbtauen", kAbgelehnt},
        {P::kIdAbtauen, "1e308", u"StromAbtauen", kAbgelehnt},
        {P::kIdAbtauen, "-5", u"StromAbtauen", kAbgelehnt},
        {P::kIdAbtauen, "1,5", u"StromAbtauen", kAbgelehnt},
        {P::kIdAbtauen, "0", u"StromAbtauen", 0.0},
        {P::kIdAbtauen, "1.500", u"StromAbtauen", 1500.0},
    }));
}

TEST_F(FeldRegelnNutzerTest, AbtauenergieEnglisch) { AbtauTabelle(false); }
TEST_F(FeldRegelnNutzerTest, AbtauenergieDeutsch) { AbtauTabelle(true); }

// The hot-water losses dialog of the hot-water page: a refused entry keeps the dialog open
// with one box and the field at its former value; OK with entries in range writes them at
// once into the house's record.
void FeldRegelnNutzerTest::VerlusteTabelle(bool deutsch) {
    NeuesProjekt(QStringLiteral("Meier"), deutsch);
    using D = CWW2Page;
    const CVRMString satz = dokument->Haus().getConsumerName();
    const std::map<int, std::u16string> keys = {
        {D::kIdBereitschaft, u"BWV"}, {D::kIdSpeicherVerlust, u"GSV"}, {D::kIdLaenge, u"LZL"},
        {D::kIdLaengeInnen, u"LZI"},  {D::kIdPumpe, u"LZP"},           {D::kIdLaufzeit, u"LAZ"},
        {D::kIdLeitwert, u"WDZ"},     {D::kIdZirkVerlust, u"ZIV"}};
    feldtabelle::SFenster w;
    w.oeffne = [this](const std::function<void(QWidget&)>& zeile) {
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            if (!Element(d, D::kIdLaenge).isEnabled()) Druecke(d, D::kIdZirkulation);
            zeile(d);
            if (d.isVisible()) Druecke(d, ui::kIdCancel);
        });
        Druecke(Zeige<CWWPage>(CKelvoDoc::kWWSeite), CWWPage::kIdVerlusteDlg);
    };
    w.speichere = [](QWidget& d, bool) { Druecke(d, ui::kIdOk); };
    w.schliesse = [](QWidget& d) { Druecke(d, ui::kIdCancel); };
    w.datei = [this, satz, keys](int feld) { return feldtabelle::Zahl(Eintrag(satz, keys.at(feld))); };
    w.neustart = NeustartMit(dokument->GetPathName());
    w.bild = std::string("fields-hot-water-losses") + (deutsch ? "-de" : "-en");
    ASSERT_NO_FATAL_FAILURE(feldtabelle::PruefeTabelle(w, {
        {D::kIdLaufzeit, "24", 24.0},
        {D::kIdLaufzeit, "24.1", kAbgelehnt},
        {D::kIdLaufzeit, "-1", kAbgelehnt},
        {D::kIdLaufzeit, "abc", kAbgelehnt},
        {D::kIdLaufzeit, "1e308", kAbgelehnt},
        {D::kIdLaufzeit, "12,5", 12.5},
        {D::kIdLeitwert, "1.01", kAbgelehnt},
        {D::kIdLeitwert, "0.005", kAbgelehnt},
        {D::kIdLeitwert, "0,25", 0.25},
        {D::kIdLeitwert, "1", 1.0},
        {D::kIdLaenge, "100000", 100000.0},
        {D::kIdLaenge, "100001", kAbgelehnt},
        {D::kIdLaenge, "20,5", kAbgelehnt},  // whole metres, never 205
        {D::kIdLaenge, "1.000", 1000.0},
        {D::kIdLaengeInnen, "10", 10.0},
        {D::kIdLaengeInnen, "-1", kAbgelehnt},
        {D::kIdPumpe, "-5", kAbgelehnt},
        {D::kIdPumpe, "20000", 20000.0},
        {D::kIdPumpe, "20001", kAbgelehnt},
        {D::kIdBereitschaft, "100.1", kAbgelehnt},
        {D::kIdBereitschaft, "100", 100.0},
        {D::kIdBereitschaft, "2,5", 2.5},
        {D::kIdBereitschaft, "2.55", 2.5},  // the field takes one decimal
        {D::kIdSpeicherVerlust, "10000000", 10000000.0},
        {D::kIdSpeicherVerlust, "10000001", kAbgelehnt},
        {D::kIdSpeicherVerlust, "500", 500.0},
        {D::kIdZirkVerlust, "-1", kAbgelehnt},
        {D::kIdZirkVerlust, "750", 750.0},
    }));
    // The tank's volume and target temperature are the hot-water page's: read-only, drawn
    // so, and typing leaves them as they were.
    w.oeffne([](QWidget& d) {
        for (int feld : {D::kIdVolumen, D::kIdSoll}) {
            SCOPED_TRACE(feld);
            auto& edit = Element<QLineEdit>(d, feld);
            EXPECT_TRUE(edit.isVisible() && edit.isReadOnly());
            EXPECT_EQ(edit.palette().color(QPalette::Base), edit.palette().color(QPalette::Window));
            const QString text = edit.text();
            uitest::click(edit, edit.rect().center());
            uitest::key(edit, Qt::Key_A, Qt::ControlModifier);
            uitest::type(edit, QStringLiteral("25"));
            EXPECT_EQ(edit.text(), text);
        }
    });
}

TEST_F(FeldRegelnNutzerTest, WarmwasserVerlusteEnglisch) { VerlusteTabelle(false); }
TEST_F(FeldRegelnNutzerTest, WarmwasserVerlusteDeutsch) { VerlusteTabelle(true); }

// The first source page of a new project: probes, lengths and layer depths. A probe length
// is a whole number of metres: "43.5" is never kept as 435 m, "0.5" never as 5 m; a German
// "1.000" is a thousand. The page of the project opened after the next start shows what the
// file holds.
void FeldRegelnNutzerTest::QuellTabelle(bool deutsch) {
    NeueQuelle(deutsch);
    using Q = CWQ1Page;
    ASSERT_NO_FATAL_FAILURE(PruefeSeite([this]() -> QWidget& { return QuellSeite<CWQ1Page>(CKelvoDoc::kWQ1Seite); },
                                        Quelle(), NeustartMit(dokument->GetPathName()), {
        {Q::kIdAnzahl, "3", u"SoleKreise", 3.0},
        {Q::kIdAnzahl, "1000", u"SoleKreise", kAbgelehnt},
        {Q::kIdAnzahl, "-3", u"SoleKreise", kAbgelehnt},
        {Q::kIdAnzahl, "2,5", u"SoleKreise", kAbgelehnt},
        {Q::kIdAnzahl, "abc", u"SoleKreise", kAbgelehnt},
        {Q::kIdLaenge, "43.5", u"WQuelleLänge", kAbgelehnt},
        {Q::kIdLaenge, "0.5", u"WQuelleLänge", kAbgelehnt},
        {Q::kIdLaenge, "23,55", u"WQuelleLänge", kAbgelehnt},
        {Q::kIdLaenge, "100001", u"WQuelleLänge", kAbgelehnt},
        {Q::kIdLaenge, "1e308", u"WQuelleLänge", kAbgelehnt},
        {Q::kIdLaenge, "43", u"WQuelleLänge", 43.0},
        {Q::kIdTiefe[0], "300", u"QTiefe1", 300.0},
        {Q::kIdTiefe[0], "301", u"QTiefe1", kAbgelehnt},
        {Q::kIdTiefe[0], "30.5", u"QTiefe1", kAbgelehnt},
        {Q::kIdTiefe[0], "-1", u"QTiefe1", kAbgelehnt},
        {Q::kIdTiefe[0], "1.000", u"QTiefe1", kAbgelehnt},  // a thousand metres: beyond the range
        {Q::kIdTiefe[0], "1,5", u"QTiefe1", kAbgelehnt},
        // A lower layer without soil holds 0: its own rule, not the first layer's.
        {Q::kIdTiefe[3], "301", u"QTiefe4", kAbgelehnt},
        {Q::kIdTiefe[3], "0", u"QTiefe4", 0.0},
    }));
}

TEST_F(FeldRegelnNutzerTest, QuellSeiteEnglisch) { QuellTabelle(false); }
TEST_F(FeldRegelnNutzerTest, QuellSeiteDeutsch) { QuellTabelle(true); }

// The first source page of a probe source turned into a ground collector: its area in whole
// square metres.
void FeldRegelnNutzerTest::ArtTabelle(bool deutsch, int art, const std::vector<SZeile>& zeilen) {
    NeueQuelle(deutsch);
    CWQ1Page& seite = QuellSeite<CWQ1Page>(CKelvoDoc::kWQ1Seite);
    WaehleIndex(seite, CWQ1Page::kIdArt, art);
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    ASSERT_EQ(seite.m_modified, 0);
    ASSERT_NO_FATAL_FAILURE(PruefeSeite([this]() -> QWidget& { return QuellSeite<CWQ1Page>(CKelvoDoc::kWQ1Seite); },
                                        Quelle(), NeustartMit(dokument->GetPathName()), zeilen));
}

const std::vector<SZeile> kKollektorZeilen = {
    {CWQ1Page::kIdFlaeche, "500", u"WQuelleFläche", 500.0},
    {CWQ1Page::kIdFlaeche, "1000000", u"WQuelleFläche", 1000000.0},
    {CWQ1Page::kIdFlaeche, "1000001", u"WQuelleFläche", kAbgelehnt},
    {CWQ1Page::kIdFlaeche, "-1", u"WQuelleFläche", kAbgelehnt},
    {CWQ1Page::kIdFlaeche, "12,5", u"WQuelleFläche", kAbgelehnt},  // whole square metres, never 125
    {CWQ1Page::kIdFlaeche, "abc", u"WQuelleFläche", kAbgelehnt},
    {CWQ1Page::kIdFlaeche, "1e308", u"WQuelleFläche", kAbgelehnt},
    {CWQ1Page::kIdFlaeche, "1.500", u"WQuelleFläche", 1500.0},
};

TEST_F(FeldRegelnNutzerTest, KollektorEnglisch) { ArtTabelle(false, quellart::kFlachkollektor, kKollektorZeilen); }
TEST_F(FeldRegelnNutzerTest, KollektorDeutsch) { ArtTabelle(true, quellart::kFlachkollektor, kKollektorZeilen); }

}  // namespace
