// The size of a project's first heat source for the heat pump the design chose.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/doc/KelvoDoc.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegeln.h"
#include "core/value/VRMdatenProvider.h"
#include "evaluation/AuswertManager.h"
#include "evaluation/JahresProbe.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoOptionen.h"
#include "model/app/OptionIds.h"
#include "model/data/Flachkollektor.h"
#include "model/errors/Fehler.h"
#include "model/heatpump/WPumpe2.h"
#include "model/source/KombiWQuelle2.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "model/source/WQuelle2.h"
#include "platform/numbers/Numbers.h"

namespace {

constexpr int kMediumDirekt = 3;

unsigned Aufgerundet(float wert) { return wert > 0.0f ? static_cast<unsigned>(std::ceil(wert)) : 0u; }

// Values of the project's records that a sizing sets while it tries a size; each comes back
// as it was: the design writes its values only when it is taken over.
class WerteAufZeit {
  public:
    WerteAufZeit() = default;
    ~WerteAufZeit() {
        for (auto it = m_vorher.rbegin(); it != m_vorher.rend(); ++it) *it->first = it->second;
    }
    WerteAufZeit(const WerteAufZeit&) = delete;
    WerteAufZeit& operator=(const WerteAufZeit&) = delete;

    CVRMwert& Merke(CVRMwert& wert) {
        m_vorher.emplace_back(&wert, wert);
        return wert;
    }
    // Every value of the source: a collector tried in the year writes its whole size.
    void MerkeQuelle(CWQuelle2& quelle) {
        CWordArray ids;
        quelle.GetDatenIDs(ids);
        for (uint16_t id : ids) Merke(quelle.GetWert(static_cast<TKelvoDatenID>(id)));
    }

  private:
    std::vector<std::pair<CVRMwert*, CVRMwert>> m_vorher;
};

// What one round of a probe field's sizing found at a probe length: the length the ground
// down to it asks for, and whether a field of that length passes the design test.
struct SSondenRunde {
    unsigned bedarf;
    bool besteht;
};

constexpr int kHoechstRunden = 50;

// How much larger than its formulas' area the design lays a collector at most.
constexpr unsigned kHoechstensFlaechenFaktor = 2;

// The ground's conductivity and temperature follow the probe's length, and with them the
// limits the length was sized for: each length asked for is tried at its own ground until
// that ground asks for no other. Of the lengths tried the shortest that passes is kept, so
// a length flipping between two steps of the ground ends on the passing one.
template <class Runde>
unsigned SondenLaengeImEigenenBoden(CWQuelle2& quelle, unsigned laenge, Runde runde) {
    std::set<unsigned> versucht;
    std::optional<unsigned> beste;
    for (int i = 0; i < kHoechstRunden && laenge > 0 && versucht.insert(laenge).second; ++i) {
        quelle.GetWert(ID_WQuelleLaenge) = laenge;
        const SSondenRunde r = runde(laenge);
        if (r.besteht && (!beste || laenge < *beste)) beste = laenge;
        // A length sized to the metre that fails by a rounding takes one metre more.
        const unsigned naechste = r.besteht || r.bedarf > laenge ? r.bedarf : laenge + 1;
        if (naechste == laenge) break;
        laenge = naechste;
    }
    return beste.value_or(laenge);
}

// The deepest a probe may be drilled, from the options; 0 when no limit is set.
unsigned BohrGrenze() {
    int32_t grenze = 0;
    GetKelvoApp().GetOptionsManager().GetLongWert(OPT_GRENZ_BT, grenze);
    return grenze > 0 ? static_cast<unsigned>(grenze) : 0u;
}

// The fewest probes none of which is deeper than `grenze`, and their length. `laengeBei`
// sizes one probe of a field of so many. The field's total length hardly depends on the
// count, so the search starts at the count the first total asks for and looks one below
// it as well, for a ground that gets better with depth.
template <class LaengeBei>
std::pair<unsigned, unsigned> WenigsteSonden(float gesamt, unsigned grenze, LaengeBei laengeBei) {
    const auto hoechste = static_cast<unsigned>(feldregel::kSoleKreise.max);
    std::map<unsigned, unsigned> laengen;
    const auto laenge = [&](unsigned anzahl) {
        auto it = laengen.find(anzahl);
        if (it == laengen.end()) it = laengen.emplace(anzahl, laengeBei(anzahl)).first;
        return it->second;
    };
    unsigned anzahl = std::clamp(Aufgerundet(gesamt / static_cast<float>(grenze)), 1u, hoechste);
    while (anzahl < hoechste && laenge(anzahl) > grenze) ++anzahl;
    while (anzahl > 1 && laenge(anzahl - 1) <= grenze) --anzahl;
    return {anzahl, laenge(anzahl)};
}

// The largest whole number for which `imRahmen`, true up to a bound and false above it, holds.
template <class ImRahmen>
unsigned GroessteImRahmen(ImRahmen imRahmen) {
    unsigned unten = 1, oben = 2;
    if (!imRahmen(unten)) return 0;
    while (imRahmen(oben)) {
        unten = oben;
        oben *= 2;
    }
    while (oben - unten > 1) {
        const unsigned mitte = unten + (oben - unten) / 2;
        (imRahmen(mitte) ? unten : oben) = mitte;
    }
    return unten;
}

}  // namespace

SDimQuellWerte CKelvoDoc::BemesseErsteQuelle(const SQuellBemessung& b) {
    CWQuelle2* erste = m_kombiQuelle.IstGueltig() ? GetWQuelle(1) : nullptr;
    if (!erste || !m_haus.IstInitialisiert())
        ThrowFehler(textid::kDatenFehlen, u"CKelvoDoc::BemesseErsteQuelle");
    CWQuelle2& quelle = *erste;
    const auto wert = [&quelle](TKelvoDatenID id) { return quelle.GetWert(id).GetFloatVal(); };
    SDimQuellWerte w;
    w.sondenLaenge = quelle.GetWert(ID_WQuelleLaenge).GetUIntVal();
    w.anzahl = static_cast<int>(quelle.GetWert(ID_SoleKreise).GetUIntVal());
    w.aussen = wert(ID_RohrAussen);
    w.flaeche = wert(ID_WQuelleFlaeche);
    w.rohrLaenge = wert(ID_WQuelleLaenge);
    w.betrWeise = b.betrWeise;
    w.dimPunktTemp = b.dimPunktTemp;
    w.sondenart = b.sondenart;
    const int art = quelle.GetWert(ID_QuellMediumIdx).GetIntVal();
    if (art != quellart::kSonde && art != quellart::kFlachkollektor) return w;

    CWPumpe2 wp;
    CVRMdatenProvider::get().fill(wp, b.wpName);
    wp.SetAnzahl(static_cast<unsigned>(std::max(b.anzahl, 1)));
    // The design's mode, point and probe form stand in the source while it is sized.
    WerteAufZeit entwurf;
    entwurf.MerkeQuelle(quelle);
    quelle.GetWert(ID_BetrWeiseIdx) = b.betrWeise;
    quelle.GetWert(ID_DimPunktTemp) = b.dimPunktTemp;
    quelle.GetWert(ID_Sondenart) = b.sondenart;
    // The same figures the design test of the source takes: the extraction at the design
    // source temperature and the year's energy drawn from the ground.
    const int t = betrweise::MitBivalenzPunkt(b.betrWeise)
                      ? b.dimPunktTemp
                      : platform::toInt32(std::trunc(m_haus.GetNormAussenTemp().GetFloatVal()));
    const float vorlauf = m_haus.GetWert(ID_HeizVorlauf).GetFloatVal();
    const float ruecklauf = m_haus.GetWert(ID_HeizRuecklauf).GetFloatVal();
    const CVRMString ort = m_haus.GetWert(ID_Klimaort).GetStringVal();
    const bool direkt = wp.GetWert(ID_MedienTyp).GetIntVal() == kMediumDirekt;
    // Sizes the source as it stands; with a total probe length, also tests a field of it.
    float aus1 = 0.0f, aus2 = 0.0f;
    const auto bemesse = [&](unsigned gesamt) {
        const SDimWerte dim = GetDimWerte(static_cast<float>(t));
        float leistung = 0.0f, energie = 0.0f;
        KaelteLeistungen(leistung, energie, &wp, vorlauf, ruecklauf, vorlauf, dim.quellTemp, quelle,
                         false, ort);
        const float anteil =
            CAuswertManager::GetQuellenAnteil(m_kombiQuelle, &quelle, m_haus, direkt);
        quelle.Dimensioniere(art, leistung * anteil, energie * anteil, w.aussen, direkt, ort, aus1,
                             aus2);
        return gesamt > 0 && quelle.TesteAuslegung(art, leistung * anteil, energie * anteil, direkt,
                                                   ort, gesamt, 0, -1.0f, -1, -1, -1);
    };
    bemesse(0);
    if (art == quellart::kSonde) {
        // Each probe takes its share of the field, in whole metres. Every count starts from
        // the same first total, so that the same design always ends in the same field.
        const float gesamt = aus2;
        const auto laengeBei = [&](unsigned anzahl) {
            const auto jeSonde = [&] { return Aufgerundet(aus2 / static_cast<float>(anzahl)); };
            aus2 = gesamt;
            return SondenLaengeImEigenenBoden(quelle, jeSonde(), [&](unsigned laenge) {
                const bool besteht = bemesse(laenge * anzahl);
                return SSondenRunde{jeSonde(), besteht};
            });
        };
        // Without a drilling limit the field keeps its number of probes.
        const unsigned grenze = BohrGrenze();
        const auto bisher = static_cast<unsigned>(std::max(w.anzahl, 1));
        const auto [anzahl, laenge] = grenze > 0 ? WenigsteSonden(gesamt, grenze, laengeBei)
                                                 : std::pair{bisher, laengeBei(bisher)};
        w.anzahl = static_cast<int>(anzahl);
        w.sondenLaenge = laenge;
    } else {
        w.flaeche = static_cast<float>(Aufgerundet(aus1));
        w.rohrLaenge = static_cast<float>(Aufgerundet(aus2));
        w = KollektorFuerDasJahr(w, wp);
    }
    return w;
}

// The formulas size a collector by its extraction at the design point and over the year;
// the evaluation follows the ground and the brine month by month and stops at its limits.
// A collector whose year falls below one is made larger, area and tube together at the
// formulas' laying distance, until the year passes: the smallest whole area that does. It
// grows to at most twice the formulas' area, and to no more circuits than the page allows
// probes. Beyond twice, a collector draws a fraction of what its ground gives per square
// metre and holds its brine only by the frozen ground's latent heat: a wider laying of the
// same tube then makes the brine colder, and no planner lays such a field. Where even the
// largest fails, the design says which limit it missed and how cold the ground is.
SDimQuellWerte CKelvoDoc::KollektorFuerDasJahr(const SDimQuellWerte& formel, CWPumpe2& wp) {
    // A collector without area or tube is none to grow; its takeover refuses it.
    if (formel.flaeche < 1.0f || formel.rohrLaenge < 1.0f) return formel;
    CWQuelle2& quelle = *GetWQuelle(1);
    WerteAufZeit zeit;
    // The spread the takeover gives the project with this heat pump.
    const float spreizung = wp.GetWert(ID_TempDiffVerdampf).GetFloatVal();
    zeit.Merke(m_projekt.GetWert(ID_TempDiffVerdampf2)) = spreizung;
    const CVRMString solar = ProjektText(ID_Solar);
    const auto probe = [&](const SDimQuellWerte& g) {
        CKombiWQuelle2::SetzeDimGroesse(
            quelle, DimQuelle(g, quellart::kFlachkollektor, wp, wp.GetAnzahl()));
        return JahresProbe(m_projekt, m_kombiQuelle, wp, m_haus, m_tarif, solar);
    };
    SJahresProbe p = probe(formel);
    // A year that fails for another reason than a limit fails at any size: the evaluation
    // says why when it is asked.
    if (p.bestanden || !p.grenze) return formel;

    const float abstand = formel.flaeche / formel.rohrLaenge;
    const auto mitFlaeche = [&](unsigned flaeche) {
        SDimQuellWerte g = formel;
        g.flaeche = static_cast<float>(flaeche);
        g.rohrLaenge = static_cast<float>(Aufgerundet(static_cast<float>(flaeche) / abstand));
        return g;
    };
    const auto imRahmen = [&](unsigned flaeche) {
        return BerechneKreisAnzahl(formel.aussen, mitFlaeche(flaeche).rohrLaenge) <=
               static_cast<int>(feldregel::kSoleKreise.max);
    };
    const unsigned aufSeite = GroessteImRahmen(imRahmen);
    const unsigned doppelt = kHoechstensFlaechenFaktor * Aufgerundet(formel.flaeche);
    const unsigned groesste = std::min(aufSeite, doppelt);

    std::optional<SQuellGrenze> grenze = p.grenze;
    unsigned zuKlein = Aufgerundet(formel.flaeche), reicht = 0;
    while (reicht == 0 && zuKlein < groesste) {
        const unsigned flaeche = std::min(zuKlein * 2, groesste);
        p = probe(mitFlaeche(flaeche));
        if (p.bestanden) {
            reicht = flaeche;
        } else if (!p.grenze) {
            return formel;
        } else {
            zuKlein = flaeche;
            grenze = p.grenze;
        }
    }
    if (reicht == 0) {
        SDimQuellWerte g = mitFlaeche(std::max(groesste, Aufgerundet(formel.flaeche)));
        g.unerreichbar = grenze;
        g.flaecheVerdoppelt = doppelt < aufSeite;
        std::array<float, 12> natur{};
        quelle.GetQuellenTempsU(natur, m_haus.GetWert(ID_MittlRaumTemp).GetFloatVal(), -1, true,
                                m_haus.GetWert(ID_Klimaort).GetStringVal());
        g.kaeltesterBoden = *std::min_element(natur.begin(), natur.end());
        return g;
    }
    while (reicht - zuKlein > 1) {
        const unsigned mitte = zuKlein + (reicht - zuKlein) / 2;
        (probe(mitFlaeche(mitte)).bestanden ? reicht : zuKlein) = mitte;
    }
    return mitFlaeche(reicht);
}
