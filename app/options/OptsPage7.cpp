/*
 * Lays out a page of parts in three groups, each row holding a price and a service life, and binds
 * the fields to COptsPage7Logik. Gruppen holds the layout as data, and RegistriereVorlage turns it
 * into controls once. The logic keeps the prices and service lives interleaved in one array. The
 * currency and the further system's name are reread whenever the page becomes active, and Reset
 * asks through the logic and then reloads the fields.
 */
#include "app/options/OptsPage7.h"

#include "controls/small/FloatEdit.h"
#include "core/value/FeldRegelnDialoge.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using ui::ControlKind;
using L = COptsPage7Logik;

// One group of parts: its caption, where it lies, and its rows (part and label).
struct SZeile {
    int teil;
    unsigned text;  // 0: the further system's name
};
// lage is the group box in dialog units; preisText and dauerText are the headings of the price and
// service-life columns.
struct SGruppe {
    int id;
    unsigned titel;
    ui::Rect lage;
    unsigned preisText;
    unsigned dauerText;
    std::vector<SZeile> zeilen;
};

const std::vector<SGruppe>& Gruppen() {
    // Built on the first call. The first group's row with text 0 belongs to the further system, so
    // its label shows that system's name.
    static const std::vector<SGruppe> kGruppen = {
        {1440, 5148, {7, 7, 188, 183}, 5149, 5151,
         {{L::kOelAggregat, 5153}, {L::kOeltank, 5154}, {L::kGasAggregat, 5155},
          {L::kGasanschluss, 5156}, {L::kWeiteres, 0}, {L::kWaermeabgabe, 5158},
          {L::kPuffer, 5159}}},
        {1441, 5160, {194, 7, 373, 108}, 5161, 5163,
         {{L::kWPAggregat, 5165}, {L::kWPQuelle, 5166}, {L::kWPWaermeabgabe, 5167},
          {L::kWPPuffer, 5168}}},
        {1442, 5169, {194, 114, 373, 183}, 5149, 5151,
         {{L::kNachtspeicher, 5170}, {L::kElektrisch, 5171}}},
    };
    return kGruppen;
}

// The columns of a group: label, price, service life.
void Gruppe(std::vector<ui::ControlSpec>& c, const SGruppe& g, int nummer) {
    // Columns are placed from the group's right edge: service life at rechts - 40 and price 42 to
    // its left. For a group ending at 373, rechts is 366, so service life starts at 326 and price
    // at 284.
    const int links = g.lage.left + 7, rechts = g.lage.right - 7;
    // The service-life column as wide as its heading ("Lebensdauer" in German).
    const int dauerX = rechts - 40, preisX = dauerX - 42;
    c.push_back({g.id, ControlKind::Group, g.lage, g.titel});
    const int kopf = g.lage.top + 11;
    // Heading ids step by 4 per group from 1470, so groups 0 to 2 use 1470 to 1480.
    c.push_back({1470 + 4 * nummer, ControlKind::Static, {preisX, kopf, preisX + 40, kopf + 8}, g.preisText});
    // Each group has its own currency label, which ZeigeNamen fills.
    c.push_back({COptsPage7::kWaehrung[nummer], ControlKind::Static, {preisX, kopf + 8, preisX + 40, kopf + 16}});
    c.push_back({1471 + 4 * nummer, ControlKind::Static, {dauerX, kopf, rechts + 4, kopf + 8}, g.dauerText});
    c.push_back({1472 + 4 * nummer, ControlKind::Static, {dauerX, kopf + 8, rechts + 4, kopf + 16}, 5152});
    int y = kopf + 19;
    for (const SZeile& z : g.zeilen) {
        // The further system's label gets kWeiteresName so its text can be set; the others use
        // 1490 plus the part.
        const int labelId = z.text ? 1490 + z.teil : COptsPage7::kWeiteresName;
        c.push_back({labelId, ControlKind::Static, {links, y + 3, preisX - 3, y + 11}, z.text});
        // Field ids are a base plus the part number, so a part's fields keep their ids in
        // whichever group its row lies.
        c.push_back(ZahlFeld(COptsPage7::kPreis + z.teil, {preisX, y, preisX + 38, y + 13},
                             feldregel::kInvestition));
        c.push_back(ZahlFeld(COptsPage7::kDauer + z.teil, {dauerX, y, rechts, y + 13},
                             feldregel::kLebensdauer));
        // Rows are 16 units apart, starting 19 below the group's heading.
        y += 16;
    }
}

void RegistriereVorlage() {
    if (ui::findDialogTemplate(COptsPage7::kVorlage)) return;
    std::vector<ui::ControlSpec> c;
    for (size_t i = 0; i < Gruppen().size(); ++i) Gruppe(c, Gruppen()[i], static_cast<int>(i));
    c.push_back({1461, ControlKind::Static, {7, 190, 373, 206}, 5172});
    c.push_back({1462, ControlKind::Static, {7, 208, 373, 224}, 5174});
    c.push_back({COptsPage7::kZuruecksetzen, ControlKind::Button, {7, 276, 160, 290}, 5175});
    ui::registerDialogTemplate({COptsPage7::kVorlage, COptsPage::kGroesse, 5185, u"", std::move(c)});
}

}  // namespace

COptsPage7::COptsPage7(IOptionenUmgebung& umgebung)
    : COptsPage((RegistriereVorlage(), kVorlage), 5185, u"opts7"), m_logik(umgebung) {}

void COptsPage7::ZeigeNamen() {
    // The same currency text goes to the currency label of every group.
    const CVRMString waehrung(m_logik.m_waehrungText, nullptr);
    for (int id : kWaehrung) ui::setChildText(this, id, waehrung);
    ui::setChildText(this, kWeiteresName, m_logik.m_name);
}

bool COptsPage7::onSetActive() {
    // A name or currency applied on another page shows here at once.
    if (hasWindow()) {
        // The name and currency are reread from the options before they are shown, and only once
        // the window exists.
        m_logik.LeseNamen();
        ZeigeNamen();
    }
    return COptsPage::onSetActive();
}

void COptsPage7::doDataExchange(ui::DataExchange& dx) {
    for (int k = 0; k < L::kTeile; ++k) {
        // Part k's price is at index 2k and its service life at 2k+1, so part 3 uses indexes 6 and
        // 7.
        dx.zahl(kPreis + k, m_logik.m_zahlen[static_cast<size_t>(2 * k)], feldregel::kInvestition);
        dx.zahl(kDauer + k, m_logik.m_zahlen[static_cast<size_t>(2 * k + 1)], feldregel::kLebensdauer);
    }
}

bool COptsPage7::onCommand(int id, int notifyCode, ui::Window* from) {
    if (id != kZuruecksetzen) return COptsPage::onCommand(id, notifyCode, from);
    // After a reset, the fields are reloaded from the logic. On No nothing changes, but the
    // command still counts as handled.
    if (m_logik.SetzeZurueck()) updateData(false);
    return true;
}
