/*
 * Builds the project window from one of two registered layouts, chosen by the classic option,
 * registers it with the document and fills the tariff and heat-pump lists and the fields from the
 * project. The members m_strNotiz, m_strTarif, m_strWPumpe and m_nAnzahl sit between the controls
 * and the document: UpdateData(true) copies the controls into them, and UpdateData(false) pushes
 * them back while m_inUpdate makes eventFilter ignore focus changes. Edits arrive through
 * focus-out on the notice and heat-pump combo and through user activation of the tariff and count
 * combos. Each edit keeps the old value, writes through the document and puts the old value back
 * when the write is refused. Document hints reach OnUpdate, which renews the short infos and the
 * affected field; EnableControls then recomputes the usable data buttons and the background
 * picture.
 */
#include "dialogs/KelvoView1.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <exception>

#include "app/doc/Hinweise.h"
#include "app/doc/KelvoDoc.h"
#include "app/shell/KelvoApp.h"
#include "controls/buttons/ButtonBitmaps.h"
#include "controls/buttons/ButtonST.h"
#include "controls/small/Label.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/SpeicherVorgang.h"
#include "core/value/VRMStringArray.h"
#include "dialogs/KelvoView1Logik.h"
#include "dialogs/KelvoView1Vorlagen.h"
#include "dialogs/NotizFeld.h"
#include "model/app/OptionIds.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/Colour.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/FocusLeft.h"

namespace {

constexpr unsigned kKeineNotiz = 3383;           // "<no notice>"
constexpr unsigned kKomponenteFehlt = 3382;      // "Project component '%s'\nnot found ..."
constexpr unsigned kPumpenPruefen = 3649;        // "Please check, if the power consumption ..."
constexpr unsigned kFehlerOberflaeche = 3118;    // "Error when updating user interface"
constexpr unsigned kKeineWPumpeDerListe = 7850;  // "'%s' is not a heat pump of the list. ..."
constexpr unsigned kHilfeText = 5178;            // "Help"
constexpr unsigned kHinweisText = 5035;          // "Click on the icons to edit data. ..."
constexpr unsigned kNeutralesBild = 230;
// The count combo offers the entries 1 to 9; its index is the number of units minus one, so index
// 0 means one unit.
constexpr int kAnzahlEintraege = 9;

// Button, tooltip, bitmap of the default layout, and the text of the classic one.
struct SKnopf {
    int id;
    // A zero here means none: no tooltip, no picture in the default layout, and no classic
    // caption. The help entry is the only one with all three at zero.
    unsigned tooltip;
    int bitmap;
    unsigned klassischText;
};
// Walked in this order by RichteKnoepfeEin and by OnInitialUpdate for the classic captions; a
// button missing from the built layout is skipped there.
constexpr SKnopf kKnoepfe[] = {
    {CKelvoView1::kIdcHausDaten, 3833, 236, 5041},    {CKelvoView1::kIdcTarifDaten, 3834, 231, 5039},
    {CKelvoView1::kIdcWawaDaten, 3835, 232, 5040},    {CKelvoView1::kIdcQuellDaten, 3836, 234, 5043},
    {CKelvoView1::kIdcWPumpeDaten, 3837, 233, 5042},  {CKelvoView1::kIdcProjektDaten, 3838, 238, 5037},
    {CKelvoView1::kIdcSolarDaten, 3839, 235, 5038},   {CKelvoView1::kIdcKuehlDaten, 3840, 233, 5036},
    {CKelvoView1::kIdcHilfe, 0, 0, 0},
};

// The five short-info labels; OnInitialUpdate gives them the window's system colour as background,
// and OnUpdate writes their texts on every hint.
constexpr int kInfoLabels[] = {CKelvoView1::kIdcSolarInfo, CKelvoView1::kIdcKuehlInfo,
                               CKelvoView1::kIdcOrtInfo, CKelvoView1::kIdcQuelleInfo,
                               CKelvoView1::kIdcWawaInfo};

// Reads the classic option as a number; any value other than 0 selects the classic layout. A
// UserException from the options manager counts as 0, so the default layout is used.
int LeseKlassisch() {
    int32_t wert = 0;
    try {
        GetKelvoApp().GetOptionsManager().GetLongWert(OPT_CLASSIC, wert);
    } catch (const platform::UserException&) {
        wert = 0;
    }
    return wert;
}

// Converts a CVRMString into a QString through its UTF-16 text.
QString Q(const CVRMString& s) { return QString::fromStdU16String(s); }

// The document's edits answer 0 after their own message; the window then shows what was.
template <class F>
void OhneAusnahme(F&& f) {
    // A UserException is dropped silently because the document has already shown its message. Any
    // other std::exception is shown with its what() text. Exceptions of other types are not caught
    // here and leave the caller.
    try {
        f();
    } catch (const platform::UserException&) {
    } catch (const std::exception& e) {
        ShowFehlerText(CVRMString::fromUtf8(e.what()), nullptr);
    }
}

}  // namespace

CKelvoView1::CKelvoView1(CKelvoDoc& dokument, QWidget* parent)
    : CResizableFormView(parent), m_dokument(dokument), m_klassisch(LeseKlassisch() != 0) {
    // Both layouts must be registered before findDialogTemplate looks up the chosen id.
    RegistriereKelvoView1Vorlagen();
    const ui::DialogTemplate* vorlage =
        ui::findDialogTemplate(m_klassisch ? kIddKlassisch : kIddStandard);
    const ui::Size groesse = ui::buildFromTemplate(*this, *this, *vorlage);
    // The built size becomes the scroll size, the minimum tracking size and the first size, so the
    // window never shrinks below its layout.
    SetScrollSize({groesse.cx, groesse.cy});
    SetMinTrackSize({groesse.cx, groesse.cy});
    resize(groesse.cx, groesse.cy);
    // Registered before OnInitialUpdate, so that from then on the document's hints reach OnUpdate.
    m_dokument.AddView(this);
    OnInitialUpdate();
}

CKelvoView1::~CKelvoView1() {
    // Pairs with AddView in the constructor, so the document no longer sends hints to this window
    // once it is gone.
    m_dokument.RemoveView(this);
}

// Returns null when the layout has no child with this id or the child is not a combo, so every
// caller checks the result. The const_cast only exists because ui::child takes a non-const window.
QComboBox* CKelvoView1::Combo(int id) const {
    return qobject_cast<QComboBox*>(ui::child(const_cast<CKelvoView1*>(this), id));
}

void CKelvoView1::OnInitialUpdate() {
    // Hint 0 with no object renews the five short infos before any field is filled.
    OnUpdate(nullptr, 0, nullptr);
    m_klassisch = LeseKlassisch() != 0;
    SetzeAnker();
    SetHintergrundBild();
    // The lists must be filled before FillViewDaten, which checks the project's tariff and
    // heat-pump names against them. A name that the lists do not hold is reported and unlinked.
    FuelleListen();
    FillViewDaten();
    if (QWidget* rahmen = parentWidget()) rahmen->setWindowTitle(Q(m_dokument.GetProjektName()));
    RichteKnoepfeEin();
    for (int id : kInfoLabels)
        if (auto* label = dynamic_cast<CLabel*>(ui::child(this, id)))
            label->SetBkColor(ui::sysColour(ui::SysColour::Window));
    // In the classic layout, each button with a classic text id takes that text; the help button
    // gets its text on the next line in both layouts.
    if (m_klassisch)
        for (const SKnopf& k : kKnoepfe)
            if (k.klassischText) ui::setChildText(this, k.id, CVRMString(k.klassischText, u""));
    ui::setChildText(this, kIdcHilfe, CResManager::getLangText(kHilfeText));
    if (auto* hinweis = dynamic_cast<CLabel*>(ui::child(this, kIdcHinweis))) {
        hinweis->SetText(CResManager::getLangText(kHinweisText));
        hinweis->SetFontBold(true).SetTransparent(true);
    }
    // The heat-pump combo is editable, so focus can leave from its line edit as well as from the
    // combo itself; both are watched. A typed name is taken up only when focus leaves.
    if (QWidget* notiz = ui::child(this, kIdcNotiz)) notiz->installEventFilter(this);
    if (QComboBox* wpumpe = Combo(kIdcWPumpe)) {
        wpumpe->installEventFilter(this);
        if (wpumpe->lineEdit()) wpumpe->lineEdit()->installEventFilter(this);
    }
    if (QComboBox* tarif = Combo(kIdcTarif))
        QObject::connect(tarif, &QComboBox::activated, this, [this] { OnSelchangeTarif(); });
    if (QComboBox* anzahl = Combo(kIdcAnzahl)) {
        for (int i = 1; i <= kAnzahlEintraege; ++i) anzahl->addItem(QString::number(i));
        QObject::connect(anzahl, &QComboBox::activated, this, [this] { OnSelchangeAnzahl(); });
    }
    // Shows the values that FillViewDaten read. EnableControls then needs the current names,
    // because an empty tariff or heat-pump field disables its button.
    UpdateData(false);
    EnableControls();
}

void CKelvoView1::SetzeAnker() {
    struct SAnker {
        int id;
        resizable::AnchorType oben, unten;
    };
    static constexpr SAnker kKlassisch[] = {
        {kIdcTarif, {0, 10}, {19, 10}},          {kIdcTarifDaten, {0, 17}, {17, 22}},
        {kIdcSolarDaten, {44, 16}, {60, 21}},    {kIdcWPumpe, {0, 53}, {32, 53}},
        {kIdcAnzahl, {33, 53}, {33, 53}},        {kIdcWPumpeDaten, {15, 60}, {32, 65}},
        {kIdcWawaDaten, {46, 53}, {58, 61}},     {kIdcHausDaten, {73, 51}, {84, 57}},
        {kIdcProjektDaten, {85, 76}, {97, 81}},  {kIdcQuellDaten, {39, 89}, {52, 95}},
        {kIdcNotiz, {60, 86}, {100, 100}},
        // The captions keep above their combos.
        {kIdcTarifTitel, {0, 10}, {19, 10}},     {kIdcWPumpeTitel, {0, 53}, {32, 53}},
    };
    static constexpr SAnker kStandard[] = {{kIdcHinweis, {0, 95}, {100, 100}}};
    // Children that the built layout lacks are skipped. Controls missing from the table get no
    // anchor: in the default layout only the hint line has one.
    const auto setze = [this](const auto& tabelle) {
        for (const SAnker& a : tabelle)
            if (QWidget* w = ui::child(this, a.id)) AddAnchor(w, a.oben, a.unten);
    };
    if (m_klassisch)
        setze(kKlassisch);
    else
        setze(kStandard);
}

void CKelvoView1::RichteKnoepfeEin() {
    // In the default layout, every button with a picture gets a silver face and a white face on
    // hover and focus, with the same bitmap on both. In the classic layout neither branch runs,
    // and the buttons keep their own look.
    const ui::ColourRef silber = ui::rgb(192, 192, 192);
    const ui::ColourRef weiss = ui::rgb(255, 255, 255);
    for (const SKnopf& k : kKnoepfe) {
        auto* knopf = dynamic_cast<CButtonST*>(ui::child(this, k.id));
        if (!knopf) continue;
        // Only the help button of the default layout has no bitmap, so it is the one that reaches
        // the else branch.
        const bool mitBild = !m_klassisch && k.bitmap != 0;
        if (mitBild) {
            knopf->SetColor(buttons::kBackNormal, silber);
            knopf->SetColor(buttons::kBackHover, weiss);
            knopf->SetColor(buttons::kBackFocus, weiss, true);
            knopf->SetBitmaps(k.bitmap, weiss, k.bitmap, weiss);
        } else if (!m_klassisch) {
            knopf->DrawTransparent(false);
            // Over the picture a face-less text alone does not read as a button: the help
            // button keeps its frame while not hovered.
            knopf->SetFlat(false);
        }
        // The classic layout gives the cooling button neither picture nor tooltip.
        const bool tooltip = k.tooltip != 0 && !(m_klassisch && k.id == kIdcKuehlDaten);
        // The tooltips are texts of the language table, not string resources.
        if (tooltip)
            knopf->SetTooltipText(std::u16string_view(CResManager::getLangText(k.tooltip)));
        else
            knopf->SetTooltipText(std::u16string_view());
    }
}

void CKelvoView1::FuelleListen() {
    CVRMStringArray namen;
    if (QComboBox* tarif = Combo(kIdcTarif)) {
        GetKelvoApp().GetListe2(namen, 1);
        for (const CVRMString& n : namen) tarif->addItem(Q(n));
    }
    // The array is reused, so it is emptied first; otherwise the heat-pump combo would also
    // receive the tariff names.
    namen.clear();
    if (QComboBox* wpumpe = Combo(kIdcWPumpe)) {
        GetKelvoApp().GetListe(namen, 1);
        for (const CVRMString& n : namen) wpumpe->addItem(Q(n));
    }
}

void CKelvoView1::ClearViewDaten() {
    m_strNotiz.clear();
    m_strTarif.clear();
    m_strWPumpe.clear();
    // -1 stands for no count selected; UpdateData(false) then shows the count combo without a
    // selection.
    m_nAnzahl = -1;
}

bool CKelvoView1::WaehleAus(QComboBox* box, const CVRMString& name) {
    if (!box) return false;
    // Only looks the name up, matching exact and case-sensitive text. The selection itself is made
    // later by UpdateData(false). A missing combo counts as not holding the name.
    return box->findText(Q(name), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

// The name is the caller's member, passed by reference. Clearing it leaves the field empty, and
// LoeseVerknuepfung makes the project stop naming the component.
void CKelvoView1::FehlendeKomponente(TKelvoDatenID id, CVRMString& name) {
    CVRMString text;
    text.Format(kKomponenteFehlt, name);
    KVSMessageBoxText(text, m_dokument.GetProjektName(), platform::mb::ICONINFORMATION);
    name.clear();
    m_dokument.LoeseVerknuepfung(id);
}

void CKelvoView1::FillViewDaten() {
    ClearViewDaten();
    CProjekt2& projekt = m_dokument.Projekt();
    m_strNotiz = m_dokument.ProjektText(ID_Notiz);
    // An empty project notice shows the placeholder text instead. OnKillfocusNotiz compares
    // against this value, so leaving the field untouched saves nothing.
    if (m_strNotiz.empty()) m_strNotiz = CResManager::getLangText(kKeineNotiz);
    m_strWPumpe = m_dokument.ProjektText(ID_WPumpe);
    if (!m_strWPumpe.empty() && !WaehleAus(Combo(kIdcWPumpe), m_strWPumpe))
        FehlendeKomponente(ID_WPumpe, m_strWPumpe);
    // The project stores the count starting at one; the view keeps the combo index. For example, 2
    // units give index 1, and 0 units give -1, which means no selection.
    m_nAnzahl = static_cast<int32_t>(projekt.GetWert(ID_AnzahlWP).GetUIntVal()) - 1;
    m_strTarif = m_dokument.ProjektText(ID_Tarif);
    if (!m_strTarif.empty() && !WaehleAus(Combo(kIdcTarif), m_strTarif))
        FehlendeKomponente(ID_Tarif, m_strTarif);
}

void CKelvoView1::UpdateData(bool speichern) {
    auto* notiz = dynamic_cast<CNotizFeld*>(ui::child(this, kIdcNotiz));
    QComboBox* tarif = Combo(kIdcTarif);
    QComboBox* wpumpe = Combo(kIdcWPumpe);
    QComboBox* anzahl = Combo(kIdcAnzahl);
    // Copies the controls into the members; callers keep the old values beforehand to compare and
    // restore.
    if (speichern) {
        if (notiz) m_strNotiz = CVRMString(notiz->text().toStdU16String());
        if (tarif) m_strTarif = CVRMString(tarif->currentText().toStdU16String());
        if (wpumpe) m_strWPumpe = CVRMString(wpumpe->currentText().toStdU16String());
        if (anzahl) m_nAnzahl = anzahl->currentIndex();
        return;
    }
    m_inUpdate = true;
    if (notiz) notiz->setText(Q(m_strNotiz));
    const auto zeige = [](QComboBox* box, const CVRMString& name) {
        if (!box) return;
        // A name that is not in the list gives index -1, so the combo shows no selection. An
        // editable combo also gets an empty text, and its cursor goes to the start so that a long
        // name shows its beginning.
        const int index = box->findText(Q(name), Qt::MatchExactly | Qt::MatchCaseSensitive);
        box->setCurrentIndex(index);
        if (!box->isEditable()) return;
        box->setEditText(index >= 0 ? box->itemText(index) : QString());
        box->lineEdit()->setCursorPosition(0);
    };
    zeige(tarif, m_strTarif);
    zeige(wpumpe, m_strWPumpe);
    // An index outside the list shows no selection: for example, index 9 with the nine entries 0
    // to 8 becomes -1.
    if (anzahl) anzahl->setCurrentIndex(m_nAnzahl >= 0 && m_nAnzahl < anzahl->count() ? m_nAnzahl : -1);
    m_inUpdate = false;
}

// The sender is ignored. Any exception in the body is reported twice, first as a foreign error and
// then as the user-interface error of the project window, and the buttons are then re-enabled.
void CKelvoView1::OnUpdate(IKelvoView*, int hint, void* objekt) {
    try {
        CHaus2& haus = m_dokument.Haus();
        CProjekt2& projekt = m_dokument.Projekt();
        const auto info = [this](int id, const CVRMString& text) {
            if (auto* label = dynamic_cast<CLabel*>(ui::child(this, id))) label->SetText(text);
        };
        // Every hint renews all five lines: a house or source that is no longer linked
        // leaves its line empty instead of the texts of the component that was.
        const bool mitHaus = haus.IstInitialisiert();
        info(kIdcSolarInfo, mitHaus ? haus.GetSolarKurzInfo(m_dokument.ProjektText(ID_Solar)) : CVRMString());
        info(kIdcKuehlInfo, mitHaus ? haus.GetKuehlKurzInfo(m_dokument.ProjektText(ID_Kuehl)) : CVRMString());
        info(kIdcOrtInfo, mitHaus ? haus.GetOrtKurzInfo() : CVRMString());
        info(kIdcWawaInfo, mitHaus ? haus.GetWawaKurzInfo() : CVRMString());
        CKombiWQuelle2& quelle = m_dokument.KombiWQuelle();
        info(kIdcQuelleInfo, quelle.IstGueltig() ? quelle.GetKurzInfo() : CVRMString());
        // For the "new" hints, objekt points to a CVRMStringArray whose first name is appended to
        // the combo. A null object changes nothing. An empty array throws, and the catch below
        // reports it.
        const auto neuerName = [&](QComboBox* box) {
            auto* namen = static_cast<CVRMStringArray*>(objekt);
            if (!namen) return;
            if (namen->empty()) ThrowFehler(0, nullptr, 0);
            if (box) box->addItem(Q(namen->front()));
        };
        switch (hint) {
            case hinweis::kTarif:
                m_strTarif = m_dokument.ProjektText(ID_Tarif);
                UpdateData(false);
                break;
            case hinweis::kWPumpe:
                m_strWPumpe = m_dokument.ProjektText(ID_WPumpe);
                UpdateData(false);
                break;
            case hinweis::kProjekt:
                // A project hint only refreshes the infos above and the buttons below.
                break;
            case hinweis::kAnzahlWP:
                m_nAnzahl = static_cast<int32_t>(projekt.GetWert(ID_AnzahlWP).GetUIntVal()) - 1;
                UpdateData(false);
                break;
            case hinweis::kNeuerTarif:
                neuerName(Combo(kIdcTarif));
                break;
            case hinweis::kNeueWPumpe:
                neuerName(Combo(kIdcWPumpe));
                break;
            case hinweis::kNeueWQuelle:
                // A new heat source goes into the document's source list, not into a combo of this
                // window.
                if (auto* namen = static_cast<CVRMStringArray*>(objekt)) {
                    if (namen->empty()) ThrowFehler(0, nullptr, 0);
                    m_dokument.AddWQ1ListenEintrag(namen->front());
                }
                break;
            default:
                // Unknown hints return after renewing the infos, without EnableControls.
                return;
        }
        EnableControls();
    } catch (...) {
        ShowFremdenFehler(std::current_exception());
        ShowFehler(kFehlerOberflaeche, u"Projektfenster");
        EnableControls();
    }
}

void CKelvoView1::EnableControls() {
    // The document's state is read together with the names the fields show right now, so a cleared
    // field disables its button even before any save. ProjektKnoepfe makes the decision.
    const SProjektKnoepfe k = ProjektKnoepfe(LeseProjektZustand(m_dokument, m_strTarif, m_strWPumpe));
    ui::enableChild(this, kIdcTarifDaten, k.tarif);
    ui::enableChild(this, kIdcWPumpeDaten, k.wpumpe);
    ui::enableChild(this, kIdcHausDaten, k.haus);
    ui::enableChild(this, kIdcWawaDaten, k.wawa);
    ui::enableChild(this, kIdcProjektDaten, k.projekt);
    ui::enableChild(this, kIdcSolarDaten, k.solar);
    ui::enableChild(this, kIdcQuellDaten, k.wquelle);
    // Cooling data come from the cooling module, which this system does not have.
    ui::enableChild(this, kIdcKuehlDaten, false);
    // The heat source may have changed with the hint, so the picture is chosen again before the
    // repaint.
    SetHintergrundBild();
    update();
}

void CKelvoView1::SetHintergrundBild() {
    CKombiWQuelle2& kombi = m_dokument.KombiWQuelle();
    const bool gueltig = kombi.IstGueltig() && kombi.GetErsteWQuelle();
    // The medium index of the first heat source selects the picture. Without a valid combination
    // or a first source, -1 is used, which gives the neutral picture.
    const int art = gueltig ? kombi.GetErsteWQuelle()->GetWert(ID_QuellMediumIdx).GetIntVal() : -1;
    const unsigned id = HintergrundBild(gueltig, art);
    // The same id with a picture already loaded skips the reload. After a failed load, m_bildId is
    // 0, so the next call tries again.
    if (id == m_bildId && !m_bild.isNull()) return;
    m_bild = buttons::loadResourceBitmap(static_cast<int>(id));
    m_bildId = m_bild.isNull() ? 0 : id;
}

bool CKelvoView1::onEraseBackground(ui::DrawContext& dc) {
    const ui::Rect ziel{0, 0, width(), height()};
    // The picture is stretched over the whole window. Without a picture the window is filled with
    // its system colour; true marks the background as drawn.
    if (!m_bild.isNull())
        dc.stretchBlit(ziel, m_bild, ui::Rect{0, 0, m_bild.width(), m_bild.height()}, true);
    else
        dc.fillRect(ziel, ui::sysColour(ui::SysColour::Window));
    return true;
}

bool CKelvoView1::onCommand(int id, int notifyCode, ui::Window* from) {
    switch (id) {
        // Tariff and heat pump are edited by the application. The other data buttons pass their id
        // on to the document's onCommand, and unknown ids go to the base class.
        case kIdcTarifDaten:
            GetKelvoAppObjekt().BearbeiteTarif(0);
            return true;
        case kIdcWPumpeDaten:
            GetKelvoAppObjekt().BearbeiteWPumpe(0);
            return true;
        case kIdcHilfe:
            OnHilfe();
            return true;
        case kIdcHausDaten:
        case kIdcQuellDaten:
        case kIdcWawaDaten:
        case kIdcProjektDaten:
        case kIdcSolarDaten:
        case kIdcKuehlDaten:
            m_dokument.onCommand(id);
            return true;
        default:
            return CResizableFormView::onCommand(id, notifyCode, from);
    }
}

bool CKelvoView1::onKeyDown(ui::Key key, ui::KeyMods mods) {
    // Only F1 is handled here, the same way as the help button.
    if (key != ui::Key::F1) return CResizableFormView::onKeyDown(key, mods);
    OnHilfe();
    return true;
}

void CKelvoView1::OnHilfe() {
    GetKelvoApp().ShowHilfeThema(CVRMString(u"projektinfo"));
}

bool CKelvoView1::eventFilter(QObject* watched, QEvent* event) {
    // Focus changes that UpdateData(false) causes while m_inUpdate is set are not edits and are
    // ignored.
    if (event->type() == QEvent::FocusOut && !m_inUpdate) {
        const auto& wechsel = static_cast<const QFocusEvent&>(*event);
        QWidget* notiz = ui::child(this, kIdcNotiz);
        QComboBox* wpumpe = Combo(kIdcWPumpe);
        if (watched == notiz) {
            ui::whenFocusLeft(this, wechsel, [this] { OnKillfocusNotiz(); });
        } else if (wpumpe && (watched == wpumpe || watched == wpumpe->lineEdit())) {
            // Moving into the combo's own list is no leaving.
            if (!wpumpe->view()->isVisible()) ui::whenFocusLeft(this, wechsel, [this] { OnKillfocusWPumpe(); });
        }
    }
    // The event is always passed on, so this filter never swallows an event.
    return CResizableFormView::eventFilter(watched, event);
}

void CKelvoView1::OnKillfocusNotiz() {
    // The old notice is kept before UpdateData(true) overwrites the member, so SaveKomponente can
    // tell whether anything changed.
    const CVRMString alt = m_strNotiz;
    UpdateData(true);
    OhneAusnahme([&] { SaveKomponente(ID_Notiz, alt); });
}

void CKelvoView1::SaveKomponente(TKelvoDatenID id, const CVRMString& alt) {
    // Any id other than the notice throws a UserException with the wrong-constant text, and
    // OhneAusnahme drops it.
    if (id != ID_Notiz) ThrowFehler(textid::kFalscheKonstante, u"CKelvoView1::SaveKomponente");
    if (m_strNotiz == alt) return;
    // An emptied notice is saved like any other, so that a notice can be removed.
    if (m_dokument.SetProjektDaten(ID_Notiz, m_strNotiz, 1, 1)) return;
    // Refused (a library project) or not written: the document told why. The field shows
    // the notice the project keeps, not the one it refused.
    m_strNotiz = m_dokument.ProjektText(ID_Notiz);
    if (m_strNotiz.empty()) m_strNotiz = CResManager::getLangText(kKeineNotiz);
    if (auto* notiz = dynamic_cast<CNotizFeld*>(ui::child(this, kIdcNotiz))) {
        // Blocks the field's signals while its text is reset, so the reset is not taken as a new
        // edit.
        const QSignalBlocker sperre(notiz);
        notiz->setText(Q(m_strNotiz));
    }
}

bool CKelvoView1::WechsleGeschrieben(const std::function<bool()>& wechsel) {
    // The user is sent on to the project data only after the exchange reached the file; a
    // failed write leaves the old choice, after its message.
    return wechsel() && CSpeicherVorgang::SchreibeAktion();
}

void CKelvoView1::OnKillfocusWPumpe() {
    // Example: the user types a name that the list does not hold. A message is shown, the old name
    // comes back and the document is not touched. An emptied field shows no message but also
    // restores the old name, so the heat pump cannot be removed here.
    const CVRMString alt = m_strWPumpe;
    UpdateData(true);
    if (m_strWPumpe == alt) return;
    // The list's edit takes typing: a name that is none of its heat pumps changes nothing
    // (the project would name a heat pump that does not exist).
    if (!WaehleAus(Combo(kIdcWPumpe), m_strWPumpe)) {
        if (!m_strWPumpe.empty()) {
            CVRMString text;
            text.Format(kKeineWPumpeDerListe, m_strWPumpe);
            KVSMessageBoxText(text, m_dokument.GetProjektName(), platform::mb::ICONINFORMATION);
        }
        m_strWPumpe = alt;
        UpdateData(false);
        return;
    }
    OhneAusnahme([&] {
        // The exchange takes the count starting at one. For example, index 1 gives 2 units, and
        // index -1, meaning no count selected, gives 0.
        const auto anzahl = static_cast<unsigned>(m_nAnzahl + 1);
        if (WechsleGeschrieben([&] { return m_dokument.WechsleWPumpe(m_strWPumpe, anzahl); })) {
            KVSMessageBoxID(kPumpenPruefen, textid::kProduktCaption, platform::mb::ICONINFORMATION);
            m_dokument.OnEditDatenPage(CKelvoDoc::kProjektSeite);
        } else {
            m_strWPumpe = alt;
        }
    });
    // Shows whichever name stands now: the new one after a successful exchange, the old one after
    // a refusal.
    UpdateData(false);
}

void CKelvoView1::OnSelchangeAnzahl() {
    // Kept so that a refused or unwritten change can put the combo back on the old count.
    const int32_t alt = m_nAnzahl;
    UpdateData(true);
    if (m_nAnzahl == alt) return;
    OhneAusnahme([&] {
        if (!WechsleGeschrieben([&] {
                // The new index plus one is stored as the count: for example, index 2 stores 3
                // units. A nonzero answer counts as accepted, and only then is the file written.
                return m_dokument.SetProjektDaten2(ID_AnzahlWP,
                                                   static_cast<unsigned>(m_nAnzahl + 1), 1) != 0;
            })) {
            m_nAnzahl = alt;
            return;
        }
        KVSMessageBoxID(kPumpenPruefen, textid::kProduktCaption, platform::mb::ICONINFORMATION);
        m_dokument.OnEditDatenPage(CKelvoDoc::kProjektSeite);
    });
    UpdateData(false);
}

void CKelvoView1::OnSelchangeTarif() {
    const CVRMString alt = m_strTarif;
    UpdateData(true);
    if (m_strTarif == alt) return;
    // Unlike the heat pump and the count, a tariff change is neither written to the file right
    // away nor followed by the project page. When the document refuses it, the old tariff stays.
    if (!m_dokument.SetProjektDaten(ID_Tarif, m_strTarif, 1, 1)) m_strTarif = alt;
    UpdateData(false);
}
