#pragma once
// The yearly additional costs of one heating system of the operating-cost comparison:
// meter fees, basic rate, servicing, chimney sweep, insurance and other costs, each whole
// currency units per year. The operating-cost page opens it with the project's six values
// and stores them after OK.
//
//   CDlgZKosten dlg(art, werte, summe, page);
//   if (dlg.doModal() == ui::kIdOk) dlg.GetZKosten(werte);
#include <array>
#include <cstdint>

#include "app/base/HilfeDlg.h"

class CDlgZKosten : public CHilfeDlg {
  public:
    static constexpr int kIDD = 187;  // not a text id
    static constexpr std::array<int, 6> kIdWerte = {1424, 1425, 1426, 1287, 1429, 1289};
    static constexpr int kIdGruppe = 1475;
    using Werte = std::array<uint32_t, 6>;

    // With all six values 0 the other costs start at `vorgabeSonstige`.
    CDlgZKosten(unsigned heizungsart, const Werte& werte, uint32_t vorgabeSonstige,
                QWidget* parent);

    void GetZKosten(Werte& werte) const { werte = m_werte; }

  protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

  private:
    Werte m_werte;
    unsigned m_heizungsart;
};
