// A program folder that holds code only: the file "varmion.data" beside the program names
// the folder where the user's files go. The program writes its configuration, lock, user
// database and profile there and nothing into its own folder, and Help > About > Further
// information names the user database in it. A file naming the data folder that another
// user made or may change, or that names no folder, ends the start with one box naming it
// and its owner, and nothing is written anywhere.
#include <gtest/gtest.h>

#include <QLabel>
#include <set>
#include <string>
#include <unistd.h>

#include "app/shell/DatenOrdner.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/DlgModule.h"
#include "platform/ui/SperrHalter.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUeber = 57664;
constexpr unsigned kBert = 61002;

std::set<std::string> Namen(const fs::path& ordner) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename().string());
    return namen;
}

class DatenOrdnerTest : public programmtest::ProgrammFixture {
  protected:
    DatenOrdnerTest() { fs::create_directory(daten); }

    fs::path Verweis() const { return ordner.path() / "varmion.data"; }
    // The program folder as root lays it out for a group: code, and the file naming `daten`.
    void LegeCodeOrdnerAn(const std::string& verweis) {
        LegeProgrammOrdnerAn(ordner.path());
        fs::rename(ordner.path() / "varmion.cfg", daten / "varmion.cfg");
        testsupport::WriteFileBytes(Verweis(), verweis);
        fs::permissions(Verweis(), fs::perms(0644));
    }

    const fs::path daten = ordner.path().parent_path() / (ordner.path().filename().string() + "-daten");

    ~DatenOrdnerTest() override {
        std::error_code fehler;
        fs::remove_all(daten, fehler);
    }
};

TEST_F(DatenOrdnerTest, DieDatenDesBenutzersLiegenImDatenordner) {
    LegeCodeOrdnerAn(daten.string() + "\n");
    const std::set<std::string> code = Namen(ordner.path());
    app = std::make_unique<CKelvoApp>();
    ASSERT_TRUE(app->InitInstance(umgebung));
    EXPECT_TRUE(BoxTexte().empty());
    NeuUeberMenu(QStringLiteral("Im Datenordner"));

    std::u16string gezeigt;
    auto& d = uitest::dialogs();
    d.expectDialog(u"About Varmion", [&](QDialog& about) {
        d.expectDialog(u"Varmion files and modules", [&](QDialog& module) {
            gezeigt = qobject_cast<QLabel*>(ui::child(&module, CDlgModule::kIdcDatenbank))->text().toStdU16String();
            uitest::click(*ui::child(&module, 1), {5, 5});
        });
        uitest::click(*ui::child(&about, CAboutDlg::kIdcMehr), {5, 5});
        uitest::click(*ui::child(&about, 1), {5, 5});
    });
    Befehl(kUeber)->trigger();
    uitest::processEvents();
    EXPECT_EQ(QString::fromStdU16String(gezeigt).toStdString(), (daten / "varmionDeng.dat").string());
    Beende();

    EXPECT_EQ(Namen(ordner.path()), code);
    const std::set<std::string> geschrieben = Namen(daten);
    for (const char* name : {"varmion.cfg", "varmion.lock", "varmionDeng.dat"})
        EXPECT_TRUE(geschrieben.count(name)) << name;
    bool projekt = false;
    for (const std::u16string& zeile : testsupport::ReadDatabaseLines(daten / "varmionDeng.dat"))
        projekt = projekt || zeile.find(u"Im Datenordner") != std::u16string::npos;
    EXPECT_TRUE(projekt);
}

TEST_F(DatenOrdnerTest, EinVerweisDemNichtZuTrauenIstEndetDenStart) {
    enum class Art { Fremd, Beschreibbar, FremderLink, Relativ, Leer };
    struct Fall {
        const char* name;
        Art art;
        bool root;  // needs root to give a file to another user
    };
    const Fall faelle[] = {
        {"another user's file", Art::Fremd, true},
        {"writable by others", Art::Beschreibbar, false},
        {"another user's link", Art::FremderLink, true},
        {"a relative path", Art::Relativ, false},
        {"empty", Art::Leer, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        if (fall.root && ::geteuid() != 0) continue;
        fs::remove_all(ordner.path());
        fs::create_directory(ordner.path());
        fs::remove_all(daten);
        fs::create_directory(daten);
        LegeCodeOrdnerAn(fall.art == Art::Relativ ? "daten\n" : fall.art == Art::Leer ? "" : daten.string() + "\n");
        unsigned besitzer = ::geteuid();
        switch (fall.art) {
            case Art::Fremd:
                ASSERT_EQ(::chown(Verweis().c_str(), kBert, kBert), 0);
                besitzer = kBert;
                break;
            case Art::Beschreibbar:
                fs::permissions(Verweis(), fs::perms(0666));
                break;
            case Art::FremderLink: {
                const fs::path echt = daten / "verweis";
                fs::rename(Verweis(), echt);
                fs::create_symlink(echt, Verweis());
                ASSERT_EQ(::lchown(Verweis().c_str(), kBert, kBert), 0);
                besitzer = kBert;
                break;
            }
            default:
                break;
        }
        const std::set<std::string> code = Namen(ordner.path()), vorher = Namen(daten);
        uitest::dialogs().expectMessageBox(platform::id::OK);
        app = std::make_unique<CKelvoApp>();
        EXPECT_FALSE(app->InitInstance(umgebung));
        CVRMString erwartet;
        erwartet.Format(CDatenOrdner::kTextUnbrauchbarerVerweis, CVRMString::fromUtf8(Verweis().string()),
                        CVRMString(ui::BenutzerName(besitzer)));
        ASSERT_EQ(BoxTexte().size(), 1u);
        EXPECT_EQ(QString::fromStdU16String(BoxTexte()[0]).toStdString(),
                  QString::fromStdU16String(erwartet).toStdString());
        Beende();
        uitest::dialogs().finishTest();
        EXPECT_EQ(Namen(ordner.path()), code);
        EXPECT_EQ(Namen(daten), vorher);
    }
}

}  // namespace
