/*
 * Implements the climate and soil-temperature logic on top of COrtsDlgLogik. The mode decides
 * which location list, kind of new component and data-provider calls Laden and SchreibeWerte use;
 * any mode other than 1 or 2 raises an error. Freigabe derives the read-only and visibility state
 * from the name, the tovrel switch and a failed load, and Schreibbar and WerteSichtbar reuse it.
 * In mode 1 the assignment lists must be filled before Laden, because WaehleZuordnungen turns the
 * stored texts into positions within them.
 */
#include "dialogs/KlimaDlgLogik.h"

#include <algorithm>

#include "core/db/Global.h"
#include "core/text/TextIdConstants.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/OptionIds.h"
#include "model/data/VRMdatenProvider2.h"
#include "model/errors/Fehler.h"
#include "model/errors/GlobaleTexte.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"

namespace {

constexpr unsigned kFrageSpeichern = 3299;     // "Save changes of %s?"
constexpr unsigned kZuordnungFehlt = 3819;     // "No associated weather, ground or sunshine data selected!"
constexpr int kArtBodenort = 4;                // new-component kinds of AddNeuesObjekt
constexpr int kArtKlimaort = 5;
// The provider fields of the three assignments, in Zuordnung order, as SchreibeWerte writes them.
constexpr TKelvoDatenID kZuordnungsIds[] = {ID_666, ID_667, ID_668};

}  // namespace

// Every mode other than 1, including an invalid one, gets the ground-location kind; an invalid
// mode is reported later by Liste.
CKlimaDlgLogik::CKlimaDlgLogik(unsigned short modus, bool tovrel)
    : COrtsDlgLogik(tovrel, kFrageSpeichern, modus == kKlimaorte ? kArtKlimaort : kArtBodenort),
      m_modus(modus) {}

TKelvoListID CKlimaDlgLogik::Liste(const char16_t* ort) const {
    if (m_modus == kKlimaorte) return LISTE_KLIMAORTE;
    if (m_modus == kBodentemperaturen) return LISTE_BODENORTE;
    ThrowFehler(textid::kFalscheKonstante, ort);
}

CKlimaDlgLogik::SFreigabe CKlimaDlgLogik::Freigabe() const {
    const bool bibo = IGlobal::IstBiboName(m_name);
    SFreigabe f;
    // A library name, a name that is not a chosen location or a failed load each make the values
    // read-only. In mode 2 a library location without tovrel hides its values, and then the note
    // about read-only values stays off. OK only needs a name, even a read-only one.
    f.nurLesen = bibo || !IstOrtGewaehlt(m_name) || m_unlesbar;
    f.werteSichtbar = m_modus == kKlimaorte || !bibo || m_tovrel;
    f.nurLesenHinweis = f.nurLesen && f.werteSichtbar;
    f.okAktiv = !m_name.IsEmpty();
    return f;
}

void CKlimaDlgLogik::Init() {
    // Liste is called only for its check, so an invalid mode raises before the base initialisation
    // runs.
    Liste(u"CKlimaDlg::OnInitDialog");
    COrtsDlgLogik::Init();
}

void CKlimaDlgLogik::FuelleZuordnungsListen() {
    if (m_modus != kKlimaorte) return;
    // Each list ends with a fallback entry: computed from the climate for weather and ground, the
    // standard ground name for sunshine. Rebuilding the lists resets every choice to -1.
    const CVRMString ausKlima(textid::kAusKlimaBerechnet, nullptr);
    m_zuordnungsListen[kWetterort] = m_auswahl.Orte(LISTE_WETTERORTE);
    m_zuordnungsListen[kWetterort].Add(ausKlima);
    m_zuordnungsListen[kBodenort] = m_auswahl.Orte(LISTE_BODENORTE);
    m_zuordnungsListen[kBodenort].Add(ausKlima);
    m_zuordnungsListen[kSonnenort] = m_auswahl.Orte(LISTE_SONNENORTE);
    m_zuordnungsListen[kSonnenort].Add(GetStdBodenName());
    m_zuordnung.fill(-1);
}

void CKlimaDlgLogik::Laden() {
    // The values are cleared first, so an empty name leaves zeros and no assignments.
    m_monate.fill(0.0f);
    m_normAussenTemp = 0.0f;
    m_geaendert = false;
    m_unlesbar = false;
    if (m_name.IsEmpty()) {
        m_zuordnung.fill(-1);
        return;
    }
    if (m_modus != kKlimaorte && m_modus != kBodentemperaturen)
        ThrowFehler(textid::kFalscheKonstante, u"CKlimaDlg::FillMonatsTemps");
    CVRMdatenProvider2& daten = CVRMdatenProvider2::Get();
    try {
        if (m_modus == kKlimaorte) {
            daten.GetMonatsWerte(m_name, m_monate);
            m_normAussenTemp = daten.getNormAussenTemp(m_name).GetFloatVal();
            WaehleZuordnungen();
        } else {
            // Ground temperatures are read against the climate location taken from the options.
            daten.GetBodenMonatsTemps(m_name, m_monate, Bezugsklimaort());
        }
    } catch (const platform::UserException&) {
        // The read error was shown. The zeros in its place are no values of the location:
        // a save would write them over the whole stored record.
        m_unlesbar = true;
        throw;
    }
}

void CKlimaDlgLogik::WaehleZuordnungen() {
    m_zuordnung.fill(-1);
    if (!IstOrtGewaehlt(m_name)) return;
    CVRMdatenProvider2& daten = CVRMdatenProvider2::Get();
    const CVRMString texte[kZuordnungen] = {daten.GetKlimaortText666(m_name),
                                            daten.GetKlimaortName(m_name),
                                            daten.GetKlimaortText668(m_name)};
    for (int z = 0; z < kZuordnungen; ++z) {
        CVRMStringArray& liste = m_zuordnungsListen[z];
        // Only an exact text match counts, and the first match gives the position; no match leaves
        // -1.
        const auto it = std::ranges::find(liste, texte[z]);
        m_zuordnung[z] = it == liste.end() ? -1 : static_cast<int>(it - liste.begin());
    }
    // The sunshine box is not shown, so the user could never make up for a missing choice:
    // a sunshine location outside the list (another country's) is kept as it is stored.
    if (m_zuordnung[kSonnenort] < 0 && !texte[kSonnenort].IsEmpty())
        m_zuordnung[kSonnenort] = m_zuordnungsListen[kSonnenort].Add(texte[kSonnenort]);
}

CVRMString CKlimaDlgLogik::ZuordnungsText(Zuordnung z) const {
    // Expects a chosen entry: m_zuordnung[z] must not be -1.
    return m_zuordnungsListen[z].GetAt(m_zuordnung[z]);
}

CVRMString CKlimaDlgLogik::Bezugsklimaort() const {
    CVRMString klimaort;
    GetKelvoApp().GetOptionsManager().GetStringWert(OPT_DEF_KLIMAORT, klimaort);
    return klimaort;
}

void CKlimaDlgLogik::SchreibeWerte(const CVRMString& name) {
    CVRMdatenProvider2& daten = CVRMdatenProvider2::Get();
    if (m_modus == kKlimaorte) {
        daten.SaveKlimaMonatsTemps(name, m_monate);
        daten.SaveNormAussenTemp(name, m_normAussenTemp);
        for (int z = 0; z < kZuordnungen; ++z)
            daten.SaveWert(name, kZuordnungsIds[z], ZuordnungsText(static_cast<Zuordnung>(z)));
        daten.SaveWert(name, ID_662, u"1");
    } else if (m_modus == kBodentemperaturen) {
        daten.SaveBodenMonatsTemps(name, m_monate);
        daten.SaveWert(name, ID_664, u"1");
    } else {
        ThrowFehler(textid::kFalscheKonstante, u"CKlimaDlg::SaveMonatsTemps");
    }
}

// A missing assignment refuses before the first value goes out.
bool CKlimaDlgLogik::Vollstaendig() const {
    // Mode 2, or every assignment at 0 or above, passes; with {2, -1, 0} the message is shown and
    // false returned.
    if (m_modus != kKlimaorte || std::ranges::none_of(m_zuordnung, [](int i) { return i < 0; }))
        return true;
    KVSMessageBoxID(kZuordnungFehlt, textid::kProduktCaption, platform::mb::ICONINFORMATION);
    return false;
}

// The assignments are left as they are; only the numbers are cleared.
void CKlimaDlgLogik::LeereWerte() {
    m_monate.fill(0.0f);
    m_normAussenTemp = 0.0f;
}

// The new record keeps the assignments shown; where none is chosen, the fallbacks.
void CKlimaDlgLogik::ZuordnungenFuerNeuenOrt() {
    // Each list shrinks to a single entry, the text chosen so far or its fallback, and position 0
    // selects it; with the weather at "X" and no ground choice the lists become {"X"} and {the
    // computed-from-climate text}.
    if (m_modus != kKlimaorte) return;
    CVRMString zuordnungen[kZuordnungen] = {CVRMString(textid::kAusKlimaBerechnet, nullptr),
                                            CVRMString(textid::kAusKlimaBerechnet, nullptr),
                                            GetStdBodenName()};
    for (int z = 0; z < kZuordnungen; ++z) {
        if (m_zuordnung[z] >= 0) zuordnungen[z] = ZuordnungsText(static_cast<Zuordnung>(z));
        m_zuordnungsListen[z] = {zuordnungen[z]};
        m_zuordnung[z] = 0;
    }
}
