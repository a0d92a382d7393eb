// The typed fields of the design wizard's steps before the design (house and hot water): a
// value is kept exactly as the field shows it when Finish designs with it, or refused with
// one box when the user goes on to the next step, the field back at what it showed and the
// file unchanged. What Finish kept, the wizard shows again, also the next day after a restart
// and File > Open. In English and in German.
#include <gtest/gtest.h>

#include <QListWidget>

#include "pages/DimPage.h"
#include "pages/HausPage.h"
#include "pages/WWPage.h"
#include "tests/app/ui/FeldTabelle.h"
#include "tests/app/ui/doc/AuslegungNutzerFixture.h"

namespace {

using namespace auslegungtest;
using feldtabelle::kAbgelehnt;
using feldtabelle::SZeile;

class FeldRegelnAssistentNutzerTest : public AuslegungNutzerTest {
  protected:
    // The wizard's step `schritt` (0 house, 1 hot water) of the project `projekt`; the values
    // read back from the house's record under `keys`.
    feldtabelle::SFenster Schritt(int schritt, std::map<int, std::u16string> keys) {
        const CVRMString projekt = dokument->GetPathName();
        const CVRMString haus = dokument->Haus().getConsumerName();
        feldtabelle::SFenster w;
        w.oeffne = [this, schritt](const std::function<void(QWidget&)>& zeile) {
            uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
                auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
                while (sheet.activeIndex() < schritt) Knopf(dlg, ui::kIdNext);
                ASSERT_EQ(sheet.activeIndex(), schritt);
                zeile(*sheet.page(schritt));
                if (dlg.isVisible()) Abbrechen(dlg);
            });
            Befehl(kBefehlDimensionieren)->trigger();
            uitest::processEvents();
        };
        // Kept: on to the design step, the first unit that fits, Finish (the note to check
        // the pumps follows). Refused: Next, which the step refuses.
        w.speichere = [](QWidget& seite, bool behalten) {
            auto& dlg = *qobject_cast<QDialog*>(seite.window());
            auto& sheet = dynamic_cast<ui::PropertySheet&>(dlg);
            if (!behalten) return Knopf(dlg, ui::kIdNext);
            while (sheet.activeIndex() < sheet.pageCount() - 1) {
                const int schritt = sheet.activeIndex();
                Knopf(dlg, ui::kIdNext);
                ASSERT_GT(sheet.activeIndex(), schritt) << "a step refused to go on";
            }
            auto* kandidaten = qobject_cast<QListWidget*>(ui::child(&dlg, CDimPage::kIdcKandidaten));
            ASSERT_GT(kandidaten->count(), 0);
            uitest::click(*kandidaten->viewport(), kandidaten->visualItemRect(kandidaten->item(0)).center());
            uitest::dialogs().expectMessageBox(OK);
            Knopf(dlg, ui::kIdFinish);
        };
        w.schliesse = [](QWidget& seite) { Abbrechen(*qobject_cast<QDialog*>(seite.window())); };
        w.datei = [this, haus, keys](int feld) { return feldtabelle::Zahl(SatzEintrag(haus, keys.at(feld))); };
            w.neustart = [this, projekt] {
            Neustart();
            dokument = &OeffneUeberMenu(projekt);
        };
        return w;
    }

    void Haus(bool deutsch) {
        NeuesProjekt(QStringLiteral("Kaiser"), deutsch);
        using H = CHausPage;
        feldtabelle::SFenster w = Schritt(0, {{H::kIdHeizlast, u"NormwaermeBedarf"},
                                              {H::kIdNAT, u"NAT"},
                                              {H::kIdVorlauf, u"HeizVorlauf"},
                                              {H::kIdRuecklauf, u"HeizRuecklauf"},
                                              {H::kIdRaumTemp, u"MittlRaumTemp"},
                                              {H::kIdGrenzTemp, u"HeizGrenzTemp"},
                                              {H::kIdGewinnIntern, u"GewinnIntern"},
                                              {H::kIdGewinnSolar, u"GewinnSolar"},
                                              {H::kIdExponent[0], u"ExponentFB"}});
        w.bild = std::string("fields-design-wizard-house") + (deutsch ? "-de" : "-en");
        ASSERT_NO_FATAL_FAILURE(feldtabelle::PruefeTabelle(w, {
            {H::kIdHeizlast, "8,5", 8.5},
            {H::kIdHeizlast, "12", 12},
            {H::kIdHeizlast, "-0.1", kAbgelehnt},
            {H::kIdHeizlast, "10000.1", kAbgelehnt},
            {H::kIdHeizlast, "8.55", 8.5},  // the field takes no second decimal
            {H::kIdHeizlast, "abc", kAbgelehnt},
            {H::kIdHeizlast, "1e308", kAbgelehnt},
            {H::kIdNAT, "-12.5", -12.5},
            {H::kIdNAT, "-50.1", kAbgelehnt},
            {H::kIdNAT, "20.1", kAbgelehnt},
            {H::kIdNAT, "abc", kAbgelehnt},
            {H::kIdVorlauf, "40,5", 40.5},
            {H::kIdVorlauf, "19.9", kAbgelehnt},
            {H::kIdVorlauf, "90.1", kAbgelehnt},
            {H::kIdRuecklauf, "30", 30},
            {H::kIdRuecklauf, "9.9", kAbgelehnt},
            {H::kIdRuecklauf, "80.1", kAbgelehnt},
            {H::kIdRaumTemp, "22", 22},
            {H::kIdRaumTemp, "30", 30},
            {H::kIdRaumTemp, "9", kAbgelehnt},
            {H::kIdRaumTemp, "31", kAbgelehnt},
            {H::kIdRaumTemp, "20.5", kAbgelehnt},  // a whole number
            {H::kIdGrenzTemp, "16", 16},
            {H::kIdGrenzTemp, "10", 10},  // at 0 °C no month needs heating: no design
            {H::kIdGrenzTemp, "30", 30},
            {H::kIdGrenzTemp, "-1", kAbgelehnt},
            {H::kIdGrenzTemp, "31", kAbgelehnt},
            {H::kIdGrenzTemp, "1,5", kAbgelehnt},  // a whole number, never 15
            {H::kIdGewinnIntern, "3500", 3500},
            {H::kIdGewinnIntern, "10000001", kAbgelehnt},
            {H::kIdGewinnIntern, "-1", kAbgelehnt},
            {H::kIdGewinnSolar, "4.500", 4500},  // a German thousand
            {H::kIdGewinnSolar, "4,5", kAbgelehnt},
            {H::kIdExponent[0], "1,2", 1.2},
            {H::kIdExponent[0], "0.5", 0.5},
            {H::kIdExponent[0], "2", 2},
            {H::kIdExponent[0], "0.4", kAbgelehnt},
            {H::kIdExponent[0], "2.1", kAbgelehnt},
            {H::kIdExponent[0], "abc", kAbgelehnt},
        }));
    }

    void Warmwasser(bool deutsch) {
        NeuesProjekt(QStringLiteral("Kaiser"), deutsch);
        using W = CWWPage;
        feldtabelle::SFenster w = Schritt(1, {{W::kIdBedarf, u"WWproTag"},
                                              {W::kIdSoll, u"WWSollTemp"},
                                              {W::kIdVolumen, u"WWSpeicherVolumen"},
                                              {W::kIdKalt, u"KaltWTemp"},
                                              {W::kIdVerluste, u"WWTVerluste"}});
        w.bild = std::string("fields-design-wizard-hot-water") + (deutsch ? "-de" : "-en");
        ASSERT_NO_FATAL_FAILURE(feldtabelle::PruefeTabelle(w, {
            {W::kIdBedarf, "200", 200},
            {W::kIdBedarf, "1", 1},
            {W::kIdBedarf, "100001", kAbgelehnt},
            {W::kIdBedarf, "-1", kAbgelehnt},
            {W::kIdBedarf, "1,5", kAbgelehnt},
            {W::kIdBedarf, "abc", kAbgelehnt},
            {W::kIdSoll, "50", 50},
            {W::kIdSoll, "91", kAbgelehnt},
            {W::kIdSoll, "4", kAbgelehnt},
            {W::kIdVolumen, "1.000", 1000},  // a German thousand
            {W::kIdVolumen, "100001", kAbgelehnt},
            {W::kIdVolumen, "1e308", kAbgelehnt},
            {W::kIdKalt, "12", 12},
            {W::kIdKalt, "51", kAbgelehnt},
            {W::kIdKalt, "4", kAbgelehnt},
            {W::kIdVerluste, "5", 5},  // more asks for post heating at 50 °C
            {W::kIdVerluste, "0", 0},
            {W::kIdVerluste, "31", kAbgelehnt},
            {W::kIdVerluste, "7.5", kAbgelehnt},
        }));
    }
};

TEST_F(FeldRegelnAssistentNutzerTest, HausEnglisch) { Haus(false); }
TEST_F(FeldRegelnAssistentNutzerTest, HausDeutsch) { Haus(true); }
TEST_F(FeldRegelnAssistentNutzerTest, WarmwasserEnglisch) { Warmwasser(false); }
TEST_F(FeldRegelnAssistentNutzerTest, WarmwasserDeutsch) { Warmwasser(true); }

}  // namespace
