#include "tests/app/ui/zufall/Schrumpfer.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

namespace zufall {

namespace {

// The stretches of consecutive steps in the list, as [first, last) positions.
std::vector<std::pair<std::size_t, std::size_t>> Strecken(const std::vector<long>& schritte) {
    std::vector<std::pair<std::size_t, std::size_t>> strecken;
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        if (i == 0 || schritte[i] != schritte[i - 1] + 1) strecken.push_back({i, i});
        strecken.back().second = i + 1;
    }
    return strecken;
}

}  // namespace

std::vector<long> Bereich(long von, long bis) {
    std::vector<long> schritte(static_cast<std::size_t>(std::max(bis - von + 1, 0L)));
    std::iota(schritte.begin(), schritte.end(), von);
    return schritte;
}

SSchrumpfung Schrumpfe(std::vector<long> schritte, const std::vector<SAnker>& anker,
                       const std::function<bool(const std::vector<long>&)>& scheitert,
                       std::chrono::steady_clock::duration frist,
                       const std::function<void(const std::vector<long>&)>& besser) {
    const auto ende = std::chrono::steady_clock::now() + frist;
    const auto zeitUm = [&] { return std::chrono::steady_clock::now() >= ende; };
    SSchrumpfung ergebnis;
    std::vector<long>& aktuell = ergebnis.schritte;
    aktuell = std::move(schritte);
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

    // The fewest first and last steps of each stretch, and before each anchor (back to the
    // new start before it at most), to a factor of two, that fail alone: a fault mostly
    // follows from a few steps just before it (or before the write of what it tells of), from
    // a few before each write of what it needs, and often from a few at the start (the
    // project it shows in was made there). A trial's
    // time goes with the steps it runs, and these are short, where the halves of a long run
    // that the chunks begin with cost minutes each.
    const auto strecken = Strecken(aktuell);
    // Each anchor as the positions of the list from its `von` to it.
    std::vector<std::pair<std::size_t, std::size_t>> ankerStellen;
    for (const SAnker& a : anker) {
        const auto bis = std::lower_bound(aktuell.begin(), aktuell.end(), a.schritt);
        if (bis == aktuell.end() || *bis != a.schritt) continue;
        const auto von = std::lower_bound(aktuell.begin(), bis, a.von);
        ankerStellen.push_back({static_cast<std::size_t>(von - aktuell.begin()), static_cast<std::size_t>(bis - aktuell.begin())});
    }
    for (std::size_t rand = 1; !zeitUm(); rand *= 2) {
        std::vector<bool> drin(aktuell.size(), false);
        for (const auto& [von, bis] : strecken)
            for (std::size_t i = von; i < bis; ++i)
                if (i < von + rand || i + rand >= bis) drin[i] = true;
        for (const auto& [von, stelle] : ankerStellen)
            for (std::size_t i = std::max(von, stelle + 1 > rand ? stelle + 1 - rand : 0); i <= stelle; ++i) drin[i] = true;
        std::vector<long> rahmen;
        for (std::size_t i = 0; i < aktuell.size(); ++i)
            if (drin[i]) rahmen.push_back(aktuell[i]);
        if (rahmen.size() >= aktuell.size()) break;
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
