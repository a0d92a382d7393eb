#include "tests/app/ui/zufall/Schrumpfer.h"

#include <numeric>
#include <set>

namespace zufall {

SSchrumpfung Schrumpfe(long letzter, const std::function<bool(const std::vector<long>&)>& scheitert,
                       std::chrono::steady_clock::duration frist,
                       const std::function<void(const std::vector<long>&)>& besser) {
    const auto ende = std::chrono::steady_clock::now() + frist;
    const auto zeitUm = [&] { return std::chrono::steady_clock::now() >= ende; };
    SSchrumpfung ergebnis;
    std::vector<long>& aktuell = ergebnis.schritte;
    aktuell.resize(static_cast<std::size_t>(letzter + 1));
    std::iota(aktuell.begin(), aktuell.end(), 0L);
    // A list tried once is not tried again: had it failed, it would be the current one.
    std::set<std::vector<long>> versucht;
    const auto scheitertNeu = [&](const std::vector<long>& liste) {
        if (liste.empty() || zeitUm() || !versucht.insert(liste).second) return false;
        ++ergebnis.versuche;
        return scheitert(liste);
    };
    const auto nimm = [&](std::vector<long> liste) {
        aktuell = std::move(liste);
        if (besser) besser(aktuell);
    };

    // The fewest first and last steps, to a factor of two, that fail alone: a fault mostly
    // follows from a few steps just before it and often from a few at the start (the project
    // it shows in was made there). A trial's time goes with the steps it runs, and these are
    // short, where the halves of a long run that the chunks begin with cost minutes each.
    for (std::size_t rand = 1; 2 * rand < aktuell.size() && !zeitUm(); rand *= 2) {
        std::vector<long> rahmen(aktuell.begin(), aktuell.begin() + static_cast<long>(rand));
        rahmen.insert(rahmen.end(), aktuell.end() - static_cast<long>(rand), aktuell.end());
        if (scheitertNeu(rahmen)) {
            nimm(std::move(rahmen));
            break;
        }
    }

    // Chunks left out, from half the list down to single steps; after a pass of single steps
    // that left one out, another pass, as that step may have held others.
    std::size_t groesse = std::max<std::size_t>(aktuell.size() / 2, 1);
    while (aktuell.size() > 1 && !zeitUm()) {
        bool weg = false;
        for (std::size_t anfang = 0; anfang < aktuell.size() && !zeitUm();) {
            const auto von = aktuell.begin() + static_cast<long>(anfang);
            const auto bis = aktuell.begin() + static_cast<long>(std::min(anfang + groesse, aktuell.size()));
            std::vector<long> rest(aktuell.begin(), von);
            rest.insert(rest.end(), bis, aktuell.end());
            if (scheitertNeu(rest)) {
                nimm(std::move(rest));
                weg = true;
            } else {
                anfang += groesse;
            }
        }
        if (zeitUm()) break;
        if (groesse == 1 && !weg) {
            ergebnis.minimal = true;
            break;
        }
        groesse = std::max<std::size_t>(groesse / 2, 1);
    }
    if (aktuell.size() <= 1) ergebnis.minimal = true;
    return ergebnis;
}

}  // namespace zufall
