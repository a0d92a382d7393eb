#include "platform/ui/SingleInstance.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {
// The request of a later copy, and the answer of the running one once it came to the front.
constexpr char kAktivieren[] = "activate";
constexpr char kAktiviert[] = "activated";
// Names in the temporary folder tried after "<key>-<uid>", when another user took it.
constexpr int kWeitereNamen = 8;

// A folder of this user's that nobody else may enter, reached without a link.
bool NurDesBenutzers(int ordner) {
    struct stat info;
    return ::fstat(ordner, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

int OeffneNurDesBenutzers(int in, const char* pfad) {
    const int ordner = ::openat(in, pfad, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (ordner >= 0 && NurDesBenutzers(ordner)) return ordner;
    if (ordner >= 0) ::close(ordner);
    return -1;
}

// The run-time folder, else the first name of the temporary folder that is the user's
// alone or can be made so; -1 when none is.
int OeffneKanalOrdner(const std::string& schluessel) {
    if (const char* laufzeit = std::getenv("XDG_RUNTIME_DIR"); laufzeit && *laufzeit == '/') {
        const int ordner = OeffneNurDesBenutzers(AT_FDCWD, laufzeit);
        if (ordner >= 0) return ordner;
    }
    const int temp = ::open(QDir::tempPath().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (temp < 0) return -1;
    const std::string stamm = schluessel + "-" + std::to_string(::geteuid());
    int ordner = -1;
    for (int n = 1; ordner < 0 && n <= 1 + kWeitereNamen; ++n) {
        const std::string name = n == 1 ? stamm : stamm + "." + std::to_string(n);
        ::mkdirat(temp, name.c_str(), S_IRWXU);
        ordner = OeffneNurDesBenutzers(temp, name.c_str());
    }
    ::close(temp);
    return ordner;
}

// Whether the process at the other end of a connected socket runs as this user.
bool VomBenutzer(qintptr socket) {
    struct ucred wer{};
    socklen_t laenge = sizeof wer;
    return socket >= 0 &&
           ::getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_PEERCRED, &wer, &laenge) == 0 &&
           wer.uid == ::geteuid();
}
}  // namespace

SingleInstance::SingleInstance(std::u16string_view key) {
    const QString schluessel = QString::fromStdU16String(std::u16string(key));
    kanalOrdner_ = OeffneKanalOrdner(schluessel.toStdString());
    if (kanalOrdner_ >= 0)
        name_ = QStringLiteral("/proc/self/fd/%1/").arg(kanalOrdner_) + schluessel;
}

SingleInstance::~SingleInstance() {
    // The server removes its socket through the folder: that goes first.
    server_.reset();
    if (kanalOrdner_ >= 0) ::close(kanalOrdner_);
    if (sperre_ >= 0) ::close(sperre_);
}

std::filesystem::path SingleInstance::kanalOrdner() const {
    if (kanalOrdner_ < 0) return {};
    std::error_code fehler;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(kanalOrdner_), fehler);
}

bool SingleInstance::verbinde(QLocalSocket& socket, int timeoutMs) const {
    if (kanalOrdner_ < 0) return false;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(timeoutMs)) return false;
    if (VomBenutzer(socket.socketDescriptor())) return true;
    socket.abort();
    return false;
}

Sperre SingleInstance::sperre(const std::filesystem::path& datei) {
    if (sperre_ >= 0) return Sperre::Gehalten;
    const SperrVersuch versuch = OeffneUndSperre(datei);
    fehler_ = versuch.fehler;
    besitzer_ = versuch.besitzer;
    if (versuch.fd < 0) return versuch.ergebnis;
    struct stat ordner;
    if (::stat((datei.has_parent_path() ? datei.parent_path() : ".").c_str(), &ordner) != 0) {
        fehler_ = errno;
        ::close(versuch.fd);
        return Sperre::Unmoeglich;
    }
    ordnerGeraet_ = ordner.st_dev;
    ordnerInode_ = ordner.st_ino;
    sperre_ = versuch.fd;
    sperrDatei_ = datei;
    return Sperre::Gehalten;
}

bool SingleInstance::haeltDatei() const {
    struct stat gesperrt, benannt;
    return ::fstat(sperre_, &gesperrt) == 0 && ::lstat(sperrDatei_.c_str(), &benannt) == 0 &&
           gesperrt.st_dev == benannt.st_dev && gesperrt.st_ino == benannt.st_ino;
}

// The folder's path still names the folder where the lock was taken: every other path of
// the program (its databases, its profile) names a file there.
bool SingleInstance::ordnerDa() const {
    struct stat ordner;
    const std::filesystem::path pfad = sperrDatei_.has_parent_path() ? sperrDatei_.parent_path() : ".";
    return ::stat(pfad.c_str(), &ordner) == 0 && ordner.st_dev == ordnerGeraet_ &&
           ordner.st_ino == ordnerInode_;
}

Sperre SingleInstance::verliere(const SperrVersuch& versuch) {
    verloren_ = versuch.ergebnis;
    fehler_ = versuch.fehler;
    besitzer_ = versuch.besitzer;
    return verloren_;
}

Sperre SingleInstance::pruefeSperre() {
    if (verloren_ != Sperre::Gehalten) return verloren_;
    if (sperre_ < 0) return Sperre::Unmoeglich;
    if (!ordnerDa()) return verliere({-1, Sperre::OrdnerWeg, 0, std::nullopt});
    if (haeltDatei()) return Sperre::Gehalten;
    const SperrVersuch versuch = OeffneUndSperre(sperrDatei_);
    if (versuch.fd < 0) return verliere(versuch);
    ::close(sperre_);
    sperre_ = versuch.fd;
    return Sperre::Gehalten;
}

void SingleInstance::bewacheSperre() {
    if (sperre_ < 0 || waechter_) return;
    waechter_ = std::make_unique<QFileSystemWatcher>();
    const std::filesystem::path ordner = sperrDatei_.has_parent_path() ? sperrDatei_.parent_path() : ".";
    waechter_->addPath(QString::fromStdString(ordner.string()));
    QObject::connect(waechter_.get(), &QFileSystemWatcher::directoryChanged, waechter_.get(),
                     [this] { pruefeSperre(); });
}

bool SingleInstance::antwortet(int timeoutMs) const {
    QLocalSocket socket;
    const bool verbunden = verbinde(socket, timeoutMs);
    socket.abort();
    return verbunden;
}

bool SingleInstance::aktiviereLaufende(int timeoutMs) {
    QLocalSocket socket;
    if (!verbinde(socket, timeoutMs)) return false;
    // The system takes a connection also for a copy that is stopped or hangs: only its
    // answer tells that it came to the front.
    socket.write(QByteArray(kAktivieren) + '\n');
    socket.flush();
    // Waited for in a loop of its own, so that a copy in this very process answers as well.
    QEventLoop warten;
    QTimer uhr;
    uhr.setSingleShot(true);
    QObject::connect(&uhr, &QTimer::timeout, &warten, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::readyRead, &warten, [&] {
        if (socket.canReadLine()) warten.quit();
    });
    QObject::connect(&socket, &QLocalSocket::disconnected, &warten, &QEventLoop::quit);
    uhr.start(timeoutMs);
    if (!socket.canReadLine()) warten.exec(QEventLoop::ExcludeUserInputEvents);
    const bool beantwortet = socket.canReadLine() && socket.readLine().trimmed() == kAktiviert;
    socket.abort();
    return beantwortet;
}

bool SingleInstance::sende(std::string_view zeile, int timeoutMs) {
    QLocalSocket socket;
    if (!verbinde(socket, timeoutMs)) return false;
    QByteArray daten(zeile.data(), static_cast<qsizetype>(zeile.size()));
    daten.append('\n');
    socket.write(daten);
    socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::lausche(std::function<void()> aktivieren,
                             std::function<void(std::string_view)> nachricht) {
    // Without a folder of the user's alone this copy runs as the only one it knows of.
    if (kanalOrdner_ < 0) return true;
    server_ = std::make_unique<QLocalServer>();
    // Bound in place, so that a name in use makes listening fail: with access options Qt
    // binds elsewhere and renames the socket over the name, taking it from a copy that
    // answers on it. Only the user may connect; the permissions are set right after.
    server_->setSocketOptions(QLocalServer::NoOptions);
    if (!server_->listen(name_)) {
        if (antwortet(1000)) {
            server_.reset();
            return false;
        }
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_)) {
            server_.reset();
            return false;
        }
    }
    QFile::setPermissions(server_->fullServerName(), QFile::ReadOwner | QFile::WriteOwner);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(),
                     [server = server_.get(), aktivieren = std::move(aktivieren),
                      nachricht = std::move(nachricht)] {
                         while (QLocalSocket* socket = server->nextPendingConnection()) {
                             QObject::connect(socket, &QLocalSocket::disconnected, socket,
                                              &QObject::deleteLater);
                             // Only a process of this user brings the window up or ends it.
                             if (!VomBenutzer(socket->socketDescriptor())) {
                                 socket->abort();
                                 socket->deleteLater();
                                 continue;
                             }
                             auto lies = [socket, aktivieren, nachricht] {
                                 while (socket->canReadLine()) {
                                     const QByteArray zeile = socket->readLine().trimmed();
                                     if (zeile == kAktivieren) {
                                         aktivieren();
                                         socket->write(QByteArray(kAktiviert) + '\n');
                                         socket->flush();
                                     }
                                     else if (nachricht)
                                         nachricht(std::string_view(zeile.constData(),
                                                                    static_cast<std::size_t>(zeile.size())));
                                 }
                             };
                            QObject::connect(socket, &QLocalSocket::readyRead, socket, lies);
                            lies();  // what arrived before the connection was made
                         }
                     });
    return true;
}

bool SingleInstance::lauscht() const {
    return server_ && server_->isListening();
}

}  // namespace ui
