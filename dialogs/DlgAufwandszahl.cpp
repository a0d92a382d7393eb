/*
 * Builds and runs the plant expenditure factor dialog. The layout is registered once under kIDD,
 * and doDataExchange moves values between the controls and m_details, m_flaeche and m_faktor.
 * onInitDialog reads the details from the project, fills and wires the controls, computes the
 * factor and pushes everything to the window. After that, edits and radio clicks only enable the
 * update button; the factor is recomputed by that button or by the report button. onOK reads the
 * controls back and stores the details through the logic class, closing only when the write went
 * through.
 */
#include "dialogs/DlgAufwandszahl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/shell/KelvoApp.h"
#include "app/doc/KelvoDoc.h"
#include "controls/small/EnablerDisabler.h"
#include "controls/small/FloatEdit.h"
#include "core/value/FeldRegeln.h"
#include "core/value/SpeicherVorgang.h"
#include "dialogs/DlgTexte.h"
#include "evaluation/binding/Report.h"
#include "model/app/KelvoOptionen.h"
#include "model/app/OptionIds.h"
#include "model/project/Projekt2.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;
using L = CDlgAufwandszahlLogik;

constexpr unsigned kCaption = 3909;  // "Calculation of factor for primary energy input"
// Texts of the control drop list; list index i shows kRegelungen[i], and that index is what
// m_details.regelung holds, so reordering this table changes the meaning of stored values.
constexpr unsigned kRegelungen[] = {5604, 5605, 5606, 5607};
// Key and value handed to IReport::SetDaten, and the kind handed to ErstelleReport, when the
// report button is pressed.
constexpr uint32_t kReportSchluessel = 164;
constexpr unsigned kReportWert = 289;
constexpr int kReportArt = 1;
// Read-only style for the area, solar pump and factor fields: they show values, but the user
// cannot type into them.
constexpr unsigned kNurLesen = ui::cs::EditReadOnly;
// Explanations are drawn dark blue on light blue.
const QColor kErklaerText(21, 59, 99);
const QColor kErklaerGrund(223, 233, 244);

}  // namespace

// Registers only when no template with this id exists yet, so every later dialog reuses the first
// layout.
void RegistriereDlgAufwandszahlVorlage() {
    if (ui::findDialogTemplate(CDlgAufwandszahl::kIDD)) return;
    // Each RadioGroupStart begins a new radio group, so the three pairs each give their own index
    // to doDataExchange. The distribution group is registered hidden and shares its rectangle with
    // the hot-water group; nothing here shows it, yet its radio value is still exchanged. The
    // report button starts disabled and onInitDialog enables it only when a report module is
    // loaded.
    const std::vector<ui::ControlSpec> c = {
        {L::kIdLabelFlaeche, K::Static, {7, 7, 215, 16}},
        {L::kIdFlaeche, K::Edit, {220, 5, 270, 16}, 0, u"", kNurLesen},
        {L::kIdGruppeAufstellung, K::Group, {7, 20, 150, 56}},
        {L::kIdAussen, K::Radio, {14, 31, 146, 41}, 0, u"", ui::cs::RadioGroupStart},
        {L::kIdInnen, K::Radio, {14, 43, 146, 53}},
        {L::kIdGruppeVerteilung, K::Group, {155, 20, 295, 56}, 0, u"", ui::cs::Hidden},
        {L::kIdVerteilungAussen, K::Radio, {162, 31, 290, 41}, 0, u"",
         ui::cs::RadioGroupStart | ui::cs::Hidden},
        {L::kIdVerteilungInnen, K::Radio, {162, 43, 290, 53}, 0, u"", ui::cs::Hidden},
        {L::kIdGruppeWW, K::Group, {155, 20, 295, 56}},
        {L::kIdSpeicher, K::Radio, {162, 31, 291, 41}, 0, u"", ui::cs::RadioGroupStart},
        {L::kIdDurchlauf, K::Radio, {162, 43, 291, 53}},
        {L::kIdGruppeSolar, K::Group, {7, 60, 150, 84}},
        {L::kIdLabelSolarPumpe, K::Static, {14, 71, 80, 80}},
        ZahlFeld(L::kIdSolarPumpe, {85, 69, 140, 80}, FeldRegel(ID_SolarPumpe), kNurLesen),
        {L::kIdGruppePuffer, K::Group, {7, 88, 295, 146}},
        {L::kIdLabelRegelung, K::Static, {14, 100, 128, 109}},
        {L::kIdRegelung, K::DropList, {130, 98, 290, 110}},
        {L::kIdLabelVolumen, K::Static, {14, 116, 128, 125}},
        ZahlFeld(L::kIdVolumen, {130, 114, 180, 125}, FeldRegel(ID_PSV)),
        {L::kIdLabelBereitschaft, K::Static, {14, 131, 128, 140}},
        ZahlFeld(L::kIdBereitschaft, {130, 129, 180, 140}, FeldRegel(ID_PBV)),
        {L::kIdBerechnen, K::Button, {190, 128, 260, 141}},
        {L::kIdHinweis, K::Static, {7, 151, 295, 171}},
        {L::kIdLabelFaktor, K::Static, {7, 180, 150, 189}},
        {L::kIdFaktor, K::Edit, {155, 178, 205, 189}, 0, u"", kNurLesen},
        {L::kIdAktualisieren, K::Button, {210, 177, 270, 190}},
        {L::kIdReport, K::Button, {7, 199, 82, 213}, 0, u"", ui::cs::Disabled},
        {ui::kIdOk, K::DefButton, {135, 199, 185, 213}},
        {L::kIdHilfe, K::Button, {190, 199, 240, 213}},
        {ui::kIdCancel, K::Button, {245, 199, 295, 213}},
    };
    // The title given here is replaced by the translated caption in onInitDialog.
    ui::registerDialogTemplate({CDlgAufwandszahl::kIDD, {302, 219}, 0, u"Anlagenaufwandszahl", c});
}

// The area is copied from the input only to be displayed in its read-only field.
CDlgAufwandszahl::CDlgAufwandszahl(CProjekt2& projekt, const SAufwandszahlEingabe& eingabe,
                                   QWidget* parent)
    : CHilfeDlg(kIDD, u"anlaz", parent),
      m_projekt(projekt),
      m_eingabe(eingabe),
      m_flaeche(eingabe.flaeche) {
    // Makes sure the layout exists; after the first dialog this call returns at once.
    RegistriereDlgAufwandszahlVorlage();
}

// updateData(false) writes the members into the controls; updateData(true) reads them back and
// fails when a field breaks its FeldRegel, which callers use to stay put.
void CDlgAufwandszahl::doDataExchange(ui::DataExchange& dx) {
    // A radio value is the index within the group that starts at the given id: 0 for the first
    // button, 1 for the second, -1 for none.
    dx.radio(L::kIdAussen, m_details.aufstellung);
    dx.radio(L::kIdVerteilungAussen, m_details.verteilung);
    dx.radio(L::kIdSpeicher, m_details.wwBereitung);
    dx.floating(L::kIdFlaeche, m_flaeche);
    dx.zahl(L::kIdSolarPumpe, m_details.solarPumpe, FeldRegel(ID_SolarPumpe));
    dx.zahl(L::kIdVolumen, m_details.pufferVolumen, FeldRegel(ID_PSV));
    // The stand-by loss is a decimal number of kWh per day.
    dx.zahl(L::kIdBereitschaft, m_details.bereitschaft, FeldRegel(ID_PBV));
    // The factor is display text only; Berechne produces it and it is never stored.
    dx.text(L::kIdFaktor, m_faktor);
    dx.listIndex(L::kIdRegelung, m_details.regelung);
}

bool CDlgAufwandszahl::onInitDialog() {
    // Any std::exception stops the rest of the setup, but the dialog still opens with whatever was
    // done before it.
    try {
        m_details = L::Lese(m_projekt);
        if (auto* liste = qobject_cast<QComboBox*>(ui::child(this, L::kIdRegelung))) {
            liste->clear();
            for (unsigned id : kRegelungen) liste->addItem(DlgText(id));
            // Connected only after the items are added, because adding the first item moves the
            // index from -1 to 0, which would otherwise enable the update button during setup.
            QObject::connect(liste, &QComboBox::currentIndexChanged, this, [this] { Geaendert(); });
        }
        if (auto* hinweis = qobject_cast<QLabel*>(ui::child(this, L::kIdHinweis))) {
            QPalette farben = hinweis->palette();
            farben.setColor(QPalette::WindowText, kErklaerText);
            farben.setColor(QPalette::Window, kErklaerGrund);
            hinweis->setPalette(farben);
            hinweis->setAutoFillBackground(true);
            hinweis->setMargin(3);
        }
        // The hot-water choice applies only when hot water is made without the heat pump (mode 2);
        // in any other mode its group and both radios are disabled.
        const bool ohneWP = m_eingabe.wwModus == 2;
        for (int id : {L::kIdGruppeWW, L::kIdSpeicher, L::kIdDurchlauf}) EnableDlgItem(this, id, ohneWP);
        m_details.wwBereitung = L::WWBereitungAnfang(m_eingabe, m_details.wwBereitung);
        // Below 0.1 kWh/year of storage losses, for example 0.05, a storage tank cannot be chosen,
        // even in mode 2.
        if (m_eingabe.wwVerluste < 0.1f) EnableDlgItem(this, L::kIdSpeicher, false);
        for (int id : {L::kIdGruppeSolar, L::kIdLabelSolarPumpe, L::kIdSolarPumpe})
            EnableDlgItem(this, id, m_eingabe.mitSolar);
        // This electricity factor feeds every later Berechne; the member starts at 2.6 before the
        // option manager is asked.
        GetKelvoApp().GetOptionsManager().GetFloatWert(OPT_PEFAKTOR, m_peFaktor);
        // The factor is computed before updateData(false) so that its field shows the value from
        // the start.
        Berechne();
        updateData(false);
        // Disabled after updateData(false), because setting the list index can fire
        // currentIndexChanged and enable the button.
        EnableDlgItem(this, L::kIdAktualisieren, false);
        setWindowTitle(DlgText(kCaption));
        SetzeDlgTexte(*this, {{L::kIdLabelFlaeche, 4000}, {L::kIdGruppeAufstellung, 4001, true},
                              {L::kIdAussen, 4002}, {L::kIdInnen, 4003},
                              {L::kIdGruppeVerteilung, 4007, true}, {L::kIdVerteilungAussen, 4008},
                              {L::kIdVerteilungInnen, 4009}, {L::kIdGruppeWW, 4004, true},
                              {L::kIdSpeicher, 4005}, {L::kIdDurchlauf, 4006},
                              {L::kIdGruppeSolar, 4010, true}, {L::kIdLabelSolarPumpe, 4011},
                              {L::kIdGruppePuffer, 5608, true}, {L::kIdLabelRegelung, 5609},
                              {L::kIdLabelVolumen, 5610}, {L::kIdLabelBereitschaft, 5611},
                              {L::kIdBerechnen, 5612}, {L::kIdHinweis, 5613},
                              {L::kIdLabelFaktor, 4012}, {L::kIdAktualisieren, 4013},
                              {L::kIdReport, 5780}, {ui::kIdOk, 4378}, {L::kIdHilfe, 5178},
                              {ui::kIdCancel, 5176}});
        EnableDlgItem(this, L::kIdReport, IReport::IstGeladen());
        // textEdited fires only when the user types, not when updateData(false) sets the text, so
        // filling these fields does not mark the factor as stale.
        for (int id : {L::kIdSolarPumpe, L::kIdVolumen, L::kIdBereitschaft})
            if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id)))
                QObject::connect(feld, &QLineEdit::textEdited, this, [this] { Geaendert(); });
        FaerbeNurLesendeFelder(*this);
    } catch (const std::exception&) {
        // The dialog stays usable with what it could show.
    }
    return true;
}

// Updates the member only; callers must still write it into the factor field.
void CDlgAufwandszahl::Berechne() {
    m_faktor = L::AufwandszahlText(m_eingabe, m_details, m_peFaktor);
}

void CDlgAufwandszahl::Geaendert() { EnableDlgItem(this, L::kIdAktualisieren, true); }

// If reading the controls fails, the old factor stays shown and the button stays enabled.
void CDlgAufwandszahl::OnAktualisieren() {
    if (!updateData(true)) return;
    Berechne();
    ui::setChildText(this, L::kIdFaktor, m_faktor);
    EnableDlgItem(this, L::kIdAktualisieren, false);
}

// Reads the controls first so that the volume just typed is used; the estimate is then written
// back, and the factor is marked stale because it depends on the stand-by loss.
void CDlgAufwandszahl::OnBerechnen() {
    if (!updateData(true)) return;
    m_details.bereitschaft = L::Bereitschaftsverlust(m_details.pufferVolumen);
    Geaendert();
    updateData(false);
}

bool CDlgAufwandszahl::onCommand(int id, int notifyCode, ui::Window* from) {
    switch (id) {
        // Any change of a radio choice only marks the factor as stale.
        case L::kIdAussen:
        case L::kIdInnen:
        case L::kIdVerteilungAussen:
        case L::kIdVerteilungInnen:
        case L::kIdSpeicher:
        case L::kIdDurchlauf:
            Geaendert();
            return true;
        case L::kIdAktualisieren:
            OnAktualisieren();
            return true;
        case L::kIdBerechnen:
            OnBerechnen();
            return true;
        // Refreshes the members and the factor, then hands the report its key and value, and has
        // the active document build it.
        case L::kIdReport:
            OnAktualisieren();
            IReport::SetDaten(kReportSchluessel, kReportWert);
            GetKelvoAppObjekt().GetAktivesKelvoDoc(false)->ErstelleReport(false, kReportArt, false);
            return true;
        default:
            return CHilfeDlg::onCommand(id, notifyCode, from);
    }
}

void CDlgAufwandszahl::onOK() {
    // A refused entry keeps the dialog open: nothing half-read is stored.
    if (!updateData(true)) return;
    // A project that may not be changed says why; the dialog stays, as after any save
    // that did not happen, and Cancel leaves it.
    if (!m_projekt.IstAenderbar(true)) return;
    // Speichere runs between creating the save operation and calling Abschliessen; an exception
    // from Speichere skips Abschliessen and is caught below.
    try {
        CSpeicherVorgang vorgang;
        L::Speichere(m_projekt, m_details);
        vorgang.Abschliessen();
        if (!CSpeicherVorgang::SchreibeAktion()) return;  // the dialog stays, as above
    } catch (const std::exception&) {
        // The error layer has told the user.
        return;
    }
    // Reached only after the details were stored and the write action succeeded.
    endDialog(ui::kIdOk);
}
