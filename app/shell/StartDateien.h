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
// all the reads and writes of one object, so that a damaged file is told of once. What
// another user may have put in its place (a link of his, a file this user cannot read, a
// FIFO, a folder) is neither read nor written through nor waited on: it is met before any
// language speaks, so the caller says so once the language is known, and the program
// starts with its defaults.
class CKonfigDatei {
  public:
    static constexpr const char16_t* kName = u"varmion.cfg";
    // "The configuration file\n%s\nis a link that user %s made ..."
    static constexpr unsigned kTextFremderLink = 8651;
    // "The configuration file\n%s\nbelongs to user %s, and Varmion cannot read it: ..."
    static constexpr unsigned kTextUnlesbar = 8652;

    // What lies in the file's place.
    enum class Zustand {
        Fehlt,        // nothing: made at the first write
        Datei,        // a regular file this user reads
        FremderLink,  // a link another user made
        Unlesbar,     // a file this user may not read, a FIFO, a folder: `fehler` says why
    };
    struct SBefund {
        Zustand zustand = Zustand::Fehlt;
        unsigned besitzer = 0;  // who made what lies there
        int fehler = 0;         // with Unlesbar: errno, EISDIR or platform::kKeineDatei
    };

    explicit CKonfigDatei(const CVRMString& programmOrdner);
    ~CKonfigDatei();
    // Creates the file holding only the byte-order mark FF FE when it does not exist.
    void LegeAnWennFehlt() const;
    // The number of the key; 0 when the key or the file is missing or unreadable.
    int Lese(const CVRMString& key) const;
    // Writes "%i" of the value under the key; the file is replaced as a whole. Nothing is
    // written over what the file's place holds when that is no file of this user's reading.
    void Schreibe(const CVRMString& key, int wert) const;
    const CVRMString& Pfad() const { return m_pfad; }
    // What lies in the file's place, judged once without waiting on it.
    const SBefund& Befund() const;
    // The user who made the link that lies in the file's place, when it is not trusted.
    std::optional<unsigned> FremderLink() const;
    // The box that says what the file's place holds instead of a readable file, in the
    // language of the loaded texts; empty when there is nothing to say.
    CVRMString Hinweis() const;

  private:
    // The file as read first (empty while it does not exist).
    CIniFile& Datei() const;

    CVRMString m_pfad;
    CVRMString m_programmOrdner;
    mutable std::unique_ptr<CIniFile> m_datei;
    mutable std::optional<SBefund> m_befund;
};

// The Windows language identifier of the first resource module "Varmtext*.so" of the
// folder, the matches sorted by name so that the answer does not depend on the order of
// the directory: the language whose row names that module, else the language its last three
// letters name; 0 when none matches or neither tells a language.
int SpracheDerResModule(const CVRMString& programmOrdner);
