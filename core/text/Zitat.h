#pragma once
// A stored text as a box quotes it. A value, key or name that a damaged line made long (a
// file shifted by one byte, two lines run into one) would fill the screen: the box shows its
// beginning, enough to find it in the file, and marks that more follows.
#include <string_view>

#include "core/value/VRMString.h"

namespace vrmcore {

// Signs quoted of a stored text at most.
inline constexpr size_t kZitatZeichen = 80;

// The text itself up to kZitatZeichen signs, else its beginning and "…".
CVRMString Zitat(std::u16string_view text);

}  // namespace vrmcore
