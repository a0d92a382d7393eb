#pragma once
// A user action killed at each of its file calls: the action runs in a child, the test
// program started again, armed to end before one file call (the calls pass through the
// kill points of this test program); after every kill the user database file is the file
// from before the action or the file the whole action writes, byte for byte, every entry
// it changes old or every one new, and the next load reads it without a doubt.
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

// The action in a child armed to end before call `vorAufruf` (-1: never); the child runs in
// a program folder of its own, and what the action left of the user database there (the
// file and what is new beside it) is taken over into `datei`'s folder, whose file must have
// been the child's before the action. Answers the child's exit status (0: done, 4: it
// failed) and, when it was not killed, what it counted; a child that did not end or did not
// get to the action is a failure.
inline std::pair<int, killpoints::Counts> ImKind(const Aktion& aktion, long vorAufruf,
                                                 const fs::path& datei) {
    const std::set<fs::path> dateienVorher = Dateien(datei.parent_path());
    const killpoints::Run lauf = killpoints::RunKilled(aktion, {vorAufruf, -1}, [&] {
        return datei.string() + '\n' + testsupport::ReadFileBytes(datei);
    });
    EXPECT_EQ(lauf.failure, "");
    const std::size_t zeile = lauf.report.find('\n');
    if (zeile == std::string::npos) return {-1, {}};
    const fs::path seine = lauf.report.substr(0, zeile);
    EXPECT_TRUE(lauf.report.compare(zeile + 1, std::string::npos,
                                    testsupport::ReadFileBytes(datei)) == 0)
        << "the child began with another user database";
    if (fs::exists(seine))
        fs::copy_file(seine, datei, fs::copy_options::overwrite_existing);
    else
        fs::remove(datei);
    for (const fs::path& p : Dateien(seine.parent_path()))
        if (!dateienVorher.count(datei.parent_path() / p.filename()))
            fs::copy(p, datei.parent_path() / p.filename(),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return {lauf.status, lauf.counts};
}

// The action done once to learn its file calls and the file it writes (every entry must
// change; to `neu` where it is given), then killed before each call.
inline void KillBeiJedemAufruf(const fs::path& datei, const Aktion& aktion,
                               const std::vector<Feld>& eintraege,
                               const std::vector<std::u16string>& neu, const Lesen& lesen) {
    const fs::path ordner = datei.parent_path();
    const std::string vorher = testsupport::ReadFileBytes(datei);
    const std::set<fs::path> dateienVorher = Dateien(ordner);
    const auto zurueck = [&] {
        for (const fs::path& p : Dateien(ordner))
            if (!dateienVorher.count(p)) fs::remove(p);
        testsupport::WriteFileBytes(datei, vorher);
    };
    const auto werte = [&] {
        std::vector<std::optional<std::u16string>> w;
        for (const Feld& f : eintraege) w.push_back(lesen(f));
        return w;
    };
    const auto alt = werte();

    const auto [status, gesamt] = ImKind(aktion, -1, datei);
    ASSERT_EQ(status, 0);
    const std::string nachher = testsupport::ReadFileBytes(datei);
    const auto gespeichert = werte();
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        SCOPED_TRACE(QString::fromStdU16String(eintraege[i].key).toStdString());
        if (i < neu.size()) {
            ASSERT_EQ(gespeichert[i], std::optional<std::u16string>(neu[i]));
        }
        ASSERT_NE(alt[i], gespeichert[i]);
    }
    ASSERT_GT(gesamt.calls, 3);

    int alteDatei = 0, neueDatei = 0;
    for (long aufruf = 0; aufruf < gesamt.calls; ++aufruf) {
        SCOPED_TRACE("killed before file call " + std::to_string(aufruf));
        zurueck();
        EXPECT_EQ(ImKind(aktion, aufruf, datei).first, killpoints::kKilled);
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
    zurueck();
}

}  // namespace killlauf
