#include "core/value/AbweichendeWerte.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/db/GespeicherteZahl.h"
#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "core/text/Zitat.h"
#include "platform/messagebox/MessageBox.h"

namespace abweichend {

namespace {

constexpr unsigned kKopfProjekt = 7870;  // "Project '%s' was opened with stored values ..."
constexpr unsigned kKopfSatz = 7871;     // "Record '%s' was read with stored values ..."
constexpr unsigned kZeileRegel = 7872;   // "%s, %s = %s (the field takes %s to %s): ..."
constexpr unsigned kSchluss = 7874;      // "The file keeps the stored values until you save. ..."
constexpr unsigned kZeileDefekt = 8000;  // "%s (%s): is no number; the program uses %s. ..."
constexpr unsigned kZeileKurz = 7143;     // "%s, %s = %s: the series holds %u of its %u values ..."
constexpr unsigned kZeileOhneSatz = 7144;  // "%s: the database holds no record of this name ..."

std::vector<SAbweichenderWert>& Gemerkt() {
    static std::vector<SAbweichenderWert> werte;
    return werte;
}

int& Sammlungen() {
    static int tiefe = 0;
    return tiefe;
}

// The notes from the `ab`-th on, in one box: those noted before belong to a read that began
// earlier and is told by it. A record's box is headed by `name` where some of its values are
// that record's, else by the record of the first value (a read of one record may note another).
void ZeigeGemerkt(unsigned kopfId, CVRMString name, std::size_t ab) {
    std::vector<SAbweichenderWert>& alle = Gemerkt();
    if (ab >= alle.size()) return;
    const auto anfang = alle.begin() + static_cast<std::ptrdiff_t>(ab);
    const std::vector<SAbweichenderWert> werte(std::make_move_iterator(anfang), std::make_move_iterator(alle.end()));
    alle.erase(anfang, alle.end());
    if (kopfId == kKopfSatz &&
        std::none_of(werte.begin(), werte.end(), [&name](const SAbweichenderWert& w) { return w.satz == name; }))
        name = werte.front().satz;
    vrmcore::MessageBox(BoxText(kopfId, name, werte), textid::kProduktCaption,
                        platform::mb::OK | platform::mb::ICONEXCLAMATION);
}

}  // namespace

// A series read twice in one opening is told once.
void Merke(SAbweichenderWert wert) {
    const auto gleich = [&wert](const SAbweichenderWert& w) {
        return w.satz == wert.satz && w.key == wert.key && w.gespeichert == wert.gespeichert;
    };
    if (std::any_of(Gemerkt().begin(), Gemerkt().end(), gleich)) return;
    Gemerkt().push_back(std::move(wert));
}

std::size_t Anzahl() {
    return Gemerkt().size();
}

void VergissAb(std::size_t anzahl) {
    if (anzahl < Gemerkt().size()) Gemerkt().resize(anzahl);
}

void VergissAb(std::size_t anzahl, const CVRMString& satz) {
    std::vector<SAbweichenderWert>& werte = Gemerkt();
    if (anzahl >= werte.size()) return;
    werte.erase(std::remove_if(werte.begin() + static_cast<std::ptrdiff_t>(anzahl), werte.end(),
                               [&satz](const SAbweichenderWert& w) { return w.satz == satz; }),
                werte.end());
}

CSammlung::CSammlung() : m_ab(Anzahl()) {
    ++Sammlungen();
}

// A gathering left by a failure still tells what it read: the values stand in the cache and
// would not be read, nor told, again.
CSammlung::~CSammlung() {
    if (--Sammlungen() > 0 || Gemerkt().size() <= m_ab) return;
    try {
        ZeigeGemerkt(kKopfSatz, {}, m_ab);
    } catch (...) {
    }
}

bool Sammelt() {
    return Sammlungen() > 0;
}

bool CSammlung::Leer() const {
    return Gemerkt().size() <= m_ab;
}

void CSammlung::Zeige(const CVRMString& projekt) {
    ZeigeGemerkt(kKopfProjekt, projekt, m_ab);
}

void ZeigeOffene(const CVRMString& satz, std::size_t ab) {
    if (Sammlungen() == 0) ZeigeGemerkt(kKopfSatz, satz, ab);
}

CVRMString BoxText(unsigned kopfId, const CVRMString& name, const std::vector<SAbweichenderWert>& werte) {
    CVRMString text;
    text.Format(kopfId, vrmcore::Zitat(name));
    bool ausserhalb = false;
    for (const SAbweichenderWert& gemerkt : werte) {
        // Each stored text as a box quotes it.
        SAbweichenderWert w = gemerkt;
        for (CVRMString* text : {&w.satz, &w.key, &w.gespeichert, &w.benutzt}) *text = vrmcore::Zitat(*text);
        CVRMString zeile;
        if (w.zeileId != 0) {
            zeile.Format(w.zeileId, w.satz);
            ausserhalb = true;
        } else if (w.wertZeileId != 0) {
            if (w.gespeichert.empty())
                zeile.Format(w.wertZeileId, w.satz, w.key, w.benutzt);
            else
                zeile.Format(w.wertZeileId, w.satz, w.key, w.gespeichert, w.benutzt);
            ausserhalb = true;
        } else if (w.ohneSatz || w.sollElemente > 0) {
            if (w.ohneSatz)
                zeile.Format(kZeileOhneSatz, w.satz);
            else
                zeile.Format(kZeileKurz, w.satz, w.key, w.gespeichert, w.elemente, w.sollElemente);
            ausserhalb = true;
        } else if (w.defekt) {
            CVRMString defekt;
            defekt.LoadStringW(textid::kDatenbankDefekt);
            zeile.Format(kZeileDefekt, defekt, vrmcore::DefektStelle(w.gespeichert, {w.satz, w.key}),
                         w.benutzt);
        } else {
            zeile.Format(kZeileRegel, w.satz, w.key, w.gespeichert, FeldText(w.regel.min, w.regel),
                         FeldText(w.regel.max, w.regel), w.benutzt);
            ausserhalb = true;
        }
        text += u"\n";
        text += zeile;
    }
    // A damaged value's line says itself what becomes of it: a save does not write it.
    if (!ausserhalb) return text;
    CVRMString schluss;
    schluss.LoadStringW(kSchluss);
    text += u"\n\n";
    text += schluss;
    return text;
}

}  // namespace abweichend
