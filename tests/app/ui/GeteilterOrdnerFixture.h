#pragma once
// The real program on a program folder that several people use, each a child process of
// its own user (AlsBenutzer.h): started on a given folder, ended through File > Exit, a
// notice typed into a project, and the notes by which the copies and the test tell each
// other how far they are.
#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "dialogs/KelvoView1.h"
#include "dialogs/NotizFeld.h"
#include "tests/app/ui/AlsBenutzer.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace programmtest {

class GeteilterOrdnerFixture : public ProgrammFixture {
  protected:
    static constexpr int kBeenden = 57665;

    // The program started on `programmOrdner`; true when it runs.
    bool StarteIn(const fs::path& programmOrdner) {
        umgebung.programmDatei = programmOrdner / "Varmion";
        app = std::make_unique<CKelvoApp>();
        return app->InitInstance(umgebung);
    }
    // File > Exit, "Really exit?" Yes.
    void BeendeUeberMenu() {
        uitest::dialogs().expectMessageBox(platform::id::YES);
        Befehl(kBeenden)->trigger();
        uitest::processEvents();
        EXPECT_FALSE(Frame().isVisible());
        Beende();
    }
    // A notice typed into the open project's window and left, as a user writes one: the
    // project saves it as the field loses the focus.
    void TippeNotiz(const QString& text) {
        auto* view = Frame().Arbeitsflaeche()->currentSubWindow()->findChild<CKelvoView1*>();
        ASSERT_NE(view, nullptr);
        auto* notiz = dynamic_cast<CNotizFeld*>(ui::child(view, CKelvoView1::kIdcNotiz));
        ASSERT_NE(notiz, nullptr);
        QApplication::setActiveWindow(&Frame());
        notiz->setFocus();
        notiz->selectAll();
        uitest::type(*notiz, text);
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(notiz, &weg);
        uitest::processEvents();
    }
    static std::set<fs::path> Dateien(const fs::path& programmOrdner) {
        std::set<fs::path> namen;
        for (const auto& e : fs::directory_iterator(programmOrdner)) namen.insert(e.path().filename());
        return namen;
    }
    static void Melde(const fs::path& datei, const std::string& inhalt = {}) {
        testsupport::WriteFileBytes(datei, inhalt);
    }
    // Beside the program folder: what the copies tell each other and the test.
    static fs::path Bescheid(const fs::path& programmOrdner) { return programmOrdner.parent_path() / "bescheid"; }
    // In a child: the program idles in its event loop, as it does while its user reads,
    // until `datei` exists.
    static bool WarteImProgrammAuf(const fs::path& datei) {
        const auto bis = std::chrono::steady_clock::now() + alsbenutzer::kGrenze;
        while (!fs::exists(datei) && std::chrono::steady_clock::now() < bis) {
            uitest::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return fs::exists(datei);
    }
};

}  // namespace programmtest
