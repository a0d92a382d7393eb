#pragma once
// Backup and restore of the user database file. A backup is a copy of the file in a
// folder under the database's own file name; a restore puts such a copy back in the
// database's place, but only a file that is a user database and reads whole: the copy is
// written beside the database first, judged there, and renamed into place, and the
// database as it was is kept beside it. Whatever goes wrong, the database file is either
// the old one, byte for byte, or the whole restored one.
//
// The folder may be one that other users write (a program folder shared by a group, a
// folder one of them made there): a backup or a restore follows no link on the way to the
// folder's file that another user made, unless the program folder's owner made it, and a
// restore never makes the database readable to those who could not read the file it came
// from.
#include <filesystem>
#include <string>

class CDatenSicherung {
  public:
    enum class Ergebnis {
        Ok,
        KeineQuelle,     // no file of the database's name in the folder
        GleicheDatei,    // the folder's file is the database itself
        KeineDatenbank,  // the file is no user database (grund says why)
        Fehler,          // reading or writing failed (fehler says why)
        FremderLink,     // the way to the folder's file leads through another user's link
                         // (fehler names the link and who made it)
    };
    struct SAntwort {
        Ergebnis ergebnis = Ergebnis::Ok;
        unsigned grundTextId = 0;     // with KeineDatenbank: the language text of the reason
        std::string fehler;           // with Fehler: the description of the failure
        std::filesystem::path kopie;  // after a restore: where the old database is kept
    };

    // Language texts of the reasons a file is no user database (beside the reasons a
    // database file reads doubtfully).
    static constexpr unsigned kGrundBibliothek = 7469;  // the library database
    static constexpr unsigned kGrundKeineDaten = 7470;  // holds nothing of a user database
    // "%s is a link that user %s made ..."
    static constexpr unsigned kGrundFremderLink = 8650;
    // The old database is kept under its name with this ending (and "-2", "-3", ...).
    static constexpr const char* kKopieEndung = ".before-restore";

    explicit CDatenSicherung(std::filesystem::path datenbank);

    const std::filesystem::path& Datenbank() const { return m_datenbank; }
    // The backup's file in a folder: the database's file name there.
    std::filesystem::path DateiIn(const std::filesystem::path& ordner) const;

    SAntwort Sichere(const std::filesystem::path& ordner) const;
    // Judges the folder's file as StelleWiederHer would, and changes nothing.
    SAntwort Pruefe(const std::filesystem::path& ordner) const;
    SAntwort StelleWiederHer(const std::filesystem::path& ordner) const;

  private:
    // The folder's file as it is reached through trusted links only; empty, with the
    // refusal in `abgelehnt`, where another user's link lies on the way.
    std::filesystem::path Weg(const std::filesystem::path& ordner, SAntwort& abgelehnt) const;
    SAntwort PruefeDatei(const std::filesystem::path& datei) const;
    std::filesystem::path Ziel() const;

    std::filesystem::path m_datenbank;
};
