// A campaign of damaged user databases, one seed one damaged copy (Schaeden.h) of a user
// database with the user's own projects and two samples kept in it. Each copy goes through a
// start, File > Open of every project with every tab, Test design, Annual evaluation and
// Close, then File > New and File > Exit, and a start again. A copy comes through clean when:
// - the start shows at most one box, and one that names a `.damaged` copy equal to the
//   damaged bytes;
// - no box anywhere names a place of the program or a message number;
// - no page, Test design or year tells the damage again (names the copy, or says the
//   database is corrupted), nor shows a box the sound file does not show where neither the
//   start nor the opening told anything;
// - opening and viewing write nothing;
// - the file after File > New and Exit holds every entry of every record the damaged copy
//   was read as, and lists every project it listed;
// - the start again tells nothing that the first start did not (what the program wrote, it
//   reads as written).
// VARM_SCHADEN_SAMEN is the first seed, VARM_SCHADEN_ANZAHL how many (default 1); each
// seed's result is one line "SCHADEN <seed> clean|fault ..." on the standard output.
// scripts/schaden runs many and counts them.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

#include "app/doc/ErgebnisBefehle.h"
#include "core/db/Global.h"
#include "core/db/IniFile.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "pages/WQ1Page.h"
#include "tests/app/ui/doc/FensterOderBox.h"
#include "tests/app/ui/doc/JederReiter.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"
#include "tests/app/ui/schaden/Schaeden.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSchliessen = 57602;  // File > Close
constexpr int kBeenden = 57665;     // File > Exit
// The reasons a load tells (language texts): its lines', then its records'.
constexpr unsigned kErsterGrund = 7131, kLetzterGrund = 7177;

std::string Utf8(std::u16string_view t) {
    return QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size())).toStdString();
}

unsigned Umgebung(const char* name, unsigned vorgabe) {
    const char* wert = std::getenv(name);
    return wert && *wert ? static_cast<unsigned>(std::strtoul(wert, nullptr, 10)) : vorgabe;
}

// What the program's insides would say: a place of the program, a message number, a
// missing language text, an object not made, a switch constant.
bool SprichtVonInnen(const std::u16string& box) {
    static const QRegularExpression kOrt(R"([A-Za-z_][A-Za-z0-9_]*::~?[A-Za-z_])");
    static const QRegularExpression kFehlt(R"(Msg(TextID|CaptionID)?: ?[0-9]|Message: ?[0-9])");
    const QString text = QString::fromStdU16String(box);
    if (kOrt.match(text).hasMatch() || kFehlt.match(text).hasMatch()) return true;
    for (unsigned id : {textid::kNichtInitialisiert, textid::kFalscheKonstante}) {
        const std::u16string t = CResManager::getLangText(static_cast<uint16_t>(id));
        if (!t.empty() && box.find(t) != std::u16string::npos) return true;
    }
    return false;
}

// The records of a file as the program reads it: section -> key -> value.
using Bild = std::map<std::u16string, std::map<std::u16string, std::u16string>>;

Bild Lies(const std::string& bytes) {
    CIniFile datei(0);
    std::string fehler;
    datei.PruefeBytes(bytes, "user.dat", fehler);
    Bild bild;
    for (const auto& s : datei.Sections())
        for (const auto& [k, v] : s.entries) bild[s.key][k] = v;
    return bild;
}

struct SProjektGesehen {
    std::vector<std::u16string> oeffnen;  // the opening and every page
    std::vector<std::u16string> spaeter;  // Test design, the year, Close
};

class SchadenTest : public quellentest::QuellenSeitenFixture {
  protected:
    // The user database: two projects of the user's and two samples kept in it.
    void LegeGrundlageAn() {
        Starte(false);
        for (const char* name : {"Alpha", "Beta"}) {
            NeuUeberMenu(QString::fromLatin1(name));
            Befehl(kSchliessen)->trigger();
            uitest::processEvents();
        }
        for (std::u16string_view teil : {u"ground probe solar", u"ground probe monovalent"}) m_projekte.push_back(Projekt(teil));
        m_datei = fs::path(app->GetAktDatenbank().toUtf8());
        Beende();
        std::vector<std::u16string> zeilen = testsupport::ReadDatabaseLines(m_datei);
        CVRMString bibo = CVRMString::fromUtf8((ordner.path() / fs::path(VARM_LIBRARY_DB).filename()).string());
        const auto biboZeilen = testsupport::ReadDatabaseLines(fs::path(bibo.toUtf8()));
        for (const CVRMString& p : m_projekte) KopiereSaetze(biboZeilen, p, zeilen);
        testsupport::WriteDatabaseFile(m_datei, zeilen);
        m_grundlage = testsupport::ReadFileBytes(m_datei);
        m_projekte.insert(m_projekte.begin(), {u"Alpha", u"Beta"});
    }

    void Sprache(bool deutsch) {
        testsupport::WriteDatabaseFile(ordner.path() / "varmion.cfg",
                                       {u"[config]", deutsch ? u"lang_pri=7" : u"lang_pri=9", u"lang_sub=1"});
    }

    std::vector<std::u16string> Start() {
        auslegungtest::AlleBoxen boxen;
        app = std::make_unique<CKelvoApp>();
        m_gestartet = app->InitInstance(umgebung);
        if (m_gestartet) app->GetMainFrame()->resize(1100, 800);
        return boxen.texte;
    }

    static bool Angeboten(const CVRMString& name) {
        CVRMStringArray namen;
        CVRMdatenProvider::get().getListe(namen, LISTE_PROJEKTE, true, nullptr, true);
        return std::find(namen.begin(), namen.end(), name) != namen.end() && IGlobal::HatSatz(name);
    }

    SProjektGesehen OeffneUndSieheAlles(const CVRMString& name) {
        SProjektGesehen g;
        {
            auslegungtest::AlleBoxen boxen;
            dokument = &OeffneUeberMenu(name);
            jederreiter::ZeigeJedenReiter(Befehl(jederreiter::kDatenBearbeiten), *dokument);
            g.oeffnen = boxen.texte;
        }
        const auto merke = [&g](const auslegungtest::SGezeigt& s) {
            g.spaeter.insert(g.spaeter.end(), s.boxen.begin(), s.boxen.end());
        };
        dokument->OnEditDatenPage(CKelvoDoc::kWQ1Seite);
        uitest::processEvents();
        if (auto* seite = dynamic_cast<CWQ1Page*>(dokument->GetSeite(CKelvoDoc::kWQ1Seite)); seite && seite->isVisible())
            merke(auslegungtest::FuehreAus([&] { Druecke(*seite, CWQ1Page::kIdTesten); }));
        merke(auslegungtest::FuehreAus([&] { Befehl(kBefehlJahresergebnisse)->trigger(); }));
        merke(auslegungtest::FuehreAus([&] { Befehl(kSchliessen)->trigger(); }));
        return g;
    }

    // What the sound file shows for every project, in the language of the run.
    std::map<CVRMString, SProjektGesehen>& Immer(bool deutsch) {
        auto& immer = m_immer[deutsch];
        if (!immer.empty()) return immer;
        Sprache(deutsch);
        testsupport::WriteFileBytes(m_datei, m_grundlage);
        Start();
        for (const CVRMString& p : m_projekte) immer[p] = OeffneUndSieheAlles(p);
        Beende();
        return immer;
    }

    // The faults of one damaged copy; none: it came through clean.
    std::vector<std::string> Lauf(unsigned samen, const std::string& bytes);

    fs::path m_datei;
    std::string m_grundlage;
    std::vector<CVRMString> m_projekte;
    std::map<bool, std::map<CVRMString, SProjektGesehen>> m_immer;
    bool m_gestartet = false;
};

std::vector<std::string> SchadenTest::Lauf(unsigned samen, const std::string& bytes) {
    std::vector<std::string> fehler;
    const auto melde = [&fehler](const std::string& was, const std::u16string& box = {}) {
        fehler.push_back(was + (box.empty() ? "" : ": \"" + Utf8(box) + "\""));
    };
    const bool deutsch = samen % 2 == 1;
    const auto& immer = Immer(deutsch);
    Sprache(deutsch);
    for (const auto& e : fs::directory_iterator(ordner.path()))
        if (e.path().filename().string().starts_with(m_datei.filename().string() + ".damaged")) fs::remove(e.path());
    testsupport::WriteFileBytes(m_datei, bytes);
    const std::u16string kopie = CVRMString::fromUtf8(m_datei.string() + ".damaged");

    // The start: one box at most, naming the copy of the file as it was.
    const std::vector<std::u16string> start = Start();
    if (!m_gestartet) {
        melde("the program did not start");
        Beende();
        return fehler;
    }
    if (start.size() > 1) melde("more than one box at the start", start[1]);
    for (const std::u16string& box : start) {
        if (SprichtVonInnen(box)) melde("a box of the program's insides at the start", box);
        if (box.find(kopie) == std::u16string::npos) melde("a start box that names no copy", box);
    }
    if (!start.empty() && fs::exists(m_datei.string() + ".damaged") &&
        testsupport::ReadFileBytes(m_datei.string() + ".damaged") != bytes)
        melde("the copy is not the damaged file");
    const auto nenntSchaden = [&](const std::u16string& box) {
        return box.find(kopie) != std::u16string::npos ||
               box.find(CResManager::getLangText(textid::kDatenbankDefekt)) != std::u16string::npos;
    };

    // Every project through its pages, Test design and the year; nothing written.
    const std::string vorher = testsupport::ReadFileBytes(m_datei);
    for (const CVRMString& p : m_projekte) {
        if (!Angeboten(p)) continue;
        const SProjektGesehen g = OeffneUndSieheAlles(p);
        if (std::getenv("VARM_SCHADEN_PROTOKOLL"))
            for (const auto* boxen : {&g.oeffnen, &g.spaeter})
                for (const std::u16string& b : *boxen) std::cout << "  " << Utf8(p) << ": " << Utf8(b) << std::endl;
        const auto it = immer.find(p);
        const SProjektGesehen* gesund = it == immer.end() ? nullptr : &it->second;
        const bool gesagt = !start.empty() ||
                            std::any_of(g.oeffnen.begin(), g.oeffnen.end(), [&](const std::u16string& b) {
                                return !gesund || std::find(gesund->oeffnen.begin(), gesund->oeffnen.end(), b) == gesund->oeffnen.end();
                            });
        for (const std::u16string& box : g.oeffnen) {
            if (SprichtVonInnen(box)) melde("a box of the program's insides at opening " + Utf8(p), box);
            if (box.find(kopie) != std::u16string::npos) melde("the opening tells the damage again", box);
        }
        for (const std::u16string& box : g.spaeter) {
            if (SprichtVonInnen(box)) melde("a box of the program's insides after opening " + Utf8(p), box);
            else if (nenntSchaden(box)) melde("a later box tells of damage in " + Utf8(p), box);
            else if (!gesagt && gesund && std::find(gesund->spaeter.begin(), gesund->spaeter.end(), box) == gesund->spaeter.end())
                melde("a later box of which nothing was told before in " + Utf8(p), box);
        }
    }
    if (testsupport::ReadFileBytes(m_datei) != vorher) melde("opening and viewing wrote the file");

    // File > New and Exit: nothing the copy was read as is lost.
    {
        auslegungtest::AlleBoxen boxen;
        NeuUeberMenu(deutsch ? QStringLiteral("Neu") : QStringLiteral("New"));
        Befehl(kSchliessen)->trigger();
        uitest::processEvents();
        Befehl(kBeenden)->trigger();
        uitest::processEvents();
        Beende();
        for (const std::u16string& box : boxen.texte) {
            if (SprichtVonInnen(box)) melde("a box of the program's insides at File > New or Exit", box);
            else if (box.find(kopie) != std::u16string::npos) melde("File > New or Exit tells the damage again", box);
        }
    }
    const Bild gelesen = Lies(bytes);
    const Bild danach = Lies(testsupport::ReadFileBytes(m_datei));
    for (const auto& [sektion, eintraege] : gelesen) {
        if (sektion == u"[optionen]") continue;
        const auto s = danach.find(sektion);
        for (const auto& [k, v] : eintraege) {
            if (s == danach.end()) {
                melde("a record lost after File > New and Exit: " + Utf8(sektion));
                break;
            }
            const auto e = s->second.find(k);
            // A list entry may move to another number; a project's list keeps the name.
            if (sektion == u"[projekte]") {
                const bool drin = std::any_of(s->second.begin(), s->second.end(), [&](const auto& kv) { return kv.second == v; });
                if (!drin) melde("a project left the list after File > New and Exit: " + Utf8(v));
            } else if (e == s->second.end() || e->second != v) {
                melde("an entry lost after File > New and Exit: " + Utf8(sektion) + " " + Utf8(k));
            }
        }
    }

    if (const char* behalten = std::getenv("VARM_SCHADEN_BEHALTEN"); behalten && *behalten) {
        testsupport::WriteFileBytes(fs::path(behalten) / (std::to_string(samen) + ".damaged.dat"), bytes);
        testsupport::WriteFileBytes(fs::path(behalten) / (std::to_string(samen) + ".saved.dat"), testsupport::ReadFileBytes(m_datei));
    }

    // The start again: what the program wrote reads as written, and a damage kept is told
    // for what the first start told.
    const std::vector<std::u16string> wieder = Start();
    for (const std::u16string& box : wieder)
        for (unsigned id = kErsterGrund; id <= kLetzterGrund; ++id) {
            const std::u16string grund = CResManager::getLangText(static_cast<uint16_t>(id));
            if (grund.empty() || box.find(grund) == std::u16string::npos) continue;
            if (std::none_of(start.begin(), start.end(), [&](const std::u16string& b) { return b.find(grund) != std::u16string::npos; }))
                melde("the start after a save tells what the first did not (first: " +
                          (start.empty() ? std::string("nothing") : Utf8(start[0])) + ")",
                      box);
        }
    Beende();
    return fehler;
}

TEST_F(SchadenTest, Lauf) {
    const unsigned erster = Umgebung("VARM_SCHADEN_SAMEN", 1);
    const unsigned anzahl = Umgebung("VARM_SCHADEN_ANZAHL", 1);
    LegeGrundlageAn();
    unsigned sauber = 0;
    for (unsigned samen = erster; samen < erster + anzahl; ++samen) {
        const schaden::SKopie k = schaden::Beschaedige(m_grundlage, samen);
        const std::vector<std::string> fehler = Lauf(samen, k.bytes);
        sauber += fehler.empty();
        std::cout << "SCHADEN " << samen << (samen % 2 ? " deu " : " eng ") << (fehler.empty() ? "clean" : "fault") << " [" << k.was
                  << "]" << (fehler.empty() ? "" : " " + fehler.front()) << std::endl;
        for (size_t i = 1; i < fehler.size(); ++i) std::cout << "    " << fehler[i] << std::endl;
        EXPECT_TRUE(fehler.empty()) << "seed " << samen << ": " << k.was << "\n" << testing::PrintToString(fehler);
    }
    std::cout << "SCHADEN " << sauber << " of " << anzahl << " clean" << std::endl;
}

}  // namespace
