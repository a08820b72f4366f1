#pragma once
// Menu shortcuts pressed in boxes that refuse the key as a character.

class wxKeyEvent;
class wxWindow;

namespace pemiko {

// Runs the enabled menu command of `window`'s frame whose shortcut is the key of `event` (a
// character event with Ctrl held). GTK offers a key to the menu bar only when the focused box
// leaves it unhandled, so a box that drops the character must run the shortcut itself.
// Returns whether a command ran.
bool run_menu_shortcut(wxWindow* window, const wxKeyEvent& event);

}  // namespace pemiko
