#include "platform/ui/Desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include "platform/modules/ProgrammStart.h"

namespace ui {
namespace {

DesktopService*& installed() {
    static DesktopService* s = nullptr;
    return s;
}

int& waitDepth() {
    static int depth = 0;
    return depth;
}

QString qs(std::u16string_view t) {
    return QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size()));
}

// How long the launcher may take to answer. One still running then has started a program
// that it waits for, as a launcher outside a desktop session runs the browser itself.
constexpr int kLauncherWaitMs = 3000;  // not a text id

// Opens a local file through the desktop's launcher and answers its verdict: Qt's own
// request reports success as soon as the launcher starts, also when it then finds no program
// for the file. Meanwhile the windows still paint; the user's input waits.
bool openWithLauncher(const QString& file, QObject* kontext, std::function<void()> spaeterGescheitert) {
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty()) return false;
    WaitCursor wait;
    // Owned by the application: one still running when the program ends goes with it.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(launcher);
    process->setArguments({file});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(kLauncherWaitMs, &loop, &QEventLoop::quit);
    process->start();
    if (process->state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning) {
        // It lives on with the program it started and goes when that ends; its verdict
        // still counts then.
        if (kontext && spaeterGescheitert)
            QObject::connect(process, &QProcess::finished, kontext,
                             [spaeterGescheitert = std::move(spaeterGescheitert)](int code, QProcess::ExitStatus status) {
                                 if (status != QProcess::NormalExit || code != 0) spaeterGescheitert();
                             });
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool opened = process->error() != QProcess::FailedToStart &&
                        process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}

}  // namespace

bool QtDesktop::openUrl(const QUrl& url) {
    return openUrl(url, nullptr, {});
}

bool QtDesktop::openUrl(const QUrl& url, QObject* kontext, std::function<void()> spaeterGescheitert) {
    if (url.isLocalFile()) return openWithLauncher(url.toLocalFile(), kontext, std::move(spaeterGescheitert));
    return QDesktopServices::openUrl(url);
}

bool QtDesktop::startProgram(int programm, const QString& program, const QStringList& arguments) {
    const platform::Deskriptor ordner = platform::ArbeitsOrdnerDesBenutzers();
    if (!ordner.offen()) return false;
    std::vector<std::string> argumente;
    for (const QString& argument : arguments) argumente.push_back(argument.toStdString());
    return platform::StarteAusDeskriptor(programm, program.toStdString(), argumente, ordner.get()) == 0;
}

void QtDesktop::setWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtDesktop::beep() { QApplication::beep(); }

bool QtDesktop::setClipboardImage(const QImage& image) {
    if (image.isNull() || !QApplication::clipboard()) return false;
    QApplication::clipboard()->setImage(image);
    return true;
}

DesktopService& desktop() {
    static QtDesktop qt;
    return installed() ? *installed() : qt;
}

DesktopService* installDesktop(DesktopService* s) { return std::exchange(installed(), s); }

QUrl Shell::targetUrl(std::u16string_view target) {
    const QString t = qs(target);
    // Two or more letters before ":" make a scheme; "c:" alone would be a drive letter.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(t).hasMatch()) return QUrl(t, QUrl::TolerantMode);
    return QUrl::fromLocalFile(t);
}

bool Shell::open(std::u16string_view target) {
    if (target.empty()) return false;
    return desktop().openUrl(targetUrl(target));
}

bool Shell::start(int programm, const std::filesystem::path& program, const std::vector<std::u16string>& args) {
    QStringList list;
    for (const auto& a : args) list << QString::fromStdU16String(a);
    return desktop().startProgram(programm, QString::fromStdString(program.string()), list);
}

std::filesystem::path HelpViewer::topicPath(const std::filesystem::path& helpFile,
                                            std::u16string_view topic) {
    const std::filesystem::path folder = helpFile.parent_path() / helpFile.stem() / "html";
    const std::u16string name = std::u16string(topic) + u".htm";
    return folder / std::filesystem::path(name);
}

std::filesystem::path HelpViewer::pageOf(const std::filesystem::path& helpFile,
                                         std::u16string_view topic) {
    const std::filesystem::path page = topicPath(helpFile, topic);
    // A topic is a name, not a path: one that climbs out of the help folder is not opened.
    const bool plainName = topic.find(u'/') == std::u16string_view::npos && topic != u".." &&
                           !topic.empty();
    if (!plainName || !std::filesystem::exists(page)) return topicPath(helpFile, u"index");
    return page;
}

bool HelpViewer::showTopic(const std::filesystem::path& helpFile, std::u16string_view topic,
                           QObject* kontext, std::function<void()> spaeterGescheitert) {
    const std::filesystem::path page = pageOf(helpFile, topic);
    return desktop().openUrl(QUrl::fromLocalFile(QString::fromStdString(page.string())), kontext,
                             std::move(spaeterGescheitert));
}

bool HelpViewer::showContents(const std::filesystem::path& helpFile) {
    return showTopic(helpFile, u"index");
}

WaitCursor::WaitCursor() {
    if (waitDepth()++ == 0) desktop().setWaitCursor(true);
}

WaitCursor::~WaitCursor() {
    if (--waitDepth() == 0) desktop().setWaitCursor(false);
}

}  // namespace ui
