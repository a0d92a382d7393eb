// A value typed into a cell of a table (the heat pump's performance tables, the solar
// months, the collector data): a cell clicked and typed over, or opened by a double click
// and its text replaced, then left as a user leaves it (Enter, Tab, an arrow into the next
// cell, Escape, a click on another cell, or not at all until the next action).
#include <QApplication>
#include <QPointer>
#include <utility>
#include <vector>

#include "controls/grid/GridCtrl.h"
#include "controls/grid/InPlaceEdit.h"
#include "tests/app/ui/zufall/ZufallsNutzer.h"
#include "tests/app/ui/zufall/ZufallsNutzerNamen.h"
#include "tests/support/ui/UiTest.h"

namespace zufall {

namespace {

// The editable cells the grid shows now.
std::vector<std::pair<int, int>> Zellen(const CGridCtrl& tabelle) {
    std::vector<std::pair<int, int>> zellen;
    for (int zeile = tabelle.GetFixedRowCount(); zeile < tabelle.GetRowCount(); ++zeile)
        for (int spalte = tabelle.GetFixedColumnCount(); spalte < tabelle.GetColumnCount(); ++spalte)
            if (tabelle.IsCellEditable(zeile, spalte) && tabelle.IsCellVisible(zeile, spalte))
                zellen.emplace_back(zeile, spalte);
    return zellen;
}

QPoint Mitte(const CGridCtrl& tabelle, int zeile, int spalte) {
    grid::Rect r;
    if (!tabelle.GetCellRect(zeile, spalte, &r)) return {};
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

bool CZufallsNutzer::TippeInZelle(QWidget& fenster, const SHauptfenster* haupt) {
    std::vector<CGridCtrl*> tabellen;
    for (QWidget* w : Bedienbare(fenster))
        if (auto* t = dynamic_cast<CGridCtrl*>(w); t && t->IsEditable() && !Zellen(*t).empty()) tabellen.push_back(t);
    if (tabellen.empty()) {
        // Master data > Heat pumps (the performance tables), Solar data (the months, and the
        // collector data behind its button).
        static constexpr int kMitTabellen[] = {32834, 32848};
        return haupt && Wuerfel(0.5) && Befehl(*haupt, kMitTabellen[Zahl(2)], "(for its tables)");
    }
    CGridCtrl& tabelle = *tabellen[static_cast<std::size_t>(Zahl(static_cast<int>(tabellen.size())))];
    const std::vector<std::pair<int, int>> zellen = Zellen(tabelle);
    const auto [zeile, spalte] = zellen[static_cast<std::size_t>(Zahl(static_cast<int>(zellen.size())))];
    const std::u16string text = ZufallsText(tabelle);
    const bool doppelt = Wuerfel(0.5);
    Notiere("type \"" + Kurz(utf8(text), 60) + "\" (" + std::to_string(text.size()) + " characters) into cell (" +
            std::to_string(zeile) + ", " + std::to_string(spalte) + ") of " + Name(&tabelle) +
            (doppelt ? ", opened by a double click" : ""));
    QPointer<CGridCtrl> bleibt(&tabelle);
    const QPoint mitte = Mitte(tabelle, zeile, spalte);
    tabelle.setFocus();
    if (doppelt) {
        uitest::doubleClick(tabelle, mitte);
        if (!bleibt) return true;
        if (CInPlaceEdit* editor = tabelle.InPlaceEditor()) uitest::key(*editor, Qt::Key_A, Qt::ControlModifier);
    } else {
        uitest::click(tabelle, mitte);
    }
    if (!bleibt) return true;
    // The first key to the cell opens its editor, which takes the others.
    const auto ziel = [&bleibt]() -> QWidget* {
        if (!bleibt) return nullptr;
        if (CInPlaceEdit* editor = bleibt->InPlaceEditor()) return editor;
        return bleibt.data();
    };
    if (!SendeText(ziel, text)) return true;
    QWidget* editor = ziel();
    if (!editor) return true;
    switch (Zahl(8)) {
        case 0:
            Notiere("  then Down");
            uitest::key(*editor, Qt::Key_Down);
            break;
        case 1:
            Notiere("  then Right");
            uitest::key(*editor, Qt::Key_Right);
            break;
        case 2: {
            const auto [z, s] = zellen[static_cast<std::size_t>(Zahl(static_cast<int>(zellen.size())))];
            Notiere("  then a click on cell (" + std::to_string(z) + ", " + std::to_string(s) + ")");
            uitest::click(tabelle, Mitte(tabelle, z, s));
            break;
        }
        default: VerlasseFeld(*editor); break;
    }
    return true;
}

}  // namespace zufall
