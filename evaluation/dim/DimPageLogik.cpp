#include "evaluation/dim/DimPageLogik.h"

#include <algorithm>

#include "core/text/TextIdConstants.h"
#include "evaluation/AuswertManager.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoDocServices.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "core/value/DatenId.h"
#include "core/value/VRMdatenProvider.h"
#include "model/heatpump/WPumpe2.h"
#include "model/house/Haus2.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "model/source/WQuelle2.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"

namespace {

constexpr int kHoechsterDimPunkt = 12;
// The highest temperature a heat pump is taken to deliver.
constexpr float kMaxAuslegTemp = 76.0f;

constexpr unsigned kTitelPruefeWP = 3237;            // "Checking heat pumps in database"
constexpr unsigned kCaptionAuslegung = 3193;         // "Design"
constexpr unsigned kTempZuHoch = 3821;               // "The required temperatures are too high ..."
constexpr unsigned kZuKlein = 3261;    // "Heat output of heat pump (%.1f kW)\nis smaller than ..."
constexpr unsigned kPasstNicht = 7500;  // "Heat pump '%s' does not fit this design ..."
constexpr unsigned kOhneDaten = 7540;   // "These heat pumps lack performance data ...\n%s"
constexpr unsigned kKeinVorlauf = 7541;    // "No heat pump ... the required flow temperature of %.1f °C."
constexpr unsigned kKeineLeistung = 7542;  // "No heat pump ... gives the %.1f kW ... of %i °C."
constexpr unsigned kLuftZuKalt = 7970;  // "No air heat pump ... below %i °C ... at %i °C ... %s ..."
constexpr unsigned kKeineFuerArt = 7971;  // "No heat pump of the catalogue works with this heat source ..."
constexpr unsigned kMonoenergetischAlternativ = 3638;  // "monoenergetic (alternative)"

// The point the records hold until a design sets one.
int VorgabeDimPunkt() { return static_cast<int>(vrmcore::FindDatenId(ID_DimPunktTemp)->def.number); }

void Meldung(unsigned textId, unsigned captionId) {
    KVSMessageBoxID(textId, captionId, platform::mb::OK | platform::mb::ICONEXCLAMATION);
}

}  // namespace

int CDimPageLogik::DokModus(int betriebsweise, const char16_t* ort) {
    switch (betriebsweise) {
        case 0:
            return betrweise::kMonoenergetischParallel;
        case 1:
            return betrweise::kBivalentParallel;
        case 2:
            return betrweise::kMonoenergetischAlternativ;
        case 3:
            return betrweise::kMonovalent;
        default:
            ThrowFehler(textid::kFalscheKonstante, ort);
    }
}

SDimWerte CDimPageLogik::GetDimWerte(int t) {
    const int modus = DokModus(betriebsweise, u"CDimPage::GetDimWerte");
    SDimAnfrage anfrage;
    anfrage.quellenArt = quellArt;
    anfrage.dimTemp = static_cast<float>(t);
    anfrage.parallelBetrieb = betrweise::IstParallel(modus);
    anfrage.alternativBetrieb = betrweise::IstAlternativ(modus);
    anfrage.anzahlWP = anzahlIndex + 1;
    anfrage.quelle = m_dok.GetWQuelle(1);
    return m_dok.GetDimWerte(anfrage);
}

int CDimPageLogik::TiefsterDimPunkt(float normAussenTemp) { return static_cast<int>(normAussenTemp); }

int CDimPageLogik::FrischerDimPunkt(float normAussenTemp) {
    return std::max(VorgabeDimPunkt(), TiefsterDimPunkt(normAussenTemp));
}

int CDimPageLogik::NormAussenTemp() {
    CHaus2* haus = m_dok.GetHaus();
    if (!haus) ThrowFehler(textid::kNichtInitialisiert, u"CDimPage::SetMinDimPunktTemp");
    return TiefsterDimPunkt(haus->GetWert(ID_NAT).GetFloatVal());
}

bool CDimPageLogik::IstMonovalent() const {
    return betriebsweise >= 0 && betriebsweise <= 3 &&
           DokModus(betriebsweise, u"CDimPage::GetDimWerte") == betrweise::kMonovalent;
}

int CDimPageLogik::AuslegungsPunkt() {
    return IstMonovalent() ? NormAussenTemp() : dimPunktTemp;
}

void CDimPageLogik::SetMinDimPunktTemp() {
    const int t0 = NormAussenTemp();
    if (festerDimPunkt || IstMonovalent()) {
        minDimPunktTemp = t0;
        // Without a second generator no later point helps: the heat pump must reach the
        // required temperature at the design outdoor temperature.
        if (IstMonovalent() && GetDimWerte(t0).auslegTemp >= kMaxAuslegTemp)
            Meldung(kTempZuHoch, textid::kProduktCaption);
        return;
    }
    if (betriebsweise < 0) return;
    int t = t0;
    bool gefunden = false;
    for (; t <= kHoechsterDimPunkt; ++t) {
        if (GetDimWerte(t).auslegTemp < kMaxAuslegTemp) {
            gefunden = true;
            break;
        }
    }
    if (!gefunden) {
        Meldung(kTempZuHoch, textid::kProduktCaption);
        if (t > kHoechsterDimPunkt && t0 <= kHoechsterDimPunkt) t = kHoechsterDimPunkt;
    }
    if (t > minDimPunktTemp) minDimPunktTemp = t;
}

void CDimPageLogik::SetzeQuellArt(int art) {
    quellArt = art;
    minDimPunktTemp = kKeinMinDimPunkt;
    PunktWieFrisch();
    SetMinDimPunktTemp();
    dimPunktTemp = std::max(dimPunktTemp, minDimPunktTemp);
}

SAuslegungsWerte CDimPageLogik::AuslegungsWerte() {
    const SDimWerte amPunkt = GetDimWerte(AuslegungsPunkt());
    const SDimWerte amTiefsten = GetDimWerte(minDimPunktTemp);
    SAuslegungsWerte w;
    w.quellTemp = amPunkt.quellTemp;
    w.vorlaufTemp1 = amTiefsten.auslegTemp;
    w.vorlaufTemp2 = amPunkt.auslegTemp;
    w.leistung = amPunkt.leistungProWP;
    if (CHaus2* haus = m_dok.GetHaus()) w.ruecklaufTemp = haus->GetWert(ID_HeizRuecklauf);
    return w;
}

bool CDimPageLogik::PasstAngenommene(const CVRMString& name, CVRMString& grund) {
    const SAuslegungsWerte w = AuslegungsWerte();
    float leistung = 0.0f;
    if (PasstZurSeitenAuslegung(name, SeitenAuslegung(w), leistung)) return true;
    grund.Format(kPasstNicht, name);
    // A unit turned away only for its output is told its output against the load.
    if (leistung > 0.0f && leistung < w.leistung) {
        const auto anzahl = static_cast<float>(std::max(anzahlIndex + 1, 1));
        CVRMString zuKlein;
        zuKlein.Format(kZuKlein, leistung * anzahl, w.leistung * anzahl);
        grund = zuKlein + u"\n" + grund;
    }
    return false;
}

void CDimPageLogik::NimmAuf(const CVRMString& name) {
    for (const SKandidat& k : kandidaten)
        if (k.name == name) return;
    const SAuslegungsWerte w = AuslegungsWerte();
    SKandidat k{name, 0.0f};
    bool zwischenkreis = false;
    // Only the capacity is wanted: any medium, no flow test, no required capacity.
    CWPumpe2::PasstZurAuslegung(name, k.leistung, -1, static_cast<int>(w.quellTemp), true, 0, false, 0,
                                w.quellTemp, w.vorlaufTemp1, w.vorlaufTemp2, w.ruecklaufTemp, 0.0f,
                                zwischenkreis);
    kandidaten.push_back(k);
}

bool CDimPageLogik::ModusReichtFuerVorlauf() {
    if (DokModus(betriebsweise, u"CDimPage::OnWizardFinish") != betrweise::kMonovalent ||
        wpName.empty())
        return true;
    CWPumpe2 wp;
    CVRMdatenProvider::get().fill(wp, wpName);
    const SAuslegungsWerte w = AuslegungsWerte();
    return wp.getMVT(w.quellTemp) >= w.vorlaufTemp1;
}

bool CDimPageLogik::KeineHeizlast() {
    CHaus2* haus = m_dok.GetHaus();
    return haus && haus->HatKeineHeizlast();
}

SSeitenAuslegung CDimPageLogik::SeitenAuslegung(const SAuslegungsWerte& werte) {
    SSeitenAuslegung a;
    a.quellArt = quellArt;
    a.dokModus = DokModus(betriebsweise, u"CDimPage::GetDimWerte");
    a.dimPunktTemp = AuslegungsPunkt();
    a.minDimPunktTemp = minDimPunktTemp;
    a.festerDimPunkt = festerDimPunkt;
    a.keineHeizlast = KeineHeizlast();
    a.werte = werte;
    return a;
}

void CDimPageLogik::UebernimmSaetze(const SAuswahl& saetze) {
    const bool erstes = !m_saetze;
    const auto geaendert = [&](int SAuswahl::*wahl) {
        return erstes || saetze.*wahl != (*m_saetze).*wahl;
    };
    const bool neueArt = geaendert(&SAuswahl::quellArt) && (erstes || quellArt != saetze.quellArt);
    if (neueArt) {
        quellArt = saetze.quellArt;
        minDimPunktTemp = kKeinMinDimPunkt;
    }
    if (geaendert(&SAuswahl::betriebsweise)) betriebsweise = saetze.betriebsweise;
    if (geaendert(&SAuswahl::dimPunktTemp)) dimPunktTemp = saetze.dimPunktTemp;
    if (geaendert(&SAuswahl::anzahlIndex)) anzahlIndex = saetze.anzahlIndex;
    if (neueArt || geaendert(&SAuswahl::sondenart))
        variante = quellArt == quellart::kSonde ? saetze.sondenart : 0;
    if (erstes) m_ersteSaetze = saetze;
    m_saetze = saetze;
}

// A monovalent design leaves the design outdoor temperature in the records, and another
// mode's point belongs to that mode: neither is what a fresh design of the mode chosen now
// starts from.
void CDimPageLogik::PunktWieFrisch() {
    if (punktVomNutzer || !m_ersteSaetze) return;
    const SAuswahl& erste = *m_ersteSaetze;
    const bool wieInDenSaetzen = erste.quellArt == quellArt && erste.betriebsweise == betriebsweise;
    dimPunktTemp = wieInDenSaetzen ? erste.dimPunktTemp
                                   : VorgabeDimPunkt();
}

bool CDimPageLogik::Dimensioniere(const SAuslegungsWerte& werte, platform::Window* parent) {
    const SSeitenAuslegung a = SeitenAuslegung(werte);
    SSuchBefund befund;
    std::vector<CVRMString> neuOhneDaten;
    const bool gefunden = Dimensioniere(
        [&](const CVRMString& name, float& leistung) {
            using U = CWPumpe2::Auslegung;
            const U urteil = PruefeSeitenAuslegung(name, a, leistung);
            befund.zuWenigVorlauf |= urteil == U::kVorlaufZuNiedrig;
            befund.zuWenigLeistung |= urteil == U::kLeistungZuKlein;
            if (urteil == U::kLuftZuKalt) befund.NimmLuftGrenze(MinLuftTemp(name));
            if (urteil == U::kOhneLeistDaten &&
                std::find(m_ohneDaten.begin(), m_ohneDaten.end(), name) == m_ohneDaten.end()) {
                m_ohneDaten.push_back(name);
                neuOhneDaten.push_back(name);
            }
            return urteil == U::kPasst;
        },
        parent);
    MeldeOhneDaten(neuOhneDaten);
    keinTrefferGrund = gefunden || abgebrochen ? CVRMString() : KeinTrefferGrund(a, befund);
    return gefunden;
}

int CDimPageLogik::MinLuftTemp(const CVRMString& name) {
    CWPumpe2 wp;
    CVRMdatenProvider::get().fill(wp, name);
    return wp.GetWert(ID_MinLuftTemp).GetIntVal();
}

void CDimPageLogik::SSuchBefund::NimmLuftGrenze(int grenze) {
    tiefsteLuftGrenze = tiefsteLuftGrenze ? std::min(*tiefsteLuftGrenze, grenze) : grenze;
}

void CDimPageLogik::MeldeOhneDaten(const std::vector<CVRMString>& namen) {
    if (namen.empty()) return;
    CVRMString liste;
    for (const CVRMString& name : namen) liste += (liste.empty() ? u"" : u"\r\n") + name;
    CVRMString text;
    text.Format(kOhneDaten, liste);
    KVSMessageBoxCaptionID(text, kCaptionAuslegung, platform::mb::OK | platform::mb::ICONINFORMATION);
}

// The furthest the units of the kind's medium got decides: a unit that reaches the flow
// temperature but not the output tells the output; the flow temperature only when no unit
// reached it; air colder than any unit runs on when every air unit stopped there. Every
// failed search names a reason, the kind's own when no unit came that far.
CVRMString CDimPageLogik::KeinTrefferGrund(const SSeitenAuslegung& a, const SSuchBefund& befund) {
    CVRMString grund;
    if (befund.zuWenigLeistung) {
        grund.Format(kKeineLeistung, a.werte.leistung, a.dimPunktTemp);
    } else if (befund.zuWenigVorlauf) {
        grund.Format(kKeinVorlauf, GeforderterVorlauf(a));
    } else if (befund.tiefsteLuftGrenze) {
        CVRMString modus;
        modus.LoadStringW(kMonoenergetischAlternativ);
        grund.Format(kLuftZuKalt, *befund.tiefsteLuftGrenze, KaeltesteQuelle(a), modus);
    } else {
        grund.LoadStringW(kKeineFuerArt);
    }
    return grund;
}

bool CDimPageLogik::Dimensioniere(const KandidatenFilter& filter, platform::Window* parent) {
    std::unique_ptr<IDlgProgress> progress =
        GetKelvoApp().CreateDlgProgress(parent, kTitelPruefeWP);
    std::optional<std::vector<SKandidat>> treffer;
    abgebrochen = false;
    try {
        treffer = SucheKandidaten(katalog, filter, progress.get());
    } catch (...) {
        if (progress) progress->Close();
        throw;
    }
    if (progress) progress->Close();
    abgebrochen = !treffer;
    if (!treffer) return false;
    const bool gefunden = !treffer->empty();
    kandidaten = GruppiereKandidaten(std::move(*treffer));
    return gefunden;
}

int CDimPageLogik::KlassenIndex(int zahl) {
    if (zahl < 1) return -1;
    if (zahl <= 4) return 0;
    if (zahl <= 6) return 1;
    if (zahl <= 9) return 2;
    if (zahl <= 12) return 3;
    if (zahl <= 16) return 4;
    return -1;
}
