// A module whose loading alone leaves a trace: its constructor writes the file that
// VARM_TEST_KONSTRUKTOR names, as another user's module would run its own code in the
// process that maps it.
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

__attribute__((constructor)) void beimLaden() {
    if (const char* datei = std::getenv("VARM_TEST_KONSTRUKTOR"))
        std::ofstream(datei) << "mapped by uid " << ::geteuid() << '\n';
}

}  // namespace
