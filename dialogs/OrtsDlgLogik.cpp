#include "dialogs/OrtsDlgLogik.h"

#include <algorithm>

#include "core/text/TextIdConstants.h"
#include "core/value/SpeicherVorgang.h"
#include "evaluation/AuswertManager.h"
#include "model/data/NeuesObjekt.h"
#include "model/errors/GlobaleTexte.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"

COrtsDlgLogik::COrtsDlgLogik(bool tovrel, unsigned frageText, int neueArt)
    : m_tovrel(tovrel), m_frageText(frageText), m_neueArt(neueArt) {}

void COrtsDlgLogik::Init() {
    m_auswahl.FuelleLaender(m_tovrel);
    LandGewaehlt(m_auswahl.Land());
}

bool COrtsDlgLogik::LandGewaehlt(int index) {
    return GebietGewaehlt(
        [&] {
            m_auswahl.SetLand(index);
            if (m_auswahl.Land() >= 0) m_auswahl.SetPlz(COrtsAuswahl::kAllePlz);
        },
        true);
}

bool COrtsDlgLogik::PlzGewaehlt(int index) {
    return GebietGewaehlt([&] { m_auswahl.SetPlz(index); }, false);
}

bool COrtsDlgLogik::GebietGewaehlt(const std::function<void()>& waehle, bool neuesLand) {
    if (!Speichern(false)) return false;
    m_name.Empty();
    waehle();
    if (m_auswahl.Land() < 0 || m_auswahl.Plz() < 0) return true;
    try {
        FuelleOrtsListe(neuesLand);
        Laden();
    } catch (const platform::UserException&) {
    }
    return true;
}

void COrtsDlgLogik::FuelleOrtsListe(bool mitZuordnungen) {
    m_orte = m_auswahl.Orte(OrtsListe());
    if (mitZuordnungen) FuelleZuordnungsListen();
    if (!IstOrtGewaehlt(m_name)) m_name = m_orte.GetAt(0);
}

void COrtsDlgLogik::SpeichereWerte(const CVRMString& name) {
    ResetAlleBerechnungen();
    // The location's values reach the file together, or none does.
    CSpeicherVorgang vorgang;
    SchreibeWerte(name);
    vorgang.Abschliessen();
}

bool COrtsDlgLogik::Speichern(bool vonOk) {
    if (!m_geaendert) return true;
    // Library records, hidden values and a missing location are never written, whatever
    // the window let through.
    if (!Schreibbar()) {
        m_geaendert = false;
        return true;
    }
    EingabenUebernehmen();
    if (!vonOk && !FrageSpeichern()) return true;
    // The record is written whole or not at all.
    if (!Vollstaendig()) return false;
    SpeichereWerte(m_name);
    // The dialog closes, or shows another location, on what reached the file.
    if (!CSpeicherVorgang::SchreibeAktion()) return false;
    m_geaendert = false;
    return true;
}

bool COrtsDlgLogik::OrtGewaehlt(const CVRMString& neu) {
    if (neu == m_name) return true;
    if (!Speichern(false)) return false;
    m_name = neu;
    try {
        Laden();
    } catch (const platform::UserException&) {
    }
    return true;
}

bool COrtsDlgLogik::FrageSpeichern() const {
    CVRMString frage;
    frage.Format(m_frageText, std::u16string_view(m_name));
    return KVSMessageBoxCaptionID(frage, textid::kProduktCaption,
                                  platform::mb::YESNO | platform::mb::ICONQUESTION) ==
           platform::id::YES;
}

bool COrtsDlgLogik::Abbrechen(const std::function<bool()>& eingabenLesen) {
    if (!m_geaendert || m_name.IsEmpty() || !Schreibbar()) return true;
    // Entries are read only once the user wants them kept: an entry that would be refused
    // does not stand in the way of discarding it.
    if (!FrageSpeichern()) return true;
    return eingabenLesen() && Speichern(true);
}

bool COrtsDlgLogik::NeuerOrt() {
    if (!Speichern(false)) return false;
    // The new record starts from the values shown; hidden library values stay hidden.
    if (!WerteSichtbar()) LeereWerte();
    CVRMString neu;
    if (!AddNeuesObjekt(m_neueArt, neu)) return false;
    try {
        ZuordnungenFuerNeuenOrt();
        SpeichereWerte(neu);
        // The dialog shows the new location once the file holds it. A failed write was
        // reported and taken back: the lists and the location shown so far are read
        // again as the file holds them.
        const bool geschrieben = CSpeicherVorgang::SchreibeAktion();
        if (geschrieben) {
            m_name = neu;
            m_auswahl.WaehleLandVon(neu);
        }
        FuelleOrtsListe(true);
        // A name of a country the options do not offer is still shown.
        if (geschrieben && std::ranges::find(m_orte, neu) == m_orte.end()) m_orte.Add(neu);
        Laden();
        return geschrieben;
    } catch (const platform::UserException&) {
    }
    return true;
}
