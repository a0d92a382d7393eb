/*
 * Registers the month dialog's layout once, copies the twelve shares in, and shows each as a tick
 * when the dialog opens. Clicking any month box only sets the changed flag. OK reads the ticks
 * back through doDataExchange and rewrites only the months whose tick differs from the one they
 * opened with. Cancel asks before discarding once any month box was clicked.
 */
#include "dialogs/MonateDlg.h"

#include <QLabel>

#include "core/text/TextIdConstants.h"
#include "dialogs/DlgTexte.h"
#include "model/app/KelvoAppServices.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/Colour.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;

constexpr unsigned kCaption = 4719;   // "Monthes where daytime tariff is available"
constexpr unsigned kVerwerfen = 3304; // "Dropping changes ?"
constexpr int kTxOben = 1471, kTxUnten = 1472;
// Captions of the month boxes, indexed by m in the same order as the box ids kIdJanuar + m.
constexpr unsigned kMonatsText[CMonateDlg::kMonate] = {3592, 3593, 3654, 3655, 3827, 3828,
                                                       3882, 3883, 3884, 3885, 3907, 3908};
constexpr ui::ColourRef kErklaerText = ui::rgb(21, 59, 99);
constexpr ui::ColourRef kGrund = ui::rgb(223, 233, 244);

void RegistriereVorlage() {
    // Only the first dialog registers the template; later ones find it and reuse it.
    if (ui::findDialogTemplate(CMonateDlg::kIDD)) return;
    std::vector<ui::ControlSpec> c = {{kTxOben, K::Static, {7, 7, 253, 27}}};
    // Two rows of six months.
    for (int m = 0; m < CMonateDlg::kMonate; ++m) {
        // Example: m = 7 lands in the second row, second column, at x = 12 + 1 * 40 = 52 and y =
        // 32 + 1 * 16 = 48.
        const int x = 12 + (m % 6) * 40, y = 32 + (m / 6) * 16;
        c.push_back({CMonateDlg::kIdJanuar + m, K::Check, {x, y, x + 38, y + 12}});
    }
    c.push_back({kTxUnten, K::Static, {7, 66, 253, 90}});
    c.push_back({ui::kIdOk, K::DefButton, {97, 98, 147, 112}});
    c.push_back({ui::kIdCancel, K::Button, {150, 98, 200, 112}});
    c.push_back({CMonateDlg::kIdHilfe, K::Button, {203, 98, 253, 112}});
    ui::registerDialogTemplate({CMonateDlg::kIDD, {260, 118}, 0, u"", std::move(c)});
}

}  // namespace

CMonateDlg::CMonateDlg(const float* werte, QWidget* parent)
    : CHilfeDlg(kIDD, u"trfmonate", parent) {
    RegistriereVorlage();
    // Reads exactly twelve floats from werte, so the caller must pass at least that many.
    for (int m = 0; m < kMonate; ++m) m_werte[static_cast<std::size_t>(m)] = werte[m];
    QPalette farben = palette();
    farben.setColor(QPalette::Window, ui::toQColor(kGrund));
    setPalette(farben);
    setAutoFillBackground(true);
}

bool CMonateDlg::onInitDialog() {
    ui::Dialog::onInitDialog();
    for (int m = 0; m < kMonate; ++m)
        m_haken[static_cast<std::size_t>(m)] = m_werte[static_cast<std::size_t>(m)] > 0.0f ? 1 : 0;
    setWindowTitle(DlgText(kCaption));
    std::vector<SDlgText> texte = {{kTxOben, 4720}, {kTxUnten, 4721}, {ui::kIdOk, 5177},
                                   {ui::kIdCancel, 5176}, {kIdHilfe, 5178}};
    for (int m = 0; m < kMonate; ++m) texte.push_back({kIdJanuar + m, kMonatsText[m]});
    for (const SDlgText& t : texte) ui::setChildText(this, t.id, DlgText(t.textId).toStdU16String());
    for (int id : {kTxOben, kTxUnten}) {
        auto* label = qobject_cast<QLabel*>(ui::child(this, id));
        if (!label) continue;
        QPalette farben = label->palette();
        farben.setColor(QPalette::WindowText, ui::toQColor(kErklaerText));
        label->setPalette(farben);
        label->setWordWrap(true);
    }
    // False moves the members into the controls, the opposite of the updateData(true) in onOK, so
    // the ticks reach the check boxes.
    updateData(false);
    return true;
}

void CMonateDlg::doDataExchange(ui::DataExchange& dx) {
    // An exchange error is caught here, so it does not end the exchange with an exception.
    try {
        for (int m = 0; m < kMonate; ++m) dx.check(kIdJanuar + m, m_haken[static_cast<std::size_t>(m)]);
    } catch (const platform::UserException&) {
    }
}

bool CMonateDlg::onCommand(int id, int notifyCode, ui::Window* from) {
    // Any click on a month box counts as a change, even one that undoes an earlier click, so
    // Cancel will ask.
    if (id >= kIdJanuar && id < kIdJanuar + kMonate) {
        m_geaendert = 1;
        return true;
    }
    return CHilfeDlg::onCommand(id, notifyCode, from);
}

void CMonateDlg::onOK() {
    updateData(true);
    // A month ticked or unticked takes the whole share or none; a month whose tick is as it
    // was keeps its share, also the part of a month.
    for (std::size_t m = 0; m < kMonate; ++m) {
        // Example: a share of 0.5 opens ticked; left ticked it stays 0.5, unticked it becomes 0.0,
        // and a 0.0 month that is ticked becomes 1.0.
        const int vorher = m_werte[m] > 0.0f ? 1 : 0;
        if (m_haken[m] != vorher) m_werte[m] = m_haken[m] == 1 ? 1.0f : 0.0f;
    }
    endDialog(ui::kIdOk);
}

void CMonateDlg::onCancel() {
    // Answering No keeps the dialog open; Yes, or no month clicked at all, closes it with m_werte
    // as it was handed in, since only onOK changes it.
    if (m_geaendert && KVSMessageBoxID(kVerwerfen, textid::kProduktCaption,
                                       platform::mb::YESNO | platform::mb::ICONQUESTION) == platform::id::NO)
        return;
    ui::Dialog::onCancel();
}
