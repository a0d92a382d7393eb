// What Tools > Delete components could break, as a user makes each reference: a tariff or
// climate location of his own (Master data > New tariff, Master data > Climate locations >
// New location) made the default of Tools > Options, or taken by a project made while it
// was the default (the location once the project's house page is saved). Each is refused with a box that names the use, and the entry stays in
// the user database file; an entry nobody names is deleted. After each, File > New project
// and File > Open run without a box. A default typed into the options that names no entry
// is refused where it is typed, and the file keeps the default it had.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include "app/options/OptionenSheet.h"
#include "app/options/OptsPage2.h"
#include "core/db/SectionNames.h"
#include "dialogs/DelKompDlg.h"
#include "dialogs/KelvoView1.h"
#include "dialogs/KlimaDlg.h"
#include "pages/EingabeSeite.h"
#include "pages/HausPage.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

constexpr int kNeuerTarif = 32833, kTarife = 32835, kKlimaorte = 32839, kLoeschen = 32840,
              kOptionen = 32830, kNeu = 57600, kSchliessen = 57602;
constexpr unsigned kVerwendet = 7460;      // "%s '%s' is still used by '%s'. ..."
constexpr unsigned kOptionsVorgabe = 7950;  // "%s '%s' is the default of the program options ..."
constexpr unsigned kNichtGelistet = 7951;   // "'%s' is not in the list '%s'. ..."
constexpr unsigned kFrage = 3339;           // "%s '%s'\nDelete really ?"
constexpr unsigned kGruppeTarif = 3142, kGruppeKlima = 3144;
constexpr unsigned kFeldKlimaort = 5079, kFeldTarif = 5083;

enum class Art { Tarif, Klimaort };
enum class Verweis { Keiner, Optionen, Projekt };

class KomponentenVerweiseNutzerTest : public programmtest::ProgrammFixture {
  protected:
    static std::u16string Text(unsigned id) { return CResManager::getLangText(id); }
    template <class... A>
    static std::u16string Text(unsigned id, const A&... args) {
        CVRMString text;
        text.Format(id, args...);
        return text;
    }

    // Master data > New tariff, or Master data > Climate locations > New location: the
    // name typed into the prompt.
    void Neu(Art art, const QString& name) {
        const auto prompt = [name] {
            uitest::dialogs().expectDialog({}, [name](QDialog& d) {
                uitest::type(*ui::child(&d, 1033), name);
                uitest::click(*ui::child(&d, 1), {5, 5});
            });
        };
        if (art == Art::Tarif) {
            Befehl(kTarife)->trigger();
            uitest::processEvents();
            prompt();
            Befehl(kNeuerTarif)->trigger();
        } else {
            uitest::dialogs().expectDialog(u"Location: climate data", [&](QDialog& dlg) {
                prompt();
                uitest::click(*ui::child(&dlg, CKlimaDlg::kIdNeuerOrt), {5, 5});
                uitest::click(*ui::child(&dlg, ui::kIdCancel), {5, 5});
            });
            Befehl(kKlimaorte)->trigger();
        }
        uitest::processEvents();
    }

    // Tools > Options, the "Climate / Tariff" tab clicked, `text` (unless null) typed into
    // the field, OK.
    // A refused text: its box is answered and the sheet left with Cancel. Answers what the
    // field showed before.
    QString Vorgabe(Art art, const QString& text, bool abgelehnt = false) {
        QString vorher;
        uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
            auto& sheet = dynamic_cast<COptionenSheet&>(dlg);
            auto* tabs = sheet.findChild<QTabBar*>();
            ASSERT_NE(tabs, nullptr);
            uitest::click(*tabs, tabs->tabRect(1).center());
            ASSERT_EQ(sheet.activeIndex(), 1);
            const int feld = art == Art::Tarif ? COptsPage2::kTarif : COptsPage2::kKlimaort;
            auto* box = qobject_cast<QComboBox*>(ui::child(sheet.page(1), feld));
            ASSERT_TRUE(box && box->lineEdit());
            vorher = box->currentText();
            if (!text.isNull()) {
                uitest::click(*box->lineEdit(), {5, 5});
                uitest::key(*box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
                uitest::type(*box->lineEdit(), text);
            }
            if (abgelehnt) uitest::dialogs().expectMessageBox(platform::id::OK);
            uitest::click(*ui::child(&sheet, ui::kIdOk), {5, 5});
            if (!abgelehnt) return;
            EXPECT_TRUE(sheet.isVisible());
            EXPECT_TRUE(box->hasFocus());
            uitest::click(*ui::child(&sheet, ui::kIdCancel), {5, 5});
        });
        Befehl(kOptionen)->trigger();
        uitest::processEvents();
        return vorher;
    }

    // Tools > Delete components: the entry clicked in its group, Delete entry, the box
    // answered (the question with Yes), Close.
    void Loesche(TKelvoListID liste, const QString& name) {
        uitest::dialogs().expectDialog(Text(4586), [&](QDialog& d) {
            auto& dlg = static_cast<CDelKompDlg&>(d);
            QTreeWidgetItem* gruppe = dlg.Gruppe(liste);
            ASSERT_NE(gruppe, nullptr);
            QTreeWidgetItem* eintrag = nullptr;
            for (int i = 0; i < gruppe->childCount(); ++i)
                if (gruppe->child(i)->text(0) == name) eintrag = gruppe->child(i);
            ASSERT_NE(eintrag, nullptr) << name.toStdString();
            dlg.Baum()->scrollToItem(eintrag);
            uitest::click(*dlg.Baum()->viewport(), dlg.Baum()->visualItemRect(eintrag).center());
            ASSERT_EQ(dlg.Baum()->currentItem(), eintrag);
            uitest::dialogs().expectMessageBox(platform::id::YES);
            uitest::click(*ui::child(&dlg, CDelKompDlg::kIdcLoeschen), {5, 5});
            uitest::click(*ui::child(&dlg, ui::kIdOk), {5, 5});
        });
        Befehl(kLoeschen)->trigger();
        uitest::processEvents();
    }

    // File > New project `name`, then the project closed. `haus`: first its house page
    // opened with the project window's House button, a room temperature typed and saved, so
    // that the house record holds its location.
    void NeuUndZu(const QString& name, bool haus = false) {
        NeuUeberMenu(name);
        CKelvoDoc* doc = app->GetAktivesKelvoDoc(true);
        ASSERT_NE(doc, nullptr);
        if (haus) {
            auto* view = dynamic_cast<CKelvoView1*>(Frame().Arbeitsflaeche()->currentSubWindow()->widget());
            ASSERT_NE(view, nullptr);
            QWidget* knopf = ui::child(view, CKelvoView1::kIdcHausDaten);
            ASSERT_NE(knopf, nullptr);
            uitest::click(*knopf, knopf->rect().center());
            uitest::processEvents();
            auto* seite = dynamic_cast<CHausPage*>(doc->GetSeite(CKelvoDoc::kHausSeite));
            ASSERT_TRUE(seite && seite->isVisible());
            auto* mru = qobject_cast<QLineEdit*>(ui::child(seite, CHausPage::kIdMRU));
            ASSERT_NE(mru, nullptr);
            uitest::click(*mru, {5, 5});
            uitest::key(*mru, Qt::Key_A, Qt::ControlModifier);
            uitest::type(*mru, QStringLiteral("25"));
            QWidget* speichern = ui::child(seite, CEingabeSeite::kIdSpeichern);
            ASSERT_NE(speichern, nullptr);
            uitest::click(*speichern, speichern->rect().center());
            uitest::processEvents();
        }
        Befehl(kSchliessen)->trigger();
        uitest::processEvents();
        ASSERT_TRUE(app->Dokumente().empty());
    }

    // Whether the list section of the user database file names `name`.
    bool InListe(const std::u16string& liste, const QString& name) const {
        const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
        bool drin = false;
        const auto klein = [](const std::u16string& s) { return QString::fromStdU16String(s).toLower(); };
        for (const std::u16string& zeile : testsupport::ReadDatabaseLines(datei)) {
            if (!zeile.empty() && zeile.front() == u'[') {
                drin = klein(zeile) == klein(u"[" + liste + u"]");
                continue;
            }
            if (drin && zeile.ends_with(u"=" + name.toStdU16String())) return true;
        }
        return false;
    }
};

struct Fall {
    const char* titel;
    Art art;
    Verweis verweis;
};

const Fall kFaelle[] = {
    {"TarifVorgabe", Art::Tarif, Verweis::Optionen},
    {"KlimaortVorgabe", Art::Klimaort, Verweis::Optionen},
    {"TarifEinesProjekts", Art::Tarif, Verweis::Projekt},
    {"KlimaortEinesProjekts", Art::Klimaort, Verweis::Projekt},
    {"TarifUngenutzt", Art::Tarif, Verweis::Keiner},
    {"KlimaortUngenutzt", Art::Klimaort, Verweis::Keiner},
};

class VerweisFall : public KomponentenVerweiseNutzerTest, public ::testing::WithParamInterface<Fall> {};

// The reference made through the windows, then Delete components; the program ended and
// started again on the same folder before File > New project and File > Open.
TEST_P(VerweisFall, GenanntesBleibtUngenanntesGehtOhneFolgen) {
    const Fall& f = GetParam();
    Starte();
    const bool tarif = f.art == Art::Tarif;
    const QString name = tarif ? QStringLiteral("Own tariff") : QStringLiteral("Hausen");
    const TKelvoListID liste = tarif ? LISTE_TARIFE : LISTE_KLIMAORTE;
    const std::u16string sektion = tarif ? vrmdb::kSektionTarife : vrmdb::kSektionKlimaorte;
    const std::u16string gruppe = Text(tarif ? kGruppeTarif : kGruppeKlima);
    Neu(f.art, name);
    ASSERT_TRUE(InListe(sektion, name));

    if (f.verweis != Verweis::Keiner) {
        const QString bibliothek = Vorgabe(f.art, name);
        if (f.verweis == Verweis::Projekt) {
            ASSERT_NO_FATAL_FAILURE(NeuUndZu(QStringLiteral("Nutzer"), !tarif));
            Vorgabe(f.art, bibliothek);
        }
    }
    const std::size_t boxen = BoxTexte().size();
    Loesche(liste, name);
    const auto texte = BoxTexte();
    ASSERT_EQ(texte.size(), boxen + 1);
    const std::u16string n = name.toStdU16String();
    switch (f.verweis) {
        case Verweis::Optionen:
            EXPECT_EQ(texte.back(), Text(kOptionsVorgabe, gruppe, n));
            break;
        case Verweis::Projekt:
            EXPECT_EQ(texte.back(), Text(kVerwendet, gruppe, n, std::u16string(u"Nutzer")));
            break;
        case Verweis::Keiner:
            EXPECT_EQ(texte.back(), Text(kFrage, gruppe, n));
            break;
    }
    EXPECT_EQ(InListe(sektion, name), f.verweis != Verweis::Keiner);

    // The next day: a new project and an opened one, without a word.
    Neustart();
    ASSERT_NO_FATAL_FAILURE(NeuUndZu(QStringLiteral("Danach")));
    EXPECT_EQ(OeffneUeberMenu(u"Danach").GetPathName(), u"Danach");
    if (f.verweis == Verweis::Projekt) {
        Befehl(kSchliessen)->trigger();
        uitest::processEvents();
        EXPECT_EQ(OeffneUeberMenu(u"Nutzer").GetPathName(), u"Nutzer");
    }
    EXPECT_EQ(BoxTexte().size(), boxen + 1) << QString::fromStdU16String(BoxTexte().back()).toStdString();
    EXPECT_TRUE(InListe(vrmdb::kSektionProjekte, QStringLiteral("Danach")));
}

INSTANTIATE_TEST_SUITE_P(JederVerweis, VerweisFall, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.titel); });

// "Nirgendwo" and "12" typed as the default location, "Nirgendwo" as the default tariff:
// each refused with its box; the file keeps the defaults, and a new project starts without
// a word. A listed name typed in other letter case is taken in the list's spelling.
TEST_F(KomponentenVerweiseNutzerTest, GetippteVorgabeOhneEintragAbgelehnt) {
    Starte();
    struct Getippt {
        Art art;
        const char* text;
    };
    for (const Getippt& g : {Getippt{Art::Klimaort, "Nirgendwo"}, Getippt{Art::Klimaort, "12"},
                             Getippt{Art::Tarif, "Nirgendwo"}}) {
        SCOPED_TRACE(g.text);
        const std::size_t boxen = BoxTexte().size();
        Vorgabe(g.art, QString::fromUtf8(g.text), true);
        ASSERT_EQ(BoxTexte().size(), boxen + 1);
        const unsigned feld = g.art == Art::Tarif ? kFeldTarif : kFeldKlimaort;
        EXPECT_EQ(BoxTexte().back(), Text(kNichtGelistet, std::u16string(QString::fromUtf8(g.text).toStdU16String()),
                                          Text(feld)));
        for (const char16_t* key : {u"DefKlimaort", u"DefTarif"}) {
            const std::u16string wert = Eintrag(u"Optionen", key).value_or(u"");
            EXPECT_NE(wert, u"Nirgendwo");
            EXPECT_NE(wert, u"12");
        }
    }
    Vorgabe(Art::Klimaort, QStringLiteral("dublin (irl) (BIB)"));
    EXPECT_EQ(Eintrag(u"Optionen", u"DefKlimaort"), std::optional<std::u16string>(u"Dublin (IRL) (bib)"));
    const std::size_t boxen = BoxTexte().size();
    ASSERT_NO_FATAL_FAILURE(NeuUndZu(QStringLiteral("Neu")));
    EXPECT_EQ(OeffneUeberMenu(u"Neu").GetPathName(), u"Neu");
    EXPECT_EQ(BoxTexte().size(), boxen);
}

// In German: the defaults the page shows are taken as they are; a typed name that is no
// entry is refused in German words.
TEST_F(KomponentenVerweiseNutzerTest, DeutschGezeigteVorgabeGiltGetippteNicht) {
    Starte(true);
    const QString ort = Vorgabe(Art::Klimaort, QString());
    const QString tarif = Vorgabe(Art::Tarif, QString());
    EXPECT_TRUE(BoxTexte().empty());
    EXPECT_EQ(Eintrag(u"Optionen", u"DefKlimaort"), std::optional<std::u16string>(ort.toStdU16String()));
    EXPECT_EQ(Eintrag(u"Optionen", u"DefTarif"), std::optional<std::u16string>(tarif.toStdU16String()));
    Vorgabe(Art::Klimaort, QStringLiteral("Nirgendwo"), true);
    ASSERT_EQ(BoxTexte().size(), 1u);
    EXPECT_EQ(BoxTexte().back(), Text(kNichtGelistet, std::u16string(u"Nirgendwo"), Text(kFeldKlimaort)));
    EXPECT_NE(BoxTexte().back().find(u"steht nicht in der Liste"), std::u16string::npos);
}

}  // namespace
