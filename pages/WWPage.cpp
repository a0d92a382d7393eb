/*
 * The hot-water data page. It loads a record by key from the shared data provider into exchange
 * members and shows and enables the controls by service and tank type. On save it writes the
 * members back to the record and passes the target temperature to the project's solar plant.
 * Service and type choices are checked against the operating mode of the project's heat source and
 * the house's heat need. The post-heating line is recomputed after loading, activation, service or
 * type changes, focus leaving the losses field, saving and closing. The losses dialog edits the
 * shared record directly and is followed by an immediate save, with the earlier values put back if
 * that save fails.
 */
#include "pages/WWPage.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "app/base/VRMDlg.h"
#include "app/doc/DatenSeitenFabrik.h"
#include "app/doc/Hinweise.h"
#include "app/doc/KelvoDoc.h"
#include "app/shell/KelvoApp.h"
#include "controls/small/FloatEdit.h"
#include "controls/small/PicStatic.h"
#include "core/db/Global.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegeln.h"
#include "core/value/VRMdatenProvider.h"
#include "evaluation/binding/Solar.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/house/Haus2.h"
#include "model/source/KombiWQuelle2.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "model/source/WQuelle2.h"
#include "pages/WW2Page.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;
using W = CWWPage;

constexpr unsigned kTitel = 3186;             // "Hot water data"
constexpr unsigned kFrage = 3225;             // "Save changed hot water data?"
constexpr unsigned kNichtInitialisiert = 3092;// "Data page not initialized"
constexpr unsigned kKeinBedarf = 3816;        // "No total daily need given."
constexpr unsigned kKeinTyp = 3226;           // "You must select the type of hot water tank!"
constexpr unsigned kSollZuKlein = 3227;       // "Hot water tank target temperature must be greater ..."
constexpr unsigned kEintrittZuKlein = 3666;   // "Tank inlet temperature must be equal to or greater ..."
constexpr unsigned kNurMitWP = 5100;          // "Hot water tank heat pump is only allowed, when ..."
constexpr unsigned kPasstNicht = 5618;        // "Hot water production is not compatible with ..."
constexpr unsigned kMonovalent = 3004;        // "It is assumed, that the hot water tank heat pump ..."
constexpr unsigned kAbEintritt = 3229;        // "The heating of this type starts from tank inlet ..."
constexpr unsigned kSollGeaendert = 3575;     // "You have changed the hot water tank target ..."
constexpr unsigned kNachheizung = 3365;       // "Post heating necessary at %u °C"
constexpr unsigned kSchliessen = 3717;        // "Close"
// Combo entries in list order, so a service or type index is a position in these arrays.
constexpr unsigned kDienstTexte[4] = {4976, 4983, 4985, 5053};
constexpr unsigned kTypTexte[4] = {3508, 3509, 3510, 3017};
// Titles of the three sketch dialogs, indexed like the sketches.
constexpr unsigned kSkizzenTitel[3] = {5055, 5056, 5057};
// Exchanger losses [K] that a tank type brings; the tank heat pump keeps the entry.
constexpr unsigned kTypVerluste[3] = {7, 3, 5};
// A standard heat need below this counts as a house without heating in OnDienst.
constexpr float kKeineHeizlast = 0.1f;

constexpr int kTxTyp = 2055, kTxBedarf = 2056, kTxSoll = 2057, kTxVolumen = 2058, kTxKalt = 1452,
              kTxVerluste = 1453, kGrTypen = 2059;

// One small template per sketch, showing one bitmap and an OK button. Each template already
// registered is skipped on its own.
void RegistriereSkizzen() {
    for (int i = 0; i < 3; ++i) {
        if (ui::findDialogTemplate(W::kSkizzeVorlage[i])) continue;
        const unsigned bild = W::kSkizzeBild[i];
        ui::registerDialogTemplate(
            {W::kSkizzeVorlage[i], {260, 200}, 0, u"",
             {{1000, K::Custom, {7, 7, 253, 172}, 0, u"", 0,
               [bild](QWidget* p) {
                   auto* pic = new CPicStatic(p);
                   pic->LoadFromResource(bild, u"BMP");
                   return pic;
               }},
              {ui::kIdOk, K::DefButton, {203, 179, 253, 193}}}});
    }
}

void RegistriereVorlage() {
    // Sketches are checked before the early return, so they exist even when the page template was
    // registered earlier.
    RegistriereSkizzen();
    if (ui::findDialogTemplate(W::kIDD)) return;
    const std::vector<ui::ControlSpec> c = {
        {W::kIdDienst, K::DropList, {7, 5, 209, 17}},
        {kTxTyp, K::Static, {7, 24, 80, 42}},
        {W::kIdTyp, K::DropList, {82, 26, 209, 38}},
        {kTxBedarf, K::Static, {7, 47, 150, 65}},
        ZahlFeld(W::kIdBedarf, {156, 49, 202, 61}, FeldRegel(ID_WWproTag)),
        {kTxSoll, K::Static, {7, 70, 150, 80}},
        ZahlFeld(W::kIdSoll, {156, 68, 202, 80}, FeldRegel(ID_WWSollTemp)),
        {kTxVolumen, K::Static, {7, 86, 150, 96}},
        ZahlFeld(W::kIdVolumen, {156, 84, 202, 96}, FeldRegel(ID_WWSpeicherVolumen)),
        {kTxKalt, K::Static, {7, 102, 150, 112}},
        ZahlFeld(W::kIdKalt, {156, 100, 202, 112}, FeldRegel(ID_KaltWTemp)),
        {kTxVerluste, K::Static, {7, 118, 150, 128}},
        ZahlFeld(W::kIdVerluste, {156, 116, 202, 128}, FeldRegel(ID_WWTVerluste)),
        {W::kIdTxEintritt, K::Static, {7, 134, 150, 144}},
        ZahlFeld(W::kIdEintritt, {156, 132, 202, 144}, FeldRegel(ID_EintrittsTemp)),
        {W::kIdTxBWW, K::Static, {7, 149, 150, 167}},
        ZahlFeld(W::kIdBWW, {156, 151, 202, 163}, FeldRegel(ID_BWW)),
        {W::kIdNachheiz, K::Static, {7, 172, 209, 182}},
        {W::kIdVerlusteDlg, K::Button, {7, 188, 209, 202}},
        {kGrTypen, K::Group, {215, 3, 413, 192}},
        {1466, K::Static, {222, 15, 406, 41}},
        {W::kIdSkizze[0], K::Button, {222, 44, 340, 56}},
        {1467, K::Static, {222, 62, 406, 88}},
        {W::kIdSkizze[1], K::Button, {222, 91, 340, 103}},
        {1468, K::Static, {222, 109, 406, 135}},
        {W::kIdSkizze[2], K::Button, {222, 138, 340, 150}},
        {1469, K::Static, {222, 158, 406, 184}},
        {CEingabeSeite::kIdSpeichern, K::DefButton, {257, 242, 307, 256}},
        {CEingabeSeite::kIdSchliessen, K::Button, {310, 242, 360, 256}},
        {CEingabeSeite::kIdHilfe, K::Button, {363, 242, 413, 256}},
    };
    ui::registerDialogTemplate({W::kIDD, {420, 262}, 0, u"", c});
}

// qobject_cast yields null for a control of another kind, so callers test the result.
QComboBox* Box(QWidget* seite, int id) { return qobject_cast<QComboBox*>(ui::child(seite, id)); }

}  // namespace

CWWPage::CWWPage(int eingebettet)
    : CEingabeSeite({kIDD, kTitel, kFrage, komponente::kWarmwasser, u"datenwawa"}, eingebettet),
      m_gruppe(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)) {
    RegistriereVorlage();
}

void RegistriereWWPage() {
    // The sheet's hot-water slot builds this page, passing the request's wizard flag as the
    // embedded argument.
    RegistriereDatenSeite(CKVSDatenSheetProtokoll::kWW, [](const SSeitenWunsch& w) {
        return std::unique_ptr<CKVSDatenPage>(std::make_unique<CWWPage>(w.wizard));
    });
}

// Any nonzero busy state suppresses the checks and notices that consult the project.
bool CWWPage::Beschaeftigt() const { return Dokument().IstBeschaeftigt() != 0; }

// Empty when the combination is invalid or has no source, or when the chosen source is null.
// Otherwise returns that source's operating mode index.
std::optional<int> CWWPage::Betriebsweise() const {
    CKombiWQuelle2& kombi = Dokument().KombiWQuelle();
    if (!kombi.IstGueltig() || kombi.GetAnzahlWQuellen() < 1) return std::nullopt;
    // A combination holds its first source alone until a second is added (and after it is
    // removed again): then the first is the only one.
    const bool zweite = !kombi.IstEinzelQuelle() && kombi.GetAnzahlWQuellen() > 1;
    CWQuelle2* quelle = zweite ? kombi.GetZweiteWQuelle() : kombi.GetErsteWQuelle();
    if (!quelle) return std::nullopt;
    return quelle->GetWert(ID_BetrWeiseIdx).GetIntVal();
}

// ---- loading ---------------------------------------------------------------------------

void CWWPage::LoadKomponente(const CVRMString& key, const CVRMString&, const CVRMString&) {
    // Unsaved edits to the same record are kept instead of reloaded. A different key loads and
    // drops them.
    if (m_modified && key == m_name) return;
    try {
        // Shared with the store's record, as the house page's list is.
        m_liste = CVRMdatenProvider::get().getWerte(key);
        // Name and modified flag change only after the fetch succeeded, so a failure keeps the
        // previous record and name.
        m_name = key;
        m_modified = 0;
        FillPageDaten(0);
    } catch (const platform::UserException&) {
        // Both kinds of failure show the same not-initialized message.
        ShowFehler(kNichtInitialisiert, u"Warmwasser");
    } catch (const std::exception&) {
        ShowFehler(kNichtInitialisiert, u"Warmwasser");
    }
}

void CWWPage::FillPageDaten(int) {
    // An empty name means nothing was loaded yet, and the members stay as they are.
    if (m_name.empty()) return;
    const auto u = [this](TKelvoDatenID id) { return m_liste.get(id).GetUIntVal(); };
    m_dienst = m_liste.get(ID_WWmitWP).GetIntVal();
    m_bedarf = u(ID_WWproTag);
    m_soll = u(ID_WWSollTemp);
    m_volumen = u(ID_WWSpeicherVolumen);
    m_kalt = u(ID_KaltWTemp);
    m_typ = m_liste.get(ID_WWSpTyp).GetIntVal();
    m_verluste = u(ID_WWTVerluste);
    m_eintritt = u(ID_EintrittsTemp);
    m_bww = m_liste.get(ID_BWW).GetFloatVal();
    // Baseline that SchreibeSolaranlage compares against before telling the user the target
    // changed.
    m_sollGeladen = m_soll;
    // Without a window only the members are filled. InitSeite later calls again with the window
    // present.
    if (!hasWindow()) return;
    ZeigeWerte();
    FreigabeNachDienst();
    // Quiet mode can still force the heat pump service for the tank heat pump type, but it shows
    // no message and leaves the losses.
    TypFolgen(true);
    EnableControls();
}

void CWWPage::UpdatePageDaten(int) {
    // Reloads only when a record is loaded and nothing is pending on this page.
    if (!m_modified && !m_name.empty()) FillPageDaten(0);
}

// ---- opening and activation ------------------------------------------------------------

void CWWPage::InitSeite() {
    m_gruppe.SetParent(this);
    // These five fields follow the service through the enabler in FreigabeNachDienst.
    for (int id : {kIdSoll, kIdEintritt, kIdBedarf, kIdVerluste, kIdVolumen})
        m_gruppe.AddEnable(static_cast<unsigned>(id));
    if (QComboBox* dienst = Box(this, kIdDienst)) {
        for (unsigned t : kDienstTexte) dienst->addItem(DlgText(t));
        // activated fires only on a user's choice, so index changes made by the data exchange do
        // not run the handlers.
        QObject::connect(dienst, &QComboBox::activated, this,
                         [this] { ui::guarded(ui::Msg::Command, [this] { OnDienst(); }); });
    }
    if (QComboBox* typ = Box(this, kIdTyp)) {
        for (unsigned t : kTypTexte) typ->addItem(DlgText(t));
        QObject::connect(typ, &QComboBox::activated, this,
                         [this] { ui::guarded(ui::Msg::Command, [this] { OnTyp(); }); });
    }
    // The losses field reports focus loss to eventFilter, which refreshes the post-heating line.
    if (QWidget* verluste = ui::child(this, kIdVerluste)) verluste->installEventFilter(this);
    // Filled after the combos have their entries, so the exchanged list positions exist to be
    // selected.
    FillPageDaten(0);
    Nachheizung();
}

bool CWWPage::onSetActive() {
    if (!CEingabeSeite::onSetActive()) return false;
    // Recomputed on each activation, as the heat pump or the stored losses may have changed
    // meanwhile.
    Nachheizung();
    ZeigeWerte();
    return true;
}

void CWWPage::OnSchliessen() {
    Nachheizung();
    CEingabeSeite::OnSchliessen();
}

// ---- controls --------------------------------------------------------------------------

std::vector<SDlgText> CWWPage::Texte() const {
    return {{kTxTyp, 4987}, {kTxBedarf, 4988}, {kTxSoll, 4989}, {kIdNachheiz, 4990},
            {kTxVolumen, 4991}, {kTxKalt, 4992}, {kTxVerluste, 4993}, {kIdTxEintritt, 4995},
            {kGrTypen, 4996, true}, {1466, 4997}, {kIdSkizze[0], 4998}, {1467, 4999},
            {kIdSkizze[1], 5000}, {1468, 5001}, {kIdSkizze[2], 5002}, {1469, 5003},
            {kIdTxBWW, 3005}, {kIdVerlusteDlg, 5004}};
}

// The edit fields whose typing marks the page changed. The two combos call Geaendert themselves in
// OnDienst and OnTyp.
std::vector<int> CWWPage::Aenderungen() const {
    return {kIdBedarf, kIdSoll, kIdVolumen, kIdKalt, kIdEintritt, kIdVerluste, kIdBWW};
}

void CWWPage::Austausch(ui::DataExchange& dx) {
    dx.listIndex(kIdDienst, m_dienst);
    dx.zahl(kIdBedarf, m_bedarf, FeldRegel(ID_WWproTag));
    dx.zahl(kIdSoll, m_soll, FeldRegel(ID_WWSollTemp));
    dx.zahl(kIdVolumen, m_volumen, FeldRegel(ID_WWSpeicherVolumen));
    dx.zahl(kIdKalt, m_kalt, FeldRegel(ID_KaltWTemp));
    dx.listIndex(kIdTyp, m_typ);
    dx.zahl(kIdVerluste, m_verluste, FeldRegel(ID_WWTVerluste));
    dx.zahl(kIdEintritt, m_eintritt, FeldRegel(ID_EintrittsTemp));
    dx.zahl(kIdBWW, m_bww, FeldRegel(ID_BWW));
}

void CWWPage::FreigabeNachDienst() {
    if (!hasWindow()) return;
    // Without hot water the grouped fields, the cold-water field, the post-heating line, the type
    // combo and the losses button are disabled. The BWW pair depends only on the type.
    const bool mitWW = m_dienst != kKeinWW;
    m_gruppe.Enable(mitWW);
    for (int id : {kIdKalt, kIdNachheiz, kIdTyp}) ui::enableChild(this, id, mitWW);
    ui::enableChild(this, kIdVerlusteDlg, mitWW);
    ui::showChild(this, kIdTxBWW, m_typ == kTypWWWP);
    ui::showChild(this, kIdBWW, m_typ == kTypWWWP);
}

void CWWPage::TypFolgen(bool leise) {
    // The tank heat pump type forces the heat pump service, with a message only when not quiet.
    if (m_typ == kTypWWWP && m_dienst != kMitWP) {
        if (!leise) KVSMessageBoxID(kNurMitWP, textid::kProduktCaption, platform::mb::ICONINFORMATION);
        m_dienst = kMitWP;
    }
    // A non-monovalent mode of the heat source only draws a notice; type and service stay.
    if (!leise && !Beschaeftigt() && m_typ == kTypWWWP) {
        const std::optional<int> modus = Betriebsweise();
        if (modus && *modus != betrweise::kMonovalent)
            KVSMessageBoxID(kMonovalent, kTitel, platform::mb::ICONINFORMATION);
    }
    ui::showChild(this, kIdTxEintritt, m_typ == kTypEintritt);
    ui::showChild(this, kIdEintritt, m_typ == kTypEintritt);
    // The notice names the inlet temperature currently held.
    if (!leise && m_typ == kTypEintritt) {
        CVRMString text;
        text.Format(kAbEintritt, m_eintritt);
        KVSMessageBoxCaptionID(text, kTitel, platform::mb::ICONINFORMATION);
    }
    ui::showChild(this, kIdTxBWW, m_typ == kTypWWWP);
    ui::showChild(this, kIdBWW, m_typ == kTypWWWP);
    // Any other valid type replaces the losses with its default; for example, type 1 gives 3. A
    // negative type and the tank heat pump type leave m_verluste as it is.
    if (!leise && m_typ >= 0 && m_typ < kTypWWWP) m_verluste = kTypVerluste[m_typ];
}

void CWWPage::Nachheizung() {
    if (!hasWindow()) return;
    CKelvoDoc& dokument = Dokument();
    // Shown only when the document is not busy, the heat pump is valid and the service is the heat
    // pump's.
    const bool zeigen = !Beschaeftigt() && dokument.WPumpe().IstGueltig() && m_dienst == kMitWP;
    bool gezeigt = false;
    if (zeigen) {
        try {
            // The document's temperature holds the stored losses; the line shows the ones
            // entered, whatever was entered in between.
            const int gespeichert = static_cast<int>(dokument.Haus().GetWert(ID_WWTVerluste).GetFloatVal());
            // For example, document temperature 55, stored losses 5 and entered losses 7 give 55 +
            // 5 - 7 = 53. A negative result shows as 0.
            const int temp = dokument.GetWawaNachheizTemp() + gespeichert - static_cast<int>(m_verluste);
            CVRMString text;
            text.Format(kNachheizung, static_cast<unsigned>(std::max(temp, 0)));
            ui::setChildText(this, kIdNachheiz, std::u16string(text));
            gezeigt = true;
        } catch (const platform::UserException&) {
            // Reported where it failed; the line stays hidden.
        }
    }
    // Hidden whenever the conditions fail or the text could not be built.
    ui::showChild(this, kIdNachheiz, gezeigt);
}

bool CWWPage::Befehl(int id) {
    switch (id) {
        case kIdVerlusteDlg: OnVerluste(); return true;
        case 1458: OnSkizze(0); return true;
        case 1478: OnSkizze(1); return true;
        case 1479: OnSkizze(2); return true;
        // Returning false leaves the command to the caller.
        default: return false;
    }
}

bool CWWPage::eventFilter(QObject* watched, QEvent* event) {
    // Only focus leaving the losses field acts here. Every event still goes on to the base filter.
    if (event->type() == QEvent::FocusOut && watched == ui::child(this, kIdVerluste))
        ui::guarded(ui::Msg::Command, [this] {
            // A failed read leaves the line as it was.
            if (LeseWerte()) Nachheizung();
        });
    return CEingabeSeite::eventFilter(watched, event);
}

void CWWPage::OnDienst() {
    const int alt = m_dienst;
    // On a failed read the previous service is restored and the controls are redrawn from the
    // members.
    if (!LeseWerte()) {
        m_dienst = alt;
        ZeigeWerte();
        return;
    }
    // While the document is busy, the checks are skipped and the choice stands.
    if (!Beschaeftigt()) {
        bool erlaubt = true;
        const std::optional<int> modus = Betriebsweise();
        // The second-source service needs a bivalent mode, and an unknown mode counts as not
        // bivalent.
        if (m_dienst == kZweiteQuelle && !(modus && betrweise::IstBivalent(*modus)))
            erlaubt = false;
        // For example, a standard heat need of 0.05 is below 0.1, so only the heat pump service
        // with a monovalent mode is allowed.
        if (Dokument().Haus().IstInitialisiert() &&
            Dokument().Haus().GetWert(ID_NormwaermeBedarf).GetFloatVal() < kKeineHeizlast) {
            // A house without heating: only a heat pump that makes hot water alone.
            if (m_dienst != kMitWP || !(modus && *modus == betrweise::kMonovalent)) erlaubt = false;
        }
        if (!erlaubt) {
            KVSMessageBoxID(kPasstNicht, kTitel, platform::mb::ICONINFORMATION);
            m_dienst = alt;
        } else {
            // Without hot water the daily need is cleared. Leaving the heat pump service drops the
            // tank heat pump type, first to the record's stored type and, if that is the same, to
            // OhneWWWP.
            if (m_dienst == kKeinWW) m_bedarf = 0;
            if (m_dienst != kMitWP && m_typ == kTypWWWP) m_typ = m_liste.get(ID_WWSpTyp).GetIntVal();
            if (m_dienst != kMitWP && m_typ == kTypWWWP) m_typ = OhneWWWP();
        }
    }
    // Runs after a refused choice too, so controls and line follow the restored service and the
    // page is still marked changed.
    FreigabeNachDienst();
    ZeigeWerte();
    Nachheizung();
    Geaendert();
}

// A record that kept the tank heat pump has no type to fall back to. Without a service
// nothing asks for one and the record still keeps a type its rule takes: the field's
// default; with a service the user is asked to pick one before the page saves.
int CWWPage::OhneWWWP() const {
    if (m_dienst != kKeinWW) return -1;
    const int vorgabe = m_liste.get(ID_WWSpTyp).getDefault().GetIntVal();
    // A default outside the valid tank types falls back to 0; for example, -1 gives 0.
    return vorgabe >= 0 && vorgabe < kTypWWWP ? vorgabe : 0;
}

void CWWPage::OnTyp() {
    try {
        // A user exception from reading or from the follow-ups ends the handler with no message,
        // leaving whatever already ran applied.
        if (!LeseWerte()) return;
        TypFolgen(false);
        FreigabeNachDienst();
        ZeigeWerte();
        Geaendert();
        Nachheizung();
    } catch (const platform::UserException&) {
    }
}

void CWWPage::OnSkizze(int typ) {
    // Each sketch opens its own template with its own title and a close button text.
    CVRMDlg dlg(static_cast<unsigned>(kSkizzeVorlage[typ]), CResManager::getLangText(static_cast<uint16_t>(kSkizzenTitel[typ])),
                CResManager::getLangText(kSchliessen), this);
    dlg.doModal();
}

void CWWPage::OnVerluste() {
    // Reads first, so the dialog gets the volume and target as currently typed.
    if (!LeseWerte()) return;
    // The dialog writes into the record that the store shares: what it wrote goes back
    // unless the save that follows succeeds.
    std::vector<std::pair<TKelvoDatenID, CVRMVariant>> vorher;
    for (TKelvoDatenID id : CWW2Page::VerlustIds()) {
        std::shared_ptr<CVRMwert> wert;
        // Only values present and non-null are saved aside, so ids absent before are not cleared
        // on restore.
        if (m_liste.Lookup(id, wert) && wert) vorher.emplace_back(id, static_cast<const CVRMVariant&>(*wert));
    }
    // The dialog edits m_liste itself, not a copy.
    CWW2Page dlg(m_liste, m_volumen, m_soll, this);
    // On cancel the dialog has written nothing, so no restore is needed.
    if (dlg.doModal() != ui::kIdOk) return;
    Geaendert();
    // Saves the whole page at once; on success the dialog's values stay.
    if (SaveModifiedData()) return;
    // A failed save puts each saved-aside value back into the shared record.
    for (const auto& [id, wert] : vorher) m_liste.get(id) = wert;
}

// ---- saving ----------------------------------------------------------------------------

bool CWWPage::PruefeEingaben() {
    // Need and type are required only with a hot-water service; the temperature order is checked
    // always.
    if (m_dienst != kKeinWW) {
        if (m_bedarf == 0) {
            KVSMessageBoxID(kKeinBedarf, kTitel, platform::mb::ICONINFORMATION);
            return false;
        }
        if (m_typ < 0) {
            KVSMessageBoxID(kKeinTyp, kTitel, platform::mb::ICONINFORMATION);
            return false;
        }
    }
    // For example, target 45 with cold 10 passes. With the inlet type and an inlet of 45 it fails,
    // because the target must also exceed the inlet.
    if (m_soll <= m_kalt || (m_typ == kTypEintritt && m_soll <= m_eintritt)) {
        KVSMessageBoxID(kSollZuKlein, kTitel, platform::mb::ICONINFORMATION);
        return false;
    }
    // An inlet equal to the cold-water temperature is allowed.
    if (m_typ == kTypEintritt && m_eintritt < m_kalt) {
        KVSMessageBoxID(kEintrittZuKlein, kTitel, platform::mb::ICONINFORMATION);
        return false;
    }
    // The project's solar plant may feed the tank: then only the heat pump may heat it. The
    // page names the house by its record, which a new project's house has with an ending.
    CHaus2& haus = Dokument().Haus();
    // The solar check runs only for an initialized house whose project text equals this record's
    // name; otherwise the page passes.
    return !haus.IstInitialisiert() || Dokument().ProjektText(ID_Haus) != m_name ||
           haus.PruefeWarmwasserDienst(Dokument().ProjektText(ID_Solar), m_dienst);
}

bool CWWPage::DarfSpeichern() { return DarfKomponenteAendern(0, m_name); }

void CWWPage::UebernimmWerte() {
    m_liste.get(ID_WWmitWP) = m_dienst;
    m_liste.get(ID_WWproTag) = m_bedarf;
    m_liste.get(ID_WWSollTemp) = m_soll;
    m_liste.get(ID_KaltWTemp) = m_kalt;
    m_liste.get(ID_EintrittsTemp) = m_eintritt;
    m_liste.get(ID_WWTVerluste) = m_verluste;
    m_liste.get(ID_WWSpeicherVolumen) = m_volumen;
    // Only a page without a service gets here without a type.
    if (m_typ < 0) m_typ = OhneWWWP();
    m_liste.get(ID_WWSpTyp) = m_typ;
    m_liste.get(ID_BWW) = m_bww;
    // The solar update runs after the record holds all the new values.
    SchreibeSolaranlage();
}

void CWWPage::SchreibeSolaranlage() {
    // Nothing is written unless the solar module is loaded.
    if (!ISolar::IstGeladen()) return;
    // A project without a solar plant has nothing to tell one; a library plant is not
    // written (with the "conf" switch only where the database keeps it).
    const CVRMString anlage = Dokument().ProjektText(ID_Solar);
    if (anlage.empty() || (IGlobal::IstBiboName(anlage) &&
                           !(GetKelvoApp().GetConfSchalter() && IGlobal::NimmtSatzAuf(anlage))))
        return;
    // Written on every save that gets this far, whether the target changed or not.
    SetzeSolarWert(anlage, ID_SolSollTemp, CVRMVariant(m_soll));
    // The notice needs the record's solar flag, a target that differs from the one last loaded or
    // saved, and a document that is not busy.
    if (m_liste.get(ID_ProjMitSolar).GetBoolVal() && m_soll != m_sollGeladen && !Beschaeftigt())
        KVSMessageBoxID(kSollGeaendert, kTitel, platform::mb::ICONINFORMATION);
}

void CWWPage::NachSpeichern() {
    // The refresh also reaches this page's UpdatePageDaten, which reloads only when the page is
    // unmodified.
    GetDatenSheet().UpdatePageDaten(1);
    // The saved target becomes the new baseline for the solar notice.
    m_sollGeladen = m_soll;
    Nachheizung();
}

std::function<void()> CWWPage::GemerkterZustand() {
    // The baseline is captured by value now, so calling the closure later restores it even after
    // NachSpeichern moved it. It also captures this, so it must not outlive the page.
    return [this, soll = m_sollGeladen] { m_sollGeladen = soll; };
}
