#include "platform/ui/SingleInstance.h"

#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {
// The request of a later copy, and the answer of the running one once it came to the front.
constexpr char kAktivieren[] = "activate";
constexpr char kAktiviert[] = "activated";
}

SingleInstance::SingleInstance(std::u16string_view key)
    : name_(QString::fromStdU16String(std::u16string(key)) + QStringLiteral("-") +
            QString::number(::getuid())) {}

SingleInstance::~SingleInstance() {
    if (sperre_ >= 0) ::close(sperre_);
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
    socket.connectToServer(name_);
    const bool verbunden = socket.waitForConnected(timeoutMs);
    socket.abort();
    return verbunden;
}

bool SingleInstance::aktiviereLaufende(int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(timeoutMs)) return false;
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
    socket.connectToServer(name_);
    if (!socket.waitForConnected(timeoutMs)) return false;
    QByteArray daten(zeile.data(), static_cast<qsizetype>(zeile.size()));
    daten.append('\n');
    socket.write(daten);
    socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::lausche(std::function<void()> aktivieren,
                             std::function<void(std::string_view)> nachricht) {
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
