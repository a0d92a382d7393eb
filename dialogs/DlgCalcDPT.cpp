/*
 * Runs the bivalent temperature dialog. It reads the house's yearly demand and lets the user set a
 * target either in kWh or as a share; from that target it computes a temperature, or it checks a
 * heat pump chosen from the databases and takes the limits and the share from it. doDataExchange
 * ties the mode radios and the two target fields to m_ziel. Editing a target enables Recalculate
 * and disables Accept until the next calculation. The two accept buttons end the dialog with their
 * own control id as its result.
 */
#include "dialogs/DlgCalcDPT.h"

#include <QComboBox>
#include <QLineEdit>

#include "controls/small/EnablerDisabler.h"
#include "controls/small/FloatEdit.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegeln.h"
#include "core/value/FeldRegelnDialoge.h"
#include "core/value/VRMdatenProvider.h"
#include "dialogs/DlgProgress.h"
#include "dialogs/DlgTexte.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/KelvoDocServices.h"
#include "model/errors/Fehler.h"
#include "model/heatpump/WPumpe2.h"
#include "model/house/Haus2.h"
#include "model/source/WQuelle2.h"
#include "platform/errors/UserException.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using C = CDlgCalcDPT;
using ui::ControlKind;

constexpr unsigned kTitel = 4578;          // "Calculate bivalent temperature"
constexpr unsigned kPruefeWP = 3237;       // "Checking heat pumps in database"
constexpr unsigned kFormatInt = 3358;      // "%i"
constexpr unsigned kFormatUnsigned = 3359;  // "%u"
constexpr unsigned kLeistungReicht = 5576;
constexpr unsigned kLeistungReichtNicht = 5578;
constexpr unsigned kVorlaufReicht = 5577;
constexpr unsigned kVorlaufReichtNicht = 5579;
// A limit equal to this value counts as not found: its field is cleared and disabled, and the "not
// enough" text is shown.
constexpr int kNichtGefunden = 13;

// A static text; the default text id 0 is for the hint lines that PruefeWaermepumpe fills later.
ui::ControlSpec Text(int id, ui::Rect du, unsigned textId = 0) {
    return {id, ControlKind::Static, du, textId};
}

}  // namespace

void RegistriereDlgCalcDPTVorlage() {
    if (ui::findDialogTemplate(C::kIDD)) return;
    ui::DialogTemplate t{C::kIDD, {300, 259}, kTitel, u"", {}};
    auto& c = t.controls;
    c.push_back(Text(2701, {7, 9, 220, 19}, 4579));
    c.push_back({C::kIdcJahresBedarf, ControlKind::Edit, {226, 7, 293, 19}, 0, u"", ui::cs::EditReadOnly});

    c.push_back({2702, ControlKind::Group, {7, 25, 293, 124}, 4585});
    c.push_back(Text(2703, {14, 37, 286, 47}, 4580));
    // The two radio buttons stand together in the table: they are one group.
    c.push_back({C::kIdcModusKWh, ControlKind::Radio, {14, 51, 180, 63}, 4581, u"", ui::cs::RadioGroupStart});
    c.push_back({C::kIdcModusProzent, ControlKind::Radio, {14, 67, 180, 79}, 4582});
    // The kWh and share fields are checked against their field rules when updateData(true) reads
    // them.
    c.push_back(ZahlFeld(C::kIdcKWh, {186, 51, 240, 63}, feldregel::kJahresBedarf));
    c.push_back(ZahlFeld(C::kIdcProzent, {186, 67, 240, 79}, feldregel::kDeckungsAnteil));
    c.push_back(Text(2704, {14, 89, 180, 99}, 4584));
    c.push_back({C::kIdcErgebnis, ControlKind::Edit, {186, 87, 240, 99}, 0, u"", ui::cs::EditReadOnly});
    // The default button, so Enter recalculates.
    c.push_back({C::kIdcNeuBerechnen, ControlKind::DefButton, {14, 104, 94, 118}, 4583});
    c.push_back({C::kIdcBivalenzAnnehmen, ControlKind::Button, {166, 104, 286, 118}, 3829});

    c.push_back({2705, ControlKind::Group, {7, 128, 293, 232}, 5580});
    c.push_back(Text(2706, {14, 142, 60, 152}, 5573));
    c.push_back({C::kIdcWPName, ControlKind::DropList, {62, 140, 286, 152}});
    c.push_back(Text(2708, {14, 158, 180, 168}, 5574));
    c.push_back({C::kIdcLeistungsGrenze, ControlKind::Edit, {186, 156, 240, 168}, 0, u"", ui::cs::EditReadOnly});
    // Left empty here; PruefeWaermepumpe writes the power verdict into it.
    c.push_back(Text(C::kIdcLeistungsHinweis, {14, 171, 286, 181}));
    c.push_back(Text(2710, {14, 185, 180, 195}, 5575));
    c.push_back({C::kIdcVorlaufGrenze, ControlKind::Edit, {186, 183, 240, 195}, 0, u"", ui::cs::EditReadOnly});
    c.push_back(Text(C::kIdcVorlaufHinweis, {14, 198, 286, 208}));
    c.push_back({C::kIdcWPUebernehmen, ControlKind::Button, {166, 212, 286, 226}, 5878});

    c.push_back({C::kIdHilfe, ControlKind::Button, {189, 238, 239, 252}, 5178});
    c.push_back({2, ControlKind::Button, {243, 238, 293, 252}, 5176});
    ui::registerDialogTemplate(std::move(t));
}

// As with the other dialogs, registration returns at once once the layout exists.
CDlgCalcDPT::CDlgCalcDPT(IKelvoDocServices& doc, int startTemp, bool relativ, int anzahl,
                         QWidget* parent)
    : CHilfeDlg(kIDD, u"dimpunkt", parent),
      m_doc(doc),
      m_startTemp(startTemp),
      m_relativ(relativ),
      m_anzahl(anzahl) {
    RegistriereDlgCalcDPTVorlage();
}

bool CDlgCalcDPT::onInitDialog() {
    CHaus2* haus = m_doc.GetHaus();
    // Without a house the dialog cannot start; the error is thrown out of onInitDialog, not caught
    // here.
    if (!haus) ThrowFehler(0, nullptr, 0);
    m_bedarf = LeseJahresBedarf(*haus);
    CVRMString summe;
    // The yearly demand is shown as an unsigned sum, for example 12345.
    summe.Format(kFormatUnsigned, m_bedarf.Summe());
    ui::setChildText(this, kIdcJahresBedarf, summe);
    // Pads both group captions with a space on each side.
    for (int id : {2702, 2705}) ui::setChildText(this, id, u" " + ui::childText(this, id) + u" ");
    // Starts in kWh mode; SchalteZiel runs after updateData(false) so the enabled field matches
    // the checked radio.
    m_ziel.modus = 0;
    updateData(false);
    SchalteZiel();
    // Neither accept button can be used before a calculation or a heat-pump check.
    ui::enableChild(this, kIdcBivalenzAnnehmen, false);
    ui::enableChild(this, kIdcWPUebernehmen, false);
    for (int id : {kIdcLeistungsGrenze, kIdcVorlaufGrenze}) ui::setChildText(this, id, u"");
    FuelleWaermepumpen();
    FaerbeNurLesendeFelder(*this);

    // activated fires only on a user choice, not on the setCurrentIndex(-1) in FuelleWaermepumpen,
    // so the check never runs during setup.
    if (auto* box = qobject_cast<QComboBox*>(ui::child(this, kIdcWPName)))
        QObject::connect(box, &QComboBox::activated, this, [this] {
            ui::guarded(ui::Msg::Command, [&] { PruefeWaermepumpe(); });
        });
    // textEdited fires only on typing, so updateData(false) does not disable Accept.
    for (int id : {kIdcKWh, kIdcProzent})
        if (auto* edit = qobject_cast<QLineEdit*>(ui::child(this, id)))
            QObject::connect(edit, &QLineEdit::textEdited, this, [this] { ZielGeaendert(); });
    return true;
}

// The heat pumps of the databases marked for the design that have their performance
// records, loaded one after the other while the progress window keeps the program alive.
void CDlgCalcDPT::FuelleWaermepumpen() {
    CVRMStringArray namen;
    GetKelvoApp().GetListe(namen, 1);
    QStringList geeignet;
    // One step per name, from 0 to the number of names.
    CDlgProgress progress(0, static_cast<uint32_t>(namen.size()), 1,
                          CResManager::getLangText(kPruefeWP));
    progress.Create(1, this);
    for (const CVRMString& name : namen) {
        progress.StepIt();
        // When PumpMessages returns true, the loop stops and only the heat pumps found so far are
        // offered.
        if (progress.PumpMessages()) break;
        try {
            CWPumpe2 wp;
            CVRMdatenProvider::get().fill(wp, name);
            // Offered only when the pump is marked for the design and has performance records.
            if (wp.GetWert(ID_Auslegung).GetBoolVal() && wp.HatLeistDaten())
                geeignet << QString::fromStdU16String(name);
        } catch (const platform::UserException&) {
            // A heat pump that cannot be loaded is not offered.
        }
    }
    progress.Close();
    if (auto* box = qobject_cast<QComboBox*>(ui::child(this, kIdcWPName))) {
        box->clear();
        box->addItems(geeignet);
        // No entry is selected, so the user must pick one before any check runs.
        box->setCurrentIndex(-1);
    }
}

void CDlgCalcDPT::doDataExchange(ui::DataExchange& dx) {
    dx.radio(kIdcModusKWh, m_ziel.modus);
    dx.zahl(kIdcKWh, m_ziel.kWh, feldregel::kJahresBedarf);
    dx.zahl(kIdcProzent, m_ziel.prozent, feldregel::kDeckungsAnteil);
}

void CDlgCalcDPT::SchalteZiel() {
    // Only the field of the chosen mode is enabled; for example, mode 1 enables the share and
    // disables kWh.
    ui::enableChild(this, kIdcKWh, m_ziel.modus == 0);
    ui::enableChild(this, kIdcProzent, m_ziel.modus == 1);
}

void CDlgCalcDPT::ZielGeaendert() {
    ui::enableChild(this, kIdcNeuBerechnen, true);
    ui::enableChild(this, kIdcBivalenzAnnehmen, false);
}

SEnergieUnterTemp CDlgCalcDPT::EnergieUnter(int t) {
    // Relies on GetHaus being non-null, which onInitDialog made sure of.
    return EnergieUnterTemp(*m_doc.GetHaus(), t, m_relativ);
}

void CDlgCalcDPT::BerechneDimPunkt() {
    // A failed read leaves the last result and the button states unchanged.
    if (!updateData(true)) return;
    const SBivalenz b =
        ::BerechneDimPunkt(m_startTemp, m_bedarf, m_ziel, [this](int t) { return EnergieUnter(t); });
    // On these two outcomes, the earlier result and the button states stay as they were.
    if (b.status == BivalenzStatus::ZielZuGross || b.status == BivalenzStatus::KeinHeizbedarf)
        return;
    m_ergebnisTemp = b.temp;
    CVRMString text;
    text.Format(kFormatInt, m_ergebnisTemp);
    ui::setChildText(this, kIdcErgebnis, text);
    ui::enableChild(this, kIdcNeuBerechnen, false);
    ui::enableChild(this, kIdcBivalenzAnnehmen, m_bivalenzAnnehmbar);
}

void CDlgCalcDPT::PruefeWaermepumpe() {
    m_wpName = ui::childText(this, kIdcWPName);
    // Nothing is checked until a name is chosen.
    if (m_wpName.empty()) return;
    CWPumpe2 wp;
    CVRMdatenProvider::get().fill(wp, m_wpName);
    // The pump is checked as the whole group of m_anzahl units.
    wp.SetAnzahl(static_cast<unsigned>(m_anzahl));
    CWQuelle2* quelle = m_doc.GetWQuelle(1);
    if (!quelle) ThrowFehler(textid::kNichtInitialisiert, u"CDlgCalcDPT::PruefeWaermepumpe");
    // The design values follow the source designed, not the medium the unit is built for.
    // Each tested temperature is a point where the heat pump would carry the load alone, so
    // an air source is taken at that temperature rather than at the design outdoor one.
    const auto dimWerte = [this, quelle](int t) {
        SDimAnfrage anfrage;
        // m_quellArt overrides the source's own medium index only when it is 0 or more.
        anfrage.quellenArt =
            m_quellArt >= 0 ? m_quellArt : quelle->GetWert(ID_QuellMediumIdx).GetIntVal();
        anfrage.dimTemp = static_cast<float>(t);
        anfrage.parallelBetrieb = true;
        anfrage.anzahlWP = m_anzahl;
        anfrage.quelle = quelle;
        return m_doc.GetDimWerte(anfrage);
    };
    m_grenzen = ::PruefeWaermepumpe(wp, m_startTemp, m_bedarf, dimWerte,
                                    [this](int t) { return EnergieUnter(t); });

    const auto zeigeGrenze = [this](int feld, int grenze) {
        // Both limit fields use the same rule: a value other than kNichtGefunden is shown and
        // enabled, otherwise the field is emptied and disabled.
        const bool gefunden = grenze != kNichtGefunden;
        CVRMString text;
        if (gefunden) text.Format(kFormatInt, grenze);
        ui::setChildText(this, feld, text);
        ui::enableChild(this, feld, gefunden);
    };
    zeigeGrenze(kIdcLeistungsGrenze, m_grenzen.leistung);
    zeigeGrenze(kIdcVorlaufGrenze, m_grenzen.vorlauf);
    const bool leistung = m_grenzen.leistung != kNichtGefunden;
    ui::setChildText(this, kIdcLeistungsHinweis,
                     CResManager::getLangText(leistung ? kLeistungReicht : kLeistungReichtNicht));
    ui::setChildText(this, kIdcVorlaufHinweis,
                     CResManager::getLangText(m_grenzen.vorlauf != kNichtGefunden ? kVorlaufReicht
                                                                                  : kVorlaufReichtNicht));
    // The pump can be taken over only when its power limit was found.
    ui::enableChild(this, kIdcWPUebernehmen, leistung);

    // The check overwrites the target share and the result temperature; the mode switches to share
    // only when a power limit was found, and otherwise stays as it was.
    m_ziel.prozent = m_grenzen.prozent;
    m_ergebnisTemp = m_grenzen.ergebnisTemp;
    if (leistung) m_ziel.modus = 1;
    // Writes the new share and mode, then matches the enabled target field to the mode.
    updateData(false);
    SchalteZiel();
    CVRMString text;
    text.Format(kFormatInt, m_ergebnisTemp);
    ui::setChildText(this, kIdcErgebnis, text);
    // The shown result comes from the check itself, so Recalculate is disabled until the target is
    // edited.
    ui::enableChild(this, kIdcNeuBerechnen, false);
    ui::enableChild(this, kIdcBivalenzAnnehmen, m_bivalenzAnnehmbar);
}

bool CDlgCalcDPT::onCommand(int id, int notifyCode, ui::Window* from) {
    switch (id) {
        case kIdcModusKWh:
        case kIdcModusProzent:
            // Switching the mode enables the matching field and marks the result as stale.
            m_ziel.modus = id == kIdcModusKWh ? 0 : 1;
            SchalteZiel();
            ZielGeaendert();
            return true;
        case kIdcNeuBerechnen:
            BerechneDimPunkt();
            return true;
        case kIdcBivalenzAnnehmen:
        case kIdcWPUebernehmen:
            // The dialog's result is the pressed button's control id, which tells the caller which
            // way the dialog was left.
            endDialog(id);
            return true;
        default:
            return CHilfeDlg::onCommand(id, notifyCode, from);
    }
}

