// A user database damaged in its lines as a lost byte, a cut or a hand edit leaves it: a
// section line that lost a bracket or has a byte-order mark before it, a file cut at a line
// end, a value broken over two lines, a key emptied or misspelt, a project taken
// out of its list, an empty list entry, a line without its key. The program starts on it
// and tells the damage in the one box of the load, which names the copy of the file as it
// was; every project File > Open offers opens with every page, Test design and the year,
// none of which tells the damage again; File > New and Exit then leave a file that holds
// every keyed line and every listed project the damaged file held, in its own line ends,
// and that the next start reads without a word where the damage was the lines' alone.
// Another editor's forms of the same lines (CR or CR LF line ends, blanks inside a
// section's brackets) are no damage: nothing is told. In English and in German.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "app/doc/ErgebnisBefehle.h"
#include "core/db/Global.h"
#include "pages/WQ1Page.h"
#include "platform/text/Text.h"
#include "tests/app/ui/doc/FensterOderBox.h"
#include "tests/app/ui/doc/JederReiter.h"
#include "tests/app/ui/pages/SeitenFixture.h"

namespace {

namespace fs = std::filesystem;
using Zeilen = std::vector<std::u16string>;

constexpr int kSchliessen = 57602;  // File > Close

std::u16string Klein(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdU16String();
}

// The line of the section `name` (its header, any case).
size_t Kopf(const Zeilen& zeilen, std::u16string_view name) {
    const std::u16string kopf = Klein(u"[" + std::u16string(name) + u"]");
    for (size_t i = 0; i < zeilen.size(); ++i)
        if (Klein(zeilen[i]) == kopf) return i;
    ADD_FAILURE() << "no section " << QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())).toStdString();
    return 0;
}

// The first line of the record `name` whose key is `key` (any key when empty).
size_t Zeile(const Zeilen& zeilen, std::u16string_view name, std::u16string_view key = {}) {
    for (size_t i = Kopf(zeilen, name) + 1; i < zeilen.size() && !zeilen[i].starts_with(u"["); ++i)
        if (key.empty() ? zeilen[i].find(u'=') != std::u16string::npos : zeilen[i].starts_with(std::u16string(key) + u"="))
            return i;
    ADD_FAILURE() << "no such line";
    return Kopf(zeilen, name);
}

std::u16string Wert(const std::u16string& zeile) {
    return zeile.substr(zeile.find(u'=') + 1);
}

// The damaged project is the second; each damage changes the file's lines.
constexpr char16_t kBeschaedigt[] = u"Beta";
using Schaden = std::function<void(Zeilen&)>;

struct SFall {
    const char* name;
    Schaden schaden;
    bool gesagt = true;       // the start tells it
    bool wiederStill = true;  // the start after File > New and Exit tells nothing: what the
                              // program wrote is no damage (a kept damage of a record's is)
    std::u16string_view ende = u"\n";  // the file's line ends
};

void OhneAnfang(Zeilen& z, std::u16string_view sektion) {
    z[Kopf(z, sektion)].erase(0, 1);
}

// The file up to the line end after `teil` of its lines.
Schaden Schnitt(double teil) {
    return [teil](Zeilen& z) { z.resize(static_cast<size_t>(static_cast<double>(z.size()) * teil)); };
}

const SFall kFaelle[] = {
    {"the list's section line lost its [", [](Zeilen& z) { OhneAnfang(z, u"Projekte"); }},
    {"a project's section line lost its [", [](Zeilen& z) { OhneAnfang(z, kBeschaedigt); }},
    {"a project's section line lost its ]", [](Zeilen& z) { z[Kopf(z, kBeschaedigt)].pop_back(); }},
    {"a byte-order mark before its house's [",
     [](Zeilen& z) { z[Kopf(z, Wert(z[Zeile(z, kBeschaedigt, u"haus")]))].insert(0, 1, u'\uFEFF'); }},
    // (A list that names records the file lacks still does so after a save.)
    {"cut at a line end after a quarter", Schnitt(0.25), true, false},
    {"cut at a line end after half", Schnitt(0.5), true, false},
    {"cut at the line end before a project's record", [](Zeilen& z) { z.resize(Kopf(z, kBeschaedigt)); }, true, false},
    {"a line end inside a value",
     [](Zeilen& z) {
         const size_t i = Zeile(z, kBeschaedigt, u"haus");
         const std::u16string zeile = z[i];
         z[i] = zeile.substr(0, zeile.size() - 2);
         z.insert(z.begin() + static_cast<std::ptrdiff_t>(i) + 1, zeile.substr(zeile.size() - 2));
     }},
    {"an empty key", [](Zeilen& z) { z[Zeile(z, kBeschaedigt, u"tarif")] = u"=" + Wert(z[Zeile(z, kBeschaedigt, u"tarif")]); }},
    {"a misspelt key", [](Zeilen& z) { z[Zeile(z, kBeschaedigt, u"wquelle")].erase(2, 1); }, true, false},
    {"a project taken out of its list",
     [](Zeilen& z) {
         for (size_t i = Kopf(z, u"Projekte") + 1; i < z.size() && !z[i].starts_with(u"["); ++i)
             if (Wert(z[i]) == kBeschaedigt) return void(z.erase(z.begin() + static_cast<std::ptrdiff_t>(i)));
         ADD_FAILURE() << "not listed";
     }, true, false},
    // A value that spells a project's name elsewhere opens nothing: only its list reaches it.
    {"a project taken out of its list while a note names it",
     [](Zeilen& z) {
         for (size_t i = Kopf(z, u"Projekte") + 1; i < z.size() && !z[i].starts_with(u"["); ++i)
             if (Wert(z[i]) == kBeschaedigt) {
                 z.erase(z.begin() + static_cast<std::ptrdiff_t>(i));
                 size_t notiz = Kopf(z, u"Alpha") + 1;
                 while (notiz < z.size() && !z[notiz].starts_with(u"[") && !z[notiz].starts_with(u"notiz=")) ++notiz;
                 if (notiz < z.size() && z[notiz].starts_with(u"notiz=")) z[notiz] = u"notiz=" + std::u16string(kBeschaedigt);
                 else z.insert(z.begin() + static_cast<std::ptrdiff_t>(Kopf(z, u"Alpha")) + 1, u"notiz=" + std::u16string(kBeschaedigt));
                 return;
             }
         ADD_FAILURE() << "not listed";
     }, true, false},
    {"an empty entry in the project list",
     [](Zeilen& z) { z.insert(z.begin() + static_cast<std::ptrdiff_t>(Kopf(z, u"Projekte")) + 1, u"projekt9="); }, true,
     false},
    {"a line without its key in a project's record",
     [](Zeilen& z) { z.insert(z.begin() + static_cast<std::ptrdiff_t>(Kopf(z, kBeschaedigt)) + 1, u"just text"); }},
    // An editor's forms of the lines: the same file, nothing to tell.
    {"blanks inside the list's brackets", [](Zeilen& z) { z[Kopf(z, u"Projekte")] = u"[ projekte ]"; }, false},
    {"a lone CR at every line end", [](Zeilen&) {}, false, true, u"\r"},
    {"CR LF at every line end", [](Zeilen&) {}, false, true, u"\r\n"},
    {"a lone CR between two keyed lines",
     [](Zeilen& z) {
         const size_t i = Zeile(z, kBeschaedigt, u"haus");
         z[i] += u"\r" + z[i + 1];
         z.erase(z.begin() + static_cast<std::ptrdiff_t>(i) + 1);
     },
     false},
};

// The lines as the file's grammar reads them: a lone CR ends one too.
Zeilen Gelesen(const Zeilen& zeilen) {
    Zeilen result;
    for (const std::u16string& z : zeilen)
        for (size_t anfang = 0;;) {
            const size_t cr = z.find(u'\r', anfang);
            result.push_back(z.substr(anfang, cr - anfang));
            if (cr == std::u16string::npos) break;
            anfang = cr + 1;
        }
    return result;
}

// The keyed lines of a file outside its options (which a start may renew), and the projects
// its list names.
// A line the program kept without its key is written under a number: "2==Normal" is the
// line "=Normal".
std::set<std::u16string> Schluesselzeilen(const Zeilen& zeilen) {
    std::set<std::u16string> result;
    bool optionen = false;
    for (const std::u16string& z : Gelesen(zeilen)) {
        const size_t gleich = z.find(u'=');
        if (z.starts_with(u"[")) optionen = Klein(z) == u"[optionen]";
        else if (optionen || gleich == std::u16string::npos) continue;
        else if (gleich > 0 && std::all_of(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(gleich), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
            result.insert(z.substr(gleich + 1));
        else result.insert(z);
    }
    return result;
}

std::set<std::u16string> Gelistet(const Zeilen& zeilen) {
    std::set<std::u16string> result;
    bool liste = false;
    for (const std::u16string& z : Gelesen(zeilen)) {
        std::u16string klein = Klein(z);
        std::erase(klein, u' ');
        if (klein.find(u"projekte]") != std::u16string::npos && klein.find(u'=') == std::u16string::npos) {
            liste = true;
        } else if (z.starts_with(u"[")) {
            liste = false;
        } else if (liste && z.find(u'=') != std::u16string::npos && !Wert(z).empty()) {
            result.insert(Wert(z));
        }
    }
    return result;
}

class BeschaedigteDatenbankNutzerTest : public seitentest::SeitenFixture, public testing::WithParamInterface<bool> {
  protected:
    // Offered by File > Open: listed, with a record.
    static bool Angeboten(const CVRMString& name) {
        CVRMStringArray namen;
        CVRMdatenProvider::get().getListe(namen, LISTE_PROJEKTE, true, nullptr, true);
        return std::find(namen.begin(), namen.end(), name) != namen.end() && IGlobal::HatSatz(name);
    }
    // File > Open of `name`, every tab of its sheet, Test design where it has a source, the
    // year, File > Close: what the boxes said.
    std::vector<std::u16string> OeffneUndSieheAlles(const CVRMString& name) {
        std::vector<std::u16string> texte;
        {
            auslegungtest::AlleBoxen boxen;
            dokument = &OeffneUeberMenu(name);
            jederreiter::ZeigeJedenReiter(Befehl(jederreiter::kDatenBearbeiten), *dokument);
            texte = boxen.texte;
        }
        const auto merke = [&texte](const auslegungtest::SGezeigt& g) {
            texte.insert(texte.end(), g.boxen.begin(), g.boxen.end());
        };
        dokument->OnEditDatenPage(CKelvoDoc::kWQ1Seite);
        uitest::processEvents();
        if (auto* seite = dynamic_cast<CWQ1Page*>(dokument->GetSeite(CKelvoDoc::kWQ1Seite)); seite && seite->isVisible())
            merke(auslegungtest::FuehreAus([&] { Druecke(*seite, CWQ1Page::kIdTesten); }));
        merke(auslegungtest::FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); }));
        merke(auslegungtest::FuehreAus([&] { Befehl(kSchliessen)->trigger(); }));
        return texte;
    }
};

TEST_P(BeschaedigteDatenbankNutzerTest, DerSchadenWirdEinmalGesagtUndKeinSatzGehtVerloren) {
    const bool deutsch = GetParam();
    const std::vector<CVRMString> projekte{u"Alpha", kBeschaedigt, u"Gamma"};
    Starte(deutsch);
    for (const CVRMString& name : projekte) {
        NeuUeberMenu(QString::fromStdU16String(name));
        Befehl(kSchliessen)->trigger();
        uitest::processEvents();
    }
    const fs::path datei(app->GetAktDatenbank().toUtf8());
    const fs::path kopie(datei.string() + ".damaged");
    Beende();
    const Zeilen ganz = testsupport::ReadDatabaseLines(datei);
    ASSERT_EQ(Gelistet(ganz), (std::set<std::u16string>(projekte.begin(), projekte.end())));

    for (const SFall& f : kFaelle) {
        SCOPED_TRACE(f.name);
        Zeilen zeilen = ganz;
        f.schaden(zeilen);
        testsupport::WriteDatabaseFile(datei, zeilen, testsupport::DbEncoding::Utf16, f.ende);
        const std::string beschaedigt = testsupport::ReadFileBytes(datei);
        fs::remove(kopie);

        std::vector<std::u16string> start;
        {
            auslegungtest::AlleBoxen boxen;
            app = std::make_unique<CKelvoApp>();
            ASSERT_TRUE(app->InitInstance(umgebung));
            app->GetMainFrame()->resize(1100, 800);
            start = boxen.texte;
        }
        // Told at the start, in one box that names the copy; the copy is the file as it was.
        const std::u16string kopieName = CVRMString::fromUtf8(kopie.string());
        if (f.gesagt) {
            ASSERT_EQ(start.size(), 1u) << testing::PrintToString(start);
            EXPECT_NE(start[0].find(kopieName), std::u16string::npos) << testing::PrintToString(start[0]);
            EXPECT_TRUE(testsupport::ReadFileBytes(kopie) == beschaedigt);
        } else {
            EXPECT_TRUE(start.empty()) << testing::PrintToString(start);
            for (const CVRMString& name : projekte) EXPECT_TRUE(Angeboten(name)) << name.toUtf8();
        }

        for (const CVRMString& name : projekte) {
            if (!Angeboten(name)) continue;
            SCOPED_TRACE(name.toUtf8());
            for (const std::u16string& box : OeffneUndSieheAlles(name))
                EXPECT_EQ(box.find(kopieName), std::u16string::npos) << "told again: " << testing::PrintToString(box);
        }
        {
            auslegungtest::AlleBoxen boxen;
            NeuUeberMenu(QStringLiteral("Delta"));
            Befehl(kSchliessen)->trigger();
            uitest::processEvents();
            Beende();
            for (const std::u16string& box : boxen.texte)
                EXPECT_EQ(box.find(kopieName), std::u16string::npos) << "told again: " << testing::PrintToString(box);
        }

        // Nothing the damaged file held is lost: its keyed lines, its listed projects.
        const Zeilen nachher = testsupport::ReadDatabaseLines(datei);
        const std::set<std::u16string> geblieben = Schluesselzeilen(nachher);
        for (const std::u16string& z : Schluesselzeilen(zeilen))
            EXPECT_TRUE(geblieben.count(z)) << "lost: " << testing::PrintToString(z);
        std::set<std::u16string> gelistet = Gelistet(zeilen);
        gelistet.insert(u"Delta");
        EXPECT_EQ(Gelistet(nachher), gelistet);
        if (f.gesagt) EXPECT_TRUE(testsupport::ReadFileBytes(kopie) == beschaedigt) << "the copy stays as it was";
        // The file keeps its own line ends.
        EXPECT_EQ(testsupport::ReadFileBytes(datei).find(platform::toUtf16LE(std::u16string(f.ende) + u"[")) != std::string::npos,
                  true);

        // What the program wrote it reads as written.
        if (f.wiederStill) {
            auslegungtest::AlleBoxen boxen;
            Neustart();
            EXPECT_TRUE(boxen.texte.empty()) << testing::PrintToString(boxen.texte);
            Beende();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, BeschaedigteDatenbankNutzerTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Deutsch" : "Englisch"; });

}  // namespace
