/*
 * Builds the dialog template of the report options page and binds its controls to COptsPage3Logik,
 * which holds every value. The constructor registers the template before the base page is built.
 * doDataExchange moves the radio and check values; when saving, it only notes which path fields
 * are empty, and Anwenden passes that to the logic's Apply. Each browse button reaches onCommand,
 * which runs a chooser. The chooser writes the chosen path into the logic, shows it in the
 * read-only field and marks the page changed.
 */
#include "app/options/OptsPage3.h"

#include <QDir>

#include "app/options/OptsTexte.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using ui::ControlKind;

// A labelled path field with its browse button; `y` the top of the label. The field shows
// the path shortened to its width and takes no typing: Browse sets it.
void Pfad(std::vector<ui::ControlSpec>& c, int editId, int y, unsigned label, unsigned knopf) {
    // The label takes the id just below the field and the button the id just above it, so each
    // path needs three consecutive ids; for example, kProgrammWaehlen must equal kProgramm + 1.
    c.push_back({editId - 1, ControlKind::Static, {14, y, 366, y + 8}, label});
    c.push_back({editId, ControlKind::Edit, {14, y + 10, 304, y + 24}, 0, u"", ui::cs::EditReadOnly});
    c.push_back({editId + 1, ControlKind::Button, {310, y + 10, 366, y + 24}, knopf});
}

void RegistriereVorlage() {
    // The template is registered once; later page objects find it and return here.
    if (ui::findDialogTemplate(COptsPage3::kVorlage)) return;
    using P = COptsPage3;
    std::vector<ui::ControlSpec> c = {{1200, ControlKind::Group, {7, 7, 373, 232}, 5085}};
    Pfad(c, P::kVorlagenOrdner, 20, 5086, 5087);
    Pfad(c, P::kReportOrdner, 50, 5091, 5092);
    Pfad(c, P::kProgramm, 80, 5088, 5089);
    c.push_back({1210, ControlKind::Static, {14, 110, 366, 118}, 6074});
    // This radio starts the group, so it and kTextverarbeitung make one choice, bound through
    // kBrowser to m_rmw (0 or 1).
    c.push_back({P::kBrowser, ControlKind::Radio, {24, 121, 180, 131}, 6072, u"",
                 ui::cs::RadioGroupStart});
    c.push_back({P::kTextverarbeitung, ControlKind::Radio, {186, 121, 366, 131}, 6073});
    Pfad(c, P::kStandardVorlage, 140, 5093, 5094);
    c.push_back({1216, ControlKind::Static, {14, 168, 366, 186}, 5095});
    c.push_back({P::kEigeneVorlagen, ControlKind::Check, {14, 196, 366, 206}, 5226});
    c.push_back({P::kSpeichern, ControlKind::Check, {14, 212, 366, 222}, 5097});
    ui::registerDialogTemplate({P::kVorlage, COptsPage::kGroesse, 5181, u"", std::move(c)});
}

}  // namespace

COptsPage3::COptsPage3(IOptionenUmgebung& umgebung)
    : COptsPage((RegistriereVorlage(), kVorlage), 5181, u"opts3"), m_logik(umgebung) {}

void COptsPage3::ZeigePfade() {
    ZeigePfad(kVorlagenOrdner, m_logik.m_vorlagenDir);
    ZeigePfad(kReportOrdner, m_logik.m_reportDir);
    ZeigePfad(kProgramm, m_logik.m_reportApp);
    ZeigePfad(kStandardVorlage, m_logik.m_stdErgReport);
}

void COptsPage3::doDataExchange(ui::DataExchange& dx) {
    dx.radio(kBrowser, m_logik.m_rmw);
    dx.check(kEigeneVorlagen, m_logik.m_userReport);
    dx.check(kSpeichern, m_logik.m_saveReport);
    // The paths live in the logic object, not in the fields. On saving, only the emptiness of the
    // program and template fields is taken, and Apply then clears those paths.
    if (dx.saving()) {
        m_programmLeer = IstLeer(kProgramm);
        m_vorlageLeer = IstLeer(kStandardVorlage);
    } else {
        // On loading, the fields show the logic's paths, shortened to fit.
        ZeigePfade();
    }
}

void COptsPage3::Anwenden() {
    m_logik.Apply(m_programmLeer, m_vorlageLeer);
    // The paths are shown again, since Apply may have cleared the program or the template.
    ZeigePfade();
}

void COptsPage3::WaehleVorlagenOrdner() {
    const auto ordner = ui::CommonDialogs::folder(
        CVRMString(COptsPage3Logik::kTitelVorlagenOrdner, nullptr), m_logik.m_vorlagenDir);
    // Cancel, or an empty answer, keeps the old folder and leaves the page unmarked.
    if (!ordner || ordner->empty()) return;
    m_logik.m_vorlagenDir = *ordner;
    ZeigePfad(kVorlagenOrdner, m_logik.m_vorlagenDir);
    Geaendert();
}

void COptsPage3::WaehleReportOrdner() {
    // The controls are saved into the logic first. Otherwise the updateData(false) below would
    // load the old radio and check values back over unsaved changes.
    if (!updateData(true)) return;
    const auto ordner = ui::CommonDialogs::folder(
        CVRMString(COptsPage3Logik::kTitelReportOrdner, nullptr), m_logik.m_reportDir);
    if (!ordner || ordner->empty()) return;
    // If the program may not create files in the folder, the logic refuses it with a message and
    // nothing changes.
    if (!m_logik.SetzeReportOrdner(*ordner)) return;
    Geaendert();
    updateData(false);
}

void COptsPage3::WaehleProgramm() {
    // When the user accepts the environment's document program, the file dialog is skipped.
    // Otherwise an existing program is chosen, starting from the home folder.
    if (!m_logik.UebernimmDocProgramm()) {
        ui::FileDialogRequest anfrage;
        anfrage.filter = CVRMString(optstext::kProgrammFilter, nullptr);
        anfrage.startDir = QDir::homePath().toStdU16String();
        anfrage.title = CVRMString(COptsPage3Logik::kTitelProgramm, nullptr);
        anfrage.mustExist = true;
        anfrage.programs = true;
        anfrage.parent = this;
        const auto datei = ui::CommonDialogs::file(anfrage);
        // Cancel keeps the old program and leaves the page unmarked.
        if (!datei) return;
        m_logik.m_reportApp = *datei;
    }
    ZeigePfad(kProgramm, m_logik.m_reportApp);
    Geaendert();
}

void COptsPage3::WaehleStandardVorlage() {
    ui::FileDialogRequest anfrage;
    anfrage.filter = CVRMString(COptsPage3Logik::kVorlagenFilter, nullptr);
    anfrage.defaultExt = u"html";
    // The dialog starts in the template folder currently chosen on this page, which may not be
    // applied yet.
    anfrage.startDir = m_logik.m_vorlagenDir;
    anfrage.title = CVRMString(COptsPage3Logik::kTitelVorlage, nullptr);
    anfrage.mustExist = true;
    anfrage.parent = this;
    const auto datei = ui::CommonDialogs::file(anfrage);
    if (!datei) return;
    m_logik.m_stdErgReport = *datei;
    ZeigePfad(kStandardVorlage, m_logik.m_stdErgReport);
    Geaendert();
}

bool COptsPage3::onCommand(int id, int notifyCode, ui::Window* from) {
    switch (id) {
        case kVorlagenOrdnerWaehlen: WaehleVorlagenOrdner(); return true;
        case kReportOrdnerWaehlen: WaehleReportOrdner(); return true;
        case kProgrammWaehlen: WaehleProgramm(); return true;
        case kStandardVorlageWaehlen: WaehleStandardVorlage(); return true;
        default: return COptsPage::onCommand(id, notifyCode, from);
    }
}
