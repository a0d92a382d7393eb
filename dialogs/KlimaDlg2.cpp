/*
 * Runs the small location chooser over a CKlimaDlg2Logik: it registers template 5016 once, fills
 * the postcode and country boxes, and on every user choice in one of the three boxes passes that
 * choice to the logic and redraws all the boxes through Zeige. OK stays disabled until the logic
 * reports that a choice is complete. The chosen location is read from the logic after the dialog
 * has closed.
 */
#include "dialogs/KlimaDlg2.h"

#include <QComboBox>

#include "app/shell/KelvoApp.h"
#include "controls/small/EnablerDisabler.h"
#include "dialogs/DlgTexte.h"
#include "dialogs/OrtsAuswahlBoxen.h"
#include "platform/ui/DialogTemplate.h"

namespace {
using K = ui::ControlKind;
constexpr unsigned kCaption = 3214;  // "Location: climate data"
}  // namespace

void RegistriereKlimaDlg2Vorlage() {
    if (ui::findDialogTemplate(CKlimaDlg2::kIDD)) return;
    const std::vector<ui::ControlSpec> c = {
        {2205, K::Static, {7, 9, 70, 19}},
        {CKlimaDlg2::kIdLand, K::DropList, {72, 7, 223, 20}},
        {2206, K::Static, {7, 27, 70, 37}},
        {CKlimaDlg2::kIdPlz, K::DropList, {72, 25, 130, 38}},
        {2204, K::Static, {7, 45, 70, 55}},
        {CKlimaDlg2::kIdOrt, K::DropList, {72, 43, 223, 56}},
        {ui::kIdOk, K::DefButton, {67, 66, 117, 80}},
        {ui::kIdCancel, K::Button, {120, 66, 170, 80}},
        {CKlimaDlg2::kIdHilfe, K::Button, {173, 66, 223, 80}},
    };
    ui::registerDialogTemplate({CKlimaDlg2::kIDD, {230, 87}, kCaption, u"", c});
}

CKlimaDlg2::CKlimaDlg2(unsigned short art, QWidget* parent)
    : CHilfeDlg(kIDD, u"dlgklima2", parent), m_logik(art) {
    RegistriereKlimaDlg2Vorlage();
}

// Stores the name in the logic only; Zeige selects it once the boxes have been filled in
// onInitDialog. The return value is always 1.
int CKlimaDlg2::SetOrtName(const CVRMString& ort) {
    m_logik.SetOrtName(ort);
    return 1;
}

QComboBox* CKlimaDlg2::Box(int id) { return qobject_cast<QComboBox*>(ui::child(this, id)); }

bool CKlimaDlg2::onInitDialog() {
    ortsboxen::FuellePlz(*Box(kIdPlz));
    const CKelvoApp* app = FindeKelvoAppObjekt();
    // Without the application object the tovrel switch counts as off.
    m_logik.Init(app && app->GetTovrelSchalter());
    ortsboxen::FuelleLaender(*Box(kIdLand), m_logik.Auswahl());
    Zeige();
    setWindowTitle(DlgText(kCaption));
    SetzeDlgTexte(*this, {{2205, 4396}, {2206, 4446}, {2204, 4447},
                          {ui::kIdOk, 5177}, {ui::kIdCancel, 5176}, {kIdHilfe, 5178}});
    // Every box handler runs inside ui::guarded as a command and receives the index of the chosen
    // row.
    const auto wenn = [this](int id, auto handler) {
        QObject::connect(Box(id), &QComboBox::activated, this,
                         [this, handler](int i) { ui::guarded(ui::Msg::Command, [&] { handler(i); }); });
    };
    wenn(kIdLand, [this](int i) {
        m_logik.LandGewaehlt(i);
        Zeige();
    });
    wenn(kIdPlz, [this](int i) {
        m_logik.PlzGewaehlt(i);
        Zeige();
    });
    wenn(kIdOrt, [this](int i) {
        // The location goes to the logic by its text rather than by its row, and Zeige selects it
        // again by that text after the list has been refilled.
        m_logik.OrtGewaehlt(Box(kIdOrt)->itemText(i).toStdU16String());
        Zeige();
    });
    return true;
}

// The country and postcode come first because the names offered depend on them; the chosen name
// can only be selected once the list holding it is filled.
void CKlimaDlg2::Zeige() {
    ortsboxen::ZeigeAuswahl(*Box(kIdLand), *Box(kIdPlz), m_logik.Auswahl());
    ortsboxen::FuelleNamen(*Box(kIdOrt), m_logik.Orte(), false);
    ortsboxen::WaehleText(*Box(kIdOrt), m_logik.Ort());
    EnableDlgItem(this, ui::kIdOk, m_logik.OkMoeglich());
}

void CKlimaDlg2::onOK() {
    // The location box hands its choice over as it is made.
    if (m_logik.OkMoeglich()) endDialog(ui::kIdOk);
}

