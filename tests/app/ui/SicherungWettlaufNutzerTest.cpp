// Backup and restore on a program folder that two people share, while the other one races
// them: Bert, in a tight loop, swaps Anna's backup folder for his link to her private
// folder (the program folder has no sticky bit, so he may rename even her own "backup"),
// or, in a folder of his own, swaps the backup's file for his link to her private
// database. Each of her many backups and restores either works on what it checked or
// refuses; in every round her private files keep their bytes and modes, and the shared
// database never becomes her private one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "dialogs/DatenSicherung.h"
#include "tests/app/ui/AlsBenutzer.h"
#include "tests/app/ui/GeteilterOrdnerFixture.h"

namespace {

namespace fs = std::filesystem;
using programmtest::Stand;

using programmtest::kAnna;
using programmtest::kBert;
using programmtest::kGruppe;

// Rounds of backups, then of restores; each one a chance for the racer.
constexpr int kSicherungen = 120;
constexpr int kWiederherstellungen = 60;
// On a loaded machine the racer may get no turn within the first rounds; backups go on
// until both outcomes were met, up to this many.
constexpr int kHoechstensSicherungen = 20 * kSicherungen;

enum class Art {
    OrdnerTausch,  // "backup" (Anna's folder) and Bert's link "backup.bert" to her private folder
    DateiTausch,   // in Bert's folder "bert": his copy "varmionDeng.dat" and his link beside it
};

struct Fall {
    const char* name;
    Art art;
};
void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.name;
}

// Tells the racer to stop when it goes, also when a failed assertion leaves early.
struct Schluss {
    fs::path datei;
    ~Schluss() { testsupport::WriteFileBytes(datei, ""); }
};

class SicherungWettlaufNutzerTest : public programmtest::GeteilterOrdnerFixture,
                                    public testing::WithParamInterface<Fall> {
  protected:
    static fs::path AnnasDatenbank(const fs::path& programmOrdner) {
        return AnnasOrdner(programmOrdner) / "varmionDeng.dat";
    }
    // The folder Anna chooses.
    static fs::path Ordner(const Fall& fall, const fs::path& programmOrdner) {
        return programmOrdner / (fall.art == Art::OrdnerTausch ? "backup" : "bert");
    }
    // A backup that won the race replaced Bert's link by its file; without the link again,
    // no later round could meet it.
    static void LegeLinkWiederAn(const fs::path& a, const fs::path& b, const fs::path& ziel) {
        std::error_code fehler;
        if (fs::is_symlink(fs::symlink_status(a, fehler)) || fs::is_symlink(fs::symlink_status(b, fehler)))
            return;
        if (fs::remove(b, fehler)) fs::create_symlink(ziel, b, fehler);
    }
    // The two names Bert exchanges, over and over.
    static std::pair<fs::path, fs::path> Namen(const Fall& fall, const fs::path& programmOrdner) {
        const fs::path ordner = Ordner(fall, programmOrdner);
        if (fall.art == Art::OrdnerTausch) return {ordner, programmOrdner / "backup.bert"};
        return {ordner / "varmionDeng.dat", ordner / "varmionDeng.dat.bert"};
    }
};

TEST_P(SicherungWettlaufNutzerTest, SchreibtUndLiestNurWasGeprueftWurde) {
    const Fall fall = GetParam();
    alsbenutzer::FuehreAusWennKind({
        {"bert",
         [&](const fs::path& programmOrdner) {
             const auto [a, b] = Namen(fall, programmOrdner);
             const fs::path schluss = Bescheid(programmOrdner) / "schluss";
             long tausche = 0;
             for (long runde = 0;; ++runde) {
                 if (runde % 256 == 0) {
                     if (fs::exists(schluss)) break;
                     if (fall.art == Art::DateiTausch) LegeLinkWiederAn(a, b, AnnasDatenbank(programmOrdner));
                 }
                 if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0 &&
                     ++tausche == 1)
                     Melde(Bescheid(programmOrdner) / "laeuft");
             }
             EXPECT_GT(tausche, 0);
         }},
        {"anna",
         [&](const fs::path& programmOrdner) {
             const Schluss schluss{Bescheid(programmOrdner) / "schluss"};
             const fs::path datenbank = programmOrdner / "varmionDeng.dat";
             const fs::path geheim = AnnasOrdner(programmOrdner) / "geheim";
             const Stand geheimVorher = Stand::Von(geheim);
             const Stand privatVorher = Stand::Von(AnnasDatenbank(programmOrdner));
             ASSERT_TRUE(privatVorher.da);
             ASSERT_TRUE(StarteIn(programmOrdner));
             ASSERT_TRUE(alsbenutzer::WarteAuf(Bescheid(programmOrdner) / "laeuft"));
             const CDatenSicherung sicherung(datenbank);
             const fs::path ordner = Ordner(fall, programmOrdner);
             using E = CDatenSicherung::Ergebnis;
             // Both outcomes show that the racer raced: some rounds met the folder (or file),
             // some his link.
             int gelungen = 0, abgelehnt = 0;
             for (int runde = 0; runde < kHoechstensSicherungen &&
                                 (runde < kSicherungen || gelungen == 0 || abgelehnt == 0);
                  ++runde) {
                 const CDatenSicherung::SAntwort antwort = sicherung.Sichere(ordner);
                 EXPECT_TRUE(antwort.ergebnis == E::Ok || antwort.ergebnis == E::FremderLink ||
                             antwort.ergebnis == E::Fehler)
                     << antwort.fehler;
                 gelungen += antwort.ergebnis == E::Ok;
                 abgelehnt += antwort.ergebnis != E::Ok;
                 ASSERT_TRUE(Stand::Von(geheim) == geheimVorher) << "backup " << runde;
                 ASSERT_TRUE(Stand::Von(AnnasDatenbank(programmOrdner)) == privatVorher)
                     << "backup " << runde;
             }
             EXPECT_GT(gelungen, 0);
             EXPECT_GT(abgelehnt, 0);
             gelungen = 0;
             for (int runde = 0; runde < kWiederherstellungen; ++runde) {
                 const CDatenSicherung::SAntwort antwort = sicherung.StelleWiederHer(ordner);
                 gelungen += antwort.ergebnis == E::Ok;
                 ASSERT_TRUE(Stand::Von(geheim) == geheimVorher) << "restore " << runde;
                 ASSERT_TRUE(Stand::Von(AnnasDatenbank(programmOrdner)) == privatVorher)
                     << "restore " << runde;
                 // Her private database never takes the shared one's place.
                 ASSERT_NE(testsupport::ReadFileBytes(datenbank), privatVorher.bytes)
                     << "restore " << runde;
             }
             EXPECT_GT(gelungen, 0);
             Beende();
         }},
    });
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();

    testsupport::TempFolder basis;
    fs::permissions(basis.path(), fs::perms(0755));
    const fs::path programmOrdner = basis.path() / "programm";
    LegeGeteiltenOrdnerAn(programmOrdner, kAnna);
    if (HasFatalFailure()) return;
    const fs::path datenbank = programmOrdner / "varmionDeng.dat";
    const fs::path privat = AnnasOrdner(programmOrdner);
    // Anna's private copy of a database with a project of her own.
    ASSERT_TRUE(StarteIn(programmOrdner));
    NeuUeberMenu(QStringLiteral("Privat"));
    BeendeUeberMenu();
    fs::copy_file(datenbank, AnnasDatenbank(programmOrdner));
    ASSERT_EQ(::chown(AnnasDatenbank(programmOrdner).c_str(), kAnna.uid, kAnna.gid), 0);
    fs::permissions(AnnasDatenbank(programmOrdner), fs::perms(0600));
    ASSERT_TRUE(StarteIn(programmOrdner));
    NeuUeberMenu(QStringLiteral("Danach"));
    BeendeUeberMenu();

    // The folder with a backup of the shared database, and Bert's link beside what he swaps.
    const fs::path ordner = Ordner(fall, programmOrdner);
    const uid_t eigner = fall.art == Art::OrdnerTausch ? kAnna.uid : kBert;
    fs::create_directory(ordner);
    fs::permissions(ordner, fs::perms(02775));
    ASSERT_EQ(::chown(ordner.c_str(), eigner, kGruppe), 0);
    fs::copy_file(datenbank, ordner / "varmionDeng.dat");
    ASSERT_EQ(::chown((ordner / "varmionDeng.dat").c_str(), eigner, kGruppe), 0);
    const auto [a, b] = Namen(fall, programmOrdner);
    fs::create_symlink(fall.art == Art::OrdnerTausch ? privat : AnnasDatenbank(programmOrdner), b);
    ASSERT_EQ(::lchown(b.c_str(), kBert, kGruppe), 0);

    const Stand geheimVorher = Stand::Von(privat / "geheim");
    const Stand privatVorher = Stand::Von(AnnasDatenbank(programmOrdner));
    const std::set<fs::path> privatDateien = Dateien(privat);

    alsbenutzer::Kind bert = alsbenutzer::Starte("bert", {kBert, kGruppe}, programmOrdner);
    alsbenutzer::Kind anna = alsbenutzer::Starte("anna", kAnna, programmOrdner);
    EXPECT_EQ(alsbenutzer::Warte(anna), "");
    EXPECT_EQ(alsbenutzer::Warte(bert), "");

    EXPECT_TRUE(Stand::Von(privat / "geheim") == geheimVorher);
    EXPECT_TRUE(Stand::Von(AnnasDatenbank(programmOrdner)) == privatVorher);
    EXPECT_EQ(Dateien(privat), privatDateien);
    EXPECT_NE(testsupport::ReadFileBytes(datenbank), privatVorher.bytes);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SicherungWettlaufNutzerTest,
                         testing::Values(Fall{"BackupOrdnerGegenLink", Art::OrdnerTausch},
                                         Fall{"DateiGegenLinkInBertsOrdner", Art::DateiTausch}),
                         [](const testing::TestParamInfo<Fall>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
