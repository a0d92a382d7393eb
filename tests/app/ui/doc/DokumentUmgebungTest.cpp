// A project document on its own, with a stand-in for the program around it: what it asks
// of the program (its project window, the master data) reaches the environment it was
// given, while no application, main frame or window maker exists.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "app/doc/DokumentFenster.h"
#include "app/doc/DokumentUmgebung.h"
#include "app/doc/ErgebnisBefehle.h"
#include "app/doc/KelvoDoc.h"
#include "app/doc/ProjektAblaufBefehle.h"
#include "app/shell/KelvoApp.h"
#include "core/text/ResManager.h"
#include "tests/support/Sprachmodul.h"
#include "tests/support/ui/ScriptedDialogs.h"
#include "tests/support/ui/UiTest.h"

namespace {

constexpr unsigned kSeitenOffen = 3267;  // "Please, first close the data page(s)."

class TestUmgebung : public IDokumentUmgebung {
  public:
    QWidget* Hauptfenster() override { return &haupt; }
    void ZeigeRahmen(CKelvoDoc& dokument) override { rahmen.emplace_back("zeige", &dokument); }
    void SchliesseRahmen(CKelvoDoc& dokument) override {
        rahmen.emplace_back("schliesse", &dokument);
    }
    bool StammdatenInBearbeitung(bool verbergen) override {
        verbergenAnfragen.push_back(verbergen);
        return inBearbeitung;
    }
    bool PruefeStammdatenGespeichert() override { return false; }
    CVRMString GetAktProjektName() override { return {}; }

    QWidget haupt;
    bool inBearbeitung = false;
    std::vector<std::pair<std::string, CKelvoDoc*>> rahmen;
    std::vector<bool> verbergenAnfragen;
};

class DokumentUmgebungTest : public uitest::Fixture {
  protected:
    DokumentUmgebungTest() : vorherWarten(std::exchange(DokumentFenster().warten, {})) {
        testsupport::LadeSprache();
        RegistriereProjektAblaufBefehle();
        RegistriereErgebnisBefehle();
    }
    ~DokumentUmgebungTest() override { DokumentFenster().warten = vorherWarten; }

    // The window test program registers the program's windows before any test: the
    // document here gets no wait window from them.
    DlgWaitMacher vorherWarten;
};

// Project > Close project and Window > Project window act on the document's own frame,
// which only the environment knows.
TEST_F(DokumentUmgebungTest, ProjektfensterBefehleGehenAnDieUmgebung) {
    ASSERT_EQ(FindeKelvoAppObjekt(), nullptr);
    TestUmgebung umgebung;
    CKelvoDoc doc(umgebung);

    EXPECT_TRUE(doc.onCommand(kBefehlProjektfenster));
    EXPECT_TRUE(doc.onCommand(kBefehlProjektSchliessen));

    using Aufruf = std::pair<std::string, CKelvoDoc*>;
    EXPECT_EQ(umgebung.rahmen, (std::vector<Aufruf>{{"zeige", &doc}, {"schliesse", &doc}}));
}

// Unsaved master data hold up deleting the second heat source: the environment is asked
// (hiding the master-data sheet when it holds nothing unsaved), and only its "no" lets the
// question of the deletion come.
TEST_F(DokumentUmgebungTest, UngespeicherteStammdatenHaltenDasLoeschenDerZweitenQuelleAuf) {
    struct Fall {
        bool inBearbeitung;
        bool seitenOffenGemeldet;
    };
    for (const Fall& fall : {Fall{true, true}, Fall{false, false}}) {
        SCOPED_TRACE(fall.inBearbeitung ? "master data in editing" : "master data saved");
        TestUmgebung umgebung;
        umgebung.inBearbeitung = fall.inBearbeitung;
        CKelvoDoc dokument(umgebung);
        auto& dialoge = uitest::dialogs();
        const std::size_t vorher = dialoge.boxes().size();
        dialoge.expectMessageBox(fall.seitenOffenGemeldet ? platform::id::OK : platform::id::NO);

        dokument.OnDelWQuelle2();

        EXPECT_EQ(umgebung.verbergenAnfragen, std::vector<bool>{true});
        ASSERT_EQ(dialoge.boxes().size(), vorher + 1);
        const platform::MessageBoxRequest& box = dialoge.boxes().back();
        EXPECT_EQ(box.text == CResManager::getLangText(kSeitenOffen), fall.seitenOffenGemeldet);
        EXPECT_EQ((box.style & platform::mb::TYPEMASK) == platform::mb::YESNO,
                  !fall.seitenOffenGemeldet);
    }
}

}  // namespace
