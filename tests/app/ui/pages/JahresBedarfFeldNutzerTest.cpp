// The yearly heat the house page's estimate starts from edits no stored value, so no Save
// reads it: its rule (0 to 10,000,000 kWh) is checked where it is left, in one box naming the
// field's range, and a value the field takes passes without a word.
#include <gtest/gtest.h>

#include "pages/HausPage.h"
#include "tests/app/ui/doc/FensterOderBox.h"

namespace {

using namespace auslegungtest;
using H = CHausPage;

using JahresBedarfFeldNutzerTest = AuslegungNutzerTest;

TEST_F(JahresBedarfFeldNutzerTest, TheEstimatesYearlyHeatIsJudgedWhereItIsLeft) {
    BeispielConf(u"ground probe monovalent");
    CHausPage& seite = Zeige<CHausPage>(CKelvoDoc::kHausSeite);
    const struct {
        const char* text;
        bool abgelehnt;
    } faelle[] = {{"-1", true}, {"10000001", true}, {"1e308", true}, {"10000000", false}, {"0", false}, {"20000", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        Tippe(seite, H::kIdJahresBedarf, QString::fromLatin1(f.text));
        AlleBoxen boxen;
        uitest::key(Element(seite, H::kIdJahresBedarf), Qt::Key_Tab);
        uitest::processEvents();
        if (f.abgelehnt) {
            ASSERT_EQ(boxen.texte.size(), 1u) << testing::PrintToString(boxen.texte);
            EXPECT_NE(boxen.texte[0].find(u"10000000"), std::u16string::npos) << testing::PrintToString(boxen.texte);
        } else {
            EXPECT_TRUE(boxen.texte.empty()) << testing::PrintToString(boxen.texte);
        }
    }
    EXPECT_EQ(seite.m_modified, 0) << "the estimate edits no stored value";
}

}  // namespace
