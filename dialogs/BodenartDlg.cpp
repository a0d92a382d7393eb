#include "dialogs/BodenartDlg.h"

#include <QLineEdit>
#include <QString>

#include "controls/small/FloatEdit.h"
#include "core/value/FeldRegelnDialoge.h"
#include "dialogs/DlgTexte.h"
#include "model/app/KelvoAppServices.h"
#include "platform/ui/DialogTemplate.h"

namespace {

constexpr unsigned kFensterText = 4572;  // "Standard material data for kind of soil"
constexpr unsigned kErgebnisName = 3138;  // "Result of ground stratification"
constexpr int kMaxName = 50;

void RegistriereVorlage() {
    using D = CBodenartDlg;
    using K = ui::ControlKind;
    if (ui::findDialogTemplate(D::kIDD)) return;
    ui::registerDialogTemplate({D::kIDD, {190, 117}, 0, u"", {
        {1810, K::Static, {7, 9, 70, 19}},
        {D::kIdName, K::Edit, {74, 7, 183, 19}},
        {1811, K::Static, {7, 29, 130, 39}},
        ZahlFeld(D::kIdLeit, {136, 27, 183, 39}, feldregel::kBodenWaermeleit),
        {1812, K::Static, {7, 47, 130, 57}},
        ZahlFeld(D::kIdKapazitaet, {136, 45, 183, 57}, feldregel::kBodenSpezWaerme),
        {1813, K::Static, {7, 65, 130, 75}},
        ZahlFeld(D::kIdDichte, {136, 63, 183, 75}, feldregel::kBodenDichte),
        {1, K::DefButton, {80, 96, 128, 110}},
        {D::kIdHilfe, K::Button, {135, 96, 183, 110}},
    }});
}

}  // namespace

CBodenartDlg::CBodenartDlg(const CVRMString& name, QWidget* parent, float waermeleit,
                           float kapazitaet, float dichte)
    : CHilfeDlg(kIDD, u"datenboden", parent),
      m_name(name),
      m_dichte(dichte),
      m_kapazitaet(kapazitaet),
      m_waermeleit(waermeleit),
      m_berechnet(name.empty()) {
    RegistriereVorlage();
}

bool CBodenartDlg::onInitDialog() {
    if (auto* name = qobject_cast<QLineEdit*>(ui::child(this, kIdName))) name->setMaxLength(kMaxName);
    if (m_berechnet) {
        m_name = DlgText(kErgebnisName).toStdU16String();
        // Shown only: nothing typed here would be kept.
        for (int id : {kIdName, kIdLeit, kIdKapazitaet, kIdDichte})
            if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id))) feld->setReadOnly(true);
    }
    setWindowTitle(DlgText(kFensterText));
    SetzeDlgTexte(*this, {{1810, 4465}, {1811, 4569}, {1812, 4570}, {1813, 4571}, {1, 5177}, {kIdHilfe, 5178}});
    FaerbeNurLesendeFelder(*this);
    return ui::Dialog::onInitDialog();
}

void CBodenartDlg::doDataExchange(ui::DataExchange& dx) {
    std::u16string name = m_name;
    dx.text(kIdName, name);
    if (dx.saving()) m_name = name;
    if (!dx.saving()) {
        // Shown with the decimals of each field.
        const auto zeige = [&dx](int id, float wert, int stellen) {
            std::u16string text = QString::number(static_cast<double>(wert), 'f', stellen).toStdU16String();
            dx.text(id, text);
        };
        zeige(kIdLeit, m_waermeleit, 2);
        zeige(kIdKapazitaet, m_kapazitaet, 2);
        zeige(kIdDichte, m_dichte, 0);
        return;
    }
    // A named soil type's values as typed, by the rules of the soil-type dialog.
    dx.zahl(kIdDichte, m_dichte, feldregel::kBodenDichte);
    dx.zahl(kIdKapazitaet, m_kapazitaet, feldregel::kBodenSpezWaerme);
    dx.zahl(kIdLeit, m_waermeleit, feldregel::kBodenWaermeleit);
}

void CBodenartDlg::onOK() {
    // Computed values are only shown: a value outside the ranges of an entry must not keep
    // the dialog from closing.
    if (m_berechnet) {
        endDialog(ui::kIdOk);
        return;
    }
    ui::Dialog::onOK();
}

