#pragma once
// Whether this copy may write the files of its program folder at this moment, asked
// before every write of the user database (and of the profile, and before a copy is kept
// or a leftover removed there): a folder the user cannot write is said to be read-only,
// and so is one whose lock file is no plain file; a folder whose lock this copy holds is
// written only while the folder is where it was and the lock file is still the one it
// locked (taken again where it was removed or replaced by a plain file and nobody else
// holds it). A refusal is the text the user reads, naming its cause, and nothing is
// written.
#include <filesystem>
#include <memory>

#include "app/shell/OrdnerZugang.h"
#include "core/db/IniFile.h"
#include "core/value/VRMString.h"

namespace ui {
class SingleInstance;
}

class COrdnerSchreibFreigabe {
  public:
    // Answers every write of the user database from now on, until it is destroyed.
    COrdnerSchreibFreigabe(const SOrdnerZugang& zugang, const std::unique_ptr<ui::SingleInstance>& instanz,
                           std::filesystem::path ordner, std::filesystem::path sperrDatei);
    ~COrdnerSchreibFreigabe();
    COrdnerSchreibFreigabe(const COrdnerSchreibFreigabe&) = delete;
    COrdnerSchreibFreigabe& operator=(const COrdnerSchreibFreigabe&) = delete;

    // Empty: the write may go on; else why it may not, in the user's words.
    CVRMString Pruefe() const;

  private:
    const SOrdnerZugang& m_zugang;
    const std::unique_ptr<ui::SingleInstance>& m_instanz;  // none once the copy ends
    std::filesystem::path m_ordner;
    std::filesystem::path m_sperrDatei;
    CIniFile::SchreibFreigabe m_vorher;
};
