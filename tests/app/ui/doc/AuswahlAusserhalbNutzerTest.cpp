// A choice, a kind, an on/off value or a count that an editor or a damaged disk left outside
// its list in the user database file: a heat-source kind of 99 or -1, a hot-water tank type
// or hot-water mode of 99, a collector's ground class of 99, a heat pump's source medium of
// 99, an on/off value of 2, no heat pump at all; and a solar plant's feed losses beyond
// their range. The program starts on that file, File > Open opens the project, every tab of
// its data sheet, the year's results and Master data > Heat pumps and Tariffs show: one box
// tells the record, key, stored text and the value the program uses; no box speaks of the
// program's insides, and the file stays byte for byte as it was.
#include <gtest/gtest.h>

#include <QTabBar>

#include "app/doc/ErgebnisBefehle.h"
#include "core/value/DatenId.h"
#include "core/value/FeldRegeln.h"
#include "model/source/QuellGrenzen.h"
#include "pages/TarifPage.h"
#include "pages/WP2Page.h"
#include "platform/text/Text.h"
#include "tests/app/ui/doc/FensterOderBox.h"
#include "tests/app/ui/doc/JederReiter.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"
#include "tests/support/RecordedBoxes.h"

namespace {

// A year may stop at a limit of its source (a collector laid at the probes' spacing cools
// the brine below its limit), said beside "Evaluation aborted".
std::vector<std::u16string> QuellGrenzen() {
    std::vector<std::u16string> texte;
    for (const SQuellGrenze& g : {quellgrenze::kErdreich, quellgrenze::kSole, quellgrenze::kWasser, quellgrenze::kGefrierpunkt})
        texte.push_back(g.Text());
    return texte;
}

enum class TSatz { Projekt, Haus, Quelle, WPumpe, Anlage, Tarif };

struct SFall {
    const char* name;
    TSatz satz;
    TKelvoDatenID id;
    const char16_t* text;      // as the file holds it
    const char16_t* benutzt;   // what the box says the program uses
    // Another value of the same record laid beside it, inside its rule: the kind the value
    // belongs to.
    std::optional<std::pair<TKelvoDatenID, const char16_t*>> dazu = std::nullopt;
};

class AuswahlAusserhalbNutzerTest : public quellentest::QuellenSeitenFixture,
                                    public testing::WithParamInterface<bool> {
  protected:
    static std::u16string Key(TKelvoDatenID id) { return vrmcore::FindDatenId(id)->key; }

    // The line the opening's box holds for the value, in the language the program runs in.
    static std::u16string Zeile(const CVRMString& satz, const SFall& f) {
        const SFeldRegel& regel = *FeldRegelVon(f.id);
        CVRMString zeile;
        zeile.Format(7872, satz, Key(f.id), std::u16string(f.text), FeldText(regel.min, regel),
                     FeldText(regel.max, regel), std::u16string(f.benutzt));
        return zeile;
    }

    // The file as `original` was, with `eintraege` set; its bytes then.
    static std::string Setze(const std::filesystem::path& datei, const std::string& original,
                             const std::vector<std::array<std::u16string, 3>>& eintraege) {
        testsupport::WriteFileBytes(datei, original);
        SetzeInDatei(datei, eintraege);
        return testsupport::ReadFileBytes(datei);
    }
    // The next start; the options sheet of the "conf" switch is cancelled, as at every start
    // of this program.
    void NeustartConf(bool deutsch) {
        uitest::dialogs().expectDialog(deutsch ? u"" : u"Program options", [](QDialog& d) {
            uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5});
        });
        Neustart();
    }

    // Master data > Tariffs with `tarif` chosen in the page's list.
    void ZeigeTarif(const CVRMString& tarif) {
        constexpr int kTarife = 32835;
        Befehl(kTarife)->trigger();
        uitest::processEvents();
        auto* seite = dynamic_cast<CTarifPage*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kTarif));
        ASSERT_NE(seite, nullptr);
        const int index = Box(*seite, CTarifPage::kIdAuswahl).findText(QString::fromStdU16String(tarif));
        ASSERT_GE(index, 0);
        WaehleIndex(*seite, CTarifPage::kIdAuswahl, index);
        EXPECT_EQ(seite->TarifName(), tarif);
    }

    // Master data > Heat pumps with `wp` chosen in the page's list, then both of its tabs.
    void ZeigeWPumpe(const CVRMString& wp) {
        constexpr int kWPumpen = 32834;
        Befehl(kWPumpen)->trigger();
        uitest::processEvents();
        CKVSDatenSheet& sheet = app->GetStammdatenSheet();
        auto* seite = dynamic_cast<CWP2Page*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kWP2));
        ASSERT_NE(seite, nullptr);
        sheet.setActivePage(sheet.indexOf(seite));
        uitest::processEvents();
        QComboBox& liste = Box(*seite, CWPSeite::kIdListe);
        const int index = liste.findText(QString::fromStdU16String(wp));
        ASSERT_GE(index, 0);
        WaehleIndex(*seite, CWPSeite::kIdListe, index);
        EXPECT_EQ(seite->Geladen(), wp);
        auto* reiter = sheet.findChild<QTabBar*>();
        ASSERT_NE(reiter, nullptr);
        for (int i = 0; i < reiter->count(); ++i) {
            uitest::click(*reiter, reiter->tabRect(i).center());
            uitest::processEvents();
        }
    }
};

TEST_P(AuswahlAusserhalbNutzerTest, AChoiceOutsideItsListOpensAtItsDefaultWithOneBox) {
    // Defaults, as the records' table gives them: the source a probe (0), the tank type both
    // layering and mixing (2), hot water by the heat pump (1), the collector's ground moist
    // (1), the heat pump's medium brine (0), underfloor heating ticked (1); the least count
    // of heat pumps is one.
    const SFall faelle[] = {
        {"heat source kind 99", TSatz::Quelle, ID_QuellMediumIdx, u"99", u"0"},
        {"heat source kind -1", TSatz::Quelle, ID_QuellMediumIdx, u"-1", u"0"},
        {"tank type 99", TSatz::Haus, ID_WWSpTyp, u"99", u"2"},
        {"hot water mode 99", TSatz::Haus, ID_WWmitWP, u"99", u"1"},
        {"underfloor heating 2", TSatz::Haus, ID_FussbodenHeiz, u"2", u"1"},
        {"collector ground class 99", TSatz::Quelle, ID_AbsLageBodenIdx, u"99", u"1", {{ID_QuellMediumIdx, u"1"}}},
        {"heat pump medium 99", TSatz::WPumpe, ID_MedienTyp, u"99", u"0"},
        {"no heat pump", TSatz::Projekt, ID_AnzahlWP, u"0", u"1"},
        // The solar plant's losses of its feeds into hot water and heating (0 to 50 K), which
        // only the feed-in read before.
        {"solar feed loss into hot water 999", TSatz::Anlage, ID_SolTauschVerlust, u"999", u"50"},
        {"solar feed loss into heating -5", TSatz::Anlage, ID_SolTauschVerlustH, u"-5", u"0"},
    };
    const bool deutsch = GetParam();
    const CVRMString projekt = StarteConfMitBeispiel(u"ground probe solar", deutsch);
    dokument = &OeffneUeberMenu(projekt);
    const std::map<TSatz, CVRMString> namen{{TSatz::Projekt, projekt},
                                            {TSatz::Haus, dokument->Haus().getConsumerName()},
                                            {TSatz::Quelle, Quelle()},
                                            {TSatz::WPumpe, dokument->GetWPumpe()->getConsumerName()},
                                            {TSatz::Anlage, dokument->ProjektText(ID_Solar)}};
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    const std::string original = testsupport::ReadFileBytes(datei);

    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const CVRMString& satz = namen.at(f.satz);
        std::vector<std::array<std::u16string, 3>> eintraege{{satz, Key(f.id), f.text}};
        if (f.dazu) eintraege.push_back({satz, Key(f.dazu->first), f.dazu->second});
        const std::string vorher = Setze(datei, original, eintraege);
        std::vector<std::u16string> boxen;
        {
            const testsupport::RecordedBoxes aufgezeichnet;
            NeustartConf(deutsch);
            dokument = &OeffneUeberMenu(projekt);
            ASSERT_NE(app->GetAktivesKelvoDoc(true), nullptr);
            jederreiter::ZeigeJedenReiter(Befehl(jederreiter::kDatenBearbeiten), *dokument);
            boxen = aufgezeichnet.texts();
            ASSERT_EQ(boxen.size(), 1u) << testing::PrintToString(boxen);
            EXPECT_NE(boxen[0].find(Zeile(satz, f)), std::u16string::npos) << testing::PrintToString(boxen);
            if (f.satz == TSatz::WPumpe) ZeigeWPumpe(satz);
            const auto jahr = auslegungtest::FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
            auslegungtest::PruefeWorte(jahr.boxen, QuellGrenzen());
            boxen = aufgezeichnet.texts();
        }
        EXPECT_EQ(boxen.size(), 1u) << testing::PrintToString(boxen);
        auslegungtest::PruefeWorte(boxen, QuellGrenzen());
        EXPECT_TRUE(testsupport::ReadFileBytes(datei) == vorher) << "the opening writes nothing";
        Beende();
    }
}

// A heat pump and a tariff with choices and on/off values outside their lists, each met
// first in master data, no project open: the record's read tells its values in one box with
// their defaults, and its pages show it.
TEST_P(AuswahlAusserhalbNutzerTest, ARecordWithChoicesOutsideTheirListsOpensInMasterDataWithOneBox) {
    struct Fall {
        const char* name;
        TSatz satz;
        std::vector<std::pair<TKelvoDatenID, const char16_t*>> werte;
    };
    const Fall faelle[] = {
        {"heat pump", TSatz::WPumpe, {{ID_MedienTyp, u"99"}, {ID_AVE, u"2"}}},
        {"tariff", TSatz::Tarif, {{ID_Tarif1, u"2"}, {ID_SZWoEnde, u"-1"}}},
    };
    const bool deutsch = GetParam();
    const CVRMString projekt = StarteConfMitBeispiel(u"ground probe solar", deutsch);
    dokument = &OeffneUeberMenu(projekt);
    const std::map<TSatz, CVRMString> namen{{TSatz::WPumpe, dokument->GetWPumpe()->getConsumerName()},
                                            {TSatz::Tarif, dokument->Tarif().getConsumerName()}};
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    const std::string original = testsupport::ReadFileBytes(datei);

    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const CVRMString& satz = namen.at(f.satz);
        std::vector<std::array<std::u16string, 3>> eintraege;
        for (const auto& [id, text] : f.werte) eintraege.push_back({satz, Key(id), text});
        const std::string vorher = Setze(datei, original, eintraege);
        std::vector<std::u16string> boxen;
        {
            const testsupport::RecordedBoxes aufgezeichnet;
            NeustartConf(deutsch);
            if (f.satz == TSatz::WPumpe) {
                ZeigeWPumpe(satz);
                ZeigeWPumpe(satz);
            } else {
                ZeigeTarif(satz);
            }
            boxen = aufgezeichnet.texts();
        }
        ASSERT_EQ(boxen.size(), 1u) << testing::PrintToString(boxen);
        for (const auto& [id, text] : f.werte) {
            const std::u16string vorgabe = FeldText(vrmcore::FindDatenId(id)->def.number, *FeldRegelVon(id));
            EXPECT_NE(boxen[0].find(Zeile(satz, {"", f.satz, id, text, vorgabe.c_str()})), std::u16string::npos)
                << platform::toUtf8(Key(id));
        }
        auslegungtest::PruefeWorte(boxen, QuellGrenzen());
        EXPECT_TRUE(testsupport::ReadFileBytes(datei) == vorher) << "the read writes nothing";
        Beende();
    }
}

// Every kind of heat source the list holds, stored in the file for the probe of a brine heat
// pump: the project opens without a word on every tab; Yearly results, the VDI 4650
// calculator and Test design on the source's page judge it in the planner's words. Earth-air
// tubes, which only a stored record holds and nothing here evaluates, are named as such by
// the year and the test; the air and water kinds do not suit a brine heat pump.
TEST_F(AuswahlAusserhalbNutzerTest, EveryHeatSourceKindIsJudgedInThePlannersWords) {
    const CVRMString projekt = StarteConfMitBeispiel(u"ground probe solar");
    dokument = &OeffneUeberMenu(projekt);
    const CVRMString quelle = Quelle();
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    const std::string original = testsupport::ReadFileBytes(datei);
    // The box the year and the test both show, by its text id: none, heat pump and source
    // do not suit each other, earth-air tubes.
    constexpr unsigned kNichtKompatibel = 3126, kErdRohre = 8066;
    struct Fall {
        const char16_t* art;
        unsigned jahrUndTest;
    };
    const Fall faelle[] = {
        {u"0", 0}, {u"1", 0}, {u"2", kNichtKompatibel}, {u"3", kNichtKompatibel},
        {u"4", kErdRohre}, {u"5", 0}, {u"6", kNichtKompatibel},
    };
    // The language table writes a line break as "\\n", a box shows it as "\r\n".
    const auto ohneUmbruch = [](std::u16string text) {
        std::erase(text, u'\r');
        for (auto stelle = text.find(u"\\n"); stelle != std::u16string::npos; stelle = text.find(u"\\n"))
            text.replace(stelle, 2, u"\n");
        return text;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(platform::toUtf8(f.art));
        Setze(datei, original, {{quelle, Key(ID_QuellMediumIdx), f.art}});
        {
            // A kind of the list opens without a word on every tab.
            const testsupport::RecordedBoxes aufgezeichnet;
            NeustartConf(false);
            dokument = &OeffneUeberMenu(projekt);
            jederreiter::ZeigeJedenReiter(Befehl(jederreiter::kDatenBearbeiten), *dokument);
            EXPECT_EQ(aufgezeichnet.texts(), std::vector<std::u16string>{});
        }
        const auto jahr = auslegungtest::FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); });
        const auto vdi = auslegungtest::FuehreAus([&] { Befehl(kBefehlVDI4650)->trigger(); });
        const auto test = auslegungtest::FuehreAus([&] { Druecke(Seite1(), CWQ1Page::kIdTesten); });
        for (const auto* gezeigt : {&jahr, &vdi, &test}) auslegungtest::PruefeWorte(gezeigt->boxen, QuellGrenzen());
        if (f.jahrUndTest != 0) {
            CVRMString text;
            text.Format(f.jahrUndTest, quelle);
            const std::vector<std::u16string> erwartet{ohneUmbruch(text)};
            std::vector<std::u16string> jahrBoxen, testBoxen;
            for (const auto& b : jahr.boxen) jahrBoxen.push_back(ohneUmbruch(b));
            for (const auto& b : test.boxen) testBoxen.push_back(ohneUmbruch(b));
            EXPECT_EQ(jahrBoxen, erwartet);
            EXPECT_EQ(testBoxen, erwartet);
        }
        Beende();
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, AuswahlAusserhalbNutzerTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Deutsch" : "Englisch");
                         });

}  // namespace
