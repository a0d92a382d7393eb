#pragma once
// One running copy of the program per user: the first copy listens on a local socket
// named after its key; a later copy that reaches it asks it to come to the front and ends.
// Two copies started at the same moment may both find nobody listening yet: the lock of
// the program folder lets only one of them go on.
//
// The socket lies where only the user can make one: in the user's run-time folder
// ($XDG_RUNTIME_DIR, when it is a folder of the user's that nobody else may enter), else in
// a folder "<key>-<uid>" of the system's temporary folder that the copy makes for the user
// alone. Where another user took that name, the copy makes "<key>-<uid>.<random>", a name
// nobody can take beforehand; a later copy finds it again as a folder of that name that
// belongs to the user and nobody else may enter, which only she can have made, and tries
// every such folder. Only where the temporary folder takes no folder at all does the copy
// run without a channel. The folder is held open and the socket reached through it, so
// that a folder renamed and replaced meanwhile does not count; and only a process of the
// same user is answered or believed on either side.
//
//   ui::SingleInstance instanz(u"NORVANEWARE-Hauptfenster-Neu");
//   if (instanz.aktiviereLaufende()) return false;       // another copy was told
//   if (instanz.sperre(ordner / "varmion.lock") != ui::Sperre::Gehalten) ...  // see Sperre
//   instanz.lausche([&] { raise(mainWindow); });         // from now on this copy is found
//   other.sende("VarmionClientCommunication");           // a line for the running copy
#include <QFileSystemWatcher>
#include <QLocalServer>
#include <QLocalSocket>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "platform/ui/SperrDatei.h"

namespace ui {

class SingleInstance {
  public:
    // The socket is named after the key, in a folder of the user's alone.
    explicit SingleInstance(std::u16string_view key);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    // True when another copy listens and answered the request to activate itself; a copy
    // that takes the request but does not answer (stopped, hanging) counts as none.
    bool aktiviereLaufende(int timeoutMs = 1000);
    // Locks the file (created when missing) for as long as this object lives; the lock
    // goes with the process, also when it crashes. A file of another user is locked
    // through reading, so that every user who may read it can hold it; one this user
    // makes may be read by all and written by whoever may write its folder. The holder
    // writes its process and user into the file where it may (SperrHalterZeile). What is
    // no plain file at the path is refused (KeineDatei): see SperrDatei.h.
    Sperre sperre(const std::filesystem::path& datei);
    // Whether the lock still guards the folder: the folder must be where it was, and the
    // file the lock's path names now the one this copy locked. A lock file removed or
    // replaced by a plain file while the copy runs (by a cleaning or synchronising tool,
    // by another user of a shared folder) is taken again when nobody holds it. Once
    // another process holds it, something else lies at the path, the folder moved, or the
    // file can be neither opened nor made, the lock is lost for good, and that reason is
    // the answer from then on: whatever this copy wrote after that might undo what another
    // one saved.
    Sperre pruefeSperre();
    // The system's reason (errno) of the last Unmoeglich of sperre or pruefeSperre.
    int sperrFehler() const { return fehler_; }
    // After KeineDatei: the user who owns what lies at the lock's path.
    std::optional<unsigned> sperrBesitzer() const { return besitzer_; }
    // From now on a change of the lock file's folder makes this copy check its lock at
    // once, so that a copy started after the file was removed finds it held again.
    void bewacheSperre();
    // Listens for later copies; `aktivieren` runs on the main thread for each. Any other
    // line another program sends (without its line end) goes to `nachricht`. A socket that
    // another copy answers on stays its own (false); one that nobody answers on was left
    // behind by a copy that crashed and is taken over. False when listening fails.
    bool lausche(std::function<void()> aktivieren,
                 std::function<void(std::string_view)> nachricht = {});
    // Sends one line to the copy that listens; false when none does.
    bool sende(std::string_view zeile, int timeoutMs = 1000);
    bool lauscht() const;
    // Whether a folder for the socket was found: without one, listening succeeds without
    // a socket, and no other copy is reached.
    bool hatKanal() const { return kanalOrdner_ >= 0; }
    // The socket's name, through the folder held open; empty without a channel.
    const QString& name() const { return name_; }
    // Where the socket's folder lies; empty without a channel.
    std::filesystem::path kanalOrdner() const;

  private:
    bool antwortet(int timeoutMs) const;
    std::string Stamm() const;
    QString NameIn(int ordner) const;
    static bool verbindeMit(QLocalSocket& socket, const QString& name, int timeoutMs);
    bool verbinde(QLocalSocket& socket, int timeoutMs) const;
    bool haeltDatei() const;
    bool ordnerDa() const;
    Sperre verliere(const SperrVersuch& versuch);

    QString schluessel_;
    int kanalOrdner_ = -1;  // the folder of the socket, held open
    bool laufzeitOrdner_ = false;  // it is the user's run-time folder
    QString name_;
    std::unique_ptr<QLocalServer> server_;
    int sperre_ = -1;  // the descriptor of the locked file
    std::filesystem::path sperrDatei_;
    dev_t ordnerGeraet_ = 0;  // the folder where the lock was taken
    ino_t ordnerInode_ = 0;
    Sperre verloren_ = Sperre::Gehalten;  // why the lock holds no more; Gehalten: it holds
    int fehler_ = 0;
    std::optional<unsigned> besitzer_;
    std::unique_ptr<QFileSystemWatcher> waechter_;
};

}  // namespace ui
