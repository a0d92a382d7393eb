#pragma once
// A user action killed at each of its file calls (the calls pass through the kill points of
// this test program): after every kill the user database file is the file from before the
// action or the file the whole action writes, byte for byte, every entry it changes old or
// every one new, and the next load reads it without a doubt.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/db/IniFile.h"
#include "tests/core/db/KillPoints.h"
#include "tests/core/db/KillRun.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/ui/ScriptedDialogs.h"

namespace killlauf {

namespace fs = std::filesystem;

// A record's entry that the action changes.
struct Feld {
    CVRMString satz;
    std::u16string key;
};
using Lesen = std::function<std::optional<std::u16string>(const Feld&)>;
using Aktion = std::function<bool()>;

inline std::set<fs::path> Dateien(const fs::path& ordner) {
    std::set<fs::path> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path());
    return namen;
}

// The user database's folder as a kill leaves it: the file (if there) and every file that is
// new beside it.
struct Stand {
    std::optional<std::string> datei;
    std::vector<std::pair<fs::path, std::string>> neue;
};

// What the child's folder holds now, its files new against `vorher` (by name).
inline Stand StandIn(const fs::path& datei, const std::set<fs::path>& vorher) {
    Stand stand;
    if (fs::exists(datei)) stand.datei = testsupport::ReadFileBytes(datei);
    for (const fs::path& p : Dateien(datei.parent_path()))
        if (fs::is_regular_file(p) && !vorher.count(p.filename()))
            stand.neue.emplace_back(p.filename(), testsupport::ReadFileBytes(p));
    return stand;
}

// Lays `stand` into `datei`'s folder, whose new files are removed first.
inline void Lege(const Stand& stand, const fs::path& datei, const std::set<fs::path>& vorher) {
    for (const fs::path& p : Dateien(datei.parent_path()))
        if (!vorher.count(p.filename())) fs::remove_all(p);
    if (stand.datei)
        testsupport::WriteFileBytes(datei, *stand.datei);
    else
        fs::remove(datei);
    for (const auto& [name, inhalt] : stand.neue)
        testsupport::WriteFileBytes(datei.parent_path() / name, inhalt);
}

// The action done once in a child, the test program started again in a program folder of
// its own, which stops before each of its file calls: what the user database's folder holds
// at each stop is what a kill there leaves. The file the action writes must change every
// entry (to `neu` where it is given); after every kill the file is the old or the new one,
// byte for byte, and the next load reads it without a doubt.
inline void KillBeiJedemAufruf(const fs::path& datei, const Aktion& aktion,
                               const std::vector<Feld>& eintraege,
                               const std::vector<std::u16string>& neu, const Lesen& lesen) {
    const std::string vorher = testsupport::ReadFileBytes(datei);
    std::set<fs::path> namenVorher;
    for (const fs::path& p : Dateien(datei.parent_path())) namenVorher.insert(p.filename());
    const auto werte = [&] {
        std::vector<std::optional<std::u16string>> w;
        for (const Feld& f : eintraege) w.push_back(lesen(f));
        return w;
    };
    const auto alt = werte();

    // In the child: its own user database, and what it held before the action.
    const auto bericht = [&] { return datei.string() + '\n' + testsupport::ReadFileBytes(datei); };
    const auto seine = [](const std::string& b) { return fs::path(b.substr(0, b.find('\n'))); };
    std::vector<Stand> staende;
    const killpoints::Run lauf = killpoints::RunStopping(
        aktion, bericht, [&](long aufruf, const std::string& b) {
            EXPECT_EQ(aufruf, static_cast<long>(staende.size()));
            staende.push_back(StandIn(seine(b), namenVorher));
        });
    ASSERT_EQ(lauf.failure, "");
    ASSERT_EQ(lauf.status, 0);
    ASSERT_TRUE(lauf.report.compare(lauf.report.find('\n') + 1, std::string::npos, vorher) == 0)
        << "the child began with another user database";
    const Stand fertig = StandIn(seine(lauf.report), namenVorher);
    ASSERT_TRUE(fertig.datei);
    const std::string nachher = *fertig.datei;
    Lege(fertig, datei, namenVorher);
    const auto gespeichert = werte();
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        SCOPED_TRACE(QString::fromStdU16String(eintraege[i].key).toStdString());
        if (i < neu.size()) {
            ASSERT_EQ(gespeichert[i], std::optional<std::u16string>(neu[i]));
        }
        ASSERT_NE(alt[i], gespeichert[i]);
    }
    ASSERT_GT(lauf.counts.calls, 3);
    ASSERT_EQ(static_cast<long>(staende.size()), lauf.counts.calls);

    int alteDatei = 0, neueDatei = 0;
    for (std::size_t aufruf = 0; aufruf < staende.size(); ++aufruf) {
        SCOPED_TRACE("killed before file call " + std::to_string(aufruf));
        Lege(staende[aufruf], datei, namenVorher);
        const std::string jetzt = testsupport::ReadFileBytes(datei);
        EXPECT_TRUE(jetzt == vorher || jetzt == nachher);
        const auto gelesen = werte();
        EXPECT_TRUE(gelesen == alt || gelesen == gespeichert);
        (jetzt == vorher ? alteDatei : neueDatei) += 1;
        // The next load reads the file whole: no doubt, no box.
        const std::size_t boxen = uitest::dialogs().boxes().size();
        CIniFile geladen(0);
        geladen.Init(CVRMString::fromUtf8(datei.string()), false);
        EXPECT_EQ(uitest::dialogs().boxes().size(), boxen);
    }
    // The kills fell before and after the file was replaced.
    EXPECT_GT(alteDatei, 0);
    EXPECT_GT(neueDatei, 0);
    Lege({vorher, {}}, datei, namenVorher);
}

}  // namespace killlauf
