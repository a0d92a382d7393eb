#pragma once
// The weather-location dialog without its window: the days of the year at each whole
// degree of outdoor temperature from -50 °C to +12 °C (63 classes) of one weather
// location, edited one class at a time and stored as a whole. The window moves the
// members below to and from its controls and calls one operation per user action.
#include <array>

#include "dialogs/OrtsDlgLogik.h"

class CWetterDlgLogik : public COrtsDlgLogik {
  public:
    static constexpr int kKlassen = 63;
    static constexpr int kKaltesteKlasse = -50;  // °C of class 0

    // `tovrel`: every climate country is offered; `conf`: library locations show their
    // values and may be changed.
    CWetterDlgLogik(bool tovrel, bool conf);

    // The members the window exchanges with its controls.
    int m_klasse = -1;   // the class shown; -1: none
    float m_tage = 0.0f;  // days at the class shown, as entered
    std::array<float, kKlassen> m_haeufigkeiten{};

    struct SFreigabe {
        bool werteSichtbar = true;  // class and days shown (else the protection note)
        bool nurLesen = false;      // the days cannot be changed (the record could not be read)
        // A class is shown: a country or region without weather locations shows none, and
        // then there are no days to type.
        bool klasseGezeigt = false;
        bool okAktiv = false;
    };
    SFreigabe Freigabe() const;

    // The days entered go to the class shown (the days field was left).
    void TageUebernehmen();
    // Another class: the days entered go to the class shown so far first.
    void KlasseGewaehlt(int klasse);

  protected:
    TKelvoListID OrtsListe() const override { return LISTE_WETTERORTE; }
    void Laden() override;
    bool Schreibbar() const override;
    bool WerteSichtbar() const override { return Freigabe().werteSichtbar; }
    void LeereWerte() override { m_haeufigkeiten.fill(0.0f); }
    void SchreibeWerte(const CVRMString& name) override;
    // Days entered and confirmed with Enter reach their class without leaving the field.
    void EingabenUebernehmen() override;

  private:
    void PruefeKlasse(int klasse) const;

    bool m_conf;
};
