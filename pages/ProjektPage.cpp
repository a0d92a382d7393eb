/*
 * Edits a project's own data: the house address, the running-time shares of two tariffs, defrost
 * energy, pump powers and running times, temperature differences and the controller. The page
 * loads the project record and, by the names it holds, the house, tariff and heat-source records.
 * Austausch moves the members to and from the controls. A save checks the shares, writes the
 * members into the project and house lists, and writes values that came from the heat pump only
 * where the user changed them. While entries are unsaved (m_modified), reloads leave them alone.
 */
#include "pages/ProjektPage.h"

#include <QLineEdit>

#include "app/doc/DatenSeitenFabrik.h"
#include "app/doc/Hinweise.h"
#include "app/doc/KelvoDoc.h"
#include "controls/small/FloatEdit.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegeln.h"
#include "core/value/VRMdatenProvider.h"
#include "model/app/KelvoAppServices.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/format/Format.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;

constexpr unsigned kTitel = 3385;           // "Project data"
constexpr unsigned kFrage = 3408;           // "Save changed project data?"
constexpr unsigned kSummeNicht100 = 3247;   // "The running times of both tariffs must be 100% !"
constexpr unsigned kAnteilKlein = 3248;     // "One running time is really < 20% ?"
constexpr unsigned kVentilatorInWP = 6030;  // "Fan covered by heat pump data"
// This is the longest text the three address edits take; InitSeite applies it.
constexpr int kMaxAdresse = 40;
// These codes are compared with the heat pump's ID_MedienTyp. Medium gives 0 when there is no
// valid heat pump, and 0 matches none of them.
constexpr int kLuft = 1, kWasser = 2, kOhneQuellpumpe = 3, kAbluft = 4;  // heat-pump media

// Group frames, labels and the country-dependent controller group.
constexpr int kGrAdresse = 1918, kGrLaufzeit = 1928, kGrAbtauen = 1345, kGrHUP = 1931,
              kGrPumpen = 1922, kGrTemperatur = 1925, kGrAndere = 2218, kGrRegler = 2237;
constexpr int kTxAbtauen = 1346, kTxInfo = 1473, kTxVerdampf = 1926, kTxVerfluess = 1927,
              kTxZwischen = 1933, kTxRegler = 1824;

// Builds a number field with the same field rule that Austausch uses for the data id, so the
// template and the exchange agree.
ui::ControlSpec Zahl(int id, ui::Rect du, TKelvoDatenID datenId) { return ZahlFeld(id, du, FeldRegel(datenId)); }

void RegistriereVorlage() {
    // The template is registered once, and each later page reuses it.
    if (ui::findDialogTemplate(CProjektPage::kIDD)) return;
    // kIdTextVentilator lies on the same place as the source-pump label and starts hidden;
    // MediumFreigabe shows one or the other.
    const std::vector<ui::ControlSpec> c = {
        // Left: address, tariff shares, defrosting, running time of the circulation pump.
        {kGrAdresse, K::Group, {7, 3, 209, 60}},
        {1919, K::Static, {14, 16, 66, 26}},
        {CProjektPage::kIdName, K::Edit, {68, 14, 202, 26}},
        {1920, K::Static, {14, 30, 66, 40}},
        {CProjektPage::kIdStrasse, K::Edit, {68, 28, 202, 40}},
        {1921, K::Static, {14, 44, 66, 54}},
        {CProjektPage::kIdOrt, K::Edit, {68, 42, 202, 54}},
        {kGrLaufzeit, K::Group, {7, 64, 209, 120}},
        {CProjektPage::kIdBerechneAnteile, K::Check, {14, 76, 202, 87}},
        {1929, K::Static, {14, 92, 150, 102}},
        Zahl(CProjektPage::kIdTag, {156, 90, 202, 102}, ID_TAnteil1),
        {1930, K::Static, {14, 106, 150, 116}},
        Zahl(CProjektPage::kIdNacht, {156, 104, 202, 116}, ID_TAnteil2),
        {kGrAbtauen, K::Group, {7, 124, 209, 180}},
        {kTxAbtauen, K::Static, {14, 136, 150, 156}},
        Zahl(CProjektPage::kIdAbtauen, {156, 138, 202, 150}, ID_StromAbtauen),
        {CProjektPage::kIdBerechneAbtauen, K::Check, {14, 162, 202, 174}},
        {kGrHUP, K::Group, {7, 184, 209, 236}},
        Zahl(CProjektPage::kIdLaufzeitHUP, {14, 198, 54, 210}, ID_LaufzeitHUP),
        {kTxInfo, K::Static, {60, 196, 202, 230}},
        // Right: pump powers, temperature differences, other heating systems, controller.
        {kGrPumpen, K::Group, {215, 3, 413, 60}},
        {CProjektPage::kIdTextQuellpumpe, K::Static, {222, 18, 362, 28}},
        Zahl(CProjektPage::kIdLeistungSP, {366, 16, 406, 28}, ID_LeistungSP2),
        {CProjektPage::kIdTextVentilator, K::Static, {222, 18, 406, 28}, 0, u"", ui::cs::Hidden},
        {1924, K::Static, {222, 38, 362, 48}},
        Zahl(CProjektPage::kIdLeistungHUP, {366, 36, 406, 48}, ID_LeistungHUP2),
        {kGrTemperatur, K::Group, {215, 64, 413, 120}},
        {kTxVerdampf, K::Static, {222, 78, 362, 88}},
        Zahl(CProjektPage::kIdDiffVerdampf, {366, 76, 406, 88}, ID_TempDiffVerdampf2),
        {kTxVerfluess, K::Static, {222, 92, 362, 102}},
        Zahl(CProjektPage::kIdDiffVerfluess, {366, 90, 406, 102}, ID_TempDiffVerfluess2),
        {kTxZwischen, K::Static, {222, 106, 362, 116}},
        Zahl(CProjektPage::kIdZwischen, {366, 104, 406, 116}, ID_ZKWTV2),
        {kGrAndere, K::Group, {215, 124, 413, 162}},
        {1806, K::Static, {222, 140, 266, 150}},
        Zahl(CProjektPage::kIdLeistHUPk, {268, 138, 300, 150}, ID_LeistHUPk),
        {1822, K::Static, {310, 140, 364, 150}},
        Zahl(CProjektPage::kIdLaufHUPk, {366, 138, 406, 150}, ID_LaufHUPk),
        {kGrRegler, K::Group, {215, 166, 413, 204}},
        {kTxRegler, K::Static, {222, 182, 266, 192}},
        Zahl(CProjektPage::kIdRleist, {268, 180, 300, 192}, ID_Rleist),
        {CProjektPage::kIdRlauf, K::Check, {310, 180, 406, 192}},
        {CEingabeSeite::kIdSpeichern, K::DefButton, {257, 242, 307, 256}},
        {CEingabeSeite::kIdSchliessen, K::Button, {310, 242, 360, 256}},
        {CEingabeSeite::kIdHilfe, K::Button, {363, 242, 413, 256}},
    };
    ui::registerDialogTemplate({CProjektPage::kIDD, {420, 262}, 0, u"", c});
}

// Gives false when the id is missing, its value is null, or the value is false.
bool ListenWertBool(const CVRMwerteListe& liste, TKelvoDatenID id) {
    std::shared_ptr<CVRMwert> wert;
    return liste.Lookup(id, wert) && wert && wert->GetBoolVal();
}

// Gives an empty string when the id is missing or null, and Lade then takes an empty string as no
// record.
CVRMString ListenText(const CVRMwerteListe& liste, TKelvoDatenID id) {
    std::shared_ptr<CVRMwert> wert;
    return liste.Lookup(id, wert) && wert ? wert->GetStringVal() : CVRMString();
}

// A value list of the record `name`; none for an empty name.
void Lade(CVRMwerteListe& liste, const CVRMString& name) {
    // An empty name frees the list, so a project without a house leaves m_haus unnamed and Listen
    // saves the project alone.
    if (name.empty()) {
        liste.free();
        return;
    }
    // A named record is replaced by the provider's values for it.
    liste = CVRMdatenProvider::get().getWerte(name);
}

}  // namespace

CProjektPage::CProjektPage(int eingebettet)
    : CEingabeSeite({kIDD, kTitel, kFrage, 8, u"datenprj"}, eingebettet) {
    RegistriereVorlage();
}

void RegistriereProjektPage() {
    // The wizard flag of the request becomes the page's embedded mode.
    RegistriereDatenSeite(CKVSDatenSheetProtokoll::kProjekt, [](const SSeitenWunsch& w) {
        return std::unique_ptr<CKVSDatenPage>(std::make_unique<CProjektPage>(w.wizard));
    });
}

// ---- loading ---------------------------------------------------------------------------

void CProjektPage::SetPageTitle(const CVRMString& name) {
    CEingabeSeite::SetPageTitle(name);
    // Unsaved entries stay as the user typed them.
    if (!m_modified) UpdateFromDokument(name);
}

void CProjektPage::UpdateFromDokument(const CVRMString& projekt) {
    // The project comes first, because the house, tariff and source names are read from it.
    Lade(m_projekt, projekt);
    Lade(m_haus, ListenText(m_projekt, ID_Haus));
    Lade(m_tarif, ListenText(m_projekt, ID_Tarif));
    // A combination of two sources has no kind of its own: the first source stands for it.
    const CVRMString quelle = ListenText(m_projekt, ID_WQuelle);
    Lade(m_quelle, quelle);
    // ID_KQuelle1 is read only when the named source has no medium index. m_quelle then holds the
    // first source, whose ID_ZwkWt onSetActive tests.
    if (!quelle.empty() && !CVRMdatenProvider::get().istWertVorhanden(quelle, ID_QuellMediumIdx))
        Lade(m_quelle, ListenText(m_quelle, ID_KQuelle1));
    FillPageDaten(0);
}

void CProjektPage::FillPageDaten(int) {
    // With no project loaded, the page raises a not-initialised error instead of showing empty
    // values.
    if (m_projekt.IsEmpty()) ThrowFehler(textid::kNichtInitialisiert, u"CProjektPage::FillPageDaten");
    m_name = ListenText(m_haus, ID_AdrName);
    m_strasse = ListenText(m_haus, ID_AdrStrasse);
    m_ort = ListenText(m_haus, ID_AdrOrt);
    const auto u = [this](TKelvoDatenID id) { return m_projekt.get(id).GetUIntVal(); };
    m_anteile = {u(ID_TAnteil1), u(ID_TAnteil2)};
    // Flags are held as 0 or 1 for the check-box exchange.
    m_berechneAnteile = m_projekt.get(ID_BerechneTAnteile).GetBoolVal() ? 1 : 0;
    m_abtauen = u(ID_StromAbtauen);
    m_laufzeitHUP = u(ID_LaufzeitHUP);
    m_leistungSP = u(ID_LeistungSP2);
    m_leistungHUP = u(ID_LeistungHUP2);
    m_diffVerdampf = m_projekt.get(ID_TempDiffVerdampf2).GetFloatVal();
    m_diffVerfluess = m_projekt.get(ID_TempDiffVerfluess2).GetFloatVal();
    m_zwischenVerluste = u(ID_ZKWTV2);
    m_berechneAbtauen = m_projekt.get(ID_BerechAT).GetBoolVal() ? 1 : 0;
    m_leistHUPk = u(ID_LeistHUPk);
    m_laufHUPk = u(ID_LaufHUPk);
    m_rleist = u(ID_Rleist);
    m_rlauf = m_projekt.get(ID_Rlauf).GetBoolVal() ? 1 : 0;
    // Keeps the heat-pump values as loaded; UebernimmWerte compares against them to find what the
    // user changed.
    m_wpGeladen = WPWerte();
    // Without a window, only the members are filled and nothing is shown.
    if (!hasWindow()) return;
    // With a window, the defrost energy shown is the document's current figure, not the value in
    // the record.
    m_abtauen = Dokument().AbtauEnergie();
    TarifFreigabe();
    MediumFreigabe();
    ZeigeWerte();
}

int CProjektPage::Medium() const {
    CWPumpe2& wpumpe = Dokument().WPumpe();
    return wpumpe.IstGueltig() ? wpumpe.GetWert(ID_MedienTyp).GetIntVal() : 0;
}

bool CProjektPage::HatTarif(TKelvoDatenID id) const { return ListenWertBool(m_tarif, id); }

void CProjektPage::TarifFreigabe() {
    // A share is editable only when the tariff has that tariff and the shares are not computed;
    // e.g. with only ID_Tarif1 set, the night share stays disabled.
    ui::enableChild(this, kIdTag, HatTarif(ID_Tarif1) && !m_berechneAnteile);
    ui::enableChild(this, kIdNacht, HatTarif(ID_Tarif2) && !m_berechneAnteile);
    DokumentAnteile();
    const SPumpenText text = PumpenText(Medium());
    // A text id of 0 empties the label; when leistungNull is set, the source-pump power becomes 0.
    ui::setChildText(this, kIdTextQuellpumpe, text.textId ? DlgText(text.textId).toStdU16String() : u"");
    if (text.leistungNull) m_leistungSP = 0;
}

// ---- opening and activation --------------------------------------------------------------

void CProjektPage::InitSeite() {
    // Controls that are not line edits are skipped.
    for (int id : {kIdName, kIdStrasse, kIdOrt})
        if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id))) feld->setMaxLength(kMaxAdresse);
    // The controller group is shown only for land code 0.
    const bool regler = GetKelvoApp().GetLandCode() == 0;
    for (int id : {kGrRegler, kTxRegler, kIdRleist, kIdRlauf}) ui::showChild(this, id, regler);
    // onSetActive enables the evaporator difference again, depending on the heat pump's medium.
    ui::enableChild(this, kIdDiffVerdampf, false);
    ui::enableChild(this, kIdDiffVerfluess, false);
    FillPageDaten(0);
}

void CProjektPage::MediumFreigabe() {
    // The sheet builds its first page before the project may have a heat pump: what
    // depends on the heat pump follows the one the project has now.
    const int medium = Medium();
    // Defrosting applies only to air heat pumps, and the defrost value is editable only when it is
    // not computed.
    for (int id : {kGrAbtauen, kTxAbtauen, kIdBerechneAbtauen}) ui::enableChild(this, id, medium == kLuft);
    ui::enableChild(this, kIdAbtauen, medium == kLuft && !m_berechneAbtauen);
    CWPumpe2& wpumpe = Dokument().WPumpe();
    // When a valid air or exhaust-air heat pump sets ID_VSE, the fan note replaces the source-pump
    // label and its power field.
    const bool ventilatorInWP = wpumpe.IstGueltig() && (medium == kLuft || medium == kAbluft) &&
                                wpumpe.GetWert(ID_VSE).GetBoolVal();
    ui::showChild(this, kIdTextQuellpumpe, !ventilatorInWP);
    ui::showChild(this, kIdLeistungSP, !ventilatorInWP);
    ui::showChild(this, kIdTextVentilator, ventilatorInWP);
}

bool CProjektPage::onSetActive() {
    // If the base refuses, nothing below is done.
    if (!CEingabeSeite::onSetActive()) return false;
    // The controls are read first, so the shares follow the current tick and the current entries.
    LeseWerte();
    DokumentAnteile();
    // What the page holds unsaved stays; otherwise it shows what the record holds now.
    if (!m_modified) {
        // Values from the heat pump are refreshed from the record and become the new basis for the
        // comparison.
        m_abtauen = Dokument().AbtauEnergie();
        m_diffVerdampf = m_projekt.get(ID_TempDiffVerdampf2).GetFloatVal();
        m_diffVerfluess = m_projekt.get(ID_TempDiffVerfluess2).GetFloatVal();
        m_zwischenVerluste = m_projekt.get(ID_ZKWTV2).GetUIntVal();
        m_wpGeladen = WPWerte();
    }
    const bool gueltig = Dokument().WPumpe().IstGueltig();
    const int medium = Medium();
    // The kIdZwischen value applies only to a water heat pump whose source record sets ID_ZwkWt.
    const bool zwischen = gueltig && medium == kWasser && ListenWertBool(m_quelle, ID_ZwkWt);
    ui::enableChild(this, kTxZwischen, zwischen);
    ui::enableChild(this, kIdZwischen, zwischen);
    // Without a valid heat pump, or with kOhneQuellpumpe, the evaporator difference is disabled.
    ui::enableChild(this, kIdDiffVerdampf, gueltig && medium != kOhneQuellpumpe);
    ui::enableChild(this, kTxVerdampf, gueltig && medium != kOhneQuellpumpe);
    ZeigeWerte();
    return true;
}

void CProjektPage::DokumentAnteile() {
    // The document gives the shares from the compute flag and the current shares.
    m_anteile = Dokument().TarifAnteile(m_berechneAnteile != 0, m_anteile);
}

void CProjektPage::RecalcTarifVerteilung(float /*solarAnteil*/) {
    try {
        // Typed entries are read first, so the flag tested below is the box as it stands now.
        if (hasWindow()) LeseWerte();
        // Shares the user typed stay as typed until the save checks them.
        if (!m_berechneAnteile) return;
        DokumentAnteile();
        ZeigeWerte();
    } catch (...) {
        ShowFehler(textid::kKeineErgebnisse, u"CProjektPage::RecalcTarifVerteilung");
    }
}

void CProjektPage::FolgeDemTarif() {
    // The tariff record is reloaded even without a window, so the next fill uses the project's
    // current tariff.
    Lade(m_tarif, ListenText(m_projekt, ID_Tarif));
    if (!hasWindow()) return;
    try {
        LeseWerte();
        TarifFreigabe();
        ZeigeWerte();
    } catch (const platform::UserException&) {
        // Reported; the page shows what it showed.
    }
}

void CProjektPage::UpdatePageDaten2(int hint) {
    // Nothing is loaded yet, so a hint has nothing to refresh.
    if (m_projekt.getName().empty()) return;
    if (m_modified) {
        // A page with unsaved changes keeps the user's entries; the save writes them. A new
        // heat pump brings values of its own: the user decides about the entries first
        // (Cancel keeps them, and their save leaves the heat pump's values alone). Computed
        // shares follow what the project holds now.
        if (hint != hinweis::kWPumpe || !CancelModifiedData(1) || m_modified) {
            // The call above may change m_modified, so it is tested again here.
            if (m_modified) FolgeDemTarif();
            return;
        }
    }
    UpdateFromDokument(m_projekt.getName());
}

// ---- controls ------------------------------------------------------------------------------

void CProjektPage::EnableControls() { CEingabeSeite::EnableControls(); }

std::vector<SDlgText> CProjektPage::Texte() const {
    // Each entry pairs a control id with a text id; the third field is set on each group frame.
    return {{kGrAdresse, 4725, true}, {1919, 4726}, {1920, 4727}, {1921, 4728},
            {kGrLaufzeit, 4734, true}, {kIdBerechneAnteile, 4735}, {1929, 4736}, {1930, 4737},
            {kGrAbtauen, 4740, true}, {kTxAbtauen, 4741}, {kIdBerechneAbtauen, 4742},
            {kGrHUP, 4738, true}, {kTxInfo, 4739},
            {kGrPumpen, 4729, true}, {1924, 4730}, {kIdTextVentilator, kVentilatorInWP},
            {kGrTemperatur, 4731, true}, {kTxVerdampf, 4732}, {kTxVerfluess, 4733}, {kTxZwischen, 6069},
            {kGrAndere, 3003, true}, {1806, 3002}, {1822, 3001},
            {kGrRegler, 5583, true}, {kTxRegler, 5584}, {kIdRlauf, 5585}};
}

std::vector<int> CProjektPage::ErklaerTexte() const { return {kTxInfo}; }

std::vector<int> CProjektPage::Aenderungen() const {
    // The two compute boxes are not in this list, because Befehl marks the page changed for them
    // itself.
    return {kIdTag, kIdNacht, kIdLeistungSP, kIdLeistungHUP, kIdDiffVerdampf, kIdDiffVerfluess,
            kIdRleist, kIdAbtauen, kIdLaufHUPk, kIdLeistHUPk, kIdName, kIdStrasse, kIdOrt,
            kIdLaufzeitHUP, kIdZwischen, kIdRlauf};
}

void CProjektPage::Austausch(ui::DataExchange& dx) {
    dx.text(kIdName, m_name);
    dx.text(kIdStrasse, m_strasse);
    dx.text(kIdOrt, m_ort);
    dx.check(kIdBerechneAnteile, m_berechneAnteile);
    // Numbers pass through the data ids' field rules, the same rules the template uses.
    dx.zahl(kIdTag, m_anteile.tag, FeldRegel(ID_TAnteil1));
    dx.zahl(kIdNacht, m_anteile.nacht, FeldRegel(ID_TAnteil2));
    dx.zahl(kIdAbtauen, m_abtauen, FeldRegel(ID_StromAbtauen));
    dx.check(kIdBerechneAbtauen, m_berechneAbtauen);
    dx.zahl(kIdLaufzeitHUP, m_laufzeitHUP, FeldRegel(ID_LaufzeitHUP));
    dx.zahl(kIdLeistungSP, m_leistungSP, FeldRegel(ID_LeistungSP2));
    dx.zahl(kIdLeistungHUP, m_leistungHUP, FeldRegel(ID_LeistungHUP2));
    dx.zahl(kIdDiffVerdampf, m_diffVerdampf, FeldRegel(ID_TempDiffVerdampf2));
    dx.zahl(kIdDiffVerfluess, m_diffVerfluess, FeldRegel(ID_TempDiffVerfluess2));
    dx.zahl(kIdZwischen, m_zwischenVerluste, FeldRegel(ID_ZKWTV2));
    dx.zahl(kIdLeistHUPk, m_leistHUPk, FeldRegel(ID_LeistHUPk));
    dx.zahl(kIdLaufHUPk, m_laufHUPk, FeldRegel(ID_LaufHUPk));
    dx.zahl(kIdRleist, m_rleist, FeldRegel(ID_Rleist));
    dx.check(kIdRlauf, m_rlauf);
}

bool CProjektPage::Befehl(int id) {
    // Returning true tells the base that the command was handled; other ids fall through to it.
    if (id == kIdBerechneAnteile) {
        OnBerechneAnteile();
        return true;
    }
    if (id == kIdBerechneAbtauen) {
        OnBerechneAbtauen();
        return true;
    }
    return false;
}

void CProjektPage::OnBerechneAnteile() {
    // The controls are read first so that m_berechneAnteile holds the new tick; TarifFreigabe then
    // sets the share edits and fetches the shares.
    LeseWerte();
    Geaendert();
    TarifFreigabe();
    ZeigeWerte();
}

void CProjektPage::OnBerechneAbtauen() {
    LeseWerte();
    Geaendert();
    // Defrosting is editable only for an air heat pump, as in MediumFreigabe.
    const bool luft = Dokument().WPumpe().IstGueltig() && Medium() == kLuft;
    ui::enableChild(this, kIdAbtauen, luft && !m_berechneAbtauen);
    // The defrost energy is computed only from saved data. The entries are saved first, and only
    // when that succeeds is the document's figure taken and the page marked changed again.
    if (m_berechneAbtauen && SaveModifiedData()) {
        m_abtauen = Dokument().GetAuswertKennzahl();
        Geaendert();
    }
    ZeigeWerte();
}

// ---- saving --------------------------------------------------------------------------------

bool CProjektPage::PruefeEingaben() {
    // Computed shares are saved as the project computes them now: the tariff may have
    // changed since the page showed them.
    if (m_berechneAnteile) {
        DokumentAnteile();
        ZeigeWerte();
    }
    const bool tarif1 = HatTarif(ID_Tarif1), tarif2 = HatTarif(ID_Tarif2);
    // PruefeAnteile weighs the shares against the tariffs that are present.
    switch (PruefeAnteile(tarif1, tarif2, m_anteile)) {
        case AnteilPruefung::SummeFalsch:
            KVSMessageBoxID(kSummeNicht100, kTitel, platform::mb::ICONINFORMATION);
            return false;
        case AnteilPruefung::Nachfragen:
            return KVSMessageBoxID(kAnteilKlein, kTitel,
                                   platform::mb::YESNO | platform::mb::ICONQUESTION) != platform::id::NO;
        case AnteilPruefung::Gut:
            break;
    }
    return true;
}

bool CProjektPage::DarfSpeichern() {
    // A project of the library database (4295), asked of this page's own project.
    return Dokument().IstProjektAenderbar(true);
}

void CProjektPage::UebernimmWerte() {
    // The address goes into the house record, and the rest goes into the project record.
    m_haus.get(ID_AdrName) = CVRMString(m_name);
    m_haus.get(ID_AdrOrt) = CVRMString(m_ort);
    m_haus.get(ID_AdrStrasse) = CVRMString(m_strasse);
    m_projekt.get(ID_StromAbtauen) = m_abtauen;
    m_projekt.get(ID_TAnteil1) = m_anteile.tag;
    m_projekt.get(ID_TAnteil2) = m_anteile.nacht;
    // The int check states are stored as booleans, true only for 1.
    m_projekt.get(ID_BerechneTAnteile) = m_berechneAnteile == 1;
    m_projekt.get(ID_LaufzeitHUP) = m_laufzeitHUP;
    m_projekt.get(ID_BerechAT) = m_berechneAbtauen == 1;
    m_projekt.get(ID_Rleist) = m_rleist;
    m_projekt.get(ID_Rlauf) = m_rlauf == 1;
    // What the heat pump gave the record is written only where the user changed it here:
    // a save never puts the values of a heat pump the project no longer has back.
    const SWPWerte jetzt = WPWerte();
    // E.g. loaded 5 and typed 6: 6 differs from 5, so it is written. Left at 5, the record keeps
    // whatever the heat pump wrote there.
    if (jetzt.diffVerdampf != m_wpGeladen.diffVerdampf) m_projekt.get(ID_TempDiffVerdampf2) = m_diffVerdampf;
    if (jetzt.diffVerfluess != m_wpGeladen.diffVerfluess) m_projekt.get(ID_TempDiffVerfluess2) = m_diffVerfluess;
    if (jetzt.zwischenVerluste != m_wpGeladen.zwischenVerluste) m_projekt.get(ID_ZKWTV2) = m_zwischenVerluste;
    if (jetzt.leistungSP != m_wpGeladen.leistungSP) m_projekt.get(ID_LeistungSP2) = m_leistungSP;
    if (jetzt.leistungHUP != m_wpGeladen.leistungHUP) m_projekt.get(ID_LeistungHUP2) = m_leistungHUP;
    if (jetzt.leistHUPk != m_wpGeladen.leistHUPk) m_projekt.get(ID_LeistHUPk) = m_leistHUPk;
    if (jetzt.laufHUPk != m_wpGeladen.laufHUPk) m_projekt.get(ID_LaufHUPk) = m_laufHUPk;
}

// After a save, the saved values become the basis for the next comparison.
void CProjektPage::NachSpeichern() { m_wpGeladen = WPWerte(); }

std::function<void()> CProjektPage::GemerkterZustand() {
    // Taken back, the page shows the entries it saved again: a new heat pump may have
    // brought its own values onto the page in between.
    return [this, eingaben = Eingaben()] {
        // The members are restored in every case; ZeigeWerte runs only when there is a window.
        SetzeEingaben(eingaben);
        if (hasWindow()) ZeigeWerte();
    };
}

CProjektPage::SEingaben CProjektPage::Eingaben() const {
    // m_wpGeladen goes with the entries, so a restore also restores the basis of the comparison in
    // UebernimmWerte.
    return {m_name, m_strasse, m_ort, m_anteile, m_berechneAnteile, m_berechneAbtauen,
            m_rlauf, m_abtauen, m_laufzeitHUP, m_leistungSP, m_leistungHUP, m_zwischenVerluste, m_leistHUPk,
            m_laufHUPk, m_rleist, m_diffVerdampf, m_diffVerfluess, m_wpGeladen};
}

void CProjektPage::SetzeEingaben(const SEingaben& e) {
    m_name = e.name;
    m_strasse = e.strasse;
    m_ort = e.ort;
    m_abtauen = e.abtauen;
    m_anteile = e.anteile;
    m_berechneAnteile = e.berechneAnteile;
    m_berechneAbtauen = e.berechneAbtauen;
    m_rlauf = e.rlauf;
    m_laufzeitHUP = e.laufzeitHUP;
    m_leistungSP = e.leistungSP;
    m_leistungHUP = e.leistungHUP;
    m_zwischenVerluste = e.zwischenVerluste;
    m_leistHUPk = e.leistHUPk;
    m_laufHUPk = e.laufHUPk;
    m_rleist = e.rleist;
    m_diffVerdampf = e.diffVerdampf;
    m_diffVerfluess = e.diffVerfluess;
    m_wpGeladen = e.wpGeladen;
}

// The fields are in the order of SWPWerte and read from the members, so they show the entries as
// last read.
CProjektPage::SWPWerte CProjektPage::WPWerte() const {
    return {m_diffVerdampf, m_diffVerfluess, m_zwischenVerluste, m_leistungSP, m_leistungHUP,
            m_leistHUPk, m_laufHUPk};
}

std::vector<CEingabeSeite::SSpeicherListe> CProjektPage::Listen() {
    // The project record goes to the file with the house record, or alone.
    const bool mitHaus = !m_haus.getName().empty();
    // The last list in the vector carries 1 and any other list carries 0; only the project list
    // has a name.
    std::vector<SSpeicherListe> listen = {{&m_projekt, u"Projekt-Daten ProjektPage", mitHaus ? 0 : 1}};
    if (mitHaus) listen.push_back({&m_haus, nullptr, 1});
    return listen;
}
