#include "core/value/SpeicherErgaenzung.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<CSpeicherErgaenzung*>& Registriert() {
    static std::vector<CSpeicherErgaenzung*> alle;
    return alle;
}

}  // namespace

CSpeicherErgaenzung::CSpeicherErgaenzung(std::function<void()> schritt) : m_schritt(std::move(schritt)) {
    Registriert().push_back(this);
}

CSpeicherErgaenzung::~CSpeicherErgaenzung() {
    auto& alle = Registriert();
    alle.erase(std::remove(alle.begin(), alle.end(), this), alle.end());
}

void CSpeicherErgaenzung::FuehreAus() {
    // A step may end a registration (a project closed by what it writes): each is looked
    // up again before it runs.
    const std::vector<CSpeicherErgaenzung*> jetzt = Registriert();
    for (CSpeicherErgaenzung* e : jetzt) {
        const auto& alle = Registriert();
        if (std::find(alle.begin(), alle.end(), e) != alle.end()) e->m_schritt();
    }
}
