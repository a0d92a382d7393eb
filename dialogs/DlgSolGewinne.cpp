/*
 * Builds the layout of the solar-gains dialog and runs it for one plant named by `m_anlage`.
 * onInitDialog reads the feed temperatures, losses and collector from the solar library, fills
 * both drop lists, creates three grid controls over the placeholder statics and fills them. Each
 * grid is edited on its own: Change calls StarteEdit, Save calls SpeichereGridSofort and through
 * it SpeichereGrid, and Cancel calls BeendeEdit. Freigabe sets the buttons after each of these
 * from `m_editierbar`. `m_gezeigt` records the texts each grid showed when last filled, so a save
 * can tell typed months from untouched ones. onOK refuses while any grid is in editing, then puts
 * all its writes into one CSpeicherVorgang.
 */
#include "dialogs/DlgSolGewinne.h"

#include <vector>
#include <QComboBox>
#include <QLineEdit>

#include "app/shell/KelvoApp.h"
#include "controls/grid/GridCtrl.h"
#include "controls/small/FloatEdit.h"
#include "core/db/Global.h"
#include "core/db/Lists.h"
#include "core/db/TextIds.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegelnDialoge.h"
#include "core/value/SpeicherVorgang.h"
#include "core/value/VRMStringArray.h"
#include "core/value/VRMdatenProvider.h"
#include "dialogs/BiboSchreibschutz.h"
#include "dialogs/DlgKollDaten.h"
#include "dialogs/DlgSolGewinneLogik.h"
#include "dialogs/DlgTexte.h"
#include "evaluation/AuswertManager.h"
#include "evaluation/binding/Solar.h"
#include "model/app/OptionIds.h"
#include "model/data/NeuesObjekt.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;

constexpr unsigned kTitel = 4844;            // "Solar inputs"
constexpr unsigned kTabelleBeenden = 3529;   // "Please end the editing of the table(s) first."
constexpr unsigned kTempZuNiedrig = 5424;    // "Solar feed temperatures lower than %.0f °C ..."
constexpr unsigned kKeineTabelle = 3179;     // "Could not create table!"
constexpr unsigned kNichtVorhanden = 3456;   // "n/a"
constexpr unsigned kEnergieKopf = 3472;      // "Solar input\n[kWh / m²]"
constexpr unsigned kTempKopf = 3471;         // "Temp.\n[°C]"
constexpr unsigned kFormatGanz = 3353;       // "%.0f"
constexpr unsigned kFormatEinsDez = 3354;    // "%.1f"
// Style of the notes shown for an open table and a raised temperature: an OK button and the
// information icon.
constexpr uint32_t kHinweis = platform::mb::OK | platform::mb::ICONINFORMATION;
// One header row plus twelve month rows; grid row m + 1 holds month index m.
constexpr int kZeilen = 13;

// Returns null when the child is missing or is not a QComboBox, so every caller checks the
// pointer.
QComboBox* Box(QWidget* dlg, int id) { return qobject_cast<QComboBox*>(ui::child(dlg, id)); }

// The format text is applied to the value widened to double, e.g. kFormatEinsDez with 12.34 gives
// "12.3".
std::u16string Formatiert(unsigned formatId, float wert) {
    CVRMString text;
    text.Format(formatId, static_cast<double>(wert));
    return text;
}

}  // namespace

void RegistriereDlgSolGewinneVorlage() {
    using D = CDlgSolGewinne;
    // Each construction calls this, but only the first call adds the template.
    if (ui::findDialogTemplate(D::kIDD)) return;
    std::vector<ui::ControlSpec> c;
    // Frames and captions of the three columns, indexed by kind - 1, like the id arrays of the
    // class.
    const int gruppen[3] = {1972, 1974, 1975};
    const int labels[3] = {1973, 1976, 1977};
    // Each column as wide as its frame's longest caption ("Solare Einspeisung in Wärmepumpe /
    // Erdreich" in German); the edits stand at each column's right edge.
    constexpr int kSpalte = 151, kBreite = 147, kRand = 7;
    // The right edge is 7 + 2 * 151 + 147 = 456, and the dialog is 456 + 7 = 463 wide.
    constexpr int kRechts = kRand + 2 * kSpalte + kBreite;  // the right edge of the frames
    // The left edge of column k: 7, 158 and 309.
    const auto x = [](int k) { return kRand + k * kSpalte; };
    for (int k = 0; k < 3; ++k) {
        c.push_back({gruppen[k], K::Group, {x(k), 3, x(k) + kBreite, 252}});
        c.push_back({D::kIdGrid[k], K::Static, {x(k) + 5, 14, x(k) + kBreite - 5, 178}});
        // Change and Save share one rectangle, as do Cancel and the hidden button; Freigabe never
        // shows both of a pair at once.
        c.push_back({D::kIdAendern[k], K::Button, {x(k) + 5, 181, x(k) + 63, 195}});
        c.push_back({D::kIdSpeichern[k], K::Button, {x(k) + 5, 181, x(k) + 63, 195}});
        c.push_back({D::kIdAbbrechen[k], K::Button, {x(k) + 67, 181, x(k) + 127, 195}});
        c.push_back({D::kIdVersteckt[k], K::Button, {x(k) + 67, 181, x(k) + 127, 195}});
        c.push_back({labels[k], K::Static, {x(k) + 5, 199, x(k) + 95, 229}});
    }
    // Left edge of a column's number field: each field is 30 wide and ends 5 inside its frame
    // (column 0: 119 to 149, frame edge 154).
    const auto edit = [x](int k) { return x(k) + kBreite - 35; };
    const std::vector<ui::ControlSpec> rest = {
        ZahlFeld(D::kIdWawaTemp, {edit(0), 201, edit(0) + 30, 213}, feldregel::kSolarEinspeiseTemp,
                 ui::cs::EditReadOnly),
        ZahlFeld(D::kIdWawaVerlust, {edit(0), 216, edit(0) + 30, 228}, feldregel::kSolarTauschVerlust),
        ZahlFeld(D::kIdHeizTemp, {edit(1), 201, edit(1) + 30, 213}, feldregel::kSolarEinspeiseTemp,
                 ui::cs::EditReadOnly),
        ZahlFeld(D::kIdHeizVerlust, {edit(1), 216, edit(1) + 30, 228}, feldregel::kSolarTauschVerlust),
        {1978, K::Static, {x(2) + 5, 236, edit(2) - 2, 246}},
        ZahlFeld(D::kIdErdVerlust, {edit(2), 234, edit(2) + 30, 246}, feldregel::kSolarTauschVerlust),
        {1980, K::Group, {kRand, 256, kRechts, 298}},
        {2166, K::Static, {14, 268, 74, 278}},
        {D::kIdKollektor, K::DropList, {76, 266, 236, 278}},
        {D::kIdKollektorDlg, K::Button, {240, 265, 300, 279}},
        {1981, K::Static, {14, 283, 74, 293}},
        {D::kIdTyp, K::DropList, {76, 281, 236, 293}},
        {1982, K::Static, {kRechts - 107, 268, kRechts - 37, 278}},
        // The collector's own values: shown, never typed.
        ZahlFeld(D::kIdAusrichtung, {kRechts - 35, 266, kRechts - 7, 278}, feldregel::kKollektorAusrichtung,
                 ui::cs::EditReadOnly),
        {1983, K::Static, {kRechts - 107, 283, kRechts - 37, 293}},
        ZahlFeld(D::kIdNeigung, {kRechts - 35, 281, kRechts - 7, 293}, feldregel::kKollektorNeigung,
                 ui::cs::EditReadOnly),
        {ui::kIdOk, K::DefButton, {kRechts - 156, 303, kRechts - 106, 317}},
        {ui::kIdCancel, K::Button, {kRechts - 103, 303, kRechts - 53, 317}},
        {D::kIdHilfe, K::Button, {kRechts - 50, 303, kRechts, 317}},
    };
    // The fixed controls follow the per-column ones in the list.
    c.insert(c.end(), rest.begin(), rest.end());
    ui::registerDialogTemplate({D::kIDD, {kRechts + kRand, 321}, 0, u"Solare Gewinne", std::move(c)});
}

CDlgSolGewinne::CDlgSolGewinne(const CVRMString& anlage, IKelvoDocServices* dokument, QWidget* parent)
    : CHilfeDlg(kIDD, u"datenkoll", parent), m_anlage(anlage), m_dokument(dokument) {
    RegistriereDlgSolGewinneVorlage();
}

CDlgSolGewinne::~CDlgSolGewinne() = default;

bool CDlgSolGewinne::onInitDialog() {
    // The button for the collector's data is shown only when the diagnose switch is set.
    ui::showChild(this, kIdKollektorDlg, GetKelvoAppObjekt().GetDiagnoseSchalter() != 0);
    int32_t unbenutzt = 0;
    GetKelvoApp().GetOptionsManager().GetLongWert(OPT_COLOR_STD_WWPD, unbenutzt);
    // Background colour that ErzeugeGrid gives to each grid and to all its cells.
    GetKelvoApp().GetOptionsManager().GetLongWert(OPT_COLOR_BKGND_WPD, m_hintergrund);
    // The feed temperatures shown are derived from the stored targets by solargewinne::Vorlauf;
    // the losses are taken as stored.
    m_wawaTemp = solargewinne::Vorlauf(ISolar::get(m_anlage, ID_SolSollTemp).GetFloatVal());
    m_wawaVerlust = ISolar::get(m_anlage, ID_SolTauschVerlust).GetUIntVal();
    m_heizTemp = solargewinne::Vorlauf(ISolar::get(m_anlage, ID_SolSollTempH).GetFloatVal());
    m_heizVerlust = ISolar::get(m_anlage, ID_SolTauschVerlustH).GetUIntVal();
    m_erdVerlust = ISolar::get(m_anlage, ID_SolTauschVerlustE).GetUIntVal();
    // Kept so that onOK stores the gains again only for a feed whose temperature moved.
    m_tempGeoeffnet = {m_wawaTemp, m_heizTemp};
    if (QComboBox* typ = Box(this, kIdTyp)) {
        typ->clear();
        // Four collector types; `m_typ` is exchanged as an index into this list.
        for (int i = 0; i < 4; ++i)
            typ->addItem(QString::fromStdU16String(CVRMString(getSolarkollektorIDS(i), nullptr)));
    }
    if (QComboBox* namen = Box(this, kIdKollektor)) {
        CVRMStringArray liste;
        CVRMdatenProvider::get().getListe(liste, LISTE_SOLARKOLLEKTOREN, true, nullptr, false);
        for (const CVRMString& n : liste) namen->addItem(QString::fromStdU16String(n));
        m_kollektor = ISolar::get(m_anlage, ID_SolKollBez).GetStringVal();
        // findText gives -1 for a stored name the list lacks, which leaves the box without a
        // selection; doDataExchange then keeps the name.
        namen->setCurrentIndex(namen->findText(QString::fromStdU16String(m_kollektor), Qt::MatchExactly));
        // Qt emits activated only on a choice by the user, not when the index is set above.
        QObject::connect(namen, &QComboBox::activated, this,
                         [this](int) { ui::guarded(ui::Msg::Command, [this] { OnKollektorGewaehlt(); }); });
    }
    // Takes the type, orientation and tilt from the stored collector before the first
    // updateData(false) shows them.
    LadeKollektor();
    // ErzeugeGrid throws when a placeholder is missing or a grid cannot be created, so a grid is
    // filled only after it exists.
    for (int art = 1; art <= 3; ++art) {
        ErzeugeGrid(art);
        FuelleGrid(art);
    }
    for (int id : {kIdWawaVerlust, kIdHeizVerlust, kIdErdVerlust}) {
        auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id));
        if (!feld) continue;
        // Any typed change to a loss marks the dialog as modified, so onOK writes it.
        QObject::connect(feld, &QLineEdit::textEdited, this, [this] { m_modified = 1; });
        // Maps each loss field to its kind: hot water 1, heating 2, ground 3.
        const int art = id == kIdWawaVerlust ? 1 : id == kIdHeizVerlust ? 2 : 3;
        // Leaving a loss field recomputes the matching feed temperature in VerlustVerlassen.
        QObject::connect(feld, &QLineEdit::editingFinished, this,
                         [this, art] { ui::guarded(ui::Msg::KillFocus, [&] { VerlustVerlassen(art); }); });
    }
    // Shows the values read above in the controls.
    updateData(false);
    Freigabe();
    setWindowTitle(DlgText(kTitel));
    SetzeDlgTexte(*this, {{1972, 4845, true}, {kIdAendern[0], 4848}, {kIdSpeichern[0], 4847},
                          {kIdAbbrechen[0], 4868}, {kIdVersteckt[0], 4846}, {1973, 4849},
                          {1974, 4850, true}, {kIdAendern[1], 4853}, {kIdSpeichern[1], 4852},
                          {kIdAbbrechen[1], 4869}, {kIdVersteckt[1], 4851}, {1976, 4854},
                          {1975, 4855, true}, {kIdAendern[2], 4858}, {kIdSpeichern[2], 4857},
                          {kIdAbbrechen[2], 4870}, {kIdVersteckt[2], 4856}, {1977, 4860},
                          {1978, 4859}, {1980, 4861, true}, {2166, 4863}, {kIdKollektorDlg, 4862},
                          {1981, 4865}, {1982, 4866}, {1983, 4867}, {ui::kIdOk, 5177},
                          {ui::kIdCancel, 5176}, {kIdHilfe, 5178}});
    FaerbeNurLesendeFelder(*this);
    return true;
}

void CDlgSolGewinne::doDataExchange(ui::DataExchange& dx) {
    // A name the list does not hold stays as it is; an empty box does not empty it.
    const QComboBox* box = Box(this, kIdKollektor);
    // Without a box the name is still exchanged; with a box, index -1 skips it.
    if (!box || box->currentIndex() >= 0) {
        std::u16string name = m_kollektor;
        dx.listText(kIdKollektor, name);
        m_kollektor = CVRMString(name);
    }
    dx.listIndex(kIdTyp, m_typ);
    // The collector's orientation and tilt go through their field rules like the typed values,
    // though their fields are read-only.
    dx.zahl(kIdAusrichtung, m_ausrichtung, feldregel::kKollektorAusrichtung);
    dx.zahl(kIdNeigung, m_neigung, feldregel::kKollektorNeigung);
    dx.zahl(kIdWawaTemp, m_wawaTemp, feldregel::kSolarEinspeiseTemp);
    dx.zahl(kIdWawaVerlust, m_wawaVerlust, feldregel::kSolarTauschVerlust);
    dx.zahl(kIdHeizTemp, m_heizTemp, feldregel::kSolarEinspeiseTemp);
    dx.zahl(kIdHeizVerlust, m_heizVerlust, feldregel::kSolarTauschVerlust);
    dx.zahl(kIdErdVerlust, m_erdVerlust, feldregel::kSolarTauschVerlust);
}

// A field refused by its rule ends the read with a UserException, which turns into false here;
// StarteEdit's and SpeichereGrid's callers go on without checking it.
bool CDlgSolGewinne::LeseWerte() {
    try {
        return updateData(true);
    } catch (const platform::UserException&) {
        return false;
    }
}

// ---- grids -----------------------------------------------------------------------------

void CDlgSolGewinne::ErzeugeGrid(int art) {
    // Kinds 1 to 3 map to indices 0 to 2 of all per-kind arrays.
    const size_t i = static_cast<size_t>(art - 1);
    QWidget* platz = ui::child(this, kIdGrid[i]);
    if (!platz) ThrowFehler(kKeineTabelle, u"CDlgSolGewinne::OnInitDialog");
    const QRect r = platz->geometry();
    // Only the ground grid has a temperature column, between month and energy.
    const int spalten = art == 3 ? 3 : 2;
    auto* g = new CGridCtrl(kZeilen, spalten, 1, 1);
    // QRect::right() is left + width - 1, hence the + 1 for the far edges; the grids get control
    // ids 2001 to 2003.
    if (!g->Create({r.left(), r.top(), r.right() + 1, r.bottom() + 1}, this, 2001 + art - 1)) {
        // Not yet kept in `m_grids`, so it is deleted here before the throw.
        delete g;
        ThrowFehler(kKeineTabelle, u"CDlgSolGewinne::OnInitDialog");
    }
    // The grid takes the place of the hidden placeholder.
    platz->hide();
    m_grids[i] = g;
    // Drawing stays off during setup and is turned on again, with a redraw, at the end.
    g->SetRedraw(false);
    g->SetGridLines(grid::kLinesBoth);
    g->EnableSelection(false);
    g->SetEditable(false);
    g->SetBkColor(static_cast<grid::Colour>(m_hintergrund));
    g->SetAllItemsBkColour(static_cast<grid::Colour>(m_hintergrund));
    const int breite = r.width();
    // Column shares are 20/80 or 20/25/55 per cent of the placeholder width; e.g. width 137 gives
    // 27 and 109, with integer division dropping the remainder.
    g->SetColumnWidth(0, breite * 20 / 100);
    if (art == 3) {
        g->SetColumnWidth(1, breite * 25 / 100);
        g->SetColumnWidth(2, breite * 55 / 100);
    } else {
        g->SetColumnWidth(1, breite * 80 / 100);
    }
    g->SetRowHeight(0, 30);
    grid::Font fett = g->GetFont();
    fett.weight = 700;
    const unsigned mitte = grid::kFormatCentre | ui::dt::VCenter;
    for (int c = 0; c < spalten; ++c) {
        g->SetItemFont(0, c, fett);
        g->SetItemFormat(0, c, mitte | ui::dt::WordBreak);
    }
    // The energy header always goes into the last column.
    g->SetItemText(0, spalten - 1, DlgText(kEnergieKopf).toStdU16String());
    if (art == 3) g->SetItemText(0, 1, DlgText(kTempKopf).toStdU16String());
    for (int m = 0; m < 12; ++m) {
        g->SetItemFont(m + 1, 0, fett);
        g->SetItemFormat(m + 1, 0, mitte | ui::dt::SingleLine);
        g->SetItemText(m + 1, 0, CVRMString(getMonatAbkIDS(m), nullptr));
        for (int c = 1; c < spalten; ++c)
            g->SetItemFormat(m + 1, c, grid::kFormatRight | ui::dt::VCenter | ui::dt::SingleLine);
    }
    g->SetRedraw(true, true);
}

void CDlgSolGewinne::FuelleGrid(int art) {
    // Throws when the solar library is not loaded or no plant is named, before any grid text
    // changes.
    if (!ISolar::IstGeladen()) ThrowFehler(textid::kNichtInitialisiert, u"CDlgSolGewinne::FillGridDaten");
    if (m_anlage.empty()) ThrowFehler(textid::kDatenFehlen, u"CDlgSolGewinne::FillGridDaten");
    CGridCtrl* g = Grid(art);
    if (!g) return;
    CSolareGewinne gewinne(1);
    ISolar::GetSolareGewinne(m_anlage, static_cast<unsigned short>(art), gewinne);
    const std::u16string fehlt = DlgText(kNichtVorhanden).toStdU16String();
    const int energieSpalte = art == 3 ? 2 : 1;
    // The texts set here are recorded, so SpeichereGrid can tell which months were typed into.
    solargewinne::GridTexte& gezeigt = m_gezeigt[static_cast<size_t>(art - 1)];
    for (unsigned short m = 0; m < 12; ++m) {
        solargewinne::SMonatsTexte& text = gezeigt[m];
        if (art == 3) {
            // A month with no entry shows the "n/a" text rather than a number.
            text.temperatur = gewinne.IstTempEingetragen(m)
                                  ? Formatiert(kFormatGanz, gewinne.GetGewinnTemp(m))
                                  : fehlt;
            g->SetItemText(m + 1, 1, text.temperatur);
        }
        text.energie = gewinne.IstGewinnEingetragen(m)
                           ? Formatiert(kFormatEinsDez, gewinne.GetGewinnWert(m))
                           : fehlt;
        g->SetItemText(m + 1, energieSpalte, text.energie);
    }
    g->update();
}

bool CDlgSolGewinne::Geschuetzt() const {
    // A plant with a library name is locked unless the configuration switch is set.
    return IGlobal::IstBiboName(m_anlage) && !GetKelvoApp().GetConfSchalter();
}

void CDlgSolGewinne::StarteEdit(int art) {
    // When ChangeBiboKomponente refuses, the grid stays read-only and the buttons are left as they
    // are.
    if (!ChangeBiboKomponente(9, m_anlage, m_dokument)) return;
    CGridCtrl* g = Grid(art);
    m_editierbar[static_cast<size_t>(art - 1)] = true;
    g->SetEditable(true);
    g->setFocus();
    // Focus starts at the first month in the first value column.
    g->SetFocusCell(1, 1);
    Freigabe();
}

void CDlgSolGewinne::BeendeEdit(int art) {
    m_editierbar[static_cast<size_t>(art - 1)] = false;
    Grid(art)->SetEditable(false);
    // Refilling from the library drops whatever was typed.
    FuelleGrid(art);
    Freigabe();
}

bool CDlgSolGewinne::SpeichereGrid(int art) {
    if (!ChangeBiboKomponente(9, m_anlage, m_dokument) || MeldeVerworfeneBiboSchreibung(m_anlage, kTitel))
        return false;
    // Calculations are reset before the stored gains change.
    ResetAlleBerechnungen();
    // Reads the fields first so that the feed temperatures used below are current.
    LeseWerte();
    CGridCtrl* g = Grid(art);
    std::array<solargewinne::SMonatsTexte, 12> texte;
    const int energieSpalte = art == 3 ? 2 : 1;
    for (int m = 0; m < 12; ++m) {
        if (art == 3) texte[static_cast<size_t>(m)].temperatur = g->GetItemText(m + 1, 1);
        texte[static_cast<size_t>(m)].energie = g->GetItemText(m + 1, energieSpalte);
    }
    // Kind 1 takes the hot-water feed temperature, the other kinds the heating one.
    const float temp = static_cast<float>(art == 1 ? m_wawaTemp : m_heizTemp);
    CSolareGewinne gespeichert(1);
    ISolar::GetSolareGewinne(m_anlage, static_cast<unsigned short>(art), gespeichert);
    const solargewinne::GridTexte& gezeigt = m_gezeigt[static_cast<size_t>(art - 1)];
    // LeseGewinne compares the typed texts with `gezeigt` against the stored gains and either
    // refuses one cell or returns the gains to store.
    const solargewinne::SGelesen gelesen =
        solargewinne::LeseGewinne(art, temp, gespeichert, gezeigt, texte);
    if (const auto& zelle = gelesen.abgelehnt) {
        // Refused at the cell, as a field refuses its text: one box names the column's range,
        // the cell shows what it held, and the grid stays in editing.
        ui::showNumberRefusal(solargewinne::RegelDerSpalte(art, zelle->spalte));
        // `zeile` is the grid row, so the month index is zeile - 1.
        const solargewinne::SMonatsTexte& vorher = gezeigt[static_cast<size_t>(zelle->zeile - 1)];
        g->SetItemText(zelle->zeile, zelle->spalte,
                       zelle->spalte == energieSpalte ? vorher.energie : vorher.temperatur);
        g->setFocus();
        g->SetFocusCell(zelle->zeile, zelle->spalte);
        g->RedrawCell(zelle->zeile, zelle->spalte);
        return false;
    }
    // Editing ends before the note and the write, so the grid is read-only from here on.
    m_editierbar[static_cast<size_t>(art - 1)] = false;
    g->SetEditable(false);
    if (gelesen.tempAngehoben) {
        CVRMString text;
        // The note names the minimum, solargewinne::kMindestTemp, to which lower feed temperatures
        // were raised.
        text.Format(kTempZuNiedrig, static_cast<double>(solargewinne::kMindestTemp));
        KVSMessageBoxCaptionID(text, textid::kProduktCaption, kHinweis);
    }
    // The library takes the gains into its memory before they are written; a write taken
    // back gives it the plant as the file holds it.
    CSpeicherVorgang::BeiRuecknahme([anlage = m_anlage] { ISolar::InitSolarAnlage(anlage); });
    // The undo is registered before SetSolareGewinne changes the library's memory.
    ISolar::SetSolareGewinne(m_anlage, static_cast<unsigned short>(art), gelesen.gewinne);
    // Only the ground grid's flag is read by onOK, which sends that grid again.
    m_gespeichert[static_cast<size_t>(art - 1)] = true;
    // Also the accepted entries are shown as the library holds them now.
    FuelleGrid(art);
    Freigabe();
    return true;
}

void CDlgSolGewinne::SpeichereGridSofort(int art) {
    CGridCtrl* g = Grid(art);
    // Typed texts are taken row by row, value columns only, before SpeichereGrid refills the grid.
    std::vector<CVRMString> getippt;
    for (int m = 1; m <= 12; ++m)
        for (int s = 1; s < g->GetColumnCount(); ++s) getippt.push_back(g->GetItemText(m, s));
    const bool warGespeichert = m_gespeichert[static_cast<size_t>(art - 1)];
    // Ends here when the save is refused or the write succeeds; what follows runs only after a
    // failed write.
    if (!SpeichereGrid(art) || CSpeicherVorgang::SchreibeAktion()) return;
    // Nothing reached the file, so the saved flag goes back to its earlier state.
    m_gespeichert[static_cast<size_t>(art - 1)] = warGespeichert;
    // What was typed is compared with the plant as the file holds it again.
    FuelleGrid(art);
    // Editing is reopened and the typed texts are put back in the order they were taken.
    StarteEdit(art);
    auto text = getippt.begin();
    for (int m = 1; m <= 12; ++m)
        for (int s = 1; s < g->GetColumnCount(); ++s) g->SetItemText(m, s, *text++);
    g->update();
}

void CDlgSolGewinne::Freigabe() {
    const bool geschuetzt = Geschuetzt();
    for (size_t i = 0; i < 3; ++i) {
        // Change shows outside editing and is disabled on a protected plant; Save and Cancel show
        // only in editing.
        ui::showChild(this, kIdAendern[i], !m_editierbar[i]);
        ui::enableChild(this, kIdAendern[i], !geschuetzt);
        ui::showChild(this, kIdSpeichern[i], m_editierbar[i]);
        ui::showChild(this, kIdAbbrechen[i], m_editierbar[i]);
        // The fourth button of each column is never shown.
        ui::showChild(this, kIdVersteckt[i], false);
    }
}

// ---- losses, collector -----------------------------------------------------------------

void CDlgSolGewinne::VerlustVerlassen(int art) {
    // The old losses are kept because VorlaufNachVerlust moves the temperature by the difference
    // between old and new loss.
    const unsigned wawaVorher = m_wawaVerlust, heizVorher = m_heizVerlust;
    if (!LeseWerte()) return;
    if (art == 1) m_wawaTemp = solargewinne::VorlaufNachVerlust(m_wawaTemp, wawaVorher, m_wawaVerlust);
    // The ground loss has no feed temperature field to adjust.
    if (art == 2) m_heizTemp = solargewinne::VorlaufNachVerlust(m_heizTemp, heizVorher, m_heizVerlust);
    updateData(false);
}

void CDlgSolGewinne::LadeKollektor() {
    // Without a collector name, type, orientation and tilt keep their values.
    if (m_kollektor.empty()) return;
    ISolar::InitKollektor(m_kollektor);
    m_ausrichtung = ISolar::get(m_kollektor, ID_DatenKAusrichtung).GetIntVal();
    m_neigung = ISolar::get(m_kollektor, ID_DatenKNeigung).GetUIntVal();
    m_typ = ISolar::get(m_kollektor, ID_KollektorTyp).GetIntVal();
}

void CDlgSolGewinne::OnKollektorGewaehlt() {
    // Read with the old values first, so fields edited before the choice survive
    // updateData(false).
    m_modified = 1;
    LeseWerte();
    LadeKollektor();
    updateData(false);
}

void CDlgSolGewinne::OnKollektorDlg() {
    CDlgKollDaten dlg(m_anlage, m_kollektor, m_dokument, this);
    dlg.doModal();
    // The name is taken back whatever the collector dialog returned, and the dialog counts as
    // modified either way.
    m_kollektor = dlg.m_kollektor;
    LadeKollektor();
    m_modified = 1;
    updateData(false);
}

// ---- commands --------------------------------------------------------------------------

bool CDlgSolGewinne::onCommand(int id, int notifyCode, ui::Window* from) {
    // Each column's Change, Save and Cancel ids are checked by kind index before the other
    // commands.
    for (int k = 0; k < 3; ++k) {
        if (id == kIdAendern[k]) {
            LeseWerte();
            StarteEdit(k + 1);
            return true;
        }
        if (id == kIdSpeichern[k]) {
            try {
                // A UserException raised while saving is reported where it was raised; the dialog
                // stays open.
                SpeichereGridSofort(k + 1);
            } catch (const platform::UserException&) {
                // Reported where it was raised; the dialog stays open.
            }
            return true;
        }
        if (id == kIdAbbrechen[k]) {
            BeendeEdit(k + 1);
            return true;
        }
    }
    switch (id) {
        case kIdKollektorDlg:
            OnKollektorDlg();
            return true;
        default:
            return CHilfeDlg::onCommand(id, notifyCode, from);
    }
}

void CDlgSolGewinne::onOK() {
    // Nothing is checked or written when ChangeBiboKomponente refuses; the dialog stays open.
    if (!ChangeBiboKomponente(9, m_anlage, m_dokument)) return;
    // The dialog cannot close while any grid is in editing.
    for (bool e : m_editierbar) {
        if (e) {
            KVSMessageBoxID(kTabelleBeenden, textid::kProduktCaption, kHinweis);
            return;
        }
    }
    if (!LeseWerte()) return;
    // When MeldeVerworfeneBiboSchreibung reports that the write would be dropped, the dialog stays
    // open.
    if (m_modified && MeldeVerworfeneBiboSchreibung(m_anlage, kTitel)) return;
    if (m_modified) {
        ResetAlleBerechnungen();
        try {
            // All writes below belong to one operation, finished by Abschliessen only after
            // SaveDaten.
            CSpeicherVorgang vorgang;
            // The library takes the gains into its memory before they are written; a write
            // taken back gives it the plant as the file holds it.
            CSpeicherVorgang::BeiRuecknahme(
                [anlage = m_anlage] { ISolar::InitSolarAnlage(anlage); });
            // Sends the ground grid again from its current texts; since the grid was refilled
            // after its save, the comparison finds no typed months.
            if (m_gespeichert[2]) SpeichereGrid(3);
            // A loss changed moves the feed temperature shown: the gains into hot water and
            // heating are delivered at it from now on. (A month typed into took it when its
            // grid was saved; the others keep theirs while the temperature stays.)
            for (int art = 1; art <= 2; ++art) {
                const size_t i = static_cast<size_t>(art - 1);
                const auto temp = art == 1 ? m_wawaTemp : m_heizTemp;
                // Only a feed whose temperature differs from the one at opening is stored again.
                if (temp == m_tempGeoeffnet[i]) continue;
                const auto a = static_cast<unsigned short>(art);
                CSolareGewinne gespeichert(1);
                ISolar::GetSolareGewinne(m_anlage, a, gespeichert);
                ISolar::SetSolareGewinne(
                    m_anlage, a, solargewinne::MitTemperatur(gespeichert, static_cast<float>(temp)));
            }
            // Losses and collector name are set in memory and written together by SaveDaten.
            ISolar::set(m_anlage, ID_SolTauschVerlust, CVRMVariant(m_wawaVerlust), 0);
            ISolar::set(m_anlage, ID_SolTauschVerlustH, CVRMVariant(m_heizVerlust), 0);
            ISolar::set(m_anlage, ID_SolTauschVerlustE, CVRMVariant(m_erdVerlust), 0);
            ISolar::set(m_anlage, ID_SolKollBez, CVRMVariant(m_kollektor), 0);
            ISolar::SaveDaten(m_anlage);
            vorgang.Abschliessen();
            if (!CSpeicherVorgang::SchreibeAktion()) return;  // the dialog stays, as below
        } catch (const platform::UserException&) {
            // Reported where it was raised; the dialog stays with what was entered.
            return;
        }
    }
    // Without changes the dialog closes without writing.
    endDialog(ui::kIdOk);
}

void CDlgSolGewinne::onCancel() {
    // Cancel is refused in the same way while a table is in editing; otherwise the dialog closes
    // without writing.
    for (bool e : m_editierbar) {
        if (e) {
            KVSMessageBoxID(kTabelleBeenden, textid::kProduktCaption, kHinweis);
            return;
        }
    }
    endDialog(ui::kIdCancel);
}
