// The heat pump's share of a month's heating demand: whether the backup heater runs at
// all, and the bin method below the bivalence point.
#include <algorithm>

#include "core/text/TextIdConstants.h"
#include "evaluation/AuswertManager.h"
#include "evaluation/HeizKontext.h"
#include "model/errors/Fehler.h"
#include "model/heatpump/WPumpe2.h"
#include "model/house/Haus2.h"
#include "model/source/KombiWQuelle2.h"
#include "model/source/WQuelle2.h"
#include "platform/errors/UserException.h"

namespace {

// The bar that GetMonatsAnteil(monat, tageUnterGrenze) * tageUnterGrenze must pass before a month
// of a non-exhaust medium needs the backup heater.
constexpr float kMinMonatsTage = 0.09f;
constexpr int kMediumLuft = 1;
constexpr int kMediumAbluft = 4;

// Undisturbed temperature of the first source in the month.
float UngestoerteTemp1(int monat, CHeizKontext& k) {
    // Without a first source there is no temperature to read, so the call fails; the month is not
    // range-checked here.
    CWQuelle2* quelle = k.kombi.GetErsteWQuelle();
    if (!quelle) ThrowFehler(0, nullptr);
    std::array<float, 12> temps{};
    // Fills all twelve months at the house's mean room temperature and climate location, then
    // picks the one asked for.
    quelle->GetQuellenTempsU(temps, k.haus.GetWert(ID_MittlRaumTemp).GetFloatVal(), -1, true,
                             k.haus.GetWert(ID_Klimaort).GetStringVal());
    return temps[static_cast<size_t>(monat)];
}

float MonatsBedarf(int monat, CHaus2& haus) {
    float bedarf = 0.0f;
    // Mode 1 of the house's demand query; bedarf stays 0 if the house writes nothing.
    haus.MomentanerHeizbedarf(static_cast<unsigned short>(monat), 1, bedarf);
    return bedarf;
}

}  // namespace

bool CAuswertManager::MussZugeheiztWerden(int monat, CKombiWQuelle2& kombi, CWPumpe2& wpumpe,
                                          CHaus2& haus, CTarif2& tarif) {
    try {
        // Any error, including one while building the context, is shown and read as "no backup
        // heating".
        CHeizKontext kontext(kombi, wpumpe, haus, tarif);
        return MussZugeheiztWerden(monat, kontext);
    } catch (const platform::UserException&) {
        ShowFehler(textid::kKeineErgebnisse, u"CAuswertManager::MussZugeheiztWerden");
        return false;
    }
}

bool CAuswertManager::MussZugeheiztWerden(int monat, CHeizKontext& k) {
    try {
        // No backup heater configured means the heat pump carries the month alone.
        if (!k.mitZuheizung) return false;
        if (k.medium == kMediumAbluft) {
            if (k.kombi.GetAnzahlWQuellen() > 1) ThrowFehler(0, nullptr);
            // Exhaust air with one source: backup is needed when the heat pump's power at the
            // month's flow temperature falls below the demand scaled by the tariff's blocking
            // factor.
            return WPLeistungBeiVorlauf(monat, UngestoerteTemp1(monat, k), k) <
                   MonatsBedarf(monat, k.haus) * k.sperrFaktor;
        }
        if (k.medium < 0 || k.medium > kMediumAbluft)
            ThrowFehler(textid::kFalscheKonstante, u"CAuswertManager::MussZugeheiztWerden");
        // Other media decide by the month's days below the limit temperature rather than by power.
        return GetMonatsAnteil(monat, k.tageUnterGrenze) * k.tageUnterGrenze > kMinMonatsTage;
    } catch (const platform::UserException&) {
        // Errors are shown, not passed on, so callers simply get false.
        ShowFehler(textid::kKeineErgebnisse, u"CAuswertManager::MussZugeheiztWerden");
        return false;
    }
}

SHeizbedarfWP CAuswertManager::MomHeizbedarfDurchWP(int monat, float bedarf, float quellTemp,
                                                    float zweiteLast, CKombiWQuelle2& kombi,
                                                    CWPumpe2& wpumpe, CHaus2& haus,
                                                    CTarif2& tarif) {
    std::unique_ptr<CHeizKontext> kontext;
    try {
        kontext = std::make_unique<CHeizKontext>(kombi, wpumpe, haus, tarif);
    } catch (const platform::UserException&) {
        ThrowFehler(textid::kKeineErgebnisse, u"CAuswertManager::MomHeizbedarfDurchWP");
    }
    return MomHeizbedarfDurchWP(monat, bedarf, quellTemp, zweiteLast, *kontext);
}

SHeizbedarfWP CAuswertManager::MomHeizbedarfDurchWP(int monat, float bedarf, float quellTemp,
                                                    float zweiteLast, CHeizKontext& k) {
    // Start with the case of no backup heating: the heat pump takes the whole demand and second
    // load, both regimes at the given source temperature.
    SHeizbedarfWP r;
    r.bedarf = bedarf;
    r.wpAnteil = bedarf;
    r.zweitAnteil = zweiteLast;
    r.quellTemp1 = quellTemp;
    r.quellTemp2 = quellTemp;
    try {
        if (monat < 0 || monat > 11)
            ThrowFehler(textid::kDatenFehlen, u"CAuswertManager::MomHeizbedarfDurchWP");
        if (!MussZugeheiztWerden(monat, k)) return r;
        if (k.medium == kMediumAbluft) {
            // Exhaust-air heat pumps are not evaluated further.
            if (k.kombi.GetAnzahlWQuellen() > 1) ThrowFehler(0, nullptr);
            r.wpAnteil =
                MaxWPLeistung(monat, bedarf, UngestoerteTemp1(monat, k), k.haus, k.wpumpe, k.tarif);
            // This throw is caught below and passed on as kKeineErgebnisse, so exhaust air yields
            // no result here.
            ThrowFehler(0, nullptr);
        }

        SBinEingabe e{.bins = k.bins};
        e.monat = monat;
        e.grenzTemp = static_cast<float>(k.dimPunktTemp);
        e.medium = k.medium;
        e.quellTemp = quellTemp;
        e.monatsTemp = k.klimaTemps[static_cast<size_t>(monat)];
        e.minLuftTemp = k.minLuftTemp;
        e.maxVorlauf = static_cast<int>(
            k.tabelle->MaxVorlauf(k.medium == kMediumLuft ? e.grenzTemp : quellTemp));
        // In alternative mode, or with air colder than the unit's minimum, the bins give the heat
        // pump nothing.
        e.wpDarfLaufen = !k.alternativ && !(k.medium == kMediumLuft && quellTemp < k.minLuftTemp);
        e.zweiteLast = zweiteLast;
        e.sperrFaktor = k.sperrFaktor;
        e.sperrStdTag = k.sperrStdTag;
        const SBinErgebnis b = HeizbedarfDurchWP(e, &k);

        // Bin energies are per month; dividing by the month's hours turns them into mean powers.
        // Example: 5 kW demand and 720 kWh of extra heat give 5 − 1 = 4 kW for the heat pump.
        r.wpAnteil = std::max(0.0f, bedarf - b.zusatzHeiz / kStundenJeMonat);
        r.zweitAnteil = std::max(0.0f, zweiteLast - b.zusatzZweit / kStundenJeMonat);
        // Run power counts only unblocked hours: 2160 kWh over 720 − 60 = 660 h is 3.27 kW, capped
        // at the share. With no hours left, laufLeistung stays 0, and HeizEnergie then skips the
        // first regime.
        const float laufStunden = kStundenJeMonat - k.sperrStdMonat;
        if (laufStunden > 0.1f) {
            r.laufLeistung1 = std::min(b.wpHeiz / laufStunden, r.wpAnteil);
            r.laufLeistung2 = std::min(b.wpZweit / laufStunden, r.zweitAnteil);
        }
        r.quellTemp1 = b.quellTemp1;
        r.vorlaufTemp1 = b.vorlaufTemp1;
        r.quellTemp2 = b.quellTempRest;
        return r;
    } catch (const platform::UserException&) {
        ThrowFehler(textid::kKeineErgebnisse, u"CAuswertManager::MomHeizbedarfDurchWP");
    }
}

SBinErgebnis CAuswertManager::HeizbedarfDurchWP(const SBinEingabe& eingabe, IBinModell* modell) {
    // Exhaust air (4) is rejected here even though MussZugeheiztWerden accepts it.
    if (eingabe.medium < 0 || eingabe.medium > 3)
        ThrowFehler(textid::kFalscheKonstante, u"CAuswertManager::HeizbedarfDurchWP");
    if (!modell) ThrowFehler(textid::kDatenFehlen, u"CAuswertManager::HeizbedarfDurchWP");
    return BerechneBins(eingabe, *modell);
}

float CAuswertManager::WPLeistungBeiVorlauf(int monat, float quellTemp, CHaus2& haus,
                                            CWPumpe2& wpumpe, CTarif2& tarif) {
    float vorlauf = 0.0f;
    // The month's flow temperature under the tariff's blocking factor, with design flow and return
    // as further inputs below.
    haus.MomentaneVorlaufTemp(static_cast<unsigned short>(monat), CHeizKontext::SperrFaktor(tarif),
                              vorlauf, true);
    const float tv = haus.GetWert(ID_HeizVorlauf).GetFloatVal();
    const float tr = haus.GetWert(ID_HeizRuecklauf).GetFloatVal();
    float quelle = 0.0f, el = 0.0f;
    wpumpe.GetLeistungGesamt(CWPumpe2::kQuellLeistung, quellTemp, vorlauf, tv, tr, quelle);
    wpumpe.GetLeistungGesamt(CWPumpe2::kElektroLeistung, quellTemp, vorlauf, tv, tr, el);
    // The house combines the source and electrical power into the figure compared against demand.
    return haus.GetLueftungsLeistung(quelle, el);
}

float CAuswertManager::WPLeistungBeiVorlauf(int monat, float quellTemp, CHeizKontext& k) {
    return WPLeistungBeiVorlauf(monat, quellTemp, k.haus, k.wpumpe, k.tarif);
}

float CAuswertManager::MaxWPLeistung(int monat, float bedarf, float quellTemp, CHaus2& haus,
                                     CWPumpe2& wpumpe, CTarif2& tarif) {
    // Never more than the demand.
    return std::min(WPLeistungBeiVorlauf(monat, quellTemp, haus, wpumpe, tarif), bedarf);
}
