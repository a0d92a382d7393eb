#pragma once
// The folder where the program keeps what its users write: the configuration file, the
// user database, the profile and the lock. For one user in a folder of his own that is the
// program folder. Where a group shares the program, its folder holds code only, changed
// by root alone, and the file "varmion.data" that root laid out beside the program names
// the data folder the group writes: nothing is ever loaded from there.
#include "core/value/VRMString.h"

class CDatenOrdner {
  public:
    static constexpr const char16_t* kVerweisName = u"varmion.data";
    // "The file\n%s\nof user %s is to name the folder of the users' data, ..."
    static constexpr unsigned kTextUnbrauchbarerVerweis = 8770;

    // The data folder of the program in `programmOrdner` (each with its closing separator).
    explicit CDatenOrdner(const CVRMString& programmOrdner);

    const CVRMString& Ordner() const { return m_ordner; }
    // The file names a folder, but it may not be followed: another user made it or may
    // change it, or it names no folder. The program then stays in the program folder only
    // to say so.
    bool VerweisUnbrauchbar() const { return m_unbrauchbar; }
    // The box that says so, in the language of the loaded texts; empty when all is well.
    CVRMString Hinweis() const;

  private:
    CVRMString m_ordner;
    CVRMString m_verweis;
    bool m_unbrauchbar = false;
    unsigned m_besitzer = 0;
};
