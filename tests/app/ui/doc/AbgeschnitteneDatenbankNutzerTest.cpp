// A user database cut short (a copy broken off, a full disk in an older version), at every
// twentieth of its length: the start says at most one thing, File > Open tells the projects
// it cannot offer once, each opening names what its records lack in one box, the pages open
// without a word, and nothing of it writes the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/db/Global.h"
#include "tests/app/ui/doc/AuslegungNutzerFixture.h"
#include "tests/app/ui/pages/SeitenFixture.h"

namespace {

using auslegungtest::AlleBoxen;

class AbgeschnitteneDatenbankNutzerTest : public seitentest::SeitenFixture {
  protected:
    static std::string Lies(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Schreibe(const std::filesystem::path& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Offered by File > Open: listed, with a record.
    static bool Angeboten(const CVRMString& name) {
        CVRMStringArray namen;
        CVRMdatenProvider::get().getListe(namen, LISTE_PROJEKTE, true, nullptr, true);
        return std::find(namen.begin(), namen.end(), name) != namen.end() && IGlobal::HatSatz(name);
    }
    // File > Open of `name`, its pages shown, File > Close: what the boxes said.
    std::vector<std::u16string> OeffneUndSchliesse(const CVRMString& name) {
        AlleBoxen boxen;
        dokument = &OeffneUeberMenu(name);
        for (int seite : {CKelvoDoc::kProjektSeite, CKelvoDoc::kHausSeite, CKelvoDoc::kWWSeite}) {
            dokument->OnEditDatenPage(seite);
            uitest::processEvents();
        }
        Befehl(kSchliessen)->trigger();
        uitest::processEvents();
        return boxen.texte;
    }
    static constexpr int kSchliessen = 57602;
};

TEST_F(AbgeschnitteneDatenbankNutzerTest, EachCutIsToldOnceAndNothingIsWritten) {
    const std::vector<CVRMString> projekte{u"Alpha", u"Beta"};
    Starte();
    for (const CVRMString& name : projekte) {
        NeuUeberMenu(QString::fromStdU16String(name));
        Befehl(kSchliessen)->trigger();
        uitest::processEvents();
    }
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    const std::string ganz = Lies(datei);
    ASSERT_GT(ganz.size(), 1000u);

    for (size_t teil = 1; teil < 20; ++teil) {
        const std::string kurz = ganz.substr(0, ganz.size() * teil / 20);
        SCOPED_TRACE(kurz.size());
        Schreibe(datei, kurz);
        std::vector<std::u16string> alle;
        {
            AlleBoxen boxen;
            app = std::make_unique<CKelvoApp>();
            ASSERT_TRUE(app->InitInstance(umgebung));
            app->GetMainFrame()->resize(1100, 800);
            EXPECT_LE(boxen.texte.size(), 1u) << testing::PrintToString(boxen.texte);
            alle = boxen.texte;
        }
        for (const CVRMString& name : projekte) {
            if (!Angeboten(name)) continue;
            const std::vector<std::u16string> texte = OeffneUndSchliesse(name);
            // Beside the note of the projects not offered, one box of the project's own.
            const auto eigene = std::count_if(texte.begin(), texte.end(), [&](const std::u16string& t) {
                return t.find(u"'" + name + u"'") != std::u16string::npos;
            });
            EXPECT_LE(eigene, 1) << testing::PrintToString(texte);
            EXPECT_LE(texte.size(), static_cast<size_t>(eigene) + 1) << testing::PrintToString(texte);
            alle.insert(alle.end(), texte.begin(), texte.end());
        }
        EXPECT_EQ(std::set<std::u16string>(alle.begin(), alle.end()).size(), alle.size())
            << testing::PrintToString(alle);
        Beende();
        EXPECT_EQ(Lies(datei), kurz);
    }
}

}  // namespace
