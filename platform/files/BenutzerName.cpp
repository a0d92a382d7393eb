/*
 * Turns a numeric user or group id into the name the system's account database gives it, for
 * messages about who owns a folder. A lookup that fails, finds nothing or gives an empty name
 * yields the id as decimal digits, e.g. "1000".
 */
#include "platform/files/BenutzerName.h"

#include <grp.h>
#include <pwd.h>

#include <vector>

#include "platform/text/Text.h"

namespace platform {

std::u16string BenutzerName(unsigned uid) {
    struct passwd eintrag;
    struct passwd* gefunden = nullptr;
    // A fixed 16 KiB buffer; a record too long for it counts as not found and gives the digits.
    std::vector<char> puffer(16384);
    if (::getpwuid_r(uid, &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden &&
        gefunden->pw_name && *gefunden->pw_name)
        return fromUtf8(gefunden->pw_name);
    return fromUtf8(std::to_string(uid));
}

std::u16string GruppenName(unsigned gid) {
    struct group eintrag;
    struct group* gefunden = nullptr;
    // Group records can list many members, so the buffer is 64 KiB.
    std::vector<char> puffer(1 << 16);
    if (::getgrgid_r(gid, &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden &&
        gefunden->gr_name && *gefunden->gr_name)
        return fromUtf8(gefunden->gr_name);
    return fromUtf8(std::to_string(gid));
}

}  // namespace platform
