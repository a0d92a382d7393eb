// What the VDI 4650 calculator tells the planner besides its window: a house without heat
// load is told as such (not as a special heating system), and the design temperature it
// rates with, one of its table's, is named where it is not the building's, as every other
// value the calculator changes is.
#include "tests/app/ui/FeldTabelle.h"
#include "tests/app/ui/doc/AuslegungGeaendert.h"

namespace {

using namespace auslegunggeaendert;

constexpr unsigned kOhneHeizlast = 8702;      // "The house has no heat load (page Building data): ..."
constexpr unsigned kNormTempTabelle = 8703;   // "The guideline's table has ... only.\nThe calculation is done with %i °C."
constexpr unsigned kAusNormTemp = 8704;       // "the design outdoor temperature of the building (...)"
constexpr unsigned kSonderanlage = 5682;      // "Special customized heating systems ..."
constexpr unsigned kJazNurWarmwasser = 7824;  // "Annual COP (hot water only)"

// A probe designed monoenergetic (parallel) for the family house at each place; the
// calculator opens, and where the building's design temperature (rounded to a whole degree
// as the guideline rounds it) is none of its table's -16, -14, -12 and -10 °C, a note names
// the one it takes and the building's:
//   Arkhangelsk -33.8 °C: -34, at or below -15, is rated as -16;
//   Hof -18 °C: at or below -15, -16;
//   Sevilla +1.3 °C: +1, at or above -10, is rated as -10;
//   Berlin -14 °C: in the table, no note.
TEST_F(AuslegungGeaendert, VDI4650NenntDieNormaussentemperaturDieEsNimmt) {
    const struct {
        const char* ort;
        double nat;   // °C, the building's, as the calculator's note names it
        int tabelle;  // °C it rates with; 0: the building's own, no note
    } faelle[] = {
        {"Arkhangelsk", -33.8, -16},
        {"95 Hof", -18.0, -16},
        {"Sevilla", 1.3, -10},
        {"10 Berlin", -14.0, 0},
    };
    Starte();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ort);
        const SOrt ort = Ort(QString::fromUtf8(f.ort));
        ASSERT_NO_FATAL_FAILURE(ZeigeLand(ort));
        NeuUeberMenu(QString::fromUtf8(f.ort).section(u' ', -1));
        dokument = app->GetAktivesKelvoDoc(true);
        ASSERT_NE(dokument, nullptr);
        ASSERT_TRUE(Entwirf(ort, {quellart::kSonde, kMonoParallel, kMittlereLast}, true).fertig);
        const SGezeigt vdi = Fuehre(kBefehlVDI4650);
        EXPECT_EQ(vdi.fenster, std::vector<std::u16string>{kVDITitel});
        PruefePlanerWorte(vdi, {});
        // The note's first sentence, as the language module has it; line ends as the box shows
        // them, without the carriage returns.
        CVRMString satz;
        satz.Format(kNormTempTabelle, 0);
        satz = satz.substr(0, satz.find_first_of(u"\r\n"));
        std::vector<std::u16string> notizen;
        EXPECT_LE(vdi.boxen.size(), 1u) << "the calculator's notes in one box";
        for (std::u16string box : Absaetze(vdi.boxen)) {
            std::erase(box, u'\r');
            if (box.starts_with(satz)) notizen.push_back(box);
        }
        if (f.tabelle == 0) {
            EXPECT_TRUE(notizen.empty()) << Utf8(notizen.front());
            continue;
        }
        CVRMString tabelle, woher, genommen;
        tabelle.Format(kNormTempTabelle, f.tabelle);
        woher.LoadStringW(kAusNormTemp);
        genommen.Format(kGenommen, f.nat, woher);
        std::u16string erwartet = tabelle + u"\n" + genommen;
        std::erase(erwartet, u'\r');
        EXPECT_EQ(notizen, std::vector<std::u16string>{erwartet});
    }
}

// Berlin, 9 kW, probe, monoenergetic (parallel); the heat load then typed 0 on Building data
// and saved. Yearly results show the heat pump's hot water only, and the calculator says
// that the house has no heat load, in one box, instead of calling it a special system.
TEST_F(AuslegungGeaendert, VDI4650SagtDassDasHausKeineHeizlastHat) {
    const SOrt berlin = Ort(QStringLiteral("10 Berlin"));
    ASSERT_NO_FATAL_FAILURE(StarteFuer(berlin));
    ASSERT_TRUE(Entwirf(berlin, {quellart::kSonde, kMonoParallel, kMittlereLast}, true).fertig);
    {
        AlleBoxen boxen;
        CHausPage& haus = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
        Tippe(haus, CHausPage::kIdHeizlast, QStringLiteral("0"));
        Verlasse(haus, CHausPage::kIdHeizlast);
        Druecke(haus, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(haus.m_modified, 0);
        Druecke(haus, CEingabeSeite::kIdSchliessen);
    }
    EXPECT_EQ(feldtabelle::Zahl(Eintrag(dokument->ProjektText(ID_Haus), CVRMwerteListe::getKey(ID_NormwaermeBedarf))),
              0.0);

    std::u16string jazLabel;
    const SGezeigt jahr = FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); },
                                    [&](QDialog& d) { jazLabel = ui::childText(&d, CAuswertDlgLogik::kIdLabelJaz); });
    EXPECT_EQ(jahr.fenster.size(), 1u);
    EXPECT_EQ(jazLabel, Sprachtext(kJazNurWarmwasser));
    SchliesseDatenblatt();

    const SGezeigt vdi = Fuehre(kBefehlVDI4650);
    EXPECT_TRUE(vdi.fenster.empty());
    EXPECT_EQ(vdi.boxen, std::vector<std::u16string>{Sprachtext(kOhneHeizlast)});
    for (const std::u16string& box : vdi.boxen) EXPECT_FALSE(BeginntMit(box, kSonderanlage));
}

}  // namespace
