// Filling a project: defaults from the options and the repair of its links, for a project
// of the user database and for a library project that may not be changed.
#include "core/db/Global.h"
#include "core/db/VRMglobApp.h"
#include "core/value/AbweichendeWerte.h"
#include "platform/messagebox/MessageBox.h"
#include "tests/model/project/ProjektFixture.h"

namespace {

using projekttest::Lines;
using projekttest::ProjektFixture;
using Aufrufe = std::vector<std::pair<int, CVRMString>>;

// The icon of a box; the main program adds its own flags to the style.
uint32_t Symbol(const platform::MessageBoxRequest& box) {
    return box.style & platform::mb::ICONMASK;
}

class Projekt2Verknuepfung : public ProjektFixture {
  protected:
    static void BindeSolarUndKuehl() {
        binding::SolarAufrufe solar;
        solar.GetSolareGewinne = [](const CVRMString&, unsigned short, CSolareGewinne&) {};
        solar.get = [](const CVRMString&, TKelvoDatenID) { return CVRMVariant(); };
        binding::SetzeSolarBindung(std::move(solar));
        binding::SetzeKuehlGebunden(true);
    }
    static std::u16string Fehlt(const char16_t* name) {
        return u"Project component '" + std::u16string(name) +
               u"'\r\nnot found in user database nor program database.";
    }
};

TEST_F(Projekt2Verknuepfung, SoundLinksStayAsTheyAre) {
    auto projekt = Lade(u"Projekt A");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(app.addUniqueAufrufe.empty());
    EXPECT_EQ(Text(*projekt, ID_Haus), u"haus a");
    EXPECT_EQ(Text(*projekt, ID_HeizsystemJN), u"101011");
    EXPECT_TRUE(projekt->IstVollstaendig());
    // Both lists include the library.
    EXPECT_EQ(app.listeFlags, std::vector<int>{1});
    EXPECT_EQ(app.liste2Flags, std::vector<int>{1});
}

TEST_F(Projekt2Verknuepfung, MissingComponentsAreToldOnceAndReplaced) {
    auto projekt = Lade(u"Projekt Fehlt");
    // House, tariff and heat pump in that order; the solar and cooling links are not
    // tested while their modules are not bound.
    ASSERT_EQ(boxTexts(), (Lines{Fehlt(u"Weg"), Fehlt(u"Tarif Weg"), Fehlt(u"WP Weg")}));
    for (const auto& box : boxes.shown) {
        EXPECT_EQ(box.caption, u"Projekt Fehlt");
        EXPECT_EQ(Symbol(box), platform::mb::ICONINFORMATION);
    }
    EXPECT_EQ(app.addUniqueAufrufe, (Aufrufe{{1, u"Projekt Fehlt_HausX"}}));
    EXPECT_EQ(Text(*projekt, ID_Haus), u"Projekt Fehlt_HausX");
    EXPECT_EQ(Text(*projekt, ID_Tarif), u"Tarif A");  // option 1249
    EXPECT_EQ(Text(*projekt, ID_WPumpe), u"");        // a heat pump is not made up
    EXPECT_EQ(projekt->GetWert(ID_WPumpe).changed(), 0);
    EXPECT_EQ(Text(*projekt, ID_Solar), u"Solar Weg");
    EXPECT_EQ(Text(*projekt, ID_Kuehl), u"Kuehl Weg");
    EXPECT_FALSE(projekt->IstVollstaendig());

    // The repaired links and the cost defaults are in the file; the dropped heat pump is
    // only emptied in memory.
    for (const char16_t* zeile : {u"Haus=Projekt Fehlt_HausX", u"Tarif=Tarif A",
                                  u"Wirtschaft=1#2#3#4#", u"BKostenDaten=0#100#0#85#"})
        EXPECT_TRUE(Enthaelt(u"[Projekt Fehlt]", zeile)) << CVRMString(zeile).toUtf8();
    EXPECT_TRUE(Enthaelt(u"[Projekt Fehlt]", u"WPumpe=WP Weg"));
    // Flags shorter than six characters become all yes, in memory.
    EXPECT_EQ(Text(*projekt, ID_HeizsystemJN), u"111111");
    EXPECT_TRUE(Enthaelt(u"[Projekt Fehlt]", u"HeizsystemJN=10"));
}

TEST_F(Projekt2Verknuepfung, SolarAndCoolingLinksAreRepairedOnceTheirModulesAreBound) {
    BindeSolarUndKuehl();
    auto projekt = Lade(u"Projekt Fehlt");
    EXPECT_EQ(boxTexts(), (Lines{Fehlt(u"Weg"), Fehlt(u"Solar Weg"), Fehlt(u"Kuehl Weg"),
                                 Fehlt(u"Tarif Weg"), Fehlt(u"WP Weg")}));
    EXPECT_EQ(app.addUniqueAufrufe, (Aufrufe{{1, u"Projekt Fehlt_HausX"},
                                             {12, u"Projekt Fehlt_Solar"},
                                             {15, u"Projekt Fehlt_Kuehl"}}));
    EXPECT_EQ(Text(*projekt, ID_Solar), u"Projekt Fehlt_Solar");
    EXPECT_EQ(Text(*projekt, ID_Kuehl), u"Projekt Fehlt_Kuehl");

    // A sound solar link stays.
    auto gesund = Lade(u"Projekt A");
    EXPECT_EQ(Text(*gesund, ID_Solar), u"Solar A");
}

TEST_F(Projekt2Verknuepfung, EmptyLinksGetNewComponentsNamedAfterTheProject) {
    auto projekt = Lade(u"Projekt Leer");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(app.addUniqueAufrufe,
              (Aufrufe{{1, u"Projekt Leer_HausX"}, {9, u"Projekt Leer_WQX"}}));
    EXPECT_TRUE(app.namePrompts.empty());  // the names are given
    EXPECT_EQ(Text(*projekt, ID_Haus), u"Projekt Leer_HausX");
    EXPECT_EQ(Text(*projekt, ID_WQuelle), u"Projekt Leer_WQX");
    EXPECT_EQ(Text(*projekt, ID_Tarif), u"Tarif A");
    EXPECT_EQ(Text(*projekt, ID_WPumpe), u"");
    EXPECT_TRUE(Enthaelt(u"[Projekt Leer]", u"WQuelle=Projekt Leer_WQX"));
}

// The name a new component would get may be taken. Taken by a record of another kind, or
// by a component that another record names, it is left alone and the component gets the
// next free name; the project's own component that no record names any more is its own
// again, told once.
TEST_F(Projekt2Verknuepfung, TakenDerivedNamesNeverReachIntoAnotherRecord) {
    const struct {
        std::u16string projekt;
        bool andererNutzt;  // Projekt A names the heat source called after the project
        std::u16string quelle;
        Aufrufe aufrufe;
    } faelle[] = {
        {u"Eigen", false, u"Eigen_WQX", {{1, u"Eigen_HausX2"}}},
        {u"Fremd", true, u"Fremd_WQX2", {{1, u"Fremd_HausX2"}, {9, u"Fremd_WQX2"}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(CVRMString(f.projekt).toUtf8());
        boxes.shown.clear();
        app.addUniqueAufrufe.clear();
        IGlobal::AddValueToSection(u"Projekte", u"Projekt", f.projekt, 1);
        IGlobal::WriteIniString(f.projekt, u"Notiz", u"ohne Verknüpfungen", 1);
        // A project of that name, say.
        app.vergebeneNamen = {f.projekt + u"_HausX", f.projekt + u"_WQX"};
        IGlobal::AddValueToSection(u"WQuellen", u"WQuelle", f.projekt + u"_WQX", 1);
        if (f.andererNutzt) IGlobal::WriteIniString(u"Projekt A", u"WQuelle", f.projekt + u"_WQX", 1);
        auto projekt = Lade(f.projekt.c_str());
        EXPECT_EQ(app.addUniqueAufrufe, f.aufrufe);
        EXPECT_EQ(Text(*projekt, ID_Haus), f.projekt + u"_HausX2");
        EXPECT_EQ(Text(*projekt, ID_WQuelle), f.quelle);
        EXPECT_TRUE(Enthaelt(u"[" + f.projekt + u"]", u"WQuelle=" + f.quelle));
        if (f.andererNutzt) {
            EXPECT_TRUE(boxes.shown.empty());
            continue;
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text,
                  u"The record of project 'Eigen' was incomplete: it had lost the link to "
                  u"components of its own. They are linked again:\r\nEigen_WQX");
    }
}

TEST_F(Projekt2Verknuepfung, ARefusedNameLeavesTheLinkEmpty) {
    app.addUniqueAntwort = 0;
    auto projekt = Lade(u"Projekt Fehlt");
    EXPECT_EQ(boxTexts().front(), Fehlt(u"Weg"));
    EXPECT_EQ(Text(*projekt, ID_Haus), u"");
    EXPECT_FALSE(Enthaelt(u"[Projekt Fehlt]", u"Haus=Projekt Fehlt_HausX"));
    EXPECT_FALSE(Enthaelt(u"[Projekt Fehlt]", u"Haus=Building"));
}

TEST_F(Projekt2Verknuepfung, ALibraryProjectIsRepairedInMemoryOnlyAndSilently) {
    BindeSolarUndKuehl();
    const std::string vorher = testsupport::ReadFileBytes(folder.file("user.dat"));
    for (int oeffnung = 0; oeffnung < 2; ++oeffnung) {
        CVRMdatenProvider::remove();
        auto projekt = Lade(u"Muster (bib)");
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(app.addUniqueAufrufe.empty());
        EXPECT_EQ(Text(*projekt, ID_Haus), u"");
        EXPECT_EQ(Text(*projekt, ID_WPumpe), u"");
        EXPECT_EQ(Text(*projekt, ID_Tarif), u"Tarif A");
        EXPECT_EQ(Text(*projekt, ID_Wirtschaft), u"1#2#3#4#");
        EXPECT_EQ(Text(*projekt, ID_Notiz), u"Beispiel");
    }
    // Nothing was created or written in the user database.
    EXPECT_EQ(testsupport::ReadFileBytes(folder.file("user.dat")), vorher);
}

TEST_F(Projekt2Verknuepfung, TheConfSwitchLetsALibraryProjectBeChangedAndRepaired) {
    auto projekt = Lade(u"Muster (bib)");
    EXPECT_FALSE(projekt->IstAenderbar(false));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(projekt->IstAenderbar(true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              u"This is a project from the program database. You cannot change it.\r\n"
              u"Please create your own project (menu: File / New project).");
    EXPECT_EQ(boxes.shown[0].caption, u"Varmion");
    EXPECT_EQ(Symbol(boxes.shown[0]), platform::mb::ICONINFORMATION);

    // With the "conf" switch a library project may be changed where the database keeps
    // it: the user database refuses library records, so not while it is the one written...
    app.confSchalter = true;
    EXPECT_FALSE(projekt->IstAenderbar(false));
    // ...but when the library database is (the "BK" start).
    ASSERT_EQ(CVRMglobApp::Get().SetBiboDatei(
                  CVRMString::fromUtf8(folder.file("bibo.ini").string()), 1), 1);
    EXPECT_TRUE(projekt->IstAenderbar(true));
    boxes.shown.clear();
    CVRMdatenProvider::remove();
    auto geaendert = Lade(u"Muster (bib)");
    EXPECT_EQ(boxTexts(), (Lines{Fehlt(u"Weg"), Fehlt(u"WP Weg")}));
    EXPECT_EQ(app.addUniqueAufrufe,
              (Aufrufe{{1, u"Muster (bib)_HausX"}, {9, u"Muster (bib)_WQX"}}));
    EXPECT_EQ(Text(*geaendert, ID_Haus), u"Muster (bib)_HausX");

    // A user project may always be changed.
    app.confSchalter = false;
    EXPECT_TRUE(Lade(u"Projekt A")->IstAenderbar(true));
}

// A project that opens (not a new one) is read as the file holds it: a link that names no
// record, one whose list lacks the record, and a tariff the record does not name are used in
// memory and told in the opening's one box, each with what the program uses; nothing is
// written, no component is made.
TEST_F(Projekt2Verknuepfung, AnOpenedProjectIsRepairedInMemoryAndToldInTheOpeningsBox) {
    // "Haus B" has its record but no entry in the list of houses.
    IGlobal::WriteIniString(u"Haus B", u"Notiz", u"ohne Listeneintrag", 1);
    IGlobal::WriteIniString(u"Projekt A", u"Haus", u"Haus B", 1);
    IGlobal::DeleteKeyInSection(u"Projekt A", u"Tarif", 1);
    const std::string vorher = testsupport::ReadFileBytes(folder.file("user.dat"));
    const struct {
        const char16_t* projekt;
        Lines zeilen;
        const char16_t* tarif;
        const char16_t* wpumpe;
        const char16_t* haus;
    } faelle[] = {
        {u"Projekt Fehlt",
         {u"Projekt Fehlt, Tarif = Tarif Weg: the database holds no record of this name; the program uses Tarif A.",
          u"Projekt Fehlt, WPumpe = WP Weg: the database holds no record of this name; the program leaves the field "
          u"empty."},
         u"Tarif A", u"", u"Weg"},
        {u"Projekt A",
         {u"Projekt A, Haus = Haus B: the database holds this record, but its list does not name it; the program "
          u"uses the record Haus B.",
          u"Projekt A, Tarif: the record holds no value; the program uses Tarif A."},
         u"Tarif A", u"WP A", u"Haus B"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(CVRMString(f.projekt).toUtf8());
        boxes.shown.clear();
        CVRMdatenProvider::remove();
        std::unique_ptr<CProjekt2> projekt;
        {
            abweichend::CSammlung sammlung;
            projekt = Lade(f.projekt, false);
            EXPECT_TRUE(boxes.shown.empty());
            sammlung.Zeige(f.projekt);
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        // The box's lines, the head first.
        Lines zeilen;
        const std::u16string& text = boxes.shown[0].text;
        for (size_t start = 0;;) {
            const size_t ende = text.find(u'\n', start);
            std::u16string zeile = text.substr(start, ende - start);
            if (zeile.ends_with(u'\r')) zeile.pop_back();
            zeilen.push_back(zeile);
            if (ende == std::u16string::npos) break;
            start = ende + 1;
        }
        ASSERT_GE(zeilen.size(), f.zeilen.size() + 1);
        EXPECT_EQ(Lines(zeilen.begin() + 1, zeilen.begin() + 1 + static_cast<std::ptrdiff_t>(f.zeilen.size())),
                  f.zeilen);
        EXPECT_EQ(Text(*projekt, ID_Tarif), f.tarif);
        EXPECT_EQ(Text(*projekt, ID_WPumpe), f.wpumpe);
        EXPECT_EQ(Text(*projekt, ID_Haus), f.haus);
        EXPECT_EQ(Text(*projekt, ID_Wirtschaft).empty(), false);
    }
    EXPECT_TRUE(app.addUniqueAufrufe.empty());
    EXPECT_EQ(testsupport::ReadFileBytes(folder.file("user.dat")), vorher);
}

}  // namespace
