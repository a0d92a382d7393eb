#include "dialogs/ProjektDlg.h"

#include <QComboBox>
#include <algorithm>
#include <exception>
#include <utility>

#include "core/db/Global.h"
#include "core/db/Lists.h"
#include "core/db/TextCompare.h"
#include "core/text/TextIdConstants.h"
#include "core/value/DatenConsumer.h"
#include "core/value/VRMdatenProvider.h"
#include "model/app/KelvoAppServices.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/DialogTemplate.h"

namespace {

constexpr unsigned kCaption = 4744;          // "Project selection"
constexpr unsigned kFehlerInit = 3306;       // "Error when initializing project"
constexpr unsigned kNichtInitialisiert = 3307;  // "Could not initialize project!"
constexpr unsigned kOhneSatz = 7145;  // "The project list names projects whose records ...:\n%s"

// What the choice shows of a project: its note and its heat pump. Read through a consumer
// of its own, so that choosing never repairs or writes a project record; opening does.
class CProjektKurz : public IDatenConsumer {
  public:
    void GetDatenIDs(CWordArray& ids) override { ids.insert(ids.end(), {ID_Notiz, ID_WPumpe}); }
    void init(const CVRMwerteListe& werte) override { m_werte = werte; }
    CVRMString Text(TKelvoDatenID id) const { return m_werte.get(id).GetStringVal(); }
};

}  // namespace

void RegistriereProjektDlgVorlage() {
    ui::registerDialogTemplate(
        {CProjektDlg::kIDD,
         {217, 131},
         kCaption,
         u"",
         {
             {1932, ui::ControlKind::Static, {7, 7, 210, 16}, 4745},
             {CProjektDlg::kIdcProjekt, ui::ControlKind::DropList, {7, 17, 210, 31}},
             {1933, ui::ControlKind::Static, {7, 37, 210, 46}, 4746},
             {CProjektDlg::kIdcWPumpe, ui::ControlKind::Static, {7, 47, 210, 57}},
             {1934, ui::ControlKind::Static, {7, 63, 210, 72}, 4747},
             {CProjektDlg::kIdcNotiz, ui::ControlKind::Static, {7, 73, 210, 104}},
             {1, ui::ControlKind::DefButton, {49, 110, 99, 124}, 5177},
             {2, ui::ControlKind::Button, {105, 110, 155, 124}, 5176},
             {CProjektDlg::kIdHilfe, ui::ControlKind::Button, {161, 110, 211, 124}, 5178},
         }});
}

CProjektDlg::CProjektDlg(QWidget* parent)
    : CHilfeDlg((RegistriereProjektDlgVorlage(), kIDD), u"prjopen", parent) {}

void CProjektDlg::doDataExchange(ui::DataExchange& dx) {
    std::u16string name = m_strName;
    dx.listText(kIdcProjekt, name);
    m_strName = CVRMString(name);
}

bool CProjektDlg::onInitDialog() {
    ui::WaitCursor warten;
    ui::Dialog::onInitDialog();
    auto* box = qobject_cast<QComboBox*>(ui::child(this, kIdcProjekt));
    CVRMStringArray namen;
    CVRMdatenProvider::get().getListe(namen, LISTE_PROJEKTE, true, nullptr, true);
    LasseSatzloseWeg(namen);
    // A sorted list, as a planner looks a project up by its name.
    std::stable_sort(namen.begin(), namen.end(), [](const CVRMString& a, const CVRMString& b) {
        return KVScompareNoCase(a, b) < 0;
    });
    if (box) {
        for (const CVRMString& n : namen) box->addItem(QString::fromStdU16String(n));
        QObject::connect(box, &QComboBox::activated, this, [this] { AuswahlGeaendert(); });
    }
    if (box && box->count() > 0) {
        m_strName = CVRMString(box->itemText(0).toStdU16String());
        try {
            if (!LeseProjekt(m_strName)) ThrowFehler(kFehlerInit, std::u16string_view(m_strName));
        } catch (const platform::UserException&) {
            m_strName.clear();
        }
    }
    Aktualisiere();
    return true;
}

// A listed project without its record (a hand edit, a file cut short) cannot be opened: it
// is not offered, and one box names every such project, so that the user learns why a
// project of the list is missing. Told once for the file as loaded while the same projects
// lack their records: the next File > Open has nothing new to say.
void CProjektDlg::LasseSatzloseWeg(CVRMStringArray& namen) {
    static std::pair<uint64_t, CVRMString> gesagt;
    CVRMString ohneSatz;
    std::erase_if(namen, [&](const CVRMString& name) {
        if (IGlobal::HatSatz(name)) return false;
        ohneSatz += (ohneSatz.empty() ? u"" : u"\n") + name;
        return true;
    });
    const std::pair<uint64_t, CVRMString> jetzt{IGlobal::LadeStand(), ohneSatz};
    if (jetzt == gesagt) return;
    gesagt = jetzt;
    if (ohneSatz.empty()) return;
    CVRMString text;
    text.Format(kOhneSatz, ohneSatz);
    KVSMessageBoxCaptionID(text, textid::kProduktCaption, platform::mb::ICONEXCLAMATION);
}

bool CProjektDlg::LeseProjekt(const CVRMString& name) {
    CProjektKurz projekt;
    try {
        CVRMdatenProvider::get().fill(projekt, name);
    } catch (const platform::UserException&) {
        return false;
    }
    if (!projekt.IstGueltig()) return false;
    m_strNotiz = projekt.Text(ID_Notiz);
    m_strWPumpe = projekt.Text(ID_WPumpe);
    return true;
}

void CProjektDlg::AuswahlGeaendert() {
    try {
        updateData(true);
        if (!LeseProjekt(m_strName)) {
            const CVRMString name = m_strName;
            m_strName.clear();
            ThrowFehler(kNichtInitialisiert, std::u16string_view(name));
        }
    } catch (const platform::UserException&) {
    } catch (const std::exception& e) {
        ShowFehlerText(CVRMString::fromUtf8(e.what()), nullptr);
    }
    Aktualisiere();
}

void CProjektDlg::Aktualisiere() {
    if (m_strName.empty()) {
        m_strNotiz.clear();
        m_strWPumpe.clear();
    }
    updateData(false);
    ui::setChildText(this, kIdcNotiz, m_strNotiz);
    ui::setChildText(this, kIdcWPumpe, m_strWPumpe);
    if (m_strName.empty())
        if (auto* box = qobject_cast<QComboBox*>(ui::child(this, kIdcProjekt))) box->setCurrentIndex(-1);
    ui::enableChild(this, 1, !m_strName.empty());
}

