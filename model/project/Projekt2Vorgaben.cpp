// Defaults from the program options and the repair of the project's links when it is
// filled. A new project's record is completed in the file. An existing one opens as the
// file holds it: what it lacks, or names in vain, is used in memory, told in the opening's
// one box, and written by the user's next save. A project that may not be changed (a
// library project without the "conf" switch) is repaired in memory only: nothing of it
// reaches the user database and no component is created for it; a link of it that names
// nothing (a copy of its records in the user database, edited) takes the component of the
// project's own name, or none, as its opening tells.
#include "core/db/Global.h"
#include "core/db/Lists.h"
#include "core/db/TextCompare.h"
#include "core/value/AbweichendeWerte.h"
#include "core/value/VRMwerteListe.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoBindungen.h"
#include "model/app/KelvoOptionen.h"
#include "model/app/OptionIds.h"
#include "model/data/NeuesObjekt.h"
#include "model/source/WQuelle2.h"
#include "model/errors/KVSMessageBox.h"
#include "model/project/Projekt2.h"
#include "model/project/KomponenteImSpeicher.h"
#include "platform/format/Format.h"
#include "platform/messagebox/MessageBox.h"

namespace {

constexpr unsigned kKomponenteFehlt = 3382;  // "Project component '%s'\nnot found ..."
constexpr unsigned kWiederVerknuepft = 7520;  // "The record of project '%s' was incomplete ..."
// Derived names tried before giving up: the project's name with the link's ending, then
// with a number behind it.
constexpr int kNamensVersuche = 20;
constexpr size_t kHeizsystemZeichen = 6;

// Where the names of a link's list come from.
enum class Liste { Datenbank, Tarife, Waermepumpen };

// What an empty link gets.
enum class Ersatz { NeueKomponente, TarifOption, Keiner };

}  // namespace

struct SProjektVerknuepfung {
    TKelvoDatenID id;
    Liste quelle;
    TKelvoListID liste;
    Ersatz ersatz;
    int art;  // kind of the new component
    const char16_t* endung;
    bool (*gebunden)();  // null: always repaired
};

namespace {

bool ImmerDa() {
    return true;
}

CVRMStringArray Namen(const SProjektVerknuepfung& link) {
    CVRMStringArray namen;
    switch (link.quelle) {
        case Liste::Tarife:
            GetKelvoApp().GetListe2(namen, 1);
            break;
        case Liste::Waermepumpen:
            GetKelvoApp().GetListe(namen, 1);
            break;
        case Liste::Datenbank:
            IGlobal::GetStringListe(link.liste, namen, 1);
            break;
    }
    return namen;
}

// The component named after the project for this link, in the link's list of the user
// database, that no record names: what a record keeps of its own component after it lost
// the link to it. Left alone it would stay in the database for good.
bool IstVerwaisteKomponente(const SProjektVerknuepfung& link, const CVRMString& name) {
    CVRMStringArray eigene;
    IGlobal::GetStringListe(link.liste, eigene, 0);
    if (!NameEnthalten(eigene, name)) return false;
    CVRMString sektion, listKey, useKey;
    GetSectionAndKeys(link.liste, sektion, listKey, useKey);
    // Without a use key only the project's own name ties such a component to it.
    if (useKey.IsEmpty()) return true;
    CVRMString gesucht = name, wo;
    return IGlobal::ValueIsUsed(useKey, gesucht, wo, 0) == 0;
}

// With `ohneSatz`, a name whose record the user database holds is not free either: a
// component kept in memory until its record is written must not find one there.
bool IstFrei(const SProjektVerknuepfung& link, const CVRMString& name, bool ohneSatz) {
    return GetKelvoApp().IstNameFrei(link.liste, name) && !(ohneSatz && IGlobal::HatSatzIn(name, 0));
}

// The first name derived from `basis` that the link's list takes: the project's name with
// the ending may be taken by a record of another kind. When none is free (a library
// project's names are never), `basis`, whose refusal then tells the user why the link
// stays empty.
CVRMString FreierName(const SProjektVerknuepfung& link, const CVRMString& basis, bool ohneSatz = false) {
    CVRMString name = basis;
    for (int nummer = 2; nummer <= kNamensVersuche; ++nummer) {
        if (IstFrei(link, name, ohneSatz)) return name;
        name = basis + CVRMString(platform::format(u"%i", nummer));
    }
    return basis;
}

}  // namespace

void CProjekt2::SetzeVorgaben() {
    const bool aenderbar = IstAenderbar(false);
    const bool schreibt = aenderbar && m_neu;
    IKelvoOptionen& optionen = GetKelvoApp().GetOptionsManager();
    const std::pair<TKelvoDatenID, uint32_t> kostenVorgaben[] = {
        {ID_Wirtschaft, OPT_WIRTSCHAFT}, {ID_BKostenDaten, OPT_BKOSTEN_DATEN}};
    for (const auto& [id, option] : kostenVorgaben) {
        if (!Text(id).IsEmpty()) continue;
        CVRMString vorgabe;
        optionen.GetStringWert(option, vorgabe);
        SetzeVorgabe(id, vorgabe, schreibt);
    }
    if (Text(ID_HeizsystemJN).size() < kHeizsystemZeichen) m_werte.get(ID_HeizsystemJN) = u"111111";

    static const SProjektVerknuepfung kLinks[] = {
        {ID_Haus, Liste::Datenbank, LISTE_HAEUSER, Ersatz::NeueKomponente, 0, u"_HausX", ImmerDa},
        {ID_Solar, Liste::Datenbank, LISTE_SOLARANLAGEN, Ersatz::NeueKomponente, 9, CProjekt2::kSolarEndung,
         [] { return GetKelvoBindungen().IstSolarGebunden(); }},
        {ID_Kuehl, Liste::Datenbank, LISTE_KUEHLANLAGEN, Ersatz::NeueKomponente, 12, u"_Kuehl",
         [] { return GetKelvoBindungen().IstKuehlGebunden(); }},
        {ID_Tarif, Liste::Tarife, LISTE_TARIFE, Ersatz::TarifOption, 3, nullptr, ImmerDa},
        {ID_WPumpe, Liste::Waermepumpen, LISTE_WPUMPEN, Ersatz::Keiner, 1, nullptr, ImmerDa},
        {ID_WQuelle, Liste::Datenbank, LISTE_WQUELLEN, Ersatz::NeueKomponente, 2, CWQuelle2::kEndung, ImmerDa},
    };
    CVRMStringArray wiederVerknuepft;
    for (const SProjektVerknuepfung& link : kLinks)
        if (link.gebunden()) PruefeVerknuepfung(link, aenderbar, wiederVerknuepft);
    if (wiederVerknuepft.empty()) return;
    CVRMString liste;
    for (const CVRMString& name : wiederVerknuepft) liste += u"\r\n" + name;
    CVRMString meldung;
    meldung.Format(kWiederVerknuepft, getConsumerName(), liste);
    KVSMessageBoxText(meldung, getConsumerName(), platform::mb::OK | platform::mb::ICONINFORMATION);
}

void CProjekt2::PruefeVerknuepfung(const SProjektVerknuepfung& link, bool aenderbar,
                                   CVRMStringArray& wiederVerknuepft) {
    CVRMwert& wert = m_werte.get(link.id);
    const CVRMString name = wert.GetStringVal();
    if (!name.IsEmpty()) {
        if (NameEnthalten(Namen(link), name)) return;
        if (aenderbar && !m_neu) {
            NimmVerknuepfungWieGespeichert(link, name);
            return;
        }
        if (aenderbar) {
            CVRMString meldung;
            meldung.Format(kKomponenteFehlt, name);
            KVSMessageBoxText(meldung, getConsumerName(),
                              platform::mb::OK | platform::mb::ICONINFORMATION);
        } else if (!m_neu && NimmEigeneKomponente(link, name)) {
            return;
        }
        // Empty, as loaded too: the dropped name is not written anywhere.
        wert.defval();
        if (!aenderbar && !m_neu && link.ersatz == Ersatz::Keiner) Merke(abweichend::kZeileOhneSatzLeer, link, name, {});
    }
    FuelleLeereVerknuepfung(link, aenderbar, wiederVerknuepft);
}

// A project that may not be changed (a library project whose records a copy of the user
// database keeps) takes no new component: where its link names nothing, the component of its
// own name stands in where the databases hold it, as the opening tells; true when it did.
bool CProjekt2::NimmEigeneKomponente(const SProjektVerknuepfung& link, const CVRMString& gespeichert) {
    if (link.ersatz != Ersatz::NeueKomponente || link.gebunden != ImmerDa) return false;
    const CVRMString eigene = getConsumerName() + link.endung;
    if (!IGlobal::HatSatz(eigene)) return false;
    m_werte.get(link.id) = eigene;
    Merke(gespeichert.IsEmpty() ? abweichend::kZeileOhneWert : abweichend::kZeileOhneSatzErsetzt, link, gespeichert,
          eigene);
    return true;
}

void CProjekt2::FuelleLeereVerknuepfung(const SProjektVerknuepfung& link, bool aenderbar,
                                        CVRMStringArray& wiederVerknuepft) {
    switch (link.ersatz) {
        case Ersatz::NeueKomponente: {
            // Creating a component adds it to a list of the user database.
            if (!aenderbar) {
                if (!m_neu) NimmEigeneKomponente(link, {});
                return;
            }
            const CVRMString eigene = getConsumerName() + link.endung;
            if (IstVerwaisteKomponente(link, eigene)) {
                // An opening takes it in memory and tells it; a new project links it.
                if (!m_neu) {
                    m_werte.get(link.id) = eigene;
                    // A project without a plant holds an empty link, which says nothing.
                    if (link.gebunden == ImmerDa) Merke(abweichend::kZeileOhneWert, link, {}, eigene);
                    return;
                }
                SetWert(link.id, CVRMVariant(eigene), true);
                wiederVerknuepft.push_back(eigene);
                return;
            }
            CVRMString neu = FreierName(link, eigene, !m_neu);
            // An opening's new component lives in memory; the user's save lists it.
            if (!m_neu) {
                // A name that is not free (a library project's) is never listed: its save
                // writes neither a list entry nor the link.
                NimmInSpeicher({link.id, IstFrei(link, neu, true) ? link.art : kNieGelistet, neu});
                // A plant is optional: a project without one holds an empty link, which
                // says nothing about the record.
                if (link.gebunden == ImmerDa) Merke(abweichend::kZeileOhneWert, link, {}, neu);
                return;
            }
            if (AddNeuesObjekt(link.art, neu)) SetWert(link.id, CVRMVariant(neu), true);
            return;
        }
        case Ersatz::TarifOption: {
            CVRMString tarif;
            GetKelvoApp().GetOptionsManager().GetStringWert(OPT_DEF_TARIF, tarif);
            SetzeVorgabe(link.id, tarif, aenderbar && m_neu);
            if (aenderbar && !m_neu)
                Merke(abweichend::kZeileOhneWert, link, {}, tarif);
            return;
        }
        case Ersatz::Keiner:
            return;
    }
}

// A name the link's list does not hold, in a project that opens as the file holds it. A
// record of the name is used as it is; a component without a record is read from the
// defaults, which the document's check of its records tells; a tariff without a record is
// the options' default tariff, and a heat pump without one is none.
void CProjekt2::NimmVerknuepfungWieGespeichert(const SProjektVerknuepfung& link, const CVRMString& name) {
    if (IGlobal::HatSatz(name)) {
        Merke(abweichend::kZeileNichtGelistet, link, name, name);
        return;
    }
    switch (link.ersatz) {
        case Ersatz::NeueKomponente:
            // A solar plant read from no record gives no gains: the project has none. Its own,
            // whose record its page writes, is the project's until then.
            if (link.id == ID_Solar && name != getConsumerName() + link.endung) {
                m_werte.get(link.id).defval();
                Merke(abweichend::kZeileOhneSolar, link, name, {});
            }
            return;
        case Ersatz::TarifOption: {
            CVRMString tarif;
            GetKelvoApp().GetOptionsManager().GetStringWert(OPT_DEF_TARIF, tarif);
            m_werte.get(link.id) = tarif;
            Merke(abweichend::kZeileOhneSatzErsetzt, link, name, tarif);
            return;
        }
        case Ersatz::Keiner:
            m_werte.get(link.id).defval();
            Merke(abweichend::kZeileOhneSatzLeer, link, name, {});
            return;
    }
}

void CProjekt2::Merke(unsigned zeileId, const SProjektVerknuepfung& link, const CVRMString& gespeichert,
                      const CVRMString& benutzt) const {
    // Only an opening shows its box.
    if (!abweichend::Sammelt()) return;
    SAbweichenderWert notiz{getConsumerName(), CVRMwerteListe::getKey(link.id), gespeichert, benutzt, {}};
    notiz.wertZeileId = zeileId;
    abweichend::Merke(std::move(notiz));
}
