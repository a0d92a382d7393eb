/*
 * Registers the layout of dialog 187 and edits the yearly additional costs of one heating system:
 * a frame holding six rows of label and number field, with OK, Cancel and Help below. The
 * constructor copies the six values, filling in the other costs when all are zero. onInitDialog
 * sets the title, the frame caption with the currency and the labels from text ids, then loads the
 * fields. doDataExchange moves all six values both ways under the yearly-costs rule.
 */
#include "dialogs/DlgZKosten.h"

#include <algorithm>

#include "app/shell/KelvoApp.h"
#include "controls/small/FloatEdit.h"
#include "core/value/FeldRegelnDialoge.h"
#include "core/text/ResManager.h"
#include "dialogs/DlgTexte.h"
#include "dialogs/KostenGrafik.h"
#include "model/data/HeizungsNamen.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;
constexpr unsigned kCaption = 5005;  // "Additional costs per year for %s"
constexpr unsigned kGruppe = 5006;   // "Additional costs per year in %s"
// Label ids and their text ids pair by index.
constexpr std::array<int, 6> kIdLabels = {2060, 2061, 2062, 2063, 2064, 2065};
constexpr std::array<unsigned, 6> kLabelTexte = {5007, 5008, 5009, 5010, 5011, 5012};

void RegistriereVorlage() {
    using D = CDlgZKosten;
    if (ui::findDialogTemplate(D::kIDD)) return;
    std::vector<ui::ControlSpec> c = {{D::kIdGruppe, K::Group, {7, 4, 193, 112}}};
    for (size_t i = 0; i < kIdLabels.size(); ++i) {
        // Row i starts at y = 18 + 15 * i, so the last row ends at 105, inside the frame that ends
        // at 112.
        const int y = 18 + static_cast<int>(i) * 15;
        c.push_back({kIdLabels[i], K::Static, {14, y + 2, 140, y + 12}});
        c.push_back(ZahlFeld(D::kIdWerte[i], {144, y, 186, y + 12}, feldregel::kKostenProJahr));
    }
    c.push_back({ui::kIdOk, K::DefButton, {33, 120, 83, 134}});
    c.push_back({ui::kIdCancel, K::Button, {88, 120, 138, 134}});
    c.push_back({D::kIdHilfe, K::Button, {143, 120, 193, 134}});
    // onInitDialog replaces this title with the formatted caption.
    ui::registerDialogTemplate({D::kIDD, {200, 140}, 0, u"Jährliche Zusatzkosten für ", std::move(c)});
}

}  // namespace

CDlgZKosten::CDlgZKosten(unsigned heizungsart, const Werte& werte, uint32_t vorgabeSonstige,
                         QWidget* parent)
    : CHilfeDlg(kIDD, u"dlgzkosten", parent), m_werte(werte), m_heizungsart(heizungsart) {
    RegistriereVorlage();
    // With all values 0 and vorgabeSonstige 120 the values become 0, 0, 0, 0, 0, 120. A single
    // nonzero value keeps all six as given.
    if (std::all_of(werte.begin(), werte.end(), [](uint32_t w) { return w == 0; }))
        m_werte[5] = vorgabeSonstige;
}

bool CDlgZKosten::onInitDialog() {
    // The heating type's name fills the %s of the caption.
    const CVRMString name = GetHeizungsartName(static_cast<int>(m_heizungsart),
                                               kostengrafik::EigenerName());
    CVRMString titel;
    titel.Format(kCaption, name);
    setWindowTitle(QString::fromStdU16String(titel));
    CVRMString gruppe;
    gruppe.Format(kGruppe, CResManager::getLangText(static_cast<uint16_t>(
                               GetKelvoAppObjekt().GetWaehrungText())));
    // The spaces keep the frame line clear of the caption text.
    ui::setChildText(this, kIdGruppe, u" " + gruppe + u" ");
    for (size_t i = 0; i < kIdLabels.size(); ++i)
        ui::setChildText(this, kIdLabels[i], DlgText(kLabelTexte[i]).toStdU16String());
    SetzeDlgTexte(*this, {{ui::kIdOk, 5177}, {ui::kIdCancel, 5176}, {kIdHilfe, 5178}});
    // Loads m_werte into the six fields.
    updateData(false);
    return true;
}

void CDlgZKosten::doDataExchange(ui::DataExchange& dx) {
    // A refused entry keeps the dialog open, as OK does on a false exchange: the caller
    // takes all six values, and with one refused it would store half-read ones.
    for (size_t i = 0; i < kIdWerte.size(); ++i) dx.zahl(kIdWerte[i], m_werte[i], feldregel::kKostenProJahr);
}

