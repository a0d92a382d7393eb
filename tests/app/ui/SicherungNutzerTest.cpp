// Backup and restore of the user database on a program folder that two people share
// (group-writable), as an office meets it: Bert puts a link where Anna's backup goes or
// where her restore reads, in a folder of his own in the program folder, in one of root's,
// or as the backup folder itself, each pointing into Anna's private folder. Her backup and
// her restore follow none of them: one box names the link and Bert, the restore asks
// nothing first, and her private files, the shared database and the backup keep their
// bytes and modes. Her own links are followed, and a restore from a file only she could
// read (by its own bits, or because it lies in a folder only she enters) leaves the
// database readable to nobody else: she is asked first, in those words, since the other
// members' copies cannot start on it; answering No changes nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <map>
#include <string>

#include "core/text/ResManager.h"
#include "dialogs/DlgSaveDat.h"
#include "platform/files/BenutzerName.h"
#include "platform/ui/SperrHalter.h"
#include "tests/app/ui/AlsBenutzer.h"
#include "tests/app/ui/GeteilterOrdnerFixture.h"

namespace {

namespace fs = std::filesystem;
using alsbenutzer::Benutzer;
using programmtest::Stand;

using programmtest::kAnna;
using programmtest::kBert;
using programmtest::kGruppe;
constexpr int kSichern = 32831;  // Tools > Save/restore data file
constexpr unsigned kCaption = 4815, kFrageSichern = 3393, kFrageWiederher = 3394, kGesichert = 7465, kNichtGesichert = 7466,
                   kNichtWiederher = 7467, kFremderLink = 8650, kWiederhergestellt = 7464,
                   kFrageGruppeVerliert = 8730;

CVRMString Pfad(const fs::path& p) {
    return CVRMString::fromUtf8(p.string());
}
std::string Utf8(const std::u16string& text) {
    return QString::fromStdU16String(text).toStdString();
}

// Whose link lies where, and what it points at.
enum class Art {
    DateiInBertsOrdner,  // backup/varmionDeng.dat in Bert's folder backup
    DateiInRootsOrdner,  // the same in a group-writable folder of root's
    OrdnerAlsLink,       // backup itself, pointing at Anna's private folder
    AnnasEigenerLink,    // backup itself, Anna's own link to her private folder
    AnnasEigeneDatei,    // no link: backup is Anna's private folder, holding a file only she reads
    AnnasLesbareDatei,   // the same file readable by all (0644), but in her folder of mode 0700
};
// No link: the backup is a file in Anna's private folder.
bool InAnnasOrdner(Art art) {
    return art == Art::AnnasEigeneDatei || art == Art::AnnasLesbareDatei;
}

struct Fall {
    const char* name;
    Art art;
    bool wiederherstellen;  // else a backup
    bool nein = false;      // Anna answers the question No
};
void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.name;
}

class SicherungNutzerTest : public programmtest::GeteilterOrdnerFixture,
                            public testing::WithParamInterface<Fall> {
  protected:
    static fs::path Sicherung(const fs::path& programmOrdner) { return programmOrdner / "backup"; }
    // Anna's private copy of a user database: what a backup of hers holds.
    static fs::path AnnasDatenbank(const fs::path& programmOrdner) {
        return AnnasOrdner(programmOrdner) / "varmionDeng.dat";
    }
    // Where the link under test lies: the backup's file or the backup folder.
    static fs::path Link(const Fall& fall, const fs::path& programmOrdner) {
        return fall.art == Art::OrdnerAlsLink || fall.art == Art::AnnasEigenerLink
                   ? Sicherung(programmOrdner)
                   : Sicherung(programmOrdner) / "varmionDeng.dat";
    }
    static bool Abgelehnt(Art art) {
        return art == Art::DateiInBertsOrdner || art == Art::DateiInRootsOrdner ||
               art == Art::OrdnerAlsLink;
    }
    // Nothing written: refused, or Anna said No.
    static bool Unveraendert(const Fall& fall) { return Abgelehnt(fall.art) || fall.nein; }

    // What Bert (or Anna) lays out before Anna works.
    static void Lege(const Fall& fall, const fs::path& programmOrdner) {
        const fs::path sicherung = Sicherung(programmOrdner);
        const fs::path privat = AnnasOrdner(programmOrdner);
        const auto gehoert = [](const fs::path& p, uid_t uid) {
            ASSERT_EQ(::lchown(p.c_str(), uid, kGruppe), 0);
        };
        // The file a backup would overwrite, or a restore read: one only Anna can read.
        const fs::path ziel =
            fall.wiederherstellen ? AnnasDatenbank(programmOrdner) : privat / "geheim";
        switch (fall.art) {
            case Art::DateiInBertsOrdner:
            case Art::DateiInRootsOrdner:
                fs::create_directory(sicherung);
                fs::permissions(sicherung, fs::perms(02775));
                gehoert(sicherung, fall.art == Art::DateiInBertsOrdner ? kBert : 0);
                fs::create_symlink(ziel, sicherung / "varmionDeng.dat");
                gehoert(sicherung / "varmionDeng.dat", kBert);
                break;
            case Art::OrdnerAlsLink:
            case Art::AnnasEigenerLink:
                fs::create_symlink(privat, sicherung);
                gehoert(sicherung, fall.art == Art::OrdnerAlsLink ? kBert : kAnna.uid);
                break;
            case Art::AnnasEigeneDatei:
                break;
            case Art::AnnasLesbareDatei:
                fs::permissions(AnnasDatenbank(programmOrdner), fs::perms(0644));
                break;
        }
    }
};

// Anna opens Tools > Save/restore data file, chooses the backup folder and saves or
// restores. A link of Bert's on the way is refused with one box that names it and him (a
// backup after its question, a restore before asking); her own link is followed.
TEST_P(SicherungNutzerTest, FolgtKeinemLinkEinesAnderenBenutzers) {
    const Fall fall = GetParam();
    alsbenutzer::FuehreAusWennKind({
        {"anna",
         [&](const fs::path& programmOrdner) {
             // Where she chooses: the backup folder, or her private folder itself.
             const fs::path ordner = InAnnasOrdner(fall.art) ? AnnasOrdner(programmOrdner)
                                                             : Sicherung(programmOrdner);
             ASSERT_TRUE(StarteIn(programmOrdner));
             uitest::dialogs().expectDialog(CResManager::getLangText(kCaption), [&](QDialog& dlg) {
                 uitest::dialogs().expectFolder(ordner.u16string());
                 uitest::click(*ui::child(&dlg, CDlgSaveDat::kIdcDurchsuchen), {5, 5});
                 const bool gefragt = !(fall.wiederherstellen && Abgelehnt(fall.art));
                 if (gefragt) uitest::dialogs().expectMessageBox(fall.nein ? platform::id::NO : platform::id::YES);
                 if (!fall.nein) uitest::dialogs().expectMessageBox(platform::id::OK);
                 uitest::click(
                     *ui::child(&dlg, fall.wiederherstellen ? CDlgSaveDat::kIdcWiederherstellen
                                                            : CDlgSaveDat::kIdcSichern),
                     {5, 5});
                 if (dlg.isVisible()) uitest::click(*ui::child(&dlg, ui::kIdOk), {5, 5});
             });
             Befehl(kSichern)->trigger();
             uitest::processEvents();

             CVRMString erwartet;
             if (fall.nein) {
                 erwartet.Format(kFrageGruppeVerliert, Pfad(ordner), Pfad(programmOrdner / "varmionDeng.dat"),
                                 CVRMString(platform::GruppenName(kGruppe)));
             } else if (Abgelehnt(fall.art)) {
                 CVRMString grund;
                 grund.Format(kFremderLink, Pfad(Link(fall, programmOrdner)),
                              CVRMString(ui::BenutzerName(kBert)));
                 erwartet.Format(fall.wiederherstellen ? kNichtWiederher : kNichtGesichert,
                                 Pfad(ordner), grund);
             } else if (!fall.wiederherstellen) {
                 erwartet.Format(kGesichert, Pfad(ordner));
             } else {
                 erwartet.Format(kWiederhergestellt, Pfad(ordner),
                                 Pfad(programmOrdner / "varmionDeng.dat.before-restore"));
             }
             ASSERT_FALSE(BoxTexte().empty());
             EXPECT_EQ(Utf8(BoxTexte().back()), Utf8(erwartet));
             const bool gefragt = !(fall.wiederherstellen && Abgelehnt(fall.art));
             EXPECT_EQ(BoxTexte().size(), gefragt && !fall.nein ? 2u : 1u);
             if (gefragt && !fall.nein) {
                 // Only a restore that closes the database to the group asks in those words.
                 CVRMString frage;
                 if (!fall.wiederherstellen)
                     frage.Format(kFrageSichern, Pfad(ordner));
                 else if (InAnnasOrdner(fall.art))
                     frage.Format(kFrageGruppeVerliert, Pfad(ordner), Pfad(programmOrdner / "varmionDeng.dat"),
                                  CVRMString(platform::GruppenName(kGruppe)));
                 else
                     frage.Format(kFrageWiederher, Pfad(ordner));
                 EXPECT_EQ(Utf8(BoxTexte()[0]), Utf8(frage));
             }
             // A restore ends the program; so does Anna otherwise.
             if (fall.wiederherstellen && !Unveraendert(fall))
                 EXPECT_TRUE(app->IstBeendenAngefordert());
             else
                 BeendeUeberMenu();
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
    {
        ASSERT_TRUE(StarteIn(programmOrdner));
        NeuUeberMenu(QStringLiteral("Privat"));
        BeendeUeberMenu();
        fs::copy_file(datenbank, AnnasDatenbank(programmOrdner));
        ASSERT_EQ(::chown(AnnasDatenbank(programmOrdner).c_str(), kAnna.uid, kAnna.gid), 0);
        fs::permissions(AnnasDatenbank(programmOrdner), fs::perms(0600));
        // The shared one goes on without it.
        ASSERT_TRUE(StarteIn(programmOrdner));
        NeuUeberMenu(QStringLiteral("Danach"));
        BeendeUeberMenu();
    }
    Lege(fall, programmOrdner);
    if (HasFatalFailure()) return;
    const std::vector<fs::path> dateien = {datenbank, privat / "geheim",
                                           AnnasDatenbank(programmOrdner)};
    std::map<fs::path, Stand> vorher;
    for (const fs::path& datei : dateien) vorher[datei] = Stand::Von(datei);
    const std::set<fs::path> privatVorher = Dateien(privat);
    const std::set<fs::path> ordnerVorher = Dateien(programmOrdner);

    alsbenutzer::Kind anna = alsbenutzer::Starte("anna", kAnna, programmOrdner);
    EXPECT_EQ(alsbenutzer::Warte(anna), "");

    std::map<fs::path, Stand> nachher = vorher;
    if (!Unveraendert(fall) && !fall.wiederherstellen) {
        // Saved through her own link into her private folder: the database there, in the
        // mode of the file it replaced.
        nachher[AnnasDatenbank(programmOrdner)] = {true, vorher[datenbank].bytes,
                                                   vorher[AnnasDatenbank(programmOrdner)].modus};
    }
    if (!Unveraendert(fall) && fall.wiederherstellen) {
        // Her database in the shared one's place, which keeps its mode (rw-rw-r-- in a
        // group-writable folder) but for reading, which only she could do before: rw--w----.
        // A file readable by all in her folder of mode 0700 was no more readable to others.
        EXPECT_EQ(vorher[datenbank].modus, fs::perms(0664));
        nachher[datenbank] = vorher[AnnasDatenbank(programmOrdner)];
        nachher[datenbank].modus = fs::perms(0620);
    }
    for (const fs::path& datei : dateien) {
        if (!nachher.count(datei)) continue;
        const Stand jetzt = Stand::Von(datei);
        EXPECT_TRUE(jetzt == nachher[datei])
            << datei << ": " << jetzt.bytes.size() << " bytes, mode " << std::oct
            << static_cast<int>(jetzt.modus) << ", expected " << nachher[datei].bytes.size()
            << " bytes, mode " << static_cast<int>(nachher[datei].modus);
    }
    if (Unveraendert(fall)) {
        EXPECT_EQ(Dateien(privat), privatVorher);
        EXPECT_EQ(Dateien(programmOrdner), ordnerVorher);
    }
    if (Abgelehnt(fall.art)) EXPECT_TRUE(fs::is_symlink(Link(fall, programmOrdner)));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SicherungNutzerTest,
    testing::Values(Fall{"SichernInBertsOrdner", Art::DateiInBertsOrdner, false},
                    Fall{"SichernInRootsOrdner", Art::DateiInRootsOrdner, false},
                    Fall{"SichernInBertsOrdnerLink", Art::OrdnerAlsLink, false},
                    Fall{"SichernUeberAnnasLink", Art::AnnasEigenerLink, false},
                    Fall{"WiederherstellenAusBertsOrdner", Art::DateiInBertsOrdner, true},
                    Fall{"WiederherstellenAusRootsOrdner", Art::DateiInRootsOrdner, true},
                    Fall{"WiederherstellenUeberBertsOrdnerLink", Art::OrdnerAlsLink, true},
                    Fall{"WiederherstellenAusAnnasPrivaterDatei", Art::AnnasEigeneDatei, true},
                    Fall{"WiederherstellenAusAnnasOrdnerOhneZugang", Art::AnnasLesbareDatei, true},
                    Fall{"WiederherstellenAusAnnasOrdnerNein", Art::AnnasLesbareDatei, true, true}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

}  // namespace
