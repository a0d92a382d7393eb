// The tank heat pump saved, then "No hot water service": the tank type the page saves lies
// within its rule, so that the project opens again, and its page too, without a word.
#include <gtest/gtest.h>

#include <QComboBox>

#include "pages/WWPage.h"
#include "tests/app/ui/pages/SeitenFixture.h"

namespace {

using W = CWWPage;

class WWTypOhneDienstNutzerTest : public seitentest::SeitenFixture {
  protected:
    static void Waehle(W& seite, int id, int index) {
        auto& box = Element<QComboBox>(seite, id);
        box.setCurrentIndex(index);
        emit box.activated(index);
        uitest::processEvents();
    }
};

TEST_F(WWTypOhneDienstNutzerTest, OhneDienstBleibtDerSpeichertypInSeinerRegel) {
    Starte();
    NeuUeberMenu(QStringLiteral("Meier"));
    dokument = app->GetAktivesKelvoDoc(true);
    ASSERT_NE(dokument, nullptr);
    const CVRMString haus = dokument->Haus().getConsumerName();

    W& seite = Zeige<W>(CKelvoDoc::kWWSeite);
    Waehle(seite, W::kIdDienst, W::kMitWP);
    Waehle(seite, W::kIdTyp, W::kTypWWWP);
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    ASSERT_EQ(seite.m_modified, 0);
    ASSERT_EQ(Wert(haus, u"WWSpTyp"), std::optional<std::u16string>(u"3"));

    Waehle(seite, W::kIdDienst, W::kKeinWW);
    Druecke(seite, CEingabeSeite::kIdSpeichern);
    ASSERT_EQ(seite.m_modified, 0);
    EXPECT_EQ(Wert(haus, u"WWmitWP"), std::optional<std::u16string>(u"0"));
    // The tank heat pump goes with the service; the record keeps the type its field defaults
    // to (type 3, "combination of type 1/2", index 2).
    EXPECT_EQ(Wert(haus, u"WWSpTyp"), std::optional<std::u16string>(u"2"));
    ASSERT_TRUE(BoxTexte().empty()) << testing::PrintToString(BoxTexte());

    // The next day the project and its hot-water page open without a word, as saved.
    Neustart();
    dokument = &OeffneUeberMenu(u"Meier");
    W& wieder = Zeige<W>(CKelvoDoc::kWWSeite);
    EXPECT_EQ(Element<QComboBox>(wieder, W::kIdDienst).currentIndex(), W::kKeinWW);
    EXPECT_FALSE(Element<QComboBox>(wieder, W::kIdTyp).isEnabled());
    EXPECT_TRUE(BoxTexte().empty()) << testing::PrintToString(BoxTexte());
}

}  // namespace
