// One copy of the program: a later copy reaches the first through its socket, never takes
// a socket that somebody answers on, and the program folder's lock lets only one go on.
#include "platform/ui/SingleInstance.h"
#include "platform/ui/SperrHalter.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <vector>
#include <sys/stat.h>

#include "tests/support/FixtureDatabase.h"
#include "tests/support/FremderProzess.h"
#include "tests/support/ui/UiTest.h"

namespace {

using ui::SingleInstance;

std::u16string eindeutigerSchluessel() {
    static std::atomic<int> zaehler{0};
    return u"VarmionInstanzTest-" + QString::number(::getpid()).toStdU16String() + u"-" +
           QString::number(++zaehler).toStdU16String();
}

// Waits for the queued reads of the listening side.
template <class Fertig>
void warteBis(Fertig fertig) {
    QElapsedTimer uhr;
    uhr.start();
    while (!fertig() && uhr.elapsed() < 3000) uitest::processEvents();
}

class SingleInstanceTest : public uitest::Fixture {
  protected:
    std::u16string schluessel = eindeutigerSchluessel();
};

// A copy that fails to listen because the first one does must leave the first one's
// socket alone: the first stays reachable, and only one of them listens.
TEST_F(SingleInstanceTest, DerSocketEinerLaufendenKopieBleibtIhrer) {
    SingleInstance erste(schluessel);
    int aktiviert = 0;
    ASSERT_TRUE(erste.lausche([&] { ++aktiviert; }));
    // Another user cannot reach it.
    const auto rechte = QFile::permissions(erste.name());
    EXPECT_FALSE(rechte & (QFile::WriteGroup | QFile::WriteOther | QFile::ReadOther));
    SingleInstance zweite(schluessel);
    EXPECT_FALSE(zweite.lausche([] { ADD_FAILURE() << "the second copy was reached"; }));
    EXPECT_FALSE(zweite.lauscht());

    SingleInstance dritte(schluessel);
    ASSERT_TRUE(dritte.aktiviereLaufende());
    warteBis([&] { return aktiviert == 1; });
    EXPECT_EQ(aktiviert, 1);
}

// A copy that crashed leaves its socket file behind; nobody answers on it, so the next
// copy takes it over.
TEST_F(SingleInstanceTest, EinVerwaisterSocketWirdUebernommen) {
    SingleInstance neue(schluessel);
    const QByteArray pfad = neue.name().toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(pfad.size()), sizeof(adresse.sun_path));
    std::memcpy(adresse.sun_path, pfad.constData(), static_cast<std::size_t>(pfad.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);
    ::close(fd);  // the file stays, as after a crash

    EXPECT_FALSE(neue.aktiviereLaufende(200));
    int aktiviert = 0;
    ASSERT_TRUE(neue.lausche([&] { ++aktiviert; }));
    SingleInstance spaetere(schluessel);
    ASSERT_TRUE(spaetere.aktiviereLaufende());
    warteBis([&] { return aktiviert == 1; });
    EXPECT_EQ(aktiviert, 1);
}

// The folder's lock: one holder at a time, free again when the holder goes. The holder is
// found as the process that took it.
TEST_F(SingleInstanceTest, NurEineKopieHaeltDenOrdner) {
    QTemporaryDir ordner;
    const std::filesystem::path datei =
        ordner.filePath(QStringLiteral("varmion.lock")).toStdString();
    auto erste = std::make_unique<SingleInstance>(schluessel);
    SingleInstance zweite(schluessel);
    EXPECT_EQ(ui::SperrHalterVon(datei), std::nullopt);
    EXPECT_EQ(erste->sperre(datei), ui::Sperre::Gehalten);
    EXPECT_EQ(erste->sperre(datei), ui::Sperre::Gehalten);  // its own lock again
    EXPECT_EQ(zweite.sperre(datei), ui::Sperre::Belegt);
    const auto halter = ui::SperrHalterVon(datei);
    ASSERT_TRUE(halter.has_value());
    EXPECT_EQ(halter->pid, ::getpid());
    EXPECT_EQ(halter->uid, std::optional<unsigned>(::getuid()));
    EXPECT_FALSE(halter->benutzer.empty());
    erste.reset();
    // The line the first holder left names a process that still runs, but holds nothing.
    EXPECT_EQ(ui::SperrHalterVon(datei), std::nullopt);
    EXPECT_EQ(zweite.sperre(datei), ui::Sperre::Gehalten);
}

// The lock holds for as long as the copy runs: a lock file removed or replaced by another
// file is taken again, once the folder changes, so that a copy started after that finds the
// folder in use; one that another process holds is lost, and stays lost after that process
// let go (what it wrote in the meantime would be undone by this copy's next write).
TEST_F(SingleInstanceTest, EntfernteOderErsetzteSperrDateiWirdWiederGenommen) {
    enum class Eingriff { Entfernt, Ersetzt, ErsetztUndGehalten };
    for (const Eingriff eingriff : {Eingriff::Entfernt, Eingriff::Ersetzt, Eingriff::ErsetztUndGehalten}) {
        SCOPED_TRACE(static_cast<int>(eingriff));
        QTemporaryDir ordner;
        const std::filesystem::path datei = ordner.filePath(QStringLiteral("varmion.lock")).toStdString();
        const std::filesystem::path neu = ordner.filePath(QStringLiteral("varmion.lock.neu")).toStdString();
        SingleInstance erste(schluessel);
        ASSERT_EQ(erste.sperre(datei), ui::Sperre::Gehalten);
        erste.bewacheSperre();
        int anderer = -1;  // another process's hold on the new file
        if (eingriff == Eingriff::Entfernt) {
            std::filesystem::remove(datei);
        } else {
            QFile(QString::fromStdString(neu.string())).open(QIODevice::WriteOnly);
            if (eingriff == Eingriff::ErsetztUndGehalten) {
                anderer = ::open(neu.c_str(), O_RDONLY | O_CLOEXEC);
                ASSERT_EQ(::flock(anderer, LOCK_EX | LOCK_NB), 0);
            }
            std::filesystem::rename(neu, datei);
        }
        if (anderer >= 0) {
            EXPECT_EQ(erste.pruefeSperre(), ui::Sperre::Belegt);
            ::close(anderer);
            EXPECT_EQ(erste.pruefeSperre(), ui::Sperre::Belegt);
            continue;
        }
        // Taken again without being asked, as the folder changed.
        warteBis([&] {
            const auto halter = ui::SperrHalterVon(datei);
            return halter && halter->pid == ::getpid();
        });
        SingleInstance spaetere(schluessel);
        EXPECT_EQ(spaetere.sperre(datei), ui::Sperre::Belegt);
        EXPECT_EQ(erste.pruefeSperre(), ui::Sperre::Gehalten);
    }
}

// A lock file made by a copy may be read by every user and written by whoever may write
// its folder, so that another user's copy can take it and say who holds it; a file that
// was there keeps its mode. A lock file that cannot be made locks nothing.
TEST_F(SingleInstanceTest, SperrDateiFuerJedenDerDenOrdnerSchreibt) {
    struct Fall {
        QFile::Permissions ordner;
        bool vorhanden;  // a lock file rw------- of this user lies there already
        QFile::Permissions datei;
    };
    using P = QFileDevice::Permission;
    const QFile::Permissions besitzer = P::ReadOwner | P::WriteOwner | P::ExeOwner;
    const QFile::Permissions lesen = P::ReadOwner | P::WriteOwner | P::ReadGroup | P::ReadOther;
    const Fall faelle[] = {
        {besitzer | P::ReadGroup | P::ExeGroup | P::ReadOther | P::ExeOther, false, lesen},
        {besitzer | P::ReadGroup | P::WriteGroup | P::ExeGroup, false, lesen | P::WriteGroup},
        // A file that was there keeps its mode: the copy did not make it.
        {besitzer | P::ReadGroup | P::WriteGroup | P::ExeGroup, true, P::ReadOwner | P::WriteOwner},
        {besitzer | P::ReadOther | P::WriteOther | P::ExeOther, false, lesen | P::WriteOther},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QString::number(f.ordner.toInt(), 16).toStdString() + (f.vorhanden ? " vorhanden" : ""));
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("varmion.lock"));
        if (f.vorhanden) {
            QFile alt(pfad);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.setPermissions(P::ReadOwner | P::WriteOwner);
        }
        ASSERT_TRUE(QFile::setPermissions(ordner.path(), f.ordner));
        SingleInstance instanz(schluessel);
        EXPECT_EQ(instanz.sperre(pfad.toStdString()), ui::Sperre::Gehalten);
        const QFile::Permissions ohneUser = QFile::permissions(pfad) & ~QFile::Permissions(
            P::ReadUser | P::WriteUser | P::ExeUser);
        EXPECT_EQ(ohneUser.toInt(), f.datei.toInt());
    }
    QTemporaryDir ordner;
    SingleInstance instanz(schluessel);
    EXPECT_EQ(instanz.sperre(ordner.filePath(QStringLiteral("fehlt/varmion.lock")).toStdString()),
              ui::Sperre::Unmoeglich);
}

// A copy that takes the request to come to the front but never answers (stopped, hung)
// is no running copy: the later one learns that, within its wait, instead of ending on a
// request nobody carried out.
TEST_F(SingleInstanceTest, EineKopieDieNichtAntwortetZaehltNicht) {
    SingleInstance erste(schluessel);
    QLocalServer stumm;
    stumm.setSocketOptions(QLocalServer::NoOptions);
    ASSERT_TRUE(stumm.listen(erste.name()));
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(SingleInstance(schluessel).aktiviereLaufende(300));
    EXPECT_LT(uhr.elapsed(), 3000);
}

// What another user of a shared folder may put where the lock file belongs, before a copy
// starts or while it runs: the copy neither follows it nor waits on it, and writes or
// re-permissions nothing through it. A link, a FIFO or a folder is refused, also for good
// once it replaced the held file; a second name of another file is held but never
// written. The file the path led to keeps its bytes and its mode, the folder its mode; a
// folder that moved away from its path holds the lock no more.
TEST_F(SingleInstanceTest, WasAnDerStelleDerSperrDateiLiegtBleibtUnberuehrt) {
    enum class Art { LinkAufDatei, LinkInsLeere, Fifo, Ordner, ZweiterName };
    struct Fall {
        const char* name;
        Art art;
        ui::Sperre beimStart;     // found there when the lock is taken
        ui::Sperre waehrendDessen;  // put there while the lock is held
    };
    using ui::Sperre;
    const Fall faelle[] = {
        {"link to the user database", Art::LinkAufDatei, Sperre::KeineDatei, Sperre::KeineDatei},
        {"link to nothing", Art::LinkInsLeere, Sperre::KeineDatei, Sperre::KeineDatei},
        {"fifo", Art::Fifo, Sperre::KeineDatei, Sperre::KeineDatei},
        {"folder", Art::Ordner, Sperre::KeineDatei, Sperre::KeineDatei},
        {"second name of the user database", Art::ZweiterName, Sperre::Gehalten, Sperre::Gehalten},
    };
    const std::string inhalt = "[projekte]\nname=Meier\n";
    const auto lege = [&](Art art, const std::filesystem::path& wo, const std::filesystem::path& ziel) {
        switch (art) {
            case Art::LinkAufDatei: std::filesystem::create_symlink(ziel, wo); break;
            case Art::LinkInsLeere: std::filesystem::create_symlink(ziel.parent_path() / "fehlt", wo); break;
            case Art::Fifo: ASSERT_EQ(::mkfifo(wo.c_str(), 0644), 0); break;
            case Art::Ordner: ASSERT_EQ(::mkdir(wo.c_str(), 0755), 0); break;
            case Art::ZweiterName: std::filesystem::create_hard_link(ziel, wo); break;
        }
        // As another user made it, where this test may say so.
        if (::geteuid() == 0) {
            ASSERT_EQ(::lchown(wo.c_str(), 61002, 61000), 0);
        }
    };
    for (const Fall& f : faelle) {
        for (const bool waehrendDessen : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (waehrendDessen ? ", while the lock is held" : ", at start"));
            QTemporaryDir ordner;
            const std::filesystem::path sperre = ordner.filePath(QStringLiteral("varmion.lock")).toStdString();
            const std::filesystem::path ziel = ordner.filePath(QStringLiteral("varmionDeng.dat")).toStdString();
            {
                std::ofstream(ziel, std::ios::binary) << inhalt;
            }
            std::filesystem::permissions(ziel, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            SingleInstance kopie(schluessel);
            ui::Sperre ergebnis;
            if (waehrendDessen) {
                ASSERT_EQ(kopie.sperre(sperre), Sperre::Gehalten);
                kopie.bewacheSperre();
                // Put in place as a whole, the way another user replaces a file by renaming.
                const std::filesystem::path neu = ordner.filePath(QStringLiteral("neu")).toStdString();
                lege(f.art, neu, ziel);
                if (f.art == Art::Ordner) std::filesystem::remove(sperre);
                std::filesystem::rename(neu, sperre);
                // The watcher looks at once, on the window's thread.
                for (int i = 0; i < 20; ++i) uitest::processEvents();
                ergebnis = kopie.pruefeSperre();
            } else {
                lege(f.art, sperre, ziel);
                // On a thread of its own, so that an open that waits fails the test instead
                // of hanging it: a writer that comes releases it.
                auto versuch = std::async(std::launch::async, [&] { return kopie.sperre(sperre); });
                if (versuch.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
                    ADD_FAILURE() << "taking the lock waits";
                    ::close(::open(sperre.c_str(), O_WRONLY | O_NONBLOCK));
                }
                ergebnis = versuch.get();
            }
            EXPECT_EQ(ergebnis, waehrendDessen ? f.waehrendDessen : f.beimStart);
            if (ergebnis == Sperre::KeineDatei && ::geteuid() == 0) {
                EXPECT_EQ(kopie.sperrBesitzer(), std::optional<unsigned>(61002));
            }
            // Lost for good: what lies there now says nothing of who else writes the folder.
            if (waehrendDessen) {
                EXPECT_EQ(kopie.pruefeSperre(), f.waehrendDessen);
            }
            EXPECT_EQ(testsupport::ReadFileBytes(ziel), inhalt);
            EXPECT_EQ(std::filesystem::status(ziel).permissions(),
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            EXPECT_FALSE(std::filesystem::exists(ordner.filePath(QStringLiteral("fehlt")).toStdString()));
            if (f.art == Art::Ordner) {
                EXPECT_EQ(std::filesystem::symlink_status(sperre).permissions(),
                          std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                              std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                              std::filesystem::perms::others_exec);
            }
        }
    }

    QTemporaryDir basis;
    const std::filesystem::path ordner = basis.filePath(QStringLiteral("programm")).toStdString();
    std::filesystem::create_directory(ordner);
    SingleInstance kopie(schluessel);
    ASSERT_EQ(kopie.sperre(ordner / "varmion.lock"), Sperre::Gehalten);
    std::filesystem::rename(ordner, basis.filePath(QStringLiteral("verschoben")).toStdString());
    EXPECT_EQ(kopie.pruefeSperre(), Sperre::OrdnerWeg);
    // Back where it was: the files there may have changed meanwhile.
    std::filesystem::rename(basis.filePath(QStringLiteral("verschoben")).toStdString(), ordner);
    EXPECT_EQ(kopie.pruefeSperre(), Sperre::OrdnerWeg);
}

// What another user may put where the socket's folder belongs, or make the run-time folder
// the environment names: the copy neither uses it nor fails on it, and two copies of the
// user still meet, in the user's run-time folder where it is the user's alone, else in a
// folder of a new name in the temporary folder, which nobody could take beforehand. What
// the other user put there keeps its bytes, mode and owner.
class FremderKanalTest : public SingleInstanceTest {
  protected:
    static constexpr uid_t kFremder = 61002;
    void SetUp() override {
        SingleInstanceTest::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "another user's files need root to be made";
        // The system's temporary folder, as every user shares it.
        temp = basis.path() / "tmp";
        std::filesystem::create_directory(temp);
        std::filesystem::permissions(temp, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
        tempVorher = Variable("TMPDIR");
        laufzeitVorher = Variable("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QByteArray::fromStdString(temp.string()));
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override {
        Stelle("TMPDIR", tempVorher);
        Stelle("XDG_RUNTIME_DIR", laufzeitVorher);
        SingleInstanceTest::TearDown();
    }
    static std::optional<QByteArray> Variable(const char* name) {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    static void Stelle(const char* name, const std::optional<QByteArray>& wert) {
        if (wert)
            qputenv(name, *wert);
        else
            qunsetenv(name);
    }
    // The folder name of the temporary folder for the user; with `endung`, one beside it.
    std::filesystem::path Name(const std::string& endung = {}) const {
        const std::string stamm = QString::fromStdU16String(schluessel).toStdString() + "-" + std::to_string(::geteuid());
        return temp / (endung.empty() ? stamm : stamm + "." + endung);
    }
    // A name beside the usual one that was not there before: "<key>-<uid>." and twelve letters or digits.
    bool IstNeuerName(const std::filesystem::path& ordner) const {
        const std::string stamm = Name().filename().string() + ".";
        const std::string name = ordner.filename().string();
        return ordner.parent_path() == temp && name.size() == stamm.size() + 12 && name.starts_with(stamm) &&
               std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stamm.size()), name.end(),
                           [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    }
    // A folder of `besitzer` with mode `modus`.
    static void Ordner(const std::filesystem::path& pfad, uid_t besitzer, mode_t modus) {
        ASSERT_EQ(::mkdir(pfad.c_str(), modus), 0);
        ASSERT_EQ(::chown(pfad.c_str(), besitzer, besitzer), 0);
        ASSERT_EQ(::chmod(pfad.c_str(), modus), 0);
    }

    testsupport::TempFolder basis;
    std::filesystem::path temp;
    std::optional<QByteArray> tempVorher, laufzeitVorher;
};

struct Stand {
    bool da = false;
    std::string bytes;
    mode_t modus = 0;
    uid_t besitzer = 0;
    static Stand Von(const std::filesystem::path& pfad) {
        Stand s;
        struct stat info;
        s.da = ::lstat(pfad.c_str(), &info) == 0;
        if (!s.da) return s;
        s.modus = info.st_mode;
        s.besitzer = info.st_uid;
        if (S_ISREG(info.st_mode)) s.bytes = testsupport::ReadFileBytes(pfad);
        return s;
    }
    bool operator==(const Stand&) const = default;
};

TEST_F(FremderKanalTest, ZweiKopienTreffenSichNurWoNurDerBenutzerAnlegt) {
    enum class Art { Nichts, FremdeDatei, FremderOrdner, OffenerEigenerOrdner, FremderLinkAufEigenenOrdner,
                     FremderLauscherAmNamen, EigenerLaufzeitOrdner, FremderLaufzeitOrdner, OffenerLaufzeitOrdner };
    struct Fall {
        const char* name;
        Art art;
        int erwarteterName;  // 1: "<key>-<uid>"; 2: a new name beside it; 0: the run-time folder
    };
    const Fall faelle[] = {
        {"nothing there", Art::Nichts, 1},
        {"another user's file at the name", Art::FremdeDatei, 2},
        {"another user's open folder at the name", Art::FremderOrdner, 2},
        {"the user's folder that others may enter", Art::OffenerEigenerOrdner, 2},
        {"another user's link to a folder of the user's alone", Art::FremderLinkAufEigenenOrdner, 2},
        {"another user's listener answering at the name", Art::FremderLauscherAmNamen, 2},
        {"the user's own run-time folder", Art::EigenerLaufzeitOrdner, 0},
        {"another user's run-time folder", Art::FremderLaufzeitOrdner, 1},
        {"a run-time folder that others may enter", Art::OffenerLaufzeitOrdner, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::filesystem::remove_all(temp);
        std::filesystem::create_directory(temp);
        std::filesystem::permissions(temp, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
        const std::filesystem::path laufzeit = basis.path() / "laufzeit";
        std::filesystem::remove_all(laufzeit);
        qunsetenv("XDG_RUNTIME_DIR");
        std::filesystem::path fremdes = Name();  // what the other user put there
        std::unique_ptr<fremderprozess::Lauscher> lauscher;
        switch (fall.art) {
            case Art::Nichts:
                break;
            case Art::FremdeDatei:
                testsupport::WriteFileBytes(fremdes, "Berts Datei\n");
                ASSERT_EQ(::chown(fremdes.c_str(), kFremder, kFremder), 0);
                break;
            case Art::FremderOrdner:
                Ordner(fremdes, kFremder, 0777);
                break;
            case Art::OffenerEigenerOrdner:
                Ordner(fremdes, ::geteuid(), 0755);
                break;
            case Art::FremderLinkAufEigenenOrdner:
                Ordner(basis.path() / "eigen", ::geteuid(), 0700);
                std::filesystem::create_symlink(basis.path() / "eigen", fremdes);
                ASSERT_EQ(::lchown(fremdes.c_str(), kFremder, kFremder), 0);
                break;
            case Art::FremderLauscherAmNamen:
                lauscher = std::make_unique<fremderprozess::Lauscher>(fremdes.string(), kFremder);
                ASSERT_TRUE(lauscher->bereit());
                break;
            case Art::EigenerLaufzeitOrdner:
            case Art::FremderLaufzeitOrdner:
            case Art::OffenerLaufzeitOrdner:
                fremdes = laufzeit;
                Ordner(laufzeit, fall.art == Art::FremderLaufzeitOrdner ? kFremder : ::geteuid(),
                       fall.art == Art::OffenerLaufzeitOrdner ? 0755 : 0700);
                qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(laufzeit.string()));
                break;
        }
        const Stand vorher = Stand::Von(fremdes);

        SingleInstance erste(schluessel);
        int aktiviert = 0;
        ASSERT_TRUE(erste.hatKanal());
        EXPECT_FALSE(erste.aktiviereLaufende(300));
        ASSERT_TRUE(erste.lausche([&] { ++aktiviert; }));
        if (fall.erwarteterName == 2)
            EXPECT_TRUE(IstNeuerName(erste.kanalOrdner())) << erste.kanalOrdner();
        else
            EXPECT_EQ(erste.kanalOrdner(), fall.erwarteterName == 0 ? laufzeit : Name());
        struct stat ordner;
        ASSERT_EQ(::lstat(erste.kanalOrdner().c_str(), &ordner), 0);
        EXPECT_TRUE(S_ISDIR(ordner.st_mode));
        EXPECT_EQ(ordner.st_uid, ::geteuid());
        EXPECT_EQ(ordner.st_mode & 077, 0u);

        SingleInstance zweite(schluessel);
        EXPECT_TRUE(zweite.aktiviereLaufende());
        warteBis([&] { return aktiviert == 1; });
        EXPECT_EQ(aktiviert, 1);
        if (fall.art != Art::Nichts && fall.art != Art::EigenerLaufzeitOrdner) EXPECT_EQ(Stand::Von(fremdes), vorher);
    }
}

// Another user took every name he can know beforehand: "<key>-<uid>" and ".2" to ".9" as
// files, a folder of his beside them, and his link to a folder of the user's alone. The copy
// makes a folder of a name nobody had, and the user's next copies find the first there, also
// one that found the usual name free again and a folder of the user's there.
TEST_F(FremderKanalTest, GenommeneNamenTrennenDieKopienNicht) {
    std::vector<std::filesystem::path> fremde = {Name()};
    for (int n = 2; n <= 9; ++n) fremde.push_back(Name(std::to_string(n)));
    for (const std::filesystem::path& name : fremde) {
        testsupport::WriteFileBytes(name, "Bert\n");
        ASSERT_EQ(::chown(name.c_str(), kFremder, kFremder), 0);
    }
    Ordner(Name("bert"), kFremder, 0700);
    Ordner(basis.path() / "eigen", ::geteuid(), 0700);
    std::filesystem::create_symlink(basis.path() / "eigen", Name("link"));
    ASSERT_EQ(::lchown(Name("link").c_str(), kFremder, kFremder), 0);
    fremde.insert(fremde.end(), {Name("bert"), Name("link")});
    std::vector<Stand> vorher;
    for (const std::filesystem::path& name : fremde) vorher.push_back(Stand::Von(name));

    SingleInstance erste(schluessel);
    ASSERT_TRUE(erste.hatKanal());
    int aktiviert = 0;
    ASSERT_TRUE(erste.lausche([&] { ++aktiviert; }));
    EXPECT_TRUE(IstNeuerName(erste.kanalOrdner())) << erste.kanalOrdner();
    EXPECT_TRUE(SingleInstance(schluessel).aktiviereLaufende());
    warteBis([&] { return aktiviert == 1; });
    EXPECT_EQ(aktiviert, 1);
    for (std::size_t i = 0; i < fremde.size(); ++i) EXPECT_EQ(Stand::Von(fremde[i]), vorher[i]) << fremde[i];

    std::filesystem::remove(Name());
    Ordner(Name(), ::geteuid(), 0700);
    SingleInstance spaetere(schluessel);
    EXPECT_EQ(spaetere.kanalOrdner(), Name());
    EXPECT_TRUE(spaetere.aktiviereLaufende());
    warteBis([&] { return aktiviert == 2; });
    EXPECT_EQ(aktiviert, 2);
}

// A process of another user on the socket, on either side: its answer does not count as a
// running copy (the copy takes the name over and is found by the user's next one), and a
// copy that listens neither comes to the front nor takes a line for it.
TEST_F(FremderKanalTest, EinFremderProzessWirdWederGeglaubtNochGehoert) {
    SingleInstance neue(schluessel);
    ASSERT_TRUE(neue.hatKanal());
    {
        fremderprozess::Lauscher fremd(neue.name().toStdString(), kFremder);
        ASSERT_TRUE(fremd.bereit());
        EXPECT_FALSE(neue.aktiviereLaufende(500));
        int aktiviert = 0;
        std::vector<std::string> zeilen;
        ASSERT_TRUE(neue.lausche([&] { ++aktiviert; }, [&](std::string_view z) { zeilen.emplace_back(z); }));
        const auto pumpe = [] { uitest::processEvents(); };
        EXPECT_FALSE(fremderprozess::RufeAn(neue.name().toStdString(), kFremder, "activate\n", pumpe));
        EXPECT_FALSE(fremderprozess::RufeAn(neue.name().toStdString(), kFremder, "VarmionClientCommunication\n", pumpe));
        EXPECT_EQ(aktiviert, 0);
        EXPECT_TRUE(zeilen.empty());
        // The user's own next copy still finds it.
        EXPECT_TRUE(SingleInstance(schluessel).aktiviereLaufende());
        warteBis([&] { return aktiviert == 1; });
        EXPECT_EQ(aktiviert, 1);
        // ...and a process of the user's own too, as the check of the peer counts.
        EXPECT_TRUE(fremderprozess::RufeAn(neue.name().toStdString(), ::geteuid(), "activate\n", pumpe));
    }
}

}  // namespace
