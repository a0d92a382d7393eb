// One month of the evaluation: the free heat goes to hot water and heating by the house's
// priorities, the heat pump covers what is left, then the sources and the brine follow.
#include <cmath>

#include "core/db/TextIds.h"
#include "core/text/TextIdConstants.h"
#include "evaluation/AuswertManager.h"
#include "evaluation/HeizKontext.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoOptionen.h"
#include "model/app/OptionIds.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/house/Haus2.h"
#include "model/house/WawaDaten.h"
#include "model/project/Projekt2.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "model/source/QuellGrenzen.h"
#include "model/source/WQuelle2.h"
#include "platform/messagebox/MessageBox.h"

namespace {

// Shares of hot water or heating below this count as already covered; after the heat pump's steps
// in DoBerechnungen, any share still at this size or above raises the sequence error.
constexpr float kMinAnteil = 0.001f;
constexpr float kMinGewinn = 0.1f;      // kWh: less free heat counts as none
constexpr float kGewinnAbstand = 3.0f;  // K the fed-in heat must lie above the brine
// "(%s) Solar inlet temperature into heat pump/ground (minus exchange losses)\nis not %.0f °C
// higher than brine temperature.\nSolar input for heat pump/ground is ignored for this month."
constexpr unsigned kSolarZuKalt = 3570;
constexpr unsigned kReihenfolgeFehler = 3578;  // "Error in calculation sequence"
// June and August bound the three summer flags: monat - kJuni maps June, July and August to flags
// 0, 1 and 2.
constexpr int kJuni = 5;
constexpr int kAugust = 7;
// The source kind whose brine, less the intermediate circuit's loss, is held to the water limit in
// BerechneQuellenTemps.
constexpr int kArtGrundwasser = 3;

}  // namespace

// The limit is stored before the throw so that VerletzteGrenze can report where the run ended;
// nothing after a call to this runs.
void CAuswertManager::ZuKalt(const SQuellGrenze& grenze) {
    m_verletzt = grenze;
    ThrowFehler(grenze.textId, grenze.Unter().view());
}

// A missing source counts as not ground; otherwise its medium index decides.
bool CAuswertManager::IstErdreich(CWQuelle2* quelle) {
    if (!quelle) return false;
    return quellart::IstErdreich(quelle->GetWert(ID_QuellMediumIdx).GetIntVal());
}

// The order is fixed: solar heat by the house's priorities, then heat fed in from cooling or
// exhaust air, then the heat pump for what is left, and only then the runtime limit and the
// temperatures of sources and brine, which read the source energies booked before them.
void CAuswertManager::DoBerechnungen(int monat, int vormonat) {
    float wwAnteil = 1.0f, heizAnteil = 1.0f;
    // The brine temperature stored for `vormonat` serves as this month's source temperature for
    // every calculation below.
    const float quellTemp = Reihe(ER_SoleTemp)[static_cast<size_t>(vormonat)];
    if (mitSolarenGewinnen()) {
        for (unsigned short prioritaet = 1; prioritaet <= 3; ++prioritaet)
            VerteileGewinne(monat, vormonat, prioritaet, quellTemp, wwAnteil, heizAnteil);
    }
    if (mitKuehlGewinnen() || mitAbluftGewinnen()) {
        // A false return means adapt mode raised the gain temperature. The second call then passes
        // the check: with quellTemp 2 the gain temperature becomes 6, and 2 + 3 > 6 no longer
        // holds.
        if (!BerechneHeizungUndWarmwasser(monat, vormonat, quellTemp, wwAnteil, heizAnteil))
            BerechneHeizungUndWarmwasser(monat, vormonat, quellTemp, wwAnteil, heizAnteil);
    }
    // With mitWP set, each step books what is left and zeroes its share, so the checks below only
    // fire when a step booked nothing.
    if (wwAnteil > kMinAnteil) BerechneWarmwasser(monat, quellTemp, wwAnteil, true);
    if (heizAnteil > kMinAnteil) BerechneHeizung(monat, quellTemp, heizAnteil, true);
    if (wwAnteil >= kMinAnteil)
        ThrowFehler(kReihenfolgeFehler, u"CAuswertManager::DoBerechnungen1");
    if (heizAnteil >= kMinAnteil)
        ThrowFehler(kReihenfolgeFehler, u"CAuswertManager::DoBerechnungen2");
    BegrenzeLaufzeit(monat);
    BerechneQuellenTemps(monat);
}

void CAuswertManager::VerteileGewinne(int monat, int vormonat, unsigned short prioritaet,
                                      float quellTemp, float& wwAnteil, float& heizAnteil) {
    // For each month and priority the house names where the solar heat goes. Hot water and heating
    // take their solar remainder without the heat pump (mitWP false). Ground feed-in retries once,
    // as in DoBerechnungen. Any other value does nothing.
    switch (m_haus->GetSolarWohin(static_cast<unsigned short>(monat), prioritaet)) {
        case CHaus2::kWarmwasser:
            BerechneWarmwasser(monat, quellTemp, wwAnteil, false);
            break;
        case CHaus2::kHeizung:
            BerechneHeizung(monat, quellTemp, heizAnteil, false);
            break;
        case CHaus2::kErdreich:
            if (!BerechneHeizungUndWarmwasser(monat, vormonat, quellTemp, wwAnteil, heizAnteil))
                BerechneHeizungUndWarmwasser(monat, vormonat, quellTemp, wwAnteil, heizAnteil);
            break;
        default:
            break;
    }
}

// Adds the results of one hot-water calculation to the month's rows and marks the share as
// covered.
void CAuswertManager::BucheWarmwasser(int monat, const CWawaDaten& d, float& anteil) {
    Reihe(ER_WWWaerme)[monat] += d.m_gesamtEnergie;
    Reihe(ER_WWStrom)[monat] += d.m_elEnergie;
    Reihe(ER_WWZweiterWE)[monat] += d.m_nachheizEnergie;
    Reihe(ER_WWQuellEnergie)[monat] += d.m_quellEnergie;
    Reihe(ER_WWLaufzeit)[monat] += d.m_laufzeit;
    anteil = 0.0f;
}

// For example, a demand of 100 kWh and a gain of 40 at share 1 leave share 0.6. The 40 kWh are
// booked as solar, and with the heat pump the rest is computed again for 0.6. A gain of 150 covers
// everything and leaves 50 for later priorities.
void CAuswertManager::BerechneWarmwasser(int monat, float quellTemp, float& anteil, bool mitWP) {
    if (anteil < kMinAnteil) return;
    CWawaDaten daten;
    daten.m_quellTemp = quellTemp;
    WarmwasserEnergie(monat, anteil, daten);
    const float bedarf = daten.m_gesamtEnergie;
    // The solar remainder is used up in place, so later priorities and months' steps see only what
    // is left.
    float& gewinn = m_solarRestWW[monat];
    if (gewinn >= kMinGewinn && gewinn < bedarf) {
        anteil = (1.0f - gewinn / bedarf) * anteil;
        Reihe(ER_SolarWW)[monat] += gewinn;
        Reihe(ER_WWWaerme)[monat] += gewinn;
        gewinn = 0.0f;
        if (mitWP) {
            CWawaDaten rest;
            rest.m_quellTemp = quellTemp;
            WarmwasserEnergie(monat, anteil, rest);
            BucheWarmwasser(monat, rest, anteil);
        }
    } else if (gewinn >= kMinGewinn) {
        Reihe(ER_SolarWW)[monat] += bedarf;
        Reihe(ER_WWWaerme)[monat] += bedarf;
        gewinn -= bedarf;
        anteil = 0.0f;
    } else if (mitWP) {
        BucheWarmwasser(monat, daten, anteil);
    }
    // The split between the sources is recomputed after every booking, because it overwrites from
    // the rows' current totals.
    BucheQuellAnteile(monat);
}

// The run powers go in weighted by the share they stand for, so the rows build up a share-weighted
// mean over the month's calls.
void CAuswertManager::AddiereWPReihen(int monat, float faktor, const SHeizung& h) {
    Reihe(ER_WPQuellLeistung)[monat] += faktor * h.quelle;
    Reihe(ER_WPHeizLeistung)[monat] += faktor * h.heiz;
    Reihe(ER_WPElLeistung)[monat] += faktor * h.el;
}

void CAuswertManager::BucheHeizung(int monat, const SHeizung& h, float& anteil) {
    Reihe(ER_HeizWaerme)[monat] += h.bedarf;
    Reihe(ER_HeizWPWaerme)[monat] += h.wpAnteil;
    Reihe(ER_HeizQuellEnergie)[monat] += h.quellEnergie;
    Reihe(ER_HeizLaufzeit)[monat] += h.laufzeit;
    // Electricity is the mean electric power while running times the hours run.
    Reihe(ER_HeizStrom)[monat] += h.el * h.laufzeit;
    AddiereWPReihen(monat, anteil, h);
    anteil = 0.0f;
}

void CAuswertManager::BerechneHeizung(int monat, float quellTemp, float& anteil, bool mitWP) {
    if (anteil < kMinAnteil) return;
    const float s = anteil;
    const SHeizung h = HeizEnergie(monat, quellTemp, s);
    // h.bedarf is a mean power; times the month's hours it becomes kWh, comparable with the solar
    // gain.
    const float bedarf = h.bedarf * kStundenJeMonat;
    float& gewinn = m_solarRestHeiz[monat];
    // For example, a gain of 1200 kWh against 3600 gives f = 1/3: share 1 drops to 2/3, and the
    // gain enters the heat rows as mean kW. The heat pump's powers count with weight f*s, and the
    // heat pump then computes and books the rest at the reduced share.
    if (gewinn >= kMinGewinn && gewinn < bedarf) {
        const float f = gewinn / bedarf;
        anteil = (1.0f - f) * s;
        Reihe(ER_SolarHeiz)[monat] += gewinn;
        Reihe(ER_HeizWaerme)[monat] += gewinn / kStundenJeMonat;
        Reihe(ER_HeizWPWaerme)[monat] += gewinn / kStundenJeMonat;
        gewinn = 0.0f;
        AddiereWPReihen(monat, f * s, h);
        if (mitWP) BucheHeizung(monat, HeizEnergie(monat, quellTemp, anteil), anteil);
    } else if (gewinn >= kMinGewinn) {
        Reihe(ER_SolarHeiz)[monat] += bedarf;
        gewinn -= bedarf;
        // The solar heat covers the whole demand: no backup heat.
        Reihe(ER_HeizWaerme)[monat] += h.bedarf;
        Reihe(ER_HeizWPWaerme)[monat] += h.bedarf;
        // 1 - s is the part of heating already handled before this call. The power rows are
        // divided by it; when it is at most 0.01 the division would inflate them, so this
        // calculation's powers are used instead.
        if (1.0f - s > 0.01f) {
            for (TErgebnisReihe r : {ER_WPQuellLeistung, ER_WPHeizLeistung, ER_WPElLeistung})
                Reihe(r)[monat] /= 1.0f - s;
        } else {
            Reihe(ER_WPQuellLeistung)[monat] = h.quelle;
            Reihe(ER_WPHeizLeistung)[monat] = h.heiz;
            Reihe(ER_WPElLeistung)[monat] = h.el;
        }
        anteil = 0.0f;
    } else if (mitWP) {
        BucheHeizung(monat, h, anteil);
    }
    BucheQuellAnteile(monat);
}

// The month's hot-water and heating source energies are split between the two sources by their
// shares. The values are overwritten, not added.
void CAuswertManager::BucheQuellAnteile(int monat) {
    m_wwQuellAnteil1[monat] = m_anteil1 * Reihe(ER_WWQuellEnergie)[monat];
    m_wwQuellAnteil2[monat] = m_anteil2 * Reihe(ER_WWQuellEnergie)[monat];
    m_heizQuellAnteil1[monat] = m_anteil1 * Reihe(ER_HeizQuellEnergie)[monat];
    m_heizQuellAnteil2[monat] = m_anteil2 * Reihe(ER_HeizQuellEnergie)[monat];
}

bool CAuswertManager::BerechneHeizungUndWarmwasser(int monat, int, float quellTemp,
                                                   float& wwAnteil, float& heizAnteil) {
    float& e1 = Reihe(ER_Einspeisung1)[monat];
    float& e2 = Reihe(ER_Einspeisung2)[monat];
    float& gewinnTemp = m_gewinnTemp[monat];
    float einspeisung = e1 + e2;
    // Fed-in heat is only usable when the gain temperature lies kGewinnAbstand above the source.
    // In adapt mode the gain temperature is raised to 1 K beyond that, a repeat is flagged (and a
    // summer flag for June to August), and the caller retries. Otherwise the month's feed-in is
    // dropped, with a message unless the option turns it off.
    if (einspeisung >= kMinGewinn && quellTemp + kGewinnAbstand > gewinnTemp) {
        if (m_anpassModus != 0) {
            m_wiederholung = 1;
            gewinnTemp = quellTemp + kGewinnAbstand + 1.0f;
            if (monat >= kJuni && monat <= kAugust) m_sommerFlags[monat - kJuni] = 1;
            return false;
        }
        int32_t warnen = 1;
        GetKelvoApp().GetOptionsManager().GetLongWert(OPT_WARN_STU_SOLAR, warnen);
        if (warnen != 0) {
            CVRMString monatsName;
            monatsName.LoadStringW(getMonatAbkIDS(monat));
            CVRMString text;
            text.Format(kSolarZuKalt, monatsName.view(), static_cast<double>(kGewinnAbstand));
            KVSMessageBoxCaptionID(text, textid::kProduktCaption,
                                   platform::mb::OK | platform::mb::ICONINFORMATION);
        }
        e1 = e2 = 0.0f;
        einspeisung = 0.0f;
    }

    const bool mitWW = wwAnteil > kMinAnteil;
    const bool mitHeiz = heizAnteil > kMinAnteil;
    CWawaDaten ww;
    SHeizung h;
    // Both energies are computed with the gain temperature as the heat pump's source temperature.
    if (mitWW) {
        ww.m_quellTemp = gewinnTemp;
        WarmwasserEnergie(monat, wwAnteil, ww);
    }
    if (mitHeiz) h = HeizEnergie(monat, gewinnTemp, heizAnteil);

    if (einspeisung != 0.0f) {
        const float entzug = (mitWW ? ww.m_quellEnergie : 0.0f) + (mitHeiz ? h.quellEnergie : 0.0f);
        // The heat the sources would give comes from the feed-in: no source energy is booked.
        const float f = einspeisung < entzug ? einspeisung / entzug : 1.0f;
        if (mitWW) {
            wwAnteil = (1.0f - f) * wwAnteil;
            Reihe(ER_WWWaerme)[monat] += f * ww.m_gesamtEnergie;
            Reihe(ER_WWStrom)[monat] += f * ww.m_elEnergie;
            Reihe(ER_WWZweiterWE)[monat] += f * ww.m_nachheizEnergie;
            Reihe(ER_WWLaufzeit)[monat] += f * ww.m_laufzeit;
        }
        if (mitHeiz) {
            const float alt = heizAnteil;
            heizAnteil = (1.0f - f) * heizAnteil;
            Reihe(ER_HeizWaerme)[monat] += f * h.bedarf;
            Reihe(ER_HeizWPWaerme)[monat] += f * h.wpAnteil;
            Reihe(ER_HeizLaufzeit)[monat] += f * h.laufzeit;
            Reihe(ER_HeizStrom)[monat] += f * h.laufzeit * h.el;
            AddiereWPReihen(monat, f * alt, h);
        }
        if (einspeisung < entzug) {
            e1 = e2 = 0.0f;
            Reihe(ER_EinspeisungWP)[monat] = einspeisung;
        } else {
            wwAnteil = heizAnteil = 0.0f;
            e1 = (einspeisung - entzug) * m_anteil1;
            e2 = (einspeisung - entzug) * m_anteil2;
            Reihe(ER_EinspeisungWP)[monat] = entzug;
        }
    }
    BucheQuellAnteile(monat);
    return true;
}

// Each source's temperature follows from its heating and hot-water source energies and its
// feed-in. A ground source below the ground limit stops the year. Then each source's brine is
// computed from its temperature and the heat pump's source power, and checked against the limit
// for its antifreeze.
void CAuswertManager::BerechneQuellenTemps(int monat) {
    const float spreizung = m_jahr.spreizung;
    const float wpQuelle = Reihe(ER_WPQuellLeistung)[monat];
    const bool direkt = m_kontext->medium == 3;
    const SQuelle& q1 = m_quellDaten[0];
    const SQuelle& q2 = m_quellDaten[1];
    float t1 = 0.0f, t2 = 0.0f, b1 = 0.0f, b2 = 0.0f;
    m_quelle1->BerechneQuellenTemp(q1.temp, monat, m_heizQuellAnteil1, m_wwQuellAnteil1,
                                   Reihe(ER_UngestoertTemp1), Reihe(ER_Einspeisung1),
                                   Reihe(ER_QuellTemp1), spreizung, t1);
    Reihe(ER_QuellTemp1)[monat] = t1;
    if (m_quelle2) {
        m_quelle2->BerechneQuellenTemp(q2.temp, monat, m_heizQuellAnteil2, m_wwQuellAnteil2,
                                       Reihe(ER_UngestoertTemp2), Reihe(ER_Einspeisung2),
                                       Reihe(ER_QuellTemp2), spreizung, t2);
        Reihe(ER_QuellTemp2)[monat] = t2;
    }
    // The second source counts only when it exists.
    const bool erd1 = q1.erdreich, erd2 = m_quelle2 && q2.erdreich;
    const SQuellGrenze& erdreich = quellgrenze::kErdreich;
    if ((erd1 && t1 < erdreich.temperatur) || (erd2 && t2 < erdreich.temperatur)) ZuKalt(erdreich);

    m_quelle1->SoleTemperatur(q1.sole, monat, t1, wpQuelle, spreizung, direkt, b1);
    if (m_quelle2) m_quelle2->SoleTemperatur(q2.sole, monat, t2, wpQuelle, spreizung, direkt, b2);
    // Direct evaporation has no brine to freeze: its limit is the plain one.
    const auto soleGrenze = [direkt](const SQuelle& q, float erreicht) {
        return direkt ? quellgrenze::kSole
                      : quellgrenze::Sole(q.sole.nichtEthylenglykol, q.sole.konzentration, erreicht);
    };
    if (erd1 && b1 < soleGrenze(q1, b1).temperatur) ZuKalt(soleGrenze(q1, b1));
    if (erd2 && b2 < soleGrenze(q2, b2).temperatur) ZuKalt(soleGrenze(q2, b2));

    // The intermediate circuit's loss lowers the first source's brine before the water limit, and
    // that lowered value also enters the mixed brine below.
    if (q1.temp.art == kArtGrundwasser) {
        if (q1.zwischenkreis) b1 -= static_cast<float>(m_jahr.zwischenkreisVerlust);
        if (b1 < quellgrenze::kWasser.temperatur) ZuKalt(quellgrenze::kWasser);
    }

    // Ground sources weigh by their volume flow, a first source of another kind weighs 1 and a
    // second of another kind 0. For example, flows 2 and 1 with brines -1 and 2 give (−2 + 2) / 3
    // = 0.
    const float w1 = erd1 ? q1.volStrom : 1.0f;
    const float w2 = erd2 ? q2.volStrom : 0.0f;
    float sole = b1;
    if (w1 + w2 > 0.0f) {
        sole = (w1 * b1 + w2 * b2) / (w1 + w2);
    } else if (m_quelle2) {
        // Neither source names a volume flow: both weigh the same.
        sole = 0.5f * (b1 + b2);
    }
    // This value is what DoBerechnungen reads as the source temperature of the month that has this
    // one as `vormonat`.
    Reihe(ER_SoleTemp)[monat] = sole;
}
