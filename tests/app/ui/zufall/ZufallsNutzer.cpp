#include "tests/app/ui/zufall/ZufallsNutzer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <sstream>
#include <thread>

#include "app/doc/ErgebnisBefehle.h"
#include "app/doc/KostenBefehle.h"
#include "app/doc/ProjektAblaufBefehle.h"
#include "controls/grid/GridMenu.h"
#include "controls/small/FloatEdit.h"
#include "core/text/ResManager.h"
#include "core/value/FeldRegeln.h"
#include "pages/DimPage.h"
#include "pages/SolarPage.h"
#include "platform/errors/UserException.h"
#include "platform/text/Text.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/Window.h"
#include "tests/app/ui/zufall/Absturz.h"
#include "tests/app/ui/zufall/Fremddateien.h"
#include "tests/app/ui/zufall/Randwerte.h"
#include "tests/app/ui/zufall/ZufallsNutzerNamen.h"
#include "tests/core/db/KillPoints.h"
#include "tests/support/ui/UiTest.h"

namespace zufall {

namespace fs = std::filesystem;

namespace {

constexpr unsigned kUnbehandelterFehler = 3155;  // "Unhandled error! Please restart Varmion!"
constexpr unsigned kMeldungNummer = 3156;        // "Message: %u"
constexpr unsigned kNichtInitialisiert = 3101;   // "Object not initialized"
constexpr unsigned kAuswertungAbgebrochen = 3397;  // "Evaluation aborted"
constexpr unsigned kFalscheKonstante = 3162;       // "Switch constant wrong"
// "Project '%s' was opened with stored values that their fields do not take:" and the same
// of a record: the program reads only what it wrote itself, and what it writes lies within
// its fields' rules.
constexpr unsigned kProjektAusserhalb = 7870, kSatzAusserhalb = 7871;
// More messages than this for one action are a storm: a message per key, per row, per value.
constexpr int kBoxenJeAktion = 5;
// A step with a disk that refuses writes (VARM_ZUFALL_STOERUNG changes it), and how often
// it refuses one then.
constexpr double kStoerSchritt = 0.1, kStoerChance = 0.5;
constexpr std::size_t kLetzteZeilen = 60;
// How likely the next step acts in the window of the step before.
constexpr double kBleiben = 0.7;
constexpr int kTiefsteModalEbene = 4;
// The name field of the prompts for a new name (of a project, a component, an entry).
constexpr int kNamensFeld = 1033;
constexpr int kNeuesProjekt = 57600, kAuslegung = 32854, kBeenden = 57665;
// What a user does with a project of his own once it is designed: the year, the costs, the
// results of the source and the heat pump, the calculator, a second source.
constexpr int kGebaeudeErgebnisse = 32851, kQuellenErgebnisse = 32852;
constexpr int kRechenBefehle[] = {kBefehlJahresergebnisse, kBefehlKostenvergleich, kBefehlZweiteQuelle,
                                  kBefehlVDI4650,          kBefehlDimensionieren,  kGebaeudeErgebnisse,
                                  kQuellenErgebnisse};
// How often a step in the main window on a project of the user's own takes one of them.
constexpr double kRechnen = 0.35;
// How often a name prompt gets a fresh plain name and OK, and a wizard is gone through
// with Next to its Finish, a few of its fields typed on the way.
constexpr double kNameGegeben = 0.5, kZuegig = 0.4, kZuegigTippen = 0.3;
// How often a step in the main window on a project of the user's own makes a variant of its
// design (ZufallsNutzerVariante.cpp), and how often a step in a window with links (the
// help window) follows one.
constexpr double kVariante = 0.05, kVerweis = 0.35;
// Back up / restore, User information, Options; how often a menu step takes one of them.
constexpr int kDateiBefehle[] = {32831, 32843, 32830};
constexpr double kDateien = 0.06;

// Texts a user types: numbers in and out of every range, no numbers, names with the
// characters the databases and the libraries' token lists reserve.
const char16_t* const kTexte[] = {
    u"0",     u"1",      u"2",        u"5",      u"10",         u"12",     u"20",
    u"35",    u"50",     u"55",       u"100",    u"250",        u"1000",   u"2.5",
    u"0.5",   u"12,5",   u"-10",      u"-2.5",   u"-50",        u"99999",  u"1e9",
    u"1e400", u"-0",     u"",         u" ",      u"-",          u".",      u"abc",
    u"x1",    u"1..2",   u"1.2.3",    u"§#§",    u"a§#§b",      u"=",      u"[Haus]",
    u";x",    u"a\\b",   u"äöüß",     u"Haus 1", u"Test",       u"Meier",  u"(bib)",
    u"Projekt §#",       u"0x10",     u"+7",     u"007",        u"3 4",    u"nan",
    u"inf",   u"2147483648",          u"4294967296",            u"0.000001",
    u"Ein sehr langer Name mit vielen Zeichen über vierzig hinaus",
    u"1e308", u"-1e308", u"1e-320", u"1e-45", u"3.4e38", u"%s%n", u"%d%%%x", u"{0}%1",
};

// The one user whose steps may make the disk refuse writes (the file calls' hook has no
// context of its own).
CZufallsNutzer* g_stoerer = nullptr;
std::thread::id g_programmFaden;

}  // namespace

// Keeps the windows in the order they were first shown, so that the same seed finds them
// in the same order.
class CZufallsNutzer::Fensterbeobachter : public QObject {
  public:
    Fensterbeobachter() { qApp->installEventFilter(this); }
    ~Fensterbeobachter() override { qApp->removeEventFilter(this); }

    std::vector<QWidget*> Sichtbare() {
        std::vector<QWidget*> sichtbar;
        std::erase_if(m_fenster, [](const QPointer<QWidget>& w) { return w.isNull(); });
        for (const auto& w : m_fenster)
            if (w->isVisible()) sichtbar.push_back(w.data());
        return sichtbar;
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) return false;
        if (std::none_of(m_fenster.begin(), m_fenster.end(), [w](const auto& p) { return p == w; }))
            m_fenster.emplace_back(w);
        return false;
    }

  private:
    std::vector<QPointer<QWidget>> m_fenster;
};

CZufallsNutzer::CZufallsNutzer(unsigned samen, fs::path ordner)
    : m_samen(samen), m_zufall(samen), m_ordner(std::move(ordner)) {
    const char* protokoll = std::getenv("VARM_ZUFALL_PROTOKOLL");
    m_protokollAusgeben = protokoll && *protokoll && *protokoll != '0';
    if (const char* bekannt = std::getenv("VARM_ZUFALL_BEKANNT"); bekannt && *bekannt) {
        std::istringstream stuecke(bekannt);
        for (std::string stueck; std::getline(stuecke, stueck, '|');)
            if (!stueck.empty()) m_bekannt.push_back(stueck);
    }
    fs::create_directories(m_ordner);
    LegeFremddateien(m_ordner / "fremd");
    // What an earlier run of this process copied is not this run's.
    QApplication::clipboard()->clear();
}

CZufallsNutzer::~CZufallsNutzer() {
    if (g_stoerer == this) {
        killpoints::RefuseWrites(nullptr);
        g_stoerer = nullptr;
    }
    if (!m_uebernommen) return;
    platform::setMessageBoxPresenter(m_vorherBoxen);
    ui::CommonDialogs::install(m_vorherWahl);
    ui::ModalDriver::install(m_vorherModal);
    SetGridMenuTracker({});
}

void CZufallsNutzer::Uebernimm() {
    m_beobachter = std::make_unique<Fensterbeobachter>();
    m_vorherBoxen = platform::setMessageBoxPresenter(this);
    m_vorherWahl = ui::CommonDialogs::install(this);
    m_vorherModal = ui::ModalDriver::install([this](QDialog& d) { return LaufeModal(d); });
    SetGridMenuTracker([this](QMenu& menu, QPoint) { return WaehleImMenu(menu); });
    m_uebernommen = true;
}

void CZufallsNutzer::StoereSchreibenIn(fs::path ordner) {
    m_programmOrdner = ordner;
    m_stoerOrdner = ordner.string() + "/";
    const char* anteil = std::getenv("VARM_ZUFALL_STOERUNG");
    m_stoerSchritt = anteil && *anteil ? std::strtod(anteil, nullptr) : kStoerSchritt;
    g_stoerer = this;
    g_programmFaden = std::this_thread::get_id();
    killpoints::RefuseWrites(&CZufallsNutzer::VerweigereSchreiben);
}

// A full disk (ENOSPC) or a failing one (EIO), each as often.
int CZufallsNutzer::VerweigereSchreiben(const char* aufruf, const char* pfad) {
    CZufallsNutzer* nutzer = g_stoerer;
    if (!nutzer || nutzer->m_stoerChance <= 0.0 || std::this_thread::get_id() != g_programmFaden) return 0;
    const std::string_view datei(pfad);
    if (datei.substr(0, nutzer->m_stoerOrdner.size()) != nutzer->m_stoerOrdner) return 0;
    std::uniform_real_distribution<double> wurf(0.0, 1.0);
    if (wurf(nutzer->m_stoerZufall) >= nutzer->m_stoerChance) return 0;
    const bool voll = wurf(nutzer->m_stoerZufall) < 0.5;
    nutzer->Notiere(std::string("  the disk refuses ") + aufruf + " of " +
                    std::string(datei.substr(nutzer->m_stoerOrdner.size())) + (voll ? " (full)" : " (I/O error)"));
    return voll ? ENOSPC : EIO;
}

void CZufallsNutzer::BeendeProgramm(const SHauptfenster& haupt) {
    m_stoerChance = 0.0;
    BeginneAktion();
    if (SchliesseAufklappendes() || !haupt.menu) return;
    if (haupt.erneuere) haupt.erneuere();
    QAction* beenden = ui::findAction(haupt.menu, kBeenden);
    if (!beenden || !beenden->isEnabled()) return;
    Notiere("menu File > Exit");
    beenden->trigger();
    uitest::processEvents();
}

void CZufallsNutzer::BeobachteBarriere() {
    m_programmHandler = ui::setWindowErrorHandler([this](std::exception_ptr fehler, ui::Msg message) {
        try {
            std::rethrow_exception(fehler);
        } catch (const platform::UserException&) {
        } catch (const std::exception& e) {
            Melde("exception in window message " + std::to_string(static_cast<unsigned>(message)) +
                  ": " + e.what());
        } catch (...) {
            Melde("unknown exception in window message " + std::to_string(static_cast<unsigned>(message)));
        }
        if (m_programmHandler) m_programmHandler(fehler, message);
    });
}

bool CZufallsNutzer::Wuerfel(double wahrscheinlichkeit) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_zufall) < wahrscheinlichkeit;
}

int CZufallsNutzer::Zahl(int bis) {
    if (bis <= 1) return 0;
    return std::uniform_int_distribution<int>(0, bis - 1)(m_zufall);
}

void CZufallsNutzer::Notiere(std::string zeile) {
    std::string eingerueckt(2 * m_modal.size(), ' ');
    zeile = "#" + std::to_string(m_schritt) + "." + std::to_string(m_zaehler.load()) + " " + eingerueckt + zeile;
    if (m_protokollAusgeben) std::cerr << zeile << std::endl;
    MerkeFuerAbsturz(zeile);
    m_protokoll.push_back(zeile);
    const std::lock_guard<std::mutex> halt(m_sperre);
    m_letzte.push_back(std::move(zeile));
    if (m_letzte.size() > kLetzteZeilen) m_letzte.pop_front();
}

void CZufallsNutzer::Melde(const std::string& was) {
    for (const std::string& stueck : m_bekannt)
        if (was.find(stueck) != std::string::npos) {
            Notiere("known fault, not counted: " + was);
            return;
        }
    if (m_ersterFehlerSchritt < 0) m_ersterFehlerSchritt = m_schritt;
    Notiere("FAULT: " + was);
    m_fehler.push_back(was + "\n" + LetzteZeilen());
    m_arten.push_back(was);
    m_werte.push_back(GemeldeteWerte(was));
    m_projekteVorn.push_back(m_projektVorn ? m_projektVorn() : std::string());
}

std::string CZufallsNutzer::Protokoll() const {
    std::string alles;
    for (const std::string& zeile : m_protokoll) alles += zeile + "\n";
    return alles;
}

std::string CZufallsNutzer::LetzteZeilen() const {
    const std::lock_guard<std::mutex> halt(m_sperre);
    std::string text;
    for (const std::string& zeile : m_letzte) text += zeile + "\n";
    return text;
}

// ---- what waits for the user ---------------------------------------------------------

int CZufallsNutzer::present(const platform::MessageBoxRequest& request) {
    const std::vector<int> knoepfe = platform::buttonsOf(request.style);
    const int antwort = knoepfe.empty() ? platform::id::OK : knoepfe[static_cast<std::size_t>(Zahl(static_cast<int>(knoepfe.size())))];
    Notiere("box \"" + Kurz(utf8(request.text)) + "\" -> " + std::to_string(antwort));
    PruefeBox(request.text, request.caption);
    // Questions are not counted: leaving the program asks once for every unsaved page.
    if (knoepfe.size() <= 1 && ++m_boxenDieserAktion == kBoxenJeAktion + 1)
        Melde("a storm of boxes: more than " + std::to_string(kBoxenJeAktion) + " messages for one action");
    return antwort;
}

// The boxes of the program's insides, in the language shown: the last resort, a place of
// the program, a message number, a language text the table lacks, the bare words of a
// failure without its reason.
void CZufallsNutzer::PruefeBox(const std::u16string& text, const std::u16string& titel) {
    const auto sprachtext = [](unsigned id) { return std::u16string(CResManager::getLangText(static_cast<uint16_t>(id))); };
    const auto enthaelt = [&](unsigned id) {
        const std::u16string t = sprachtext(id);
        return !t.empty() && text.find(t) != std::u16string::npos;
    };
    // A text with its place-holders: its fixed pieces in turn.
    const auto folgt = [&](unsigned id) {
        static const QRegularExpression kPlatzhalter(R"(%[-+ #0-9.]*[a-zA-Z])");
        std::size_t ab = 0;
        bool stuecke = false;
        for (const QString& stueck : QString::fromStdU16String(sprachtext(id)).split(kPlatzhalter)) {
            if (stueck.isEmpty()) continue;
            ab = text.find(stueck.toStdU16String(), ab);
            if (ab == std::u16string::npos) return false;
            ab += static_cast<std::size_t>(stueck.size());
            stuecke = true;
        }
        return stuecke;
    };
    std::u16string meldung = sprachtext(kMeldungNummer);
    meldung = meldung.substr(0, meldung.find(u'%'));
    std::u16string ohneRand = text;
    while (!ohneRand.empty() && (ohneRand.back() == u'\n' || ohneRand.back() == u' ' || ohneRand.back() == u'!'))
        ohneRand.pop_back();
    // A place of the program: "Xyz::Abc", and "Xyz:Abc" as some reports wrote it.
    static const std::regex kOrt(R"([A-Za-z_][A-Za-z0-9_]*::?~?[A-Za-z_])");
    // The stand-in of a language text the table lacks, in the text or the title.
    static const std::regex kFehlenderText(R"(Msg(TextID|CaptionID)?: ?[0-9])");
    const char* was = nullptr;
    if (enthaelt(kUnbehandelterFehler)) was = "the last-resort box";
    else if (std::regex_search(utf8(text), kOrt)) was = "a box that names a place of the program";
    else if (!meldung.empty() && text.find(meldung) != std::u16string::npos) was = "a box with a message number";
    else if (std::regex_search(utf8(text), kFehlenderText) || std::regex_search(utf8(titel), kFehlenderText)) was = "a box with a missing language text";
    else if (enthaelt(kNichtInitialisiert)) was = "a box \"Object not initialized\"";
    else if (enthaelt(kFalscheKonstante)) was = "a box \"Switch constant wrong\"";
    else if (folgt(kProjektAusserhalb) || folgt(kSatzAusserhalb)) was = "a box of stored values outside their fields' rules";
    // After the boxes that gave its reasons, the end of an evaluation may stand alone.
    else if (ohneRand == sprachtext(kAuswertungAbgebrochen) && m_boxenDieserAktion == 0)
        was = "a box \"Evaluation aborted\" without its reason";
    if (was) Melde(std::string(was) + ": \"" + utf8(text) + "\"");
}

void CZufallsNutzer::BeginneAktion() { m_boxenDieserAktion = 0; }

std::optional<ui::ColourRef> CZufallsNutzer::colour(ui::ColourRef) {
    if (Wuerfel(0.3)) {
        Notiere("colour chooser -> cancel");
        return std::nullopt;
    }
    const ui::ColourRef farbe = ui::rgb(static_cast<unsigned char>(Zahl(256)), static_cast<unsigned char>(Zahl(256)),
                                        static_cast<unsigned char>(Zahl(256)));
    Notiere("colour chooser -> " + std::to_string(farbe.value));
    return farbe;
}

QAction* CZufallsNutzer::WaehleImMenu(QMenu& menu) {
    std::vector<QAction*> eintraege;
    for (QAction* a : menu.actions())
        if (!a->isSeparator() && a->isEnabled() && a->isVisible() && !a->menu()) eintraege.push_back(a);
    if (eintraege.empty() || Wuerfel(0.2)) {
        Notiere("menu closed");
        return nullptr;
    }
    QAction* gewaehlt = eintraege[static_cast<std::size_t>(Zahl(static_cast<int>(eintraege.size())))];
    Notiere("menu entry \"" + utf8(gewaehlt->text()) + "\"");
    return gewaehlt;
}

int CZufallsNutzer::LaufeModal(QDialog& dialog) {
    QPointer<QDialog> d(&dialog);
    Notiere("dialog " + FensterName(&dialog) + " opens");
    m_modal.emplace_back(d);
    const int boxenAussen = m_boxenDieserAktion;
    dialog.setResult(0);
    dialog.show();
    uitest::processEvents();
    // Sheets and wizards have pages to go through.
    const bool blaetter = dynamic_cast<ui::PropertySheet*>(&dialog) != nullptr;
    const bool tief = m_modal.size() > kTiefsteModalEbene;
    const QWidget* weiter = ui::child(&dialog, ui::kIdNext);
    if (tief) {
    } else if (m_zuegig && blaetter && weiter && weiter->isVisible()) {
        GeheZuegigDurch(dialog);
    } else if (!blaetter && qobject_cast<QLineEdit*>(ui::child(&dialog, kNamensFeld)) && Wuerfel(kNameGegeben)) {
        GibNamen(dialog);
    } else if (blaetter && weiter && weiter->isVisible() && Wuerfel(kZuegig)) {
        GeheZuegigDurch(dialog);
    }
    const int schritte = tief || (m_zuegig && blaetter) ? 0 : Zahl(blaetter ? 40 : 14);
    for (int i = 0; i < schritte && d && d->isVisible(); ++i) {
        ++m_zaehler;
        SchrittIn(*d, nullptr);
    }
    for (int versuch = 0; versuch < 8 && d && d->isVisible(); ++versuch) Schliesse(*d);
    if (d && d->isVisible()) {
        // A dialog that keeps refusing to close: the user would go on typing until it
        // takes something; this run gives up on it.
        Notiere("dialog closed by force");
        d->done(2);
    }
    m_modal.pop_back();
    m_boxenDieserAktion = boxenAussen;
    const int ergebnis = d ? d->result() : 2;
    Notiere("dialog ends with " + std::to_string(ergebnis));
    return ergebnis;
}

void CZufallsNutzer::Schliesse(QDialog& dialog) {
    ++m_zaehler;
    BeginneAktion();
    if (SchliesseAufklappendes()) return;
    const int art = Zahl(20);
    QWidget* knopf = nullptr;
    if (art < 11) {
        knopf = ui::child(&dialog, 1);  // OK
        if (!knopf || !knopf->isVisible()) knopf = ui::child(&dialog, ui::kIdFinish);
    } else if (art < 16) {
        knopf = ui::child(&dialog, 2);  // Cancel
    }
    if (knopf && knopf->isVisible() && knopf->isEnabled() && knopf->window() == &dialog) {
        Notiere("close: click " + Name(knopf));
        uitest::click(*knopf, knopf->rect().center());
    } else if (art < 18 || knopf) {
        Notiere("close: Escape");
        QWidget* ziel = QApplication::focusWidget();
        if (!ziel || ziel->window() != &dialog) ziel = &dialog;
        uitest::key(*ziel, Qt::Key_Escape);
    } else {
        Notiere("close: window's close button");
        dialog.close();
    }
    uitest::processEvents();
}

// A name no project or record has yet, typed into the prompt, and OK.
void CZufallsNutzer::GibNamen(QDialog& dialog) {
    QWidget* feld = ui::child(&dialog, kNamensFeld);
    QWidget* ok = ui::child(&dialog, ui::kIdOk);
    if (!feld || !ok || !feld->isVisible()) return;
    const QString name = QStringLiteral("Anlage %1-%2").arg(m_schritt).arg(Zahl(1000));
    Notiere("name prompt: type \"" + utf8(name) + "\", then OK");
    QPointer<QDialog> d(&dialog);
    uitest::type(*feld, name);
    if (d && ok->isVisible() && ok->isEnabled()) uitest::click(*ok, ok->rect().center());
    uitest::processEvents();
}

// Through a wizard with Next, now and then an action on its page (a value at a field's
// edge, a choice), to its Finish: a design that the program then judges.
void CZufallsNutzer::GeheZuegigDurch(QDialog& dialog) {
    Notiere("through the wizard with Next");
    QPointer<QDialog> d(&dialog);
    for (int seite = 0; seite < 20 && d && d->isVisible(); ++seite) {
        if (Wuerfel(kZuegigTippen)) {
            ++m_zaehler;
            SchrittIn(*d, nullptr);
            if (!d || !d->isVisible()) return;
        }
        QWidget* weiter = ui::child(d.data(), ui::kIdNext);
        const bool geht = weiter && weiter->isVisible() && weiter->isEnabled();
        if (!geht) WaehleWaermepumpe(*d);
        if (!d || !d->isVisible()) return;
        QWidget* knopf = geht ? weiter : ui::child(d.data(), ui::kIdFinish);
        if (!knopf || !knopf->isVisible() || !knopf->isEnabled()) return;
        ++m_zaehler;
        BeginneAktion();
        Notiere("click " + Name(knopf));
        uitest::click(*knopf, knopf->rect().center());
        uitest::processEvents();
        if (!geht) return;
    }
}

// On the design's last page: the heat pumps that fit searched, and one of them chosen.
void CZufallsNutzer::WaehleWaermepumpe(QDialog& dialog) {
    QPointer<QDialog> d(&dialog);
    QWidget* suchen = ui::child(&dialog, CDimPage::kIdcSuchen);
    if (!suchen || !suchen->isVisible() || !suchen->isEnabled()) return;
    ++m_zaehler;
    BeginneAktion();
    Notiere("click " + Name(suchen));
    uitest::click(*suchen, suchen->rect().center());
    uitest::processEvents();
    if (!d) return;
    auto* liste = qobject_cast<QAbstractItemView*>(ui::child(d.data(), CDimPage::kIdcKandidaten));
    if (!liste || !liste->isVisible() || !liste->model() || liste->model()->rowCount(liste->rootIndex()) == 0) return;
    const QModelIndex eintrag = liste->model()->index(Zahl(liste->model()->rowCount(liste->rootIndex())), 0, liste->rootIndex());
    liste->scrollTo(eintrag);
    ++m_zaehler;
    BeginneAktion();
    Notiere("list entry " + std::to_string(eintrag.row()) + " of " + Name(liste));
    uitest::click(*liste->viewport(), liste->visualRect(eintrag).center());
    uitest::processEvents();
}

// ---- actions ---------------------------------------------------------------------------

bool CZufallsNutzer::SchliesseAufklappendes() {
    QWidget* auf = QApplication::activePopupWidget();
    if (!auf) return false;
    if (auto* menu = qobject_cast<QMenu*>(auf)) {
        QAction* a = WaehleImMenu(*menu);
        menu->close();
        if (a) a->trigger();
    } else {
        Notiere("popup closed");
        auf->close();
    }
    uitest::processEvents();
    return true;
}

QWidget* CZufallsNutzer::FensterVorn(const SHauptfenster& haupt) {
    // A user stays a while in the window he works in: ticks a box on a page, types a
    // value, leaves the field, saves.
    if (m_imFenster && m_imFenster->isVisible() && !qobject_cast<QMenu*>(m_imFenster.data()) && Wuerfel(kBleiben))
        return m_imFenster.data();
    std::vector<QWidget*> andere;
    for (QWidget* w : m_beobachter->Sichtbare())
        if (w != haupt.fenster && !qobject_cast<QMenu*>(w)) andere.push_back(w);
    if (andere.empty() || (haupt.fenster && haupt.fenster->isVisible() && Wuerfel(0.5))) return haupt.fenster;
    return andere[static_cast<std::size_t>(Zahl(static_cast<int>(andere.size())))];
}

std::vector<QWidget*> CZufallsNutzer::SichtbareFenster() const { return m_beobachter->Sichtbare(); }

std::vector<QWidget*> CZufallsNutzer::Bedienbare(QWidget& fenster) const {
    std::vector<QWidget*> bedienbar;
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (w->window() != &fenster || !w->isVisible() || !w->isEnabled()) continue;
        if (qobject_cast<QScrollBar*>(w) || qobject_cast<QMenuBar*>(w)) continue;
        bedienbar.push_back(w);
    }
    return bedienbar;
}

void CZufallsNutzer::Runde(long nummer) {
    // Apart from the steps' seeds, which have two numbers after the seed.
    std::seed_seq saat{m_samen, static_cast<unsigned>(nummer)};
    m_zufall.seed(saat);
    m_stoerChance = 0.0;
}

void CZufallsNutzer::Schritt(const SHauptfenster& haupt, long nummer) {
    m_schritt = nummer;
    std::seed_seq saat{m_samen, static_cast<unsigned>(nummer), static_cast<unsigned>(nummer >> 32)};
    m_zufall.seed(saat);
    m_stoerChance = 0.0;
    if (!m_stoerOrdner.empty() && Wuerfel(m_stoerSchritt)) {
        m_stoerChance = kStoerChance;
        m_stoerZufall.seed(m_zufall());
        Notiere("the disk refuses some writes in this step");
    }
    ++m_zaehler;
    QWidget* fenster = FensterVorn(haupt);
    m_imFenster = fenster;
    if (!fenster) return;
    SchrittIn(*fenster, fenster == haupt.fenster ? &haupt : nullptr);
}

void CZufallsNutzer::SchrittIn(QWidget& fenster, const SHauptfenster* haupt) {
    BeginneAktion();
    if (SchliesseAufklappendes()) return;
    QPointer<QWidget> bleibt(&fenster);
    // The window acted on is the active one, as after the user's click on it: focus moves
    // between its controls as on the desktop (and leaving a field is noticed).
    if (QApplication::activeWindow() != &fenster) {
        Notiere("in " + FensterName(&fenster));
        QApplication::setActiveWindow(&fenster);
        uitest::processEvents();
        if (!bleibt) return;
    }
    const int r = Zahl(100);
    bool getan = false;
    if (!haupt && r < 15) {
        // On through a wizard.
        QWidget* weiter = ui::child(&fenster, ui::kIdNext);
        if (weiter && weiter->isVisible() && weiter->isEnabled() && weiter->window() == &fenster) {
            Notiere("click " + Name(weiter));
            uitest::click(*weiter, weiter->rect().center());
            getan = true;
        }
    }
    // The program's own help window is read by its links, a third of the time.
    if (getan) {
    } else if (!haupt && Wuerfel(kVerweis) && FolgeVerweis(fenster)) getan = true;
    else if (haupt && r < 30) getan = Menubefehl(*haupt);
    else if (r < 48) getan = (Wuerfel(0.2) && Rechne(fenster)) || Klicke(fenster);
    else if (r < 64) getan = Tippe(fenster);
    else if (r < 69) getan = TippeInZelle(fenster, haupt) || Tippe(fenster);
    else if (r < 72) getan = Zwischenablage(fenster);
    else if (r < 75) getan = Kuerzel(fenster);
    else if (r < 76) getan = RufeHilfe(fenster);
    else if (r < 82) getan = Waehle(fenster);
    else if (r < 85) getan = Reiter(fenster);
    else if (r < 89) getan = Liste(fenster);
    else if (r < 95) {
        Taste(fenster);
        getan = true;
    } else if (r < 97) {
        getan = Fensteraktion(fenster, haupt);
    } else {
        const unsigned ms = static_cast<unsigned>(100 + Zahl(3000));
        Notiere("time passes " + std::to_string(ms) + " ms");
        uitest::clock().advance(ms);
        getan = true;
    }
    if (!getan && bleibt) Klicke(*bleibt);
    uitest::processEvents();
}

bool CZufallsNutzer::Menubefehl(const SHauptfenster& haupt) {
    if (!haupt.menu) return false;
    if (haupt.erneuere) haupt.erneuere();
    struct SEintrag {
        QAction* befehl;
        std::string pfad;
    };
    std::vector<SEintrag> befehle;
    const std::function<void(const QList<QAction*>&, const std::string&)> sammle =
        [&](const QList<QAction*>& liste, const std::string& pfad) {
            for (QAction* a : liste) {
                if (a->isSeparator() || !a->isVisible()) continue;
                const std::string name = pfad + utf8(a->text());
                if (a->menu()) {
                    sammle(a->menu()->actions(), name + " > ");
                } else if (a->isEnabled()) {
                    befehle.push_back({a, name});
                }
            }
        };
    sammle(haupt.menu->actions(), "");
    if (befehle.empty()) return false;
    // Most samples are the library's and refuse changes: a user makes projects of his own
    // and designs them more often than he picks any other command.
    std::vector<const SEintrag*> bevorzugt;
    for (const SEintrag& e : befehle) {
        const int id = ui::commandId(e.befehl);
        if (id == kNeuesProjekt || id == kAuslegung) bevorzugt.push_back(&e);
    }
    // On a project of his own a user calculates.
    const bool eigenes = haupt.eigenesProjekt && haupt.eigenesProjekt();
    std::vector<const SEintrag*> rechnen;
    for (const SEintrag& e : befehle)
        if (std::ranges::find(kRechenBefehle, ui::commandId(e.befehl)) != std::end(kRechenBefehle))
            rechnen.push_back(&e);
    if (eigenes && Wuerfel(kVariante)) return Variante(haupt);
    if (eigenes && !rechnen.empty() && Wuerfel(kRechnen)) {
        const SEintrag& e = *rechnen[static_cast<std::size_t>(Zahl(static_cast<int>(rechnen.size())))];
        Notiere("menu " + e.pfad + " (own project)");
        e.befehl->trigger();
        return true;
    }
    if (!bevorzugt.empty() && Wuerfel(0.15)) {
        const SEintrag& e = *bevorzugt[static_cast<std::size_t>(Zahl(static_cast<int>(bevorzugt.size())))];
        Notiere("menu " + e.pfad);
        e.befehl->trigger();
        return true;
    }
    // The windows whose buttons open the file and folder choosers: backup and restore, the
    // user's information with the logo, the options with programs and templates.
    std::vector<const SEintrag*> dateien;
    for (const SEintrag& e : befehle)
        if (std::ranges::find(kDateiBefehle, ui::commandId(e.befehl)) != std::end(kDateiBefehle)) dateien.push_back(&e);
    if (!dateien.empty() && Wuerfel(kDateien)) {
        const SEintrag& e = *dateien[static_cast<std::size_t>(Zahl(static_cast<int>(dateien.size())))];
        Notiere("menu " + e.pfad);
        e.befehl->trigger();
        return true;
    }
    const SEintrag& e = befehle[static_cast<std::size_t>(Zahl(static_cast<int>(befehle.size())))];
    Notiere("menu " + e.pfad + (eigenes ? " (own project)" : ""));
    e.befehl->trigger();
    return true;
}

// The buttons that run a calculation on a page: the solar page's Calculate and Optimise.
bool CZufallsNutzer::Rechne(QWidget& fenster) {
    std::vector<QWidget*> knoepfe;
    for (QWidget* w : Bedienbare(fenster)) {
        const int id = ui::controlId(w);
        if (!qobject_cast<QAbstractButton*>(w) || (id != CSolarPage::kIdBerechnen && id != CSolarPage::kIdOptimieren))
            continue;
        for (QWidget* eltern = w->parentWidget(); eltern; eltern = eltern->parentWidget())
            if (dynamic_cast<CSolarPage*>(eltern)) {
                knoepfe.push_back(w);
                break;
            }
    }
    if (knoepfe.empty()) return false;
    QWidget& knopf = *knoepfe[static_cast<std::size_t>(Zahl(static_cast<int>(knoepfe.size())))];
    Notiere("click " + Name(&knopf));
    uitest::click(knopf, knopf.rect().center());
    return true;
}

bool CZufallsNutzer::Klicke(QWidget& fenster) {
    std::vector<QWidget*> ziele = Bedienbare(fenster);
    // Lists are chosen from (Waehle); buttons are what a user clicks most.
    std::erase_if(ziele, [](QWidget* w) { return qobject_cast<QComboBox*>(w) != nullptr; });
    std::vector<QWidget*> knoepfe;
    for (QWidget* w : ziele)
        if (qobject_cast<QAbstractButton*>(w)) knoepfe.push_back(w);
    if (!knoepfe.empty() && Wuerfel(0.7)) ziele = knoepfe;
    if (ziele.empty()) return false;
    QWidget& w = *ziele[static_cast<std::size_t>(Zahl(static_cast<int>(ziele.size())))];
    const QPoint p(Zahl(std::max(1, w.width())), Zahl(std::max(1, w.height())));
    const bool knopf = qobject_cast<QAbstractButton*>(&w) != nullptr;
    const QPoint mitte = w.rect().center();
    const int art = Zahl(10);
    if (knopf || art < 5) {
        Notiere("click " + Name(&w));
        uitest::click(w, knopf ? mitte : p);
    } else if (art < 7) {
        Notiere("double click " + Name(&w));
        uitest::doubleClick(w, p);
    } else if (art < 8) {
        Notiere("right click " + Name(&w));
        uitest::click(w, p, Qt::RightButton);
    } else if (art < 9) {
        const QPoint q(Zahl(std::max(1, w.width())), Zahl(std::max(1, w.height())));
        Notiere("drag " + Name(&w));
        QPointer<QWidget> bleibt(&w);
        uitest::press(w, p);
        if (bleibt) uitest::move(w, q, Qt::LeftButton);
        if (bleibt) uitest::release(w, q);
    } else {
        Notiere("wheel " + Name(&w));
        uitest::wheel(w, p, Wuerfel(0.5) ? 120 : -120);
    }
    return true;
}

std::u16string CZufallsNutzer::ZufallsText(const QWidget& feld) {
    constexpr int kAnzahl = static_cast<int>(std::size(kTexte));
    // The edges of the field's own rule, so that the values it keeps at its ends reach the
    // file; a field or a grid's cell that does not tell its rule gets those of any rule.
    const auto* zahlFeld = dynamic_cast<const CFloatEdit*>(&feld);
    const SFeldRegel* regel = zahlFeld && zahlFeld->regel() ? &*zahlFeld->regel() : nullptr;
    if (regel ? Wuerfel(0.6) : Wuerfel(0.25)) {
        const auto regeln = FeldRegeln();
        if (!regel && !regeln.empty()) regel = &regeln[static_cast<std::size_t>(Zahl(static_cast<int>(regeln.size())))].regel;
        if (regel) {
            // Half of them the lowest or the highest value it takes: a value the field keeps
            // that a calculation fed by it may not take (a diameter of 0).
            const std::vector<std::u16string> rand = Randtexte(*regel);
            const int wahl = Wuerfel(0.5) ? Zahl(2) : Zahl(static_cast<int>(rand.size()));
            return rand[static_cast<std::size_t>(wahl)];
        }
    }
    if (Wuerfel(0.1)) return QString::number(Zahl(2000) - 200).toStdU16String();
    if (Wuerfel(0.04)) {
        // A long text: something pasted, or a key held down.
        const std::u16string stueck = Wuerfel(0.5) ? std::u16string(kTexte[Zahl(kAnzahl)]) : u"9";
        const std::size_t laenge = static_cast<std::size_t>(150 + Zahl(600));
        std::u16string lang;
        while (!stueck.empty() && lang.size() < laenge) lang += stueck;
        return lang.empty() ? std::u16string(laenge, u'x') : lang;
    }
    return kTexte[Zahl(kAnzahl)];
}

bool CZufallsNutzer::Tippe(QWidget& fenster) {
    std::vector<QWidget*> felder;
    for (QWidget* w : Bedienbare(fenster)) {
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly()) felder.push_back(w);
        if (auto* t = qobject_cast<QPlainTextEdit*>(w); t && !t->isReadOnly()) felder.push_back(w);
        if (auto* t = qobject_cast<QTextEdit*>(w); t && !t->isReadOnly()) felder.push_back(w);
    }
    if (felder.empty()) return false;
    QWidget* feld = felder[static_cast<std::size_t>(Zahl(static_cast<int>(felder.size())))];
    // Text views put their edits in a viewport.
    QWidget* ziel = feld;
    if (auto* t = qobject_cast<QAbstractScrollArea*>(feld)) ziel = t->viewport();
    const std::u16string text = ZufallsText(*feld);
    Notiere("type \"" + Kurz(utf8(text), 60) + "\" (" + std::to_string(text.size()) + " characters) into " + Name(feld));
    QPointer<QWidget> bleibt(ziel);
    uitest::click(*ziel, ziel->rect().center());
    if (!bleibt) return true;
    ziel->setFocus();
    uitest::key(*ziel, Qt::Key_A, Qt::ControlModifier);
    if (!bleibt) return true;
    if (!SendeText([&bleibt] { return bleibt.data(); }, text)) return true;
    VerlasseFeld(*ziel);
    return true;
}

bool CZufallsNutzer::SendeText(const std::function<QWidget*()>& ziel, const std::u16string& text) {
    for (const QChar c : QString::fromStdU16String(text)) {
        // The key of a letter or digit; other characters come with their text alone, as an
        // input method gives them.
        const char16_t u = c.toUpper().unicode();
        const int taste = (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u' ' ? int{u} : int{Qt::Key_unknown};
        for (QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QWidget* w = ziel();
            if (!w) return false;
            QKeyEvent e(art, taste, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &e);
        }
    }
    return ziel() != nullptr;
}

void CZufallsNutzer::VerlasseFeld(QWidget& feld) {
    const int ende = Zahl(10);
    if (ende < 4) {
        Notiere("  then Tab");
        uitest::key(feld, Qt::Key_Tab);
    } else if (ende < 7) {
        Notiere("  then Enter");
        uitest::key(feld, Qt::Key_Return);
    } else if (ende < 8) {
        Notiere("  then Escape");
        uitest::key(feld, Qt::Key_Escape);
    }
}

bool CZufallsNutzer::Waehle(QWidget& fenster) {
    std::vector<QComboBox*> listen;
    for (QWidget* w : Bedienbare(fenster))
        if (auto* box = qobject_cast<QComboBox*>(w); box && box->count() > 0) listen.push_back(box);
    if (listen.empty()) return false;
    QComboBox* box = listen[static_cast<std::size_t>(Zahl(static_cast<int>(listen.size())))];
    const int index = Zahl(box->count());
    Notiere("choose \"" + utf8(box->itemText(index)) + "\" (" + std::to_string(index) + ") in " + Name(box));
    QPointer<QComboBox> bleibt(box);
    if (Wuerfel(0.5)) {
        // The list opened and the entry clicked.
        box->showPopup();
        uitest::processEvents();
        if (!bleibt) return true;
        QAbstractItemView* liste = box->view();
        const QModelIndex eintrag = liste->model()->index(index, 0);
        liste->scrollTo(eintrag);
        uitest::click(*liste->viewport(), liste->visualRect(eintrag).center());
        return true;
    }
    box->setCurrentIndex(index);
    if (bleibt) emit box->activated(index);
    return true;
}

bool CZufallsNutzer::Reiter(QWidget& fenster) {
    std::vector<QTabBar*> leisten;
    for (QWidget* w : Bedienbare(fenster))
        if (auto* t = qobject_cast<QTabBar*>(w); t && t->count() > 1) leisten.push_back(t);
    if (leisten.empty()) return false;
    QTabBar* leiste = leisten[static_cast<std::size_t>(Zahl(static_cast<int>(leisten.size())))];
    const int i = Zahl(leiste->count());
    Notiere("tab \"" + utf8(leiste->tabText(i)) + "\"");
    uitest::click(*leiste, leiste->tabRect(i).center());
    return true;
}

bool CZufallsNutzer::Liste(QWidget& fenster) {
    std::vector<QAbstractItemView*> listen;
    for (QWidget* w : Bedienbare(fenster))
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model() && v->model()->rowCount(v->rootIndex()) > 0)
            listen.push_back(v);
    if (listen.empty()) return false;
    QAbstractItemView* liste = listen[static_cast<std::size_t>(Zahl(static_cast<int>(listen.size())))];
    const QModelIndex index = liste->model()->index(Zahl(liste->model()->rowCount(liste->rootIndex())), 0, liste->rootIndex());
    liste->scrollTo(index);
    const QPoint p = liste->visualRect(index).center();
    Notiere("list entry " + std::to_string(index.row()) + " of " + Name(liste));
    if (Wuerfel(0.3))
        uitest::doubleClick(*liste->viewport(), p);
    else
        uitest::click(*liste->viewport(), p);
    return true;
}

void CZufallsNutzer::Taste(QWidget& fenster) {
    struct STaste {
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        const char* text;
        const char* name;
    };
    static const STaste kTasten[] = {
        {Qt::Key_Tab, {}, "\t", "Tab"},          {Qt::Key_Backtab, Qt::ShiftModifier, "", "Shift+Tab"},
        {Qt::Key_Return, {}, "\r", "Enter"},     {Qt::Key_Escape, {}, "\x1b", "Escape"},
        {Qt::Key_Up, {}, "", "Up"},               {Qt::Key_Down, {}, "", "Down"},
        {Qt::Key_Left, {}, "", "Left"},           {Qt::Key_Right, {}, "", "Right"},
        {Qt::Key_PageUp, {}, "", "PageUp"},       {Qt::Key_PageDown, {}, "", "PageDown"},
        {Qt::Key_Home, {}, "", "Home"},           {Qt::Key_End, {}, "", "End"},
        {Qt::Key_Delete, {}, "\x7f", "Delete"},  {Qt::Key_Backspace, {}, "\b", "Backspace"},
        {Qt::Key_Space, {}, " ", "Space"},        {Qt::Key_F1, {}, "", "F1"},
        {Qt::Key_5, {}, "5", "5"},                {Qt::Key_A, Qt::ControlModifier, "", "Ctrl+A"},
    };
    const STaste& t = kTasten[Zahl(static_cast<int>(std::size(kTasten)))];
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel || ziel->window() != &fenster || !ziel->isVisible()) ziel = &fenster;
    Notiere(std::string("key ") + t.name + " to " + Name(ziel));
    QPointer<QWidget> bleibt(ziel);
    QKeyEvent druck(QEvent::KeyPress, t.taste, t.mit, QString::fromLatin1(t.text));
    QApplication::sendEvent(ziel, &druck);
    if (!bleibt) return;
    QKeyEvent los(QEvent::KeyRelease, t.taste, t.mit, QString::fromLatin1(t.text));
    QApplication::sendEvent(ziel, &los);
}

// The window's buttons of its frame: close, minimise, maximise and back; in the main window
// those of one of its document windows, or of the main window itself.
bool CZufallsNutzer::Fensteraktion(QWidget& fenster, const SHauptfenster* haupt) {
    QWidget* ziel = &fenster;
    if (haupt) {
        std::vector<QMdiSubWindow*> kinder;
        if (auto* flaeche = fenster.findChild<QMdiArea*>()) {
            const QList<QMdiSubWindow*> liste = flaeche->subWindowList(QMdiArea::CreationOrder);
            for (QMdiSubWindow* k : liste)
                if (k->isVisible() || k->isMinimized()) kinder.push_back(k);
        }
        if (!kinder.empty() && !Wuerfel(0.15)) ziel = kinder[static_cast<std::size_t>(Zahl(static_cast<int>(kinder.size())))];
    }
    const bool hauptfenster = haupt && ziel == &fenster;
    QPointer<QWidget> bleibt(ziel);
    const std::string name = FensterName(ziel);
    // The main window's own close is File > Exit, which the menu takes.
    switch (Zahl(hauptfenster ? 3 : 4)) {
        case 0:
            Notiere("minimise " + name);
            ziel->showMinimized();
            break;
        case 1:
            Notiere("maximise " + name);
            ziel->showMaximized();
            break;
        case 2:
            Notiere("restore " + name);
            ziel->showNormal();
            break;
        default:
            Notiere("close " + name);
            ziel->close();
            break;
    }
    uitest::processEvents();
    return true;
}

}  // namespace zufall
