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
// folder's file that another user made, unless the program folder's owner made it, and
// reads or writes that file through the descriptor of the folder it checked, so that a
// folder swapped for a link meanwhile does not take the file elsewhere. A restore never
// makes the database readable to those who could not read the file it came from, the
// folders on its way counted; where that closes the database to a group that could read
// it (the other members of a shared folder, whose copies then cannot start), the restore
// is done only when the caller says the user agreed.
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/files/DateiWeg.h"

class CIniFile;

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
        GruppeVerliert,  // the restore would close the database to `verschlossenFuer`, and
                         // that was not agreed to: nothing changed
    };
    struct SAntwort {
        Ergebnis ergebnis = Ergebnis::Ok;
        unsigned grundTextId = 0;     // with KeineDatenbank: the language text of the reason
        std::string fehler;           // with Fehler: the description of the failure
        std::filesystem::path kopie;  // after a restore: where the old database is kept
        // From Pruefe and with GruppeVerliert: the group that can read the database now and
        // could not read the restored one, with members besides the user and root.
        std::optional<unsigned> verschlossenFuer;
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
    // `gruppeDarfVerlieren`: the user agreed to close the database to the group Pruefe named.
    SAntwort StelleWiederHer(const std::filesystem::path& ordner, bool gruppeDarfVerlieren = false) const;

  private:
    // The folder's file as read, the folders passed on the way to it, and the file's status.
    struct SQuelle {
        std::string bytes;
        struct stat info {};
        std::vector<struct stat> stufen;
    };
    // Links on the way are judged for the program working in the database's folder.
    platform::SLinkRegel Regel() const;
    // Reads the folder's file in one walk: what is judged and restored is what was read.
    SAntwort LiesQuelle(const std::filesystem::path& ordner, SQuelle& quelle) const;
    static SAntwort Abgelehnt(const platform::SWeg& weg, const std::filesystem::path& datei, bool lesen);
    bool IstDatenbank(const struct stat& info) const;
    static SAntwort PruefeDatei(const std::filesystem::path& datei);
    static SAntwort PruefeBytes(const std::string& bytes, const std::filesystem::path& datei);
    static SAntwort Urteil(const CIniFile& bild, unsigned grund, const std::string& fehler);
    // The group the restored database belongs to.
    unsigned Gruppe() const;
    // The group that a restore of `quelle` would close the database to (see SAntwort).
    std::optional<unsigned> VerschlossenFuer(const SQuelle& quelle) const;
    std::filesystem::path Ziel() const;

    std::filesystem::path m_datenbank;
};
