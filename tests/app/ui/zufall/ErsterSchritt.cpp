#include "tests/app/ui/zufall/ErsterSchritt.h"

#include <regex>

#include "tests/app/ui/zufall/Schrumpfer.h"

namespace zufall {

namespace {

// What the fault quotes ("project", 'record'), the records of the values it tells of, the
// project in front when it showed and the one in front when the step found wrote.
std::vector<std::string> Namen(const SLaufErgebnis& ganz, long schritt) {
    std::vector<std::string> namen;
    static const std::regex kZitat(R"re("([^"\n]{1,80})"|'([^'\n]{1,80})')re");
    for (auto it = std::sregex_iterator(ganz.ersterFehler.begin(), ganz.ersterFehler.end(), kZitat);
         it != std::sregex_iterator(); ++it)
        namen.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    for (const SGemeldeterWert& w : ganz.ersterFehlerWerte) namen.push_back(w.satz);
    if (!ganz.ersterFehlerProjekt.empty()) namen.push_back(ganz.ersterFehlerProjekt);
    for (const SStand& stand : ganz.staende)
        if (stand.schritt == schritt && !stand.projektVorn.empty()) namen.push_back(stand.projektVorn);
    return namen;
}

// A write's state beyond the files reaches back to the new start of the round before it.
std::vector<SAnker> Anker(const std::vector<long>& schritte, long bloecke) {
    std::vector<SAnker> anker;
    for (long s : schritte) anker.push_back({s / bloecke * bloecke, s});
    return anker;
}

}  // namespace

SErsterSchritt FindeErstenSchritt(const SLauf& lauf, const SLaufErgebnis& ganz, long bloecke,
                                  const std::function<SLaufErgebnis(const SLauf&)>& laufe,
                                  std::chrono::steady_clock::time_point ende) {
    SErsterSchritt e;
    const long fehler = ganz.ersterFehlerSchritt;
    e.schritte = Bereich(0, fehler);
    if (fehler < 0) return e;

    if (const long w = CSpur::ErsterMit(ganz.staende, ganz.ersterFehlerWerte); w >= 0 && w <= fehler) {
        e.schritt = w;
        e.wie = "first wrote " + Beschreibung(ganz.ersterFehlerWerte) + " into the user database";
        e.schritte = Bereich(0, w);
        e.anker = Anker(CSpur::Schreiber(ganz.staende, w, Namen(ganz, w)), bloecke);
        return e;
    }

    SLauf probe;
    probe.samen = lauf.samen;
    probe.wache = lauf.wache;
    probe.ziel = ganz.ersterFehler;
    probe.zielWerte = ganz.ersterFehlerWerte;
    probe.zielBeimWiederoeffnen = ganz.ersterFehlerBeimWiederoeffnen;
    std::vector<long> spaet;
    long grenze = fehler + 1;
    if (ganz.ersterFehlerBeimWiederoeffnen) {
        probe.aktionen = 0;
        probe.endRunde = ganz.ersterFehlerRunde;
    } else {
        const long runde = fehler / bloecke * bloecke;
        if (runde == 0) return e;
        spaet = Bereich(runde, fehler);
        probe.nur = {spaet.begin(), spaet.end()};
        probe.aktionen = fehler + 1;
        grenze = runde;
    }
    std::vector<const SStand*> kandidaten;
    for (const SStand& stand : ganz.staende)
        if (stand.schritt >= 0 && stand.schritt < grenze) kandidaten.push_back(&stand);
    if (kandidaten.empty()) return e;
    const auto zeigt = [&](std::size_t k) {
        probe.stand = kandidaten[k];
        ++e.proben;
        return laufe(probe).zielGesehen;
    };
    // The last stand must show it, else the fault needs more than the files (the program's
    // state in memory, or steps before the round): then the whole run is shrunk.
    std::size_t hoch = kandidaten.size() - 1;
    if (!zeigt(hoch)) return e;
    // Halving, on the way the stands before the first that shows it mostly do not: each
    // stand found is one from which the fault shows, the earliest when the time allows.
    long tief = -1;
    while (static_cast<long>(hoch) - tief > 1 && std::chrono::steady_clock::now() < ende) {
        const std::size_t mitte = static_cast<std::size_t>((tief + static_cast<long>(hoch)) / 2);
        if (zeigt(mitte))
            hoch = mitte;
        else
            tief = static_cast<long>(mitte);
    }
    e.schritt = kandidaten[hoch]->schritt;
    e.wie = ganz.ersterFehlerBeimWiederoeffnen
                ? "wrote the files from which opening the projects again shows the fault"
                : "wrote the files from which the steps " + std::to_string(spaet.front()) + "-" +
                      std::to_string(spaet.back()) + " show the fault";
    if (static_cast<long>(hoch) - tief > 1) e.wie += " (the time ran out before the earliest such step was found)";
    e.schritte = Bereich(0, e.schritt);
    e.schritte.insert(e.schritte.end(), spaet.begin(), spaet.end());
    e.anker = Anker(CSpur::Schreiber(ganz.staende, e.schritt, Namen(ganz, e.schritt)), bloecke);
    return e;
}

}  // namespace zufall
