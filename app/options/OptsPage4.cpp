/*
 * Lays out the running-costs page as one row per system and binds its fields to COptsPage4Logik
 * through the pair and row indexes the logic supplies. Zeile decides which fields a row gets: a
 * price where the row has a cost-list pair, an efficiency where that pair is above 0, and yearly
 * costs for rows below kZeilenMitKosten. doDataExchange must bind exactly those fields, so both
 * follow PaarDerZeile and kZeilenMitKosten. Commands switch the bar direction or reset every
 * option of the page, and the unit texts are refreshed each time the page becomes active.
 */
#include "app/options/OptsPage4.h"

#include <QLineEdit>

#include "app/options/BalkenBild.h"
#include "controls/small/FloatEdit.h"
#include "core/value/FeldRegelnDialoge.h"
#include "model/options/OptionRegeln.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using ui::ControlKind;
using L = COptsPage4Logik;

// The label of each row; the further system's row shows its editable name instead.
constexpr unsigned kZeilenText[] = {5104, 5107, 5108, 5111, 5112, 0, 5110};
// The top of each row, in dialog units.
constexpr int kZeilenY[] = {34, 52, 70, 88, 106, 124, 152};

// Columns: price, efficiency, additional costs, maintenance.
constexpr int kPreisX = 146, kWirkungX = 198, kZusatzX = 242, kWartungX = 308;

// Control ids are a base plus the row index, so each base from kPreis to kWartung needs room for
// seven consecutive ids.
void Zeile(std::vector<ui::ControlSpec>& c, int z) {
    const int y = kZeilenY[z];
    // The further system's row gets an editable name field with a caption below it, instead of a
    // fixed label.
    if (z == L::kWeiteres) {
        c.push_back({COptsPage4::kName, ControlKind::Edit, {7, y, 140, y + 13}});
        c.push_back({1319, ControlKind::Static, {7, y + 15, 140, y + 23}, 5109});
    } else {
        // The label box starts 3 units above the row and ends 16 below its top, which leaves
        // NachInit room to centre it vertically.
        c.push_back({1310 + z, ControlKind::Static, {7, y - 3, 140, y + 16}, kZeilenText[z]});
    }
    // PaarDerZeile gives -1 for the heat pump, so that row gets no price field. Pair 0 (the
    // circulation pumps) gets a price but no efficiency, because Apply always writes its
    // efficiency as 100.
    const int paar = L::PaarDerZeile(z);
    if (paar >= 0)
        c.push_back(ZahlFeld(COptsPage4::kPreis + z, {kPreisX, y, kPreisX + 44, y + 13},
                             feldregel::kOptionenPreis));
    if (paar > 0)
        c.push_back(ZahlFeld(COptsPage4::kWirkungsgrad + z, {kWirkungX, y, kWirkungX + 34, y + 13},
                             feldregel::kWirkungsgrad));
    // The circulation pumps' row (6) stops here: it has no additional or maintenance costs.
    if (z >= L::kZeilenMitKosten) return;
    c.push_back(ZahlFeld(COptsPage4::kZusatz + z, {kZusatzX, y, kZusatzX + 56, y + 13},
                         feldregel::kKostenProJahr));
    // Each row's maintenance field follows the rule of that row's own maintenance option.
    c.push_back(ZahlFeld(COptsPage4::kWartung + z, {kWartungX, y, kWartungX + 56, y + 13},
                         OptionRegel(L::WartungsOption(z))));
}

void RegistriereVorlage() {
    if (ui::findDialogTemplate(COptsPage4::kVorlage)) return;
    using P = COptsPage4;
    std::vector<ui::ControlSpec> c = {
        {1301, ControlKind::Static, {7, 7, 140, 15}, 5098},
        {1302, ControlKind::Static, {kPreisX, 7, kPreisX + 48, 15}, 5099},
        {P::kPreisEinheit, ControlKind::Static, {kPreisX, 16, kPreisX + 48, 24}},
        {1304, ControlKind::Static, {kWirkungX, 7, kWirkungX + 42, 31}, 5101},
        {1305, ControlKind::Static, {kZusatzX, 7, kZusatzX + 64, 15}, 5102},
        {P::kZusatzEinheit, ControlKind::Static, {kZusatzX, 16, kZusatzX + 64, 24}},
        {1307, ControlKind::Static, {kWartungX, 7, 373, 15}, 4478},
        {P::kWartungEinheit, ControlKind::Static, {kWartungX, 16, 373, 24}},
    };
    // The heat pump and the compared systems, then the circulation pumps' rate.
    for (int z = 0; z <= L::kUmwaelzpumpe; ++z) Zeile(c, z);
    c.push_back({1360, ControlKind::Static, {7, 170, 373, 194}, 5105});
    c.push_back({1361, ControlKind::Static, {7, 196, 373, 204}, 5106});
    c.push_back({1362, ControlKind::Group, {7, 209, 373, 270}, 5113});
    c.push_back({1363, ControlKind::Static, {14, 222, 214, 262}, 5114});
    // The two bar pictures act as the direction choice. Their ids reach onCommand, which sets
    // m_horizontal.
    c.push_back({P::kSenkrecht, ControlKind::Custom, {226, 219, 290, 265}, 0, u"", 0,
                 [](QWidget* p) { return new CBalkenBild(p, false); }});
    c.push_back({P::kWaagerecht, ControlKind::Custom, {300, 219, 364, 265}, 0, u"", 0,
                 [](QWidget* p) { return new CBalkenBild(p, true); }});
    c.push_back({P::kZuruecksetzen, ControlKind::Button, {7, 276, 160, 290}, 5115});
    ui::registerDialogTemplate({P::kVorlage, COptsPage::kGroesse, 5182, u"", std::move(c)});
}

}  // namespace

// The comma expression registers the template before the base constructor is given kVorlage.
COptsPage4::COptsPage4(IOptionenUmgebung& umgebung)
    : COptsPage((RegistriereVorlage(), kVorlage), 5182, u"opts4"),
      m_umgebung(umgebung),
      m_logik(umgebung) {}

void COptsPage4::ZeigeEinheiten() {
    const CVRMString preis(m_umgebung.GetCentProKWhText(), nullptr);
    const CVRMString jahr(m_umgebung.GetWaehrungProJahrText(), nullptr);
    ui::setChildText(this, kPreisEinheit, preis);
    ui::setChildText(this, kZusatzEinheit, jahr);
    ui::setChildText(this, kWartungEinheit, jahr);
}

void COptsPage4::ZeigeRichtung() {
    // Each picture shows as chosen when m_horizontal names its direction: 0 for vertical, 1 for
    // horizontal.
    if (auto* bild = dynamic_cast<CBalkenBild*>(ui::child(this, kSenkrecht)))
        bild->SetGewaehlt(m_logik.m_horizontal == 0);
    if (auto* bild = dynamic_cast<CBalkenBild*>(ui::child(this, kWaagerecht)))
        bild->SetGewaehlt(m_logik.m_horizontal == 1);
}

void COptsPage4::NachInit() {
    // Centres each row's label on its row, using the same ids that Zeile gave the labels.
    for (int z = 0; z <= L::kUmwaelzpumpe; ++z) ZentriereSenkrecht(1310 + z);
    ZeigeEinheiten();
    ZeigeRichtung();
    // The name is tidied when editing ends, so a name left blank shows the default name at once.
    if (auto* name = qobject_cast<QLineEdit*>(ui::child(this, kName)))
        connect(name, &QLineEdit::editingFinished, this, [this] { NameVerlassen(); });
}

bool COptsPage4::onSetActive() {
    // A currency changed on the "General" page and applied shows at once.
    if (hasWindow()) ZeigeEinheiten();
    return COptsPage::onSetActive();
}

void COptsPage4::NameVerlassen() {
    const CVRMString name(ui::childText(this, kName));
    const CVRMString bereinigt = COptsPage4Logik::BereinigterName(name);
    // The text is written back only when tidying changed it.
    if (bereinigt != name) ui::setChildText(this, kName, bereinigt);
}

void COptsPage4::doDataExchange(ui::DataExchange& dx) {
    for (int z = 0; z <= L::kUmwaelzpumpe; ++z) {
        // Fields are bound exactly as Zeile created them. The heat pump row (pair -1) is skipped,
        // and an efficiency is bound only for pairs above 0.
        const int paar = L::PaarDerZeile(z);
        if (paar < 0) continue;
        const auto p = static_cast<size_t>(paar);
        // Prices are kept by cost-list pair, not by row: row 3 (night storage) writes m_preis[4].
        dx.zahl(kPreis + z, m_logik.m_preis[p], feldregel::kOptionenPreis);
        if (paar > 0) dx.zahl(kWirkungsgrad + z, m_logik.m_wirkungsgrad[p], feldregel::kWirkungsgrad);
    }
    for (int z = 0; z < L::kZeilenMitKosten; ++z) {
        dx.zahl(kZusatz + z, m_logik.m_zusatzKosten[static_cast<size_t>(z)], feldregel::kKostenProJahr);
        dx.zahl(kWartung + z, m_logik.m_wartung[static_cast<size_t>(z)],
                OptionRegel(L::WartungsOption(z)));
    }
    // The name goes through a std::u16string because dx.text binds that type.
    std::u16string name = m_logik.m_name;
    dx.text(kName, name);
    m_logik.m_name = name;
}

bool COptsPage4::onCommand(int id, int notifyCode, ui::Window* from) {
    switch (id) {
        case kSenkrecht:
        case kWaagerecht:
            // Either picture sets the direction, and the page is marked so that Apply stores it.
            m_logik.m_horizontal = id == kWaagerecht ? 1 : 0;
            ZeigeRichtung();
            Geaendert();
            return true;
        case kZuruecksetzen:
            // On Yes, the logic has already stored the defaults and read them back, so the
            // controls and pictures are only reloaded. The page is not marked changed.
            if (m_logik.SetzeZurueck()) {
                updateData(false);
                ZeigeRichtung();
            }
            return true;
        default:
            return COptsPage::onCommand(id, notifyCode, from);
    }
}
