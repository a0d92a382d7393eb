// The house page in the running program: the checks of a save with their boundaries, the
// solar plant's flow temperature, the external calculation program, the heating-load and
// climate-location dialogs it opens, and a user who changes the heat load of a new
// project through the project window.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <cmath>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "app/frame/MainFrame.h"
#include "controls/small/Label.h"
#include "core/db/Global.h"
#include "core/text/ResManager.h"
#include "dialogs/DlgHeizlast.h"
#include "dialogs/KelvoView1.h"
#include "dialogs/KlimaDlg2.h"
#include "evaluation/binding/Solar.h"
#include "model/app/OptionIds.h"
#include "pages/HausPage.h"
#include "platform/files/BenutzerName.h"
#include "platform/ui/Menu.h"
#include "tests/app/ui/GeteilterOrdnerFixture.h"
#include "tests/app/ui/dialogs/StandortFenster.h"
#include "tests/app/ui/pages/SeitenFixture.h"
#include "tests/support/ui/RecordingDesktop.h"

namespace {

using platform::id::OK;
namespace sf = standortfenster;

std::u16string Sprachtext(unsigned id) { return CResManager::getLangText(static_cast<uint16_t>(id)); }

// A desktop on which no program starts.
class StartVerweigert : public uitest::RecordingDesktop {
  public:
    bool startProgram(int programm, const QString& program, const QStringList& arguments) override {
        uitest::RecordingDesktop::startProgram(programm, program, arguments);
        return false;
    }
};

class HausPageTest : public seitentest::SeitenFixture {
  protected:
    CHausPage& Seite() { return Zeige<CHausPage>(CKelvoDoc::kHausSeite); }
    CVRMString Haus() { return dokument->Haus().getConsumerName(); }
    std::vector<std::u16string> BoxTexteAb(std::size_t ab) const {
        const auto alle = BoxTexte();
        return {alle.begin() + static_cast<std::ptrdiff_t>(std::min(ab, alle.size())), alle.end()};
    }
    // File > New project "Meier", then the project window's Building button.
    CHausPage* NeuesHausUeberMenu() {
        NeuUeberMenu(QStringLiteral("Meier"));
        dokument = app->GetAktivesKelvoDoc(true);
        auto* view = dynamic_cast<CKelvoView1*>(Frame().Arbeitsflaeche()->currentSubWindow()->widget());
        if (!dokument || !view) return nullptr;
        auto& hausKnopf = Element<QWidget>(*view, CKelvoView1::kIdcHausDaten);
        uitest::click(hausKnopf, hausKnopf.rect().center());
        uitest::processEvents();
        return dynamic_cast<CHausPage*>(dokument->GetSeite(CKelvoDoc::kHausSeite));
    }
    static bool Enthaelt(const std::u16string& text, std::u16string_view teil) {
        return text.find(teil) != std::u16string::npos;
    }
};

// Flow 50 °C: a return of 47.0 °C saves, 47.5 °C is refused with 3120.
TEST_F(HausPageTest, RuecklaufMindestensDreiGradUnterVorlauf) {
    NeuesProjekt(QStringLiteral("Meier"));
    CHausPage& seite = Seite();
    Tippe(seite, CHausPage::kIdVorlauf, QStringLiteral("50"));
    Tippe(seite, CHausPage::kIdRuecklauf, QStringLiteral("47.5"));
    uitest::dialogs().expectMessageBox(OK);
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    EXPECT_TRUE(Enthaelt(BoxTexte().back(), u"at least 3°C below"));
    EXPECT_EQ(seite.m_modified, 1);
    EXPECT_NE(Eintrag(Haus(), u"HeizRuecklauf"), std::optional<std::u16string>(u"47.500000"));

    Tippe(seite, CHausPage::kIdRuecklauf, QStringLiteral("47.0"));
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(seite.m_modified, 0);
    EXPECT_EQ(Eintrag(Haus(), u"HeizVorlauf"), std::optional<std::u16string>(u"50.000000"));
    EXPECT_EQ(Eintrag(Haus(), u"HeizRuecklauf"), std::optional<std::u16string>(u"47.000000"));
}

// A monovalent source with its heat pump: the flow may lie half a degree above the heat
// pump's maximum M at the design point (then the library refuses the save), not more (3121).
TEST_F(HausPageTest, VorlaufHoechstensBisZumMaximumDerWaermepumpe) {
    CKelvoDoc& doc = Beispiel(u"ground probe monovalent");
    ASSERT_FALSE(doc.KombiWQuelle().IstMonoEnergetisch() || doc.KombiWQuelle().IstBiValent());
    const int m = static_cast<int>(std::lround(doc.WPumpe().getMVT(doc.GetDimQuellTemp())));
    ASSERT_GT(m, 30);
    CHausPage& seite = Seite();
    Tippe(seite, CHausPage::kIdRuecklauf, QStringLiteral("30"));
    const std::pair<QString, std::u16string> faelle[] = {
        {QString::number(m) + QStringLiteral(".5"), u"program database"},
        {QString::number(m) + QStringLiteral(".6"), u"of the heat pump is " + QString::number(m).toStdU16String() + u"°C"},
    };
    for (const auto& [vorlauf, meldung] : faelle) {
        SCOPED_TRACE(vorlauf.toStdString());
        Tippe(seite, CHausPage::kIdVorlauf, vorlauf);
        uitest::dialogs().expectMessageBox(OK);
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_TRUE(Enthaelt(BoxTexte().back(), meldung));
        EXPECT_EQ(seite.m_modified, 1);
    }
}

// Each check refuses the save with its message; nothing reaches the file.
TEST_F(HausPageTest, PruefungenVorDemSpeichern) {
    NeuesProjekt(QStringLiteral("Meier"));
    CHausPage& seite = Seite();
    const auto bytes = Bytes();
    struct Fall {
        const char* name;
        std::function<void()> eingabe;
        unsigned text;
    };
    const Fall faelle[] = {
        {"Deckung 60 + 30",
         [&] {
             Druecke(seite, CHausPage::kIdArt[1]);
             Tippe(seite, CHausPage::kIdDeckung[0], QStringLiteral("60"));
             Tippe(seite, CHausPage::kIdDeckung[1], QStringLiteral("30"));
         },
         3164},
        {"minimale Ruecklauftemperatur unter der Raumtemperatur",
         [&] {
             Druecke(seite, CHausPage::kIdArt[1]);
             Tippe(seite, CHausPage::kIdDeckung[0], QStringLiteral("100"));
             Tippe(seite, CHausPage::kIdMRU, QStringLiteral("10"));
         },
         5700},
        {"ohne Klimaort",
         [&] {
             Tippe(seite, CHausPage::kIdMRU, QStringLiteral("24"));
             seite.m_klimaort.clear();
         },
         3165},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.eingabe();
        uitest::dialogs().expectMessageBox(OK);
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(uitest::dialogs().boxes().back().text.substr(0, 20), Sprachtext(f.text).substr(0, 20));
        EXPECT_EQ(uitest::dialogs().boxes().back().caption, Sprachtext(3148));
        EXPECT_EQ(seite.m_modified, 1);
    }
    EXPECT_EQ(Bytes(), bytes);
}

// The solar plant hears of the flow temperature; a project without a plant name saves
// without a program error.
TEST_F(HausPageTest, SolaranlageBekommtDieVorlauftemperatur) {
    CKelvoDoc& doc = NeuesProjekt(QStringLiteral("Meier"));
    ASSERT_TRUE(ISolar::IstGeladen());
    const CVRMString anlage = doc.ProjektText(ID_Solar);
    ASSERT_FALSE(anlage.empty());
    CHausPage& seite = Seite();

    const auto vorher = Eintrag(anlage, u"SolSollTempH");
    doc.Projekt().GetWert(ID_Solar) = CVRMString();
    Tippe(seite, CHausPage::kIdVorlauf, QStringLiteral("40"));
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(seite.m_modified, 0);
    EXPECT_EQ(Eintrag(Haus(), u"HeizVorlauf"), std::optional<std::u16string>(u"40.000000"));
    EXPECT_EQ(Eintrag(anlage, u"SolSollTempH"), vorher);

    doc.Projekt().GetWert(ID_Solar) = anlage;
    Tippe(seite, CHausPage::kIdVorlauf, QStringLiteral("44.6"));
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(Eintrag(anlage, u"SolSollTempH"), std::optional<std::u16string>(u"45"));

    // With solar heating a new flow temperature asks the user to check the solar feed.
    doc.Haus().GetWert(ID_ProjMitSolar) = true;
    Tippe(seite, CHausPage::kIdVorlauf, QStringLiteral("50"));
    uitest::dialogs().expectMessageBox(OK);
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    EXPECT_TRUE(Enthaelt(BoxTexte().back(), u"solar feed"));
    EXPECT_EQ(Eintrag(anlage, u"SolSollTempH"), std::optional<std::u16string>(u"50"));
}

// With the "conf" switch a library house may be edited, but the user database takes no
// library records: Save says so in one box that names the house and why (4328) instead of
// seeming to succeed, the page stays modified, and the file holds nothing of the house.
TEST_F(HausPageTest, MitConfWirdEinBibliothekshausNichtAlsGespeichertGemeldet) {
    uitest::dialogs().expectDialog(u"Program options",
                                   [](QDialog& dlg) { uitest::click(*ui::child(&dlg, ui::kIdCancel), {5, 5}); });
    Starte(false, {u"-conf"});
    dokument = app->OpenDocumentFile(Projekt(u"ground probe monovalent"));
    ASSERT_NE(dokument, nullptr);
    CHausPage& seite = Seite();
    const auto datei = Bytes();
    Tippe(seite, CHausPage::kIdHeizlast, QStringLiteral("9.5"));
    uitest::dialogs().expectMessageBox(OK);
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    ASSERT_EQ(BoxTexte().size(), 1u);
    EXPECT_EQ(BoxTexte()[0], u"This is a component from the program database.\r\nYou cannot change its data.\n(" +
                                 Sprachtext(3148) + u": " + Haus() + u")");
    EXPECT_EQ(seite.m_modified, 1);
    EXPECT_EQ(Bytes(), datei);
}

// With the "conf" switch a user project's house is saved whole even when the project's
// solar plant is a library plant, which the user database cannot keep: the plant is not
// written, as without the switch, instead of the save failing on it.
TEST_F(HausPageTest, MitConfBleibtEineBibliotheksanlageUngeschrieben) {
    uitest::dialogs().expectDialog(u"Program options",
                                   [](QDialog& dlg) { uitest::click(*ui::child(&dlg, ui::kIdCancel), {5, 5}); });
    Starte(false, {u"-conf"});
    uitest::dialogs().expectDialog({}, [&](QDialog& d) {
        uitest::type(*ui::child(&d, 1033), QStringLiteral("Meier"));
        uitest::click(*ui::child(&d, 1), {5, 5});
    });
    app->OnFileNew();
    dokument = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(dokument, nullptr);
    CVRMStringArray anlagen;
    CVRMdatenProvider::get().getListe(anlagen, LISTE_SOLARANLAGEN, true);
    const auto bibo = std::find_if(anlagen.begin(), anlagen.end(),
                                   [](const CVRMString& n) { return IGlobal::IstBiboName(n); });
    ASSERT_NE(bibo, anlagen.end());
    dokument->Projekt().GetWert(ID_Solar) = *bibo;
    CHausPage& seite = Seite();
    Tippe(seite, CHausPage::kIdVorlauf, QStringLiteral("42"));
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    EXPECT_TRUE(BoxTexte().empty());
    EXPECT_EQ(seite.m_modified, 0);
    EXPECT_EQ(Eintrag(Haus(), u"HeizVorlauf"), std::optional<std::u16string>(u"42.000000"));
    EXPECT_FALSE(Eintrag(*bibo, u"SolSollTempH").has_value());
}

// A project of the user's own whose heat source is a library record: Save writes the
// house, says nothing, and leaves the library source out of the user database.
TEST_F(HausPageTest, EigenesProjektMitBibliotheksquelleSpeichertDasHaus) {
    CKelvoDoc& doc = NeuesProjekt(QStringLiteral("Meier"));
    CVRMString quelle;
    IGlobal::ReadIniString(Projekt(u"ground probe monovalent"), u"WQuelle", quelle, u"");
    ASSERT_TRUE(IGlobal::IstBiboName(quelle));
    ASSERT_EQ(doc.SetProjektDaten(ID_WQuelle, quelle, 1), 1);
    CHausPage& seite = Seite();
    Tippe(seite, CHausPage::kIdHeizlast, QStringLiteral("9.5"));
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(BoxTexte(), std::vector<std::u16string>{});
    EXPECT_EQ(seite.m_modified, 0);
    EXPECT_EQ(Eintrag(Haus(), u"NormwaermeBedarf"), std::optional<std::u16string>(u"9.500000"));
    EXPECT_EQ(Eintrag(quelle, u"WQuelleOrt"), std::nullopt);
}

// The external program of option "VezivoVero": started as a program with no arguments;
// what stands in the way is said.
TEST_F(HausPageTest, ExternesBerechnungsprogramm) {
    NeuesProjekt(QStringLiteral("Meier"));
    CHausPage& seite = Seite();
    testsupport::TempFolder ordner;
    const auto datei = [&](const char* name, bool ausfuehrbar) {
        const std::filesystem::path p = ordner.file(name);
        std::ofstream(p) << "#!/bin/sh\n";
        std::filesystem::permissions(p, ausfuehrbar ? std::filesystem::perms::owner_all
                                                    : std::filesystem::perms::owner_read);
        return p.string();
    };
    const std::string programm = datei("heiz last", true);
    const std::string text = datei("notiz.txt", false);
    struct Fall {
        std::string option;
        bool startGelingt;
        std::vector<unsigned> boxen;
        bool gestartet;
    };
    const Fall faelle[] = {
        {"", true, {3525}, false},
        {ordner.file("fehlt").string(), true, {3159, 3276}, false},
        {(ordner.path() / "kein Ordner" / "prog").string(), true, {3160, 3276}, false},
        {text, true, {3158, 3276}, false},
        {programm, false, {3161, 3276}, true},
        {"\"" + programm + "\"", true, {}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.option);
        StartVerweigert verweigert;
        ui::DesktopService* vorher = f.startGelingt ? nullptr : ui::installDesktop(&verweigert);
        uitest::desktop().reset();
        const CVRMString option = CVRMString::fromUtf8(f.option);
        app->GetOptionsManager().SetStringWert(OPT_VEZIVO_VERO, &option);
        const std::size_t ab = uitest::dialogs().boxes().size();
        for (std::size_t i = 0; i < f.boxen.size(); ++i) uitest::dialogs().expectMessageBox(OK);
        Druecke(seite, CHausPage::kIdExtern);
        if (!f.startGelingt) ui::installDesktop(vorher);
        const auto texte = BoxTexteAb(ab);
        ASSERT_EQ(texte.size(), f.boxen.size());
        for (std::size_t i = 0; i < texte.size(); ++i)
            EXPECT_EQ(texte[i].substr(0, 12), Sprachtext(f.boxen[i]).substr(0, 12));
        const auto& gestartet = f.startGelingt ? uitest::desktop().started : verweigert.started;
        ASSERT_EQ(gestartet.size(), f.gestartet ? 1u : 0u);
        if (f.gestartet) {
            EXPECT_EQ(gestartet[0].first.toStdString(), programm);
            EXPECT_TRUE(gestartet[0].second.isEmpty());
        }
        // The path is named in the message.
        if (f.boxen.size() == 2) EXPECT_TRUE(Enthaelt(texte[0], u"heiz last") || Enthaelt(texte[0], u"fehlt") ||
                                             Enthaelt(texte[0], u"prog") || Enthaelt(texte[0], u"notiz"));
    }
    EXPECT_EQ(seite.m_modified, 0);
}

// The option lies in the database the group shares: any member may name a program there.
// One of another user, one that others may change and one reached through another user's
// link are not started; one box names the file (or the link) and its owner, and the file
// stays as it was. The user's own link is followed, and the program is started where it lies.
TEST_F(HausPageTest, ExternesProgrammEinesAnderenStartetNicht) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's file needs root to be made";
    constexpr uid_t kFremder = 61002;
    constexpr gid_t kUnbekannteGruppe = 61000;  // a group the system has no entry of
    NeuesProjekt(QStringLiteral("Meier"));
    CHausPage& seite = Seite();
    testsupport::TempFolder ordner;
    const std::filesystem::path programme = ordner.path() / "programme";
    std::filesystem::create_directory(programme);
    const auto programm = [&](const char* name, uid_t besitzer, gid_t gruppe, mode_t modus) {
        const std::filesystem::path p = programme / name;
        std::ofstream(p) << "#!/bin/sh\n";
        EXPECT_EQ(::chown(p.c_str(), besitzer, gruppe), 0);
        EXPECT_EQ(::chmod(p.c_str(), modus), 0);
        return p;
    };
    const auto fremd = programm("fremd", kFremder, kFremder, 0755);
    const auto offen = programm("offen", 0, 0, 0777);
    const auto gruppe = programm("gruppe", 0, kUnbekannteGruppe, 0775);
    const auto eigen = programm("eigen", 0, 0, 0755);
    const std::filesystem::path fremderLink = ordner.path() / "bert";
    const std::filesystem::path eigenerLink = ordner.path() / "meine";
    std::filesystem::create_directory_symlink(programme, fremderLink);
    ASSERT_EQ(::lchown(fremderLink.c_str(), kFremder, kFremder), 0);
    std::filesystem::create_directory_symlink(programme, eigenerLink);
    const auto text = [](unsigned id, const std::vector<std::string>& teile) {
        CVRMString t;
        if (teile.size() == 2)
            t.Format(id, CVRMString::fromUtf8(teile[0]), CVRMString::fromUtf8(teile[1]));
        else
            t.Format(id, CVRMString::fromUtf8(teile[0]), CVRMString::fromUtf8(teile[1]),
                     CVRMString::fromUtf8(teile[2]));
        return std::u16string(t);
    };
    struct Fall {
        std::filesystem::path option;
        std::u16string box;                 // empty: started
        std::filesystem::path gestartet;
    };
    const std::string bert = std::to_string(kFremder);
    const std::string wurzel = QString::fromStdU16String(platform::BenutzerName(0)).toStdString();
    const Fall faelle[] = {
        {fremd, text(8682, {fremd.string(), bert}), {}},
        {offen, text(8683, {offen.string(), wurzel}), {}},
        {gruppe, text(8683, {gruppe.string(), wurzel}), {}},
        {fremderLink / "eigen", text(8684, {(fremderLink / "eigen").string(), fremderLink.string(), bert}), {}},
        {eigenerLink / "eigen", u"", eigen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.option);
        uitest::desktop().reset();
        const programmtest::Stand vorher = programmtest::Stand::Von(programme / f.option.filename());
        const CVRMString option = CVRMString::fromUtf8(f.option.string());
        app->GetOptionsManager().SetStringWert(OPT_VEZIVO_VERO, &option);
        const std::size_t ab = uitest::dialogs().boxes().size();
        if (!f.box.empty()) uitest::dialogs().expectMessageBox(OK);
        Druecke(seite, CHausPage::kIdExtern);
        const auto texte = BoxTexteAb(ab);
        if (f.box.empty()) {
            EXPECT_TRUE(texte.empty());
            ASSERT_EQ(uitest::desktop().started.size(), 1u);
            EXPECT_EQ(uitest::desktop().started[0].first.toStdString(), f.gestartet.string());
        } else {
            ASSERT_EQ(texte.size(), 1u);
            EXPECT_EQ(QString::fromStdU16String(texte[0]).toStdString(), QString::fromStdU16String(f.box).toStdString());
            EXPECT_TRUE(uitest::desktop().started.empty());
        }
        EXPECT_TRUE(programmtest::Stand::Von(programme / f.option.filename()) == vorher);
    }
    EXPECT_EQ(seite.m_modified, 0);
}

// The heating-load dialog opens at 150 m² x 50 W/m² = 7.5 kW and follows the entries; the
// former oil consumption reaches the project only with OK.
TEST_F(HausPageTest, HeizlastDialog) {
    NeuesProjekt(QStringLiteral("Meier"));
    CHausPage& seite = Seite();
    uitest::dialogs().expectDialog(Sprachtext(4646), [&](QDialog& dlg) {
        EXPECT_EQ(sf::text(dlg, CDlgHeizlast::kIdErgebnis), QStringLiteral("7.5"));
        sf::tippe(dlg, CDlgHeizlast::kIdFlaeche, QStringLiteral("200"));
        EXPECT_EQ(sf::text(dlg, CDlgHeizlast::kIdErgebnis), QStringLiteral("10.0"));
        uitest::saveArtifact(dlg, "heating-load");
        auto* methode2 = sf::element<QRadioButton>(dlg, CDlgHeizlast::kIdMethode2);
        uitest::click(*methode2, {6, methode2->height() / 2});
        EXPECT_FALSE(sf::element(dlg, CDlgHeizlast::kIdFlaeche)->isEnabled());
        EXPECT_TRUE(sf::element(dlg, CDlgHeizlast::kIdOel)->isEnabled());
        EXPECT_FALSE(sf::element(dlg, CDlgHeizlast::kIdGas)->isEnabled());
        sf::tippe(dlg, CDlgHeizlast::kIdOel, QStringLiteral("2000"));
        sf::tippe(dlg, CDlgHeizlast::kIdPersonen, QStringLiteral("2"));
        EXPECT_EQ(Eintrag(u"Meier", u"VOV"), std::optional<std::u16string>(u"0"));
        sf::druecke(dlg, ui::kIdOk);
    });
    Druecke(seite, CHausPage::kIdRegeln);
    EXPECT_EQ(Eintrag(u"Meier", u"VOV"), std::optional<std::u16string>(u"2000"));
    EXPECT_EQ(seite.m_modified, 1);
    const float last = seite.m_heizlast;
    EXPECT_GT(last, 0.0f);
    EXPECT_EQ(Text(seite, CHausPage::kIdHeizlast), QString::number(static_cast<double>(last)));

    // Cancel keeps the heat load and the consumption.
    uitest::dialogs().expectDialog(Sprachtext(4646), [&](QDialog& dlg) {
        sf::tippe(dlg, CDlgHeizlast::kIdOel, QStringLiteral("3000"));
        sf::druecke(dlg, ui::kIdCancel);
    });
    Druecke(seite, CHausPage::kIdRegeln);
    EXPECT_EQ(Eintrag(u"Meier", u"VOV"), std::optional<std::u16string>(u"2000"));
    EXPECT_FLOAT_EQ(seite.m_heizlast, last);
}

// At Freiburg with a heating limit of 0 °C no month is cold enough to heat, so the
// consumption method can only estimate 0 kW. Choosing it says so once; typing a consumption
// digit by digit, the other fuel and OK add no box, and the estimate still follows the typing.
TEST_F(HausPageTest, HeizlastDialogOhneHeizmonatEineBox) {
    NeuesProjekt(QStringLiteral("Meier"));
    CHausPage& seite = Seite();
    uitest::dialogs().expectDialog(Sprachtext(3214), [&](QDialog& dlg) {
        sf::waehle(dlg, CKlimaDlg2::kIdLand, QStringLiteral("Germany"));
        sf::waehleBeginnend(dlg, CKlimaDlg2::kIdOrt, QStringLiteral("79 Freiburg"));
        sf::druecke(dlg, ui::kIdOk);
    });
    Druecke(seite, CHausPage::kIdKlimaort);
    Tippe(seite, CHausPage::kIdGrenzTemp, QStringLiteral("0"));

    const std::u16string keinHeizmonat = u"There is no month as cold as to heat the building.";
    const std::size_t vorher = BoxTexte().size();
    uitest::dialogs().expectDialog(Sprachtext(4646), [&](QDialog& dlg) {
        // Method 1 asks the house nothing: 200 m² x 50 W/m² = 10 kW.
        sf::tippe(dlg, CDlgHeizlast::kIdFlaeche, QStringLiteral("200"));
        EXPECT_EQ(sf::text(dlg, CDlgHeizlast::kIdErgebnis), QStringLiteral("10.0"));
        EXPECT_EQ(BoxTexte().size(), vorher);

        struct Schritt {
            const char* was;
            std::function<void()> tun;
            std::size_t boxen;  // since the dialog opened
        };
        const auto klicke = [&](int id) {
            auto* knopf = sf::element<QRadioButton>(dlg, id);
            uitest::click(*knopf, {6, knopf->height() / 2});
        };
        const Schritt schritte[] = {
            {"method 2", [&] { klicke(CDlgHeizlast::kIdMethode2); }, 1},
            {"oil typed", [&] { sf::tippe(dlg, CDlgHeizlast::kIdOel, QStringLiteral("2000")); }, 1},
            {"persons typed", [&] { sf::tippe(dlg, CDlgHeizlast::kIdPersonen, QStringLiteral("2")); }, 1},
            {"gas", [&] { klicke(CDlgHeizlast::kIdMitGas); }, 1},
            {"gas typed", [&] { sf::tippe(dlg, CDlgHeizlast::kIdGas, QStringLiteral("1500")); }, 1},
            {"method 1 and 2 again", [&] { klicke(CDlgHeizlast::kIdMethode1); klicke(CDlgHeizlast::kIdMethode2); }, 1},
        };
        uitest::dialogs().expectMessageBox(OK);
        for (const Schritt& s : schritte) {
            SCOPED_TRACE(s.was);
            s.tun();
            EXPECT_EQ(BoxTexte().size(), vorher + s.boxen);
            if (BoxTexte().size() > vorher) EXPECT_EQ(BoxTexte().back(), keinHeizmonat);
            EXPECT_EQ(sf::text(dlg, CDlgHeizlast::kIdErgebnis), QStringLiteral("0.0"));
        }
        sf::druecke(dlg, ui::kIdOk);
    });
    Druecke(seite, CHausPage::kIdRegeln);
    EXPECT_EQ(BoxTexte().size(), vorher + 1);
    EXPECT_FLOAT_EQ(seite.m_heizlast, 0.0f);
    uitest::dialogs().finishTest();
}

TEST_F(HausPageTest, HeizlastDialogSchreibtKeinBibliotheksprojekt) {
    Beispiel(u"ground probe monovalent");
    const auto bytes = Bytes();
    CHausPage& seite = Seite();
    uitest::dialogs().expectDialog(Sprachtext(4646), [&](QDialog& dlg) {
        sf::druecke(dlg, ui::kIdOk);
    });
    Druecke(seite, CHausPage::kIdRegeln);
    EXPECT_FLOAT_EQ(seite.m_heizlast, 7.5f);
    EXPECT_EQ(Bytes(), bytes);

    // The former consumption typed holds for the session, as the sample's other choices do.
    uitest::dialogs().expectDialog(Sprachtext(4646), [&](QDialog& dlg) {
        auto* methode2 = sf::element<QRadioButton>(dlg, CDlgHeizlast::kIdMethode2);
        uitest::click(*methode2, {6, methode2->height() / 2});
        sf::tippe(dlg, CDlgHeizlast::kIdOel, QStringLiteral("2000"));
        sf::druecke(dlg, ui::kIdOk);
    });
    Druecke(seite, CHausPage::kIdRegeln);
    uitest::dialogs().expectDialog(Sprachtext(4646), [&](QDialog& dlg) {
        EXPECT_EQ(sf::text(dlg, CDlgHeizlast::kIdOel), QStringLiteral("2000"));
        sf::druecke(dlg, ui::kIdCancel);
    });
    Druecke(seite, CHausPage::kIdRegeln);
    EXPECT_EQ(Bytes(), bytes);
}

// The location dialog: a new region clears the choice and proposes its first location; a
// country without locations leaves OK disabled; the chosen location and its design outdoor
// temperature reach the page.
TEST_F(HausPageTest, KlimaortWaehlen) {
    NeuesProjekt(QStringLiteral("Meier"));
    CHausPage& seite = Seite();
    const QString vorher = Text(seite, CHausPage::kIdKlimaort);
    uitest::dialogs().expectDialog(Sprachtext(3214), [&](QDialog& dlg) {
        auto& d = static_cast<CKlimaDlg2&>(dlg);
        EXPECT_EQ(d.GetOrtName(), vorher.toStdU16String());
        sf::waehle(dlg, CKlimaDlg2::kIdLand, QStringLiteral("Germany"));
        EXPECT_EQ(d.GetOrtName(), u"52 Aachen (D) (bib)");
        uitest::saveArtifact(dlg, "climate-location");
        sf::waehle(dlg, CKlimaDlg2::kIdPlz, QStringLiteral("3..."));
        EXPECT_EQ(d.GetOrtName(), u"38 Braunschweig (D) (bib)");
        EXPECT_EQ(sf::text(dlg, CKlimaDlg2::kIdOrt), QStringLiteral("38 Braunschweig (D) (bib)"));
        sf::waehle(dlg, CKlimaDlg2::kIdLand, QString::fromStdU16String(Sprachtext(3844)));
        EXPECT_EQ(sf::element<QComboBox>(dlg, CKlimaDlg2::kIdOrt)->count(), 0);
        EXPECT_FALSE(sf::element(dlg, ui::kIdOk)->isEnabled());
        sf::waehle(dlg, CKlimaDlg2::kIdLand, QStringLiteral("Germany"));
        sf::waehle(dlg, CKlimaDlg2::kIdOrt, QStringLiteral("34 Kassel (D) (bib)"));
        EXPECT_TRUE(sf::element(dlg, ui::kIdOk)->isEnabled());
        sf::druecke(dlg, ui::kIdOk);
    });
    Druecke(seite, CHausPage::kIdKlimaort);
    EXPECT_EQ(Text(seite, CHausPage::kIdKlimaort), QStringLiteral("34 Kassel (D) (bib)"));
    EXPECT_EQ(Text(seite, CHausPage::kIdNAT), QStringLiteral("-12"));
    EXPECT_EQ(seite.m_modified, 1);
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(Eintrag(Haus(), u"Klimaort"), std::optional<std::u16string>(u"34 Kassel (D) (bib)"));
}

// A user creates a project through the menu, opens its house page with the project
// window's House button, types a new heat load and saves: the house record in the user
// database holds it, and the project window's short info shows it.
TEST_F(HausPageTest, NutzerAendertDieHeizlast) {
    Starte();
    CMainFrame& frame = *app->GetMainFrame();
    uitest::dialogs().expectDialog(u"Enter new name", [&](QDialog& dlg) {
        uitest::type(*ui::child(&dlg, 1033), QStringLiteral("Haus Meier"));
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    frame.Router().updateActions(frame.menuBar()->actions());
    QAction* neu = ui::findAction(frame.menuBar(), 57600);
    ASSERT_NE(neu, nullptr);
    neu->trigger();
    uitest::processEvents();
    CKelvoDoc* doc = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(doc, nullptr);
    dokument = doc;
    auto* view = dynamic_cast<CKelvoView1*>(frame.Arbeitsflaeche()->currentSubWindow()->widget());
    ASSERT_NE(view, nullptr);
    auto& hausKnopf = Element<QWidget>(*view, CKelvoView1::kIdcHausDaten);
    ASSERT_TRUE(hausKnopf.isEnabled());
    uitest::click(hausKnopf, hausKnopf.rect().center());
    uitest::processEvents();
    auto* seite = dynamic_cast<CHausPage*>(doc->GetSeite(CKelvoDoc::kHausSeite));
    ASSERT_NE(seite, nullptr);
    ASSERT_TRUE(seite->isVisible());
    EXPECT_EQ(Sheet().windowTitle().toStdU16String(), u"Haus Meier - " + Sprachtext(3148));

    Tippe(*seite, CHausPage::kIdHeizlast, QStringLiteral("9.5"));
    Druecke(*seite, CEingabeSeite::kIdSpeichern);
    const CVRMString haus = doc->Haus().getConsumerName();
    EXPECT_EQ(Eintrag(haus, u"NormwaermeBedarf"), std::optional<std::u16string>(u"9.500000"));
    EXPECT_TRUE(Eintrag(haus, u"Klimaort").has_value());
    auto* info = dynamic_cast<CLabel*>(ui::child(view, CKelvoView1::kIdcOrtInfo));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(Enthaelt(info->text(), u"9.5 kW"));
    Druecke(*seite, CEingabeSeite::kIdSchliessen);
    EXPECT_FALSE(Sheet().isVisible());
}

// A design outdoor temperature not below the room temperature is refused, naming both
// fields, and nothing reaches the file; one below it is saved.
TEST_F(HausPageTest, NormaussentemperaturUnterDerRaumtemperatur) {
    Starte();
    CHausPage* seite = NeuesHausUeberMenu();
    ASSERT_TRUE(seite && seite->isVisible());
    Tippe(*seite, CHausPage::kIdMRU, QStringLiteral("25"));
    struct Fall {
        const char* nat;
        const char* raum;
        bool abgelehnt;
    };
    const Fall faelle[] = {{"20", "20", true}, {"15", "10", true}, {"-12.5", "21", false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nat);
        const auto datei = Bytes();
        Tippe(*seite, CHausPage::kIdNAT, QString::fromUtf8(f.nat));
        Tippe(*seite, CHausPage::kIdRaumTemp, QString::fromUtf8(f.raum));
        const std::size_t vorher = BoxTexte().size();
        if (f.abgelehnt) uitest::dialogs().expectMessageBox(OK);
        Druecke(*seite, CEingabeSeite::kIdSpeichern);
        const auto texte = BoxTexteAb(vorher);
        if (f.abgelehnt) {
            ASSERT_EQ(texte.size(), 1u);
            EXPECT_EQ(texte[0], u"\"Outdoor design temperature [°C]\" must be below "
                                u"\"Indoor design temperature [°C]\".");
            EXPECT_EQ(seite->m_modified, 1);
            EXPECT_EQ(Bytes(), datei);
            continue;
        }
        EXPECT_TRUE(texte.empty());
        EXPECT_EQ(seite->m_modified, 0);
        EXPECT_EQ(Eintrag(Haus(), u"NAT"), std::optional<std::u16string>(u"-12.500000"));
        EXPECT_EQ(Eintrag(Haus(), u"MittlRaumTemp"), std::optional<std::u16string>(u"21"));
    }
}

// In German a new project's house lies in a German town of the library that the climate
// location dialog offers with the program's options as they come.
TEST_F(HausPageTest, DeutscherStandardKlimaort) {
    Starte(true);
    CHausPage* seite = NeuesHausUeberMenu();
    ASSERT_TRUE(seite && seite->isVisible());
    EXPECT_EQ(Text(*seite, CHausPage::kIdKlimaort), QStringLiteral("34 Kassel (D) (bib)"));
    EXPECT_EQ(Text(*seite, CHausPage::kIdNAT), QStringLiteral("-12"));
    uitest::dialogs().expectDialog(Sprachtext(3214), [&](QDialog& dlg) {
        // The country names are the library's.
        EXPECT_EQ(sf::element<QComboBox>(dlg, CKlimaDlg2::kIdLand)->currentText(), QStringLiteral("Germany"));
        EXPECT_EQ(sf::text(dlg, CKlimaDlg2::kIdOrt), QStringLiteral("34 Kassel (D) (bib)"));
        EXPECT_TRUE(sf::element(dlg, ui::kIdOk)->isEnabled());
        sf::druecke(dlg, ui::kIdOk);
    });
    Druecke(*seite, CHausPage::kIdKlimaort);
    Tippe(*seite, CHausPage::kIdMRU, QStringLiteral("25"));
    Druecke(*seite, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(seite->m_modified, 0);
    EXPECT_EQ(Eintrag(Haus(), u"Klimaort"), std::optional<std::u16string>(u"34 Kassel (D) (bib)"));
    EXPECT_EQ(Eintrag(Haus(), u"NAT"), std::optional<std::u16string>(u"-12.000000"));
}

}  // namespace
