#include "tests/app/ui/zufall/Absturz.h"

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>

namespace zufall {

namespace {

constexpr int kSignale[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// About the last forty lines of the log; what went before is in the replay.
constexpr std::size_t kPuffer = 6000;

// Only what a signal handler may touch: plain memory written by the program's thread alone.
char g_puffer[kPuffer];
std::size_t g_stelle = 0;
bool g_voll = false;
char g_kopf[96];
std::size_t g_kopfLaenge = 0;
volatile std::sig_atomic_t g_aktiv = 0;
std::array<struct sigaction, std::size(kSignale)> g_vorher{};

void Schreibe(const char* text, std::size_t laenge) {
    while (laenge > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, laenge);
        if (n <= 0) return;
        text += n;
        laenge -= static_cast<std::size_t>(n);
    }
}

void BeimAbsturz(int signal) {
    if (g_aktiv) {
        g_aktiv = 0;
        Schreibe(g_kopf, g_kopfLaenge);
        if (g_voll) Schreibe(g_puffer + g_stelle, kPuffer - g_stelle);
        Schreibe(g_puffer, g_stelle);
        // Where it crashed, as addresses in their files (addr2line -f -C -e <file> <offset>
        // names them); the frames are taken without allocating.
        static const char kStapel[] = "\nwhere (innermost first):\n";
        Schreibe(kStapel, sizeof kStapel - 1);
        void* rahmen[64];
        ::backtrace_symbols_fd(rahmen, ::backtrace(rahmen, 64), STDERR_FILENO);
        Schreibe("\n", 1);
    }
    // The handler before takes over: a fault returns to its instruction and meets it there
    // with its context intact, abort() raises again.
    for (std::size_t i = 0; i < std::size(kSignale); ++i)
        if (kSignale[i] == signal) ::sigaction(signal, &g_vorher[i], nullptr);
}

}  // namespace

CAbsturzNotiz::CAbsturzNotiz(unsigned samen) {
    g_stelle = 0;
    g_voll = false;
    const int n = std::snprintf(g_kopf, sizeof g_kopf, "\nseed %u crashed; its last actions:\n", samen);
    g_kopfLaenge = n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), sizeof g_kopf - 1) : 0;
    struct sigaction neu {};
    neu.sa_handler = &BeimAbsturz;
    sigemptyset(&neu.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignale); ++i) ::sigaction(kSignale[i], &neu, &g_vorher[i]);
    // The first backtrace loads what it needs, which allocates: here, not in the handler.
    void* rahmen[1];
    ::backtrace(rahmen, 1);
    g_aktiv = 1;
}

CAbsturzNotiz::~CAbsturzNotiz() {
    g_aktiv = 0;
    for (std::size_t i = 0; i < std::size(kSignale); ++i) ::sigaction(kSignale[i], &g_vorher[i], nullptr);
}

void MerkeFuerAbsturz(std::string_view zeile) {
    if (!g_aktiv) return;
    const auto nimm = [](const char* text, std::size_t laenge) {
        for (std::size_t i = 0; i < laenge; ++i) {
            g_puffer[g_stelle++] = text[i];
            if (g_stelle == kPuffer) {
                g_stelle = 0;
                g_voll = true;
            }
        }
    };
    nimm(zeile.data(), zeile.size());
    nimm("\n", 1);
}

}  // namespace zufall
