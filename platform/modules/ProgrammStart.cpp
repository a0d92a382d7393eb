#include "platform/modules/ProgrammStart.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/modules/CodeDatei.h"

extern char** environ;

namespace platform {

namespace {

Deskriptor OrdnerNurDesBenutzers(const char* pfad) {
    if (!pfad || *pfad != '/') return {};
    Deskriptor ordner(::open(pfad, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info;
    // Root counts as the user: the root folder is his, and so is root's own home.
    if (!ordner.offen() || ::fstat(ordner.get(), &info) != 0 ||
        !NurVertrauteAendern(ordner.get(), info, ::geteuid()))
        return {};
    return ordner;
}

const char* HomeAusDerBenutzerDatenbank(std::vector<char>& puffer) {
    struct passwd eintrag;
    struct passwd* gefunden = nullptr;
    puffer.resize(16384);
    if (::getpwuid_r(::geteuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) != 0 ||
        !gefunden)
        return nullptr;
    return gefunden->pw_dir;
}

// A script runs through its interpreter, which opens the file by the name /dev/fd/N:
// that descriptor must outlive the start.
bool IstSkript(int programm) {
    char anfang[2];
    return ::pread(programm, anfang, sizeof anfang, 0) == 2 && anfang[0] == '#' && anfang[1] == '!';
}

// In the child: its reason to the parent, then the end. Only calls a child of a process
// with threads may make.
[[noreturn]] void Scheitere(int meldung) {
    const int fehler = errno;
    [[maybe_unused]] const ssize_t geschrieben = ::write(meldung, &fehler, sizeof fehler);
    ::_exit(127);
}

[[noreturn]] void StarteImEnkel(int programm, bool skript, char* const argv[], int arbeitsOrdner,
                                int meldung) {
    sigset_t keine;
    ::sigemptyset(&keine);
    ::sigprocmask(SIG_SETMASK, &keine, nullptr);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &standard, nullptr);
    if (::fchdir(arbeitsOrdner) != 0) Scheitere(meldung);
    if (skript && ::fcntl(programm, F_SETFD, 0) != 0) Scheitere(meldung);
    ::fexecve(programm, argv, environ);
    Scheitere(meldung);
}

}  // namespace

Deskriptor ArbeitsOrdnerDesBenutzers() {
    if (Deskriptor home = OrdnerNurDesBenutzers(std::getenv("HOME")); home.offen()) return home;
    std::vector<char> puffer;
    if (Deskriptor home = OrdnerNurDesBenutzers(HomeAusDerBenutzerDatenbank(puffer)); home.offen())
        return home;
    return OrdnerNurDesBenutzers("/");
}

int StarteAusDeskriptor(int programm, const std::string& name,
                        const std::vector<std::string>& argumente, int arbeitsOrdner) {
    if (programm < 0 || arbeitsOrdner < 0) return EBADF;
    std::vector<std::string> texte = {name};
    texte.insert(texte.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (std::string& text : texte) argv.push_back(text.data());
    argv.push_back(nullptr);
    const bool skript = IstSkript(programm);
    int meldung[2];
    if (::pipe2(meldung, O_CLOEXEC) != 0) return errno;
    // Twice forked, the program is nobody's child here and runs on in a session of its own.
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(meldung[0]);
        ::setsid();
        const pid_t enkel = ::fork();
        if (enkel < 0) Scheitere(meldung[1]);
        if (enkel == 0) StarteImEnkel(programm, skript, argv.data(), arbeitsOrdner, meldung[1]);
        ::_exit(0);
    }
    const int fehlerBeimFork = kind < 0 ? errno : 0;
    ::close(meldung[1]);
    if (kind > 0)
        while (::waitpid(kind, nullptr, 0) < 0 && errno == EINTR) {
        }
    int fehler = fehlerBeimFork;
    ssize_t gelesen;
    // Nothing to read: the program runs (the pipe closed with its exec).
    while ((gelesen = ::read(meldung[0], &fehler, sizeof fehler)) < 0 && errno == EINTR) {
    }
    ::close(meldung[0]);
    if (fehlerBeimFork) return fehlerBeimFork;
    return gelesen == sizeof fehler ? fehler : 0;
}

}  // namespace platform
