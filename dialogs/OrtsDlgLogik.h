#pragma once
// What the climate and the weather-location dialogs share without their windows: country,
// region and location chosen through COrtsAuswahl, the question before a changed location
// is left, a save that closes or moves on only on what reached the file, Cancel, and a new
// location made from the values shown. Each dialog adds its values and how they are read
// and written.
#include <functional>

#include "core/db/Lists.h"
#include "core/value/VRMString.h"
#include "core/value/VRMStringArray.h"
#include "dialogs/OrtsAuswahl.h"

class COrtsDlgLogik {
  public:
    virtual ~COrtsDlgLogik() = default;

    // The location shown, as the window exchanges it with its box.
    CVRMString m_name;

    const COrtsAuswahl& Auswahl() const { return m_auswahl; }
    // The entries of the location box, in list order.
    const CVRMStringArray& Orte() const { return m_orte; }

    bool IstGeaendert() const { return m_geaendert; }
    // An edit of a value.
    void SetGeaendert() { m_geaendert = true; }

    // The countries of the options, the first location of the default country, its values.
    virtual void Init();
    // A country chosen: the changes of the location shown so far are offered for saving,
    // then the locations of all regions of the country are read anew and the first one is
    // shown. False when that save was refused: nothing changed.
    bool LandGewaehlt(int index);
    // A region chosen: as a country, for the locations of the country in that region.
    bool PlzGewaehlt(int index);
    // Another location chosen in the box: the changes of the one shown so far are saved
    // under its name after a question, then `neu` is loaded. False when that save was
    // refused: the location shown so far stays with its entries.
    bool OrtGewaehlt(const CVRMString& neu);
    // Stores the values under the name when they were changed; from OK without a question.
    // False when the store was refused (nothing was written).
    bool Speichern(bool vonOk);
    // Cancel: a change is offered for saving; once the user wants it saved, `eingabenLesen`
    // takes the controls into the members (false: an entry was refused). False when the
    // dialog must stay open.
    bool Abbrechen(const std::function<bool()>& eingabenLesen);
    // Asks for the name of a new location, stores the values shown (zeros where the values
    // are hidden) under it and shows it once the file holds it. False when nothing was
    // created: a failed write shows the lists and the location shown so far as stored.
    bool NeuerOrt();

  protected:
    // `frageText`: the question before a change is left ("... %s?"); `neueArt`: the kind
    // of new component AddNeuesObjekt makes.
    COrtsDlgLogik(bool tovrel, unsigned frageText, int neueArt);

    virtual TKelvoListID OrtsListe() const = 0;
    // Reads the values of m_name (zeros for none) and clears the change; a read error is
    // reported and thrown on, the location then stays unreadable.
    virtual void Laden() = 0;
    // Whether the values shown may reach the file.
    virtual bool Schreibbar() const = 0;
    virtual bool WerteSichtbar() const = 0;
    // Hidden values are not handed on to a new location.
    virtual void LeereWerte() = 0;
    // Writes the values under `name`, inside one store operation.
    virtual void SchreibeWerte(const CVRMString& name) = 0;
    // Entries not yet taken into the values, before a save.
    virtual void EingabenUebernehmen() {}
    // After the question: false (message shown) when the record may not be written as it is.
    virtual bool Vollstaendig() const { return true; }
    // A new country's lists beside the locations.
    virtual void FuelleZuordnungsListen() {}
    // The lists beside the locations of a new location, before it is written.
    virtual void ZuordnungenFuerNeuenOrt() {}

    bool m_geaendert = false;
    bool m_unlesbar = false;  // the location's record could not be read: shown, never written
    COrtsAuswahl m_auswahl;
    CVRMStringArray m_orte;
    const bool m_tovrel;  // every climate country is offered

  private:
    bool FrageSpeichern() const;
    void FuelleOrtsListe(bool mitZuordnungen);
    // A country or region chosen by `waehle`; a new country also fills the lists beside
    // the locations.
    bool GebietGewaehlt(const std::function<void()>& waehle, bool neuesLand);
    void SpeichereWerte(const CVRMString& name);

    unsigned m_frageText;
    int m_neueArt;
};
