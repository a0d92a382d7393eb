/*
 * Decides where the program keeps its users' data. The constructor reads the pointer file beside
 * the program through platform::LiesDatei, under the program folder's link rule. It takes the
 * folder named there only when the file belongs to root or to the program folder's owner, is
 * writable by neither group nor others, and holds one absolute path. Without the file the program
 * folder stays and nothing is reported. Every other outcome also keeps the program folder but
 * marks the pointer unusable, which Hinweis turns into a message naming the file and its owner.
 */
#include "app/shell/DatenOrdner.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "platform/files/DateiWeg.h"
#include "platform/ui/SperrHalter.h"

namespace {

// Going through UTF-8 bytes into a u8string makes the path read the text as UTF-8, whatever the
// narrow locale encoding is.
std::filesystem::path alsPfad(const CVRMString& text) {
    const std::string utf8 = text.toUtf8();
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// One absolute path on one line, the line end optional.
std::optional<std::string> OrdnerAus(std::string text) {
    // One "\n" and then one "\r" are dropped, so "/srv/data\r\n" becomes "/srv/data"; a second
    // line left behind is refused below.
    if (text.ends_with('\n')) text.pop_back();
    if (text.ends_with('\r')) text.pop_back();
    // The three-character string puts the NUL into the search set; a plain literal would end
    // before it.
    if (text.empty() || text.front() != '/' || text.find_first_of(std::string("\n\r\0", 3)) != std::string::npos)
        return std::nullopt;
    // "/srv/data" becomes "/srv/data/", with the same closing separator the program folder has.
    if (!text.ends_with('/')) text += '/';
    return text;
}

}  // namespace

CDatenOrdner::CDatenOrdner(const CVRMString& programmOrdner)
    : m_ordner(programmOrdner), m_verweis(programmOrdner + kVerweisName) {
    const std::filesystem::path ordner = alsPfad(programmOrdner.empty() ? CVRMString(u".") : programmOrdner);
    const std::filesystem::path verweis = alsPfad(m_verweis);
    std::string bytes;
    platform::SFremderLink fremd;
    struct stat info {};
    const int fehler = platform::LiesDatei(verweis, platform::SLinkRegel::Fuer(ordner), bytes, &fremd, nullptr, &info);
    // No pointer file: the program folder stays and the pointer counts as usable.
    if (fehler == ENOENT) return;
    struct stat ordnerInfo {};
    const bool ordnerGelesen = ::stat(ordner.c_str(), &ordnerInfo) == 0;
    // Every return from here on leaves the pointer unusable; only the full check at the end clears
    // it.
    m_unbrauchbar = true;
    if (fehler != 0) {
        struct stat da {};
        // The owner named is that of a refused link when one was reported, else the owner of the
        // entry itself as lstat sees it without following it, else 0.
        m_besitzer = !fremd.link.empty() ? fremd.besitzer
                     : ::lstat(verweis.c_str(), &da) == 0 ? da.st_uid
                                                          : 0;
        return;
    }
    m_besitzer = info.st_uid;
    // It says where every member's files go: only whoever laid the program out may say so.
    const bool vomEinrichter = info.st_uid == 0 || (ordnerGelesen && info.st_uid == ordnerInfo.st_uid);
    const auto daten = OrdnerAus(bytes);
    // A file that group or others may write is refused even when its owner is the right one.
    if (!vomEinrichter || (info.st_mode & (S_IWGRP | S_IWOTH)) || !daten) return;
    m_unbrauchbar = false;
    m_ordner = CVRMString::fromUtf8(*daten);
}

CVRMString CDatenOrdner::Hinweis() const {
    // Empty while the pointer is usable.
    if (!m_unbrauchbar) return {};
    CVRMString text;
    text.Format(kTextUnbrauchbarerVerweis, m_verweis, CVRMString(ui::BenutzerName(m_besitzer)));
    return text;
}
