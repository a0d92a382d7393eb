#pragma once
// A file the program runs as code: a module it maps, an outside program it starts. In a
// program folder that a group shares, any member may rename a module aside and put his own
// in its place, or rewrite one the group may write; whatever the program then ran would
// run as the user who started it. So code is taken only from a regular file owned by
// root, by the user or by the owner of the program folder (who set it up), that nobody
// else may write. The file is opened once, without following a link and without waiting
// (a FIFO in its place does not stop the program), and judged by the descriptor: the
// module is then mapped through that very descriptor, so that what was judged is what runs.
//
//   platform::CodeDatei modul = platform::CodeDatei::Oeffne(ordner / "Varmsun.so");
//   if (modul.urteil() == platform::CodeUrteil::Gut) dlopen(modul.pfadDesDeskriptors().c_str(), ...);
//   else ... modul.besitzer() ...  // who put it there, for the box
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

enum class CodeUrteil {
    Gut,                // may run
    Fehlt,              // nothing there, or it cannot be opened
    KeineDatei,         // a link, a FIFO, a folder: nothing to run
    FremderBesitzer,    // another user's file
    FremdBeschreibbar,  // others than its owner may change it
};

class CodeDatei {
  public:
    // `datei` opened in its folder. `programmOrdnerBesitzer`: the owner of the program
    // folder; by default the owner of the folder `datei` lies in.
    static CodeDatei Oeffne(const std::filesystem::path& datei,
                            std::optional<uid_t> programmOrdnerBesitzer = std::nullopt);
    // The name `name` in the open folder `ordnerFd`, as a walk of descriptors reached it.
    static CodeDatei OeffneIn(int ordnerFd, const std::string& name,
                              std::optional<uid_t> programmOrdnerBesitzer = std::nullopt);
    CodeDatei(CodeDatei&& other) noexcept;
    CodeDatei& operator=(CodeDatei&&) = delete;
    CodeDatei(const CodeDatei&) = delete;
    ~CodeDatei();

    CodeUrteil urteil() const { return urteil_; }
    // The owner of what lies there (when something does).
    unsigned besitzer() const { return besitzer_; }
    // The open file (read-only, closed on exec); -1 unless Gut.
    int fd() const { return fd_; }
    // The name by which the open file is reached again without walking its path.
    std::filesystem::path pfadDesDeskriptors() const;
    // Hands the open file over (for a start from this very descriptor); -1 unless Gut.
    int gibFrei() { return std::exchange(fd_, -1); }

  private:
    CodeDatei() = default;
    int fd_ = -1;
    CodeUrteil urteil_ = CodeUrteil::Fehlt;
    unsigned besitzer_ = 0;
};

// The judgement of a file that `info` describes, for the program folder owned by
// `programmOrdnerBesitzer`. A file the group may write counts as one nobody else may
// change only when every member of the group is root, the user or that owner (a user's
// own group, as a developer's build makes it).
CodeUrteil UrteilUeber(const struct stat& info, uid_t programmOrdnerBesitzer);

// Whether every member of the group `gid` (named in it or having it as the first group)
// is root, the user or `programmOrdnerBesitzer`; false for a group the system does not know.
bool NurVertrauteInGruppe(gid_t gid, uid_t programmOrdnerBesitzer);

// Whether what is open as `fd` (described by `info`) belongs to root, the user or
// `programmOrdnerBesitzer` and nobody else may change it, by its mode or an access list:
// the same rule as for code, for a folder as well as a file.
bool NurVertrauteAendern(int fd, const struct stat& info, uid_t programmOrdnerBesitzer);

}  // namespace platform
