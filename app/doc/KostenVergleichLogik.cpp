/*
 * Turns the document's energy figures, prices and investment pairs into whole-currency costs for
 * the six compared systems. Money products go through DezimalesProdukt, which multiplies by the
 * price's shortest decimal form in 128-bit integers, and sums go through Plus, which stops at the
 * largest value instead of wrapping. RechneJahr builds one year. Berechne narrows that year to the
 * stored 32-bit totals, and MittlereJahreskosten repeats it with rising prices and averages.
 * BerechneWirtschaft joins those means with the servicing parts and the annuities from Annuitaet
 * into the economics table.
 */
#include "app/doc/KostenVergleichLogik.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/text/TextIdConstants.h"
#include "model/errors/Fehler.h"
#include "model/source/QuellArtBetriebsweise.h"

namespace {

// Heating kind of the second generator: gas, oil, night storage, direct, own system.
constexpr std::array<int, 5> kArtVonZweitemWE = {2, 1, 3, 4, 5};

// NaN, zero and negatives give 0, because the negated comparison also catches NaN. At or above
// 2^64 the result stops at UINT64_MAX; otherwise the fraction is cut off, so 409.99 gives 409.
uint64_t Abgeschnitten64(double wert) {
    if (!(wert > 0.0)) return 0;
    if (wert >= 18446744073709551615.0) return UINT64_MAX;
    return static_cast<uint64_t>(wert);
}

uint32_t Abgeschnitten(double wert) {
    return static_cast<uint32_t>(std::min<uint64_t>(Abgeschnitten64(wert), UINT32_MAX));
}

uint32_t Schmal(uint64_t wert) { return static_cast<uint32_t>(std::min<uint64_t>(wert, UINT32_MAX)); }

template <class T>
T Abzueglich(T a, T b) { return a > b ? a - b : 0; }

// a + b, stopping at the largest value rather than wrapping round to a small one.
uint64_t Plus(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

// menge x preis / teiler, cut to whole units, as the decimal product of the price's shortest
// decimal form: in binary 4.1 is 4.0999..., and 10 000 kWh x 4.1 ct / 100 would come to
// 409.99... and cut to 409. A price whose decimal form is beyond 19 digits (or places) is
// computed in binary; at that size no unit is lost to it.
uint64_t DezimalesProdukt(uint32_t menge, double preis, uint32_t teiler) {
    if (teiler == 0 || !(preis > 0.0)) return 0;
    if (!std::isfinite(preis)) return Abgeschnitten64(preis);
    char text[400];
    const auto [ende, fehler] =
        std::to_chars(text, text + sizeof text, preis, std::chars_format::fixed);
    // nenner starts at teiler and gains a factor 10 per decimal place: 4.1 with teiler 100 ends as
    // 41 over 1000, and 10 000 x 41 / 1000 gives exactly 410.
    unsigned __int128 ziffern = 0, nenner = teiler;
    int anzahl = 0, stellen = 0;
    bool nachKomma = false;
    const auto passt = [&] { return fehler == std::errc() && anzahl <= 19 && stellen <= 19; };
    for (const char* c = text; passt() && c != ende; ++c) {
        if (*c == '.') {
            nachKomma = true;
            continue;
        }
        ziffern = ziffern * 10 + static_cast<unsigned>(*c - '0');
        // Leading zeros count as places but not as digits: 0.005 gives ziffern 5, anzahl 1,
        // stellen 3.
        if (ziffern != 0) ++anzahl;
        if (nachKomma) nenner *= 10, ++stellen;
    }
    if (!passt())
        return Abgeschnitten64(static_cast<double>(menge) * preis / teiler);
    // At most 19 digits (below 2^64) times a 32-bit menge stays below 2^96, so the 128-bit product
    // cannot overflow; the division cuts toward zero.
    const unsigned __int128 wert = ziffern * menge / nenner;
    return wert >= UINT64_MAX ? UINT64_MAX : static_cast<uint64_t>(wert);
}

// Example: 10 000 kWh at 4.1 ct with 90 % gives 41 x 10 000 / 900 = 455 (455.55 cut), before
// zusatz and extra are added.
uint64_t KonventionelleKosten64(uint32_t waerme, uint32_t wirkungsgrad, double preis,
                                uint64_t zusatz, uint64_t extra) {
    // Percent and hundredth unit cancel: the product is in whole currency units. A missing
    // efficiency buys nothing rather than dividing by zero.
    return Plus(Plus(DezimalesProdukt(waerme, preis, wirkungsgrad), zusatz), extra);
}

// The price as entered: the shortest decimal that gives the stored float, so that 4.1 ct
// stays 4.1 and not 4.0999999 in double.
double EingegebenerPreis(float preis) {
    char text[64];
    // The float overload writes the shortest text that reads back as this float, such as 4.1, and
    // from_chars reads that text as the nearest double.
    const auto [ende, fehler] = std::to_chars(text, text + sizeof text, preis);
    double wert = static_cast<double>(preis);
    if (fehler == std::errc()) std::from_chars(text, ende, wert);
    return wert;
}

}  // namespace

int ArtDesZweitenWE(uint32_t zweiterWE) {
    return zweiterWE < kArtVonZweitemWE.size() ? kArtVonZweitemWE[zweiterWE] : -1;
}

// The sum is built in 64 bits and only then held at UINT32_MAX, so a huge product does not wrap
// before zusatz and extra are added.
uint32_t KonventionelleKosten(uint32_t waerme, uint32_t wirkungsgrad, double preis,
                              uint32_t zusatz, uint32_t extra) {
    return Schmal(KonventionelleKosten64(waerme, wirkungsgrad, preis, zusatz, extra));
}

bool CBKVergleichRechnung::ZweiterWEAktiv() const {
    return flags[0] != 0 && betrweise::IstBivalent(static_cast<int>(daten.betriebsweise));
}

uint32_t CBKVergleichRechnung::ZweiterWEZusatz() const {
    const int art = ArtDesZweitenWE(daten.zweiterWE);
    return art < 0 ? 0 : zusatzSumme[static_cast<size_t>(art)];
}

bool CBKVergleichRechnung::Berechne() {
    std::array<double, kVergleichsSysteme> p{};
    // The stored float prices are first turned back into their entered decimals; the document's
    // own energy costs are then used.
    std::transform(preise.begin(), preise.end(), p.begin(), EingegebenerPreis);
    return Berechne(daten.wpKosten, daten.zweitKosten, p);
}

CBKVergleichRechnung::SJahr CBKVergleichRechnung::RechneJahr(
    uint64_t wpKosten, uint64_t zweitKosten, const std::array<double, kVergleichsSysteme>& p) const {
    // kWh x hundredth unit / 100: whole currency units.
    const uint64_t a = DezimalesProdukt(umwaelzEnergie, p[0], 100);
    const uint64_t b = DezimalesProdukt(daten.hilfsEnergie, p[0], 100);
    SJahr j;
    if (flags[0]) j.summe[0] = Plus(zusatzSumme[0], wpKosten);
    for (int pos = 1; pos < kVergleichsSysteme; ++pos) {
        if (!flags[pos]) continue;
        const auto i = static_cast<size_t>(pos);
        // The electric systems need no heat circulation pump of a boiler.
        const uint64_t extra = pos <= 3 ? Plus(a, b) : b;
        // Efficiency and price are looked up by position, the additional costs by heating kind
        // through kArtVonPosition: position 3 (own system) takes zusatzSumme[5].
        j.summe[i] = KonventionelleKosten64(daten.jahresWaerme, wirkungsgrad[i], p[i],
                                            zusatzSumme[static_cast<size_t>(kArtVonPosition[i])], extra);
    }
    // The second carrier's energy cost is the deduction even when the heat pump is not bivalent.
    j.abzug = zweitKosten;
    if (!ZweiterWEAktiv()) return j;
    const uint32_t zweiter = ZweiterWEZusatz();
    // The second generator's additional costs go into both the heat pump's total and the
    // deduction, so the total less the deduction (the chart's value) stays without them.
    j.summe[0] = Plus(j.summe[0], zweiter);
    j.abzug = Plus(j.abzug, zweiter);
    return j;
}

bool CBKVergleichRechnung::Berechne(uint32_t wpKosten, uint32_t zweitKosten,
                                    const std::array<double, kVergleichsSysteme>& p) {
    const SJahr j = RechneJahr(wpKosten, zweitKosten, p);
    std::transform(j.summe.begin(), j.summe.end(), summe.begin(), Schmal);
    abzug = Schmal(j.abzug);
    return ZweiterWEAktiv() && ZweiterWEZusatz() == 0;
}

uint32_t CBKVergleichRechnung::BalkenMax() const {
    return *std::max_element(summe.begin(), summe.end());
}

std::array<float, kVergleichsSysteme> CBKVergleichRechnung::GrafikWerte() const {
    std::array<float, kVergleichsSysteme> werte{};
    // Example: a total of 1200 with a deduction of 300 draws 900; a deduction above the total
    // draws 0.
    werte[0] = static_cast<float>(Abzueglich(summe[0], abzug));
    for (size_t i = 1; i < werte.size(); ++i) werte[i] = static_cast<float>(summe[i]);
    return werte;
}

std::array<uint32_t, 7> CBKVergleichRechnung::ZusatzKostenAnteile(
    const std::array<CProjekt2::ZusatzKosten, kVergleichsSysteme>& eintraege) const {
    std::array<uint32_t, 7> anteile{};
    for (size_t pos = 0; pos < kVergleichsSysteme; ++pos)
        anteile[pos] = eintraege[static_cast<size_t>(kArtVonPosition[pos])][2];
    const int art = ArtDesZweitenWE(daten.zweiterWE);
    // Otherwise the seventh entry stays 0, so a heat pump that is not bivalent subtracts nothing
    // for a second generator.
    if (ZweiterWEAktiv() && art >= 0) anteile[6] = eintraege[static_cast<size_t>(art)][2];
    return anteile;
}

CBKVergleichRechnung::SMittel CBKVergleichRechnung::MittlereJahreskosten(
    float steigerung, uint32_t jahre, const std::array<uint32_t, 7>& anteile) {
    // A period of no years would divide by zero: it is one year.
    jahre = std::max(jahre, 1u);
    std::array<double, kVergleichsSysteme> p{};
    std::transform(preise.begin(), preise.end(), p.begin(), EingegebenerPreis);
    uint64_t wp = daten.wpKosten, zweit = daten.zweitKosten;
    SMittel m;
    // In double: 1.05 as a float is 1.0499999..., which would cut 400 x 1.05 to 419 and
    // 4.0 ct x 1.05 to 4.1999998 ct.
    const double faktor = 1.0 + static_cast<double>(steigerung) * 0.01;
    for (uint32_t jahr = 0; jahr < jahre; ++jahr) {
        const SJahr j = RechneJahr(wp, zweit, p);
        // The deduction less the second generator's servicing part, floored at 0;
        // BerechneWirtschaft adds it back to the heat pump's operating costs.
        m.zweiterAnteil = Plus(m.zweiterAnteil, Abzueglich<uint64_t>(j.abzug, anteile[6]));
        for (size_t pos = 0; pos < kVergleichsSysteme; ++pos) {
            if (!flags[pos]) continue;
            // Example for the first year: a heat pump total of 1000, deduction 200 and servicing
            // part 50 add 750. Switched-off positions stay 0.
            const uint64_t gesamt = pos == 0 ? Abzueglich(j.summe[0], j.abzug) : j.summe[pos];
            m.kosten[pos] = Plus(m.kosten[pos], Abzueglich<uint64_t>(gesamt, anteile[pos]));
        }
        // Prices grow unrounded in double, while each year's costs are cut to whole units, so no
        // cut carries into later prices.
        for (double& preis : p) preis *= faktor;
        const uint64_t neuZweit = Abgeschnitten64(static_cast<double>(zweit) * faktor);
        // Both new values are computed from the old ones before either is replaced: the part not
        // from the second carrier and the second carrier's part each grow by faktor.
        const uint64_t neuWp = Abgeschnitten64(static_cast<double>(Abzueglich(wp, zweit)) * faktor +
                                               static_cast<double>(zweit) * faktor);
        zweit = neuZweit;
        wp = neuWp;
    }
    for (uint64_t& k : m.kosten) k /= jahre;
    m.zweiterAnteil /= jahre;
    return m;
}

uint32_t Annuitaet(const SInvestEingabe& e, int kategorie, bool mitVerteilung, bool mitSpeicher) {
    std::vector<int> paare;
    switch (kategorie) {
        case 0:
            paare = {1, 2};
            if (mitVerteilung) paare.push_back(0);
            if (mitSpeicher) paare.push_back(12);
            break;
        case 1: paare = {3, 4}; break;
        case 2: paare = {5, 6}; break;
        case 5: paare = {7}; break;
        case 3: paare = {8}; break;
        case 4: paare = {9}; break;
        default: ThrowFehler(textid::kFalscheKonstante, u"CWirtschaftPage::GetInvestKosten");
    }
    // Kinds 1, 2 and 5 take the distribution pair 11 and the storage pair 10 when asked; kinds 3
    // and 4 never take them.
    if (kategorie == 1 || kategorie == 2 || kategorie == 5) {
        if (mitVerteilung) paare.push_back(11);
        if (mitSpeicher) paare.push_back(10);
    }
    double s = 0.0;
    for (int i : paare) {
        const SInvestPaar& paar = e.paare[static_cast<size_t>(i)];
        if (paar.zweiter > 0) s += static_cast<double>(paar.erster) / paar.zweiter;
    }
    const double n = std::max(e.jahre, 1u);
    const float q = e.zins * 0.01f;
    const double f = std::pow(q + 1.0, n);
    // Annuity factor q·f/(f−1). Below 0.01 % interest f−1 nears 0, so its no-interest limit 1/n is
    // used instead. Example: 5 % over 10 years gives f ≈ 1.6289 and a ≈ 0.1295, so s = 500 becomes
    // 10 x 0.1295 x 500 ≈ 647 after the cut.
    const double a = e.zins >= 0.01f ? q * f / (f - 1.0) : 1.0 / n;
    return Abgeschnitten(n * a * s);
}

bool IstInvestKomplett(const CProjekt2::InvestKosten& paare, int kategorie, int medium) {
    const auto da = [&](int i) {
        const SInvestPaar& p = paare[static_cast<size_t>(i)];
        return p.zweiter > 0 && static_cast<double>(p.erster) / p.zweiter > 0.0;
    };
    switch (kategorie) {
        // medium 1 waives pair 1. The distribution and storage pairs are never checked for any
        // category.
        case 0: return da(2) && (medium == 1 || da(1));
        case 1: return da(3) && da(4);
        case 2: return da(5) && da(6);
        case 3: return da(8);
        case 4: return da(9);
        case 5: return da(7);
        default: return false;
    }
}

uint64_t SWirtschaftErgebnis::BalkenMax() const {
    return *std::max_element(summe.begin(), summe.end());
}

SWirtschaftErgebnis BerechneWirtschaft(const SWirtschaftEingabe& e) {
    SWirtschaftErgebnis r;
    r.betrieb = e.betrieb.kosten;
    // With the second carrier's part added back, the heat pump's operating costs are its total
    // less only its servicing parts.
    r.betrieb[0] = Plus(r.betrieb[0], e.betrieb.zweiterAnteil);
    for (size_t i = 0; i < kVergleichsSysteme; ++i) r.wartung[i] = e.anteile[i];
    r.wartung[0] = Plus(r.wartung[0], e.anteile[6]);
    r.bivalent = e.flags[0] != 0 && betrweise::IstBivalent(static_cast<int>(e.betriebsweise));
    const int zweiteArt = ArtDesZweitenWE(e.zweiterWE);
    if (r.bivalent && zweiteArt >= 0) {
        r.zweitInvest = Annuitaet(e.invest, zweiteArt, false, false);
        // A zero annuity counts as missing, and so does a bivalent plant whose generator number
        // maps to no kind.
        r.zweitInvestFehlt = r.zweitInvest == 0;
    } else if (r.bivalent) {
        r.zweitInvestFehlt = true;
    }
    for (size_t pos = 0; pos < kVergleichsSysteme; ++pos) {
        const int art = kArtVonPosition[pos];
        if (!e.flags[pos]) {
            r.betrieb[pos] = r.wartung[pos] = 0;
            continue;
        }
        // The list holds heating kinds, not positions, in position order.
        if (!IstInvestKomplett(e.invest.paare, art, e.medium)) r.unvollstaendig.push_back(art);
        r.invest[pos] = Annuitaet(e.invest, art, true, e.mitSpeicher);
        if (pos == 0) r.invest[0] = Plus(r.invest[0], r.zweitInvest);
        r.summe[pos] = Plus(Plus(r.betrieb[pos], r.wartung[pos]), r.invest[pos]);
    }
    return r;
}
