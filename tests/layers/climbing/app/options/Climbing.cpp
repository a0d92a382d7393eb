// Fixture of the layer check: the options sit beside the application, not under it.
#include "app/base/VRMDlg.h"
#include "app/doc/Hinweise.h"
#include "app/shell/KelvoApp.h"
#include "../shell/SprachTabelle.h"
