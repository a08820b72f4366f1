#pragma once
// Windows that fit their content and the screen.

#include <wx/string.h>

#include <string>

class wxRect;
class wxTopLevelWindow;
class wxWindow;

namespace pemiko {

// Sizes the window to its content.
void fit_to_content(wxTopLevelWindow* window);

// Sizes the window to its content, then keeps all of it on the work area of its display (the
// screen less panels). `scrolled`, a scrolled panel of the window, shows all it holds where the
// area has room and scrolls the rest.
void fit_within_display(wxTopLevelWindow* window, wxWindow* scrolled = nullptr);

// Keeps the window's size and moves and, if need be, shrinks it onto its display's work area.
void keep_on_display(wxTopLevelWindow* window);

// Shows the window centred on `over`, and centres it again once the window manager has placed
// it: a window that shows again is put back where it first was, and gets its frame only then.
void show_centred_on(wxTopLevelWindow* window, const wxRect& over);

// Moves the window beside `owner` so it covers none of it, where the display has room.
void place_beside(wxTopLevelWindow* window, const wxWindow* owner);

// A message box text (UTF-8) in which a long word, such as a long name or path, can wrap: the
// box stays on the screen.
wxString message_text(const std::string& text);

}  // namespace pemiko
