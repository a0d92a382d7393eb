// Records that are not whole, and files not in the program's own form, as a hand edit, an
// editor or a disk leave them in the user database file: a damaged line of a location, a
// series that lacks elements, a record the project names that is gone, a listed project
// without its record, a key or a section written twice, the file saved as UTF-8 without a
// mark. The program starts on that file, each is told in one box, everything else opens,
// and the file is written by nothing but the user's save, which loses nothing.
#include <gtest/gtest.h>

#include <QComboBox>

#include "dialogs/ProjektDlg.h"
#include "pages/HausPage.h"
#include "platform/text/Text.h"
#include "tests/app/ui/doc/JederReiter.h"
#include "tests/app/ui/pages/SeitenFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char16_t* kProjekt = u"Kurz";
constexpr const char16_t* kHaus = u"Kurz_HausX";  // the house File > New project gives "Kurz"
constexpr const char16_t* kOrt = u"Mein Ort (X)";

class UnvollstaendigeSaetzeNutzerTest : public seitentest::SeitenFixture {
  protected:
    // The user's project "Kurz" made through File > New project, the program ended; the
    // user database file.
    fs::path NeuesProjektUndEnde(bool deutsch = false) {
        Starte(deutsch);
        NeuUeberMenu(QString::fromStdU16String(kProjekt));
        const fs::path datei(app->GetAktDatenbank().toUtf8());
        Beende();
        return datei;
    }
    // A climate location of the user's own with the monthly series `reihe` and the show
    // flag `anzeige`, laid into the file.
    static void EigenerOrt(const fs::path& datei, const std::u16string& reihe, const std::u16string& anzeige) {
        std::vector<std::u16string> zeilen = testsupport::ReadDatabaseLines(datei);
        zeilen.insert(zeilen.end(), {u"[klimaorte]", u"ort1=" + std::u16string(kOrt), u"[klimadaten]",
                                     u"mein ort (x)=" + reihe, u"mein ort (x)nat=-12",
                                     u"mein ort (x)anz=" + anzeige, u"mein ort (x)wort=Dublin (IRL) (bib)"});
        testsupport::WriteDatabaseFile(datei, zeilen);
    }
    // File > Open with "Kurz" chosen, the boxes on the way answered.
    void OeffneKurz(std::size_t boxen) {
        for (std::size_t i = 0; i < boxen; ++i) uitest::dialogs().expectMessageBox(platform::id::OK);
        dokument = &OeffneUeberMenu(kProjekt);
    }
    static std::u16string ProjektBox(const std::u16string& zeile) {
        return u"Project 'Kurz' was opened with stored values that their fields do not take:\n" + zeile +
               u"\n\nThe file keeps the stored values until you save. Please check the values shown: saving "
               u"writes them.";
    }
    // The house page's heat load typed and saved, as the user's next save of anything.
    void SpeichereHaus() {
        CHausPage& seite = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
        Tippe(seite, CHausPage::kIdHeizlast, QStringLiteral("9.5"));
        Druecke(seite, CEingabeSeite::kIdSpeichern);
        EXPECT_EQ(seite.m_modified, 0);
    }
    static std::string Bytes(const fs::path& datei) { return testsupport::ReadFileBytes(datei); }
};

// One damaged line of a user climate location, its show flag "x": the start tells that
// record in one box and goes on; the project opens without a box; nothing is written.
class BeschaedigterOrtNutzerTest : public UnvollstaendigeSaetzeNutzerTest {
  protected:
    void Pruefe(bool deutsch) {
        const fs::path datei = NeuesProjektUndEnde(deutsch);
        EigenerOrt(datei, u"1#2#3#4#5#6#7#8#9#10#11#12#", u"x");
        const std::string vorher = Bytes(datei);
        uitest::dialogs().expectMessageBox(platform::id::OK);
        Neustart();
        ASSERT_EQ(BoxTexte().size(), 1u) << testing::PrintToString(BoxTexte());
        EXPECT_NE(BoxTexte().back().find(u"Klimadaten: Mein Ort (X)ANZ=x"), std::u16string::npos);
        ASSERT_NE(app->GetMainFrame(), nullptr);
        OeffneKurz(0);
        EXPECT_EQ(BoxTexte().size(), 1u);
        EXPECT_EQ(Bytes(datei), vorher);
    }
};

TEST_F(BeschaedigterOrtNutzerTest, Englisch) { Pruefe(false); }
TEST_F(BeschaedigterOrtNutzerTest, Deutsch) { Pruefe(true); }

// A record the project computes with that is not whole: the opening's one box names it and
// what the program uses; the project opens, and the file stays as it was until a save.
TEST_F(UnvollstaendigeSaetzeNutzerTest, EinUnvollstaendigerSatzWirdBeimOeffnenGesagt) {
    struct Fall {
        const char* name;
        std::function<void(const fs::path&)> aendere;
        std::u16string zeile;
    };
    const Fall faelle[] = {
        {"a location with three monthly temperatures of twelve",
         [](const fs::path& datei) {
             EigenerOrt(datei, u"1#2#3#", u"1");
             SetzeInDatei(datei, {{kHaus, u"Klimaort", kOrt}});
         },
         u"Klimadaten, Mein Ort (X) = 1#2#3#: the series holds 3 of its 12 values; the program uses 0 for "
         u"the others."},
        // Without a location's months no year is computed: said once, with no box of the
        // figures that cannot be made.
        {"a location whose monthly series is emptied",
         [](const fs::path& datei) {
             EigenerOrt(datei, u"", u"1");
             SetzeInDatei(datei, {{kHaus, u"Klimaort", kOrt}});
         },
         u"Mein Ort (X): the database holds no monthly temperatures of this climate location, so the "
         u"year is not computed. Please choose another location for the building."},
        // A location that is nowhere at all: the house computes at the options' default.
        {"the house's location deleted",
         [](const fs::path& datei) { SetzeInDatei(datei, {{kHaus, u"Klimaort", u"Weg Ort"}}); },
         u"Kurz_HausX, Klimaort = Weg Ort: the database holds no record of this name; the program uses "
         u"Dublin (IRL) (bib)."},
        {"the house's section deleted",
         [](const fs::path& datei) {
             std::vector<std::u16string> zeilen = testsupport::ReadDatabaseLines(datei);
             const auto kopf = std::find(zeilen.begin(), zeilen.end(), u"[kurz_hausx]");
             ASSERT_NE(kopf, zeilen.end());
             const auto ende = std::find_if(kopf + 1, zeilen.end(), [](const auto& z) { return z.starts_with(u"["); });
             zeilen.erase(kopf, ende);
             testsupport::WriteDatabaseFile(datei, zeilen);
         },
         u"Kurz_HausX: the database holds no record of this name; the program uses default values for it."},
        // The record is there: it is used as it is, and neither linked anew nor listed.
        {"the house's entry in the list of houses deleted",
         [](const fs::path& datei) {
             std::vector<std::u16string> zeilen = testsupport::ReadDatabaseLines(datei);
             const auto eintrag = std::find(zeilen.begin(), zeilen.end(), u"haus1=" + std::u16string(kHaus));
             ASSERT_NE(eintrag, zeilen.end());
             zeilen.erase(eintrag);
             testsupport::WriteDatabaseFile(datei, zeilen);
         },
         u"Kurz, Haus = Kurz_HausX: the database holds this record, but its list does not name it; the program "
         u"uses the record Kurz_HausX."},
        // The project's own house that no record names any more is its own again, in memory.
        {"the project's link to its house deleted",
         [](const fs::path& datei) { SetzeInDatei(datei, {{kProjekt, u"Haus", u""}}); },
         u"Kurz, Haus: the record holds no value; the program uses Kurz_HausX."},
    };
    const fs::path datei = NeuesProjektUndEnde();
    const std::string neu = Bytes(datei);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testsupport::WriteFileBytes(datei, neu);
        ASSERT_NO_FATAL_FAILURE(f.aendere(datei));
        const std::string vorher = Bytes(datei);
        Neustart();
        const std::size_t boxen = BoxTexte().size();
        OeffneKurz(1);
        ASSERT_EQ(BoxTexte().size(), boxen + 1) << testing::PrintToString(BoxTexte());
        EXPECT_EQ(BoxTexte().back(), ProjektBox(f.zeile));
        EXPECT_EQ(Bytes(datei), vorher) << "the opening writes nothing";
        Beende();
    }
}

// A project the list names without its record is not offered: the start tells the file
// damaged (it may be cut short) and keeps it as it was, the project choice says which
// project it leaves out in one box, and every other project opens.
TEST_F(UnvollstaendigeSaetzeNutzerTest, EinGelistetesProjektOhneSatzWirdNichtAngeboten) {
    const fs::path datei = NeuesProjektUndEnde();
    SetzeInDatei(datei, {{u"Projekte", u"projekt7", u"Geist"}});
    const std::string vorher = Bytes(datei);
    uitest::dialogs().expectMessageBox(platform::id::OK);
    Neustart();
    ASSERT_FALSE(BoxTexte().empty());
    EXPECT_TRUE(BoxTexte().back().ends_with(CVRMString::fromUtf8(datei.string() + ".damaged")))
        << testing::PrintToString(BoxTexte().back());
    const std::size_t boxen = BoxTexte().size();
    uitest::dialogs().expectMessageBox(platform::id::OK);
    uitest::dialogs().expectDialog(u"", [&](QDialog& dlg) {
        auto* liste = qobject_cast<QComboBox*>(ui::child(&dlg, CProjektDlg::kIdcProjekt));
        ASSERT_NE(liste, nullptr);
        EXPECT_LT(liste->findText(QStringLiteral("Geist")), 0);
        const int kurz = liste->findText(QString::fromStdU16String(kProjekt));
        ASSERT_GE(kurz, 0);
        liste->setCurrentIndex(kurz);
        emit liste->activated(kurz);
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    Befehl(57601)->trigger();
    uitest::processEvents();
    ASSERT_EQ(BoxTexte().size(), boxen + 1) << testing::PrintToString(BoxTexte());
    EXPECT_EQ(BoxTexte().back(), u"The project list names projects whose records the database does not hold, so "
                                 u"they cannot be opened and are not offered:\r\nGeist");
    ASSERT_NE(app->GetAktivesKelvoDoc(true), nullptr);
    EXPECT_EQ(app->GetAktivesKelvoDoc(true)->GetPathName(), kProjekt);
    EXPECT_EQ(Bytes(datei), vorher);
    // The next File > Open has nothing new to say: the list still lacks the record.
    uitest::dialogs().expectDialog(u"", [&](QDialog& dlg) { uitest::click(*ui::child(&dlg, ui::kIdCancel), {5, 5}); });
    Befehl(57601)->trigger();
    uitest::processEvents();
    EXPECT_EQ(BoxTexte().size(), boxen + 1) << testing::PrintToString(BoxTexte());
    // A new start tells it again.
    uitest::dialogs().expectMessageBox(platform::id::OK);
    Neustart();
    const std::size_t nachStart = BoxTexte().size();
    uitest::dialogs().expectMessageBox(platform::id::OK);
    uitest::dialogs().expectDialog(u"", [&](QDialog& dlg) { uitest::click(*ui::child(&dlg, ui::kIdCancel), {5, 5}); });
    Befehl(57601)->trigger();
    uitest::processEvents();
    EXPECT_EQ(BoxTexte().size(), nachStart + 1);
    EXPECT_EQ(Bytes(datei), vorher);
}

// The user database saved by an editor as UTF-8 without a mark, its project and records
// renamed with umlauts: read as written, so the project is found and opens silently; the
// next save writes the file in the program's own form with the same names, and nothing is
// kept aside as damaged.
TEST_F(UnvollstaendigeSaetzeNutzerTest, EineUtf8DateiOhneMarkeBehaeltIhreNamen) {
    const std::u16string name = u"Müller Wärme ß";
    const fs::path datei = NeuesProjektUndEnde();
    std::string utf8;
    for (std::u16string zeile : testsupport::ReadDatabaseLines(datei)) {
        QString text = QString::fromStdU16String(zeile);
        text.replace(QStringLiteral("Kurz"), QString::fromStdU16String(name), Qt::CaseInsensitive);
        utf8 += text.toStdString() + "\n";
    }
    testsupport::WriteFileBytes(datei, utf8);
    Neustart();
    const std::size_t boxen = BoxTexte().size();
    dokument = &OeffneUeberMenu(name);
    EXPECT_EQ(dokument->GetPathName(), name);
    EXPECT_EQ(BoxTexte().size(), boxen) << testing::PrintToString(BoxTexte());
    EXPECT_EQ(Bytes(datei), utf8) << "the opening writes nothing";
    SpeichereHaus();
    const std::vector<std::u16string> zeilen = testsupport::ReadDatabaseLines(datei);
    EXPECT_EQ(Bytes(datei).substr(0, 2), "\xFF\xFE");
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), u"projekt1=" + name), zeilen.end());
    const std::optional<std::u16string> last = Eintrag(name + u"_HausX", u"NormwaermeBedarf");
    ASSERT_TRUE(last);
    EXPECT_EQ(QString::fromStdU16String(*last).toDouble(), 9.5);
    EXPECT_EQ(BoxTexte().size(), boxen);
    EXPECT_FALSE(fs::exists(datei.string() + ".damaged"));
    Neustart();
    OeffneUeberMenu(name);
    EXPECT_EQ(BoxTexte().size(), boxen);
}

// A key written twice into the project's record and its section's start written again: the
// start says so in one box and keeps the file as it was beside it; the later value is the
// one shown (the project choice shows the note), as files of the previous version rely on,
// and the user's next save keeps every other line.
TEST_F(UnvollstaendigeSaetzeNutzerTest, DoppelteSchluesselUndAbschnitteBehaltenDenSpaeteren) {
    const fs::path datei = NeuesProjektUndEnde();
    std::vector<std::u16string> zeilen = testsupport::ReadDatabaseLines(datei);
    const auto kopf = std::find(zeilen.begin(), zeilen.end(), u"[kurz]");
    ASSERT_NE(kopf, zeilen.end());
    zeilen.insert(kopf + 1, u"Notiz=erste");
    zeilen.insert(zeilen.end(), {u"[Kurz]", u"notiz=zweite", u"eigene=Zeile"});
    testsupport::WriteDatabaseFile(datei, zeilen);
    const std::string vorher = Bytes(datei);
    uitest::dialogs().expectMessageBox(platform::id::OK);
    Neustart();
    const std::size_t boxen = BoxTexte().size();
    ASSERT_GE(boxen, 1u);
    EXPECT_NE(BoxTexte().back().find(u"it holds a key twice in one section, and the later value is read "
                                     u"([kurz] notiz)"),
              std::u16string::npos)
        << testing::PrintToString(BoxTexte());
    EXPECT_EQ(Bytes(fs::path(datei.string() + ".damaged")), vorher);
    uitest::dialogs().expectDialog(u"", [&](QDialog& dlg) {
        auto* liste = qobject_cast<QComboBox*>(ui::child(&dlg, CProjektDlg::kIdcProjekt));
        ASSERT_NE(liste, nullptr);
        const int kurz = liste->findText(QString::fromStdU16String(kProjekt));
        ASSERT_GE(kurz, 0);
        liste->setCurrentIndex(kurz);
        emit liste->activated(kurz);
        EXPECT_EQ(ui::childText(&dlg, CProjektDlg::kIdcNotiz), u"zweite");
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    Befehl(57601)->trigger();
    uitest::processEvents();
    dokument = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(dokument, nullptr);
    EXPECT_EQ(BoxTexte().size(), boxen);
    SpeichereHaus();
    EXPECT_EQ(Eintrag(kProjekt, u"notiz"), std::optional<std::u16string>(u"zweite"));
    EXPECT_EQ(Eintrag(kProjekt, u"eigene"), std::optional<std::u16string>(u"Zeile"));
    const std::vector<std::u16string> danach = testsupport::ReadDatabaseLines(datei);
    EXPECT_EQ(std::count(danach.begin(), danach.end(), u"[kurz]"), 1);
    EXPECT_EQ(Bytes(fs::path(datei.string() + ".damaged")), vorher);
}

// One byte inserted into the middle of a user database of several projects, as a disk or a
// copy can leave it: the start says in one box that the file holds bytes that are no text
// and keeps it as it was beside it; every project is still offered, the rest of the file
// read as written; opening one of them, looking at every page and ending write nothing.
TEST_F(UnvollstaendigeSaetzeNutzerTest, EinEingefuegtesByteKostetHoechstensSeinenSatz) {
    Starte();
    const std::vector<std::u16string> projekte = {u"Anna", u"Berta", u"Carla", u"Dora"};
    for (const std::u16string& p : projekte) NeuUeberMenu(QString::fromStdU16String(p));
    const fs::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    std::string bytes = Bytes(datei);
    const size_t mitte = bytes.size() / 4 * 2;  // an even offset: the first byte of a sign
    bytes.insert(mitte, 1, 'x');
    testsupport::WriteFileBytes(datei, bytes);
    // The project whose record the byte falls into; the next one is opened.
    std::u16string getroffen;
    for (const std::u16string& p : projekte) {
        const std::string kopf = platform::toUtf16LE(u"[" + QString::fromStdU16String(p).toLower().toStdU16String() + u"]");
        const size_t stelle = bytes.find(kopf);
        if (stelle != std::string::npos && stelle < mitte) getroffen = p;
    }
    const auto nach = std::find(projekte.begin(), projekte.end(), getroffen);
    const std::u16string offen = nach != projekte.end() && nach + 1 != projekte.end() ? *(nach + 1) : projekte.front();

    uitest::dialogs().expectMessageBox(platform::id::OK);
    Neustart();
    ASSERT_EQ(BoxTexte().size(), 1u) << testing::PrintToString(BoxTexte());
    EXPECT_NE(BoxTexte()[0].find(u"it holds bytes that are no text"), std::u16string::npos);
    EXPECT_EQ(Bytes(fs::path(datei.string() + ".damaged")), bytes);
    uitest::dialogs().expectDialog(u"", [&](QDialog& dlg) {
        auto* liste = qobject_cast<QComboBox*>(ui::child(&dlg, CProjektDlg::kIdcProjekt));
        ASSERT_NE(liste, nullptr);
        for (const std::u16string& p : projekte) EXPECT_GE(liste->findText(QString::fromStdU16String(p)), 0);
        uitest::click(*ui::child(&dlg, ui::kIdCancel), {5, 5});
    });
    Befehl(57601)->trigger();
    uitest::processEvents();
    dokument = &OeffneUeberMenu(offen);
    jederreiter::ZeigeJedenReiter(Befehl(jederreiter::kDatenBearbeiten), *dokument);
    EXPECT_EQ(BoxTexte().size(), 1u) << testing::PrintToString(BoxTexte());
    Beende();
    EXPECT_EQ(Bytes(datei), bytes) << "nothing of the doubtful file is written over";
}

}  // namespace
