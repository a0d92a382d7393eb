// The project's data pages as a person looks at them, in English on a sample project of the
// library and in German on a new project of the user database: each page shows the values
// of the records it was opened on and has room for its texts.
#include <gtest/gtest.h>

#include "pages/HausPage.h"
#include "pages/ProjektPage.h"
#include "pages/WQ1Page.h"
#include "pages/WQ2Page.h"
#include "pages/WWPage.h"
#include "tests/app/ui/pages/BilderFixture.h"

namespace {

using namespace bildertest;

enum class Oeffnen { BeispielEnglisch, BeispielDeutsch, NeuDeutsch };

struct Seite {
    const char* bild;  // build/artifacts/<bild>.png
    Oeffnen oeffnen;
    int kind;
    std::vector<Feld> felder;
};
void PrintTo(const Seite& s, std::ostream* os) {
    *os << s.bild;
}

using P = CProjektPage;
using H = CHausPage;
using W = CWWPage;
using Q1 = CWQ1Page;
using Q2 = CWQ2Page;

// The shares of the two tariff times are not the record's when the project computes them
// (BerechneTAnteile), as the samples do: they are left out.
const std::vector<Feld> kProjekt = {
    {Satz::Haus, P::kIdName, u"AdrName", Art::Text, u""},
    {Satz::Haus, P::kIdStrasse, u"AdrStrasse", Art::Text, u""},
    {Satz::Haus, P::kIdOrt, u"AdrOrt", Art::Text, u""},
    {Satz::Projekt, P::kIdBerechneAnteile, u"BerechneTAnteile", Art::Haken, u"1"},
    {Satz::Projekt, P::kIdAbtauen, u"StromAbtauen", Art::Zahl, u"800"},
    {Satz::Projekt, P::kIdLaufzeitHUP, u"LaufzeitHUP", Art::Zahl, u"5280"},
    {Satz::Projekt, P::kIdLeistungSP, u"LeistungSP2", Art::Zahl, u"350"},
    {Satz::Projekt, P::kIdLeistungHUP, u"LeistungHUP2", Art::Zahl, u"50"},
    {Satz::Projekt, P::kIdDiffVerdampf, u"TempDiffVerdampf2", Art::Zahl, u"3"},
    {Satz::Projekt, P::kIdDiffVerfluess, u"TempDiffVerfluess2", Art::Zahl, u"3"},
    {Satz::Projekt, P::kIdZwischen, u"ZKWTV2", Art::Zahl, u"3"},
};
// A new project's house is not written before its page is saved: its page shows what every
// house has of its own, and the location every new house starts with, with its outdoor
// design temperature.
constexpr const char16_t* kOrt = u"34 Kassel (D) (bib)";
constexpr const char16_t* kOrtNAT = u"-12";
const std::vector<Feld> kHaus = {
    {Satz::Haus, H::kIdHeizlast, u"NormwaermeBedarf", Art::Zahl, u"6"},
    {Satz::Haus, H::kIdVorlauf, u"HeizVorlauf", Art::Zahl, u"35"},
    {Satz::Haus, H::kIdRuecklauf, u"HeizRuecklauf", Art::Zahl, u"28"},
    {Satz::Haus, H::kIdArt[0], u"FussbodenHeiz", Art::Haken, u"1"},
    {Satz::Haus, H::kIdDeckung[0], u"DeckungFB", Art::Zahl, u"100"},
    {Satz::Haus, H::kIdExponent[0], u"ExponentFB", Art::Zahl, u"1.1"},
    {Satz::Haus, H::kIdKlimaort, u"Klimaort", Art::Text, kOrt},
    {Satz::Haus, H::kIdNAT, u"NAT", Art::Zahl, kOrtNAT},
    {Satz::Haus, H::kIdGrenzTemp, u"HeizGrenzTemp", Art::Zahl, u"15"},
    {Satz::Haus, H::kIdRaumTemp, u"MittlRaumTemp", Art::Zahl, u"20"},
    {Satz::Haus, H::kIdGewinnIntern, u"GewinnIntern", Art::Zahl, u"3000"},
    {Satz::Haus, H::kIdGewinnSolar, u"GewinnSolar", Art::Zahl, u"4000"},
};
const std::vector<Feld> kWarmwasser = {
    {Satz::Haus, W::kIdDienst, u"WWmitWP", Art::Index, u"1"},
    {Satz::Haus, W::kIdBedarf, u"WWproTag", Art::Zahl, u"200"},
    {Satz::Haus, W::kIdSoll, u"WWSollTemp", Art::Zahl, u"50"},
    {Satz::Haus, W::kIdVolumen, u"WWSpeicherVolumen", Art::Zahl, u"300"},
    {Satz::Haus, W::kIdKalt, u"KaltWTemp", Art::Zahl, u"10"},
    {Satz::Haus, W::kIdTyp, u"WWSpTyp", Art::Index, u"2"},
    {Satz::Haus, W::kIdVerluste, u"WWTVerluste", Art::Zahl, u"5"},
};
const std::vector<Feld> kSonde = {
    {Satz::Quelle, Q1::kIdArt, u"QuellMediumIdx", Art::Index},
    {Satz::Quelle, Q1::kIdAnzahl, u"SoleKreise"},
    {Satz::Quelle, Q1::kIdLaenge, u"WQuelleLänge"},
    {Satz::Quelle, Q1::kIdTiefe[0], u"QTiefe1"},
    {Satz::Quelle, Q1::kIdBoden[0], u"Boden1", Art::Name},
};
const std::vector<Feld> kSole = {
    {Satz::Quelle, Q2::kIdFrostschutz, u"FSMittel", Art::Name},
    {Satz::Quelle, Q2::kIdKonzentration, u"FSMKonz"},
    {Satz::Quelle, Q2::kIdInnen, u"RohrInnen"},
    {Satz::Quelle, Q2::kIdAussen, u"RohrAussen"},
    {Satz::Quelle, Q2::kIdMaterial, u"AbsMaterial", Art::Name},
    {Satz::Quelle, Q2::kIdMatLeit, u"WärmeleitAbs"},
    {Satz::Quelle, Q2::kIdVolStrom, u"VolStrom"},
    {Satz::Quelle, Q2::kIdModus, u"BetrWeiseIdx", Art::Index},
};

const Seite kSeiten[] = {
    {"page-project", Oeffnen::BeispielEnglisch, CKelvoDoc::kProjektSeite, kProjekt},
    {"page-project-de", Oeffnen::NeuDeutsch, CKelvoDoc::kProjektSeite, kProjekt},
    {"page-house", Oeffnen::BeispielEnglisch, CKelvoDoc::kHausSeite, kHaus},
    {"page-house-de", Oeffnen::NeuDeutsch, CKelvoDoc::kHausSeite, kHaus},
    {"page-hot-water", Oeffnen::BeispielEnglisch, CKelvoDoc::kWWSeite, kWarmwasser},
    {"page-hot-water-de", Oeffnen::NeuDeutsch, CKelvoDoc::kWWSeite, kWarmwasser},
    {"page-source-probe", Oeffnen::BeispielEnglisch, CKelvoDoc::kWQ1Seite, kSonde},
    {"page-source-de", Oeffnen::BeispielDeutsch, CKelvoDoc::kWQ1Seite, kSonde},
    {"page-source-absorber", Oeffnen::BeispielEnglisch, CKelvoDoc::kWQ2Seite, kSole},
};

class SeitenBilderTest : public BilderFixture, public testing::WithParamInterface<Seite> {
  protected:
    void Oeffne(Oeffnen wie) {
        switch (wie) {
            case Oeffnen::BeispielEnglisch:
                Beispiel(u"ground probe monovalent");
                break;
            case Oeffnen::BeispielDeutsch:
                Starte(true);
                dokument = app->OpenDocumentFile(Projekt(u"ground probe monovalent"));
                break;
            case Oeffnen::NeuDeutsch:
                NeuesProjekt(QStringLiteral("Meier"), true);
                break;
        }
    }
};

TEST_P(SeitenBilderTest, ZeigtDenSatzUndHatPlatz) {
    const Seite& s = GetParam();
    Oeffne(s.oeffnen);
    ASSERT_NE(dokument, nullptr);
    QWidget& seite = Zeige<QWidget>(s.kind);
    Bild(Sheet(), s.bild);
    PruefeFelder(seite, s.felder);
}

INSTANTIATE_TEST_SUITE_P(
    Seiten, SeitenBilderTest, testing::ValuesIn(kSeiten),
    [](const testing::TestParamInfo<Seite>& i) {
        return QString::fromLatin1(i.param.bild).replace(u'-', u'_').toStdString();
    });

}  // namespace
