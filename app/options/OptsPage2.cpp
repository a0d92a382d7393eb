/*
 * The climate and tariff options page: editable combo boxes for climate location and tariff, a
 * default-country list, and a multi-select list of countries. Initialisiere copies the chosen
 * values from COptsPage2Logik and fills the lists, and NachInit selects the countries the logic
 * marks as shown. When saving, doDataExchange requires the typed climate location and tariff to be
 * in their lists. Anwenden hands the four values to the logic. A name that is not listed shows a
 * message, puts the focus on its field and throws, which stops the save.
 */
#include "app/options/OptsPage2.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "core/text/TextIdConstants.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using ui::ControlKind;

// These label ids also name the field inside the not-listed message.
constexpr unsigned kTextKlimaort = 5079, kTextTarif = 5083;
constexpr unsigned kNichtGelistet = 7951;  // "'%s' is not in the list '%s'. ..."

void RegistriereVorlage() {
    if (ui::findDialogTemplate(COptsPage2::kVorlage)) return;
    using P = COptsPage2;
    ui::registerDialogTemplate(
        {P::kVorlage, COptsPage::kGroesse, 5180, u"",
         {
             {1101, ControlKind::Static, {7, 10, 120, 18}, kTextKlimaort},
             {P::kKlimaort, ControlKind::DropDown, {124, 7, 373, 21}},
             {1103, ControlKind::Static, {7, 30, 120, 38}, kTextTarif},
             {P::kTarif, ControlKind::DropDown, {124, 27, 373, 41}},
             {1105, ControlKind::Static, {7, 48, 373, 66}, 5084},
             {1106, ControlKind::Static, {7, 80, 120, 88}, 5103},
             {P::kStandardLand, ControlKind::DropList, {124, 77, 260, 91}},
             {1108, ControlKind::Static, {124, 95, 373, 111}, 5689},
             {1109, ControlKind::Static, {7, 121, 120, 129}, 5137},
             {1110, ControlKind::Static, {7, 133, 120, 200}, 5147},
             {P::kLaender, ControlKind::List, {124, 121, 260, 220}, 0, u"", ui::cs::ListMultiSelect},
         }});
}

template <class F>
void FuerLaender(QWidget* w, F&& f) {
    if (auto* liste = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < liste->count(); ++i) f(*liste->item(i), i);
}

}  // namespace

COptsPage2::COptsPage2(IOptionenUmgebung& umgebung)
    : COptsPage((RegistriereVorlage(), kVorlage), 5180, u"opts2"), m_logik(umgebung) {}

void COptsPage2::Initialisiere() {
    m_logik.Init();
    m_klimaort = m_logik.m_klimaort;
    m_tarif = m_logik.m_tarif;
    m_land = m_logik.m_land;
    auto fuelle = [](QWidget* w, const CVRMStringArray& namen) {
        auto* box = qobject_cast<QComboBox*>(w);
        if (!box) return;
        for (const CVRMString& name : namen) box->addItem(QString::fromStdU16String(name));
    };
    fuelle(ui::child(this, kKlimaort), m_logik.m_klimaorte);
    fuelle(ui::child(this, kTarif), m_logik.m_tarife);
    auto* land = qobject_cast<QComboBox*>(ui::child(this, kStandardLand));
    auto* laender = qobject_cast<QListWidget*>(ui::child(this, kLaender));
    for (size_t i = 0; i < m_logik.m_laenderNamen.size(); ++i) {
        const QString name = QString::fromStdU16String(m_logik.m_laenderNamen[i]);
        // Both lists are filled in the logic's order, so an item's index matches its index in
        // m_laenderNamen and m_laenderNummern. The country number rides along as item data.
        const int nummer = static_cast<int>(m_logik.m_laenderNummern[i]);
        if (land) land->addItem(name, nummer);
        if (laender) {
            auto* eintrag = new QListWidgetItem(name, laender);
            eintrag->setData(Qt::UserRole, nummer);
        }
    }
}

void COptsPage2::NachInit() {
    FuerLaender(ui::child(this, kLaender), [&](QListWidgetItem& eintrag, int i) {
        // NachInit runs before change tracking is connected, so these selections do not mark the
        // page changed.
        eintrag.setSelected(m_logik.m_angezeigt[static_cast<size_t>(i)]);
    });
}

void COptsPage2::doDataExchange(ui::DataExchange& dx) {
    // The local copies let the check swap the typed text for the list's own entry before the
    // members take it.
    std::u16string klimaort = m_klimaort, tarif = m_tarif;
    dx.listText(kKlimaort, klimaort);
    dx.listText(kTarif, tarif);
    if (dx.saving()) {
        klimaort = Gelistet(kKlimaort, kTextKlimaort, klimaort, m_logik.m_klimaorte);
        tarif = Gelistet(kTarif, kTextTarif, tarif, m_logik.m_tarife);
    }
    // listIndex stores the position in the list, not the country number held in the item data.
    dx.listIndex(kStandardLand, m_land);
    m_klimaort = klimaort;
    m_tarif = tarif;
}

CVRMString COptsPage2::Gelistet(int feld, unsigned beschriftung, const CVRMString& text,
                                const CVRMStringArray& liste) {
    // A match returns the list's own form of the entry, which then replaces the typed text.
    if (const auto eintrag = COptsPage2Logik::Eintrag(liste, text)) return *eintrag;
    CVRMString meldung;
    meldung.Format(kNichtGelistet, text, CVRMString(beschriftung, nullptr));
    KVSMessageBoxCaptionID(meldung, textid::kProduktCaption, platform::mb::ICONEXCLAMATION);
    if (auto* box = qobject_cast<QComboBox*>(ui::child(this, feld))) {
        box->setFocus();
        if (box->lineEdit()) box->lineEdit()->selectAll();
    }
    // The message has already been shown. Throwing here skips the member assignments in
    // doDataExchange, so m_klimaort and m_tarif keep their previous values.
    throw platform::UserException();
}

std::vector<bool> COptsPage2::GewaehlteLaender() {
    // One flag per country number; when the widget is not a list, every country comes back
    // unselected.
    std::vector<bool> gewaehlt(m_logik.m_laenderNummern.size(), false);
    FuerLaender(ui::child(this, kLaender), [&](QListWidgetItem& eintrag, int i) {
        gewaehlt[static_cast<size_t>(i)] = eintrag.isSelected();
    });
    return gewaehlt;
}

void COptsPage2::Anwenden() {
    m_logik.Apply(m_klimaort, m_tarif, m_land, GewaehlteLaender());
}
