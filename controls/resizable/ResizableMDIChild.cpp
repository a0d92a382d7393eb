/*
 * Keeps an MDI child's size limits in step with its own track sizes and with what its view asks
 * for, plus the child's own decoration. They are re-applied whenever it is resized, whenever a
 * track size is set and whenever its window state changes. A change to its maximised or active
 * state also makes the frame holding its MDI area recompute its limits. The connection to the
 * state signal is kept so the destructor can cut it before the placement is saved.
 */
#include "controls/resizable/ResizableMDIChild.h"

#include <QMdiArea>

#include "controls/resizable/ResizableMDIFrame.h"
#include "controls/resizable/WidgetLimits.h"

CResizableMDIChild::CResizableMDIChild(QWidget* parent) : ui::WindowOf<QMdiSubWindow>(parent) {
    zustand_ = connect(this, &QMdiSubWindow::windowStateChanged, this,
                       [this](Qt::WindowStates before, Qt::WindowStates now) { stateChanged(before, now); });
}

CResizableMDIChild::~CResizableMDIChild() {
    // An active child that goes stops being active in the base's destructor and says so;
    // this part is gone by then and must not hear it.
    disconnect(zustand_);
    // Writes nothing unless EnableSaveRestore ran and no save has happened yet, and no exception
    // leaves it.
    saveRestore_.saveIfEnabled(*this);
}

void CResizableMDIChild::SetMinTrackSize(resizable::Extent size) {
    limits_.SetMinTrackSize(size);
    RecalcLimits();
}

void CResizableMDIChild::SetMaxTrackSize(resizable::Extent size) {
    limits_.SetMaxTrackSize(size);
    RecalcLimits();
}

void CResizableMDIChild::SetMaximizedRect(resizable::Extent position, resizable::Extent size) {
    // Only stored: no recalculation follows, so it takes effect at the next resize or state
    // change.
    limits_.SetMaximizedRect(position, size);
}

bool CResizableMDIChild::EnableSaveRestore(const std::u16string& section, bool rectOnly) {
    return saveRestore_.enable(*this, section, rectOnly);
}

CResizableMDIFrame* CResizableMDIChild::GetMDIFrame() const {
    const QMdiArea* client = mdiArea();
    // Null when the child is in no MDI area, or when the area's top-level window is not a
    // CResizableMDIFrame.
    return client ? dynamic_cast<CResizableMDIFrame*>(client->window()) : nullptr;
}

void CResizableMDIChild::GetMinMaxInfo(resizable::MinMaxInfo& info) const {
    // The child's own limits are applied first; without a view they are the whole answer.
    limits_.ApplyMinMaxInfo(info);
    const QWidget* view = GetActiveView();
    if (!view) return;
    const resizable::MinMaxInfo answer = resizable::viewAnswer(*view, info);
    resizable::combineWithView(info, answer, resizable::decorationOf(*this, *view));
}

void CResizableMDIChild::RecalcLimits() {
    resizable::MinMaxInfo info;
    GetMinMaxInfo(info);
    resizable::applyTrackSizes(*this, info);
}

void CResizableMDIChild::onSize(ui::Size) { RecalcLimits(); }

void CResizableMDIChild::stateChanged(Qt::WindowStates before, Qt::WindowStates now) {
    RecalcLimits();
    // A child maximised, restored or activated changes what the frame must leave room for.
    constexpr Qt::WindowStates kFrameRelevant = Qt::WindowMaximized | Qt::WindowActive;
    // Only the maximised and active bits matter: going from Active to Active|Maximized makes the
    // frame recompute, while a change in the minimised bit alone returns here.
    if ((before & kFrameRelevant) == (now & kFrameRelevant)) return;
    if (CResizableMDIFrame* frame = GetMDIFrame()) frame->RecalcLimits();
}
