// A stored option that names nothing the databases hold, as an earlier version took any
// text for the default climate location: the start says so in one box and takes the
// option's default; a project made afterwards through File > New project opens without a
// word on every tab and evaluates its year. The file keeps the stored name until the user
// saves the options.
#include <gtest/gtest.h>


#include "app/doc/ErgebnisBefehle.h"
#include "tests/app/ui/doc/FensterOderBox.h"
#include "tests/app/ui/doc/JederReiter.h"
#include "tests/app/ui/pages/SeitenFixture.h"
#include "tests/support/RecordedBoxes.h"

namespace {

namespace fs = std::filesystem;

class OptionOhneZielNutzerTest : public seitentest::SeitenFixture {
  protected:
    // The option's line laid into the options section of the user database file.
    static void SetzeOption(const fs::path& datei, const std::u16string& zeile) {
        std::vector<std::u16string> zeilen = testsupport::ReadDatabaseLines(datei);
        auto kopf = std::find(zeilen.begin(), zeilen.end(), u"[optionen]");
        if (kopf == zeilen.end()) {
            zeilen.push_back(u"[optionen]");
            kopf = zeilen.end() - 1;
        }
        zeilen.insert(kopf + 1, zeile);
        testsupport::WriteDatabaseFile(datei, zeilen);
    }
};

TEST_F(OptionOhneZielNutzerTest, AStoredOptionNamingNothingIsToldOnceAndNewProjectsOpenCleanly) {
    struct Fall {
        const char16_t* zeile;  // as the file holds it
        const char16_t* key;
        const char16_t* name;
        const char16_t* benutzt;
    };
    // The defaults: the first climate location of the program's country (Ireland in
    // English), the tariff the library names first, with its library mark.
    const Fall faelle[] = {
        {u"defklimaort=1354", u"DefKlimaort", u"1354", u"Dublin (IRL) (bib)"},
        {u"deftarif=Kein Tarif", u"DefTarif", u"Kein Tarif", u"Heat-pump tariff two-rate with blocking (DE example)_(bib)"},
    };
    Starte();
    NeuUeberMenu(QStringLiteral("Erst"));
    const fs::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    const std::string original = testsupport::ReadFileBytes(datei);
    int nummer = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QString::fromStdU16String(f.zeile).toStdString());
        testsupport::WriteFileBytes(datei, original);
        SetzeOption(datei, f.zeile);
        {
            const testsupport::RecordedBoxes aufgezeichnet;
            Neustart();
            EXPECT_EQ(aufgezeichnet.texts(),
                      std::vector<std::u16string>{u"The program option " + std::u16string(f.key) + u" = '" + f.name +
                                                  u"' names nothing in the user database nor the program database; "
                                                  u"the program uses '" + f.benutzt + u"'."});
            EXPECT_EQ(Eintrag(u"optionen", f.key), std::u16string(f.name)) << "the start writes nothing";
            NeuUeberMenu(QStringLiteral("Neu %1").arg(++nummer));
            dokument = app->GetAktivesKelvoDoc(true);
            ASSERT_NE(dokument, nullptr);
            jederreiter::ZeigeJedenReiter(Befehl(jederreiter::kDatenBearbeiten), *dokument);
            const auto jahr = auslegungtest::FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
            EXPECT_EQ(jahr.boxen, std::vector<std::u16string>{});
            EXPECT_EQ(aufgezeichnet.texts().size(), 1u) << testing::PrintToString(aufgezeichnet.texts());
        }
        // The next start opens that project through File > Open without a word, beside the
        // option's box again: the file keeps the stored name until the options are saved.
        {
            const testsupport::RecordedBoxes aufgezeichnet;
            Neustart();
            dokument = &OeffneUeberMenu(QStringLiteral("Neu %1").arg(nummer).toStdU16String());
            jederreiter::ZeigeJedenReiter(Befehl(jederreiter::kDatenBearbeiten), *dokument);
            EXPECT_EQ(aufgezeichnet.texts().size(), 1u) << testing::PrintToString(aufgezeichnet.texts());
        }
        Beende();
    }
}

}  // namespace
