// Stored values that hold nothing or nothing the program can compute with, as a hand edit, a
// tool or a damaged disk leave them in the user database file: a number whose key holds no
// text, and the design temperature of the user's own climate location no number, empty,
// beyond any float, or gone. Each written into the file of the ground-probe sample, the
// program started on it in English and in German, the project opened through File > Open
// with every page, the Annual evaluation and Test design: one box at the opening names the
// record, the key, the stored text and the value used; that value lies within its field's
// rule, the pages show it and the year computes with it, and the file keeps its text until
// the user saves.
#include <gtest/gtest.h>

#include <functional>

#include "app/doc/ErgebnisBefehle.h"
#include "core/text/TextIdConstants.h"
#include "core/value/DatenBereich.h"
#include "core/value/FeldRegeln.h"
#include "core/value/FeldRegelnDialoge.h"
#include "pages/HausPage.h"
#include "tests/app/ui/doc/FensterOderBox.h"
#include "tests/app/ui/doc/JahresAuswertung.h"
#include "tests/app/ui/doc/JederReiter.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char16_t* kOrt = u"Mein Ort (X)";
constexpr const char16_t* kKlimadaten = u"Klimadaten";

std::u16string Sprachtext(unsigned id) { return CResManager::getLangText(static_cast<uint16_t>(id)); }

std::u16string Formatiert(unsigned id, std::initializer_list<std::u16string> teile) {
    std::u16string text = Sprachtext(id);
    for (const std::u16string& teil : teile) text.replace(text.find(u"%s"), 2, teil);
    return text;
}

// The line of a stored text that is no number: record and key, the text, the value used.
std::u16string KeineZahl(const std::u16string& satz, const std::u16string& key, const std::u16string& text,
                         double benutzt, const SFeldRegel& regel) {
    return Formatiert(8000, {Sprachtext(textid::kDatenbankDefekt), satz + u": " + key + u"=" + text,
                             FeldText(benutzt, regel)});
}

// The design temperature a location reads as when its record holds none its field takes.
constexpr double kOrtsNAT = -12.0;

class LeererWertNutzerTest : public quellentest::QuellenSeitenFixture, public testing::WithParamInterface<bool> {
  protected:
    // Lines laid into a section of the file, the section made where it is missing.
    static void InAbschnitt(std::vector<std::u16string>& zeilen, const std::u16string& kopf,
                            const std::vector<std::u16string>& neu) {
        auto stelle = std::find(zeilen.begin(), zeilen.end(), kopf);
        if (stelle == zeilen.end()) {
            zeilen.push_back(kopf);
            stelle = zeilen.end() - 1;
        }
        zeilen.insert(stelle + 1, neu.begin(), neu.end());
    }
    // `key` of `satz` set to `text` as written, an empty text included.
    static void Setze(std::vector<std::u16string>& zeilen, const std::u16string& satz, const std::u16string& key,
                      const std::u16string& text) {
        const auto klein = [](const std::u16string& s) { return QString::fromStdU16String(s).toLower().toStdU16String(); };
        auto kopf = std::find_if(zeilen.begin(), zeilen.end(), [&](const auto& z) { return klein(z) == klein(u"[" + satz + u"]"); });
        ASSERT_NE(kopf, zeilen.end());
        for (auto z = kopf + 1; z != zeilen.end() && !z->starts_with(u"["); ++z)
            if (klein(*z).starts_with(klein(key) + u"=")) {
                *z = klein(key) + u"=" + text;
                return;
            }
        zeilen.insert(kopf + 1, klein(key) + u"=" + text);
    }
};

TEST_P(LeererWertNutzerTest, AValueThatHoldsNothingIsToldOnceAndUsedWithinItsRule) {
    const bool deutsch = GetParam();
    const CVRMString projekt = StarteConfMitBeispiel(u"ground probe solar", deutsch);
    dokument = &OeffneUeberMenu(projekt);
    const std::u16string haus = dokument->Haus().getConsumerName();
    const std::u16string quelle = Quelle();
    const fs::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    umgebung.argumente.clear();  // the next starts without the options sheet
    const std::vector<std::u16string> original = testsupport::ReadDatabaseLines(datei);

    struct Fall {
        const char* name;
        std::u16string satz, key, text;  // as the file holds it
        std::optional<std::u16string> ortsNAT;  // the location's design temperature; none: no line
        std::function<std::u16string()> zeile;  // the line of the opening's box, in the language run
        std::function<void(CKelvoDoc&)> pruefe;  // what the program then computes with
    };
    const auto zahl = [](const CVRMVariant& w) -> double {
        return w.GetVRMType() == vrmUInt ? w.GetUIntVal() : w.GetFloatVal();
    };
    const auto hausWert = [&](TKelvoDatenID id, double wert) {
        return [=](CKelvoDoc& d) { EXPECT_EQ(zahl(d.Haus().GetWert(id)), wert); };
    };
    const auto quellWert = [&](TKelvoDatenID id, double wert) {
        return [=](CKelvoDoc& d) { EXPECT_EQ(zahl(d.GetWQuelle(1)->GetWert(id)), wert); };
    };
    const auto leer = [](const std::u16string& satz, TKelvoDatenID id) {
        return [satz, id] {
            const vrmcore::DatenIdEntry& e = *vrmcore::FindDatenId(id);
            return KeineZahl(satz, e.key, u"", e.def.number, FeldRegel(id));
        };
    };
    // The house takes the location's design temperature: stored above 999 it reads "from
    // the location".
    const auto ortsNAT = [](const std::u16string& text, bool zahl) {
        return [text, zahl] {
            const std::u16string key = std::u16string(kOrt) + u"NAT";
            const SFeldRegel& regel = feldregel::kKlimaNormAussenTemp;
            if (!zahl) return KeineZahl(kKlimadaten, key, text, kOrtsNAT, regel);
            return Formatiert(7872, {kKlimadaten, key, text, FeldText(regel.min, regel), FeldText(regel.max, regel),
                                     FeldText(kOrtsNAT, regel)});
        };
    };
    // The house's own design temperature no number: it takes its location's (-8 °C here), and
    // the box names that, not the 1000 that marks it.
    const auto vomOrt = [&](unsigned zeileId, const std::u16string& text) {
        return [=] {
            const std::u16string ort = Sprachtext(datenbereich::kTextNormAussenTempDesOrts);
            if (zeileId == 8000)
                return Formatiert(8000, {Sprachtext(textid::kDatenbankDefekt), haus + u": NAT=" + text, ort});
            return Formatiert(zeileId, {haus, u"NAT", text, ort});
        };
    };
    const Fall faelle[] = {
        {"house's design temperature x", haus, u"NAT", u"x", u"-8.0", vomOrt(8000, u"x"), hausWert(ID_NAT, -8)},
        {"house's design temperature 1e308", haus, u"NAT", u"1e308", u"-8.0", vomOrt(8605, u"1e308"),
         hausWert(ID_NAT, -8)},
        {"heat load empty", haus, u"NormwaermeBedarf", u"", u"-12.0", leer(haus, ID_NormwaermeBedarf),
         hausWert(ID_NormwaermeBedarf, 6)},
        {"flow temperature empty", haus, u"HeizVorlauf", u"", u"-12.0", leer(haus, ID_HeizVorlauf),
         hausWert(ID_HeizVorlauf, 35)},
        {"hot water per day empty", haus, u"WWproTag", u"", u"-12.0", leer(haus, ID_WWproTag),
         hausWert(ID_WWproTag, 200)},
        {"first layer's depth empty", quelle, u"QTiefe1", u"", u"-12.0", leer(quelle, ID_QTiefe1),
         quellWert(ID_QTiefe1, 2)},
        {"probe length empty", quelle, u"WQuelleLänge", u"", u"-12.0", leer(quelle, ID_WQuelleLaenge),
         quellWert(ID_WQuelleLaenge, 100)},
        {"tube's inner diameter empty", quelle, u"RohrInnen", u"", u"-12.0", leer(quelle, ID_RohrInnen),
         quellWert(ID_RohrInnen, 26)},
        {"location's design temperature x", haus, u"NAT", u"1000.000000", u"x", ortsNAT(u"x", false),
         hausWert(ID_NAT, kOrtsNAT)},
        {"location's design temperature empty", haus, u"NAT", u"1000.000000", u"", ortsNAT(u"", false),
         hausWert(ID_NAT, kOrtsNAT)},
        {"location's design temperature nan", haus, u"NAT", u"1000.000000", u"nan", ortsNAT(u"nan", false),
         hausWert(ID_NAT, kOrtsNAT)},
        {"location's design temperature inf", haus, u"NAT", u"1000.000000", u"inf", ortsNAT(u"inf", false),
         hausWert(ID_NAT, kOrtsNAT)},
        {"location's design temperature 1e308", haus, u"NAT", u"1000.000000", u"1e308", ortsNAT(u"1e308", true),
         hausWert(ID_NAT, kOrtsNAT)},
        {"location's design temperature 1000", haus, u"NAT", u"1000.000000", u"1000", ortsNAT(u"1000", true),
         hausWert(ID_NAT, kOrtsNAT)},
        {"location without a design temperature", haus, u"NAT", u"1000.000000", std::nullopt, ortsNAT(u"", false),
         hausWert(ID_NAT, kOrtsNAT)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The house stands at the user's own location (Kassel's monthly means, rounded).
        std::vector<std::u16string> zeilen = original;
        InAbschnitt(zeilen, u"[klimaorte]", {u"ort99=" + std::u16string(kOrt)});
        std::vector<std::u16string> ort{u"mein ort (x)=-1.0#0.0#4.0#8.0#13.0#16.0#18.0#17.0#14.0#9.0#4.0#1.0#",
                                        u"mein ort (x)anz=1", u"mein ort (x)wort=StandardW_(bib)",
                                        u"mein ort (x)bort=StandardG_(bib)", u"mein ort (x)sort=StandardS_(IRL)_(bib)"};
        if (f.ortsNAT) ort.push_back(u"mein ort (x)nat=" + *f.ortsNAT);
        InAbschnitt(zeilen, u"[klimadaten]", ort);
        ASSERT_NO_FATAL_FAILURE(Setze(zeilen, haus, u"Klimaort", kOrt));
        ASSERT_NO_FATAL_FAILURE(Setze(zeilen, f.satz, f.key, f.text));
        testsupport::WriteDatabaseFile(datei, zeilen);
        const std::string vorher = testsupport::ReadFileBytes(datei);

        Neustart();
        const std::size_t boxen = BoxTexte().size();
        uitest::dialogs().expectMessageBox(platform::id::OK);
        dokument = &OeffneUeberMenu(projekt);
        ASSERT_EQ(BoxTexte().size(), boxen + 1) << testing::PrintToString(BoxTexte());
        const std::u16string box = BoxTexte().back();
        EXPECT_TRUE(box.starts_with(Formatiert(7870, {projekt}).substr(0, 20))) << testing::PrintToString(box);
        const std::u16string zeile = f.zeile();
        EXPECT_NE(box.find(u"\n" + zeile), std::u16string::npos) << testing::PrintToString(box) << "\n"
                                                                   << testing::PrintToString(zeile);
        f.pruefe(*dokument);
        jederreiter::ZeigeJedenReiter(Befehl(jederreiter::kDatenBearbeiten), *dokument);
        // The house page shows the design temperature the year computes with.
        const double nat = dokument->Haus().GetWert(ID_NAT).GetFloatVal();
        EXPECT_GE(nat, feldregel::kNormAussenTemp.min);
        EXPECT_LE(nat, feldregel::kNormAussenTemp.max);
        CHausPage& hausSeite = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
        EXPECT_EQ(Text(hausSeite, CHausPage::kIdNAT).replace(u',', u'.').toDouble(), nat);
        const auto test = auslegungtest::FuehreAus([&] { Druecke(Seite1(), CWQ1Page::kIdTesten); });
        EXPECT_EQ(test.fenster.size(), 1u) << testing::PrintToString(test.boxen);
        const jahresauswertung::SJahr jahr = jahresauswertung::Zeige(Befehl(kBefehlJahresergebnisse));
        EXPECT_EQ(jahr.boxen, std::vector<std::u16string>{});
        EXPECT_TRUE(jahr.fenster && jahr.geheizt);
        EXPECT_EQ(BoxTexte().size(), boxen + 1) << "told once";
        EXPECT_TRUE(testsupport::ReadFileBytes(datei) == vorher) << "opening and viewing write nothing";
        Beende();
        EXPECT_TRUE(testsupport::ReadFileBytes(datei) == vorher) << "nor does the end";
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, LeererWertNutzerTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Deutsch" : "Englisch");
                         });

}  // namespace
