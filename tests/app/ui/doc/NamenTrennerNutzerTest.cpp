// Names typed with the libraries' token separator "§#§" in every prompt that makes a
// record: a new project (whose solar plant is named after it and goes to the solar
// library), a new heat pump, a new tariff and a new weather location. The prompt takes the
// "#" behind "§" out while it is typed, the record is made under the cleaned name, the new
// project opens with its solar plant set up by the solar library without a message, and
// no line of the user database file holds "§#".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "dialogs/WetterDlg.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

constexpr int kNeuesProjekt = 57600, kNeueWPumpe = 32832, kNeuerTarif = 32833, kWetterdaten = 32838;

class NamenTrennerNutzerTest : public programmtest::ProgrammFixture {
  protected:
    // The name prompt: `name` typed key by key; what the field shows then; OK.
    void ErwarteNamen(const QString& name, QString& gezeigt) {
        uitest::dialogs().expectDialog({}, [&, name](QDialog& d) {
            auto* feld = qobject_cast<QLineEdit*>(ui::child(&d, 1033));
            ASSERT_NE(feld, nullptr);
            uitest::type(*feld, name);
            gezeigt = feld->text();
            uitest::click(*ui::child(&d, 1), {5, 5});
        });
    }
    std::vector<std::u16string> Datei() const {
        return testsupport::ReadDatabaseLines(std::filesystem::path(app->GetAktDatenbank().toUtf8()));
    }
    bool HatZeile(std::u16string_view zeile) const {
        for (const std::u16string& z : Datei())
            if (QString::fromStdU16String(z).compare(QString::fromStdU16String(std::u16string(zeile)),
                                                     Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
};

TEST_F(NamenTrennerNutzerTest, TrennerKommtInKeinenNamen) {
    Starte();
    struct Fall {
        const char* was;
        int befehl;
        QString getippt;
        QString name;
        std::u16string sektion;  // the record's section in the file
    };
    const Fall faelle[] = {
        {"File > New project", kNeuesProjekt, QStringLiteral("§#§"), QStringLiteral("§_§"), u"[§_§]"},
        {"Master data > New heat pump", kNeueWPumpe, QStringLiteral("WP §#§ 9"), QStringLiteral("WP §_§ 9"),
         u"[WP §_§ 9]"},
        {"Master data > New tariff", kNeuerTarif, QStringLiteral("Tarif§#"), QStringLiteral("Tarif§_"),
         u"[Tarif§_]"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QString gezeigt;
        ErwarteNamen(f.getippt, gezeigt);
        Befehl(f.befehl)->trigger();
        uitest::processEvents();
        EXPECT_EQ(gezeigt, f.name);
        EXPECT_TRUE(HatZeile(f.sektion));
    }
    // The new project opened with its solar plant, named after it, which the solar library
    // set up without a message.
    CKelvoDoc* dokument = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(dokument, nullptr);
    EXPECT_EQ(dokument->GetProjektName(), u"§_§");
    EXPECT_EQ(dokument->ProjektText(ID_Solar), u"§_§_Solar");
    EXPECT_TRUE(BoxTexte().empty());

    // Master data > Weather data, New location.
    QString gezeigt;
    uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
        uitest::click(*ui::child(&dlg, CWetterDlg::kIdNeuerOrt), {5, 5});
        uitest::processEvents();
        uitest::click(*ui::child(&dlg, 2), {5, 5});
    });
    ErwarteNamen(QStringLiteral("97 Wetter §#§"), gezeigt);
    Befehl(kWetterdaten)->trigger();
    uitest::processEvents();
    EXPECT_EQ(gezeigt, QStringLiteral("97 Wetter §_§"));
    EXPECT_TRUE(HatZeile(u"97 wetter §_§anz=1"));

    EXPECT_TRUE(BoxTexte().empty());
    for (const std::u16string& zeile : Datei())
        EXPECT_EQ(zeile.find(u"§#"), std::u16string::npos) << QString::fromStdU16String(zeile).toStdString();
}


// A user database of an older version, whose name prompt let "§#" through, holds a
// project named "§#§" with its solar plant "§#§_Solar". File > Open project on it says, in
// one box naming the plant, that the name cannot go to the calculation modules; the
// project stays closed, the file as it was, and the program goes on (no last-resort box).
TEST_F(NamenTrennerNutzerTest, AlterNameMitTrennerSagtWasFehlt) {
    Starte();
    NeuUeberMenu(QStringLiteral("Alt"));
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    Beende();
    // What the older version wrote for the same project made under the name "§#§": the
    // user database and the recent-project list of the profile.
    for (const std::filesystem::path& f : {datei, ordner.file("varmionEng.ini")}) {
        std::vector<std::u16string> zeilen;
        for (const std::u16string& z : testsupport::ReadDatabaseLines(f))
            zeilen.push_back(QString::fromStdU16String(z)
                                 .replace(QStringLiteral("Alt"), QStringLiteral("§#§"))
                                 .replace(QStringLiteral("[alt"), QStringLiteral("[§#§"))
                                 .toStdU16String());
        testsupport::WriteDatabaseFile(f, zeilen);
    }
    const std::string vorher = testsupport::ReadFileBytes(datei);

    Neustart();
    uitest::dialogs().expectMessageBox(platform::id::OK);
    uitest::dialogs().expectDialog(u"", [&](QDialog& dlg) {
        auto* box = qobject_cast<QComboBox*>(ui::child(&dlg, CProjektDlg::kIdcProjekt));
        const int index = box->findText(QStringLiteral("§#§"));
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    Befehl(57601)->trigger();
    uitest::processEvents();

    CVRMString text;
    text.Format(7781, CVRMString(u"§#§_Solar"));
    EXPECT_EQ(BoxTexte(), std::vector<std::u16string>{text});
    EXPECT_EQ(app->GetAktivesKelvoDoc(true), nullptr);
    EXPECT_EQ(testsupport::ReadFileBytes(datei), vorher);

    // File > 1 §#§ (the recent-project list): the same, then that the project was not
    // opened; the entry leaves the list.
    QAction* zuletzt = Befehl(57616);
    ASSERT_NE(zuletzt, nullptr);
    ASSERT_TRUE(zuletzt->text().contains(QStringLiteral("§#§")));
    uitest::dialogs().expectMessageBox(platform::id::OK);
    uitest::dialogs().expectMessageBox(platform::id::OK);
    zuletzt->trigger();
    uitest::processEvents();
    CVRMString nichtGeoeffnet;
    nichtGeoeffnet.LoadStringW(3584);  // "Could not open project!"
    EXPECT_EQ(BoxTexte(), (std::vector<std::u16string>{text, text, nichtGeoeffnet}));
    EXPECT_EQ(app->GetAktivesKelvoDoc(true), nullptr);
    for (const std::u16string& zeile : testsupport::ReadDatabaseLines(ordner.file("varmionEng.ini")))
        EXPECT_EQ(zeile.find(u"§#"), std::u16string::npos) << QString::fromStdU16String(zeile).toStdString();
    EXPECT_EQ(testsupport::ReadFileBytes(datei), vorher);
    // The program goes on: another project opens.
    NeuUeberMenu(QStringLiteral("Neu"));
    EXPECT_NE(app->GetAktivesKelvoDoc(true), nullptr);
}

}  // namespace
