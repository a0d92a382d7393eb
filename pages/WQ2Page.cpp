/*
 * Edits a heat source's second page: the brine (antifreeze, concentration and the fluid values
 * derived from them), the collector tubes and their flow, and on the first source's page the
 * heating system's mode. Values travel from the stored record into members (FillPageDaten), then
 * through Austausch to the controls and back. Handlers recompute brine values, minimum flow and
 * concentrate amount. PruefeEingaben checks before Save, and UebernimmWerte writes the members
 * into the record, and into the second record of a combined source. m_soleVorher keeps the last
 * brine snapshot, so that derived values are counted as a change only when they differ.
 */
#include "pages/WQ2Page.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <cmath>

#include "app/doc/HinweisSammler.h"
#include "app/doc/Hinweise.h"
#include "app/doc/KelvoDoc.h"
#include "app/shell/KelvoApp.h"
#include "controls/small/FloatEdit.h"
#include "core/db/Global.h"
#include "core/db/Lists.h"
#include "core/db/TextIds.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegeln.h"
#include "core/value/VRMdatenProvider.h"
#include "model/app/OptionIds.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/source/FSMdaten.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "model/source/WQuelle2.h"
#include "pages/WQ1PageLogik.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/numbers/Numbers.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;
using namespace quellart;

constexpr unsigned kTitelErste = 3185, kTitelZweite = 3465;  // "Heat source data (2)", "(4)"
constexpr unsigned kFrage = 3220;        // "Save changed heat source data (page 2)?"
constexpr unsigned kFensterText = 4781;  // "<Heat source p. 2>"
// Question and caption of the box OnMaterial shows before it takes the material's conductivity.
constexpr unsigned kMaterialFrage = 3218, kMaterialCaption = 3188;
constexpr unsigned kKeinVolStrom = 3377;  // "The calculation of the flow-through is possible ..."
// Format text for CheckVolStromAbsorber; it receives the required flow as a double.
constexpr unsigned kVolStromZuKlein = 3376;
// Shown by LoadKomponente when reading a record throws.
constexpr unsigned kNichtInitialisiert = 3092;
// Index of the options page that the costs button opens in Befehl.
constexpr int kOptionenSeiteKosten = 3;
constexpr float kFluidTemp = 0.0f;         // °C at which the brine's values are taken
// Fixed entries of the second energy source list. FuelleZweiterET adds the options' own heating
// name after them as a fifth item.
const std::array<unsigned, 4> kZweiterETTexte = {3512, 3511, 3513, 3514};
// Entries of the kind list, one per index of m_art. Austausch selects nothing for an index outside
// 0..3.
const std::array<unsigned, 4> kArtTexte = {3600, 3601, 3602, 3603};

constexpr int kTx[] = {1939, 1940, 1941, 1942, 1943, 1944, 1945, 1946, 1947, 1948, 1949, 1950,
                       1953, 1954, 1952};

// The id is cast to uint16_t, so only its low 16 bits select the text.
QString Sprache(unsigned id) {
    return QString::fromStdU16String(CResManager::getLangText(static_cast<uint16_t>(id)));
}

// Builds a custom control spec whose factory creates a CFloatEdit showing the given number of
// decimals (one by default).
ui::ControlSpec Zahl(int id, ui::Rect du, unsigned style = 0, unsigned short stellen = 1) {
    ui::ControlSpec c{id, K::Custom, du, 0, u"", style,
                      [stellen](QWidget* p) { return new CFloatEdit(p, stellen); }};
    return c;
}

void RegistriereVorlage() {
    using P = CWQ2Page;
    // Each page constructor calls this, and the template is registered only the first time.
    if (ui::findDialogTemplate(P::kIDD)) return;
    // Hidden controls may share a rectangle with visible ones. For example, the hidden 1952 label
    // and kind list lie at the place of the mode label and list, and two pairs of brine fields
    // share one row.
    constexpr unsigned H = ui::cs::Hidden;
    std::vector<ui::ControlSpec> c = {
        {P::kGrSole, K::Group, {7, 3, 209, 100}},
        {1939, K::Static, {14, 18, 100, 28}},
        {P::kIdFrostschutz, K::DropList, {104, 16, 202, 28}},
        {1940, K::Static, {14, 36, 100, 46}},
        ZahlFeld(P::kIdKonzentration, {104, 34, 150, 46}, FeldRegel(ID_FSMKonz)),
        {1941, K::Static, {14, 54, 100, 74}},
        {P::kIdKonzMenge, K::Edit, {104, 58, 150, 70}, 0, u"", ui::cs::EditReadOnly},
        {1942, K::Static, {14, 80, 60, 90}, 0, u"", H},
        Zahl(P::kIdSpezWaerme, {62, 78, 100, 90}, H | ui::cs::EditReadOnly, 3),
        {1945, K::Static, {104, 80, 150, 90}, 0, u"", H},
        Zahl(P::kIdDichte, {152, 78, 202, 90}, H | ui::cs::EditReadOnly, 2),
        {1943, K::Static, {14, 80, 60, 90}, 0, u"", H},
        Zahl(P::kIdFluidLeit, {62, 78, 100, 90}, H | ui::cs::EditReadOnly, 4),
        {1944, K::Static, {104, 80, 150, 90}, 0, u"", H},
        Zahl(P::kIdViskos, {152, 78, 202, 90}, H | ui::cs::EditReadOnly, 3),
        {P::kGrWP, K::Group, {215, 3, 413, 100}},
        {1952, K::Static, {222, 18, 300, 28}, 0, u"", H},
        {P::kIdArt, K::DropList, {304, 16, 406, 28}, 0, u"", H},
        {P::kIdTextModus, K::Static, {222, 18, 300, 28}},
        {P::kIdModus, K::DropList, {304, 16, 406, 28}},
        // Three lines in German: centred on its edit, like the two-line labels.
        {P::kIdTextBivTemp, K::Static, {222, 32, 350, 56}},
        ZahlFeld(P::kIdBivTemp, {360, 38, 406, 50}, FeldRegel(ID_DimPunktTemp)),
        {P::kIdTextZweiterET, K::Static, {222, 60, 406, 70}},
        {P::kIdZweiterET, K::DropList, {222, 73, 406, 85}},
        {P::kIdKosten, K::Button, {222, 86, 406, 98}, 0, u"", H},
        {P::kGrKollektor, K::Group, {7, 104, 413, 236}},
        // Two lines where the words need them ("Rohrdurchmesser / [mm]"), from the edits' top:
        // higher, its first line lay on the frame's top edge.
        {1946, K::Static, {14, 118, 84, 138}},
        {1947, K::Static, {88, 120, 110, 130}},
        ZahlFeld(P::kIdInnen, {112, 118, 142, 130}, FeldRegel(ID_RohrInnen)),
        {1948, K::Static, {148, 120, 170, 130}},
        ZahlFeld(P::kIdAussen, {172, 118, 202, 130}, FeldRegel(ID_RohrAussen)),
        {1949, K::Static, {14, 138, 84, 148}},
        {P::kIdMaterial, K::DropList, {88, 136, 202, 148}},
        {1950, K::Static, {14, 154, 140, 174}},
        ZahlFeld(P::kIdMatLeit, {150, 158, 202, 170}, FeldRegel(ID_WaermeleitAbs)),
        {1953, K::Static, {14, 182, 84, 192}, 0, u"", H},
        {P::kIdUmhuellung, K::DropList, {88, 180, 202, 192}, 0, u"", H},
        {1954, K::Static, {14, 198, 84, 208}, 0, u"", H},
        ZahlFeld(P::kIdUmhDurchm, {88, 196, 130, 208}, FeldRegel(ID_DurchmUmhuell), H),
        {P::kIdTextVolStrom, K::Static, {222, 116, 336, 136}},
        ZahlFeld(P::kIdVolStrom, {346, 120, 406, 132}, FeldRegel(ID_VolStrom)),
        {P::kIdBerechne, K::Check, {222, 142, 406, 162}},
        {P::kIdTextReynolds, K::Static, {222, 170, 336, 180}},
        {P::kIdReynolds, K::Edit, {346, 168, 406, 180}, 0, u"", ui::cs::EditReadOnly},
        {CEingabeSeite::kIdSpeichern, K::DefButton, {257, 242, 307, 256}},
        {CEingabeSeite::kIdSchliessen, K::Button, {310, 242, 360, 256}},
        {CEingabeSeite::kIdHilfe, K::Button, {363, 242, 413, 256}},
    };
    // The dialog is 420 by 262 dialog units and is looked up later by kIDD.
    ui::registerDialogTemplate({P::kIDD, {420, 262}, 0, u"", std::move(c)});
}

// The box is cleared before it is filled, so refilling never duplicates entries. The store's names
// are sorted with QStringList's default case-sensitive order, not kept in store order.
void FuelleListe(QComboBox* box, TKelvoListID liste) {
    CVRMStringArray namen;
    CVRMdatenProvider::get().getListe(namen, liste, true, nullptr, true);
    QStringList l;
    for (const CVRMString& n : namen) l << QString::fromStdU16String(n);
    l.sort();
    box->clear();
    box->addItems(l);
}

void Waehle(QComboBox* box, const CVRMString& name) {
    // An empty name and a name missing from the list both give index -1, that is, no selection.
    box->setCurrentIndex(name.empty() ? -1 : box->findText(QString::fromStdU16String(name), Qt::MatchExactly));
}

CVRMString Gewaehlt(QComboBox* box) {
    // With no selection the result is an empty string, the same value Waehle turns back into no
    // selection.
    return box->currentIndex() >= 0 ? box->currentText().toStdU16String() : CVRMString();
}

}  // namespace

// erste picks the title text and decides whether the page carries the heating system's controls
// and writes the second record.
CWQ2Page::CWQ2Page(bool erste, int eingebettet)
    : CWQSeite(
          {kIDD, erste ? kTitelErste : kTitelZweite, kFrage, komponente::kWQuelle, u"datenwq2"},
          eingebettet, erste, kIdReynolds),
      m_sole(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)) {
    RegistriereVorlage();
}

SSoleFelder CWQ2Page::Sole() const {
    // The six values SoleGeaendert compares. The concentration and inner diameter are typed, the
    // rest are derived from the antifreeze.
    return {m_dichte, m_konzentration, m_innen, m_spezWaerme, m_viskos, m_fluidLeit};
}

// ---- loading ---------------------------------------------------------------------------

void CWQ2Page::LoadKomponente(const CVRMString& key, const CVRMString&, const CVRMString& zweiterKey) {
    // Unsaved edits of the same record survive a reload request. A different key discards them.
    if (m_modified && key == m_quelle.getName()) return;
    try {
        CVRMdatenProvider& store = CVRMdatenProvider::get();
        m_quelle = store.getWerte(key);
        // Cleared first, so a missing second key leaves an unnamed record. UebernimmWerte, Listen
        // and NachSpeichern treat an empty name as "no second record".
        m_andere.free();
        if (!zweiterKey.empty()) m_andere = store.getWerte(zweiterKey);
        m_modified = 0;
        FillPageDaten(0);
    } catch (const platform::UserException&) {
        ShowFehler(kNichtInitialisiert, nullptr);
    }
}

void CWQ2Page::FillPageDaten(int reload) {
    // reload re-reads the stored record only when the page has one. Otherwise the record in memory
    // is used.
    if (reload && !m_quelle.getName().empty()) m_quelle = CVRMdatenProvider::get().getWerte(m_quelle.getName());
    const auto f = [this](TKelvoDatenID id) { return m_quelle.get(id).GetFloatVal(); };
    const auto i = [this](TKelvoDatenID id) { return m_quelle.get(id).GetIntVal(); };
    const auto t = [this](TKelvoDatenID id) { return m_quelle.get(id).GetStringVal(); };
    m_art = i(ID_QuellMediumIdx);
    m_modus = i(ID_BetrWeiseIdx);
    m_zweiterET = i(ID_ZweiterETIdx);
    // Remembers the saved second energy source index, which GemerkterZustand can restore.
    m_gespeicherterET = m_zweiterET;
    m_bivTemp = i(ID_DimPunktTemp);
    m_dichte = f(ID_FSMDichte);
    m_konzentration = m_quelle.get(ID_FSMKonz).GetFloatVal();
    m_spezWaerme = f(ID_FSMSpezW);
    m_viskos = f(ID_FSMViskos);
    m_fluidLeit = f(ID_FSMWaermeLF);
    m_umhDurchm = f(ID_DurchmUmhuell);
    m_aussen = f(ID_RohrAussen);
    m_innen = f(ID_RohrInnen);
    m_volStrom = f(ID_VolStrom);
    m_berechne = m_quelle.get(ID_BerechneVolStrom).GetBoolVal() ? 1 : 0;
    m_matLeit = f(ID_WaermeleitAbs);
    m_frostschutz = t(ID_FSMittel);
    m_material = t(ID_AbsMaterial);
    m_umhuellung = t(ID_AbsUmhuell);
    // Snapshot taken before any recomputation, so the stored brine values are the reference for
    // OnKillfocusSole.
    m_soleVorher = Sole();
    // Without a window only the members are filled. Controls are touched only once they exist.
    if (!hasWindow()) return;
    ZeigeWerte();
    ui::enableChild(this, kIdBivTemp, betrweise::MitBivalenzPunkt(m_modus));
    UpdateSpezMasze();
}

void CWQ2Page::UpdatePageDaten(int arg) {
    if (arg == komponente::kWarmwasser) {
        // The heating system's values were saved elsewhere: by the first source's page, or
        // by the house page, whose new location raised the design point.
        if (m_quelle.getName().empty()) return;
        // Only mode, design point and second energy source are taken from the stored record. The
        // rest of m_quelle keeps the user's unsaved entries.
        const CVRMwerteListe& gespeichert = CVRMdatenProvider::get().getWerte(m_quelle.getName());
        for (TKelvoDatenID id : {ID_BetrWeiseIdx, ID_DimPunktTemp, ID_ZweiterETIdx})
            m_quelle.get(id) = gespeichert.get(id);
        m_modus = m_quelle.get(ID_BetrWeiseIdx).GetIntVal();
        m_bivTemp = m_quelle.get(ID_DimPunktTemp).GetIntVal();
        m_zweiterET = m_gespeicherterET = m_quelle.get(ID_ZweiterETIdx).GetIntVal();
        // The field shows the point the page saves; the user's other entries stay.
        if (hasWindow()) {
            // A loading exchange that writes just the design point field, leaving the other
            // controls as the user left them.
            ui::DataExchange dx(*this, false);
            dx.zahl(kIdBivTemp, m_bivTemp, FeldRegel(ID_DimPunktTemp));
        }
        return;
    }
    // Unsaved entries are never overwritten, and a page without a record has nothing to refill.
    if (m_modified || m_quelle.getName().empty()) return;
    FillPageDaten(0);
    // A saved change elsewhere (the circuits on the first page) changes the computed flow.
    if (!hasWindow()) return;
    // A failing flow computation is ignored, and the previous flow stays shown.
    try {
        BerechneMinVolStrom();
    } catch (const platform::UserException&) {
    }
    ZeigeWerte();
}

void CWQ2Page::UpdatePageDaten2(int hint) {
    // The user's unsaved entries stay as they are.
    if (m_modified) return;
    // Only the heat pump hint and the all hint change the computed flow. Other hints leave the
    // page as it is.
    if ((hint == hinweis::kWPumpe || hint == hinweis::kAlles) && hasWindow()) {
        BerechneMinVolStrom();
        ZeigeWerte();
    }
}

void CWQ2Page::OnOptionsChanged(int optionId) {
    // The options pages send their one hint after any change, the own heating's name too.
    if (optionId != hinweis::kOptionen || !hasWindow()) return;
    QComboBox* box = Box(kIdZweiterET);
    // The list is empty until FuelleZweiterET has run.
    if (!box || box->count() == 0) return;
    const int wahl = box->currentIndex();
    CVRMString name;
    GetKelvoApp().GetOptionsManager().GetStringWert(OPT_NAME_ZET, name);
    // The last item is always the options' own heating name (see FuelleZweiterET). The index is
    // restored because renaming may reset the selection.
    box->setItemText(box->count() - 1, QString::fromStdU16String(name));
    box->setCurrentIndex(wahl);
}

// ---- opening ---------------------------------------------------------------------------

void CWQ2Page::FuelleZweiterET() {
    QComboBox* box = Box(kIdZweiterET);
    box->clear();
    for (unsigned id : kZweiterETTexte) box->addItem(Sprache(id));
    CVRMString name;
    GetKelvoApp().GetOptionsManager().GetStringWert(OPT_NAME_ZET, name);
    // Appended last, at index 4, where OnOptionsChanged expects it.
    box->addItem(QString::fromStdU16String(name));
}

void CWQ2Page::InitSeite() {
    QComboBox* modi = Box(kIdModus);
    modi->clear();
    // Only the first betrweise::kWaehlbar modes are offered, and an item's index is the mode's
    // index.
    for (int m = 0; m < betrweise::kWaehlbar; ++m) modi->addItem(Sprache(getBetriebsweiseIDS(m)));
    QComboBox* art = Box(kIdArt);
    art->clear();
    for (unsigned id : kArtTexte) art->addItem(Sprache(id));
    // The lists are filled before FillPageDaten shows the record, since Waehle finds a stored name
    // only among items already present.
    FuelleListe(Box(kIdUmhuellung), LISTE_UMHUELLUNGEN_ABS);
    FuelleListe(Box(kIdMaterial), LISTE_MATERIALIEN_ABS);
    FuelleListe(Box(kIdFrostschutz), LISTE_FROSTSCHUTZMITTEL);
    FuelleZweiterET();
    m_sole.SetParent(this);
    // These are the antifreeze list and the four derived brine fields. UpdateSpezMasze enables or
    // disables them together through m_sole.
    for (int id : {1116, 1118, 1119, 1120, 1121}) m_sole.AddEnable(static_cast<unsigned>(id));
    const auto verbinde = [this](int id, void (CWQ2Page::*handler)()) {
        QObject::connect(Box(id), &QComboBox::activated, this,
                         [this, handler] { ui::guarded(ui::Msg::Command, [&] { (this->*handler)(); }); });
    };
    verbinde(kIdFrostschutz, &CWQ2Page::OnFrostschutz);
    verbinde(kIdMaterial, &CWQ2Page::OnMaterial);
    verbinde(kIdModus, &CWQ2Page::OnModus);
    // Covering and second energy source affect no computed value, so choosing one only marks the
    // page changed.
    for (int id : {kIdUmhuellung, kIdZweiterET})
        QObject::connect(Box(id), &QComboBox::activated, this,
                         [this] { ui::guarded(ui::Msg::Command, [this] { Geaendert(); }); });
    // Finishing an edit of any brine field or the inner diameter rereads the controls and
    // recomputes only if the brine set really changed.
    for (int id : {kIdSpezWaerme, kIdDichte, kIdFluidLeit, kIdViskos, kIdKonzentration, kIdInnen})
        if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id)))
            QObject::connect(feld, &QLineEdit::editingFinished, this,
                             [this] { ui::guarded(ui::Msg::Command, [this] { OnKillfocusSole(); }); });
    if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, kIdBivTemp)))
        QObject::connect(feld, &QLineEdit::editingFinished, this, [this] {
            ui::guarded(ui::Msg::Command, [this] {
                // The design point is reread and reshown, so the field shows the value as the
                // rules accepted it.
                if (LeseWerte()) ZeigeWerte();
            });
        });
    setWindowTitle(Sprache(kFensterText));
    FillPageDaten(0);
    // Errors from flow and concentrate computation are ignored while opening. The page still shows
    // the loaded values.
    try {
        BerechneMinVolStrom();
        UpdateKonzentratMenge();
    } catch (const platform::UserException&) {
    }
    // The kind belongs to the first page, so here the list only shows it.
    ui::enableChild(this, kIdArt, false);
    ZeigeWerte();
    // Taken after the computations above changed the brine values, so they do not count as the
    // user's change.
    m_soleVorher = Sole();
}

std::vector<SDlgText> CWQ2Page::Texte() const {
    return {{kGrSole, 4782, true}, {1939, 4783}, {1940, 4784}, {1942, 4786}, {1945, 4789},
            {1943, 4787}, {1944, 4788}, {1941, 4785}, {kGrKollektor, 4790, true}, {1946, 4791},
            {1947, 4792}, {1948, 4793}, {1949, 4794}, {1950, 4795}, {1953, 4805}, {1954, 4806},
            {kIdTextVolStrom, 4796}, {kIdBerechne, 4797}, {kIdTextReynolds, 4382},
            {kGrWP, 4798, true}, {1952, 4803}, {kIdTextModus, 4799}, {kIdTextBivTemp, 4800},
            {kIdTextZweiterET, 4801}, {kIdKosten, 4802}};
}

std::vector<int> CWQ2Page::Aenderungen() const {
    // What the user types counts at once; values the page puts into the brine fields count
    // only when they changed by enough (OnKillfocusSole).
    return {kIdDichte, kIdUmhDurchm, kIdVolStrom, kIdKonzentration, kIdAussen, kIdInnen, kIdSpezWaerme,
            kIdViskos, kIdMatLeit, kIdFluidLeit, kIdBivTemp};
}

void CWQ2Page::Austausch(ui::DataExchange& dx) {
    // The kind is only shown, never read back. An index outside the list, for example 5 with four
    // items, selects nothing.
    if (QComboBox* art = Box(kIdArt); art && !dx.saving())
        art->setCurrentIndex(m_art >= 0 && m_art < art->count() ? m_art : -1);
    dx.zahl(kIdKonzentration, m_konzentration, FeldRegel(ID_FSMKonz));
    if (!dx.saving()) {
        // The brine's values follow from antifreeze and concentration and take no typing:
        // their shown text is rounded, so a save keeps the values themselves.
        dx.floating(kIdSpezWaerme, m_spezWaerme);
        dx.floating(kIdDichte, m_dichte);
        dx.floating(kIdFluidLeit, m_fluidLeit);
        dx.floating(kIdViskos, m_viskos);
        dx.unsignedInt(kIdKonzMenge, m_konzMenge);
    }
    dx.zahl(kIdInnen, m_innen, FeldRegel(ID_RohrInnen));
    dx.zahl(kIdAussen, m_aussen, FeldRegel(ID_RohrAussen));
    dx.zahl(kIdMatLeit, m_matLeit, FeldRegel(ID_WaermeleitAbs));
    dx.zahl(kIdUmhDurchm, m_umhDurchm, FeldRegel(ID_DurchmUmhuell));
    // A computed flow is the page's figure, never typed: it is not read back (its check box
    // as it stood when it was shown), so that a figure beyond the field's range leaves the
    // tubes' fields free to change it, and Save names it (PruefeEingaben).
    if (!dx.saving() || !m_berechne) dx.zahl(kIdVolStrom, m_volStrom, FeldRegel(ID_VolStrom));
    dx.check(kIdBerechne, m_berechne);
    // The Reynolds number is display only and is never read back.
    if (!dx.saving()) dx.unsignedInt(kIdReynolds, m_reynolds);
    dx.listIndex(kIdModus, m_modus);
    dx.zahl(kIdBivTemp, m_bivTemp, FeldRegel(ID_DimPunktTemp));
    dx.listIndex(kIdZweiterET, m_zweiterET);
    // The text of the three name lists is read only when saving. Loading selects by text (Waehle).
    if (dx.saving()) {
        m_frostschutz = Gewaehlt(Box(kIdFrostschutz));
        m_material = Gewaehlt(Box(kIdMaterial));
        m_umhuellung = Gewaehlt(Box(kIdUmhuellung));
    } else {
        Waehle(Box(kIdFrostschutz), m_frostschutz);
        Waehle(Box(kIdMaterial), m_material);
        Waehle(Box(kIdUmhuellung), m_umhuellung);
    }
}

bool CWQ2Page::Befehl(int id) {
    switch (id) {
        // Returning false tells the caller the id was not handled here.
        case kIdBerechne: OnBerechne(); return true;
        case kIdKosten: GetKelvoAppObjekt().OpenOptionen(kOptionenSeiteKosten); return true;
        default: return false;
    }
}

// ---- layout ----------------------------------------------------------------------------

void CWQ2Page::ZeigeModus() {
    // The second source's page does not show the mode controls at all.
    if (!m_erste) {
        for (int id : {kIdTextModus, kIdModus}) ui::showChild(this, id, false);
    }
    // Design point and second energy source appear only on the first page, and only for a mode
    // that needs them.
    const bool bivTemp = m_erste && betrweise::MitBivalenzPunkt(m_modus);
    const bool zweiterET = m_erste && betrweise::IstBivalent(m_modus);
    for (int id : {kIdTextBivTemp, kIdBivTemp}) ui::showChild(this, id, bivTemp);
    for (int id : {kIdTextZweiterET, kIdZweiterET}) ui::showChild(this, id, zweiterET);
    // The costs button stays hidden whatever the mode.
    ui::showChild(this, kIdKosten, false);
}

void CWQ2Page::UpdateSpezMasze() {
    if (!hasWindow()) return;
    // Any kind outside 0..kLuftKonstant is rejected before the enable rules below use it.
    if (m_art < 0 || m_art > kLuftKonstant)
        ThrowFehler(textid::kFalscheKonstante, u"CWQ2Page::UpdateSpezMasze");
    const bool direkt = Direkt();
    const bool erdreich = IstErdreich(m_art);
    // Brine controls are enabled only for an earth source that is not direct. For example, a
    // direct earth source disables them, while the collector group itself stays enabled.
    const bool sole = erdreich && !direkt;
    m_sole.Enable(sole);
    for (int id : {kGrSole, kIdKonzentration, kIdKonzMenge}) ui::enableChild(this, id, sole);
    // kKollektorForm2 also disables covering, computing and the tube diameters, even though it
    // takes brine.
    const bool rohr = erdreich && !direkt && m_art != kKollektorForm2;
    for (int id : {kIdUmhDurchm, kIdUmhuellung, kIdBerechne}) ui::enableChild(this, id, rohr);
    // A flow field is typed only while computing is off. Otherwise the page fills it.
    ui::enableChild(this, kIdVolStrom, rohr && !m_berechne);
    for (int id : {kIdVolStrom, kIdTextVolStrom, kIdBerechne}) ui::showChild(this, id, !direkt);
    // Material and its conductivity are never enabled here. Only the material box's question sets
    // the conductivity.
    for (int id : {kIdMaterial, kIdMatLeit}) ui::enableChild(this, id, false);
    for (int id : {kIdReynolds, kIdTextReynolds}) ui::showChild(this, id, erdreich && !direkt);
    ui::enableChild(this, kGrKollektor, erdreich);
    for (int id : {kIdInnen, kIdAussen})
        ui::enableChild(this, id, erdreich && m_art != kKollektorForm2);
    ZeigeModus();
    ZeigeWerte();
}

// ---- brine and flow --------------------------------------------------------------------

void CWQ2Page::UpdateSoleWerte() {
    const float konz = m_konzentration;
    // Without an antifreeze the brine values stay as they are, not reset.
    if (m_frostschutz.empty()) return;
    // All four values are taken at kFluidTemp for the current antifreeze and concentration.
    m_dichte = CFSMdaten::getDichte(m_frostschutz, konz, kFluidTemp);
    m_spezWaerme = CFSMdaten::getSpezWaerme(m_frostschutz, konz, kFluidTemp);
    m_viskos = CFSMdaten::getKinViskos(m_frostschutz, konz, kFluidTemp);
    m_fluidLeit = CFSMdaten::getWaermeleit(m_frostschutz, konz, kFluidTemp);
}

void CWQ2Page::UpdateKonzentratMenge() {
    // Brine values are refreshed first, so the amount follows the current concentration.
    UpdateSoleWerte();
    unsigned laenge = 0;
    const unsigned l = m_quelle.get(ID_WQuelleLaenge).GetUIntVal();
    // Length depends on the kind. For earth tubes the record's length is multiplied by 26, so 10
    // becomes 260. Other kinds use 0.
    if (m_art == kSonde || m_art == kFlachkollektor || m_art == kKollektorForm2) laenge = l;
    else if (m_art == kErdRohre) laenge = l * 26;
    // The circuit count applies to probes, earth tubes and kKollektorForm2. Every other kind
    // counts as one circuit.
    const unsigned anzahl = (m_art == kSonde || m_art == kErdRohre || m_art == kKollektorForm2)
                                ? m_quelle.get(ID_SoleKreise).GetUIntVal()
                                : 1u;
    m_konzMenge = CWQuelle2::GetFrostschutzMenge(m_art, m_innen, laenge, anzahl, m_konzentration, Direkt(),
                                                 m_quelle.get(ID_Sondenart).GetIntVal());
}

void CWQ2Page::BerechneMinVolStrom() {
    // Nothing changes unless the source is in the earth and computing is checked.
    if (!IstErdreich(m_art) || !m_berechne) return;
    CKelvoDoc& doc = Dokument();
    CWPumpe2& wp = doc.WPumpe();
    // Without a valid heat pump and an initialised house the flow cannot be computed. The user is
    // told, computing is unchecked and the page is reshown.
    if (!wp.IstGueltig() || !doc.Haus().IstInitialisiert()) {
        KVSMessageBoxID(kKeinVolStrom, textid::kProduktCaption, platform::mb::ICONINFORMATION);
        m_berechne = 0;
        ZeigeWerte();
        return;
    }
    CWQuelle2* quelle = Quelle();
    // An invalid source leaves the previous flow, without a message.
    if (!quelle || !quelle->IstGueltig()) return;
    UpdateSoleWerte();
    // The flow the judges of the plant take from the project, here from the brine and tubes
    // as the page holds them: shown only, and written with the page's Save.
    const CWQuelle2::SVolStromBedarf bedarf = doc.VolStromBedarf(m_art);
    // The result overwrites m_volStrom, which Austausch then shows but does not read back while
    // computing is on.
    m_volStrom = quelle->MinVolStromSole(bedarf.spreizung, bedarf.leistung, bedarf.minimum, m_dichte, m_spezWaerme,
                                         m_innen, m_viskos, m_art);
}

void CWQ2Page::OnKillfocusSole() {
    // A rejected entry stops here, and nothing is recomputed.
    if (!LeseWerte()) return;
    const SSoleFelder jetzt = Sole();
    if (!SoleGeaendert(m_soleVorher, jetzt)) return;
    // The compared set is recorded before the handlers below run, so they compare against it too.
    m_soleVorher = jetzt;
    Geaendert();
    BerechneMinVolStrom();
    UpdateKonzentratMenge();
    // Recomputation changed the derived values, so the snapshot is taken again. Otherwise the next
    // edit would count them as the user's change.
    m_soleVorher = Sole();
    UpdateSpezMasze();
}

void CWQ2Page::OnFrostschutz() {
    if (!LeseWerte()) return;
    // The brine values are derived from the new antifreeze before the flow is computed, so the
    // flow uses them.
    UpdateSoleWerte();
    BerechneMinVolStrom();
    UpdateKonzentratMenge();
    m_soleVorher = Sole();
    Geaendert();
    ZeigeWerte();
}

void CWQ2Page::OnMaterial() {
    if (!LeseWerte()) return;
    // Only an answer of yes replaces the conductivity with the material's stored value. Either way
    // the page counts as changed.
    if (KVSMessageBoxID(kMaterialFrage, kMaterialCaption, platform::mb::YESNO | platform::mb::ICONQUESTION) ==
        platform::id::YES) {
        const CVRMwerteListe& material = CVRMdatenProvider::get().getWerte(m_material);
        m_matLeit = material.get(ID_WaermeleitAbs).GetFloatVal();
    }
    Geaendert();
    ZeigeWerte();
}

void CWQ2Page::OnModus() {
    // The list index is the mode index, read directly without a full data exchange.
    m_modus = Box(kIdModus)->currentIndex();
    ui::enableChild(this, kIdBivTemp, betrweise::MitBivalenzPunkt(m_modus));
    ZeigeModus();
    Geaendert();
}

void CWQ2Page::OnBerechne() {
    if (!LeseWerte()) return;
    // Computing again also refreshes the concentrate amount and the enabled state of the flow
    // field.
    BerechneMinVolStrom();
    UpdateKonzentratMenge();
    UpdateSpezMasze();
    Geaendert();
}

void CWQ2Page::CheckVolStromAbsorber() {
    CKelvoDoc& doc = Dokument();
    CWPumpe2& wp = doc.WPumpe();
    // Only earth sources with a valid heat pump are checked.
    if (!IstErdreich(m_art) || !wp.IstGueltig()) return;
    const float gefordert = doc.VolStromBedarf(m_art).minimum;
    float verfuegbar = m_volStrom;
    CKombiWQuelle2& kombi = doc.KombiWQuelle();
    // For a combined source the flows of both are added: the source at index 0 on the first page,
    // 1 otherwise. The document derives the flows first, so that value is current.
    if (kombi.GetAnzahlWQuellen() > 1) {
        CWQuelle2* andere = doc.GetWQuelle(m_erste ? 0 : 1);
        doc.LeiteVolStroemeAb();
        if (andere && andere->IstGueltig()) verfuegbar += andere->GetWert(ID_VolStrom).GetFloatVal();
    }
    // Enough flow shows nothing. A shortfall only informs the user and does not stop Save.
    if (!VolStromZuKlein(verfuegbar, gefordert)) return;
    CVRMString text;
    text.Format(kVolStromZuKlein, static_cast<double>(gefordert));
    KVSMessageBoxCaptionID(text, TitelTextId(), platform::mb::ICONINFORMATION);
}

// ---- activation ------------------------------------------------------------------------

bool CWQ2Page::onSetActive() {
    // When the base refuses activation, nothing here runs.
    if (!CEingabeSeite::onSetActive()) return false;
    try {
        // The first page may have saved other circuits since: the computed flow follows.
        CKelvoDoc& doc = Dokument();
        // The flow is recomputed only without unsaved entries and when heat pump and house are
        // ready, so activation never raises the box from BerechneMinVolStrom.
        if (!m_modified && doc.WPumpe().IstGueltig() && doc.Haus().IstInitialisiert()) BerechneMinVolStrom();
        UpdateKonzentratMenge();
        ZeigeReynolds();
        ZeigeWerte();
        // The fresh snapshot keeps values recomputed on activation from counting as edits.
        m_soleVorher = Sole();
    } catch (const platform::UserException&) {
    }
    return true;
}

// ---- readers for the design test -------------------------------------------------------

unsigned CWQ2Page::GetEingabeU(TKelvoDatenID) {
    // The absorber page holds no whole-number entry of the design test.
    ThrowFehler(textid::kFalscheKonstante, u"CWQ2Page::GetEingabe(UINT)");
}

int CWQ2Page::GetEingabeI(TKelvoDatenID id) {
    // With a window the controls are read first, so the caller gets the entries as typed.
    if (hasWindow()) LeseWerte();
    switch (id) {
        // Only mode and design point are answered. Any other id throws.
        case ID_BetrWeiseIdx: return m_modus;
        case ID_DimPunktTemp: return m_bivTemp;
        default: ThrowFehler(textid::kFalscheKonstante, u"CWQ2Page::GetEingabe(INT)");
    }
}

float CWQ2Page::GetEingabeF(TKelvoDatenID id) {
    if (hasWindow()) LeseWerte();
    // The outer diameter is the only float this page answers.
    if (id != ID_RohrAussen) ThrowFehler(textid::kFalscheKonstante, u"CWQ2Page::GetEingabe(float)");
    return m_aussen;
}

// ---- saving ----------------------------------------------------------------------------

bool CWQ2Page::PruefeEingaben() {
    // What Save finds (a flow below the maker's, then none at all) is said in one box.
    CHinweisSammler hinweise;
    // The kind belongs to the first page, which may have changed and saved it since this
    // page was filled: the checks take the record's, and this page never writes it.
    if (!m_quelle.getName().empty())
        m_art = CVRMdatenProvider::get().getWerte(m_quelle.getName()).get(ID_QuellMediumIdx).GetIntVal();
    // An invalid heat pump passes -1 as its medium type.
    CWPumpe2& wp = Dokument().WPumpe();
    const bool direkt = Direkt();
    CWQuelle2::PruefeKompatibilitaet(wp.IstGueltig() ? wp.GetWert(ID_MedienTyp).GetIntVal() : -1, m_art,
                                     direkt ? 1 : 0, DesignModus());
    // A typed flow keeps to its field; a computed one may exceed it (many probes of wide
    // tubes).
    if (!VolStromImFeld(m_volStrom)) return false;
    // This check only informs and never stops Save.
    CheckVolStromAbsorber();
    CWQuelle2::DatenOK(direkt, m_art, m_modus, m_volStrom, m_innen, m_aussen, m_material,
                       m_umhuellung, m_frostschutz, betrweise::IstBivalent(m_modus),
                       betrweise::IstMonoEnergetisch(m_modus), m_bivTemp);
    // Reaching here means the checks above did not stop Save.
    return true;
}

// The record's name tells which record must be allowed to change.
bool CWQ2Page::DarfSpeichern() { return DarfKomponenteAendern(2, m_quelle.getName()); }

void CWQ2Page::UebernimmWerte() {
    // Costs are touched only when the second energy source differs from the record's.
    if (m_zweiterET != m_quelle.get(ID_ZweiterETIdx).GetIntVal()) {
        const std::optional<int> index = InvestIndexZweiterET(m_zweiterET);
        // An index with no cost entry throws before anything is written.
        if (!index) ThrowFehler(textid::kFalscheKonstante, u"CWQ2Page::SaveModifiedData");
        CProjekt2& projekt = Dokument().Projekt();
        CProjekt2::InvestKosten kosten{};
        projekt.GetInvestKosten(kosten);
        // The last cost slot takes a copy of the chosen source's cost. With five entries and index
        // 2, entry 4 becomes entry 2's value.
        kosten[kosten.size() - 1] = kosten[static_cast<std::size_t>(*index)];
        // Embedded, the project record is written only when the design is finished.
        projekt.SetInvestKosten(kosten, !IstEingebettet());
    }
    // A concentration typed and saved at once (Save clicked without leaving the field) is
    // saved with the brine's values that follow from it, never with those of the former one.
    UpdateSoleWerte();
    // Snapshot of the values about to be written, taken after UpdateSoleWerte, so what is stored
    // is the reference.
    m_soleVorher = Sole();
    m_quelle.get(ID_BetrWeiseIdx) = m_modus;
    m_quelle.get(ID_ZweiterETIdx) = m_zweiterET;
    m_quelle.get(ID_DimPunktTemp) = m_bivTemp;
    m_quelle.get(ID_FSMDichte) = m_dichte;
    m_quelle.get(ID_FSMKonz) = m_konzentration;
    m_quelle.get(ID_FSMSpezW) = m_spezWaerme;
    m_quelle.get(ID_FSMViskos) = m_viskos;
    m_quelle.get(ID_FSMWaermeLF) = m_fluidLeit;
    m_quelle.get(ID_DurchmUmhuell) = m_umhDurchm;
    m_quelle.get(ID_RohrAussen) = m_aussen;
    m_quelle.get(ID_RohrInnen) = m_innen;
    m_quelle.get(ID_VolStrom) = m_volStrom;
    m_quelle.get(ID_WaermeleitAbs) = m_matLeit;
    m_quelle.get(ID_FSMittel) = m_frostschutz;
    m_quelle.get(ID_AbsMaterial) = m_material;
    m_quelle.get(ID_AbsUmhuell) = m_umhuellung;
    // Stored as a bool: only m_berechne equal to 1 counts as computing.
    m_quelle.get(ID_BerechneVolStrom) = m_berechne == 1;
    // The heating system's values are the same in both records of a combined source.
    if (m_erste && !m_andere.getName().empty()) {
        m_andere.get(ID_BetrWeiseIdx) = m_modus;
        m_andere.get(ID_DimPunktTemp) = m_bivTemp;
        m_andere.get(ID_ZweiterETIdx) = m_zweiterET;
    }
}

std::vector<CEingabeSeite::SSpeicherListe> CWQ2Page::Listen() {
    // The page's own record is always written. The second record is written only by the first
    // page, and only when it is named.
    std::vector<SSpeicherListe> listen = {{&m_quelle, u"WQuelle1-Daten WQ2Page", 1}};
    if (m_erste && !m_andere.getName().empty()) listen.push_back({&m_andere, nullptr, 1});
    return listen;
}

void CWQ2Page::NachSpeichern() {
    // After a successful save, the saved second energy source is the current one.
    m_gespeicherterET = m_zweiterET;
    if (hasWindow()) {
        try {
            // A failing computation after the save is ignored, and the record is already written.
            UpdateKonzentratMenge();
        } catch (const platform::UserException&) {
        }
        ZeigeWerte();
    }
    // This tells the pages that the heating values of the combined source changed, which takes
    // UpdatePageDaten's kWarmwasser branch.
    if (m_erste && !m_andere.getName().empty()) GetDatenSheet().UpdatePageDaten(komponente::kWarmwasser);
}

std::function<void()> CWQ2Page::GemerkterZustand() {
    // The saved index is captured by value now, and calling the function later restores it.
    return [this, et = m_gespeicherterET] { m_gespeicherterET = et; };
}
