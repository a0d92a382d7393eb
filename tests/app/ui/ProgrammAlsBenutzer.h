#pragma once
// Processes of other users as the system starts them: the real program (or a part of the
// test, or a script) forked from the test, which runs as root, dropped to a user and group
// of its own, in a working folder and an environment of its own, what it prints kept in a
// file. Only system calls run between the fork and the exec.
//
//   alsbenutzer::Lauf anna = alsbenutzer::StarteProgramm(kAnna, {programm}, umgebung, daten, ausgabe);
//   alsbenutzer::BeendeUeberKanal(anna, kAnna, {laufzeit});   // her window stands, then ends
//   int fehler = alsbenutzer::FuehreAusAls(kBert, [&] { return ::mkdir(...) == 0 ? 0 : errno; });
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/ui/AlsBenutzer.h"

namespace alsbenutzer {

// In a forked child: the user and group alone, for good.
inline bool WerdeGanz(Benutzer benutzer) {
    const gid_t gruppe = benutzer.gid;
    return ::setgroups(1, &gruppe) == 0 && ::setresgid(benutzer.gid, benutzer.gid, benutzer.gid) == 0 &&
           ::setresuid(benutzer.uid, benutzer.uid, benutzer.uid) == 0;
}

// `teil` run as `benutzer` in a child: what it returns (its errno, say), 255 when the child
// could not become the user.
inline int FuehreAusAls(Benutzer benutzer, const std::function<int()>& teil) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(WerdeGanz(benutzer) ? teil() & 0xff : 255);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return 255;
    return WEXITSTATUS(status);
}

struct Lauf {
    pid_t pid = -1;
    int status = 0;
    bool beendet = false;
    fs::path ausgabe;
};

// `argumente[0]` started as `benutzer` in `arbeitsordner`, with `umgebung` alone.
inline Lauf StarteProgramm(Benutzer benutzer, std::vector<std::string> argumente, std::vector<std::string> umgebung,
                           const fs::path& arbeitsordner, const fs::path& ausgabe) {
    const auto zeiger = [](std::vector<std::string>& texte) {
        std::vector<char*> p;
        for (std::string& t : texte) p.push_back(t.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> argv = zeiger(argumente);
    std::vector<char*> envp = zeiger(umgebung);
    const int aus = ::open(ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Lauf lauf;
    lauf.ausgabe = ausgabe;
    lauf.pid = ::fork();
    if (lauf.pid == 0) {
        if (aus < 0 || ::dup2(aus, STDOUT_FILENO) < 0 || ::dup2(aus, STDERR_FILENO) < 0 || !WerdeGanz(benutzer) ||
            ::chdir(arbeitsordner.c_str()) != 0)
            ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    if (aus >= 0) ::close(aus);
    return lauf;
}

// Whether it still runs.
inline bool Laeuft(Lauf& lauf) {
    if (lauf.pid < 0 || lauf.beendet) return false;
    if (::waitpid(lauf.pid, &lauf.status, WNOHANG) == 0) return true;
    lauf.beendet = true;
    return false;
}

// Its exit code once it ended by itself within `grenze`; else it is killed and -1.
inline int WarteAufEnde(Lauf& lauf, std::chrono::seconds grenze = kGrenze) {
    const auto bis = std::chrono::steady_clock::now() + grenze;
    while (Laeuft(lauf) && std::chrono::steady_clock::now() < bis)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (Laeuft(lauf)) {
        ::kill(lauf.pid, SIGKILL);
        ::waitpid(lauf.pid, &lauf.status, 0);
        lauf.beendet = true;
        return -1;
    }
    return WIFEXITED(lauf.status) ? WEXITSTATUS(lauf.status) : -1;
}

// The sockets below the folders (the program's single-instance channel among them; one
// that an ended copy left behind answers nobody).
inline std::vector<fs::path> FindeKanaele(const std::vector<fs::path>& ordner) {
    std::vector<fs::path> kanaele;
    std::error_code fehler;
    for (const fs::path& o : ordner)
        for (auto it = fs::recursive_directory_iterator(o, fehler); !fehler && it != fs::recursive_directory_iterator();
             it.increment(fehler))
            if (it->is_socket(fehler)) kanaele.push_back(it->path());
    return kanaele;
}

// Asks the program through its channel, as `benutzer`, to end as another program of the
// office does ("VarmionClientCommunication"): asked again until its main window stands and it
// ends. Its exit code, -1 when it did not end by this within kGrenze.
inline int BeendeUeberKanal(Lauf& lauf, Benutzer benutzer, const std::vector<fs::path>& kanalOrdner) {
    const auto bis = std::chrono::steady_clock::now() + kGrenze;
    while (Laeuft(lauf) && std::chrono::steady_clock::now() < bis) {
        for (const fs::path& kanal : FindeKanaele(kanalOrdner))
            FuehreAusAls(benutzer, [&] {
                sockaddr_un adresse{};
                adresse.sun_family = AF_UNIX;
                std::strncpy(adresse.sun_path, kanal.c_str(), sizeof adresse.sun_path - 1);
                const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
                if (s < 0 || ::connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) return 1;
                const char zeile[] = "VarmionClientCommunication\n";
                const bool geschrieben = ::write(s, zeile, sizeof zeile - 1) == static_cast<ssize_t>(sizeof zeile - 1);
                ::close(s);
                return geschrieben ? 0 : 1;
            });
        for (int i = 0; i < 50 && Laeuft(lauf); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WarteAufEnde(lauf, std::chrono::seconds(1));
}

}  // namespace alsbenutzer
