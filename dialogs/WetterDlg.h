#pragma once
// The weather-location dialog (template 162): country, postcode region and weather
// location, and the days of the year at each whole degree of outdoor temperature, one
// class at a time. Its logic is CWetterDlgLogik; the application opens it from the
// master-data menu.
//
//   CWetterDlg dlg(nullptr, tovrel, conf);
//   dlg.doModal();
#include "dialogs/OrtsDlg.h"
#include "dialogs/WetterDlgLogik.h"

class CWetterDlg : public COrtsDlg {
  public:
    static constexpr int kIDD = 162;
    static constexpr int kIdKlasse = 1218, kIdTage = 1219, kIdNeuerOrt = 1032;

    // `tovrel`: every climate country is offered; `conf`: library locations may be edited.
    CWetterDlg(QWidget* parent, bool tovrel, bool conf);

    const CWetterDlgLogik& Logik() const { return m_logik; }

  protected:
    bool onInitDialog() override;
    void onOK() override;

    COrtsDlgLogik& OrtsLogik() override { return m_logik; }
    void ZeigeListen() override;
    void ZeigeWerte() override;
    // The days field to the member.
    bool LeseWerte() override;
    void Freigeben() override;

  private:
    void Verbinde();
    void KlasseGewaehlt(int index);
    void TageVerlassen();

    CWetterDlgLogik m_logik;
};

// Registers the layout of dialog 162 (once).
void RegistriereWetterDlgVorlage();
