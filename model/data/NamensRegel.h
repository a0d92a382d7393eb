#pragma once
// What a new name of a record or location may be. Names become section names, keys and
// list entries of the user database, where every record, list and option shares one file
// and location values share one section under keys made of the location's name and a
// suffix. A name that could reach into another record, list or option is refused; the
// name prompt cleans the characters that would break a line while they are typed.
#include <string_view>

#include "core/db/Lists.h"
#include "core/value/VRMString.h"

// Whether the character at `i` of `text` may not stand in a name (the prompt puts "_" in
// its place): "=" (splits key and value), ":", "\\", a "[" or ";" before which stands
// nothing but blanks (a section line, a comment line), control characters (a line break),
// and a "#" behind a "§". Names travel to the run-time libraries in token lists whose
// separator is "§#§": a name holding it, or ending in "§#", would be split into other
// tokens there; without "§#" no name can be. "/" is not among them: heat pumps keep it in
// type names.
bool IstVerbotenesNamensZeichen(std::u16string_view text, std::size_t i);
bool IstSteuerzeichen(char16_t c);
// Whether `name` holds "§#": a name that older versions let through, which a token list
// would not carry whole.
bool HaeltTrennerAnfang(std::u16string_view name);

// Whether `name` may become a new entry of `liste` without touching anything else of the
// databases: no forbidden character, not the name of a section the databases keep for
// themselves (lists, options, location values), and for locations no key of the new
// location's values already present in the location section nor shared with another
// location of the list. Whether the name is already in a list is the caller's test.
bool IstNameZulaessig(TKelvoListID liste, const CVRMString& name);
