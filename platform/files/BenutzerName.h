#pragma once
// The name by which a box names a user: the system's name of the account, else its id as
// digits.
#include <string>

namespace platform {

std::u16string BenutzerName(unsigned uid);

}  // namespace platform
