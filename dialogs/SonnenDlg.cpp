/*
 * Edits the twelve monthly hours of bright sunshine of one location, chosen by country, postcode
 * region and name. onInitDialog fills the three boxes through m_auswahl and connects them.
 * FuelleOrte rebuilds the location list and shows its first entry, Laden reads that location's
 * hours and clears m_modified, and Freigabe hides the month fields for library locations. Each
 * change of country, region or location first passes through Speichern with a question, so typed
 * hours are stored, dropped on No, or keep the choice where it was. OK saves without asking.
 */
#include "dialogs/SonnenDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <span>

#include "app/shell/KelvoApp.h"
#include "controls/small/FloatEdit.h"
#include "core/value/FeldRegelnDialoge.h"
#include "core/db/Global.h"
#include "core/text/TextIdConstants.h"
#include "core/value/SpeicherVorgang.h"
#include "dialogs/BiboSchreibschutz.h"
#include "dialogs/DlgTexte.h"
#include "dialogs/GetippteZahl.h"
#include "dialogs/OrtsAuswahlBoxen.h"
#include "evaluation/AuswertManager.h"
#include "model/data/NeuesObjekt.h"
#include "model/data/VRMdatenProvider2.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;

constexpr unsigned kTitel = 4871;          // "Locations with data of hours of bright sunshine"
constexpr unsigned kFrageSpeichern = 3700;  // "Save the monthly hours for location\n'%s'?"
constexpr unsigned kMonatsTexte[12] = {3592, 3593, 3654, 3655, 3827, 3828,
                                       3882, 3883, 3884, 3885, 3907, 3908};
constexpr int kMonatsLabel = 1880;  // to 1891

// Each month field carries the same field rule that doDataExchange reads it back with.
ui::ControlSpec Zahl(int id, ui::Rect du) { return ZahlFeld(id, du, feldregel::kSonnenStunden); }

}  // namespace

void RegistriereSonnenDlgVorlage() {
    using D = CSonnenDlg;
    // The constructor calls this for every dialog; a template already registered is kept as it is.
    if (ui::findDialogTemplate(D::kIDD)) return;
    std::vector<ui::ControlSpec> c = {
        {1984, K::Static, {7, 9, 40, 19}},
        {D::kIdLand, K::DropList, {42, 7, 132, 19}},
        {1986, K::Static, {140, 9, 160, 19}},
        {D::kIdPlz, K::DropList, {162, 7, 225, 19}},
        {D::kIdOrt, K::DropList, {7, 24, 160, 36}},
        {D::kIdNeu, K::Button, {164, 23, 225, 37}},
        {1990, K::Button, {164, 39, 225, 53}, 0, u"", ui::cs::Hidden},
        {1991, K::Static, {7, 41, 160, 51}, 0, u"", ui::cs::Hidden},
        {1992, K::Group, {7, 55, 225, 135}},
        {D::kIdHinweis, K::Static, {14, 68, 218, 128}},
        {1995, K::Button, {7, 142, 67, 156}, 0, u"", ui::cs::Hidden},
    };
    // Months are laid out column by column in three columns of four rows: month m sits in column m
    // / 4 and row m % 4. For m = 5 that gives x = 84 and y = 84, the label at 84..108 and the
    // field at 110..146.
    for (int m = 0; m < 12; ++m) {
        const int spalte = m / 4, zeile = m % 4;
        const int x = 14 + spalte * 70, y = 68 + zeile * 16;
        c.push_back({kMonatsLabel + m, K::Static, {x, y + 2, x + 24, y + 12}});
        c.push_back(Zahl(D::kIdMonat[m], {x + 26, y, x + 62, y + 12}));
    }
    c.push_back({ui::kIdOk, K::DefButton, {71, 142, 121, 156}});
    c.push_back({ui::kIdCancel, K::Button, {124, 142, 174, 156}});
    c.push_back({D::kIdHilfe, K::Button, {177, 142, 227, 156}});
    ui::registerDialogTemplate({D::kIDD, {232, 161}, 0, u"Standort-Sonnenschein-Stunden", std::move(c)});
}

CSonnenDlg::CSonnenDlg(QWidget* parent) : CHilfeDlg(kIDD, u"sonnenstd", parent) {
    RegistriereSonnenDlgVorlage();
}

QComboBox* CSonnenDlg::Box(int id) { return qobject_cast<QComboBox*>(ui::child(this, id)); }

bool CSonnenDlg::onInitDialog() {
    // The month fields are blanked before any location is loaded into them.
    for (int id : kIdMonat) ui::setChildText(this, id, u"");
    ortsboxen::FuellePlz(*Box(kIdPlz));
    m_auswahl.FuelleLaender(GetKelvoAppObjekt().GetTovrelSchalter() != 0);
    ortsboxen::FuelleLaender(*Box(kIdLand), m_auswahl);
    // A negative index means no country is selected; the first one is taken instead.
    if (m_auswahl.Land() < 0) m_auswahl.SetLand(0);
    m_auswahl.SetPlz(COrtsAuswahl::kAllePlz);
    FuelleOrte();
    updateData(false);
    Freigabe();
    setWindowTitle(DlgText(kTitel));
    SetzeDlgTexte(*this, {{1984, 4872}, {1986, 4873}, {kIdNeu, 4874}, {1990, 4875}, {1991, 4876},
                          {1992, 4877, true}, {kIdHinweis, 4878}, {1995, 4879}, {ui::kIdOk, 5177},
                          {ui::kIdCancel, 5176}, {kIdHilfe, 5178}});
    for (int m = 0; m < 12; ++m) ui::setChildText(this, kMonatsLabel + m, DlgText(kMonatsTexte[m]).toStdU16String());
    // Wraps a member handler taking the box index into a slot that runs it under ui::guarded, so
    // all three box handlers share the same guard.
    const auto befehl = [this](void (CSonnenDlg::*handler)(int)) {
        return [this, handler](int i) { ui::guarded(ui::Msg::Command, [&] { (this->*handler)(i); }); };
    };
    QObject::connect(Box(kIdLand), &QComboBox::activated, this, befehl(&CSonnenDlg::OnLand));
    QObject::connect(Box(kIdPlz), &QComboBox::activated, this, befehl(&CSonnenDlg::OnPlz));
    QObject::connect(Box(kIdOrt), &QComboBox::activated, this, befehl(&CSonnenDlg::OnOrt));
    for (int id : kIdMonat)
        if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id)))
            QObject::connect(feld, &QLineEdit::textEdited, this, [this] { m_modified = 1; });
    return true;
}

void CSonnenDlg::doDataExchange(ui::DataExchange& dx) {
    std::u16string ort = m_ort;
    // The name comes from the box text, so after an activated signal it can already be the newly
    // chosen entry; Speichern restores m_ort afterwards.
    dx.listText(kIdOrt, ort);
    m_ort = CVRMString(ort);
    for (int m = 0; m < 12; ++m)
        LeseGetippteZahl(dx, *this, kIdMonat[m], m_stunden[static_cast<size_t>(m)], feldregel::kSonnenStunden);
}

// The first location of the choice is shown.
void CSonnenDlg::FuelleOrte() {
    const CVRMStringArray orte = m_auswahl.Orte(LISTE_SONNENORTE);
    ortsboxen::FuelleNamen(*Box(kIdOrt), orte, true);
    ortsboxen::ZeigeAuswahl(*Box(kIdLand), *Box(kIdPlz), m_auswahl);
    // With no location listed, m_ort stays empty: Laden reads nothing and Freigabe disables OK.
    m_ort = Box(kIdOrt)->count() > 0 ? CVRMString(Box(kIdOrt)->itemText(0).toStdU16String()) : CVRMString();
    Laden();
}

void CSonnenDlg::Laden() {
    // Zeroing first means an empty name shows twelve zeros rather than the hours of the location
    // shown before.
    m_stunden.fill(0.0f);
    if (!m_ort.empty()) CVRMdatenProvider2::Get().LeseSonnenMonatsStd(m_ort, m_stunden);
    // The hours on screen now match what was read, so nothing counts as typed.
    m_modified = 0;
    ortsboxen::WaehleText(*Box(kIdOrt), m_ort);
    updateData(false);
    Freigabe();
}

void CSonnenDlg::Freigabe() {
    // Library locations hide their hours unless the conf switch is on; the hint takes their place
    // in the same group box.
    const bool sichtbar = GetKelvoApp().GetConfSchalter() || !IGlobal::IstBiboName(m_ort);
    for (int m = 0; m < 12; ++m) {
        ui::showChild(this, kIdMonat[m], sichtbar);
        ui::showChild(this, kMonatsLabel + m, sichtbar);
    }
    ui::showChild(this, kIdHinweis, !sichtbar);
    ui::enableChild(this, ui::kIdOk, !m_ort.empty());
}

bool CSonnenDlg::Speichern(bool mitFrage) {
    const CVRMString name = m_ort;
    try {
        if (!updateData(true)) return false;
    } catch (const platform::UserException&) {
        return false;
    }
    // updateData(true) may have set m_ort from the box to a location just chosen; putting the old
    // name back keeps the typed hours stored under the location they were typed for.
    m_ort = name;
    // Nothing typed, or no location shown: nothing to store, and this counts as success.
    if (!m_modified || name.empty()) return true;
    if (mitFrage) {
        CVRMString frage;
        frage.Format(kFrageSpeichern, name);
        if (KVSMessageBoxCaptionID(frage, textid::kProduktCaption,
                                   platform::mb::YESNO | platform::mb::ICONQUESTION) != platform::id::YES) {
            // No drops the typed hours: the flag is cleared and true lets the new choice go ahead
            // and load over them.
            m_modified = 0;
            return true;
        }
    }
    // When this reports the write for name as refused, nothing is stored and false keeps the hours
    // typed.
    if (MeldeVerworfeneBiboSchreibung(name, kTitel)) return false;
    ResetAlleBerechnungen();
    try {
        CSpeicherVorgang vorgang;
        CVRMdatenProvider2& daten = CVRMdatenProvider2::Get();
        daten.SaveSonnenMonatsStd(name, m_stunden);
        daten.SaveWert(name, ID_665, CVRMString(u"1"));
        vorgang.Abschliessen();
        // The dialog closes, or shows another location, on what reached the file.
        if (!CSpeicherVorgang::SchreibeAktion()) return false;
    } catch (const platform::UserException&) {
        // Reported where it was raised; the hours stay entered.
        return false;
    }
    // The flag is cleared only after a completed write.
    m_modified = 0;
    return true;
}

// Another country or region shows other locations: the hours typed for the location shown
// are offered for saving first; refused, the choice goes back and the hours stay typed.
bool CSonnenDlg::VorAndererAuswahl() {
    if (Speichern(true)) return true;
    // m_auswahl still holds the previous country and region, because OnLand and OnPlz change it
    // only after a true result.
    ortsboxen::ZeigeAuswahl(*Box(kIdLand), *Box(kIdPlz), m_auswahl);
    return false;
}

void CSonnenDlg::OnLand(int index) {
    if (!VorAndererAuswahl()) return;
    // A new country resets the region filter to all postcodes.
    m_auswahl.SetLand(index);
    m_auswahl.SetPlz(COrtsAuswahl::kAllePlz);
    FuelleOrte();
}

void CSonnenDlg::OnPlz(int index) {
    if (!VorAndererAuswahl()) return;
    m_auswahl.SetPlz(index);
    FuelleOrte();
}

void CSonnenDlg::OnOrt(int index) {
    const CVRMString bisher = m_ort;
    if (!Speichern(true)) {
        // The hours typed for the location shown were not stored: it stays shown.
        m_ort = bisher;
        ortsboxen::WaehleText(*Box(kIdOrt), m_ort);
        return;
    }
    // Speichern restored m_ort to the old location, so the new name is taken from the box item at
    // the activated index.
    m_ort = CVRMString(Box(kIdOrt)->itemText(index).toStdU16String());
    Laden();
}

void CSonnenDlg::OnNeu() {
    CVRMString name;
    // A false result means no new name was given, and the dialog stays as it was.
    if (!AddNeuesObjekt(11, name)) return;
    QComboBox* orte = Box(kIdOrt);
    orte->addItem(QString::fromStdU16String(name));
    const int i = orte->findText(QString::fromStdU16String(name), Qt::MatchExactly);
    if (i < 0) ThrowFehler(3283, u"SonnenDlg::NeuerOrt");  // "New entry not selected in list!"
    orte->setCurrentIndex(i);
    m_ort = name;
    m_modified = 1;
    // With m_modified set, this reads the box (now the new name) and the month fields, and stores
    // the hours shown under the new location.
    Speichern(false);
    // The country filter moves to the new location's country, so the refilled list contains it.
    m_auswahl.WaehleLandVon(name);
    FuelleOrte();
    // FuelleOrte selects the first listed location, so the new name is set again before loading.
    m_ort = name;
    Laden();
}

bool CSonnenDlg::onCommand(int id, int notifyCode, ui::Window* from) {
    switch (id) {
        // Only the new-location button is handled here; every other command goes to CHilfeDlg.
        case kIdNeu: OnNeu(); return true;
        default:
            return CHilfeDlg::onCommand(id, notifyCode, from);
    }
}

void CSonnenDlg::onOK() {
    // When saving fails the dialog stays open with the hours still typed.
    if (Speichern(false)) endDialog(ui::kIdOk);
}
