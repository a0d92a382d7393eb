/*
 * The other page for heat pump data: the medium kind, pump and heat-exchanger values, and a grid
 * of performance records. InitSeite builds the grid, fills the kind list, and sets up three
 * control groups. FillPageDaten reads the fields and fills the grid from m_saetze, and ArtAnzeige
 * adapts labels, visibility and the highlighted nominal row to m_kind. Editing the grid is a
 * separate mode. TabelleBearbeiten snapshots the rows, onNotify refuses bad cells as each editor
 * closes, TabelleSpeichern parses all rows into new records and saves them, and
 * BearbeitenAbbrechen refills the grid. While that mode is on, SaveModifiedData refuses to save.
 */
#include "pages/WP2Page.h"

#include <QComboBox>
#include <algorithm>

#include "app/doc/Hinweise.h"
#include "app/shell/KelvoApp.h"
#include "controls/grid/GridCtrl.h"
#include "controls/small/FloatEdit.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegeln.h"
#include "core/value/VRMdatenProvider.h"
#include "dialogs/BiboSchreibschutz.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/OptionIds.h"
#include "model/data/VRMdatenProvider2.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/house/ErdEinspeisendeProjekte.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;
using P = CWP2Page;

constexpr unsigned kTitel = 3149;              // "Heat pump data (1)"
constexpr unsigned kTabelleZuerst = 3176;      // "First, end the editing of the performance data table, please."
constexpr unsigned kArtFehlt = 3178;           // "You must select a type!"
constexpr unsigned kErdEinspeisungBleibt = 8411;  // "The project %s uses this heat pump and feeds ..."
constexpr unsigned kKeineTabelle = 3179;       // "Could not create table!"
constexpr unsigned kQuellTempBereich = 3490;   // "Heat source temperature must be between %i°C and %i°C."
constexpr unsigned kCOPberechnet = 4313;       // "The coefficients of performance are calculated ..."
// The format for numbers in cells and the marker for a missing value. The parsing calls get the
// same marker, so a shown marker reads back as missing.
constexpr unsigned kFormatZahl = 3355, kNichtVorhanden = 3456;
// Pump labels chosen in ArtAnzeige: brine is the default, the two air kinds get the fan text, and
// water gets its own.
constexpr unsigned kTextSole = 3329, kTextVentilator = 3330, kTextWasser = 3331;
constexpr unsigned kTextLuftFluss = 3443, kTextErdFluss = 3442;
// Kind names added to the combo box in this order. Since the box index is exchanged straight into
// m_kind, indexes 0 to 3 stand for kKindSole through kKindDirekt.
constexpr unsigned kArten[] = {4449, 5256, 5300, 5301};
constexpr int kTxArt = 2040, kTxWaehlen = 2043;
// The values stored in ID_MedienTyp; a negative m_kind means no kind is chosen.
constexpr int kKindSole = 0, kKindLuft = 1, kKindWasser = 2, kKindDirekt = 3, kKindLuftAlt = 4;
constexpr grid::Colour kGrau = ui::rgb(224, 224, 224).value;
// The columns of the coefficients, computed and never typed.
constexpr int kCOPSpalten[] = {wptabelle::kSpalteCOP35, wptabelle::kSpalteCOP2};
// Lower header text for each column. Columns 1 to 4 and 6 to 9 repeat the same four texts under
// the two flow temperature headings of row 0.
constexpr unsigned kKopfTexte1[wptabelle::kSpalten] = {3474, 3476, 3505, 3507, 3506, 3473,
                                                      3476, 3505, 3507, 3506, 5698};

ui::ControlSpec Zahl(int id, ui::Rect du, TKelvoDatenID datenId, unsigned style = 0) {
    return ZahlFeld(id, du, FeldRegel(datenId), style);
}

// Same once-only registration as the other page. The edit and save buttons for the table share one
// rectangle; m_tabellenGruppe shows one and hides the other. The table frame is only a placeholder
// whose geometry the grid takes over.
void RegistriereVorlage() {
    if (ui::findDialogTemplate(P::kIDD)) return;
    std::vector<ui::ControlSpec> c = {
        {kTxWaehlen, K::Static, {7, 6, 104, 16}},
        {P::kIdListe, K::DropList, {106, 4, 320, 16}},
        {kTxArt, K::Static, {7, 25, 78, 35}},
        {P::kIdArt, K::DropList, {82, 23, 200, 35}},
        {P::kIdTextFluss, K::Static, {7, 39, 128, 57}},
        Zahl(P::kIdFluss, {132, 42, 200, 54}, ID_VolStromSole),
        {P::kIdTextMinLuft, K::Static, {7, 61, 128, 71}},
        Zahl(P::kIdMinLuft, {132, 59, 200, 71}, ID_MinLuftTemp),
        {P::kIdAVE, K::Check, {7, 76, 205, 86}},
        {P::kIdVSE, K::Check, {7, 88, 205, 98}},
        {P::kIdTextMaxVorlauf, K::Static, {212, 100, 300, 110}, 0, u"", ui::cs::Hidden},
        Zahl(P::kIdMaxVorlauf, {340, 100, 400, 110}, ID_MaxVorlaufTemp, ui::cs::Hidden),
        {P::kIdTextPumpe, K::Static, {212, 22, 340, 40}},
        Zahl(P::kIdLeistungSP, {345, 25, 406, 37}, ID_LeistungSP),
        {P::kIdTextUP, K::Static, {212, 42, 340, 60}},
        Zahl(P::kIdLeistungUP, {345, 45, 406, 57}, ID_LeistungUP),
        {P::kIdTextZKWT, K::Static, {212, 64, 340, 74}},
        Zahl(P::kIdZKWTverlust, {345, 62, 406, 74}, ID_ZKWTverlust),
        {P::kIdTextZKWTpumpe, K::Static, {212, 79, 340, 89}},
        Zahl(P::kIdZKWTpumpe, {345, 77, 406, 89}, ID_ZKWTpumpe),
        {P::kIdTabellenRahmen, K::Static, {7, 102, 413, 237}},
        {P::kIdTabelleBearbeiten, K::Button, {7, 242, 92, 256}},
        {P::kIdTabelleSpeichern, K::Button, {7, 242, 92, 256}},
        {P::kIdBearbeitenAbbrechen, K::Button, {96, 242, 181, 256}},
        {CWPSeite::kIdSpeichern, K::DefButton, {257, 242, 307, 256}},
        {CWPSeite::kIdSchliessen, K::Button, {310, 242, 360, 256}},
        {CWPSeite::kIdHilfe, K::Button, {363, 242, 413, 256}},
    };
    ui::registerDialogTemplate({P::kIDD, {420, 262}, 0, u"", std::move(c)});
}

// The id is narrowed to the 16 bits that getLangText takes.
std::u16string Sprachtext(unsigned id) { return CResManager::getLangText(static_cast<uint16_t>(id)); }

// The upper header row names the flow temperatures: 35 °C, and over the columns of the
// second one that each row gives in column 5 that temperature (FillTabelle).
constexpr int kErsteSpalteZweiterVorlauf = 6, kLetzteSpalteZweiterVorlauf = 9;
constexpr unsigned kJeZeile = 8752;  // "per row"

// Fills row 0 of the header. Column 0 gets its own text and columns 1 to 4 the first flow
// temperature heading. The rest stays empty here; FillTabelle later writes columns 6 to 9, and
// columns 5 and 10 stay blank.
std::u16string KopfOben(int spalte) {
    if (spalte == 0) return DlgText(3473).toStdU16String();
    if (spalte >= 1 && spalte <= 4) return Sprachtext(3606);
    return {};
}

}  // namespace

CWP2Page::CWP2Page()
    : CWPSeite({kIDD, kTitel, CKVSDatenSheetProtokoll::kWP2, CKVSDatenSheetProtokoll::kWP1, u"datenwp",
                u"WPumpe-Daten WPumpePage2"}),
      m_wwGruppe(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)),
      m_luftGruppe(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)),
      m_tabellenGruppe(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)) {
    RegistriereVorlage();
}

CWP2Page::~CWP2Page() = default;

// Edit mode means the grid exists and is editable; every caller uses this to tell whether the
// table is being edited.
bool CWP2Page::TabelleBearbeitet() const { return m_tabelle && m_tabelle->IsEditable(); }

// While the grid is in edit mode, the page reports itself as modified even with m_modified clear.
int CWP2Page::IsDatenModified() {
    if (m_modified) return 1;
    return hasWindow() && TabelleBearbeitet() ? 1 : 0;
}

// ---- opening ---------------------------------------------------------------------------

void CWP2Page::InitSeite() {
    // Must come before ErzeugeTabelle, which paints the grid with m_farbeGrund.
    LeseFarben();
    ErzeugeTabelle();
    // Clearing first keeps the four kinds from being added twice if InitSeite runs again.
    if (auto* arten = qobject_cast<QComboBox*>(ui::child(this, kIdArt))) {
        arten->clear();
        for (unsigned id : kArten) arten->addItem(QString::fromStdU16String(Sprachtext(id)));
    }
    // The water group holds the four ZKWT controls, which ArtAnzeige shows only for the water
    // kind.
    m_wwGruppe.SetParent(this);
    for (int id : {kIdTextZKWT, kIdZKWTverlust, kIdTextZKWTpumpe, kIdZKWTpumpe})
        m_wwGruppe.AddShow(static_cast<unsigned>(id));
    m_luftGruppe.SetParent(this);
    for (int id : {kIdAVE, kIdVSE}) m_luftGruppe.AddShow(static_cast<unsigned>(id));
    m_tabellenGruppe.SetParent(this);
    // In edit mode the table's save and cancel buttons appear, and the inverse members (the edit
    // button and the page's close and save buttons) are hidden.
    for (int id : {kIdBearbeitenAbbrechen, kIdTabelleSpeichern}) m_tabellenGruppe.AddShow(static_cast<unsigned>(id));
    for (int id : {kIdTabelleBearbeiten, kIdSchliessen, kIdSpeichern})
        m_tabellenGruppe.AddShowInvers(static_cast<unsigned>(id));
    // In edit mode every value field, the kind box and the heat pump list are disabled, so the
    // fields cannot change while the table is being edited.
    for (int id : {kIdMaxVorlauf, kIdLeistungUP, kIdLeistungSP, kIdMinLuft, kIdFluss, kIdZKWTverlust,
                   kIdZKWTpumpe, kIdArt, kIdListe, kIdAVE, kIdVSE})
        m_tabellenGruppe.AddEnableInvers(static_cast<unsigned>(id));
    // Until a kind is known the labels keep their general wording.
    m_textFluss = DlgText(4961).toStdU16String();
    m_textPumpe = DlgText(4964).toStdU16String();
    // activated fires only on a user's choice, not when the index is set in code, so ZeigeWerte
    // setting the box does not call KindGewaehlt again.
    QObject::connect(qobject_cast<QComboBox*>(ui::child(this, kIdArt)), &QComboBox::activated, this,
                     [this] { ui::guarded(ui::Msg::Command, [&] { KindGewaehlt(); }); });
    // Runs last because it fills the grid and calls ArtAnzeige, which need the grid and the groups
    // set up above.
    FillPageDaten(0);
}

void CWP2Page::ErzeugeTabelle() {
    QWidget* rahmen = ui::child(this, kIdTabellenRahmen);
    auto tabelle = std::make_unique<CGridCtrl>();
    // A missing frame or a failed Create throws with the kKeineTabelle text, so the page never
    // goes on without a grid.
    if (!rahmen || !tabelle->Create(ui::fromQRect(rahmen->geometry()), this, kIdTabelle))
        ThrowFehler(kKeineTabelle, nullptr);
    m_tabelle = tabelle.release();  // owned by the page as its child window
    CGridCtrl& t = *m_tabelle;
    ui::FontSpec schrift = t.GetFontSpec();
    schrift.height = -9;
    schrift.face = u"Verdana";
    t.SetFont(schrift);
    t.SetEditable(false);
    t.SetGridLines(grid::kLinesBoth);
    t.SetGridColor(ui::rgb(0, 0, 0).value);
    t.SetBkColor(m_farbeGrund);
    t.SetTextBkColor(m_farbeGrund);
    t.EnableSelection(false);
    t.ResetSelection();
    t.SetFixedColumnCount(0);
    t.SetFixedRowCount(wptabelle::kKopfZeilen);
    t.SetColumnCount(wptabelle::kSpalten);
    t.SetRowCount(wptabelle::kZeilen);
    const unsigned mitte = ui::dt::Center | ui::dt::VCenter;
    const unsigned rechts = ui::dt::Right | ui::dt::VCenter | ui::dt::SingleLine;
    grid::Font fett = t.GetFont();
    fett.weight = 700;
    for (int zeile = 0; zeile < wptabelle::kKopfZeilen; ++zeile) t.SetRowHeight(zeile, 45);
    for (int spalte = 0; spalte < wptabelle::kSpalten; ++spalte) {
        t.SetItemText(0, spalte, KopfOben(spalte));
        t.SetItemText(1, spalte, DlgText(kKopfTexte1[spalte]).toStdU16String());
        t.SetColumnWidth(spalte, 50);
        for (int zeile = 0; zeile < wptabelle::kZeilen; ++zeile) {
            const bool kopf = zeile < wptabelle::kKopfZeilen;
            // Header cells are centred and may wrap in their 45-high rows; data cells in column 0
            // are centred on one line, and all other data cells are right-aligned on one line. For
            // example, row 1 column 3 is centred, while a data row's column 3 is right-aligned.
            t.SetItemFormat(zeile, spalte, kopf || spalte == 0 ? mitte | (kopf ? 0u : ui::dt::SingleLine) : rechts);
            if (kopf || spalte == 0) t.SetItemFont(zeile, spalte, fett);
        }
    }
    // Only the data cells of the coefficient columns become read-only and grey; their header cells
    // keep the normal look.
    for (int spalte : kCOPSpalten) {
        t.SetColumnData(spalte, 1);
        for (int zeile = kErsteDatenZeile; zeile < wptabelle::kZeilen; ++zeile) {
            t.SetItemState(zeile, spalte, t.GetItemState(zeile, spalte) | grid::kStateReadOnly);
            t.SetItemBkColour(zeile, spalte, kGrau);
        }
    }
    t.ExpandToFit();
    t.SetRedraw(true);
    t.ExpandRowsToFit();
    if (!t.isVisible()) t.show();
}

// The white and green start values remain if GetLongWert leaves its argument unchanged; the option
// values are stored as 32-bit ints and converted to grid colours.
void CWP2Page::LeseFarben() {
    auto& optionen = GetKelvoAppObjekt().GetOptionsManager();
    int32_t grund = static_cast<int32_t>(ui::rgb(255, 255, 255).value);
    int32_t nenn = static_cast<int32_t>(ui::rgb(0, 255, 0).value);
    optionen.GetLongWert(OPT_COLOR_BKGND_WPD, grund);
    optionen.GetLongWert(OPT_COLOR_STD_WWPD, nenn);
    m_farbeGrund = static_cast<grid::Colour>(grund);
    m_farbeNenn = static_cast<grid::Colour>(nenn);
}

bool CWP2Page::onSetActive() {
    if (!CWPSeite::onSetActive()) return false;
    // Re-applies the display for the kind on each activation, once the grid exists.
    if (m_tabelle) ArtAnzeige();
    return true;
}

void CWP2Page::OnOptionsChanged(int optionId) {
    // The options dialog's pages all send this one hint after a change of colours.
    if (optionId != hinweis::kOptionen) return;
    LeseFarben();
    // If the grid is not built yet, only the colours are stored; ErzeugeTabelle uses them later.
    if (!m_tabelle) return;
    m_tabelle->SetBkColor(m_farbeGrund);
    m_tabelle->SetTextBkColor(m_farbeGrund);
    // Through FaerbeNennZeile, ArtAnzeige also repaints the nominal row in the new colours.
    ArtAnzeige();
}

// ---- values ----------------------------------------------------------------------------

void CWP2Page::LadeZusatz() {
    // Loads the performance records of the loaded heat pump into m_saetze, passing the stored
    // maximum flow temperature along.
    CVRMdatenProvider2::Get().GetWPLeistDaten(Geladen(), m_saetze, Wert(ID_MaxVorlaufTemp).GetUIntVal());
}

// The argument is ignored. m_ave and m_vse are held as 0 or 1 for the check box exchange. The grid
// and kind display are refreshed only when a window exists.
void CWP2Page::FillPageDaten(int) {
    m_kind = Wert(ID_MedienTyp).GetIntVal();
    m_minLuft = Wert(ID_MinLuftTemp).GetIntVal();
    m_fluss = Wert(ID_VolStromSole).GetFloatVal();
    m_maxVorlauf = Wert(ID_MaxVorlaufTemp).GetUIntVal();
    m_leistungSP = Wert(ID_LeistungSP).GetUIntVal();
    m_leistungUP = Wert(ID_LeistungUP).GetUIntVal();
    m_zkwtVerlust = Wert(ID_ZKWTverlust).GetUIntVal();
    m_zkwtPumpe = Wert(ID_ZKWTpumpe).GetUIntVal();
    m_ave = Wert(ID_AVE).GetBoolVal() ? 1 : 0;
    m_vse = Wert(ID_VSE).GetBoolVal() ? 1 : 0;
    // m_mdv has no control; SaveModifiedData writes it back unchanged.
    m_mdv = Wert(ID_MDV).GetFloatVal();
    ZeigeWerte();
    FillTabelle();
    if (hasWindow()) ArtAnzeige();
}

std::vector<SDlgText> CWP2Page::Texte() const {
    return {{kTxArt, 4960}, {kIdTextMinLuft, 4962}, {kIdTextMaxVorlauf, 4963}, {kIdTextUP, 4965},
            {kIdTextZKWT, 5227}, {kIdTextZKWTpumpe, 5228}, {kIdAVE, 5601}, {kIdVSE, 5603},
            {kIdTabelleBearbeiten, 4967}, {kIdTabelleSpeichern, 4968}, {kIdBearbeitenAbbrechen, 4969},
            {kTxWaehlen, 4971}};
}

// kIdArt is left out here because KindGewaehlt sets m_modified itself when the kind changes.
std::vector<int> CWP2Page::Aenderungen() const {
    return {kIdLeistungSP, kIdLeistungUP, kIdMaxVorlauf, kIdMinLuft, kIdFluss, kIdZKWTverlust, kIdZKWTpumpe,
            kIdAVE, kIdVSE};
}

// The two labels are exchanged as text, so the wording ArtAnzeige puts into m_textPumpe and
// m_textFluss appears on the next ZeigeWerte.
void CWP2Page::Austausch(ui::DataExchange& dx) {
    dx.zahl(kIdLeistungSP, m_leistungSP, Regel(ID_LeistungSP));
    dx.zahl(kIdLeistungUP, m_leistungUP, Regel(ID_LeistungUP));
    dx.zahl(kIdMaxVorlauf, m_maxVorlauf, Regel(ID_MaxVorlaufTemp));
    dx.zahl(kIdZKWTverlust, m_zkwtVerlust, Regel(ID_ZKWTverlust));
    dx.zahl(kIdZKWTpumpe, m_zkwtPumpe, Regel(ID_ZKWTpumpe));
    dx.zahl(kIdFluss, m_fluss, Regel(ID_VolStromSole));
    dx.zahl(kIdMinLuft, m_minLuft, Regel(ID_MinLuftTemp));
    dx.check(kIdAVE, m_ave);
    dx.check(kIdVSE, m_vse);
    dx.listIndex(kIdArt, m_kind);
    dx.text(kIdTextFluss, m_textFluss);
    dx.text(kIdTextPumpe, m_textPumpe);
}

int CWP2Page::SaveModifiedData() {
    // Checked before m_modified, so a save is refused during table editing even when no field has
    // changed.
    if (TabelleBearbeitet()) {
        KVSMessageBoxID(kTabelleZuerst, kTitel, platform::mb::ICONINFORMATION);
        return 0;
    }
    if (!m_modified) return 1;
    try {
        if (!DarfAendern()) {
            FillPageDaten(0);
            m_modified = 0;
            EnableControls();
            return 1;
        }
        if (hasWindow() && !LeseWerte()) return 0;
        // A negative m_kind means the user picked nothing; the save stops with a message instead
        // of writing it.
        if (m_kind < 0) {
            KVSMessageBoxID(kArtFehlt, kTitel, platform::mb::ICONINFORMATION);
            return 0;
        }
        // Must run before ID_MedienTyp is overwritten, because it compares the new kind with the
        // stored one.
        if (!BleibtFuerErdEinspeisung()) return 0;
        GetKelvoApp().ResetAuswertungen();
        Wert(ID_MedienTyp) = m_kind;
        Wert(ID_LeistungSP) = m_leistungSP;
        Wert(ID_LeistungUP) = m_leistungUP;
        Wert(ID_VolStromSole) = m_fluss;
        Wert(ID_MinLuftTemp) = m_minLuft;
        Wert(ID_MaxVorlaufTemp) = m_maxVorlauf;
        Wert(ID_ZKWTverlust) = m_zkwtVerlust;
        Wert(ID_ZKWTpumpe) = m_zkwtPumpe;
        Wert(ID_AVE) = m_ave == 1;
        Wert(ID_MDV) = m_mdv;
        Wert(ID_VSE) = m_vse == 1;
        return SchreibeUndMelde() ? 1 : 0;
    } catch (const platform::UserException&) {
        return 0;
    }
}

// Only a brine heat pump takes a solar plant's heat into the ground: a project that feeds
// the ground with this heat pump would be refused at its next opening, so the kind it has
// stays while one does.
bool CWP2Page::BleibtFuerErdEinspeisung() {
    // Only a change from brine to another kind is checked; keeping brine, or a change where the
    // stored kind is not brine, always passes.
    if (m_kind == kKindSole || Wert(ID_MedienTyp).GetIntVal() != kKindSole) return true;
    const std::optional<CVRMString> projekt = ProjektMitErdEinspeisung(Geladen());
    if (!projekt) return true;
    CVRMString text;
    // Names the first project found that feeds the ground with this heat pump; the save then
    // stops.
    text.Format(kErdEinspeisungBleibt, *projekt);
    KVSMessageBoxCaptionID(text, kTitel, platform::mb::ICONINFORMATION);
    return false;
}

// ---- the kind --------------------------------------------------------------------------

void CWP2Page::KindGewaehlt() {
    // When changes are not allowed, ZeigeWerte puts the box back to the value held in m_kind.
    if (!DarfAendern()) {
        ZeigeWerte();
        return;
    }
    // The inputs are read before ArtAnzeige, which works from m_kind.
    LeseEingaben();
    m_modified = 1;
    EnableControls();
    ArtAnzeige();
}

// Outside edit mode, the edit button is enabled directly after the group's Enable(false).
void CWP2Page::ZeigeBearbeitung() {
    const bool bearbeitet = TabelleBearbeitet();
    m_tabellenGruppe.Show(bearbeitet);
    m_tabellenGruppe.Enable(bearbeitet);
    if (!bearbeitet) ui::enableChild(this, kIdTabelleBearbeiten, true);
    EnableControls();
}

void CWP2Page::ArtAnzeige() {
    ZeigeBearbeitung();
    // With no kind chosen, only the edit state is refreshed; labels and groups keep what they
    // showed.
    if (m_kind < 0) return;
    FaerbeNennZeile();
    unsigned pumpe = kTextSole;
    if (m_kind == kKindLuft || m_kind == kKindLuftAlt) pumpe = kTextVentilator;
    if (m_kind == kKindWasser) pumpe = kTextWasser;
    // The direct kind has no brine pump, so its power is forced to 0 here and reaches the field at
    // ZeigeWerte below. The 0 is stored only if the page is saved afterwards.
    if (m_kind == kKindDirekt) m_leistungSP = 0;
    m_textPumpe = DlgText(pumpe).toStdU16String();
    // The minimum air temperature is editable only for kKindLuft and never for kKindLuftAlt;
    // during table editing it stays disabled for every kind.
    const bool luftFrei = m_kind == kKindLuft && !TabelleBearbeitet();
    ui::enableChild(this, kIdTextMinLuft, luftFrei);
    ui::enableChild(this, kIdMinLuft, luftFrei);
    const bool luft = m_kind == kKindLuft || m_kind == kKindLuftAlt;
    m_luftGruppe.Show(luft);
    m_wwGruppe.Show(m_kind == kKindWasser);
    m_textFluss = DlgText(luft ? kTextLuftFluss : kTextErdFluss).toStdU16String();
    ZeigeWerte();
    if (m_tabelle) m_tabelle->update();
}

// ---- the performance table -------------------------------------------------------------

void CWP2Page::LeereDatenZellen() {
    // Clears only the data rows; both header rows keep their texts.
    for (int zeile = kErsteDatenZeile; zeile < wptabelle::kZeilen; ++zeile)
        for (int spalte = 0; spalte < wptabelle::kSpalten; ++spalte) m_tabelle->SetItemText(zeile, spalte, u"");
}

void CWP2Page::FillTabelle() {
    if (!hasWindow() || !m_tabelle) return;
    // A grid with fewer than kSpalten columns throws before any cell is written.
    if (m_tabelle->GetColumnCount() < wptabelle::kSpalten) ThrowFehler(0, nullptr, 0);
    LeereDatenZellen();
    const std::u16string zahl = Sprachtext(kFormatZahl), na = Sprachtext(kNichtVorhanden);
    std::vector<float> vorlaeufe;
    // Shows at most as many records as there are data rows; a null record leaves its row empty. A
    // record's second flow temperature is collected only above kAnzeigeGrenze.
    for (int i = 0; i < m_saetze.GetSize() && kErsteDatenZeile + i < wptabelle::kZeilen; ++i) {
        const CWPLeistDaten* satz = m_saetze.GetAt(i);
        if (!satz) continue;
        if (satz->vorlauf2 > wptabelle::kAnzeigeGrenze) vorlaeufe.push_back(satz->vorlauf2);
        const wptabelle::Zeile texte = wptabelle::ZeileVon(*satz, zahl, na);
        for (int spalte = 0; spalte < wptabelle::kSpalten; ++spalte)
            m_tabelle->SetItemText(kErsteDatenZeile + i, spalte, texte[static_cast<std::size_t>(spalte)]);
    }
    // One header text is built from the collected second flow temperatures and the per-row
    // wording, and written into columns 6 to 9 of row 0.
    const std::u16string kopf = wptabelle::KopfZweiterVorlauf(vorlaeufe, Sprachtext(kJeZeile));
    for (int spalte = kErsteSpalteZweiterVorlauf; spalte <= kLetzteSpalteZweiterVorlauf; ++spalte)
        m_tabelle->SetItemText(0, spalte, kopf);
    m_tabelle->update();
}

void CWP2Page::FaerbeNennZeile() {
    if (!m_tabelle) return;
    // Looks up the nominal source temperature for the current kind. Columns 1 and 2 of every data
    // row are reset to the background first, so the previous highlight disappears.
    const std::optional<int> nenn = wptabelle::NennQuellTemperatur(m_kind);
    std::vector<std::u16string> ersteZellen;
    for (int zeile = kErsteDatenZeile; zeile < wptabelle::kZeilen; ++zeile) {
        ersteZellen.push_back(m_tabelle->GetItemText(zeile, wptabelle::kSpalteQuelle));
        for (int spalte : {1, 2}) m_tabelle->SetItemBkColour(zeile, spalte, m_farbeGrund);
    }
    // The row whose source temperature cell matches the nominal value gets columns 1 and 2 in
    // m_farbeNenn. When the kind has no nominal value or no row matches, nothing is marked.
    const int gefunden = nenn ? wptabelle::NennZeile(ersteZellen, *nenn) : -1;
    if (gefunden >= 0)
        for (int spalte : {1, 2}) m_tabelle->SetItemBkColour(kErsteDatenZeile + gefunden, spalte, m_farbeNenn);
    m_tabelle->update();
}

// Returns true only for the three table buttons; any other id returns false.
bool CWP2Page::Befehl(int id) {
    switch (id) {
        case kIdTabelleBearbeiten:
            TabelleBearbeiten();
            return true;
        case kIdTabelleSpeichern:
            TabelleSpeichern();
            return true;
        case kIdBearbeitenAbbrechen:
            BearbeitenAbbrechen();
            return true;
        default:
            return false;
    }
}

void CWP2Page::TabelleBearbeiten() {
    if (!m_tabelle) return;
    LeseEingaben();
    if (!DarfAendern()) return;
    // The list may show another heat pump than the loaded one; the grid always holds the loaded
    // one's records.
    if (m_auswahl != Geladen()) {
        // The table belongs to the loaded heat pump: the list shows that one again.
        m_auswahl = Geladen();
        ZeigeWerte();
        FillTabelle();
    }
    KVSMessageBoxID(kCOPberechnet, textid::kProduktCaption, platform::mb::ICONINFORMATION);
    // This snapshot of every row is taken before editing starts. TabelleSpeichern uses it to
    // restore a refused cell and to pair each row with the record held before the edit.
    m_zeilenVorher = TabellenZeilen();
    m_tabelle->SetEditable(true);
    m_tabelle->setFocus();
    m_tabelle->SetFocusCell(kErsteDatenZeile, 0);
    ArtAnzeige();
}

void CWP2Page::TabelleSpeichern() {
    // Returns without changes when there is no grid, when changes are not allowed, or when
    // MeldeVerworfeneBiboSchreibung returns true; the grid then stays in edit mode.
    if (!m_tabelle || !DarfAendern() || MeldeVerworfeneBiboSchreibung(Geladen(), kTitel)) return;
    LeseEingaben();
    GetKelvoApp().ResetAuswertungen();
    if (m_tabelle->GetColumnCount() < wptabelle::kSpalten) ThrowFehler(0, nullptr, 0);
    const std::vector<wptabelle::Zeile> zeilen = TabellenZeilen();
    // Pairs each snapshot row with the record held at that index. Rows past the last record get
    // nullopt.
    wptabelle::SVorher vorher{m_zeilenVorher, {}};
    for (std::size_t i = 0; i < m_zeilenVorher.size(); ++i) {
        const CWPLeistDaten* satz = static_cast<int>(i) < m_saetze.GetSize() ? m_saetze.GetAt(static_cast<int>(i)) : nullptr;
        vorher.saetze.push_back(satz ? std::optional<CWPLeistDaten>(*satz) : std::nullopt);
    }
    // LeseZeilen yields either the first refused cell or the full list of new records.
    const auto gelesen = wptabelle::LeseZeilen(zeilen, Sprachtext(kNichtVorhanden), vorher);
    if (const auto* zelle = std::get_if<wptabelle::SZelle>(&gelesen)) {
        // The held records and the user's other rows stay; nothing is written. One box names
        // the cell's range, the cell shows what it held before the edit, and the focus goes
        // to it.
        ZeigeAblehnung(*zelle);
        const auto zeile = static_cast<std::size_t>(zelle->zeile);
        // The old text is restored only for a row inside the snapshot.
        if (zeile < m_zeilenVorher.size()) {
            const int gridZeile = kErsteDatenZeile + zelle->zeile;
            const auto spalte = static_cast<std::size_t>(zelle->spalte);
            m_tabelle->SetItemText(gridZeile, zelle->spalte, m_zeilenVorher[zeile][spalte]);
            m_tabelle->RedrawCell(gridZeile, zelle->spalte);
        }
        m_tabelle->setFocus();
        m_tabelle->SetFocusCell(kErsteDatenZeile + zelle->zeile, zelle->spalte);
        return;
    }
    const auto& saetze = std::get<std::vector<CWPLeistDaten>>(gelesen);
    // All held records are replaced by the parsed ones before the save, and the grid is refilled
    // from them before editing ends.
    m_saetze.LoescheAlle();
    for (const CWPLeistDaten& s : saetze) m_saetze.Add(std::make_unique<CWPLeistDaten>(s));
    CVRMdatenProvider2::Get().SaveWPLeistDaten(Geladen(), m_saetze, true);
    FillTabelle();
    m_tabelle->SetEditable(false);
    ArtAnzeige();
    // An open project with this heat pump computes with the new table from now on.
    KomponenteGeaendert(komponente::kWPumpe, Geladen());
}

void CWP2Page::ZeigeAblehnung(const wptabelle::SZelle& zelle) {
    // A refusal that is not about the source temperature range shows the number rule of the cell's
    // column.
    if (!zelle.quellBereich) {
        ui::showNumberRefusal(wptabelle::RegelDerSpalte(zelle.spalte));
        return;
    }
    CVRMString detail;
    // The limits kMinQuellTemp and kMaxQuellTemp fill the two numbers in the message.
    detail.Format(kQuellTempBereich, wptabelle::kMinQuellTemp, wptabelle::kMaxQuellTemp);
    try {
        // The UserException is caught at once, so the caller goes on to restore the cell and move
        // the focus.
        ThrowFehler(textid::kDatenFehlen, std::u16string_view(detail));
    } catch (const platform::UserException&) {
    }
}

// A cell is judged as its editor closes: a typed text the cell does not take is refused at
// once with one box and the cell shows what it held before, so that the table never shows
// a value that a save would not keep.
long CWP2Page::onNotify(const ui::Notification& n) {
    // Notifications without a CCellID, or from another control, go to the base page.
    const auto* zelle = std::any_cast<CCellID>(&n.payload);
    if (!m_tabelle || n.id != kIdTabelle || !zelle) return CWPSeite::onNotify(n);
    // The cell's text is saved when its editor opens, so a refused value can be put back.
    if (n.code == grid::kNotifyBeginEdit) m_zellTextVorher = m_tabelle->GetItemText(zelle->row, zelle->col);
    // Only the end of an edit in a data row is judged; every other grid notification returns 0.
    if (n.code != grid::kNotifyEndEdit || zelle->row < kErsteDatenZeile) return 0;
    const std::optional<wptabelle::SZelle> abgelehnt =
        wptabelle::AbgelehnteZelle(zelle->row - kErsteDatenZeile, zelle->col,
                                   m_tabelle->GetItemText(zelle->row, zelle->col), Sprachtext(kNichtVorhanden));
    if (!abgelehnt) return 0;
    m_tabelle->SetItemText(zelle->row, zelle->col, m_zellTextVorher);
    m_tabelle->RedrawCell(zelle->row, zelle->col);
    ZeigeAblehnung(*abgelehnt);
    return 0;
}

// Reads every data row. Columns past the grid's own column count keep the default empty text.
std::vector<wptabelle::Zeile> CWP2Page::TabellenZeilen() const {
    std::vector<wptabelle::Zeile> zeilen;
    for (int zeile = kErsteDatenZeile; zeile < wptabelle::kZeilen; ++zeile) {
        wptabelle::Zeile z;
        for (int spalte = 0; spalte < std::min(wptabelle::kSpalten, m_tabelle->GetColumnCount()); ++spalte)
            z[static_cast<std::size_t>(spalte)] = m_tabelle->GetItemText(zeile, spalte);
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

// Leaves edit mode and refills the grid from m_saetze, which still holds the records from before
// the edit, so every typed change is dropped.
void CWP2Page::BearbeitenAbbrechen() {
    if (!m_tabelle) return;
    m_tabelle->SetEditable(false);
    FillTabelle();
    ArtAnzeige();
}
