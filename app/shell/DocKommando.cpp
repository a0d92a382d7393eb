/*
 * Finds the desktop's command for application/msword files. xdg-mime names the default desktop
 * entry, QStandardPaths locates it, and platform::LiesDatei reads it. The entry's first Exec=
 * line, with its field codes removed, is the command. Each failure on the way gives an empty
 * string. ProgrammAusKommando cuts such a command down to its program.
 */
#include "app/shell/DocKommando.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <filesystem>
#include <string>

#include "platform/files/DateiWeg.h"

CVRMString DocKommandoDesSystems() {
    QProcess abfrage;
    abfrage.start(QStringLiteral("xdg-mime"),
                  {QStringLiteral("query"), QStringLiteral("default"),
                   QStringLiteral("application/msword")});
    // Waits at most 3000 ms; a missing tool, a timeout or a nonzero exit gives an empty command.
    if (!abfrage.waitForFinished(3000) || abfrage.exitCode() != 0)  // not a text id
        return CVRMString();
    // The output is one desktop file name such as "editor.desktop" and a newline, which trimmed()
    // removes.
    const QString desktopDatei = QString::fromUtf8(abfrage.readAllStandardOutput()).trimmed();
    if (desktopDatei.isEmpty()) return CVRMString();
    const QString pfad =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopDatei);
    // Read as every file: without waiting on a FIFO, through the user's and root's links only.
    std::string bytes;
    if (pfad.isEmpty() ||
        platform::LiesDatei(std::filesystem::path(pfad.toStdString()), platform::SLinkRegel{}, bytes) != 0)
        return CVRMString();
    // The first Exec= line wins, whichever group of the file it stands in.
    for (const QString& roh : QString::fromUtf8(bytes).split(u'\n')) {
        const QString zeile = roh.trimmed();
        if (!zeile.startsWith(QStringLiteral("Exec="))) continue;
        QString kommando = zeile.mid(5);
        // "app --open %U" becomes "app --open"; the spaces before a field code go with it.
        kommando.remove(QRegularExpression(QStringLiteral("\\s*%[fFuUdDnNickvm]")));
        return CVRMString(kommando.trimmed().toStdU16String());
    }
    return CVRMString();
}

CVRMString ProgrammAusKommando(const CVRMString& kommando) {
    // A quoted program keeps its closing quote: "\"/opt/my app/run\" %f" yields "\"/opt/my
    // app/run\"". A match at position 0 is not taken.
    const size_t quote = kommando.find(u"\" ");
    if (quote != CVRMString::npos && quote > 0) return kommando.Left(static_cast<int>(quote + 1));
    const size_t blank = kommando.find(u' ');
    // Else the command is cut at the first blank, so "run --open" yields "run". A command without
    // a blank is returned whole.
    if (blank != CVRMString::npos && blank > 0) return kommando.Left(static_cast<int>(blank));
    return kommando;
}
