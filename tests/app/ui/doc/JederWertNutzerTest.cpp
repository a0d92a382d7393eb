// Every stored number, choice and on/off value that the records of a project read, written
// into the user database file as an older version, another tool or a hand edit leaves it:
// at the lowest and the highest value of its rule, one step below and one step above, and as
// a text that is no number. The program starts on that file and File > Open opens the
// project; the values inside their rules open without a word, every other one is told with
// its record, key, stored text and the value used instead, in the boxes of the opening (and
// of the start, for the records the program reads then); no box speaks of the program's
// insides, and the file stays byte for byte as it was.
//
// A start takes one value of every record of the project at once, and the next start the
// next values, so that each value shows what it does apart from the others of its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>

#include "core/text/TextIdConstants.h"
#include "core/value/DatenBereich.h"
#include "core/value/DatenId.h"
#include "core/value/FeldRegeln.h"
#include "platform/format/Format.h"
#include "platform/text/Text.h"
#include "tests/app/ui/doc/JederReiter.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"
#include "tests/support/RecordedBoxes.h"

namespace {

enum class TFall { Kleinster, Groesster, Darunter, Darueber, KeineZahl };

// A value of a record, where it stands in the file and what the program is to say of it.
struct SWert {
    CVRMString satz;
    std::u16string key;
    std::u16string text;
    double benutzt = 0;                   // what the program takes
    std::optional<std::u16string> zeile;  // none: it opens without a word
};

std::u16string Sprachtext(unsigned id) {
    return CResManager::getLangText(static_cast<uint16_t>(id));
}

std::u16string Formatiert(unsigned id, std::initializer_list<std::u16string> teile) {
    CVRMString text = Sprachtext(id);
    for (const std::u16string& teil : teile) {
        const auto stelle = text.find(u"%s");
        text.replace(stelle, 2, teil);
    }
    return text;
}

// A number as the value store writes it: a float with six decimals, the others whole.
std::u16string AlsGespeichert(const vrmcore::DatenIdEntry& eintrag, double zahl) {
    return eintrag.type == vrmcore::kFloat ? platform::format(u"%f", zahl) : FeldText(zahl, {});
}

// The solar plant's values the opening and its pages read: its own record's, and those the
// solar page asks of it one by one. (Its heating target is the house's flow temperature,
// which the opening gives it.)
constexpr TKelvoDatenID kAnlagenWerte[] = {
    ID_Konfiguration, ID_KFlaeche, ID_KNeigung, ID_KAusrichtung, ID_SolSollTemp, ID_SolTauschVerlust,
    ID_SolTauschVerlustH, ID_SolTauschVerlustE,
    ID_SolStdErtragWawa, ID_SolStdErtragHeiz, ID_SolStdErtragErde, ID_PufferVolumen, ID_PufferUeTemp};
// The plant's collector.
constexpr TKelvoDatenID kKollektorWerte[] = {ID_KollektorTyp, ID_DatenKNeigung, ID_DatenKAusrichtung};

class JederWertNutzerTest : public quellentest::QuellenSeitenFixture,
                            public testing::WithParamInterface<TFall> {
  protected:
    struct SSatz {
        CVRMString name;
        std::vector<TKelvoDatenID> ids;
    };

    // The stored numbers, choices and on/off values that `verbraucher` reads and a rule checks.
    static void Sammle(IDatenConsumer& verbraucher, std::vector<TKelvoDatenID>& werte) {
        CWordArray ids;
        verbraucher.GetDatenIDs(ids);
        for (uint16_t id : ids) {
            const vrmcore::DatenIdEntry* eintrag = vrmcore::FindDatenId(id);
            if (eintrag && eintrag->stored && eintrag->key && FeldRegelVon(static_cast<TKelvoDatenID>(id)))
                werte.push_back(static_cast<TKelvoDatenID>(id));
        }
    }

    // The value of `id` in `satz` for the case, and the line the box holds for it.
    static SWert Wert(TFall fall, const CVRMString& satz, TKelvoDatenID id, bool mitZeile = true) {
        const SFeldRegelEintrag* pruefung = LeseRegelVon(id);
        const SFeldRegel& regel = *FeldRegelVon(id);
        const vrmcore::DatenIdEntry& eintrag = *vrmcore::FindDatenId(id);
        const double schritt = std::pow(10.0, -regel.nachkomma);
        const double vorgabe = eintrag.def.number;
        SWert w{satz, eintrag.key, {}, vorgabe, std::nullopt};
        switch (fall) {
            case TFall::Kleinster:
                w.text = AlsGespeichert(eintrag, w.benutzt = regel.min);
                return w;
            case TFall::Groesster:
                w.text = AlsGespeichert(eintrag, w.benutzt = regel.max);
                return w;
            case TFall::KeineZahl:
                // With a point, as a float is stored: a tariff's blocked hours without one are
                // the older form of its blocking periods.
                w.text = u"1.5x";
                // The house's design temperature reads as its location's, and is named so.
                if (mitZeile)
                    w.zeile = Formatiert(8000, {Sprachtext(textid::kDatenbankDefekt), satz + u": " + w.key + u"=" + w.text,
                                                id == ID_NAT ? Sprachtext(datenbereich::kTextNormAussenTempDesOrts)
                                                             : FeldText(vorgabe, regel)});
                return w;
            case TFall::Darunter:
            case TFall::Darueber: break;
        }
        const double zahl = fall == TFall::Darunter ? regel.min - schritt : regel.max + schritt;
        w.text = AlsGespeichert(eintrag, w.benutzt = zahl);
        // A value an incomplete record may hold is read as stored; its default stands for
        // "not entered".
        if (!pruefung || zahl == vorgabe) return w;
        const double benutzt = w.benutzt = pruefung->ausserhalb == TAusserhalb::Vorgabe ? vorgabe
                                           : fall == TFall::Darunter                    ? regel.min
                                                                                        : regel.max;
        if (mitZeile) w.zeile = Formatiert(7872, {satz, w.key, w.text, FeldText(regel.min, regel), FeldText(regel.max, regel),
                                    FeldText(benutzt, regel)});
        return w;
    }

    // The value lines of the boxes: each box opens with the head of an opening or of a
    // record's read, and ends with the note on saving when it tells a value outside its rule.
    // What the program says of a combination the values make (solar heat fed where the heat
    // pump or the hot water cannot take it) is its own word on the project and passes.
    static std::multiset<std::u16string> Zeilen(const std::vector<std::u16string>& boxen) {
        const std::u16string kopfProjekt = Sprachtext(7870);
        const std::u16string kopfSatz = Sprachtext(7871);
        const std::u16string schluss = Sprachtext(7874);
        // The language table writes a line break as "\\n", a box shows it as "\r\n".
        const auto ohneUmbruch = [](std::u16string text) {
            for (const std::u16string_view umbruch : {u"\\n", u"\r", u"\n"})
                for (auto stelle = text.find(umbruch); stelle != std::u16string::npos; stelle = text.find(umbruch))
                    text.erase(stelle, umbruch.size());
            return text;
        };
        const auto hinweis = [&](const std::u16string& box) {
            return ohneUmbruch(box) == ohneUmbruch(Sprachtext(3262)) || ohneUmbruch(box) == ohneUmbruch(Sprachtext(3264));
        };
        std::multiset<std::u16string> zeilen;
        for (std::u16string box : boxen) {
            if (hinweis(box)) continue;
            const auto kopfEnde = box.find(u'\n');
            const std::u16string kopf = box.substr(0, kopfEnde);
            const bool bekannt = kopf.starts_with(kopfProjekt.substr(0, kopfProjekt.find(u'%'))) ||
                                 kopf.starts_with(kopfSatz.substr(0, kopfSatz.find(u'%')));
            EXPECT_TRUE(bekannt && kopfEnde != std::u16string::npos) << testing::PrintToString(box);
            if (!bekannt || kopfEnde == std::u16string::npos) continue;
            box.erase(0, kopfEnde + 1);
            if (box.ends_with(u"\n\n" + schluss)) box.erase(box.size() - schluss.size() - 2);
            for (size_t start = 0;;) {
                const size_t ende = box.find(u'\n', start);
                zeilen.insert(box.substr(start, ende - start));
                if (ende == std::u16string::npos) break;
                start = ende + 1;
            }
        }
        return zeilen;
    }
};

TEST_P(JederWertNutzerTest, EveryStoredValueOpensItsProjectAsItsRuleSays) {
    // The sample's records copied into the user database; the records its project reads, and
    // their values.
    const CVRMString projekt = StarteConfMitBeispiel(u"ground probe solar");
    dokument = &OeffneUeberMenu(projekt);
    std::vector<SSatz> saetze{{projekt, {}},
                              {dokument->Haus().getConsumerName(), {}},
                              {Quelle(), {}},
                              {dokument->GetWPumpe()->getConsumerName(), {}},
                              {dokument->Tarif().getConsumerName(), {}},
                              {dokument->ProjektText(ID_Solar), {std::begin(kAnlagenWerte), std::end(kAnlagenWerte)}},
                              {ISolar::get(dokument->ProjektText(ID_Solar), ID_SolKollBez).GetStringVal(),
                               {std::begin(kKollektorWerte), std::end(kKollektorWerte)}}};
    Sammle(dokument->Projekt(), saetze[0].ids);
    Sammle(dokument->Haus(), saetze[1].ids);
    Sammle(*dokument->GetWQuelle(1), saetze[2].ids);
    Sammle(*dokument->GetWPumpe(), saetze[3].ids);
    Sammle(dokument->Tarif(), saetze[4].ids);
    std::map<TKelvoDatenID, bool> heizarten;
    for (TKelvoDatenID id : {ID_FussbodenHeiz, ID_RadiatorenHeiz, ID_Wandheizung})
        heizarten[id] = dokument->Haus().GetWert(id).GetBoolVal();
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    const std::string original = testsupport::ReadFileBytes(datei);

    // A round a start: the k-th value of every record, so that what one record's value does
    // to the project shows apart from the others of its record.
    size_t runden = 0;
    for (const SSatz& satz : saetze) runden = std::max(runden, satz.ids.size());
    for (size_t runde = 0; runde < runden; ++runde) {
        std::vector<std::pair<CVRMString, TKelvoDatenID>> werte;
        for (const SSatz& satz : saetze)
            if (runde < satz.ids.size()) werte.emplace_back(satz.name, satz.ids[runde]);
        std::string wo;
        std::vector<std::array<std::u16string, 3>> eintraege;
        for (const auto& [satz, id] : werte) {
            const SWert w = Wert(GetParam(), satz, id, false);
            eintraege.push_back({w.satz, w.key, w.text});
            wo += platform::toUtf8(w.key + u"=" + w.text) + " ";
        }
        SCOPED_TRACE(wo);
        testsupport::WriteFileBytes(datei, original);
        SetzeInDatei(datei, eintraege);
        const std::string vorher = testsupport::ReadFileBytes(datei);
        const std::vector<std::u16string> zeilenVorher = testsupport::ReadDatabaseLines(datei);

        // The options sheet of the "conf" switch is cancelled, as every start of this program.
        uitest::dialogs().expectDialog(u"Program options", [](QDialog& d) {
            uitest::click(*ui::child(&d, ui::kIdCancel), {5, 5});
        });
        std::vector<std::u16string> boxen;
        {
            const testsupport::RecordedBoxes aufgezeichnet;
            Neustart();
            dokument = &OeffneUeberMenu(projekt);
            jederreiter::ZeigeJedenReiter(Befehl(jederreiter::kDatenBearbeiten), *dokument);
            boxen = aufgezeichnet.texts();
        }
        // The texts of the lines are the program's own, in the language it runs in.
        std::multiset<std::u16string> erwartet;
        std::map<TKelvoDatenID, bool> heizt = heizarten;
        for (const auto& [satz, id] : werte) {
            const SWert w = Wert(GetParam(), satz, id);
            if (w.zeile) erwartet.insert(*w.zeile);
            if (satz == saetze[1].name && heizt.contains(id)) heizt[id] = w.benutzt != 0;
        }
        // A house that none of its heating kinds heats any more heats with underfloor heating.
        if (std::ranges::none_of(heizt, [](const auto& art) { return art.second; }))
            erwartet.insert(Formatiert(8062, {saetze[1].name}));
        const std::multiset<std::u16string> gezeigt = Zeilen(boxen);
        std::vector<std::u16string> fehlt, mehr;
        std::ranges::set_difference(erwartet, gezeigt, std::back_inserter(fehlt));
        std::ranges::set_difference(gezeigt, erwartet, std::back_inserter(mehr));
        EXPECT_TRUE(fehlt.empty()) << testing::PrintToString(fehlt);
        EXPECT_TRUE(mehr.empty()) << testing::PrintToString(mehr);
        // Opening, told or not, writes nothing: what the program derives from the values (the
        // tariff shares, the plant's feed temperatures) it takes in memory.
        EXPECT_TRUE(testsupport::ReadFileBytes(datei) == vorher);
        EXPECT_EQ(testsupport::ReadDatabaseLines(datei), zeilenVorher);
        Beende();
    }
}

std::string Name(const testing::TestParamInfo<TFall>& info) {
    constexpr const char* kNamen[] = {"Lowest", "Highest", "BelowTheRule", "AboveTheRule", "NoNumber"};
    return kNamen[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Faelle, JederWertNutzerTest,
                         testing::Values(TFall::Kleinster, TFall::Groesster, TFall::Darunter, TFall::Darueber,
                                         TFall::KeineZahl),
                         Name);

}  // namespace
