#pragma once
// A profile without a file, for a run whose profile file cannot be read: what the windows
// and the recent list write stays for the run.
#include <map>
#include <utility>

#include "controls/resizable/Profile.h"

class CSpeicherProfil : public resizable::Profile {
  public:
    std::optional<std::u16string> readString(const std::u16string& section,
                                             const std::u16string& entry) override {
        const auto it = m_eintraege.find({section, entry});
        if (it == m_eintraege.end()) return std::nullopt;
        return it->second;
    }
    void writeString(const std::u16string& section, const std::u16string& entry,
                     const std::u16string& value) override {
        m_eintraege[{section, entry}] = value;
    }

  private:
    std::map<std::pair<std::u16string, std::u16string>, std::u16string> m_eintraege;
};
