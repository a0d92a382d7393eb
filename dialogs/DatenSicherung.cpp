#include "dialogs/DatenSicherung.h"

#include <set>
#include <system_error>

#include <sys/stat.h>

#include "app/shell/BenutzerDaten.h"
#include "core/db/FileWrite.h"
#include "core/db/IniFile.h"
#include "core/db/Lists.h"
#include "core/db/SectionNames.h"
#include "core/value/VRMString.h"
#include "model/options/Option.h"
#include "platform/files/VertrauteLinks.h"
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

bool DieselbeDatei(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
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

fs::path CDatenSicherung::Weg(const fs::path& ordner, SAntwort& abgelehnt) const {
    platform::SFremderLink fremd;
    const fs::path programmOrdner = m_datenbank.has_parent_path() ? m_datenbank.parent_path() : fs::path(".");
    fs::path weg = platform::OhneFremdeLinksImWeg(DateiIn(ordner), programmOrdner, fremd);
    if (weg.empty()) {
        CVRMString text;
        text.Format(kGrundFremderLink, CVRMString::fromUtf8(fremd.link.string()),
                    CVRMString(ui::BenutzerName(fremd.besitzer)));
        abgelehnt = {Ergebnis::FremderLink, 0, text.toUtf8(), {}};
    }
    return weg;
}

CDatenSicherung::SAntwort CDatenSicherung::Sichere(const fs::path& ordner) const {
    SAntwort abgelehnt;
    const fs::path ziel = Weg(ordner, abgelehnt);
    if (ziel.empty()) return abgelehnt;
    if (DieselbeDatei(ziel, m_datenbank)) return {Ergebnis::GleicheDatei};
    std::string bytes;
    if (std::string fehler = Lies(m_datenbank, bytes); !fehler.empty()) return Fehler(fehler);
    // The backup is no more readable to others than the database it copies.
    struct stat datenbank {};
    vrmdb::ModeOf modus;
    if (::lstat(Ziel().c_str(), &datenbank) == 0) modus.unreadable = ~datenbank.st_mode & (S_IRGRP | S_IROTH);
    if (std::string fehler = vrmdb::ReplaceFile(ziel.string(), bytes, nullptr, modus); !fehler.empty())
        return Fehler(fehler);
    return {};
}

CDatenSicherung::SAntwort CDatenSicherung::Pruefe(const fs::path& ordner) const {
    SAntwort abgelehnt;
    const fs::path quelle = Weg(ordner, abgelehnt);
    if (quelle.empty()) return abgelehnt;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(quelle, ec))) return {Ergebnis::KeineQuelle};
    if (DieselbeDatei(quelle, m_datenbank)) return {Ergebnis::GleicheDatei};
    return PruefeDatei(quelle);
}

CDatenSicherung::SAntwort CDatenSicherung::PruefeDatei(const fs::path& datei) const {
    CIniFile bild(0);
    std::string fehler;
    const unsigned grund = bild.Pruefe(CVRMString::fromUtf8(datei.string()), fehler);
    if (!fehler.empty()) return Fehler(fehler);
    if (grund != 0) return {Ergebnis::KeineDatenbank, grund};
    bool bekannt = false;
    for (const CIniFile::Section& abschnitt : bild.Sections()) {
        if (abschnitt.key == Abschnitt(CVRMString(vrmdb::kSektionBiboInfo)))
            return {Ergebnis::KeineDatenbank, kGrundBibliothek};
        bekannt = bekannt || AbschnitteDerDatenbank().count(abschnitt.key) != 0;
    }
    if (!bekannt) return {Ergebnis::KeineDatenbank, kGrundKeineDaten};
    return {};
}

CDatenSicherung::SAntwort CDatenSicherung::StelleWiederHer(const fs::path& ordner) const {
    SAntwort abgelehnt;
    const fs::path quelle = Weg(ordner, abgelehnt);
    if (quelle.empty()) return abgelehnt;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(quelle, ec))) return {Ergebnis::KeineQuelle};
    if (DieselbeDatei(quelle, m_datenbank)) return {Ergebnis::GleicheDatei};
    // Like every write of the user database: only while this copy may write its folder.
    if (const CVRMString verweigert = CIniFile::FrageSchreibFreigabe(); !verweigert.empty())
        return Fehler(verweigert.toUtf8());
    struct stat herkunft {};
    if (::lstat(quelle.c_str(), &herkunft) != 0) return Fehler(vrmdb::Meldung(vrmdb::kTextNichtGefunden, quelle.string()));
    std::string neu;
    if (std::string fehler = Lies(quelle, neu); !fehler.empty()) return Fehler(fehler);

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
    // The restored database keeps the mode of the one it replaces (the folder's mode for a
    // new one), but others do not get to read what they could not read where it came from.
    const vrmdb::ModeOf modus{ziel.string(), ~herkunft.st_mode & (S_IRGRP | S_IROTH)};
    if (std::string fehler = vrmdb::ReplaceFile(wartend.string(), neu, &geschrieben, modus); !fehler.empty())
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
