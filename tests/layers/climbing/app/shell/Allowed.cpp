// Fixture of the layer check: the application on top knows every floor of app/.
#include "app/base/KVSDatenSheet.h"
#include "app/doc/KelvoDoc.h"
#include "app/frame/MainFrame.h"
#include "app/options/OptionenSheet.h"
