#pragma once
// A dialog with a help topic of its own: F1 anywhere in it and its Help button open that
// topic, as the data sheet does for its pages. Dialogs derive from it instead of ui::Dialog
// and name their topic when they are made.
//
//   class CDlgName : public CHilfeDlg {
//     public:
//       explicit CDlgName(QWidget* parent) : CHilfeDlg(5019, u"dlgname", parent) {}
//   };
#include <string>

#include "platform/ui/CommandIds.h"
#include "platform/ui/Dialog.h"

class CHilfeDlg : public ui::Dialog {
  public:
    // The Help button of every dialog layout.
    static constexpr int kIdHilfe = ui::kIdHilfeBefehl;  // not a text id

    CHilfeDlg(int templateId, std::u16string hilfeThema, QWidget* parent = nullptr);

    const std::u16string& HilfeThema() const { return m_hilfeThema; }

  protected:
    bool onCommand(int id, int notifyCode, ui::Window* from) override;
    bool onKeyDown(ui::Key key, ui::KeyMods mods) override;

  private:
    void ZeigeHilfe() const;

    std::u16string m_hilfeThema;
};
