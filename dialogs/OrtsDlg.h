#pragma once
// What the climate and the weather-location dialogs share on screen: the country, region
// and location boxes, a choice in them that first takes the entries of the location shown
// (a refused entry puts the boxes back), New location, and Cancel. Each dialog shows and
// reads its own values.
#include "app/base/HilfeDlg.h"
#include "dialogs/OrtsDlgLogik.h"

class QComboBox;

class COrtsDlg : public CHilfeDlg {
  public:
    static constexpr int kIdLand = 1725, kIdPlz = 1727, kIdOrt = 1019;

  protected:
    COrtsDlg(int templateId, std::u16string hilfeThema, int neuerOrtId, QWidget* parent);

    virtual COrtsDlgLogik& OrtsLogik() = 0;
    // Members to controls: the lists, the choices and the values.
    virtual void ZeigeListen() = 0;
    virtual void ZeigeWerte() = 0;
    // Controls to members; false when an entry was refused (message shown, focus there).
    virtual bool LeseWerte() = 0;
    virtual void Freigeben() = 0;

    QComboBox* Box(int id);
    // The boxes filled and the first location shown.
    void ZeigeAnfang();
    void VerbindeOrtsboxen();

    void onCancel() override;
    bool onCommand(int id, int notifyCode, ui::Window* from) override;

  private:
    void LandGewaehlt(int index);
    void PlzGewaehlt(int index);
    // A country or a region chosen.
    void GebietGewaehlt(bool (COrtsDlgLogik::*waehle)(int), int index);
    void OrtGewaehlt(int index);
    void NeuerOrt();
    void ZeigeAlles();

    int m_neuerOrtId;
};
