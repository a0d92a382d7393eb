#pragma once
// The climate location a house computes with. A stored name that names no location the
// databases hold (empty, blank, missing, the "without location" marker of either language, a
// location deleted or mistyped) would stop every calculation that reads the climate: the
// house takes the program options' default location instead, and an opening tells it. The
// house keeps its own design temperature: the location stands in, the house stays as stored.
#include "core/value/VRMString.h"

namespace klimaort {

// Whether `name` names a climate location one of the databases holds.
bool IstBekannt(const CVRMString& name);

// `gespeichert` where it names a known location, else the options' default location.
CVRMString Benutzt(const CVRMString& gespeichert);

// The text id of the opening's line for a stored name that is replaced (0: none is): one
// that holds no value, one that holds the marker of no location, one that names nothing.
unsigned ErsatzZeile(const CVRMString& gespeichert);

}  // namespace klimaort
