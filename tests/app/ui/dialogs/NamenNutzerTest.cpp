// New names as a user types them into the name prompt of File > New project, Master data >
// New tariff and New heat pump, and the climate dialog's New location: names of the
// database's own sections, a location's name with the suffix of one of its values, lines
// that would read back as section lines, and a project whose house name is taken. Each is
// refused with a message before anything is written, or accepted with every other record,
// list and option of the user database file as it was, after a restart too; deleting a
// project deletes nothing of another.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <map>

#include "dialogs/DelKompDlg.h"
#include "dialogs/KelvoView1.h"
#include "dialogs/KlimaDlg.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

constexpr int kNeueWP = 32832, kNeuerTarif = 32833, kWPumpen = 32834, kTarife = 32835, kKlimaorte = 32839,
              kLoeschen = 32840;
constexpr unsigned kNameVergeben = 3277;  // "Name '%s'\nis already used or not allowed!"

// The file by section, each section's lines as written (the file keeps section names and
// keys in lower case).
using Abschnitte = std::map<std::u16string, std::vector<std::u16string>>;

enum class Art { Projekt, Tarif, WPumpe, Klimaort };

struct Schritt {
    Art art;
    QString getippt;
    std::u16string name;  // as the prompt leaves it
    bool angenommen;
};

class NamenNutzerTest : public programmtest::ProgrammFixture {
  protected:
    Abschnitte Datei() const {
        Abschnitte abschnitte;
        const std::filesystem::path pfad(app->GetAktDatenbank().toUtf8());
        // A fresh program folder has none until the first write.
        if (!std::filesystem::exists(pfad)) return abschnitte;
        std::vector<std::u16string>* aktuell = nullptr;
        for (const std::u16string& zeile : testsupport::ReadDatabaseLines(pfad)) {
            if (!zeile.empty() && zeile.front() == u'[') {
                aktuell = &abschnitte[zeile];
                continue;
            }
            EXPECT_NE(aktuell, nullptr) << "a line before the first section";
            if (aktuell) aktuell->push_back(zeile);
        }
        return abschnitte;
    }
    static std::u16string Klein(const std::u16string& text) {
        return QString::fromStdU16String(text).toLower().toStdU16String();
    }
    // Whether the list section holds `name` as one of its entries.
    bool InListe(const Abschnitte& datei, const std::u16string& liste, const std::u16string& name) const {
        const auto it = datei.find(u"[" + Klein(liste) + u"]");
        if (it == datei.end()) return false;
        return std::ranges::any_of(it->second, [&](const std::u16string& z) { return z.ends_with(u"=" + name); });
    }
    // Every line the file held before is still there, in its section.
    static void NichtsVerloren(const Abschnitte& vorher, const Abschnitte& nachher) {
        for (const auto& [sektion, zeilen] : vorher) {
            const auto it = nachher.find(sektion);
            ASSERT_NE(it, nachher.end()) << QString::fromStdU16String(sektion).toStdString();
            for (const std::u16string& zeile : zeilen)
                EXPECT_NE(std::ranges::find(it->second, zeile), it->second.end())
                    << QString::fromStdU16String(sektion + u" " + zeile).toStdString();
        }
    }

    // Key by key; a letter the test keyboard has no key for ("ä") comes as its text.
    static void Tippe(QWidget& feld, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                uitest::type(feld, QString(c));
                continue;
            }
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&feld, &druck);
            QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&feld, &los);
        }
    }
    // The name prompt: `name` typed, OK; a refusal's box is answered.
    void Prompt(const QString& name, bool abgelehnt) {
        uitest::dialogs().expectDialog({}, [name](QDialog& d) {
            Tippe(*ui::child(&d, 1033), name);
            uitest::click(*ui::child(&d, 1), {5, 5});
        });
        if (abgelehnt) uitest::dialogs().expectMessageBox(platform::id::OK);
    }
    void Neu(const Schritt& s) {
        const bool abgelehnt = !s.angenommen;
        switch (s.art) {
            case Art::Projekt:
                Prompt(s.getippt, abgelehnt);
                Befehl(57600)->trigger();
                break;
            case Art::Tarif:
            case Art::WPumpe: {
                // Master data > Tariffs (Heat pumps), then Master data > New tariff (heat pump).
                const bool tarif = s.art == Art::Tarif;
                Befehl(tarif ? kTarife : kWPumpen)->trigger();
                uitest::processEvents();
                Prompt(s.getippt, abgelehnt);
                Befehl(tarif ? kNeuerTarif : kNeueWP)->trigger();
                break;
            }
            case Art::Klimaort:
                uitest::dialogs().expectDialog(u"Location: climate data", [&](QDialog& dlg) {
                    Prompt(s.getippt, abgelehnt);
                    uitest::click(*ui::child(&dlg, CKlimaDlg::kIdNeuerOrt), {5, 5});
                    uitest::click(*ui::child(&dlg, 2), {5, 5});
                });
                Befehl(kKlimaorte)->trigger();
                break;
        }
        uitest::processEvents();
    }
    static const char16_t* Liste(Art art) {
        switch (art) {
            case Art::Projekt: return u"Projekte";
            case Art::Tarif: return u"Tarife";
            case Art::WPumpe: return u"WPumpen";
            case Art::Klimaort: return u"Klimaorte";
        }
        return u"";
    }
};

TEST_F(NamenNutzerTest, JederNameAbgelehntOderOhneFolgenFuerAndereSaetze) {
    Starte();
    // The sections the database keeps for its lists, its options and location values.
    const char16_t* abschnitte[] = {
        u"Projekte", u"projekte", u"Häuser", u"Klimaorte", u"Tarife", u"WPumpen", u"UmhuellungenAbs",
        u"MaterialienAbs", u"FrostschutzMittel", u"Bodenorte", u"WQuellen", u"BodenArten",
        u"Wetterorte", u"SolarAnlagen", u"SolarKollektoren", u"Sonnenorte", u"KuehlAnlagen",
        u"AbluftAnlagen", u"Laender", u"Optionen", u"OPTIONEN", u"Klimadaten", u"Wetterdaten",
        u"Bodendaten", u"Sonnendaten", u"BiboInfo", u"WPManager"};
    std::vector<Schritt> schritte;
    for (Art art : {Art::Projekt, Art::Tarif, Art::WPumpe, Art::Klimaort})
        for (const char16_t* name : abschnitte) schritte.push_back({art, QString::fromStdU16String(name), name, false});
    const std::vector<Schritt> weitere = {
        // A line that begins so would read back as a section line: cleaned while typed.
        {Art::Projekt, QStringLiteral("[P"), u"_P", true},
        {Art::Tarif, QStringLiteral("[T"), u"_T", true},
        {Art::WPumpe, QStringLiteral(";W"), u"_W", true},
        {Art::Klimaort, QStringLiteral("[K"), u"_K", true},
        {Art::Klimaort, QStringLiteral(";K"), u"_K", false},  // the same name again
        // A location's values share one section under its name with a suffix.
        {Art::Klimaort, QStringLiteral("Xy"), u"Xy", true},
        {Art::Klimaort, QStringLiteral("Xynat"), u"Xynat", false},
        {Art::Klimaort, QStringLiteral("XYNAT"), u"XYNAT", false},
        {Art::Klimaort, QStringLiteral("xyWort"), u"xyWort", false},
        {Art::Klimaort, QStringLiteral("Xybort"), u"Xybort", false},
        {Art::Klimaort, QStringLiteral("Xysort"), u"Xysort", false},
        {Art::Klimaort, QStringLiteral("Xyanz"), u"Xyanz", false},
        {Art::Klimaort, QStringLiteral("Qrnat"), u"Qrnat", true},
        {Art::Klimaort, QStringLiteral("Qr"), u"Qr", false},
        // Names of other kinds with the same suffixes are records of their own.
        {Art::Projekt, QStringLiteral("Xynat"), u"Xynat", true},
        {Art::Tarif, QStringLiteral("Xyanz"), u"Xyanz", true},
        // The house of project "B" would be named as the project "B_HausX".
        {Art::Projekt, QStringLiteral("B_HausX"), u"B_HausX", true},
        {Art::Projekt, QStringLiteral("B"), u"B", true},
    };
    schritte.insert(schritte.end(), weitere.begin(), weitere.end());

    for (const Schritt& s : schritte) {
        SCOPED_TRACE(QStringLiteral("%1 in %2").arg(s.getippt, QString::fromStdU16String(Liste(s.art))).toStdString());
        const Abschnitte vorher = Datei();
        const std::size_t boxen = BoxTexte().size();
        Neu(s);
        const Abschnitte nachher = Datei();
        if (!s.angenommen) {
            EXPECT_EQ(nachher, vorher);
            ASSERT_EQ(BoxTexte().size(), boxen + 1);
            CVRMString text;
            text.Format(kNameVergeben, CVRMString(s.name));
            EXPECT_EQ(BoxTexte().back(), text);
            continue;
        }
        EXPECT_EQ(BoxTexte().size(), boxen);
        NichtsVerloren(vorher, nachher);
        EXPECT_TRUE(InListe(nachher, Liste(s.art), s.name));
    }
    const Abschnitte datei = Datei();
    // The project "B" got a house of its own beside the project "B_HausX".
    const auto b = datei.find(u"[b]");
    ASSERT_NE(b, datei.end());
    EXPECT_NE(std::ranges::find(b->second, u"haus=B_HausX2"), b->second.end());
    EXPECT_TRUE(InListe(datei, u"Häuser", u"B_HausX2"));
    EXPECT_FALSE(InListe(datei, u"Häuser", u"B_HausX"));
    EXPECT_NE(datei.find(u"[xynat]"), datei.end());  // the project, apart from the location
    // The location keeps its design temperature under its own key only.
    const auto klima = datei.find(u"[klimadaten]");
    ASSERT_NE(klima, datei.end());
    EXPECT_EQ(std::ranges::count_if(klima->second, [](const std::u16string& z) { return z.starts_with(u"xynat="); }), 1);

    // The next day: the same file, read without a word, and no damaged copy kept.
    Neustart();
    EXPECT_EQ(Datei(), datei);
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner.path()))
        EXPECT_EQ(eintrag.path().string().find(".damaged"), std::string::npos) << eintrag.path();

    // Tools > Delete components, project "B": nothing of the project "B_HausX" goes.
    uitest::dialogs().expectDialog(CResManager::getLangText(4586), [&](QDialog& d) {
        auto& dlg = static_cast<CDelKompDlg&>(d);
        QTreeWidgetItem* gruppe = dlg.Gruppe(LISTE_PROJEKTE);
        ASSERT_NE(gruppe, nullptr);
        for (int i = 0; i < gruppe->childCount(); ++i)
            if (gruppe->child(i)->text(0) == QStringLiteral("B")) dlg.Baum()->setCurrentItem(gruppe->child(i));
        ASSERT_EQ(dlg.Baum()->currentItem()->text(0), QStringLiteral("B"));
        uitest::dialogs().expectMessageBox(platform::id::YES);
        uitest::click(*ui::child(&dlg, CDelKompDlg::kIdcLoeschen), {5, 5});
        uitest::click(*ui::child(&dlg, 1), {5, 5});
    });
    Befehl(kLoeschen)->trigger();
    uitest::processEvents();
    const Abschnitte geloescht = Datei();
    EXPECT_EQ(geloescht.find(u"[b]"), geloescht.end());
    EXPECT_FALSE(InListe(geloescht, u"Projekte", u"B"));
    // What belongs to "B": its record and the components named after it, not those of
    // "B_HausX".
    const auto vonB = [](std::u16string name) {
        name = Klein(name);
        return name == u"b" || (name.starts_with(u"b_") && name != u"b_hausx" && !name.starts_with(u"b_hausx_"));
    };
    for (const auto& [sektion, zeilen] : datei) {
        if (vonB(sektion.substr(1, sektion.size() - 2))) continue;
        const auto it = geloescht.find(sektion);
        ASSERT_NE(it, geloescht.end()) << QString::fromStdU16String(sektion).toStdString();
        for (const std::u16string& zeile : zeilen) {
            const std::size_t gleich = zeile.find(u'=');
            if (gleich != std::u16string::npos && vonB(zeile.substr(gleich + 1))) continue;
            EXPECT_NE(std::ranges::find(it->second, zeile), it->second.end())
                << QString::fromStdU16String(sektion + u" " + zeile).toStdString();
        }
    }
    EXPECT_TRUE(InListe(geloescht, u"Projekte", u"B_HausX"));
}

// A new tariff of the master data stands in the open project's tariff box at once.
TEST_F(NamenNutzerTest, NeuerTarifSofortImProjekt) {
    Starte();
    NeuUeberMenu(QStringLiteral("Meier"));
    auto* view = dynamic_cast<CKelvoView1*>(Frame().Arbeitsflaeche()->currentSubWindow()->widget());
    ASSERT_NE(view, nullptr);
    auto* box = qobject_cast<QComboBox*>(ui::child(view, CKelvoView1::kIdcTarif));
    ASSERT_NE(box, nullptr);
    EXPECT_LT(box->findText(QStringLiteral("Mein Tarif")), 0);
    Neu({Art::Tarif, QStringLiteral("Mein Tarif"), u"Mein Tarif", true});
    EXPECT_TRUE(InListe(Datei(), u"Tarife", u"Mein Tarif"));
    EXPECT_GE(box->findText(QStringLiteral("Mein Tarif")), 0);
}

// A project record that lost the links to its own components: opened, it is told once, in
// the opening's box, that it takes its own components again, and the opening writes
// nothing (the user's save links them); no new component is made beside them.
TEST_F(NamenNutzerTest, UnvollstaendigerProjektsatzNimmtSeineKomponentenWieder) {
    Starte();
    NeuUeberMenu(QStringLiteral("Alpha"));
    const Abschnitte neu = Datei();
    const std::filesystem::path pfad(app->GetAktDatenbank().toUtf8());
    const auto alpha = neu.find(u"[alpha]");
    ASSERT_NE(alpha, neu.end());
    EXPECT_NE(std::ranges::find(alpha->second, u"haus=Alpha_HausX"), alpha->second.end());
    EXPECT_NE(std::ranges::find(alpha->second, u"wquelle=Alpha_WQX"), alpha->second.end());
    Beende();

    // The record keeps nothing but an empty house.
    std::vector<std::u16string> zeilen;
    bool drin = false;
    for (const std::u16string& zeile : testsupport::ReadDatabaseLines(pfad)) {
        if (!zeile.empty() && zeile.front() == u'[') {
            drin = zeile == u"[alpha]";
            zeilen.push_back(zeile);
            if (drin) zeilen.push_back(u"haus=");
            continue;
        }
        if (!drin) zeilen.push_back(zeile);
    }
    testsupport::WriteDatabaseFile(pfad, zeilen);
    Neustart();
    const Abschnitte vorher = Datei();

    uitest::dialogs().expectMessageBox(platform::id::OK);
    OeffneUeberMenu(u"Alpha");
    ASSERT_EQ(BoxTexte().size(), 1u);
    EXPECT_NE(BoxTexte().front().find(u"Alpha"), std::u16string::npos);
    for (const std::u16string& eigene : {u"Alpha_HausX", u"Alpha_WQX"})
        EXPECT_NE(BoxTexte().front().find(eigene), std::u16string::npos)
            << QString::fromStdU16String(BoxTexte().front()).toStdString();
    const Abschnitte nachher = Datei();
    EXPECT_EQ(nachher.find(u"[alpha]")->second, vorher.find(u"[alpha]")->second) << "the opening writes nothing";
    // No component was made beside them: the lists are as they were.
    for (const char16_t* liste : {u"[häuser]", u"[wquellen]", u"[solaranlagen]"}) {
        const auto a = vorher.find(liste), b = nachher.find(liste);
        ASSERT_EQ(a == vorher.end(), b == nachher.end());
        if (a != vorher.end()) EXPECT_EQ(a->second, b->second) << QString::fromStdU16String(liste).toStdString();
    }
}

}  // namespace
