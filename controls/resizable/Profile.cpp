/*
 * Implements the profile stores: the base class writes a batch one entry at a time, and
 * MemoryProfile keeps entries in a map keyed by section and entry. IniProfile reads and writes
 * through a CIniFile. Its keep() decides on each write whether the file is flushed. Batch writes
 * run inside one BeginneVorgang/BeendeVorgang bracket.
 */
#include "controls/resizable/Profile.h"

#include "core/db/IniFile.h"
#include "core/db/LeererWert.h"

namespace resizable {

namespace {
constexpr int kUserFileKind = 0;
}

void Profile::writeStrings(const std::u16string& section, const Entries& entries) {
    for (const auto& [entry, value] : entries) writeString(section, entry, value);
}

std::optional<std::u16string> MemoryProfile::readString(const std::u16string& section,
                                                       const std::u16string& entry) {
    // The key is the pair of section and entry, so equal entry names in different sections do not
    // collide.
    const auto it = entries.find({section, entry});
    if (it == entries.end()) return std::nullopt;
    return it->second;
}

void MemoryProfile::writeString(const std::u16string& section, const std::u16string& entry,
                                const std::u16string& value) {
    entries[{section, entry}] = value;
}

IniProfile::IniProfile(const std::u16string& path, bool keep)
    : IniProfile(path, keep ? std::function<bool()>() : [] { return false; }) {}

IniProfile::IniProfile(const std::u16string& path, std::function<bool()> mayWrite)
    : file_(std::make_unique<CIniFile>(kUserFileKind, CIniFile::Art::Profil)), mayWrite_(std::move(mayWrite)) {
    file_->Init(CVRMString(path), false);
}

IniProfile::~IniProfile() = default;

std::optional<std::u16string> IniProfile::readString(const std::u16string& section,
                                                     const std::u16string& entry) {
    CVRMString value;
    // A return of 0 means the entry is absent, which differs from an entry that is present but
    // empty.
    if (file_->GetIniString(CVRMString(section), CVRMString(entry), CVRMString(), value) == 0)
        return std::nullopt;
    // An entry without a value answers an empty text, never the file's mark for it.
    if (value == kValueFoundButEmpty) return std::u16string();
    return std::u16string(value);
}

void IniProfile::writeString(const std::u16string& section, const std::u16string& entry,
                             const std::u16string& value) {
    file_->WriteIniString(CVRMString(section), CVRMString(entry), CVRMString(value), keep());
}

void IniProfile::writeStrings(const std::u16string& section, const Entries& entries) {
    // mayWrite is asked once, so every entry of the batch shares the same flush decision.
    const bool flush = keep();
    file_->BeginneVorgang();
    try {
        for (const auto& [entry, value] : entries)
            file_->WriteIniString(CVRMString(section), CVRMString(entry), CVRMString(value), flush);
    } catch (...) {
        // Any exception closes the bracket with false before it is passed on, so the bracket is
        // never left open.
        file_->BeendeVorgang(false);
        throw;
    }
    file_->BeendeVorgang(true);
}

}  // namespace resizable
