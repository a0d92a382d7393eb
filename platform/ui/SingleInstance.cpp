#include "platform/ui/SingleInstance.h"

#include <QFile>
#include <QLocalSocket>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ui/SperrHalter.h"

namespace ui {

namespace {
constexpr char kAktivieren[] = "activate\n";
}

SingleInstance::SingleInstance(std::u16string_view key)
    : name_(QString::fromStdU16String(std::u16string(key)) + QStringLiteral("-") +
            QString::number(::getuid())) {}

SingleInstance::~SingleInstance() {
    if (sperre_ >= 0) ::close(sperre_);
}

namespace {

// Readable by all, writable by those who may write the folder: any of them may hold it
// and say who does.
mode_t ModusFuer(const std::filesystem::path& datei) {
    struct stat ordner;
    const std::filesystem::path pfad = datei.has_parent_path() ? datei.parent_path() : ".";
    const mode_t schreiben = ::stat(pfad.c_str(), &ordner) == 0 ? ordner.st_mode & (S_IWGRP | S_IWOTH) : 0;
    return S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH | schreiben;
}

}  // namespace

namespace {

// The file opened and locked, or the reason it is not: -1 with Belegt or Unmoeglich.
std::pair<int, Sperre> OeffneUndSperre(const std::filesystem::path& datei) {
    bool schreibbar = true;
    int fd = ::open(datei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Another user's file: a lock needs only an open file, and reading serves.
        fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
        schreibbar = false;
    }
    if (fd < 0) return {-1, Sperre::Unmoeglich};
    struct stat info;
    if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid()) {
        const mode_t modus = ModusFuer(datei);
        if ((info.st_mode & 0777) != modus) ::fchmod(fd, modus);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int fehler = errno;
        ::close(fd);
        return {-1, fehler == EWOULDBLOCK ? Sperre::Belegt : Sperre::Unmoeglich};
    }
    // Where the file may not be written, the system's table of locks alone tells who holds it.
    if (schreibbar && ::ftruncate(fd, 0) == 0) {
        const std::string zeile = SperrHalterZeile();
        [[maybe_unused]] const ssize_t geschrieben = ::pwrite(fd, zeile.data(), zeile.size(), 0);
    }
    return {fd, Sperre::Gehalten};
}

}  // namespace

Sperre SingleInstance::sperre(const std::filesystem::path& datei) {
    if (sperre_ >= 0) return Sperre::Gehalten;
    const auto [fd, ergebnis] = OeffneUndSperre(datei);
    if (fd < 0) return ergebnis;
    sperre_ = fd;
    sperrDatei_ = datei;
    return Sperre::Gehalten;
}

bool SingleInstance::haeltDatei() const {
    struct stat gesperrt, benannt;
    return ::fstat(sperre_, &gesperrt) == 0 && ::stat(sperrDatei_.c_str(), &benannt) == 0 &&
           gesperrt.st_dev == benannt.st_dev && gesperrt.st_ino == benannt.st_ino;
}

Sperre SingleInstance::pruefeSperre() {
    if (verloren_) return Sperre::Belegt;
    if (sperre_ < 0) return Sperre::Unmoeglich;
    if (haeltDatei()) return Sperre::Gehalten;
    const auto [fd, ergebnis] = OeffneUndSperre(sperrDatei_);
    if (fd < 0) {
        verloren_ = true;
        return ergebnis;
    }
    ::close(sperre_);
    sperre_ = fd;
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
    return sende(std::string_view(kAktivieren, sizeof(kAktivieren) - 2), timeoutMs);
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
                                     if (zeile == "activate")
                                         aktivieren();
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
