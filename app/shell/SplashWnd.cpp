/*
 * A borderless start-up window that shows one image at the image's own size, centred on the
 * primary screen. The image is a bitmap resource when m_quelle is 0, and otherwise an image file
 * read with the link rule of that file's folder. When m_ziehen is set, the window can be dragged
 * by the left button. A close request is refused until m_darfSchliessen is set.
 */
#include "app/shell/SplashWnd.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <filesystem>

#include "platform/resources/Resources.h"
#include "platform/ui/BildDatei.h"

CSplashWnd::CSplashWnd() {
    // Not kept above other windows: a box that start-up raises must not open beneath it.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // The window is not deleted when it closes, so its owner decides how long it lives.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setCursor(Qt::ArrowCursor);
}

CSplashWnd::~CSplashWnd() = default;

void CSplashWnd::LadeBild() {
    QImage bild;
    // A failed lookup or load leaves the image null, which gives a 0 by 0 window.
    if (m_quelle == 0) {
        if (auto bytes = platform::findResource(platform::currentResourceModule(), u"BITMAP",
                                                m_bildId))
            bild.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                              static_cast<int>(bytes->size()), "BMP");
    } else {
        const std::filesystem::path datei(m_bildDatei.toUtf8());
        bild = ui::BildAusDatei(datei, platform::SLinkRegel::Fuer(datei.parent_path()));
    }
    m_bild = bild;
    m_breite = bild.isNull() ? 0 : bild.width();
    m_hoehe = bild.isNull() ? 0 : bild.height();
}

bool CSplashWnd::Create() {
    LadeBild();
    // LadeBild must run first, because the size comes from the loaded image. For example, a
    // 400×300 image on an available area of (0,0)–(1919,1039) has the centre (959,519) and moves
    // to (759,369).
    setFixedSize(m_breite, m_hoehe);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect flaeche = screen->availableGeometry();
        move(flaeche.center() - QPoint(m_breite / 2, m_hoehe / 2));
    }
    show();
    return true;
}

void CSplashWnd::onPaint(ui::DrawContext& dc) {
    if (!m_bild.isNull()) dc.painter().drawImage(QPoint(0, 0), m_bild);
}

bool CSplashWnd::onMouse(ui::MouseKind kind, ui::Point p, ui::KeyMods, int) {
    // Returning false leaves the event to the default handling.
    if (!m_ziehen) return false;
    switch (kind) {
        case ui::MouseKind::LeftDown:
            // The window manager moves it where it can; elsewhere it follows the pointer.
            if (windowHandle() && windowHandle()->startSystemMove()) return true;
            // The press point in window coordinates. Later moves place the window at the cursor
            // minus this offset, so the grabbed point stays under the pointer.
            m_zugStart = std::make_unique<QPoint>(p.x, p.y);
            return true;
        case ui::MouseKind::Move:
            if (m_zugStart) move(QCursor::pos() - *m_zugStart);
            // This reports whether the move was handled, which it is only while a drag started
            // here is under way.
            return m_zugStart != nullptr;
        case ui::MouseKind::LeftUp:
            // A drag through the window manager never set the start point, so this reset is
            // harmless then.
            m_zugStart.reset();
            return true;
        default:
            return false;
    }
}

void CSplashWnd::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps the window open against a close request.
    if (m_darfSchliessen)
        e->accept();
    else
        e->ignore();
}
