/*
 * Turns heating kinds into display names and builds the "(incl. ...)" text that lists a heat
 * pump's pumps and extra consumers. Names come from language text ids, and the index one past each
 * id list selects the caller's own name. The pump text starts with the heat circulation pump and
 * adds the source medium's consumer. It then adds either heating elements (mono-energetic) or the
 * second heat generator's name (bivalent). The shorter overload reads the own heating name from
 * the options only in the bivalent case.
 */
#include "model/data/HeizungsNamen.h"

#include "core/text/TextIdConstants.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoOptionen.h"
#include "model/app/OptionIds.h"
#include "model/errors/Fehler.h"
#include "model/source/QuellArtBetriebsweise.h"

namespace {

CVRMString text(unsigned id) {
    CVRMString t;
    t.LoadStringW(id);
    return t;
}

// Language text of `ids[art]`, the own name at `eigenerIndex`, "?" outside.
CVRMString nameAus(std::initializer_list<unsigned> ids, int art, const CVRMString& eigenerName) {
    // With four ids eigenerIndex is 4: art 4 returns eigenerName, art 5 or -1 returns "?", and art
    // 1 loads the text of the second id.
    const int eigenerIndex = static_cast<int>(ids.size());
    if (art == eigenerIndex) return eigenerName;
    if (art < 0 || art > eigenerIndex) return CVRMString(u"?");
    return text(ids.begin()[art]);
}

void fuegeAn(CVRMString& liste, unsigned id) {
    liste += u", ";
    liste += text(id);
}

}  // namespace

CVRMString GetVergleichsheizungName(int art, const CVRMString& eigenerName) {
    // "Gas heating", "Oil heating", "Night storage heater", "Electric (direct)"
    return nameAus({3512, 3511, 3513, 3514}, art, eigenerName);
}

CVRMString GetHeizungsartName(int art, const CVRMString& eigenerName) {
    // "Oil heating", "Gas heating", "Night storage heater", "Electric (direct)"
    return nameAus({textid::kWaermepumpe, 3511, 3512, 3513, 3514}, art, eigenerName);
}

int MapHeizungsart(int art) {
    // Kind 3 maps to 5, which GetHeizungsartKurzname turns into the own name; kinds 4 and 5 map to
    // text slots 3 and 4. A kind outside 0..5 reaches ThrowFehler before the table is read.
    static constexpr int kMap[] = {0, 1, 2, 5, 3, 4};
    if (art < 0 || art > 5) ThrowFehler(0, nullptr, 0);
    return kMap[art];
}

CVRMString GetHeizungsartKurzname(int art, const CVRMString& eigenerName) {
    // "Heat pump", "Oil", "Gas", "Night heater", "Electr. Direct"
    static constexpr unsigned kIds[] = {3683, 3684, 3685, 3686, 3687};
    const int kurz = MapHeizungsart(art);
    return kurz == 5 ? eigenerName : text(kIds[kurz]);
}

void GetPumpenZusatztext(int medium, int betrWeise, int zweiterWE, const CVRMString& eigeneHeizung,
                         CVRMString& ergebnis) {
    CVRMString liste = text(3519);  // "Heat circulation pump"
    // Medium 3 adds nothing. For example, medium 0 with a mono-energetic mode gives the
    // circulation pump, the brine pump and the heating elements.
    switch (medium) {
        case 0:
            fuegeAn(liste, 3212);  // "Brine circ. pump"
            break;
        case 1:
            fuegeAn(liste, 3462);  // "Fan, defrosting"
            break;
        case 2:
            fuegeAn(liste, 3213);  // "Water circ. pump"
            break;
        case 3:
            break;
        case 4:
            fuegeAn(liste, 3314);  // "Fan"
            break;
        default:
            ThrowFehler(textid::kFalscheKonstante, u"GetPumpenZusatztext");
    }
    if (betrweise::IstMonoEnergetisch(betrWeise)) {
        fuegeAn(liste, 3457);  // "Heating elements"
    } else if (betrweise::IstBivalent(betrWeise)) {
        const CVRMString eigene =
            eigeneHeizung.IsEmpty() ? text(textid::kHolzheizung) : eigeneHeizung;
        liste += u", ";
        liste += GetVergleichsheizungName(zweiterWE, eigene);
    } else if (!betrweise::IstMonoValent(betrWeise)) {
        ThrowFehler(textid::kFalscheKonstante, u"GetPumpenZusatztext2");
    }
    ergebnis.Format(3366u, liste);  // "(incl. %s)"
}

void GetPumpenZusatztext(int medium, int, int betrWeise, int zweiterWE, CVRMString& text) {
    CVRMString eigeneHeizung;
    // The options are read only for a bivalent mode, the one branch that uses the own name; the
    // second int is ignored.
    if (betrweise::IstBivalent(betrWeise))
        GetKelvoApp().GetOptionsManager().GetStringWert(OPT_NAME_ZET, eigeneHeizung);
    GetPumpenZusatztext(medium, betrWeise, zweiterWE, eigeneHeizung, text);
}
