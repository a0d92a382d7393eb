#pragma once
// A user who acts at random, from one seed and nothing else: the same seed makes the same
// actions on the same windows. It answers what would wait for a person (message boxes,
// modal dialogs and sheets, the file, folder and colour choosers, the grids' context
// menus) and takes one action at a time on the window in front: a menu command, a click on
// a visible control, text typed into a field (valid and invalid numbers and names, long
// texts, exponents, format characters), a choice in a list, a tab, a key, a window closed,
// minimised or maximised, time passing. Now and then the disk refuses writes in the program
// folder (the user database, the profile, the lock file) for one step, as a full disk or
// one that fails, in whatever call the program, Qt or the standard library writes with.
//
// Every step draws from its own generator, made from the seed and the step's number, so
// that a run of some of the steps alone acts in each step as the whole run did (the
// shrinking of a failed seed replays such subsets).
//
// What it counts as a fault of the program: the last-resort box "Unhandled error", a box
// that speaks of the program's insides (a place such as "Xyz::Abc" or "Xyz:Abc",
// "Message: NNN", a missing language text "Msg: NNN", "Object not initialized", "Switch
// constant wrong", "Evaluation aborted" without its reason), a box that tells of stored
// values outside their fields' rules (the program reads only what it wrote, and what it
// writes lies within them), a storm of messages for one action, and any exception other
// than an error already shown that reached the windows' exception barrier. The log keeps every action for the report of a failed seed;
// VARM_ZUFALL_PROTOKOLL=1 writes it to stderr while the run goes. VARM_ZUFALL_BEKANNT
// ("piece|piece") names faults already known, whose mending is under way: a fault whose text
// holds one of the pieces is logged and not counted, so that a run looks past it.
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "platform/messagebox/MessageBox.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/ExceptionBarrier.h"
#include "platform/ui/ModalDriver.h"
#include "tests/app/ui/zufall/GemeldeteWerte.h"

class QAction;
class QDialog;
class QMenu;
class QMenuBar;

namespace zufall {

class CZufallsNutzer : public platform::MessageBoxPresenter, public ui::CommonDialogPresenter {
  public:
    // `ordner`: where chosen files and folders lie (inside the test's own folder).
    CZufallsNutzer(unsigned samen, std::filesystem::path ordner);
    ~CZufallsNutzer() override;
    CZufallsNutzer(const CZufallsNutzer&) = delete;
    CZufallsNutzer& operator=(const CZufallsNutzer&) = delete;

    // Installs the answers for boxes, dialogs, choosers and menus (undone by the destructor).
    void Uebernimm();
    // Lays the exception barrier's handler under the program's: call after each start.
    void BeobachteBarriere();

    // The main window and how its menu bar renews the commands' enabling.
    struct SHauptfenster {
        QWidget* fenster = nullptr;
        QMenuBar* menu = nullptr;
        std::function<void()> erneuere;
        // Whether the project in front is one of the user's own, which takes his edits (the
        // samples of the library refuse them).
        std::function<bool()> eigenesProjekt;
    };
    // The step `nummer`: one action on the window in front; `haupt` is the program's main
    // window.
    void Schritt(const SHauptfenster& haupt, long nummer);
    // What follows the step before (a round of ending, starting again and opening the
    // projects) draws from a generator of its own, made from the seed and `nummer`: a run
    // of some of the steps draws the same in it.
    void Runde(long nummer);
    // From now on a step may make the disk refuse writes to files in `ordner`.
    void StoereSchreibenIn(std::filesystem::path ordner);
    // File > Exit, as the user ends the program (what it asks is answered as in any step);
    // the disk refuses nothing meanwhile.
    void BeendeProgramm(const SHauptfenster& haupt);

    bool Wuerfel(double wahrscheinlichkeit);
    int Zahl(int bis);  // 0 .. bis-1

    // The faults seen, each with the log up to it; empty when the run is clean.
    const std::vector<std::string>& Fehler() const { return m_fehler; }
    // What each fault was, without the log: the whole box text, the exception.
    const std::vector<std::string>& Arten() const { return m_arten; }
    // The stored values each fault's box tells of (none for most).
    const std::vector<std::vector<SGemeldeterWert>>& Werte() const { return m_werte; }
    // The project in front when each fault showed ("" none), and where to ask for it (unset
    // while the program starts or ends).
    const std::vector<std::string>& ProjekteVorn() const { return m_projekteVorn; }
    void FrageProjektVorn(std::function<std::string()> frage) { m_projektVorn = std::move(frage); }
    // The number of the step of the first fault (-1: none).
    long ErsterFehlerSchritt() const { return m_ersterFehlerSchritt; }
    // The whole log.
    std::string Protokoll() const;
    // Actions taken so far (the watchdog watches it move).
    const std::atomic<long>& Zaehler() const { return m_zaehler; }
    // The last lines of the log, safe to read from another thread.
    std::string LetzteZeilen() const;
    // A line of the log, and a fault with the log up to it.
    void Notiere(std::string zeile);
    void Melde(const std::string& was);

    // platform::MessageBoxPresenter
    int present(const platform::MessageBoxRequest& request) override;
    // ui::CommonDialogPresenter
    std::optional<std::u16string> file(const ui::FileDialogRequest& request) override;
    std::optional<std::u16string> folder(std::u16string_view title, std::u16string_view start) override;
    std::optional<ui::ColourRef> colour(ui::ColourRef initial) override;

  private:
    class Fensterbeobachter;

    int LaufeModal(QDialog& dialog);
    QAction* WaehleImMenu(QMenu& menu);
    void SchrittIn(QWidget& fenster, const SHauptfenster* haupt);
    bool Menubefehl(const SHauptfenster& haupt);
    bool Klicke(QWidget& fenster);
    bool Rechne(QWidget& fenster);
    void GeheZuegigDurch(QDialog& dialog);
    void WaehleWaermepumpe(QDialog& dialog);
    void GibNamen(QDialog& dialog);
    bool Tippe(QWidget& fenster);
    // Sends the text key by key to `ziel()`, asked again before each key (the first key
    // into a grid's cell opens the cell's editor, which takes the rest). False when the
    // target went away.
    bool SendeText(const std::function<QWidget*()>& ziel, const std::u16string& text);
    // How the user leaves a field after typing: Tab, Enter, Escape or not at all.
    void VerlasseFeld(QWidget& feld);
    // The reach beyond the window's plain controls, each in a file of its own:
    // A value typed into a cell of a table; in the main window with none, now and then a
    // window with tables opened (the heat pumps, the solar data).
    bool TippeInZelle(QWidget& fenster, const SHauptfenster* haupt);
    bool Zwischenablage(QWidget& fenster);   // copy, cut and paste, also from other programs
    bool Kuerzel(QWidget& fenster);          // a control's or a menu's key, a common shortcut
    bool FolgeVerweis(QWidget& fenster);     // a link of the program's own help window
    bool RufeHilfe(QWidget& fenster);        // Help asked where the user is
    bool Variante(const SHauptfenster& haupt);  // a design evaluated, changed and evaluated again
    bool Waehle(QWidget& fenster);
    bool Reiter(QWidget& fenster);
    bool Liste(QWidget& fenster);
    void Taste(QWidget& fenster);
    bool Fensteraktion(QWidget& fenster, const SHauptfenster* haupt);
    void BeginneAktion();
    void PruefeBox(const std::u16string& text, const std::u16string& titel);
    static int VerweigereSchreiben(const char* aufruf, const char* pfad);
    bool SchliesseAufklappendes();
    void Schliesse(QDialog& dialog);
    QWidget* FensterVorn(const SHauptfenster& haupt);
    // Triggers the main window's menu command `id` when it is offered.
    bool Befehl(const SHauptfenster& haupt, int id, const std::string& wie);
    std::vector<QWidget*> Bedienbare(QWidget& fenster) const;
    // The windows shown, in the order they were first shown.
    std::vector<QWidget*> SichtbareFenster() const;
    std::u16string ZufallsText(const QWidget& feld);

    unsigned m_samen;
    std::mt19937 m_zufall;
    long m_schritt = -1;
    long m_ersterFehlerSchritt = -1;
    int m_boxenDieserAktion = 0;
    // The disk's refusals: the folder, and for the current step the chance of a refusal
    // per write (0: none) and its own generator.
    std::string m_stoerOrdner;
    double m_stoerSchritt = 0.0;
    double m_stoerChance = 0.0;
    std::mt19937 m_stoerZufall;
    std::filesystem::path m_ordner;
    std::filesystem::path m_programmOrdner;  // where the user databases lie
    bool m_zuegig = false;  // the next wizard is gone through to its Finish, nothing else done there
    QPointer<QWidget> m_imFenster;  // the window of the step before
    std::vector<QPointer<QDialog>> m_modal;  // the dialogs running modally, innermost last
    std::unique_ptr<Fensterbeobachter> m_beobachter;
    std::vector<std::string> m_fehler;
    std::vector<std::string> m_arten;
    std::vector<std::vector<SGemeldeterWert>> m_werte;
    std::vector<std::string> m_projekteVorn;
    std::function<std::string()> m_projektVorn;
    std::vector<std::string> m_protokoll;
    mutable std::mutex m_sperre;
    std::deque<std::string> m_letzte;
    std::atomic<long> m_zaehler{0};
    bool m_protokollAusgeben = false;
    std::vector<std::string> m_bekannt;  // pieces of the faults not counted
    bool m_uebernommen = false;
    platform::MessageBoxPresenter* m_vorherBoxen = nullptr;
    ui::CommonDialogPresenter* m_vorherWahl = nullptr;
    ui::ModalDriver::Runner m_vorherModal;
    ui::WindowErrorHandler m_programmHandler;
};

}  // namespace zufall
