#include "core/text/Zitat.h"

namespace vrmcore {

CVRMString Zitat(std::u16string_view text) {
    if (text.size() <= kZitatZeichen) return CVRMString(text);
    size_t ende = kZitatZeichen;
    // A sign of two units is quoted whole or not at all.
    if (text[ende - 1] >= 0xD800 && text[ende - 1] <= 0xDBFF) --ende;
    CVRMString zitat(text.substr(0, ende));
    zitat += u"\u2026";
    return zitat;
}

}  // namespace vrmcore
