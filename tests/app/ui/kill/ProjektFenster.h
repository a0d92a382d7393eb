#pragma once
// The project window of one document among the main frame's windows, as the user sees it.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>

#include "app/doc/KelvoDoc.h"
#include "app/frame/MainFrame.h"
#include "dialogs/KelvoView1.h"

namespace killtest {

inline CKelvoView1& ProjektfensterVon(CMainFrame& frame, const CKelvoDoc* dokument) {
    for (QMdiSubWindow* w : frame.Arbeitsflaeche()->subWindowList())
        if (auto* view = dynamic_cast<CKelvoView1*>(w->widget()); view && &view->GetDocument() == dokument)
            return *view;
    ADD_FAILURE() << "no project window";
    throw std::runtime_error("no project window");
}

}  // namespace killtest
