#pragma once
// A heat pump's capacities for a run of many lookups, such as one yearly evaluation: its
// valid performance records, the limits of the interpolation, the spread correction, the
// unit count and whether the source-temperature warnings are on, all read once. One
// bracket search answers the source-side, heating and electric capacity together, with
// the figures and the warnings the heat pump gives for each alone, and nothing allocated.
// It reads the heat pump as it is when the table is made: a later edit needs a new table.
#include <array>
#include <optional>
#include <vector>

#include "core/value/VRMString.h"
#include "model/heatpump/WPLeistung.h"

class CWPLeistDaten;
class CWPumpe2;

class CWPLeistungsTabelle : public IWPLeistungen {
  public:
    // `tv` and `tr` are the heating system's design flow and return temperatures that the
    // spread correction compares with the heat pump's rating. The heat pump must outlive
    // the table and keep its records meanwhile.
    CWPLeistungsTabelle(CWPumpe2& wpumpe, float tv, float tr);

    // All units, corrected for the spread (`CWPumpe2::GetLeistungGesamt` of each kind).
    SWPLeistung Gesamt(float quellTemp, float vorlaufTemp);
    // All units, uncorrected (`CWPumpe2::GetLeistungAnzahl` of each kind).
    SWPLeistung LeistungOhneKorr(float quellTemp, float vorlaufTemp) override;
    // The highest flow temperature at a source temperature (`CWPumpe2::getMVT`).
    float MaxVorlauf(float quellTemp);

  private:
    // A record's values of each kind as straight lines over the flow temperature, drawn
    // once: a year asks every record at a hundred flow temperatures and more. None for a
    // record whose second flow temperature lies too close to 35 °C for a line.
    struct Geraden {
        std::array<float, 3> achse{}, steigung{};
    };
    static constexpr size_t kKeine = static_cast<size_t>(-1);
    struct Klammer {
        const CWPLeistDaten* unten = nullptr;
        const CWPLeistDaten* oben = nullptr;
        // Where the records' lines stand in m_geraden (npos: none), as places: a table
        // copied keeps the lines of its remembered bracket.
        size_t untenGeraden = kKeine;
        size_t obenGeraden = kKeine;
        float quellTemp = 0.0f;  // moved down to the extrapolation limit when above it
        // Both records have their lines and lie far enough apart for a plain interpolation:
        // the kinds are read off the lines together.
        bool gerade = false;
    };
    // `slots`: how many records the heat pump's own search would have been handed. The
    // bracket stays as it is until the next search.
    const Klammer& Suche(float quellTemp, size_t slots);
    const Klammer& SucheNeu(float quellTemp);
    // One unit's value of `art` between the two records.
    float Wert(int art, const Klammer& k, float vorlaufTemp) const;
    // The same off the lines of a bracket that has them (`gerade`).
    float Gerade(size_t art, const Klammer& k, float vorlaufTemp) const;
    // Every kind's value off the lines, by kind.
    std::array<float, 3> Geraden3(const Klammer& k, float vorlaufTemp) const;
    size_t GeradenVon(const CWPLeistDaten* satz) const;

    CVRMString m_name;
    std::vector<const CWPLeistDaten*> m_gueltig;
    std::vector<std::optional<Geraden>> m_geraden;  // of each valid record
    size_t m_slots = 0;  // records and empty slots of the heat pump
    unsigned m_maxQuellTemp = 0;
    float m_minVorlauf = 0.0f;
    float m_korrektur = 1.0f;
    float m_einheiten = 1.0f;
    // Whether the warnings are on: the option is read at the first lookup.
    std::optional<bool> m_warnen;
    // The last brackets found between two records without a warning, by source temperature.
    // A month asks at a few source temperatures again and again (the hot water's steps and
    // its highest flow temperature, the heating's regimes), whichever number of slots it
    // searches: two valid records and more pass the check for either. The year end asks
    // again at the months' brine temperatures.
    static constexpr size_t kGemerkt = 16;
    std::array<Klammer, kGemerkt> m_gemerkt{};
    size_t m_anzahlGemerkt = 0;
    size_t m_naechsterPlatz = 0;
    size_t m_letzterTreffer = 0;
    Klammer m_ungemerkt;  // the last bracket found outside the records
};
