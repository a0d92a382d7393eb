/*
 * Modal dialog for the tank and circulation losses. The constructor registers the control
 * template, and onInitDialog copies the house record's values into the exchange members. Each of
 * the three compute buttons recalculates one loss from the fields and from the tank figures passed
 * in. The circulation checkbox enables or disables the circulation controls through one enabler.
 * OK writes the values back only after the length check passes and the record holds all ten ids.
 */
#include "pages/WW2Page.h"

#include <QLabel>
#include <exception>

#include "controls/small/FloatEdit.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegeln.h"
#include "core/value/VRMwerteListe.h"
#include "dialogs/DlgTexte.h"
#include "model/app/KelvoAppServices.h"
#include "model/errors/Fehler.h"
#include "platform/ui/ReadOnlyLook.h"
#include "model/errors/KVSMessageBox.h"
#include "pages/WawaVerluste.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/Colour.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;
using D = CWW2Page;

constexpr unsigned kCaption = 5196;     // "Hot water tank and circulation losses"
constexpr unsigned kLaengeInnen = 3817; // "The length inside the heated space must be shorter ..."
constexpr int kGrSpeicher = 1691, kTxVolumen = 1698, kTxSoll = 1700, kTxBereitschaft = 1694,
              kErklBereitschaft = 1697, kTxSpeicher = 1702, kErklSpeicher = 1705, kGrZirk = 1706,
              kTxLaenge = 1710, kTxLaengeInnen = 1712, kTxPumpe = 1708, kTxLaufzeit = 1716,
              kTxLeitwert = 1714, kTxZirkVerlust = 1718, kErklZirk = 1721;
// Text and background colours of the three explanation labels, applied in onInitDialog.
constexpr ui::ColourRef kErklaerText = ui::rgb(21, 59, 99);
constexpr ui::ColourRef kErklaerGrund = ui::rgb(223, 233, 244);

// Builds the template once. Later constructions find it registered and return at once.
void RegistriereVorlage() {
    if (ui::findDialogTemplate(D::kIDD)) return;
    // Volume and target temperature come from the hot-water page, so their edits are read-only.
    constexpr unsigned nurLesen = ui::cs::EditReadOnly;
    // Each numeric field takes the field rule of the data id it is stored under in Schreibe.
    const auto zahl = [](int id, ui::Rect du, TKelvoDatenID datenId) { return ZahlFeld(id, du, FeldRegel(datenId)); };
    std::vector<ui::ControlSpec> c = {
        {kGrSpeicher, K::Group, {7, 4, 433, 128}},
        {kTxVolumen, K::Static, {14, 18, 170, 28}},
        {D::kIdVolumen, K::Edit, {172, 16, 212, 28}, 0, u"", nurLesen},
        {kTxSoll, K::Static, {14, 34, 170, 44}},
        {D::kIdSoll, K::Edit, {172, 32, 212, 44}, 0, u"", nurLesen},
        {kTxBereitschaft, K::Static, {14, 50, 170, 60}},
        zahl(D::kIdBereitschaft, {172, 48, 212, 60}, ID_BWV),
        {D::kIdRechneBereitschaft, K::Button, {216, 47, 266, 61}},
        {kErklBereitschaft, K::Static, {272, 14, 426, 66}},
        {D::kIdInnen, K::Radio, {14, 70, 250, 80}, 0, u"", ui::cs::RadioGroupStart},
        {D::kIdAussen, K::Radio, {14, 83, 250, 93}},
        {kTxSpeicher, K::Static, {14, 104, 170, 114}},
        zahl(D::kIdSpeicherVerlust, {172, 102, 212, 114}, ID_GSV),
        {D::kIdRechneSpeicher, K::Button, {216, 101, 266, 115}},
        {kErklSpeicher, K::Static, {272, 70, 426, 122}},
        {kGrZirk, K::Group, {7, 134, 433, 256}},
        {D::kIdZirkulation, K::Check, {14, 146, 250, 156}},
        {kTxLaenge, K::Static, {14, 162, 190, 172}},
        zahl(D::kIdLaenge, {192, 160, 226, 172}, ID_LZL),
        {kTxLaengeInnen, K::Static, {14, 177, 190, 187}},
        zahl(D::kIdLaengeInnen, {192, 175, 226, 187}, ID_LZI),
        {kTxPumpe, K::Static, {14, 192, 190, 202}},
        zahl(D::kIdPumpe, {192, 190, 226, 202}, ID_LZP),
        {kTxLaufzeit, K::Static, {14, 207, 190, 217}},
        zahl(D::kIdLaufzeit, {192, 205, 226, 217}, ID_LAZ),
        {kTxLeitwert, K::Static, {14, 222, 190, 232}},
        zahl(D::kIdLeitwert, {192, 220, 226, 232}, ID_WDZ),
        {kTxZirkVerlust, K::Static, {14, 238, 190, 248}},
        zahl(D::kIdZirkVerlust, {192, 236, 226, 248}, ID_ZIV),
        {D::kIdRechneZirk, K::Button, {230, 235, 266, 249}},
        {kErklZirk, K::Static, {272, 146, 426, 196}},
        {ui::kIdOk, K::DefButton, {277, 262, 327, 276}},
        {ui::kIdCancel, K::Button, {330, 262, 380, 276}},
        {D::kIdHilfe, K::Button, {383, 262, 433, 276}},
    };
    ui::registerDialogTemplate({D::kIDD, {440, 282}, 0, u"", std::move(c)});
}

}  // namespace

// Volume and target are kept twice. The calculations use the const copies, so whatever the
// exchange reads back from the read-only fields never reaches them.
CWW2Page::CWW2Page(CVRMwerteListe& haus, unsigned volumen, unsigned soll, QWidget* parent)
    : CHilfeDlg(kIDD, u"dlgwwverluste", parent),
      m_volumen(volumen),
      m_soll(soll),
      m_haus(haus),
      m_volumenGegeben(volumen),
      m_sollGegeben(soll),
      m_gruppe(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)) {
    RegistriereVorlage();
}

bool CWW2Page::onInitDialog() {
    ui::Dialog::onInitDialog();
    // If a get throws, the members read before it keep the record's values and the rest keep their
    // initial ones.
    try {
        m_bereitschaft = m_haus.get(ID_BWV, true).GetFloatVal();
        m_speicherVerlust = m_haus.get(ID_GSV, true).GetUIntVal();
        m_pumpe = m_haus.get(ID_LZP, true).GetUIntVal();
        m_laenge = m_haus.get(ID_LZL, true).GetUIntVal();
        m_laengeInnen = m_haus.get(ID_LZI, true).GetUIntVal();
        m_leitwert = m_haus.get(ID_WDZ, true).GetFloatVal();
        m_laufzeit = m_haus.get(ID_LAZ, true).GetFloatVal();
        m_zirkVerlust = m_haus.get(ID_ZIV, true).GetUIntVal();
        // Turned into 1 or 0 for the checkbox exchange.
        m_zirkulation = m_haus.get(ID_SMZ, true).GetBoolVal() ? 1 : 0;
        // Inverted: a true ID_SPH selects the first radio (inside, 0), and false selects the
        // second (1).
        m_ort = m_haus.get(ID_SPH, true).GetBoolVal() ? 0 : 1;
    } catch (const platform::UserException&) {
        // A record without these values: the dialog opens with its own.
    }
    // The circulation inputs and their compute button are enabled only while m_zirkulation is 1.
    m_gruppe.SetParent(this);
    for (int id : {kIdPumpe, kIdLaenge, kIdLaengeInnen, kIdLeitwert, kIdLaufzeit, kIdZirkVerlust, kIdRechneZirk})
        m_gruppe.AddEnable(static_cast<unsigned>(id));
    m_gruppe.Enable(m_zirkulation == 1);
    for (int id : {kErklBereitschaft, kErklSpeicher, kErklZirk}) {
        auto* label = qobject_cast<QLabel*>(ui::child(this, id));
        // A label that is missing, or is not a QLabel, is skipped.
        if (!label) continue;
        QPalette farben = label->palette();
        farben.setColor(QPalette::WindowText, ui::toQColor(kErklaerText));
        farben.setColor(QPalette::Window, ui::toQColor(kErklaerGrund));
        label->setPalette(farben);
        // Without auto-fill the Window colour of the palette would not paint the background.
        label->setAutoFillBackground(true);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMargin(3);
    }
    // The tank's volume and target temperature belong to the hot-water page: shown here
    // only, and drawn as fields that take no typing.
    ui::paintReadOnlyEdits(*this);
    setWindowTitle(DlgText(kCaption));
    SetzeDlgTexte(*this, {{kGrSpeicher, 5197, true}, {kTxVolumen, 5198}, {kTxSoll, 5199},
                          {kTxBereitschaft, 5200}, {kIdRechneBereitschaft, 5201}, {kErklBereitschaft, 5202},
                          {kIdInnen, 5203}, {kIdAussen, 5204}, {kTxSpeicher, 5205},
                          {kIdRechneSpeicher, 5206}, {kErklSpeicher, 5207}, {kGrZirk, 5208, true},
                          {kIdZirkulation, 5209}, {kTxLaenge, 5210}, {kTxLaengeInnen, 5211},
                          {kTxPumpe, 5212}, {kTxLaufzeit, 5213}, {kTxLeitwert, 5214},
                          {kTxZirkVerlust, 5215}, {kIdRechneZirk, 5216}, {kErklZirk, 5217}, {ui::kIdOk, 5177},
                          {ui::kIdCancel, 5176}, {kIdHilfe, 5178}});
    // Pushes the members into the controls once the values are read and the texts set.
    updateData(false);
    return true;
}

// Runs in both directions. Each numeric field uses the rule of the data id that Schreibe stores it
// under.
void CWW2Page::doDataExchange(ui::DataExchange& dx) {
    dx.unsignedInt(kIdVolumen, m_volumen);
    dx.unsignedInt(kIdSoll, m_soll);
    dx.zahl(kIdBereitschaft, m_bereitschaft, FeldRegel(ID_BWV));
    dx.radio(kIdInnen, m_ort);
    dx.zahl(kIdSpeicherVerlust, m_speicherVerlust, FeldRegel(ID_GSV));
    dx.check(kIdZirkulation, m_zirkulation);
    dx.zahl(kIdLaenge, m_laenge, FeldRegel(ID_LZL));
    dx.zahl(kIdLaengeInnen, m_laengeInnen, FeldRegel(ID_LZI));
    dx.zahl(kIdPumpe, m_pumpe, FeldRegel(ID_LZP));
    dx.zahl(kIdLaufzeit, m_laufzeit, FeldRegel(ID_LAZ));
    dx.zahl(kIdLeitwert, m_leitwert, FeldRegel(ID_WDZ));
    dx.zahl(kIdZirkVerlust, m_zirkVerlust, FeldRegel(ID_ZIV));
}

// An inner length equal to the whole passes; only a longer one is refused. For example, 12 of 10
// fails and 10 of 10 passes.
bool CWW2Page::LaengenPassen() const {
    if (m_laengeInnen <= m_laenge) return true;
    KVSMessageBoxID(kLaengeInnen, textid::kProduktCaption, platform::mb::ICONINFORMATION);
    return false;
}

bool CWW2Page::onCommand(int id, int notifyCode, ui::Window* from) {
    switch (id) {
        case kIdRechneBereitschaft:
            // A failed read leaves every loss as it was and still counts the command as handled.
            if (!updateData(true)) return true;
            // Uses the volume passed in, not the field's read-back.
            m_bereitschaft = Bereitschaftsverlust(m_volumenGegeben);
            break;
        case kIdRechneSpeicher:
            if (!updateData(true)) return true;
            // Takes the standby loss as just read, so computing standby first chains into this
            // value. m_ort == 0 means inside.
            m_speicherVerlust = SpeicherJahresVerlust(m_bereitschaft, m_sollGegeben, m_ort == 0);
            break;
        case kIdRechneZirk:
            // The same length rule that OK applies is checked before computing.
            if (!updateData(true) || !LaengenPassen()) return true;
            m_zirkVerlust = ZirkulationsJahresVerlust(m_laenge, m_laengeInnen, m_leitwert, m_laufzeit,
                                                      m_sollGegeben);
            break;
        case kIdZirkulation: {
            // Reads only the checkbox, so half-typed numbers elsewhere cannot block the toggle.
            ui::DataExchange dx(*this, true);
            dx.check(kIdZirkulation, m_zirkulation);
            m_gruppe.Enable(m_zirkulation == 1);
            // Returns before the closing write-back, so the other fields keep what is typed in
            // them.
            return true;
        }
        default:
            return CHilfeDlg::onCommand(id, notifyCode, from);
    }
    // Shows the computed loss together with all other members as read.
    updateData(false);
    return true;
}

const std::array<TKelvoDatenID, 10>& CWW2Page::VerlustIds() {
    // The same ten ids that Schreibe assigns; the hot-water page also snapshots them before
    // opening this dialog.
    static constexpr std::array<TKelvoDatenID, 10> kIds = {ID_BWV, ID_SPH, ID_GSV, ID_SMZ, ID_LZL,
                                                           ID_LZI, ID_LZP, ID_LAZ, ID_WDZ, ID_ZIV};
    return kIds;
}

void CWW2Page::Schreibe() {
    // All or nothing: a record that lacks one of the values takes none.
    for (TKelvoDatenID id : VerlustIds()) m_haus.get(id);
    m_haus.get(ID_BWV) = m_bereitschaft;
    m_haus.get(ID_GSV) = m_speicherVerlust;
    m_haus.get(ID_LZP) = m_pumpe;
    m_haus.get(ID_LZL) = m_laenge;
    m_haus.get(ID_LZI) = m_laengeInnen;
    m_haus.get(ID_WDZ) = m_leitwert;
    m_haus.get(ID_LAZ) = m_laufzeit;
    m_haus.get(ID_ZIV) = m_zirkVerlust;
    // Stored in the record's sense: ID_SPH is true for inside (m_ort 0), the inverse of the
    // reading in onInitDialog.
    m_haus.get(ID_SMZ) = m_zirkulation == 1;
    m_haus.get(ID_SPH) = m_ort == 0;
}

void CWW2Page::onOK() {
    // A refused read or length check keeps the dialog open with nothing written.
    if (!updateData(true) || !LaengenPassen()) return;
    // A value the record cannot take is reported and the dialog stays: closing with OK
    // would let the page save a record that holds only part of the entries.
    try {
        Schreibe();
    } catch (const platform::UserException&) {
        return;
    } catch (const std::exception& e) {
        ShowFehlerText(CVRMString::fromUtf8(e.what()), u"CWW2Page::OnOK");
        return;
    }
    // Only a complete write closes with OK, which the opening page takes as the signal to save.
    endDialog(ui::kIdOk);
}
