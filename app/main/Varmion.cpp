// The program: the application object over the Qt application, with the windows'
// message boxes and name prompt, and every dialog and page registered with app/.
#include <QLocale>
#include <filesystem>
#include <iostream>

#include "app/main/FensterRegistrierung.h"
#include "app/shell/KelvoApp.h"
#include "dialogs/NameDlgFenster.h"
#include "platform/files/CodeOrdner.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/QtMessageBoxPresenter.h"

int main(int argc, char** argv) {
    // Judged before the toolkit looks into the program's folder for plugins and qt.conf.
    std::error_code fehler;
    const std::filesystem::path programmOrdner = std::filesystem::read_symlink("/proc/self/exe", fehler).parent_path();
    if (fehler) {
        std::cerr << "Varmion cannot tell the folder it runs from: " << fehler.message() << '\n';
        return 1;
    }
    if (const auto fremd = platform::FremdAenderbar(programmOrdner)) {
        std::cerr << platform::CodeOrdnerText(programmOrdner, *fremd);
        return 1;
    }
    ui::GuardedApplication qt(argc, argv);
    // Numbers are written and read in the C form, whatever the desktop's locale.
    QLocale::setDefault(QLocale::c());

    ui::QtMessageBoxPresenter boxen;
    platform::setMessageBoxPresenter(&boxen);
    CNameDlgFensterPresenter namensDialog;
    setNameDlgPresenter(&namensDialog);

    RegistriereFenster();

    SStartUmgebung umgebung;
    umgebung.programmDatei = programmOrdner / "Varmion";
    for (int i = 1; i < argc; ++i)
        umgebung.argumente.push_back(QString::fromLocal8Bit(argv[i]).toStdU16String());

    int ergebnis = 0;
    {
        CKelvoApp app;
        if (app.InitInstance(umgebung)) ergebnis = qt.exec();
        app.ExitInstance();
    }
    setNameDlgPresenter(nullptr);
    platform::setMessageBoxPresenter(nullptr);
    return ergebnis;
}
