// Fixture of the layer check: the frames know the documents they show, not the application
// or the options.
#include "app/base/KVSDatenSheet.h"
#include "app/doc/KelvoDoc.h"
#include "app/options/OptsPage.h"
#include "app/shell/KelvoApp.h"
