/*
 * Qt face of the weather-location dialog: it registers the layout, fills the temperature-class box
 * and hands each user action to m_logik, which holds the location name, class, days and changed
 * flag. The COrtsDlg base drives the location boxes and calls the overridden ZeigeListen,
 * ZeigeWerte, LeseWerte and Freigeben, which only move values between the controls and m_logik.
 * Typed days are read into m_logik before a class change and on OK, and are taken over when
 * editing of the field finishes.
 */
#include "dialogs/WetterDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "controls/small/EnablerDisabler.h"
#include "controls/small/FloatEdit.h"
#include "core/value/FeldRegelnDialoge.h"
#include "dialogs/DlgTexte.h"
#include "dialogs/GetippteZahl.h"
#include "dialogs/OrtsAuswahlBoxen.h"
#include "model/app/KelvoAppServices.h"
#include "platform/errors/UserException.h"
#include "platform/format/Format.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;

constexpr unsigned kTitel = 4907;       // "Weather data for monoenerg./bivalent mode of operation"
// The format takes a signed whole number of degrees.
constexpr unsigned kKlassenText = 4935;  // "%+2i °C"
constexpr int kIdTextTemperatur = 2013, kIdTextBei = 2014, kIdTextTage = 2015,
              kIdGeschuetzt = 1332, kIdNurLesen = 1683;

}  // namespace

void RegistriereWetterDlgVorlage() {
    if (ui::findDialogTemplate(CWetterDlg::kIDD)) return;
    ui::registerDialogTemplate(
        {CWetterDlg::kIDD, {222, 106}, 0, u"",
         {
             {1726, K::Static, {7, 9, 44, 19}},
             {CWetterDlg::kIdLand, K::DropList, {46, 7, 136, 20}},
             {1728, K::Static, {142, 9, 166, 19}},
             {CWetterDlg::kIdPlz, K::DropList, {168, 7, 215, 20}},
             {CWetterDlg::kIdOrt, K::DropList, {7, 25, 215, 38}},
             {kIdTextTemperatur, K::Static, {7, 47, 82, 57}},
             {CWetterDlg::kIdKlasse, K::DropList, {84, 45, 134, 58}},
             {kIdTextBei, K::Static, {138, 47, 150, 57}},
             ZahlFeld(CWetterDlg::kIdTage, {152, 45, 186, 57}, feldregel::kWetterTage),
             {kIdTextTage, K::Static, {190, 47, 215, 57}},
             {kIdGeschuetzt, K::Static, {7, 41, 215, 61}, 0, u"", ui::cs::Hidden},
             {kIdNurLesen, K::Static, {98, 68, 215, 78}, 0, u"", ui::cs::Hidden},
             {CWetterDlg::kIdNeuerOrt, K::Button, {7, 65, 92, 79}},
             {ui::kIdOk, K::DefButton, {56, 86, 106, 100}},
             {ui::kIdCancel, K::Button, {110, 86, 160, 100}},
             {CWetterDlg::kIdHilfe, K::Button, {164, 86, 214, 100}},
         }});
}

CWetterDlg::CWetterDlg(QWidget* parent, bool tovrel, bool conf)
    : COrtsDlg(kIDD, u"dlgwetter", kIdNeuerOrt, parent), m_logik(tovrel, conf) {
    RegistriereWetterDlgVorlage();
}

bool CWetterDlg::onInitDialog() {
    QComboBox* klassen = Box(kIdKlasse);
    const QString format = DlgText(kKlassenText);
    // Box index k shows the class kKaltesteKlasse + k degrees, so the box index and
    // m_logik.m_klasse count from the same coldest class.
    for (int k = 0; k < CWetterDlgLogik::kKlassen; ++k) {
        klassen->addItem(QString::fromStdU16String(platform::format(
            format.toStdU16String(), CWetterDlgLogik::kKaltesteKlasse + k)));
    }
    ZeigeAnfang();
    setWindowTitle(DlgText(kTitel));
    SetzeDlgTexte(*this, {{1726, 4908}, {1728, 4909}, {kIdTextTemperatur, 4911},
                          {kIdTextBei, 4912}, {kIdTextTage, 4913}, {kIdGeschuetzt, 4916},
                          {kIdNurLesen, 4915}, {kIdNeuerOrt, 4910}, {ui::kIdOk, 5177},
                          {ui::kIdCancel, 5176}, {kIdHilfe, 5178}});
    Verbinde();
    return true;
}

void CWetterDlg::Verbinde() {
    VerbindeOrtsboxen();
    QObject::connect(Box(kIdKlasse), &QComboBox::activated, this,
                     [this](int i) { ui::guarded(ui::Msg::Command, [&] { KlasseGewaehlt(i); }); });
    auto* tage = qobject_cast<QLineEdit*>(ui::child(this, kIdTage));
    // Any typed change marks the logic as changed; the value itself is read only later.
    QObject::connect(tage, &QLineEdit::textEdited, this, [this] { m_logik.SetGeaendert(); });
    // Leaving the days field runs under the KillFocus guard, so a refused value is handled the way
    // the guard handles it.
    QObject::connect(tage, &QLineEdit::editingFinished, this,
                     [this] { ui::guarded(ui::Msg::KillFocus, [&] { TageVerlassen(); }); });
}

void CWetterDlg::ZeigeListen() { ortsboxen::FuelleNamen(*Box(kIdOrt), m_logik.Orte(), true); }

void CWetterDlg::ZeigeWerte() {
    ortsboxen::ZeigeAuswahl(*Box(kIdLand), *Box(kIdPlz), m_logik.Auswahl());
    ortsboxen::WaehleText(*Box(kIdOrt), m_logik.m_name);
    {
        QComboBox* klassen = Box(kIdKlasse);
        // The blocker keeps the box from signalling while its index is set from the logic.
        const QSignalBlocker still(klassen);
        klassen->setCurrentIndex(m_logik.m_klasse);
    }
    // A non-saving exchange writes m_tage into the days field with the same field rule used for
    // reading.
    ui::DataExchange dx(*this, false);
    dx.zahl(kIdTage, m_logik.m_tage, feldregel::kWetterTage);
}

bool CWetterDlg::LeseWerte() {
    ui::DataExchange dx(*this, true);
    try {
        LeseGetippteZahl(dx, *this, kIdTage, m_logik.m_tage, feldregel::kWetterTage);
    } catch (const platform::UserException&) {
        return false;
    }
    return true;
}

void CWetterDlg::Freigeben() {
    const CWetterDlgLogik::SFreigabe f = m_logik.Freigabe();
    // The class controls show only when values are visible; the protected note takes their place
    // otherwise.
    for (int id : {kIdTextTemperatur, kIdKlasse, kIdTextBei, kIdTage, kIdTextTage})
        ShowDlgItem(this, id, f.werteSichtbar);
    ShowDlgItem(this, kIdGeschuetzt, !f.werteSichtbar);
    // The read-only note appears only beside values that are shown but may not be edited.
    ShowDlgItem(this, kIdNurLesen, f.werteSichtbar && f.nurLesen);
    EnableDlgItem(this, kIdKlasse, f.klasseGezeigt);
    // The days field is editable only while the class box is enabled and the location is not
    // read-only.
    EnableDlgItem(this, kIdTage, f.klasseGezeigt && !f.nurLesen);
    EnableDlgItem(this, ui::kIdOk, f.okAktiv);
}

void CWetterDlg::KlasseGewaehlt(int index) {
    // When typed days cannot be read, the class does not change: the box goes back to
    // m_logik.m_klasse without signalling and the typed days stay for correction.
    if (m_logik.IstGeaendert() && !LeseWerte()) {
        const QSignalBlocker still(Box(kIdKlasse));
        Box(kIdKlasse)->setCurrentIndex(m_logik.m_klasse);
        return;
    }
    m_logik.KlasseGewaehlt(index);
    ZeigeWerte();
}

void CWetterDlg::TageVerlassen() {
    // Days are taken over only when something was typed and it was read without error.
    if (m_logik.IstGeaendert() && LeseWerte()) m_logik.TageUebernehmen();
}

void CWetterDlg::onOK() {
    // OK stays open while typed days cannot be read; the dialog closes only when
    // m_logik.Speichern(true) succeeds.
    if (m_logik.IstGeaendert() && !LeseWerte()) return;
    if (m_logik.Speichern(true)) endDialog(ui::kIdOk);
}
