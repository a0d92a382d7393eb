/*
 * Makes the project window's decisions without touching any widget. LeseProjektZustand collects
 * from the document whether tariff, heat pump, building and heat-source combination are valid and
 * which data pages exist, and adds the names the window shows. ProjektKnoepfe turns this state
 * into the enabled state of each data button. HintergrundBild maps the validity and medium of the
 * heat source to the resource id of the picture.
 */
#include "dialogs/KelvoView1Logik.h"

#include "app/base/KVSDatenSheetProtokoll.h"
#include "app/doc/DatenSeitenFabrik.h"
#include "app/doc/KelvoDoc.h"
#include "model/source/QuellArtBetriebsweise.h"

// Every button also needs its page. The project button needs both building and tariff; the solar
// button needs a solar text, the building and the heat pump. For example, a valid tariff whose
// field is empty turns off both the tariff and the project button.
SProjektKnoepfe ProjektKnoepfe(const SProjektZustand& z) {
    const bool tarif = z.tarifGueltig && !z.tarif.empty();
    const bool wpumpe = z.wpumpeGueltig && !z.wpumpe.empty();
    const bool haus = z.hausInitialisiert;
    const SSeiten& s = z.seiten;
    SProjektKnoepfe k;
    k.tarif = tarif && s.tarif;
    k.wpumpe = wpumpe && s.wpumpe;
    k.haus = haus && s.haus;
    k.wawa = haus && s.wawa;
    k.projekt = haus && tarif && s.projekt;
    k.solar = !z.solar.empty() && haus && wpumpe && s.solar;
    k.wquelle = z.wquelleGueltig && s.wquelle;
    return k;
}

SProjektZustand LeseProjektZustand(CKelvoDoc& dokument, const CVRMString& tarif,
                                   const CVRMString& wpumpe) {
    SProjektZustand z;
    z.tarifGueltig = dokument.Tarif().IstGueltig();
    z.wpumpeGueltig = dokument.WPumpe().IstGueltig();
    z.hausInitialisiert = dokument.Haus().IstInitialisiert();
    z.wquelleGueltig = dokument.KombiWQuelle().IstGueltig();
    z.tarif = tarif;
    z.wpumpe = wpumpe;
    z.solar = dokument.ProjektText(ID_Solar);
    // A page exists when the document returns one for its kind. Tariff and heat pump are asked of
    // the application's master-data pages.
    const auto seite = [&dokument](int kind) { return dokument.GetSeite(kind) != nullptr; };
    z.seiten.haus = seite(CKelvoDoc::kHausSeite);
    z.seiten.wawa = seite(CKelvoDoc::kWWSeite);
    z.seiten.wquelle = seite(CKelvoDoc::kWQ1Seite);
    z.seiten.projekt = seite(CKelvoDoc::kProjektSeite);
    z.seiten.solar = seite(CKelvoDoc::kSolarSeite);
    // Tariff and heat pump open in the application's master-data sheet.
    z.seiten.tarif = HatDatenSeite(CKVSDatenSheetProtokoll::kTarif);
    z.seiten.wpumpe = HatDatenSeite(CKVSDatenSheetProtokoll::kWP2);
    return z;
}

unsigned HintergrundBild(bool quelleGueltig, int quellArt) {
    constexpr unsigned kNeutral = 230;
    // An invalid heat source or an unknown medium gives the neutral picture; both air media share
    // one picture.
    if (!quelleGueltig) return kNeutral;
    switch (quellArt) {
        case quellart::kSonde: return 300;
        case quellart::kFlachkollektor: return 298;
        case quellart::kLuft: return 299;
        case quellart::kWasser: return 301;
        case quellart::kErdRohre: return 345;
        case quellart::kLuftKonstant: return 299;
        default: return kNeutral;
    }
}
