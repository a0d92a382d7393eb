// The real program on the shipped data, offscreen, used by a user who acts at random
// (ZufallsNutzer.h), one seed per process: the seed alone decides the language of the
// start, every action and every answer, so a failed seed runs the same again. The run
// fails on the box "Unhandled error", on an exception that reached the windows' barrier,
// on a box of the program's insides or a storm of boxes, on a hang (the watchdog) and, in
// the sanitizer build, on any report of the sanitizers. Exit ends the program and it starts
// again in the same folder, sometimes in the other language. Every 250 steps and at the end
// the user ends the program, starts it again and opens every project of the user database
// (Wiederoeffnen.h): a box or a changed file on the way fails the run too. The run ends
// with the end of the program's loop, whatever is open then.
//
// A failed seed shrinks: runs of subsets of its steps up to the first fault, each in a
// process of its own, find a few steps that still fail (delta debugging), and the report
// names them and the command that replays them.
//
//   VARM_ZUFALL_SAMEN         the seed (default 1)
//   VARM_ZUFALL_AKTIONEN      steps of the run (default 1000)
//   VARM_ZUFALL_SCHRITTE      only these steps ("3,17,40"), the others skipped
//   VARM_ZUFALL_SCHRUMPFEN    seconds the shrinking of a failed seed may take (default 900; 0: none)
//   VARM_ZUFALL_STOERUNG      share of the steps in which the disk refuses writes (default 0.1)
//   VARM_ZUFALL_WACHE         seconds without an action that count as a hang (default 300)
//   VARM_ZUFALL_PROTOKOLL     1: every action to stderr while the run goes
//
// The test list registers a few seeds for ./test and, with VARM_ZUFALL_LAEUFE set when the
// build is configured, that many (scripts/sanitize sets it), from VARM_ZUFALL_ERSTER on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenuBar>
#include <QProcess>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/main/FensterRegistrierung.h"
#include "tests/app/ui/ProgrammFixture.h"
#include "tests/app/ui/zufall/Waechter.h"
#include "tests/app/ui/zufall/Wiederoeffnen.h"
#include "tests/app/ui/zufall/ZufallsNutzer.h"

namespace {

const bool kRegistriert = (RegistriereFenster(), true);
// Steps between two checks that every project made opens again (the run's end checks too).
constexpr long kWiederoeffnenAlle = 250;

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
    while (std::getline(liste, zahl, ','))
        if (!zahl.empty()) schritte.insert(std::strtol(zahl.c_str(), nullptr, 10));
    return schritte;
}

std::string Liste(const std::vector<long>& schritte) {
    std::string text;
    for (long s : schritte) text += (text.empty() ? "" : ",") + std::to_string(s);
    return text;
}

// Whether the run of the seed with only `schritte` fails, in a process of its own.
bool Scheitert(unsigned samen, const std::vector<long>& schritte) {
    QProcess lauf;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("VARM_ZUFALL_SAMEN", QString::number(samen));
    umgebung.insert("VARM_ZUFALL_SCHRITTE", QString::fromStdString(Liste(schritte)));
    umgebung.insert("VARM_ZUFALL_AKTIONEN", QString::number(schritte.empty() ? 0 : schritte.back() + 1));
    umgebung.insert("VARM_ZUFALL_SCHRUMPFEN", "0");
    umgebung.remove("VARM_ZUFALL_PROTOKOLL");
    lauf.setProcessEnvironment(umgebung);
    lauf.setStandardOutputFile(QProcess::nullDevice());
    lauf.setStandardErrorFile(QProcess::nullDevice());
    lauf.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ZufallsTest.Lauf"});
    if (!lauf.waitForFinished(-1)) return false;
    return lauf.exitStatus() != QProcess::NormalExit || lauf.exitCode() != 0;
}

// Delta debugging of the failing steps 0..letzter: the fewest that still fail, as far as
// the time allows.
std::vector<long> Schrumpfe(unsigned samen, long letzter, std::chrono::seconds frist) {
    const auto ende = std::chrono::steady_clock::now() + frist;
    std::vector<long> schritte;
    for (long i = 0; i <= letzter; ++i) schritte.push_back(i);
    // The fault's own step comes first: it alone often fails.
    if (Scheitert(samen, {letzter})) return {letzter};
    std::size_t teile = 2;
    while (schritte.size() >= 2 && std::chrono::steady_clock::now() < ende) {
        const std::size_t groesse = (schritte.size() + teile - 1) / teile;
        bool kleiner = false;
        for (std::size_t anfang = 0; anfang < schritte.size() && !kleiner; anfang += groesse) {
            const auto von = schritte.begin() + static_cast<long>(anfang);
            const auto bis = schritte.begin() + static_cast<long>(std::min(anfang + groesse, schritte.size()));
            const std::vector<long> teil(von, bis);
            std::vector<long> rest(schritte.begin(), von);
            rest.insert(rest.end(), bis, schritte.end());
            if (teile > 2 && Scheitert(samen, teil)) {
                schritte = teil;
                teile = 2;
                kleiner = true;
            } else if (Scheitert(samen, rest)) {
                schritte = rest;
                teile = std::max<std::size_t>(teile - 1, 2);
                kleiner = true;
            }
            if (std::chrono::steady_clock::now() >= ende) break;
        }
        if (kleiner) continue;
        if (teile >= schritte.size()) break;
        teile = std::min(teile * 2, schritte.size());
    }
    return schritte;
}

class ZufallsTest : public programmtest::ProgrammFixture {};

TEST_F(ZufallsTest, Lauf) {
    ASSERT_TRUE(kRegistriert);
    const auto samen = static_cast<unsigned>(Umgebung("VARM_ZUFALL_SAMEN", 1));
    const long aktionen = Umgebung("VARM_ZUFALL_AKTIONEN", 1000);
    const std::set<long> nur = Schritte(std::getenv("VARM_ZUFALL_SCHRITTE"));
    zufall::CZufallsNutzer nutzer(samen, ordner.path() / "ablage");
    std::optional<zufall::CWaechter> waechter;
    waechter.emplace(nutzer.Zaehler(), std::chrono::seconds(Umgebung("VARM_ZUFALL_WACHE", 300)),
                     [&] { return "seed " + std::to_string(samen) + "\n" + nutzer.LetzteZeilen(); });
    nutzer.Uebernimm();

    const auto haupt = [this] {
        zufall::CZufallsNutzer::SHauptfenster h;
        h.fenster = &Frame();
        h.menu = Frame().menuBar();
        h.erneuere = [this] { Frame().Router().updateActions(Frame().menuBar()->actions()); };
        return h;
    };
    Starte(nutzer.Wuerfel(0.5));
    nutzer.BeobachteBarriere();
    nutzer.StoereSchreibenIn(ordner.path());
    // The next day the program starts again, in English, in German or in the language of
    // its configuration.
    const auto neustart = [&] {
        switch (nutzer.Zahl(3)) {
            case 0: umgebung.argumente = {u"-PL", u"7", u"-SL", u"1"}; break;
            case 1: umgebung.argumente = {u"-PL", u"9", u"-SL", u"1"}; break;
            default: umgebung.argumente.clear(); break;
        }
        Neustart();
        nutzer.BeobachteBarriere();
    };
    // The user ends the program, starts it again and opens every project made so far.
    const auto oeffneAlleWieder = [&] {
        if (!app) return;
        nutzer.BeendeProgramm(haupt());
        neustart();
        if (!app) return;
        zufall::OeffneAlleProjekte(
            *app, haupt(), [&](const std::string& z) { nutzer.Notiere(z); },
            [&](const std::string& f) { nutzer.Melde(f); });
    };
    for (long i = 0; i < aktionen && app; ++i) {
        if (!nur.empty() && !nur.contains(i)) continue;
        nutzer.Schritt(haupt(), i);
        if (!Frame().isVisible()) {
            // The program was ended (File > Exit).
            neustart();
        } else if (nur.empty() && (i + 1) % kWiederoeffnenAlle == 0 && i + 1 < aktionen) {
            oeffneAlleWieder();
        }
    }
    oeffneAlleWieder();
    // The end of the program's loop with whatever is open.
    Beende();
    for (const std::string& fehler : nutzer.Fehler()) ADD_FAILURE() << "seed " << samen << ": " << fehler;
    if (!HasFailure()) return;
    std::cerr << "The whole run of seed " << samen << ":\n" << nutzer.Protokoll();
    const long frist = Umgebung("VARM_ZUFALL_SCHRUMPFEN", 900);
    if (frist <= 0 || nutzer.ErsterFehlerSchritt() < 0 || !nur.empty()) return;
    // The runs of the shrinking have watchdogs of their own.
    waechter.reset();
    const std::vector<long> wenige =
        Schrumpfe(samen, nutzer.ErsterFehlerSchritt(), std::chrono::seconds(frist));
    ADD_FAILURE() << "seed " << samen << " fails with the steps " << Liste(wenige) << " alone; they run again with\n"
                  << "  VARM_ZUFALL_SAMEN=" << samen << " VARM_ZUFALL_SCHRITTE=" << Liste(wenige)
                  << " VARM_ZUFALL_AKTIONEN=" << wenige.back() + 1
                  << " VARM_ZUFALL_SCHRUMPFEN=0 VARM_ZUFALL_PROTOKOLL=1 build/tests-bin/test_zufall";
}

}  // namespace
