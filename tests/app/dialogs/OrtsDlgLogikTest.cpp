// What the climate, soil-temperature and weather-location dialogs share, case by case over
// all three: a location whose record cannot be read stays read-only and never reaches the
// file.
#include "dialogs/KlimaDlgLogik.h"
#include "dialogs/WetterDlgLogik.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>

#include "tests/app/dialogs/StandortFixture.h"

namespace {

using standorttest::Lines;

struct SDialog {
    const char* name;
    std::function<std::unique_ptr<COrtsDlgLogik>()> mache;
    // A record of this dialog's kind without its values, and its location.
    Lines kaputt;
    const char16_t* kaputterOrt;
    // A readable location of the user's.
    const char16_t* lesbarerOrt;
    // Types a value into the dialog.
    std::function<void(COrtsDlgLogik&)> tippe;
    std::function<bool(const COrtsDlgLogik&)> nurLesen;
    std::function<bool(const COrtsDlgLogik&)> werteSichtbar;
};

template <class L>
std::function<bool(const COrtsDlgLogik&)> NurLesen() {
    return [](const COrtsDlgLogik& l) { return static_cast<const L&>(l).Freigabe().nurLesen; };
}
template <class L>
std::function<bool(const COrtsDlgLogik&)> WerteSichtbar() {
    return [](const COrtsDlgLogik& l) { return static_cast<const L&>(l).Freigabe().werteSichtbar; };
}

std::function<std::unique_ptr<COrtsDlgLogik>()> Klima(unsigned short modus) {
    return [modus] { return std::make_unique<CKlimaDlgLogik>(modus, false); };
}
void TippeMonat(COrtsDlgLogik& l) {
    static_cast<CKlimaDlgLogik&>(l).m_monate[0] = 4.0f;
    l.SetGeaendert();
}

const SDialog kDialoge[] = {
    {"climate",
     Klima(CKlimaDlgLogik::kKlimaorte),
     {u"[Klimaorte]", u"Ort2=80 Kaputt (D)", u"[Klimadaten]", u"80 Kaputt (D)NAT=-14",
      u"80 Kaputt (D)ANZ=1", u"80 Kaputt (D)WORT=97 Würzburg (D)_(bib)"},
     u"80 Kaputt (D)",
     u"80 München (D)",
     TippeMonat,
     NurLesen<CKlimaDlgLogik>(),
     WerteSichtbar<CKlimaDlgLogik>()},
    {"soil temperatures",
     Klima(CKlimaDlgLogik::kBodentemperaturen),
     {u"[Bodenorte]", u"BOrt2=80 Kaputter Boden (D)", u"[Bodendaten]",
      u"80 Kaputter Boden (D)ANZ=1"},
     u"80 Kaputter Boden (D)",
     u"80 Garten (D)",
     TippeMonat,
     NurLesen<CKlimaDlgLogik>(),
     WerteSichtbar<CKlimaDlgLogik>()},
    {"weather",
     [] { return std::make_unique<CWetterDlgLogik>(false, false); },
     {u"[Wetterorte]", u"WOrt2=80 Kaputtes Wetter (D)", u"[Wetterdaten]",
      u"80 Kaputtes Wetter (D)ANZ=1"},
     u"80 Kaputtes Wetter (D)",
     u"80 Eigenes Wetter (D)",
     [](COrtsDlgLogik& l) {
         static_cast<CWetterDlgLogik&>(l).m_tage = 3.0f;
         l.SetGeaendert();
     },
     NurLesen<CWetterDlgLogik>(),
     WerteSichtbar<CWetterDlgLogik>()},
};

class OrtsDlgLogikTest : public standorttest::StandortFixture {};

// The record lost its values: the read error is shown once, and the zeros in their place
// never reach the file, from OK, from Cancel or from leaving the location, without a
// question. A readable location is editable again.
TEST_F(OrtsDlgLogikTest, UnlesbarerOrtZeigtDenFehlerUndBleibtNurLesbar) {
    for (const SDialog& d : kDialoge) {
        SCOPED_TRACE(d.name);
        Lines user = standorttest::kUser;
        user.insert(user.end(), d.kaputt.begin(), d.kaputt.end());
        neuLaden(user);
        const std::unique_ptr<COrtsDlgLogik> logik = d.mache();
        logik->Init();
        const std::string vorher = userBytes();
        const std::size_t boxen = boxTexts().size();
        ASSERT_TRUE(logik->OrtGewaehlt(d.kaputterOrt));
        ASSERT_EQ(boxTexts().size(), boxen + 1);
        EXPECT_NE(boxTexts().back().find(u"Required data missing"), std::u16string::npos)
            << QString::fromStdU16String(boxTexts().back()).toStdString();
        EXPECT_TRUE(d.nurLesen(*logik));
        EXPECT_TRUE(d.werteSichtbar(*logik));
        d.tippe(*logik);
        EXPECT_TRUE(logik->Speichern(true));
        d.tippe(*logik);
        EXPECT_TRUE(logik->Abbrechen([] { return true; }));
        d.tippe(*logik);
        EXPECT_TRUE(logik->OrtGewaehlt(d.lesbarerOrt));
        EXPECT_EQ(userBytes(), vorher);
        EXPECT_EQ(boxTexts().size(), boxen + 1) << "no question for values never read";
        EXPECT_FALSE(d.nurLesen(*logik));
    }
}

}  // namespace
