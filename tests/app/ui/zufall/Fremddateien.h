#pragma once
// Files the program did not write that a user offers its file choosers: pictures for the
// company logo in the older and newer forms of their format and damaged ones, report
// templates and programs that are none, and copies of the user database from another
// version of the program or damaged, for a restore. What may be read must read as the
// same; what is damaged must be refused in words, never taken in part.
#include <filesystem>
#include <random>
#include <string>

namespace zufall {

// The pictures, templates and programs, laid into `ordner` (the same files every time).
void LegeFremddateien(const std::filesystem::path& ordner);

// Kinds of copies of the user database.
inline constexpr int kDatenbankArten = 9;
// A copy of each user database of `programmOrdner` laid into `ziel` under its own name,
// of the kind `art` (0 .. kDatenbankArten-1); what it is, for the log.
std::string LegeDatenbankAb(const std::filesystem::path& programmOrdner, const std::filesystem::path& ziel, int art,
                            std::mt19937& zufall);

}  // namespace zufall
