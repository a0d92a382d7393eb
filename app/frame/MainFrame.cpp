/*
 * Builds and runs the main window. LoadFrame puts together the background, status bar, left button
 * bar and menus in that order. Every command from menus, buttons and F1 goes through m_router,
 * whose chain asks the frame's Befehle first, then the active child frame's commands, then the
 * application's. Activating another project window rebuilds the menu when the with/without-project
 * state changes, renews the title and background, and asks for an idle pass that refreshes the
 * buttons. Closing goes through CMainFrameLogik first, then through every project window.
 */
#include "app/frame/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "app/base/LangeRechnung.h"
#include "app/frame/ChildFrame.h"
#include "app/frame/FensterListe.h"
#include "app/frame/LeftBarBkgnd.h"
#include "app/frame/MainFrameBkgnd.h"
#include "controls/buttons/ShadeButtonST.h"
#include "core/db/Global.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "model/app/KelvoAppServices.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/resources/Resources.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/CommandsRunning.h"
#include "platform/ui/Menu.h"
#include "resources/ResourceIds.h"

namespace {

constexpr unsigned kWirklichBeenden = 3253;  // "Really exit Varmion© ?"

// Commands of the frame itself.
constexpr int kBeenden = 57665, kStatusleiste = 59393, kHilfe = ui::kIdHilfeBefehl,
              kHilfeSuchen = 32841, kHilfeFinder = 57667, kKontextHilfe = 57669,
              kStandardHilfe = 57671, kAnordnen = 57649, kUeberlappend = 57650,
              kNebeneinander = 57651;
// The status bar carries the same id as the command that shows and hides it.
constexpr int kStatusleistenId = 59393;

QString Text(unsigned id) {
    // Resource texts are looked up by a 16-bit id, so the id is narrowed to that width.
    return QString::fromStdU16String(CResManager::getLangText(static_cast<uint16_t>(id)));
}

}  // namespace

// The commands the main window answers itself; everything else belongs to the
// application and the documents.
class CMainFrame::Befehle : public ui::CommandTarget {
  public:
    explicit Befehle(CMainFrame& frame) : m_frame(frame) {}

    // Returning true means the command was handled; false lets the router ask the next target of
    // the chain.
    bool onCommand(int id) override {
        switch (id) {
            case kBeenden:
                m_frame.close();
                return true;
            case kStatusleiste:
                m_frame.statusBar()->setVisible(!m_frame.statusBar()->isVisible());
                return true;
            case kHilfe:
            case kHilfeSuchen:
            case kHilfeFinder:
            case kKontextHilfe:
            case kStandardHilfe:
                // All five help commands open the same topic.
                GetKelvoApp().ShowHilfeThema(CVRMString(u"index"));
                return true;
            // kAnordnen and kUeberlappend both cascade.
            case kAnordnen:
            case kUeberlappend:
                m_frame.Ueberlappend();
                return true;
            case kNebeneinander:
                m_frame.Nebeneinander();
                return true;
            default:
                return false;
        }
    }

    // Returning true claims the command's state for this target; the three arrangement commands
    // are enabled only while at least one project window is open.
    bool onUpdateCommand(int id, ui::CommandState& state) override {
        switch (id) {
            case kBeenden:
            case kHilfe:
            case kHilfeSuchen:
            case kHilfeFinder:
            case kKontextHilfe:
            case kStandardHilfe:
                return true;
            case kStatusleiste:
                state.checked = m_frame.statusBar()->isVisible();
                return true;
            case kAnordnen:
            case kUeberlappend:
            case kNebeneinander:
                state.enabled = !m_frame.mdiArea()->subWindowList().isEmpty();
                return true;
            default:
                return false;
        }
    }

  private:
    CMainFrame& m_frame;
};

// Closing as the rest of the program sees it.
class CMainFrame::Schliessen : public CHauptfensterSchliessen {
  public:
    explicit Schliessen(CMainFrame& frame) : CHauptfensterSchliessen(frame.m_stammdaten), m_frame(frame) {}
    // Hands the answer of the Yes/No question back to CMainFrameLogik.
    int FrageBeenden() override {
        return KVSMessageBoxID(kWirklichBeenden, textid::kProduktCaption,
                               platform::mb::YESNO | platform::mb::ICONQUESTION, &m_frame);
    }
    void VerbindungBeenden() override { IGlobal::ShutDownConnection(); }

  private:
    CMainFrame& m_frame;
};

CMainFrame::CMainFrame(resizable::Profile* profil) : m_befehle(std::make_unique<Befehle>(*this)) {
    SetProfile(profil);
    // The chain is rebuilt each time the router asks, so it follows the window that is active at
    // that moment; the frame's own commands come first and win over a document's or the
    // application's with the same id.
    m_router.setChain([this] {
        std::vector<ui::CommandTarget*> kette{m_befehle.get()};
        if (auto* kind = dynamic_cast<CChildFrame*>(MDIGetActive()); kind && kind->GetBefehle())
            kette.push_back(kind->GetBefehle());
        if (m_appBefehle) kette.push_back(m_appBefehle);
        return kette;
    });
    // Each idle pass sets the enabled state of the left buttons.
    m_router.idle().add(this, [this] { AktualisiereKnoepfe(); });
}

CMainFrame::~CMainFrame() {
    // The background watches the client's viewport: it goes first, taking its filter
    // with it, so no event of the client's own destruction reaches it; nor does the
    // client's activation signal reach this half-destroyed frame.
    if (mdiArea()) mdiArea()->disconnect(this);
    delete m_hintergrund;
    m_hintergrund = nullptr;
    // The request was this window's; a later main window starts without it.
    if (m_logik.SchliessFlag()) SetzeSchliessenVerlangt(false);
}

bool CMainFrame::LoadFrame() {
    setWindowTitle(Text(textid::kProduktCaption));
    // An icon that is missing or cannot be read is skipped, and the build goes on.
    if (auto bytes = platform::findResource(platform::currentResourceModule(), u"ICON", IDI_PROGRAMM)) {
        QPixmap symbol;
        if (symbol.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                static_cast<uint>(bytes->size()))) {
            // Every window of the program carries it, the project windows and dialogs too.
            QApplication::setWindowIcon(QIcon(symbol));
            setWindowIcon(QIcon(symbol));
        }
    }
    if (!mdiArea()) return false;
    // The project windows inside do not set the main window's minimum: a project window
    // that is not maximized would otherwise widen the main window beyond the screen.
    mdiArea()->setMinimumSize(1, 1);
    // The background is made before the bar and before LayoutErklaerungen, which needs both.
    m_hintergrund = new CMainFrameBkgnd(*mdiArea());
    if (!ErzeugeStatusleiste() || !ErzeugeLeftBar()) return false;
    BaueMenu();
    // This runs after BaueMenu because Masse counts the menu bar's height into the minimum size.
    SetMinTrackSize({BerechneFensterBreite(0, 1), BerechneFensterHoehe(0)});
    LayoutErklaerungen();
    connect(mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) {
        // The new bar replaces the old one, whose menu may still be handling the key or
        // click of the command that opened or closed the window.
        ui::whenCommandsDone([frame = QPointer<CMainFrame>(this)] {
            if (frame) frame->BaueMenu();
        });
        AktualisiereTitel();
        m_hintergrund->Aktualisiere();
        // The idle request makes the buttons follow the new document's command states.
        m_router.idle().request();
    });
    AktualisiereKnoepfe();
    return true;
}

bool CMainFrame::ErzeugeStatusleiste() {
    QStatusBar* leiste = statusBar();
    ui::setControlId(leiste, kStatusleistenId);
    m_status = new QLabel(Text(CMainFrameLogik::kLeerlaufText), leiste);
    leiste->addWidget(m_status, 1);
    return true;
}

bool CMainFrame::ErzeugeLeftBar() {
    // The bar stands left of the client, inside the central area, so that the client keeps
    // its place as the frame's central widget.
    m_leftBar = new CLeftBarBkgnd(this);
    // If the buttons cannot be made, LoadFrame stops with false.
    if (!m_leftBar->ErzeugeKnoepfe()) return false;
    auto* dock = new QDockWidget(this);
    dock->setObjectName(QStringLiteral("LeftBar"));
    // No features and an empty title bar widget: the bar cannot be moved, floated or closed, and
    // it shows no title.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setWidget(m_leftBar);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    for (std::size_t i = 0; i < CLeftBarBkgnd::kAnzahl; ++i) {
        CShadeButtonST* knopf = m_leftBar->Knopf(i);
        const int id = CLeftBarBkgnd::kKnoepfe[i].commandId;
        connect(knopf, &QPushButton::clicked, this, [this, id] {
            m_router.execute(id);
            // The click may change what is enabled, so the button states are renewed on the next
            // idle pass.
            m_router.idle().request();
        });
        // Through this filter, eventFilter shows the button's prompt while the pointer is over it.
        knopf->installEventFilter(this);
    }
    return true;
}

void CMainFrame::BaueMenu() {
    const bool ohneDokument = MDIGetActive() == nullptr;
    // m_menuOhneDokument starts at -1, so the first call always builds; later calls rebuild only
    // when the frame goes from no active project to one, or back.
    if (menuBar() && m_menuOhneDokument == static_cast<int>(ohneDokument)) return;
    m_menuOhneDokument = ohneDokument;
    const int menuId = ohneDokument ? CMainFrameLogik::kMenuOhneDokument : CMainFrameLogik::kMenuMitDokument;
    int landCode = 0;
    try {
        // A land code that cannot be read falls back to 0, as in UebersetzeMenu.
        landCode = GetKelvoApp().GetLandCode();
    } catch (...) {
        landCode = 0;
    }
    ui::MenuSpec spec{menuId, {}};
    for (const SMenuSpalte& spalte : CMainFrameLogik::MenuAufbau(ohneDokument, landCode)) {
        ui::MenuItem popup{0, spalte.textId};
        for (const SMenuPunkt& p : spalte.punkte) popup.popup.push_back({p.commandId, p.textId});
        spec.items.push_back(std::move(popup));
    }
    ui::registerMenu(std::move(spec));
    QMenuBar* bar = ui::buildMenuBar(menuId, m_router, this);
    if (!bar) return;
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        for (QAction* a : menu->actions())
            connect(a, &QAction::hovered, this, [this, a] { ZeigePrompt(ui::commandId(a)); });
        connect(menu, &QMenu::aboutToHide, this, [this] { ZeigePrompt(0); });
    }
    setMenuBar(bar);  // the old bar goes with it
    // The texts are set again from the language resources: by position for the top menus and by
    // command id for their entries.
    UebersetzeMenu(bar, ohneDokument);
    // The Window menu (the one that cascades) ends with the list of the project windows.
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        const QList<QAction*> punkte = menu->actions();
        if (std::any_of(punkte.begin(), punkte.end(), [](QAction* a) { return ui::commandId(a) == kUeberlappend; }))
            new CFensterListe(*mdiArea(), *menu);
    }
}

void CMainFrame::AktualisiereTitel() {
    // As a frame with the document title: the product, and the active project in brackets.
    const QString produkt = Text(textid::kProduktCaption);
    QMdiSubWindow* aktiv = MDIGetActive();
    const QString projekt = aktiv ? aktiv->windowTitle() : QString();
    // With project "Haus" active, the title reads "<product> - [Haus]"; with no active window, or
    // one with an empty title, it shows only the product.
    setWindowTitle(projekt.isEmpty() ? produkt : QStringLiteral("%1 - [%2]").arg(produkt, projekt));
}

void CMainFrame::SetMenuText(QMenuBar* menu, int command, unsigned textId, int position) {
    if (!menu) return;
    // Command 0 addresses a top menu by its position, and an out-of-range position changes
    // nothing; any other command is found by id anywhere in the bar, and position is ignored.
    if (command == 0) {
        const QList<QAction*> eintraege = menu->actions();
        if (position >= 0 && position < eintraege.size()) eintraege[position]->setText(Text(textId));
        return;
    }
    if (QAction* a = ui::findAction(menu, command)) a->setText(Text(textId));
}

void CMainFrame::UebersetzeMenu(QMenuBar* menu, int ohneDokument) {
    int landCode = 0;
    try {
        landCode = GetKelvoApp().GetLandCode();
    } catch (...) {
        landCode = 0;
    }
    int position = 0;
    // position counts the top menus in the order MenuAufbau lists them, which is the order
    // BaueMenu built them in.
    for (const SMenuSpalte& spalte : CMainFrameLogik::MenuAufbau(ohneDokument != 0, landCode)) {
        SetMenuText(menu, 0, spalte.textId, position++);
        for (const SMenuPunkt& p : spalte.punkte) SetMenuText(menu, p.commandId, p.textId, 0);
    }
}

std::u16string CMainFrame::GetMessageString(int commandId) const {
    // StatusText maps the command id to the id of its prompt text.
    return CResManager::getLangText(static_cast<uint16_t>(CMainFrameLogik::StatusText(commandId)));
}

void CMainFrame::ZeigePrompt(int commandId) {
    if (m_status) m_status->setText(QString::fromStdU16String(GetMessageString(commandId)));
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        // Only the left bar's buttons count here: entering one shows the prompt of its control id,
        // and leaving shows the prompt for 0. The event still goes on to the base filter.
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->parentWidget() == m_leftBar)
            ZeigePrompt(event->type() == QEvent::Enter ? ui::controlId(w) : 0);
    }
    return CResizableMDIFrame::eventFilter(watched, event);
}

void CMainFrame::AktualisiereKnoepfe() {
    if (!m_leftBar) return;
    for (std::size_t i = 0; i < CLeftBarBkgnd::kAnzahl; ++i)
        m_leftBar->Knopf(i)->setEnabled(m_router.state(CLeftBarBkgnd::kKnoepfe[i].commandId).enabled);
}

void CMainFrame::LayoutErklaerungen() {
    if (!m_leftBar || !m_hintergrund) return;
    QWidget* flaeche = mdiArea()->viewport();
    // The texts start 18 pixels in from the client's left and are three bar widths wide, but at
    // least 300: a bar 80 wide gives 300, and one 120 wide gives 360.
    const int links = 18;
    const int breite = std::max(3 * m_leftBar->width(), 300);
    for (std::size_t i = 0; i < CLeftBarBkgnd::kAnzahl; ++i) {
        CShadeButtonST* knopf = m_leftBar->Knopf(i);
        // Each text lies level with its button: it takes the button's top, mapped through global
        // coordinates into the viewport, and the button's height.
        const int oben = flaeche->mapFromGlobal(knopf->mapToGlobal(QPoint(0, 0))).y();
        m_hintergrund->SetTextRect(CLeftBarBkgnd::kKnoepfe[i].erklaerungId,
                                   QRect(links, oben, breite, knopf->height()));
    }
    m_hintergrund->Aktualisiere();
}

bool CMainFrame::onKeyDown(ui::Key key, ui::KeyMods mods) {
    // F1 that no window inside handled is the help command.
    if (key != ui::Key::F1) return CResizableMDIFrame::onKeyDown(key, mods);
    // Routed like any command; Befehle, first in the chain, opens the help index.
    m_router.execute(kHilfe);
    return true;
}

void CMainFrame::onSize(ui::Size size) {
    CResizableMDIFrame::onSize(size);
    // The buttons move with the window, and the texts beside them must follow.
    LayoutErklaerungen();
}

std::optional<SFensterMasse> CMainFrame::Masse() const {
    // Qt measures a window without the decorations of the window manager, so frame,
    // border and caption add nothing; the menu bar does.
    SFensterMasse m;
    m.dpiX = logicalDpiX();
    m.dpiY = logicalDpiY();
    m.menuHoehe = menuBar() ? menuBar()->sizeHint().height() : 0;
    return m;
}

int CMainFrame::BerechneFensterBreite(int nurInhalt, int breit) const {
    return CMainFrameLogik::BerechneFensterBreite(Masse(), nurInhalt, breit);
}

int CMainFrame::BerechneFensterHoehe(int nurInhalt) const {
    return CMainFrameLogik::BerechneFensterHoehe(Masse(), nurInhalt);
}

void CMainFrame::Zentriere() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect flaeche = screen->availableGeometry();
    // Four fifths of the screen's free area, never below the minimum size: a free area of
    // 1920×1040 gives 1536×832, whose centre is then put on the area's centre.
    const QSize groesse(std::max(flaeche.width() * 4 / 5, minimumWidth()),
                        std::max(flaeche.height() * 4 / 5, minimumHeight()));
    resize(groesse);
    move(flaeche.center() - QPoint(groesse.width() / 2, groesse.height() / 2));
}

void CMainFrame::ActivateFrame() {
    if (!m_aktiviert) {
        m_aktiviert = true;
        // Only on the first call.
        EnableSaveRestore(u"KelvoMainFrame", true);
    }
    show();
    raise();
    activateWindow();
    // Deferred to the event loop, so the buttons' positions are measured after the window is
    // shown.
    QTimer::singleShot(0, this, [this] { LayoutErklaerungen(); });
}

IKelvoDocServices* CMainFrame::GetAktivesDokument() {
    QMdiSubWindow* aktiv = MDIGetActive();
    // No active window, or a frame without a document, gives a user exception; an active window
    // that is not a CChildFrame goes to ThrowFehler.
    if (!aktiv) throw platform::UserException();
    auto* kind = dynamic_cast<CChildFrame*>(aktiv);
    if (!kind) ThrowFehler(0, nullptr);
    if (!kind->GetDokument()) throw platform::UserException();
    return kind->GetDokument();
}

void CMainFrame::OptionGeaendert(int code) {
    if (code != kOptionGeaendertNeuZeichnen) return;
    LayoutErklaerungen();
    m_leftBar->update();
    repaint();
}

void CMainFrame::ClientNachricht(std::string_view zeile) {
    // The logic reads the line. A report message hands its two values to the callback set by
    // SetReportAntwort, and a close message sets the close request before closing; the destructor
    // clears that request again.
    const CMainFrameLogik::SNachricht n = m_logik.Nachricht(zeile);
    if (n.report && m_reportAntwort) m_reportAntwort(n.wParam, n.lParam);
    if (!n.schliessen) return;
    SetzeSchliessenVerlangt(true);
    close();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The adapter lives only for this call and gives CMainFrameLogik the question and the
    // connection shutdown of this frame.
    Schliessen umgebung(*this);
    if (!m_logik.OnClose(umgebung)) {
        event->ignore();
        return;
    }
    // Each project window asks its document before it goes.
    mdiArea()->closeAllSubWindows();
    // Each project window may refuse to close; any window still open keeps the main window open
    // too.
    if (!mdiArea()->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool CMainFrame::setItemText(unsigned itemId, std::u16string_view text) {
    return ui::setChildText(this, static_cast<int>(itemId), text);
}
