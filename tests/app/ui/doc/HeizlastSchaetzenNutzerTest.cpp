// "<- Calculate" on Building data finds the heat load at which the house needs the yearly
// heat consumption typed beside it. Where it finds none (nothing typed, or no month of the
// place is colder than the heating limit) it says so, naming the consumption field, and the
// heat load the planner had stays on the page and in the user database file.
#include <gtest/gtest.h>

#include "tests/app/ui/FeldTabelle.h"
#include "tests/app/ui/doc/AuslegungAnJedemOrt.h"

namespace {

using namespace auslegungort;

using HeizlastSchaetzen = AuslegungAnJedemOrt;

constexpr unsigned kOhneJahresBedarf = 8700;    // "... yearly heat consumption [kWh/year] ... which is 0 ..."
constexpr unsigned kKeineLastZumBedarf = 8701;  // "No heat load gives this house ... %s kWh/year ..."
constexpr unsigned kKeinHeizmonat = CHaus2::kKeinHeizmonat;

TEST_F(HeizlastSchaetzen, OhneErgebnisBleibtDieHeizlast) {
    const SOrt sevilla{QStringLiteral("Sevilla (E) (bib)"), QStringLiteral("Spain"), QStringLiteral("E")};
    Starte();
    ASSERT_NO_FATAL_FAILURE(ZeigeLand(sevilla));
    NeuUeberMenu(QStringLiteral("Schaetzung"));
    dokument = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(dokument, nullptr);
    const CVRMString haus = dokument->ProjektText(ID_Haus);
    const std::u16string lastKey = CVRMwerteListe::getKey(ID_NormwaermeBedarf);
    CHausPage* seite = &Zeige<CHausPage>(CKelvoDoc::kHausSeite);
    ASSERT_NO_FATAL_FAILURE(WaehleOrt(*seite, sevilla));
    Tippe(*seite, CHausPage::kIdHeizlast, QStringLiteral("9"));
    Druecke(*seite, CEingabeSeite::kIdSpeichern);
    ASSERT_EQ(feldtabelle::Zahl(Eintrag(haus, lastKey)), 9.0);
    const auto text = [](unsigned id, auto... werte) {
        CVRMString t;
        t.Format(id, werte...);
        return std::u16string(t);
    };

    // Each row: what the planner types before "<- Calculate", and the boxes it answers with:
    // one a click, the reason and the load that stays together.
    // Sevilla's coldest month is January at 10.7 °C: with a heating limit of 10 °C no month
    // is colder, and no heat load gives the house any heat for heating.
    const struct {
        const char* fall;
        QString verbrauch;  // kWh/year
        QString grenze;     // °C heating limit; empty: as the page has it
        std::vector<std::u16string> boxen;
    } faelle[] = {
        {"nothing typed (the field's 0)", QStringLiteral("0"), {}, {text(kOhneJahresBedarf, CVRMString(u"9"))}},
        {"no heating month", QStringLiteral("15000"), QStringLiteral("10"),
         {text(kKeinHeizmonat) + u"\n" + text(kKeineLastZumBedarf, CVRMString(u"15000"), CVRMString(u"9"))}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        seite = &Zeige<CHausPage>(CKelvoDoc::kHausSeite);
        const std::size_t vorher = BoxTexte().size();
        if (!f.grenze.isEmpty()) Tippe(*seite, CHausPage::kIdGrenzTemp, f.grenze);
        Tippe(*seite, CHausPage::kIdJahresBedarf, f.verbrauch);
        for (std::size_t i = 0; i < f.boxen.size(); ++i) uitest::dialogs().expectMessageBox(OK);
        Druecke(*seite, CHausPage::kIdSchaetzen);
        std::vector<std::u16string> boxen = BoxTexte();
        boxen.erase(boxen.begin(), boxen.begin() + static_cast<std::ptrdiff_t>(vorher));
        EXPECT_EQ(boxen, f.boxen);
        EXPECT_EQ(Text(*seite, CHausPage::kIdHeizlast), QStringLiteral("9"));  // as typed
        EXPECT_EQ(feldtabelle::Zahl(Eintrag(haus, lastKey)), 9.0);
    }

    // Save without a heating month refuses in one box, the reason alone, and writes nothing.
    {
        const std::size_t vorher = BoxTexte().size();
        uitest::dialogs().expectMessageBox(OK);
        Druecke(*seite, CEingabeSeite::kIdSpeichern);
        std::vector<std::u16string> boxen = BoxTexte();
        boxen.erase(boxen.begin(), boxen.begin() + static_cast<std::ptrdiff_t>(vorher));
        EXPECT_EQ(boxen, std::vector<std::u16string>{text(kKeinHeizmonat)});
        EXPECT_EQ(feldtabelle::Zahl(Eintrag(haus, lastKey)), 9.0);
    }

    // With heating months again, the consumption typed gives a load, and Save stores it as
    // shown.
    Tippe(*seite, CHausPage::kIdGrenzTemp, QStringLiteral("15"));
    Tippe(*seite, CHausPage::kIdJahresBedarf, QStringLiteral("15000"));
    const std::size_t vorher = BoxTexte().size();
    Druecke(*seite, CHausPage::kIdSchaetzen);
    EXPECT_EQ(BoxTexte().size(), vorher);
    const double last = Text(*seite, CHausPage::kIdHeizlast).toDouble();
    EXPECT_GT(last, 0.0);
    EXPECT_NE(last, 9.0);
    Druecke(*seite, CEingabeSeite::kIdSpeichern);
    EXPECT_EQ(feldtabelle::Zahl(Eintrag(haus, lastKey)), last);
}

}  // namespace
