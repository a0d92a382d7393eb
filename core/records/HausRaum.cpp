/*
 * Holds one room's values and moves them between its fields and the stored text, in which each
 * number is followed by vrmdb::kZahlenTrenner. NimmFeld cuts one field off the front of a view,
 * and LeseInt or the branches in the text overload of setDaten turn that field into a number
 * through GespeicherteZahl or take a default. getDaten writes the same five fields back in the
 * same order. Both setDaten overloads and the constructor reload the name from the kind's text id
 * through setzeName.
 */
#include "core/records/HausRaum.h"

#include <optional>
#include <string_view>

#include "core/db/SectionNames.h"
#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"

namespace {

constexpr unsigned kNichtBenutzt = 3795;  // room kind 0, "<not used>"

constexpr int kStdIndex = 0;
constexpr unsigned kStdPersonen = 4;
constexpr float kStdFlaeche = 2.0f;
constexpr int kStdRichtung = 4;
constexpr int kStdBeschattung = 0;

// One field of the stored text: none when no separator is left; the text keeps what
// follows the separator.
std::optional<std::u16string_view> NimmFeld(std::u16string_view& text) {
    const std::u16string_view trenner = vrmdb::kZahlenTrenner;
    // Example, with # for the separator: for "2#4#" the field is "2" and the view keeps "4#"; a
    // last field without its trailing separator reads as missing.
    const size_t pos = text.find(trenner);
    if (pos == std::u16string_view::npos) return std::nullopt;
    const std::u16string_view feld = text.substr(0, pos);
    text.remove_prefix(pos + trenner.size());
    return feld;
}

using platform::StoredNumber;
using vrmcore::GespeicherteZahl;

// A missing field gives `standard` and an empty one gives `leer`. Only a present, non-empty field
// reaches GespeicherteZahl, which reads it at `ort`.
int LeseInt(std::u16string_view& text, int standard, int leer, const vrmcore::SZahlOrt& ort) {
    const auto feld = NimmFeld(text);
    if (!feld) return standard;
    if (feld->empty()) return leer;
    return static_cast<int>(GespeicherteZahl(*feld, StoredNumber::Int32, ort));
}

}  // namespace

CHausRaum::CHausRaum() {
    setzeName();
}

CHausRaum::~CHausRaum() = default;

void CHausRaum::setDaten(int index, unsigned int personen, float fensterFlaeche,
                         int fensterRichtung, TSonnenschutz beschattung) {
    m_index = index;
    m_personen = personen;
    m_fensterFlaeche = fensterFlaeche;
    m_fensterRichtung = fensterRichtung;
    m_beschattung = beschattung;
    setzeName();
}

void CHausRaum::setDaten(const CVRMString& text, const vrmcore::SZahlOrt& ort) {
    // Every field is read before one is taken: a damaged one leaves the room as it was.
    std::u16string_view rest = text.view();
    // Each call advances `rest`, so the fields must be read in stored order: kind, persons, area,
    // direction, shading.
    const int index = LeseInt(rest, kStdIndex, kStdIndex, ort);
    const auto personen = NimmFeld(rest);
    const unsigned anzahl = !personen || personen->empty()
                                ? kStdPersonen
                                : static_cast<unsigned>(
                                      GespeicherteZahl(*personen, StoredNumber::UInt32, ort));
    const auto flaeche = NimmFeld(rest);
    const float fenster = !flaeche || flaeche->empty()
                              ? kStdFlaeche
                              : static_cast<float>(
                                    GespeicherteZahl(*flaeche, StoredNumber::Float, ort));
    // An empty direction reads as 0, unlike the other fields.
    const int richtung = LeseInt(rest, kStdRichtung, 0, ort);
    const int beschattung = LeseInt(rest, kStdBeschattung, kStdBeschattung, ort);

    // The kind is set before setzeName, so the loaded name belongs to the new kind.
    m_index = index;
    setzeName();
    m_personen = anzahl;
    m_fensterFlaeche = fenster;
    m_fensterRichtung = richtung;
    m_beschattung = static_cast<TSonnenschutz>(beschattung);
}

void CHausRaum::getDaten(CVRMString& text) const {
    const char16_t* t = vrmdb::kZahlenTrenner;
    // The area keeps one decimal place, so a finer area loses digits after a write and a read.
    text.Format(u"%i%s%u%s%.1f%s%i%s%i%s", m_index, t, m_personen, t, m_fensterFlaeche, t,
                m_fensterRichtung, t, static_cast<int>(m_beschattung), t);
}

int CHausRaum::isValid() const {
    // Direction must lie in 0 to 7 and shading in 0 to 3, the four TSonnenschutz values; 0 persons
    // or no window area makes the room invalid.
    const bool gueltig = m_index >= 0 && m_personen != 0 && m_fensterFlaeche > 0.0f &&
                         m_fensterRichtung >= 0 && m_fensterRichtung <= 7 && m_beschattung >= 0 &&
                         m_beschattung <= 3;
    return gueltig ? 1 : 0;
}

unsigned CHausRaum::getNameIDS(int index) {
    // Only kind 0 has a text: any other kind is reported and still gets kind 0's text.
    if (index != 0) vrmcore::ReportError(textid::kFalscheKonstante, u"CHausRaum::getNameIDS");
    return kNichtBenutzt;
}

unsigned CHausRaum::getRichtungIDS(int) {
    vrmcore::ReportError(textid::kFalscheKonstante, u"CHausRaum::getRichtungIDS");
}

unsigned CHausRaum::getSonnenschutzIDS(TSonnenschutz) {
    vrmcore::ReportError(textid::kFalscheKonstante, u"CHausRaum::getSonnenschutzIDS");
}

void CHausRaum::setzeName() {
    m_name.LoadStringW(getNameIDS(m_index));
}
