/*
 * Keeps a trace of a run: after each step, if the program's files changed, it stores a stand
 * holding each file's compressed bytes, and a file whose stamp did not change shares the buffer of
 * the stand before. Stands are meant to be taken in ascending order of steps, and Schreiber stops
 * at the first stand past its limit on that basis. A stand can be written back into a folder to
 * start a trial from. The stands can be searched for the first one whose database holds the values
 * a box told of, and for the steps at which given records, or the records they name, first
 * appeared and last changed.
 */
#include "tests/app/ui/zufall/Spur.h"

#include <QString>
#include <algorithm>
#include <set>
#include <system_error>

#include "platform/text/Text.h"

namespace zufall {

namespace fs = std::filesystem;

namespace {

// What the program writes there: not its modules, not the library (it is only read), not
// the lock, which a stand laid out again must not carry into another start.
bool GehoertZurSpur(const fs::path& datei) {
    const std::string endung = datei.extension().string();
    // A file without an extension gives an empty string here and is kept.
    return endung != ".so" && endung != ".bib" && datei.filename() != "varmion.lock";
}

// The view points into `roh` and is valid only while `roh` lives.
std::string_view Bytes(const QByteArray& roh) { return {roh.constData(), static_cast<std::size_t>(roh.size())}; }

std::u16string Klein(std::u16string_view text) {
    return QString::fromStdU16String(std::u16string(text)).toLower().toStdU16String();
}

// The sections of a database file, each name in lower case with its lines.
std::map<std::u16string, std::vector<std::u16string>> Sektionen(std::string_view bytes) {
    std::map<std::u16string, std::vector<std::u16string>> sektionen;
    // Lines before the first header have no section and are dropped, as are empty lines, so that a
    // blank line alone does not count as a change.
    std::vector<std::u16string>* in = nullptr;
    for (const std::u16string& zeile : testsupport::DatabaseLinesOf(bytes)) {
        if (zeile.starts_with(u"[") && zeile.find(u']') != std::u16string::npos)
            in = &sektionen[Klein(zeile.substr(1, zeile.rfind(u']') - 1))];
        else if (in && !zeile.empty())
            in->push_back(zeile);
    }
    return sektionen;
}

// Whether the section belongs to the name: the name's own record, one named after it, or
// the record whose name begins the name ("haus 1" of "haus 1_wqx_(1)").
bool Gehoert(const std::u16string& sektion, const std::u16string& name) {
    const auto mitTrenner = [](const std::u16string& a, const std::u16string& b) {
        // The next character must be '_', so "haus 1" owns "haus 1_wqx_(1)" but not "haus 10".
        return a.size() > b.size() && a.starts_with(b) && a[b.size()] == u'_';
    };
    return sektion == name || mitTrenner(sektion, name) || mitTrenner(name, sektion);
}

}  // namespace

void CSpur::Nimm(long schritt, const std::function<std::string()>& projektVorn) {
    // Without a folder no trace is kept.
    if (m_ordner.empty()) return;
    std::map<std::string, testsupport::FileStamp> jetzt;
    std::error_code fehler;
    for (const auto& eintrag : fs::directory_iterator(m_ordner, fehler)) {
        if (!eintrag.is_regular_file(fehler) || !GehoertZurSpur(eintrag.path())) continue;
        if (const auto stempel = testsupport::StampOf(eintrag.path()))
            jetzt.emplace(eintrag.path().filename().string(), *stempel);
    }
    // A step that changed no file adds no stand, but the first call always adds one, even for an
    // empty folder.
    if (jetzt == m_stempel && !m_staende.empty()) return;
    SStand stand{schritt, projektVorn ? projektVorn() : std::string(), {}};
    for (const auto& [name, stempel] : jetzt) {
        const auto alt = m_stempel.find(name);
        // A name in `m_stempel` is always a file of the last stand, as both are set from the same
        // `jetzt`, so `at` finds it.
        if (alt != m_stempel.end() && alt->second == stempel && !m_staende.empty()) {
            stand.dateien[name] = m_staende.back().dateien.at(name);
            continue;
        }
        try {
            const std::string bytes = testsupport::ReadFileBytes(m_ordner / name);
            // Compression level 1 keeps each step cheap; `fromRawData` wraps `bytes` without
            // copying it, and `bytes` lives until the compression is done.
            stand.dateien[name] = std::make_shared<const QByteArray>(
                qCompress(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), 1));
        } catch (const std::exception&) {
            // Gone between the look and the read: the next step's stand has it as it is then.
            jetzt.erase(name);
        }
    }
    m_stempel = std::move(jetzt);
    m_staende.push_back(std::move(stand));
}

void CSpur::LegeAus(const SStand& stand, const fs::path& ziel) {
    // Only the stand's files are written; other files already in `ziel` stay as they are.
    for (const auto& [name, bytes] : stand.dateien) {
        const QByteArray roh = qUncompress(*bytes);
        testsupport::WriteFileBytes(ziel / name, std::string_view(roh.constData(), static_cast<std::size_t>(roh.size())));
    }
}

long CSpur::ErsterMit(const std::vector<SStand>& staende, const std::vector<SGemeldeterWert>& werte) {
    // DateiHaelt holds for an empty list, so without this the first stand with any database would
    // be returned.
    if (werte.empty()) return -1;
    for (const SStand& stand : staende) {
        for (const auto& [name, bytes] : stand.dateien) {
            if (!name.ends_with(".dat")) continue;
            const QByteArray roh = qUncompress(*bytes);
            if (DateiHaelt(testsupport::DatabaseLinesOf(std::string_view(roh.constData(), static_cast<std::size_t>(roh.size()))), werte))
                return stand.schritt;
        }
    }
    return -1;
}

std::vector<long> CSpur::Schreiber(const std::vector<SStand>& staende, long bis, const std::vector<std::string>& namen) {
    struct SWann {
        long erster = -1, letzter = -1;
        std::vector<std::u16string> inhalt;
    };
    std::map<std::u16string, SWann> wann;
    // The buffer last read for each file; an unchanged file shares the pointer and is not
    // decompressed again.
    std::map<std::string, const QByteArray*> gelesen;
    for (const SStand& stand : staende) {
        // This relies on stands lying in ascending order of steps.
        if (stand.schritt > bis) break;
        for (const auto& [name, bytes] : stand.dateien) {
            if (!name.ends_with(".dat") || gelesen[name] == bytes.get()) continue;
            gelesen[name] = bytes.get();
            const QByteArray roh = qUncompress(*bytes);
            for (auto& [sektion, zeilen] : Sektionen(Bytes(roh))) {
                SWann& w = wann[sektion];
                if (w.erster < 0) w.erster = stand.schritt;
                // A section seen for the first time sets both steps; after that only a change in
                // its lines moves the last step.
                if (w.letzter < 0 || w.inhalt != zeilen) w.letzter = stand.schritt;
                w.inhalt = std::move(zeilen);
            }
        }
    }
    std::vector<std::u16string> gesucht;
    // Names are folded to lower case, as section names are.
    for (const std::string& name : namen) gesucht.push_back(Klein(platform::fromUtf8(name)));
    // The records the named ones hold the names of (a heat pump, a soil, a tariff).
    std::vector<std::u16string> genannt;
    for (const auto& [sektion, w] : wann) {
        if (std::none_of(gesucht.begin(), gesucht.end(), [&](const std::u16string& n) { return Gehoert(sektion, n); }))
            continue;
        for (const std::u16string& zeile : w.inhalt)
            if (const std::size_t gleich = zeile.find(u'='); gleich != std::u16string::npos)
                genannt.push_back(Klein(zeile.substr(gleich + 1)));
    }
    std::set<long> schritte;
    for (const auto& [sektion, w] : wann) {
        const bool eigen = std::any_of(gesucht.begin(), gesucht.end(), [&](const std::u16string& n) { return Gehoert(sektion, n); });
        if (!eigen && std::find(genannt.begin(), genannt.end(), sektion) == genannt.end()) continue;
        for (long s : {w.erster, w.letzter})
            if (s >= 0) schritte.insert(s);
    }
    // The set yields each step once, in ascending order.
    return {schritte.begin(), schritte.end()};
}

}  // namespace zufall
