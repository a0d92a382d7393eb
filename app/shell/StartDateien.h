#pragma once
// The files start-up finds in the program folder: the folder itself, the configuration
// file with the chosen language, and the language of the resource modules present.
#include <filesystem>
#include <memory>
#include <optional>

#include "core/value/VRMString.h"

class CIniFile;

// The folder of the program file, keeping its closing separator: cut after the last
// backslash, then, if a forward slash is left, after the last forward slash.
CVRMString ProgrammOrdnerAus(const CVRMString& programmDatei);

// An absolute path or a drive, network or URL form: holds ":", "\" or "//", or starts
// with "/".
bool IstAbsoluterPfad(const CVRMString& pfad);

// The configuration file "varmion.cfg" of the program folder: section "config" with the
// language numbers "lang_pri" and "lang_sub". A profile file in UTF-16, read once for
// all the reads and writes of one object, so that a damaged file is told of once. A link
// another user put in its place is neither read nor written through: it is read before
// any language speaks, so the caller says so once the language is known.
class CKonfigDatei {
  public:
    static constexpr const char16_t* kName = u"varmion.cfg";
    // "The configuration file\n%s\nis a link that user %s made ..."
    static constexpr unsigned kTextFremderLink = 8651;

    explicit CKonfigDatei(const CVRMString& programmOrdner);
    ~CKonfigDatei();
    // Creates the file holding only the byte-order mark FF FE when it does not exist.
    void LegeAnWennFehlt() const;
    // The number of the key; 0 when the key or the file is missing or unreadable.
    int Lese(const CVRMString& key) const;
    // Writes "%i" of the value under the key; the file is replaced as a whole.
    void Schreibe(const CVRMString& key, int wert) const;
    const CVRMString& Pfad() const { return m_pfad; }
    // The user who made the link that lies in the file's place, when it is not trusted.
    std::optional<unsigned> FremderLink() const;

  private:
    // The file as read first (empty while it does not exist).
    CIniFile& Datei() const;

    CVRMString m_pfad;
    mutable std::unique_ptr<CIniFile> m_datei;
};

// The Windows language identifier of the first resource module "Varmtext*.so" of the
// folder, the matches sorted by name so that the answer does not depend on the order of
// the directory: the language whose row names that module, else the language its last three
// letters name; 0 when none matches or neither tells a language.
int SpracheDerResModule(const CVRMString& programmOrdner);
