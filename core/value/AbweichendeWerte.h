#pragma once
// Stored values a record read could not use as they stand: a number outside its field's rule
// (an older version, another tool or a hand edit wrote it), and, while a project opens, a
// text that is no number at all (a damaged record; outside an opening its read is refused).
// The read goes on with a value the field takes, and the user is told once, in one box per
// opening, which record and field held what and what the program uses instead. The file
// keeps the stored text until the user saves; a damaged one until a value is entered.
//
//   {   abweichend::CSammlung sammlung;      // the project and its components are read
//       store.fill(projekt, name); ...
//       sammlung.Zeige(name);                // one box naming the project, if any
//   }
//   store.fill(haus, name);                  // outside a gathering: the box after the record,
//                                            // after any of the records its reading read
#include <cstddef>
#include <utility>
#include <vector>

#include "core/value/VRMString.h"
#include "platform/numbers/FeldRegel.h"

struct SAbweichenderWert {
    CVRMString satz;
    CVRMString key;
    CVRMString gespeichert;      // the stored text as it stands in the file
    CVRMString benutzt;          // the value the program uses instead, as its field shows it
    SFeldRegel regel;            // the field's rule the stored number lies outside
    bool defekt = false;         // no number at all: `benutzt` is the value's default
    // Not a value but the record as a whole (values that do not go together): the text id
    // of its line, formatted with the record's name; the program uses what that line says.
    unsigned zeileId = 0;
    // A series that holds fewer elements than it should: those it holds and should hold;
    // the missing ones read as 0.
    unsigned elemente = 0, sollElemente = 0;
    bool ohneSatz = false;       // no record of the name `satz`: its values are the defaults
    // A value told by a line of its own (a link that names no record, a count that is not
    // whole): the text id of the line, formatted with the record, the key, the stored text
    // (where there is one) and what is used.
    unsigned wertZeileId = 0;
};

namespace abweichend {

// The lines of a name that names no record, or one its list lacks, or of no name at all.
inline constexpr unsigned kZeileNichtGelistet = 8600;     // "%s, %s = %s: the database holds this record, but its list ..."
inline constexpr unsigned kZeileOhneSatzErsetzt = 8601;   // "%s, %s = %s: ... no record of this name; the program uses %s."
inline constexpr unsigned kZeileOhneSatzLeer = 8602;      // "... no record of this name; the program leaves the field empty."
inline constexpr unsigned kZeileOhneWert = 8603;          // "%s, %s: the record holds no value; the program uses %s."
inline constexpr unsigned kZeileNichtInListe = 8780;      // "%s, %s = %s: no entry of its list has this name; ..."
// A link to a component that nothing stands in for: the project goes without it.
inline constexpr unsigned kZeileOhneQuelle = 8792;  // "%s, %s = %s: ... no record of this name, so the project has no heat source."
inline constexpr unsigned kZeileOhneSolar = 8793;   // "%s, %s = %s: ... no record of this name, so the project has no solar plant."
// A location name that is the marker of none.
inline constexpr unsigned kZeileKeinOrt = 8791;     // "%s, %s = %s: this names no climate location; the program uses %s."
// The lines of a number the value cannot hold as it stands.
inline constexpr unsigned kZeileNichtGanz = 8604;   // "%s, %s = %s: the number is not whole; ..."
inline constexpr unsigned kZeileUebergross = 8605;  // "%s, %s = %s: the number is beyond what ..."

void Merke(SAbweichenderWert wert);
// How many notes wait, and forgetting those noted since there were `anzahl`.
std::size_t Anzahl();
void VergissAb(std::size_t anzahl);

// Whether a gathering lives: only then is a damaged record read with its defaults.
bool Sammelt();

// While one lives, the notes wait for its owner to show them with the project's name.
class CSammlung {
  public:
    CSammlung();
    ~CSammlung();
    CSammlung(const CSammlung&) = delete;
    CSammlung& operator=(const CSammlung&) = delete;

    // Whether no value noted since it began waits to be shown.
    bool Leer() const;
    // One box for everything noted since it began, headed by the project; none when nothing
    // was. What was noted before belongs to the read that began earlier.
    void Zeige(const CVRMString& projekt);

  private:
    std::size_t m_ab;
};

// Forgetting the notes of the record `satz` noted since there were `anzahl`.
void VergissAb(std::size_t anzahl, const CVRMString& satz);

// While one lives, the values of the record `satz` are entries a page has not stored (a model
// object made of them to compute with): what their reading notes of that record concerns no
// stored value and is forgotten. Notes of the stored records read meanwhile stay.
class CUngespeichert {
  public:
    explicit CUngespeichert(CVRMString satz) : m_satz(std::move(satz)), m_anzahl(Anzahl()) {}
    ~CUngespeichert() { VergissAb(m_anzahl, m_satz); }
    CUngespeichert(const CUngespeichert&) = delete;
    CUngespeichert& operator=(const CUngespeichert&) = delete;

  private:
    CVRMString m_satz;
    std::size_t m_anzahl;
};

// Outside every gathering: one box for what the read of `satz` noted (the notes from the
// `ab`-th on, `ab` taken by Anzahl() as it began), headed by that record. A read within it
// (a record its model object reads as it is made) has told its own notes already; those
// noted before it began are its enclosing read's, told by that one under its own name.
void ZeigeOffene(const CVRMString& satz, std::size_t ab);

// The box's text: the head (the project or the record), a line per value, what happens next.
CVRMString BoxText(unsigned kopfId, const CVRMString& name, const std::vector<SAbweichenderWert>& werte);

}  // namespace abweichend
