/*
 * Turns the design test's results into display texts. Figures are formatted through one text
 * pattern and units are chosen by the kind of source. The verdict, its reason, the notice box and
 * the red flag are derived from the ok flags and the limit text.
 */
#include "app/doc/WQTestDlgLogik.h"

#include "core/text/ErgebnisText.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/VRMString.h"
#include "model/errors/Fehler.h"
#include "model/source/QuellArtBetriebsweise.h"

namespace {

constexpr unsigned kZahl = 3354;  // "%.1f"
constexpr char16_t kOhneWert[] = u"--";
constexpr char16_t kUnbekannt[] = u"[??]";
constexpr unsigned kProM = 5972, kProQm = 5971, kKWhProM = 5974, kKWhProQm = 5973;
constexpr unsigned kLuftNichtMoeglich = 3305, kWasserNichtMoeglich = 3300, kKeineDaten = 3318;
constexpr unsigned kOk = 3320, kZuKlein = 3319, kNurMitZusatz = 3321;

std::u16string Zahl(float wert) { return ergebnistext::Zahl(kZahl, static_cast<double>(wert)); }

std::u16string Sprache(unsigned id) { return CResManager::getLangText(static_cast<uint16_t>(id)); }

}  // namespace

SWQTestAnzeige WQTestAnzeige(const SWQTestWerte& w) {
    SWQTestAnzeige a;
    a.leistung = Zahl(w.leistung);
    a.leistungGrenze = Zahl(w.leistungGrenze);
    a.energie = Zahl(w.energie);
    a.energieMit = Zahl(w.energieMit);
    a.energieGrenze = a.energieGrenzeMit = Zahl(w.energieGrenze);
    // Only the first two groups of cases below replace the unknown unit; air and water keep it and
    // get a notice instead.
    a.einheitLeistung = a.einheitEnergie = kUnbekannt;
    switch (w.art) {
        case quellart::kSonde:
        case quellart::kErdRohre:
            a.einheitLeistung = Sprache(kProM);
            a.einheitEnergie = Sprache(kKWhProM);
            break;
        case quellart::kFlachkollektor:
        case quellart::kKollektorForm2:
            a.einheitLeistung = Sprache(kProQm);
            a.einheitEnergie = Sprache(kKWhProQm);
            break;
        case quellart::kLuft:
        case quellart::kLuftKonstant:
            a.hinweis = kLuftNichtMoeglich;
            a.urteil = kKeineDaten;
            break;
        case quellart::kWasser:
            a.hinweis = kWasserNichtMoeglich;
            a.urteil = kKeineDaten;
            break;
        default:
            ThrowFehler(textid::kFalscheKonstante, u"CWQTestDlg::OnInitDialog");
    }
    // A year that stops at a limit of the source finds it too small, whatever the limits of
    // its extraction say.
    if (quellart::IstErdreich(w.art)) {
        // Example: ok 0, okMitZusatz 1 and no limit give the supplement-only verdict, while ok 1
        // with a limit text gives too small. Other kinds keep the verdict set above.
        a.urteil = w.ok && w.grenze.empty() ? kOk : (w.okMitZusatz && w.grenze.empty() ? kNurMitZusatz : kZuKlein);
        a.grund = w.grenze;
    }
    // Without a plant both with-feed-in figures read "--"; without the evaluated year only the
    // calculated one does.
    if (!w.mitEinspeisung) a.energieMit = a.energieGrenzeMit = kOhneWert;
    if (!w.mitJahr) a.energieMit = kOhneWert;
    // Red depends only on ok and the limit, for every kind: a source that suffices only with the
    // supplement is still drawn red.
    a.rot = !w.ok || !w.grenze.empty();
    return a;
}
