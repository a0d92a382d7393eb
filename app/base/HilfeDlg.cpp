#include "app/base/HilfeDlg.h"

#include "model/app/KelvoAppServices.h"

CHilfeDlg::CHilfeDlg(int templateId, std::u16string hilfeThema, QWidget* parent)
    : ui::Dialog(templateId, parent), m_hilfeThema(std::move(hilfeThema)) {}

void CHilfeDlg::ZeigeHilfe() const {
    GetKelvoApp().ShowHilfeThema(CVRMString(m_hilfeThema));
}

bool CHilfeDlg::onCommand(int id, int notifyCode, ui::Window* from) {
    if (id != kIdHilfe) return ui::Dialog::onCommand(id, notifyCode, from);
    ZeigeHilfe();
    return true;
}

// Any modifier with F1 still asks for help, as in the data sheet and the main frame.
bool CHilfeDlg::onKeyDown(ui::Key key, ui::KeyMods mods) {
    if (key != ui::Key::F1) return ui::Dialog::onKeyDown(key, mods);
    ZeigeHilfe();
    return true;
}
