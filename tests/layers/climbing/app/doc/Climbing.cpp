// Fixture of the layer check: the document opens no dialog or page by name, and knows
// neither the frames nor the application.
#include <QWidget>
#include "app/base/KVSDatenPage.h"
#include "app/frame/KelvoDocTemplate.h"
#include "app/shell/FensterFabrik.h"
#include "dialogs/AuswertDlg.h"
#include "pages/DimPage.h"
