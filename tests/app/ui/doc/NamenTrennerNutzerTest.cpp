// Names typed with the libraries' token separator "§#§" in every prompt that makes a
// record: a new project (whose solar plant is named after it and goes to the solar
// library), a new heat pump, a new tariff and a new weather location. The prompt takes the
// "#" behind "§" out while it is typed, the record is made under the cleaned name, the new
// project opens with its solar plant set up by the solar library without a message, and
// no line of the user database file holds "§#".
#include <gtest/gtest.h>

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

}  // namespace
