/*
 * Implements the VDI 4650 calculator window as a thin layer over its CVDI4650Rechner member.
 * onInitDialog fills the combo lists and takes the customer and hot-water values from a project if
 * one is open. It then writes all fields through doDataExchange, switches the controls by kind and
 * mode, and connects the change signals last. Each handler first reads the fields back through
 * LiesSteuerelemente and stops when a value was refused; it then calls the calculator and rewrites
 * or re-switches the controls. The refresh button is enabled while the result labels are empty and
 * disabled while they show results.
 */
#include "dialogs/DlgVDI4650.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>
#include <optional>

#include "controls/small/EnablerDisabler.h"
#include "controls/small/Label.h"
#include "core/db/TextIds.h"
#include "core/text/ResManager.h"
#include "core/value/FeldRegeln.h"
#include "core/value/FeldRegelnDialoge.h"
#include "core/value/VRMdatenProvider.h"
#include "dialogs/DlgTexte.h"
#include "dialogs/DlgVDI4650b.h"
#include "dialogs/DlgVDIopt.h"
#include "evaluation/binding/Report.h"
#include "evaluation/vdi4650/VDI4650Report.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoDocServices.h"
#include "model/heatpump/WPumpe2.h"
#include "model/house/Haus2.h"
#include "model/project/Projekt2.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "platform/errors/UserException.h"

using namespace VDI4650;

namespace {

using C = CDlgVDI4650;

constexpr unsigned kFormat2 = 3355;  // "%.2f"
constexpr unsigned kFormat3 = 5670;  // "%.3f"
constexpr unsigned kKundeHinweis = 5742;  // "enter customer name and address here"
constexpr unsigned kCop2Luft = 5648;      // "COP (2/35)"
constexpr unsigned kCop2Direkt = 5723;    // "COP (-1/35)"
constexpr unsigned kCop2Sonst = 5646;     // "COP (0/35)"
constexpr unsigned kArten[] = {4449, 5256, 5300, 5301};  // brine, air, water, direct evaporation
// No hot water, with the heat pump, with electricity, with a second heat source, with a
// second heat pump.
constexpr unsigned kWarmwasserArten[] = {4976, 5745, 4985, 5053, 5740};
constexpr int kBivalenzIndizes = 13;  // 2 °C down to -10 °C
constexpr int kHeizgrenzen[] = {10, 12, 15};
constexpr int kNormTemps[] = {-10, -12, -14, -16};
// Customer text longer than this many UTF-16 units is cut when the fields are read.
constexpr size_t kKundeMax = 500;
// Set as the free-text edit's maximum length in onInitDialog.
constexpr int kFreitextMax = 100;

// Group boxes whose captions onInitDialog pads with a blank on each side.
constexpr int kGruppen[] = {C::kIdcWPGruppe, C::kIdcAnlageGruppe, C::kIdcKlimastation,
                            C::kIdcWarmwasserGruppe, C::kIdcErgebnisGruppe};

// The edits whose change makes the results stale.
constexpr int kEingaben[] = {C::kIdcWarmwasserTemp, C::kIdcBetrieb, C::kIdcProzentHeizung,
                             C::kIdcVorlauf,        C::kIdcQuelle,  C::kIdcPruef,
                             C::kIdcCop1,           C::kIdcCop2,    C::kIdcCop3,
                             C::kIdcCop4};

QString Text(unsigned textId) {
    return QString::fromStdU16String(CResManager::getLangText(static_cast<uint16_t>(textId)));
}

// Null when the child is missing or is no combo box; each caller here checks for that.
QComboBox* Combo(QWidget* dlg, int id) { return qobject_cast<QComboBox*>(ui::child(dlg, id)); }

// Replaces the entries rather than appending, so a list can be filled again; a missing combo is
// ignored.
void Fuelle(QWidget* dlg, int id, const QStringList& eintraege) {
    if (QComboBox* box = Combo(dlg, id)) {
        box->clear();
        box->addItems(eintraege);
    }
}

// A caption and its field, switched together.
void Schalte(QWidget* dlg, std::initializer_list<int> ids, bool an) {
    for (int id : ids) EnableDlgItem(dlg, static_cast<unsigned>(id), an);
}

// Only line edits are affected; `an` true makes them read-only.
void NurLesen(QWidget* dlg, std::initializer_list<int> ids, bool an) {
    for (int id : ids)
        if (auto* edit = qobject_cast<QLineEdit*>(ui::child(dlg, id))) edit->setReadOnly(an);
}

}  // namespace

CDlgVDI4650::CDlgVDI4650(int modus, IKelvoDocServices* doc, QWidget* parent)
    : CHilfeDlg(kIDD, u"dlgvdi4650", parent), m_rechner(modus == 0, doc) {
    // Does nothing once the layout is registered, so each new dialog can call it.
    RegistriereDlgVDI4650Vorlage();
}

// Each list position is the index that doDataExchange exchanges with the calculator, so the order
// must follow the calculator's numbering of kinds, hot-water modes and operating modes.
void CDlgVDI4650::FuelleListen() {
    QStringList arten, warmwasser, betriebsweisen, bivalenz, grenzen, normTemps;
    for (unsigned id : kArten) arten << Text(id);
    for (unsigned id : kWarmwasserArten) warmwasser << Text(id);
    for (int b = 0; b < betrweise::kWaehlbar; ++b) betriebsweisen << Text(getBetriebsweiseIDS(b));
    // Entry i reads 2 − i, so bivalence index 0 stands for 2 and index 12 for −10.
    for (int i = 0; i < kBivalenzIndizes; ++i) bivalenz << QString::number(2 - i);
    // Heating limit and design temperature are exchanged as entry text and parsed back to int, so
    // these entries must be plain integers.
    for (int g : kHeizgrenzen) grenzen << QString::number(g);
    for (int t : kNormTemps) normTemps << QString::number(t);
    Fuelle(this, kIdcArt, arten);
    Fuelle(this, kIdcWarmwasser, warmwasser);
    Fuelle(this, kIdcBetriebsweise, betriebsweisen);
    Fuelle(this, kIdcBivalenz, bivalenz);
    Fuelle(this, kIdcHeizgrenze, grenzen);
    Fuelle(this, kIdcNormTemp, normTemps);

    // The heat-pump list is filled only in list mode; otherwise the free-text edit takes its
    // place.
    if (!m_rechner.IstListenModus()) return;
    QStringList namen;
    if (m_rechner.GetDokument()) {
        // From a project only its own heat pump.
        if (!m_rechner.wpName.empty()) namen << QString::fromStdU16String(m_rechner.wpName);
    } else {
        CVRMStringArray liste;
        GetKelvoApp().GetListe(liste, 1);
        for (const CVRMString& name : liste) namen << QString::fromStdU16String(name);
    }
    Fuelle(this, kIdcWPName, namen);
}

// Without a name the calculator starts with the first brine/water heat pump of the list.
void CDlgVDI4650::WaehleErsteSoleWP() {
    QComboBox* box = Combo(this, kIdcWPName);
    // Returns without change when a name is already set or there is no combo.
    if (!box || !m_rechner.wpName.empty()) return;
    for (int i = 0; i < box->count(); ++i) {
        const CVRMString name = box->itemText(i).toStdU16String();
        try {
            CWPumpe2 wp;
            CVRMdatenProvider::get().fill(wp, name);
            // A heat pump that fails to load or has another medium type is skipped; if none
            // qualifies, wpName stays empty.
            if (wp.GetWert(ID_MedienTyp).GetIntVal() != kSoleWasser) continue;
        } catch (const platform::UserException&) {
            continue;
        }
        m_rechner.wpName = name;
        return;
    }
}

bool CDlgVDI4650::onInitDialog() {
    // Lists are filled before SchreibeSteuerelemente, which selects their entries by index and
    // text.
    FuelleListen();
    for (int id : kGruppen) {
        // A group's caption stands between blanks.
        const std::u16string text = ui::childText(this, id);
        ui::setChildText(this, id, u" " + text + u" ");
    }
    if (auto* frei = qobject_cast<QLineEdit*>(ui::child(this, kIdcWPFreitext)))
        frei->setMaxLength(kFreitextMax);

    if (IKelvoDocServices* doc = m_rechner.GetDokument()) {
        if (CProjekt2* projekt = doc->GetProjekt())
            m_rechner.tWarmwasser = projekt->GetWert(ID_WTM).GetFloatVal();
        if (CHaus2* haus = doc->GetHaus()) {
            CVRMString kunde;
            // Non-empty parts are joined by CRLF: a name and a town with no street give two lines.
            for (TKelvoDatenID id : {ID_AdrName, ID_AdrStrasse, ID_AdrOrt}) {
                const CVRMString teil = haus->GetWert(id).GetStringVal();
                if (teil.empty()) continue;
                if (!kunde.empty()) kunde += u"\r\n";
                kunde += teil;
            }
            m_rechner.kunde = kunde;
        }
    } else if (m_rechner.kunde.empty()) {
        // Without a project, an empty customer field gets a hint text to overwrite.
        m_rechner.kunde = CResManager::getLangText(kKundeHinweis);
    }
    m_rechner.BerechneQuellenpumpenFaktor();
    if (m_rechner.IstListenModus()) {
        WaehleErsteSoleWP();
        // The factor is computed again only when COPs of the chosen heat pump were taken.
        if (m_rechner.GetCOPsVonWP()) m_rechner.BerechneQuellenpumpenFaktor();
        // Remembered so OnWPGeaendert can return to it when a later pick yields no COPs.
        m_vorherigerWPName = m_rechner.wpName;
    }
    // The report module is not part of this system: its button waits for it.
    ui::enableChild(this, kIdcReport, IReport::IstGeladen());
    SchreibeSteuerelemente();
    AktualisiereSteuerelemente();
    LoescheErgebnisse();
    // activated and textEdited are emitted only on user action, not for values written by
    // SchreibeSteuerelemente, so writing fields neither clears results nor runs handlers.
    VerbindeSignale();
    return true;
}

void CDlgVDI4650::VerbindeSignale() {
    // Each pick runs its member handler through ui::guarded as a command; the member pointer is
    // captured by value.
    const auto combo = [this](int id, auto handler) {
        if (QComboBox* box = Combo(this, id))
            QObject::connect(box, &QComboBox::activated, this, [this, handler] {
                ui::guarded(ui::Msg::Command, [&] { (this->*handler)(); });
            });
    };
    combo(kIdcArt, &CDlgVDI4650::OnArtGeaendert);
    combo(kIdcBetriebsweise, &CDlgVDI4650::OnBetriebsweiseGeaendert);
    combo(kIdcWarmwasser, &CDlgVDI4650::OnWarmwasserGeaendert);
    combo(kIdcWPName, &CDlgVDI4650::OnWPGeaendert);
    combo(kIdcHeizgrenze, &CDlgVDI4650::Berechne);
    combo(kIdcNormTemp, &CDlgVDI4650::Berechne);
    combo(kIdcBivalenz, &CDlgVDI4650::Berechne);
    // Typing in these edits only marks the results stale; the values are read at the next
    // calculation.
    for (int id : kEingaben) {
        if (auto* edit = qobject_cast<QLineEdit*>(ui::child(this, id)))
            QObject::connect(edit, &QLineEdit::textEdited, this, [this] { LoescheErgebnisse(); });
    }
    // Heat-pump power and pump power also update the factor shown while typing.
    for (int id : {kIdcLeistung, kIdcPumpenLeistung}) {
        if (auto* edit = qobject_cast<QLineEdit*>(ui::child(this, id)))
            QObject::connect(edit, &QLineEdit::textEdited, this, [this, id] {
                ui::guarded(ui::Msg::Command, [&] { OnLeistungGeaendert(id); });
            });
    }
}

void CDlgVDI4650::doDataExchange(ui::DataExchange& dx) {
    // One routine serves both directions: dx.saving() is true when the controls are read into the
    // calculator, and each value passes through a local copy that is stored back only then.
    CVDI4650Rechner& r = m_rechner;
    std::u16string text = r.kunde;
    dx.text(kIdcKunde, text);
    if (dx.saving()) r.kunde = text.substr(0, kKundeMax);
    // Only the visible heat-pump field is exchanged; the other keeps its value.
    if (r.IstListenModus()) {
        text = r.wpName;
        dx.listText(kIdcWPName, text);
        if (dx.saving()) r.wpName = text;
    } else {
        text = r.wpFreitext;
        dx.text(kIdcWPFreitext, text);
        if (dx.saving()) r.wpFreitext = text;
    }
    dx.listIndex(kIdcWarmwasser, r.warmwasser);
    dx.zahl(kIdcProzentHeizung, r.prozentHeizung, feldregel::kVdiProzentHeizung);
    dx.listIndex(kIdcArt, r.art);
    dx.zahl(kIdcLeistung, r.leistung, feldregel::kVdiLeistung);
    // Booleans pass through an int, 1 meaning checked; when writing, the int is unchanged and so
    // is the flag.
    int wt = r.zwischenWT ? 1 : 0;
    dx.check(kIdcZwischenWT, wt);
    r.zwischenWT = wt == 1;
    dx.listIndex(kIdcBetriebsweise, r.betriebsweise);
    dx.zahl(kIdcCop1, r.cop1, feldregel::kVdiCop);
    dx.zahl(kIdcCop2, r.cop2, feldregel::kVdiCop);
    dx.zahl(kIdcCop3, r.cop3, feldregel::kVdiCop);
    dx.zahl(kIdcCop4, r.cop4, feldregel::kVdiCop);
    dx.zahl(kIdcPruef, r.pruef, feldregel::kVdiSpreizung);
    dx.zahl(kIdcBetrieb, r.betrieb, feldregel::kVdiSpreizung);
    dx.zahl(kIdcQuelle, r.tQuelle, feldregel::kVdiQuellTemp);
    dx.zahl(kIdcVorlauf, r.tVorlauf, feldregel::kVdiVorlauf);
    dx.zahl(kIdcWarmwasserTemp, r.tWarmwasser, FeldRegel(ID_WTM));
    dx.zahl(kIdcPumpenLeistung, r.pumpenLeistung, feldregel::kVdiPumpenLeistung);
    int vorplanung = r.vorplanung ? 1 : 0;
    dx.check(kIdcVorplanung, vorplanung);
    r.vorplanung = vorplanung == 1;
    dx.listIndex(kIdcBivalenz, r.bivalenzIndex);
    // The number selects the entry with that text; when reading, the chosen text is parsed back.
    text = QString::number(r.heizgrenze).toStdU16String();
    dx.listText(kIdcHeizgrenze, text);
    if (dx.saving()) r.heizgrenze = QString::fromStdU16String(text).toInt();
    text = QString::number(r.tNorm).toStdU16String();
    dx.listText(kIdcNormTemp, text);
    if (dx.saving()) r.tNorm = QString::fromStdU16String(text).toInt();
    // The factor is no exchanged field; it is shown whenever the fields are written.
    if (!dx.saving()) ZeigeFp();
}

bool CDlgVDI4650::LiesSteuerelemente() {
    // Kept to tell whether reading changed the two inputs the factor depends on.
    const float leistung = m_rechner.leistung;
    const int pumpe = m_rechner.pumpenLeistung;
    const bool gelesen = updateData(true);
    // The factor shown while typing came from the fields as typed: it is now that of the
    // values read, a refused one back at what it was.
    if (!gelesen || leistung != m_rechner.leistung || pumpe != m_rechner.pumpenLeistung) {
        m_rechner.BerechneQuellenpumpenFaktor();
        ZeigeFp();
    }
    return gelesen;
}

void CDlgVDI4650::SchreibeSteuerelemente() { updateData(false); }

void CDlgVDI4650::ZeigeFp() {
    CVRMString fp;
    fp.Format(kFormat3, m_rechner.fp);
    ui::setChildText(this, kIdcFp, fp);
}

void CDlgVDI4650::AktualisiereSteuerelemente() {
    const CVDI4650Rechner& r = m_rechner;
    const bool sole = r.art == kSoleWasser;
    const bool luft = r.art == kLuftWasser;
    const bool wasser = r.art == kWasserWasser;
    const bool direkt = r.art == kDirektverdampfung;
    const bool mitDok = r.GetDokument() != nullptr;
    const bool liste = r.IstListenModus();

    // The COP2 caption depends on the kind: one text for air, one for direct evaporation, one for
    // the rest.
    ui::setChildText(this, kIdcCop2Text,
                     CResManager::getLangText(luft ? kCop2Luft : direkt ? kCop2Direkt : kCop2Sonst));
    // Cop1 applies only to air, Cop2 to each kind but water, Cop3 to air and water.
    Schalte(this, {kIdcCop1, kIdcCop1Text}, luft);
    Schalte(this, {kIdcCop2, kIdcCop2Text}, !wasser);
    Schalte(this, {kIdcCop3, kIdcCop3Text}, luft || wasser);
    // The climate station applies only to air; its heating limit only without a project.
    Schalte(this, {kIdcKlimastation, kIdcNormTemp, kIdcNormTempText}, luft);
    Schalte(this, {kIdcHeizgrenze, kIdcHeizgrenzeText}, luft && !mitDok);
    Schalte(this, {kIdcZwischenWT}, wasser && !mitDok);
    Schalte(this, {kIdcQuelle, kIdcQuelleText}, !luft);
    Schalte(this, {kIdcVorplanung}, sole || wasser);
    // Pump power applies to kinds other than air unless preplanning is checked; onCommand
    // re-switches this when preplanning is toggled.
    Schalte(this, {kIdcPumpenLeistung, kIdcPumpenLeistungText}, !luft && !r.vorplanung);
    // The kind is chosen here only without a project and outside list mode.
    Schalte(this, {kIdcArt, kIdcArtText}, !mitDok && !liste);
    Schalte(this, {kIdcWarmwasser}, !mitDok);
    Schalte(this, {kIdcWPName}, !mitDok);

    // The project or the heat pump gives these values.
    NurLesen(this, {kIdcLeistung, kIdcProzentHeizung, kIdcCop1, kIdcCop2, kIdcCop3, kIdcPruef,
                    kIdcBetrieb, kIdcPumpenLeistung},
             false);
    if (mitDok)
        NurLesen(this, {kIdcLeistung, kIdcProzentHeizung, kIdcCop1, kIdcCop2, kIdcCop3, kIdcPruef,
                        kIdcBetrieb, kIdcPumpenLeistung},
                 true);
    // In list mode the heat pump gives power, the three COPs and the test spread; the rest stays
    // editable.
    if (liste) NurLesen(this, {kIdcLeistung, kIdcCop1, kIdcCop2, kIdcCop3, kIdcPruef}, true);
    // Repainted after the read-only states are final.
    FaerbeNurLesendeFelder(*this);
    // The combo and the free-text edit share one place, and only one of them is shown.
    ui::showChild(this, kIdcWPName, liste);
    ui::showChild(this, kIdcWPFreitext, !liste);

    const bool wwErgebnis = r.warmwasser == kWarmwasserMitWP || r.warmwasser == kWarmwasserZweiteWP;
    // The hot-water result applies only when hot water comes from the heat pump or from a second
    // one.
    Schalte(this, {kIdcBetaWarmwasser, kIdcBetaWarmwasserText}, wwErgebnis);
    const bool zweiteWP = r.warmwasser == kWarmwasserZweiteWP && !mitDok;
    // Hot-water temperature and COP4 are shown only for a second heat pump without a project.
    for (int id : {kIdcWarmwasserTemp, kIdcWarmwasserTempText, kIdcCop4, kIdcCop4Text})
        ui::showChild(this, id, zweiteWP);
    // Bivalence applies to each mode but monovalent.
    Schalte(this, {kIdcBivalenz, kIdcBivalenzText}, r.betriebsweise != kMonovalent);
}

void CDlgVDI4650::ZeigeErgebnisse() {
    const auto zeige = [this](int id, float wert) {
        CVRMString text;
        text.Format(kFormat2, wert);
        if (auto* label = dynamic_cast<CLabel*>(ui::child(this, id))) label->SetText(text);
    };
    zeige(kIdcBetaHeizung, m_rechner.ergebnisse.betaHeizung);
    zeige(kIdcBetaWarmwasser, m_rechner.ergebnisse.betaWarmwasser);
    zeige(kIdcBetaAnlage, m_rechner.ergebnisse.betaAnlage);
    // Disabled while the results shown are current.
    ui::enableChild(this, kIdcAktualisieren, false);
}

void CDlgVDI4650::LoescheErgebnisse() {
    m_rechner.LoescheErgebnisse();
    for (int id : {kIdcBetaHeizung, kIdcBetaWarmwasser, kIdcBetaAnlage})
        if (auto* label = dynamic_cast<CLabel*>(ui::child(this, id))) label->SetText({});
    // Enabled again to show that the results need a refresh.
    ui::enableChild(this, kIdcAktualisieren, true);
}

void CDlgVDI4650::Berechne() {
    // A refused field leaves results and controls as they are.
    if (!LiesSteuerelemente()) return;
    if (m_rechner.Berechne())
        ZeigeErgebnisse();
    else
        LoescheErgebnisse();
}

void CDlgVDI4650::OnArtGeaendert() {
    // The new kind is read, then the old one restored, so WechsleWPArt sees the switch from the
    // old kind to the new.
    const int alteArt = m_rechner.art;
    if (!LiesSteuerelemente()) return;
    const int neueArt = m_rechner.art;
    m_rechner.art = alteArt;
    m_rechner.WechsleWPArt(neueArt);
    // Written back so the fields show the calculator's state after the switch.
    SchreibeSteuerelemente();
    AktualisiereSteuerelemente();
    LoescheErgebnisse();
}

void CDlgVDI4650::OnBetriebsweiseGeaendert() {
    if (!LiesSteuerelemente()) return;
    AktualisiereSteuerelemente();
    LoescheErgebnisse();
    m_rechner.WechsleBetriebsweise(m_rechner.betriebsweise);
}

void CDlgVDI4650::OnWarmwasserGeaendert() {
    if (!LiesSteuerelemente()) return;
    AktualisiereSteuerelemente();
    LoescheErgebnisse();
}

void CDlgVDI4650::OnWPGeaendert() {
    if (!LiesSteuerelemente()) return;
    // A heat pump whose COPs could be taken becomes the one to return to; its values are written
    // and calculated.
    if (m_rechner.GetCOPsVonWP()) {
        m_vorherigerWPName = m_rechner.wpName;
        m_rechner.BerechneQuellenpumpenFaktor();
        SchreibeSteuerelemente();
        Berechne();
    } else {
        // Otherwise the previous pick is restored and shown again.
        m_rechner.wpName = m_vorherigerWPName;
        SchreibeSteuerelemente();
    }
    AktualisiereSteuerelemente();
}

// While a number is typed it is read quietly: a field half typed is no error yet.
void CDlgVDI4650::OnLeistungGeaendert(int id) {
    // Read as the user types, by the fields' rules, into a copy: the calculator takes the
    // values when it reads its fields, so that a refused entry leaves the field as it was.
    const auto gelesen = [this](int feld, const SFeldRegel& regel) {
        return LeseFeld(ui::childText(this, feld), regel);
    };
    const std::optional<double> leistung = gelesen(kIdcLeistung, feldregel::kVdiLeistung);
    const std::optional<double> pumpe = gelesen(kIdcPumpenLeistung, feldregel::kVdiPumpenLeistung);
    LoescheErgebnisse();
    // Stops when the edited field itself does not parse yet; the results are cleared anyway.
    if (!(id == kIdcLeistung ? leistung : pumpe)) return;
    CVDI4650Rechner vorschau = m_rechner;
    // A field that does not parse keeps the calculator's value in the preview.
    if (leistung) vorschau.leistung = static_cast<float>(*leistung);
    // Pump power is an int: 37.6 rounds to 38.
    if (pumpe) vorschau.pumpenLeistung = static_cast<int>(std::lround(*pumpe));
    vorschau.BerechneQuellenpumpenFaktor();
    // Only the factor is taken over; the typed values reach the calculator when the fields are
    // read.
    m_rechner.fp = vorschau.fp;
    ZeigeFp();
}

void CDlgVDI4650::OnKorrekturfaktoren() {
    if (!LiesSteuerelemente()) return;
    // Calculated first so the correction-factor window opens on current results; it also opens
    // when the calculation failed.
    if (m_rechner.Berechne())
        ZeigeErgebnisse();
    else
        LoescheErgebnisse();
    CDlgVDI4650b faktoren(m_rechner, m_rechner.GetBereichsFlags(), this);
    faktoren.doModal();
}

void CDlgVDI4650::OnOptimieren() {
    if (!LiesSteuerelemente()) return;
    CDlgVDIopt optimierung(m_rechner, this);
    optimierung.doModal();
}

void CDlgVDI4650::OnReport() {
    if (!LiesSteuerelemente()) return;
    // After a written report the fields are rewritten from the calculator.
    if (VDI4650Report::SchreibeReport(m_rechner)) SchreibeSteuerelemente();
}

void CDlgVDI4650::OnSchliessen() {
    if (!LiesSteuerelemente()) return;
    // Reached only when all fields were accepted; the values go into the project before the window
    // closes with kIdOk.
    m_rechner.SpeichereInProjekt();
    endDialog(ui::kIdOk);
}

bool CDlgVDI4650::onCommand(int id, int notifyCode, ui::Window* from) {
    switch (id) {
        case kIdcAktualisieren:
            Berechne();
            return true;
        case kIdcKorrekturfaktoren:
            OnKorrekturfaktoren();
            return true;
        case kIdcOptimieren:
            OnOptimieren();
            return true;
        case kIdcReport:
            OnReport();
            return true;
        case kIdcSchliessen:
            OnSchliessen();
            return true;
        case kIdcZwischenWT:
            if (!LiesSteuerelemente()) return true;
            // The intermediate exchanger changes the factor, so it is recomputed and shown before
            // calculating.
            m_rechner.BerechneQuellenpumpenFaktor();
            ZeigeFp();
            Berechne();
            return true;
        case kIdcVorplanung:
            if (!LiesSteuerelemente()) return true;
            m_rechner.BerechneQuellenpumpenFaktor();
            ZeigeFp();
            Berechne();
            // Also re-switches the controls, since the pump-power field depends on preplanning.
            AktualisiereSteuerelemente();
            return true;
        default:
            // Other ids, such as the help button, go to CHilfeDlg.
            return CHilfeDlg::onCommand(id, notifyCode, from);
    }
}

