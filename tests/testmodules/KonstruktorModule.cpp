// A module whose loading alone leaves a trace: its constructor adds a line to the file that
// VARM_TEST_KONSTRUKTOR names, saying who mapped it and from where, as another user's
// module would run its own code in the process that maps it.
#include <dlfcn.h>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

__attribute__((constructor)) void beimLaden() {
    const char* datei = std::getenv("VARM_TEST_KONSTRUKTOR");
    if (!datei) return;
    Dl_info info{};
    const bool wo = ::dladdr(reinterpret_cast<void*>(&beimLaden), &info) != 0 && info.dli_fname;
    std::ofstream(datei, std::ios::app) << "mapped by uid " << ::geteuid() << ": " << (wo ? info.dli_fname : "?")
                                        << '\n';
}

}  // namespace
