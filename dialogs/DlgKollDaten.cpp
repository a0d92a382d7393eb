/*
 * Shows and edits the data of one solar collector: a table of monthly yields per temperature row,
 * with its own change, save and discard buttons, and the collector's type, orientation and tilt,
 * which OK stores. onInitDialog builds the grid over a placeholder and fills the lists.
 * LadeKollektor reads the chosen collector through ISolar into the members and the grid, and
 * updateData then shows them. While m_editierbar is set, Freigabe locks the lists and fields, and
 * OK and Cancel refuse to close. m_modified records user changes to type, orientation or tilt,
 * which are offered for saving when another collector is chosen.
 */
#include "dialogs/DlgKollDaten.h"

#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "app/shell/KelvoApp.h"
#include "controls/grid/GridCtrl.h"
#include "core/db/Global.h"
#include "core/db/Lists.h"
#include "core/db/TextIds.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegelnDialoge.h"
#include "core/value/VRMStringArray.h"
#include "core/value/VRMdatenProvider.h"
#include "dialogs/BiboSchreibschutz.h"
#include "dialogs/DlgKollDatenLogik.h"
#include "dialogs/DlgTexte.h"
#include "evaluation/AuswertManager.h"
#include "evaluation/binding/Solar.h"
#include "model/app/KelvoDocServices.h"
#include "model/app/OptionIds.h"
#include "model/data/NeuesObjekt.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "controls/small/FloatEdit.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;

constexpr unsigned kTitel = 4702;            // "Collector data"
constexpr unsigned kTitelKollektor = 3661;   // "Data for solar collector"
constexpr unsigned kTabelleBeenden = 3529;   // "Please end the editing of the table(s) first."
constexpr unsigned kBibo = 5368;             // "This is a %s from the database.\nYou cannot edit its data!"
constexpr unsigned kSolarkollektor = 3597;   // "Solar collector"
constexpr unsigned kDatenFehlen = 3586;      // "Solar collector data missing!"
constexpr unsigned kZelle = 3538;            // "Row %i, col %i"
constexpr unsigned kSpeicherFehler = 3094;   // "Error when saving data"
constexpr unsigned kKollektorDaten = 3521;   // "Solar collector data"
constexpr unsigned kFrageSpeichern = 3569;   // "Do you want to save the changed data?"
constexpr unsigned kNichtHinzugefuegt = 3282, kNichtGewaehlt = 3283, kNichtErzeugt = 3114;
constexpr unsigned kKeineTabelle = 3179;     // "Could not create table!"
constexpr unsigned kTmKopf = 3596;           // "Tm [°C]"
constexpr unsigned kFormatU = 3359, kFormatEinsDez = 3354;
// Flags of the information boxes shown when a change is refused or a table edit is still open.
constexpr uint32_t kHinweis = platform::mb::OK | platform::mb::ICONINFORMATION;

// Null when the control is missing or is no combo box, so every caller checks it.
QComboBox* Box(QWidget* dlg, int id) { return qobject_cast<QComboBox*>(ui::child(dlg, id)); }

}  // namespace

void RegistriereDlgKollDatenVorlage() {
    using D = CDlgKollDaten;
    if (ui::findDialogTemplate(D::kIDD)) return;
    // Change and Save share one rectangle; Freigabe shows only one of them at a time, with Discard
    // beside Save.
    const std::vector<ui::ControlSpec> c = {
        {D::kIdKollektor, K::DropList, {7, 5, 230, 17}},
        {D::kIdNeu, K::Button, {236, 4, 350, 18}},
        {1892, K::Group, {7, 22, 350, 180}},
        {D::kIdPlatz, K::Static, {12, 34, 345, 156}},
        {D::kIdAendern, K::Button, {12, 160, 62, 174}},
        {D::kIdSpeichern, K::Button, {12, 160, 62, 174}},
        {D::kIdAbbrechen, K::Button, {66, 160, 116, 174}},
        {1910, K::Static, {7, 188, 70, 198}},
        {D::kIdTyp, K::DropList, {72, 186, 200, 198}},
        {1912, K::Static, {210, 188, 290, 198}},
        ZahlFeld(D::kIdAusrichtung, {292, 186, 322, 198}, feldregel::kKollektorAusrichtung),
        {1913, K::Static, {210, 202, 290, 212}},
        ZahlFeld(D::kIdNeigung, {292, 200, 322, 212}, feldregel::kKollektorNeigung),
        {ui::kIdOk, K::DefButton, {190, 218, 240, 232}},
        {ui::kIdCancel, K::Button, {245, 218, 295, 232}},
        {D::kIdHilfe, K::Button, {300, 218, 350, 232}},
    };
    ui::registerDialogTemplate({D::kIDD, {357, 236}, 0, u"", c});
}

CDlgKollDaten::CDlgKollDaten(const CVRMString& anlage, const CVRMString& kollektor, IKelvoDocServices* dokument,
                             QWidget* parent)
    : CHilfeDlg(kIDD, u"datenkoll", parent), m_kollektor(kollektor), m_anlage(anlage), m_dokument(dokument) {
    RegistriereDlgKollDatenVorlage();
}

CDlgKollDaten::~CDlgKollDaten() = default;

bool CDlgKollDaten::onInitDialog() {
    // Read first, because ErzeugeGrid paints the table and all its cells in this background.
    GetKelvoApp().GetOptionsManager().GetLongWert(OPT_COLOR_BKGND_WPD, m_hintergrund);
    // Throws when the placeholder is missing or the grid cannot be created, so the dialog goes no
    // further.
    ErzeugeGrid();
    if (QComboBox* typ = Box(this, kIdTyp)) {
        typ->clear();
        // The position in this box is the collector type: doDataExchange exchanges m_typ as its
        // index.
        for (int i = 0; i < 4; ++i)
            typ->addItem(QString::fromStdU16String(CVRMString(getSolarkollektorIDS(i), nullptr)));
        // Qt fires activated only on a user's choice, so values set by updateData do not mark the
        // dialog changed.
        QObject::connect(typ, &QComboBox::activated, this, [this](int) { m_modified = 1; });
    }
    // The New button is shown only with the diagnosis switch on.
    ui::showChild(this, kIdNeu, GetKelvoAppObjekt().GetDiagnoseSchalter() != 0);
    if (QComboBox* namen = Box(this, kIdKollektor)) {
        CVRMStringArray liste;
        CVRMdatenProvider::get().getListe(liste, LISTE_SOLARKOLLEKTOREN, true, nullptr, false);
        for (const CVRMString& n : liste) namen->addItem(QString::fromStdU16String(n));
        // A name the list lacks gives index -1, an empty selection, and doDataExchange then leaves
        // m_kollektor as it is.
        namen->setCurrentIndex(namen->findText(QString::fromStdU16String(m_kollektor), Qt::MatchExactly));
        QObject::connect(namen, &QComboBox::activated, this,
                         [this](int) { ui::guarded(ui::Msg::Command, [this] { OnKollektorGewaehlt(); }); });
    }
    // Only typing counts as a change; textEdited does not fire for text that updateData sets.
    for (int id : {kIdAusrichtung, kIdNeigung})
        if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id)))
            QObject::connect(feld, &QLineEdit::textEdited, this, [this] { m_modified = 1; });
    // Loads the members before the first updateData, so the fields open with the collector's
    // values.
    LadeKollektor();
    // Replaces the title LadeKollektor just set; each later load sets the collector's own title
    // again.
    setWindowTitle(DlgText(kTitel));
    SetzeDlgTexte(*this, {{kIdNeu, 4710}, {1892, 4703, true}, {kIdAendern, 4704}, {kIdSpeichern, 4706},
                          {kIdAbbrechen, 4705}, {1910, 4707}, {1912, 4708}, {1913, 4709},
                          {ui::kIdOk, 5177}, {ui::kIdCancel, 5176}, {kIdHilfe, 5178}});
    updateData(false);
    Freigabe();
    return true;
}

void CDlgKollDaten::doDataExchange(ui::DataExchange& dx) {
    // A name the list does not hold stays as it is; an empty box does not empty it.
    const QComboBox* box = Box(this, kIdKollektor);
    if (!box || box->currentIndex() >= 0) {
        std::u16string name = m_kollektor;
        dx.listText(kIdKollektor, name);
        m_kollektor = CVRMString(name);
    }
    dx.listIndex(kIdTyp, m_typ);
    dx.zahl(kIdAusrichtung, m_ausrichtung, feldregel::kKollektorAusrichtung);
    dx.zahl(kIdNeigung, m_neigung, feldregel::kKollektorNeigung);
}

// Turns a refused entry, thrown as UserException, into false; other exceptions pass on to the
// caller.
bool CDlgKollDaten::LeseWerte() {
    try {
        return updateData(true);
    } catch (const platform::UserException&) {
        return false;
    }
}

// ---- grid ------------------------------------------------------------------------------

void CDlgKollDaten::ErzeugeGrid() {
    QWidget* platz = ui::child(this, kIdPlatz);
    if (!platz) ThrowFehler(kKeineTabelle, u"CDlgKollDaten::OnInitDialog");
    const QRect r = platz->geometry();
    m_grid = new CGridCtrl(kZeilen, kSpalten, 1, 0);
    // QRect's right and bottom are the last pixel inside, hence the +1 for the grid's outer edge.
    if (!m_grid->Create({r.left(), r.top(), r.right() + 1, r.bottom() + 1}, this, kIdGrid)) {
        delete m_grid;
        m_grid = nullptr;
        ThrowFehler(kKeineTabelle, u"CDlgKollDaten::OnInitDialog");
    }
    platz->hide();
    // Redraw stays off until all widths, fonts and texts are set, and is turned back on at the
    // end.
    m_grid->SetRedraw(false);
    m_grid->SetGridLines(grid::kLinesBoth);
    m_grid->EnableSelection(false);
    m_grid->SetEditable(false);
    m_grid->SetBkColor(static_cast<grid::Colour>(m_hintergrund));
    m_grid->SetAllItemsBkColour(static_cast<grid::Colour>(m_hintergrund));
    // The whole table fits the placeholder: no scroll bars.
    const int breite = r.width() - 6;
    // The first column takes 17% of the inner width and the rest goes to twelve equal month
    // columns: a placeholder 339 wide gives 333, then 56, and twelve columns of 23, leaving one
    // pixel over rather than a scroll bar.
    const int erste = breite * 17 / 100;
    m_grid->SetColumnWidth(0, erste);
    for (int c = 1; c < kSpalten; ++c) m_grid->SetColumnWidth(c, (breite - erste) / 12);
    // Equal row heights; the integer division leaves fewer than kZeilen pixels unused.
    for (int z = 0; z < kZeilen; ++z) m_grid->SetRowHeight(z, (r.height() - 6) / kZeilen);
    grid::Font fett = m_grid->GetFont();
    fett.weight = 700;
    const unsigned mitte = grid::kFormatCentre | ui::dt::VCenter | ui::dt::SingleLine;
    for (int c = 0; c < kSpalten; ++c) {
        m_grid->SetItemFont(0, c, fett);
        m_grid->SetItemFormat(0, c, mitte);
        // Header row: the temperature heading, then the month abbreviations for months 0 to 11.
        m_grid->SetItemText(0, c, c == 0 ? DlgText(kTmKopf).toStdU16String()
                                          : std::u16string(CVRMString(getMonatAbkIDS(c - 1), nullptr)));
    }
    // Data rows: a bold, centred key in the first column and right-aligned yields in the others.
    for (int z = 1; z < kZeilen; ++z) {
        m_grid->SetItemFont(z, 0, fett);
        m_grid->SetItemFormat(z, 0, mitte);
        for (int c = 1; c < kSpalten; ++c)
            m_grid->SetItemFormat(z, c, grid::kFormatRight | ui::dt::VCenter | ui::dt::SingleLine);
    }
    m_grid->SetRedraw(true, true);
}

void CDlgKollDaten::FuelleGrid() {
    if (!m_grid) return;
    std::vector<SKollektorErtrag> records;
    // An empty name asks ISolar for nothing, so every data row ends empty.
    if (!m_kollektor.empty()) ISolar::GetKollektorErtraege(m_kollektor, records);
    // One entry per data row, empty unless a record fills it; LeseErtraege compares the typed text
    // with this stored text.
    m_gespeichert.assign(kZeilen - 1, {});
    int z = 1;
    for (const SKollektorErtrag& r : records) {
        // Records beyond the last grid row are not shown.
        if (z >= kZeilen) break;
        kolldaten::Zeile& satz = m_gespeichert[static_cast<size_t>(z - 1)];
        satz[0] = QString::number(r.key).toStdU16String();
        for (size_t m = 0; m < r.ertraege.size(); ++m) satz[m + 1] = kolldaten::GespeicherterText(r.ertraege[m]);
        CVRMString text;
        text.Format(kFormatU, static_cast<unsigned>(r.key));
        m_grid->SetItemText(z, 0, text);
        for (int m = 0; m < 12; ++m) {
            text.Format(kFormatEinsDez, static_cast<double>(r.ertraege[static_cast<size_t>(m)]));
            m_grid->SetItemText(z, m + 1, text);
        }
        ++z;
    }
    // Clears the rows no record reached, which may still hold a previous collector's values.
    for (; z < kZeilen; ++z)
        for (int c = 0; c < kSpalten; ++c) m_grid->SetItemText(z, c, u"");
    m_gezeigt.assign(kZeilen - 1, {});
    // Read back from the grid, so m_gezeigt holds each cell exactly as formatted; a refused cell
    // is restored from it.
    for (int zeile = 1; zeile < kZeilen; ++zeile)
        for (int c = 0; c < kSpalten; ++c)
            m_gezeigt[static_cast<size_t>(zeile - 1)][static_cast<size_t>(c)] =
                m_grid->GetItemText(zeile, c);
    m_grid->update();
}

void CDlgKollDaten::LadeKollektor() {
    CVRMString titel(kTitelKollektor, nullptr);
    setWindowTitle(QString::fromStdU16String(titel + u" " + m_kollektor));
    // Without a name only the grid is cleared, and type, orientation and tilt keep the values they
    // had.
    if (m_kollektor.empty()) {
        FuelleGrid();
        return;
    }
    // Initialises the collector in ISolar before its yields and values are read.
    ISolar::InitKollektor(m_kollektor);
    FuelleGrid();
    m_ausrichtung = ISolar::get(m_kollektor, ID_DatenKAusrichtung).GetIntVal();
    m_neigung = ISolar::get(m_kollektor, ID_DatenKNeigung).GetUIntVal();
    m_typ = ISolar::get(m_kollektor, ID_KollektorTyp).GetIntVal();
}

bool CDlgKollDaten::DarfAendern() const { return DarfAendernName(m_kollektor); }

bool CDlgKollDaten::DarfAendernName(const CVRMString& kollektor) const {
    // The checks run in order: a document whose project may not be changed, then a database
    // collector without the configuration switch, which shows a box, then
    // MeldeVerworfeneBiboSchreibung. Any one of them refuses.
    if (m_dokument && !m_dokument->IstProjektAenderbar(true)) return false;
    if (IGlobal::IstBiboName(kollektor) && !GetKelvoApp().GetConfSchalter()) {
        CVRMString text;
        text.Format(kBibo, CVRMString(kSolarkollektor, nullptr));
        KVSMessageBoxCaptionID(text, textid::kProduktCaption, kHinweis);
        return false;
    }
    return !MeldeVerworfeneBiboSchreibung(kollektor, kKollektorDaten);
}

void CDlgKollDaten::Freigabe() {
    // Outside editing Change shows; while editing, Save and Discard take its place.
    ui::showChild(this, kIdAendern, !m_editierbar);
    ui::showChild(this, kIdSpeichern, m_editierbar);
    ui::showChild(this, kIdAbbrechen, m_editierbar);
    // The collector and its values are locked while the table is edited, so the table's collector
    // cannot change under it.
    for (int id : {kIdKollektor, kIdTyp, kIdAusrichtung, kIdNeigung}) ui::enableChild(this, id, !m_editierbar);
    // Touched only under the same switch that made the New button visible.
    if (GetKelvoAppObjekt().GetDiagnoseSchalter()) ui::enableChild(this, kIdNeu, !m_editierbar);
}

// ---- editing ---------------------------------------------------------------------------

void CDlgKollDaten::StarteEdit() {
    // Stays out of editing when a change is refused.
    if (!DarfAendern()) return;
    m_editierbar = true;
    m_grid->SetEditable(true);
    m_grid->setFocus();
    // Row 0 is the header, so the focus goes to the first key cell.
    m_grid->SetFocusCell(1, 0);
    Freigabe();
}

void CDlgKollDaten::BeendeEdit() {
    m_editierbar = false;
    m_grid->SetEditable(false);
    // Discards the typed cells by refilling the grid from the collector's stored yields.
    FuelleGrid();
    Freigabe();
}

void CDlgKollDaten::Speichere() {
    if (!DarfAendern()) return;
    std::vector<kolldaten::Zeile> zeilen;
    // Rows 1 to kZeilen-1, leaving out the header, as the text of each cell.
    for (int z = 1; z < kZeilen; ++z) {
        kolldaten::Zeile zeile;
        for (int c = 0; c < kSpalten; ++c) zeile[static_cast<size_t>(c)] = m_grid->GetItemText(z, c);
        zeilen.push_back(std::move(zeile));
    }
    // Compares each cell with what was shown and what is stored, and either gives the records to
    // send or names one refused cell.
    const kolldaten::SErtraege ertraege = kolldaten::LeseErtraege(zeilen, m_gezeigt, m_gespeichert);
    if (const auto& zelle = ertraege.abgelehnt) {
        // Nothing is sent and the table stays in editing: one box names the empty cell or
        // the refused cell's range, the cell shows what it held, and the focus goes to it.
        if (zelle->leer) {
            CVRMString stelle;
            stelle.Format(kZelle, zelle->zeile, zelle->spalte);
            ShowFehler(kDatenFehlen, std::u16string_view(stelle));
        } else {
            ui::showNumberRefusal(kolldaten::RegelDerSpalte(zelle->spalte));
        }
        // Restores the cell only when its row lies inside m_gezeigt.
        if (static_cast<size_t>(zelle->zeile - 1) < m_gezeigt.size())
            m_grid->SetItemText(zelle->zeile, zelle->spalte,
                                m_gezeigt[static_cast<size_t>(zelle->zeile - 1)]
                                         [static_cast<size_t>(zelle->spalte)]);
        m_grid->RedrawCell(zelle->zeile, zelle->spalte);
        m_grid->setFocus();
        m_grid->SetFocusCell(zelle->zeile, zelle->spalte);
        return;
    }
    // Any std::exception shows the save error. Editing has ended only if the exception came while
    // the records were built or sent, and Freigabe then sets the buttons for whichever state
    // holds.
    try {
        ResetAlleBerechnungen();
        // Reads the fields as well; its result is not checked here, so a refused entry does not
        // stop the save.
        LeseWerte();
        m_editierbar = false;
        m_grid->SetEditable(false);
        CVRMStringArray records;
        for (const std::u16string& r : ertraege.records) records.push_back(CVRMString(r));
        ISolar::SetKollektorErtraege(m_kollektor, records);
    } catch (const std::exception&) {
        ShowFehler2(kSpeicherFehler, kKollektorDaten);
    }
    Freigabe();
}

void CDlgKollDaten::OnKollektorGewaehlt() {
    // Kept before LeseWerte reads the new selection into m_kollektor, so the changes are saved to
    // the collector they belong to.
    const CVRMString vorher = m_kollektor;
    LeseWerte();
    // Changed fields are offered for saving; No, or a refused change, drops them.
    if (m_modified) {
        if (KVSMessageBoxID(kFrageSpeichern, textid::kProduktCaption,
                            platform::mb::YESNO | platform::mb::ICONQUESTION) == platform::id::YES &&
            DarfAendernName(vorher)) {
            ISolar::set(vorher, ID_DatenKAusrichtung, CVRMVariant(m_ausrichtung), 0);
            ISolar::set(vorher, ID_DatenKNeigung, CVRMVariant(m_neigung), 0);
            ISolar::set(vorher, ID_KollektorTyp, CVRMVariant(m_typ), 1);
        }
    }
    // Cleared whatever the answer, before the next collector's values are loaded.
    m_modified = 0;
    LadeKollektor();
    updateData(false);
}

void CDlgKollDaten::OnNeu() {
    try {
        CVRMString name;
        // The user may cancel creating, and the fields are then only redisplayed.
        if (!AddNeuesObjekt(10, name)) {
            updateData(false);
            return;
        }
        m_kollektor = name;
        QComboBox* namen = Box(this, kIdKollektor);
        if (!namen) ThrowFehler(kNichtHinzugefuegt, u"CDlgKollDaten::OnNeuerKollektor");
        namen->addItem(QString::fromStdU16String(name));
        const int i = namen->findText(QString::fromStdU16String(name), Qt::MatchExactly);
        // The new name has to be found in the list before it can be selected.
        if (i < 0) ThrowFehler(kNichtGewaehlt, u"CDlgKollDaten::OnNeuerKollektor");
        namen->setCurrentIndex(i);
        LadeKollektor();
    } catch (const std::exception&) {
        ShowFehler(kNichtErzeugt, u"CDlgKollDaten::OnNeuerKollektor");
    }
    // Shows the loaded values, or the previous ones after a cancel or a failure.
    updateData(false);
}

bool CDlgKollDaten::onCommand(int id, int notifyCode, ui::Window* from) {
    switch (id) {
        case kIdAendern: StarteEdit(); return true;
        case kIdSpeichern: Speichere(); return true;
        case kIdAbbrechen: BeendeEdit(); return true;
        case kIdNeu: OnNeu(); return true;
        default:
            return CHilfeDlg::onCommand(id, notifyCode, from);
    }
}

void CDlgKollDaten::onOK() {
    // The table has to be saved or discarded first.
    if (m_editierbar) {
        KVSMessageBoxID(kTabelleBeenden, textid::kProduktCaption, kHinweis);
        return;
    }
    // Without a change by the user, nothing is written.
    if (m_modified) {
        if (!DarfAendern()) return;
        ResetAlleBerechnungen();
        // A refused entry keeps the dialog open.
        if (!LeseWerte()) return;
        ISolar::set(m_kollektor, ID_DatenKAusrichtung, CVRMVariant(m_ausrichtung), 0);
        ISolar::set(m_kollektor, ID_DatenKNeigung, CVRMVariant(m_neigung), 0);
        ISolar::set(m_kollektor, ID_KollektorTyp, CVRMVariant(m_typ), 0);
        // The three values are saved with the collector's data; the yields were already sent by
        // Save.
        ISolar::SaveDaten(m_kollektor);
    }
    endDialog(ui::kIdOk);
}

void CDlgKollDaten::onCancel() {
    // Closing is refused while the table is in editing, as for OK.
    if (m_editierbar) {
        KVSMessageBoxID(kTabelleBeenden, textid::kProduktCaption, kHinweis);
        return;
    }
    // Unsaved type, orientation and tilt are dropped; yields already sent with Save remain.
    endDialog(ui::kIdCancel);
}
