#pragma once
// Where windows keep their placement: the application profile, read and written by
// section and entry. The application object brings its own; `IniProfile` keeps the entries
// in a profile file of the program's database format.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CIniFile;

namespace resizable {

class Profile {
  public:
    virtual ~Profile() = default;
    // Nothing when the entry does not exist.
    virtual std::optional<std::u16string> readString(const std::u16string& section,
                                                     const std::u16string& entry) = 0;
    virtual void writeString(const std::u16string& section, const std::u16string& entry,
                             const std::u16string& value) = 0;
    // Entries of one section written together: a profile kept in a file holds all of
    // them new or all old. Here one by one.
    using Entries = std::vector<std::pair<std::u16string, std::u16string>>;
    virtual void writeStrings(const std::u16string& section, const Entries& entries);
};

// A profile held in memory: for a run whose profile file cannot be read, what the windows
// and the recent list write stays for the run.
class MemoryProfile : public Profile {
  public:
    std::map<std::pair<std::u16string, std::u16string>, std::u16string> entries;

    std::optional<std::u16string> readString(const std::u16string& section,
                                             const std::u16string& entry) override;
    void writeString(const std::u16string& section, const std::u16string& entry,
                     const std::u16string& value) override;
};

// A profile file; a missing file is created by the first write. Every write is flushed,
// the file replaced as a whole. A profile that must not write its file (`keep` false), or
// may not at the moment of a write (`mayWrite` answers false: the program no longer holds
// the folder the file lies in), reads it and keeps what is written for the run.
class IniProfile : public Profile {
  public:
    explicit IniProfile(const std::u16string& path, bool keep = true);
    IniProfile(const std::u16string& path, std::function<bool()> mayWrite);
    ~IniProfile() override;
    std::optional<std::u16string> readString(const std::u16string& section,
                                             const std::u16string& entry) override;
    void writeString(const std::u16string& section, const std::u16string& entry,
                     const std::u16string& value) override;
    // One flush for all the entries; a failed one takes them all back and is reported.
    void writeStrings(const std::u16string& section, const Entries& entries) override;

  private:
    bool keep() const { return !mayWrite_ || mayWrite_(); }

    std::unique_ptr<CIniFile> file_;
    std::function<bool()> mayWrite_;  // none: always
};

}  // namespace resizable
