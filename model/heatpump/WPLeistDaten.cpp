/*
 * Reads, holds and writes one performance record of nine numbers: the source temperature, the
 * heating, electric and source-side capacities at 35 °C and at a second flow temperature, that
 * second flow temperature, and the maximum flow temperature. A record comes either from a
 * separated number row or from the nine values given one by one. Format writes the same nine
 * numbers back in the same order with the same separator, and the two COP getters divide heating
 * by electric capacity at each flow temperature.
 */
#include "model/heatpump/WPLeistDaten.h"

#include <cmath>
#include <vector>

#include "core/db/SectionNames.h"
#include "model/data/ZahlenReihe.h"

namespace {

// Electric power at or below this gives a COP of 0 instead of a quotient near infinity.
constexpr float kMinWert = 0.01f;

float Quotient(float zaehler, float nenner) {
    return nenner > kMinWert ? zaehler / nenner : 0.0f;
}

}  // namespace

CWPLeistDaten::CWPLeistDaten(std::u16string_view text, const vrmcore::SZahlOrt& ort) {
    // The order of these pointers is the order of the numbers in the stored row and in Format;
    // only as many fields are set as numbers come back.
    float* felder[kFelder] = {&quellTemp, &heiz35,  &heiz2,    &elektro35, &elektro2,
                              &quelle35,  &quelle2, &vorlauf2, &maxVorlauf};
    const std::vector<double> zahlen =
        ZerlegeZahlenReihe(text, vrmdb::kZahlenTrenner, kFelder, ort);
    for (size_t i = 0; i < zahlen.size(); ++i) *felder[i] = static_cast<float>(zahlen[i]);
}

CWPLeistDaten::CWPLeistDaten(float quellTemp_, float heiz35_, float heiz2_, float elektro35_,
                             float elektro2_, float quelle35_, float quelle2_, float vorlauf2_,
                             float maxVorlauf_)
    : quellTemp(quellTemp_),
      heiz35(heiz35_),
      heiz2(heiz2_),
      elektro35(elektro35_),
      elektro2(elektro2_),
      quelle35(quelle35_),
      quelle2(quelle2_),
      vorlauf2(vorlauf2_),
      maxVorlauf(maxVorlauf_) {}

float CWPLeistDaten::GetCOP35() const {
    return Quotient(heiz35, elektro35);
}

float CWPLeistDaten::GetCOP2() const {
    return Quotient(heiz2, elektro2);
}

CVRMString CWPLeistDaten::Format() const {
    const char16_t* t = vrmdb::kZahlenTrenner;
    // A non-number is written as 0, so that the stored row holds numbers only.
    const auto z = EndlichOderNull;
    // The source temperature whole as ever ("-5"), with its decimal when it has one ("3.5").
    const float quelle = z(quellTemp);
    CVRMString text;
    // Every number, the last included, is followed by the separator; the source temperature is
    // tested for a decimal after a non-number has become 0, so NaN is written as "0".
    text.Format(std::round(quelle) == quelle ? u"%.0f%s%.2f%s%.2f%s%.2f%s%.2f%s%.2f%s%.2f%s%.2f%s%.2f%s"
                                             : u"%.1f%s%.2f%s%.2f%s%.2f%s%.2f%s%.2f%s%.2f%s%.2f%s%.2f%s",
                quelle, t,
                z(heiz35), t, z(heiz2), t, z(elektro35), t, z(elektro2), t, z(quelle35), t,
                z(quelle2), t, z(vorlauf2), t, z(maxVorlauf), t);
    return text;
}
