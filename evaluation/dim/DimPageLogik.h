#pragma once
// What the dimensioning page computes, without its window: the design values at a
// dimensioning point in the page's operating mode, the lowest usable dimensioning point,
// the search of the catalogue for heat pumps that fit, and the finishing of the design,
// which hands it to the document. The page shows the state kept here.
#include <optional>
#include <vector>

#include "core/value/VRMStringArray.h"
#include "evaluation/dim/AuslegungsFilter.h"
#include "evaluation/dim/DimWerte.h"
#include "evaluation/dim/KandidatenSuche.h"

class IKelvoDocServices;
namespace platform {
class Window;
}

class CDimPageLogik {
  public:
    explicit CDimPageLogik(IKelvoDocServices& dok) : m_dok(dok) {}

    // The operating mode as the document numbers it; an index outside 0..3 is text 3162
    // with `ort`.
    static int DokModus(int betriebsweise, const char16_t* ort);
    // The document's design values at `t` for the first source's kind, with the flags of
    // the page's operating mode as the document numbers it: an air source is designed at
    // `t` in the modes with a second heater and at the design outdoor temperature when the
    // heat pump runs alone.
    SDimWerte GetDimWerte(int t);
    // The design outdoor temperature in whole degrees, cut toward zero: where the search for
    // the lowest usable point starts, and so the lowest point any design at the location takes.
    static int TiefsterDimPunkt(float normAussenTemp);
    // The point a fresh design at a location starts from: the records' default point,
    // raised to the location's lowest.
    static int FrischerDimPunkt(float normAussenTemp);
    // The first dimensioning point from the design outdoor temperature up to 12 °C whose
    // required temperature the heat pump can reach (below 76 °C). In the monovalent mode it
    // is the design outdoor temperature itself, told to the user when the heat pump cannot
    // reach the temperature required there.
    void SetMinDimPunktTemp();
    // The monovalent mode: the heat pump alone carries the load down to the design outdoor
    // temperature, and the project calculation checks it there.
    bool IstMonovalent() const;
    // The point the design is searched, shown and taken over at: the design outdoor
    // temperature in the monovalent mode, else the design point, which is also the
    // bivalence temperature (value 269) of the modes with a second generator.
    int AuslegungsPunkt();
    // The user's kind of the first heat source: the lowest usable point is found anew, since
    // the design source temperature follows the kind.
    void SetzeQuellArt(int art);
    // The design values the search takes: at the design's point and, for the flow
    // temperature, at the lowest usable point.
    SAuslegungsWerte AuslegungsWerte();
    // The page's choices as the project's records hold them.
    struct SAuswahl {
        int quellArt = 0;
        int betriebsweise = -1;
        int dimPunktTemp = 0;
        int sondenart = 0;
        int anzahlIndex = 0;
        bool operator==(const SAuswahl&) const = default;
    };
    // Takes the choices from the records on entering the page: all of them the first time;
    // later the user's choices on the page stay, and a choice follows the records only
    // where they changed since the last entry (an earlier step of the wizard changed them).
    // A kind taken from the records brings the probe's form and a lowest point to be found
    // anew.
    void UebernimmSaetze(const SAuswahl& saetze);
    // The design point as a fresh design would start it, unless the user set one in this
    // run: the records' point where the kind and mode are still the records', else the
    // point a new heat source has. Called wherever the kind or mode may have changed.
    void PunktWieFrisch();
    // Searches the catalogue with the heat pump's own filter, or with `filter`; true when
    // any unit fits. A cancelled search returns false and leaves the candidates as they
    // were. The heat pump's own filter leaves out the units without enough performance
    // data and names them in one notice, once for all searches of the page; when nothing
    // fits it keeps the reason.
    bool Dimensioniere(const SAuslegungsWerte& werte, platform::Window* parent = nullptr);
    bool Dimensioniere(const KandidatenFilter& filter, platform::Window* parent = nullptr);
    // Whether `name`, a unit the user accepted outside the search, fits the design as the
    // search's own candidates must. When it does not, `grund` says why.
    bool PasstAngenommene(const CVRMString& name, CVRMString& grund);
    // Puts `name` into the candidates when the search left it out (another medium, or a
    // larger unit of a maker listed), with its capacity at the design point.
    void NimmAuf(const CVRMString& name);
    // In the monovalent mode the heat pump `wpName` alone must reach the flow temperature
    // down to the lowest usable point; the other modes have a second generator.
    bool ModusReichtFuerVorlauf();
    // What the page hands to the filter for `werte`.
    SSeitenAuslegung SeitenAuslegung(const SAuslegungsWerte& werte);

    // The class of a count (probes or collectors): 0 and 17 or more have none (-1).
    static int KlassenIndex(int zahl);

    // The page's state.
    int betriebsweise = -1;  // operating mode index 0..3, below 0: none
    int variante = -1;       // heat-source variant, below 0: none
    int anzahlIndex = -1;    // number of heat pumps - 1, below 0: none
    int wwAuswahl = -1;      // hot-water selection, below 0: none
    int quellArt = 0;        // kind of the first heat source
    // The design point the user set for the modes with a second generator; the monovalent
    // mode leaves it as it is.
    int dimPunktTemp = 0;
    static constexpr int kKeinMinDimPunkt = -50;
    int minDimPunktTemp = kKeinMinDimPunkt;
    bool festerDimPunkt = false;
    bool punktVomNutzer = false;  // the user typed or accepted a design point in this run
    CVRMString wpName;
    CVRMStringArray katalog;            // the catalogue names searched
    std::vector<SKandidat> kandidaten;  // one unit per maker
    bool abgebrochen = false;           // the last search was cancelled
    // Why the last search with the design values found no unit, where the catalogue tells
    // (no unit reaches the flow temperature, none gives the output, the air is colder than
    // any unit runs on, no unit works with the kind); empty otherwise.
    CVRMString keinTrefferGrund;

  private:
    bool KeineHeizlast();
    void MeldeOhneDaten(const std::vector<CVRMString>& namen);
    // What the units of a search fell short of.
    struct SSuchBefund {
        bool zuWenigVorlauf = false;
        bool zuWenigLeistung = false;
        std::optional<int> tiefsteLuftGrenze;  // °C: the lowest air any air unit runs on
        void NimmLuftGrenze(int grenze);
    };
    static int MinLuftTemp(const CVRMString& name);
    static CVRMString KeinTrefferGrund(const SSeitenAuslegung& a, const SSuchBefund& befund);
    int NormAussenTemp();

    IKelvoDocServices& m_dok;
    std::optional<SAuswahl> m_saetze;     // the records' choices at the last entry
    std::optional<SAuswahl> m_ersteSaetze;  // the records' choices at the first entry
    std::vector<CVRMString> m_ohneDaten;  // the units told to lack performance data
};
