#pragma once
// A crash ends the process before the run can report, so a campaign's log of a crashed seed
// would name no step. While a run goes, the last actions are kept in a buffer of fixed size
// that a handler of the crash signals writes to stderr with the seed; then the crash goes
// on as it would have (to the sanitizers' handler or the default), so that a sanitizer
// report or a core follows as before.
#include <string_view>

namespace zufall {

class CAbsturzNotiz {
  public:
    explicit CAbsturzNotiz(unsigned samen);
    ~CAbsturzNotiz();
    CAbsturzNotiz(const CAbsturzNotiz&) = delete;
    CAbsturzNotiz& operator=(const CAbsturzNotiz&) = delete;
};

// A line of the run's log, kept for a crash while a CAbsturzNotiz lives.
void MerkeFuerAbsturz(std::string_view zeile);

}  // namespace zufall
