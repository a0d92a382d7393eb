// The real program on the shipped data, offscreen, used by a user who acts at random
// (ZufallsNutzer.h), one seed per process: the seed alone decides the language of the
// start, every action and every answer, so a failed seed runs the same again. The run
// fails on the box "Unhandled error", on an exception that reached the windows' barrier,
// on a hang (the watchdog) and, in the sanitizer build, on any report of the sanitizers.
// Exit ends the program and it starts again in the same folder, sometimes in the other
// language; the run ends with the end of the program's loop, whatever is open then.
//
//   VARM_ZUFALL_SAMEN      the seed (default 1)
//   VARM_ZUFALL_AKTIONEN   actions of the run (default 1000)
//   VARM_ZUFALL_WACHE      seconds without an action that count as a hang (default 300)
//   VARM_ZUFALL_PROTOKOLL  1: every action to stderr while the run goes
//
// The test list registers a few seeds for ./test and, with VARM_ZUFALL_LAEUFE set when the
// build is configured, that many (scripts/sanitize sets it), from VARM_ZUFALL_ERSTER on.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/main/FensterRegistrierung.h"
#include "tests/app/ui/ProgrammFixture.h"
#include "tests/app/ui/zufall/Waechter.h"
#include "tests/app/ui/zufall/ZufallsNutzer.h"

namespace {

const bool kRegistriert = (RegistriereFenster(), true);

long Umgebung(const char* name, long vorgabe) {
    const char* wert = std::getenv(name);
    if (!wert || !*wert) return vorgabe;
    return std::strtol(wert, nullptr, 10);
}

class ZufallsTest : public programmtest::ProgrammFixture {};

TEST_F(ZufallsTest, Lauf) {
    ASSERT_TRUE(kRegistriert);
    const auto samen = static_cast<unsigned>(Umgebung("VARM_ZUFALL_SAMEN", 1));
    const long aktionen = Umgebung("VARM_ZUFALL_AKTIONEN", 1000);
    zufall::CZufallsNutzer nutzer(samen, ordner.path() / "ablage");
    const zufall::CWaechter waechter(nutzer.Zaehler(), std::chrono::seconds(Umgebung("VARM_ZUFALL_WACHE", 300)),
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
    for (long i = 0; i < aktionen && app; ++i) {
        nutzer.Schritt(haupt());
        if (Frame().isVisible()) continue;
        // The program was ended (File > Exit): the next day it starts again, in English, in
        // German or in the language of its configuration.
        switch (nutzer.Zahl(3)) {
            case 0: umgebung.argumente = {u"-PL", u"7", u"-SL", u"1"}; break;
            case 1: umgebung.argumente = {u"-PL", u"9", u"-SL", u"1"}; break;
            default: umgebung.argumente.clear(); break;
        }
        Neustart();
        nutzer.BeobachteBarriere();
    }
    // The end of the program's loop with whatever is open.
    Beende();
    for (const std::string& fehler : nutzer.Fehler()) ADD_FAILURE() << "seed " << samen << ": " << fehler;
    if (HasFailure()) std::cerr << "The whole run of seed " << samen << ":\n" << nutzer.Protokoll();
}

}  // namespace
