// A planner's variant of a design, in one step: the project of his own designed through the
// wizard now and then, evaluated, one of its values changed on a data page as a planner
// changes it (halved, half as large again, doubled, a little more or less, one more or one
// less) and saved, and evaluated again the same way: the year, the costs, the calculator,
// the results of the building or the source, or the design tested on the source's page.
#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QMenuBar>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/doc/ErgebnisBefehle.h"
#include "app/doc/KostenBefehle.h"
#include "app/doc/ProjektAblaufBefehle.h"
#include "controls/small/FloatEdit.h"
#include "pages/WQ1Page.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Window.h"
#include "tests/app/ui/zufall/ZufallsNutzer.h"
#include "tests/app/ui/zufall/ZufallsNutzerNamen.h"
#include "tests/support/ui/UiTest.h"

namespace zufall {

namespace {

constexpr int kGebaeudeErgebnisse = 32851, kQuellenErgebnisse = 32852;
constexpr int kVergleiche[] = {kBefehlJahresergebnisse, kBefehlJahresergebnisse, kBefehlKostenvergleich,
                               kBefehlVDI4650, kGebaeudeErgebnisse, kQuellenErgebnisse};
// Project data, building, hot water, solar, the source's medium and its absorber.
constexpr int kSeiten[] = {32845, 32846, 32847, 32848, 32849, 32781};

// A value as a planner varies it, within the field's rule.
double Variiert(double wert, const SFeldRegel& regel, int wie) {
    static constexpr double kFaktoren[] = {0.5, 1.5, 2.0, 0.9, 1.1};
    double neu = wert;
    if (wie < 5)
        neu = wert == 0.0 ? regel.min + (regel.max - regel.min) / 10 : wert * kFaktoren[wie];
    else
        neu = wert + (wie == 5 ? 1.0 : -1.0);
    return std::clamp(neu, regel.min, regel.max);
}

// The page's Save: the button 1 nearest above the field.
QAbstractButton* Speichern(QWidget& feld) {
    for (QWidget* eltern = feld.parentWidget(); eltern; eltern = eltern->parentWidget())
        for (auto* knopf : eltern->findChildren<QAbstractButton*>())
            if (ui::controlId(knopf) == 1 && knopf->isVisible() && knopf->isEnabled()) return knopf;
    return nullptr;
}

}  // namespace

bool CZufallsNutzer::Befehl(const SHauptfenster& haupt, int id, const std::string& wie) {
    if (!haupt.menu) return false;
    if (haupt.erneuere) haupt.erneuere();
    QAction* befehl = ui::findAction(haupt.menu, id);
    if (!befehl || !befehl->isEnabled()) return false;
    ++m_zaehler;
    BeginneAktion();
    Notiere("menu " + utf8(befehl->text()) + " " + wie);
    befehl->trigger();
    uitest::processEvents();
    return true;
}

bool CZufallsNutzer::Variante(const SHauptfenster& haupt) {
    if (!haupt.eigenesProjekt || !haupt.eigenesProjekt()) return false;
    Notiere("a variant of the design of the project in front:");
    if (Wuerfel(0.4)) {
        m_zuegig = true;
        Befehl(haupt, kBefehlDimensionieren, "(designed anew, through to Finish)");
        m_zuegig = false;
    }
    const int vergleich = kVergleiche[Zahl(static_cast<int>(std::size(kVergleiche)))];
    Befehl(haupt, vergleich, "(before the change)");
    if (!haupt.eigenesProjekt() || !Befehl(haupt, kSeiten[Zahl(static_cast<int>(std::size(kSeiten)))], "(to change it)"))
        return true;
    std::vector<CFloatEdit*> felder;
    // The field has no meta-object of its own, so a search by its type would take every line
    // edit for one.
    for (QWidget* fenster : SichtbareFenster())
        for (QLineEdit* e : fenster->findChildren<QLineEdit*>())
            if (auto* f = dynamic_cast<CFloatEdit*>(e);
                f && f->isVisible() && f->isEnabled() && !f->isReadOnly() && f->regel())
                felder.push_back(f);
    if (!felder.empty()) {
        CFloatEdit& feld = *felder[static_cast<std::size_t>(Zahl(static_cast<int>(felder.size())))];
        const SFeldRegel& regel = *feld.regel();
        bool zahl = false;
        const double wert = feld.text().trimmed().replace(u',', u'.').toDouble(&zahl);
        const double neu = Variiert(zahl ? wert : regel.min, regel, Zahl(regel.ganz() ? 7 : 5));
        const QString text = QString::number(neu, 'f', regel.nachkomma);
        ++m_zaehler;
        BeginneAktion();
        Notiere("type \"" + utf8(text) + "\" into " + Name(&feld) + " (was \"" + utf8(feld.text()) + "\"), then Tab");
        QPointer<CFloatEdit> bleibt(&feld);
        uitest::click(feld, feld.rect().center());
        if (bleibt) uitest::key(feld, Qt::Key_A, Qt::ControlModifier);
        if (bleibt && SendeText([&bleibt] { return bleibt.data(); }, text.toStdU16String())) uitest::key(feld, Qt::Key_Tab);
        if (QAbstractButton* speichern = bleibt ? Speichern(*bleibt) : nullptr) {
            ++m_zaehler;
            BeginneAktion();
            Notiere("click " + Name(speichern));
            uitest::click(*speichern, speichern->rect().center());
            uitest::processEvents();
        }
    }
    // The design tested on the source's page, or the same evaluation again.
    for (QWidget* fenster : SichtbareFenster())
        for (auto* knopf : fenster->findChildren<QAbstractButton*>())
            if (ui::controlId(knopf) == CWQ1Page::kIdTesten && knopf->isVisible() && knopf->isEnabled() && Wuerfel(0.3)) {
                ++m_zaehler;
                BeginneAktion();
                Notiere("click " + Name(knopf));
                uitest::click(*knopf, knopf->rect().center());
                uitest::processEvents();
                return true;
            }
    if (haupt.eigenesProjekt()) Befehl(haupt, vergleich, "(after the change)");
    return true;
}

}  // namespace zufall
