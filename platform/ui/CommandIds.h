#pragma once
// Command ids every window shares, without Qt so that the windows' logic objects can name
// them too. None is a text id.
namespace ui {

// The standard buttons of a message box or dialog.
inline constexpr int kIdOk = 1, kIdCancel = 2, kIdHelp = 9;
// The Help command: the menu item and the Help button of the dialog and page templates.
inline constexpr int kIdHilfeBefehl = 57670;

}  // namespace ui
