#pragma once
// How fast the brine may flow in the tubes of a probe or collector, judged by its Reynolds
// number: below 1000 it is too slow for a turbulent flow, which the year's brine
// temperatures assume, above 3500 it is rather fast; 1000 to 3500 inclusive is right. Every
// judge of a plant asks this one verdict.

enum class TStroemung { zuLangsam, gut, schnell };

inline TStroemung BeurteileReynolds(float re) {
    if (re < 1000.0f) return TStroemung::zuLangsam;
    if (re > 3500.0f) return TStroemung::schnell;
    return TStroemung::gut;
}
