#pragma once
// The climate and soil-temperature dialog without its window. Mode 1 edits a climate
// location (twelve monthly air temperatures, the outdoor design temperature and the
// weather, ground-temperature and sunshine locations that belong to it), mode 2 the twelve
// monthly temperatures of a ground-temperature location. The window moves the members
// below to and from its controls and calls one operation per user action; every store
// goes through the data provider at once.
#include <array>
#include <cstdint>

#include "dialogs/OrtsDlgLogik.h"

class CKlimaDlgLogik : public COrtsDlgLogik {
  public:
    static constexpr unsigned short kKlimaorte = 1;
    static constexpr unsigned short kBodentemperaturen = 2;
    static constexpr int kMonate = 12;
    // The locations that belong to a climate location (mode 1), in the order of their boxes.
    enum Zuordnung { kWetterort, kBodenort, kSonnenort, kZuordnungen };

    // A mode other than 1 or 2 is reported (text 3162) by the first operation.
    CKlimaDlgLogik(unsigned short modus, bool tovrel);

    unsigned short Modus() const { return m_modus; }

    // The members the window exchanges with its controls.
    std::array<float, kMonate> m_monate{};  // January to December, °C
    float m_normAussenTemp = 0.0f;          // mode 1, °C
    // The entry chosen in each assignment list; -1: none.
    std::array<int, kZuordnungen> m_zuordnung{-1, -1, -1};

    // The entries of the assignment boxes, in list order.
    const CVRMStringArray& ZuordnungsListe(Zuordnung z) const { return m_zuordnungsListen[z]; }

    struct SFreigabe {
        bool nurLesen = true;         // values and assignments cannot be changed
        bool werteSichtbar = true;    // the month values are shown (else the protection note)
        bool nurLesenHinweis = false;  // "(values read-only)"
        bool okAktiv = false;
    };
    SFreigabe Freigabe() const;

    void Init() override;

  protected:
    TKelvoListID OrtsListe() const override { return Liste(u"CKlimaDlg::fillOrteListe"); }
    void Laden() override;
    bool Schreibbar() const override { return !Freigabe().nurLesen; }
    bool WerteSichtbar() const override { return Freigabe().werteSichtbar; }
    void LeereWerte() override;
    void SchreibeWerte(const CVRMString& name) override;
    bool Vollstaendig() const override;
    void FuelleZuordnungsListen() override;
    void ZuordnungenFuerNeuenOrt() override;

  private:
    TKelvoListID Liste(const char16_t* ort) const;
    void WaehleZuordnungen();
    CVRMString ZuordnungsText(Zuordnung z) const;
    // The climate location that a ground-temperature record computed from the climate uses.
    CVRMString Bezugsklimaort() const;

    unsigned short m_modus;
    std::array<CVRMStringArray, kZuordnungen> m_zuordnungsListen;
};
