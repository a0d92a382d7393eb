// Fixture of the layer check: a control draws with Qt and the platform, and takes the
// core's strings, but knows nothing of the system it shows.
#include <QWidget>
#include "platform/ui/DrawContext.h"
#include "core/value/VRMString.h"
#include "model/errors/Fehler.h"
#include "app/base/KVSDatenPage.h"
