// The shared set-up as the README lays it out: root runs scripts/lay-out-program with a group
// and a data folder; Anna and Bert, both of the group, start the real program. Bert puts code
// wherever the dynamic loader or Qt might look for it: a library beside the program, a hwcaps
// subfolder of the run path (glibc-hwcaps/x86-64-v2, tls, x86_64) with his stand-in of
// Varmcore.so, a plugin in each plugin folder, qt.conf and qt6.conf naming his plugins. Each
// plant's constructor writes who mapped it and from where.
//   - In the program folder none of it can be made: only root writes there.
//   - In the data folder, which is also Anna's working folder, all of it is made, and her
//     program still runs none of it: her main window stands and ends when asked.
//   - Each plant is live: in a program folder of Bert's own, his start maps it as Bert.
//   - Anna's start from such a folder, another user's, ends at once with words that say
//     why, before Qt loads a plugin or reads qt.conf there.
// Laid out again by root while Bert races renames in the folders he may write, the program
// folder is every time the build's files, root's alone; a folder on the way that others may
// change, or an earlier layout that shared the program folder with the group, is refused
// with words that say so, and nothing there is taken over.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/app/ui/AlsBenutzer.h"
#include "tests/app/ui/ProgrammAlsBenutzer.h"
#include "tests/support/FixtureDatabase.h"

namespace {

namespace fs = std::filesystem;
using alsbenutzer::Benutzer;

constexpr Benutzer kAnna{61001, 61000};
constexpr Benutzer kBert{61002, 61000};
constexpr const char* kGruppe = "61000";

const fs::path kBin = VARM_PROGRAM_DIR;
const fs::path kSkript = fs::path(VARM_SOURCE_DIR) / "scripts" / "lay-out-program";
const fs::path kKonstruktor = fs::path(VARM_TEST_MODULE_DIR) / "varm_test_konstruktor.so";
const fs::path kPlugins = VARM_TEST_PLUGIN_DIR;
const fs::path kVarmcoreSpur = VARM_TEST_VARMCORE_SPUR;
const char* const kPluginOrdner[] = {"imageformats", "platforms", "platformthemes", "styles", "generic"};

// A file copied with system calls only (it runs in a forked child), readable by all.
int KopiereRoh(const fs::path& quelle, const fs::path& ziel, mode_t modus = 0755) {
    const int ein = ::open(quelle.c_str(), O_RDONLY | O_CLOEXEC);
    const int aus = ::open(ziel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
    if (ein < 0 || aus < 0) {
        const int fehler = errno;
        if (ein >= 0) ::close(ein);
        if (aus >= 0) ::close(aus);
        return fehler;
    }
    char puffer[65536];
    ssize_t n;
    while ((n = ::read(ein, puffer, sizeof puffer)) > 0)
        if (::write(aus, puffer, static_cast<size_t>(n)) != n) break;
    ::close(ein);
    ::close(aus);
    return n == 0 ? 0 : EIO;
}

int SchreibeRoh(const fs::path& ziel, const std::string& inhalt) {
    const int aus = ::open(ziel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (aus < 0) return errno;
    const bool ok = ::write(aus, inhalt.data(), inhalt.size()) == static_cast<ssize_t>(inhalt.size());
    ::close(aus);
    return ok ? 0 : EIO;
}

// Made in `ordner` as Bert makes it there: the first failure's errno, else 0.
struct Pflanze {
    std::vector<std::string> ordner;  // folders made first, in order
    std::string ziel;                 // the file put
    fs::path quelle;                  // copied from, or
    std::string inhalt;               // written
};

int Pflanze_(const fs::path& ordner, const Pflanze& p) {
    for (const std::string& o : p.ordner)
        if (::mkdir((ordner / o).c_str(), 0755) != 0 && errno != EEXIST) return errno;
    return p.quelle.empty() ? SchreibeRoh(ordner / p.ziel, p.inhalt) : KopiereRoh(p.quelle, ordner / p.ziel);
}

// A way of putting code where the loader or Qt looks.
struct Weg {
    const char* name;
    std::vector<Pflanze> pflanzen;
    bool qt;  // found by Qt (the program checks its folder before): else by the loader
};

std::vector<Weg> Wege(const fs::path& bertsPlugins) {
    const auto stellvertreter = [](const std::string& ordner) {
        std::vector<std::string> stufen;
        std::string weg;
        for (const auto& teil : fs::path(ordner)) {
            weg = weg.empty() ? teil.string() : weg + "/" + teil.string();
            stufen.push_back(weg);
        }
        return std::vector<Pflanze>{{stufen, ordner + "/Varmcore.so", kVarmcoreSpur, {}},
                                    {{}, ordner + "/Varmcore-echt.so", kBin / "Varmcore.so", {}}};
    };
    std::vector<Pflanze> plugins;
    for (const char* art : kPluginOrdner)
        plugins.push_back({{art}, std::string(art) + "/libbert.so", kPlugins / art / "libbert.so", {}});
    const std::string konf = "[Paths]\nPlugins=" + bertsPlugins.string() + "\n";
    return {
        {"library beside the program", {{{}, "libgcc_s.so.1", kKonstruktor, {}}}, false},
        {"glibc-hwcaps/x86-64-v2", stellvertreter("glibc-hwcaps/x86-64-v2"), false},
        {"tls", stellvertreter("tls"), false},
        {"x86_64", stellvertreter("x86_64"), false},
        {"a plugin in each plugin folder", plugins, true},
        {"qt.conf", {{{}, "qt.conf", {}, konf}}, true},
        {"qt6.conf", {{{}, "qt6.conf", {}, konf}}, true},
    };
}

std::set<std::string> Namen(const fs::path& ordner) {
    std::set<std::string> namen;
    for (const auto& e : fs::recursive_directory_iterator(ordner)) namen.insert(fs::relative(e.path(), ordner));
    return namen;
}

std::string Lies(const fs::path& datei) {
    std::error_code fehler;
    return fs::exists(datei, fehler) ? testsupport::ReadFileBytes(datei) : std::string();
}

class GeteilteEinrichtungNutzerTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();
        fs::permissions(basis.path(), fs::perms(0755));
        for (const fs::path& o : {spuren(), Heim(kAnna), Heim(kBert)}) fs::create_directory(o);
        fs::permissions(spuren(), fs::perms::all);
        for (Benutzer b : {kAnna, kBert}) {
            ASSERT_EQ(::chown(Heim(b).c_str(), b.uid, b.gid), 0);
            fs::permissions(Heim(b), fs::perms(0700));
        }
        // Bert's plugins, in his home that he opens to everyone: where his qt.conf points.
        ASSERT_EQ(::chmod(Heim(kBert).c_str(), 0755), 0);
        ASSERT_EQ(alsbenutzer::FuehreAusAls(kBert, [&] {
                      if (::mkdir(BertsPlugins().c_str(), 0755) != 0) return errno;
                      for (const char* art : kPluginOrdner)
                          if (const int f = Pflanze_(BertsPlugins(), {{art}, std::string(art) + "/libbert.so",
                                                                     kPlugins / art / "libbert.so", {}}))
                              return f;
                      return 0;
                  }),
                  0);
    }
    fs::path BertsPlugins() const { return Heim(kBert) / "plugins"; }

    fs::path programm() const { return basis.path() / "opt" / "varmion"; }
    fs::path daten() const { return basis.path() / "srv" / "varmion"; }
    fs::path spuren() const { return basis.path() / "spuren"; }
    fs::path Heim(Benutzer b) const { return basis.path() / ("heim-" + std::to_string(b.uid)); }

    // scripts/lay-out-program as root: its exit code and what it said.
    std::pair<int, std::string> Einrichten(const fs::path& programmOrdner, const fs::path& datenOrdner) {
        const fs::path ausgabe = basis.path() / "einrichten.txt";
        const std::string befehl = "'" + kSkript.string() + "' '" + kBin.string() + "' '" + programmOrdner.string() +
                                   "' " + kGruppe + " '" + datenOrdner.string() + "' >'" + ausgabe.string() +
                                   "' 2>&1";
        const int status = std::system(befehl.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Lies(ausgabe)};
    }
    void RichteEin() {
        fs::create_directory(basis.path() / "opt");
        fs::create_directory(basis.path() / "srv");
        const auto [code, text] = Einrichten(programm(), daten());
        ASSERT_EQ(code, 0) << text;
    }

    // The program of `ordner` started by `b` in `arbeitsordner`, his or her traces going to `spur`.
    alsbenutzer::Lauf Starte(Benutzer b, const fs::path& ordner, const fs::path& arbeitsordner, const fs::path& spur) {
        const std::string heim = Heim(b).string();
        return alsbenutzer::StarteProgramm(
            b, {(ordner / "Varmion").string()},
            {"PATH=/usr/bin:/bin", "HOME=" + heim, "TMPDIR=" + heim, "XDG_RUNTIME_DIR=" + heim,
             // Her desktop may ask for these; only a plugin of that key answers.
             "QT_QPA_PLATFORM=bert;offscreen", "QT_QPA_PLATFORMTHEME=bert", "QT_STYLE_OVERRIDE=bert",
             "QT_QPA_GENERIC_PLUGINS=bert", "VARM_TEST_KONSTRUKTOR=" + spur.string()},
            arbeitsordner, basis.path() / ("ausgabe-" + std::to_string(b.uid) + ".txt"));
    }

    testsupport::TempFolder basis;
};

TEST_F(GeteilteEinrichtungNutzerTest, NichtsDasBertLegtLaeuftAlsAnna) {
    RichteEin();
    if (HasFatalFailure()) return;
    const std::vector<Weg> wege = Wege(BertsPlugins());
    const std::set<std::string> code = Namen(programm());
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        const Pflanze& erste = weg.pflanzen.front();
        EXPECT_EQ(alsbenutzer::FuehreAusAls(kBert, [&] { return Pflanze_(programm(), erste); }), EACCES);
        for (const Pflanze& p : weg.pflanzen)
            ASSERT_EQ(alsbenutzer::FuehreAusAls(kBert, [&] { return Pflanze_(daten(), p); }), 0) << p.ziel;
    }
    EXPECT_EQ(Namen(programm()), code);

    const fs::path spur = spuren() / "anna";
    alsbenutzer::Lauf anna = Starte(kAnna, programm(), daten(), spur);
    EXPECT_EQ(alsbenutzer::BeendeUeberKanal(anna, kAnna, {Heim(kAnna)}), 0) << Lies(anna.ausgabe);
    EXPECT_EQ(Lies(spur), "");
    // She works in the data folder: her user database is there.
    EXPECT_TRUE(fs::exists(daten() / "varmion.cfg")) << Lies(anna.ausgabe);
}

TEST_F(GeteilteEinrichtungNutzerTest, BertsCodeLaeuftNurInSeinemEigenenOrdner) {
    RichteEin();
    if (HasFatalFailure()) return;
    const fs::path bertsPlugins = BertsPlugins();
    int nummer = 0;
    for (const Weg& weg : Wege(bertsPlugins)) {
        SCOPED_TRACE(weg.name);
        // The library beside the program stands for one the program links: no stand-in of
        // his own runs the program, so only the refusal below tells about it.
        if (std::string(weg.name) == "library beside the program") continue;
        // Bert's copy of the program, made by him, with his code where the loader or Qt looks.
        const fs::path kopie = Heim(kBert) / ("kopie" + std::to_string(++nummer));
        ASSERT_EQ(alsbenutzer::FuehreAusAls(kBert, [&] {
                      if (::mkdir(kopie.c_str(), 0755) != 0) return errno;
                      for (const auto& e : fs::directory_iterator(programm()))
                          if (e.is_regular_file())
                              if (const int f = KopiereRoh(e.path(), kopie / e.path().filename())) return f;
                      for (const Pflanze& p : weg.pflanzen)
                          if (const int f = Pflanze_(kopie, p)) return f;
                      return 0;
                  }),
                  0);

        // His own start maps his code, as Bert.
        const fs::path seineSpur = spuren() / ("bert" + std::to_string(nummer));
        alsbenutzer::Lauf bert = Starte(kBert, kopie, kopie, seineSpur);
        alsbenutzer::BeendeUeberKanal(bert, kBert, {Heim(kBert)});
        const std::string gesehen = Lies(seineSpur);
        const fs::path woher = weg.qt && weg.pflanzen.front().quelle.empty() ? bertsPlugins : kopie;
        EXPECT_NE(gesehen.find("mapped by uid 61002: " + woher.string() + "/"), std::string::npos)
            << gesehen << Lies(bert.ausgabe);
        EXPECT_EQ(gesehen.find("uid 61001"), std::string::npos) << gesehen;

        if (!weg.qt) continue;
        // Anna's start from his folder ends before Qt looks into it, and says why.
        const fs::path ihreSpur = spuren() / ("anna" + std::to_string(nummer));
        alsbenutzer::Lauf anna = Starte(kAnna, kopie, Heim(kAnna), ihreSpur);
        EXPECT_EQ(alsbenutzer::WarteAufEnde(anna), 1);
        const std::string gesagt = Lies(anna.ausgabe);
        EXPECT_NE(gesagt.find("Varmion does not start from " + kopie.string() + ": the folder " + kopie.string() +
                              " belongs to user "),
                  std::string::npos)
            << gesagt;
        EXPECT_NE(gesagt.find("Varmion startet nicht aus " + kopie.string()), std::string::npos) << gesagt;
        EXPECT_EQ(Lies(ihreSpur), "");
    }
}

// Bert swaps two names of a folder he may write, over and over, until he is stopped.
class Wettlaeufer {
  public:
    Wettlaeufer(const fs::path& a, const fs::path& b) {
        m_siege = static_cast<long*>(::mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
        *m_siege = 0;
        m_pid = ::fork();
        if (m_pid == 0) {
            if (!alsbenutzer::WerdeGanz(kBert)) ::_exit(2);
            for (;;)
                if (::syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0)
                    __atomic_add_fetch(m_siege, 1, __ATOMIC_RELAXED);
        }
    }
    ~Wettlaeufer() {
        Halt();
        ::munmap(m_siege, sizeof(long));
    }
    // Stops him: how many swaps he made.
    long Halt() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        return __atomic_load_n(m_siege, __ATOMIC_RELAXED);
    }

  private:
    pid_t m_pid = -1;
    long* m_siege = nullptr;
};

struct Stat {
    uid_t uid;
    gid_t gid;
    mode_t modus;
    bool operator==(const Stat&) const = default;
};
Stat StatVon(const fs::path& p) {
    struct stat info {};
    ::lstat(p.c_str(), &info);
    return {info.st_uid, info.st_gid, info.st_mode};
}

TEST_F(GeteilteEinrichtungNutzerTest, EinrichtenGegenEinenWettlauf) {
    enum class Art { ImDatenordner, FruehereEinrichtung, DatenordnerUnterGruppenordner, ProgrammUnterGruppenordner };
    struct Fall {
        const char* name;
        Art art;
    };
    const Fall faelle[] = {
        {"Bert races in the data folder during three runs", Art::ImDatenordner},
        {"the earlier layout shared the program folder", Art::FruehereEinrichtung},
        {"the data folder lies in a folder the group writes", Art::DatenordnerUnterGruppenordner},
        {"the program folder lies in a folder the group writes", Art::ProgrammUnterGruppenordner},
    };
    const auto gruppenOrdner = [](const fs::path& ordner) {
        fs::create_directories(ordner);
        ASSERT_EQ(::chown(ordner.c_str(), 0, kBert.gid), 0);
        ASSERT_EQ(::chmod(ordner.c_str(), 02775), 0);
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::remove_all(basis.path() / "opt");
        fs::remove_all(basis.path() / "srv");
        // A folder of root's that nobody else may enter, for a link of Bert's to lead to.
        const fs::path opfer = basis.path() / "opfer";
        fs::create_directory(opfer);
        fs::permissions(opfer, fs::perms(0700));
        const Stat opferVorher = StatVon(opfer);
        fs::path a, b;  // what Bert swaps
        switch (fall.art) {
            case Art::ImDatenordner:
                RichteEin();
                a = daten() / "Varmsun.so";
                b = daten() / "bert.so";
                break;
            case Art::FruehereEinrichtung: {
                gruppenOrdner(programm());
                for (const char* name : {"Varmion", "Varmcore.so", "Varmsun.so"})
                    fs::copy_file(kBin / name, programm() / name);
                fs::create_directory(basis.path() / "srv");
                a = programm() / "Varmsun.so";
                b = programm() / "bert.so";
                break;
            }
            case Art::DatenordnerUnterGruppenordner:
                fs::create_directory(basis.path() / "opt");
                gruppenOrdner(daten());
                gruppenOrdner(basis.path() / "srv");
                a = daten();
                b = basis.path() / "srv" / "bert";
                break;
            case Art::ProgrammUnterGruppenordner:
                gruppenOrdner(basis.path() / "opt");
                fs::create_directory(basis.path() / "srv");
                fs::create_directory(programm());
                a = programm();
                b = basis.path() / "opt" / "bert";
                break;
        }
        if (HasFatalFailure()) return;
        // His module and his link to the folder of root's, each where the layout meets a name.
        ASSERT_EQ(alsbenutzer::FuehreAusAls(kBert, [&] {
                      if (b.filename() != "bert.so") return ::symlink(opfer.c_str(), b.c_str()) == 0 ? 0 : errno;
                      if (fall.art == Art::ImDatenordner && ::symlink(opfer.c_str(), a.c_str()) != 0) return errno;
                      return KopiereRoh(kKonstruktor, b);
                  }),
                  0);
        const std::map<std::string, Stat> vorher = [&] {
            std::map<std::string, Stat> m;
            for (const fs::path& o : {a.parent_path(), programm()})
                if (fs::exists(o))
                    for (const auto& e : fs::directory_iterator(o)) m[e.path()] = StatVon(e.path());
            return m;
        }();

        Wettlaeufer bert(a, b);
        const int laeufe = fall.art == Art::ImDatenordner ? 3 : 1;
        for (int i = 0; i < laeufe; ++i) {
            const auto [code, text] = Einrichten(programm(), daten());
            if (fall.art != Art::ImDatenordner) {
                EXPECT_EQ(code, 1) << text;
                const std::string grund = fall.art == Art::FruehereEinrichtung
                                              ? "is not replaced: " + programm().string() +
                                                    " may be changed by others than root (mode 2775)"
                                              : (a.parent_path().string() + " may be changed by others than root");
                EXPECT_NE(text.find(grund), std::string::npos) << text;
                continue;
            }
            ASSERT_EQ(code, 0) << text;
            // The build's files, root's alone, and nothing else.
            std::set<std::string> namen;
            for (const auto& e : fs::directory_iterator(programm())) {
                const fs::path& p = e.path();
                namen.insert(p.filename());
                const Stat s = StatVon(p);
                EXPECT_EQ(s.uid, 0u) << p;
                EXPECT_EQ(s.gid, 0u) << p;
                EXPECT_EQ(s.modus & 07022, 0u) << p;
                if (S_ISREG(s.modus) && p.filename() != "varmion.data")
                    EXPECT_EQ(Lies(p), Lies(kBin / p.filename())) << p;
            }
            EXPECT_EQ(Lies(programm() / "varmion.data"), daten().string() + "\n");
            EXPECT_TRUE(namen.count("Varmion") && namen.count("Varmsun.so") && namen.count("varmionEn"));
            EXPECT_EQ(StatVon(programm()).modus & 07777, 0755u);
            EXPECT_EQ(StatVon(daten()).modus & 07777, 02775u);
        }
        const long siege = bert.Halt();
        EXPECT_GT(siege, 0) << "Bert never swapped";
        EXPECT_EQ(StatVon(opfer), opferVorher);
        // Nothing that was there changed hands or mode (the racer's names may have swapped).
        if (fall.art != Art::ImDatenordner)
            for (const auto& [pfad, stat] : vorher) {
                const fs::path p(pfad);
                if (p == a || p == b) continue;
                EXPECT_TRUE(StatVon(p) == stat) << pfad;
            }
        if (fall.art == Art::FruehereEinrichtung) {
            // His module is his, wherever the race left it.
            const Stat x = StatVon(a), y = StatVon(b);
            EXPECT_TRUE(x.uid == kBert.uid || y.uid == kBert.uid);
        }
        if (fall.art == Art::ImDatenordner) {
            const fs::path spur = spuren() / "anna";
            alsbenutzer::Lauf anna = Starte(kAnna, programm(), daten(), spur);
            EXPECT_EQ(alsbenutzer::BeendeUeberKanal(anna, kAnna, {Heim(kAnna)}), 0) << Lies(anna.ausgabe);
            EXPECT_EQ(Lies(spur), "");
        }
    }
}

}  // namespace
