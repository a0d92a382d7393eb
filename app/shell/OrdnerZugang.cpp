#include "app/shell/OrdnerZugang.h"

#include <cerrno>
#include <string>
#include <unistd.h>

#include "core/db/FileWrite.h"

namespace {

constexpr unsigned kBelegtVon = 7390;     // "The program folder\n%s\nis in use ... (user %s, process %s)..."
constexpr unsigned kBelegt = 7391;        // "The program folder\n%s\nis in use by another copy..."
constexpr unsigned kUngeprueft = 7392;    // "The lock file\n%s\ncannot be opened, ... let every user ... read"
constexpr unsigned kNurLesen = 7393;      // "You cannot write to the program folder\n%s\n..."
constexpr unsigned kKeineSperrDatei = 7395;  // "The lock file\n%s\nis not a plain file: ... user %s ..."
constexpr unsigned kPlatteVoll = 7396;       // "The lock file\n%s\ncannot be made: %s. ... room on the disk"
constexpr unsigned kNichtOffen = 7397;       // "The lock file\n%s\ncannot be opened: %s. ..."
constexpr unsigned kAntwortetNicht = 7398;   // "Varmion is already running for you (process %s) ..."

CVRMString Zahl(long zahl) {
    return CVRMString::fromUtf8(std::to_string(zahl));
}

}  // namespace

CVRMString PfadText(const std::filesystem::path& pfad) {
    return CVRMString::fromUtf8(pfad.string());
}

CVRMString GrundText(int fehler) {
    return CVRMString::fromUtf8(vrmdb::Reason(fehler));
}

bool PlatteVoll(int fehler) {
    return fehler == ENOSPC || fehler == EDQUOT;
}

bool KeinRecht(int fehler) {
    return fehler == EACCES || fehler == EPERM;
}

CVRMString BesitzerText(const std::optional<unsigned>& besitzer) {
    return besitzer ? CVRMString(ui::BenutzerName(*besitzer)) : CVRMString(u"?");
}

bool OrdnerBeschreibbar(const std::filesystem::path& ordner) {
    return ::access(ordner.c_str(), W_OK | X_OK) == 0;
}

CVRMString OrdnerZugangText(const SOrdnerZugang& zugang, const std::filesystem::path& ordner,
                            const std::filesystem::path& sperrDatei) {
    CVRMString text;
    switch (zugang.art) {
        case SOrdnerZugang::Art::Eigen:
            break;
        case SOrdnerZugang::Art::NurLesen:
            text.Format(kNurLesen, PfadText(ordner));
            break;
        case SOrdnerZugang::Art::Ungeprueft:
            if (KeinRecht(zugang.fehler) || zugang.fehler == 0)
                text.Format(kUngeprueft, PfadText(sperrDatei));
            else
                text.Format(PlatteVoll(zugang.fehler) ? kPlatteVoll : kNichtOffen, PfadText(sperrDatei),
                            GrundText(zugang.fehler));
            break;
        case SOrdnerZugang::Art::KeineSperrDatei:
            text.Format(kKeineSperrDatei, PfadText(sperrDatei), BesitzerText(zugang.besitzer),
                        BesitzerText(zugang.besitzer));
            break;
        case SOrdnerZugang::Art::Belegt:
            // A copy of this user's own that holds the folder and does not answer is stopped
            // or hangs: it cannot be brought to the front.
            if (zugang.halter && zugang.halter->pid > 0 && zugang.halter->uid &&
                *zugang.halter->uid == ::getuid())
                text.Format(kAntwortetNicht, Zahl(zugang.halter->pid), PfadText(ordner));
            else if (zugang.halter && zugang.halter->pid > 0 && !zugang.halter->benutzer.empty())
                text.Format(kBelegtVon, PfadText(ordner), CVRMString(zugang.halter->benutzer),
                            Zahl(zugang.halter->pid));
            else
                text.Format(kBelegt, PfadText(ordner));
            break;
    }
    return text;
}
