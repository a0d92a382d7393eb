#include "platform/ui/SingleInstance.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/DateiWeg.h"

namespace ui {

namespace {
// The request of a later copy, and the answer of the running one once it came to the front.
constexpr char kAktivieren[] = "activate";
constexpr char kAktiviert[] = "activated";
// A new folder's name: "<key>-<uid>." and so many random letters and digits, tried so often.
constexpr int kZufallsZeichen = 12;
constexpr int kVersuche = 16;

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

bool GehoertZumStamm(std::string_view name, std::string_view stamm) {
    return name == stamm || (name.size() > stamm.size() + 1 && name.starts_with(stamm) && name[stamm.size()] == '.');
}

// The folders of this user's alone in the temporary folder `temp` named `stamm` or
// `stamm.<anything>`: only the user can have made them, whoever took other names. `stamm`
// comes first, the others in the order of their names.
std::vector<platform::Deskriptor> EigeneOrdner(int temp, const std::string& stamm) {
    std::vector<std::pair<std::string, platform::Deskriptor>> gefunden;
    const int liste = ::openat(temp, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* ordner = liste >= 0 ? ::fdopendir(liste) : nullptr;
    if (!ordner) {
        if (liste >= 0) ::close(liste);
        return {};
    }
    while (const struct dirent* eintrag = ::readdir(ordner)) {
        const std::string_view name = eintrag->d_name;
        if (!GehoertZumStamm(name, stamm)) continue;
        if (platform::Deskriptor eigener(OeffneNurDesBenutzers(temp, eintrag->d_name)); eigener.offen())
            gefunden.emplace_back(name == stamm ? std::string() : std::string(name), std::move(eigener));
    }
    ::closedir(ordner);
    std::sort(gefunden.begin(), gefunden.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<platform::Deskriptor> ordnerListe;
    for (auto& [name, deskriptor] : gefunden) ordnerListe.push_back(std::move(deskriptor));
    return ordnerListe;
}

// A folder `stamm.<random>` made for the user alone: a name nobody could take beforehand.
int NeuerOrdner(int temp, const std::string& stamm) {
    static constexpr char kZeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        unsigned char zufall[kZufallsZeichen];
        if (::getrandom(zufall, sizeof zufall, 0) != static_cast<ssize_t>(sizeof zufall)) return -1;
        std::string name = stamm + ".";
        for (const unsigned char z : zufall) name += kZeichen[z % (sizeof kZeichen - 1)];
        if (::mkdirat(temp, name.c_str(), S_IRWXU) == 0) return OeffneNurDesBenutzers(temp, name.c_str());
        if (errno != EEXIST) return -1;
    }
    return -1;
}

int OeffneTemp() {
    return ::open(QDir::tempPath().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The run-time folder, else in the temporary folder the first folder of the user's alone
// (see EigeneOrdner), else "<key>-<uid>" made for her, else a new one of a random name;
// -1 when none can be had (the temporary folder cannot be written).
int OeffneKanalOrdner(const std::string& stamm, bool& laufzeit) {
    if (const char* pfad = std::getenv("XDG_RUNTIME_DIR"); pfad && *pfad == '/') {
        const int ordner = OeffneNurDesBenutzers(AT_FDCWD, pfad);
        laufzeit = ordner >= 0;
        if (laufzeit) return ordner;
    }
    const platform::Deskriptor temp(OeffneTemp());
    if (!temp.offen()) return -1;
    if (std::vector<platform::Deskriptor> eigene = EigeneOrdner(temp.get(), stamm); !eigene.empty())
        return ::fcntl(eigene.front().get(), F_DUPFD_CLOEXEC, 0);
    ::mkdirat(temp.get(), stamm.c_str(), S_IRWXU);
    const int ordner = OeffneNurDesBenutzers(temp.get(), stamm.c_str());
    return ordner >= 0 ? ordner : NeuerOrdner(temp.get(), stamm);
}

bool GleicherOrdner(int a, int b) {
    struct stat x, y;
    return ::fstat(a, &x) == 0 && ::fstat(b, &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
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

SingleInstance::SingleInstance(std::u16string_view key)
    : schluessel_(QString::fromStdU16String(std::u16string(key))) {
    kanalOrdner_ = OeffneKanalOrdner(Stamm(), laufzeitOrdner_);
    if (kanalOrdner_ >= 0) name_ = NameIn(kanalOrdner_);
}

std::string SingleInstance::Stamm() const {
    return schluessel_.toStdString() + "-" + std::to_string(::geteuid());
}

QString SingleInstance::NameIn(int ordner) const {
    return QStringLiteral("/proc/self/fd/%1/").arg(ordner) + schluessel_;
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

bool SingleInstance::verbindeMit(QLocalSocket& socket, const QString& name, int timeoutMs) {
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) return false;
    if (VomBenutzer(socket.socketDescriptor())) return true;
    socket.abort();
    return false;
}

// A copy started while another user held the usual name listens in a folder of another
// name, and that name may be free again by now: every folder of the user's is tried.
bool SingleInstance::verbinde(QLocalSocket& socket, int timeoutMs) const {
    if (kanalOrdner_ < 0) return false;
    if (verbindeMit(socket, name_, timeoutMs)) return true;
    if (laufzeitOrdner_) return false;
    const platform::Deskriptor temp(OeffneTemp());
    if (!temp.offen()) return false;
    for (const platform::Deskriptor& ordner : EigeneOrdner(temp.get(), Stamm()))
        if (!GleicherOrdner(ordner.get(), kanalOrdner_) && verbindeMit(socket, NameIn(ordner.get()), timeoutMs))
            return true;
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
