/*
 * Finds out whether a folder, or any folder above it, can be changed by someone other than root
 * and the running user, and turns the answer into a two-language message. FremdAenderbar walks
 * from the folder towards the root of the file system and stops at the first folder Urteil finds
 * fault with, returning that folder, who may change it and the user or group id to name.
 * CodeOrdnerText then names that user or group with the system's names and says what must be done
 * before the program starts from that folder.
 */
#include "platform/files/CodeOrdner.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <vector>

#include "platform/files/BenutzerName.h"
#include "platform/text/Text.h"
#include "platform/modules/CodeDatei.h"

namespace platform {

namespace {

// Judged as a file of root's program folder would be: the same owners and the same group
// rule (a group whose members are all trusted, as a user's own group, may write).
std::optional<SFremderCodeOrdner::Wer> Urteil(const std::filesystem::path& ordner, bool darueber) {
    struct stat info;
    // A folder whose data cannot be read counts as owned by someone else, so nothing unknown is
    // accepted.
    if (::lstat(ordner.c_str(), &info) != 0) return SFremderCodeOrdner::Wer::Besitzer;
    // Only folders above the program folder get this test: with the sticky bit, as on /tmp, others
    // may add entries but not rename or delete the folder's own, so only its owner matters.
    if (darueber && (info.st_mode & S_ISVTX) && (info.st_mode & (S_IWGRP | S_IWOTH)))
        return info.st_uid == 0 || info.st_uid == ::geteuid() ? std::nullopt
                                                               : std::optional(SFremderCodeOrdner::Wer::Besitzer);
    struct stat alsDatei = info;
    // The folder's mode bits are kept but its type is set to a regular file, so UrteilUeber judges
    // its owner and write bits by the rules for program files.
    alsDatei.st_mode = (info.st_mode & ~S_IFMT) | S_IFREG;
    switch (UrteilUeber(alsDatei, 0)) {
        case CodeUrteil::Gut:
            break;
        case CodeUrteil::FremdBeschreibbar:
            // Write access for others names every user; otherwise it was the group bit that was
            // refused.
            return (info.st_mode & S_IWOTH) ? SFremderCodeOrdner::Wer::Alle : SFremderCodeOrdner::Wer::Gruppe;
        default:
            return SFremderCodeOrdner::Wer::Besitzer;
    }
    // With an access list the group bits only bound what named users and groups may do.
    if ((info.st_mode & S_IWGRP) && ::getxattr(ordner.c_str(), "system.posix_acl_access", nullptr, 0) >= 0)
        return SFremderCodeOrdner::Wer::Gruppe;
    return std::nullopt;
}

std::string GruppenName(unsigned gid) {
    struct group eintrag;
    struct group* gruppe = nullptr;
    std::vector<char> puffer(1 << 16);
    // Falls back to the id as digits when the group is not found.
    if (::getgrgid_r(gid, &eintrag, puffer.data(), puffer.size(), &gruppe) == 0 && gruppe) return gruppe->gr_name;
    return std::to_string(gid);
}

}  // namespace

std::optional<SFremderCodeOrdner> FremdAenderbar(const std::filesystem::path& ordner) {
    bool darueber = false;
    for (std::filesystem::path p = ordner;; p = p.parent_path()) {
        if (const auto wer = Urteil(p, darueber)) {
            struct stat info {};
            ::lstat(p.c_str(), &info);
            // The id is the group's for Gruppe and the owner's otherwise; for Alle it is not used
            // in the text.
            return SFremderCodeOrdner{p, *wer, *wer == SFremderCodeOrdner::Wer::Gruppe ? info.st_gid : info.st_uid};
        }
        // At the root, whose parent is itself, or at the empty parent of a relative path, the walk
        // ends with no objection.
        if (p == p.parent_path() || p.empty()) return std::nullopt;
        darueber = true;
    }
}

std::string CodeOrdnerText(const std::filesystem::path& programmOrdner, const SFremderCodeOrdner& fremd) {
    const std::string ordner = fremd.ordner.string(), programm = programmOrdner.string();
    std::string wer, werDe;
    switch (fremd.wer) {
        case SFremderCodeOrdner::Wer::Besitzer: {
            const std::string name = toUtf8(BenutzerName(fremd.id));
            wer = "the folder " + ordner + " belongs to user " + name;
            werDe = "der Ordner " + ordner + " gehört Benutzer " + name;
            break;
        }
        case SFremderCodeOrdner::Wer::Gruppe:
            wer = "the folder " + ordner + " may be changed by the members of group " + GruppenName(fremd.id);
            werDe = "den Ordner " + ordner + " dürfen die Mitglieder der Gruppe " + GruppenName(fremd.id) + " ändern";
            break;
        case SFremderCodeOrdner::Wer::Alle:
            wer = "the folder " + ordner + " may be changed by every user";
            werDe = "den Ordner " + ordner + " darf jeder Benutzer ändern";
            break;
    }
    // The English text comes first, then the German one, each ending in a line break.
    return "Varmion does not start from " + programm + ": " + wer +
           ", and the system and the toolkit load code from the program's folder before Varmion can check it.\n"
           "Ask whoever looks after the program to lay it out where only root may change it "
           "(scripts/lay-out-program with a group and a data folder).\n"
           "Varmion startet nicht aus " + programm + ": " + werDe +
           ", und System und Toolkit laden Code aus dem Ordner des Programms, bevor Varmion ihn prüfen kann.\n"
           "Bitten Sie, wer das Programm betreut, es dort einzurichten, wo nur root es ändern darf "
           "(scripts/lay-out-program mit einer Gruppe und einem Datenordner).\n";
}

}  // namespace platform
