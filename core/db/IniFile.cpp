#include "core/db/IniFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "core/db/FileWrite.h"
#include "core/db/IniFileTeile.h"
#include "core/db/IniText.h"
#include "core/db/LeererWert.h"
#include "core/db/Lists.h"
#include "core/db/LookupKey.h"
#include "core/db/SectionNames.h"
#include "core/db/TextCompare.h"
#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "core/text/Zitat.h"
#include "core/value/VRMStringArray.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/text/Text.h"

namespace {

constexpr unsigned kFileNotFound = 3102;
constexpr unsigned kEmptyParameter = 3503;
constexpr unsigned kParameterWrong = 3337;
constexpr unsigned kValueNotStored = 3343;
constexpr unsigned kValueNotDeleted = 3344;
constexpr unsigned kKeyNotDeleted = 3345;
constexpr unsigned kBiboKomponente = 4328;  // "This is a component from the program database..."

// A doubtful load: the texts of its box, and the name of the copy of the file as it was.
constexpr unsigned kTextDamagedKept = 7130;
constexpr unsigned kTextDamagedNotKept = 7137;
constexpr unsigned kTextNotWriting = 7139;  // "this copy of Varmion does not write the folder"
// What the file is, the first words of those texts.
constexpr unsigned kTextDatenbankDatei = 8606;  // "The database file"
constexpr unsigned kTextProfil = 8607;          // "The profile"
constexpr unsigned kTextKonfiguration = 8608;   // "The configuration file"

CVRMString lowered(CVRMString text) {
    MakeStringLower(text);
    return text;
}

bool isBlank(char16_t c);
std::u16string_view trimmed(std::u16string_view text);

// As a section line names it: the blanks around a name are none of it.
CVRMString sectionKeyOf(const CVRMString& name) {
    return u"[" + lowered(CVRMString(trimmed(name))) + u"]";
}

// The format of the running number of value-only lines: language text 3367 ("%lu").
// A text that does not number the lines (missing from the table, or damaged) would give
// every such line the same key and lose all but the last; then the plain number is used.
CVRMString valueLineFormat() {
    CVRMString format;
    format.LoadStringW(textid::kFormatLu);
    CVRMString one, two;
    one.Format(format, 1u);
    two.Format(format, 2u);
    return one == two ? CVRMString(vrmdb::kFormatLu) : format;
}

// A blank is the space or one of tab, LF, VT, FF and CR, which lie side by side.
bool isBlank(char16_t c) {
    return c == u' ' || static_cast<char16_t>(c - u'\t') <= u'\r' - u'\t';
}

// `text` folded into `key`, in one pass and in the room `key` has from the lines before.
void assignFolded(CVRMString& key, std::u16string_view text) {
    key.resize(text.size());
    std::transform(text.begin(), text.end(), key.begin(), [](char16_t c) {
        // Nearly every sign of a key is ASCII, whose capitals fold by their bit 5.
        if (c >= 0x80) return FoldChar(c);
        return static_cast<char16_t>(c | (static_cast<char16_t>(c - u'A') < 26 ? 0x20 : 0));
    });
}

std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

}  // namespace

namespace inidatei {

// The section name of a key: without its brackets (a key read without "]" keeps its end).
CVRMString nameOf(const CVRMString& sectionKey) {
    std::u16string_view name = sectionKey;
    if (!name.empty() && name.front() == u'[') name.remove_prefix(1);
    if (!name.empty() && name.back() == u']') name.remove_suffix(1);
    return CVRMString(name);
}

// The library database keeps these list sections as bare values.
bool isValueOnlySection(const CVRMString& sectionKey) {
    static const std::unordered_set<std::u16string> keys = [] {
        std::unordered_set<std::u16string> result;
        for (int id = LISTE_PROJEKTE; id <= LISTE_LAENDER; ++id) {
            const auto list = static_cast<TKelvoListID>(id);
            if (!IstWerteListe(list)) continue;
            CVRMString section, listKey, useKey;
            GetSectionAndKeys(list, section, listKey, useKey);
            result.insert(sectionKeyOf(section));
        }
        return result;
    }();
    return keys.count(sectionKey) != 0;
}

}  // namespace inidatei

using inidatei::isValueOnlySection;
using inidatei::kByteOrderMark;
using inidatei::kDamagedSuffix;
using inidatei::nameOf;

CVRMString CIniFile::ArtText() const {
    CVRMString text;
    switch (m_art) {
        case Art::Datenbank: text.LoadStringW(kTextDatenbankDatei); break;
        case Art::Profil: text.LoadStringW(kTextProfil); break;
        case Art::Konfiguration: text.LoadStringW(kTextKonfiguration); break;
    }
    return text;
}

unsigned CIniFile::ReasonTextOf(Doubt doubt) {
    switch (doubt) {
        case Doubt::DamagedMark: return 7131;
        case Doubt::Undecodable: return 7132;
        case Doubt::TextBeforeSection: return 7133;
        case Doubt::NoSection: return 7134;
        case Doubt::NoLastLineEnd: return 7135;
        case Doubt::OpenSectionLine: return 7136;
        case Doubt::MixedEightBit: return 7140;
        case Doubt::DuplicateKey: return 7141;
        case Doubt::DuplicateSection: return 7142;
        case Doubt::LineWithoutKey: return 7170;
        case Doubt::EmptyKey: return 7171;
        case Doubt::SectionWithoutOpening: return 7172;
        case Doubt::MarkInText: return 7173;
        case Doubt::None: break;
    }
    return 0;
}

namespace {

constexpr char16_t kMarkInText = 0xFEFF;  // a byte-order mark read as a character

// What stands before a section line's "[" that a hand or a tool may have put there.
std::u16string_view withoutLead(std::u16string_view line, bool& mark) {
    mark = false;
    while (!line.empty() && (line.front() == kMarkInText || isBlank(line.front()))) {
        mark = mark || line.front() == kMarkInText;
        line.remove_prefix(1);
    }
    return line;
}

}  // namespace

CIniFile::SectionLine CIniFile::ReadSectionLine(std::u16string_view line) {
    // Nearly every line is a keyed one: neither its first sign nor its last tells of a section.
    if (line.empty() || (line.front() != u'[' && line.front() != kMarkInText && !isBlank(line.front()) &&
                         line.back() != u']'))
        return {};
    bool mark = false;
    const std::u16string_view rest = withoutLead(line, mark);
    SectionLine result;
    if (rest.empty()) return result;
    const bool opening = rest.front() == u'[';
    // A line that lost its "[" is told from a keyed line by its "]" and its missing "=";
    // one with a "[" further on holds text before its section line, whose name is in doubt.
    if (!opening && (rest.size() < 2 || rest.back() != u']' || rest.find_first_of(u"=[") != rest.npos))
        return result;
    result.isSection = true;
    if (mark) result.doubt = Doubt::MarkInText;
    else if (!opening) result.doubt = Doubt::SectionWithoutOpening;
    else if (rest.back() != u']') result.doubt = Doubt::OpenSectionLine;
    return result;
}

// Blanks inside the brackets are no part of the name: "[ projekte ]" is the list a hand
// edit left it, not another section beside it.
CVRMString CIniFile::SectionKeyOfLine(std::u16string_view line) {
    bool mark = false;
    std::u16string_view name = withoutLead(line, mark);
    if (!name.empty() && name.front() == u'[') name.remove_prefix(1);
    if (!name.empty() && name.back() == u']') name.remove_suffix(1);
    return u"[" + CVRMString(trimmed(name)) + u"]";
}

namespace {

// A line of a file and where the next one begins. CR LF, LF and a lone CR each end a line:
// editors of every kind wrote the files, and a CR taken for part of a line would join two
// records' lines into one value.
struct SZeile {
    std::u16string_view text;
    size_t naechste = 0;
    CIniFile::ZeilenEnde ende = CIniFile::ZeilenEnde::Keins;
};

bool IstZeilenEnde(char16_t c) {
    return c == u'\n' || c == u'\r';
}

// Where the first CR or LF lies from `pos` on (the text's size when none). A file holds a
// hundred thousand lines, so four code units are looked at at once: a lane below 14 borrows
// into its bit 15, which stays set where the unit's own bit 15 was clear. A borrow may mark
// a lane above a marked one too, so each mark is looked at, lowest first; no CR or LF goes
// unmarked.
size_t NaechstesZeilenEnde(std::u16string_view text, size_t pos) {
    if constexpr (std::endian::native == std::endian::little) {
        for (; pos + 4 <= text.size(); pos += 4) {
            uint64_t word = 0;
            std::memcpy(&word, text.data() + pos, sizeof word);
            for (uint64_t marks = (word - 0x000E000E000E000Eu) & ~word & 0x8000800080008000u; marks != 0;
                 marks &= marks - 1) {
                const size_t at = pos + static_cast<size_t>(std::countr_zero(marks)) / 16;
                if (IstZeilenEnde(text[at])) return at;
            }
        }
    }
    while (pos < text.size() && !IstZeilenEnde(text[pos])) ++pos;
    return pos;
}

// Reads a text line by line. The line ends of a section are found once, when its entries
// are counted to make room for them, and its lines are then read from them.
class ZeilenLeser {
  public:
    explicit ZeilenLeser(std::u16string_view text) : text_(text) {}

    SZeile Lese(size_t pos) {
        const size_t end = Ende(pos);
        if (end == text_.size()) return {text_.substr(pos), text_.size(), CIniFile::ZeilenEnde::Keins};
        SZeile zeile{text_.substr(pos, end - pos), end + 1, CIniFile::ZeilenEnde::Lf};
        if (text_[end] == u'\r') {
            const bool crlf = end + 1 < text_.size() && text_[end + 1] == u'\n';
            zeile.ende = crlf ? CIniFile::ZeilenEnde::CrLf : CIniFile::ZeilenEnde::Cr;
            zeile.naechste += crlf ? 1 : 0;
        }
        return zeile;
    }

    // How many lines end from `pos` up to the next line that begins with "[": room for a
    // section's entries.
    size_t ZeilenBisZurSektion(size_t pos) {
        enden_.clear();
        naechstes_ = 0;
        size_t zeilen = 0;
        for (size_t i = NaechstesZeilenEnde(text_, pos); i < text_.size(); i = NaechstesZeilenEnde(text_, i + 1)) {
            enden_.push_back(i);
            if (text_[i] == u'\r' && i + 1 < text_.size() && text_[i + 1] == u'\n') continue;
            ++zeilen;
            if (i + 1 < text_.size() && text_[i + 1] == u'[') break;
        }
        return zeilen;
    }

  private:
    // The first CR or LF from `pos` on. Every one between the start of the last count and
    // where it stopped is in `enden_`, in order; past them the text is searched.
    size_t Ende(size_t pos) {
        while (naechstes_ < enden_.size() && enden_[naechstes_] < pos) ++naechstes_;
        return naechstes_ < enden_.size() ? enden_[naechstes_] : NaechstesZeilenEnde(text_, pos);
    }

    std::u16string_view text_;
    std::vector<size_t> enden_;
    size_t naechstes_ = 0;
};

}  // namespace

const char16_t* CIniFile::ZeilenEndeText(ZeilenEnde ende) {
    switch (ende) {
        case ZeilenEnde::CrLf: return u"\r\n";
        case ZeilenEnde::Cr: return u"\r";
        case ZeilenEnde::Lf:
        case ZeilenEnde::Keins: break;
    }
    return u"\n";
}

// The form most of the file's lines end in; a file without line ends gets the writer's own.
CIniFile::ZeilenEnde CIniFile::HaeufigstesEnde(const std::array<size_t, 4>& anzahl) {
    ZeilenEnde ende = ZeilenEnde::Lf;
    for (ZeilenEnde e : {ZeilenEnde::CrLf, ZeilenEnde::Cr})
        if (anzahl[static_cast<size_t>(e)] > anzahl[static_cast<size_t>(ende)]) ende = e;
    return ende;
}

namespace {

[[noreturn]] void reportSystemError(const std::string& description) {
    vrmcore::ReportError(0, CVRMString::fromUtf8(description));
}

}  // namespace

// ---- loading ----

namespace {
CIniFile::AufbauPruefung& aufbauPruefung() {
    static CIniFile::AufbauPruefung p;
    return p;
}
}  // namespace

void CIniFile::Init(const CVRMString& path, bool isLibrary) {
    if (path.empty()) vrmcore::ReportError(kEmptyParameter, u"CIniFile::Init");
    SchreibeVorgaengeVorDemLaden();
    Geaendert();
    // Another path may write another form, and what is loaded is no part of the last image.
    m_imageWhole = false;
    m_path = path;
    m_streng = !isLibrary;
    const std::string file = path.toUtf8();
    std::string error;
    try {
        // Leftovers are cleared by the copy that may write the folder: another one's may be
        // the write it is doing now.
        if (FrageSchreibFreigabe().empty()) vrmdb::RemoveStaleTemporaries(file);
        std::u16string units;
        size_t byteCount = 0;
        bool missing = false;
        error = vrmdb::ReadWholeFile(file, units, byteCount, missing);
        if (missing) {
            // A missing user database is created by the first flush.
            if (!isLibrary) return;
            m_path.clear();
            vrmcore::ReportError(kFileNotFound, path);
        }
        if (error.empty()) {
            m_loadedBytes += byteCount;
            vrmdb::DecodedText decoded = vrmdb::DecodeDatabaseText(units, byteCount);
            const auto kept = std::make_shared<const std::u16string>(std::move(units));
            const Befund befund = ParseDecoded(std::move(decoded), kept);
            const std::string_view bytes(reinterpret_cast<const char*>(kept->data()), byteCount);
            m_aufbauOffen.reset();
            m_grammatikGrund.clear();
            const bool aufbau = !isLibrary && m_art == Art::Datenbank && aufbauPruefung();
            if (befund.doubt != Doubt::None && aufbau) {
                // Its records are judged too, and both are told in one box: what its lines
                // hide would otherwise show only at the next start, after a save.
                m_grammatikGrund = ReasonText(ReasonTextOf(befund.doubt), befund.place);
                m_unsavedOriginal = bytes;
                m_originalUnsaved = true;
            } else if (befund.doubt != Doubt::None) {
                KeepDamagedOriginal(bytes, ReasonText(ReasonTextOf(befund.doubt), befund.place));
            }
            // Last: `bytes` looks into the buffer, which is kept rather than copied.
            if (aufbau) m_aufbauOffen.emplace(AufbauOffen{kept, byteCount});
        }
    } catch (const std::bad_alloc&) {
        error = vrmdb::Meldung(vrmdb::kTextSpeicherLaden, file);
    }
    if (error.empty()) return;
    // A file that was not read whole must never be overwritten by a flush of what was.
    m_path.clear();
    reportSystemError(error);
}

// The file as it was is kept beside it before anything can be written over it, and the
// user learns what was doubtful and where the copy lies; the program goes on with what it
// could read. When no copy can be made the file is not written over at all.
CVRMString CIniFile::ReasonText(unsigned reasonId, const CVRMString& place) {
    CVRMString reason;
    reason.LoadStringW(reasonId);
    if (!place.empty()) reason += u" (" + vrmcore::Zitat(place) + u")";
    return reason;
}

void CIniFile::KeepDamagedOriginal(std::string_view bytes, const CVRMString& reason) {
    std::string copyPath;
    // A copy that may not write the folder keeps no copy there either.
    CVRMString notWriting;
    notWriting.LoadStringW(kTextNotWriting);
    const std::string error = FrageSchreibFreigabe().empty()
                                  ? vrmdb::KeepCopy(m_path.toUtf8(), kDamagedSuffix, bytes, copyPath)
                                  : notWriting.toUtf8();
    CVRMString text;
    if (error.empty()) {
        m_originalUnsaved = false;
        std::string().swap(m_unsavedOriginal);
        text.Format(kTextDamagedKept, ArtText(), m_path, reason, CVRMString::fromUtf8(copyPath));
    } else {
        m_unsavedOriginal = bytes;
        m_originalUnsaved = true;
        text.Format(kTextDamagedNotKept, ArtText(), m_path, reason, CVRMString::fromUtf8(error));
    }
    vrmcore::MessageBox(text, textid::kProduktCaption, platform::mb::ICONEXCLAMATION);
}


CIniFile::AufbauPruefung CIniFile::SetzeAufbauPruefung(AufbauPruefung pruefung) {
    return std::exchange(aufbauPruefung(), std::move(pruefung));
}

// A file whose every line the grammar took may still have lost records or keys (cut at a
// line end, a line taken out): only the kinds of records tell, so it is judged once the
// library they may name is loaded too.
void CIniFile::PruefeAufbau(const CIniFile& bibo) {
    if (!m_aufbauOffen) return;
    const AufbauOffen offen = std::move(*m_aufbauOffen);
    m_aufbauOffen.reset();
    const std::string_view bytes(reinterpret_cast<const char*>(offen.units->data()), offen.byteCount);
    CVRMString grund = std::exchange(m_grammatikGrund, CVRMString());
    if (!aufbauPruefung() || m_path.empty()) return;
    const AufbauBefund befund = aufbauPruefung()(*this, bibo);
    if (befund.grund != 0) grund += (grund.empty() ? u"" : u"; ") + ReasonText(befund.grund, befund.place);
    if (!grund.empty()) KeepDamagedOriginal(bytes, grund);
}

CIniFile::Befund CIniFile::ParseDecoded(vrmdb::DecodedText decoded,
                                        std::shared_ptr<const std::u16string> units) {
    std::u16string_view text = decoded.textIn(*units);
    m_puffer.push_back(std::move(units));
    if (!decoded.inPlace) {
        m_puffer.push_back(std::make_shared<const std::u16string>(std::move(decoded.decoded)));
        text = *m_puffer.back();
    }
    Befund befund = Parse(text);
    if (decoded.mixedEightBit) befund = {Doubt::MixedEightBit, {}};
    if (decoded.damagedMark) befund = {Doubt::DamagedMark, {}};
    if (decoded.undecodable) befund = {Doubt::Undecodable, {}};
    return befund;
}

// A section the file holds twice is read as one; a key it holds twice in one section is
// read with its later value, as earlier versions of the program read and wrote it. Either
// is told, and the file as it was is kept by the caller. What an earlier load put into the
// image is replaced as before.
CIniFile::Befund CIniFile::Parse(std::u16string_view text) {
    const CVRMString numberFormat = valueLineFormat();
    Befund befund;
    const auto note = [&befund](Doubt found, std::u16string_view place = {}) {
        if (befund.doubt == Doubt::None) befund = {found, CVRMString(place)};
    };
    bool anyText = false, anySection = false;
    uint32_t valueLines = 0;
    Section* current = nullptr;
    // The sections this file named so far, by position, with the count of entries each
    // held before: entries from there on are this file's own.
    std::unordered_map<size_t, size_t> ownFrom;
    size_t currentOwnFrom = 0;
    CVRMString key;  // reused: a lower-cased key costs no allocation of its own
    // The key as it stands in the line when folding leaves it so, else a folded copy.
    const auto set = [&](std::u16string_view keyText, std::u16string_view value) {
        const std::u16string_view stored = keyText == std::u16string_view(key) ? keyText : Behalte(key);
        const size_t at = SetEntry(*current, IniEintragText::Verweis(stored), IniEintragText::Verweis(value));
        if (at != IniKeyIndex::npos && at >= currentOwnFrom)
            note(Doubt::DuplicateKey, current->key + u" " + key);
    };
    std::array<size_t, 4> enden{};
    ZeilenLeser zeilen(text);
    size_t pos = 0;
    while (pos < text.size()) {
        const SZeile zeile = zeilen.Lese(pos);
        pos = zeile.naechste;
        ++enden[static_cast<size_t>(zeile.ende)];
        std::u16string_view line = zeile.text;
        while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
        if (line.empty()) continue;
        anyText = true;
        // The writer ends every line; a file cut short does not.
        if (zeile.ende == ZeilenEnde::Keins) note(Doubt::NoLastLineEnd);
        const SectionLine header = m_streng ? ReadSectionLine(line) : SectionLine{line.front() == u'[', {}};
        if (header.isSection) {
            if (header.doubt != Doubt::None) note(header.doubt, line);
            if (!m_streng && line.back() != u']') note(Doubt::OpenSectionLine);
            key.assign(SectionKeyOfLine(line));
            MakeStringLower(key);
            current = &SectionFor(key);
            const size_t position = static_cast<size_t>(current - m_sections.data());
            const auto [own, first] = ownFrom.try_emplace(position, current->entries.size());
            if (!first) note(Doubt::DuplicateSection, current->key);
            currentOwnFrom = own->second;
            // Room for the lines up to the next section, so that the entries are not
            // moved again and again while the section fills.
            const size_t lines = zeilen.ZeilenBisZurSektion(pos);
            current->entries.reserve(current->entries.size() + lines + 1);
            current->index.reserve(current->entries.size() + lines + 1);
            anySection = true;
            continue;
        }
        if (!current) {
            note(Doubt::TextBeforeSection);
            continue;
        }
        const size_t equals = line.find(u'=');
        const std::u16string_view keyText =
            equals == std::u16string_view::npos ? std::u16string_view() : trimmed(line.substr(0, equals));
        if (equals == std::u16string_view::npos || (m_streng && keyText.empty())) {
            // The user's files are written as keyed lines only: a line without its key there
            // is a piece of a line broken apart, kept whole under a number of its own so that
            // the file loses it not; the writer writes it keyed, which reads back as the same.
            if (m_streng)
                note(equals == std::u16string_view::npos ? Doubt::LineWithoutKey : Doubt::EmptyKey,
                     current->key + u" " + CVRMString(trimmed(line)));
            NummerFuerZeile(*current, numberFormat, valueLines, key);
            set({}, trimmed(line));
        } else {
            assignFolded(key, keyText);
            set(keyText, trimmed(line.substr(equals + 1)));
        }
    }
    m_zeilenEnde = HaeufigstesEnde(enden);
    if (anyText && !anySection) return {Doubt::NoSection, {}};
    return befund;
}

// The running number of a kept line, one counter for the whole file. A number the section
// holds already (a kept line the writer wrote keyed) is passed over, so that a line kept
// now never takes the place of one kept before.
void CIniFile::NummerFuerZeile(const Section& section, const CVRMString& format, uint32_t& laufend,
                               CVRMString& key) {
    do key.Format(format, ++laufend);
    while (section.find(key) != IniKeyIndex::npos);
}

// ---- the in-memory image ----

// Four code units are taken into the hash with one multiply, so that a long section name
// costs no more than a general byte hash and a short key far less; the mix at the end
// spreads every bit over the slots.
uint32_t IniKeyIndex::tagOf(std::u16string_view key) {
    constexpr uint64_t kFaktor = 0x9E3779B97F4A7C15u;
    uint64_t h = 0xCBF29CE484222325u ^ (key.size() * kFaktor);
    size_t i = 0;
    for (; i + 4 <= key.size(); i += 4) {
        uint64_t word = 0;
        std::memcpy(&word, key.data() + i, sizeof word);
        h = std::rotl((h ^ word) * kFaktor, 31);
    }
    for (; i < key.size(); ++i) h = std::rotl((h ^ key[i]) * kFaktor, 31);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDu;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53u;
    h ^= h >> 33;
    return static_cast<uint32_t>(h);
}

void IniKeyIndex::place(uint32_t tag, size_t position) {
    size_t i = tag & mask();
    while (slots_[i] != 0) i = (i + 1) & mask();
    slots_[i] = (uint64_t{tag} << 32) | (position + 1);
}

void IniKeyIndex::grow(size_t atLeast) {
    size_t size = std::max<size_t>(16, 2 * slots_.size());
    while (size < atLeast) size *= 2;
    std::vector<uint64_t> old(size, 0);
    old.swap(slots_);
    for (const uint64_t slot : old)
        if (slot != 0) place(static_cast<uint32_t>(slot >> 32), static_cast<uint32_t>(slot) - 1);
}

size_t CIniFile::FindSectionPosition(std::u16string_view sectionKey) const {
    return m_sectionIndex.find(sectionKey, [this](size_t at) -> std::u16string_view {
        return m_sections[at].key;
    });
}

CIniFile::Section& CIniFile::SectionFor(std::u16string_view sectionKey) {
    const size_t at = FindSectionPosition(sectionKey);
    if (at != IniKeyIndex::npos) return m_sections[at];
    m_sectionIndex.insert(sectionKey, m_sections.size());
    return m_sections.emplace_back(Section{CVRMString(sectionKey), {}, {}});
}

const CIniFile::Section* CIniFile::FindSection(const CVRMString& name) const {
    const size_t at = FindSectionPosition(LookupKey(name, true));
    return at == IniKeyIndex::npos ? nullptr : &m_sections[at];
}

CIniFile::Section* CIniFile::FindSection(const CVRMString& name) {
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

size_t CIniFile::SetEntry(Section& section, std::u16string_view key, std::u16string_view value) {
    return SetEntry(section, IniEintragText(key), IniEintragText(value));
}

size_t CIniFile::SetEntry(Section& section, IniEintragText key, IniEintragText value) {
    section.changed = true;
    const uint32_t tag = IniKeyIndex::tagOf(key);
    const size_t at = section.find(key, tag);
    if (at != IniKeyIndex::npos) {
        section.entries[at].second = std::move(value);
        return at;
    }
    section.index.insert(tag, section.entries.size());
    section.entries.emplace_back(std::move(key), std::move(value));
    return at;
}

// Blocks of this many code units hold the folded keys of a load: a few for a large file.
constexpr size_t kBehalteBlock = 16384;

std::u16string_view CIniFile::Behalte(std::u16string_view text) {
    if (text.empty()) return {};
    if (text.size() > m_behalteFrei) {
        const size_t groesse = std::max(kBehalteBlock, text.size());
        m_behalten.push_back(std::make_unique_for_overwrite<char16_t[]>(groesse));
        m_behalteAn = m_behalten.back().get();
        m_behalteFrei = groesse;
    }
    char16_t* at = m_behalteAn;
    std::copy(text.begin(), text.end(), at);
    m_behalteAn += text.size();
    m_behalteFrei -= text.size();
    return {at, text.size()};
}

void CIniFile::EraseEntry(Section& section, size_t position) {
    section.changed = true;
    section.entries.erase(section.entries.begin() + static_cast<std::ptrdiff_t>(position));
    section.index.rebuild(section.entries.size(), [&section](size_t at) -> std::u16string_view {
        return section.entries[at].first;
    });
}

void CIniFile::EraseSection(size_t position) {
    Geaendert();
    m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(position));
    m_sectionIndex.rebuild(m_sections.size(), [this](size_t at) -> std::u16string_view {
        return m_sections[at].key;
    });
}

// The user database is told by its path; an export keeps the form of its own file.
bool CIniFile::IsUserDatabasePath() const {
    return m_path.Find(u".dat") > 0;
}

// ---- reads ----

namespace {

// A value is one line of the file, so a line break inside it (a multi-line note) is
// stored as LINE SEPARATOR, which no reader takes for a line end, and given back as CR LF.
constexpr char16_t kStoredLineBreak = u'\u2028';

CVRMString StoredForm(const CVRMString& value) {
    if (value.find_first_of(u"\r\n") == CVRMString::npos) return value;
    CVRMString stored;
    stored.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const char16_t c = value[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < value.size() && value[i + 1] == u'\n') ++i;
            stored.push_back(kStoredLineBreak);
        } else {
            stored.push_back(c);
        }
    }
    return stored;
}

// Into `out`, whose room a caller that reads many values reuses.
void ReadForm(std::u16string_view stored, CVRMString& out) {
    out.assign(stored);
    if (stored.find(kStoredLineBreak) != std::u16string_view::npos)
        out.Replace(std::u16string_view(&kStoredLineBreak, 1), u"\r\n");
}

}  // namespace

int CIniFile::GetIniString(const CVRMString& section, const CVRMString& key, const CVRMString& def,
                           CVRMString& out) const {
    if (m_path.empty())
        vrmcore::ReportError(textid::kNichtInitialisiert, u"CIniFile::GetIniString");
    if (const Section* s = FindSection(section)) {
        const size_t at = s->find(LookupKey(key));
        if (at != IniKeyIndex::npos) {
            const IniEintragText& value = s->entries[at].second;
            if (value.empty())
                out.assign(kValueFoundButEmpty);
            else
                ReadForm(value, out);
            return 1;
        }
    }
    out = def;
    return 0;
}

int CIniFile::GetValuesFromSection(const CVRMString& section, CVRMStringArray& out) const {
    out.clear();
    if (m_path.empty())
        vrmcore::ReportError(textid::kNichtInitialisiert, u"CIniFile::GetValuesFromSection");
    if (section.empty())
        vrmcore::ReportError(kParameterWrong, u"CIniFile::GetSectionValuesFromMap");
    const Section* s = FindSection(section);
    if (!s) return 0;
    out.reserve(s->entries.size());
    for (const auto& entry : s->entries) out.emplace_back(entry.second.view());
    return 1;
}

int CIniFile::GetValuesFromSection(int listId, CVRMStringArray& out) const {
    out.clear();
    if (m_path.empty())
        vrmcore::ReportError(textid::kNichtInitialisiert, u"CIniFile::GetValuesFromSection(id)");
    CVRMString section, listKey, useKey;
    GetSectionAndKeys(static_cast<TKelvoListID>(listId), section, listKey, useKey);
    const int found = GetValuesFromSection(section, out);
    // A list entry without a name (a hand edit, a damaged line) names no record; the load
    // told it, and no caller gets it as a name.
    std::erase_if(out, [](const CVRMString& name) { return name.empty(); });
    return found;
}

// Without a use key any entry with the value is a hit, and `where` names its section.
// Mode 1: an entry whose key ends with the use key; `where` is the key without that end.
// Other modes: an entry whose key is the use key; `where` names its section.
int CIniFile::ValueIsUsed(const CVRMString& useKey, CVRMString& name, CVRMString& where,
                          int mode) const {
    if (name.empty()) vrmcore::ReportError(kParameterWrong, u"CIniFile::ValueIsUsed");
    where.clear();
    const CVRMString use = lowered(useKey);
    for (const Section& section : m_sections) {
        where = section.key;
        for (const auto& [key, value] : section.entries) {
            if (KVScompareNoCase(value, name) != 0) continue;
            if (use.empty() || (mode != 1 && key == use)) {
                where = nameOf(section.key);
            } else if (mode == 1 && key.size() >= use.size() && key.ends_with(use)) {
                where = key.substr(0, key.size() - use.size());
            } else {
                continue;
            }
            name = value.view();
            return 1;
        }
    }
    return 0;
}

bool CIniFile::NimmtAuf(const CVRMString& section) const {
    const CVRMString sectionKey = sectionKeyOf(section);
    return FindSectionPosition(sectionKey) != IniKeyIndex::npos || !IstBiboName(sectionKey) ||
           !IsUserDatabasePath();
}

void CIniFile::GetBiboVersion(CVRMString& out) const {
    out = u"?.??";
    if (const Section* s = FindSection(vrmdb::kSektionBiboInfo)) {
        const size_t at = s->find(u"version");
        if (at != IniKeyIndex::npos) out = s->entries[at].second.view();
    }
}

// ---- writes ----

void CIniFile::WriteIniString(const CVRMString& section, const CVRMString& key,
                              const CVRMString& value, bool flush) {
    const CVRMString lowerKey = lowered(key);
    std::optional<Failure> failure;
    {
        std::lock_guard<std::mutex> lock(m_writeLock);
        try {
            failure = WriteLocked(section, lowerKey, value, flush);
        } catch (const std::bad_alloc&) {
            failure = Failure{0, u"Out of memory (CIniFile::WriteIniString)"};
        }
    }
    if (failure) vrmcore::ReportError(failure->textId, failure->place);
}

std::optional<CIniFile::Failure> CIniFile::WriteLocked(const CVRMString& section,
                                                       const CVRMString& key,
                                                       const CVRMString& value, bool flush) {
    if (m_path.empty()) return Failure{textid::kNichtInitialisiert, u"CIniFile::WriteIniString"};
    const CVRMString sectionKey = sectionKeyOf(section);
    // A write that cannot land is refused, so that no caller reports a save that did not
    // happen.
    if (!NimmtAuf(section)) return Failure{kBiboKomponente, section};
    const CVRMString stored = StoredForm(value);
    MerkeVorher(sectionKey);
    Geaendert();
    SetEntry(SectionFor(sectionKey), key, stored);
    if (flush) return FlushQuietly({}, nullptr, nullptr);
    return std::nullopt;
}

void CIniFile::DeleteSection(const CVRMString& section, bool flush) {
    if (section.empty()) vrmcore::ReportError(kParameterWrong, u"CIniFile::DeleteSection");
    const CVRMString sectionKey = sectionKeyOf(section);
    const size_t at = FindSectionPosition(sectionKey);
    if (at == IniKeyIndex::npos) return;
    MerkeVorher(sectionKey);
    EraseSection(at);
    if (flush) Flush({}, nullptr, nullptr);
}

void CIniFile::DeleteKeyInSection(const CVRMString& section, const CVRMString& key, bool flush) {
    try {
        if (section.empty())
            vrmcore::ReportError(kParameterWrong, u"CIniFile::DeleteKeyInSection1");
        if (key.empty()) vrmcore::ReportError(kParameterWrong, u"CIniFile::DeleteKeyInSection2");
        Section* s = FindSection(section);
        if (!s) return;
        // Keys are stored lower-cased, so the index finds what KVScompareNoCase would.
        const size_t at = s->find(lowered(key));
        if (at != IniKeyIndex::npos) {
            MerkeVorher(s->key);
            Geaendert();
            EraseEntry(*s, at);
        }
        if (flush) Flush({}, nullptr, nullptr);
    } catch (const platform::UserException&) {
        vrmcore::ReportError(kKeyNotDeleted, key);
    }
}

void CIniFile::DeleteValueInSection(const CVRMString& section, const CVRMString& value,
                                    bool flush) {
    try {
        if (section.empty())
            vrmcore::ReportError(kParameterWrong, u"CIniFile::DeleteValueInSection1");
        if (value.empty())
            vrmcore::ReportError(kParameterWrong, u"CIniFile::DeleteValueInSection2");
        Section* s = FindSection(section);
        if (!s) return;
        const auto it = std::find_if(s->entries.begin(), s->entries.end(), [&](const auto& entry) {
            return KVScompareNoCase(entry.second, value) == 0;
        });
        if (it != s->entries.end()) {
            MerkeVorher(s->key);
            Geaendert();
            EraseEntry(*s, static_cast<size_t>(it - s->entries.begin()));
        }
        if (flush) Flush({}, nullptr, nullptr);
    } catch (const platform::UserException&) {
        vrmcore::ReportError(kValueNotDeleted, value);
    }
}

void CIniFile::AddValueToSection(const CVRMString& section, const CVRMString& keyPrefix,
                                 const CVRMString& value, bool flush) {
    try {
        if (section.empty()) vrmcore::ReportError(kParameterWrong, u"CIniFile::AddValueToSection1");
        if (value.empty()) vrmcore::ReportError(kParameterWrong, u"CIniFile::AddValueToSection2");
        const CVRMString prefix = lowered(keyPrefix);
        CVRMString key;
        key.Format(u"%s%i", prefix, 1);
        if (const Section* s = FindSection(section)) {
            int number = 1;
            for (; number <= kMaxEntryNumber; ++number) {
                key.Format(u"%s%i", prefix, number);
                if (s->find(key) == IniKeyIndex::npos) break;
            }
            XAssert(number <= kMaxEntryNumber);
        }
        WriteIniString(section, key, value, flush);
    } catch (const platform::UserException&) {
        vrmcore::ReportError(kValueNotStored, value);
    }
}
