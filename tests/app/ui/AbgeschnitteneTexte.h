#pragma once
// The texts of a window that do not fit the room their control gives them, measured with
// the control's own font as it draws them: labels (wrapped at word breaks where they wrap),
// push buttons, check boxes and radio buttons, frame captions, the program's own labels,
// the column headers of grids, the text a combo box shows, the legends of charts and the
// title of a dialog. A word that is wider than its label, a wrapped text with more lines
// than the label's height holds, a button's word wider than its face: each is one answer,
// "<class> <id> "<text>": <need> > <room>".
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QStyleOptionComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <string>
#include <vector>

#include "controls/chart/HMXChart.h"
#include "controls/grid/GridCtrl.h"
#include "controls/grid/GridFontSpec.h"
#include "controls/small/Label.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Font.h"
#include "platform/ui/Window.h"

namespace texttest {

inline std::string Beschreibung(QWidget& w, const QString& text, QSize braucht, QSize platz) {
    return QStringLiteral("%1 %2 \"%3\": %4x%5 > %6x%7")
        .arg(QString::fromLatin1(w.metaObject()->className()))
        .arg(ui::controlId(&w))
        .arg(text)
        .arg(braucht.width())
        .arg(braucht.height())
        .arg(platz.width())
        .arg(platz.height())
        .toStdString();
}

// The extent of `text` laid out in `breite` pixels; wider than `breite` when a word is.
inline QSize Ausdehnung(const QFont& font, const QString& text, int breite, int flags) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, breite, 100000), flags, text).size();
}

inline bool Passt(QSize braucht, QSize platz) {
    return braucht.width() <= platz.width() && braucht.height() <= platz.height();
}

inline void PruefeLabel(QLabel& l, std::vector<std::string>& aus) {
    if (l.text().isEmpty() || l.textFormat() == Qt::RichText || Qt::mightBeRichText(l.text())) return;
    const QRect platz = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const int flags = (l.wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextExpandTabs;
    const QSize braucht = Ausdehnung(l.font(), l.text(), platz.width(), flags);
    if (!Passt(braucht, platz.size())) aus.push_back(Beschreibung(l, l.text(), braucht, platz.size()));
}

inline void PruefeKnopf(QAbstractButton& b, std::vector<std::string>& aus) {
    if (b.text().isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(&b);
    option.text = b.text();
    option.icon = b.icon();
    option.iconSize = b.iconSize();
    const QStyle::SubElement inhalt = qobject_cast<QCheckBox*>(&b)      ? QStyle::SE_CheckBoxContents
                                      : qobject_cast<QRadioButton*>(&b) ? QStyle::SE_RadioButtonContents
                                                                        : QStyle::SE_PushButtonContents;
    QRect platz = b.style()->subElementRect(inhalt, &option, &b);
    if (!b.icon().isNull() && inhalt == QStyle::SE_PushButtonContents)
        platz.setWidth(platz.width() - b.iconSize().width() - 4);
    const QSize braucht = QFontMetrics(b.font()).size(Qt::TextShowMnemonic, b.text());
    if (!Passt(braucht, platz.size())) aus.push_back(Beschreibung(b, b.text(), braucht, platz.size()));
}

// A frame's caption stands on its top edge and ends at the frame's right edge.
inline void PruefeGruppe(QGroupBox& g, std::vector<std::string>& aus) {
    if (g.title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(&g);
    option.text = g.title();
    option.textAlignment = g.alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect beschriftung = g.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, &g);
    const QSize text = QFontMetrics(g.font()).size(Qt::TextShowMnemonic, g.title());
    const QSize braucht(beschriftung.x() + text.width(), text.height());
    const QSize platz(g.width(), g.height());
    if (!Passt(braucht, platz)) aus.push_back(Beschreibung(g, g.title(), braucht, platz));
}

// The extent the drawing context gives `text` in `breite` pixels with the drawing flags
// the control paints with: the program's own controls draw through it.
inline QSize GdiAusdehnung(const ui::FontSpec& font, const std::u16string& text, int breite,
                           unsigned flags) {
    QImage bild(1, 1, QImage::Format_RGB32);
    ui::DrawContext dc(bild);
    dc.selectFont(font);
    ui::Rect r{0, 0, breite, 0};
    dc.drawText(text, r, flags | ui::dt::CalcRect);
    return {r.width(), r.height()};
}

inline void PruefeEigenesLabel(CLabel& l, std::vector<std::string>& aus) {
    if (l.text().empty()) return;
    const QSize platz = l.size();
    const QSize braucht = GdiAusdehnung(l.fontSpec(), l.text(), platz.width(),
                                        ui::dt::WordBreak | ui::dt::NoPrefix | ui::dt::ExpandTabs);
    if (!Passt(braucht, platz))
        aus.push_back(Beschreibung(l, QString::fromStdU16String(l.text()), braucht, platz));
}

// A column header's text in the fixed rows, against its column's width less the cell's
// margins, in the cell's font and format.
inline void PruefeSpaltenKoepfe(CGridCtrl& g, std::vector<std::string>& aus) {
    for (int zeile = 0; zeile < g.GetFixedRowCount(); ++zeile)
        for (int spalte = 0; spalte < g.GetColumnCount(); ++spalte) {
            const std::u16string text = g.GetItemText(zeile, spalte);
            const int breite = g.GetColumnWidth(spalte) - 2 * g.GetMargin();
            if (text.empty() || g.GetColumnWidth(spalte) <= 0) continue;
            const QSize platz(breite, g.GetRowHeight(zeile));
            const unsigned format = g.GetItemFormat(zeile, spalte) & ~(ui::dt::VCenter | ui::dt::Bottom);
            const QSize braucht =
                GdiAusdehnung(grid::ToFontSpec(g.GetItemFont(zeile, spalte)), text, breite, format);
            if (!Passt(braucht, platz))
                aus.push_back(Beschreibung(g, QString::fromStdU16String(text), braucht, platz));
        }
}

// The text a closed combo box shows, against its edit field.
inline void PruefeAuswahl(QComboBox& c, std::vector<std::string>& aus) {
    if (c.currentText().isEmpty()) return;
    QStyleOptionComboBox option;
    option.initFrom(&c);
    option.editable = c.isEditable();
    option.currentText = c.currentText();
    const QRect platz =
        c.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &c);
    const QSize braucht = QFontMetrics(c.font()).size(Qt::TextSingleLine, c.currentText());
    if (!Passt(braucht, platz.size())) aus.push_back(Beschreibung(c, c.currentText(), braucht, platz.size()));
}

// Each legend text of a chart in its cell, in the font the chart draws it with.
inline void PruefeLegende(CHMXChart& chart, std::vector<std::string>& aus) {
    if (!chart.GetShowLegend() || chart.GetMaxDataset() < 1) return;
    QImage bild(1, 1, QImage::Format_RGB32);
    ui::DrawContext dc(bild);
    const std::vector<ChartRect> zellen = chart.LegendenZellen(dc);
    for (std::size_t j = 0; j < zellen.size(); ++j) {
        const std::u16string text = chart.GetDataset(static_cast<int>(j)).GetLegend();
        if (text.empty()) continue;
        const QSize platz(zellen[j].Width(), zellen[j].Height());
        const QSize braucht = GdiAusdehnung(chart.LegendenSchrift(), text, platz.width(), ui::dt::SingleLine);
        if (!Passt(braucht, platz))
            aus.push_back(Beschreibung(chart, QString::fromStdU16String(text), braucht, platz));
    }
}

// A dialog's title in the title bar the desktop draws over the dialog's width: in the
// title font, beside the window's icon and its close button.
inline constexpr int kTitelleisteBelegt = 64;
inline void PruefeTitel(QDialog& d, std::vector<std::string>& aus) {
    if (d.windowTitle().isEmpty()) return;
    QFont schrift = QApplication::font("QMdiSubWindowTitleBar");
    schrift.setBold(true);
    const QSize braucht = QFontMetrics(schrift).size(Qt::TextSingleLine, d.windowTitle());
    const QSize platz(d.width() - kTitelleisteBelegt, braucht.height());
    if (!Passt(braucht, platz)) aus.push_back(Beschreibung(d, d.windowTitle(), braucht, platz));
}

// Every control of `fenster` that the user sees.
inline std::vector<std::string> AbgeschnitteneTexte(QWidget& fenster) {
    std::vector<std::string> aus;
    if (auto* d = qobject_cast<QDialog*>(&fenster)) PruefeTitel(*d, aus);
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&fenster) || w->width() <= 0) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) PruefeLabel(*l, aus);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) PruefeKnopf(*b, aus);
        if (auto* g = qobject_cast<QGroupBox*>(w)) PruefeGruppe(*g, aus);
        if (auto* l = dynamic_cast<CLabel*>(w)) PruefeEigenesLabel(*l, aus);
        if (auto* g = dynamic_cast<CGridCtrl*>(w)) PruefeSpaltenKoepfe(*g, aus);
        if (auto* c = qobject_cast<QComboBox*>(w)) PruefeAuswahl(*c, aus);
        if (auto* c = dynamic_cast<CHMXChart*>(w)) PruefeLegende(*c, aus);
    }
    return aus;
}

}  // namespace texttest
