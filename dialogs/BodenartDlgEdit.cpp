/*
 * Edits the standard material data of soil types: a drop list of kinds and three number fields,
 * whose state CBodenartDlgEditLogik keeps (the kinds, the chosen name, the values, the changed
 * flag and what is enabled). Every step that leaves the current values — choosing another kind,
 * making a new one, OK — first reads the typed values if any were edited. When a value fails its
 * rule, the step stops and the list goes back to the current kind. After a change, the dialog
 * shows the list, then the values, then the enabling, in that order.
 */
#include "dialogs/BodenartDlgEdit.h"

#include <QComboBox>
#include <QLineEdit>

#include "controls/small/EnablerDisabler.h"
#include "controls/small/FloatEdit.h"
#include "core/value/FeldRegelnDialoge.h"
#include "dialogs/DlgTexte.h"
#include "dialogs/GetippteZahl.h"
#include "dialogs/OrtsAuswahlBoxen.h"
#include "model/app/KelvoAppServices.h"
#include "platform/errors/UserException.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;

constexpr unsigned kTitel = 4572;  // "Standard material data for kind of soil"
// The read-only notice starts hidden; Freigeben shows it for a kind that cannot be edited.
constexpr int kIdNurLesen = 1814;


}  // namespace

void RegistriereBodenartDlgEditVorlage() {
    if (ui::findDialogTemplate(CBodenartDlgEdit::kIDD)) return;
    ui::registerDialogTemplate(
        {CBodenartDlgEdit::kIDD, {197, 130}, 0, u"",
         {
             {CBodenartDlgEdit::kIdArt, K::DropList, {7, 7, 190, 20}},
             {1815, K::Static, {7, 30, 128, 40}},
             ZahlFeld(CBodenartDlgEdit::kIdWaermeleitzahl, {132, 28, 190, 40}, feldregel::kBodenWaermeleit),
             {1816, K::Static, {7, 46, 128, 56}},
             ZahlFeld(CBodenartDlgEdit::kIdSpezWaerme, {132, 44, 190, 56}, feldregel::kBodenSpezWaerme),
             {1817, K::Static, {7, 62, 128, 72}},
             ZahlFeld(CBodenartDlgEdit::kIdDichte, {132, 60, 190, 72}, feldregel::kBodenDichte),
             {kIdNurLesen, K::Static, {7, 78, 190, 88}, 0, u"", ui::cs::Hidden},
             {CBodenartDlgEdit::kIdNeueArt, K::Button, {7, 92, 92, 106}},
             {ui::kIdOk, K::DefButton, {32, 112, 82, 126}},
             {ui::kIdCancel, K::Button, {86, 112, 136, 126}},
             {CBodenartDlgEdit::kIdHilfe, K::Button, {140, 112, 190, 126}},
         }});
}

CBodenartDlgEdit::CBodenartDlgEdit(CVRMString name, QWidget* parent)
    : CHilfeDlg(kIDD, u"datenboden", parent), m_logik(std::move(name)) {
    RegistriereBodenartDlgEditVorlage();
}

QComboBox* CBodenartDlgEdit::Box() { return qobject_cast<QComboBox*>(ui::child(this, kIdArt)); }

bool CBodenartDlgEdit::onInitDialog() {
    // The logic must be initialised before anything is shown, since every later step reads its
    // kinds and values.
    m_logik.Init();
    ZeigeListe();
    ZeigeWerte();
    Freigeben();
    setWindowTitle(DlgText(kTitel));
    using L = CBodenartDlgEditLogik;
    SetzeDlgTexte(*this, {{1815, L::kTextWaermeleitzahl}, {1816, L::kTextSpezWaerme},
                          {1817, L::kTextDichte}, {kIdNurLesen, 4574},
                          {kIdNeueArt, 4573}, {ui::kIdOk, 5177}, {ui::kIdCancel, 5176},
                          {kIdHilfe, 5178}});
    // activated fires only on the user's choice, so WaehleText setting the box from code never
    // calls ArtGewaehlt.
    QObject::connect(Box(), &QComboBox::activated, this,
                     [this](int i) { ui::guarded(ui::Msg::Command, [&] { ArtGewaehlt(i); }); });
    for (int id : {kIdWaermeleitzahl, kIdSpezWaerme, kIdDichte}) {
        auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id));
        // textEdited fires only on typing, so ZeigeWerte filling the fields does not mark the
        // values as changed.
        QObject::connect(feld, &QLineEdit::textEdited, this, [this] { m_logik.SetGeaendert(); });
    }
    return true;
}

void CBodenartDlgEdit::ZeigeListe() { ortsboxen::FuelleNamen(*Box(), m_logik.Arten(), true); }

void CBodenartDlgEdit::ZeigeWerte() {
    ortsboxen::WaehleText(*Box(), m_logik.m_name);
    // A non-saving exchange writes the logic's values into the fields.
    ui::DataExchange dx(*this, false);
    Austausch(dx);
}

void CBodenartDlgEdit::Austausch(ui::DataExchange& dx) {
    LeseGetippteZahl(dx, *this, kIdWaermeleitzahl, m_logik.m_waermeleitzahl, feldregel::kBodenWaermeleit);
    LeseGetippteZahl(dx, *this, kIdSpezWaerme, m_logik.m_spezWaerme, feldregel::kBodenSpezWaerme);
    LeseGetippteZahl(dx, *this, kIdDichte, m_logik.m_dichte, feldregel::kBodenDichte);
}

bool CBodenartDlgEdit::LeseWerte() {
    ui::DataExchange dx(*this, true);
    try {
        Austausch(dx);
    } catch (const platform::UserException&) {
        return false;
    }
    return true;
}

void CBodenartDlgEdit::Freigeben() {
    const CBodenartDlgEditLogik::SFreigabe f = m_logik.Freigabe();
    for (int id : {kIdWaermeleitzahl, kIdSpezWaerme, kIdDichte})
        if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id))) feld->setReadOnly(f.nurLesen);
    // After the read-only state changes, the fields are recoloured to match it.
    ShowDlgItem(this, kIdNurLesen, f.nurLesen);
    EnableDlgItem(this, ui::kIdOk, f.okAktiv);
    FaerbeNurLesendeFelder(*this);
}

void CBodenartDlgEdit::ArtGewaehlt(int index) {
    const CVRMString neu = Box()->itemText(index).toStdU16String();
    // When the typed values or the logic refuse the change, the box goes back to the current name,
    // so the list matches the fields shown.
    if (m_logik.IstGeaendert() && !LeseWerte()) {
        ortsboxen::WaehleText(*Box(), m_logik.m_name);
        return;
    }
    if (!m_logik.ArtGewaehlt(neu)) {
        ortsboxen::WaehleText(*Box(), m_logik.m_name);
        return;
    }
    ZeigeWerte();
    Freigeben();
}

void CBodenartDlgEdit::NeueArt() {
    if (m_logik.IstGeaendert() && !LeseWerte()) return;
    // Only a new kind that the logic accepts refreshes the list, which now holds its name.
    if (!m_logik.NeueArt()) return;
    ZeigeListe();
    ZeigeWerte();
    Freigeben();
}

void CBodenartDlgEdit::onOK() {
    if (m_logik.IstGeaendert() && !LeseWerte()) return;
    // A failed save keeps the dialog open.
    if (!m_logik.Speichern(true)) return;
    endDialog(ui::kIdOk);
}

bool CBodenartDlgEdit::onCommand(int id, int notifyCode, ui::Window* from) {
    if (id == kIdNeueArt) {
        NeueArt();
        return true;
    }
    return CHilfeDlg::onCommand(id, notifyCode, from);
}

