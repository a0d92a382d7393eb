#include "platform/modules/FremdesProgramm.h"

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

SProgrammPruefung PruefeProgramm(const std::filesystem::path& programm,
                                 const std::filesystem::path& programmOrdner) {
    SProgrammPruefung pruefung;
    SFremderLink fremd;
    pruefung.pfad = OhneFremdeLinksImWeg(programm, programmOrdner, fremd);
    if (pruefung.pfad.empty()) {
        pruefung.urteil = CodeUrteil::FremderBesitzer;
        pruefung.besitzer = fremd.besitzer;
        pruefung.link = fremd;
        return pruefung;
    }
    struct stat ordner;
    const std::optional<uid_t> ordnerBesitzer =
        ::stat(programmOrdner.c_str(), &ordner) == 0 ? std::optional<uid_t>(ordner.st_uid) : std::nullopt;
    // Without the program folder only root and the user are trusted.
    const CodeDatei datei = CodeDatei::Oeffne(pruefung.pfad, ordnerBesitzer.value_or(::geteuid()));
    pruefung.urteil = datei.urteil();
    pruefung.besitzer = datei.besitzer();
    return pruefung;
}

}  // namespace platform
