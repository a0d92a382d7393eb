#pragma once
// The solar-gains dialog (template 188): for one solar plant the monthly gains into hot
// water, into the heating and into the heat pump or ground, each grid edited on its own
// (Change, Save, Cancel) and sent to the solar library when saved; the feed temperatures
// and exchanger losses of the three feeds, and the plant's collector. The solar page
// opens it with the plant's name.
//
// OK writes the losses and the collector when they changed, all in one write. The gains into
// hot water or heating are stored again at the feed temperature now shown when it moved
// (a loss changed); a month never entered stays empty. A grid's own Save writes the months
// typed into, each at the feed temperature shown (kinds 1, 2) or its own (kind 3), and
// keeps every other month as it is. The ground grid is sent again when the
// user saved it here.
#include <array>

#include "app/base/HilfeDlg.h"
#include "core/value/VRMString.h"
#include "dialogs/DlgSolGewinneLogik.h"

class CGridCtrl;
class IKelvoDocServices;

class CDlgSolGewinne : public CHilfeDlg {
  public:
    static constexpr int kIDD = 188;
    static constexpr int kIdGrid[3] = {1413, 1414, 1409};             // placeholders of kinds 1..3
    static constexpr int kIdAendern[3] = {1411, 1415, 1428};
    static constexpr int kIdSpeichern[3] = {1412, 1416, 1476};
    static constexpr int kIdAbbrechen[3] = {1410, 1417, 1477};
    static constexpr int kIdVersteckt[3] = {1418, 1434, 1451};
    static constexpr int kIdWawaTemp = 1422, kIdWawaVerlust = 1423, kIdHeizTemp = 1470,
                         kIdHeizVerlust = 1474, kIdErdVerlust = 1427;
    static constexpr int kIdKollektor = 1500, kIdKollektorDlg = 1494, kIdTyp = 1504,
                         kIdAusrichtung = 1505, kIdNeigung = 1506;

    // `dokument`: the project whose solar plant it is.
    CDlgSolGewinne(const CVRMString& anlage, IKelvoDocServices* dokument, QWidget* parent);
    ~CDlgSolGewinne() override;

    CGridCtrl* Grid(int art) const { return m_grids[static_cast<size_t>(art - 1)]; }
    bool IstEditierbar(int art) const { return m_editierbar[static_cast<size_t>(art - 1)]; }

    CVRMString m_kollektor;
    unsigned m_neigung = 0;
    int m_ausrichtung = 0;
    int m_typ = -1;
    int m_wawaTemp = 0, m_heizTemp = 0;  // °C, read only: target + exchanger loss
    unsigned m_wawaVerlust = 0, m_heizVerlust = 0, m_erdVerlust = 0;
    int m_modified = 0;

  protected:
    bool onInitDialog() override;
    void onOK() override;
    void onCancel() override;
    bool onCommand(int id, int notifyCode, ui::Window* from) override;
    void doDataExchange(ui::DataExchange& dx) override;

  private:
    void ErzeugeGrid(int art);
    void FuelleGrid(int art);
    void StarteEdit(int art);
    void BeendeEdit(int art);
    // False when nothing was stored: a protected plant, or a cell refused (its box shown).
    bool SpeichereGrid(int art);
    // The grid's own Save: stored and written at once; a failed write leaves the grid in
    // editing with what was typed, and the plant as the file holds it.
    void SpeichereGridSofort(int art);
    void LadeKollektor();
    void Freigabe();
    bool Geschuetzt() const;
    bool LeseWerte();
    void VerlustVerlassen(int art);
    void OnKollektorGewaehlt();
    void OnKollektorDlg();

    CVRMString m_anlage;
    IKelvoDocServices* m_dokument = nullptr;
    std::array<CGridCtrl*, 3> m_grids{};
    std::array<bool, 3> m_editierbar{};
    // What each grid showed when it was last filled: a month still showing it was not typed.
    std::array<solargewinne::GridTexte, 3> m_gezeigt{};
    // The grids the user saved in this dialog.
    std::array<bool, 3> m_gespeichert{};
    // The feed temperatures into hot water and heating as the dialog opened.
    std::array<decltype(m_wawaTemp), 2> m_tempGeoeffnet{};
    int32_t m_hintergrund = 0xFFFFFF;
};

// Registers the layout of dialog 188 (once).
void RegistriereDlgSolGewinneVorlage();
