#pragma once
// What the program wrote in a random run, it opens again: after a new start in the run's
// program folder every project of the user database and every shipped sample is opened
// through File > Open, each page of its data sheet is shown by a click on its tab, and the
// project is closed again. Every box and every dialog other than the project choice on the
// way is a fault (the project was written in a form its reader doubts or refuses, or
// opening it asks for something), and so is any call that writes the user database file on
// the way, also one that leaves its bytes as they were (opening and looking write nothing).
// The disk refuses no write meanwhile: the run's refusals left a project as it was before
// the refused save, which opens as that.
#include <functional>
#include <string>
#include <string_view>

#include "tests/app/ui/zufall/ZufallsNutzer.h"

class CKelvoApp;

namespace zufall {

// `melde` takes each fault, `notiere` each action for the run's log; `auswahl`, when set,
// tells which projects to open (a shrinking's trial opens only those its fault names).
void OeffneAlleProjekte(CKelvoApp& app, const CZufallsNutzer::SHauptfenster& haupt,
                        const std::function<void(const std::string&)>& notiere,
                        const std::function<void(const std::string&)>& melde,
                        const std::function<bool(std::u16string_view)>& auswahl = {});

}  // namespace zufall
