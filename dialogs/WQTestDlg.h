#pragma once
// The result of the design test of a ground heat source (dialog 154): the maximum specific
// withdrawal power against its limit, the yearly withdrawable energy without and with solar
// feed-in against its limit, and a one-line verdict, red unless the source suffices; below
// it, in red too, the limit the year stops at where it does. The document computes the
// figures; the dialog only shows them.
#include "app/base/HilfeDlg.h"
#include "app/doc/WQTestDlgLogik.h"

class CWQTestDlg : public CHilfeDlg {
  public:
    static constexpr int kIDD = 154;
    static constexpr int kIdUrteil = 1136, kIdEinheitLeistung = 1145, kIdLeistung = 1131,
                         kIdLeistungGrenze = 1132, kIdEinheitEnergie = 1190, kIdEnergie = 1133,
                         kIdEnergieMit = 1135, kIdEnergieGrenze = 1134, kIdEnergieGrenzeMit = 1137,
                         kIdGrenze = 1138;

    CWQTestDlg(int art, int ok, float leistung, float leistungGrenze, float energie, float energieGrenze,
               int okMitZusatz, float energieMit, int mitEinspeisung, QWidget* parent = nullptr,
               bool mitJahr = true, std::u16string grenze = {});

    const SWQTestWerte& Werte() const { return m_werte; }

  protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

  private:
    SWQTestWerte m_werte;
    SWQTestAnzeige m_anzeige;
};
