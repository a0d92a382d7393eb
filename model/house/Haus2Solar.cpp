// The house's solar side: the monthly destinations of the heat of solar systems 1 to 3,
// the solar gains by destination and the checks of the solar data.
#include <algorithm>
#include <array>

#include "core/db/GespeicherteZahl.h"
#include "core/records/SolareGewinne.h"
#include "core/text/TextIdConstants.h"
#include "core/value/AbweichendeWerte.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoBindungen.h"
#include "model/errors/Fehler.h"
#include "model/errors/GlobaleTexte.h"
#include "model/errors/KVSMessageBox.h"
#include "model/house/Haus2.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/numbers/Numbers.h"

namespace {

constexpr unsigned kFehlerBeimSpeichern = 3103;  // "Error when saving component"
constexpr unsigned kOhneGewinnWawa = 3573;       // "Solar feed into hot water tank:"
constexpr unsigned kOhneGewinnHeizung = 3574;    // "Solar feed into building heating:"
constexpr unsigned kOhneGewinnErde = 3576;       // "Solar feed into heat pump/ground:"
// "There is at least one month with solar feed into heat pump/ground."
constexpr unsigned kErdeNurSole = 3264;
// "There is at least one month with solar feed into hot water tank."
constexpr unsigned kWawaNurMitWP = 3262;
// "The solar system is used with %.1f m² of collector, but its succession ... nowhere ..."
constexpr unsigned kSolarOhneZiel = 8252;
// Ends each month's destination in the stored series, so twelve months read as twelve numbers each
// followed by '#'.
constexpr char16_t kTrenner = u'#';
// Systems are numbered 1 to 3 to callers and stored at indexes 0 to 2 of m_solarWohin.
constexpr unsigned short kSysteme = 3;
// GetSolarGewinnAnteil counts a ground-feeding summer month only when its gain exceeds this value.
constexpr float kMinAnteilGewinn = 0.05f;
// Each counted summer month adds 40, so the five months May to September give at most 200.
constexpr unsigned kAnteilJeMonat = 40;

void Hinweis(unsigned textId) {
    KVSMessageBoxID(textId, textid::kProduktCaption,
                    platform::mb::OK | platform::mb::ICONINFORMATION);
}

// Relies on the three destination ids being consecutive after ID_SolarWohin1, so system 3 maps to
// ID_SolarWohin1 + 2.
TKelvoDatenID WohinId(unsigned short system) {
    return static_cast<TKelvoDatenID>(ID_SolarWohin1 + system - 1);
}

// True when any month of any of the three systems sends its heat to ziel.
bool HatZiel(const std::array<CHaus2::SolarWohinArray, 3>& wohin, unsigned ziel) {
    return std::any_of(wohin.begin(), wohin.end(), [&](const CHaus2::SolarWohinArray& w) {
        return std::find(w.begin(), w.end(), ziel) != w.end();
    });
}

bool IstSystem(unsigned short system) {
    return system >= 1 && system <= kSysteme;
}

// A month's destination no system has (a flipped or lost byte of the series): the heat goes
// nowhere that month, as the opening tells, and every later figure takes the same.
void NimmFremdesZiel(std::u16string_view text, const vrmcore::SZahlOrt& ort, unsigned& ziel) {
    // The month falls back to kNirgends in every case; a deviation note is kept only while
    // abweichend::Sammelt() reports that notes are collected.
    ziel = CHaus2::kNirgends;
    if (!abweichend::Sammelt()) return;
    SAbweichenderWert notiz{CVRMString(ort.satz), CVRMString(ort.schluessel), CVRMString(text), u"0", {}};
    // The note's rule records kNirgends to kErdreich as the accepted range of a month's
    // destination.
    notiz.regel = SFeldRegel{static_cast<double>(CHaus2::kNirgends), static_cast<double>(CHaus2::kErdreich), 0};
    abweichend::Merke(std::move(notiz));
}

}  // namespace

// All twelve months are set to kNirgends first, so a text with fewer separators leaves the missing
// months going nowhere. Text after the last '#' is ignored, and "2#3#" fills months 0 and 1 only.
// A number above kErdreich goes through NimmFremdesZiel.
void CHaus2::ParseSolarWohin(const CVRMString& text, SolarWohinArray& wohin,
                             const vrmcore::SZahlOrt& ort) {
    if (wohin.size() < kMonate) ThrowFehler(textid::kDatenFehlen, u"SetSolarWohin(static)");
    std::fill(wohin.begin(), wohin.begin() + kMonate, kNirgends);
    std::u16string_view rest = text.view();
    for (size_t i = 0; i < kMonate; ++i) {
        const size_t pos = rest.find(kTrenner);
        if (pos == std::u16string_view::npos) break;
        wohin[i] = static_cast<unsigned>(vrmcore::GespeichertesElement(
            rest.substr(0, pos), platform::StoredNumber::UInt32, ort));
        if (wohin[i] > kErdreich) NimmFremdesZiel(rest.substr(0, pos), ort, wohin[i]);
        rest.remove_prefix(pos + 1);
    }
}

// Errors are shown rather than thrown, so the caller carries on. An error partway through leaves
// the months parsed so far, with the rest at kNirgends.
void CHaus2::SetSolarWohin(const CVRMString& text, unsigned short system) {
    try {
        if (!IstSystem(system)) ThrowFehler(textid::kDatenFehlen, u"CHaus2::SetSolarWohin(s)");
        const CVRMString key = CVRMwerteListe::getKey(WohinId(system));
        ParseSolarWohin(text, m_solarWohin[system - 1], {m_werte.getName(), key});
    } catch (const platform::UserException&) {
        ShowFehler(textid::kKeineErgebnisse, u"Haus2::SetSolarWohin(s)");
    }
}

// Unlike GetSolarWohin, this const accessor skips PruefeInit.
const CHaus2::SolarWohinArray& CHaus2::GetSolarWohinArray(unsigned short system) const {
    if (!IstSystem(system)) ThrowFehler(textid::kDatenFehlen, u"CHaus2::GetSolarWohinArray");
    return m_solarWohin[system - 1];
}

const CHaus2::SolarWohinArray& CHaus2::GetSolarWohin(unsigned short system) {
    PruefeInit(u"CHaus2::GetSolarWohin()");
    if (!IstSystem(system)) ThrowFehler(textid::kDatenFehlen, u"CHaus2::GetSolarWohin()");
    return m_solarWohin[system - 1];
}

unsigned CHaus2::GetSolarWohin(unsigned short monat, unsigned short system) {
    PruefeInit(u"CHaus2::GetSolarWohin(us)");
    if (monat >= kMonate) ThrowFehler(textid::kDatenFehlen, u"CHaus2::GetSolarWohin(us)");
    if (!IstSystem(system)) ThrowFehler(textid::kDatenFehlen, u"CHaus2::GetSolarWohin2(us)");
    return m_solarWohin[system - 1][monat];
}

// Copies the first twelve months and resets the evaluations before the text is stored. The
// in-memory array is already replaced when SetWert runs, so a failing store, which throws
// kFehlerBeimSpeichern, leaves memory and record apart.
void CHaus2::SetSolarWohin(const SolarWohinArray& wohin, unsigned short system, bool flush) {
    PruefeInit(u"CHaus2::SetSolarWohin()");
    try {
        if (wohin.size() < kMonate || !IstSystem(system))
            ThrowFehler(textid::kDatenFehlen, u"CHaus2::SetSolarWohin()");
        m_solarWohin[system - 1].assign(wohin.begin(), wohin.begin() + kMonate);
        GetKelvoApp().ResetAuswertungen();
        CVRMString text;
        for (unsigned ziel : m_solarWohin[system - 1]) {
            CVRMString zahl;
            zahl.Format(textid::kFormatU, ziel);
            text += zahl;
            text += kTrenner;
        }
        SetWert(WohinId(system), CVRMVariant(text), flush);
    } catch (const platform::UserException&) {
        ThrowFehler(kFehlerBeimSpeichern, u"Haus2::SetSolarWohin");
    }
}

bool CHaus2::HatSolarWohin(unsigned ziel) const {
    return HatZiel(m_solarWohin, ziel);
}

void CHaus2::HolGewinne(const CVRMString& solarAnlage, unsigned short art,
                        CSolareGewinne& gewinne) {
    GetKelvoBindungen().GetSolarAufrufe().GetSolareGewinne(solarAnlage, art, gewinne);
}

// The gains are fetched for kind ziel. Each system whose month matches ziel assigns that month's
// value rather than adding it, so two systems feeding the same destination give one gain. Without
// proFlaeche the values are then multiplied by the collector area, so 12 per m² on 8 m² gives 96.
void CHaus2::GetSolareGewinne(const CVRMString& solarAnlage, unsigned short ziel, MonatsWerte out,
                              bool proFlaeche) {
    PruefeInit(u"CHaus2::GetSolareGewinne");
    std::fill(out.begin(), out.end(), 0.0f);
    if (!IstSolarProjekt(solarAnlage)) return;
    CSolareGewinne gewinne;
    HolGewinne(solarAnlage, ziel, gewinne);
    for (const auto& wohin : m_solarWohin) {
        for (unsigned short monat = 0; monat < kMonate; ++monat) {
            if (wohin[monat] == ziel) out[monat] = gewinne.GetGewinnWert(monat);
        }
    }
    if (proFlaeche) return;
    const float flaeche =
        GetKelvoBindungen().GetSolarAufrufe().get(solarAnlage, ID_KFlaeche).GetFloatVal();
    for (float& wert : out) wert *= flaeche;
}

unsigned CHaus2::GetSolarGewinnAnteil(const CVRMString& solarAnlage) {
    if (!IstSolarProjekt(solarAnlage)) return 0;
    CSolareGewinne gewinne;
    HolGewinne(solarAnlage, kErdreich, gewinne);
    unsigned anteil = 0;
    // Only the summer months, May to September, feed the ground.
    for (unsigned short monat = 4; monat <= 8; ++monat) {
        const bool insErdreich = std::any_of(m_solarWohin.begin(), m_solarWohin.end(),
                                             [&](const auto& w) { return w[monat] == kErdreich; });
        if (insErdreich && gewinne.GetGewinnWert(monat) > kMinAnteilGewinn)
            anteil += kAnteilJeMonat;
    }
    return anteil;
}

// The checks run in a fixed order: climate location, weather location (only when wetterPruefen is
// set), design temperature against the climate, then solar data. The first failure shows its
// message and returns false.
bool CHaus2::DatenOK(bool wetterPruefen, const CVRMString& solarAnlage) {
    PruefeInit(u"CHaus2::DatenOK");
    if (!IstOrtGewaehlt(Text(ID_Klimaort))) {
        Hinweis(textid::kKeinKlimaort);
        return false;
    }
    if (wetterPruefen && !IstOrtGewaehlt(Text(ID_Wetterort))) {
        Hinweis(textid::kKeinWetterort);
        return false;
    }
    if (!NormAussenTempPasstZumKlima()) return false;
    return SolarDatenOK(solarAnlage);
}

// Gains of kinds 1, 2 and 3 back hot water, heating and ground in that order. The first system and
// month without the needed entry shows its message and stops. Ground also needs a temperature
// entry, and an unknown destination throws.
bool CHaus2::SolarDatenOK(const CVRMString& solarAnlage) {
    if (!IstSolarProjekt(solarAnlage)) return true;
    if (!IstOrtGewaehlt(Text(ID_Sonnenort))) {
        Hinweis(textid::kKeinSonnenort);
        return false;
    }
    std::array<CSolareGewinne, kSysteme> gewinne;  // kinds 1, 2, 3
    for (unsigned short art = 1; art <= kSysteme; ++art)
        HolGewinne(solarAnlage, art, gewinne[art - 1]);

    for (const auto& wohin : m_solarWohin) {
        for (unsigned short monat = 0; monat < kMonate; ++monat) {
            unsigned fehler = 0;
            switch (wohin[monat]) {
                case kNirgends:
                    break;
                case kWarmwasser:
                    if (!gewinne[0].IstGewinnEingetragen(monat)) fehler = kOhneGewinnWawa;
                    break;
                case kHeizung:
                    if (!gewinne[1].IstGewinnEingetragen(monat)) fehler = kOhneGewinnHeizung;
                    break;
                case kErdreich:
                    if (!gewinne[2].IstGewinnEingetragen(monat) ||
                        !gewinne[2].IstTempEingetragen(monat))
                        fehler = kOhneGewinnErde;
                    break;
                default:
                    ThrowFehler(textid::kFalscheKonstante, u"CHaus2::SolarDatenOK");
            }
            if (fehler != 0) {
                Hinweis(fehler);
                return false;
            }
        }
    }
    return true;
}

bool CHaus2::PruefeSolarWohin(const CVRMString& solarAnlage, bool keineErdEinspeisung) {
    if (!IstSolarProjekt(solarAnlage)) return true;
    return PruefeSolarWohin(m_solarWohin, keineErdEinspeisung);
}

// The ground check only records the failure and goes on, while the hot-water check returns at
// once, so both messages can appear in one call.
bool CHaus2::PruefeSolarWohin(const std::array<SolarWohinArray, 3>& wohin,
                              bool keineErdEinspeisung) {
    bool ok = true;
    if (keineErdEinspeisung && HatZiel(wohin, kErdreich)) {
        Hinweis(kErdeNurSole);
        ok = false;
    }
    if (Int(ID_WWmitWP) != CHaus2::kWWMitWP && HatZiel(wohin, kWarmwasser)) {
        Hinweis(kWawaNurMitWP);
        return false;
    }
    return ok;
}

// Checks a given service value instead of the stored ID_WWmitWP, so a value can be checked before
// it is stored.
bool CHaus2::PruefeWarmwasserDienst(const CVRMString& solarAnlage, int dienst) {
    if (dienst == CHaus2::kWWMitWP || !IstSolarProjekt(solarAnlage) || !HatSolarWohin(kWarmwasser))
        return true;
    Hinweis(kWawaNurMitWP);
    return false;
}

// Warns only when there is a solar project, no month of any system has any of the three
// destinations, and the collector area is above zero.
bool CHaus2::PruefeSolarZiel(const CVRMString& solarAnlage) {
    if (!IstSolarProjekt(solarAnlage) || HatSolarWohin(kWarmwasser) || HatSolarWohin(kHeizung) ||
        HatSolarWohin(kErdreich))
        return true;
    const float flaeche =
        GetKelvoBindungen().GetSolarAufrufe().get(solarAnlage, ID_KFlaeche).GetFloatVal();
    if (!(flaeche > 0.0f)) return true;
    CVRMString text;
    text.Format(kSolarOhneZiel, static_cast<double>(flaeche));
    KVSMessageBoxCaptionID(text, textid::kProduktCaption,
                           platform::mb::OK | platform::mb::ICONINFORMATION);
    return false;
}
