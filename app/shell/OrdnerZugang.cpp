#include "app/shell/OrdnerZugang.h"

#include <string>
#include <unistd.h>

namespace {

constexpr unsigned kBelegtVon = 7390;     // "The program folder\n%s\nis in use ... (user %s, process %s)..."
constexpr unsigned kBelegt = 7391;        // "The program folder\n%s\nis in use by another copy..."
constexpr unsigned kUngeprueft = 7392;    // "The lock file\n%s\ncannot be opened, ..."
constexpr unsigned kNurLesen = 7393;      // "You cannot write to the program folder\n%s\n..."

}  // namespace

CVRMString PfadText(const std::filesystem::path& pfad) {
    return CVRMString::fromUtf8(pfad.string());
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
            text.Format(kUngeprueft, PfadText(sperrDatei));
            break;
        case SOrdnerZugang::Art::Belegt:
            if (zugang.halter && zugang.halter->pid > 0 && !zugang.halter->benutzer.empty())
                text.Format(kBelegtVon, PfadText(ordner), CVRMString(zugang.halter->benutzer),
                            CVRMString::fromUtf8(std::to_string(zugang.halter->pid)));
            else
                text.Format(kBelegt, PfadText(ordner));
            break;
    }
    return text;
}
