// A user's project whose record holds an empty link to its house, its heat source or its
// solar plant (a hand edit, an older version). File > Open takes a component of its own in
// memory: the opening's one box names the link and the name used (a plant is optional and
// says nothing), and opening, showing every page and closing write nothing. The user then
// edits and saves that component's page; after Exit and a new start File > Open says nothing
// and shows the saved value, and the file holds the component's record, its list entry and
// the project's link to it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include <algorithm>
#include <functional>

#include "core/db/SectionNames.h"
#include "core/text/ResManager.h"
#include "core/value/AbweichendeWerte.h"
#include "dialogs/KelvoView1.h"
#include "pages/HausPage.h"
#include "pages/SolarPage.h"
#include "tests/app/ui/doc/AuslegungNutzerFixture.h"
#include "tests/app/ui/doc/JederReiter.h"
#include "tests/app/ui/kill/ProjektFenster.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr char16_t kProjekt[] = u"Meier";
constexpr int kSolarDaten = 32848;  // Data > Solar data

QString Klein(std::u16string_view t) {
    return QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size())).toLower();
}

class LeereVerknuepfungNutzerTest : public quellentest::QuellenSeitenFixture {
  protected:
    // File > Open of the project, every tab of its data sheet: the boxes on the way, each
    // answered with its default button.
    std::vector<std::u16string> OeffneUndSieheAlles() {
        auslegungtest::AlleBoxen boxen;
        dokument = &OeffneUeberMenu(kProjekt);
        jederreiter::ZeigeJedenReiter(Befehl(jederreiter::kDatenBearbeiten), *dokument);
        return boxen.texte;
    }
    // `key`= with nothing after it in the project's record of the file.
    static void LeereVerknuepfung(const fs::path& datei, const std::u16string& key) {
        std::vector<std::u16string> zeilen = testsupport::ReadDatabaseLines(datei);
        bool drin = false, gesetzt = false;
        for (std::u16string& z : zeilen) {
            if (z.starts_with(u"[")) drin = Klein(z) == Klein(u"[" + std::u16string(kProjekt) + u"]");
            else if (drin && Klein(z).startsWith(Klein(key) + u'=')) {
                z = Klein(key).toStdU16String() + u"=";
                gesetzt = true;
            }
        }
        ASSERT_TRUE(gesetzt) << Klein(key).toStdString();
        testsupport::WriteDatabaseFile(datei, zeilen);
    }
    // The entry of the list section `liste` naming `name` taken out of the file.
    static void OhneListenEintrag(const fs::path& datei, std::u16string_view liste, const std::u16string& name) {
        std::vector<std::u16string> zeilen = testsupport::ReadDatabaseLines(datei);
        bool drin = false;
        const auto weg = std::remove_if(zeilen.begin(), zeilen.end(), [&](const std::u16string& z) {
            if (z.starts_with(u"[")) drin = Klein(z) == Klein(u"[" + std::u16string(liste) + u"]");
            return drin && !z.starts_with(u"[") && Klein(z).endsWith(u'=' + Klein(name));
        });
        ASSERT_NE(weg, zeilen.end());
        zeilen.erase(weg, zeilen.end());
        testsupport::WriteDatabaseFile(datei, zeilen);
    }
    // Whether the list section `liste` of the file names `name`.
    static bool Gelistet(const fs::path& datei, std::u16string_view liste, const std::u16string& name) {
        bool drin = false;
        for (const std::u16string& z : testsupport::ReadDatabaseLines(datei)) {
            if (z.starts_with(u"[")) drin = Klein(z) == Klein(u"[" + std::u16string(liste) + u"]");
            else if (drin && Klein(z).endsWith(u'=' + Klein(name))) return true;
        }
        return false;
    }
};

struct SFall {
    const char* name;
    const char16_t* ohneListe;   // the ending of the project's own component whose list
                                 // entry is taken out too; none: the list keeps it
    TKelvoDatenID id;
    const char16_t* key;         // the project's link emptied
    const char16_t* liste;       // the list section that names the component
    bool gesagt;                 // whether the opening's box names it (a plant is optional)
    const char16_t* satzKey;     // the key of the component's record its page writes
    double wert;                 // as the page saves it and the next opening shows it
    // Types the value into the component's page and saves it (true), or reads it back.
    std::function<void(bool)> seite;
};

TEST_F(LeereVerknuepfungNutzerTest, EinLeererLinkWirdGesagtUndErstMitDerSeiteGespeichert) {
    // The user's own project, made through File > New, which names a house, a heat source
    // and a solar plant of its own.
    Starte();
    NeuUeberMenu(QString::fromStdU16String(kProjekt));
    const fs::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    const std::string original = testsupport::ReadFileBytes(datei);

    // The house page: the heating load typed and saved, or read back.
    const auto hausSeite = [&](bool tippen) {
        CHausPage& seite = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
        if (!tippen) {
            EXPECT_EQ(Text(seite, CHausPage::kIdHeizlast).toDouble(), 12.5);
            return;
        }
        Tippe(seite, CHausPage::kIdHeizlast, QStringLiteral("12.5"));
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(seite.m_modified, 0);
    };
    // The solar page: "Project has solar system" ticked and the collector area typed and
    // saved, or read back.
    const auto solarSeite = [&](bool tippen) {
        if (tippen) {
            // The plant's page wants a heat pump: the first of the list, picked in the
            // project window (arrow down), as a new project's user does.
            CKelvoView1& fenster = killtest::ProjektfensterVon(Frame(), dokument);
            auto& pumpen = Element<QComboBox>(fenster, CKelvoView1::kIdcWPumpe);
            QApplication::setActiveWindow(&Frame());
            pumpen.setFocus();
            uitest::key(pumpen, Qt::Key_Down);
            auto& notiz = Element<QWidget>(fenster, CKelvoView1::kIdcNotiz);
            uitest::click(notiz, {5, 5});
            notiz.setFocus();
            uitest::processEvents();
            ASSERT_FALSE(dokument->ProjektText(ID_WPumpe).empty());
        }
        Befehl(kSolarDaten)->trigger();
        uitest::processEvents();
        auto* solar = dynamic_cast<CSolarPage*>(dokument->GetSeite(CKelvoDoc::kSolarSeite));
        ASSERT_TRUE(solar && solar->isVisible());
        CSolarPage& seite = *solar;
        if (!tippen) {
            EXPECT_TRUE(Element<QCheckBox>(seite, CSolarPage::kIdBenutzt).isChecked());
            EXPECT_EQ(Text(seite, CSolarPage::kIdFlaeche).toDouble(), 14);
            return;
        }
        // "Project has solar system" ticked and the collector area typed.
        if (!Element<QCheckBox>(seite, CSolarPage::kIdBenutzt).isChecked())
            Druecke(seite, CSolarPage::kIdBenutzt);
        Tippe(seite, CSolarPage::kIdFlaeche, QStringLiteral("14"));
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(seite.m_modified, 0);
    };
    const SFall faelle[] = {
        {"house", nullptr, ID_Haus, u"Haus", vrmdb::kSektionHaeuser, true, u"NormwaermeBedarf", 12.5, hausSeite},
        // Its own house no list names: a new name, kept in memory until its record is written.
        {"house whose list entry is gone too", u"_HausX", ID_Haus, u"Haus", vrmdb::kSektionHaeuser, true,
         u"NormwaermeBedarf", 12.5, hausSeite},
        // A new project's heat source has no page before its design: opened and closed only.
        {"heat source", nullptr, ID_WQuelle, u"WQuelle", vrmdb::kSektionWQuellen, true, nullptr, 0, {}},
        {"solar plant", nullptr, ID_Solar, u"Solar", vrmdb::kSektionSolarAnlagen, false, u"KFlaeche", 14, solarSeite},
        {"solar plant whose list entry is gone too", u"_Solar", ID_Solar, u"Solar", vrmdb::kSektionSolarAnlagen, false,
         u"KFlaeche", 14, solarSeite},
    };

    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        testsupport::WriteFileBytes(datei, original);
        ASSERT_NO_FATAL_FAILURE(LeereVerknuepfung(datei, f.key));
        if (f.ohneListe)
            ASSERT_NO_FATAL_FAILURE(OhneListenEintrag(datei, f.liste, std::u16string(kProjekt) + f.ohneListe));
        const std::string vorher = testsupport::ReadFileBytes(datei);

        // Opened, every page shown, closed: one box naming the link, or none; nothing written.
        Neustart();
        const std::vector<std::u16string> boxen = OeffneUndSieheAlles();
        const std::u16string name = dokument->ProjektText(f.id);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(Gelistet(datei, f.liste, name), f.ohneListe == nullptr) << "the project's own, or a name no list holds";
        if (f.gesagt) {
            ASSERT_EQ(boxen.size(), 1u) << testing::PrintToString(boxen);
            CVRMString zeile;
            zeile.Format(abweichend::kZeileOhneWert, CVRMString(kProjekt), CVRMString(f.key), name);
            EXPECT_EQ(boxen[0], u"Project 'Meier' was opened with stored values that their fields do not take:\n" +
                                    zeile + u"\n\nThe file keeps the stored values until you save. "
                                            u"Please check the values shown: saving writes them.");
        } else {
            EXPECT_TRUE(boxen.empty()) << testing::PrintToString(boxen);
        }
        Beende();
        ASSERT_TRUE(testsupport::ReadFileBytes(datei) == vorher) << "opening, viewing and closing write nothing";
        if (!f.seite) continue;

        // The user saves the component's page, then ends the program.
        Neustart();
        OeffneUndSieheAlles();
        ASSERT_EQ(dokument->ProjektText(f.id), name);
        {
            auslegungtest::AlleBoxen speichern;  // what the page says of the values is not the point
            f.seite(true);
        }
        Beende();
        EXPECT_EQ(SatzEintrag(kProjekt, f.key), std::optional<std::u16string>(name)) << "the project's link";
        EXPECT_TRUE(Gelistet(datei, f.liste, name)) << "its list entry";
        EXPECT_EQ(QString::fromStdU16String(SatzEintrag(name, f.satzKey).value_or(u"")).toDouble(), f.wert)
            << "its record";

        // The next day: File > Open says nothing of it and shows the saved value.
        Neustart();
        EXPECT_TRUE(OeffneUndSieheAlles().empty());
        f.seite(false);
        Beende();
    }
}

}  // namespace
