#pragma once
// What a user sees of a window: whether it lies on the screen and whether a widget shows whole.

#include <wx/app.h>
#include <wx/display.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <ostream>

namespace pemiko::test {

// Under a window manager a window shows once the manager has framed it: waits for that (and
// for the size and place the window takes then), at most two seconds.
inline void wait_until_framed(const wxWindow* window) {
    for (int i = 0; i < 100; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        const wxWindowList& children = window->GetChildren();
        if (window->IsShownOnScreen() && !children.empty() && children.front()->GetSize().x > 0 && i >= 10)
            return;
        wxMilliSleep(20);
    }
}

// The display's work area (the screen less panels), where every window must lie whole.
inline wxRect work_area() { return wxDisplay(0u).GetClientArea(); }

inline bool on_screen(const wxWindow* window) { return work_area().Contains(window->GetScreenRect()); }

// Whether `widget` shows whole inside the client area of its top-level window.
inline bool shows_whole(const wxWindow* widget) {
    const wxWindow* top = wxGetTopLevelParent(const_cast<wxWindow*>(widget));
    const wxRect client(top->ClientToScreen(wxPoint(0, 0)), top->GetClientSize());
    return client.Contains(widget->GetScreenRect());
}

// Whether a text's widget is as large as its text in the widget's font: no letter is cut off.
inline bool text_shows_whole(const wxWindow* text) {
    const wxSize needed = text->GetTextExtent(text->GetLabel());
    return text->GetSize().x >= needed.x && text->GetSize().y >= needed.y && shows_whole(text);
}

}  // namespace pemiko::test

inline std::ostream& operator<<(std::ostream& out, const wxRect& rect) {
    return out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}
