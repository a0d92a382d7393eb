/*
 * Fits the platform property sheet to the data-sheet protocol: pages are joined through Verbinde
 * before addPage, the protocol's queries read the sheet's page list, and F1 and the Help command
 * both go to HilfeZurAktivenSeite.
 */
#include "app/base/KVSDatenSheet.h"

#include <QPushButton>

#include "app/base/KVSDatenPage.h"
#include "model/errors/Fehler.h"

CKVSDatenSheet::CKVSDatenSheet() : ui::PropertySheet(u"") {}

CKVSDatenSheet::CKVSDatenSheet(std::u16string caption, QWidget* parent, int firstPage)
    : ui::PropertySheet(std::move(caption), parent, firstPage) {}

void CKVSDatenSheet::AddDatenPage(CKVSDatenPage* page) {
    Verbinde(page);
    addPage(page);
}

std::vector<CKVSDatenPage*> CKVSDatenSheet::NimmSeitenHeraus() {
    std::vector<CKVSDatenPage*> seiten;
    for (int i = 0; i < pageCount(); ++i) {
        auto* seite = dynamic_cast<CKVSDatenPage*>(page(i));
        // Throws before removeAllPages, so a stray page leaves every page in the sheet.
        if (!seite) ThrowFehler(0, nullptr, 0);
        seiten.push_back(seite);
    }
    removeAllPages();
    return seiten;
}

// Null, not an error, when the page at that index is no input page.
CKVSDatenPageProtokoll* CKVSDatenSheet::DatenSeite(int index) const {
    return dynamic_cast<CKVSDatenPage*>(page(index));
}

void CKVSDatenSheet::Verberge() {
    // Ends a modal run (the wizard) and hides a modeless sheet alike.
    endDialog(ui::kIdCancel);
}

void CKVSDatenSheet::SetzeTitel(const CVRMString& titel) {
    setTitle(std::u16string(titel));
}

bool CKVSDatenSheet::onCommand(int id, int notifyCode, ui::Window* from) {
    if (id == ui::kIdHelp) {
        HilfeZurAktivenSeite();
        return true;
    }
    return ui::PropertySheet::onCommand(id, notifyCode, from);
}

bool CKVSDatenSheet::onKeyDown(ui::Key key, ui::KeyMods mods) {
    if (key != ui::Key::F1) return ui::PropertySheet::onKeyDown(key, mods);
    HilfeZurAktivenSeite();
    return true;
}

// The base reject is never called: whether the sheet closes is left to CanCloseAllPages.
void CKVSDatenSheet::reject() {
    CanCloseAllPages();
}

void CKVSDatenSheet::onAttached() {
    // A Next button marks the wizard, which keeps its row; otherwise every direct-child push
    // button is hidden.
    if (ui::child(this, ui::kIdNext)) return;
    for (auto* knopf : findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        knopf->hide();
}
