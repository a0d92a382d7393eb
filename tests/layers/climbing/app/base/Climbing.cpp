// Fixture of the layer check: the page base sits under the document and everything else of app/.
#include "app/base/KVSDatenSheet.h"
#include "app/doc/KelvoDoc.h"
#include "app/options/OptionsManager.h"
