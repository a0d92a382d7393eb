// What the reading and the writing of a database file share: the byte-order mark, the name
// of the copy a doubtful load keeps, and how a section's key gives its name and kind.
#pragma once

#include "core/value/VRMString.h"

namespace inidatei {

constexpr char16_t kByteOrderMark = 0xFEFF;  // written as FF FE
constexpr const char* kDamagedSuffix = ".damaged";

// The section name of a key: without its brackets (a key read without "]" keeps its end).
CVRMString nameOf(const CVRMString& sectionKey);
// The library database keeps these list sections as bare values.
bool isValueOnlySection(const CVRMString& sectionKey);

}  // namespace inidatei
