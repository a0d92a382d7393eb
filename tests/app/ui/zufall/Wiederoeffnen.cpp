/*
 * The user database file's bytes and lines are saved first, then the dialog and box hooks and a
 * write counter are installed for the whole loop. Each chosen project goes through File > Open,
 * every data sheet tab and File > Close. After each project, any counted write or changed file
 * stamp is reported, and a last byte comparison covers the whole loop. Each fault text carries
 * `wo`, which names the step under way.
 */
#include "tests/app/ui/zufall/Wiederoeffnen.h"

#include <QComboBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabBar>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <set>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/base/KVSDatenSheet.h"
#include "app/doc/KelvoDoc.h"
#include "app/shell/KelvoApp.h"
#include "core/db/Lists.h"
#include "core/value/VRMdatenProvider.h"
#include "dialogs/ProjektDlg.h"
#include "platform/text/Text.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Window.h"
#include "tests/core/db/KillPoints.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/ui/UiTest.h"

namespace zufall {

namespace {

// The menu command ids that Befehl looks up in the main window's menu bar.
constexpr int kOeffnen = 57601, kSchliessen = 57602, kDatenBearbeiten = 32844;

std::string utf8(std::u16string_view t) { return platform::toUtf8(t); }

// Answers what the openings show: the project choice picks the project, every other dialog
// and every box is noted as a fault and left with its safest answer.
class CAntworten : public platform::MessageBoxPresenter, public ui::CommonDialogPresenter {
  public:
    // Installs itself as box, chooser and modal hook and keeps the previous ones; the destructor
    // puts them back in reverse order.
    explicit CAntworten(const std::function<void(const std::string&)>& melde) : m_melde(melde) {
        m_vorherBoxen = platform::setMessageBoxPresenter(this);
        m_vorherWahl = ui::CommonDialogs::install(this);
        m_vorherModal = ui::ModalDriver::install([this](QDialog& d) { return Dialog(d); });
    }
    ~CAntworten() override {
        ui::ModalDriver::install(m_vorherModal);
        ui::CommonDialogs::install(m_vorherWahl);
        platform::setMessageBoxPresenter(m_vorherBoxen);
    }
    CAntworten(const CAntworten&) = delete;
    CAntworten& operator=(const CAntworten&) = delete;

    std::u16string projekt;  // the one the project choice picks
    std::string wo;          // what is being done, for the faults

    // The answer is No when offered, else Cancel, else the first button; OK when the style lists
    // no buttons. Yes/No/Cancel gives No; OK/Cancel gives Cancel.
    int present(const platform::MessageBoxRequest& request) override {
        m_melde("a box " + wo + ": \"" + utf8(request.text) + "\"");
        const std::vector<int> knoepfe = platform::buttonsOf(request.style);
        for (int sicher : {platform::id::NO, platform::id::CANCEL})
            if (std::find(knoepfe.begin(), knoepfe.end(), sicher) != knoepfe.end()) return sicher;
        return knoepfe.empty() ? platform::id::OK : knoepfe.front();
    }
    // Reported and answered as cancelled; the colour chooser below is cancelled without a report.
    std::optional<std::u16string> file(const ui::FileDialogRequest& request) override {
        m_melde("a file chooser \"" + utf8(request.title) + "\" " + wo);
        return std::nullopt;
    }
    std::optional<std::u16string> folder(std::u16string_view title, std::u16string_view) override {
        m_melde("a folder chooser \"" + utf8(title) + "\" " + wo);
        return std::nullopt;
    }
    std::optional<ui::ColourRef> colour(ui::ColourRef) override { return std::nullopt; }

  private:
    // The result is preset to 0 so that a dialog closed without acceptance reads as rejected.
    // Showing it and processing events lets its controls exist before they are looked up.
    int Dialog(QDialog& dialog) {
        dialog.setResult(0);
        dialog.show();
        uitest::processEvents();
        auto* wahl = dynamic_cast<CProjektDlg*>(&dialog);
        if (!wahl) {
            m_melde("a dialog \"" + dialog.windowTitle().toStdString() + "\" " + wo);
            dialog.reject();
            return dialog.result();
        }
        auto* liste = qobject_cast<QComboBox*>(ui::child(&dialog, CProjektDlg::kIdcProjekt));
        // The index is -1 both when the combo box is missing and when it lacks the project's text.
        const int index = liste ? liste->findText(QString::fromStdU16String(projekt)) : -1;
        QWidget* ok = ui::child(&dialog, 1);
        if (index < 0) {
            m_melde("the project choice does not offer the project " + wo);
        } else {
            liste->setCurrentIndex(index);
            // Emitted by hand: setCurrentIndex alone does not emit activated, which the dialog may
            // need before it enables OK.
            emit liste->activated(index);
            uitest::processEvents();
            if (ok && ok->isEnabled())
                uitest::click(*ok, ok->rect().center());
            else
                m_melde("the project choice does not offer OK for the project " + wo);
        }
        // Still open when OK was not clicked or did not close it; rejecting ends the modal run.
        if (dialog.isVisible()) dialog.reject();
        return dialog.result();
    }

    // Held by reference: the function passed in must outlive this object.
    const std::function<void(const std::string&)>& m_melde;
    platform::MessageBoxPresenter* m_vorherBoxen = nullptr;
    ui::CommonDialogPresenter* m_vorherWahl = nullptr;
    ui::ModalDriver::Runner m_vorherModal;
};

void Befehl(const CZufallsNutzer::SHauptfenster& haupt, int id, const std::function<void(const std::string&)>& melde,
            const std::string& wo) {
    // Refreshes the actions' enabled state first, so isEnabled below reflects the document now in
    // front.
    if (haupt.erneuere) haupt.erneuere();
    // The menu bar is the open document's: asked afresh for each command.
    auto* fenster = qobject_cast<QMainWindow*>(haupt.fenster);
    QAction* befehl = fenster ? ui::findAction(fenster->menuBar(), id) : nullptr;
    if (!befehl || !befehl->isEnabled()) {
        melde("the menu command " + std::to_string(id) + " is not offered " + wo);
        return;
    }
    // Processing events lets the command's dialogs, which arrive through the modal hook, and its
    // effects settle before the next step.
    befehl->trigger();
    uitest::processEvents();
}

// Each tab of the project's data sheet clicked in turn, as the user looks at the pages.
void ZeigeSeiten(CKelvoDoc& dokument, const CZufallsNutzer::SHauptfenster& haupt,
                 const std::function<void(const std::string&)>& melde, const std::string& wo) {
    Befehl(haupt, kDatenBearbeiten, melde, wo);
    CKVSDatenSheet& sheet = dokument.DatenSheet();
    auto* reiter = sheet.findChild<QTabBar*>();
    if (!reiter || !sheet.isVisible()) {
        melde("the data sheet is not shown " + wo);
        return;
    }
    for (int i = 0; i < reiter->count(); ++i) {
        uitest::click(*reiter, reiter->tabRect(i).center());
        uitest::processEvents();
        // A tab click that leaves the sheet on another page is a fault.
        if (sheet.activeIndex() != i)
            melde("the page \"" + reiter->tabText(i).toStdString() + "\" is not shown " + wo);
    }
}

// An absent file gives nullopt, so the final comparison tells "absent before, present after" apart
// from empty content.
std::optional<std::string> Bytes(const std::filesystem::path& datei) {
    if (!std::filesystem::exists(datei)) return std::nullopt;
    return testsupport::ReadFileBytes(datei);
}

// The lines one file has and the other lacks, a few of each, for the report.
std::string Unterschied(const std::vector<std::u16string>& vorher, const std::vector<std::u16string>& nachher) {
    // Multisets make duplicates count: for before {a, a, b} and after {a, c}, the removed lines
    // are {a, b} and the added one is {c}. At most five of each are listed; with neither listed,
    // the lines only moved or differ outside the lines.
    std::multiset<std::u16string> alt(vorher.begin(), vorher.end()), neu(nachher.begin(), nachher.end());
    std::vector<std::u16string> weg, dazu;
    std::set_difference(alt.begin(), alt.end(), neu.begin(), neu.end(), std::back_inserter(weg));
    std::set_difference(neu.begin(), neu.end(), alt.begin(), alt.end(), std::back_inserter(dazu));
    std::string text;
    for (std::size_t i = 0; i < std::min<std::size_t>(weg.size(), 5); ++i) text += "\n  - " + utf8(weg[i]);
    for (std::size_t i = 0; i < std::min<std::size_t>(dazu.size(), 5); ++i) text += "\n  + " + utf8(dazu[i]);
    return text.empty() ? " the same lines in another form" : text;
}

// Every call that writes the user database file, its temporaries or a copy beside it while
// the projects are opened again, counted on any thread; the hook it stands in for (the
// disk's refusals) is still asked and answers.
class CSchreibZaehler {
  public:
    // The hook is a plain function, so paths and calls live in statics under the mutex. Both the
    // given and the canonical spelling are kept, and a prefix match also counts temporaries and
    // copies whose names begin with the database path.
    explicit CSchreibZaehler(const std::filesystem::path& datenbank) {
        const std::lock_guard<std::mutex> sperre(s_mutex);
        s_pfade = {datenbank.string(), std::filesystem::weakly_canonical(datenbank).string()};
        s_aufrufe.clear();
        // RefuseWrites hands back the hook it replaces; Merke forwards to it, and the destructor
        // restores it before clearing the paths.
        s_vorher = killpoints::RefuseWrites(&CSchreibZaehler::Merke);
    }
    ~CSchreibZaehler() {
        killpoints::RefuseWrites(s_vorher);
        const std::lock_guard<std::mutex> sperre(s_mutex);
        s_pfade.clear();
    }
    CSchreibZaehler(const CSchreibZaehler&) = delete;
    CSchreibZaehler& operator=(const CSchreibZaehler&) = delete;

    // The calls since the last question, as "write of <file>".
    std::vector<std::string> Neue() {
        const std::lock_guard<std::mutex> sperre(s_mutex);
        // Hands over the calls gathered so far and leaves the list empty for the next check.
        return std::exchange(s_aufrufe, {});
    }

  private:
    static int Merke(const char* aufruf, const char* pfad) {
        {
            const std::lock_guard<std::mutex> sperre(s_mutex);
            const std::string_view datei(pfad);
            for (const std::string& p : s_pfade)
                if (datei.starts_with(p)) {
                    s_aufrufe.push_back(std::string(aufruf) + " of " + std::filesystem::path(datei).filename().string());
                    break;
                }
        }
        // Called after the lock is released, so the previous hook never runs under this mutex;
        // without a previous hook the answer is 0.
        return s_vorher ? s_vorher(aufruf, pfad) : 0;
    }
    static inline std::mutex s_mutex;
    static inline std::vector<std::string> s_pfade, s_aufrufe;
    static inline killpoints::RefuseWrite s_vorher = nullptr;
};

// The file's lines, each entry with its section in front ("[Haus 1] volstrom=3.3").
std::vector<std::u16string> Zeilen(const std::filesystem::path& datei) {
    if (!std::filesystem::exists(datei)) return {};
    std::vector<std::u16string> zeilen = testsupport::ReadDatabaseLines(datei);
    std::u16string sektion;
    for (std::u16string& zeile : zeilen) {
        // Lines before the first section get an empty section and a space. Prefixing makes an
        // entry that moved between sections show as a difference.
        if (zeile.starts_with(u"["))
            sektion = zeile;
        else
            zeile = sektion + u" " + zeile;
    }
    return zeilen;
}

}  // namespace

void OeffneAlleProjekte(CKelvoApp& app, const CZufallsNutzer::SHauptfenster& haupt,
                        const std::function<void(const std::string&)>& notiere,
                        const std::function<void(const std::string&)>& melde,
                        const std::function<bool(std::u16string_view)>& auswahl) {
    // The state before any opening, compared at the end.
    const std::filesystem::path datenbank(app.GetAktDatenbank().toUtf8());
    const std::optional<std::string> vorher = Bytes(datenbank);
    const std::vector<std::u16string> zeilenVorher = Zeilen(datenbank);
    // The run's own projects and the shipped samples: opening any of them writes nothing.
    CVRMStringArray projekte;
    CVRMdatenProvider::get().getListe(projekte, LISTE_PROJEKTE, true);
    CAntworten antworten(melde);
    // Both helpers live until the function returns and are destroyed in reverse order, so the
    // write hook is restored before the dialog hooks.
    CSchreibZaehler schreiben(datenbank);
    for (const CVRMString& projekt : projekte) {
        if (auswahl && !auswahl(projekt)) continue;
        // Any write is a fault, also one that leaves the bytes the file held: each call
        // that writes the file is counted, and its stamp tells a write apart as well.
        const std::optional<testsupport::FileStamp> stand = testsupport::StampOf(datenbank);
        const std::vector<std::u16string> zeilen = Zeilen(datenbank);
        const auto pruefeStand = [&] {
            // The first check also holds any call made since the counter was installed, since Neue
            // hands over everything gathered so far.
            const std::vector<std::string> aufrufe = schreiben.Neue();
            // Silent only when no write call was counted and the stamp is unchanged.
            if (aufrufe.empty() && testsupport::StampOf(datenbank) == stand) return;
            const std::vector<std::u16string> danach = Zeilen(datenbank);
            std::string wie;
            for (std::size_t i = 0; i < std::min<std::size_t>(aufrufe.size(), 5); ++i) wie += (i ? ", " : " (") + aufrufe[i];
            // Closed with ", ...)" when more than five calls were counted.
            if (!wie.empty()) wie += aufrufe.size() > 5 ? ", ...)" : ")";
            melde("opening the project \"" + utf8(projekt) + "\" again, its pages and closing it wrote the user database file" +
                  wie + ":" + (danach == zeilen ? std::string(" the lines it held") : Unterschied(zeilen, danach)));
        };
        antworten.projekt = projekt;
        antworten.wo = "on opening the project \"" + utf8(projekt) + "\" again";
        notiere("check: File > Open \"" + utf8(projekt) + "\", every page shown, File > Close");
        Befehl(haupt, kOeffnen, melde, antworten.wo);
        CKelvoDoc* dokument = app.GetAktivesKelvoDoc(true);
        // No document, or another project in front, is a fault.
        if (!dokument || dokument->GetProjektName() != projekt) {
            // substr(3) drops the leading "on " of `wo`.
            melde("the project does not open " + antworten.wo.substr(3));
            // The check still runs, so a write during a failed opening is reported.
            pruefeStand();
            continue;
        }
        antworten.wo = "on the pages of the project \"" + utf8(projekt) + "\" opened again";
        ZeigeSeiten(*dokument, haupt, melde, antworten.wo);
        antworten.wo = "on closing the project \"" + utf8(projekt) + "\" opened again";
        Befehl(haupt, kSchliessen, melde, antworten.wo);
        pruefeStand();
    }
    // The byte comparison also catches a change that no check tied to a project, such as one after
    // the last check.
    if (const std::optional<std::string> nachher = Bytes(datenbank); nachher != vorher)
        melde("opening the projects again changed the user database file:" + Unterschied(zeilenVorher, Zeilen(datenbank)));
}

}  // namespace zufall
