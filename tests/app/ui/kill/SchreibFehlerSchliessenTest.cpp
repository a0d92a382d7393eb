// A user step whose save decides something (a window closes, the program ends, a project
// opens) with the user database's write failing: the program, driven by menus, buttons,
// typing, Yes and OK, shows exactly one message for the write; the window the save was to
// close stays open with the entries on screen, unsaved (a dialog that was to show a new
// location shows what it showed); the file is byte for byte the old one and the database
// and the options in memory are what the file holds. Once the disk takes the write again,
// the same step writes the entries.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>

#include "app/doc/ProjektAblaufBefehle.h"
#include "app/options/OptionenBefehle.h"
#include "app/options/OptionenSheet.h"
#include "app/options/OptsPage1.h"
#include "core/db/IniFile.h"
#include "core/db/Lists.h"
#include "core/db/VRMglobApp.h"
#include "dialogs/DlgSolGewinne.h"
#include "dialogs/KlimaDlg.h"
#include "dialogs/StandortBefehle.h"
#include "dialogs/WetterDlg.h"
#include "model/app/OptionIds.h"
#include "pages/DimPage.h"
#include "pages/HausPage.h"
#include "pages/TarifPage.h"
#include "tests/app/ui/pages/SolarFixture.h"
#include "tests/core/db/KillPoints.h"

namespace {

class SchreibFehlerSchliessenTest;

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
                 const std::function<void()>& offen) {
        auto& d = uitest::dialogs();
        const auto vorher = Bytes();
        const std::size_t boxen = d.boxes().size();
        for (int a : antworten) d.expectMessageBox(a);
        d.expectMessageBox(platform::id::OK);  // the failed write
        killpoints::FailRenamesTo(Datenbank().string());
        schritt();
        killpoints::FailRenamesTo({});
        ASSERT_EQ(d.boxes().size(), boxen + antworten.size() + 1);
        EXPECT_NE(d.boxes().back().text.find(Datenbank().filename().u16string()),
                  std::u16string::npos);
        EXPECT_EQ(Bytes(), vorher);
        SpeicherWieDatei();
        offen();
        // A window that closed after all cannot take the step again.
        if (HasFatalFailure()) return;

        for (int a : antworten) d.expectMessageBox(a);
        schritt();
        EXPECT_EQ(d.boxes().size(), boxen + 2 * antworten.size() + 1);
        EXPECT_NE(Bytes(), vorher);
        SpeicherWieDatei();
    }

    std::filesystem::path Datenbank() const { return app->GetAktDatenbank().toUtf8(); }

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

    // A new project with the house page shown and its flow temperature typed.
    CHausPage& HausGetippt() {
        NeuesProjekt(QStringLiteral("Meier"));
        CHausPage& seite = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
        Tippe(seite, CHausPage::kIdVorlauf, QStringLiteral("46"));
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
    // design page, its first unit, Finish (the drill depth's notice OK). The wizard keeps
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
            Tippe(hausSeite, CHausPage::kIdHeizlast, QStringLiteral("9"));
            while (wizard.activeIndex() < wizard.pageCount() - 1) Druecke(d, ui::kIdNext);
            ASSERT_EQ(wizard.activeIndex(), 4);
            auto* einheiten = qobject_cast<QListWidget*>(ui::child(&d, CDimPage::kIdcKandidaten));
            ASSERT_GT(einheiten->count(), 0);
            uitest::click(*einheiten->viewport(), einheiten->visualItemRect(einheiten->item(0)).center());
            wp = einheiten->item(0)->text().toStdU16String();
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
