/*
 * Serves many capacity lookups for one heat pump. At construction it copies the valid records,
 * draws each record's three kinds as straight lines over the flow temperature, and reads the
 * limits, spread correction and unit count once. A lookup first finds the two records that bracket
 * the source temperature; up to sixteen such brackets are kept in a ring so that repeated
 * temperatures skip the search. Where both records have lines the three kinds are read off them
 * together; otherwise each kind goes through wpleistung::Zwischen. Gesamt adds spread correction
 * and unit count, LeistungOhneKorr only the unit count, MaxVorlauf interpolates the maximum flow
 * temperature.
 */
#include "model/heatpump/WPLeistungsTabelle.h"

#include <algorithm>
#include <cmath>

#include "core/db/Interpolation.h"
#include "model/heatpump/LeistDatenSuche.h"
#include "model/heatpump/LeistungZwischen.h"
#include "model/heatpump/WPLeistDaten.h"
#include "model/heatpump/WPumpe2.h"

namespace {

// Each kind's value is also its index into the axis and slope arrays of Geraden.
constexpr int kArten[] = {CWPumpe2::kQuellLeistung, CWPumpe2::kHeizLeistung,
                          CWPumpe2::kElektroLeistung};

}  // namespace

CWPLeistungsTabelle::CWPLeistungsTabelle(CWPumpe2& wpumpe, float tv, float tr)
    : m_name(wpumpe.getConsumerName()) {
    wpumpe.GetGueltigeLeistDaten(m_gueltig);
    // The line's terms in the order InterpoliereLinear computes them, so that a value read
    // off the line is the one it gives to the last bit.
    for (const CWPLeistDaten* satz : m_gueltig) {
        // An entry is added for every valid record, empty or not, so that m_geraden[i] always
        // belongs to m_gueltig[i]; GeradenVon relies on this.
        std::optional<Geraden>& g = m_geraden.emplace_back();
        constexpr float kMinAbstand = 0.1f;
        // Written as a negated >= so that a NaN second flow temperature is skipped too; closer
        // than 0.1 K to 35 °C the slope would divide by almost nothing.
        if (!satz || !(std::fabs(satz->vorlauf2 - CWPLeistDaten::kVorlauf35) >= kMinAbstand)) continue;
        g.emplace();
        for (int art : kArten) {
            const auto [bei35, bei2] = wpleistung::Spalten(art, *satz, u"CWPumpe2::GetLeistung");
            // Example: 10 kW at 35 °C and 8 kW at 55 °C give slope -0.1 and axis 13.5, so 45 °C
            // reads 13.5 - 4.5 = 9 kW.
            const float steigung = (bei2 - bei35) / (satz->vorlauf2 - CWPLeistDaten::kVorlauf35);
            g->steigung[static_cast<size_t>(art)] = steigung;
            g->achse[static_cast<size_t>(art)] = bei35 - steigung * CWPLeistDaten::kVorlauf35;
        }
    }
    m_slots = wpumpe.GetLeistDatenSlots();
    // These limits are read once here; later edits of the heat pump are not seen by this table.
    m_maxQuellTemp = wpumpe.GetWert(ID_MaxInterpolTempSO).GetUIntVal();
    m_minVorlauf = static_cast<float>(wpumpe.GetWert(ID_MinInterpolTempVL).GetUIntVal());
    m_korrektur =
        CWPumpe2::SpreizungsKorrektur(tv, tr, wpumpe.GetWert(ID_TempDiffVerfluess).GetFloatVal());
    m_einheiten = static_cast<float>(wpumpe.GetAnzahl());
}

inline const CWPLeistungsTabelle::Klammer& CWPLeistungsTabelle::Suche(float quellTemp, size_t slots) {
    // Only a missing slot count or fewer than two valid records are handed to PruefeLeistDaten.
    if (slots == 0 || m_gueltig.size() < 2) PruefeLeistDaten(slots, m_gueltig.size(), m_name);
    // Source temperatures are matched exactly, so 2.0 and 2.0001 are separate entries.
    if (m_anzahlGemerkt > 0 && m_gemerkt[m_letzterTreffer].quellTemp == quellTemp)
        return m_gemerkt[m_letzterTreffer];
    for (size_t i = 0; i < m_anzahlGemerkt; ++i) {
        if (m_gemerkt[i].quellTemp == quellTemp) {
            m_letzterTreffer = i;
            return m_gemerkt[i];
        }
    }
    return SucheNeu(quellTemp);
}

const CWPLeistungsTabelle::Klammer& CWPLeistungsTabelle::SucheNeu(float quellTemp) {
    if (!m_warnen) m_warnen = LeistDatenWarnungenAn();
    Klammer k;
    k.quellTemp = quellTemp;
    // Once moved down to the limit the temperature is found.
    while (!SucheLeistDaten(k.quellTemp, m_gueltig, m_maxQuellTemp, *m_warnen, k.unten, k.oben)) {
    }
    k.untenGeraden = GeradenVon(k.unten);
    k.obenGeraden = GeradenVon(k.oben);
    constexpr float kMinAbstand = 0.1f;  // below, InterpoliereLinear has its own answer
    k.gerade = k.untenGeraden != kKeine && k.obenGeraden != kKeine &&
               (k.unten == k.oben || std::fabs(k.oben->quellTemp - k.unten->quellTemp) >= kMinAbstand);
    // Only a temperature between its records was found without a warning: a search again
    // gives the same, where one outside them would warn again.
    if (!(k.quellTemp == quellTemp && k.unten->quellTemp <= quellTemp && quellTemp <= k.oben->quellTemp)) {
        m_ungemerkt = k;
        return m_ungemerkt;
    }
    m_letzterTreffer = m_naechsterPlatz;
    m_gemerkt[m_naechsterPlatz] = k;
    // Ring of kGemerkt places: after the sixteenth bracket the next one replaces the oldest.
    // Example: the sixteenth store sets the next place to 0 and the count to 16, where it stays.
    m_naechsterPlatz = (m_naechsterPlatz + 1) % kGemerkt;
    m_anzahlGemerkt = std::max(m_anzahlGemerkt, m_naechsterPlatz == 0 ? kGemerkt : m_naechsterPlatz);
    return m_gemerkt[m_letzterTreffer];
}

size_t CWPLeistungsTabelle::GeradenVon(const CWPLeistDaten* satz) const {
    for (size_t i = 0; i < m_gueltig.size(); ++i)
        if (m_gueltig[i] == satz && m_geraden[i]) return i;
    return kKeine;
}

float CWPLeistungsTabelle::Wert(int art, const Klammer& k, float vorlaufTemp) const {
    // A record without its lines is asked as the heat pump asks it, with its notice.
    if (k.untenGeraden == kKeine || k.obenGeraden == kKeine)
        return wpleistung::Zwischen(art, *k.unten, *k.oben, k.quellTemp, std::max(vorlaufTemp, m_minVorlauf));
    return Gerade(static_cast<size_t>(art), k, vorlaufTemp);
}

float CWPLeistungsTabelle::Gerade(size_t art, const Klammer& k, float vorlaufTemp) const {
    // The flow is raised to the minimum interpolation flow here, as the fallback through Zwischen
    // does.
    vorlaufTemp = std::max(vorlaufTemp, m_minVorlauf);
    const Geraden& unten = *m_geraden[k.untenGeraden];
    const float wertUnten = unten.achse[art] + unten.steigung[art] * vorlaufTemp;
    float wert = wertUnten;
    // The same record above and below means no interpolation across source temperature.
    if (k.unten != k.oben) {
        const Geraden& oben = *m_geraden[k.obenGeraden];
        const float wertOben = oben.achse[art] + oben.steigung[art] * vorlaufTemp;
        wert = InterpoliereLinear(k.unten->quellTemp, k.oben->quellTemp, k.quellTemp, wertUnten, wertOben);
    }
    return wert < 0.0f ? 0.0f : wert;
}

std::array<float, 3> CWPLeistungsTabelle::Geraden3(const Klammer& k, float vorlaufTemp) const {
    // Called only for brackets marked gerade, so both line indices are valid here.
    vorlaufTemp = std::max(vorlaufTemp, m_minVorlauf);
    const Geraden& unten = *m_geraden[k.untenGeraden];
    const auto aufLinie = [vorlaufTemp](const Geraden& g, size_t art) {
        return g.achse[art] + g.steigung[art] * vorlaufTemp;
    };
    float quelle = aufLinie(unten, CWPumpe2::kQuellLeistung);
    float heiz = aufLinie(unten, CWPumpe2::kHeizLeistung);
    float elektro = aufLinie(unten, CWPumpe2::kElektroLeistung);
    if (k.unten != k.oben) {
        const Geraden& oben = *m_geraden[k.obenGeraden];
        // InterpoliereLinear's arithmetic for records far enough apart (`gerade`).
        const float x1 = k.unten->quellTemp, dx = k.oben->quellTemp - x1, x = k.quellTemp;
        const auto zwischen = [x1, dx, x](float y1, float y2) {
            const float steigung = (y2 - y1) / dx;
            return (y1 - steigung * x1) + steigung * x;
        };
        quelle = zwischen(quelle, aufLinie(oben, CWPumpe2::kQuellLeistung));
        heiz = zwischen(heiz, aufLinie(oben, CWPumpe2::kHeizLeistung));
        elektro = zwischen(elektro, aufLinie(oben, CWPumpe2::kElektroLeistung));
    }
    const auto nichtNegativ = [](float w) { return w < 0.0f ? 0.0f : w; };
    return {nichtNegativ(quelle), nichtNegativ(heiz), nichtNegativ(elektro)};
}

SWPLeistung CWPLeistungsTabelle::Gesamt(float quellTemp, float vorlaufTemp) {
    // The heat pump's own lookups search among its valid records only.
    const Klammer& k = Suche(quellTemp, m_gueltig.size());
    // The electric power for the source-side correction is taken at no less than kMinKorrVorlauf.
    // Example: a flow of 25 °C reads it at 30 °C; at 40 °C the plain electric value is reused.
    const float korrVorlauf = std::max(vorlaufTemp, CWPumpe2::kMinKorrVorlauf);
    float heiz = 0.0f, elektro = 0.0f, elektroKorr = 0.0f, quelle = 0.0f;
    if (k.gerade) {
        const auto w = Geraden3(k, vorlaufTemp);
        heiz = w[CWPumpe2::kHeizLeistung];
        elektro = w[CWPumpe2::kElektroLeistung];
        elektroKorr = korrVorlauf == vorlaufTemp ? elektro : Gerade(CWPumpe2::kElektroLeistung, k, korrVorlauf);
        quelle = w[CWPumpe2::kQuellLeistung];
    } else {
        // In the heat pump's order: each lookup may give its notice.
        heiz = Wert(CWPumpe2::kHeizLeistung, k, vorlaufTemp);
        elektro = Wert(CWPumpe2::kElektroLeistung, k, vorlaufTemp);
        elektroKorr = Wert(CWPumpe2::kElektroLeistung, k, korrVorlauf);
        quelle = Wert(CWPumpe2::kQuellLeistung, k, vorlaufTemp);
    }
    SWPLeistung p;
    p.heiz = heiz * m_einheiten;
    p.elektrisch = elektro * m_korrektur * m_einheiten;
    // Example: correction 1.05 and corrected electric power 2 kW lower the source capacity by 0.1
    // kW per unit before the unit count is applied.
    quelle -= (m_korrektur - 1.0f) * elektroKorr;
    p.quelle = quelle * m_einheiten;
    return p;
}

SWPLeistung CWPLeistungsTabelle::LeistungOhneKorr(float quellTemp, float vorlaufTemp) {
    const Klammer& k = Suche(quellTemp, m_gueltig.size());
    SWPLeistung p;
    if (k.gerade) {
        const auto w = Geraden3(k, vorlaufTemp);
        p.heiz = w[CWPumpe2::kHeizLeistung] * m_einheiten;
        p.elektrisch = w[CWPumpe2::kElektroLeistung] * m_einheiten;
        p.quelle = w[CWPumpe2::kQuellLeistung] * m_einheiten;
        return p;
    }
    p.heiz = Wert(CWPumpe2::kHeizLeistung, k, vorlaufTemp) * m_einheiten;
    p.elektrisch = Wert(CWPumpe2::kElektroLeistung, k, vorlaufTemp) * m_einheiten;
    p.quelle = Wert(CWPumpe2::kQuellLeistung, k, vorlaufTemp) * m_einheiten;
    return p;
}

float CWPLeistungsTabelle::MaxVorlauf(float quellTemp) {
    // The heat pump searches every slot here, empty ones too.
    const Klammer& k = Suche(quellTemp, m_slots);
    if (k.unten == k.oben) return k.unten->maxVorlauf;
    return InterpoliereLinear(k.unten->quellTemp, k.oben->quellTemp, k.quellTemp,
                              k.unten->maxVorlauf, k.oben->maxVorlauf);
}
