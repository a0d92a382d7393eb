/*
 * The shared base of the two heat-pump pages. Opening styles the explanation labels, fills the
 * sorted heat-pump list, applies the texts and connects the edits, the check boxes and the list.
 * Loading a heat pump takes its value list from the value store, then runs the page's LadeZusatz
 * and FillPageDaten. A choice in the list reads the entries without range checks, lets the other
 * page switch first through ChangeWPumpe, and puts both pages back when either keeps its changes.
 * Saves end in SchreibeUndMelde, whose take-back resets the unsaved values and marks the page
 * modified again.
 */
#include "pages/WPSeite.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <functional>

#include "app/doc/KelvoDoc.h"
#include "app/shell/KelvoApp.h"
#include "core/db/Lists.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegeln.h"
#include "core/value/SpeicherVorgang.h"
#include "core/value/VRMdatenProvider.h"
#include "core/value/VRMwertFabrik.h"
#include "dialogs/BiboSchreibschutz.h"
#include "model/app/KelvoAppServices.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/heatpump/WPumpe2.h"
#include "pages/EingabeSeite.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ExceptionBarrier.h"

namespace {
constexpr unsigned kFrage = 3177;           // "Save changed heat pump data?"
constexpr unsigned kStammdaten = 3384;      // "Master data"
constexpr unsigned kNeuesObjekt = 3403;     // "Error with new object"
constexpr unsigned kNichtHinzu = 3404;      // "'%s'\nnot added to selection list!"
constexpr unsigned kSpeichernText = 4378, kSchliessenText = 3717, kHilfeText = 5178;

// Null when the page has no combo box under the list id; every caller checks.
QComboBox* Liste(QWidget* seite) { return qobject_cast<QComboBox*>(ui::child(seite, CWPSeite::kIdListe)); }

// Reports a key that would type into a read-only field.
class CTastenWaechter : public QObject {
  public:
    // The parent owns the filter, so it is deleted with the page; Einrichten installs one filter
    // on all the edits.
    CTastenWaechter(QObject* eltern, std::function<void()> getippt) : QObject(eltern), m_getippt(std::move(getippt)) {}

  protected:
    // It always returns false, so the key still reaches the field. A read-only QLineEdit drops the
    // key itself. Ctrl+C carries an unprintable text and Tab or an arrow carries none, so neither
    // is reported.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* feld = qobject_cast<QLineEdit*>(o);
        const auto* taste = static_cast<QKeyEvent*>(e);
        const bool tippt = !taste->text().isEmpty() && taste->text().at(0).isPrint();
        const bool loescht = taste->key() == Qt::Key_Backspace || taste->key() == Qt::Key_Delete;
        if (feld && feld->isReadOnly() && (tippt || loescht)) m_getippt();
        return false;
    }

  private:
    std::function<void()> m_getippt;
};
}  // namespace

// The question that CancelModifiedData asks before dropping changes carries the page title as its
// caption.
CWPSeite::CWPSeite(const SArt& art) : CKVSDatenPage(art.templateId, 0, art.titelTextId), m_art(art) {
    m_frageTextId = kFrage;
    m_frageCaptionId = art.titelTextId;
    setTitle(CResManager::getLangText(static_cast<uint16_t>(art.titelTextId)));
}

void CWPSeite::GetDefaultName(CVRMString& name) {
    name = CResManager::getLangText(static_cast<uint16_t>(m_art.titelTextId));
}

void CWPSeite::GetPageText(CVRMString& text) {
    text = CResManager::getLangText(kStammdaten) + u" - " + m_auswahl;
}

// ---- opening and activation ------------------------------------------------------------

void CWPSeite::onInitPage() {
    // A user exception skips Einrichten; m_eingerichtet stays false, so onSetActive does the setup
    // later.
    try {
        CKVSDatenPage::onInitPage();
    } catch (const platform::UserException&) {
        return;  // busy: the page opens on its next activation
    }
    Einrichten();
}

// The list is filled, and the members shown, before InitSeite, so the page's own setup sees the
// selected heat pump.
void CWPSeite::Einrichten() {
    m_eingerichtet = true;
    for (int id : ErklaerTexte()) {
        auto* label = qobject_cast<QLabel*>(ui::child(this, id));
        if (!label) continue;
        QPalette farben = label->palette();
        farben.setColor(QPalette::WindowText, ui::toQColor(CEingabeSeite::kErklaerText));
        farben.setColor(QPalette::Window, ui::toQColor(CEingabeSeite::kErklaerGrund));
        label->setPalette(farben);
        label->setAutoFillBackground(true);
        label->setMargin(3);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    FuelleListe();
    InitSeite();
    ShowOkCancel(kIdHilfe);
    std::vector<SDlgText> texte = Texte();
    texte.push_back({kIdSpeichern, kSpeichernText});
    texte.push_back({kIdSchliessen, kSchliessenText});
    texte.push_back({kIdHilfe, kHilfeText});
    for (const SDlgText& t : texte) ui::setChildText(this, t.id, DlgText(t.textId, t.rand).toStdU16String());
    EnableControls();
    // Only what the user types is an edit; the texts the page writes itself are not.
    auto* waechter = new CTastenWaechter(this, [this] { ui::guarded(ui::Msg::Command, [&] { BiboTaste(); }); });
    for (int id : Aenderungen())
        if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id))) {
            // textEdited, unlike textChanged, does not fire for the texts that ZeigeWerte writes.
            QObject::connect(feld, &QLineEdit::textEdited, this,
                             [this, id] { ui::guarded(ui::Msg::Command, [&] { Geaendert(id); }); });
            feld->installEventFilter(waechter);
        }
    // activated fires only on the user's choice, not on setCurrentIndex; SelectByName therefore
    // calls WPumpeGewaehlt itself.
    if (QComboBox* liste = Liste(this))
        QObject::connect(liste, &QComboBox::activated, this,
                         [this] { ui::guarded(ui::Msg::Command, [&] { WPumpeGewaehlt(); }); });
}

void CWPSeite::FuelleListe() {
    QComboBox* liste = Liste(this);
    if (!liste) return;
    CVRMStringArray namen;
    GetKelvoApp().GetListe(namen, 1);
    // Case-insensitive, so "alpha" sorts before "Beta"; AddWPumpe inserts by the same order.
    std::sort(namen.begin(), namen.end(), [](const CVRMString& a, const CVRMString& b) {
        return QString::fromStdU16String(a).compare(QString::fromStdU16String(b), Qt::CaseInsensitive) < 0;
    });
    liste->clear();
    for (const CVRMString& n : namen) liste->addItem(QString::fromStdU16String(n));
    // The exchange selects m_auswahl in the refilled list.
    ZeigeWerte();
}

bool CWPSeite::onSetActive() {
    // Opened from the project window, the pages show the active project's heat pump.
    if (!m_flag) {
        if (CKelvoDoc* dokument = GetKelvoAppObjekt().GetAktivesKelvoDoc(true)) {
            const CVRMString wp = dokument->WPumpe().getConsumerName();
            // Unsaved entries for the heat pump shown are asked about first; Cancel keeps it.
            if (!wp.empty() && wp != m_auswahl && CancelModifiedData(0))
                LoadKomponente(wp, dokument->GetProjektName(), CVRMString());
        }
    }
    try {
        // Busy (the user exception) or refused by the base class: the page is not activated.
        if (!CKVSDatenPage::onSetActive()) return false;
    } catch (const platform::UserException&) {
        return false;
    }
    if (!m_eingerichtet) Einrichten();
    EnableControls();
    return true;
}

void CWPSeite::EnableControls() {
    if (!hasWindow()) return;
    // While the table is edited, Save is hidden and the list is disabled. The list also stays
    // disabled on pages opened from the project window (m_flag zero).
    ui::showChild(this, kIdSpeichern, !TabelleBearbeitet());
    ui::enableChild(this, kIdSpeichern, m_modified != 0);
    ui::enableChild(this, kIdListe, m_flag != 0 && !TabelleBearbeitet());
    SperreBibo();
}

void CWPSeite::SperreBibo() {
    // Read-only rather than disabled, so the edits still get key events and the filter can report
    // them.
    const bool darf = DarfAendern(true);
    for (int id : Aenderungen()) {
        QWidget* feld = ui::child(this, id);
        if (auto* zeile = qobject_cast<QLineEdit*>(feld))
            zeile->setReadOnly(!darf);
        else if (qobject_cast<QAbstractButton*>(feld))
            feld->setEnabled(darf);
    }
    FaerbeNurLesendeFelder(*this);
}

void CWPSeite::BiboTaste() {
    // m_biboGesagt is cleared by LoadKomponente, so the box comes once for each loaded heat pump.
    if (m_biboGesagt || DarfAendern(true)) return;
    m_biboGesagt = true;
    DarfAendern();
}

// ---- loading and switching -------------------------------------------------------------

void CWPSeite::LoadKomponente(const CVRMString& key, const CVRMString&, const CVRMString&) {
    m_auswahl = key;
    CVRMdatenProvider& store = CVRMdatenProvider::get();
    {
        // Filling a heat pump loads its record into the value store.
        CWPumpe2 wpumpe;
        // The heat pump is only needed for the fill; its scope ends before the value list is
        // taken.
        store.fill(wpumpe, key);
    }
    m_werte = store.getWerte(key);
    // A freshly loaded record is unmodified, and its library box has not been shown.
    m_modified = 0;
    m_biboGesagt = false;
    LadeZusatz();
    FillPageDaten(0);
    EnableControls();
}

// 1 when the switch went on or had nothing to do, 0 when the user kept the changes. On a refusal,
// `name` (add zero) is the heat pump the list shows again.
int CWPSeite::SelectKomponente(const CVRMString& name, int add) {
    // While the table is edited, nothing is loaded.
    if (TabelleBearbeitet()) return 1;
    if (name == m_auswahl) return 1;
    if (!CancelModifiedData(0)) {
        if (!add) {
            m_auswahl = name;
            ZeigeWerte();
        }
        return 0;
    }
    if (add) {
        AddWPumpe(name);
        m_auswahl = name;
    }
    // What is loaded is m_auswahl, not `name`, unless `add` made them equal.
    LoadKomponente(CVRMString(m_auswahl), CVRMString(), CVRMString());
    return 1;
}

int CWPSeite::CancelModifiedData(int) {
    if (!IsDatenModified()) return 1;
    // A take-back decides nothing: the entries stay, unsaved, for a later save.
    if (CSpeicherVorgang::RuecknahmeLaeuft()) return 0;
    const int antwort = KVSMessageBoxID(m_frageTextId, m_frageCaptionId,
                                        platform::mb::YESNOCANCEL | platform::mb::ICONQUESTION);
    switch (antwort) {
        case platform::id::CANCEL:
            return 0;
        case platform::id::NO:
            // FillPageDaten(1) puts the controls back to the record. The flag is cleared before
            // EnableControls, so Save ends disabled.
            FillPageDaten(1);
            m_modified = 0;
            NachVerwerfen();
            EnableControls();
            return 1;
        case platform::id::YES:
            // The page closes, or another record is shown, on what reached the file.
            return SaveModifiedData() && CSpeicherVorgang::SchreibeAktion() ? 1 : 0;
        default:
            ThrowFehler(textid::kFalscheKonstante, u"CKVSDatenPage::CancelModifiedData");
    }
}

// Example: the list showed "A" and the user chose "B". The other page switches to "B", and then
// this page asks about its own changes. When it keeps them, the other page goes back to "A", and
// so does this list.
void CWPSeite::WPumpeGewaehlt() {
    const std::u16string alt = m_auswahl;
    // The entries go along into the members, so that a refused switch shows them again.
    LeseEingaben();
    const std::u16string neu = ui::childText(this, kIdListe);
    if (neu == alt) return;
    m_auswahl = neu;
    if (GetDatenSheet().ChangeWPumpe(m_art.andereSeite, CVRMString(neu))) {
        // m_auswahl already holds "B", so an accepted question loads "B"; `alt` is only what a
        // refusal shows.
        if (SelectKomponente(CVRMString(alt), 0)) {
            // Runs onSetActive again, so the controls' state follows the new heat pump.
            onSetActive();
            return;
        }
        // This page keeps its changes: the other page goes back to the old heat pump too.
        GetDatenSheet().ChangeWPumpe(m_art.andereSeite, CVRMString(alt));
    }
    m_auswahl = alt;
    // The members read at the start of the switch show the user's entries again, now under the old
    // name.
    ZeigeWerte();
}

void CWPSeite::SelectByName(const CVRMString& name) {
    if (!hasWindow() || name.empty()) return;
    QComboBox* liste = Liste(this);
    if (!liste) return;
    // Added first, so findText finds the name.
    AddWPumpe(name);
    liste->setCurrentIndex(liste->findText(QString::fromStdU16String(name), Qt::MatchExactly));
    WPumpeGewaehlt();
}

void CWPSeite::AddWPumpe(const CVRMString& name) {
    if (name.empty()) {
        CVRMString ort = u"CWP2Page::AddWPumpe";
        if (m_art.seitenId == CKVSDatenSheetProtokoll::kWP1) ort = u"CWP1Page::AddWPumpe";
        ThrowFehler(textid::kDatenFehlen, ort);
    }
    QComboBox* liste = Liste(this);
    // The empty-name error comes before the window check; without a list, nothing is added and
    // nothing is raised.
    if (!hasWindow() || !liste) return;
    const QString text = QString::fromStdU16String(name);
    if (liste->findText(text, Qt::MatchExactly) >= 0) return;
    int stelle = 0;
    while (stelle < liste->count() && liste->itemText(stelle).compare(text, Qt::CaseInsensitive) < 0) ++stelle;
    liste->insertItem(stelle, text);
    if (liste->findText(text, Qt::MatchExactly) < 0) {
        CVRMString detail;
        detail.Format(kNichtHinzu, name);
        ThrowFehler(kNeuesObjekt, std::u16string_view(detail));
    }
}

CVRMwert& CWPSeite::Wert(TKelvoDatenID id) {
    std::shared_ptr<CVRMwert> wert;
    if (!m_werte.Lookup(id, wert) || !wert) {
        // The created value stays in m_werte, so the next save writes it with the record.
        wert = std::shared_ptr<CVRMwert>(CVRMwertFabrik::createWert(id));
        m_werte.SetAt(id, wert);
    }
    return *wert;
}

// ---- edits -----------------------------------------------------------------------------

void CWPSeite::Geaendert(int id) {
    if (!hasWindow()) return;
    // Without `still`, DarfAendern shows its message; ZeigeWerte then writes the members over the
    // typed text.
    if (!DarfAendern()) {
        // A library entry: what the user typed goes back.
        ZeigeWerte();
        return;
    }
    m_modified = 1;
    EnableControls();
    NachAenderung(id);
}

bool CWPSeite::onCommand(int id, int notifyCode, ui::Window* from) {
    switch (id) {
        case kIdSpeichern:
            // The result is not used; a refused save leaves the page modified.
            SaveModifiedData();
            return true;
        case kIdSchliessen:
            SchliesseDatenSheet();
            return true;
        case kIdHilfe:
            OnHelp();
            return true;
        default:
            break;
    }
    // Page commands come before the edit ids, so a page can take over an id of its Aenderungen.
    if (Befehl(id)) return true;
    const std::vector<int> aenderungen = Aenderungen();
    if (std::find(aenderungen.begin(), aenderungen.end(), id) != aenderungen.end()) {
        // Check boxes: their click is the edit.
        if (qobject_cast<QAbstractButton*>(ui::child(this, id))) Geaendert(id);
        // An edit's command is consumed here, because its typing is reported through textEdited.
        return true;
    }
    return CKVSDatenPage::onCommand(id, notifyCode, from);
}

// ---- data exchange ---------------------------------------------------------------------

void CWPSeite::doDataExchange(ui::DataExchange& dx) {
    // The list first: an entry refused further on does not hide a switch of heat pump.
    dx.listText(kIdListe, m_auswahl);
    Austausch(dx);
}

bool CWPSeite::onKillActive() {
    // An entry that is no number of its field keeps the user on the page.
    return !hasWindow() || LeseEingaben();
}

SFeldRegel CWPSeite::Regel(TKelvoDatenID id) const {
    SFeldRegel regel = FeldRegel(id);
    if (m_bereichePruefen) return regel;
    constexpr double kWeit = 1e9;
    // A rule of 5..60 becomes 0..1e9, and one of -25..10 becomes -1e9..1e9. A field that takes no
    // negative number still refuses one.
    regel.min = regel.min < 0 ? -kWeit : 0;
    regel.max = kWeit;
    return regel;
}

bool CWPSeite::LeseEingaben() {
    m_bereichePruefen = false;
    const bool gelesen = LeseWerte();
    // The checks are on again for the next read, which a save runs with its ranges.
    m_bereichePruefen = true;
    return gelesen;
}

void CWPSeite::ZeigeWerte() {
    if (hasWindow()) updateData(false);
}

bool CWPSeite::LeseWerte() { return updateData(true); }

void CWPSeite::NimmUngespeicherteZurueck() {
    for (const auto& [id, wert] : m_werte)
        if (wert && wert->changed()) wert->reset();
}

bool CWPSeite::SchreibeUndMelde() {
    // A library heat pump edited with the "conf" switch that the database cannot keep.
    if (MeldeVerworfeneBiboSchreibung(Geladen(), m_art.titelTextId)) {
        NimmUngespeicherteZurueck();
        return false;
    }
    m_werte.trace(m_art.traceTitel);
    {
        CSpeicherVorgang vorgang;
        // The QPointer makes a take-back after the page is gone do nothing.
        CSpeicherVorgang::BeiRuecknahme([seite = QPointer<CWPSeite>(this)] {
            if (!seite) return;
            seite->NimmUngespeicherteZurueck();
            seite->m_modified = 1;
            seite->EnableControls();
        });
        CVRMdatenProvider::get().save(m_werte, true);
        // The write is finished only after the save returned.
        vorgang.Abschliessen();
    }
    m_modified = 0;
    EnableControls();
    // Other windows learn of the written heat pump under its loaded name.
    KomponenteGeaendert(4, Geladen());
    return true;
}
