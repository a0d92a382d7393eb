// A notice typed into a project of the program's library, which may not be changed: the
// one refusal that says so, the field back to the notice the project keeps, and nothing
// written; leaving the field again says nothing more.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "dialogs/KelvoView1.h"
#include "dialogs/NotizFeld.h"
#include "app/frame/MainFrame.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

constexpr unsigned kBiboProjekt = 4295;  // "This is a project from the program database..."

class NotizBibliotheksProjektNutzerTest : public programmtest::ProgrammFixture {
  protected:
    CKelvoView1* AktiverView() {
        QMdiSubWindow* kind = Frame().Arbeitsflaeche()->currentSubWindow();
        return kind ? dynamic_cast<CKelvoView1*>(kind->widget()) : nullptr;
    }
};

TEST_F(NotizBibliotheksProjektNutzerTest, NurDieVerweigerung) {
    Starte();
    const CVRMString projekt = Projekt(u"ground probe monovalent");
    OeffneUeberMenu(projekt);
    const std::optional<std::string> vorher = [&]() -> std::optional<std::string> {
        const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
        if (!std::filesystem::exists(datei)) return std::nullopt;
        return testsupport::ReadFileBytes(datei);
    }();
    auto* notiz = dynamic_cast<CNotizFeld*>(ui::child(AktiverView(), CKelvoView1::kIdcNotiz));
    ASSERT_NE(notiz, nullptr);
    const QString gezeigt = notiz->text();
    QApplication::setActiveWindow(&Frame());

    uitest::click(*notiz->viewport(), {5, 5});
    notiz->setFocus();
    notiz->selectAll();
    uitest::type(*notiz, QStringLiteral("Heizkoerper tauschen"));
    uitest::dialogs().expectMessageBox(platform::id::OK);
    uitest::key(*notiz, Qt::Key_Tab);  // leaves the field
    uitest::processEvents();
    ASSERT_EQ(BoxTexte().size(), 1u) << testing::PrintToString(BoxTexte());
    const std::u16string verweigerung = CResManager::getLangText(kBiboProjekt);
    // The first sentence; the box shows the text's line break as the system's.
    EXPECT_TRUE(BoxTexte()[0].starts_with(verweigerung.substr(0, verweigerung.find(u'.'))))
        << QString::fromStdU16String(BoxTexte()[0]).toStdString();
    EXPECT_EQ(notiz->text(), gezeigt);

    // In and out again: nothing more to refuse.
    notiz->setFocus();
    uitest::processEvents();
    uitest::key(*notiz, Qt::Key_Tab);
    uitest::processEvents();
    EXPECT_EQ(BoxTexte().size(), 1u) << testing::PrintToString(BoxTexte());
    const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
    EXPECT_EQ(std::filesystem::exists(datei) ? std::optional(testsupport::ReadFileBytes(datei)) : std::nullopt, vorher);
}

}  // namespace
