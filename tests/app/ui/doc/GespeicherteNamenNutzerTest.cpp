// Names and links in a project's records that name nothing, or a record its list lacks, and
// numbers its values cannot hold as written, as a hand edit, another tool or a cut file
// leaves them in the user database file. Each is written into the file, the program started
// on it and the project opened through File > Open: its one box of the opening names the
// record, the key, what the file holds and what the program uses, beside what every opening
// of the sample's copy says; every page and the yearly results open, and the file is read
// back byte for byte as it was. In English and in German, each in its own language.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/doc/ErgebnisBefehle.h"
#include "core/text/ResManager.h"
#include "core/value/AbweichendeWerte.h"
#include "platform/text/Text.h"
#include "tests/app/ui/doc/DateiZeilen.h"
#include "tests/app/ui/doc/FensterOderBox.h"
#include "tests/app/ui/doc/JederReiter.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"

namespace {

namespace fs = std::filesystem;
using dateizeilen::Anfang;
using dateizeilen::SetzeZeile;
using dateizeilen::Unterschied;

// Where a case writes: the project's record or its heat source's, or the user's list of
// heat sources or of solar plants (the sample's records are the library's: their lists
// name none of them).
enum class TSatz { Projekt, Quelle, QuellenListe, SolarListe };

struct SFall {
    const char* name;
    TSatz satz;
    const char16_t* key;
    const char16_t* text;
    unsigned zeile;        // the text of the line the box holds; 0: no box of its own
    unsigned start = 0;    // the reason the start's one box gives; 0: the start says nothing
};

// The lines: of a record that is not there, which names it alone; of a value, which names
// the record, the key and the stored text.
constexpr unsigned kOhneSatz = 7144;  // "%s: the database holds no record of this name; ..."
constexpr unsigned kOhneSatzErsetzt = abweichend::kZeileOhneSatzErsetzt;
constexpr unsigned kOhneSatzLeer = abweichend::kZeileOhneSatzLeer;
constexpr unsigned kNichtGanz = abweichend::kZeileNichtGanz;
constexpr unsigned kOhneWert = abweichend::kZeileOhneWert;

const SFall kFaelle[] = {
    {"a pipe material that names nothing", TSatz::Quelle, u"AbsMaterial", u"x", kOhneSatzErsetzt},
    {"a sheath its list does not name", TSatz::Quelle, u"AbsUmhuell", u"x", abweichend::kZeileNichtInListe},
    {"a third soil layer of -1", TSatz::Quelle, u"Boden3", u"-1", kOhneSatzLeer},
    {"a soil of the library that is not there", TSatz::Quelle, u"Bodenart", u"Nowhere_(bib)", kOhneSatzErsetzt},
    {"brine circuits stored with decimals", TSatz::Quelle, u"SoleKreise", u"12.7", kNichtGanz},
    // A heat source has no defaults to be read from: the project has none.
    {"a heat source of -1", TSatz::Projekt, u"WQuelle", u"-1", abweichend::kZeileOhneQuelle},
    {"a house of 1e308", TSatz::Projekt, u"Haus", u"1e308", kOhneSatz},
    {"a heat source that is not there", TSatz::Projekt, u"WQuelle", u"Nowhere_WQX", abweichend::kZeileOhneQuelle},
    // The program lists no empty name: the start tells the entry left out, and no opening
    // speaks of it again.
    {"an emptied entry of the list of heat sources", TSatz::QuellenListe, u"WQuelle4", u"", 0, 7177},
    {"a solar plant's list entry of 1e308", TSatz::SolarListe, u"Solar2", u"1e308", 0},
    // An empty link of an opened project: a component of its own, in memory until a save.
    {"the project's link to its house emptied", TSatz::Projekt, u"Haus", u"", kOhneWert},
    {"the project's link to its heat source emptied", TSatz::Projekt, u"WQuelle", u"", kOhneWert},
    // (The sample's project names no solar plant: every opening below takes one in memory.)
};

class GespeicherteNamenNutzerTest : public quellentest::QuellenSeitenFixture,
                                    public testing::WithParamInterface<bool> {
  protected:
    void StarteWieder(unsigned startGrund = 0) {
        const size_t boxenVorher = uitest::dialogs().boxes().size();
        if (startGrund) uitest::dialogs().expectMessageBox(platform::id::OK);
        uitest::dialogs().expectDialog(GetParam() ? u"" : u"Program options", [](QDialog& d) {
            uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5});
        });
        Neustart();
        if (!startGrund) return;
        const auto& boxen = uitest::dialogs().boxes();
        ASSERT_EQ(boxen.size(), boxenVorher + 1) << "the start tells the damage in one box";
        EXPECT_NE(boxen.back().text.find(Anfang(startGrund, {})), std::u16string::npos) << testing::PrintToString(boxen.back().text);
    }
    // File > Open of the project, every tab of its data sheet and the yearly results: the
    // boxes on the way, each answered with its default button.
    std::vector<std::u16string> OeffneUndSieheAlles(const CVRMString& projekt) {
        auslegungtest::AlleBoxen boxen;
        dokument = &OeffneUeberMenu(projekt);
        jederreiter::ZeigeJedenReiter(Befehl(jederreiter::kDatenBearbeiten), *dokument);
        std::vector<std::u16string> texte = boxen.texte;
        const auslegungtest::SGezeigt jahr = auslegungtest::FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
        auslegungtest::PruefePlanerWorte(jahr, {});
        return texte;
    }
};

TEST_P(GespeicherteNamenNutzerTest, JederNameWirdGesagtUndNichtsGeschrieben) {
    // The sample's copy opened once, which names no solar plant and writes none; then what
    // every opening of it says, on the file as it is.
    const CVRMString projekt = StarteConfMitBeispiel(u"ground probe monovalent", GetParam());
    const fs::path datei(app->GetAktDatenbank().toUtf8());
    const std::string kopie = testsupport::ReadFileBytes(datei);
    dokument = &OeffneUeberMenu(projekt);
    const CVRMString quelle = Quelle();
    Beende();
    const std::string original = testsupport::ReadFileBytes(datei);
    ASSERT_TRUE(original == kopie) << "the first opening and closing write nothing";
    StarteWieder();
    const std::vector<std::u16string> immer = OeffneUndSieheAlles(projekt);
    Beende();
    ASSERT_EQ(testsupport::ReadFileBytes(datei), original) << "opening the sound file writes nothing";

    for (const SFall& f : kFaelle) {
        SCOPED_TRACE(f.name);
        testsupport::WriteFileBytes(datei, original);
        const CVRMString& satz = f.satz == TSatz::Quelle ? quelle : projekt;
        std::vector<std::u16string> dateiZeilen = testsupport::ReadDatabaseLines(datei);
        if (f.satz == TSatz::QuellenListe) {
            SetzeZeile(dateiZeilen, u"WQuellen", f.key, f.text);
        } else if (f.satz == TSatz::SolarListe) {
            SetzeZeile(dateiZeilen, u"SolarAnlagen", f.key, f.text);
        } else {
            SetzeZeile(dateiZeilen, satz, f.key, f.text);
        }
        testsupport::WriteDatabaseFile(datei, dateiZeilen);
        const std::string vorher = testsupport::ReadFileBytes(datei);
        StarteWieder(f.start);
        const std::vector<std::u16string> boxen = OeffneUndSieheAlles(projekt);

        // What every opening says, and one box more: the opening's, with the line.
        std::u16string zeile;
        if (f.zeile == kOhneSatz)
            zeile = Anfang(kOhneSatz, {f.text});
        else if (f.zeile == kOhneWert)
            zeile = Anfang(kOhneWert, {projekt, f.key});
        else if (f.zeile != 0)
            zeile = Anfang(f.zeile, {satz, f.key, f.text});
        if (f.zeile == kNichtGanz) zeile += u"13.";
        std::vector<std::u16string> eigene;
        for (const std::u16string& box : boxen)
            if (std::find(immer.begin(), immer.end(), box) == immer.end()) eigene.push_back(box);
        if (f.zeile == 0) {
            EXPECT_TRUE(eigene.empty()) << testing::PrintToString(eigene);
            Beende();
            EXPECT_TRUE(testsupport::ReadFileBytes(datei) == vorher)
                << "opening, viewing and closing write nothing:\n" << Unterschied(datei, dateiZeilen);
            continue;
        }
        ASSERT_EQ(eigene.size(), 1u) << testing::PrintToString(boxen);
        // Its lines between the head and the note on saving: this one alone.
        std::vector<std::u16string> zeilen;
        for (size_t start = eigene[0].find(u'\n'); start != std::u16string::npos;) {
            const size_t ende = eigene[0].find(u'\n', start + 1);
            const std::u16string z = eigene[0].substr(start + 1, ende - start - 1);
            if (z.empty()) break;
            // A line every opening's box holds is not the case's.
            const bool immerDa = std::any_of(immer.begin(), immer.end(), [&](const std::u16string& b) {
                return b.find(u"\n" + z + u"\n") != std::u16string::npos;
            });
            if (!immerDa) zeilen.push_back(z);
            start = ende;
        }
        ASSERT_EQ(zeilen.size(), 1u) << testing::PrintToString(eigene[0]);
        EXPECT_TRUE(zeilen[0].starts_with(zeile)) << testing::PrintToString(zeilen[0]) << "\n"
                                                  << testing::PrintToString(zeile);
        Beende();
        EXPECT_TRUE(testsupport::ReadFileBytes(datei) == vorher)
            << "opening, viewing and closing write nothing:\n" << Unterschied(datei, dateiZeilen);
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, GespeicherteNamenNutzerTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Deutsch" : "Englisch"; });

}  // namespace
