#pragma once
// A process of another user at a local socket, as any user of the machine may start one:
// forked from the test, which runs as root, it reports itself to its peers as that user
// (its effective user), while it reaches files as root (its file-system user), so that it
// may bind or connect wherever the test puts it. Only system calls run in the child.
//
//   fremderprozess::Lauscher bert(pfad, 61002);   // answers every line with "activated"
//   bool aktiviert = fremderprozess::RufeAn(pfad, 61002, "activate\n", [] { pump(); });
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

namespace fremderprozess {

// In the child: the user `uid` towards peers, root towards files.
inline bool WerdeFremd(uid_t uid) {
    if (::setresgid(uid, uid, 0) != 0 || ::setresuid(uid, uid, 0) != 0) return false;
    ::setfsuid(0);
    ::setfsgid(0);
    return true;
}

inline bool Adresse(const std::string& pfad, sockaddr_un& adresse) {
    adresse = {};
    adresse.sun_family = AF_UNIX;
    if (pfad.size() >= sizeof adresse.sun_path) return false;
    std::memcpy(adresse.sun_path, pfad.c_str(), pfad.size() + 1);
    return true;
}

// Listens at `pfad` and answers every line with "activated", until it goes.
class Lauscher {
  public:
    Lauscher(const std::string& pfad, uid_t uid) {
        sockaddr_un adresse;
        int bereit[2];
        if (!Adresse(pfad, adresse) || ::pipe2(bereit, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(bereit[0]);
            const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (s < 0 || !WerdeFremd(uid) || ::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
                ::listen(s, 8) != 0)
                ::_exit(2);
            (void)!::write(bereit[1], "x", 1);
            ::close(bereit[1]);
            for (;;) {
                const int c = ::accept4(s, nullptr, nullptr, SOCK_CLOEXEC);
                if (c < 0) continue;
                char puffer[256];
                pollfd warte{c, POLLIN, 0};
                while (::poll(&warte, 1, 2000) > 0) {
                    const ssize_t n = ::read(c, puffer, sizeof puffer);
                    if (n <= 0) break;
                    if (std::memchr(puffer, '\n', static_cast<size_t>(n)))
                        (void)!::write(c, "activated\n", 10);
                }
                ::close(c);
            }
        }
        ::close(bereit[1]);
        char x = 0;
        bereit_ = pid_ > 0 && ::read(bereit[0], &x, 1) == 1;
        ::close(bereit[0]);
    }
    ~Lauscher() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Lauscher(const Lauscher&) = delete;
    Lauscher& operator=(const Lauscher&) = delete;
    // Whether it listens.
    bool bereit() const { return bereit_; }

  private:
    pid_t pid_ = -1;
    bool bereit_ = false;
};

// Connects to `pfad` as `uid` and sends `zeilen`: whether "activated" came back within two
// seconds. `pumpe` runs meanwhile, so that a listener in the test's own process answers.
inline bool RufeAn(const std::string& pfad, uid_t uid, const std::string& zeilen, const std::function<void()>& pumpe) {
    sockaddr_un adresse;
    if (!Adresse(pfad, adresse)) return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (s < 0 || !WerdeFremd(uid) || ::connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0)
            ::_exit(2);
        (void)!::write(s, zeilen.data(), zeilen.size());
        char puffer[64] = {};
        size_t gelesen = 0;
        pollfd warte{s, POLLIN, 0};
        while (gelesen < sizeof puffer - 1 && ::poll(&warte, 1, 2000) > 0) {
            const ssize_t n = ::read(s, puffer + gelesen, sizeof puffer - 1 - gelesen);
            if (n <= 0) break;
            gelesen += static_cast<size_t>(n);
            if (std::strstr(puffer, "activated\n")) ::_exit(0);
        }
        ::_exit(1);
    }
    if (pid < 0) return false;
    int status = 0;
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > bis) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return false;
        }
        pumpe();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace fremderprozess
