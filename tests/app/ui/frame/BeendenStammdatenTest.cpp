// File > Exit while a master-data page holds a typed price: the page asks first, and only
// then the exit question. Cancel keeps the program, the page and the entry, with nothing
// written; Yes writes the price to the user database before the program ends.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>

#include "app/base/KVSDatenSheetProtokoll.h"
#include "pages/TarifPage.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

constexpr int kBeenden = 57665;
constexpr int kNeuerTarif = 32833;
constexpr unsigned kWirklichBeenden = 3253;  // "Really exit Varmion© ?"

class BeendenStammdatenTest : public programmtest::ProgrammFixture {
  protected:
    // Master data > New tariff "Nachtstrom", and a first price typed on its page.
    CTarifPage* TarifMitPreis() {
        uitest::dialogs().expectDialog({}, [](QDialog& d) {
            uitest::type(*ui::child(&d, 1033), QStringLiteral("Nachtstrom"));
            uitest::click(*ui::child(&d, 1), {5, 5});
        });
        Befehl(kNeuerTarif)->trigger();
        uitest::processEvents();
        auto* seite = dynamic_cast<CTarifPage*>(app->GetStammSeite(CKVSDatenSheetProtokoll::kTarif));
        auto* feld = seite ? qobject_cast<QLineEdit*>(ui::child(seite, CTarifPage::kIdPreis1)) : nullptr;
        if (!feld) return nullptr;
        uitest::click(*feld, feld->rect().center());
        feld->setFocus();
        uitest::key(*feld, Qt::Key_A, Qt::ControlModifier);
        uitest::type(*feld, QStringLiteral("31.5"));
        return seite;
    }
};

TEST_F(BeendenStammdatenTest, SeiteFragtVorDerBeendenFrage) {
    Starte();
    CTarifPage* tarifSeite = TarifMitPreis();
    ASSERT_NE(tarifSeite, nullptr);
    CTarifPage& seite = *tarifSeite;
    const std::u16string tarif = seite.TarifName();
    const std::optional<std::u16string> gespeichert(u"31.500000");
    auto& d = uitest::dialogs();

    const auto vorher = d.boxes().size();
    d.expectMessageBox(platform::id::CANCEL);  // "Save changes?": stay on the page
    Befehl(kBeenden)->trigger();
    uitest::processEvents();
    EXPECT_EQ(d.boxes().size(), vorher + 1);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_TRUE(seite.isVisible());
    EXPECT_EQ(seite.m_modified, 1);
    EXPECT_EQ(QString::fromStdU16String(ui::childText(&seite, CTarifPage::kIdPreis1)), QStringLiteral("31.5"));
    EXPECT_NE(Eintrag(tarif, u"Preis1"), gespeichert);

    d.expectMessageBox(platform::id::YES);  // save the page
    d.expectMessageBox(platform::id::YES);  // exit
    Befehl(kBeenden)->trigger();
    uitest::processEvents();
    ASSERT_EQ(d.boxes().size(), vorher + 3);
    EXPECT_EQ(d.boxes().back().text, CResManager::getLangText(static_cast<uint16_t>(kWirklichBeenden)));
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_EQ(Eintrag(tarif, u"Preis1"), gespeichert);
}

}  // namespace
