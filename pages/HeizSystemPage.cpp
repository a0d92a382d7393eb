/*
 * Lets the user pick which of six heating systems the comparison sheet covers. The boxes are read
 * into m_checks, copied to m_flags (what Flags returns) and written to the project whenever the
 * page is left, confirmed or cancelled. Ticking a box asks the economics page, when there is one,
 * whether that system's investment costs are complete.
 */
#include "pages/HeizSystemPage.h"

#include "app/doc/KelvoDoc.h"
#include "app/shell/KelvoApp.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "dialogs/DlgTexte.h"
#include "dialogs/KostenGrafik.h"
#include "model/data/HeizungsNamen.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "pages/KostenSeitenHilfen.h"
#include "pages/WirtschaftPage.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;
using H = CHeizSystemPage;
constexpr unsigned kTitel = 5248;                 // "Heating systems"
constexpr unsigned kInvestUnvollstaendig = 3769;  // "Not all of the investment costs ... '%s'."

void RegistriereVorlage() {
    // The template is registered once, and each later page reuses it.
    if (ui::findDialogTemplate(H::kIDD)) return;
    std::vector<ui::ControlSpec> c = {{1848, K::Group, {7, 4, 413, 150}}};
    // The rows jump from 72 to 100 to leave room for the static text at 86, between the fourth and
    // fifth box.
    constexpr std::array<int, 6> zeilen = {18, 36, 54, 72, 100, 118};
    for (size_t i = 0; i < zeilen.size(); ++i)
        c.push_back({H::kIdChecks[i], K::Check, {20, zeilen[i], 260, zeilen[i] + 12}});
    c.push_back({1849, K::Static, {32, 86, 260, 96}});
    c.push_back({H::kIdLabel, K::Custom, {7, 158, 413, 190}, 0, u"", 0, kostenseiten::NeuerHinweis});
    c.push_back({H::kIdHilfe, K::Button, {353, 230, 413, 244}});
    ui::registerDialogTemplate({H::kIDD, {420, 250}, 0, u"Heizsysteme", std::move(c)});
}

}  // namespace

CHeizSystemPage::CHeizSystemPage(CKelvoDoc& dokument, CWirtschaftPage* wirtschaft)
    : ui::PropertyPage(kIDD, CResManager::getLangText(kTitel)), m_doc(dokument), m_wirtschaft(wirtschaft) {
    RegistriereVorlage();
    // A failed read is dropped: the flags keep their initial empty value and the boxes start from
    // it.
    try {
        CProjekt2::HeizsystemFlags flags{};
        m_doc.Projekt().GetHeizsystemJN(flags);
        m_flags = flags;
    } catch (const platform::UserException&) {
    }
    m_checks = m_flags;
    m_eigenerName = kostengrafik::EigenerName();
}

void CHeizSystemPage::onInitPage() {
    SetzeDlgTexte(*this, {{1848, 4655, true}, {1644, 4656}, {1645, 4657}, {1647, 4658},
                          {1849, 4659}, {1650, 4660}, {1652, 4661}, {kIdHilfe, 5178}});
    ui::setChildText(this, kIdChecks[3], m_eigenerName);
    kostenseiten::ZeigeHinweis(this, kIdLabel, DlgText(4662).toStdU16String());
    updateData(false);
}

void CHeizSystemPage::doDataExchange(ui::DataExchange& dx) {
    for (size_t i = 0; i < kIdChecks.size(); ++i) dx.check(kIdChecks[i], m_checks[i]);
}

void CHeizSystemPage::Speichern() {
    // A page that was never opened has no controls to read, so its stored choice stands.
    if (!hasWindow()) return;
    updateData(true);
    m_flags = m_checks;
    try {
        // A library project's choice counts for the results of this session (these pages,
        // their charts, the report) but never reaches the database.
        CProjekt2& projekt = m_doc.Projekt();
        projekt.SetHeizsystemJN(m_flags, projekt.IstAenderbar(false));
    } catch (const platform::UserException&) {
    }
}

bool CHeizSystemPage::onKillActive() {
    Speichern();
    return true;
}

// OK saves in the same way as leaving the page does.
void CHeizSystemPage::onOK() { Speichern(); }
// Closing the sheet keeps the choice, as leaving the page does.
void CHeizSystemPage::onCancel() { Speichern(); }

void CHeizSystemPage::OnCheck(int position) {
    // A position outside the kVergleichsSysteme positions raises an error.
    if (position < 0 || position >= kVergleichsSysteme) ThrowFehler(0, u"");
    if (!m_wirtschaft) return;
    updateData(true);
    m_flags = m_checks;
    const auto pos = static_cast<size_t>(position);
    // Unticking, or ticking a system whose costs are complete, ends silently; only a new tick of
    // an incomplete system gives the note.
    if (!m_flags[pos]) return;
    const int art = kArtVonPosition[pos];
    if (m_wirtschaft->IstInvestKomplett(art)) return;
    CVRMString text;
    text.Format(kInvestUnvollstaendig, GetHeizungsartName(art, m_eigenerName));
    KVSMessageBoxCaptionID(text, textid::kProduktCaption,
                           platform::mb::OK | platform::mb::ICONINFORMATION);
    // The boxes are written back after the note, and the tick stays set.
    updateData(false);
}

bool CHeizSystemPage::onCommand(int id, int notifyCode, ui::Window* from) {
    for (size_t i = 0; i < kIdChecks.size(); ++i) {
        // The index in kIdChecks is the comparison position, which OnCheck maps to a heating kind.
        if (id != kIdChecks[i]) continue;
        OnCheck(static_cast<int>(i));
        return true;
    }
    if (id == kIdHilfe) return onHelp();
    return ui::PropertyPage::onCommand(id, notifyCode, from);
}

bool CHeizSystemPage::onHelp() {
    GetKelvoApp().ShowHilfeThema(u"heizsysteme");
    return true;
}
