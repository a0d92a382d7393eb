#include "dialogs/DlgHeizlast.h"

#include <QLineEdit>
#include <cmath>
#include <optional>

#include "app/doc/KelvoDoc.h"
#include "controls/html/PPHtmlStatic.h"
#include "controls/small/EnablerDisabler.h"
#include "controls/small/FloatEdit.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegeln.h"
#include "core/value/FeldRegelnDialoge.h"
#include "core/value/VRMString.h"
#include "dialogs/DlgTexte.h"
#include "model/app/KelvoAppServices.h"
#include "model/errors/KVSMessageBox.h"
#include "model/house/Haus2.h"
#include "platform/errors/UserException.h"
#include "platform/format/Format.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;

constexpr unsigned kCaption = 4646;  // "Calculation of standard heating requirement"
constexpr unsigned kTabelle = 3808;  // typical specific heat loads (markup)
constexpr unsigned kHinweis = 4475;  // average over several years; an estimate only
constexpr unsigned kErgebnis = 3811; // "-> standard heating requirement got by estimation [kW]"
constexpr int kGruppe = 1844;
constexpr ui::ColourRef kErklaerText = ui::rgb(21, 59, 99);
constexpr ui::ColourRef kErklaerGrund = ui::rgb(223, 233, 244);

ui::ControlSpec Html(int id, ui::Rect du) {
    return {id, K::Custom, du, 0, u"", 0, [](QWidget* p) { return new CPPHtmlStatic(p); }};
}

CPPHtmlStatic* HtmlText(QWidget* dlg, int id) { return dynamic_cast<CPPHtmlStatic*>(ui::child(dlg, id)); }

// A number field read while the user types: what its rule does not take yet keeps the
// value it had; OK refuses it with the rule's box.
void LeiseLesen(QWidget* dlg, int id, unsigned& wert, const SFeldRegel& regel) {
    auto* feld = qobject_cast<QLineEdit*>(ui::child(dlg, id));
    if (!feld) return;
    if (const std::optional<double> zahl = LeseFeld(feld->text().toStdU16String(), regel))
        wert = static_cast<unsigned>(std::lround(*zahl));
}

// A house whose climate the calculation cannot read is not judged here: its search fails
// quietly, as it always has.
bool HatHeizmonat(CHaus2* haus) {
    if (!haus) return true;
    try {
        return haus->AnzahlHeizMonate() > 0;
    } catch (const platform::UserException&) {
        return true;
    }
}

}  // namespace

void RegistriereDlgHeizlastVorlage() {
    if (ui::findDialogTemplate(CDlgHeizlast::kIDD)) return;
    using D = CDlgHeizlast;
    // The radio buttons of one choice stand together: each pair is a group.
    const std::vector<ui::ControlSpec> c = {
        {kGruppe, K::Group, {7, 4, 323, 250}},
        {D::kIdMethode1, K::Radio, {14, 16, 316, 27}, 0, u"", ui::cs::RadioGroupStart},
        {D::kIdMethode2, K::Radio, {14, 156, 316, 167}},
        {D::kIdMitOel, K::Radio, {26, 172, 206, 182}, 0, u"", ui::cs::RadioGroupStart},
        {D::kIdMitGas, K::Radio, {26, 186, 206, 196}},
        {1845, K::Static, {26, 32, 196, 42}},
        ZahlFeld(D::kIdFlaeche, {210, 30, 256, 42}, feldregel::kHeizFlaeche),
        {1846, K::Static, {26, 46, 196, 56}},
        ZahlFeld(D::kIdSpezLast, {210, 44, 256, 56}, feldregel::kSpezHeizlast),
        Html(D::kIdTabelle, {26, 60, 316, 150}),
        ZahlFeld(D::kIdOel, {210, 170, 256, 182}, FeldRegel(ID_VOV)),
        ZahlFeld(D::kIdGas, {210, 184, 256, 196}, feldregel::kVerbrauch),
        {1847, K::Static, {26, 200, 206, 220}},
        ZahlFeld(D::kIdPersonen, {210, 202, 256, 214}, feldregel::kPersonen),
        Html(D::kIdHinweis, {26, 224, 316, 244}),
        Html(D::kIdErgebnisText, {10, 258, 226, 268}),
        {D::kIdErgebnis, K::Edit, {230, 256, 276, 268}, 0, u"", ui::cs::EditReadOnly},
        {ui::kIdOk, K::DefButton, {165, 276, 215, 290}},
        {ui::kIdCancel, K::Button, {219, 276, 269, 290}},
        {D::kIdHilfe, K::Button, {273, 276, 323, 290}},
    };
    ui::registerDialogTemplate({CDlgHeizlast::kIDD, {330, 296}, kCaption, u"", c});
}

CDlgHeizlast::CDlgHeizlast(int /*unbenutzt*/, CKelvoDoc& dokument, QWidget* parent, CHaus2* haus)
    : CHilfeDlg(kIDD, u"datenhlast", parent), m_dokument(dokument), m_haus(haus),
      m_heizmonat(HatHeizmonat(haus)) {
    RegistriereDlgHeizlastVorlage();
}

bool CDlgHeizlast::onInitDialog() {
    m_eingabe.oel = m_dokument.Projekt().GetWert(ID_VOV).GetUIntVal();
    for (int id : {kIdTabelle, kIdHinweis}) {
        if (CPPHtmlStatic* text = HtmlText(this, id)) {
            text->SetBkMode(CPPHtmlStatic::Opaque);
            text->SetBkColor(kErklaerGrund);
            text->SetTextColor(kErklaerText.value);
        }
    }
    if (CPPHtmlStatic* text = HtmlText(this, kIdErgebnisText)) {
        text->SetBkMode(CPPHtmlStatic::Transparent);
        text->SetTextColor(0);
    }
    m_eingabe.methode = 0;
    m_eingabe.brennstoff = 0;
    updateData(false);
    Berechne();
    Freigabe();
    setWindowTitle(DlgText(4646));
    SetzeDlgTexte(*this, {{kGruppe, 4647, true}, {kIdMethode1, 4648}, {kIdMethode2, 4651},
                          {1845, 4649}, {1846, 4650}, {kIdMitOel, 4652}, {kIdMitGas, 4653},
                          {1847, 4654}, {ui::kIdOk, 5177}, {ui::kIdCancel, 5176}, {kIdHilfe, 5178}});
    const auto html = [this](int id, unsigned textId, bool fett) {
        if (CPPHtmlStatic* text = HtmlText(this, id)) {
            const std::u16string inhalt = DlgText(textId).toStdU16String();
            text->SetWindowText(fett ? u"<b>" + inhalt + u"</b>" : inhalt);
        }
    };
    html(kIdTabelle, kTabelle, false);
    html(kIdHinweis, kHinweis, false);
    html(kIdErgebnisText, kErgebnis, true);
    for (int id : {kIdFlaeche, kIdSpezLast, kIdOel, kIdGas, kIdPersonen})
        if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id)))
            QObject::connect(feld, &QLineEdit::textEdited, this,
                             [this] { ui::guarded(ui::Msg::Command, [this] { Berechne(); }); });
    return true;
}

void CDlgHeizlast::doDataExchange(ui::DataExchange& dx) {
    dx.radio(kIdMethode1, m_eingabe.methode);
    dx.radio(kIdMitOel, m_eingabe.brennstoff);
    // The fields of the other method are disabled: the estimate may have filled them (the
    // specific heat load of a consumption), and only the chosen method's fields are read.
    const bool alle = !dx.saving();
    if (alle || m_eingabe.methode != 1) {
        dx.zahl(kIdFlaeche, m_eingabe.flaeche, feldregel::kHeizFlaeche);
        dx.zahl(kIdSpezLast, m_eingabe.spezLast, feldregel::kSpezHeizlast);
    }
    if (alle || m_eingabe.methode == 1) {
        dx.zahl(kIdOel, m_eingabe.oel, FeldRegel(ID_VOV));
        dx.zahl(kIdGas, m_eingabe.gas, feldregel::kVerbrauch);
        dx.zahl(kIdPersonen, m_eingabe.personen, feldregel::kPersonen);
    }
}

void CDlgHeizlast::Berechne() {
    // The estimate follows the typing; the members change only when the dialog reads its
    // fields, so that a refused entry leaves each field at the value it had.
    SHeizlastEingabe e = m_eingabe;
    LeiseLesen(this, kIdFlaeche, e.flaeche, feldregel::kHeizFlaeche);
    LeiseLesen(this, kIdSpezLast, e.spezLast, feldregel::kSpezHeizlast);
    LeiseLesen(this, kIdOel, e.oel, FeldRegel(ID_VOV));
    LeiseLesen(this, kIdGas, e.gas, feldregel::kVerbrauch);
    LeiseLesen(this, kIdPersonen, e.personen, feldregel::kPersonen);
    CProjekt2::BKostenDaten kosten{};
    if (e.methode == 1) m_dokument.Projekt().GetBKostenDaten(kosten);
    m_ergebnis = BerechneHeizlast(e, kosten, m_heizmonat.Suche([this](float waerme) {
        return m_haus ? m_haus->BerechneNormHeizlast(waerme) : 0.0f;
    }));
    // Only what the estimate changes: the fields the user types in stay as typed.
    if (e.methode == 1) ui::setChildText(this, kIdSpezLast, platform::format(u"%u", e.spezLast));
    ui::setChildText(this, kIdErgebnis, platform::format(u"%.1f", m_ergebnis));
}

void CDlgHeizlast::SageKeinHeizmonat() {
    if (m_heizmonat.Sagen(m_eingabe))
        KVSMessageBoxID(CHaus2::kKeinHeizmonat, textid::kProduktCaption,
                        platform::mb::OK | platform::mb::ICONINFORMATION);
}

void CDlgHeizlast::Freigabe() {
    const bool methode1 = m_eingabe.methode != 1;
    for (int id : {kIdFlaeche, kIdSpezLast, 1845, 1846}) EnableDlgItem(this, id, methode1);
    for (int id : {kIdMitOel, kIdMitGas, kIdPersonen, 1847}) EnableDlgItem(this, id, !methode1);
    EnableDlgItem(this, kIdOel, !methode1 && m_eingabe.brennstoff == 0);
    EnableDlgItem(this, kIdGas, !methode1 && m_eingabe.brennstoff == 1);
}

bool CDlgHeizlast::onCommand(int id, int notifyCode, ui::Window* from) {
    switch (id) {
        case kIdMethode1:
        case kIdMethode2:
        case kIdMitOel:
        case kIdMitGas: {
            ui::DataExchange dx(*this, true);
            dx.radio(kIdMethode1, m_eingabe.methode);
            dx.radio(kIdMitOel, m_eingabe.brennstoff);
            Freigabe();
            Berechne();
            SageKeinHeizmonat();
            return true;
        }
        default:
            return CHilfeDlg::onCommand(id, notifyCode, from);
    }
}

void CDlgHeizlast::onOK() {
    if (!updateData(true)) return;
    Berechne();
    SageKeinHeizmonat();
    // The former consumption belongs to the project: written for a project the user may
    // change, held in memory for this session otherwise.
    CProjekt2& projekt = m_dokument.Projekt();
    if (projekt.IstAenderbar(false))
        m_dokument.SetProjektDaten2(ID_VOV, m_eingabe.oel, 1);
    else
        projekt.GetWert(ID_VOV) = m_eingabe.oel;
    endDialog(ui::kIdOk);
}
