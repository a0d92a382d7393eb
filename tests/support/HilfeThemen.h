#pragma once
// The help topics the program's windows open, read from its sources: the lowercase string
// literals of each statement that names a help topic (the help call, a topic constant or
// accessor, and the constructors of the page, option and dialog bases that take one).
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace testsupport {

// Each topic with the file of its first use, relative to the tree.
using HilfeThemen = std::map<std::string, std::string>;

// The topics of one source text.
std::set<std::string> HilfeThemenDerQuelle(const std::string& quelle);
// The topics of every program source below `wurzel`.
HilfeThemen HilfeThemenDesCodes(const std::filesystem::path& wurzel);

}  // namespace testsupport
