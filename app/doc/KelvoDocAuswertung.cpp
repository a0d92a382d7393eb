// The yearly evaluation of a project and what the result windows take from it: the
// yearly record, the energy-coverage curves and the inputs of the expenditure factor.
#include <algorithm>
#include <exception>
#include <vector>

#include "app/doc/AuslegungsRegeln.h"
#include "app/doc/AuswertDlgLogik.h"
#include "app/doc/AuswertSummen.h"
#include "app/doc/KelvoDoc.h"
#include "core/text/TextIdConstants.h"
#include "evaluation/binding/Kuehl.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/results/AuswertDaten.h"
#include "model/results/KelvoErgebnisse.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/numbers/Numbers.h"

namespace {

constexpr unsigned kKeineAuswertung = 3125;      // "No evaluation possible"
constexpr unsigned kKeineVerluste = 5641;        // "No stand-by or circulation losses ... enter"
constexpr unsigned kElektroAngenommen = 5642;    // "... Thatswhy an electric heater is assumed."
constexpr unsigned kNichtBivalent = 3670;        // "... annual energy factor for bivalent ..."
constexpr unsigned kOhneWarmwasser = 5640;       // "... primary energy factor without hot water"
constexpr unsigned kBezugsort = 3623;            // "Würzburg 97xxx (D)"
constexpr unsigned kBibKennung = 3621;           // "(bib)"
constexpr unsigned kSondenfeld = 3772;           // "Please note: ... NOT influencing each other."
constexpr unsigned kEnergiedeckung = 6017;       // "Energy coverage"
constexpr unsigned kOhneSolar = 6038;            // "Energy coverage (without solar gains)"
constexpr unsigned kSondenfeldAb = 25;
// "The house needs no heating at %s: its gains of %u kWh a year (...) exceed its heat losses
// in every month below the heating limit of %u °C, so the year's heat for heating is 0 kWh."
constexpr unsigned kOhneHeizbedarf = 7821;
// "The house needs no heating at %s: no month there is colder than its heating limit of %u °C,
// so the year's heat for heating is 0 kWh."
constexpr unsigned kKeinHeizmonat = 7825;
constexpr unsigned kKeineHeizlast = 7826;  // "The house has no heat load."
constexpr unsigned kKeinWPJahr = 7822;    // "The heat pump makes no hot water either, so ..."
constexpr unsigned kNurWarmwasser = 7823;  // "The yearly results show the heat pump's hot water only."
constexpr uint32_t kHinweis = platform::mb::OK | platform::mb::ICONINFORMATION;
constexpr int kWarmwasserBefehl = 32847;
// A day's share of a year's energy, as the reference run has always taken it.
constexpr float kJeTag = 0.0027777778f;

}  // namespace

// Evaluates the year only when the evaluation holds no result for this key; otherwise it just
// copies the stored results. Volume flows are derived before InitAuswertung, and the hot water
// energy is passed as an unsigned value after adding 0.5.
void CKelvoDoc::RunAuswertung(CKelvoErgebnisse& ergebnisse, uint16_t key, float wwEnergie) {
    const CVRMString solar = ProjektText(ID_Solar);
    const bool neu = !m_auswertung.IstAusgewertet(key);
    if (neu) {
        LeiteVolStroemeAb();
        m_auswertung.InitAuswertung(key, &m_projekt, &m_kombiQuelle, &m_wpumpe, &m_haus, &m_tarif,
                                    solar, platform::toUInt32(wwEnergie + 0.5f));
        m_auswertung.DoAuswertung();
    }
    m_auswertung.GetErgebnisse(ergebnisse);
    // Told when the year is evaluated, not again when a window reads the year it was told of.
    if (neu && !m_rechnetProjekt) PruefeLaufzeit(ergebnisse);
}

// Gathers the pump, circulation, defrost and cooling inputs that SummiereJahr needs. When the heat
// pump is invalid, medium is -1, so none of the medium comparisons below match.
SAuswertWerte CKelvoDoc::LeseAuswertWerte() {
    SAuswertWerte w;
    const bool wpGueltig = m_wpumpe.IstGueltig();
    const int medium = wpGueltig ? m_wpumpe.GetWert(ID_MedienTyp).GetIntVal() : -1;
    // The defrost and fan flags are read only for a valid heat pump while the document is not
    // busy; otherwise mitFlags stays as SAuswertWerte sets it.
    if (wpGueltig && !m_beschaeftigt) {
        w.mitFlags = true;
        w.abtauenInWPDaten = m_wpumpe.GetWert(ID_AVE).GetBoolVal();
        w.luefterInWPDaten = m_wpumpe.GetWert(ID_VSE).GetBoolVal();
    }
    // A heat pump of medium 3 counts no source pump power.
    w.quellPumpe = medium == 3 ? 0u : m_projekt.GetWert(ID_LeistungSP2).GetUIntVal();
    w.heizPumpe = m_projekt.GetWert(ID_LeistungHUP2).GetUIntVal();
    w.solarGewinnAnteil = m_haus.GetSolarGewinnAnteil(ProjektText(ID_Solar));
    w.laufzeitHeizPumpe = m_projekt.GetWert(ID_LaufzeitHUP).GetUIntVal();
    w.zirkulation = m_haus.GetWert(ID_WWmitWP).GetIntVal() != 0 && m_haus.GetWert(ID_SMZ).GetBoolVal();
    w.zirkPumpe = m_haus.GetWert(ID_LZP).GetUIntVal();
    w.zirkLaufzeit = m_haus.GetWert(ID_LAZ).GetFloatVal();
    // GetWQuelle(1) is called only when the combined source is valid and has at least one source.
    CWQuelle2* erste = m_kombiQuelle.IstGueltig() && m_kombiQuelle.GetAnzahlWQuellen() > 0
                           ? GetWQuelle(1)
                           : nullptr;
    w.zwischenkreis = erste && erste->GetWert(ID_ZwkWt).GetBoolVal() && medium == 2;
    // This is the power of one unit times the number of units: 0.05 with 2 units gives 0.1.
    if (wpGueltig)
        w.zwkPumpe = m_wpumpe.GetWert(ID_ZKWTpumpe).GetFloatVal() *
                     static_cast<float>(m_projekt.GetWert(ID_AnzahlWP).GetUIntVal());
    w.luftWP = medium == 1;
    w.abtauenBerechnen = m_projekt.GetWert(ID_BerechAT).GetBoolVal();
    w.stromAbtauen = m_projekt.GetWert(ID_StromAbtauen).GetUIntVal();
    // Cooling is asked only when the cooling module is loaded and the house has a cooling plant.
    if (IKuehl::IstGeladen() && m_haus.HatKuehlAnlage())
        w.kuehlung = IKuehl::GetNullWert(static_cast<int>(w.quellPumpe), ProjektText(ID_Kuehl));
    return w;
}

void CKelvoDoc::GetAuswertDaten(CKelvoErgebnisse& ergebnisse, CAuswertDaten& record,
                                std::array<float, 12>& monatsSummen, uint16_t key,
                                float wwEnergie) {
    // Record and month sums are cleared first, so SummiereJahr fills them from zero, whether or
    // not the evaluation is reused.
    record.Reset();
    monatsSummen.fill(0.0f);
    RunAuswertung(ergebnisse, key, wwEnergie);
    SummiereJahr(ergebnisse, LeseAuswertWerte(), record, monatsSummen);
}

int CKelvoDoc::GetJahresErgebnisse(CKelvoErgebnisse& ergebnisse, CAuswertDaten& record,
                                   std::array<float, 12>& monatsSummen, uint16_t key,
                                   float wwEnergie) {
    int ergebnis = 0;
    // Returns 1 only when the project computes, the year evaluates and MeldeOhneHeizbedarf accepts
    // it. If BerechneProjekt fails, the result stays 0 and no message comes from this function.
    ImJahresSchutz([&] {
        int ausreichend = 1;
        if (!BerechneProjekt(ausreichend, 1, 0)) return;
        GetAuswertDaten(ergebnisse, record, monatsSummen, key, wwEnergie);
        ergebnis = MeldeOhneHeizbedarf(record) ? 1 : 0;
    });
    return ergebnis;
}

// A UserException is swallowed and only kKeineAuswertung is shown. A std::exception shows its own
// text first, then the same message. Any other exception type passes through.
bool CKelvoDoc::ImJahresSchutz(const std::function<void()>& jahr) {
    try {
        jahr();
        return true;
    } catch (const platform::UserException&) {
    } catch (const std::exception& e) {
        ShowFehlerText(CVRMString::fromUtf8(e.what()), u"CKelvoDoc::GetJahresErgebnisse");
    }
    ShowFehler(kKeineAuswertung, nullptr);
    return false;
}

// Returns true at once when the year has heat for heating. Otherwise it returns whether the heat
// pump still makes hot water, and tells the case unless a house without heat load gets hot water.
bool CKelvoDoc::MeldeOhneHeizbedarf(const CAuswertDaten& jahr) {
    if (!CAuswertDlgLogik::OhneHeizwaerme(jahr)) return true;
    const bool mitWarmwasser = !CAuswertDlgLogik::OhneWPWaerme(jahr);
    // A house given no heat load is a project of hot water only: the results' label says so,
    // and only when the heat pump makes no hot water either is there something to tell.
    const bool ohneLast = m_haus.HatKeineHeizlast();
    if (ohneLast && mitWarmwasser) return true;
    // Example: internal gains 1200 and solar gains 800 appear as 2000 in total, then 1200 and 800.
    const unsigned intern = m_haus.GetWert(ID_GewinnIntern).GetUIntVal();
    const unsigned solar = m_haus.GetWert(ID_GewinnSolar).GetUIntVal();
    const CVRMString ort = m_haus.GetWert(ID_Klimaort).GetStringVal();
    const unsigned grenze = m_haus.GetWert(ID_HeizGrenzTemp).GetUIntVal();
    CVRMString text;
    if (ohneLast)
        text.LoadStringW(kKeineHeizlast);
    else if (m_haus.AnzahlHeizMonate() == 0)
        text.Format(kKeinHeizmonat, ort, grenze);
    else
        text.Format(kOhneHeizbedarf, ort, intern + solar, intern, solar, grenze);
    CVRMString weiter;
    weiter.LoadStringW(mitWarmwasser ? kNurWarmwasser : kKeinWPJahr);
    KVSMessageBoxCaptionID(text + u"\n" + weiter, textid::kProduktCaption, kHinweis);
    return mitWarmwasser;
}

// Returns false, and a message id in meldung, only when monthly hot water demand is below 0.1 and
// hot water mode is 1 or 3. Mode 2 passes with a note. Any other mode passes silently.
bool CKelvoDoc::CheckWarmwasserVerluste(unsigned& meldung) {
    meldung = 0;
    if (m_haus.GetWWbedarfProMonat() >= 0.1f) return true;
    switch (m_haus.GetWert(ID_WWmitWP).GetIntVal()) {
        case 1:
        case 3:
            meldung = kKeineVerluste;
            return false;
        case 2:
            meldung = kElektroAngenommen;
            return true;
        default:
            return true;
    }
}

// Fills the coverage curve for each whole outside temperature from the norm outside temperature up
// to the heating limit, with the limit capped at 12. Any UserException, including one from the
// evaluation, makes it return false.
bool CKelvoDoc::getEnergiedeckungDaten(SEnergiedeckung& d) {
    d = SEnergiedeckung{};
    try {
        const float normAussen = m_haus.GetWert(ID_NAT).GetFloatVal();
        d.tiefste = platform::toInt32(normAussen);
        d.hoechste = std::min(platform::toInt32(m_haus.GetWert(ID_HeizGrenzTemp).GetFloatVal()), 12);
        const float tv = m_haus.GetWert(ID_HeizVorlauf).GetFloatVal();
        const float tr = m_haus.GetWert(ID_HeizRuecklauf).GetFloatVal();
        // At least one unit is counted, so a project with 0 units still shows the demand of one.
        const unsigned anzahl = std::max(m_projekt.GetWert(ID_AnzahlWP).GetUIntVal(), 1u);
        std::array<float, SEnergiedeckung::kPunkte> quellTemp;
        // Temperatures outside the drawn range keep -100.
        quellTemp.fill(-100.0f);
        std::array<float, SEnergiedeckung::kPunkte> vorlauf{};

        CKelvoErgebnisse ergebnisse;
        CAuswertDaten jahr;
        std::array<float, 12> monate{};
        GetAuswertDaten(ergebnisse, jahr, monate, 0, 0.0f);

        // Starting no lower than kTiefsteTemp keeps index(t) from going negative. If hoechste is
        // below von, both loops are skipped.
        const int von = std::max(d.tiefste, SEnergiedeckung::kTiefsteTemp);
        const auto index = [](int t) { return static_cast<size_t>(t - SEnergiedeckung::kTiefsteTemp); };
        const int medium = m_wpumpe.GetWert(ID_MedienTyp).GetIntVal();
        CWQuelle2& erste = *GetWQuelle(1);
        // The unit runs on the brine that reaches it, as the evaluation runs it, not on the
        // ground around the probes: that is warmer and would show more than the unit gives.
        float minimum = 100.0f, maximum = -100.0f;
        for (float temp : ergebnisse.Reihe(ER_SoleTemp)) {
            minimum = std::min(minimum, temp);
            maximum = std::max(maximum, temp);
        }
        // The source temperature rises linearly from the year's lowest brine temperature at the
        // norm outside temperature. Example: minimum 0, slope 0.2, norm -12 and t = -2 give 0 +
        // 0.2 × 10 = 2.
        const float steigung = auslegung::QuellTempSteigung(minimum, maximum, d.tiefste, d.hoechste);
        for (int t = von; t <= d.hoechste; ++t) {
            float& q = quellTemp[index(t)];
            switch (medium) {
                case 0:
                case 3:
                    q = minimum + steigung * (static_cast<float>(t) - normAussen);
                    break;
                // Medium 1 takes the outside temperature as its source temperature; medium 2 takes
                // the first source's fixed water temperature.
                case 1:
                    q = static_cast<float>(t);
                    break;
                case 2:
                    q = erste.GetWert(ID_WasserTemp).GetFloatVal();
                    break;
                default:
                    ThrowFehler(textid::kFalscheKonstante, u"getEnergiedeckungDaten");
            }
            m_haus.MomentaneVorlaufTempMonat(static_cast<float>(t), 1.0f, vorlauf[index(t)], true);
        }

        const int modus = erste.GetWert(ID_BetrWeiseIdx).GetIntVal();
        const int bivalenz = erste.GetWert(ID_DimPunktTemp).GetIntVal();
        for (int t = von; t <= d.hoechste; ++t) {
            const size_t i = index(t);
            // The demand is the number of units times the power each unit must give at t.
            d.bedarf[i] = static_cast<float>(anzahl) *
                          GetDimWerte(static_cast<float>(t), static_cast<int>(anzahl)).leistungProWP;
            // A heat pump working alone still gives only what it can: a monovalent plant
            // whose unit is too small shows the gap as additional energy, as the design
            // check warns of it, instead of the demand met by assumption.
            const auto wpLaeuft = [&] {
                m_wpumpe.GetLeistungGesamt(CWPumpe2::kHeizLeistung, quellTemp[i], vorlauf[i], tv, tr,
                                           d.leistung[i]);
                d.cop[i] = m_wpumpe.GetLeistungszahlKorr(quellTemp[i], vorlauf[i], tv, tr);
            };
            // At or above the bivalence temperature, and in any fully parallel mode, the heat pump
            // always runs.
            if (t >= bivalenz || betrweise::IstVollParallel(modus)) {
                wpLaeuft();
                continue;
            }
            switch (modus) {
                case betrweise::kMonovalent:
                    wpLaeuft();
                    break;
                // Alternative modes leave power and COP below the bivalence point as the reset
                // left them.
                case betrweise::kMonoenergetischAlternativ:
                case betrweise::kBivalentAlternativ:
                    break;
                case betrweise::kMonoenergetischTeilparallel:
                case betrweise::kBivalentTeilparallel:
                case betrweise::kMonoenergetischRLanhebung:
                case betrweise::kBivalentRLanhebung:
                    // In part-parallel and return-raise modes, the unit runs only where its
                    // highest flow temperature at this source temperature reaches the required
                    // flow temperature.
                    if (m_wpumpe.getMVT(quellTemp[i]) >= vorlauf[i]) wpLaeuft();
                    break;
                default:
                    ThrowFehler(textid::kFalscheKonstante, u"getEnergiedeckungDaten-2");
            }
        }
        d.wert = jahr.Feld(AF_ZweiterWEWW);
        return true;
    } catch (const platform::UserException&) {
        return false;
    }
}

// Each refusal shows its box and returns false. A missing hot water entry or missing losses also
// sends kWarmwasserBefehl, so the hot water entries can be corrected.
bool CKelvoDoc::PruefeAufwandszahl() {
    if (m_kombiQuelle.IstGueltig() && m_kombiQuelle.IstBiValent()) {
        KVSMessageBoxID(kNichtBivalent, textid::kProduktCaption, kHinweis);
        return false;
    }
    if (m_haus.GetWert(ID_WWmitWP).GetIntVal() == 0) {
        KVSMessageBoxID(kOhneWarmwasser, textid::kProduktCaption, kHinweis);
        onCommand(kWarmwasserBefehl);
        return false;
    }
    unsigned meldung = 0;
    const bool verluste = CheckWarmwasserVerluste(meldung);
    if (meldung != 0) KVSMessageBoxID(meldung, textid::kProduktCaption, kHinweis);
    if (!verluste) {
        onCommand(kWarmwasserBefehl);
        return false;
    }
    int ausreichend = 1;
    return BerechneProjekt(ausreichend, 1, 0) != 0;
}

namespace {

// Puts the house values the reference run changes back as they were, on every way out,
// and leaves the evaluation stale.
class CBezugsWerte {
  public:
    // Saves the house values in kIds order; the destructor restores them by the same index.
    CBezugsWerte(CHaus2& haus, CAuswertManager& auswertung) : m_haus(haus), m_auswertung(auswertung) {
        for (TKelvoDatenID id : kIds) m_alt.emplace_back(haus.GetWert(id));
    }
    // Resetting the evaluation makes the next RunAuswertung evaluate the restored project again,
    // instead of reusing the reference year.
    ~CBezugsWerte() {
        for (size_t i = 0; i < m_alt.size(); ++i) m_haus.GetWert(kIds[i]) = m_alt[i];
        m_auswertung.ResetAusgewertet();
    }
    // Copying is deleted so that the values are restored only once.
    CBezugsWerte(const CBezugsWerte&) = delete;
    CBezugsWerte& operator=(const CBezugsWerte&) = delete;

    static constexpr TKelvoDatenID kIds[] = {ID_Klimaort, ID_WWSollTemp, ID_HeizGrenzTemp,
                                             ID_MittlRaumTemp};

  private:
    CHaus2& m_haus;
    CAuswertManager& m_auswertung;
    std::vector<CVRMwert> m_alt;
};

}  // namespace

// Returns 0 for a bivalent combined source without touching d. Otherwise it evaluates the
// project's own year, then a reference year at fixed house values, and returns 1.
int CKelvoDoc::BerechneAufwandszahl(SAufwandszahlDaten& d, int medium) {
    if (m_kombiQuelle.IstGueltig() && m_kombiQuelle.IstBiValent()) return 0;
    d = SAufwandszahlDaten{};
    d.medium = medium;
    CKelvoErgebnisse ergebnisse;
    CAuswertDaten jahr;
    std::array<float, 12> monate{};
    GetAuswertDaten(ergebnisse, jahr, monate, 0, 0.0f);
    d.zirkKosten = jahr.Feld(AF_StromZirkPumpe);

    SHilfsenergieAnfrage a;
    a.mitAllen = true;
    a.mitUmwaelzpumpen = true;
    a.betriebsweise = GetWQuelle(1)->GetWert(ID_BetrWeiseIdx).GetIntVal();
    if (m_haus.HatSolarAnlage()) {
        a.solarHeizung = m_haus.HatSolarWohin(CHaus2::kHeizung);
        a.solarWarmwasser = m_haus.HatSolarWohin(CHaus2::kWarmwasser);
        a.solarErdreich = m_haus.HatSolarWohin(CHaus2::kErdreich);
    }
    d.wwModus = m_haus.GetWert(ID_WWmitWP).GetIntVal();
    a.wwModus = d.wwModus;
    a.solarPumpenEnergie = static_cast<float>(m_projekt.GetWert(ID_SolarPumpe).GetUIntVal());
    a.medium = medium;
    CVRMString liste;
    a.heizung = true;
    a.warmwasser = false;
    // The same request is sent twice, once for heating and once for hot water; liste is reused for
    // both.
    d.heizZahl = CAuswertDlgLogik::GetHilfsenergieText(jahr, a, liste);
    a.heizung = false;
    a.warmwasser = true;
    d.wwZahl = CAuswertDlgLogik::GetHilfsenergieText(jahr, a, liste);

    d.jahresWW = m_haus.GetWWbedarfProMonat() * 12.0f;
    // verlust2 comes to half the internal gains: 2000 gives 80, then 1000.
    d.verlust1 = static_cast<float>(m_haus.GetWert(ID_GewinnIntern).GetUIntVal()) * 0.04f;
    d.verlust2 = d.verlust1 * 12.5f;
    // Outside mode 2, a year with almost no hot water gets a tenth of verlust2, for example 100.
    if (d.wwModus != 2 && d.jahresWW < 0.1f) d.jahresWW = d.verlust2 * 0.1f;

    CKelvoErgebnisse bezugErgebnisse;
    CAuswertDaten bezug;
    {
        // Inside this scope the house holds the reference values. The reset forces a fresh
        // evaluation, because key 0 was just evaluated with the project's own values.
        CBezugsWerte zurueck(m_haus, m_auswertung);
        CVRMString ort(kBezugsort, u"W\u00fcrzburg 97xxx (D)");
        ort += u" ";
        ort += kBibKennung;
        WeiseTypgerechtZu(m_haus.GetWert(ID_Klimaort), CVRMVariant(ort));
        WeiseTypgerechtZu(m_haus.GetWert(ID_WWSollTemp), CVRMVariant(50u));
        WeiseTypgerechtZu(m_haus.GetWert(ID_HeizGrenzTemp), CVRMVariant(10u));
        WeiseTypgerechtZu(m_haus.GetWert(ID_MittlRaumTemp), CVRMVariant(19u));
        m_auswertung.ResetAusgewertet();
        // Example: jahresWW 3650 plus verlust2 1000 is 4650, times kJeTag about 12.92, which
        // RunAuswertung then rounds. Mode 0 passes 0.
        const float ww = d.wwModus == 0 ? 0.0f : d.jahresWW * kJeTag + d.verlust2 * kJeTag;
        GetAuswertDaten(bezugErgebnisse, bezug, monate, 0, ww);
    }
    // bezug was filled inside the scope, so restoring the house values does not change what is
    // read here.
    d.bezugsEnergie = bezug.Feld(AF_ZweiterWEHeiz) + bezug.Feld(AF_WPWaermeHeiz);
    d.bezugsVerbrauch = bezug.Feld(AF_SolarWW) + bezug.Feld(AF_SolarHeiz);
    return 1;
}

void CKelvoDoc::OnAufwandszahl(const std::function<void(const SAufwandszahlDaten&)>& zeige) {
    try {
        if (!PruefeAufwandszahl()) return;
        SAufwandszahlDaten daten;
        // zeige is called only when the figures were computed and a callback was given.
        if (BerechneAufwandszahl(daten, m_wpumpe.GetWert(ID_MedienTyp).GetIntVal()) && zeige)
            zeige(daten);
    } catch (const platform::UserException&) {
        ShowFehler(kKeineAuswertung, nullptr);
    }
}

void CKelvoDoc::OnEnergiedeckung(
    const std::function<void(const SEnergiedeckung&, unsigned titel)>& zeige) {
    try {
        int ausreichend = 1;
        if (!BerechneProjekt(ausreichend, 1, 0)) return;
        SEnergiedeckung daten;
        if (!getEnergiedeckungDaten(daten)) return;
        // With ID_ProjMitSolar set, the title says solar gains are left out.
        const unsigned titel =
            m_haus.GetWert(ID_ProjMitSolar).GetBoolVal() ? kOhneSolar : kEnergiedeckung;
        if (zeige) zeige(daten, titel);
    } catch (const platform::UserException&) {
        ShowFehler(kKeineAuswertung, nullptr);
    }
}

bool CKelvoDoc::PruefeQuellErgebnisse() {
    // The source's temperatures are the evaluated year's: a year that aborts is told as
    // Yearly results tell it, and the window does not open.
    CKelvoErgebnisse ergebnisse;
    CAuswertDaten jahr;
    std::array<float, 12> monate{};
    // A year that fails, or that has neither heating heat nor heat pump hot water, keeps the
    // window closed. The boxes are those GetJahresErgebnisse already showed.
    if (!GetJahresErgebnisse(ergebnisse, jahr, monate, 0, 0.0f)) return false;
    CWQuelle2& erste = *GetWQuelle(1);
    // A probe source with kSondenfeldAb or more brine circuits gets the probe-field note; the
    // window still opens.
    if (erste.GetWert(ID_QuellMediumIdx).GetIntVal() == quellart::kSonde &&
        erste.GetWert(ID_SoleKreise).GetUIntVal() >= kSondenfeldAb)
        KVSMessageBoxID(kSondenfeld, textid::kProduktCaption, kHinweis);
    return true;
}

// Averages the monthly source temperatures from month von to bis, wrapping past the year's end.
// Example: von 10 and bis 1 become 10 to 13, so months 10, 11, 0 and 1 are averaged. An empty
// range gives 0.
float CKelvoDoc::GetMittlereQuellTemp(bool mitZuschlag, int von, int bis) {
    if (bis < von) bis += 12;
    std::array<float, 12> temps{};
    // User source temperatures take precedence. Otherwise the year for key 0 must already be
    // evaluated, or ThrowFehler is called.
    if (HatUserQuellTemps()) {
        GetWQuelle(1)->GetUserQuellTemps(temps);
    } else {
        if (!m_auswertung.IstAusgewertet(0)) ThrowFehler(0, nullptr);
        CKelvoErgebnisse ergebnisse;
        m_auswertung.GetErgebnisse(ergebnisse);
        const bool direkt = IstDirektverdampfer();
        temps = ergebnisse.Reihe(direkt ? ER_QuellTemp1 : ER_SoleTemp);
    }
    // Half the evaporator temperature difference is added to each month when mitZuschlag is set.
    const float zuschlag =
        mitZuschlag ? m_projekt.GetWert(ID_TempDiffVerdampf2).GetFloatVal() * 0.5f : 0.0f;
    float summe = 0.0f;
    int anzahl = 0;
    for (int m = von; m <= bis; ++m) {
        const int monat = m % 12;
        summe += temps[static_cast<size_t>(monat)] + zuschlag;
        ++anzahl;
    }
    return anzahl > 0 ? summe / static_cast<float>(anzahl) : 0.0f;
}

bool CKelvoDoc::HatUserQuellTemps() {
    // The validity and count checks come first, so GetWQuelle(1) is reached only when a source
    // exists.
    return m_kombiQuelle.IstGueltig() && m_kombiQuelle.GetAnzahlWQuellen() > 0 &&
           GetWQuelle(1)->GetWert(ID_UserQuellTemp).GetBoolVal();
}

bool CKelvoDoc::IstVDI4650Moeglich() {
    if (!m_wpumpe.IstGueltig() || !m_haus.IstInitialisiert() || !m_kombiQuelle.IstGueltig() ||
        m_kombiQuelle.GetAnzahlWQuellen() < 1)
        return false;
    const int medium = m_wpumpe.GetWert(ID_MedienTyp).GetIntVal();
    const int art = GetWQuelle(1)->GetWert(ID_QuellMediumIdx).GetIntVal();
    // Allowed only for media 0 to 3 and source kinds from quellart::kSonde through
    // quellart::kWasser. It is not allowed with user source temperatures or for a house without
    // heat load.
    return medium >= 0 && medium <= 3 && art >= quellart::kSonde && art <= quellart::kWasser &&
           !HatUserQuellTemps() && !m_haus.HatKeineHeizlast();
}
