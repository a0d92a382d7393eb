#include "tests/app/ui/zufall/ZufallsFixture.h"

#include <QMenuBar>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/doc/KelvoDoc.h"
#include "app/main/FensterRegistrierung.h"
#include "core/db/Lists.h"
#include "core/value/VRMdatenProvider.h"
#include "model/app/KelvoDocServices.h"
#include "model/project/Projekt2.h"
#include "platform/text/Text.h"
#include "tests/app/ui/zufall/Absturz.h"
#include "tests/app/ui/zufall/Waechter.h"
#include "tests/support/ui/RecordingDesktop.h"
#include "tests/app/ui/zufall/Wiederoeffnen.h"
#include "tests/app/ui/zufall/ZufallsNutzer.h"

namespace zufall {

namespace fs = std::filesystem;

namespace {

const bool kRegistriert = (RegistriereFenster(), true);

// The text with the run's folder left out: the same fault reads the same in every run,
// wherever its folder lies.
std::string OhneOrdner(std::string text, const std::string& ordner) {
    for (std::size_t stelle; !ordner.empty() && (stelle = text.find(ordner)) != std::string::npos;)
        text.replace(stelle, ordner.size(), "<folder>");
    return text;
}

// A fault on one line: its kind and the whole text of its box.
std::string Zeile(std::string art, const std::string& ordner) {
    std::replace(art.begin(), art.end(), '\n', ' ');
    return OhneOrdner(std::move(art), ordner);
}

// The help pages of both languages beside the program, as ./run lays them out, so that
// Help opens its page; linked, not copied, as every trial of a shrinking lays a folder.
void LegeHilfeSeitenAn(const fs::path& ziel) {
    for (const auto& eintrag : fs::directory_iterator(VARM_PROGRAM_DIR)) {
        if (!fs::is_directory(eintrag.path() / "html")) continue;
        const fs::path hin = ziel / eintrag.path().filename();
        std::error_code fehler;
        fs::copy(eintrag.path(), hin, fs::copy_options::recursive | fs::copy_options::create_hard_links, fehler);
        if (fehler) fs::copy(eintrag.path(), hin, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

// The projects the last round of a run that looks for one fault opens: those the fault
// names, those whose records hold the values it tells of, none for a fault of the steps
// that tells of no value (null: every project).
std::function<bool(std::u16string_view)> Auswahl(const SLauf& lauf) {
    if (lauf.ziel.empty()) return nullptr;
    if (lauf.zielBeimWiederoeffnen && lauf.ziel.find("project \"") != std::string::npos)
        return [&lauf](std::u16string_view projekt) {
            return lauf.ziel.find("\"" + platform::toUtf8(projekt) + "\"") != std::string::npos;
        };
    if (!lauf.zielWerte.empty()) {
        // A record of a project is named after it ("Haus 1_WQX_(1)"); a value of a record of
        // no project's name (a heat pump, a tariff) may show in any of them.
        CVRMStringArray projekte;
        CVRMdatenProvider::get().getListe(projekte, LISTE_PROJEKTE, true);
        const auto seine = [&lauf](std::u16string_view projekt) {
            const std::string name = platform::toUtf8(projekt) + "_";
            return std::any_of(lauf.zielWerte.begin(), lauf.zielWerte.end(),
                               [&](const SGemeldeterWert& w) { return w.satz.starts_with(name); });
        };
        if (std::none_of(projekte.begin(), projekte.end(), [&](const CVRMString& p) { return seine(p); })) return nullptr;
        return seine;
    }
    if (!lauf.zielBeimWiederoeffnen) return [](std::u16string_view) { return false; };
    return nullptr;
}

}  // namespace

SLaufErgebnis ZufallsFixture::Laufe(const SLauf& lauf) {
    EXPECT_TRUE(kRegistriert);
    Beende();
    const fs::path hier = ordner.path() / ("lauf" + std::to_string(++m_laeufe));
    fs::create_directories(hier);
    const std::string hierText = hier.string();
    SLaufErgebnis ergebnis;
    {
        CZufallsNutzer nutzer(lauf.samen, hier / "ablage");
        const CAbsturzNotiz absturz(lauf.samen);
        std::optional<CWaechter> waechter;
        waechter.emplace(nutzer.Zaehler(), lauf.wache, [&] {
            return "seed " + std::to_string(lauf.samen) + "\n" + nutzer.LetzteZeilen();
        });
        nutzer.Uebernimm();
        uitest::clock().reset();

        const auto haupt = [this] {
            CZufallsNutzer::SHauptfenster h;
            h.fenster = &Frame();
            h.menu = Frame().menuBar();
            h.erneuere = [this] { Frame().Router().updateActions(Frame().menuBar()->actions()); };
            h.eigenesProjekt = [this] {
                IKelvoDocServices* dokument = app ? app->GetAktDokument(true) : nullptr;
                CProjekt2* projekt = dokument ? dokument->GetProjekt() : nullptr;
                return projekt && projekt->IstAenderbar(false);
            };
            return h;
        };
        LegeProgrammOrdnerAn(hier, nutzer.Wuerfel(0.5));
        LegeHilfeSeitenAn(hier);
        // Half of the time a desktop with no browser for the help pages: the program shows
        // them in a window of its own.
        const bool oeffnetVorher = uitest::desktop().oeffnet;
        uitest::desktop().oeffnet = nutzer.Wuerfel(0.5);
        if (lauf.stand) CSpur::LegeAus(*lauf.stand, hier);
        CSpur spur(lauf.spur ? hier : fs::path{});
        umgebung.programmDatei = hier / "Varmion";
        umgebung.argumente.clear();
        // The program is asked for the project in front only while it runs.
        const auto starte = [&] {
            nutzer.FrageProjektVorn({});
            Neustart();
            nutzer.FrageProjektVorn([this]() -> std::string {
                CKelvoDoc* dokument = app ? app->GetAktivesKelvoDoc(true) : nullptr;
                return dokument ? platform::toUtf8(dokument->GetProjektName()) : std::string();
            });
        };
        starte();
        if (!app) {
            uitest::desktop().oeffnet = oeffnetVorher;
            return ergebnis;
        }
        nutzer.BeobachteBarriere();
        nutzer.StoereSchreibenIn(hier);
        spur.Nimm(-1);

        std::size_t gesehen = 0;
        const auto zielGesehen = [&] {
            for (; !lauf.ziel.empty() && gesehen < nutzer.Arten().size(); ++gesehen)
                if (lauf.zielWerte.empty() ? Zeile(nutzer.Arten()[gesehen], hierText) == lauf.ziel
                                           : EnthaeltAlle(nutzer.Werte()[gesehen], lauf.zielWerte))
                    ergebnis.zielGesehen = true;
            return ergebnis.zielGesehen;
        };
        // The next day the program starts again, in English, in German or in the language
        // of its configuration.
        const auto neustart = [&](int sprache) {
            switch (sprache) {
                case 0: umgebung.argumente = {u"-PL", u"7", u"-SL", u"1"}; break;
                case 1: umgebung.argumente = {u"-PL", u"9", u"-SL", u"1"}; break;
                default: umgebung.argumente.clear(); break;
            }
            starte();
            nutzer.BeobachteBarriere();
        };
        // The user ends the program, starts it again and opens the projects made so far.
        // At the end a run that looks for one fault opens only what can show it: the
        // projects it names, and none for a fault of the steps. Between the steps every
        // project is opened, as it changes what follows (the list of recent projects).
        std::optional<std::size_t> ersterBeimWiederoeffnen;
        // The round's language is drawn before what the Exit asks is answered: a run of some
        // of the steps, or one from a stand laid out again, starts the round in the language
        // the whole run had there, and its faults read the same.
        const auto oeffneAlleWieder = [&](long runde, bool amEnde) {
            if (!app) return;
            nutzer.Runde(runde);
            const int sprache = nutzer.Zahl(3);
            nutzer.BeendeProgramm(haupt());
            neustart(sprache);
            if (!app) return;
            const std::size_t vorher = nutzer.Fehler().size();
            OeffneAlleProjekte(
                *app, haupt(), [&](const std::string& z) { nutzer.Notiere(z); },
                [&](const std::string& f) { nutzer.Melde(f); }, amEnde ? Auswahl(lauf) : nullptr);
            if (!ersterBeimWiederoeffnen && nutzer.Fehler().size() > vorher) {
                ersterBeimWiederoeffnen = vorher;
                if (vorher == 0) ergebnis.ersterFehlerRunde = runde;
            }
        };
        // The rounds of opening again lie between the blocks of 250 steps, numbered by the
        // block after them, in a run of some of the steps as in the whole run: each step
        // finds the program started as many times.
        long block = 0, letzter = -1;
        for (long i = 0; i < lauf.aktionen && app && !zielGesehen(); ++i) {
            if (!lauf.nur.empty() && !lauf.nur.contains(i)) continue;
            if (i / kWiederoeffnenAlle > block) {
                block = i / kWiederoeffnenAlle;
                oeffneAlleWieder(block, false);
                if (!app || zielGesehen()) break;
            }
            nutzer.Schritt(haupt(), i);
            letzter = i;
            // The program was ended (File > Exit).
            if (!Frame().isVisible()) neustart(nutzer.Zahl(3));
            spur.Nimm(i, [&] {
                CKelvoDoc* dokument = app ? app->GetAktivesKelvoDoc(true) : nullptr;
                return dokument ? platform::toUtf8(dokument->GetProjektName()) : std::string();
            });
        }
        if (!zielGesehen())
            oeffneAlleWieder(lauf.endRunde >= 0 ? lauf.endRunde : std::max(letzter, 0L) / kWiederoeffnenAlle + 1, true);
        zielGesehen();
        // The end of the program's loop with whatever is open.
        nutzer.FrageProjektVorn({});
        Beende();
        waechter.reset();
        ergebnis.fehler = nutzer.Fehler();
        ergebnis.ersterFehlerSchritt = nutzer.ErsterFehlerSchritt();
        if (!nutzer.Arten().empty()) {
            ergebnis.ersterFehler = Zeile(nutzer.Arten().front(), hierText);
            ergebnis.ersterFehlerWerte = nutzer.Werte().front();
            ergebnis.ersterFehlerProjekt = nutzer.ProjekteVorn().front();
        }
        ergebnis.staende = spur.Staende();
        uitest::desktop().oeffnet = oeffnetVorher;
        ergebnis.ersterFehlerBeimWiederoeffnen = ersterBeimWiederoeffnen == std::size_t{0};
        ergebnis.protokoll = OhneOrdner(nutzer.Protokoll(), hierText);
    }
    std::error_code egal;
    fs::remove_all(hier, egal);
    return ergebnis;
}

}  // namespace zufall
