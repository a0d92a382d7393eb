/*
 * A property page for one heat pump data sheet. The constructor registers the dialog template
 * once, and InitSeite loads the stored fields into members and sets which controls are visible.
 * Austausch moves the members to and from the controls under each field's rule. SaveModifiedData
 * reads the controls back, checks that changes are allowed, and writes every member to its data
 * field. FillPageDaten must run before the controls are shown, and SaveModifiedData relies on the
 * members holding the last values read.
 */
#include "pages/WP1Page.h"

#include <QLineEdit>

#include "app/shell/KelvoApp.h"
#include "controls/small/FloatEdit.h"
#include "core/value/FeldRegeln.h"
#include "model/app/KelvoAppServices.h"
#include "platform/errors/UserException.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;
using P = CWP1Page;

// Title text id, passed to the base page in the constructor and used nowhere else in this file.
constexpr unsigned kTitel = 3716;  // "Heat pump data (2)"
// Ids of the labels and group boxes that only this template uses; the ids the page code itself
// touches come from CWP1Page.
constexpr int kGrVerdampfer = 2035, kTxVerdampfer = 1462, kTxVerfluessiger = 1465,
              kErVerdampfer = 1569, kErVerfluessiger = 1571, kGrInterpol = 2036, kTxMinVorlauf = 1459,
              kTxMaxQuelle = 1460, kErMinVorlauf = 1570, kErMaxQuelle = 1572, kGrZweistufig = 1687,
              kTxWaWaSommer = 1688, kGrProdukt = 2202, kTxIdent = 2037, kTxDatei = 2039, kTxPreis = 2044,
              kTxPGS = 2439, kTxWaehlen = 2038;

// Builds a number field whose input rule comes from the rule of the given data field, so the
// control and the stored field share one rule.
ui::ControlSpec Zahl(int id, ui::Rect du, TKelvoDatenID datenId, unsigned style = 0) {
    return ZahlFeld(id, du, FeldRegel(datenId), style);
}

// The early return keeps a second page from registering the template again. Six controls start
// hidden: the Auslegung group and check box, and the group, label and field for the second stage.
// InitSeite shows the Auslegung pair again.
void RegistriereVorlage() {
    if (ui::findDialogTemplate(P::kIDD)) return;
    const unsigned versteckt = ui::cs::Hidden;
    std::vector<ui::ControlSpec> c = {
        {kTxWaehlen, K::Static, {7, 6, 104, 16}},
        {P::kIdListe, K::DropList, {106, 4, 320, 16}},
        {kGrVerdampfer, K::Group, {7, 22, 413, 118}},
        {kTxVerdampfer, K::Static, {14, 40, 150, 50}},
        Zahl(P::kIdVerdampfer, {152, 38, 196, 50}, ID_TempDiffVerdampf),
        {kTxVerfluessiger, K::Static, {14, 84, 150, 94}},
        Zahl(P::kIdVerfluessiger, {152, 82, 196, 94}, ID_TempDiffVerfluess),
        {kErVerdampfer, K::Static, {204, 31, 406, 73}},
        {kErVerfluessiger, K::Static, {204, 76, 406, 113}},
        {kGrInterpol, K::Group, {7, 122, 413, 202}},
        {kTxMinVorlauf, K::Static, {14, 137, 150, 147}},
        Zahl(P::kIdMinVorlauf, {152, 135, 196, 147}, ID_MinInterpolTempVL),
        {kTxMaxQuelle, K::Static, {14, 170, 150, 180}},
        Zahl(P::kIdMaxQuelle, {152, 168, 196, 180}, ID_MaxInterpolTempSO),
        // Three lines each in German.
        {kErMinVorlauf, K::Static, {204, 131, 406, 159}},
        {kErMaxQuelle, K::Static, {204, 161, 406, 199}},
        {P::kIdAuslegungGruppe, K::Group, {7, 206, 413, 236}, 0, u"", versteckt},
        {P::kIdAuslegung, K::Check, {14, 217, 406, 233}, 0, u"", versteckt},
        {kGrZweistufig, K::Group, {7, 208, 200, 236}, 0, u"", versteckt},
        {kTxWaWaSommer, K::Static, {14, 220, 150, 230}, 0, u"", versteckt},
        Zahl(P::kIdWaWaSommer, {152, 218, 196, 230}, ID_WaWaSommer, versteckt),
        {kGrProdukt, K::Group, {210, 208, 413, 236}},
        {kTxIdent, K::Static, {214, 214, 250, 222}},
        {P::kIdIdent, K::Edit, {252, 212, 330, 222}},
        {kTxDatei, K::Static, {214, 224, 250, 232}},
        {P::kIdDatei, K::Edit, {252, 224, 330, 234}},
        {kTxPreis, K::Static, {334, 214, 360, 222}},
        Zahl(P::kIdPreis, {362, 212, 410, 222}, ID_WPpreis),
        {kTxPGS, K::Static, {334, 224, 360, 232}, 0, u"PGS"},
        {P::kIdPGS, K::Edit, {362, 224, 410, 234}, 0, u"", ui::cs::EditReadOnly},
        {CWPSeite::kIdSpeichern, K::DefButton, {257, 242, 307, 256}},
        {CWPSeite::kIdSchliessen, K::Button, {310, 242, 360, 256}},
        {CWPSeite::kIdHilfe, K::Button, {363, 242, 413, 256}},
    };
    // The 420 by 262 size leaves a margin past the rightmost edge at 413 and the button row ending
    // at 256.
    ui::registerDialogTemplate({P::kIDD, {420, 262}, 0, u"", std::move(c)});
}

}  // namespace

CWP1Page::CWP1Page()
    : CWPSeite({kIDD, kTitel, CKVSDatenSheetProtokoll::kWP1, CKVSDatenSheetProtokoll::kWP2, u"datenwp2",
                u"WPumpe-Daten WPumpePage1"}) {
    // Runs before any window is built, so the template exists when the page first creates one.
    RegistriereVorlage();
}

// FillPageDaten runs first so the controls show the stored values. Every control listed in
// kProduktIds is then hidden. The PGS edit is also set read-only on the widget itself; if the
// child is not a QLineEdit, the cast yields null and that step is skipped.
void CWP1Page::InitSeite() {
    FillPageDaten(0);
    ui::showChild(this, kIdAuslegungGruppe, true);
    ui::showChild(this, kIdAuslegung, true);
    for (int id : kProduktIds) ui::showChild(this, id, false);
    if (auto* pgs = qobject_cast<QLineEdit*>(ui::child(this, kIdPGS))) pgs->setReadOnly(true);
}

// The argument is ignored. Each field is read with the getter that matches its member's type, then
// ZeigeWerte is called.
void CWP1Page::FillPageDaten(int) {
    m_verdampfer = Wert(ID_TempDiffVerdampf).GetFloatVal();
    m_verfluessiger = Wert(ID_TempDiffVerfluess).GetFloatVal();
    m_minVorlauf = Wert(ID_MinInterpolTempVL).GetUIntVal();
    m_maxQuelle = Wert(ID_MaxInterpolTempSO).GetUIntVal();
    m_waWaSommer = Wert(ID_WaWaSommer).GetUIntVal();
    m_preis = Wert(ID_WPpreis).GetUIntVal();
    // Read as an int so the check box exchange can use it as its state; SaveModifiedData turns it
    // back into a bool.
    m_auslegung = Wert(ID_Auslegung).GetIntVal();
    m_ident = Wert(ID_WPident).GetStringVal();
    m_datei = Wert(ID_WPdatei).GetStringVal();
    m_pgs = Wert(ID_PGS).GetStringVal();
    ZeigeWerte();
}

// Pairs a control id with a language text id; only the group boxes carry the third flag set to
// true.
std::vector<SDlgText> CWP1Page::Texte() const {
    return {{kGrVerdampfer, 4941, true}, {kTxVerdampfer, 4942},       {kTxVerfluessiger, 4943},
            {kErVerdampfer, 4945},       {kErVerfluessiger, 4946},    {kGrInterpol, 4947, true},
            {kTxMinVorlauf, 4948},       {kTxMaxQuelle, 4949},        {kErMinVorlauf, 4951},
            {kErMaxQuelle, 4952},        {kIdAuslegungGruppe, 4953, true}, {kIdAuslegung, 4954},
            {kGrZweistufig, 4955, true}, {kTxWaWaSommer, 4956},       {kTxIdent, 4957},
            {kTxDatei, 5229},            {kTxPreis, 5230},            {kTxWaehlen, 4959}};
}

std::vector<int> CWP1Page::Aenderungen() const {
    return {kIdVerdampfer, kIdVerfluessiger, kIdMaxQuelle, kIdMinVorlauf, kIdWaWaSommer,
            kIdIdent,      kIdDatei,         kIdPreis,     kIdPGS,        kIdAuslegung};
}

// Number fields are checked against the rule of their own data field; the check box and the three
// text edits are exchanged without a rule.
void CWP1Page::Austausch(ui::DataExchange& dx) {
    dx.zahl(kIdVerdampfer, m_verdampfer, Regel(ID_TempDiffVerdampf));
    dx.zahl(kIdVerfluessiger, m_verfluessiger, Regel(ID_TempDiffVerfluess));
    dx.zahl(kIdMinVorlauf, m_minVorlauf, Regel(ID_MinInterpolTempVL));
    dx.zahl(kIdMaxQuelle, m_maxQuelle, Regel(ID_MaxInterpolTempSO));
    dx.check(kIdAuslegung, m_auslegung);
    dx.zahl(kIdWaWaSommer, m_waWaSommer, Regel(ID_WaWaSommer));
    dx.zahl(kIdPreis, m_preis, Regel(ID_WPpreis));
    dx.text(kIdIdent, m_ident);
    dx.text(kIdDatei, m_datei);
    dx.text(kIdPGS, m_pgs);
}

// Returns 1 when there is nothing to save, when the edits are dropped, or when the write succeeds,
// and 0 when the save must stop. If changes are not allowed, the members are reloaded from the
// data and the flag is cleared, so the user's edits are dropped without a write. A UserException
// thrown in any step also yields 0.
int CWP1Page::SaveModifiedData() {
    if (!m_modified) return 1;
    try {
        if (!DarfAendern()) {
            FillPageDaten(0);
            m_modified = 0;
            EnableControls();
            return 1;
        }
        // Controls are read only while a window exists; without one, the members are written as
        // they stand.
        if (hasWindow() && !LeseWerte()) return 0;
        // Evaluations are reset before any field changes.
        GetKelvoApp().ResetAuswertungen();
        Wert(ID_TempDiffVerdampf) = m_verdampfer;
        Wert(ID_TempDiffVerfluess) = m_verfluessiger;
        Wert(ID_MinInterpolTempVL) = m_minVorlauf;
        Wert(ID_MaxInterpolTempSO) = m_maxQuelle;
        Wert(ID_WaWaSommer) = m_waWaSommer;
        // Only a check state of exactly 1 stores true; any other state stores false.
        Wert(ID_Auslegung) = m_auslegung == 1;
        Wert(ID_WPident) = CVRMString(m_ident);
        Wert(ID_WPdatei) = CVRMString(m_datei);
        Wert(ID_WPpreis) = m_preis;
        Wert(ID_PGS) = CVRMString(m_pgs);
        return SchreibeUndMelde() ? 1 : 0;
    } catch (const platform::UserException&) {
        return 0;
    }
}
