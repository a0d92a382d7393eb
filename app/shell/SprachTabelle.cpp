/*
 * A fixed table of the start-up languages, searched by Windows primary language number or by
 * resource module name, plus the texts set before any language table is loaded. The last row has
 * primary number -1 and serves every number that no row names. LandCodeFuer lets a few German and
 * English sub-languages override a row's country code.
 */
#include "app/shell/SprachTabelle.h"

#include <iterator>

#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "resources/ResourceIds.h"

namespace {

// A language module another user put in the program folder, or could change (file, user).
constexpr std::u16string_view kVerweigertEng =
    u"Varmion does not load the language module\n%s\nof user %s: it runs no code that another user put in its "
    u"folder or could change.";
// The German refusal text is used by the German row. The fallback row spells out the same words as
// its own literal.
constexpr std::u16string_view kVerweigertDeu =
    u"Varmion lädt das Sprachmodul\n%s\ndes Benutzers %s nicht: Es führt keinen Code aus, den ein anderer "
    u"Benutzer in seinen Ordner gelegt hat oder ändern könnte.";

// A module the Windows program calls "X.dll" is the shared object "X.so" here.
constexpr SSprachZeile kZeilen[] = {
    {7, u"Varmtext.so", u"varmionlng.deu", IDR_LNG_DEU, 0, 0,
     u"Resourcen-Datei (DEU) für Varmion nicht gefunden !", kStartFehlerText, kVerweigertDeu, u"de"},
    {9, u"Varmtexteng.so", u"varmionlng.eng", IDR_LNG_ENG, 3, 0,
     u"Resource file (ENG) for Varmion not found !", u"Cannot initialize Varmion (ENG)",
     kVerweigertEng, u"en"},
    {10, u"Varmtextesp.so", u"varmionlng.esp", IDR_LNG_ESP, 10, 0,
     u"Resource file (ESP) for Varmion not found !", u"Cannot initialize Varmion (ESP)",
     kVerweigertEng, u"es"},
    {14, u"Varmtextung.so", u"varmionlng.ung", IDR_LNG_UNG, 15, 238,
     u"Resource file (UNG) for Varmion not found !", u"Cannot initialize Varmion (UNG)",
     kVerweigertEng, u"hu"},
    {16, u"Varmtextita.so", u"varmionlng.ita", IDR_LNG_ITA, 6, 0,
     u"Resource file (ITA) for Varmion not found !", u"Cannot initialize Varmion (ITA)",
     kVerweigertEng, u"it"},
    {21, u"Varmtextpol.so", u"varmionlng.pol", IDR_LNG_POL, 13, 238,
     u"Resource file (POL) for Varmion not found !", u"Cannot initialize Varmion (POL)",
     kVerweigertEng, u"pl"},
    {25, u"Varmtextrus.so", u"varmionlng.rus", IDR_LNG_RUS, 17, 204,
     u"Resource file (RUS) for Varmion not found !", u"Cannot initialize Varmion (RUS)",
     kVerweigertEng, u"ru"},
    {27, u"Varmtextsvk.so", u"varmionlng.svk", IDR_LNG_SVK, 7, 238,
     u"Resource file (SVK) for Varmion not found !", u"Cannot initialize Varmion (SVK)",
     kVerweigertEng, u"sk"},
    {34, u"Varmtextukr.so", u"varmionlng.ukr", IDR_LNG_UKR, 16, 204,
     u"Resource file (UKR) for Varmion not found !", u"Cannot initialize Varmion (UKR)",
     kVerweigertEng, u"uk"},
    {36, u"Varmtextslv.so", u"varmionlng.slv", IDR_LNG_SLV, 18, 238,
     u"Resource file (SLV) for Varmion not found !", u"Cannot initialize Varmion (SLV)",
     kVerweigertEng, u"sl"},
    {-1, u"Varmtext.so", u"varmionlng.deu", IDR_LNG_DEU, 0, 0,
     u"Resource file for Varmion not found !", u"Cannot initialize Varmion",
     u"Varmion lädt das Sprachmodul\n%s\ndes Benutzers %s nicht: Es führt keinen Code aus, den ein anderer Benutzer in seinen Ordner gelegt hat oder ändern könnte.", u"de"},
};

}  // namespace

const SSprachZeile& SucheSprachZeile(int primaer) {
    // This is a linear scan where the first match wins. Searching for -1 also ends at the last row
    // through the loop.
    for (const auto& zeile : kZeilen)
        if (zeile.primaer == primaer) return zeile;
    // An unlisted number falls back to the last row. For example, 31 gets the German module and
    // file with English texts.
    return kZeilen[std::size(kZeilen) - 1];
}

std::span<const SSprachZeile> SprachZeilen() {
    return kZeilen;
}

int SpracheDesResModuls(std::u16string_view resModul) {
    constexpr int kHauptSubSprache = 1;
    // The fallback row is skipped, so only named languages match. Because "Varmtext.so" appears in
    // both row 7 and the last row, it yields row 7.
    for (const auto& zeile : kZeilen)
        if (zeile.primaer > 0 && zeile.resModul == resModul) return (kHauptSubSprache << 10) | zeile.primaer;
    return 0;
}

int LandCodeFuer(const SSprachZeile& zeile, int subSprache) {
    if (zeile.primaer == 7 && subSprache == 3) return 1;  // Austria
    if (zeile.primaer == 7 && subSprache == 2) return 2;  // Switzerland
    if (zeile.primaer == 9 && subSprache == 6) return 4;  // Ireland
    // Any other sub-language, and every other language, keeps the row's code. For example, German
    // with sub-language 1 gives 0.
    return zeile.landCode;
}

void SetzeStartTexte() {
    // The manager is initialised before the two entries are set on it.
    CResManager::init();
    for (unsigned id : {textid::kProduktCaption, textid::kProgrammTitel})
        CResManager::setEntry(id, CVRMString(u"Varmion"));
}
