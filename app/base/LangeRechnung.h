#pragma once
// Whether the application is busy with a long calculation. A dimensioning or design-point
// search keeps the program's windows alive through its progress window, which pumps the
// messages; the windows it does not disable (the data sheets among them) still take clicks.
// Input pages refuse to open or to be activated meanwhile, so that no page reads or writes
// the records the calculation is working on.
bool LaeuftLangeRechnung();

// Whether another program asked the main window to close. The program is going then, without
// asking anyone: input pages refuse to open or to be activated, as during a long calculation.
// The main window sets it and clears it when it goes, the pages only read it, for they know
// no main window.
bool SchliessenVerlangt();
void SetzeSchliessenVerlangt(bool verlangt);
