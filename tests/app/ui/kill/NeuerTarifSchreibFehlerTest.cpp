// Master data > New tariff with the user database's write failing, a project open: one
// message, and a tariff the file does not list is neither shown in the master-data window
// nor offered to the project (before, the window went on with it and the project could
// choose it, so that the project named a tariff no file held and refused to open cleanly).
// With the disk writable again the same step makes the tariff.
#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>
#include <filesystem>

#include "app/base/KVSDatenSheet.h"
#include "core/db/Lists.h"
#include "core/value/VRMdatenProvider.h"
#include "tests/app/ui/ProgrammFixture.h"
#include "tests/core/db/KillPoints.h"
#include "tests/support/FixtureDatabase.h"

namespace {

constexpr int kNeuerTarif = 32833, kTarife = 32835;

class NeuerTarifSchreibFehlerTest : public programmtest::ProgrammFixture {
  protected:
    std::filesystem::path Datenbank() const { return std::filesystem::path(app->GetAktDatenbank().toUtf8()); }
    std::string Bytes() const { return testsupport::ReadFileBytes(Datenbank()); }
    bool Gelistet(const CVRMString& name) {
        CVRMStringArray tarife;
        CVRMdatenProvider::get().getListe(tarife, LISTE_TARIFE, true, nullptr, true);
        return std::ranges::find(tarife, name) != tarife.end();
    }
    // Master data > New tariff with `name` typed into the prompt.
    void NeuerTarif(const QString& name) {
        uitest::dialogs().expectDialog({}, [&](QDialog& d) {
            uitest::type(*ui::child(&d, 1033), name);
            uitest::click(*ui::child(&d, 1), {5, 5});
        });
        Befehl(kNeuerTarif)->trigger();
        uitest::processEvents();
    }
    // Whether the file lists the tariff (read from the file, not the store's image).
    bool DateiListet(const std::u16string& name) const {
        return std::ranges::any_of(testsupport::ReadDatabaseLines(Datenbank()),
                                   [&](const std::u16string& z) { return z.ends_with(u"=" + name); });
    }
    QString Titel() { return app->GetStammdatenSheet().windowTitle(); }
};

TEST_F(NeuerTarifSchreibFehlerTest, EineMeldungUndKeinTarifDenDieDateiNichtListet) {
    Starte();
    NeuUeberMenu(QStringLiteral("Projekt A"));
    Befehl(kTarife)->trigger();
    uitest::processEvents();
    const QString titelVorher = Titel();
    const std::string vorher = Bytes();
    const std::size_t boxen = uitest::dialogs().boxes().size();

    uitest::dialogs().expectMessageBox(platform::id::OK);
    killpoints::FailRenamesTo(Datenbank().string());
    NeuerTarif(QStringLiteral("Neu-Tarif"));
    killpoints::FailRenamesTo(std::string());
    const auto gezeigt = uitest::dialogs().boxes();
    ASSERT_EQ(gezeigt.size(), boxen + 1);
    EXPECT_NE(gezeigt.back().text.find(app->GetAktDatenbank()), std::u16string::npos);
    EXPECT_EQ(Bytes(), vorher);
    EXPECT_FALSE(Gelistet(u"Neu-Tarif"));
    EXPECT_FALSE(DateiListet(u"Neu-Tarif"));
    EXPECT_EQ(Titel(), titelVorher);
    EXPECT_FALSE(Titel().contains(QStringLiteral("Neu-Tarif")));

    NeuerTarif(QStringLiteral("Neu-Tarif"));
    EXPECT_EQ(uitest::dialogs().boxes().size(), boxen + 1);
    EXPECT_TRUE(Gelistet(u"Neu-Tarif"));
    EXPECT_TRUE(DateiListet(u"Neu-Tarif"));
    EXPECT_TRUE(Titel().contains(QStringLiteral("Neu-Tarif")));
}

}  // namespace
