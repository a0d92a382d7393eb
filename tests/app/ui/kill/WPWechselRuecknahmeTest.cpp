// A new heat pump chosen in the project window while the project data hold unsaved entries
// and the user database cannot be written: the user is asked about the entries once, the
// write's failure is told once and no notice follows it as if the heat pump had been
// taken; the file is the old one, and the project, the project window and the page show
// what it holds (the page keeps the entries the user did not give up, unsaved). Once the
// file can be written, the same step writes the heat pump and what the page shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>
#include <string>

#include "core/text/ResManager.h"
#include "dialogs/KelvoView1.h"
#include "pages/ProjektPage.h"
#include "tests/app/ui/kill/DateiAnsicht.h"
#include "tests/app/ui/kill/ProjektFenster.h"
#include "tests/app/ui/pages/SeitenFixture.h"
#include "tests/core/db/KillPoints.h"

namespace {

using platform::id::CANCEL;
using platform::id::NO;
using platform::id::OK;
using platform::id::YES;

constexpr unsigned kFrage = 3408;          // "Save changed project data?"
constexpr unsigned kPumpenPruefen = 3649;  // "Please check, if the power consumption ..."
const QString kAcht = QStringLiteral("Generic brine/water 8 kW");
const QString kElf = QStringLiteral("Generic brine/water 11 kW");
const QString kLeistung = QStringLiteral("75");
// The library's records as the project names them.
std::u16string Satz(const QString& name) {
    return name.toStdU16String() + u"_(bib)";
}

struct Fall {
    const char* name;
    int antwort;       // to "Save changed project data?"
    QString eintrag;   // typed into the heat circulation pumps' power
    int ablehnungen;   // boxes of the page refusing its entry; the field is then the page's
};
void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.name;
}

class WPWechselRuecknahmeTest : public seitentest::SeitenFixture,
                                public testing::WithParamInterface<Fall> {
  protected:
    CKelvoView1& Projektfenster() { return killtest::ProjektfensterVon(Frame(), dokument); }
    // The heat pump typed into the project window's box, then Tab.
    void WaehleWPumpe(const QString& name) {
        CKelvoView1& fenster = Projektfenster();
        for (QMdiSubWindow* w : Frame().Arbeitsflaeche()->subWindowList())
            if (w->widget() == &fenster) Frame().Arbeitsflaeche()->setActiveSubWindow(w);
        QApplication::setActiveWindow(&Frame());
        QComboBox& box = Element<QComboBox>(fenster, CKelvoView1::kIdcWPumpe);
        uitest::click(*box.lineEdit(), box.lineEdit()->rect().center());
        box.setFocus();
        box.lineEdit()->selectAll();
        uitest::type(*box.lineEdit(), name);
        uitest::key(*box.lineEdit(), Qt::Key_Tab);
        uitest::processEvents();
    }
    CProjektPage& ProjektDaten() {
        Befehl(32845)->trigger();  // Data > Project data
        uitest::processEvents();
        auto* seite = dynamic_cast<CProjektPage*>(dokument->GetSeite(CKelvoDoc::kProjektSeite));
        if (!seite) throw std::runtime_error("no project data page");
        EXPECT_TRUE(seite->isVisible());
        return *seite;
    }
    std::u16string Datei(TKelvoDatenID id) const {
        return Eintrag(dokument->GetProjektName(), CVRMwerteListe::getKey(id)).value_or(u"");
    }
    // The project, its heat pump and the project window hold what the file holds; so does
    // the page unless it keeps the user's entries.
    void WieDatei(CProjektPage& seite) {
        dateiansicht::ProjektfensterWieDatei(Frame(), *dokument, [this](const std::u16string& s, const std::u16string& k) {
            return Eintrag(s, k);
        });
        EXPECT_EQ(dokument->ProjektText(ID_WPumpe), Datei(ID_WPumpe));
        EXPECT_EQ(dokument->WPumpe().getConsumerName(), Datei(ID_WPumpe));
        for (TKelvoDatenID id : {ID_LeistungHUP2, ID_LeistungSP2, ID_AnzahlWP})
            EXPECT_EQ(QString::number(dokument->Projekt().GetWert(id).GetUIntVal()).toStdU16String(),
                      Datei(id))
                << id;
        if (!seite.m_modified) {
            EXPECT_EQ(Text(seite, CProjektPage::kIdLeistungHUP).toStdU16String(), Datei(ID_LeistungHUP2));
        }
    }
    static std::u16string Sprachtext(unsigned id) { return CResManager::getLangText(static_cast<uint16_t>(id)); }
    static int Anzahl(const std::vector<std::u16string>& texte, unsigned id) {
        return static_cast<int>(std::count(texte.begin(), texte.end(), Sprachtext(id)));
    }
};

TEST_P(WPWechselRuecknahmeTest, EineFrageKeinHinweisUndDieDateiBleibt) {
    const Fall& f = GetParam();
    Starte();
    NeuUeberMenu(QStringLiteral("Haus Lenz"));
    dokument = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(dokument, nullptr);
    uitest::dialogs().expectMessageBox(OK);  // "Please check, if the power consumption ..."
    WaehleWPumpe(kAcht);
    uitest::dialogs().finishTest();
    ASSERT_EQ(Datei(ID_WPumpe), Satz(kAcht));

    CProjektPage& seite = ProjektDaten();
    Tippe(seite, CProjektPage::kIdLeistungHUP, f.eintrag);
    ASSERT_EQ(seite.m_modified, 1);
    const auto datei = Bytes();
    ASSERT_TRUE(datei.has_value());

    uitest::dialogs().expectMessageBox(f.antwort);
    for (int i = 0; i < f.ablehnungen; ++i) uitest::dialogs().expectMessageBox(OK);
    uitest::dialogs().expectMessageBox(OK);  // "Cannot write <file>: ..."
    killpoints::FailRenamesTo(app->GetAktDatenbank().toUtf8());
    WaehleWPumpe(kElf);
    killpoints::FailRenamesTo({});
    const std::vector<std::u16string> texte = BoxTexte();
    uitest::dialogs().finishTest();
    ASSERT_EQ(texte.size(), static_cast<std::size_t>(2 + f.ablehnungen));
    EXPECT_EQ(Anzahl(texte, kFrage), 1);
    EXPECT_EQ(Anzahl(texte, kPumpenPruefen), 0);
    EXPECT_NE(texte.back().find(app->GetAktDatenbank()), std::u16string::npos);
    EXPECT_EQ(Bytes(), datei);
    EXPECT_EQ(Datei(ID_WPumpe), Satz(kAcht));
    EXPECT_EQ(seite.m_modified, f.antwort == NO ? 0 : 1);
    if (seite.m_modified && f.ablehnungen == 0) {
        EXPECT_EQ(Text(seite, CProjektPage::kIdLeistungHUP), f.eintrag);
    }
    WieDatei(seite);

    // Written again: the page's entry first made one the page takes.
    if (f.eintrag != kLeistung) Tippe(seite, CProjektPage::kIdLeistungHUP, kLeistung);
    const bool gefragt = seite.m_modified != 0;
    if (gefragt) uitest::dialogs().expectMessageBox(YES);
    uitest::dialogs().expectMessageBox(OK);  // "Please check, if the power consumption ..."
    WaehleWPumpe(kElf);
    const std::vector<std::u16string> danach = BoxTexte();
    uitest::dialogs().finishTest();
    ASSERT_EQ(danach.size(), gefragt ? 2u : 1u);
    EXPECT_EQ(Anzahl(danach, kFrage), gefragt ? 1 : 0);
    EXPECT_EQ(danach.back(), Sprachtext(kPumpenPruefen));
    EXPECT_EQ(Datei(ID_WPumpe), Satz(kElf));
    EXPECT_EQ(seite.m_modified, 0);
    WieDatei(seite);
}

INSTANTIATE_TEST_SUITE_P(Antworten, WPWechselRuecknahmeTest,
                         testing::Values(Fall{"Abbrechen", CANCEL, kLeistung, 0},
                                         Fall{"Ja", YES, kLeistung, 0},
                                         Fall{"JaAbgelehnt", YES, QStringLiteral("1e308"), 1},
                                         Fall{"Nein", NO, kLeistung, 0}),
                         [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

}  // namespace
