/*
 * Start-up helpers that work on program-folder paths and a configuration file. A folder is taken
 * from a program path, and a path is judged absolute. Integer keys are read and written in the
 * "config" section of a file in the program folder. The program's language is found from the
 * resource modules lying there. CKonfigDatei examines its file once and caches the finding
 * (m_befund), and every read, write and notice goes by that finding. Creating the missing file
 * clears the cache so the next check sees the new file. The ini object is made on first use.
 */
#include "app/shell/StartDateien.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/shell/SprachTabelle.h"
#include "core/db/FileWrite.h"
#include "core/db/IniFile.h"
#include "model/data/DateiHilfen.h"
#include "platform/files/DateiWeg.h"
#include "platform/ui/SperrHalter.h"
#include "platform/format/Format.h"
#include "platform/numbers/Numbers.h"

namespace {

// Every key of the configuration file lives in this one section.
const CVRMString kSektion = u"config";

std::filesystem::path alsPfad(const CVRMString& text) {
    // The path gets the string's UTF-8 bytes, whatever the current locale.
    const std::string utf8 = text.toUtf8();
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

CVRMString ProgrammOrdnerAus(const CVRMString& programmDatei) {
    CVRMString ordner = programmDatei;
    // Cutting at the last backslash happens first and the later slash cut only searches what
    // remains. For example, "C:\a\b/prog" becomes "C:\a\" and "/opt/x/prog" becomes "/opt/x/". A
    // name with no separator is returned unchanged.
    const size_t backslash = ordner.rfind(u'\\');
    if (backslash != CVRMString::npos) ordner.resize(backslash + 1);
    const size_t slash = ordner.rfind(u'/');
    if (slash != CVRMString::npos) ordner.resize(slash + 1);
    return ordner;
}

bool IstAbsoluterPfad(const CVRMString& pfad) {
    // Any drive colon, any backslash, a "//" anywhere or a leading slash counts as absolute. For
    // example, "a\b" is absolute, while "lang/x" is not.
    return pfad.find(u':') != CVRMString::npos || pfad.find(u'\\') != CVRMString::npos ||
           pfad.find(u"//") != CVRMString::npos || (!pfad.empty() && pfad.front() == u'/');
}

CKonfigDatei::CKonfigDatei(const CVRMString& programmOrdner)
    : m_pfad(programmOrdner + kName), m_programmOrdner(programmOrdner) {}

CKonfigDatei::~CKonfigDatei() = default;

CIniFile& CKonfigDatei::Datei() const {
    // The ini object is built on first use and kept afterwards, even though this method is const.
    if (!m_datei) {
        auto datei = std::make_unique<CIniFile>(0, CIniFile::Art::Konfiguration);
        datei->Init(m_pfad, false);
        m_datei = std::move(datei);
    }
    return *m_datei;
}

void CKonfigDatei::LegeAnWennFehlt() const {
    // Made only where nothing lies, not even a link: another user of a shared folder may
    // have put one there that points at a file of this user's.
    const std::filesystem::path pfad = alsPfad(m_pfad);
    // O_EXCL makes the open fail if anything exists at the path, and O_NOFOLLOW keeps it from
    // following a link. Any failure leaves the path untouched.
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return;
    ::fchmod(fd, vrmdb::NewFileMode(pfad.has_parent_path() ? pfad.parent_path().string() : "."));
    [[maybe_unused]] const ssize_t geschrieben = ::write(fd, "\xFF\xFE", 2);
    ::close(fd);
    // The cached finding was taken before the file existed, so it is cleared and the next Befund
    // examines the path again.
    m_befund.reset();
}

const CKonfigDatei::SBefund& CKonfigDatei::Befund() const {
    if (m_befund) return *m_befund;
    SBefund befund;
    // An empty program folder stands for the current directory.
    const std::filesystem::path ordner = alsPfad(m_programmOrdner.empty() ? CVRMString(u".") : m_programmOrdner);
    const platform::SWeg weg = platform::GeheZu(alsPfad(m_pfad), platform::SLinkRegel::Fuer(ordner));
    struct stat info {};
    // A link met on the way that belongs to someone else is recorded with its owner and ELOOP, and
    // nothing is opened.
    if (!weg.fremd.link.empty()) {
        befund = {Zustand::FremderLink, weg.fremd.besitzer, ELOOP};
    } else if (weg.fehler == 0 && ::fstatat(weg.ordner.get(), weg.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        int fehler = 0;
        const platform::Deskriptor fd = platform::OeffneZumLesen(weg.ordner.get(), weg.name, fehler);
        // The path is a readable file only if the open succeeds. Otherwise the open's errno is
        // kept for the notice, together with the owner.
        befund = {fd.offen() ? Zustand::Datei : Zustand::Unlesbar, static_cast<unsigned>(info.st_uid), fehler};
    }
    m_befund = befund;
    return *m_befund;
}

std::optional<unsigned> CKonfigDatei::FremderLink() const {
    if (Befund().zustand != Zustand::FremderLink) return std::nullopt;
    return Befund().besitzer;
}

CVRMString CKonfigDatei::Hinweis() const {
    const SBefund& befund = Befund();
    const CVRMString benutzer(ui::BenutzerName(befund.besitzer));
    CVRMString text;
    // All other states give an empty notice.
    if (befund.zustand == Zustand::FremderLink)
        text.Format(kTextFremderLink, m_pfad, benutzer, benutzer);
    else if (befund.zustand == Zustand::Unlesbar)
        text.Format(kTextUnlesbar, m_pfad, benutzer,
                    CVRMString::fromUtf8(vrmdb::ReadFailure(m_pfad.toUtf8(), befund.fehler)), benutzer);
    return text;
}

int CKonfigDatei::Lese(const CVRMString& key) const {
    // Any file that is not readable reads as 0, just like a missing key, which defaults to "0".
    if (Befund().zustand != Zustand::Datei) return 0;
    CVRMString wert;
    Datei().GetIniString(kSektion, key, CVRMString(u"0"), wert);
    return platform::parseInt32(wert);
}

void CKonfigDatei::Schreibe(const CVRMString& key, int wert) const {
    // A foreign link and an unreadable file are never written. A missing file is created first.
    if (Befund().zustand != Zustand::Datei && Befund().zustand != Zustand::Fehlt) return;
    LegeAnWennFehlt();
    CIniFile& datei = Datei();
    datei.WriteIniString(kSektion, key, platform::format(u"%i", wert), false);
    // Each write is flushed at once, so one value is on disk before the next call.
    datei.Flush(CVRMString(), nullptr, nullptr);
}

int SpracheDerResModule(const CVRMString& programmOrdner) {
    std::vector<std::u8string> treffer;
    std::error_code fehler;
    // If the folder cannot be listed, the error is taken into fehler, nothing matches, and the
    // result is 0.
    for (const auto& eintrag : std::filesystem::directory_iterator(alsPfad(programmOrdner), fehler)) {
        const std::u8string name = eintrag.path().filename().u8string();
        // The name "Varmtext.so" is exactly 11 characters long, so the German module passes this
        // test.
        if (name.size() >= 11 && name.starts_with(u8"Varmtext") && name.ends_with(u8".so"))
            treffer.push_back(name);
    }
    if (treffer.empty()) return 0;
    // After sorting, the first name is the only one used. Because '.' sorts before any letter,
    // "Varmtext.so" comes ahead of "Varmtexteng.so".
    std::sort(treffer.begin(), treffer.end());
    const std::u8string& erster = treffer.front();
    const CVRMString name = CVRMString::fromUtf8(std::string(erster.begin(), erster.end()));
    // The German module "Varmtext.so" carries no language code in its name: the language
    // table knows it, as it knows every module it names.
    if (const int sprache = SpracheDesResModuls(name)) return sprache;
    // Names that the table does not know are resolved from the module file itself in the program
    // folder.
    return GetSpracheVonResDatei(programmOrdner, name);
}
