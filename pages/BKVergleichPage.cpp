/*
 * Compares yearly operating costs across six comparison positions, each a row with a price field,
 * an efficiency field (all but position 0), an additional-cost button, a result sum and a bar.
 * SetDaten fills the calculation object m_r from the caller's values and the project before the
 * page opens. onInitPage sets the texts and wires the edits to Eingegeben, and onSetActive reloads
 * the flags, enables the fields, reads the entries, calculates and draws the bars. Typed entries
 * set m_ungespeichert. Re-calculate, the cost dialogs and the Yes of onQueryCancel all save
 * through NeuRechnenUndSpeichern, which writes the prices to the project and then recalculates.
 */
#include "pages/BKVergleichPage.h"

#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <exception>
#include <optional>

#include "app/doc/KelvoDoc.h"
#include "app/shell/KelvoApp.h"
#include "controls/small/EnablerDisabler.h"
#include "controls/small/FloatEdit.h"
#include "controls/small/Label.h"
#include "core/text/ErgebnisText.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegeln.h"
#include "core/value/FeldRegelnDialoge.h"
#include "core/value/SpeicherVorgang.h"
#include "dialogs/DlgBKGrafik.h"
#include "dialogs/DlgTexte.h"
#include "dialogs/DlgZKosten.h"
#include "dialogs/KostenGrafik.h"
#include "evaluation/binding/BindingState.h"
#include "evaluation/binding/Report.h"
#include "model/data/HeizungsNamen.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "pages/KostenSeitenHilfen.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;
using P = CBKVergleichPage;

constexpr unsigned kTitel = 4410;            // "Comparison of operation costs"
constexpr unsigned kOhneZusatzkosten = 3765;  // bivalent, but no additional costs for %s
constexpr unsigned kZusatzkostenAddiert = 3768;  // "... the additional costs for %s are added ..."
constexpr unsigned kZweiNotizen = 3363;       // "(%s and %s)"
constexpr unsigned kEineNotiz = 3364;         // "(%s)"
constexpr unsigned kHeizung = 3210, kWarmwasser = 3211;
constexpr unsigned kPreiseSpeichern = 7320;  // "Save changed prices and efficiencies?"
// The heating kind edited by each additional-cost button, by comparison position.
constexpr std::array<int, 6> kArtDerKnoepfe = kArtVonPosition;

// A result field: read-only and numeric, so updateData never reads it back into m_r.
ui::ControlSpec Zahl(int id, ui::Rect du) {
    return {id, K::Edit, du, 0, u"", ui::cs::EditReadOnly | ui::cs::EditNumber};
}
// An editable price field; its text is read and refused under feldregel::kPreis.
ui::ControlSpec Preis(int id, ui::Rect du) { return ZahlFeld(id, du, feldregel::kPreis); }

// Registers the template only once: later pages find it and return early. The static labels come
// first, then the controls of each comparison position row by row.
void RegistriereVorlage() {
    if (ui::findDialogTemplate(P::kIDD)) return;
    std::vector<ui::ControlSpec> c = {
        {1808, K::Static, {7, 7, 140, 17}},
        Zahl(P::kIdJahresWaerme, {144, 5, 196, 17}),
        {P::kIdWaermeNotiz, K::Static, {202, 7, 413, 17}},
        {1781, K::Static, {7, 26, 120, 46}},
        {1782, K::Static, {124, 26, 166, 36}},
        {1783, K::Static, {124, 36, 166, 46}},
        {1784, K::Static, {170, 26, 232, 46}},
        {1785, K::Static, {236, 26, 286, 36}},
        {1786, K::Static, {236, 36, 286, 46}},
        {1787, K::Static, {290, 26, 340, 36}},
        {1788, K::Static, {290, 36, 340, 46}},
        {1789, K::Static, {7, 50, 120, 60}},
        {P::kIdZusatztext, K::Static, {7, 60, 120, 84}},
        {P::kIdSolar, K::Static, {7, 84, 120, 92}},
        {1800, K::Static, {170, 50, 232, 70}},
        {1793, K::Static, {7, 96, 120, 114}},
        {1795, K::Static, {7, 118, 120, 128}},
        {P::kIdEigenerName, K::Static, {7, 136, 120, 146}},
        {1799, K::Static, {7, 146, 120, 162}},
        {1801, K::Static, {7, 166, 120, 184}},
        {1802, K::Static, {7, 188, 120, 198}},
    };
    // Top y of each position's row in dialog units. For position 1, y = 96 gives a price field at
    // x 124..166 and y 96..108, and a button at y 96..109.
    constexpr std::array<int, 6> zeilen = {48, 96, 116, 136, 166, 186};
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const int y = zeilen[i];
        c.push_back(Preis(P::kIdPreis[i], {124, y, 166, y + 12}));
        // Position 0 has no efficiency field; kIdWirkungsgrad[0] is 0 and is never placed.
        if (i > 0)
            c.push_back(ZahlFeld(P::kIdWirkungsgrad[i], {170, y, 204, y + 12}, feldregel::kWirkungsgrad));
        c.push_back({P::kIdZusatz[i], K::Button, {236, y, 286, y + 13}});
        c.push_back(Zahl(P::kIdSumme[i], {290, y, 340, y + 12}));
        // The bar is built here with its text hidden; ZeigeBalken sets its range and value after
        // each calculation.
        c.push_back({P::kIdBalken[i], K::Custom, {344, y + 1, 413, y + 11}, 0, u"", 0,
                     [](QWidget* p) {
                         auto* balken = new QProgressBar(p);
                         balken->setTextVisible(false);
                         return balken;
                     }});
    }
    c.push_back({P::kIdHinweis, K::Custom, {7, 204, 413, 224}, 0, u"", 0, kostenseiten::NeuerHinweis});
    c.push_back({P::kIdNeuRechnen, K::Button, {7, 230, 77, 244}});
    c.push_back({P::kIdReport, K::Button, {81, 230, 151, 244}});
    c.push_back({P::kIdGrafik, K::Button, {155, 230, 215, 244}});
    c.push_back({P::kIdHilfe, K::Button, {353, 230, 413, 244}});
    ui::registerDialogTemplate({P::kIDD, {420, 250}, 0, u"Betriebskosten", std::move(c)});
}

QString Zahltext(uint32_t wert) { return QString::fromStdU16String(ergebnistext::Summe(wert)); }

}  // namespace

// The template must be registered before the page's dialog is built from kIDD, so it is done in
// the constructor.
CBKVergleichPage::CBKVergleichPage(CKelvoDoc& dokument)
    : ui::PropertyPage(kIDD, CResManager::getLangText(kTitel)), m_doc(dokument) {
    RegistriereVorlage();
}

// Takes w[0], w[1], w[9] and w[10], w[12] and w[14] through w[19]; the other indexes are not read.
// The flags count any non-zero value as true. The project reads below come after the document
// values, so a throw among them keeps everything set so far.
void CBKVergleichPage::SetDaten(const CVRMString& name, const std::array<uint32_t, kWerte>& w) {
    m_name = name;
    SBKDaten& d = m_r.daten;
    d.jahresWaerme = w[0];
    d.wpKosten = w[1];
    d.zweitKosten = w[9];
    d.solar = w[10] != 0;
    d.mitWW = w[12] != 0;
    d.mitHeizung = w[14] != 0;
    d.betriebsweise = w[15];
    d.mediumFlag = w[16];
    d.hilfsEnergie = w[17];
    d.medium = w[18];
    d.zweiterWE = w[19];
    try {
        CProjekt2& projekt = m_doc.Projekt();
        CProjekt2::BKostenDaten kosten{};
        projekt.GetBKostenDaten(kosten);
        for (size_t i = 0; i < kosten.size(); ++i) {
            m_r.preise[i] = kosten[i].wert;
            // Position 0's efficiency is not stored; NeuRechnenUndSpeichern always writes 100 for
            // it.
            if (i > 0) m_r.wirkungsgrad[i] = kosten[i].zahl;
        }
        m_eigenerName = kostengrafik::EigenerName();
        // Each kind 0..5 is read once and stored at its own index, whatever the order of the
        // calls.
        for (int art : {4, 5, 2, 3, 1, 0})
            m_r.zusatzSumme[static_cast<size_t>(art)] = projekt.GetZusatzKostenSumme(art);
        // Integer product, then divided by 1000 and truncated: 80 and 2000 give 160, and 7 and 100
        // give 0.
        m_r.umwaelzEnergie = projekt.GetWert(ID_LeistHUPk).GetUIntVal() *
                             projekt.GetWert(ID_LaufHUPk).GetUIntVal() / 1000;
    } catch (const std::exception&) {
        // What was read so far stays.
    }
}

// The flags are read again before each use (enabling, chart, mean costs), so a change made on
// another page is seen.
void CBKVergleichPage::LadeFlags() {
    CProjekt2::HeizsystemFlags flags{};
    m_doc.Projekt().GetHeizsystemJN(flags);
    m_r.flags = flags;
}

// Prices and efficiencies go both ways; the results and the two texts are only written to the
// controls. Efficiencies start at index 1 to match the missing field of position 0.
void CBKVergleichPage::doDataExchange(ui::DataExchange& dx) {
    for (size_t i = 0; i < kIdPreis.size(); ++i) dx.zahl(kIdPreis[i], m_r.preise[i], feldregel::kPreis);
    for (size_t i = 1; i < kIdWirkungsgrad.size(); ++i)
        dx.zahl(kIdWirkungsgrad[i], m_r.wirkungsgrad[i], feldregel::kWirkungsgrad);
    if (!dx.saving()) {
        for (size_t i = 0; i < kIdSumme.size(); ++i)
            ui::setChildText(this, kIdSumme[i], ergebnistext::Summe(m_r.summe[i]));
        ui::setChildText(this, kIdJahresWaerme, ergebnistext::Summe(m_r.daten.jahresWaerme));
        // The members are passed as copies, so the exchange leaves them unchanged.
        std::u16string name = m_eigenerName, notiz = m_waermeNotiz;
        dx.text(kIdEigenerName, name);
        dx.text(kIdWaermeNotiz, notiz);
    }
}

bool CBKVergleichPage::onKillActive() {
    // Another page may be chosen with an entry refused: its message was shown, and every
    // calculation reads the fields again first.
    updateData(true);
    return true;
}

// Hides the sheet's OK and retitles Cancel. Without a project name it reports an error and leaves
// the page unfilled. A UserException during setup skips the remaining steps but still lets the
// page show.
void CBKVergleichPage::onInitPage() {
    if (QWidget* s = sheet()) {
        if (QWidget* ok = ui::child(s, ui::kIdOk)) ok->hide();
        ui::setChildText(s, ui::kIdCancel, DlgText(3717).toStdU16String());
    }
    if (m_name.empty()) {
        ShowFehler(0, u"");
        return;
    }
    try {
        LadeFlags();
        CKelvoApp& app = GetKelvoAppObjekt();
        const auto text = [](unsigned id) { return DlgText(id).toStdU16String(); };
        ui::setChildText(this, 1783, text(app.GetCentProKWhText()));
        ui::setChildText(this, 1786, text(app.GetWaehrungProJahrText()));
        ui::setChildText(this, 1788, text(app.GetWaehrungProJahrText()));
        ui::showChild(this, kIdSolar, binding::IstSolarGebunden() && m_r.daten.solar);
        m_waermeNotiz.clear();
        const SBKDaten& d = m_r.daten;
        // Both parts give "(heating and hot water)", one part gives only that part, and neither
        // leaves the note empty.
        if (d.mitWW && d.mitHeizung)
            m_waermeNotiz.Format(kZweiNotizen, CResManager::getLangText(kHeizung),
                                 CResManager::getLangText(kWarmwasser));
        else if (d.mitWW || d.mitHeizung)
            m_waermeNotiz.Format(kEineNotiz, CResManager::getLangText(d.mitWW ? kWarmwasser : kHeizung));
        CVRMString zusatz;
        GetPumpenZusatztext(static_cast<int>(d.medium), static_cast<int>(d.betriebsweise),
                            static_cast<int>(d.zweiterWE), m_eigenerName, zusatz);
        ui::setChildText(this, kIdZusatztext, zusatz);
        // Each button shows the additional-cost sum of the kind that kArtDerKnoepfe assigns to its
        // position.
        for (size_t pos = 0; pos < kIdZusatz.size(); ++pos)
            ui::setChildText(this, kIdZusatz[pos],
                             Zahltext(m_r.zusatzSumme[static_cast<size_t>(kArtDerKnoepfe[pos])])
                                 .toStdU16String());
        SetzeDlgTexte(*this, {{1808, 4463}, {1781, 4411}, {1782, 4412}, {1784, 4435}, {1785, 4436},
                              {1787, 4437}, {1789, 4438}, {kIdSolar, 4440}, {1800, 4457},
                              {1793, 4451}, {1795, 4452}, {1799, 4456}, {1801, 4458},
                              {1802, 4459}, {kIdNeuRechnen, 4460}, {kIdReport, 4461},
                              {kIdGrafik, 4462}, {kIdHilfe, 5178}});
        // The heat of the year and the sums are results: drawn as fields nobody types into.
        FaerbeNurLesendeFelder(*this);
        // A project that cannot be changed gets no additional-cost dialogs.
        if (!IstSpeicherbar())
            for (int id : kIdZusatz) EnableDlgItem(this, static_cast<unsigned>(id), false);
        EnableDlgItem(this, kIdReport, IReport::IstGeladen());
        // textEdited fires only on typing, not on setText, so the refresh done by
        // updateData(false) does not mark the page as unsaved.
        for (size_t i = 0; i < kIdPreis.size(); ++i)
            if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, kIdPreis[i])))
                QObject::connect(feld, &QLineEdit::textEdited, this, [this] { Eingegeben(); });
        for (size_t i = 1; i < kIdWirkungsgrad.size(); ++i)
            if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, kIdWirkungsgrad[i])))
                QObject::connect(feld, &QLineEdit::textEdited, this, [this] { Eingegeben(); });
        updateData(false);
    } catch (const platform::UserException&) {
    }
}

// Re-calculate stays enabled until Rechne disables it again.
void CBKVergleichPage::Eingegeben() {
    m_ungespeichert = true;
    EnableDlgItem(this, kIdNeuRechnen, true);
}

// Flags are indexed by position. Position 0's price is enabled when any of flags 1..3 is set, and
// its button by flag 0. The other positions follow their own flag.
void CBKVergleichPage::Freigaben() {
    const auto& f = m_r.flags;
    EnableDlgItem(this, static_cast<unsigned>(kIdPreis[0]), f[1] || f[2] || f[3]);
    EnableDlgItem(this, static_cast<unsigned>(kIdZusatz[0]), f[0] != 0);
    for (size_t i = 1; i < kIdPreis.size(); ++i) {
        EnableDlgItem(this, static_cast<unsigned>(kIdPreis[i]), f[i] != 0);
        EnableDlgItem(this, static_cast<unsigned>(kIdWirkungsgrad[i]), f[i] != 0);
        EnableDlgItem(this, static_cast<unsigned>(kIdZusatz[i]), f[i] != 0);
    }
    // Runs after the loop because the loop may have enabled the buttons again.
    if (!IstSpeicherbar())
        for (int id : kIdZusatz) EnableDlgItem(this, static_cast<unsigned>(id), false);
}

// The hint appears only while a second generator is active; otherwise it is cleared with an empty
// text.
void CBKVergleichPage::ZeigeHinweis() {
    if (m_r.ZweiterWEAktiv()) {
        CVRMString text;
        text.Format(kZusatzkostenAddiert,
                    GetVergleichsheizungName(static_cast<int>(m_r.daten.zweiterWE), m_eigenerName));
        kostenseiten::ZeigeHinweis(this, kIdHinweis, text);
    } else {
        kostenseiten::ZeigeHinweis(this, kIdHinweis, {});
    }
}

// Order matters: the flags, then enabling, then reading the entries. Only entries that are
// accepted are calculated, drawn and written back, so a refused entry leaves the previous results
// on screen. Returns true in every case, so the page is always shown.
bool CBKVergleichPage::onSetActive() {
    try {
        LadeFlags();
        Freigaben();
        if (updateData(true)) {
            ZeigeHinweis();
            Rechne();
            ZeigeBalken();
            updateData(false);
        }
    } catch (const platform::UserException&) {
    }
    return true;
}

// When Berechne returns true, a message names the comparison heating given by zweiterWE. It is
// left out while the document's wait window is visible.
void CBKVergleichPage::Rechne() {
    if (m_r.Berechne()) {
        if (!m_doc.IstWarteFensterSichtbar()) {
            CVRMString text;
            text.Format(kOhneZusatzkosten,
                        GetVergleichsheizungName(static_cast<int>(m_r.daten.zweiterWE), m_eigenerName));
            KVSMessageBoxCaptionID(text, textid::kProduktCaption,
                                   platform::mb::OK | platform::mb::ICONINFORMATION);
        }
    }
    EnableDlgItem(this, kIdNeuRechnen, false);
}

void CBKVergleichPage::ZeigeBalken() {
    // All bars share one range, the BalkenMax of the results, so their lengths can be compared.
    const uint32_t max = m_r.BalkenMax();
    for (size_t pos = 0; pos < kIdBalken.size(); ++pos) {
        if (auto* balken = qobject_cast<QProgressBar*>(ui::child(this, kIdBalken[pos]))) {
            // A range of 0..0 would make the bar an endless busy indicator.
            balken->setRange(0, static_cast<int>(std::max<uint32_t>(max, 1)));
            balken->setValue(static_cast<int>(m_r.summe[pos]));
        }
    }
}

// A UserException from the project counts as not changeable.
bool CBKVergleichPage::IstSpeicherbar() const {
    try {
        return m_doc.Projekt().IstAenderbar(false);
    } catch (const platform::UserException&) {
        return false;
    }
}

// Returns true when an entry is refused: nothing is saved or calculated, and m_ungespeichert stays
// as it was. Returns false only when the write fails, and then it skips the recalculation.
bool CBKVergleichPage::NeuRechnenUndSpeichern() {
    if (!updateData(true)) return true;
    try {
        CKelvoDoc& doc = m_doc;
        CProjekt2::BKostenDaten kosten{};
        for (size_t i = 0; i < kosten.size(); ++i)
            kosten[i] = {m_r.preise[i], i == 0 ? 100u : m_r.wirkungsgrad[i]};
        if (!IstSpeicherbar()) {
            // A library project's prices hold for the results of this session (Yearly
            // results, the report, this sheet opened again) but never reach the database.
            doc.Projekt().GetWert(ID_BKostenDaten) = CProjekt2::FormatBKostenListe(kosten, 2);
        } else {
            // Taken back after all, the prices are the page's unsaved entries again.
            CSpeicherVorgang::BeiRuecknahme([seite = QPointer<CBKVergleichPage>(this)] {
                if (seite) seite->Eingegeben();
            });
            doc.Projekt().SetBKostenDaten(kosten);
            // Saved only once the file holds them: the sheet may close on it.
            if (!CSpeicherVorgang::SchreibeAktion()) return false;
        }
        // Reached only after a successful write or an in-memory update; a UserException above
        // keeps the page unsaved but still recalculates.
        m_ungespeichert = false;
    } catch (const platform::UserException&) {
    }
    Rechne();
    ZeigeBalken();
    updateData(false);
    return true;
}

// The dialog starts from the kind's current sum. On OK the entries go to the project, their total
// becomes the new sum, and the prices are saved with it. Cancel changes nothing.
void CBKVergleichPage::OnZusatzKosten(int art) {
    CKelvoDoc& doc = m_doc;
    CProjekt2::ZusatzKosten werte{};
    doc.Projekt().GetZusatzKosten(art, werte);
    const auto a = static_cast<size_t>(art);
    CDlgZKosten dlg(static_cast<unsigned>(art), werte, m_r.zusatzSumme[a], this);
    if (dlg.doModal() != ui::kIdOk) return;
    dlg.GetZKosten(werte);
    doc.Projekt().SetZusatzKosten(art, werte);
    const uint32_t vorher = m_r.zusatzSumme[a];
    uint32_t summe = 0;
    // The sum is the plain total of the entries, for example 120 + 80 + 0 = 200.
    for (uint32_t w : werte) summe += w;
    // Loops over every position, so each button mapped to this kind shows the new value.
    const auto zeige = [&](uint32_t wert) {
        m_r.zusatzSumme[a] = wert;
        for (size_t pos = 0; pos < kArtDerKnoepfe.size(); ++pos)
            if (kArtDerKnoepfe[pos] == art) ui::setChildText(this, kIdZusatz[pos], Zahltext(wert).toStdU16String());
    };
    zeige(summe);
    // A failed write took the costs back: the button shows what the file holds.
    if (!NeuRechnenUndSpeichern()) zeige(vorher);
}

void CBKVergleichPage::OnGrafik() {
    LadeFlags();
    CDlgBKGrafik dlg(m_r.GrafikWerte(), m_r.flags, m_r.abzug, this);
    dlg.doModal();
}

// Builds the same dialog without a parent and keeps it hidden; it serves only to write the chart
// file.
bool CBKVergleichPage::SaveGrafik(const CVRMString& basis, CVRMString& ziel) {
    LadeFlags();
    CDlgBKGrafik dlg(m_r.GrafikWerte(), m_r.flags, m_r.abzug);
    dlg.hide();
    return dlg.SaveChart(basis, ziel);
}

// Kinds not yet read when a UserException occurs stay zero-initialised in the entries passed on to
// m_r.
std::array<uint32_t, 7> CBKVergleichPage::GetZusatzKostenAnteile() {
    std::array<CProjekt2::ZusatzKosten, kVergleichsSysteme> eintraege{};
    try {
        CKelvoDoc& doc = m_doc;
        for (int art = 0; art < kVergleichsSysteme; ++art)
            doc.Projekt().GetZusatzKosten(art, eintraege[static_cast<size_t>(art)]);
    } catch (const platform::UserException&) {
    }
    return m_r.ZusatzKostenAnteile(eintraege);
}

// The flags are reloaded and the fields read first. A refused entry returns a value-initialised
// SMittel. ohneZusatz passes all-zero shares.
CBKVergleichRechnung::SMittel CBKVergleichPage::GetMittlereJahreskosten(float steigerung,
                                                                        uint32_t jahre,
                                                                        bool ohneZusatz) {
    LadeFlags();
    if (!updateData(true)) return {};
    const std::array<uint32_t, 7> anteile = ohneZusatz ? std::array<uint32_t, 7>{} : GetZusatzKostenAnteile();
    return m_r.MittlereJahreskosten(steigerung, jahre, anteile);
}

// The additional-cost buttons are matched by position before the switch. A UserException from
// their dialog or save is swallowed, and the command counts as handled.
bool CBKVergleichPage::onCommand(int id, int notifyCode, ui::Window* from) {
    for (size_t pos = 0; pos < kIdZusatz.size(); ++pos) {
        if (id != kIdZusatz[pos]) continue;
        try {
            OnZusatzKosten(kArtDerKnoepfe[pos]);
        } catch (const platform::UserException&) {
        }
        return true;
    }
    switch (id) {
        case kIdNeuRechnen:
            // A refused entry shows its former value again: with every field as the project
            // holds it, Close has nothing to ask about. A failed write keeps the entries unsaved.
            if (NeuRechnenUndSpeichern() && m_ungespeichert && !HatUngespeicherteWerte()) m_ungespeichert = false;
            return true;
        case kIdGrafik: OnGrafik(); return true;
        case kIdHilfe: return onHelp();
        case kIdReport:
            // The report command is handed to the document under the same id.
            m_doc.onCommand(kIdReport);
            return true;
        default: return ui::PropertyPage::onCommand(id, notifyCode, from);
    }
}

// A price or efficiency counts as changed when its field text differs from the stored value after
// both are formatted under the field's rule, so 12.5 typed as "12.50" matches if the rule formats
// both alike. A failed read of the project counts as changed.
bool CBKVergleichPage::HatUngespeicherteWerte() {
    CProjekt2::BKostenDaten kosten{};
    try {
        m_doc.Projekt().GetBKostenDaten(kosten);
    } catch (const std::exception&) {  // a refused read too: it is a std::exception
        return true;
    }
    const auto anders = [this](int id, double gespeichert, const SFeldRegel& regel) {
        const std::optional<double> wert = LeseFeld(ui::childText(this, id), regel);
        return !wert || FeldText(*wert, regel) != FeldText(gespeichert, regel);
    };
    for (size_t i = 0; i < kosten.size(); ++i) {
        if (anders(kIdPreis[i], kosten[i].wert, feldregel::kPreis)) return true;
        if (i > 0 && anders(kIdWirkungsgrad[i], kosten[i].zahl, feldregel::kWirkungsgrad)) return true;
    }
    return false;
}

// Returning false keeps the sheet open. A default answer other than Yes, No or Cancel throws.
bool CBKVergleichPage::onQueryCancel() {
    // A library project keeps its stored prices whatever the answer: nothing to ask.
    if (!m_ungespeichert || !IstSpeicherbar()) return true;
    const int antwort = KVSMessageBoxID(kPreiseSpeichern, kTitel,
                                        platform::mb::YESNOCANCEL | platform::mb::ICONQUESTION);
    switch (antwort) {
        case platform::id::CANCEL:
            return false;
        case platform::id::NO:
            m_ungespeichert = false;
            return true;
        case platform::id::YES:
            // A refused entry or a failed write keeps the sheet open with the entries.
            NeuRechnenUndSpeichern();
            // A refused entry or a failed write leaves m_ungespeichert set, so the sheet stays
            // open.
            return !m_ungespeichert;
        default:
            ThrowFehler(textid::kFalscheKonstante, u"CBKVergleichPage::onQueryCancel");
    }
}

// Opens the help topic "bkvergleich" and reports the request as handled.
bool CBKVergleichPage::onHelp() {
    GetKelvoApp().ShowHilfeThema(u"bkvergleich");
    return true;
}
