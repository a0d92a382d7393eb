// A user step whose save decides something (a window closes, the program ends, a project
// opens, a second heat source comes or goes) with the user database's write failing: the
// program, driven by menus, buttons, typing, Yes and OK, shows exactly one message for the
// write (a command that has its own message shows it after that one); the window the save
// was to close stays open with the entries on screen, unsaved (a dialog that was to show a
// new location shows what it showed); the file is byte for byte the old one and the
// database and the options in memory are what the file holds. Once the disk takes the
// write again, the same step writes the entries. After the failure and after the retry,
// the project window and the delete-components tree show what the file holds.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <filesystem>

#include "app/base/VRMPropertySheet.h"
#include "app/doc/ProjektAblaufBefehle.h"
#include "app/options/OptionenSheet.h"
#include "app/options/OptsPage1.h"
#include "app/shell/OptionenBefehle.h"
#include "core/db/Global.h"
#include "core/db/IniFile.h"
#include "core/db/Lists.h"
#include "core/db/VRMglobApp.h"
#include "dialogs/BodenartDlgEdit.h"
#include "dialogs/DelKompDlg.h"
#include "dialogs/DlgBenutzer.h"
#include "dialogs/DlgZKosten.h"
#include "dialogs/DlgSolGewinne.h"
#include "dialogs/KlimaDlg.h"
#include "dialogs/StandortBefehle.h"
#include "dialogs/WetterDlg.h"
#include "model/app/OptionIds.h"
#include "pages/BKVergleichPage.h"
#include "pages/DimPage.h"
#include "pages/HausPage.h"
#include "pages/ProjektPage.h"
#include "pages/SolarPage.h"
#include "pages/WQ2Page.h"
#include "pages/WWPage.h"
#include "pages/TarifPage.h"
#include "tests/app/ui/kill/DateiAnsicht.h"
#include "tests/app/ui/pages/SolarFixture.h"
#include "tests/core/db/KillPoints.h"

namespace {

class SchreibFehlerSchliessenTest;

// What a command shows besides its questions and the failed write's message: its own
// message after the file's (a text id; 0: none), and the notices it shows once written.
struct SMeldungen {
    unsigned befehl = 0;
    std::size_t hinweise = 0;
};

struct Fall {
    const char* name;
    void (SchreibFehlerSchliessenTest::*ablauf)();
};
void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.name;
}

class SchreibFehlerSchliessenTest : public solartest::SolarFixture, public testing::WithParamInterface<Fall> {
  public:
    static std::vector<Fall> Faelle();

  protected:
    // The step done with the write failing, then with the disk writable again. `antworten`
    // answer the questions the step asks before it writes; `offen` looks at the window
    // after the failure.
    void ZweiMal(const std::vector<int>& antworten, const std::function<void()>& schritt,
                 const std::function<void()>& offen, SMeldungen meldungen = {}) {
        auto& d = uitest::dialogs();
        const auto vorher = Bytes();
        const std::size_t boxen = d.boxes().size();
        const std::size_t befehl = meldungen.befehl ? 1 : 0;
        for (int a : antworten) d.expectMessageBox(a);
        d.expectMessageBox(platform::id::OK);  // the failed write
        if (befehl) d.expectMessageBox(platform::id::OK);
        killpoints::FailRenamesTo(Datenbank().string());
        schritt();
        killpoints::FailRenamesTo({});
        ASSERT_EQ(d.boxes().size(), boxen + antworten.size() + 1 + befehl);
        EXPECT_NE(d.boxes()[boxen + antworten.size()].text.find(Datenbank().filename().u16string()),
                  std::u16string::npos);
        if (befehl) {
            EXPECT_EQ(d.boxes().back().text, CVRMString(meldungen.befehl, nullptr));
        }
        EXPECT_TRUE(Bytes() == vorher) << "the file changed";
        SpeicherWieDatei();
        offen();
        // A window that closed after all cannot take the step again.
        if (HasFatalFailure()) return;

        const std::size_t nachFehler = d.boxes().size();
        for (int a : antworten) d.expectMessageBox(a);
        for (std::size_t i = 0; i < meldungen.hinweise; ++i) d.expectMessageBox(platform::id::OK);
        schritt();
        EXPECT_EQ(d.boxes().size(), nachFehler + antworten.size() + meldungen.hinweise);
        EXPECT_FALSE(Bytes() == vorher) << "nothing written";
        SpeicherWieDatei();
    }

    std::filesystem::path Datenbank() const { return app->GetAktDatenbank().toUtf8(); }
    dateiansicht::Leser Datei() const {
        return [this](const std::u16string& satz, const std::u16string& key) { return Eintrag(satz, key); };
    }

    // The user database in memory holds what its file holds.
    void SpeicherWieDatei() {
        CIniFile geladen(0);
        geladen.Init(CVRMString::fromUtf8(Datenbank().string()), false);
        const auto& datei = geladen.Sections();
        const auto& speicher = CVRMglobApp::Get().AktiveDatei().Sections();
        ASSERT_EQ(speicher.size(), datei.size());
        for (std::size_t i = 0; i < datei.size(); ++i) {
            EXPECT_EQ(speicher[i].key, datei[i].key);
            EXPECT_EQ(speicher[i].entries, datei[i].entries)
                << QString::fromStdU16String(datei[i].key).toStdString();
        }
    }

    // A new project with the house page shown, its flow temperature and heat load typed.
    CHausPage& HausGetippt() {
        NeuesProjekt(QStringLiteral("Meier"));
        CHausPage& seite = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
        Tippe(seite, CHausPage::kIdVorlauf, QStringLiteral("46"));
        Tippe(seite, CHausPage::kIdHeizlast, QStringLiteral("9"));
        return seite;
    }
    // The page keeps the typed flow temperature, unsaved; the value store has the stored one.
    void HausUngespeichert(CHausPage& seite) {
        EXPECT_EQ(seite.m_modified, 1);
        EXPECT_TRUE(seite.isVisible());
        EXPECT_EQ(Text(seite, CHausPage::kIdVorlauf), QStringLiteral("46"));
        const CVRMString haus = dokument->Haus().getConsumerName();
        EXPECT_NE(CVRMdatenProvider::get().getWerte(haus).get(ID_HeizVorlauf).GetFloatVal(), 46.0f);
        EXPECT_NE(Eintrag(haus, u"HeizVorlauf"), std::optional<std::u16string>(u"46.000000"));
        dateiansicht::ProjektfensterWieDatei(Frame(), *dokument, Datei());
    }
    bool ProjektOffen(const CKelvoDoc* doc) const {
        const auto offen = app->Dokumente();
        return std::find(offen.begin(), offen.end(), doc) != offen.end();
    }

    // Project > Close project, "Save changed house data?" Yes.
    void ProjektSchliessen() {
        CHausPage& seite = HausGetippt();
        CKelvoDoc* doc = dokument;
        const CVRMString haus = doc->Haus().getConsumerName();
        ZweiMal(
            {platform::id::YES},
            [&] {
                Befehl(57602)->trigger();
                uitest::processEvents();
            },
            [&] {
                ASSERT_TRUE(ProjektOffen(doc));
                HausUngespeichert(seite);
            });
        EXPECT_FALSE(ProjektOffen(doc));
        EXPECT_EQ(Eintrag(haus, u"HeizVorlauf"), std::optional<std::u16string>(u"46.000000"));
    }

    // File > Exit, "Really quit?" Yes, "Save changed house data?" Yes.
    void ProgrammBeenden() {
        CHausPage& seite = HausGetippt();
        CKelvoDoc* doc = dokument;
        const CVRMString haus = doc->Haus().getConsumerName();
        ZweiMal(
            {platform::id::YES, platform::id::YES},
            [&] {
                Befehl(57665)->trigger();
                uitest::processEvents();
            },
            [&] {
                EXPECT_TRUE(Frame().isVisible());
                ASSERT_TRUE(ProjektOffen(doc));
                HausUngespeichert(seite);
            });
        EXPECT_FALSE(Frame().isVisible());
        EXPECT_EQ(Eintrag(haus, u"HeizVorlauf"), std::optional<std::u16string>(u"46.000000"));
    }

    // The house page's Save.
    void SeiteSpeichern() {
        CHausPage& seite = HausGetippt();
        const CVRMString haus = dokument->Haus().getConsumerName();
        ZweiMal(
            {}, [&] { Druecke(seite, CEingabeSeite::kIdSpeichern); },
            [&] { HausUngespeichert(seite); });
        EXPECT_EQ(seite.m_modified, 0);
        EXPECT_EQ(Eintrag(haus, u"HeizVorlauf"), std::optional<std::u16string>(u"46.000000"));
    }

    // Master data > New tariff, a price typed, the sheet's Close, "Save changes?" Yes.
    void StammdatenSchliessen() {
        Starte();
        uitest::dialogs().expectDialog({}, [](QDialog& d) {
            uitest::type(*ui::child(&d, 1033), QStringLiteral("Nachtstrom"));
            uitest::click(*ui::child(&d, 1), {5, 5});
        });
        Befehl(32833)->trigger();
        uitest::processEvents();
        auto* seite =
            dynamic_cast<CTarifPage*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kTarif));
        ASSERT_NE(seite, nullptr);
        const CVRMString tarif = seite->TarifName();
        Tippe(*seite, CTarifPage::kIdPreis1, QStringLiteral("31.5"));
        ZweiMal(
            {platform::id::YES}, [&] { Druecke(*seite, CEingabeSeite::kIdSchliessen); },
            [&] {
                EXPECT_TRUE(seite->isVisible());
                EXPECT_EQ(seite->m_modified, 1);
                EXPECT_EQ(Text(*seite, CTarifPage::kIdPreis1), QStringLiteral("31.5"));
                EXPECT_NE(Eintrag(tarif, u"Preis1"), std::optional<std::u16string>(u"31.500000"));
            });
        EXPECT_FALSE(seite->isVisible());
        EXPECT_EQ(Eintrag(tarif, u"Preis1"), std::optional<std::u16string>(u"31.500000"));
    }

    // The solar page's gains dialog: a loss typed, OK.
    void SolarGewinneOk() {
        Meier();
        const CVRMString anlage(solartest::kMeierAnlage);
        bool gelaufen = false;
        uitest::dialogs().expectDialog(u"Solar inputs", [&](QDialog& d) {
            gelaufen = true;
            Tippe(d, CDlgSolGewinne::kIdErdVerlust, QStringLiteral("7"));
            ZweiMal(
                {}, [&] { Druecke(d, ui::kIdOk); },
                [&] {
                    EXPECT_TRUE(d.isVisible());
                    EXPECT_EQ(Text(d, CDlgSolGewinne::kIdErdVerlust), QStringLiteral("7"));
                    EXPECT_NE(Eintrag(anlage, u"SolTauschVerlustE"),
                              std::optional<std::u16string>(u"7"));
                });
            EXPECT_FALSE(d.isVisible());
            if (d.isVisible()) Druecke(d, ui::kIdCancel);
        });
        Druecke(Seite(), CSolarPage::kIdGewinne);
        EXPECT_TRUE(gelaufen);
        EXPECT_EQ(Eintrag(anlage, u"SolTauschVerlustE"), std::optional<std::u16string>(u"7"));
    }

    // Master data > Ground temperatures: a new location, a month typed, OK.
    void StandortOk() {
        Starte();
        const CVRMString ort(u"80 Garten (D)");
        static constexpr std::u16string_view kGeschrieben =
            u"80 garten (d)=1.0#2.0#3.0#4.0#5.0#6.0#7.0#8.0#9.0#10.0#11.0#12.0#";
        bool gelaufen = false;
        uitest::dialogs().expectDialog(u"Ground temperatures", [&](QDialog& d) {
            gelaufen = true;
            Druecke(d, CKlimaDlg::kIdNeuerOrt);
            for (int m = 0; m < 12; ++m) Tippe(d, CKlimaDlg::kMonatsIds[m], QString::number(m + 1));
            ZweiMal(
                {}, [&] { Druecke(d, ui::kIdOk); },
                [&] {
                    EXPECT_TRUE(d.isVisible());
                    EXPECT_EQ(Text(d, CKlimaDlg::kMonatsIds[11]), QStringLiteral("12"));
                    EXPECT_FALSE(ImDatei(kGeschrieben));
                });
            EXPECT_FALSE(d.isVisible());
            if (d.isVisible()) Druecke(d, ui::kIdCancel);
        });
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            uitest::type(*ui::child(&d, 1033), QString::fromStdU16String(ort));
            uitest::click(*ui::child(&d, 1), {5, 5});
        });
        Befehl(kBefehlBodentemperaturen)->trigger();
        uitest::processEvents();
        EXPECT_TRUE(gelaufen);
        EXPECT_TRUE(ImDatei(kGeschrieben));
    }
    // The menu command `befehl`: `eingeben` in its dialog, then OK, once with the write
    // failing (`offen` looks at the dialog, which stays open) and once more.
    void DialogOk(int befehl, const std::u16string& titel, const std::function<void(QDialog&)>& eingeben,
                  const std::function<void(QDialog&)>& offen) {
        bool gelaufen = false;
        uitest::dialogs().expectDialog(titel, [&](QDialog& d) {
            gelaufen = true;
            eingeben(d);
            ZweiMal(
                {}, [&] { Druecke(d, ui::kIdOk); },
                [&] {
                    ASSERT_TRUE(d.isVisible());
                    offen(d);
                });
            EXPECT_FALSE(d.isVisible());
            if (d.isVisible()) Druecke(d, ui::kIdCancel);
        });
        Befehl(befehl)->trigger();
        uitest::processEvents();
        EXPECT_TRUE(gelaufen);
    }

    // Master data > Soil types: a new soil type, its density typed, OK.
    void BodenartOk() {
        Starte();
        const CVRMString art(u"Mein Boden");
        const auto dichte = [&] {
            return QString::fromStdU16String(Eintrag(art, CVRMwerteListe::getKey(ID_Dichte)).value_or(u"")).toFloat();
        };
        DialogOk(
            kBefehlBodenarten, u"Standard material data for kind of soil",
            [&](QDialog& d) {
                uitest::dialogs().expectDialog({}, [&](QDialog& name) {
                    uitest::type(*ui::child(&name, 1033), QString::fromStdU16String(art));
                    uitest::click(*ui::child(&name, 1), {5, 5});
                });
                Druecke(d, CBodenartDlgEdit::kIdNeueArt);
                Tippe(d, CBodenartDlgEdit::kIdDichte, QStringLiteral("1234"));
            },
            [&](QDialog& d) {
                EXPECT_EQ(Text(d, CBodenartDlgEdit::kIdDichte), QStringLiteral("1234"));
                EXPECT_NE(dichte(), 1234.0f);
            });
        EXPECT_FLOAT_EQ(dichte(), 1234.0f);
    }

    // Tools > User information: the town typed, OK.
    void BenutzerOk() {
        Starte();
        // The user database file is there.
        NeuUeberMenu(QStringLiteral("Meier"));
        static constexpr std::u16string_view kGeschrieben = u"benort=Musterstadt";
        DialogOk(
            32843, {}, [&](QDialog& d) { Tippe(d, CDlgBenutzer::kIdcOrt, QStringLiteral("Musterstadt")); },
            [&](QDialog& d) {
                EXPECT_EQ(Text(d, CDlgBenutzer::kIdcOrt), QStringLiteral("Musterstadt"));
                EXPECT_FALSE(ImDatei(kGeschrieben));
            });
        EXPECT_TRUE(ImDatei(kGeschrieben));
    }

    // Tools > Options: a limit typed on the general page, OK.
    void OptionenOk() {
        Starte();
        const auto grenze = [&] {
            int32_t wert = 0;
            return app->GetOptionsManager().GetLongWert(OPT_GRENZ_BT, wert);
        };
        const int32_t vorher = grenze();
        bool gelaufen = false;
        uitest::dialogs().expectDialog(u"Program options", [&](QDialog& d) {
            gelaufen = true;
            QWidget& seite = *dynamic_cast<COptionenSheet&>(d).page(0);
            Tippe(seite, COptsPage1::kGrenzBT, QStringLiteral("150"));
            ZweiMal(
                {}, [&] { Druecke(d, ui::kIdOk); },
                [&] {
                    EXPECT_TRUE(d.isVisible());
                    EXPECT_EQ(Text(seite, COptsPage1::kGrenzBT), QStringLiteral("150"));
                    // The options in use are the file's, default where it has none.
                    EXPECT_EQ(grenze(), vorher);
                    EXPECT_EQ(Eintrag(u"Optionen", u"GrenzBT")
                                  .value_or(QString::number(vorher).toStdU16String()),
                              QString::number(vorher).toStdU16String());
                });
            EXPECT_FALSE(d.isVisible());
            if (d.isVisible()) Druecke(d, ui::kIdCancel);
        });
        Befehl(kBefehlOptionen)->trigger();
        uitest::processEvents();
        EXPECT_TRUE(gelaufen);
        EXPECT_EQ(grenze(), 150);
        EXPECT_EQ(Eintrag(u"Optionen", u"GrenzBT"), std::optional<std::u16string>(u"150"));
    }

    // Design from the menu: the heat load typed on the wizard's house page, Next up to the
    // design page, its first unit, Finish. The wizard keeps
    // every page's entries; the next Finish writes the load with the design.
    void AuslegungFertig() {
        NeuesProjekt(QStringLiteral("Meier"));
        const CVRMString haus = dokument->ProjektText(ID_Haus);
        const std::u16string last = CVRMwerteListe::getKey(ID_NormwaermeBedarf);
        const auto lastVorher = Eintrag(haus, last);
        const std::u16string wpKey = CVRMwerteListe::getKey(ID_WPumpe);
        const auto wpVorher = Eintrag(dokument->GetProjektName(), wpKey);
        CVRMString wp;
        bool gelaufen = false;
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            gelaufen = true;
            auto& wizard = dynamic_cast<ui::PropertySheet&>(d);
            auto& hausSeite = dynamic_cast<CHausPage&>(*wizard.page(0));
            QListWidget* einheiten = nullptr;
            ErsteEinheit(d, QStringLiteral("9"), einheiten, wp);
            if (HasFatalFailure()) return;
            // The probes stay within the drilling limit: Finish asks nothing before it writes.
            ZweiMal(
                {}, [&] { Druecke(d, ui::kIdFinish); },
                [&] {
                    ASSERT_TRUE(d.isVisible());
                    EXPECT_EQ(wizard.activeIndex(), 4);
                    EXPECT_EQ(Text(hausSeite, CHausPage::kIdHeizlast), QStringLiteral("9"));
                    EXPECT_EQ(hausSeite.m_modified, 1);
                    EXPECT_EQ(einheiten->currentRow(), 0);
                    EXPECT_EQ(Eintrag(haus, last), lastVorher);
                    EXPECT_EQ(Eintrag(dokument->GetProjektName(), wpKey), wpVorher);
                    EXPECT_FLOAT_EQ(dokument->Haus().GetWert(ID_NormwaermeBedarf).GetFloatVal(), 6.0f);
                });
            EXPECT_FALSE(d.isVisible());
            if (d.isVisible()) Druecke(d, ui::kIdCancel);
            uitest::dialogs().expectMessageBox(platform::id::OK);  // check the pumps' power
        });
        Befehl(kBefehlDimensionieren)->trigger();
        uitest::processEvents();
        ASSERT_TRUE(gelaufen);
        ASSERT_TRUE(Eintrag(haus, last).has_value());
        EXPECT_FLOAT_EQ(QString::fromStdU16String(*Eintrag(haus, last)).toFloat(), 9.0f);
        EXPECT_EQ(dokument->ProjektText(ID_WPumpe), wp);
        EXPECT_EQ(Eintrag(dokument->GetProjektName(), wpKey), std::optional<std::u16string>(wp));
    }

    // In the design wizard: the heat load typed on its house page, Next up to the design
    // page, its first unit chosen.
    void ErsteEinheit(QDialog& d, const QString& heizlast, QListWidget*& einheiten, CVRMString& wp) {
        auto& wizard = dynamic_cast<ui::PropertySheet&>(d);
        Tippe(*wizard.page(0), CHausPage::kIdHeizlast, heizlast);
        while (wizard.activeIndex() < wizard.pageCount() - 1) Druecke(d, ui::kIdNext);
        ASSERT_EQ(wizard.activeIndex(), 4);
        einheiten = qobject_cast<QListWidget*>(ui::child(&d, CDimPage::kIdcKandidaten));
        ASSERT_NE(einheiten, nullptr);
        ASSERT_GT(einheiten->count(), 0);
        uitest::click(*einheiten->viewport(), einheiten->visualItemRect(einheiten->item(0)).center());
        wp = einheiten->item(0)->text().toStdU16String();
    }

    // A new project's first design: Finish with the write failing, then Cancel. The project
    // is as the file holds it, without the unit chosen; the next design starts from the
    // file's heat load, and its Finish writes the unit.
    void AuslegungAbbrechen() {
        NeuesProjekt(QStringLiteral("Meier"));
        const CVRMString haus = dokument->ProjektText(ID_Haus);
        const float lastVorher = dateiansicht::Zahl(Datei(), haus, ID_NormwaermeBedarf);
        const std::u16string wpKey = CVRMwerteListe::getKey(ID_WPumpe);
        ASSERT_EQ(Eintrag(dokument->GetProjektName(), wpKey).value_or(u""), u"");
        auto& d = uitest::dialogs();
        const auto vorher = Bytes();
        const std::size_t boxen = d.boxes().size();
        CVRMString wp;
        bool gelaufen = false;
        d.expectDialog({}, [&](QDialog& wizard) {
            gelaufen = true;
            QListWidget* einheiten = nullptr;
            ErsteEinheit(wizard, QStringLiteral("9"), einheiten, wp);
            if (HasFatalFailure()) return;
            d.expectMessageBox(platform::id::OK);  // the failed write
            killpoints::FailRenamesTo(Datenbank().string());
            Druecke(wizard, ui::kIdFinish);
            killpoints::FailRenamesTo({});
            ASSERT_TRUE(wizard.isVisible());
            Druecke(wizard, ui::kIdCancel);
            EXPECT_FALSE(wizard.isVisible());
        });
        Befehl(kBefehlDimensionieren)->trigger();
        uitest::processEvents();
        ASSERT_TRUE(gelaufen);
        ASSERT_EQ(d.boxes().size(), boxen + 1);
        EXPECT_TRUE(Bytes() == vorher) << "the file changed";
        SpeicherWieDatei();
        EXPECT_FALSE(dokument->WPumpe().IstGueltig());
        EXPECT_EQ(dokument->ProjektText(ID_WPumpe), u"");
        dateiansicht::ProjektfensterWieDatei(Frame(), *dokument, Datei());

        gelaufen = false;
        d.expectDialog({}, [&](QDialog& wizard) {
            gelaufen = true;
            auto& hausSeite = dynamic_cast<CHausPage&>(*dynamic_cast<ui::PropertySheet&>(wizard).page(0));
            EXPECT_FLOAT_EQ(Text(hausSeite, CHausPage::kIdHeizlast).toFloat(), lastVorher);
            QListWidget* einheiten = nullptr;
            ErsteEinheit(wizard, QStringLiteral("9"), einheiten, wp);
            if (HasFatalFailure()) return;
            Druecke(wizard, ui::kIdFinish);
            EXPECT_FALSE(wizard.isVisible());
            d.expectMessageBox(platform::id::OK);  // check the pumps' power
        });
        Befehl(kBefehlDimensionieren)->trigger();
        uitest::processEvents();
        ASSERT_TRUE(gelaufen);
        EXPECT_EQ(Eintrag(dokument->GetProjektName(), wpKey), std::optional<std::u16string>(wp));
        SpeicherWieDatei();
        dateiansicht::ProjektfensterWieDatei(Frame(), *dokument, Datei());
    }

    // The project page's Save: the evaporator's mean temperature difference, which the
    // page writes only where it differs from what the page saved last, with a customer name.
    void ProjektSeiteSpeichern() {
        Meier();
        CProjektPage& seite = Zeige<CProjektPage>(CKelvoDoc::kProjektSeite);
        const std::u16string key = CVRMwerteListe::getKey(ID_TempDiffVerdampf2);
        const CVRMString projekt = dokument->GetProjektName();
        const auto gespeichert = [&] {
            return QString::fromStdU16String(Eintrag(projekt, key).value_or(u"")).toFloat();
        };
        ASSERT_TRUE(Element<QLineEdit>(seite, CProjektPage::kIdDiffVerdampf).isEnabled());
        const float alt = Text(seite, CProjektPage::kIdDiffVerdampf).toFloat();
        Tippe(seite, CProjektPage::kIdDiffVerdampf, QString::number(alt + 1));
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        ASSERT_FLOAT_EQ(gespeichert(), alt + 1);
        Tippe(seite, CProjektPage::kIdDiffVerdampf, QString::number(alt + 2));
        Tippe(seite, CProjektPage::kIdName, QStringLiteral("Erika Meier"));
        ZweiMal(
            {}, [&] { Druecke(seite, CEingabeSeite::kIdSpeichern); },
            [&] {
                EXPECT_EQ(seite.m_modified, 1);
                EXPECT_TRUE(Element<QAbstractButton>(seite, CEingabeSeite::kIdSpeichern).isEnabled());
                EXPECT_FLOAT_EQ(Text(seite, CProjektPage::kIdDiffVerdampf).toFloat(), alt + 2);
                EXPECT_FLOAT_EQ(gespeichert(), alt + 1);
                dateiansicht::ProjektfensterWieDatei(Frame(), *dokument, Datei());
            });
        EXPECT_EQ(seite.m_modified, 0);
        EXPECT_FLOAT_EQ(gespeichert(), alt + 2);
        EXPECT_EQ(Eintrag(dokument->Haus().getConsumerName(), u"AdrName"),
                  std::optional<std::u16string>(u"Erika Meier"));
        dateiansicht::ProjektfensterWieDatei(Frame(), *dokument, Datei());
    }

    // A page of the project's sheet: a number raised by `plus` in one field, Save. The
    // notices the save shows (`hinweise`, as the page remembers what it saved last) come
    // again with the retry, and the record `satz` names holds the number afterwards.
    struct SSheetSeite {
        int art;
        int feld;
        float plus;
        std::vector<int> hinweise;
        std::function<CVRMString(CKelvoDoc&)> satz;
        TKelvoDatenID id;
    };
    void SheetSeiteSpeichern(const SSheetSeite& s) {
        Meier();
        auto& seite = Zeige<CEingabeSeite>(s.art);
        const CVRMString satz = s.satz(*dokument);
        const auto gespeichert = [&] {
            return QString::fromStdU16String(Eintrag(satz, CVRMwerteListe::getKey(s.id)).value_or(u"")).toFloat();
        };
        const QString neu = QString::number(Text(seite, s.feld).toFloat() + s.plus);
        Tippe(seite, s.feld, neu);
        ZweiMal(
            s.hinweise, [&] { Druecke(seite, CEingabeSeite::kIdSpeichern); },
            [&] {
                EXPECT_EQ(seite.m_modified, 1);
                EXPECT_EQ(Text(seite, s.feld), neu);
                EXPECT_NE(gespeichert(), neu.toFloat());
                dateiansicht::ProjektfensterWieDatei(Frame(), *dokument, Datei());
            });
        EXPECT_EQ(seite.m_modified, 0);
        EXPECT_FLOAT_EQ(gespeichert(), neu.toFloat());
        dateiansicht::ProjektfensterWieDatei(Frame(), *dokument, Datei());
    }
    static CVRMString Haus(CKelvoDoc& doc) { return doc.Haus().getConsumerName(); }
    // The set temperature of a solar project's hot water: the page tells that the plant
    // follows it.
    void WarmwasserSeite() {
        SheetSeiteSpeichern({CKelvoDoc::kWWSeite, CWWPage::kIdSoll, 2, {platform::id::OK}, Haus, ID_WWSollTemp});
    }
    // The flow temperature of a solar project's house: the page tells that the plant follows.
    void HausSeiteVorlauf() {
        SheetSeiteSpeichern({CKelvoDoc::kHausSeite, CHausPage::kIdVorlauf, 2, {platform::id::OK}, Haus, ID_HeizVorlauf});
    }
    void SolarSeite() {
        SheetSeiteSpeichern({CKelvoDoc::kSolarSeite, CSolarPage::kIdFlaeche, 2, {},
                             [](CKelvoDoc& doc) { return doc.ProjektText(ID_Solar); }, ID_KFlaeche});
    }

    // The cost comparison of a project of the user's own that links a sample's components,
    // opened from the menu; `skript` works in it and closes it.
    void KostenVergleich(const std::function<void(QDialog&, QWidget&, CKelvoDoc&)>& skript) {
        Starte();
        const CVRMString beispiel = Projekt(u"ground probe monovalent");
        ASSERT_EQ(app->AddUniqueString(0, kKostenProjekt), 1);
        for (const char16_t* key : {u"Haus", u"WPumpe", u"WQuelle", u"Tarif", u"AnzahlWP"}) {
            CVRMString wert;
            IGlobal::ReadIniString(beispiel, key, wert, u"");
            IGlobal::WriteIniString(kKostenProjekt, key, wert, 1);
        }
        CKelvoDoc& doc = OeffneUeberMenu(kKostenProjekt);
        bool gelaufen = false;
        uitest::dialogs().expectDialog(u"Economic comparisons - " + doc.GetPathName(), [&](QDialog& sheet) {
            gelaufen = true;
            skript(sheet, *static_cast<CVRMPropertySheet&>(sheet).page(0), doc);
            EXPECT_FALSE(sheet.isVisible());
        });
        Befehl(32855)->trigger();
        uitest::processEvents();
        EXPECT_TRUE(gelaufen);
    }
    static constexpr std::u16string_view kKostenProjekt = u"Haus Meier";
    std::u16string KostenEintrag(const std::u16string& key) const {
        return Eintrag(std::u16string(kKostenProjekt), key).value_or(u"");
    }

    // The cost comparison: a price typed, Close, "Save changed prices and efficiencies?" Yes.
    void KostenVergleichSchliessenJa() {
        KostenVergleich([&](QDialog& sheet, QWidget& seite, CKelvoDoc& doc) {
            Tippe(seite, CBKVergleichPage::kIdPreis[1], QStringLiteral("12.5"));
            ZweiMal(
                {platform::id::YES}, [&] { Druecke(sheet, ui::kIdCancel); },
                [&] {
                    ASSERT_TRUE(sheet.isVisible());
                    EXPECT_EQ(Text(seite, CBKVergleichPage::kIdPreis[1]), QStringLiteral("12.5"));
                    EXPECT_EQ(KostenEintrag(u"BKostenDaten").find(u"#12.50#"), std::u16string::npos);
                    dateiansicht::ProjektfensterWieDatei(Frame(), doc, Datei());
                });
        });
        EXPECT_NE(KostenEintrag(u"BKostenDaten").find(u"#12.50#"), std::u16string::npos);
    }

    // The cost comparison's additional costs of oil: an amount typed, OK. After the failed
    // write the button shows the sum the file holds.
    void ZusatzkostenOk() {
        KostenVergleich([&](QDialog& sheet, QWidget& seite, CKelvoDoc& doc) {
            const QString summeVorher = Text(seite, CBKVergleichPage::kIdZusatz[1]);
            const std::u16string oelVorher = KostenEintrag(u"ZKostenOel");
            ZweiMal(
                {},
                [&] {
                    uitest::dialogs().expectDialog(u"Additional costs per year for Oil heating", [&](QDialog& dlg) {
                        Tippe(dlg, CDlgZKosten::kIdWerte[0], QStringLiteral("40"));
                        Druecke(dlg, ui::kIdOk);
                    });
                    Druecke(seite, CBKVergleichPage::kIdZusatz[1]);
                },
                [&] {
                    ASSERT_TRUE(sheet.isVisible());
                    EXPECT_EQ(Text(seite, CBKVergleichPage::kIdZusatz[1]), summeVorher);
                    EXPECT_EQ(KostenEintrag(u"ZKostenOel"), oelVorher);
                    dateiansicht::ProjektfensterWieDatei(Frame(), doc, Datei());
                });
            EXPECT_EQ(KostenEintrag(u"ZKostenOel").substr(0, 3), u"40#");
            EXPECT_NE(Text(seite, CBKVergleichPage::kIdZusatz[1]), summeVorher);
            // Everything written: the sheet closes without a question.
            Druecke(sheet, ui::kIdCancel);
        });
    }

    // Tools > Delete components: a project of the user's chosen in the tree, Delete, Yes.
    // After the failed write the project is still in the tree, to be deleted again.
    void KomponenteLoeschen() {
        Starte();
        NeuUeberMenu(QStringLiteral("Meier"));
        Befehl(57602)->trigger();
        uitest::processEvents();
        ASSERT_TRUE(app->Dokumente().empty());
        const QString name = QStringLiteral("Meier");
        bool gelaufen = false;
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            gelaufen = true;
            auto& dlg = dynamic_cast<CDelKompDlg&>(d);
            QTreeWidget& baum = *dlg.Baum();
            const auto eintrag = [&]() -> QTreeWidgetItem* {
                QTreeWidgetItem* gruppe = dlg.Gruppe(LISTE_PROJEKTE);
                for (int i = 0; gruppe && i < gruppe->childCount(); ++i)
                    if (gruppe->child(i)->text(0) == name) return gruppe->child(i);
                return nullptr;
            };
            dateiansicht::BaumWieDatei(dlg);
            // The group opened with its arrow key, the project clicked.
            QTreeWidgetItem* gruppe = dlg.Gruppe(LISTE_PROJEKTE);
            ASSERT_NE(gruppe, nullptr);
            uitest::click(*baum.viewport(), baum.visualItemRect(gruppe).center());
            uitest::key(baum, Qt::Key_Right);
            uitest::processEvents();
            ZweiMal(
                {platform::id::YES},
                [&] {
                    QTreeWidgetItem* item = eintrag();
                    ASSERT_NE(item, nullptr);
                    uitest::click(*baum.viewport(), baum.visualItemRect(item).center());
                    ASSERT_EQ(baum.currentItem(), item);
                    Druecke(d, CDelKompDlg::kIdcLoeschen);
                },
                [&] {
                    EXPECT_NE(eintrag(), nullptr);
                    dateiansicht::BaumWieDatei(dlg);
                });
            EXPECT_EQ(eintrag(), nullptr);
            dateiansicht::BaumWieDatei(dlg);
            Druecke(d, ui::kIdOk);
        });
        Befehl(32840)->trigger();
        uitest::processEvents();
        EXPECT_TRUE(gelaufen);
        EXPECT_EQ(Eintrag(u"Meier", CVRMwerteListe::getKey(ID_Haus)), std::nullopt);
    }

    // What a location dialog shows in its boxes and fields.
    static std::vector<std::string> Anzeige(QDialog& d) {
        std::vector<std::string> anzeige;
        for (auto* box : d.findChildren<QComboBox*>()) {
            anzeige.push_back("> " + box->currentText().toStdString());
            for (int i = 0; i < box->count(); ++i) anzeige.push_back(box->itemText(i).toStdString());
        }
        for (auto* feld : d.findChildren<QLineEdit*>()) anzeige.push_back(feld->text().toStdString());
        return anzeige;
    }
    // Master data > `befehl`: the dialog's New location with a name typed. A failed write
    // leaves the dialog showing what it showed, as the file holds it.
    void NeuerOrt(int befehl, int neuerOrtId) {
        Starte();
        const QString ort = QStringLiteral("80 Garten (D)");
        bool gelaufen = false;
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            gelaufen = true;
            const auto vorher = Anzeige(d);
            ZweiMal(
                {},
                [&] {
                    uitest::dialogs().expectDialog({}, [&](QDialog& name) {
                        uitest::type(*ui::child(&name, 1033), ort);
                        uitest::click(*ui::child(&name, 1), {5, 5});
                    });
                    Druecke(d, neuerOrtId);
                },
                [&] {
                    EXPECT_TRUE(d.isVisible());
                    EXPECT_EQ(Anzeige(d), vorher);
                });
            EXPECT_EQ(qobject_cast<QComboBox*>(ui::child(&d, CKlimaDlg::kIdOrt))->currentText(), ort);
            Druecke(d, ui::kIdCancel);
        });
        Befehl(befehl)->trigger();
        uitest::processEvents();
        EXPECT_TRUE(gelaufen);
    }
    void KlimaortNeu() { NeuerOrt(kBefehlKlimaorte, CKlimaDlg::kIdNeuerOrt); }
    void WetterortNeu() { NeuerOrt(kBefehlWetterdaten, CWetterDlg::kIdNeuerOrt); }

    // A project of the user's own whose heat source came from its first design (probes),
    // designed from the menu; its source's operating mode then chosen on the second
    // heat-source page and saved, so that a second source takes one that is not the
    // default.
    void EntworfenesProjekt() {
        NeuesProjekt(QStringLiteral("Meier"));
        bool gelaufen = false;
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            gelaufen = true;
            QListWidget* einheiten = nullptr;
            CVRMString wp;
            ErsteEinheit(d, QStringLiteral("9"), einheiten, wp);
            if (HasFatalFailure()) return;
            Druecke(d, ui::kIdFinish);
            uitest::dialogs().expectMessageBox(platform::id::OK);  // check the pumps' power
        });
        Befehl(kBefehlDimensionieren)->trigger();
        uitest::processEvents();
        ASSERT_TRUE(gelaufen);
        ASSERT_EQ(dokument->KombiWQuelle().GetAnzahlWQuellen(), 1);
        CEingabeSeite& seite = Zeige<CEingabeSeite>(CKelvoDoc::kWQ2Seite);
        QComboBox& modus = Element<QComboBox>(seite, CWQ2Page::kIdModus);
        modus.setFocus();
        uitest::key(modus, Qt::Key_Down);
        uitest::key(modus, Qt::Key_Down);
        uitest::processEvents();
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        Druecke(seite, CEingabeSeite::kIdSchliessen);
        uitest::processEvents();
        const CVRMString erste = dokument->KombiWQuelle().GetErsteWQuelle()->getConsumerName();
        ASSERT_NE(dateiansicht::Zahl(Datei(), erste, ID_BetrWeiseIdx),
                  static_cast<float>(vrmcore::FindDatenId(ID_BetrWeiseIdx)->def.number));
    }

    // The project's sources as the file holds them, everywhere: their number, the second
    // source's pages in the sheet and its values in the value store, the commands offered,
    // the project window.
    void QuellenWieDatei() {
        CKelvoDoc& doc = *dokument;
        const CVRMString kombi = doc.ProjektText(ID_WQuelle);
        const std::u16string zweite = Eintrag(kombi, CVRMwerteListe::getKey(ID_KQuelle2)).value_or(u"");
        const bool zwei = !zweite.empty();
        EXPECT_EQ(doc.KombiWQuelle().GetAnzahlWQuellen(), zwei ? 2 : 1);
        for (int art : {CKelvoDoc::kWQ1Seite2, CKelvoDoc::kWQ2Seite2}) {
            bool imSheet = false;
            for (int i = 0; i < doc.DatenSheet().pageCount(); ++i)
                imSheet = imSheet || (doc.GetSeite(art) && doc.DatenSheet().page(i) == doc.GetSeite(art));
            EXPECT_EQ(imSheet, zwei) << art;
        }
        EXPECT_EQ(Befehl(kBefehlZweiteQuelle)->isEnabled(), !zwei);
        EXPECT_EQ(Befehl(kBefehlZweiteQuelleLoeschen)->isEnabled(), zwei);
        if (zwei) {
            const CVRMwerteListe& werte = CVRMdatenProvider::get().getWerte(CVRMString(zweite));
            for (TKelvoDatenID id : {ID_BetrWeiseIdx, ID_DimPunktTemp, ID_ZweiterETIdx, ID_QuellMediumIdx}) {
                EXPECT_FLOAT_EQ(werte.get(id).GetFloatVal(), dateiansicht::Zahl(Datei(), zweite, id)) << id;
                EXPECT_FLOAT_EQ(doc.GetWQuelle(2)->GetWert(id).GetFloatVal(), dateiansicht::Zahl(Datei(), zweite, id))
                    << id;
            }
        }
        dateiansicht::ProjektfensterWieDatei(Frame(), doc, Datei());
    }

    // Project > Add second heat source: after the failed write, the command's own message;
    // once written, the notice that the flow is now shared.
    void ZweiteQuelleHinzufuegen() {
        EntworfenesProjekt();
        if (HasFatalFailure()) return;
        ZweiMal(
            {},
            [&] {
                Befehl(kBefehlZweiteQuelle)->trigger();
                uitest::processEvents();
            },
            [&] { QuellenWieDatei(); }, {kZweiteQuelleNichtHinzugefuegt, 1});
        EXPECT_EQ(dokument->KombiWQuelle().GetAnzahlWQuellen(), 2);
        QuellenWieDatei();
    }

    // Project > Delete second heat source, "Really delete?" Yes: after the failed write the
    // second source stays whole, with the mode it took from the first.
    void ZweiteQuelleLoeschen() {
        EntworfenesProjekt();
        if (HasFatalFailure()) return;
        uitest::dialogs().expectMessageBox(platform::id::OK);  // the flow is now shared
        Befehl(kBefehlZweiteQuelle)->trigger();
        uitest::processEvents();
        ASSERT_EQ(dokument->KombiWQuelle().GetAnzahlWQuellen(), 2);
        ZweiMal(
            {platform::id::YES},
            [&] {
                Befehl(kBefehlZweiteQuelleLoeschen)->trigger();
                uitest::processEvents();
            },
            [&] { QuellenWieDatei(); }, {kZweiteQuelleNichtGeloescht, 0});
        EXPECT_EQ(dokument->KombiWQuelle().GetAnzahlWQuellen(), 1);
        QuellenWieDatei();
    }
    static constexpr unsigned kZweiteQuelleNichtHinzugefuegt = 3372;  // "Error when adding a second heat source"
    static constexpr unsigned kZweiteQuelleNichtGeloescht = 3663;     // "Deletion of second heat source failed"

    bool ImDatei(std::u16string_view zeile) const {
        for (const std::u16string& z : testsupport::ReadDatabaseLines(Datenbank()))
            if (z == zeile) return true;
        return false;
    }

    // File > New project through the name dialog.
    void NeuesProjektAnlegen() {
        Starte();
        const QString name = QStringLiteral("Meier");
        const auto projekte = [] {
            CVRMStringArray namen;
            CVRMdatenProvider::get().getListe(namen, LISTE_PROJEKTE, false);
            return namen;
        };
        const auto gelistet = [&] {
            const auto& zuletzt = app->GetRecentFileList();
            const auto liste = projekte();
            return std::make_pair(
                std::find(zuletzt.begin(), zuletzt.end(), name.toStdU16String()) != zuletzt.end(),
                std::find(liste.begin(), liste.end(), name.toStdU16String()) != liste.end());
        };
        ZweiMal(
            {},
            [&] {
                uitest::dialogs().expectDialog({}, [&](QDialog& d) {
                    uitest::type(*ui::child(&d, 1033), name);
                    uitest::click(*ui::child(&d, 1), {5, 5});
                });
                Befehl(57600)->trigger();
                uitest::processEvents();
            },
            [&] {
                EXPECT_TRUE(app->Dokumente().empty());
                EXPECT_EQ(gelistet(), std::make_pair(false, false));
            });
        ASSERT_EQ(app->Dokumente().size(), 1u);
        EXPECT_EQ(OhneEndung(app->Dokumente().front()->GetPathName()), name.toStdU16String());
        EXPECT_EQ(gelistet(), std::make_pair(true, true));
    }
    static std::u16string OhneEndung(const CVRMString& pfad) {
        const auto pos = pfad.find_last_of(u'\\');
        return pos == CVRMString::npos ? std::u16string(pfad)
                                       : std::u16string(pfad.substr(pos + 1));
    }
};

std::vector<Fall> SchreibFehlerSchliessenTest::Faelle() {
    return {
        {"ProjektSchliessenJa", &SchreibFehlerSchliessenTest::ProjektSchliessen},
        {"ProgrammBeendenJa", &SchreibFehlerSchliessenTest::ProgrammBeenden},
        {"SeiteSpeichern", &SchreibFehlerSchliessenTest::SeiteSpeichern},
        {"StammdatenSchliessenJa", &SchreibFehlerSchliessenTest::StammdatenSchliessen},
        {"SolarGewinneOk", &SchreibFehlerSchliessenTest::SolarGewinneOk},
        {"StandortOk", &SchreibFehlerSchliessenTest::StandortOk},
        {"DateiNeu", &SchreibFehlerSchliessenTest::NeuesProjektAnlegen},
        {"OptionenOk", &SchreibFehlerSchliessenTest::OptionenOk},
        {"KlimaortNeu", &SchreibFehlerSchliessenTest::KlimaortNeu},
        {"WetterortNeu", &SchreibFehlerSchliessenTest::WetterortNeu},
        {"AuslegungFertig", &SchreibFehlerSchliessenTest::AuslegungFertig},
        {"AuslegungAbbrechen", &SchreibFehlerSchliessenTest::AuslegungAbbrechen},
        {"ProjektSeiteSpeichern", &SchreibFehlerSchliessenTest::ProjektSeiteSpeichern},
        {"KostenVergleichSchliessenJa", &SchreibFehlerSchliessenTest::KostenVergleichSchliessenJa},
        {"ZusatzkostenOk", &SchreibFehlerSchliessenTest::ZusatzkostenOk},
        {"KomponenteLoeschen", &SchreibFehlerSchliessenTest::KomponenteLoeschen},
        {"WarmwasserSeite", &SchreibFehlerSchliessenTest::WarmwasserSeite},
        {"HausSeiteVorlauf", &SchreibFehlerSchliessenTest::HausSeiteVorlauf},
        {"SolarSeite", &SchreibFehlerSchliessenTest::SolarSeite},
        {"BodenartOk", &SchreibFehlerSchliessenTest::BodenartOk},
        {"BenutzerOk", &SchreibFehlerSchliessenTest::BenutzerOk},
        {"ZweiteQuelleHinzufuegen", &SchreibFehlerSchliessenTest::ZweiteQuelleHinzufuegen},
        {"ZweiteQuelleLoeschen", &SchreibFehlerSchliessenTest::ZweiteQuelleLoeschen},
    };
}

TEST_P(SchreibFehlerSchliessenTest, EineMeldungFensterBleibtOffenDateiUnveraendert) {
    (this->*GetParam().ablauf)();
}

INSTANTIATE_TEST_SUITE_P(Schritte, SchreibFehlerSchliessenTest,
                         testing::ValuesIn(SchreibFehlerSchliessenTest::Faelle()),
                         [](const testing::TestParamInfo<Fall>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
