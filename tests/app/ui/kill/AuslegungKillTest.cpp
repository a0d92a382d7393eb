// The design wizard's Finish is one write of the user database: killed at any of its file
// calls, the user database is the old file or the whole new design byte for byte (the
// source no longer the copied 100 m probe), never half designed. A brand-new project's
// first design writes its first heat source with it: Cancel leaves the file as it was, and
// a Finish killed on the way leaves no source without its design.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "app/doc/ProjektAblaufBefehle.h"
#include "pages/DimPage.h"
#include "platform/ui/PropertySheet.h"
#include "tests/app/ui/doc/ProjektAblauf.h"
#include "tests/app/ui/kill/KillLauf.h"

namespace {

using killlauf::Feld;

class AuslegungKillTest : public projektablauf::ProjektAblaufTest {
  protected:
    static void Druecke(QDialog& d, int id) {
        auto* knopf = qobject_cast<QPushButton*>(ui::child(&d, id));
        ASSERT_NE(knopf, nullptr);
        uitest::click(*knopf, {5, 5});
    }
    // The program with its own pages.
    void StarteMitEigenenSeiten() {
        Starte();
        for (int kind : {1, 2, 3, 4, 5, 9}) RegistriereDatenSeite(kind, {});
    }
    // File > New project "Meier", as the user makes one: no heat source yet.
    CKelvoDoc& NeuesProjekt() {
        uitest::dialogs().expectDialog(u"Enter new name", [](QDialog& d) {
            uitest::type(*ui::child(&d, 1033), QString::fromStdU16String(kName));
            uitest::click(*ui::child(&d, 1), {5, 5});
        });
        Befehl(57600)->trigger();
        uitest::processEvents();
        CKelvoDoc* doc = app->GetAktivesKelvoDoc(true);
        EXPECT_NE(doc, nullptr);
        return *doc;
    }
    // Design from the menu: on to the dimensioning page, the first unit it offers, Finish
    // (or Cancel); true when the design ended and the document is free again.
    bool Auslegen(CKelvoDoc& doc, bool fertig = true) {
        uitest::dialogs().expectDialog(kName, [&](QDialog& dlg) {
            auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
            if (!fertig) return Druecke(dlg, ui::kIdCancel);
            for (int i = 0; i < sheet.pageCount() && sheet.activeIndex() < sheet.pageCount() - 1; ++i)
                Druecke(dlg, ui::kIdNext);
            auto* kandidaten = qobject_cast<QListWidget*>(ui::child(&dlg, CDimPage::kIdcKandidaten));
            if (!kandidaten || kandidaten->count() < 1) return;
            QListWidgetItem* eintrag = kandidaten->item(0);
            uitest::click(*kandidaten->viewport(), kandidaten->visualItemRect(eintrag).center());
            uitest::dialogs().expectMessageBox(platform::id::OK);
            Druecke(dlg, ui::kIdFinish);
        });
        Befehl(kBefehlDimensionieren)->trigger();
        uitest::processEvents();
        return doc.IstBeschaeftigt() == 0;
    }
};

TEST_F(AuslegungKillTest, FertigSchreibtDieGanzeAuslegung) {
    StarteMitEigenenSeiten();
    CKelvoDoc& doc = EigenesProjekt();
    // The design: the first unit the wizard offers, the source sized for it.
    killlauf::KillBeiJedemAufruf(
        app->GetAktDatenbank().toUtf8(), [&] { return Auslegen(doc); },
        {{CVRMString(kQuelle1), CVRMwerteListe::getKey(ID_WQuelleLaenge)}},
        {}, [this](const Feld& f) { return Eintrag(f.satz, f.key); });
}

TEST_F(AuslegungKillTest, ErsteAuslegungEinesNeuenProjekts) {
    StarteMitEigenenSeiten();
    CKelvoDoc& doc = NeuesProjekt();
    const CVRMString kombi = doc.ProjektText(ID_WQuelle);
    ASSERT_FALSE(kombi.empty());
    ASSERT_EQ(doc.GetWQuelle(1), nullptr);

    // Cancel: the file byte for byte as before, and no source in memory either.
    const std::string vorher = DateiInhalt();
    ASSERT_TRUE(Auslegen(doc, false));
    EXPECT_EQ(DateiInhalt(), vorher);
    EXPECT_EQ(doc.GetWQuelle(1), nullptr);
    EXPECT_EQ(doc.KombiWQuelle().GetAnzahlWQuellen(), 0);
    EXPECT_EQ(Eintrag(kombi, CVRMwerteListe::getKey(ID_KQuelle1)), std::nullopt);

    // Finish, killed at each file call: the source and its design come together or not at all.
    const CVRMString erste = kombi + u"_(1)";
    killlauf::KillBeiJedemAufruf(
        app->GetAktDatenbank().toUtf8(), [&] { return Auslegen(doc); },
        {{kombi, CVRMwerteListe::getKey(ID_KQuelle1)}, {erste, CVRMwerteListe::getKey(ID_QuellMediumIdx)}},
        {std::u16string(erste)}, [this](const Feld& f) { return Eintrag(f.satz, f.key); });
}

}  // namespace
