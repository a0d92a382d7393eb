/*
 * A data page for the first or the second heat source; the erste flag picks the title and which
 * second page pairs with it. Its window comes from a dialog template registered once. The values
 * live in member fields mirrored from the m_quelle record: FillPageDaten copies the record into
 * the fields and then the controls, Austausch moves the fields to and from the controls, and
 * UebernimmWerte writes them back at save. Handlers for kind and layers reshape the page through
 * UpdateSpezMasze and UpdateBodenschichten, and PruefeEingaben gates every save. GetEingabe* and
 * GetBodenwert let the design test read unsaved entries by evaluating a scratch copy of the
 * record.
 */
#include "pages/WQ1Page.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <cmath>
#include <optional>

#include "app/doc/DatenSeitenFabrik.h"
#include "app/doc/HinweisSammler.h"
#include "app/doc/Hinweise.h"
#include "app/doc/KelvoDoc.h"
#include "app/shell/KelvoApp.h"
#include "controls/small/FloatEdit.h"
#include "core/db/Global.h"
#include "core/db/Lists.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/AbweichendeWerte.h"
#include "core/value/FeldRegeln.h"
#include "core/value/VRMdatenProvider.h"
#include "dialogs/BodenartDlg.h"
#include "dialogs/DlgErdluftDaten.h"
#include "dialogs/DlgQTemp.h"
#include "evaluation/binding/Erdluft.h"
#include "model/app/OptionIds.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/results/AuswertDaten.h"
#include "model/results/KelvoErgebnisse.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "model/source/WQuelle2.h"
#include "pages/WQ2Page.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/numbers/Numbers.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;
using namespace quellart;

constexpr unsigned kTitelErste = 3151, kTitelZweite = 3464;  // "Heat source data (1)", "(3)"
constexpr unsigned kFrage = 3180;       // "Save changed heat source data (page 1)?"
constexpr unsigned kFensterText = 4748;  // "<heat source page 1>"
constexpr unsigned kArtWechsel = 3820;  // "Only a change between horizontal and vertical ..."
constexpr unsigned kBodenPasstNicht = 5564;  // "Kind of ground does not match heat source."
constexpr unsigned kSchichtungFalsch = 5696;  // "The given ground stratification has errors."
constexpr unsigned kKeinBoden = 3182, kKeineFeuchte = 3183, kKeineRichtung = 3184;
constexpr unsigned kBohrtiefe = 3528;   // "Attention: Drill depth is deeper than %u m !"
constexpr unsigned kSchichtenZuFlach = 3427;  // "The soil layers are not given up to ..."
constexpr unsigned kUngeradeAnzahl = 3271;
// "%s (page %s) is %u: the calculation needs at least 1."
constexpr unsigned kFeldZuKlein = 8871;
// "... the first layer reaches down to 0 m (column 'Up to [m]' ...): it must reach at least 1 m."
constexpr unsigned kErsteSchichtOhneTiefe = 8872;
// "... layer %i reaches down to %u m (column 'Up to [m]' ...), which must lie deeper than the %u m of layer %i."
constexpr unsigned kSchichtNichtTiefer = 8873;
constexpr unsigned kKeinRohrPasst = 8403;  // "The laying distance (= area / length) %u m² / %u m ..."
constexpr unsigned kAbstandAusserhalb = 8410;  // "The laying distance (= area / length) ... takes %s to %s m."
constexpr unsigned kFalscheLaenge = 3217, kQuellWechsel = 3187;
constexpr unsigned kErstSeite2Speichern = 4768;
constexpr unsigned kKeinTest = 3090;    // "No design test possible"
constexpr unsigned kLuftVorw = 3479;    // "Changed temperatures of air are calculated ..."
constexpr unsigned kKies = 3620;        // "gravel (average wet)"
constexpr unsigned kZahl = 3359;        // "%u"
constexpr unsigned kNichtInitialisiert = 3092;
constexpr unsigned kWechselAufgenommen = 3282;  // "New entry not added to selection list!"
constexpr unsigned kLabelAnzahlSonde = 3555, kLabelAnzahlKollektor = 3556,
                   kLabelLaengeSonde = 3553, kLabelLaengeKollektor = 3554;
// Used by OnKillfocusAnzahl: for probes the area becomes count × 25, so 4 probes give 100 m².
constexpr float kSondenFlaeche = 25.0f;  // m² of ground per probe
// The drill-depth limit that PruefeEingaben uses when the option manager leaves maxTiefe
// unchanged.
constexpr int32_t kVorgabeBohrtiefe = 100;  // m, when the option is not set
// Index i pairs depth field i with soil ID_Boden(i+1) in FillPageDaten, GetBodenwert and
// SchreibeEingaben.
constexpr TKelvoDatenID kTiefeIds[4] = {ID_QTiefe1, ID_QTiefe2, ID_QTiefe3, ID_QTiefe4};
// Hidden drop lists at the same places as the visible soil lists; InitSeite keeps them hidden.
constexpr int kUnbenutzt[4] = {5341, 5344, 5346, 5348};  // not a text id

constexpr int kGrBoden = 1456, kTxBis = 1935, kGrKollektor = 1303, kGrWasser = 1673,
              kTxWasser = 1674, kGrTemps = 1407, kTxAbstand = 1937, kTxMeter = 1938;

// The list position is the stored value: Austausch stores the selected index as m_art, and
// listIndex does the same for direction and moisture.
const std::array<unsigned, 4> kArtTexte = {3600, 3601, 3602, 3603};
const std::array<unsigned, 3> kRichtungTexte = {3604, 3605, 3631};
const std::array<unsigned, 3> kFeuchteTexte = {3632, 3633, 3634};

QString Sprache(unsigned id) {
    return QString::fromStdU16String(CResManager::getLangText(static_cast<uint16_t>(id)));
}

// Registers the layout under kIDD only once; every later construction finds the template and
// returns here.
void RegistriereVorlage() {
    using P = CWQ1Page;
    if (ui::findDialogTemplate(P::kIDD)) return;
    std::vector<ui::ControlSpec> c = {
        {P::kIdGruppeQuelle, K::Group, {7, 3, 209, 132}},
        {P::kIdArt, K::DropList, {14, 15, 202, 27}},
        {P::kIdTextAnzahl, K::Static, {14, 34, 126, 44}},
        ZahlFeld(P::kIdAnzahl, {130, 32, 202, 44}, FeldRegel(ID_SoleKreise)),
        {P::kIdTextReihe, K::Static, {14, 50, 126, 60}},
        {P::kIdReihe, K::DropList, {130, 48, 202, 60}},
        {P::kIdTextLaenge, K::Static, {14, 66, 126, 76}},
        ZahlFeld(P::kIdLaenge, {130, 64, 202, 76}, FeldRegel(ID_WQuelleLaenge)),
        {P::kIdTextFlaeche, K::Static, {14, 82, 126, 92}},
        ZahlFeld(P::kIdFlaeche, {130, 80, 202, 92}, FeldRegel(ID_WQuelleFlaeche)),
        {kTxAbstand, K::Static, {14, 82, 60, 92}, 0, u"", ui::cs::Hidden},
        // Computed on save, not shown.
        {P::kIdAbstand, K::Custom, {62, 80, 100, 92}, 0, u"", ui::cs::Hidden,
         [](QWidget* p) { return new CFloatEdit(p, 1); }},
        {kTxMeter, K::Static, {102, 82, 112, 92}, 0, u"", ui::cs::Hidden},
        {P::kIdTextReynolds, K::Static, {14, 98, 126, 108}},
        {P::kIdReynolds, K::Edit, {130, 96, 202, 108}, 0, u"", ui::cs::EditReadOnly},
        {P::kIdTesten, K::Button, {14, 113, 202, 127}},
        {kGrTemps, K::Group, {7, 136, 209, 170}},
        {P::kIdUserTemps, K::Check, {14, 150, 104, 162}},
        {P::kIdTemperaturen, K::Button, {106, 149, 202, 163}},
        {kGrWasser, K::Group, {7, 174, 209, 236}},
        {kTxWasser, K::Static, {14, 186, 126, 206}},
        ZahlFeld(P::kIdWasserTemp, {130, 189, 202, 201}, FeldRegel(ID_WasserTemp)),
        {P::kIdZwischenWT, K::Check, {14, 214, 202, 226}},
        {kGrBoden, K::Group, {215, 3, 413, 132}},
        {kTxBis, K::Static, {222, 14, 252, 40}},
    };
    // Four layer rows, 16 apart, starting at y = 44: layer 0 spans 44–56 and layer 3 spans 92–104.
    // Each row gets a depth field, a soil list and a hidden twin list.
    for (int i = 0; i < 4; ++i) {
        const int y = 44 + i * 16;
        c.push_back(ZahlFeld(P::kIdTiefe[i], {222, y, 252, y + 12}, FeldRegel(kTiefeIds[i])));
        c.push_back({P::kIdBoden[i], K::DropList, {256, y, 406, y + 12}});
        c.push_back({kUnbenutzt[i], K::DropList, {256, y, 406, y + 12}, 0, u"", ui::cs::Hidden});
    }
    const std::vector<ui::ControlSpec> rest = {
        {P::kIdBodenwerte, K::Button, {222, 111, 406, 125}},
        {kGrKollektor, K::Group, {215, 136, 413, 186}},
        {P::kIdTextRichtung, K::Static, {222, 151, 290, 161}},
        {P::kIdRichtung, K::DropList, {292, 149, 406, 161}},
        {P::kIdTextFeuchte, K::Static, {222, 168, 290, 178}},
        {P::kIdFeuchte, K::DropList, {292, 166, 406, 178}},
        {P::kIdGruppeLuft, K::Group, {215, 190, 413, 236}},
        {P::kIdLuftVorw, K::Check, {222, 202, 330, 226}},
        {P::kIdErdluft, K::Button, {334, 206, 406, 220}},
        {CEingabeSeite::kIdSpeichern, K::DefButton, {257, 242, 307, 256}},
        {CEingabeSeite::kIdSchliessen, K::Button, {310, 242, 360, 256}},
        {CEingabeSeite::kIdHilfe, K::Button, {363, 242, 413, 256}},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    ui::registerDialogTemplate({P::kIDD, {420, 262}, 0, u"", std::move(c)});
}

// Replaces the list's contents, so each entry's index equals its position in texte.
void Fuelle(QComboBox* box, std::span<const unsigned> texte) {
    box->clear();
    for (unsigned id : texte) box->addItem(Sprache(id));
}


}  // namespace

// All seven enabler groups get the same two colours. The template is registered here so that it
// exists before any window is built from kIDD.
CWQ1Page::CWQ1Page(bool erste, int eingebettet)
    : CWQSeite(
          {kIDD, erste ? kTitelErste : kTitelZweite, kFrage, komponente::kWQuelle, u"datenwq1"},
          eingebettet, erste, kIdReynolds),
      m_erdreich(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)),
      m_sonde(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)),
      m_kollektor(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)),
      m_lage(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)),
      m_wasser(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)),
      m_luft(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)),
      m_weitere(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)) {
    RegistriereVorlage();
}

void RegistriereQuellenSeiten() {
    // Both source pages are built from the same request: ersteQuelle picks the source and wizard
    // the embedded mode.
    RegistriereDatenSeite(CKVSDatenSheetProtokoll::kWQ1, [](const SSeitenWunsch& w) {
        return std::unique_ptr<CKVSDatenPage>(std::make_unique<CWQ1Page>(w.ersteQuelle, w.wizard));
    });
    RegistriereDatenSeite(CKVSDatenSheetProtokoll::kWQ2, [](const SSeitenWunsch& w) {
        return std::unique_ptr<CKVSDatenPage>(std::make_unique<CWQ2Page>(w.ersteQuelle, w.wizard));
    });
}

// ---- loading ---------------------------------------------------------------------------

void CWQ1Page::LoadKomponente(const CVRMString& key, const CVRMString&, const CVRMString&) {
    // A page with unsaved changes to this same source keeps them instead of reloading.
    if (m_modified && key == m_quelle.getName()) return;
    try {
        // The modified flag is cleared only after the read succeeded. A failing read leaves the
        // previous record and fields in place and shows a message.
        m_quelle = CVRMdatenProvider::get().getWerte(key);
        m_modified = 0;
        FillPageDaten(0);
    } catch (const platform::UserException&) {
        KVSMessageBoxID(kNichtInitialisiert, TitelTextId(), platform::mb::ICONEXCLAMATION);
    }
}

void CWQ1Page::UpdatePageDaten(int) {
    // Refreshes only when the page is unmodified and loaded, so pending edits are not overwritten
    // here.
    if (!m_modified && !m_quelle.getName().empty()) FillPageDaten(0);
}

void CWQ1Page::FillPageDaten(int reload) {
    // With reload set, the record is fetched again by its name before the fields are taken from
    // it.
    if (reload && !m_quelle.getName().empty()) m_quelle = CVRMdatenProvider::get().getWerte(m_quelle.getName());
    const auto u = [this](TKelvoDatenID id) { return m_quelle.get(id).GetUIntVal(); };
    const auto b = [this](TKelvoDatenID id) { return m_quelle.get(id).GetBoolVal() ? 1 : 0; };
    m_art = m_quelle.get(ID_QuellMediumIdx).GetIntVal();
    m_abstand = m_quelle.get(ID_WQuelleAbstand).GetFloatVal();
    m_flaeche = u(ID_WQuelleFlaeche);
    m_laenge = u(ID_WQuelleLaenge);
    m_anzahl = u(ID_SoleKreise);
    // The row count is at least 1, so a stored 0 shows as 1 and FuelleReihen can find it in the
    // list.
    m_reihe = std::max(u(ID_SondenReihe), 1u);
    m_luftVorw = b(ID_ErdluftAbs);
    m_feuchte = m_quelle.get(ID_AbsLageBodenIdx).GetIntVal();
    m_richtung = m_quelle.get(ID_AbsRichtungIdx).GetIntVal();
    m_wasserTemp = u(ID_WasserTemp);
    m_userTemps = b(ID_UserQuellTemp);
    m_zwischenWT = b(ID_ZwkWt);
    const TKelvoDatenID boeden[4] = {ID_Boden1, ID_Boden2, ID_Boden3, ID_Boden4};
    for (int i = 0; i < 4; ++i) {
        m_schichten.tiefe[i] = u(kTiefeIds[i]);
        m_schichten.boden[i] = m_quelle.get(boeden[i]).GetStringVal();
    }
    // Without a window only the fields are filled; the GetEingabe readers then use these fields
    // directly.
    if (!hasWindow()) return;
    ZeigeWerte();
    WaehleBoeden();
    ui::enableChild(this, kIdTemperaturen, m_userTemps != 0);
    FuelleReihen();
    UpdateSpezMasze();
}

void CWQ1Page::AddListenEintrag(const CVRMString& name) {
    if (!hasWindow() || name.empty()) return;
    // A new soil name goes into all four layer lists, and each list is re-sorted. A missing list
    // throws.
    for (int id : kIdBoden) {
        QComboBox* box = Box(id);
        if (!box) ThrowFehler(kWechselAufgenommen, nullptr);
        box->addItem(QString::fromStdU16String(name));
        box->model()->sort(0);
    }
}

// ---- opening ---------------------------------------------------------------------------

void CWQ1Page::InitSeite() {
    Fuelle(Box(kIdArt), kArtTexte);
    Fuelle(Box(kIdRichtung), kRichtungTexte);
    Fuelle(Box(kIdFeuchte), kFeuchteTexte);
    // The groups enable (or, for m_luft, show) sets of control ids; UpdateSpezMasze switches them
    // by kind.
    for (CEnablerDisabler* g : {&m_erdreich, &m_sonde, &m_kollektor, &m_lage, &m_wasser, &m_luft, &m_weitere})
        g->SetParent(this);
    for (int id : {1251, 1091, 1209, 1205, 1197, 1220, 5342, 5343, 5345, 5347, 1672, 1456, 1123, 1125,
                   1440, 1439, 1128, 1092, 2210})
        m_erdreich.AddEnable(static_cast<unsigned>(id));
    for (int id : {1305, 1304, 1122, 1191, 1303}) m_kollektor.AddEnable(static_cast<unsigned>(id));
    for (int id : {1305, 1304}) m_lage.AddEnable(static_cast<unsigned>(id));
    for (int id : {1673, 1674, 1215, 1755}) m_wasser.AddEnable(static_cast<unsigned>(id));
    for (int id : {1406, 1336, 1401}) m_luft.AddShow(static_cast<unsigned>(id));
    // The lists must be filled before FillPageDaten, at the end of this method, selects the stored
    // soils in them.
    FuelleBodenListen();
    for (int i = 0; i < 4; ++i) {
        ui::showChild(this, kIdTiefe[i], true);
        ui::showChild(this, kUnbenutzt[i], false);
    }
    for (int id : {1076, 1457, 1675, 1441, 2212}) ui::showChild(this, id, false);
    // QComboBox::activated fires only on a choice by the user, so setCurrentIndex calls in
    // WaehleBoeden and elsewhere do not re-enter these handlers.
    const auto verbinde = [this](int id, void (CWQ1Page::*handler)()) {
        QObject::connect(Box(id), &QComboBox::activated, this,
                         [this, handler] { ui::guarded(ui::Msg::Command, [&] { (this->*handler)(); }); });
    };
    verbinde(kIdArt, &CWQ1Page::OnSelchangeMedium);
    for (int id : kIdBoden) verbinde(id, &CWQ1Page::OnSelchangeSchicht);
    verbinde(kIdReihe, &CWQ1Page::OnSelchangeReihe);
    for (int id : {kIdRichtung, kIdFeuchte})
        QObject::connect(Box(id), &QComboBox::activated, this,
                         [this] { ui::guarded(ui::Msg::Command, [this] { Geaendert(); }); });
    // editingFinished fires on Enter or on focus loss; the handler then recomputes the area and
    // the row choices.
    if (auto* anzahl = qobject_cast<QLineEdit*>(ui::child(this, kIdAnzahl)))
        QObject::connect(anzahl, &QLineEdit::editingFinished, this,
                         [this] { ui::guarded(ui::Msg::Command, [this] { OnKillfocusAnzahl(); }); });
    setWindowTitle(Sprache(kFensterText));
    // Fields and controls are filled first, because layer enabling and the air group read m_art,
    // m_schichten and m_luftVorw.
    FillPageDaten(0);
    UpdateBodenschichten();
    UpdateLuftGruppe();
}

// Layer 1 gets every soil. Layer 2 drops names that IstBiboNameProQm accepts, and layers 3 and 4
// also drop those that IstBiboNameProM accepts.
void CWQ1Page::FuelleBodenListen() {
    CVRMStringArray namen;
    CVRMdatenProvider::get().getListe(namen, LISTE_BODENARTEN, true, nullptr, true);
    QStringList l[4];
    for (const CVRMString& n : namen) {
        const QString q = QString::fromStdU16String(n);
        l[0] << q;
        if (IstBiboNameProQm(n)) continue;
        l[1] << q;
        if (IstBiboNameProM(n)) continue;
        l[2] << q;
        l[3] << q;
    }
    for (int i = 0; i < 4; ++i) {
        // Lists 2 to 4 get an empty entry; after sorting it comes first, which
        // SetzeSchichtenZurueck relies on.
        if (i > 0) l[i] << QString();
        l[i].sort();
        QComboBox* box = Box(kIdBoden[i]);
        box->clear();
        box->addItems(l[i]);
        // No selection until WaehleBoeden picks the stored names.
        box->setCurrentIndex(-1);
    }
}

void CWQ1Page::WaehleBoeden() {
    for (int i = 0; i < 4; ++i) {
        QComboBox* box = Box(kIdBoden[i]);
        // A stored name that is not in the list gives findText -1, which leaves no selection.
        box->setCurrentIndex(box->findText(QString::fromStdU16String(m_schichten.boden[i]), Qt::MatchExactly));
    }
}

void CWQ1Page::FuelleReihen() {
    QComboBox* box = Box(kIdReihe);
    box->clear();
    // Sorted as text, like the layer lists: the first entry is always "1".
    QStringList zahlen;
    // For example, counts 1, 2 and 10 would sort as "1", "10", "2".
    for (unsigned z : Reihenzahlen(m_anzahl)) {
        CVRMString text;
        text.Format(kZahl, z);
        zahlen << QString::fromStdU16String(text);
    }
    zahlen.sort();
    box->addItems(zahlen);
    CVRMString reihe;
    reihe.Format(kZahl, m_reihe);
    // A value of m_reihe that is not in the list leaves no selection.
    box->setCurrentIndex(box->findText(QString::fromStdU16String(reihe)));
}

// ---- controls --------------------------------------------------------------------------

std::vector<SDlgText> CWQ1Page::Texte() const {
    // The count and length labels follow the kind (UpdateSpezMasze).
    return {{kIdGruppeQuelle, 4765, true}, {kIdTextReihe, 4767}, {kIdTextFlaeche, 4773}, {kTxAbstand, 4778}, {kTxMeter, 4779},
            {kIdTextReynolds, 4018}, {kIdTesten, 4780}, {kGrBoden, 4749, true}, {kTxBis, 4750},
            {kIdBodenwerte, 4751}, {kGrKollektor, 4754, true}, {kIdTextRichtung, 4755},
            {kIdTextFeuchte, 4756}, {kGrWasser, 4758, true}, {kTxWasser, 4759},
            {kIdZwischenWT, 5925}, {kIdGruppeLuft, 4761, true}, {kIdLuftVorw, 4762},
            {kIdErdluft, 4763}, {kGrTemps, 4775, true}, {kIdUserTemps, 4776},
            {kIdTemperaturen, 4777}};
}

std::vector<int> CWQ1Page::Aenderungen() const {
    return {kIdTiefe[0], kIdTiefe[1], kIdTiefe[2], kIdTiefe[3], kIdWasserTemp, kIdAnzahl,
            kIdLaenge, kIdFlaeche, kIdAbstand, kIdZwischenWT};
}

void CWQ1Page::Austausch(ui::DataExchange& dx) {
    // The kind list offers 0 to 3: a kind the list cannot show stays as it is.
    if (QComboBox* art = Box(kIdArt)) {
        if (dx.saving()) {
            // With nothing selected, the kind stays as it was.
            if (art->currentIndex() >= 0) m_art = art->currentIndex();
        } else {
            // For example, m_art 5 in a list of 4 entries shows no selection.
            art->setCurrentIndex(m_art >= 0 && m_art < art->count() ? m_art : -1);
        }
    }
    dx.zahl(kIdAnzahl, m_anzahl, FeldRegel(ID_SoleKreise));
    dx.zahl(kIdLaenge, m_laenge, FeldRegel(ID_WQuelleLaenge));
    dx.zahl(kIdFlaeche, m_flaeche, FeldRegel(ID_WQuelleFlaeche));
    // Computed on save from area and length; nobody types it.
    if (!dx.saving()) dx.floating(kIdAbstand, m_abstand);
    if (!dx.saving()) dx.unsignedInt(kIdReynolds, m_reynolds);
    dx.listIndex(kIdRichtung, m_richtung);
    dx.listIndex(kIdFeuchte, m_feuchte);
    dx.zahl(kIdWasserTemp, m_wasserTemp, FeldRegel(ID_WasserTemp));
    dx.check(kIdZwischenWT, m_zwischenWT);
    dx.check(kIdLuftVorw, m_luftVorw);
    dx.check(kIdUserTemps, m_userTemps);
    for (int i = 0; i < 4; ++i) {
        dx.zahl(kIdTiefe[i], m_schichten.tiefe[i], FeldRegel(kTiefeIds[i]));
        // Soils are read only on save; on load, WaehleBoeden selects them instead.
        if (dx.saving()) LeseBoden(i);
    }
}

void CWQ1Page::LeseBoden(int schicht) {
    // A layer reads as its selected soil while its list is enabled; else empty.
    QComboBox* box = Box(kIdBoden[schicht]);
    // A disabled list reads as empty, so layers beyond those OffeneSchichten opens lose their soil
    // on save.
    m_schichten.boden[static_cast<size_t>(schicht)] =
        box->isEnabled() && box->currentIndex() >= 0 ? box->currentText().toStdU16String() : CVRMString();
}

// Returns true for the six buttons handled here and false for any other id.
bool CWQ1Page::Befehl(int id) {
    switch (id) {
        case kIdUserTemps: OnUserTemps(); return true;
        case kIdTemperaturen: OnTemperaturen(); return true;
        case kIdLuftVorw: OnLuftvorwaermung(); return true;
        case kIdErdluft: OnErdluft(); return true;
        case kIdBodenwerte: OnBodenwerte(); return true;
        case kIdTesten: OnAuslegungPruefen(); return true;
        default: return false;
    }
}

// ---- layout by kind --------------------------------------------------------------------

void CWQ1Page::UpdateLuftGruppe() {
    // The earth-air module is not always there: its controls stay hidden; with the module
    // the collector-data button follows the preheating box.
    m_luft.Show(false);
    if (IErdluft::IstGeladen()) {
        ui::enableChild(this, kIdErdluft, m_luftVorw != 0);
        // In design mode the button stays hidden, even when the module is loaded.
        if (DesignModus()) ui::showChild(this, kIdErdluft, false);
    }
}

// Design mode hides the source-size controls and enables every ground control, whatever the kind.
// Otherwise the kind chooses the groups, the labels and the count, row and area fields. Air and
// water kinds return early, after hiding the sizes and the Reynolds number. The other kinds show
// the Reynolds number only when Direkt() is false.
void CWQ1Page::UpdateSpezMasze() {
    if (!hasWindow()) return;
    const bool design = DesignModus();
    for (int id : {kIdGruppeQuelle, kIdArt, kIdAnzahl, kIdTextAnzahl, kIdLaenge, kIdTextLaenge,
                   kIdFlaeche, kIdTextFlaeche, kIdReihe, kIdTextReihe, kIdTesten, kIdReynolds,
                   kIdTextReynolds})
        ui::showChild(this, id, !design);
    // The wizard judges the design at its Finish; it has no second source page to test with.
    if (IstWizard()) ui::showChild(this, kIdTesten, false);
    UpdateLuftGruppe();
    if (design) {
        for (int id : {kIdTiefe[0], kIdTiefe[1], kIdTiefe[2], kIdTiefe[3], kIdAbstand, kIdFlaeche,
                       kIdLaenge, kIdAnzahl, kIdBoden[0], kIdBoden[1], kIdBoden[2], kIdBoden[3],
                       kIdBodenwerte, kIdRichtung, kIdFeuchte, kIdWasserTemp})
            ui::enableChild(this, id, true);
        UpdateBodenschichten();
        return;
    }
    m_erdreich.Enable(IstErdreich(m_art));
    m_wasser.Enable(m_art == kWasser);
    const bool direkt = Direkt();
    switch (m_art) {
        case kSonde:
        case kErdRohre:
            m_kollektor.Enable(false);
            m_lage.Enable(false);
            m_sonde.Enable(true);
            ui::showChild(this, kIdReihe, true);
            ui::showChild(this, kIdTextReihe, true);
            ui::showChild(this, kIdTextFlaeche, false);
            ui::showChild(this, kIdFlaeche, false);
            ui::setChildText(this, kIdTextAnzahl, Sprache(kLabelAnzahlSonde).toStdU16String());
            ui::setChildText(this, kIdTextLaenge, Sprache(kLabelLaengeSonde).toStdU16String());
            break;
        case kFlachkollektor:
        case kKollektorForm2:
            m_sonde.Enable(false);
            m_lage.Enable(false);
            m_kollektor.Enable(true);
            UpdateBodenschichten();
            ui::showChild(this, kIdReihe, false);
            ui::showChild(this, kIdTextReihe, false);
            ui::showChild(this, kIdTextFlaeche, true);
            ui::showChild(this, kIdFlaeche, true);
            ui::setChildText(this, kIdTextAnzahl, Sprache(kLabelAnzahlKollektor).toStdU16String());
            ui::setChildText(this, kIdTextLaenge, Sprache(kLabelLaengeKollektor).toStdU16String());
            break;
        case kLuft:
        case kWasser:
        case kLuftKonstant:
            m_sonde.Enable(false);
            m_kollektor.Enable(false);
            m_lage.Enable(false);
            for (int id : {kIdTextAnzahl, kIdTextFlaeche, kIdTextLaenge, kIdTextReihe, kIdReihe,
                           kIdFlaeche, kIdLaenge, kIdAnzahl, kIdReynolds, kIdTextReynolds})
                ui::showChild(this, id, false);
            ZeigeWerte();
            return;
        default:
            // Outside design mode, any kind other than the seven listed above throws.
            ThrowFehler(textid::kFalscheKonstante, u"CWQ1Page::UpdateSpezMasze");
    }
    ui::showChild(this, kIdReynolds, !direkt);
    ui::showChild(this, kIdTextReynolds, !direkt);
    ZeigeWerte();
}

void CWQ1Page::UpdateBodenschichten() {
    if (!hasWindow()) return;
    const bool design = DesignModus();
    const CVRMString& s1 = m_schichten.boden[0];
    const CVRMString& s2 = m_schichten.boden[1];
    if (IstErdreich(m_art) || design) {
        // Layers 2 to 4 are enabled up to the count OffeneSchichten derives from the first two
        // soils. For example, 2 leaves the second layer enabled and disables the third and fourth.
        const int offen = OffeneSchichten(s1, s2);
        for (int i = 1; i < 4; ++i) {
            ui::enableChild(this, kIdTiefe[i], i < offen);
            ui::enableChild(this, kIdBoden[i], i < offen);
        }
    }
    // Direction and moisture are adjusted only for the two collector kinds, or in design mode.
    if (!design && m_art != kFlachkollektor && m_art != kKollektorForm2) return;
    const bool imNamen = FeuchteImNamen(s1);
    const bool spezifisch = IstSpezifisch(s1, s2);
    // A specific soil forces direction 0 and reduces the moisture taken from its name to 0 or 1.
    // Only a changed moisture marks the page modified.
    if (spezifisch) m_richtung = 0;
    if (imNamen) {
        int feuchte = GetFeuchteAusNamen(s1);
        if (spezifisch) feuchte = feuchte == 0 ? 0 : 1;
        if (feuchte != m_feuchte) {
            m_feuchte = feuchte;
            Geaendert();
        }
    }
    for (int id : {kIdTextRichtung, kIdRichtung}) ui::enableChild(this, id, !spezifisch);
    for (int id : {kIdTextFeuchte, kIdFeuchte}) ui::enableChild(this, id, !spezifisch && !imNamen);
    // Writes just these two list indexes to the controls, not the whole page.
    ui::DataExchange dx(*this, false);
    dx.listIndex(kIdRichtung, m_richtung);
    dx.listIndex(kIdFeuchte, m_feuchte);
}

void CWQ1Page::SetzeSchichtenZurueck() {
    QComboBox* erste = Box(kIdBoden[0]);
    // Layer 1 goes to the first soil whose name starts with the gravel text, or is left empty if
    // no name does.
    erste->setCurrentIndex(erste->findText(Sprache(kKies), Qt::MatchStartsWith));
    m_schichten.boden[0] = erste->currentIndex() >= 0 ? erste->currentText().toStdU16String() : CVRMString();
    for (int i = 1; i < 4; ++i) {
        // Index 0 is the empty entry that FuelleBodenListen sorts first, so layers 2 to 4 end up
        // without soil.
        Box(kIdBoden[i])->setCurrentIndex(0);
        m_schichten.boden[i] = Box(kIdBoden[i])->currentText().toStdU16String();
    }
    ZeigeWerte();
    UpdateBodenschichten();
}

// ---- handlers --------------------------------------------------------------------------

// The kind and layer rules judge what the lists show, whether or not another entry of the
// page could be read: a refused kind or layer must not wait in a list for the next save.
void CWQ1Page::OnSelchangeMedium() {
    const int alt = m_art;
    const int neu = Box(kIdArt)->currentIndex();
    if (neu == alt) return;  // the kind the list showed, chosen again
    LeseWerte();
    if (!ArtWechselErlaubt(alt, neu)) {
        KVSMessageBoxID(kArtWechsel, textid::kProduktCaption, platform::mb::ICONINFORMATION);
        m_art = alt;
        // Restores both the field and the list's visible selection.
        Box(kIdArt)->setCurrentIndex(alt);
        return;
    }
    m_art = neu;
    // Only the first two soils are read, because SchichtPasstZuArt judges only those two.
    for (int i = 0; i < 2; ++i) LeseBoden(i);
    Geaendert();
    // The layout follows the new kind before a soil that does not fit is reset to gravel.
    UpdateSpezMasze();
    if (!DesignModus() && !SchichtPasstZuArt(m_schichten.boden[0], m_schichten.boden[1], m_art))
        SetzeSchichtenZurueck();
}

void CWQ1Page::OnSelchangeSchicht() {
    const bool gelesen = LeseWerte();
    for (int i = 0; i < 2; ++i) LeseBoden(i);
    if (!DesignModus() && !SchichtPasstZuArt(m_schichten.boden[0], m_schichten.boden[1], m_art)) {
        KVSMessageBoxID(kBodenPasstNicht, textid::kProduktCaption, platform::mb::ICONINFORMATION);
        SetzeSchichtenZurueck();
    }
    UpdateBodenschichten();
    Geaendert();
    // Controls are refreshed only after a successful read, so a refused entry keeps showing what
    // was typed.
    if (gelesen) ZeigeWerte();
}

void CWQ1Page::OnKillfocusAnzahl() {
    // Any unreadable entry stops here. The row choice resets to 1 because the offered row counts
    // follow the probe count.
    if (!LeseWerte()) return;
    if (m_art == kSonde) m_flaeche = m_anzahl * static_cast<unsigned>(kSondenFlaeche);
    m_reihe = 1;
    FuelleReihen();
    ZeigeWerte();
}

void CWQ1Page::OnSelchangeReihe() {
    const QString text = Box(kIdReihe)->currentText();
    // An empty selection counts as 1 row.
    m_reihe = text.isEmpty() ? 1u : text.toUInt();
    Geaendert();
}

void CWQ1Page::OnUserTemps() {
    auto* box = qobject_cast<QAbstractButton*>(ui::child(this, kIdUserTemps));
    // A missing checkbox counts as unchecked.
    m_userTemps = box && box->isChecked() ? 1 : 0;
    ui::enableChild(this, kIdTemperaturen, m_userTemps != 0);
    Geaendert();
}

void CWQ1Page::OnTemperaturen() {
    CDlgQTemp dlg(Dokument(), m_erste ? CDlgQTemp::kErsteQuelle : CDlgQTemp::kZweiteQuelle, this);
    // The dialog works on the stored source by its name; if it cannot take that name, nothing
    // opens.
    if (!dlg.SetDateiName(m_quelle.getName())) return;
    // Only OK marks the page modified.
    if (dlg.doModal() == ui::kIdOk) Geaendert();
}

void CWQ1Page::OnLuftvorwaermung() {
    if (!LeseWerte()) return;
    Geaendert();
    ui::enableChild(this, kIdErdluft, m_luftVorw != 0);
    if (m_luftVorw) {
        KVSMessageBoxID(kLuftVorw, textid::kProduktCaption, platform::mb::ICONINFORMATION);
        // Without the earth-air module there is nothing to compute: the user's temperatures
        // stay as they are.
        if (IErdluft::IstGeladen()) {
            CKelvoDoc& doc = Dokument();
            CWQuelle2* quelle = Quelle();
            const CVRMString ort = doc.Haus().GetWert(ID_Klimaort).GetStringVal();
            std::array<float, 12> boden{}, luft{}, vorgewaermt{};
            try {
                // Ground temperatures (as for a flat collector) and air temperatures, both for the
                // house's climate location, feed the earth-air calculation together with the
                // standard outdoor temperature.
                quelle->GetQuellenTempsU(boden, 0.0f, kFlachkollektor, false, ort);
                quelle->GetQuellenTempsU(luft, 0.0f, kLuft, false, ort);
                IErdluft::GetErdluftDaten7(doc.Haus().GetNormAussenTemp().GetFloatVal(), boden, luft,
                                           vorgewaermt);
            } catch (const platform::UserException&) {
                // Reported where it failed; the source keeps what it had.
                ZeigeWerte();
                return;
            }
            // On success the result becomes the user's source temperatures, the temperatures
            // button is enabled, and the kind switches to air.
            quelle->SetUserQuellTemps(vorgewaermt);
            m_userTemps = 1;
            ui::enableChild(this, kIdTemperaturen, true);
            m_art = kLuft;
        }
    } else {
        // Unchecking turns user temperatures off but leaves the kind as it is.
        m_userTemps = 0;
        ui::enableChild(this, kIdTemperaturen, false);
    }
    ZeigeWerte();
}

void CWQ1Page::OnErdluft() {
    CKelvoDoc& doc = Dokument();
    CKelvoErgebnisse ergebnisse;
    CAuswertDaten record;
    std::array<float, 12> summen{};
    // The year the dialog shows, asked as Yearly results asks it.
    if (doc.GetJahresErgebnisse(ergebnisse, record, summen, 0, 0.0f) == 0) return;
    // The dialog shows the record that the year evaluation filled.
    CDlgErdluftDaten dlg(record, this);
    dlg.doModal();
}

bool CWQ1Page::PruefeSchichtung() {
    if (!LeseWerte()) return false;
    if (!IstErdreich(m_art)) return true;
    // A negative index means the layering is fine. Otherwise the first layer gets its own message,
    // and later layers name themselves and the layer above.
    const int schicht = FehlerhafteSchicht(m_schichten);
    if (schicht < 0) return true;
    const auto i = static_cast<std::size_t>(schicht);
    CVRMString text;
    if (schicht == 0)
        text.Format(kErsteSchichtOhneTiefe, CVRMString(Sprache(kSchichtungFalsch).toStdU16String()),
                    CVRMString(Sprache(TitelTextId()).toStdU16String()));
    else
        text.Format(kSchichtNichtTiefer, CVRMString(Sprache(kSchichtungFalsch).toStdU16String()), schicht + 1,
                    m_schichten.tiefe[i], CVRMString(Sprache(TitelTextId()).toStdU16String()),
                    m_schichten.tiefe[i - 1], schicht);
    KVSMessageBoxCaptionID(text, TitelTextId(), platform::mb::ICONINFORMATION);
    // Focus goes to the depth field of the offending layer.
    if (QWidget* feld = ui::child(this, kIdTiefe[i])) feld->setFocus();
    return false;
}

// Evaluates a scratch copy of the record that carries the page's kind, length and layers, so the
// value reflects unsaved entries and m_quelle is left untouched. The CUngespeichert object lives
// until the value has been read.
float CWQ1Page::GetBodenwert(TKelvoDatenID id) {
    if (hasWindow()) LeseWerte();
    CVRMwerteListe kopie(m_quelle.getName());
    kopie.copy(m_quelle);
    kopie.get(ID_QuellMediumIdx) = m_art;
    kopie.get(ID_WQuelleLaenge) = m_laenge;
    const TKelvoDatenID boeden[4] = {ID_Boden1, ID_Boden2, ID_Boden3, ID_Boden4};
    for (int i = 0; i < 4; ++i) {
        kopie.get(kTiefeIds[i]) = m_schichten.tiefe[i];
        kopie.get(boeden[i]) = m_schichten.boden[i];
    }
    CWQuelle2 quelle;
    const abweichend::CUngespeichert eingaben(kopie.getName());
    quelle.init(kopie);
    return quelle.GetWert(id).GetFloatVal();
}

void CWQ1Page::OnBodenwerte() {
    // Bad layering shows its own message, and then no dialog opens.
    if (!PruefeSchichtung()) return;
    CBodenartDlg dlg(CVRMString(), this, GetBodenwert(ID_Waermeleitzahl), GetBodenwert(ID_SpezWaerme),
                     GetBodenwert(ID_Dichte));
    dlg.doModal();
}

void CWQ1Page::OnAuslegungPruefen() {
    // The design wizard has no second source page to test with: its Finish judges the design.
    if (IstWizard()) return;
    // The test's checks, the year it evaluates and its refusal say all in one box, before
    // its window.
    CHinweisSammler hinweise;
    hinweise.EndetAmFenster();
    try {
        CKVSDatenSheetProtokoll& sheet = GetDatenSheet();
        CKVSDatenPageProtokoll* andere = sheet.GetPageByID(CKVSDatenSheetProtokoll::kWQ2);
        // Finds the second page of the same source: if the first kWQ2 page found belongs to the
        // other source, the search continues after it.
        if (andere && andere->IstErsteWQuelle() != IstErsteWQuelle())
            andere = sheet.GetPageByID(CKVSDatenSheetProtokoll::kWQ2, andere);
        auto* seite2 = dynamic_cast<CWQ2Page*>(andere);
        // A missing or wrongly typed second page throws and ends in the no-test message below.
        if (!seite2) ThrowFehler(textid::kFalscheKonstante, u"CWQ1Page::OnAuslegungPruefen");
        if (seite2->m_modified) {
            KVSMessageBoxID(kErstSeite2Speichern, textid::kProduktCaption, platform::mb::ICONINFORMATION);
            return;
        }
        Dokument().DoAuslegungTestWQ(this, seite2);
    } catch (const platform::UserException&) {
        ShowFehler(kKeinTest, nullptr);
    }
}

// ---- activation and the sheet's check --------------------------------------------------

bool CWQ1Page::onSetActive() {
    if (!CEingabeSeite::onSetActive()) return false;
    try {
        // A failure while showing the Reynolds number is swallowed, so activation still succeeds.
        ZeigeReynolds();
    } catch (const platform::UserException&) {
    }
    return true;
}

int CWQ1Page::PruefeDaten() {
    try {
        // Only ground kinds with an open window need a length of at least 1; every other case
        // passes.
        if (hasWindow() && IstErdreich(m_art) && m_laenge < 1) {
            KVSMessageBoxID(kFalscheLaenge, kQuellWechsel, platform::mb::ICONINFORMATION);
            return 0;
        }
        return 1;
    } catch (const platform::UserException&) {
        return 0;
    }
}

// ---- the design test's readers ---------------------------------------------------------

unsigned CWQ1Page::GetEingabeU(TKelvoDatenID id) {
    // With a window, the controls are read first, so the design test sees current unsaved entries.
    // Ids not listed throw.
    if (hasWindow()) LeseWerte();
    switch (id) {
        case ID_WQuelleFlaeche: return m_flaeche;
        case ID_WQuelleLaenge: return m_laenge;
        case ID_SoleKreise: return m_anzahl;
        case ID_WasserTemp: return m_wasserTemp;
        case ID_SondenReihe: return m_reihe;
        default: ThrowFehler(textid::kFalscheKonstante, u"CWQ1Page::GetEingabe(UINT)");
    }
}

int CWQ1Page::GetEingabeI(TKelvoDatenID id) {
    if (hasWindow()) LeseWerte();
    switch (id) {
        case ID_QuellMediumIdx: return m_art;
        case ID_AbsLageBodenIdx: return m_feuchte;
        case ID_AbsRichtungIdx: return m_richtung;
        default: ThrowFehler(textid::kFalscheKonstante, u"CWQ1Page::GetEingabe(INT)");
    }
}

float CWQ1Page::GetEingabeF(TKelvoDatenID id) {
    // Only thermal conductivity is offered; it is computed from the unsaved layers by
    // GetBodenwert.
    if (id != ID_Waermeleitzahl) ThrowFehler(textid::kFalscheKonstante, u"CWQ1Page::GetEingabe(float)");
    return GetBodenwert(ID_Waermeleitzahl);
}

// ---- saving ----------------------------------------------------------------------------

bool CWQ1Page::PruefeEingaben() {
    // What Save finds is said in one box.
    CHinweisSammler hinweise;
    CKelvoDoc& doc = Dokument();
    const bool design = DesignModus();
    CWPumpe2& wp = doc.WPumpe();
    // The heat pump's medium type, or -1 when the heat pump is not valid, is checked against the
    // kind and the direct flag.
    CWQuelle2::PruefeKompatibilitaet(wp.IstGueltig() ? wp.GetWert(ID_MedienTyp).GetIntVal() : -1, m_art,
                                     Direkt() ? 1 : 0, design);
    if (design || IstErdreich(m_art)) {
        if (!PruefeSchichtung()) return false;
        unsigned meldung = 0;
        // The first missing item of soil, moisture and direction is reported, in that order; an
        // index of -1 means nothing is selected.
        if (m_schichten.boden[0].empty()) meldung = kKeinBoden;
        else if (m_feuchte < 0) meldung = kKeineFeuchte;
        else if (m_richtung < 0) meldung = kKeineRichtung;
        if (meldung) {
            KVSMessageBoxID(meldung, TitelTextId(), platform::mb::ICONINFORMATION);
            return false;
        }
    }
    // Drill depth and layer depth only warn here; the save still continues.
    if ((m_art == kSonde || m_art == kErdRohre) && !design) {
        int32_t maxTiefe = kVorgabeBohrtiefe;
        GetKelvoApp().GetOptionsManager().GetLongWert(OPT_GRENZ_BT, maxTiefe);
        // maxTiefe stays 100 unless the option manager sets it. A negative option counts as 0 in
        // the comparison, so any length above 0 warns.
        if (m_laenge > static_cast<unsigned>(std::max(maxTiefe, 0))) {
            CVRMString text;
            text.Format(kBohrtiefe, static_cast<unsigned>(maxTiefe));
            KVSMessageBoxCaptionID(text, textid::kProduktCaption, platform::mb::ICONEXCLAMATION);
        }
        // A length deeper than the given layers reach also only warns.
        if (m_laenge > GetSchichtTiefe(m_schichten))
            KVSMessageBoxID(kSchichtenZuFlach, textid::kProduktCaption, platform::mb::ICONEXCLAMATION);
    }
    // The second collector kind needs an even number of circuits; for example, 3 is refused.
    if (m_art == kKollektorForm2 && m_anzahl % 2 != 0) {
        KVSMessageBoxID(kUngeradeAnzahl, TitelTextId(), platform::mb::ICONINFORMATION);
        return false;
    }
    // Every ground kind's temperature is computed per probe or circuit. A probe's area follows
    // from the number of probes: that is the field to name when it is 0.
    if (m_flaeche < 1 || m_laenge < 1 || (IstErdreich(m_art) && m_anzahl < 1)) {
        // A length under 1 is named first. Otherwise the count is named when it is under 1 or the
        // kind is probes, and else the area. For example, probes with length 80 and count 0 name
        // the count, with value 0.
        const bool anzahl = m_laenge >= 1 && (m_anzahl < 1 || m_art == kSonde);
        const int feld = m_laenge < 1 ? kIdLaenge : anzahl ? kIdAnzahl : kIdFlaeche;
        const int beschriftung = m_laenge < 1 ? kIdTextLaenge : anzahl ? kIdTextAnzahl : kIdTextFlaeche;
        const unsigned wert = m_laenge < 1 ? m_laenge : anzahl ? m_anzahl : m_flaeche;
        CVRMString text;
        text.Format(kFeldZuKlein, CVRMString(ui::childText(this, beschriftung)),
                    CVRMString(Sprache(TitelTextId()).toStdU16String()), wert);
        KVSMessageBoxCaptionID(text, TitelTextId(), platform::mb::ICONINFORMATION);
        if (QWidget* w = ui::child(this, feld)) w->setFocus();
        return false;
    }
    // Tubes laid no farther apart than their radius leave no ground between them, and no
    // year is computed for them. The tubes are sized on the second page, and a design starts
    // from the default collector: only a distance no tube the program takes fits is refused.
    if (m_art == kFlachkollektor) {
        // The radius is half the rule's minimum outer tube diameter, in metres. If that minimum
        // were 20 mm, the radius would be 0.01 m, and any distance above it would pass.
        const float abstand = QuellAbstand(m_art, m_flaeche, m_laenge);
        const double duennstes = FeldRegel(ID_RohrAussen).min;  // mm
        const float radius = static_cast<float>(duennstes) * 0.5f * 0.001f;
        if (!(radius < abstand)) {
            CVRMString text;
            text.Format(kKeinRohrPasst, m_flaeche, m_laenge, static_cast<double>(abstand), duennstes,
                        static_cast<double>(radius));
            KVSMessageBoxCaptionID(text, TitelTextId(), platform::mb::ICONINFORMATION);
            return false;
        }
        // The record keeps the distance its field takes, or the next opening would tell of it;
        // the record holds a float, and its read takes the field's ends as floats.
        const SFeldRegel& regel = FeldRegel(ID_WQuelleAbstand);
        if (!(abstand >= static_cast<float>(regel.min) && abstand <= static_cast<float>(regel.max))) {
            CVRMString text;
            text.Format(kAbstandAusserhalb, m_flaeche, m_laenge, static_cast<double>(abstand),
                        FeldText(regel.min, regel), FeldText(regel.max, regel));
            KVSMessageBoxCaptionID(text, TitelTextId(), platform::mb::ICONINFORMATION);
            if (QWidget* w = ui::child(this, kIdFlaeche)) w->setFocus();
            return false;
        }
    }
    // The flow the program computes follows from the probes or circuits typed here.
    if (const std::optional<float> strom = AbgeleiteterVolStrom(); strom && !VolStromImFeld(*strom)) {
        // Focus goes to the count, which is the input the derived flow follows from.
        if (QWidget* w = ui::child(this, kIdAnzahl)) w->setFocus();
        return false;
    }
    return true;
}

std::optional<float> CWQ1Page::AbgeleiteterVolStrom() {
    // There is no value unless the kind is ground, the record asks for a computed flow, and both
    // heat pump and house are ready.
    if (!IstErdreich(m_art) || !m_quelle.get(ID_BerechneVolStrom).GetBoolVal()) return std::nullopt;
    CKelvoDoc& doc = Dokument();
    if (!doc.WPumpe().IstGueltig() || !doc.Haus().IstInitialisiert()) return std::nullopt;
    CVRMwerteListe kopie(m_quelle.getName());
    kopie.copy(m_quelle);
    // The page's entries go into a scratch copy, and the source evaluates its effective flow for
    // this kind's demand.
    SchreibeEingaben(kopie);
    CWQuelle2 quelle;
    const abweichend::CUngespeichert eingaben(kopie.getName());
    quelle.init(kopie);
    return quelle.WirksamerVolStrom(doc.VolStromBedarf(m_art));
}

bool CWQ1Page::DarfSpeichern() { return DarfKomponenteAendern(2, m_quelle.getName()); }

void CWQ1Page::UebernimmWerte() {
    // The recomputed distance also goes into the field, and then every entry is written into the
    // record that Listen hands out for saving.
    m_abstand = QuellAbstand(m_art, m_flaeche, m_laenge);
    SchreibeEingaben(m_quelle);
}

void CWQ1Page::SchreibeEingaben(CVRMwerteListe& liste) const {
    const TKelvoDatenID boeden[4] = {ID_Boden1, ID_Boden2, ID_Boden3, ID_Boden4};
    for (int i = 0; i < 4; ++i) {
        liste.get(kTiefeIds[i]) = m_schichten.tiefe[i];
        // A layer without depth keeps no soil.
        liste.get(boeden[i]) = m_schichten.tiefe[i] ? m_schichten.boden[i] : CVRMString();
    }
    liste.get(ID_QuellMediumIdx) = m_art;
    liste.get(ID_WasserTemp) = m_wasserTemp;
    liste.get(ID_AbsLageBodenIdx) = m_feuchte;
    liste.get(ID_AbsRichtungIdx) = m_richtung;
    // The distance is always recomputed from kind, area and length, never taken from the hidden
    // field.
    liste.get(ID_WQuelleAbstand) = QuellAbstand(m_art, m_flaeche, m_laenge);
    liste.get(ID_WQuelleFlaeche) = m_flaeche;
    liste.get(ID_WQuelleLaenge) = m_laenge;
    liste.get(ID_SoleKreise) = m_anzahl;
    liste.get(ID_SondenReihe) = m_reihe;
    // Each flag is stored as true only when its field is exactly 1.
    liste.get(ID_ErdluftAbs) = m_luftVorw == 1;
    liste.get(ID_UserQuellTemp) = m_userTemps == 1;
    liste.get(ID_ZwkWt) = m_zwischenWT == 1;
}

std::vector<CEingabeSeite::SSpeicherListe> CWQ1Page::Listen() {
    // The single record that this page saves.
    return {{&m_quelle, u"WQuelle-Daten WQ1Page", 1}};
}

void CWQ1Page::NachSpeichern() {}

