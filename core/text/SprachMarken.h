#pragma once
// The markers the program writes into a record where it names no record of a list:
// "<without location>" (textid::kOhneOrt) and "<calculated from climate>"
// (textid::kAusKlimaBerechnet). A file keeps the form of the language it was written in;
// each shipped language's form is that marker, read in any language. The program still
// writes the form of the language it runs in, which earlier versions of that language read.
#include <string_view>

#include "core/value/VRMString.h"

namespace sprachmarke {

// Whether `text` is the marker `textId` in the loaded language table or in a shipped
// language; with `ohneFall`, as KVScompareNoCase compares.
bool Ist(unsigned textId, std::u16string_view text, bool ohneFall = false);
// The loaded language's form of the marker that `text` is in a shipped language; `text`
// as it is when it is no marker, or the table lacks the marker.
CVRMString InDieserSprache(const CVRMString& text);

}  // namespace sprachmarke
