#pragma once
// The project choice (dialog 151): the listed projects of both databases whose records
// they hold (one box names the others), sorted, with the note and the heat pump of the
// selected one. OK is offered only for a project whose record could be read; the caller
// opens the chosen project.
#include "app/base/HilfeDlg.h"
#include "core/value/VRMString.h"
#include "core/value/VRMStringArray.h"

class CProjektDlg : public CHilfeDlg {
  public:
    static constexpr int kIDD = 151;
    static constexpr int kIdcProjekt = 1098;
    static constexpr int kIdcWPumpe = 1167;
    static constexpr int kIdcNotiz = 1156;

    explicit CProjektDlg(QWidget* parent = nullptr);

    // After OK: the chosen project.
    CVRMString m_strName;
    CVRMString m_strNotiz;
    CVRMString m_strWPumpe;

  protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

  private:
    void AuswahlGeaendert();
    // Reads note and heat pump of `name`; false when its record cannot be read.
    bool LeseProjekt(const CVRMString& name);
    static void LasseSatzloseWeg(CVRMStringArray& namen);
    void Aktualisiere();
};

void RegistriereProjektDlgVorlage();
