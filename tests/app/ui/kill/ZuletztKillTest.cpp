// The recent-project list is one write of the profile: opening a project that is not on
// the list turns Fuenf, Vier, Drei, Zwei into Eins, Fuenf, Vier, Drei, and the program
// killed at any file call of File > Open leaves the profile with the old list or the new
// one, never a list that lost a project.
#include <gtest/gtest.h>

#include <QAction>

#include "tests/app/ui/ProgrammFixture.h"
#include "tests/app/ui/kill/KillLauf.h"

namespace {

using killlauf::Feld;

constexpr int kSchliessen = 57602;
const std::u16string kListe = u"Recent File List";

class ZuletztKillTest : public programmtest::ProgrammFixture {
  protected:
    // The entry `key` of the profile's section `sektion` (the file keeps both lower-cased).
    std::optional<std::u16string> Profilwert(const Feld& f) const {
        const auto klein = [](const std::u16string& s) { return QString::fromStdU16String(s).toLower().toStdU16String(); };
        bool drin = false;
        for (const std::u16string& zeile : testsupport::ReadDatabaseLines(ordner.file("varmionEng.ini"))) {
            if (!zeile.empty() && zeile.front() == u'[') {
                drin = klein(zeile) == klein(u"[" + f.satz + u"]");
                continue;
            }
            if (drin && klein(zeile).starts_with(klein(f.key) + u"=")) return zeile.substr(f.key.size() + 1);
        }
        return std::nullopt;
    }
};

TEST_F(ZuletztKillTest, AlteOderNeueListeBeiJedemKill) {
    Starte();
    for (const char* name : {"Eins", "Zwei", "Drei", "Vier", "Fuenf"}) {
        NeuUeberMenu(QString::fromUtf8(name));
        Befehl(kSchliessen)->trigger();
        uitest::processEvents();
    }
    ASSERT_TRUE(app->Dokumente().empty());
    const std::vector<Feld> liste = {{kListe, u"file1"}, {kListe, u"file2"}, {kListe, u"file3"}, {kListe, u"file4"}};
    ASSERT_EQ(Profilwert(liste[0]), std::optional<std::u16string>(u"Fuenf"));
    ASSERT_EQ(Profilwert(liste[3]), std::optional<std::u16string>(u"Zwei"));
    killlauf::KillBeiJedemAufruf(
        ordner.file("varmionEng.ini"),
        [this] { return OeffneUeberMenu(CVRMString(u"Eins")).GetPathName() == u"Eins"; }, liste,
        {u"Eins", u"Fuenf", u"Vier", u"Drei"}, [this](const Feld& f) { return Profilwert(f); });
}

}  // namespace
