#include "dialogs/WetterDlgLogik.h"

#include "core/db/Global.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/OptionIds.h"
#include "model/data/VRMdatenProvider2.h"
#include "model/errors/Fehler.h"
#include "model/errors/GlobaleTexte.h"
#include "platform/errors/UserException.h"

namespace {

constexpr unsigned kFrageSpeichern = 3301;  // "Save changed weather data of %s?"
constexpr int kArtWetterort = 6;            // new-component kind of AddNeuesObjekt

// The climate location whose climate gives the classes of a weather record computed from
// it.
CVRMString Bezugsklimaort() {
    CVRMString klimaort;
    GetKelvoApp().GetOptionsManager().GetStringWert(OPT_DEF_KLIMAORT, klimaort);
    return klimaort;
}

}  // namespace

CWetterDlgLogik::CWetterDlgLogik(bool tovrel, bool conf)
    : COrtsDlgLogik(tovrel, kFrageSpeichern, kArtWetterort), m_conf(conf) {}

CWetterDlgLogik::SFreigabe CWetterDlgLogik::Freigabe() const {
    SFreigabe f;
    f.werteSichtbar = !IGlobal::IstBiboName(m_name) || m_conf;
    f.nurLesen = m_unlesbar;
    f.klasseGezeigt = m_klasse >= 0 && m_klasse < kKlassen;
    f.okAktiv = !m_name.IsEmpty();
    return f;
}

// Hidden library values and those of a record that could not be read cannot have been
// edited.
bool CWetterDlgLogik::Schreibbar() const {
    const SFreigabe f = Freigabe();
    return f.werteSichtbar && !f.nurLesen && IstOrtGewaehlt(m_name);
}

void CWetterDlgLogik::Laden() {
    m_haeufigkeiten.fill(0.0f);
    m_geaendert = false;
    m_unlesbar = false;
    if (m_name.IsEmpty()) {
        m_klasse = -1;
        m_tage = 0.0f;
        return;
    }
    m_klasse = 0;
    m_tage = 0.0f;
    try {
        CVRMdatenProvider2::Get().GetTempHaeufigkeiten(m_name, m_haeufigkeiten, Bezugsklimaort());
    } catch (const platform::UserException&) {
        // The read error was shown. The zeros in its place are no classes of the location:
        // a save would write them over the whole stored record.
        m_unlesbar = true;
        throw;
    }
    m_tage = m_haeufigkeiten[0];
}

void CWetterDlgLogik::PruefeKlasse(int klasse) const {
    if (klasse < 0 || klasse >= kKlassen) ThrowFehler(0, nullptr, 0);
}

void CWetterDlgLogik::TageUebernehmen() {
    if (!m_geaendert) return;
    PruefeKlasse(m_klasse);
    m_haeufigkeiten[static_cast<size_t>(m_klasse)] = m_tage;
}

void CWetterDlgLogik::KlasseGewaehlt(int klasse) {
    PruefeKlasse(klasse);
    if (m_klasse >= 0) TageUebernehmen();
    m_klasse = klasse;
    m_tage = m_haeufigkeiten[static_cast<size_t>(klasse)];
}

void CWetterDlgLogik::EingabenUebernehmen() {
    if (m_klasse >= 0) TageUebernehmen();
}

void CWetterDlgLogik::SchreibeWerte(const CVRMString& name) {
    CVRMdatenProvider2& daten = CVRMdatenProvider2::Get();
    daten.SaveWetterWerte(name, m_haeufigkeiten);
    daten.SaveWert(name, ID_663, u"1");
}
