#pragma once
// A project's heat pump as its document answers for it: all units, uncorrected.
#include "model/app/KelvoDocServices.h"
#include "model/heatpump/WPLeistung.h"

class CDokumentLeistungen : public IWPLeistungen {
  public:
    explicit CDokumentLeistungen(IKelvoDocServices& dokument) : m_dokument(dokument) {}
    SWPLeistung LeistungOhneKorr(float quellTemp, float vorlaufTemp) override {
        SWPLeistung p;
        m_dokument.WPLeistungOhneKorr(0, quellTemp, vorlaufTemp, p.quelle);
        m_dokument.WPLeistungOhneKorr(1, quellTemp, vorlaufTemp, p.heiz);
        m_dokument.WPLeistungOhneKorr(2, quellTemp, vorlaufTemp, p.elektrisch);
        return p;
    }

  private:
    IKelvoDocServices& m_dokument;
};
