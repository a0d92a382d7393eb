#include "model/data/DatenbankAufbau.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "core/db/Lists.h"
#include "core/db/SectionNames.h"
#include "core/value/DatenId.h"
#include "core/value/VRMwerteListe.h"
#include "model/data/VRMdatenProvider2.h"
#include "model/heatpump/WPumpe2.h"
#include "model/house/Haus2.h"
#include "model/project/Projekt2.h"
#include "model/source/KombiWQuelle2.h"
#include "model/source/WQuelle2.h"
#include "model/tariff/Tarif2.h"

namespace datenbankaufbau {
namespace {

// What a damage is told with: the language texts that say why.
constexpr unsigned kOhneListe = 7174;       // a record that no list names
constexpr unsigned kListeOhneSatz = 7175;   // a list or record names one the file does not hold
constexpr unsigned kFremderSchluessel = 7176;
constexpr unsigned kLeererEintrag = 7177;   // a list entry without a name

// Asked with an entry's key as it lies in the loaded file, without a string made of it.
struct SchluesselHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view key) const { return std::hash<std::u16string_view>{}(key); }
};
using Schluessel = std::unordered_set<std::u16string, SchluesselHash, std::equal_to<>>;

CVRMString klein(std::u16string_view text) {
    CVRMString kleiner(text);
    MakeStringLower(kleiner);
    return kleiner;
}

CVRMString kopf(std::u16string_view name) {
    return u"[" + klein(name) + u"]";
}

// An entry's key or value where a text is put together.
CVRMString text(const IniEintragText& t) {
    return CVRMString(t.view());
}

// The keys a kind of record may hold: those of the values its class reads and saves (the
// one list of its values), each lower-cased as the file holds it. A key missing tells
// nothing: a save writes only the values it has, and the opening of a project tells a link
// it lacks with what it uses instead.
struct SArt {
    Schluessel bekannt;
};

void Nimm(IDatenConsumer&& satz, SArt& art) {
    CWordArray ids;
    satz.GetDatenIDs(ids);
    for (const uint16_t id : ids) {
        const vrmcore::DatenIdEntry* e = vrmcore::FindDatenId(id);
        if (!e || !e->key || !e->stored) continue;
        art.bekannt.insert(klein(e->key));
    }
}

struct SArten {
    std::unordered_map<int, SArt> nachListe;  // TKelvoListID -> kind
    SArt quelle;                              // a source of a combined heat source
};

const SArten& Arten() {
    static const SArten arten = [] {
        SArten a;
        SArt& projekt = a.nachListe[LISTE_PROJEKTE];
        Nimm(CProjekt2(), projekt);
        Nimm(CHaus2(), a.nachListe[LISTE_HAEUSER]);
        SArt& tarif = a.nachListe[LISTE_TARIFE];
        Nimm(CTarif2(), tarif);
        for (const CVRMString& key : CTarif2::PeriodenSchluessel()) tarif.bekannt.insert(klein(key));
        SArt& wp = a.nachListe[LISTE_WPUMPEN];
        Nimm(CWPumpe2(), wp);
        // The performance rows are written beside the values, as many as the pump has.
        for (int i = 0; i < CVRMdatenProvider2::kMaxLeistDaten; ++i)
            wp.bekannt.insert(klein(CVRMdatenProvider2::LeistDatenKey(i)));
        Nimm(CWQuelle2(), a.quelle);
        // A heat source of the list is a combination that names its sources; a single one
        // is its own first source and holds the source's values beside the links.
        SArt& kombi = a.nachListe[LISTE_WQUELLEN];
        Nimm(CKombiWQuelle2(), kombi);
        kombi.bekannt.insert(a.quelle.bekannt.begin(), a.quelle.bekannt.end());
        return a;
    }();
    return arten;
}

const CIniFile::Section* Finde(const CIniFile& datei, std::u16string_view name) {
    const CVRMString gesucht = kopf(name);
    for (const CIniFile::Section& s : datei.Sections())
        if (s.key == gesucht) return &s;
    return nullptr;
}

bool HatSatz(const CIniFile& datei, std::u16string_view name) {
    const CIniFile::Section* s = Finde(datei, name);
    return s && !s->entries.empty();
}

CVRMString ListenName(int liste) {
    CVRMString section, listKey, useKey;
    GetSectionAndKeys(static_cast<TKelvoListID>(liste), section, listKey, useKey);
    return section;
}

// Every record judged, with the kinds it is of: a section that several lists name is a
// record of each (a project and its house may share a name).
struct SSatz {
    Schluessel bekannt;
};

void Ordne(SSatz& satz, const SArt& art) {
    satz.bekannt.insert(art.bekannt.begin(), art.bekannt.end());
}

// A record no list or link reaches is told where it is a project's (taken out of the list,
// or its section line damaged): what else a hand left unlinked opens where it is named.
bool IstProjekt(const CIniFile::Section& s, const SArt& projekt) {
    return std::all_of(s.entries.begin(), s.entries.end(), [&projekt](const auto& entry) {
        return projekt.bekannt.count(entry.first) != 0 || CIniFile::IstZeilenNummer(entry.first);
    });
}

}  // namespace

CIniFile::AufbauBefund Pruefe(const CIniFile& datei, const CIniFile& bibo,
                              const std::vector<CVRMString>& eigene) {
    const SArten& arten = Arten();
    const SArt& projekt = arten.nachListe.at(LISTE_PROJEKTE);
    const bool mitBibo = !bibo.GetPath().empty();
    // The sections the program keeps beside records: lists, options, locations' values.
    std::unordered_set<std::u16string> feste;
    for (int liste = LISTE_PROJEKTE; liste <= LISTE_LAENDER; ++liste) feste.insert(kopf(ListenName(liste)));
    for (const char16_t* name : {vrmdb::kSektionOptionen, vrmdb::kSektionKlimadaten, vrmdb::kSektionWetterdaten,
                                 vrmdb::kSektionBodendaten, vrmdb::kSektionSonnendaten, vrmdb::kSektionBiboInfo,
                                 vrmdb::kSektionWPManager})
        feste.insert(kopf(name));
    for (const CVRMString& name : eigene) feste.insert(kopf(name));

    // What the lists of either file name, and what the user's lists name that neither
    // file holds: a file cut short lost the records after its lists.
    std::unordered_set<std::u16string> erreicht, projekteGelistet;
    std::unordered_map<std::u16string, SSatz> saetze;
    for (int liste = LISTE_PROJEKTE; liste <= LISTE_LAENDER; ++liste) {
        const auto art = arten.nachListe.find(liste);
        for (const CIniFile* f : {&datei, &bibo}) {
            if (f == &bibo && !mitBibo) continue;
            const CIniFile::Section* s = Finde(*f, ListenName(liste));
            if (!s) continue;
            for (const auto& [key, wert] : s->entries) {
                // The program lists no empty name: the entry is left out of the list.
                if (wert.empty() && f == &datei) return {kLeererEintrag, s->key + u" " + text(key) + u"="};
                if (wert.empty()) continue;
                erreicht.insert(kopf(wert));
                if (liste == LISTE_PROJEKTE) projekteGelistet.insert(kopf(wert));
                if (f != &datei || art == arten.nachListe.end()) continue;
                Ordne(saetze[kopf(wert)], art->second);
                // A project's list comes first and its records after it, so a file cut short
                // lists projects it lacks. (A component's record missing is told by the
                // opening of its project, with what is used instead; a heat source is listed
                // before its record is written.)
                if (liste == LISTE_PROJEKTE && !HatSatz(datei, wert) && !(mitBibo && HatSatz(bibo, wert)))
                    return {kListeOhneSatz, s->key + u" " + text(key) + u"=" + text(wert)};
            }
        }
    }
    // Records reach others by name (a project its house, a combined source its sources); a
    // combined source of the user's names sources that a file cut short may have lost.
    const CVRMString quelle1 = klein(CVRMwerteListe::getKey(ID_KQuelle1));
    const CVRMString quelle2 = klein(CVRMwerteListe::getKey(ID_KQuelle2));
    std::vector<std::pair<std::u16string, CVRMString>> quellen;  // link's place, the source
    for (const CIniFile::Section& s : datei.Sections())
        for (const auto& [key, wert] : s.entries) {
            if (wert.empty()) continue;
            erreicht.insert(kopf(wert));
            if (saetze.count(s.key) && (key == quelle1 || key == quelle2) && kopf(wert) != s.key)
                quellen.emplace_back(s.key + u" " + text(key) + u"=" + text(wert), text(wert));
        }
    for (const auto& [stelle, quelle] : quellen) {
        if (!HatSatz(datei, quelle) && !(mitBibo && HatSatz(bibo, quelle))) return {kListeOhneSatz, stelle};
        Ordne(saetze[kopf(quelle)], arten.quelle);
    }

    for (const CIniFile::Section& s : datei.Sections()) {
        if (s.entries.empty() || feste.count(s.key)) continue;
        const auto satz = saetze.find(s.key);
        if (satz == saetze.end()) {
            // A project is reached by a project list alone: a value elsewhere that spells its
            // name (a list section whose line the file spells otherwise) opens nothing.
            if (IstProjekt(s, projekt) && !projekteGelistet.count(s.key))
                return {kOhneListe, s.key};
            continue;
        }
        for (const auto& [key, wert] : s.entries)
            if (!satz->second.bekannt.count(key) && !CIniFile::IstZeilenNummer(key))
                return {kFremderSchluessel, s.key + u" " + text(key)};
    }
    return {};
}

void Registriere(std::vector<CVRMString> eigene) {
    CIniFile::SetzeAufbauPruefung([eigene = std::move(eigene)](const CIniFile& datei, const CIniFile& bibo) {
        return Pruefe(datei, bibo, eigene);
    });
}

}  // namespace datenbankaufbau
