/*
 * Holds one solar plant: its stored values, one gains table for each kind 1 to 3 (kept at index
 * kind−1), and its collector. init fills the values, reloads the three gains tables from the
 * database, and fills the collector named by ID_SolKollBez, falling back to the standard
 * collector. The value and yield methods check through PruefeInit that the plant is valid. Values
 * are saved through CVRMdatenProvider, which also refills the collector when its name changes.
 * Gains are read and written through CVRMdatenProvider3.
 */
#include "solar/SolarAnlage2.h"

#include <exception>

#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "core/value/VRMdatenProvider.h"
#include "platform/format/Format.h"
#include "solar/VRMdatenProvider3.h"

// The standard collector's name is kept for init, which uses it for a plant that names no
// collector.
CSolarAnlage2::CSolarAnlage2(const CVRMString& stdKollektor) : m_stdKollektor(stdKollektor) {}

void CSolarAnlage2::GetDatenIDs(CWordArray& ids) {
    // The losses of all three feeds are read with the plant, so that the opening checks
    // them, not the feed-in that later uses them.
    ids.insert(ids.end(), {ID_Konfiguration, ID_PufferVolumen, ID_PufferUeTemp, ID_SolSollTemp,
                           ID_SolTauschVerlust, ID_SolTauschVerlustH, ID_SolTauschVerlustE,
                           ID_SolKollBez, ID_SolStdErtragWawa,
                           ID_SolStdErtragHeiz, ID_SolStdErtragErde});
}

void CSolarAnlage2::init(const CVRMwerteListe& werte) {
    if (werte.IsEmpty()) vrmcore::ReportError(textid::kDatenFehlen, u"CSolarAnlage2::init(1)");
    // Any std::exception while filling is reported as not initialized under the plant's name.
    try {
        m_werte = werte;
        auto& provider = CVRMdatenProvider3::get();
        // A plant filled again takes the gains as the file holds them now.
        for (unsigned short art = 1; art <= 3; ++art) {
            // The provider sets only months with a non-empty text, so each month is deleted first;
            // a month missing from the file is then empty rather than holding the gain from an
            // earlier fill.
            CSolareGewinne& tabelle = m_gewinne[art - 1];
            for (unsigned short m = 0; m < CSolareGewinne::kMonate; ++m) tabelle.DeleteGewinn(m);
            provider.GetSolareGewinne(m_werte.getName(), art, tabelle);
        }
        // This is a reference into m_werte, so assigning the standard name stores it among the
        // plant's values, and GetWert later returns that name.
        CVRMwert& kollektor = m_werte.get(ID_SolKollBez);
        if (kollektor.GetStringVal().empty()) kollektor = m_stdKollektor;
        // The name can still be empty here only if the standard name is empty too.
        if (kollektor.GetStringVal().empty()) vrmcore::ReportError(0, std::u16string_view());
        // Filling the member collector runs its init, which loads and checks its yield records.
        CVRMdatenProvider::get().fill(m_kollektor, kollektor.GetStringVal());
    } catch (const std::exception&) {
        vrmcore::ReportError(textid::kNichtInitialisiert, werte.getName());
    }
}

// Kind 1 maps to slot 0 and kind 3 to slot 2. A kind such as 4 is reported as a wrong constant
// under the caller's name ort.
CSolareGewinne& CSolarAnlage2::Tabelle(unsigned short art, const char16_t* ort) {
    if (art < 1 || art > 3) vrmcore::ReportError(textid::kFalscheKonstante, ort);
    return m_gewinne[art - 1];
}

const CSolareGewinne& CSolarAnlage2::Tabelle(unsigned short art, const char16_t* ort) const {
    if (art < 1 || art > 3) vrmcore::ReportError(textid::kFalscheKonstante, ort);
    return m_gewinne[art - 1];
}

void CSolarAnlage2::GetSolarenGewinn(unsigned short art, unsigned short monat,
                                     CVRMString& text) const {
    // This has no PruefeInit check, so gains can be read from a plant whose collector is not
    // loaded.
    Tabelle(art, u"CSolarAnlage2::GetSolarenGewinn").GetDatenString(monat, text);
}

void CSolarAnlage2::SetSolarenGewinn(unsigned short art, unsigned short monat,
                                     const CVRMString& text) {
    // Sent by the program, not read from a file: the month names the damaged number.
    const CVRMString monatText = platform::format(u"%u", static_cast<unsigned>(monat) + 1);
    Tabelle(art, u"CSolarAnlage2::SetSolarenGewinn")
        .SetGewinn(monat, text, 1, {getConsumerName(), monatText});
}

void CSolarAnlage2::SaveSolareGewinne(unsigned short art) {
    const CSolareGewinne& tabelle = Tabelle(art, u"CSolarAnlage2::SaveSolareGewinne");
    // A flush of 1 makes the provider persist the database after all twelve months are written.
    CVRMdatenProvider3::get().SaveSolareGewinne(m_werte.getName(), art, tabelle, 1);
}

void CSolarAnlage2::PruefeInit(const char16_t* ort) const {
    if (!IstGueltig()) vrmcore::ReportError(textid::kNichtInitialisiert, ort);
}

float CSolarAnlage2::GetKollektorErtrag(unsigned short key, unsigned short monat) const {
    PruefeInit(u"CSolarAnlage2::GetKollektorErtrag");
    return m_kollektor.GetErtrag(key, monat);
}

void CSolarAnlage2::ReloadKollektorErtraege() {
    PruefeInit(u"CSolarAnlage2::ReloadKollektorErtraege");
    m_kollektor.ReadErtraege();
}

CVRMVariant CSolarAnlage2::GetWert(TKelvoDatenID id) const {
    PruefeInit(u"CSolarAnlage2::GetWert");
    std::shared_ptr<CVRMwert> wert;
    // Values loaded with the plant come first; both a failed lookup and a null entry fall through
    // to the database.
    if (m_werte.Lookup(id, wert) && wert) return *wert;
    // The program reads every stored value of a plant (area, tilt, losses, ...), not only
    // those the library works with.
    wert = CVRMdatenProvider3::get().LiesWert(m_werte.getName(), id);
    // An id that the database does not hold is reported as a wrong constant.
    if (!wert) vrmcore::ReportError(textid::kFalscheKonstante, u"CSolarAnlage2::GetWert");
    return *wert;
}

void CSolarAnlage2::SetWert(TKelvoDatenID id, const CVRMVariant& wert, int flush) {
    PruefeInit(u"CSolarAnlage2::SetWert");
    CVRMwert& ziel = m_werte.get(id);
    ziel = wert;
    // A non-zero flush is passed on as true, so the value is persisted at once.
    CVRMdatenProvider::get().save(m_werte.getName(), id, ziel, flush != 0);
    // The collector is refilled only when the name actually changes, so setting the same name
    // again keeps the yields already loaded.
    if (id == ID_SolKollBez && ziel.GetStringVal() != m_kollektor.getConsumerName())
        CVRMdatenProvider::get().fill(m_kollektor, ziel.GetStringVal());
}

bool CSolarAnlage2::SaveAs(const CVRMString& neuerName) {
    // setName changes m_werte before anything is saved, so the old name is kept and restored
    // afterwards, whether or not saving succeeded.
    const CVRMString alterName = m_werte.getName();
    bool gespeichert = false;
    try {
        if (neuerName.empty()) vrmcore::ReportError(textid::kDatenFehlen, u"CSolarAnlage2::SaveAs");
        // An invalid plant writes nothing and returns false.
        if (IstGueltig()) {
            m_werte.setName(neuerName);
            CVRMdatenProvider::get().save(m_werte, true);
            // Each of the three gains tables is written under the new name with a flush of 1.
            for (unsigned short art = 1; art <= 3; ++art)
                CVRMdatenProvider3::get().SaveSolareGewinne(neuerName, art, m_gewinne[art - 1], 1);
            gespeichert = true;
        }
    } catch (const std::exception&) {
        // The box has been shown; what was written stays, and the caller learns it failed.
    }
    // With an empty old name, the plant keeps the new name.
    if (!alterName.empty()) m_werte.setName(alterName);
    return gespeichert;
}
