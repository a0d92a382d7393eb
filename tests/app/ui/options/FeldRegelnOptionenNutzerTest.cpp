// Tools > Options as a user types numbers into it: the limits and the primary-energy factor
// of "General", the prices, efficiencies and yearly costs of "Running costs" and the prices
// and service lives of "Costs of investment". Each value is kept exactly as the field shows
// it or refused at once with one box, the field back at what it showed; OK writes the user
// database file, and the sheet opened again in the program started anew after each kept
// value shows what was kept. In English and in German: the German decimal comma is a
// number everywhere, "1.000" in a whole-number field is the thousand it shows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <filesystem>

#include "app/options/OptionenSheet.h"
#include "app/options/OptsPage1.h"
#include "app/options/OptsPage2.h"
#include "app/options/OptsPage3.h"
#include "app/options/OptsPage4.h"
#include "app/options/OptsPage7.h"
#include "app/shell/OptionenBefehle.h"
#include "model/app/OptionIds.h"
#include "platform/ui/ReadOnlyLook.h"
#include "tests/app/ui/FeldTabelle.h"
#include "tests/app/ui/NurLesend.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

using namespace feldtabelle;
using P1 = COptsPage1;
using P3 = COptsPage3;
using P4 = COptsPage4;
using P7 = COptsPage7;
using L7 = COptsPage7Logik;

constexpr int kAllgemein = 0, kBetriebskosten = 3, kInvestition = 4;

// "Running costs", by row: the pair of "BKostenDaten" (-1: none) and the two cost options.
struct SKostenZeile {
    int paar;
    const char16_t* zusatz;
    const char16_t* wartung;
};
constexpr SKostenZeile kKostenZeilen[] = {
    {-1, u"ZKostenWP", u"WKostenWP"},
    {1, u"ZKostenOel", u"WKostenOel"},
    {2, u"ZKostenGas", u"WKostenGas"},
    {4, u"ZKostenNSpeicher", u"WKostenNSpeicher"},
    {5, u"ZKostenElektrisch", u"WKostenElektrisch"},
    {3, u"ZKostenZET", u"WKostenZET"},
    {0, nullptr, nullptr},  // the circulation pumps' rate
};

class FeldRegelnOptionenNutzerTest : public programmtest::ProgrammFixture {
  protected:
    // The program as a user starts it; the program registered for ".doc" files, which the
    // report options name, is looked up once instead of asking the desktop on every read.
    void StarteProgramm(bool deutsch = false) {
        Starte(deutsch);
        app->SetDocKommandoQuelle([] { return CVRMString(u"office --open"); });
    }
    void StarteNeu() {
        Neustart();
        app->SetDocKommandoQuelle([] { return CVRMString(u"office --open"); });
    }

    std::optional<std::u16string> Option(const std::u16string& key) const { return Eintrag(u"Optionen", key); }

    // The number the file holds for a field of the three pages.
    std::optional<double> Datei(int feld) const {
        const std::pair<int, const char16_t*> grenzen[] = {{P1::kGrenzErdT, u"GrenzErdT"},
                                                           {P1::kGrenzEinT, u"GrenzEinT"},
                                                           {P1::kGrenzBT, u"GrenzBT"},
                                                           {P1::kLaufzeit, u"WPLaufzeit"},
                                                           {P1::kPEFaktor, u"PEFaktor"}};
        for (const auto& [id, key] : grenzen)
            if (feld == id) return Zahl(Option(key));
        if (feld >= P4::kPreis && feld < P4::kPreis + 7)
            return ListenZahl(Option(u"BKostenDaten"), 2 * kKostenZeilen[feld - P4::kPreis].paar);
        if (feld >= P4::kWirkungsgrad && feld < P4::kWirkungsgrad + 7)
            return ListenZahl(Option(u"BKostenDaten"), 2 * kKostenZeilen[feld - P4::kWirkungsgrad].paar + 1);
        if (feld >= P4::kZusatz && feld < P4::kZusatz + 6)  // five zeros, then the sum
            return ListenZahl(Option(kKostenZeilen[feld - P4::kZusatz].zusatz), 5);
        if (feld >= P4::kWartung && feld < P4::kWartung + 6)
            return Zahl(Option(kKostenZeilen[feld - P4::kWartung].wartung));
        if (feld >= P7::kPreis && feld < P7::kPreis + L7::kTeile)
            return ListenZahl(Option(u"Wirtschaft"), 2 * (feld - P7::kPreis));
        if (feld >= P7::kDauer && feld < P7::kDauer + L7::kTeile)
            return ListenZahl(Option(u"Wirtschaft"), 2 * (feld - P7::kDauer) + 1);
        ADD_FAILURE() << "no option for field " << feld;
        return std::nullopt;
    }

    // Tools > Options from the menu, turned to `seite` by a click on its tab.
    void OeffneOptionen(int seite, const std::function<void(QWidget&)>& skript) {
        uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
            auto& sheet = dynamic_cast<COptionenSheet&>(dlg);
            auto* tabs = sheet.findChild<QTabBar*>();
            ASSERT_NE(tabs, nullptr);
            uitest::click(*tabs, tabs->tabRect(seite).center());
            ASSERT_EQ(sheet.activeIndex(), seite);
            skript(*sheet.page(seite));
        });
        QAction* befehl = Befehl(kBefehlOptionen);
        ASSERT_NE(befehl, nullptr);
        befehl->trigger();
        uitest::processEvents();
    }

    SFenster Fenster(int seite) {
        SFenster w;
        // A look that only reads leaves with Cancel.
        w.oeffne = [this, seite](const std::function<void(QWidget&)>& zeile) {
            OeffneOptionen(seite, [&](QWidget& s) {
                zeile(s);
                if (s.window()->isVisible()) uitest::click(*ui::child(s.window(), ui::kIdCancel), {5, 5});
            });
        };
        w.speichere = [](QWidget& s, bool) { uitest::click(*ui::child(s.window(), ui::kIdOk), {5, 5}); };
        w.schliesse = [](QWidget& s) { uitest::click(*ui::child(s.window(), ui::kIdCancel), {5, 5}); };
        w.datei = [this](int feld) { return Datei(feld); };
        w.neustart = [this] { StarteNeu(); };
        return w;
    }

    void Tabellen(bool deutsch);
    void Pfade(bool deutsch);
};

void FeldRegelnOptionenNutzerTest::Tabellen(bool deutsch) {
    StarteProgramm(deutsch);
    // "General": whole numbers of °C, m and hours, the factor with one decimal.
    std::vector<SZeile> allgemein = {
        {P1::kGrenzErdT, "-1", kAbgelehnt},  // the year results said "4294967295 °C"
        {P1::kGrenzErdT, "0", 0},
        {P1::kGrenzErdT, "50", 50},
        {P1::kGrenzErdT, "51", kAbgelehnt},
        {P1::kGrenzErdT, "abc", kAbgelehnt},
        {P1::kGrenzErdT, "1e308", kAbgelehnt},
        {P1::kGrenzErdT, "25", 25},
        {P1::kGrenzErdT, "2,5", kAbgelehnt},  // a whole number: never 25
        {P1::kGrenzEinT, "100", 100},
        {P1::kGrenzEinT, "101", kAbgelehnt},
        {P1::kGrenzEinT, "0", 0},
        {P1::kGrenzEinT, "-1", kAbgelehnt},
        {P1::kGrenzEinT, "12.5", kAbgelehnt},
        {P1::kGrenzBT, "1.000", 1000},  // a German thousand: the field shows 1000
        {P1::kGrenzBT, "1001", kAbgelehnt},
        {P1::kGrenzBT, "-100", kAbgelehnt},
        {P1::kGrenzBT, "0", 0},
        {P1::kGrenzBT, "-1", kAbgelehnt},
        {P1::kGrenzBT, "1e308", kAbgelehnt},
        {P1::kLaufzeit, "8760", 8760},
        {P1::kLaufzeit, "8761", kAbgelehnt},
        {P1::kLaufzeit, "99999999", kAbgelehnt},
        {P1::kLaufzeit, "0", 0},
        {P1::kLaufzeit, "-1", kAbgelehnt},
        {P1::kLaufzeit, "h", kAbgelehnt},
        {P1::kLaufzeit, "1,5", kAbgelehnt},
        {P1::kLaufzeit, "2.000", 2000},
    };
    if (deutsch) {  // the factor is a German method: shown only in the German program
        const std::vector<SZeile> faktor = {
            {P1::kPEFaktor, "1", 1},
            {P1::kPEFaktor, "5", 5},
            {P1::kPEFaktor, "5,1", kAbgelehnt},
            {P1::kPEFaktor, "0.9", kAbgelehnt},
            {P1::kPEFaktor, "2,7", 2.7},
            {P1::kPEFaktor, "-2", kAbgelehnt},
            {P1::kPEFaktor, "2,75", 2.7},
            {P1::kPEFaktor, "1e308", kAbgelehnt},
            {P1::kPEFaktor, "abc", kAbgelehnt},
        };
        allgemein.insert(allgemein.end(), faktor.begin(), faktor.end());
    }
    SFenster allgemeinFenster = Fenster(kAllgemein);
    allgemeinFenster.bild = std::string("fields-options-general") + (deutsch ? "-de" : "-en");
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(allgemeinFenster, allgemein));

    // "Running costs": prices in Ct/kWh with one decimal, efficiencies 10 to 100 %, yearly
    // costs in whole currency units.
    const std::vector<SZeile> kosten = {
        {P4::kPreis + 1, "9.5", 9.5},
        {P4::kPreis + 1, "12,5", 12.5},
        {P4::kPreis + 1, "0", 0},
        {P4::kPreis + 1, "500", 500},
        {P4::kPreis + 1, "500.1", kAbgelehnt},
        {P4::kPreis + 1, "-20", kAbgelehnt},
        {P4::kPreis + 1, "1e308", kAbgelehnt},
        {P4::kPreis + 6, "abc", kAbgelehnt},
        {P4::kPreis + 6, "31,4", 31.4},
        {P4::kPreis + 6, "31,45", 31.4},  // the second decimal is not taken
        {P4::kWirkungsgrad + 2, "10", 10},
        {P4::kWirkungsgrad + 2, "100", 100},
        {P4::kWirkungsgrad + 2, "9", kAbgelehnt},
        {P4::kWirkungsgrad + 2, "101", kAbgelehnt},
        {P4::kWirkungsgrad + 2, "95", 95},
        {P4::kWirkungsgrad + 2, "9,5", kAbgelehnt},
        {P4::kZusatz + 1, "250", 250},
        {P4::kZusatz + 1, "100000", 100000},
        {P4::kZusatz + 1, "100001", kAbgelehnt},
        {P4::kZusatz + 1, "-5", kAbgelehnt},
        {P4::kZusatz + 1, "0", 0},
        {P4::kZusatz + 1, "2,5", kAbgelehnt},
        {P4::kZusatz + 1, "1e308", kAbgelehnt},
        {P4::kWartung + 5, "1.200", 1200},
        {P4::kWartung + 5, "x", kAbgelehnt},
        {P4::kWartung + 5, "0", 0},
        {P4::kWartung + 5, "-1", kAbgelehnt},
        {P4::kWartung + 5, "100000", 100000},
        {P4::kWartung + 5, "100001", kAbgelehnt},
        {P4::kWartung + 5, "99.5", kAbgelehnt},
        {P4::kWartung + 0, "1e308", kAbgelehnt},
        {P4::kWartung + 0, "350", 350},
    };
    SFenster betrieb = Fenster(kBetriebskosten);
    betrieb.bild = std::string("fields-options-running-costs") + (deutsch ? "-de" : "-en");
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(betrieb, kosten));

    // "Costs of investment": whole prices and service lives of 0 (not given) to 100 years.
    const std::vector<SZeile> invest = {
        {P7::kPreis + L7::kWPAggregat, "12.500", 12500},
        {P7::kPreis + L7::kWPAggregat, "10000000", 10000000},
        {P7::kPreis + L7::kWPAggregat, "10000001", kAbgelehnt},
        {P7::kPreis + L7::kWPAggregat, "-1", kAbgelehnt},
        {P7::kDauer + L7::kWPAggregat, "0", 0},
        {P7::kDauer + L7::kWPAggregat, "100", 100},
        {P7::kDauer + L7::kWPAggregat, "101", kAbgelehnt},
        {P7::kDauer + L7::kOeltank, "1e308", kAbgelehnt},
        {P7::kDauer + L7::kOeltank, "25", 25},
        {P7::kDauer + L7::kOeltank, "2,5", kAbgelehnt},
        {P7::kDauer + L7::kOeltank, "-1", kAbgelehnt},
        {P7::kDauer + L7::kOeltank, "zwanzig", kAbgelehnt},
        {P7::kPreis + L7::kWPPuffer, "0", 0},
        {P7::kPreis + L7::kWPPuffer, "1e308", kAbgelehnt},
        {P7::kPreis + L7::kWPPuffer, "abc", kAbgelehnt},
        {P7::kPreis + L7::kWPPuffer, "1250.5", kAbgelehnt},
        {P7::kPreis + L7::kWPPuffer, "1.250", 1250},
    };
    SFenster investition = Fenster(kInvestition);
    investition.bild = std::string("fields-options-investment") + (deutsch ? "-de" : "-en");
    ASSERT_NO_FATAL_FAILURE(PruefeTabelle(investition, invest));

    // After the next start the pages show what the file holds.
    StarteNeu();
    const auto zeigt = [this](int seite, std::vector<std::pair<int, const char*>> felder) {
        OeffneOptionen(seite, [&](QWidget& s) {
            for (const auto& [feld, text] : felder) EXPECT_EQ(Text(s, feld), QString::fromUtf8(text)) << feld;
            uitest::click(*ui::child(s.window(), ui::kIdCancel), {5, 5});
        });
    };
    std::vector<std::pair<int, const char*>> erste = {
        {P1::kGrenzErdT, "25"}, {P1::kGrenzEinT, "0"}, {P1::kGrenzBT, "0"}, {P1::kLaufzeit, "2000"}};
    if (deutsch) erste.push_back({P1::kPEFaktor, "2.7"});
    zeigt(kAllgemein, erste);
    zeigt(kBetriebskosten, {{P4::kPreis + 1, "500"}, {P4::kPreis + 6, "31.4"}, {P4::kWirkungsgrad + 2, "95"},
                            {P4::kZusatz + 1, "0"}, {P4::kWartung + 5, "100000"}, {P4::kWartung + 0, "350"}});
    zeigt(kInvestition, {{P7::kPreis + L7::kWPAggregat, "10000000"}, {P7::kDauer + L7::kOeltank, "25"}});
}

TEST_F(FeldRegelnOptionenNutzerTest, JedeZahlWirdWieGezeigtBehaltenOderMitEinerMeldungAbgelehnt) {
    Tabellen(false);
    // The refusal names the range, in the program's language.
    EXPECT_EQ(BoxTexte().front(), u"Please enter an integer between 0 and 50.");
}

TEST_F(FeldRegelnOptionenNutzerTest, AufDeutschIstDasKommaEinDezimalzeichen) {
    Tabellen(true);
    EXPECT_EQ(BoxTexte().front(), u"Bitte geben Sie eine ganze Zahl zwischen 0 und 50 ein.");
}

// The two program paths of "General" and the four paths of "Reports" show the path
// shortened to the field: each is read-only beside its Browse button, typing into it changes
// nothing, and OK leaves the file as it was.
void FeldRegelnOptionenNutzerTest::Pfade(bool deutsch) {
    constexpr int kBerichte = 2;
    const std::vector<std::pair<int, std::vector<std::pair<int, int>>>> seiten = {
        {kAllgemein, {{P1::kHausprogramm, P1::kHausprogrammWaehlen},
                      {P1::kSolarprogramm, P1::kSolarprogrammWaehlen}}},
        {kBerichte, {{P3::kVorlagenOrdner, P3::kVorlagenOrdnerWaehlen},
                     {P3::kReportOrdner, P3::kReportOrdnerWaehlen},
                     {P3::kProgramm, P3::kProgrammWaehlen},
                     {P3::kStandardVorlage, P3::kStandardVorlageWaehlen}}},
    };
    StarteProgramm(deutsch);
    // OK on each page once, as it stands: the file then holds what the pages write.
    for (const auto& seite : seiten)
        OeffneOptionen(seite.first, [](QWidget& s) { uitest::click(*ui::child(s.window(), ui::kIdOk), {5, 5}); });
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    ASSERT_TRUE(std::filesystem::exists(datei));
    const std::string vorher = testsupport::ReadFileBytes(datei);
    for (const auto& [seite, felder] : seiten) {
        SCOPED_TRACE(seite);
        OeffneOptionen(seite, [&, seite = seite, &felder = felder](QWidget& s) {
            for (const auto& [feld, knopf] : felder) {
                SCOPED_TRACE(feld);
                auto* pfad = qobject_cast<QLineEdit*>(ui::child(&s, feld));
                ASSERT_NE(pfad, nullptr);
                EXPECT_TRUE(pfad->isVisible());
                EXPECT_TRUE(pfad->isReadOnly());
                EXPECT_TRUE(ui::looksReadOnly(*pfad)) << "drawn white as a field that takes typing";
                EXPECT_TRUE(ui::child(&s, knopf)->isVisible());
                const QString gezeigt = pfad->text();
                uitest::click(*pfad, pfad->rect().center());
                uitest::key(*pfad, Qt::Key_A, Qt::ControlModifier);
                uitest::type(*pfad, QStringLiteral("/home/planer/programm"));
                uitest::key(*pfad, Qt::Key_Backspace);
                EXPECT_EQ(pfad->text(), gezeigt);
            }
            PruefeNurLesendAussehen(s);
            uitest::saveArtifact(*s.window(), std::string(seite == kAllgemein ? "options-paths-general"
                                                                               : "options-paths-reports") +
                                                  (deutsch ? "-de" : "-en"));
            uitest::click(*ui::child(s.window(), ui::kIdOk), {5, 5});
        });
    }
    EXPECT_EQ(testsupport::ReadFileBytes(datei), vorher);
}

TEST_F(FeldRegelnOptionenNutzerTest, PfadeNurUeberDurchsuchenEnglisch) { Pfade(false); }
TEST_F(FeldRegelnOptionenNutzerTest, PfadeNurUeberDurchsuchenDeutsch) { Pfade(true); }

// A limit stored outside its rule (an older program took "-1") is never used: the start
// names it as a damaged entry, the default takes its place, and OK stores that.
TEST_F(FeldRegelnOptionenNutzerTest, EineGespeicherteGrenzeAusserhalbIhrerRegelWirdNichtBenutzt) {
    testsupport::WriteDatabaseFile(ordner.file("varmionDeng.dat"),
                                   {u"[Optionen]", u"GrenzErdT=-1", u"WPLaufzeit=3000"});
    uitest::dialogs().expectMessageBox(platform::id::OK);
    StarteProgramm();
    ASSERT_EQ(BoxTexte().size(), 1u);
    EXPECT_EQ(BoxTexte()[0], u"Content of database corrupted\n(Optionen: GrenzErdT=-1)");
    int32_t grenze = 0;
    EXPECT_EQ(app->GetOptionsManager().GetLongWert(OPT_GRENZ_ERD_T, grenze), 25);
    EXPECT_EQ(app->GetOptionsManager().GetLongWert(OPT_WPLAUFZEIT, grenze), 3000);
    OeffneOptionen(kAllgemein, [](QWidget& s) {
        EXPECT_EQ(Text(s, P1::kGrenzErdT), QStringLiteral("25"));
        uitest::click(*ui::child(s.window(), ui::kIdOk), {5, 5});
    });
    EXPECT_EQ(Option(u"GrenzErdT"), std::u16string(u"25"));
    EXPECT_EQ(Option(u"WPLaufzeit"), std::u16string(u"3000"));
    EXPECT_EQ(BoxTexte().size(), 1u);
}

// The texts of the options: the name of the further heating system ("Running costs") and
// the climate location new projects start with ("Climate and tariff", a list that takes
// typing). A name is kept as typed, marks the file uses included, and shown so after the
// next start; a location that is not in the list is refused with one box, nothing written.
TEST_F(FeldRegelnOptionenNutzerTest, TexteWieGetipptBehaltenOderAbgelehnt) {
    constexpr int kKlimaUndTarif = 1;
    StarteProgramm(true);
    const auto tippe = [](QLineEdit& feld, const QString& text) {
        uitest::click(feld, feld.rect().center());
        uitest::key(feld, Qt::Key_A, Qt::ControlModifier);
        uitest::type(feld, text);
    };
    const auto ok = [](QWidget& s) { uitest::click(*ui::child(s.window(), ui::kIdOk), {5, 5}); };
    const QString name = QStringLiteral("Pelletkessel #2 = 12 kW; [neu]");
    OeffneOptionen(kBetriebskosten, [&](QWidget& s) {
        tippe(*qobject_cast<QLineEdit*>(ui::child(&s, P4::kName)), name);
        ok(s);
    });
    EXPECT_EQ(Option(u"NameZET"), name.toStdU16String());

    QString ort;
    OeffneOptionen(kKlimaUndTarif, [&](QWidget& s) {
        auto* orte = qobject_cast<QComboBox*>(ui::child(&s, COptsPage2::kKlimaort));
        ASSERT_TRUE(orte && orte->lineEdit() && orte->count() > 2);
        ort = orte->itemText(2);
        tippe(*orte->lineEdit(), ort);
        ok(s);
    });
    EXPECT_EQ(Option(u"DefKlimaort"), ort.toStdU16String());

    StarteNeu();
    OeffneOptionen(kBetriebskosten, [&](QWidget& s) {
        EXPECT_EQ(Text(s, P4::kName), name);
        uitest::click(*ui::child(s.window(), ui::kIdCancel), {5, 5});
    });
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    const std::string vorher = testsupport::ReadFileBytes(datei);
    const std::size_t boxen = Boxen();
    OeffneOptionen(kKlimaUndTarif, [&](QWidget& s) {
        auto* orte = qobject_cast<QComboBox*>(ui::child(&s, COptsPage2::kKlimaort));
        ASSERT_NE(orte, nullptr);
        EXPECT_EQ(orte->currentText(), ort);
        tippe(*orte->lineEdit(), QStringLiteral("Nirgendwo am See"));
        uitest::dialogs().expectMessageBox(platform::id::OK);
        ok(s);
        ASSERT_TRUE(s.window()->isVisible()) << "the sheet stays for the correction";
        uitest::click(*ui::child(s.window(), ui::kIdCancel), {5, 5});
    });
    EXPECT_EQ(Boxen(), boxen + 1);
    EXPECT_EQ(testsupport::ReadFileBytes(datei), vorher);
}

}  // namespace
