// The real program on the shipped data, offscreen, used by a user who acts at random
// (ZufallsNutzer.h), one seed per process: the seed alone decides the language of the
// start, every action and every answer, so a failed seed runs the same again. The run
// fails on the box "Unhandled error", on an exception that reached the windows' barrier,
// on a box of the program's insides or a storm of boxes, on a hang (the watchdog) and, in
// the sanitizer build, on any report of the sanitizers; every 250 steps and at its end the
// projects are opened again (ZufallsFixture.h), and a box or a changed file there fails it
// too.
//
// A failed seed first names the step that wrote what its fault tells of (ErsterSchritt.h,
// from the trace of the files the run wrote), then shrinks from the steps up to it in the
// same process (Schrumpfer.h): each trial runs some of its steps in a program folder laid
// afresh, up to its first fault, and the projects that fault names are opened again after
// Exit and a new start; a trial fails when the same fault shows. The steps found run once more in a process of their own, with every project opened
// again, and the report gives them as a line for the table of kept cases
// (BehalteneFaelle.cpp) and the command that replays them.
//
//   VARM_ZUFALL_SAMEN         the seed (default 1)
//   VARM_ZUFALL_AKTIONEN      steps of the run (default 1000)
//   VARM_ZUFALL_SCHRITTE      only these steps ("3,17,40-45"), the others skipped
//   VARM_ZUFALL_SCHRUMPFEN    seconds the search for the first step and the shrinking of a
//                             failed seed may take (default 600; 0: neither)
//   VARM_ZUFALL_FAELLE        a file the kept case of a shrunk seed is added to
//   VARM_ZUFALL_STOERUNG      share of the steps in which the disk refuses writes (default 0.1)
//   VARM_ZUFALL_WACHE         seconds without an action that count as a hang (default 300)
//   VARM_ZUFALL_PROTOKOLL     1: every action to stderr while the run goes
//
// The test list registers a few seeds for ./test and, with VARM_ZUFALL_LAEUFE set when the
// build is configured, that many (scripts/sanitize sets it), from VARM_ZUFALL_ERSTER on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ui/zufall/ErsterSchritt.h"
#include "tests/app/ui/zufall/Schrumpfer.h"
#include "tests/app/ui/zufall/ZufallsFixture.h"

namespace {

using Uhr = std::chrono::steady_clock;

long Umgebung(const char* name, long vorgabe) {
    const char* wert = std::getenv(name);
    if (!wert || !*wert) return vorgabe;
    return std::strtol(wert, nullptr, 10);
}

std::set<long> Schritte(const char* text) {
    std::set<long> schritte;
    if (!text) return schritte;
    std::istringstream liste(text);
    std::string zahl;
    while (std::getline(liste, zahl, ',')) {
        if (zahl.empty()) continue;
        // "202-713": every step from the one to the other.
        char* rest = nullptr;
        const long von = std::strtol(zahl.c_str(), &rest, 10);
        const long bis = rest && *rest == '-' ? std::strtol(rest + 1, nullptr, 10) : von;
        for (long s = von; s <= bis; ++s) schritte.insert(s);
    }
    return schritte;
}

// The steps for VARM_ZUFALL_SCHRITTE, runs of three or more as "from-to".
std::string Bereiche(const std::vector<long>& schritte) {
    std::string text;
    for (std::size_t i = 0; i < schritte.size();) {
        std::size_t j = i;
        while (j + 1 < schritte.size() && schritte[j + 1] == schritte[j] + 1) ++j;
        text += (text.empty() ? "" : ",") + std::to_string(schritte[i]);
        if (j >= i + 2) {
            text += "-" + std::to_string(schritte[j]);
        } else if (j == i + 1) {
            text += "," + std::to_string(schritte[j]);
        }
        i = j + 1;
    }
    return text;
}

std::string Liste(const std::vector<long>& schritte, const char* trenner = ",") {
    std::string text;
    for (long s : schritte) text += (text.empty() ? "" : trenner) + std::to_string(s);
    return text;
}

// Whether the run of the seed with only `schritte` fails in a process of its own, with
// every project opened again.
bool ScheitertAllein(unsigned samen, const std::vector<long>& schritte) {
    QProcess lauf;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("VARM_ZUFALL_SAMEN", QString::number(samen));
    umgebung.insert("VARM_ZUFALL_SCHRITTE", QString::fromStdString(Bereiche(schritte)));
    umgebung.insert("VARM_ZUFALL_AKTIONEN", QString::number(schritte.back() + 1));
    umgebung.insert("VARM_ZUFALL_SCHRUMPFEN", "0");
    umgebung.remove("VARM_ZUFALL_PROTOKOLL");
    umgebung.remove("VARM_ZUFALL_FAELLE");
    lauf.setProcessEnvironment(umgebung);
    lauf.setStandardOutputFile(QProcess::nullDevice());
    lauf.setStandardErrorFile(QProcess::nullDevice());
    lauf.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ZufallsTest.Lauf"});
    if (!lauf.waitForFinished(-1)) return false;
    return lauf.exitStatus() != QProcess::NormalExit || lauf.exitCode() != 0;
}

// The kept case of a shrunk seed, as a line of the table in BehalteneFaelle.cpp, its
// actions beside it.
std::string Fall(unsigned samen, const std::vector<long>& schritte, const std::string& fehler,
                 const std::string& protokoll) {
    std::ostringstream text;
    text << "    // " << fehler << "\n";
    std::istringstream zeilen(protokoll);
    for (std::string zeile; std::getline(zeilen, zeile);) text << "    //   " << zeile << "\n";
    // A name to be given by hand when it is kept; a long list would make an unreadable one.
    constexpr std::size_t kNamensSchritte = 12;
    const std::string name = schritte.size() <= kNamensSchritte
                                 ? Liste(schritte, "_")
                                 : std::to_string(schritte.size()) + "Schritte" + std::to_string(schritte.front()) + "Bis" +
                                       std::to_string(schritte.back());
    text << "    {\"Samen" << samen << "_" << name << "\", " << samen << ", {" << Liste(schritte, ", ") << "}},\n";
    return text.str();
}

// The log lines of the step `schritt`, a few of them.
std::string SchrittZeilen(const std::string& protokoll, long schritt) {
    constexpr int kHoechstens = 12;
    const std::string anfang = "#" + std::to_string(schritt) + ".";
    std::istringstream zeilen(protokoll);
    std::string text;
    int anzahl = 0;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (!zeile.starts_with(anfang)) continue;
        if (++anzahl > kHoechstens) {
            text += "    ...\n";
            break;
        }
        text += "    " + zeile + "\n";
    }
    return text;
}

class ZufallsTest : public zufall::ZufallsFixture {};

TEST_F(ZufallsTest, Lauf) {
    zufall::SLauf lauf;
    lauf.samen = static_cast<unsigned>(Umgebung("VARM_ZUFALL_SAMEN", 1));
    lauf.aktionen = Umgebung("VARM_ZUFALL_AKTIONEN", 1000);
    lauf.nur = Schritte(std::getenv("VARM_ZUFALL_SCHRITTE"));
    lauf.wache = std::chrono::seconds(Umgebung("VARM_ZUFALL_WACHE", 300));
    const long frist = Umgebung("VARM_ZUFALL_SCHRUMPFEN", 600);
    lauf.spur = frist > 0 && lauf.nur.empty();
    const zufall::SLaufErgebnis ganz = Laufe(lauf);
    for (const std::string& fehler : ganz.fehler) ADD_FAILURE() << "seed " << lauf.samen << ": " << fehler;
    if (!HasFailure()) return;
    std::cerr << "The whole run of seed " << lauf.samen << ":\n" << ganz.protokoll;
    if (frist <= 0 || ganz.ersterFehlerSchritt < 0 || !lauf.nur.empty()) return;

    // The step that first wrote what the fault tells of, from the run's trace; the shrinking
    // starts from the steps up to it. Both within the shrinking's time.
    const auto anfang = Uhr::now();
    const auto sekundenSeit = [](Uhr::time_point t) {
        return std::chrono::duration_cast<std::chrono::seconds>(Uhr::now() - t).count();
    };
    const zufall::SErsterSchritt erster = zufall::FindeErstenSchritt(
        lauf, ganz, zufall::kWiederoeffnenAlle, [this](const zufall::SLauf& l) { return Laufe(l); },
        anfang + std::chrono::seconds(frist));
    std::ostringstream ursache;
    if (erster.schritt >= 0) {
        ursache << "seed " << lauf.samen << ": step " << erster.schritt << " " << erster.wie << " (found in "
                << sekundenSeit(anfang) << " s";
        if (erster.proben > 0) ursache << ", " << erster.proben << " runs from the stands of the run's trace";
        ursache << "):\n" << SchrittZeilen(ganz.protokoll, erster.schritt);
        if (!erster.anker.empty()) {
            std::vector<long> schreiber;
            for (const zufall::SAnker& a : erster.anker) schreiber.push_back(a.schritt);
            ursache << "  the records it involves were written in the steps " << Bereiche(schreiber) << "\n";
        }
    } else {
        ursache << "seed " << lauf.samen << ": no step was found that wrote what the fault tells of ("
                << sekundenSeit(anfang) << " s" << (erster.proben > 0 ? ", " + std::to_string(erster.proben) + " runs" : "")
                << "); the shrinking starts from the whole run up to the fault\n";
    }
    std::cerr << ursache.str() << std::flush;

    // Each trial a run of its own in this process, up to the first sight of the fault.
    zufall::SLauf versuch = lauf;
    versuch.spur = false;
    versuch.ziel = ganz.ersterFehler;
    versuch.zielWerte = ganz.ersterFehlerWerte;
    versuch.zielBeimWiederoeffnen = ganz.ersterFehlerBeimWiederoeffnen;
    std::string protokoll;
    int versuche = 0;
    auto gemeldet = Uhr::now();
    const auto scheitert = [&](const std::vector<long>& schritte) {
        versuch.nur = std::set<long>(schritte.begin(), schritte.end());
        versuch.aktionen = schritte.back() + 1;
        const zufall::SLaufErgebnis e = Laufe(versuch);
        if (e.zielGesehen) protokoll = e.protokoll;
        ++versuche;
        if (Uhr::now() - gemeldet > std::chrono::seconds(30)) {
            gemeldet = Uhr::now();
            std::cerr << "seed " << lauf.samen << ": " << versuche << " trials (" << sekundenSeit(anfang) << " s)"
                      << std::endl;
        }
        return e.zielGesehen;
    };
    const auto besser = [&](const std::vector<long>& schritte) {
        // Shown as it goes, so that a trial that crashes still leaves the best so far.
        std::cerr << "seed " << lauf.samen << " still fails with " << schritte.size() << " steps ("
                  << sekundenSeit(anfang) << " s)" << (schritte.size() <= 20 ? ": " + Liste(schritte) : "")
                  << std::endl;
    };
    std::cerr << "Shrinking seed " << lauf.samen << " from " << erster.schritte.size()
              << " steps to the fewest that show: " << versuch.ziel << std::endl;
    const zufall::SSchrumpfung kurz = zufall::Schrumpfe(
        erster.schritte, erster.anker, scheitert, std::chrono::seconds(frist) - (Uhr::now() - anfang), besser);
    const long sekunden = sekundenSeit(anfang);
    const bool allein = ScheitertAllein(lauf.samen, kurz.schritte);
    std::ostringstream bericht;
    bericht << ursache.str() << "seed " << lauf.samen << " fails with the " << kurz.schritte.size() << " steps "
            << Bereiche(kurz.schritte) << " alone (" << kurz.versuche << " trials, " << sekunden << " s"
            << (kurz.minimal ? "; none of them can go" : "; the time ran out before the fewest were found")
            << (allein ? "" : "; NOT again in a process of its own, where every project is opened again")
            << "); they run again with\n"
            << "  VARM_ZUFALL_SAMEN=" << lauf.samen << " VARM_ZUFALL_SCHRITTE=" << Bereiche(kurz.schritte)
            << " VARM_ZUFALL_AKTIONEN=" << kurz.schritte.back() + 1
            << " VARM_ZUFALL_SCHRUMPFEN=0 VARM_ZUFALL_PROTOKOLL=1 build/tests-bin/test_zufall"
            << " --gtest_filter=ZufallsTest.Lauf\n"
            << "and as a kept case in the table of tests/app/ui/zufall/BehalteneFaelle.cpp:\n";
    const std::string fall = Fall(lauf.samen, kurz.schritte, versuch.ziel, protokoll);
    ADD_FAILURE() << bericht.str() << fall;
    if (const char* datei = std::getenv("VARM_ZUFALL_FAELLE"); datei && *datei && allein) {
        std::ofstream faelle(datei, std::ios::app);
        faelle << fall;
    }
}

}  // namespace
