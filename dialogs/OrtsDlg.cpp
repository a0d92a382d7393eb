/*
 * Connects the country, region and location boxes to handlers. When COrtsDlgLogik reports a
 * change, each handler first reads the shown location's entries through LeseWerte. A refused entry
 * puts the box back to its previous choice; otherwise the logic makes the choice and the dialog
 * redraws its lists, values and enabled state. The derived dialog calls ZeigeAnfang and
 * VerbindeOrtsboxen once its boxes exist, since both reach them through Box.
 */
#include "dialogs/OrtsDlg.h"

#include <QComboBox>

#include "dialogs/OrtsAuswahlBoxen.h"
#include "platform/ui/ExceptionBarrier.h"
#include "platform/ui/Window.h"

COrtsDlg::COrtsDlg(int templateId, std::u16string hilfeThema, int neuerOrtId, QWidget* parent)
    : CHilfeDlg(templateId, std::move(hilfeThema), parent), m_neuerOrtId(neuerOrtId) {}

QComboBox* COrtsDlg::Box(int id) {
    return qobject_cast<QComboBox*>(ui::child(this, id));
}

void COrtsDlg::ZeigeAnfang() {
    ortsboxen::FuellePlz(*Box(kIdPlz));
    OrtsLogik().Init();
    ortsboxen::FuelleLaender(*Box(kIdLand), OrtsLogik().Auswahl());
    ZeigeAlles();
}

void COrtsDlg::ZeigeAlles() {
    ZeigeListen();
    ZeigeWerte();
    Freigeben();
}

void COrtsDlg::VerbindeOrtsboxen() {
    const auto befehl = [this](void (COrtsDlg::*handler)(int)) {
        // Turns a member handler into a slot that runs it inside ui::guarded as a command message.
        return
            [this, handler](int i) { ui::guarded(ui::Msg::Command, [&] { (this->*handler)(i); }); };
    };
    QObject::connect(Box(kIdLand), &QComboBox::activated, this, befehl(&COrtsDlg::LandGewaehlt));
    QObject::connect(Box(kIdPlz), &QComboBox::activated, this, befehl(&COrtsDlg::PlzGewaehlt));
    QObject::connect(Box(kIdOrt), &QComboBox::activated, this, befehl(&COrtsDlg::OrtGewaehlt));
}

void COrtsDlg::LandGewaehlt(int index) {
    GebietGewaehlt(&COrtsDlgLogik::LandGewaehlt, index);
}

void COrtsDlg::PlzGewaehlt(int index) {
    GebietGewaehlt(&COrtsDlgLogik::PlzGewaehlt, index);
}

void COrtsDlg::GebietGewaehlt(bool (COrtsDlgLogik::*waehle)(int), int index) {
    if (OrtsLogik().IstGeaendert() && !LeseWerte()) {
        ortsboxen::ZeigeAuswahl(*Box(kIdLand), *Box(kIdPlz), OrtsLogik().Auswahl());
        return;
    }
    (OrtsLogik().*waehle)(index);
    ZeigeAlles();
}

void COrtsDlg::OrtGewaehlt(int index) {
    const CVRMString neu = Box(kIdOrt)->itemText(index).toStdU16String();
    if (OrtsLogik().IstGeaendert() && !LeseWerte()) {
        ortsboxen::WaehleText(*Box(kIdOrt), OrtsLogik().m_name);
        return;
    }
    OrtsLogik().OrtGewaehlt(neu);
    // A location of the same region needs no new lists, so only the values and the enabled state
    // are shown again.
    ZeigeWerte();
    Freigeben();
}

void COrtsDlg::NeuerOrt() {
    if (OrtsLogik().IstGeaendert() && !LeseWerte()) return;
    OrtsLogik().NeuerOrt();
    ZeigeAlles();
}

void COrtsDlg::onCancel() {
    // The dialog stays open when the logic refuses, for example when an entry read by LeseWerte is
    // refused.
    if (OrtsLogik().Abbrechen([this] { return LeseWerte(); })) endDialog(ui::kIdCancel);
}

bool COrtsDlg::onCommand(int id, int notifyCode, ui::Window* from) {
    // Only the New location command is handled here; every other command goes to CHilfeDlg.
    if (id != m_neuerOrtId) return CHilfeDlg::onCommand(id, notifyCode, from);
    NeuerOrt();
    return true;
}
