#pragma once
// The collector dialog shows and sends the yields of a collector whose name cuts them by a
// factor as the plant uses them (stored yield × factor). Written back as sent, every save
// would cut the stored yields again. A record as sent is turned back into the stored scale:
// a yield that still equals its stored one × factor keeps its stored text exactly, a typed
// one is divided by the factor.
#include "core/value/VRMString.h"

namespace ertragssatz {

// `satz` ("key#y1#...#y12#") as record n of the collector `name` is to be written.
CVRMString AlsGespeichert(const CVRMString& name, unsigned short n, const CVRMString& satz, float faktor);

}  // namespace ertragssatz
