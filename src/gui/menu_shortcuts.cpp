/*
 * Finds the enabled menu item whose accelerator matches a Ctrl key event and runs it through the
 * frame. Top-level menus are searched in bar order, and submenus depth-first within each menu.
 */
#include "gui/menu_shortcuts.h"

#include <wx/accel.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <memory>

namespace pemiko {

namespace {

wxMenuItem* item_with_shortcut(wxMenu* menu, int flags, int key) {
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (wxMenu* sub = item->GetSubMenu()) {
            if (wxMenuItem* found = item_with_shortcut(sub, flags, key)) return found;
            continue;
        }
        // GetAccel returns a new entry that the caller must delete; the unique_ptr frees it on
        // every path.
        const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        if (accel && accel->GetFlags() == flags && accel->GetKeyCode() == key) return item;
    }
    return nullptr;
}

}  // namespace

bool run_menu_shortcut(wxWindow* window, const wxKeyEvent& event) {
    auto* frame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(window));
    if (!frame || !frame->GetMenuBar() || !event.ControlDown()) return false;
    int key = event.GetKeyCode();
    // For example, Ctrl+S can arrive as code 19, which becomes 19 + 64 = 83, that is 'S'.
    if (key >= 1 && key <= 26) key += 'A' - 1;  // Ctrl+letter arrives as the letter's control code
    if (key >= 'a' && key <= 'z') key += 'A' - 'a';
    // Shift and Alt must match exactly, so Ctrl+Shift+S does not run an item whose shortcut is
    // Ctrl+S.
    const int flags =
        wxACCEL_CTRL | (event.ShiftDown() ? wxACCEL_SHIFT : 0) | (event.AltDown() ? wxACCEL_ALT : 0);
    wxMenuBar* bar = frame->GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        wxMenuItem* item = item_with_shortcut(bar->GetMenu(i), flags, key);
        // When the first match in a menu is disabled, the search goes on to the next top-level
        // menu.
        if (item && item->IsEnabled()) return frame->ProcessCommand(item->GetId());
    }
    return false;
}

}  // namespace pemiko
