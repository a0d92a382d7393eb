/*
 * Reads and stores the twelve monthly temperatures of one of a project's two heat sources.
 * SetDateiName has to run before the dialog opens: it checks the name and copies the source's
 * temperatures into m_temps. doDataExchange moves m_temps to and from the twelve number fields.
 * Typing in a field sets m_geaendert. SaveMonatsTemps asks the user, checks the project and the
 * library rule, writes m_temps back to the source and then sets m_gespeichert. OK and Cancel both
 * read m_gespeichert to choose the dialog's result.
 */
#include "dialogs/DlgQTemp.h"

#include <QLineEdit>

#include "app/doc/KelvoDoc.h"
#include "app/shell/KelvoApp.h"
#include "controls/small/FloatEdit.h"
#include "core/db/Global.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegelnDialoge.h"
#include "dialogs/DlgTexte.h"
#include "model/errors/Fehler.h"
#include "model/errors/GlobaleTexte.h"
#include "model/errors/KVSMessageBox.h"
#include "model/source/WQuelle2.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/DialogTemplate.h"

namespace {

constexpr unsigned kFensterText = 5187;  // "Heat source temperatures"
constexpr unsigned kFrage = 3299;        // "Save changes of %s?"
constexpr unsigned kBiboQuelle = 4300;   // "Temperatures are not editable\nif heat source is ..."
constexpr unsigned kKeineErgebnisse = 3122;  // "Could not compute results"
constexpr unsigned kMonate[12] = {3592, 3593, 3654, 3655, 3827, 3828, 3882, 3883, 3884, 3885, 3907, 3908};
constexpr int kTxMonat = 1880;  // 1880 to 1891
constexpr int kTxEinheit = 1960;  // the twelve "°C" labels
constexpr int kGruppe = 1956, kHinweis = 1957;

void RegistriereVorlage() {
    using D = CDlgQTemp;
    using K = ui::ControlKind;
    // The layout is built once per process; later calls find it and return.
    if (ui::findDialogTemplate(D::kIDD)) return;
    std::vector<ui::ControlSpec> c = {{kGruppe, K::Group, {7, 4, 215, 94}}};
    // The months lie in two columns of six. Month m goes to column m / 6 and row m % 6: for m = 7
    // that is column 1, row 1, at x = 116 and y = 29. Each month is a label, a number field under
    // the month-temperature rule, and a °C label.
    for (int m = 0; m < 12; ++m) {
        const int spalte = m / 6, zeile = m % 6;
        const int x = 14 + spalte * 102, y = 17 + zeile * 12;
        c.push_back({kTxMonat + m, K::Static, {x, y + 2, x + 30, y + 11}});
        c.push_back(ZahlFeld(D::kIdMonat[m], {x + 32, y, x + 72, y + 11}, feldregel::kMonatsTemperatur));
        c.push_back({kTxEinheit + m, K::Static, {x + 75, y + 2, x + 95, y + 11}, 0, u"°C"});
    }
    const std::vector<ui::ControlSpec> rest = {
        {kHinweis, K::Static, {7, 98, 215, 108}},
        {1, K::DefButton, {58, 114, 108, 128}},
        {2, K::Button, {112, 114, 162, 128}},
        {D::kIdHilfe, K::Button, {165, 114, 215, 128}},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    ui::registerDialogTemplate({D::kIDD, {222, 135}, 0, u"", std::move(c)});
}

}  // namespace

CDlgQTemp::CDlgQTemp(CKelvoDoc& dokument, unsigned short modus, QWidget* parent)
    : CHilfeDlg(kIDD, u"dlgwqtemps", parent), m_dokument(dokument), m_modus(modus) {
    RegistriereVorlage();
}

bool CDlgQTemp::SetDateiName(const CVRMString& name) {
    if (!IstOrtGewaehlt(name)) {
        ShowFehler(textid::kNichtInitialisiert, u"CDlgQTemp::SetDateiName");
        return false;
    }
    m_name = name;
    return FillMonatsTemps();
}

// kErsteQuelle reads the document's source 1 and kZweiteQuelle its source 0. Any other mode is
// reported through ThrowFehler instead of picking a source.
CWQuelle2* CDlgQTemp::Quelle() const {
    if (m_modus != kErsteQuelle && m_modus != kZweiteQuelle)
        ThrowFehler(textid::kFalscheKonstante, u"CDlgQTemp::Quelle");
    return m_dokument.GetWQuelle(m_modus == kErsteQuelle ? 1 : 0);
}

// A missing or invalid source is raised as a UserException, so it shares the one handler with any
// UserException raised while reading. Every such case shows the results message and returns false.
bool CDlgQTemp::FillMonatsTemps() {
    try {
        CWQuelle2* quelle = Quelle();
        if (!quelle || !quelle->IstGueltig()) throw platform::UserException();
        quelle->GetUserQuellTemps(m_temps);
        return true;
    } catch (const platform::UserException&) {
        ShowFehler(kKeineErgebnisse, u"CDlgQTemp::FillMonatsTemps");
        return false;
    }
}

bool CDlgQTemp::onInitDialog() {
    // OK is usable only when the name set earlier is a chosen one.
    ui::enableChild(this, 1, IstOrtGewaehlt(m_name));
    setWindowTitle(DlgText(kFensterText));
    std::vector<SDlgText> texte = {{kGruppe, 4813, true}, {kHinweis, 4814}, {1, 5177}, {2, 5176}, {kIdHilfe, 5178}};
    for (int m = 0; m < 12; ++m) texte.push_back({kTxMonat + m, kMonate[m]});
    for (const SDlgText& t : texte) ui::setChildText(this, t.id, DlgText(t.textId, t.rand).toStdU16String());
    const bool ok = ui::Dialog::onInitDialog();
    // textEdited fires only for typing, not when the data exchange sets a text, so only the user
    // marks the dialog as changed.
    for (int id : kIdMonat)
        if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id)))
            QObject::connect(feld, &QLineEdit::textEdited, this, [this] { m_geaendert = true; });
    // Each opening starts unchanged, whatever an earlier run left in the flag.
    m_geaendert = false;
    return ok;
}

void CDlgQTemp::doDataExchange(ui::DataExchange& dx) {
    // Field m shows m_temps[m]: a field's place in kIdMonat, not its id value, decides its month.
    for (int m = 0; m < 12; ++m)
        dx.zahl(kIdMonat[m], m_temps[static_cast<std::size_t>(m)], feldregel::kMonatsTemperatur);
}

// Returns false only when updateData refuses the fields. No change, a No answer, a project that
// may not change and a refused library source all return true without setting m_gespeichert.
bool CDlgQTemp::SaveMonatsTemps() {
    if (!updateData(true)) return false;
    if (!m_geaendert) return true;
    CVRMString frage;
    frage.Format(kFrage, m_name);
    if (KVSMessageBoxCaptionID(frage, textid::kProduktCaption, platform::mb::YESNO | platform::mb::ICONQUESTION) !=
        platform::id::YES)
        return true;
    if (!m_dokument.Projekt().IstAenderbar(true)) return true;
    // With the "conf" switch a library source takes temperatures where the database keeps it.
    if (IGlobal::IstBiboName(m_name) &&
        !(GetKelvoApp().GetConfSchalter() && IGlobal::NimmtSatzAuf(m_name))) {
        KVSMessageBoxID(kBiboQuelle, textid::kProduktCaption, platform::mb::ICONINFORMATION);
        return true;
    }
    CWQuelle2* quelle = Quelle();
    // A source that has gone since the dialog opened is reported through ThrowFehler. onCancel
    // catches a UserException from here; onOK does not.
    if (!quelle) ThrowFehler(kKeineErgebnisse, u"CDlgQTemp::SaveMonatsTemps");
    // The project's evaluations are reset before the source takes the new temperatures.
    GetKelvoApp().ResetAuswertungen();
    quelle->SetUserQuellTemps(m_temps);
    m_geaendert = false;
    m_gespeichert = true;
    return true;
}

void CDlgQTemp::onOK() {
    if (!SaveMonatsTemps()) return;
    // Only a store changes the source: a declined or refused one is no change to report.
    endDialog(m_gespeichert ? ui::kIdOk : ui::kIdCancel);
}

// Cancel still offers to save typed changes when a chosen name is set. A UserException from that
// save is swallowed, and refused fields do not keep the dialog open either: it always closes, and
// its result tells whether the save stored.
void CDlgQTemp::onCancel() {
    if (m_geaendert && IstOrtGewaehlt(m_name)) {
        try {
            SaveMonatsTemps();
        } catch (const platform::UserException&) {
        }
    }
    endDialog(m_gespeichert ? ui::kIdOk : ui::kIdCancel);
}

