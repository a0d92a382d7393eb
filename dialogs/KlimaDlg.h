#pragma once
// The climate and soil-temperature dialog (template 133): country, postcode region and
// location, the twelve monthly temperatures, and in mode 1 the outdoor design temperature
// and the weather and ground-temperature locations that belong to the climate location.
// Its logic is CKlimaDlgLogik; the application opens it from the master-data menu.
//
//   CKlimaDlg dlg(CKlimaDlgLogik::kKlimaorte, mainFrame, tovrel);
//   dlg.doModal();
#include "controls/small/EnablerDisabler.h"
#include "dialogs/KlimaDlgLogik.h"
#include "dialogs/OrtsDlg.h"

class CKlimaDlg : public COrtsDlg {
  public:
    static constexpr int kIDD = 133;
    // The month edits, January to December.
    static constexpr int kMonatsIds[CKlimaDlgLogik::kMonate] = {1157, 1022, 1023, 1024,
                                                                 1025, 1026, 1021, 1027,
                                                                 1028, 1029, 1030, 1031};
    static constexpr int kIdNormAussenTemp = 1079, kIdNeuerOrt = 1875;
    // The assignment boxes: weather, ground temperatures, sunshine.
    static constexpr int kZuordnungsIds[CKlimaDlgLogik::kZuordnungen] = {1020, 1053, 1062};

    // `tovrel`: every climate country is offered, and library soil temperatures are shown.
    CKlimaDlg(unsigned short modus, QWidget* parent, bool tovrel);

    const CKlimaDlgLogik& Logik() const { return m_logik; }

  protected:
    bool onInitDialog() override;
    void onOK() override;

    COrtsDlgLogik& OrtsLogik() override { return m_logik; }
    void ZeigeListen() override;
    void ZeigeWerte() override;
    bool LeseWerte() override;
    void Freigeben() override;

  private:
    void Verbinde();
    void PasseModus2An();

    CKlimaDlgLogik m_logik;
    CEnablerDisabler m_gruppen;
};

// Registers the layout of dialog 133 (once).
void RegistriereKlimaDlgVorlage();
