#pragma once
// The name by which a box names a user or a group: the system's name of the account or
// the group, else its id as digits.
#include <string>

namespace platform {

std::u16string BenutzerName(unsigned uid);
std::u16string GruppenName(unsigned gid);

}  // namespace platform
