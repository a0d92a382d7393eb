#include "platform/modules/FremdesProgramm.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>


namespace platform {

namespace {

// The path of the folder a walk ended in, as the system names the open descriptor: the
// way there with every trusted link already followed.
std::filesystem::path OrdnerPfad(const Deskriptor& ordner) {
    std::error_code fehler;
    const auto pfad = std::filesystem::read_symlink(
        "/proc/self/fd/" + std::to_string(ordner.get()), fehler);
    return fehler ? std::filesystem::path() : pfad;
}

}  // namespace

SProgrammPruefung PruefeProgramm(const std::filesystem::path& programm,
                                 const std::filesystem::path& programmOrdner) {
    SProgrammPruefung pruefung;
    const SWeg weg = GeheZu(programm, SLinkRegel::Fuer(programmOrdner));
    if (weg.fehler == ELOOP && !weg.fremd.link.empty()) {
        pruefung.urteil = CodeUrteil::FremderBesitzer;
        pruefung.besitzer = weg.fremd.besitzer;
        pruefung.link = weg.fremd;
        return pruefung;
    }
    if (weg.fehler != 0 || !weg.ordner.offen()) return pruefung;  // nothing there: Fehlt
    const std::filesystem::path ordnerPfad = OrdnerPfad(weg.ordner);
    if (ordnerPfad.empty()) return pruefung;
    pruefung.pfad = ordnerPfad / weg.name;
    struct stat ordner;
    const std::optional<uid_t> ordnerBesitzer =
        ::stat(programmOrdner.c_str(), &ordner) == 0 ? std::optional<uid_t>(ordner.st_uid) : std::nullopt;
    // Judged where the walk ended, not by walking the path again. Without the program
    // folder only root and the user are trusted.
    CodeDatei datei = CodeDatei::OeffneIn(weg.ordner.get(), weg.name, ordnerBesitzer.value_or(::geteuid()));
    pruefung.urteil = datei.urteil();
    pruefung.besitzer = datei.besitzer();
    pruefung.code = Deskriptor(datei.gibFrei());
    return pruefung;
}

}  // namespace platform
