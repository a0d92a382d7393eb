// The random user's answers to the file and folder choosers: a new file or an existing one
// of its folder, one the program did not write (another version's, a damaged one: see
// Fremddateien.h), one that is not there, or Cancel.
#include <QScopeGuard>
#include <algorithm>
#include <system_error>
#include <utility>

#include "tests/app/ui/zufall/Fremddateien.h"
#include "tests/app/ui/zufall/ZufallsNutzer.h"
#include "tests/app/ui/zufall/ZufallsNutzerNamen.h"

namespace zufall {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> DateienIn(const fs::path& ordner) {
    std::vector<fs::path> dateien;
    std::error_code fehler;
    for (const auto& eintrag : fs::directory_iterator(ordner, fehler))
        if (eintrag.is_regular_file(fehler)) dateien.push_back(eintrag.path());
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

}  // namespace

std::optional<std::u16string> CZufallsNutzer::file(const ui::FileDialogRequest& request) {
    std::optional<std::u16string> antwort;
    const int art = Zahl(10);
    if (art < 3) {
    } else if (request.save || art < 5) {
        const std::u16string endung = request.defaultExt.empty() ? u"txt" : request.defaultExt;
        antwort = (m_ordner / ("datei" + std::to_string(Zahl(4)))).u16string() + u"." + endung;
    } else {
        // What the program wrote there itself, or a file of another program or version.
        const std::vector<fs::path> eigene = DateienIn(m_ordner), fremde = DateienIn(m_ordner / "fremd");
        const std::vector<fs::path>& dateien = art < 7 || eigene.empty() ? fremde : eigene;
        antwort = dateien.empty() || art == 9 ? (m_ordner / "fehlt.dat").u16string()
                                              : dateien[static_cast<std::size_t>(Zahl(static_cast<int>(dateien.size())))].u16string();
    }
    Notiere("file chooser \"" + utf8(request.title) + "\" -> " + (antwort ? utf8(*antwort) : "cancel"));
    return antwort;
}

std::optional<std::u16string> CZufallsNutzer::folder(std::u16string_view title, std::u16string_view) {
    std::optional<std::u16string> antwort;
    std::string was;
    switch (Zahl(6)) {
        case 0: break;
        case 1: antwort = m_ordner.u16string(); break;
        case 2: {
            const fs::path sicherung = m_ordner / "sicherung";
            fs::create_directories(sicherung);
            antwort = sicherung.u16string();
            break;
        }
        case 3: antwort = (m_ordner / "gibtesnicht").u16string(); break;
        default: {
            // A folder that holds a copy of the user database the program did not write as
            // it stands: from another version, or damaged.
            const int art = Zahl(kDatenbankArten);
            const fs::path kopie = m_ordner / ("datenbank" + std::to_string(art));
            // The copy is this user's own doing, no write of the program's: the disk takes it.
            const double stoerung = std::exchange(m_stoerChance, 0.0);
            const auto wieder = qScopeGuard([&] { m_stoerChance = stoerung; });
            was = " (" + LegeDatenbankAb(m_programmOrdner, kopie, art, m_zufall) + ")";
            antwort = kopie.u16string();
            break;
        }
    }
    Notiere("folder chooser \"" + utf8(title) + "\" -> " + (antwort ? utf8(*antwort) : "cancel") + was);
    return antwort;
}

}  // namespace zufall
