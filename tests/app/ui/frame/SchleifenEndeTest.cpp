// The program's loop ends while a project is open and one of its pages holds entries not
// saved, one of them no number (a logout of the desktop ends the loop without closing the
// windows first). The pages go without a question or a box, no page that is gone is shown
// or focused again (the sanitizer build proves it), and the user database keeps what was
// saved before: the unsaved entries are dropped, the valid one and the invalid one alike.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "pages/WWPage.h"
#include "tests/app/ui/pages/SeitenFixture.h"

namespace {

constexpr int kWarmwasserDaten = 32847;  // Data > Hot-water data

class SchleifenEndeTest : public seitentest::SeitenFixture {
  protected:
    // Data > Hot-water data, and `text` typed over what the field `id` shows.
    CWWPage& TippeInWarmwasser(int id, const QString& text) {
        Befehl(kWarmwasserDaten)->trigger();
        uitest::processEvents();
        auto* seite = dynamic_cast<CWWPage*>(app->GetAktivesKelvoDoc(true)->GetSeite(CKelvoDoc::kWWSeite));
        EXPECT_NE(seite, nullptr);
        EXPECT_TRUE(seite && seite->isVisible());
        if (seite) Tippe(*seite, id, text);
        return *seite;
    }
};

TEST_F(SchleifenEndeTest, SeiteMitUngueltigerEingabeGehtOhneMeldung) {
    struct Fall {
        const char* was;
        bool tab;  // the field left with Tab before the end
    };
    bool erster = true;
    for (const Fall& f : {Fall{"the field still has the focus", false}, Fall{"left with Tab", true}}) {
        SCOPED_TRACE(f.was);
        if (std::exchange(erster, false))
            Starte();
        else
            Neustart();
        OeffneUeberMenu(Projekt(u"Sample ground probe solar"));
        CWWPage& seite = TippeInWarmwasser(CWWPage::kIdVerluste, QStringLiteral("abc"));
        if (f.tab) {
            // Leaving the field checks it: the one box of the refusal, the entry still shown.
            uitest::dialogs().expectMessageBox(platform::id::OK);
            uitest::key(*ui::child(&seite, CWWPage::kIdVerluste), Qt::Key_Tab);
            uitest::processEvents();
        }
        const std::size_t boxen = uitest::dialogs().boxes().size();
        Beende();
        EXPECT_EQ(uitest::dialogs().boxes().size(), boxen) << "a box while the program ended";
    }
}

TEST_F(SchleifenEndeTest, UngespeicherteEingabenEinesNutzerprojektsGehenVerloren) {
    Starte();
    NeuUeberMenu(QStringLiteral("Garten"));
    CKelvoDoc* dokument = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(dokument, nullptr);
    const CVRMString haus = dokument->Haus().getConsumerName();
    // A need of 250 l and losses of 6 K saved through the page's Save button.
    CWWPage& seite = TippeInWarmwasser(CWWPage::kIdBedarf, QStringLiteral("250"));
    Tippe(seite, CWWPage::kIdVerluste, QStringLiteral("6"));
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    ASSERT_EQ(seite.m_modified, 0);
    ASSERT_EQ(Eintrag(haus, u"WWproTag"), std::optional<std::u16string>(u"250"));
    // Then a valid need and losses that are no number, neither saved.
    Tippe(seite, CWWPage::kIdBedarf, QStringLiteral("333"));
    Tippe(seite, CWWPage::kIdVerluste, QStringLiteral("x1"));
    const std::size_t boxen = uitest::dialogs().boxes().size();
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());

    Beende();
    EXPECT_EQ(uitest::dialogs().boxes().size(), boxen) << "a box while the program ended";
    // The file as it lies on disk with the program gone.
    std::map<std::u16string, std::u16string> werte;
    bool drin = false;
    const QString kopf = QString::fromStdU16String(u"[" + std::u16string(haus) + u"]");
    for (const std::u16string& zeile : testsupport::ReadDatabaseLines(datei)) {
        const QString z = QString::fromStdU16String(zeile);
        if (z.startsWith(u'[')) {
            drin = z.compare(kopf, Qt::CaseInsensitive) == 0;
        } else if (drin && z.contains(u'=')) {
            werte[z.section(u'=', 0, 0).toLower().toStdU16String()] = z.section(u'=', 1).toStdU16String();
        }
    }
    EXPECT_EQ(werte[u"wwprotag"], u"250");
    EXPECT_EQ(werte[u"wwtverluste"], u"6");
}

}  // namespace
