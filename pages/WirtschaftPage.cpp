/*
 * Shows the economics comparison and keeps its period, interest and price increase in step with
 * the project. SetDaten loads the investment pairs and the three values into the input m_e. Each
 * activation reads the fields, then Rechne fills m_ergebnis through BerechneWirtschaft, using the
 * mean yearly costs of the operating-cost page when there is one, and Zeige writes the cells and
 * bars. Re-calculate and the Yes of the close question write the three values back when the
 * project may be changed, and otherwise only into its values in memory. The investment dialog, the
 * chart and the report all start from the same m_e and m_ergebnis.
 */
#include "pages/WirtschaftPage.h"

#include <QLineEdit>
#include <QProgressBar>
#include <cstdint>
#include <algorithm>
#include <exception>
#include <optional>

#include "app/doc/KelvoDoc.h"
#include "app/shell/KelvoApp.h"
#include "controls/small/EnablerDisabler.h"
#include "controls/small/FloatEdit.h"
#include "core/text/ErgebnisText.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/FeldRegeln.h"
#include "dialogs/DlgInvKosten.h"
#include "dialogs/DlgTexte.h"
#include "dialogs/DlgWiGrafik.h"
#include "dialogs/KostenGrafik.h"
#include "evaluation/binding/Report.h"
#include "model/data/HeizungsNamen.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "pages/BKVergleichPage.h"
#include "pages/KostenSeitenHilfen.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DrawContext.h"

namespace {

using K = ui::ControlKind;
using W = CWirtschaftPage;

constexpr unsigned kTitel = 4919;              // "Comparison of investment costs"
constexpr unsigned kInvestAddiert = 3766;      // bivalent: the %s investment costs are added
constexpr unsigned kZweitInvestFehlt = 3767;   // bivalent, but investment missing for %s
constexpr unsigned kInvestUnvollstaendig = 3769;  // "Not all of the investment costs ... '%s'."
constexpr unsigned kAus = 3804;                // "--"
constexpr unsigned kWerteSpeichern = 7321;     // "Save changed period, interest and price increase?"

void RegistriereVorlage() {
    // The template is registered once per process; every later page finds it and adds no second
    // copy.
    if (ui::findDialogTemplate(W::kIDD)) return;
    std::vector<ui::ControlSpec> c = {
        {2016, K::Group, {7, 4, 413, 66}},
        {2018, K::Static, {14, 17, 120, 27}},
        ZahlFeld(W::kIdJahre, {124, 15, 160, 27}, FeldRegel(ID_VergleichJahre)),
        {2019, K::Static, {164, 17, 200, 27}},
        {2020, K::Static, {14, 32, 120, 42}},
        ZahlFeld(W::kIdZins, {124, 30, 160, 42}, FeldRegel(ID_Zinssatz)),
        {2022, K::Static, {164, 32, 200, 42}},
        {2033, K::Static, {14, 46, 120, 62}},
        ZahlFeld(W::kIdSteigerung, {124, 47, 160, 59}, FeldRegel(ID_Steigerung)),
        {W::kIdInvestDlg, K::Button, {220, 14, 330, 36}},
        {W::kIdErklaerung, K::Custom, {220, 40, 406, 60}, 0, u"", 0, kostenseiten::NeuerHinweis},
        {2021, K::Group, {7, 70, 413, 226}},
        {2023, K::Static, {112, 80, 170, 106}, 0, u"", ui::dt::Right},
        {2024, K::Static, {172, 80, 222, 106}, 0, u"", ui::dt::Right},
        {2025, K::Static, {224, 80, 274, 106}, 0, u"", ui::dt::Right},
        {2026, K::Static, {276, 80, 338, 106}, 0, u"", ui::dt::Right},
        {1576, K::Static, {344, 96, 406, 106}},
        {W::kIdHinweis, K::Custom, {14, 204, 406, 222}, 0, u"", 0, kostenseiten::NeuerHinweis},
        {W::kIdNeuRechnen, K::Button, {7, 230, 77, 244}},
        {W::kIdReport, K::Button, {81, 230, 151, 244}},
        {W::kIdGrafik, K::Button, {155, 230, 215, 244}},
        {W::kIdHilfe, K::Button, {353, 230, 413, 244}},
    };
    // The fifth row's label (2168) gets the name of the user's own heating in onInitPage.
    constexpr std::array<int, 6> zeilenKoepfe = {2027, 2028, 2029, 2168, 2030, 2031};
    for (size_t i = 0; i < zeilenKoepfe.size(); ++i) {
        // Rows sit 15 units apart, from 110 for the first to 185 for the sixth, which ends at 195,
        // above the note at 204.
        const int y = 110 + static_cast<int>(i) * 15;
        c.push_back({zeilenKoepfe[i], K::Static, {14, y, 110, y + 10}});
        c.push_back({W::kIdBetrieb[i], K::Static, {112, y, 170, y + 10}, 0, u"", ui::dt::Right});
        c.push_back({W::kIdInvest[i], K::Static, {172, y, 222, y + 10}, 0, u"", ui::dt::Right});
        c.push_back({W::kIdWartung[i], K::Static, {224, y, 274, y + 10}, 0, u"", ui::dt::Right});
        c.push_back({W::kIdSumme[i], K::Static, {276, y, 338, y + 10}, 0, u"", ui::dt::Right});
        c.push_back({W::kIdBalken[i], K::Custom, {344, y, 406, y + 10}, 0, u"", 0, [](QWidget* p) {
                         auto* balken = new QProgressBar(p);
                         balken->setTextVisible(false);
                         return balken;
                     }});
    }
    ui::registerDialogTemplate({W::kIDD, {420, 250}, 0, u"Wirtschaftlichkeit", std::move(c)});
}

std::u16string Zahl(uint64_t wert) { return ergebnistext::PeriodenSumme(wert); }

// A bar's value in the range a progress bar holds: the totals of a long period with steep
// prices are beyond it, and all bars are scaled alike.
int BalkenWert(uint64_t wert, uint64_t max) {
    // Example: with max = 2·INT32_MAX and wert = max/2 the bar gets about INT32_MAX/2; with max at
    // or below INT32_MAX the value is taken as it is.
    constexpr uint64_t kGroesster = INT32_MAX;
    if (max <= kGroesster) return static_cast<int>(wert);
    return static_cast<int>(static_cast<double>(wert) / static_cast<double>(max) * kGroesster);
}

}  // namespace

CWirtschaftPage::CWirtschaftPage(CKelvoDoc& dokument, CBKVergleichPage* bk)
    : ui::PropertyPage(kIDD, CResManager::getLangText(kTitel)), m_doc(dokument), m_bk(bk) {
    RegistriereVorlage();
}

void CWirtschaftPage::SetDaten(const CVRMString& name, uint32_t betriebsweise, uint32_t zweiterWE,
                               bool mitSpeicher) {
    m_name = name;
    m_e.betriebsweise = betriebsweise;
    m_e.zweiterWE = zweiterWE;
    m_e.mitSpeicher = mitSpeicher;
    try {
        CProjekt2& projekt = m_doc.Projekt();
        // An exception from any read is swallowed, so the fields read before it keep their new
        // values and the rest keep their old ones.
        projekt.GetInvestKosten(m_e.invest.paare);
        // A period of no years would leave nothing to spread the costs over.
        m_e.invest.jahre = std::max(projekt.GetWert(ID_VergleichJahre).GetUIntVal(), kJahreMin);
        m_e.invest.zins = projekt.GetWert(ID_Zinssatz).GetFloatVal();
        m_steigerung = projekt.GetWert(ID_Steigerung).GetFloatVal();
        m_e.medium = m_doc.WPumpe().GetWert(ID_MedienTyp, true).GetIntVal();
        m_eigenerName = kostengrafik::EigenerName();
    } catch (const std::exception&) {
    }
}


bool CWirtschaftPage::IstInvestKomplett(int kategorie) {
    return ::IstInvestKomplett(m_e.invest.paare, kategorie, m_e.medium);
}

void CWirtschaftPage::doDataExchange(ui::DataExchange& dx) {
    // The period goes through its field rule in both directions, so a value the rule refuses makes
    // updateData(true) fail and keeps the stored one.
    dx.zahl(kIdJahre, m_e.invest.jahre, FeldRegel(ID_VergleichJahre));
    dx.zahl(kIdZins, m_e.invest.zins, FeldRegel(ID_Zinssatz));
    dx.zahl(kIdSteigerung, m_steigerung, FeldRegel(ID_Steigerung));
}

bool CWirtschaftPage::onKillActive() {
    // Another page may be chosen with an entry refused: its message was shown, and every
    // calculation reads the fields again first.
    updateData(true);
    // The result of updateData is ignored, so leaving the page is never blocked.
    return true;
}

void CWirtschaftPage::onInitPage() {
    // Without a name given through SetDaten the page shows the error and stays without its texts
    // and connections.
    if (m_name.empty()) {
        ShowFehler(0, u"");
        return;
    }
    SetzeDlgTexte(*this, {{2016, 4920, true}, {2018, 4921}, {2019, 4922}, {2020, 4923},
                          {2022, 4924}, {2033, 5582}, {kIdInvestDlg, 4925}, {2021, 4927, true},
                          {2023, 4928}, {2024, 4929}, {2025, 4930}, {2026, 4931}, {2027, 4932},
                          {2028, 4933}, {2029, 4934}, {2030, 4936}, {2031, 4937},
                          {kIdNeuRechnen, 4938}, {kIdReport, 4939}, {kIdGrafik, 4940},
                          {kIdHilfe, 5178}});
    kostenseiten::ZeigeHinweis(this, kIdErklaerung, DlgText(4926).toStdU16String());
    ui::setChildText(this, 2168, m_eigenerName);
    ui::setChildText(this, 1576,
                     DlgText(GetKelvoAppObjekt().GetWaehrungText()).toStdU16String());
    // The Report button can only be used once the report module is loaded.
    EnableDlgItem(this, kIdReport, IReport::IstGeladen());
    // A library project keeps its investment costs, as it keeps its additional costs.
    if (!IstSpeicherbar()) EnableDlgItem(this, kIdInvestDlg, false);
    for (int id : {kIdJahre, kIdZins, kIdSteigerung})
        if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id)))
            QObject::connect(feld, &QLineEdit::textEdited, this,
                             [this] { EnableDlgItem(this, kIdNeuRechnen, true); });
    updateData(false);
}

void CWirtschaftPage::Rechne() {
    CKelvoDoc& doc = m_doc;
    CProjekt2::HeizsystemFlags flags{};
    doc.Projekt().GetHeizsystemJN(flags);
    m_e.flags = flags;
    // Both are cleared so that without an operating-cost page the results use zero operating
    // costs, not those of an earlier run.
    m_e.betrieb = {};
    m_e.anteile = {};
    if (m_bk) {
        // An operating-cost page whose window was never created has no yearly costs yet;
        // ThrowFehler is called instead of computing with zeros.
        if (!m_bk->hasWindow()) ThrowFehler(0, u"");
        m_e.betrieb = m_bk->GetMittlereJahreskosten(m_steigerung, m_e.invest.jahre, false);
        m_e.anteile = m_bk->GetZusatzKostenAnteile();
    }
    m_ergebnis = BerechneWirtschaft(m_e);
    // While the document's wait window is visible the two messages below are not shown; the note
    // on the page is still updated.
    const bool warten = doc.IstWarteFensterSichtbar();
    const CVRMString zweiterName =
        GetVergleichsheizungName(static_cast<int>(m_e.zweiterWE), m_eigenerName);
    CVRMString hinweis;
    // An empty text clears the note when the result is no longer bivalent.
    if (m_ergebnis.bivalent) hinweis.Format(kInvestAddiert, zweiterName);
    kostenseiten::ZeigeHinweis(this, kIdHinweis, hinweis);
    const auto melde = [](const CVRMString& text) {
        KVSMessageBoxCaptionID(text, textid::kProduktCaption,
                               platform::mb::OK | platform::mb::ICONINFORMATION);
    };
    if (m_ergebnis.zweitInvestFehlt && !warten) {
        CVRMString text;
        text.Format(kZweitInvestFehlt, zweiterName);
        melde(text);
    }
    if (!m_ergebnis.unvollstaendig.empty() && !warten) {
        CVRMString liste;
        for (int art : m_ergebnis.unvollstaendig) {
            // The names are joined with ", ", e.g. "A, B" for two incomplete kinds.
            if (!liste.empty()) liste += u", ";
            liste += GetHeizungsartName(art, m_eigenerName);
        }
        CVRMString text;
        text.Format(kInvestUnvollstaendig, liste);
        melde(text);
    }
    EnableDlgItem(this, kIdNeuRechnen, false);
}

void CWirtschaftPage::Zeige() {
    const std::u16string aus = CResManager::getLangText(kAus);
    const uint64_t max = m_ergebnis.BalkenMax();
    for (size_t pos = 0; pos < kVergleichsSysteme; ++pos) {
        // A system not in the comparison shows the "--" text in all four cells; its bar is still
        // set from its sum.
        const bool an = m_e.flags[pos] != 0;
        const auto zelle = [&](int id, uint64_t wert) {
            ui::setChildText(this, id, an ? Zahl(wert) : aus);
        };
        zelle(kIdBetrieb[pos], m_ergebnis.betrieb[pos]);
        zelle(kIdWartung[pos], m_ergebnis.wartung[pos]);
        zelle(kIdInvest[pos], m_ergebnis.invest[pos]);
        zelle(kIdSumme[pos], m_ergebnis.summe[pos]);
        if (auto* balken = qobject_cast<QProgressBar*>(ui::child(this, kIdBalken[pos]))) {
            // A range of 0..0 would make the bar an endless busy indicator.
            balken->setRange(0, std::max(BalkenWert(max, max), 1));
            balken->setValue(BalkenWert(m_ergebnis.summe[pos], max));
        }
    }
}

bool CWirtschaftPage::onSetActive() {
    try {
        // A refused entry keeps the earlier results on show; a UserException during the
        // calculation leaves the cells as they were and the page still becomes active.
        if (updateData(true)) {
            Rechne();
            Zeige();
        }
    } catch (const platform::UserException&) {
    }
    return true;
}

void CWirtschaftPage::NeuRechnenUndSpeichern() {
    if (!updateData(true)) return;
    try {
        CKelvoDoc& doc = m_doc;
        CProjekt2& projekt = doc.Projekt();
        // IstAenderbar(true) here, unlike the false that IstSpeicherbar passes.
        if (projekt.IstAenderbar(true)) {
            // The three go into the project record together: a save of the last value
            // alone would leave the period and the interest in memory only.
            if (doc.SetProjektDaten2(ID_VergleichJahre, m_e.invest.jahre, 0) &&
                doc.SetzeProjektDaten4(ID_Zinssatz, m_e.invest.zins, 0) &&
                doc.SetzeProjektDaten4(ID_Steigerung, m_steigerung, 0))
                projekt.Speichern();
        } else {
            // A library project's record stays as it is; the three hold for the results of
            // this session (this sheet opened again, the report), as its compared heating
            // systems and prices do.
            projekt.GetWert(ID_VergleichJahre) = m_e.invest.jahre;
            projekt.GetWert(ID_Zinssatz) = m_e.invest.zins;
            projekt.GetWert(ID_Steigerung) = m_steigerung;
        }
    } catch (const platform::UserException&) {
    }
    // The calculation runs even when the write failed or was skipped, with the values the fields
    // hold.
    try {
        Rechne();
        Zeige();
    } catch (const platform::UserException&) {
    }
}

void CWirtschaftPage::OnInvestDlg() {
    CKelvoDoc& doc = m_doc;
    // The dialog is told whether the combined heat source is monovalent.
    CDlgInvKosten dlg(m_e.invest.paare, doc.KombiWQuelle().IstMonoValent(), this);
    if (dlg.doModal() != ui::kIdOk) return;
    // Costs the database refuses are never used: the page goes on with the stored ones.
    CProjekt2::InvestKosten neu = m_e.invest.paare;
    dlg.GetWerte(neu);
    m_doc.Projekt().SetInvestKosten(neu);
    m_e.invest.paare = neu;
    // onSetActive reads the fields again, recalculates with the new pairs and redraws.
    onSetActive();
}

void CWirtschaftPage::GrafikWerte(Werte& betrieb, Werte& invest, Werte& wartung) const {
    for (size_t i = 0; i < kVergleichsSysteme; ++i) {
        // The sums are whole currency amounts; a float keeps them exactly only up to 2^24, which
        // is enough for a chart.
        betrieb[i] = static_cast<float>(m_ergebnis.betrieb[i]);
        invest[i] = static_cast<float>(m_ergebnis.invest[i]);
        wartung[i] = static_cast<float>(m_ergebnis.wartung[i]);
    }
}

void CWirtschaftPage::OnGrafik() {
    Werte b{}, i{}, w{};
    GrafikWerte(b, i, w);
    CDlgWiGrafik dlg(b, i, w, m_e.flags, GetKelvoAppObjekt().GetWaehrungProJahrText(),
                     CDlgWiGrafik::kTitelInvest, this);
    dlg.doModal();
}

bool CWirtschaftPage::SaveGrafik(const CVRMString& basis, CVRMString& ziel) {
    Werte b{}, i{}, w{};
    GrafikWerte(b, i, w);
    // The dialog has no parent and is hidden: it is built only to draw the chart into the file.
    CDlgWiGrafik dlg(b, i, w, m_e.flags, GetKelvoAppObjekt().GetWaehrungProJahrText(),
                     CDlgWiGrafik::kTitelInvest);
    dlg.hide();
    return dlg.SaveChart(basis, ziel);
}

bool CWirtschaftPage::onCommand(int id, int notifyCode, ui::Window* from) {
    try {
        switch (id) {
            // Each handler runs inside the try, so a UserException thrown by any of them counts as
            // handled and does not go on to the base class.
            case kIdNeuRechnen: NeuRechnenUndSpeichern(); return true;
            case kIdInvestDlg: OnInvestDlg(); return true;
            case kIdGrafik: OnGrafik(); return true;
            case kIdHilfe: return onHelp();
            case kIdReport:
                // The report is run by the document, not by the page.
                m_doc.onCommand(kIdReport);
                return true;
            default: break;
        }
    } catch (const platform::UserException&) {
        return true;
    }
    return ui::PropertyPage::onCommand(id, notifyCode, from);
}

bool CWirtschaftPage::HatUngespeicherteWerte() {
    CProjekt2& projekt = m_doc.Projekt();
    // What a field shows against what the project holds; a text its rule refuses is an entry
    // the project does not hold either.
    const auto anders = [this](int id, double gespeichert, const SFeldRegel& regel) {
        const std::optional<double> wert = LeseFeld(ui::childText(this, id), regel);
        // Both sides are compared as the rule formats them, so a field showing 3.50 for a stored
        // 3.5 is no change; a field its rule cannot read always counts as a change.
        return !wert || FeldText(*wert, regel) != FeldText(gespeichert, regel);
    };
    // The stored period is raised to kJahreMin as in SetDaten, so a stored 0 shown as 1 is no
    // change.
    return anders(kIdJahre, std::max(projekt.GetWert(ID_VergleichJahre).GetUIntVal(), kJahreMin),
                  FeldRegel(ID_VergleichJahre)) ||
           anders(kIdZins, projekt.GetWert(ID_Zinssatz).GetFloatVal(), FeldRegel(ID_Zinssatz)) ||
           anders(kIdSteigerung, projekt.GetWert(ID_Steigerung).GetFloatVal(), FeldRegel(ID_Steigerung));
}

bool CWirtschaftPage::onQueryCancel() {
    // A library project keeps its stored period whatever the answer: nothing to ask.
    if (!IstSpeicherbar() || !HatUngespeicherteWerte()) return true;
    const int antwort = KVSMessageBoxID(kWerteSpeichern, kTitel,
                                        platform::mb::YESNOCANCEL | platform::mb::ICONQUESTION);
    switch (antwort) {
        case platform::id::CANCEL:
            return false;
        case platform::id::NO:
            return true;
        case platform::id::YES:
            // A refused entry keeps the sheet open (the field as it was, its box shown), so
            // does a failed write (with the entries).
            if (!updateData(true)) return false;
            NeuRechnenUndSpeichern();
            // A write that failed leaves the fields different from the project, so the sheet stays
            // open.
            return !HatUngespeicherteWerte();
        default:
            ThrowFehler(textid::kFalscheKonstante, u"CWirtschaftPage::onQueryCancel");
    }
}

bool CWirtschaftPage::IstSpeicherbar() {
    try {
        // A UserException while reading the project counts as not changeable, so no question is
        // asked and the investment dialog stays disabled.
        return m_doc.Projekt().IstAenderbar(false);
    } catch (const platform::UserException&) {
        return false;
    }
}

bool CWirtschaftPage::onHelp() {
    GetKelvoApp().ShowHilfeThema(u"wivergleich");
    return true;
}
