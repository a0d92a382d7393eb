/*
 * Runs the window of the climate and soil-temperature dialog over a CKlimaDlgLogik. The
 * constructor registers the layout of template 133 once. onInitDialog puts the month and
 * design-temperature edits into m_gruppen so that Freigeben can switch their visibility, read-only
 * state and enabling together, then shows the controls of the mode and sets the texts. ZeigeWerte
 * moves the logic's members into the controls and LeseWerte moves them back; typing and box
 * choices only mark the logic changed. onOK reads the edits and saves through the logic before it
 * closes.
 */
#include "dialogs/KlimaDlg.h"

#include <QComboBox>
#include <QLineEdit>

#include "controls/small/FloatEdit.h"
#include "core/value/FeldRegelnDialoge.h"
#include "core/text/TextIdConstants.h"
#include "dialogs/DlgTexte.h"
#include "dialogs/GetippteZahl.h"
#include "dialogs/OrtsAuswahlBoxen.h"
#include "model/app/KelvoAppServices.h"
#include "platform/errors/UserException.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;

constexpr unsigned kTitelKlima = 4487;  // "Location: climate data"
constexpr unsigned kTitelBoden = 3215;  // "Ground temperatures"
constexpr unsigned kMonatsTexte[CKlimaDlgLogik::kMonate] = {3592, 3593, 3654, 3655, 3827, 3828,
                                                             3882, 3883, 3884, 3885, 3907, 3908};
constexpr int kIdGruppeMonate = 1879, kIdTextNormAussenTemp = 1081, kIdGeschuetzt = 1905,
              kIdNurLesen = 1878, kIdGruppeZuordnung = 1729;
constexpr int kIdTextZuordnung[CKlimaDlgLogik::kZuordnungen] = {1906, 1907, 1908};
constexpr int kErsterMonatsText = 1880;

}  // namespace

void RegistriereKlimaDlgVorlage() {
    if (ui::findDialogTemplate(CKlimaDlg::kIDD)) return;
    std::vector<ui::ControlSpec> c = {
        {1871, K::Static, {7, 9, 44, 19}},
        {CKlimaDlg::kIdLand, K::DropList, {46, 7, 136, 20}},
        {1873, K::Static, {142, 9, 166, 19}},
        {CKlimaDlg::kIdPlz, K::DropList, {168, 7, 215, 20}},
        {CKlimaDlg::kIdOrt, K::DropList, {7, 25, 215, 38}},
        {CKlimaDlg::kIdNeuerOrt, K::Button, {7, 43, 92, 57}},
        {kIdNurLesen, K::Static, {98, 46, 215, 56}},
        {kIdGruppeMonate, K::Group, {7, 62, 215, 150}},
    };
    // Months 0 to 5 fill the left column and 6 to 11 the right one, six rows of 12 units each; for
    // m = 7, spalte = 1 and zeile = 1, so x = 118 and y = 88, the label spans 118 to 152 and the
    // edit 154 to 204.
    for (int m = 0; m < CKlimaDlgLogik::kMonate; ++m) {
        const int spalte = m / 6, zeile = m % 6;
        const int x = 16 + spalte * 102, y = 76 + zeile * 12;
        c.push_back({kErsterMonatsText + m, K::Static, {x, y + 2, x + 34, y + 11}});
        c.push_back(ZahlFeld(CKlimaDlg::kMonatsIds[m], {x + 36, y, x + 86, y + 11},
                             feldregel::kMonatsTemperatur));
    }
    // The protection note has the design temperature's row, and everything below it starts hidden;
    // the sunshine label and box (1908, 1062) lie on the same rectangle as the ground row.
    const std::vector<ui::ControlSpec> rest = {
        {kIdTextNormAussenTemp, K::Static, {7, 158, 148, 168}},
        ZahlFeld(CKlimaDlg::kIdNormAussenTemp, {154, 156, 204, 167}, feldregel::kKlimaNormAussenTemp),
        {kIdGeschuetzt, K::Static, {7, 158, 215, 168}, 0, u"", ui::cs::Hidden},
        {kIdGruppeZuordnung, K::Group, {7, 174, 215, 228}, 0, u"", ui::cs::Hidden},
        {1906, K::Static, {14, 185, 78, 203}, 0, u"", ui::cs::Hidden},
        {1020, K::DropList, {80, 187, 208, 200}, 0, u"", ui::cs::Hidden},
        {1907, K::Static, {14, 205, 78, 223}, 0, u"", ui::cs::Hidden},
        {1053, K::DropList, {80, 207, 208, 220}, 0, u"", ui::cs::Hidden},
        {1908, K::Static, {14, 205, 78, 223}, 0, u"", ui::cs::Hidden},
        {1062, K::DropList, {80, 207, 208, 220}, 0, u"", ui::cs::Hidden},
        {ui::kIdOk, K::DefButton, {56, 236, 106, 250}},
        {ui::kIdCancel, K::Button, {110, 236, 160, 250}},
        {CKlimaDlg::kIdHilfe, K::Button, {164, 236, 214, 250}},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    ui::registerDialogTemplate({CKlimaDlg::kIDD, {222, 257}, 0, u"", std::move(c)});
}

// Mode 2 gets the soil-temperature help key and every other mode the climate one; the layout is
// registered before the window is built from it.
CKlimaDlg::CKlimaDlg(unsigned short modus, QWidget* parent, bool tovrel)
    : COrtsDlg(kIDD,
               modus == CKlimaDlgLogik::kBodentemperaturen ? u"dlgbodentemp" : u"dlgklimatemp",
               kIdNeuerOrt, parent),
      m_logik(modus, tovrel),
      m_gruppen(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)) {
    RegistriereKlimaDlgVorlage();
}

// The design temperature is only made read-only, never added to the show group, so Show(true) does
// not bring it back in mode 2; AddShowInvers makes the protection note appear exactly when the
// month values are hidden.
bool CKlimaDlg::onInitDialog() {
    m_gruppen.SetParent(this);
    m_gruppen.AddReadOnly(kIdNormAussenTemp);
    for (int id : kMonatsIds) {
        m_gruppen.AddReadOnly(id);
        m_gruppen.AddShow(id);
    }
    for (int id : kZuordnungsIds) m_gruppen.AddEnable(id);
    m_gruppen.AddShowInvers(kIdGeschuetzt);

    if (m_logik.Modus() == CKlimaDlgLogik::kKlimaorte) {
        // Only the weather and ground rows appear; the sunshine row stays hidden, so its
        // assignment is never offered to the user.
        for (int id : {1906, 1020, 1907, 1053, kIdGruppeZuordnung}) ui::showChild(this, id, true);
        setWindowTitle(DlgText(kTitelKlima));
    } else if (m_logik.Modus() == CKlimaDlgLogik::kBodentemperaturen) {
        PasseModus2An();
        setWindowTitle(DlgText(kTitelBoden));
    }
    ZeigeAnfang();
    SetzeDlgTexte(*this, {{1871, 4689}, {1873, 4690}, {kIdGruppeMonate, 4694, true},
                          {kIdTextNormAussenTemp, 4696}, {kIdGeschuetzt, 4695},
                          {kIdNurLesen, 4693}, {kIdGruppeZuordnung, 4448, true},
                          {1906, 4698}, {1907, 4699}, {1908, 4700}, {kIdNeuerOrt, 4691},
                          {ui::kIdOk, 5177}, {ui::kIdCancel, 5176}, {kIdHilfe, 5178}});
    // kMonatsTexte runs in the same order as kMonatsIds, so label m sits beside the edit of month
    // m, January first.
    for (int m = 0; m < CKlimaDlgLogik::kMonate; ++m)
        ui::setChildText(this, kErsterMonatsText + m, DlgText(kMonatsTexte[m]).toStdU16String());
    Verbinde();
    return true;
}

// Without the design temperature and the assignments the buttons move up under the months.
void CKlimaDlg::PasseModus2An() {
    ui::showChild(this, kIdTextNormAussenTemp, false);
    ui::showChild(this, kIdNormAussenTemp, false);
    const QWidget* unten = ui::child(this, kIdGeschuetzt);
    const QWidget* ok = ui::child(this, ui::kIdOk);
    // The gap keeps half a button's height between the protection note and the buttons; with OK at
    // y 400 and 28 high and the note ending at 300, abstand is 400 - (300 + 14) = 86, so the
    // buttons move up 86 and the window shrinks by 86. A gap of zero or less leaves the layout
    // unchanged.
    const int abstand = ok->y() - (unten->geometry().bottom() + ok->height() / 2);
    if (abstand <= 0) return;
    for (int id : {ui::kIdOk, ui::kIdCancel, kIdHilfe}) {
        QWidget* knopf = ui::child(this, id);
        knopf->move(knopf->x(), knopf->y() - abstand);
    }
    setFixedSize(width(), height() - abstand);
}

void CKlimaDlg::Verbinde() {
    VerbindeOrtsboxen();
    for (int z = 0; z < CKlimaDlgLogik::kZuordnungen; ++z) {
        // activated fires only on a user choice, and the chosen row index is stored as the logic's
        // list position for assignment z.
        QObject::connect(Box(kZuordnungsIds[z]), &QComboBox::activated, this, [this, z](int i) {
            m_logik.m_zuordnung[static_cast<size_t>(z)] = i;
            m_logik.SetGeaendert();
        });
    }
    std::vector<int> felder(std::begin(kMonatsIds), std::end(kMonatsIds));
    felder.push_back(kIdNormAussenTemp);
    for (int id : felder) {
        auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id));
        // textEdited fires only on typing, not on setText, so filling the edits in ZeigeWerte does
        // not mark the location changed.
        QObject::connect(feld, &QLineEdit::textEdited, this, [this] { m_logik.SetGeaendert(); });
    }
}

void CKlimaDlg::ZeigeListen() {
    // The assignment boxes are filled only in mode 1, in Zuordnung order, which matches the order
    // of kZuordnungsIds.
    ortsboxen::FuelleNamen(*Box(kIdOrt), m_logik.Orte(), true);
    if (m_logik.Modus() != CKlimaDlgLogik::kKlimaorte) return;
    for (int z = 0; z < CKlimaDlgLogik::kZuordnungen; ++z) {
        ortsboxen::FuelleNamen(*Box(kZuordnungsIds[z]),
                               m_logik.ZuordnungsListe(static_cast<CKlimaDlgLogik::Zuordnung>(z)),
                               false);
    }
}

void CKlimaDlg::ZeigeWerte() {
    ui::DataExchange dx(*this, false);
    for (int m = 0; m < CKlimaDlgLogik::kMonate; ++m)
        dx.zahl(kMonatsIds[m], m_logik.m_monate[static_cast<size_t>(m)], feldregel::kMonatsTemperatur);
    dx.zahl(kIdNormAussenTemp, m_logik.m_normAussenTemp, feldregel::kKlimaNormAussenTemp);
    ortsboxen::ZeigeAuswahl(*Box(kIdLand), *Box(kIdPlz), m_logik.Auswahl());
    ortsboxen::WaehleText(*Box(kIdOrt), m_logik.m_name);
    if (m_logik.Modus() != CKlimaDlgLogik::kKlimaorte) return;
    for (int z = 0; z < CKlimaDlgLogik::kZuordnungen; ++z) {
        QComboBox* box = Box(kZuordnungsIds[z]);
        // The blocker keeps the box silent while its index is set; an index of -1 shows no choice.
        const QSignalBlocker still(box);
        box->setCurrentIndex(m_logik.m_zuordnung[static_cast<size_t>(z)]);
    }
}

// The design temperature is read only in mode 1, where its edit is visible. If a field raises, the
// months read before it stay in the logic and false keeps the dialog open.
bool CKlimaDlg::LeseWerte() {
    ui::DataExchange dx(*this, true);
    try {
        for (int m = 0; m < CKlimaDlgLogik::kMonate; ++m)
            LeseGetippteZahl(dx, *this, kMonatsIds[m], m_logik.m_monate[static_cast<size_t>(m)],
                             feldregel::kMonatsTemperatur);
        if (m_logik.Modus() == CKlimaDlgLogik::kKlimaorte)
            LeseGetippteZahl(dx, *this, kIdNormAussenTemp, m_logik.m_normAussenTemp,
                             feldregel::kKlimaNormAussenTemp);
    } catch (const platform::UserException&) {
        return false;
    }
    return true;
}

void CKlimaDlg::Freigeben() {
    // Hiding the values shows the protection note in their place, and read-only fields are
    // disabled along with them; the colouring runs last so that it follows the new state.
    const CKlimaDlgLogik::SFreigabe f = m_logik.Freigabe();
    m_gruppen.Show(f.werteSichtbar);
    m_gruppen.SetReadOnly(f.nurLesen);
    m_gruppen.Enable(!f.nurLesen);
    ShowDlgItem(this, kIdNurLesen, f.nurLesenHinweis);
    EnableDlgItem(this, ui::kIdOk, f.okAktiv);
    FaerbeNurLesendeFelder(*this);
}

void CKlimaDlg::onOK() {
    if (!LeseWerte()) return;
    // The dialog closes only when Speichern reports success; otherwise it stays open with the
    // values as typed.
    if (m_logik.Speichern(true)) endDialog(ui::kIdOk);
}
