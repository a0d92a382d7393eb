// Every stored number of a project at the ends of its field's rule, and at 0 where the rule
// takes it on both sides: a value a planner may type, and so one every calculation it feeds
// takes or refuses in the planner's words. The sample's records copied into the user
// database hold one such value at a time per record; the program started on that file opens
// the project through File > Open, shows every page of its data sheet (each computes what it
// shows from its record), and runs the project's judges through their commands: Yearly
// results, Test design on the first source's page and the VDI 4650 calculator. No box names a
// place of the program or a bare word of the error layer, none of them shows more than five
// boxes, and "Evaluation aborted" stands only beside the limit the year stopped at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/value/DatenId.h"
#include "core/value/FeldRegeln.h"
#include "platform/format/Format.h"
#include "platform/text/Text.h"
#include "tests/app/ui/doc/FensterOderBox.h"
#include "tests/app/ui/doc/JederReiter.h"
#include "tests/support/RecordedBoxes.h"

namespace {

using namespace auslegungtest;

enum class TEnde { Kleinster, Null, Groesster };

// The limits the year stops at, as the evaluation names them.
std::vector<std::u16string> Grenzen() {
    std::vector<std::u16string> texte;
    for (const SQuellGrenze& g :
         {quellgrenze::kErdreich, quellgrenze::kSole, quellgrenze::kWasser, quellgrenze::kGefrierpunkt})
        texte.push_back(g.Text());
    return texte;
}

constexpr std::size_t kHoechstensBoxen = 5;

// A value no field takes: its page derives it from what is typed (a source's laying
// distance from its kind, area and length).
bool AbgeleitetVonSeite(TKelvoDatenID id) { return id == ID_WQuelleAbstand; }

class GrenzwerteRechnungNutzerTest : public AuslegungNutzerTest, public testing::WithParamInterface<TEnde> {
  protected:
    // The stored numbers of `verbraucher` with a rule that is a range (no choice, no switch).
    static void Sammle(IDatenConsumer& verbraucher, std::vector<TKelvoDatenID>& werte) {
        CWordArray ids;
        verbraucher.GetDatenIDs(ids);
        for (uint16_t id : ids) {
            const vrmcore::DatenIdEntry* eintrag = vrmcore::FindDatenId(id);
            const SFeldRegelEintrag* regel = LeseRegelVon(static_cast<TKelvoDatenID>(id));
            if (eintrag && eintrag->stored && eintrag->key && regel && regel->ausserhalb == TAusserhalb::Naechster &&
                !AbgeleitetVonSeite(static_cast<TKelvoDatenID>(id)))
                werte.push_back(static_cast<TKelvoDatenID>(id));
        }
    }
    // The value of the case as the value store writes it; none where the case is another's
    // (0 that is an end of the range, or outside it).
    static std::optional<std::u16string> Wert(TEnde ende, TKelvoDatenID id) {
        const SFeldRegel& regel = *FeldRegelVon(id);
        const vrmcore::DatenIdEntry& eintrag = *vrmcore::FindDatenId(id);
        double zahl = 0;
        switch (ende) {
            case TEnde::Kleinster: zahl = regel.min; break;
            case TEnde::Groesster: zahl = regel.max; break;
            case TEnde::Null:
                if (!(regel.min < 0 && 0 < regel.max)) return std::nullopt;
                break;
        }
        return eintrag.type == vrmcore::kFloat ? platform::format(u"%f", zahl) : FeldText(zahl, {});
    }
    // A judge through its command: its window or its words, no more than five boxes.
    static void Pruefe(const char* judge, const SGezeigt& g) {
        SCOPED_TRACE(judge);
        PruefePlanerWorte(g, Grenzen());
        EXPECT_LE(g.boxen.size(), kHoechstensBoxen) << testing::PrintToString(g.boxen);
    }
};

TEST_P(GrenzwerteRechnungNutzerTest, EveryCalculationTakesOrRefusesInThePlannersWords) {
    const CVRMString projekt = StarteConfMitBeispiel(u"ground probe monovalent");
    {
        AlleBoxen oeffnen;
        dokument = &OeffneUeberMenu(projekt);
    }
    struct SSatz {
        CVRMString name;
        std::vector<TKelvoDatenID> ids;
    };
    std::vector<SSatz> saetze{{projekt, {}},
                              {dokument->Haus().getConsumerName(), {}},
                              {Quelle(), {}},
                              {dokument->GetWPumpe()->getConsumerName(), {}},
                              {dokument->Tarif().getConsumerName(), {}}};
    Sammle(dokument->Projekt(), saetze[0].ids);
    Sammle(dokument->Haus(), saetze[1].ids);
    Sammle(*dokument->GetWQuelle(1), saetze[2].ids);
    Sammle(*dokument->GetWPumpe(), saetze[3].ids);
    Sammle(dokument->Tarif(), saetze[4].ids);
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    const std::string original = testsupport::ReadFileBytes(datei);

    // A round a start: the k-th value of every record.
    std::size_t runden = 0;
    for (const SSatz& satz : saetze) runden = std::max(runden, satz.ids.size());
    for (std::size_t runde = 0; runde < runden; ++runde) {
        std::string wo;
        std::vector<std::array<std::u16string, 3>> eintraege;
        for (const SSatz& satz : saetze) {
            if (runde >= satz.ids.size()) continue;
            const TKelvoDatenID id = satz.ids[runde];
            const std::optional<std::u16string> text = Wert(GetParam(), id);
            if (!text) continue;
            const std::u16string key = vrmcore::FindDatenId(id)->key;
            eintraege.push_back({satz.name, key, *text});
            wo += platform::toUtf8(key + u"=" + *text) + " ";
        }
        if (eintraege.empty()) continue;
        SCOPED_TRACE(wo);
        testsupport::WriteFileBytes(datei, original);
        SetzeInDatei(datei, eintraege);
        // What the opening says of the sample's copy is its own matter.
        PruefeWorte(NeustartUndOeffne(projekt), {});
        const SGezeigt seiten = FuehreAus([&] {
            jederreiter::ZeigeJedenReiter(Befehl(jederreiter::kDatenBearbeiten), *dokument);
        });
        PruefeWorte(seiten.boxen, {});
        EXPECT_LE(seiten.boxen.size(), kHoechstensBoxen) << testing::PrintToString(seiten.boxen);
        Pruefe("Test design", FuehreAus([&] { Druecke(Seite1(), CWQ1Page::kIdTesten); }));
        Druecke(Seite1(), CEingabeSeite::kIdSchliessen);
        Pruefe("Yearly results", FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); }));
        Pruefe("VDI 4650", FuehreAus([&] { Befehl(kBefehlVDI4650)->trigger(); }));
        Beende();
    }
}

std::string Name(const testing::TestParamInfo<TEnde>& info) {
    constexpr const char* kNamen[] = {"Lowest", "Zero", "Highest"};
    return kNamen[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Enden, GrenzwerteRechnungNutzerTest,
                         testing::Values(TEnde::Kleinster, TEnde::Null, TEnde::Groesster), Name);

}  // namespace
