#pragma once
// The records of a user database judged by their kinds, once it and the library are loaded:
// what its lines still hold but its records have lost is damage, told with the load's own
// box: a list or link naming a record the file lacks (cut at a line end), a project no list
// names, a key no record of its kind has (misspelt).
#include <vector>

#include "core/db/IniFile.h"
#include "core/value/VRMString.h"

namespace datenbankaufbau {

// `eigene`: the sections the program keeps beside the records and lists (its user data).
CIniFile::AufbauBefund Pruefe(const CIniFile& datei, const CIniFile& bibo,
                              const std::vector<CVRMString>& eigene);

// Registers the judgement with the database layer, for every later load.
void Registriere(std::vector<CVRMString> eigene);

}  // namespace datenbankaufbau
