/*
 * Builds the deletion tree and deletes one entry from it. Under one root, each entry of
 * kKompGruppen becomes a group item, and its children are the names
 * CKomponentenLoeschung::Eintraege gives for that list, sorted without case. Every item stores its
 * list id in kListenRolle, so the delete step reads the list from the item and not from its text.
 * The delete button is enabled only for a leaf entry. A delete is refused if the entry is an
 * options default or still in use; otherwise it runs after a question, and the item leaves the
 * tree only once the write succeeded.
 */
#include "dialogs/DelKompDlg.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>

#include "core/db/TextCompare.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/SpeicherVorgang.h"
#include "dialogs/KomponentenLoeschung.h"
#include "model/app/KelvoAppServices.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/DialogTemplate.h"

namespace {

constexpr unsigned kCaption = 4586;     // "Delete components in user database"
constexpr unsigned kWurzelText = 3328;  // "User-created components"
constexpr unsigned kTextLoeschen = 4587, kTextSchliessen = 3717, kTextHilfe = 5178;
constexpr unsigned kFrage = 3339;      // "%s '%s'\nDelete really ?"
constexpr unsigned kVerwendet = 7460;       // "%s '%s' is still used by '%s'. ..."
constexpr unsigned kOptionsVorgabe = 7950;  // "%s '%s' is the default of the program options ..."
// The root stores -1, while a group and each of its entries store their list's TKelvoListID. That
// lets Loesche and Gruppe take the list straight from an item.
constexpr int kListenRolle = Qt::UserRole;

}  // namespace

void RegistriereDelKompDlgVorlage() {
    // Registration happens only when no template with kIDD exists yet, so building the dialog
    // again keeps the first layout.
    if (ui::findDialogTemplate(CDelKompDlg::kIDD)) return;
    ui::registerDialogTemplate(
        {CDelKompDlg::kIDD,
         {172, 161},
         kCaption,
         u"",
         {
             {CDelKompDlg::kIdcBaum,
              ui::ControlKind::Custom,
              {7, 7, 165, 133},
              0,
              u"",
              0,
              [](QWidget* p) {
                  auto* baum = new QTreeWidget(p);
                  baum->setHeaderHidden(true);
                  baum->setRootIsDecorated(true);
                  baum->setSelectionMode(QAbstractItemView::SingleSelection);
                  return baum;
              }},
             {CDelKompDlg::kIdcLoeschen, ui::ControlKind::Button, {7, 140, 67, 154}, kTextLoeschen},
             {ui::kIdOk, ui::ControlKind::DefButton, {73, 140, 117, 154}, kTextSchliessen},
             {CDelKompDlg::kIdHilfe, ui::ControlKind::Button, {121, 140, 165, 154}, kTextHilfe},
         }});
}

// The comma expression registers the template before CHilfeDlg is built from kIDD.
CDelKompDlg::CDelKompDlg(QWidget* parent)
    : CHilfeDlg((RegistriereDelKompDlgVorlage(), kIDD), u"prjkompdel", parent) {}

QTreeWidget* CDelKompDlg::Baum() const {
    return qobject_cast<QTreeWidget*>(ui::child(const_cast<CDelKompDlg*>(this), kIdcBaum));
}

QTreeWidgetItem* CDelKompDlg::Gruppe(TKelvoListID liste) const {
    if (!m_wurzel) return nullptr;
    for (int i = 0; i < m_wurzel->childCount(); ++i) {
        QTreeWidgetItem* gruppe = m_wurzel->child(i);
        // Only the root's direct children are searched, so a match is always a group item, even
        // though its entries carry the same list id.
        if (gruppe->data(0, kListenRolle).toInt() == liste) return gruppe;
    }
    return nullptr;
}

bool CDelKompDlg::onInitDialog() {
    ErstelleBaum();
    setWindowTitle(QString::fromStdU16String(CResManager::getLangText(kCaption)));
    QObject::connect(Baum(), &QTreeWidget::currentItemChanged, this,
                     [this] { ui::guarded(ui::Msg::Notify, [this] { AuswahlGeaendert(); }); });
    AuswahlGeaendert();
    return true;
}

void CDelKompDlg::ErstelleBaum() {
    QTreeWidget* baum = Baum();
    m_wurzel = new QTreeWidgetItem(
        baum, {QString::fromStdU16String(CResManager::getLangText(kWurzelText))});
    m_wurzel->setData(0, kListenRolle, -1);
    // Each group gets its own wait cursor, which stays for as long as that group's entries are
    // read.
    for (const SKompGruppe& g : kKompGruppen) {
        ui::WaitCursor warten;
        ErstelleKompTreeGruppe(m_wurzel, g.textId, g.liste);
    }
    m_wurzel->setExpanded(true);
    // Starting on the root keeps the delete button disabled until onInitDialog calls
    // AuswahlGeaendert and the user picks an entry.
    baum->setCurrentItem(m_wurzel);
}

void CDelKompDlg::ErstelleKompTreeGruppe(QTreeWidgetItem* wurzel, unsigned textId,
                                         TKelvoListID liste) {
    const CVRMString text(textId, u"Unknown Group");
    auto* gruppe = new QTreeWidgetItem(wurzel, {QString::fromStdU16String(text)});
    gruppe->setData(0, kListenRolle, static_cast<int>(liste));
    CVRMStringArray namen = CKomponentenLoeschung::Eintraege(liste);
    // In the tree's order: alphabetical without case.
    std::ranges::stable_sort(
        namen, [](const CVRMString& a, const CVRMString& b) { return KVScompareNoCase(a, b) < 0; });
    for (const CVRMString& name : namen) {
        auto* eintrag = new QTreeWidgetItem(gruppe, {QString::fromStdU16String(name)});
        eintrag->setData(0, kListenRolle, static_cast<int>(liste));
    }
}

void CDelKompDlg::AuswahlGeaendert() {
    const QTreeWidgetItem* item = Baum()->currentItem();
    // Only a leaf entry has a parent other than the root: the root has no parent, and each group's
    // parent is the root.
    const bool eintrag = item && item->parent() && item->parent() != m_wurzel;
    ui::enableChild(this, kIdcLoeschen, eintrag);
}

void CDelKompDlg::Loesche() {
    QTreeWidgetItem* item = Baum()->currentItem();
    // The same test as in AuswahlGeaendert, so neither the root nor a group is ever taken for an
    // entry.
    if (!item || !item->parent() || item->parent() == m_wurzel) return;
    const CVRMString eintrag(item->text(0).toStdU16String());
    const CVRMString gruppe(item->parent()->text(0).toStdU16String());
    const auto liste = static_cast<TKelvoListID>(item->data(0, kListenRolle).toInt());
    // The options default is checked before the uses, so an entry that is both gets only the
    // options message.
    if (CKomponentenLoeschung::IstOptionsVorgabe(liste, eintrag)) {
        CVRMString text;
        text.Format(kOptionsVorgabe, gruppe, eintrag);
        KVSMessageBoxCaptionID(text, textid::kProduktCaption, platform::mb::ICONINFORMATION);
        return;
    }
    const CVRMString wo = CKomponentenLoeschung::VerwendetIn(liste, eintrag);
    if (!wo.empty()) {
        CVRMString text;
        text.Format(kVerwendet, gruppe, eintrag, wo);
        KVSMessageBoxCaptionID(text, textid::kProduktCaption, platform::mb::ICONINFORMATION);
        return;
    }
    CVRMString frage;
    frage.Format(kFrage, gruppe, eintrag);
    if (KVSMessageBoxCaptionID(frage, textid::kProduktCaption,
                               platform::mb::YESNO | platform::mb::ICONQUESTION) !=
        platform::id::YES)
        return;
    CKomponentenLoeschung::Loesche(liste, eintrag);
    // The entry leaves the tree once the file no longer holds it: after a failed write
    // it stays, to be deleted again.
    if (!CSpeicherVorgang::SchreibeAktion()) return;
    // Deleting the item removes it from its group, which stays in the tree even when empty.
    // AuswahlGeaendert then sets the button for whatever item is current now.
    delete item;
    AuswahlGeaendert();
}

// Only kIdcLoeschen is handled here; every other id, including OK and help, goes to CHilfeDlg.
bool CDelKompDlg::onCommand(int id, int notifyCode, ui::Window* from) {
    switch (id) {
        case kIdcLoeschen:
            Loesche();
            return true;
        default:
            return CHilfeDlg::onCommand(id, notifyCode, from);
    }
}

