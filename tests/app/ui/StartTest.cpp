// Start-up in a program folder of its own: the configuration file, the language, the
// failure paths with their messages, the splash and a second start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "app/frame/MainFrame.h"
#include "app/shell/KelvoApp.h"
#include "app/shell/SplashThread.h"
#include "app/shell/SplashWnd.h"
#include "app/shell/StartDateien.h"
#include "core/db/VRMglobApp.h"
#include "core/text/ResManager.h"
#include "core/value/VRMdatenProvider.h"
#include "evaluation/binding/Basis.h"
#include "evaluation/binding/Solar.h"
#include "model/app/KelvoBindungen.h"
#include "platform/modules/Module.h"
#include "platform/resources/Resources.h"
#include "platform/text/Text.h"
#include "platform/ui/QtMessageBoxPresenter.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/SperrHalter.h"
#include "resources/ResourceIds.h"
#include "tests/app/ui/FifoWaechter.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/ui/RecordingDesktop.h"
#include "tests/support/ui/ScriptedDialogs.h"
#include "tests/support/ui/UiTest.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

const fs::path kBin = VARM_PROGRAM_DIR;

std::u16string eindeutigerSchluessel() {
    static std::atomic<int> zaehler{0};
    return u"VarmionTest-" + QString::number(::getpid()).toStdU16String() + u"-" +
           QString::number(++zaehler).toStdU16String();
}

class StartTest : public uitest::Fixture {
  protected:
    StartTest() {
        vorherModul = platform::currentResourceModule();
        CVRMglobApp::ResetForTests();
        umgebung.programmDatei = ordner.path() / "Varmion";
        umgebung.instanzSchluessel = eindeutigerSchluessel();
    }
    ~StartTest() override {
        CVRMdatenProvider::remove();
        CVRMglobApp::ResetForTests();
        IBasis::Leeren();
        ISolar::Leeren();
        platform::setCurrentResourceModule(vorherModul);
        CResManager::setLang(IDR_LNG_ENG);
    }

    void kopiere(const fs::path& datei) { fs::copy_file(datei, ordner.path() / datei.filename()); }
    void legeProgrammordnerAn(bool deutsch = false) {
        kopiere(kBin / "Varmtexteng.so");
        if (deutsch) kopiere(kBin / "Varmtext.so");
        kopiere(kBin / "Varmregio.so");
        kopiere(kBin / "Varmsun.so");
        kopiere(VARM_LIBRARY_DB);
    }
    void schreibeKonfig(int primaer, int sub) {
        testsupport::WriteDatabaseFile(
            ordner.file("varmion.cfg"),
            {u"[config]", u"lang_pri=" + QString::number(primaer).toStdU16String(),
             u"lang_sub=" + QString::number(sub).toStdU16String()});
    }
    std::vector<std::u16string> konfig() const {
        return testsupport::ReadDatabaseLines(ordner.file("varmion.cfg"));
    }
    // The program and its modules in the folder, to be started as a process of its own in
    // `umwelt`: offscreen, its sockets in a folder of their own where nothing else of the
    // user meets them.
    QString legeProgrammAlsProzessAn() {
        legeProgrammordnerAn();
        kopiere(kBin / "Varmion");
        kopiere(kBin / "Varmcore.so");
        fs::permissions(ordner.path() / "Varmion", fs::perms::owner_exec, fs::perm_options::add);
        fs::create_directory(sockets());
        umwelt = QProcessEnvironment::systemEnvironment();
        umwelt.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        umwelt.insert(QStringLiteral("TMPDIR"), QString::fromStdString(sockets().string()));
        umwelt.remove(QStringLiteral("XDG_RUNTIME_DIR"));  // else the socket would lie there
        return QString::fromStdString((ordner.path() / "Varmion").string());
    }
    fs::path sockets() const { return ordner.path() / "tmp"; }
    std::vector<std::u16string> boxTexte() const {
        std::vector<std::u16string> texte;
        for (const auto& b : uitest::dialogs().boxes()) texte.push_back(b.text);
        return texte;
    }

    TempFolder ordner;
    SStartUmgebung umgebung;
    QProcessEnvironment umwelt;
    platform::ModuleHandle vorherModul = nullptr;
};

TEST_F(StartTest, ErsterStartEnglischLegtKonfigAnUndZeigtHauptfenster) {
    legeProgrammordnerAn();
    CKelvoApp app;
    ASSERT_TRUE(app.InitInstance(umgebung));
    // Detected from the only module present and written back.
    EXPECT_EQ(app.GetPrimaerSprache(), 9);
    EXPECT_EQ(app.GetSubSprache(), 1);
    EXPECT_EQ(app.GetLandCode(), 3);
    EXPECT_EQ(konfig(), (std::vector<std::u16string>{u"[config]", u"lang_pri=9", u"lang_sub=1"}));
    EXPECT_EQ(app.IstInitialisiert(), 1);
    EXPECT_EQ(app.GetSplash(), nullptr);
    ASSERT_NE(app.GetMainFrame(), nullptr);
    EXPECT_TRUE(app.GetMainFrame()->isVisible());
    EXPECT_EQ(app.GetMainFrame()->windowTitle(), QStringLiteral("Varmion"));
    EXPECT_TRUE(app.GetStartWPumpe().IstGueltig());
    EXPECT_TRUE(app.GetStartTarif().IstGueltig());
    // The solar library of the program folder is bound, and the house offers solar.
    EXPECT_TRUE(ISolar::IstGeladen());
    EXPECT_TRUE(GetKelvoBindungen().IstSolarGebunden());
    EXPECT_TRUE(boxTexte().empty());
    uitest::saveArtifact(*app.GetMainFrame(), "main-window");
    app.ExitInstance();
}

// Both modules present and no language configured: the German module comes first by name,
// and the language it speaks is what the file holds afterwards, so that the next start
// (and a user reading the file) finds it there.
TEST_F(StartTest, ErsterStartMitBeidenModulenSchreibtDeutsch) {
    legeProgrammordnerAn(true);
    CKelvoApp app;
    ASSERT_TRUE(app.InitInstance(umgebung));
    EXPECT_EQ(app.GetPrimaerSprache(), 7);
    EXPECT_EQ(app.GetSubSprache(), 1);
    EXPECT_EQ(CResManager::getLangText(3140), u"Wärmepumpe");
    EXPECT_EQ(konfig(), (std::vector<std::u16string>{u"[config]", u"lang_pri=7", u"lang_sub=1"}));
    EXPECT_TRUE(boxTexte().empty());
    app.ExitInstance();
}

TEST_F(StartTest, KommandozeileWaehltSpracheOhneSieZuSpeichern) {
    legeProgrammordnerAn(true);
    schreibeKonfig(7, 3);
    umgebung.argumente = {u"-PL", u"9", u"-SL", u"6"};
    CKelvoApp app;
    ASSERT_TRUE(app.InitInstance(umgebung));
    EXPECT_EQ(app.GetLandCode(), 4);
    EXPECT_EQ(CResManager::getLangText(3140), u"Heat pump");
    EXPECT_EQ(konfig(), (std::vector<std::u16string>{u"[config]", u"lang_pri=7", u"lang_sub=3"}));
    app.ExitInstance();
}

// A language number beyond 32 bits is no language: the configured one stays (2^32 + 7
// once wrapped round to German).
TEST_F(StartTest, KommandozeileMitUebergrosserSprachnummer) {
    legeProgrammordnerAn(true);
    schreibeKonfig(9, 1);
    umgebung.argumente = {u"-PL", u"4294967303", u"-SL", u"4294967297"};
    CKelvoApp app;
    ASSERT_TRUE(app.InitInstance(umgebung));
    EXPECT_EQ(app.GetPrimaerSprache(), 9);
    EXPECT_EQ(app.GetSubSprache(), 1);
    EXPECT_EQ(CResManager::getLangText(3140), u"Heat pump");
    EXPECT_TRUE(boxTexte().empty());
    app.ExitInstance();
}

TEST_F(StartTest, DeutschStartet) {
    legeProgrammordnerAn(true);
    schreibeKonfig(7, 0);
    CKelvoApp app;
    ASSERT_TRUE(app.InitInstance(umgebung));
    EXPECT_EQ(app.GetSubSprache(), 1);  // 0 read as 1, not written
    EXPECT_EQ(app.GetLandCode(), 0);
    EXPECT_EQ(CResManager::getLangText(3140), u"Wärmepumpe");
    app.ExitInstance();
}

TEST_F(StartTest, FehlendesModulWirdEinmalNeuErmittelt) {
    legeProgrammordnerAn();
    schreibeKonfig(16, 1);  // Italian, whose module is not there
    uitest::dialogs().expectMessageBox(1);
    CKelvoApp app;
    ASSERT_TRUE(app.InitInstance(umgebung));
    EXPECT_EQ(app.GetPrimaerSprache(), 9);
    EXPECT_EQ(konfig(), (std::vector<std::u16string>{u"[config]", u"lang_pri=9", u"lang_sub=1"}));
    // The user learns why the program does not speak the language asked for.
    const std::u16string pfad = ordner.path().u16string() + u"/Varmtextita.so";
    EXPECT_EQ(boxTexte(), (std::vector<std::u16string>{
                              u"Resource file (ITA) for Varmion not found !\n(" + pfad + u")"}));
    app.ExitInstance();
}

// A language asked for on the command line whose module is missing: said once, then the
// program runs in the language present.
TEST_F(StartTest, KommandozeileOhneModulSagtDassDieSpracheFehlt) {
    kopiere(kBin / "Varmtext.so");
    kopiere(kBin / "Varmregio.so");
    kopiere(kBin / "Varmsun.so");
    kopiere(VARM_LIBRARY_DB);
    schreibeKonfig(7, 1);
    umgebung.argumente = {u"-PL", u"9"};
    uitest::dialogs().expectMessageBox(1);
    CKelvoApp app;
    ASSERT_TRUE(app.InitInstance(umgebung));
    EXPECT_EQ(CResManager::getLangText(3140), u"Wärmepumpe");
    const std::u16string pfad = ordner.path().u16string() + u"/Varmtexteng.so";
    EXPECT_EQ(boxTexte(), (std::vector<std::u16string>{
                              u"Resource file (ENG) for Varmion not found !\n(" + pfad + u")"}));
    app.ExitInstance();
}

// A damaged configuration file is read before any language table exists: its message
// is still words that name the file, and the program starts with what it could read.
TEST_F(StartTest, BeschaedigteKonfigMeldetLesbarMitDateiname) {
    legeProgrammordnerAn();
    testsupport::WriteFileBytes(ordner.file("varmion.cfg"),
                                "\xFF\xFE" + platform::toUtf16LE(u"M\u00fcll\r\n[config]\r\nlang_pri=9\r\n"));
    uitest::dialogs().expectMessageBox(1);
    CKelvoApp app;
    ASSERT_TRUE(app.InitInstance(umgebung));
    EXPECT_EQ(app.GetPrimaerSprache(), 9);
    ASSERT_EQ(boxTexte().size(), 1u);
    const std::u16string text = boxTexte()[0];
    EXPECT_NE(text.find(ordner.path().u16string() + u"/varmion.cfg"), std::u16string::npos);
    EXPECT_NE(text.find(u"was not read completely"), std::u16string::npos);
    EXPECT_EQ(text.find(u"Msg:"), std::u16string::npos);
    app.ExitInstance();
}

// What a restore killed half-way leaves beside the user database goes with the next
// start, as the database's own temporaries do; the copy a restore keeps on purpose and
// the user's own files stay.
TEST_F(StartTest, ResteEinesAbgebrochenenWiederherstellensGehenBeimStart) {
    legeProgrammordnerAn();
    const std::vector<std::string> reste = {"varmionDeng.dat.restore",
                                            "varmionDeng.dat.restore.flush-Ab12Cd",
                                            "varmionDeng.dat.flush-Xy34Zw"};
    const std::vector<std::string> bleiben = {"varmionDeng.dat.before-restore",
                                              "varmionDeng.dat.restore-notizen",
                                              "varmionDeng.dat.restore.flush-zu-lang"};
    for (const auto& name : reste) testsupport::WriteFileBytes(ordner.file(name), "x");
    for (const auto& name : bleiben) testsupport::WriteFileBytes(ordner.file(name), "x");
    CKelvoApp app;
    ASSERT_TRUE(app.InitInstance(umgebung));
    for (const auto& name : reste) EXPECT_FALSE(fs::exists(ordner.file(name))) << name;
    for (const auto& name : bleiben) EXPECT_TRUE(fs::exists(ordner.file(name))) << name;
    app.ExitInstance();
}

TEST_F(StartTest, OhneModulMeldungMitPfadDannFehlertext) {
    kopiere(VARM_LIBRARY_DB);
    schreibeKonfig(16, 1);
    auto& d = uitest::dialogs();
    d.expectMessageBox(1);
    d.expectMessageBox(1);
    CKelvoApp app;
    EXPECT_FALSE(app.InitInstance(umgebung));
    const std::u16string pfad = ordner.path().u16string() + u"/Varmtext.so";
    EXPECT_EQ(boxTexte(), (std::vector<std::u16string>{
                              u"Resource file for Varmion not found !\n(" + pfad + u")",
                              u"Cannot initialize Varmion"}));
    // Before a language table exists the caption is the program's name.
    EXPECT_EQ(d.boxes().at(1).caption, u"Varmion");
    EXPECT_EQ(app.GetMainFrame(), nullptr);
}

TEST_F(StartTest, ZuAltesModulMeldet3272) {
    kopiere(fs::path(VARM_OLD_RESOURCE_DIR) / "Varmtexteng.so");
    kopiere(VARM_LIBRARY_DB);
    auto& d = uitest::dialogs();
    d.expectMessageBox(1);
    d.expectMessageBox(1);
    CKelvoApp app;
    EXPECT_FALSE(app.InitInstance(umgebung));
    const std::u16string pfad = ordner.path().u16string() + u"/Varmtexteng.so";
    EXPECT_EQ(boxTexte(), (std::vector<std::u16string>{
                              u"Version 4.2.8.0 or higher of file\r\n" + pfad + u" required!",
                              u"Cannot initialize Varmion (ENG)"}));
    EXPECT_EQ(d.boxes().at(0).caption, u"Varmion");
}

// A module without its language table loads no texts: that counts as no table, the
// language file is tried, and without one start-up ends with 5222 instead of going on
// with every text "Msg: n".
TEST_F(StartTest, ModulOhneSprachtabelleEndetMit5222) {
    fs::copy_file(kBin / "Varmregio.so", ordner.path() / "Varmtexteng.so");
    kopiere(VARM_LIBRARY_DB);
    auto& d = uitest::dialogs();
    d.expectMessageBox(1);
    d.expectMessageBox(1);
    CKelvoApp app;
    EXPECT_FALSE(app.InitInstance(umgebung));
    EXPECT_EQ(boxTexte(), (std::vector<std::u16string>{u"No language resource loaded!",
                                                       u"Cannot initialize Varmion (ENG)"}));
    EXPECT_EQ(d.boxes().at(1).caption, u"Varmion");
}

TEST_F(StartTest, LeereDatenbankenMeldenJedeListeInReihenfolge) {
    kopiere(kBin / "Varmtexteng.so");
    testsupport::WriteFileBytes(ordner.file("varmionDeng.bib"), "\xFF\xFE");
    auto& d = uitest::dialogs();
    for (int i = 0; i < 10; ++i) d.expectMessageBox(1);
    CKelvoApp app;
    EXPECT_FALSE(app.InitInstance(umgebung));
    const std::vector<std::u16string> erwartet = {
        u"User database and program database are without any project!",
        u"User database and program database are without any antifreeze!",
        u"User database and program database are without any ground collector material!",
        u"User database and program database are without any tariff!",
        u"User database and program database are without any heat pump!",
        u"User database and program database are without any building!",
        u"User database and program database are without any heat source!",
        u"User database and program database are without any climatic location!",
        u"User-data file and database are without any location with associated monthly hours "
        u"of bright sunshine!",
        u"Cannot initialize Varmion (ENG)"};
    EXPECT_EQ(boxTexte(), erwartet);
    EXPECT_EQ(app.GetMainFrame(), nullptr);
}

TEST_F(StartTest, ZweiterStartHoltDenErstenNachVorn) {
    legeProgrammordnerAn();
    CKelvoApp erste;
    ASSERT_TRUE(erste.InitInstance(umgebung));
    erste.GetMainFrame()->showMinimized();
    uitest::processEvents();
    {
        CKelvoApp zweite;
        EXPECT_FALSE(zweite.InitInstance(umgebung));
    }
    for (int i = 0; i < 20 && erste.GetMainFrame()->isMinimized(); ++i) uitest::processEvents();
    EXPECT_FALSE(erste.GetMainFrame()->isMinimized());
    EXPECT_TRUE(boxTexte().empty());  // the second copy ends without a word
    erste.ExitInstance();
}

// Another program closes the running one through its message: no question is asked.
TEST_F(StartTest, ClientNachrichtBeendetOhneFrage) {
    legeProgrammordnerAn();
    CKelvoApp app;
    ASSERT_TRUE(app.InitInstance(umgebung));
    CMainFrame* frame = app.GetMainFrame();
    ASSERT_TRUE(frame->isVisible());
    ui::SingleInstance andere(umgebung.instanzSchluessel);
    ASSERT_TRUE(andere.sende("VarmionClientCommunication"));
    for (int i = 0; i < 200 && frame->isVisible(); ++i) uitest::processEvents();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(uitest::dialogs().boxes().empty());
    app.ExitInstance();
}

// Records each box of start-up with what lay above it, and answers OK.
class BoxenBeimStart : public platform::MessageBoxPresenter {
  public:
    struct SBox {
        std::u16string text;
        bool splashSichtbar = false;
        bool fensterDarueber = false;  // a visible window kept above all others
    };
    explicit BoxenBeimStart(const CKelvoApp& app) : m_app(app) {}
    int present(const platform::MessageBoxRequest& r) override {
        SBox box{r.text};
        box.splashSichtbar = m_app.GetSplash() && m_app.GetSplash()->isVisible();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint))
                box.fensterDarueber = true;
        boxen.push_back(box);
        return platform::id::OK;
    }
    std::vector<SBox> boxen;

  private:
    const CKelvoApp& m_app;
};

// A library database cut short (as by a broken copy) is reported during start-up. Its box
// must be the top window: the splash is not kept above it and is hidden first, so that the
// start does not look hung behind an unseen box.
TEST_F(StartTest, BoxenDesStartsLiegenNichtUnterDemSplash) {
    legeProgrammordnerAn();
    const std::string bibo = testsupport::ReadFileBytes(VARM_LIBRARY_DB);
    testsupport::WriteFileBytes(ordner.file("varmionDeng.bib"), bibo.substr(0, bibo.size() / 2));
    CKelvoApp app;
    BoxenBeimStart boxen(app);
    const platform::ScopedMessageBoxPresenter presenter(boxen);
    EXPECT_FALSE(app.InitInstance(umgebung));  // half a library lacks whole lists
    ASSERT_GE(boxen.boxen.size(), 2u);
    for (const auto& box : boxen.boxen) {
        EXPECT_FALSE(box.splashSichtbar) << platform::toUtf8(box.text);
        EXPECT_FALSE(box.fensterDarueber) << platform::toUtf8(box.text);
    }
    EXPECT_NE(boxen.boxen.front().text.find(u"was not read completely"), std::u16string::npos)
        << platform::toUtf8(boxen.boxen.front().text);
    EXPECT_EQ(boxen.boxen.back().text, u"Cannot initialize Varmion (ENG)");
    app.ExitInstance();
}

// A start that fails before any language is loaded shows its boxes with the toolkit's
// button words, not "Msg: 61730".
TEST_F(StartTest, OhneSpracheTragenDieKnoepfeDieWorteDesToolkits) {
    kopiere(VARM_LIBRARY_DB);
    schreibeKonfig(16, 1);
    CResManager::freeLangRes();
    ui::QtMessageBoxPresenter qt;
    const platform::ScopedMessageBoxPresenter presenter(qt);
    auto& d = uitest::dialogs();
    std::vector<QString> knoepfe;
    for (int i = 0; i < 2; ++i)
        d.expectDialog(u"Varmion", [&](QDialog& dlg) {
            auto& box = static_cast<QMessageBox&>(dlg);
            knoepfe.push_back(box.button(QMessageBox::Ok)->text());
            if (knoepfe.size() == 1) uitest::saveArtifact(box, "start-box-without-language");
            box.button(QMessageBox::Ok)->click();
        });
    CKelvoApp app;
    EXPECT_FALSE(app.InitInstance(umgebung));
    EXPECT_EQ(knoepfe, (std::vector<QString>{QStringLiteral("OK"), QStringLiteral("OK")}));
}

// Two copies of the program started at the same moment in one program folder: exactly one
// stays, and it is the one a later copy reaches. Real processes, as a user starts them.
TEST_F(StartTest, VonZweiGleichzeitigGestartetenKopienBleibtEine) {
    const QString programm = legeProgrammAlsProzessAn();
    QProcess a, b;
    for (QProcess* p : {&a, &b}) {
        p->setProcessEnvironment(umwelt);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(programm, {});
    }
    ASSERT_TRUE(a.waitForStarted(5000));
    ASSERT_TRUE(b.waitForStarted(5000));
    // One of them hands over and ends without a word; the other keeps running.
    QElapsedTimer uhr;
    uhr.start();
    while (a.state() == QProcess::Running && b.state() == QProcess::Running &&
           uhr.elapsed() < 20000)
        if (!a.waitForFinished(20)) b.waitForFinished(20);
    QProcess& beendet = a.state() == QProcess::Running ? b : a;
    QProcess& laufend = a.state() == QProcess::Running ? a : b;
    EXPECT_EQ(beendet.state(), QProcess::NotRunning);
    EXPECT_EQ(beendet.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(beendet.exitCode(), 0);
    EXPECT_FALSE(laufend.waitForFinished(1000));
    EXPECT_EQ(laufend.state(), QProcess::Running);
    // The survivor is the one that answers: another program closes it through its socket
    // (asked again until its main window stands and takes the message).
    const QString name = QString::fromStdString(
        (sockets() / ("NORVANEWARE-Hauptfenster-Neu-" + std::to_string(::getuid())) / "NORVANEWARE-Hauptfenster-Neu")
            .string());
    bool erreicht = false;
    uhr.restart();
    while (laufend.state() == QProcess::Running && uhr.elapsed() < 20000) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(1000)) {
            erreicht = true;
            socket.write("VarmionClientCommunication\n");
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
        }
        laufend.waitForFinished(500);
    }
    EXPECT_TRUE(erreicht);
    EXPECT_EQ(laufend.state(), QProcess::NotRunning);
    EXPECT_EQ(laufend.exitCode(), 0);
    for (QProcess* p : {&a, &b})
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(3000);
        }
}

// A second start while the first copy is stopped (SIGSTOP, a debugger): the first takes
// the request to come to the front but cannot carry it out; the second says so within
// seconds, naming the process, instead of ending without a word. The real program runs
// first; the second start is this process, on the same socket.
TEST_F(StartTest, EinAngehaltenerErsterWirdBeimZweitenStartGenannt) {
    const QString programm = legeProgrammAlsProzessAn();
    QProcess erste;
    erste.setProcessEnvironment(umwelt);
    erste.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    erste.start(programm, {});
    ASSERT_TRUE(erste.waitForStarted(5000));
    const pid_t pid = static_cast<pid_t>(erste.processId());
    // This process's sockets beside the first's, for as long as the test runs.
    struct Umgebung {
        const char* name;
        std::optional<QByteArray> vorher =
            qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        ~Umgebung() {
            if (vorher)
                qputenv(name, *vorher);
            else
                qunsetenv(name);
        }
    } tempOrdner{"TMPDIR"}, laufzeitOrdner{"XDG_RUNTIME_DIR"};
    qputenv("TMPDIR", QByteArray::fromStdString(sockets().string()));
    qunsetenv("XDG_RUNTIME_DIR");
    // Until it answers: its main window stands, it holds the folder and listens.
    umgebung.instanzSchluessel = u"NORVANEWARE-Hauptfenster-Neu";
    QElapsedTimer uhr;
    uhr.start();
    bool antwortet = false;
    while (!antwortet && erste.state() == QProcess::Running && uhr.elapsed() < 60000)
        antwortet = ui::SingleInstance(umgebung.instanzSchluessel).aktiviereLaufende(500);
    ASSERT_TRUE(antwortet);
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);

    uitest::dialogs().expectMessageBox(platform::id::OK);
    uhr.restart();
    {
        CKelvoApp zweite;
        EXPECT_FALSE(zweite.InitInstance(umgebung));
    }
    const qint64 dauer = uhr.elapsed();
    ::kill(pid, SIGCONT);
    erste.kill();
    erste.waitForFinished(5000);
    CVRMString erwartet;
    erwartet.Format(7398, CVRMString::fromUtf8(std::to_string(pid)), CVRMString::fromUtf8(ordner.path().string()));
    ASSERT_EQ(boxTexte().size(), 1u);
    EXPECT_EQ(platform::toUtf8(boxTexte()[0]), platform::toUtf8(erwartet));
    EXPECT_LT(dauer, 10000);
}

// The module of the language asked for replaced by a FIFO (another user of a shared folder
// may put one there): the start does not wait on it; it says that the module is not there,
// naming it, and goes on in the language whose module is there.
TEST_F(StartTest, EinFifoStattDesSprachmodulsHaeltDenStartNichtAuf) {
    legeProgrammordnerAn(true);
    schreibeKonfig(9, 1);  // English
    const fs::path modul = ordner.file("Varmtexteng.so");
    fs::remove(modul);
    ASSERT_EQ(::mkfifo(modul.c_str(), 0644), 0);
    uitest::dialogs().expectMessageBox(1);
    CKelvoApp app;
    bool eingegriffen = false;
    {
        const fifowaechter::Waechter waechter(modul);
        EXPECT_TRUE(app.InitInstance(umgebung));
        eingegriffen = waechter.Eingegriffen();
    }
    EXPECT_FALSE(eingegriffen) << "the start waited on the FIFO";
    EXPECT_EQ(CResManager::getLangText(3140), u"Wärmepumpe");
    EXPECT_EQ(boxTexte(), (std::vector<std::u16string>{
                              u"Resource file (ENG) for Varmion not found !\n(" + modul.u16string() + u")"}));
    app.ExitInstance();
}

// A paint handler that throws: one report, no box storm on every repaint (and not 3155,
// which stands for errors in the other handlers).
TEST_F(StartTest, EinFehlerBeimZeichnenWirdEinmalGemeldet) {
    class Fehlerhaft : public ui::WindowOf<QWidget> {
      public:
        int zeichnungen = 0;
        void onPaint(ui::DrawContext&) override {
            ++zeichnungen;
            throw std::runtime_error("paint failed");
        }
    };
    CKelvoApp app;
    Fehlerhaft fenster;
    fenster.resize(60, 40);
    uitest::dialogs().expectMessageBox(platform::id::OK);
    fenster.show();
    for (int i = 0; i < 5; ++i) {
        fenster.repaint();
        uitest::processEvents();
    }
    EXPECT_EQ(fenster.zeichnungen, 1);
    ASSERT_EQ(boxTexte(), std::vector<std::u16string>{u"paint failed"});
}

// Help whose pages are not in the program folder: the user is told which page is missing,
// in one box, also where no browser could have shown it.
TEST_F(StartTest, HilfeOhneIhreSeiteSagtWelcheFehlt) {
    legeProgrammordnerAn();
    CKelvoApp app;
    ASSERT_TRUE(app.InitInstance(umgebung));
    uitest::desktop().oeffnet = false;
    uitest::dialogs().expectMessageBox(platform::id::OK);
    app.WinHelp();
    const std::u16string seite = (ordner.path() / "varmionEn" / "html" / "index.htm").u16string();
    ASSERT_EQ(boxTexte().size(), 1u);
    EXPECT_EQ(boxTexte()[0], u"The help page could not be found:\r\n" + seite);
    EXPECT_EQ(uitest::dialogs().boxes()[0].caption, u"Varmion");
    EXPECT_TRUE(uitest::desktop().opened.empty());
    uitest::desktop().oeffnet = true;
    app.ExitInstance();
}

// A configuration file that another user of a shared folder replaced by a link to where
// nothing lies yet: the start makes no file there and writes nothing through it; it says
// why the language it found is not kept, and goes on in that language.
TEST_F(StartTest, KonfigHinterEinemFremdenLinkWirdNichtAngelegt) {
    if (::geteuid() != 0) GTEST_SKIP() << "a link of another user needs root";
    legeProgrammordnerAn();
    const fs::path ziel = ordner.file("ziel");
    fs::create_symlink(ziel, ordner.file("varmion.cfg"));
    ASSERT_EQ(::lchown(ordner.file("varmion.cfg").c_str(), 61002, 61002), 0);
    uitest::dialogs().expectMessageBox(platform::id::OK);
    CKelvoApp app;
    ASSERT_TRUE(app.InitInstance(umgebung));
    EXPECT_FALSE(fs::exists(ziel));
    EXPECT_TRUE(fs::is_symlink(ordner.file("varmion.cfg")));
    ASSERT_EQ(boxTexte().size(), 1u);
    CVRMString gesagt;
    const CVRMString anderer(ui::BenutzerName(61002));
    gesagt.Format(CKonfigDatei::kTextFremderLink, CVRMString(ordner.file("varmion.cfg").u16string()), anderer,
                  anderer);
    EXPECT_EQ(boxTexte()[0], gesagt);
    app.ExitInstance();
}

// A help page is handed to the browser only as the program folder holds it: one reached
// through a link that another user of a shared folder made (the page itself, or the help
// folder) is named in a box and opened nowhere; the user's own link is followed.
TEST_F(StartTest, HilfeHinterEinemFremdenLinkWirdNichtGeoeffnet) {
    if (::geteuid() != 0) GTEST_SKIP() << "a link of another user needs root";
    struct Fall {
        const char* name;
        bool ordnerIstLink;  // else the page is
        uid_t linkBesitzer;
        bool geoeffnet;
    };
    const Fall faelle[] = {
        {"page, another user's link", false, 61002, false},
        {"folder, another user's link", true, 61002, false},
        {"folder, the user's own link", true, ::geteuid(), true},
    };
    legeProgrammordnerAn();
    const fs::path echt = ordner.path() / "echt";
    fs::create_directories(echt / "html");
    testsupport::WriteFileBytes(echt / "html" / "index.htm", "<html><body>Hilfe</body></html>");
    const fs::path hilfe = ordner.path() / "varmionEn";
    const fs::path seite = hilfe / "html" / "index.htm";
    CKelvoApp app;
    ASSERT_TRUE(app.InitInstance(umgebung));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove_all(hilfe);
        const fs::path link = f.ordnerIstLink ? hilfe : seite;
        if (!f.ordnerIstLink) fs::create_directories(hilfe / "html");
        fs::create_symlink(f.ordnerIstLink ? echt : echt / "html" / "index.htm", link);
        ASSERT_EQ(::lchown(link.c_str(), f.linkBesitzer, f.linkBesitzer), 0);
        const std::size_t boxen = boxTexte().size(), geoeffnet = uitest::desktop().opened.size();
        if (!f.geoeffnet) uitest::dialogs().expectMessageBox(platform::id::OK);
        app.WinHelp();
        uitest::processEvents();
        EXPECT_EQ(uitest::desktop().opened.size(), geoeffnet + (f.geoeffnet ? 1 : 0));
        if (f.geoeffnet) {
            EXPECT_EQ(boxTexte().size(), boxen);
            continue;
        }
        ASSERT_EQ(boxTexte().size(), boxen + 1);
        EXPECT_EQ(boxTexte().back(), u"The help page\r\n" + seite.u16string() +
                                         u"\r\nis not shown: it is reached through a link that another user made.");
    }
    app.ExitInstance();
}

class SplashTest : public uitest::Fixture {};

TEST_F(SplashTest, BeendenZweimalUndKeinSchliessenDurchDenBenutzer) {
    std::unique_ptr<CSplashThread> handle;
    ASSERT_EQ(CSplashThread::Starten(handle, [] { return std::make_unique<CMySplashWnd>(); }), 1);
    CSplashWnd* fenster = handle->Fenster();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->BildBreite(), 480);
    EXPECT_EQ(fenster->BildHoehe(), 300);
    uitest::saveArtifact(*fenster, "splash");
    // A close that does not come from Beenden (keyboard, window manager) is refused.
    fenster->close();
    uitest::processEvents();
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(CSplashThread::Beenden(handle, nullptr), 1);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(CSplashThread::Beenden(handle, nullptr), 0);
}

TEST_F(SplashTest, OhneBildFensterDerGroesseNull) {
    const platform::ModuleHandle vorher = platform::currentResourceModule();
    platform::setCurrentResourceModule(nullptr);
    std::unique_ptr<CSplashThread> handle;
    EXPECT_EQ(CSplashThread::Starten(handle, [] { return std::make_unique<CMySplashWnd>(); }), 1);
    EXPECT_EQ(handle->Fenster()->BildBreite(), 0);
    EXPECT_EQ(CSplashThread::Beenden(handle, nullptr), 1);
    platform::setCurrentResourceModule(vorher);
}

}  // namespace
