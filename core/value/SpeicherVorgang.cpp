#include "core/value/SpeicherVorgang.h"

#include <iterator>
#include <utility>

#include "core/db/Global.h"
#include "core/db/GlobalExports.h"
#include "core/value/SpeicherErgaenzung.h"
#include "core/value/VRMdatenProvider.h"
#include "platform/errors/UserException.h"

namespace {

// The value store may come or go inside a group that spans a whole user action; one that
// is not there has no group open.
void imSpeicher(void (CVRMdatenProvider::*schritt)()) {
    if (CVRMdatenProvider* p = CVRMdatenProvider::vorhanden()) (p->*schritt)();
}

void endeImSpeicher(bool abschliessen) {
    if (CVRMdatenProvider* p = CVRMdatenProvider::vorhanden()) p->endVorgang(abschliessen);
}

int g_dialogeGehoerenDazu = 0;         // open saves that keep their dialogs
CSpeicherVorgang* g_innerster = nullptr;  // the innermost open save outside a set-aside loop
int g_ruecknahmen = 0;                    // take-backs running

using Schritte = std::vector<std::function<void()>>;

// The steps of a take-back, last registered first.
void RueckwaertsAnhaengen(Schritte& ziel, Schritte& quelle) {
    ziel.insert(ziel.end(), std::make_move_iterator(quelle.rbegin()),
                std::make_move_iterator(quelle.rend()));
    quelle.clear();
}

}  // namespace

CSpeicherVorgang::CSpeicherVorgang(Dialoge dialoge) : m_dialoge(dialoge), m_aussen(g_innerster) {
    IGlobal::BeginneVorgang();
    imSpeicher(&CVRMdatenProvider::beginVorgang);
    if (m_dialoge == Dialoge::GehoerenDazu) ++g_dialogeGehoerenDazu;
    g_innerster = this;
}

bool CSpeicherVorgang::DialogeGehoerenDazu() {
    return g_dialogeGehoerenDazu > 0;
}

void CSpeicherVorgang::BeiRuecknahme(std::function<void()> zurueck) {
    if (g_innerster) g_innerster->m_zurueck.push_back(std::move(zurueck));
}

bool CSpeicherVorgang::RuecknahmeLaeuft() {
    return g_ruecknahmen > 0;
}

void CSpeicherVorgang::NimmZurueck(std::vector<std::function<void()>> schritte) {
    if (schritte.empty()) return;
    struct SLaeuft {
        SLaeuft() { ++g_ruecknahmen; }
        ~SLaeuft() { --g_ruecknahmen; }
    } laeuft;
    // What a step writes after all is taken back with the rest: the file and what the
    // program holds of it stay as they were before the save.
    CSpeicherVorgang folgen;
    for (auto& schritt : schritte) schritt();
}

CSpeicherVorgang::~CSpeicherVorgang() {
    Verwerfen();
}

void CSpeicherVorgang::Beende(bool abschliessen) {
    m_offen = false;
    if (m_dialoge == Dialoge::GehoerenDazu) --g_dialogeGehoerenDazu;
    if (g_innerster == this) g_innerster = m_aussen;
    if (abschliessen && m_aussen) {
        for (auto& z : m_zurueck) m_aussen->m_zurueck.push_back(std::move(z));
    } else if (!abschliessen) {
        Schritte schritte;
        RueckwaertsAnhaengen(schritte, m_zurueck);
        NimmZurueck(std::move(schritte));
    }
    m_zurueck.clear();
}

void CSpeicherVorgang::Verwerfen() {
    if (!m_offen) return;
    endeImSpeicher(false);
    // Taking back cannot fail in a way the caller could mend; a box has told it already.
    GlobalBeendeVorgang(0);
    Beende(false);
}

void CSpeicherVorgang::Abschliessen() {
    if (!m_offen) return;
    try {
        CSpeicherErgaenzung::FuehreAus();
    } catch (const platform::UserException&) {
        // Reported where it was raised; nothing of the save reaches the file.
        Verwerfen();
        throw;
    }
    try {
        IGlobal::BeendeVorgang(1);
    } catch (const platform::UserException&) {
        endeImSpeicher(false);
        Beende(false);
        throw;
    }
    endeImSpeicher(true);
    Beende(true);
}

bool CSpeicherVorgang::SchreibeAktion() {
    if (RuecknahmeLaeuft()) return false;
    // A wizard's pages decide nothing on their own: its end writes or takes back.
    if (DialogeGehoerenDazu()) return true;
    return SchreibeEntwurf();
}

bool CSpeicherVorgang::SchreibeEntwurf() {
    // A take-back puts back what the file holds; a write in its middle would write half of
    // it, and a failure would take back the saves it is still taking back.
    if (RuecknahmeLaeuft()) return false;
    if (!g_innerster) return true;
    bool geschrieben = true;
    try {
        CSpeicherErgaenzung::FuehreAus();
        IGlobal::SchreibeVorgaenge();
    } catch (const platform::UserException&) {
        geschrieben = false;
    }
    if (CVRMdatenProvider* p = CVRMdatenProvider::vorhanden()) p->vorgaengeGeschrieben(geschrieben);
    // Innermost first; each save's steps last registered first.
    Schritte schritte;
    for (CSpeicherVorgang* s = g_innerster; s; s = s->m_aussen) RueckwaertsAnhaengen(schritte, s->m_zurueck);
    if (!geschrieben) NimmZurueck(std::move(schritte));
    return geschrieben;
}

CVorgangsPause::CVorgangsPause()
    : m_ausgesetzt(!CSpeicherVorgang::DialogeGehoerenDazu() && IGlobal::SetzeVorgaengeAus()) {
    if (!m_ausgesetzt) return;
    imSpeicher(&CVRMdatenProvider::setzeVorgaengeAus);
    m_innen = std::exchange(g_innerster, nullptr);
}

CVorgangsPause::~CVorgangsPause() {
    if (!m_ausgesetzt) return;
    g_innerster = m_innen;
    imSpeicher(&CVRMdatenProvider::nimmVorgaengeWieder);
    GlobalNimmVorgaengeWieder();
}
