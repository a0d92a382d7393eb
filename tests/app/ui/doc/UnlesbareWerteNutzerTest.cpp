// Values in a project's records that cannot be read as written (empty or blank, a marker of
// no location in either language, a name that names no record, a number the calculation
// cannot run on), as a hand edit or another tool leaves them in the user database file. Each is written into the file of a
// sample kept in the user database, the program started on it and the project opened through
// File > Open: the opening's one box tells the value once, with what the program uses
// instead; every page, Test design and Annual evaluation then open without a word of it and
// without a place of the program; opening and viewing write nothing, and File > New and Exit
// keep every line the file held. In English and in German, each in its own language.
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <optional>

#include "app/doc/ErgebnisBefehle.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/AbweichendeWerte.h"
#include "tests/app/ui/doc/DateiZeilen.h"
#include "tests/app/ui/doc/FensterOderBox.h"
#include "tests/app/ui/doc/JederReiter.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"

namespace {

namespace fs = std::filesystem;
using auslegungtest::AlleBoxen;
using auslegungtest::SGezeigt;
using dateizeilen::Anfang;

// The record a case changes: the project's, its house's or its heat source's.
enum class TSatz { Projekt, Haus, Quelle, Solar };

// The line of a damaged number: the stored text is no number.
constexpr unsigned kZeileDefekt = 8000;
// A number outside its field's rule.
constexpr unsigned kZeileRegel = 7872;
constexpr int kBeenden = 57665;  // File > Exit

struct SFall {
    const char* name;
    TSatz satz;
    const char16_t* key;
    const char16_t* text;
    unsigned zeile;      // the text id of the opening's line
    bool ohneQuelle;     // the project has no heat source or heat pump: the year refuses in
                         // words, or the menu does not offer it
};

constexpr const char16_t* kOhneOrtEnglisch = u"<without location>";
constexpr const char16_t* kOhneOrtDeutsch = u"<ohne Standort>";

const SFall kFaelle[] = {
    // The climate location: what stands in is the options' default location, told.
    {"the marker of no location in English", TSatz::Haus, u"Klimaort", kOhneOrtEnglisch,
     abweichend::kZeileKeinOrt, false},
    {"the marker of no location in German", TSatz::Haus, u"Klimaort", kOhneOrtDeutsch,
     abweichend::kZeileKeinOrt, false},
    {"an empty location", TSatz::Haus, u"Klimaort", u"", abweichend::kZeileOhneWert, false},
    {"a blank location", TSatz::Haus, u"Klimaort", u"   ", abweichend::kZeileOhneWert, false},
    // (A key the sample's copy lacks reads as the library's record holds it: nothing to tell.)
    {"a location that is not there", TSatz::Haus, u"Klimaort", u"Nowhere",
     abweichend::kZeileOhneSatzErsetzt, false},
    // A heat source that names nothing has no defaults: the project has none.
    {"a heat source of -1", TSatz::Projekt, u"WQuelle", u"-1", abweichend::kZeileOhneQuelle, true},
    {"a heat source that is not there", TSatz::Projekt, u"WQuelle", u"Nowhere",
     abweichend::kZeileOhneQuelle, true},
    // The heat source's own values.
    {"an empty kind of heat source", TSatz::Quelle, u"QuellMediumIdx", u"", kZeileDefekt, false},
    {"an antifreeze that is not there", TSatz::Quelle, u"FSMittel", u"x",
     abweichend::kZeileOhneSatzErsetzt, false},
    {"a probe spacing of 0", TSatz::Quelle, u"WQuelleAbstand", u"0", kZeileRegel, false},
    {"a probe spacing of -1", TSatz::Quelle, u"WQuelleAbstand", u"-1", kZeileRegel, false},
};

// The sample's records kept in the user database and the program started as a user starts
// it, without the switch that lets a library project change: its own component stands in for
// a link that names nothing, and a heat pump that is not there is none.
const SFall kOhneConfFaelle[] = {
    {"a house that is not there", TSatz::Projekt, u"Haus", u"Nowhere", abweichend::kZeileOhneSatzErsetzt,
     false},
    {"an empty house", TSatz::Projekt, u"Haus", u"", abweichend::kZeileOhneWert, false},
    {"a heat source of -1", TSatz::Projekt, u"WQuelle", u"-1", abweichend::kZeileOhneSatzErsetzt, false},
    {"an empty heat source", TSatz::Projekt, u"WQuelle", u"", abweichend::kZeileOhneWert, false},
    {"a heat pump that is not there", TSatz::Projekt, u"WPumpe", u"Nowhere", abweichend::kZeileOhneSatzLeer,
     true},
};

// A solar plant that is not there gives no gains: the project has none.
const SFall kSolarFaelle[] = {
    {"a solar plant that is not there", TSatz::Projekt, u"Solar", u"Nowhere", abweichend::kZeileOhneSolar,
     false},
    // A month's gain that is no "temperature#gain#" pair gives no gain that month.
    {"a solar month of x", TSatz::Solar, u"SolarGewinnW5", u"x", kZeileDefekt, false},
    {"a solar month of nan", TSatz::Solar, u"SolarGewinnH5", u"nan", kZeileDefekt, false},
    {"a solar month of 1e308", TSatz::Solar, u"SolarGewinnW5", u"1e308", abweichend::kZeileUebergross, false},
};

class UnlesbareWerteNutzerTest : public quellentest::QuellenSeitenFixture,
                                 public testing::WithParamInterface<bool> {
  protected:
    struct SGesehen {
        std::vector<std::u16string> oeffnen;  // the boxes of the opening and of every page
        std::optional<SGezeigt> test;         // Test design, where the project has a heat source
        SGezeigt jahr;
        bool jahrAn = false;  // whether the menu offers the year (a project without a heat pump: not)
    };

    // The program started again on its file; `conf`: with the switch the sample's copy was
    // made with, else as a user starts it.
    void StarteWieder(bool conf = true) {
        if (!conf) {
            // Such a start asks for no options.
            umgebung.argumente.clear();
            Neustart();
            return;
        }
        uitest::dialogs().expectDialog(GetParam() ? u"" : u"Program options", [](QDialog& d) {
            uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5});
        });
        Neustart();
    }
    // File > Open of the project, every tab of its data sheet, Test design of its heat source
    // and the yearly results.
    SGesehen OeffneUndSieheAlles(const CVRMString& projekt, bool mitTest) {
        SGesehen g;
        {
            AlleBoxen boxen;
            dokument = &OeffneUeberMenu(projekt);
            jederreiter::ZeigeJedenReiter(Befehl(jederreiter::kDatenBearbeiten), *dokument);
            g.oeffnen = boxen.texte;
        }
        if (mitTest) g.test = auslegungtest::FuehreAus([&] { Druecke(Seite1(), CWQ1Page::kIdTesten); });
        g.jahrAn = Befehl(kBefehlJahresergebnisse)->isEnabled();
        g.jahr = auslegungtest::FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
        return g;
    }
    // File > New of a project of its own, then File > Exit.
    void NeuUndBeenden() {
        AlleBoxen boxen;
        NeuUeberMenu(GetParam() ? QStringLiteral("Neu") : QStringLiteral("New"));
        Befehl(kBeenden)->trigger();
        uitest::processEvents();
        Beende();
    }
    // Each case on the sample whose name holds `teil`, in the file as the sample's copy
    // leaves it.
    template <size_t N>
    void PruefeFaelle(std::u16string_view teil, const SFall (&faelle)[N], bool conf = true);
};

TEST_P(UnlesbareWerteNutzerTest, JederWertWirdEinmalGesagtUndNichtsGeht) {
    PruefeFaelle(u"ground probe monovalent", kFaelle);
}

TEST_P(UnlesbareWerteNutzerTest, EineSolaranlageOhneSatz) {
    PruefeFaelle(u"ground probe solar", kSolarFaelle);
}

TEST_P(UnlesbareWerteNutzerTest, BeispielOhneConf) {
    PruefeFaelle(u"ground probe monovalent", kOhneConfFaelle, false);
}

template <size_t N>
void UnlesbareWerteNutzerTest::PruefeFaelle(std::u16string_view teil, const SFall (&faelle)[N], bool conf) {
    const bool deutsch = GetParam();
    const CVRMString projekt = StarteConfMitBeispiel(teil, deutsch);
    const fs::path datei(app->GetAktDatenbank().toUtf8());
    dokument = &OeffneUeberMenu(projekt);
    const CVRMString haus = dokument->Haus().getConsumerName();
    const CVRMString quelle = Quelle();
    const CVRMString solar = dokument->ProjektText(ID_Solar);
    Beende();
    const std::string original = testsupport::ReadFileBytes(datei);

    // What every opening of the sound file shows.
    StarteWieder(conf);
    const SGesehen immer = OeffneUndSieheAlles(projekt, true);
    Beende();
    ASSERT_EQ(testsupport::ReadFileBytes(datei), original) << "opening the sound file writes nothing";
    ASSERT_TRUE(immer.test && !immer.test->fenster.empty()) << testing::PrintToString(immer.test->boxen);
    ASSERT_FALSE(immer.jahr.fenster.empty()) << testing::PrintToString(immer.jahr.boxen);

    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        testsupport::WriteFileBytes(datei, original);
        const CVRMString satz = f.satz == TSatz::Haus     ? haus
                                : f.satz == TSatz::Quelle ? quelle
                                : f.satz == TSatz::Solar  ? solar
                                                          : projekt;
        std::vector<std::u16string> zeilen = testsupport::ReadDatabaseLines(datei);
        const std::u16string gespeichert = f.text;
        dateizeilen::SetzeZeile(zeilen, satz, f.key, gespeichert);
        testsupport::WriteDatabaseFile(datei, zeilen);
        const std::string vorher = testsupport::ReadFileBytes(datei);
        StarteWieder(conf);
        const SGesehen g = OeffneUndSieheAlles(projekt, !f.ohneQuelle);

        // The opening: what every opening says, and one box more with the one line.
        std::vector<std::u16string> eigene;
        for (const std::u16string& box : g.oeffnen)
            if (std::find(immer.oeffnen.begin(), immer.oeffnen.end(), box) == immer.oeffnen.end())
                eigene.push_back(box);
        ASSERT_EQ(eigene.size(), 1u) << testing::PrintToString(g.oeffnen);
        std::vector<std::u16string> neu;
        for (size_t start = eigene[0].find(u'\n'); start != std::u16string::npos;) {
            const size_t ende = eigene[0].find(u'\n', start + 1);
            const std::u16string z = eigene[0].substr(start + 1, ende - start - 1);
            if (z.empty()) break;
            const bool immerDa = std::any_of(immer.oeffnen.begin(), immer.oeffnen.end(), [&](const std::u16string& b) {
                return b.find(u"\n" + z + u"\n") != std::u16string::npos;
            });
            if (!immerDa) neu.push_back(z);
            start = ende;
        }
        ASSERT_EQ(neu.size(), 1u) << testing::PrintToString(eigene[0]);
        const std::u16string& zeile = neu[0];
        // A blank or a marker is told as the language writes it.
        const bool ohneText = f.zeile == abweichend::kZeileOhneWert;
        std::u16string erwartet;
        if (f.zeile == kZeileDefekt)
            erwartet = CResManager::getLangText(textid::kDatenbankDefekt);
        else if (ohneText)
            erwartet = Anfang(f.zeile, {satz, f.key});
        else if (f.zeile == abweichend::kZeileKeinOrt)
            erwartet = Anfang(f.zeile, {satz, f.key});
        else
            erwartet = Anfang(f.zeile, {satz, f.key, gespeichert});
        EXPECT_TRUE(zeile.starts_with(erwartet)) << testing::PrintToString(zeile) << "\n" << testing::PrintToString(erwartet);
        if (f.zeile == kZeileDefekt)
            EXPECT_NE(dateizeilen::Klein(zeile).find(dateizeilen::Klein(f.key)), std::u16string::npos)
                << testing::PrintToString(zeile);

        // Told once: no page, Test design or year speaks of the stored name again, nor in the
        // program's own words; the year runs or refuses in the planner's.
        std::vector<std::u16string> spaeter;
        for (const SGezeigt* s : {g.test ? &*g.test : nullptr, g.jahrAn ? &g.jahr : nullptr}) {
            if (!s) continue;
            auslegungtest::PruefePlanerWorte(*s, {});
            spaeter.insert(spaeter.end(), s->boxen.begin(), s->boxen.end());
        }
        if (!gespeichert.empty() && gespeichert != u"-1" && gespeichert != u"0" && gespeichert != u"x")
            for (const std::u16string& box : spaeter)
                EXPECT_EQ(box.find(gespeichert), std::u16string::npos) << QString::fromStdU16String(box).toStdString();
        if (!f.ohneQuelle) {
            EXPECT_EQ(g.test->fenster, immer.test->fenster) << testing::PrintToString(g.test->boxen);
            EXPECT_TRUE(g.jahrAn);
            EXPECT_FALSE(g.jahr.fenster.empty()) << testing::PrintToString(g.jahr.boxen);
        }
        EXPECT_TRUE(testsupport::ReadFileBytes(datei) == vorher)
            << "opening and viewing write nothing:\n" << dateizeilen::Unterschied(datei, zeilen);

        // File > New and Exit keep every line the file held.
        NeuUndBeenden();
        // (The blanks at a line's end are no part of its value.)
        const auto ohneBlanks = [](std::u16string z) {
            while (!z.empty() && z.back() == u' ') z.pop_back();
            return z;
        };
        std::vector<std::u16string> danach = testsupport::ReadDatabaseLines(datei);
        std::transform(danach.begin(), danach.end(), danach.begin(), ohneBlanks);
        for (const std::u16string& z : zeilen)
            EXPECT_NE(std::find(danach.begin(), danach.end(), ohneBlanks(z)), danach.end())
                << "lost: " << QString::fromStdU16String(z).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, UnlesbareWerteNutzerTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Deutsch" : "Englisch"; });

}  // namespace
