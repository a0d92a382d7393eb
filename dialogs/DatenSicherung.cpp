#include "dialogs/DatenSicherung.h"

#include <cerrno>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/shell/BenutzerDaten.h"
#include "core/db/FileWrite.h"
#include "core/db/IniFile.h"
#include "core/db/Lists.h"
#include "core/db/SectionNames.h"
#include "core/value/VRMString.h"
#include "model/options/Option.h"
#include "platform/files/DateiWeg.h"
#include "platform/ui/SperrHalter.h"

namespace fs = std::filesystem;

namespace {

// The written copy waits under this name beside the database until it is judged; a start
// removes it when a restore was cut short.
constexpr const char* kWartendeEndung = vrmdb::kWaitingSuffix;

CVRMString Abschnitt(const CVRMString& name) {
    CVRMString key = name;
    MakeStringLower(key);
    return u"[" + key + u"]";
}

// The sections by which a user database shows itself: its lists, its locations, its
// options and the user data. A file holding none of them holds nothing to restore.
const std::set<std::u16string>& AbschnitteDerDatenbank() {
    static const std::set<std::u16string> abschnitte = [] {
        std::set<std::u16string> a;
        for (int id = LISTE_PROJEKTE; id < LISTE_LAENDER; ++id) {
            CVRMString section, listKey, useKey;
            GetSectionAndKeys(static_cast<TKelvoListID>(id), section, listKey, useKey);
            a.insert(Abschnitt(section));
        }
        for (const char16_t* name :
             {vrmdb::kSektionKlimadaten, vrmdb::kSektionWetterdaten, vrmdb::kSektionBodendaten,
              vrmdb::kSektionSonnendaten, kOptionenSektion, kBenutzerDatenSektion})
            a.insert(Abschnitt(CVRMString(name)));
        return a;
    }();
    return abschnitte;
}

CDatenSicherung::SAntwort Fehler(std::string text) {
    return {CDatenSicherung::Ergebnis::Fehler, 0, std::move(text), {}};
}

std::string Lies(const fs::path& datei, std::string& bytes) {
    bool fehlt = false;
    std::string fehler = vrmdb::ReadWholeFile(datei.string(), bytes, fehlt);
    if (fehlt) fehler = vrmdb::Meldung(vrmdb::kTextNichtGefunden, datei.string());
    return fehler;
}

}  // namespace

CDatenSicherung::CDatenSicherung(fs::path datenbank) : m_datenbank(std::move(datenbank)) {}

fs::path CDatenSicherung::DateiIn(const fs::path& ordner) const {
    return ordner / m_datenbank.filename();
}

fs::path CDatenSicherung::Ziel() const {
    // A database reached through the user's own link is replaced where it lives; the link
    // stays.
    return vrmdb::ResolvedPath(m_datenbank.string());
}

platform::SLinkRegel CDatenSicherung::Regel() const {
    return platform::SLinkRegel::Fuer(m_datenbank.has_parent_path() ? m_datenbank.parent_path() : fs::path("."));
}

CDatenSicherung::SAntwort CDatenSicherung::Abgelehnt(const platform::SWeg& weg, const fs::path& datei,
                                                     bool lesen) {
    if (!weg.fremd.link.empty()) {
        CVRMString text;
        text.Format(kGrundFremderLink, CVRMString::fromUtf8(weg.fremd.link.string()),
                    CVRMString(ui::BenutzerName(weg.fremd.besitzer)));
        return {Ergebnis::FremderLink, 0, text.toUtf8(), {}};
    }
    return Fehler(lesen ? vrmdb::ReadFailure(datei.string(), weg.fehler)
                        : vrmdb::WriteFailure(datei.string(), weg.fehler));
}

bool CDatenSicherung::IstDatenbank(const struct stat& info) const {
    struct stat datenbank {};
    return ::stat(m_datenbank.c_str(), &datenbank) == 0 && datenbank.st_dev == info.st_dev &&
           datenbank.st_ino == info.st_ino;
}

CDatenSicherung::SAntwort CDatenSicherung::Sichere(const fs::path& ordner) const {
    // The folder is walked once, and the file is written through the descriptor of the
    // folder that walk checked: one who swaps a folder on the way for a link meanwhile
    // moves a name, not the place the copy goes.
    const fs::path datei = DateiIn(ordner);
    const platform::SWeg weg = platform::GeheZu(datei, Regel());
    if (weg.fehler != 0) return Abgelehnt(weg, datei, false);
    struct stat dort {};
    if (::fstatat(weg.ordner.get(), weg.name.c_str(), &dort, AT_SYMLINK_NOFOLLOW) == 0 && IstDatenbank(dort))
        return {Ergebnis::GleicheDatei};
    std::string bytes;
    if (std::string fehler = Lies(m_datenbank, bytes); !fehler.empty()) return Fehler(fehler);
    // The backup is no more readable to others than the database it copies.
    struct stat datenbank {};
    unsigned modus = platform::ModusBeimErsetzen(weg.ordner.get(), weg.name);
    if (::lstat(Ziel().c_str(), &datenbank) == 0) modus &= ~(~datenbank.st_mode & (S_IRGRP | S_IROTH));
    if (const int fehler = platform::ErsetzeImOrdner(weg.ordner.get(), weg.name, bytes, modus, vrmdb::kTemporarySuffix))
        return Fehler(vrmdb::WriteFailure(datei.string(), fehler));
    return {};
}

CDatenSicherung::SAntwort CDatenSicherung::LiesQuelle(const fs::path& ordner, SQuelle& quelle) const {
    const fs::path datei = DateiIn(ordner);
    const platform::SWeg weg = platform::GeheZu(datei, Regel());
    quelle.stufen = weg.stufen;
    if (weg.fehler == ENOENT) return {Ergebnis::KeineQuelle};
    if (weg.fehler != 0) return Abgelehnt(weg, datei, true);
    int fehler = 0;
    const platform::Deskriptor fd = platform::OeffneZumLesen(weg.ordner.get(), weg.name, fehler, &quelle.info);
    if (fehler == ENOENT) return {Ergebnis::KeineQuelle};
    if (fd.offen() && IstDatenbank(quelle.info)) return {Ergebnis::GleicheDatei};
    if (fd.offen()) fehler = platform::LiesBisZumEnde(fd.get(), quelle.bytes);
    if (fehler != 0) return Fehler(vrmdb::ReadFailure(datei.string(), fehler));
    return {};
}

CDatenSicherung::SAntwort CDatenSicherung::Pruefe(const fs::path& ordner) const {
    SQuelle quelle;
    if (SAntwort antwort = LiesQuelle(ordner, quelle); antwort.ergebnis != Ergebnis::Ok) return antwort;
    return PruefeBytes(quelle.bytes, DateiIn(ordner));
}

CDatenSicherung::SAntwort CDatenSicherung::PruefeBytes(const std::string& bytes, const fs::path& datei) {
    CIniFile bild(0);
    std::string fehler;
    return Urteil(bild, bild.PruefeBytes(bytes, datei.string(), fehler), fehler);
}

CDatenSicherung::SAntwort CDatenSicherung::PruefeDatei(const fs::path& datei) {
    CIniFile bild(0);
    std::string fehler;
    return Urteil(bild, bild.Pruefe(CVRMString::fromUtf8(datei.string()), fehler), fehler);
}

CDatenSicherung::SAntwort CDatenSicherung::Urteil(const CIniFile& bild, unsigned grund, const std::string& fehler) {
    if (!fehler.empty()) return Fehler(fehler);
    // The library is named as what it is, though a user database's grammar doubts its
    // bare list lines.
    for (const CIniFile::Section& abschnitt : bild.Sections())
        if (abschnitt.key == Abschnitt(CVRMString(vrmdb::kSektionBiboInfo)))
            return {Ergebnis::KeineDatenbank, kGrundBibliothek};
    if (grund != 0) return {Ergebnis::KeineDatenbank, grund};
    bool bekannt = false;
    for (const CIniFile::Section& abschnitt : bild.Sections())
        bekannt = bekannt || AbschnitteDerDatenbank().count(abschnitt.key) != 0;
    if (!bekannt) return {Ergebnis::KeineDatenbank, kGrundKeineDaten};
    return {};
}

unsigned CDatenSicherung::Gruppe() const {
    // The group a new file in the database's folder belongs to.
    struct stat ordner {};
    const fs::path ziel = Ziel();
    const fs::path pfad = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
    if (::stat(pfad.c_str(), &ordner) == 0 && (ordner.st_mode & S_ISGID) != 0) return ordner.st_gid;
    return ::getegid();
}

CDatenSicherung::SAntwort CDatenSicherung::StelleWiederHer(const fs::path& ordner) const {
    SQuelle quelle;
    if (SAntwort antwort = LiesQuelle(ordner, quelle); antwort.ergebnis != Ergebnis::Ok) return antwort;
    // Like every write of the user database: only while this copy may write its folder.
    if (const CVRMString verweigert = CIniFile::FrageSchreibFreigabe(); !verweigert.empty())
        return Fehler(verweigert.toUtf8());

    // What is judged is what will be renamed into place, not the file in the folder,
    // which may change in the meantime.
    const fs::path ziel = Ziel();
    const fs::path wartend = ziel.string() + kWartendeEndung;
    // Only the copy written here is renamed into place or removed: another user of a
    // shared folder may put a file of their own under its name meanwhile.
    vrmdb::FileId geschrieben;
    const auto verwirf = [&wartend, &geschrieben](SAntwort antwort) {
        vrmdb::RemoveWritten(wartend.string(), geschrieben);
        return antwort;
    };
    // The restored database keeps the mode it would get anyway, but nobody gets to read it
    // who could not read the backup where it came from: the folders on the way count, a
    // file readable by all in a folder only its owner enters is read by nobody else.
    const unsigned lesbar = platform::LesbarFuer(quelle.stufen, quelle.info, Gruppe());
    const vrmdb::ModeOf modus{ziel.string(), ~lesbar & (S_IRGRP | S_IROTH)};
    if (std::string fehler = vrmdb::ReplaceFile(wartend.string(), quelle.bytes, &geschrieben, modus); !fehler.empty())
        return verwirf(Fehler(fehler));
    if (SAntwort urteil = PruefeDatei(wartend); urteil.ergebnis != Ergebnis::Ok)
        return verwirf(urteil);

    SAntwort antwort;
    std::string alt;
    bool fehlt = false;
    if (std::string fehler = vrmdb::ReadWholeFile(ziel.string(), alt, fehlt); !fehler.empty())
        return verwirf(Fehler(fehler));
    if (!fehlt) {
        std::string kopie;
        if (std::string fehler = vrmdb::KeepCopy(ziel.string(), kKopieEndung, alt, kopie);
            !fehler.empty())
            return verwirf(Fehler(fehler));
        antwort.kopie = kopie;
    }
    if (std::string fehler = vrmdb::RenameWritten(wartend.string(), geschrieben, ziel.string());
        !fehler.empty())
        return verwirf(Fehler(fehler));
    return antwort;
}
