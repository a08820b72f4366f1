#include "gui/window_fit.h"

#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/time.h>
#include <wx/toplevel.h>

#include <algorithm>

#include "core/shown_text.h"
#include "core/window_fit.h"

namespace pemiko {

namespace {

wxRect work_area_of(const wxWindow* window) {
    const int index = wxDisplay::GetFromWindow(window);
    return wxDisplay(index == wxNOT_FOUND ? 0u : unsigned(index)).GetClientArea();
}

ScreenRect screen_rect(const wxRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

}  // namespace

void keep_on_display(wxTopLevelWindow* window) {
    const wxRect area = work_area_of(window);
    const wxRect now = window->GetRect();
    const ScreenRect fitted = fitted_into(screen_rect(now), screen_rect(area));
    const wxRect wanted(fitted.x, fitted.y, fitted.width, fitted.height);
    if (wanted != now) window->SetSize(wanted);
}

void fit_to_content(wxTopLevelWindow* window) {
    window->Layout();
    // Through the sizer: the toolkit then keeps the content's size once the window manager's
    // frame is known, rather than the window's outer size.
    if (wxSizer* sizer = window->GetSizer()) {
        sizer->Fit(window);
    } else {
        window->Fit();
    }
}

void fit_within_display(wxTopLevelWindow* window, wxWindow* scrolled) {
    wxSizer* content = scrolled ? scrolled->GetSizer() : nullptr;
    // A scrolled panel asks for no room of its own: it asks for all it holds, less what the
    // work area has no room for.
    if (content) scrolled->SetMinSize(content->GetMinSize());
    fit_to_content(window);
    if (content) {
        const wxRect area = work_area_of(window);
        const wxSize size = window->GetSize();
        const wxSize excess(std::max(0, size.x - area.width), std::max(0, size.y - area.height));
        if (excess.x > 0 || excess.y > 0) {
            scrolled->SetMinSize(scrolled->GetMinSize() - excess);
            fit_to_content(window);
        }
    }
    keep_on_display(window);
}

void show_centred_on(wxTopLevelWindow* window, const wxRect& over) {
    auto target = [window, over] {
        const wxSize size = window->GetSize();
        return wxPoint(over.x + (over.width - size.x) / 2, over.y + (over.height - size.y) / 2);
    };
    auto centre = [window, target] {
        const wxPoint at = target();
        // Forced: the toolkit takes the position it asked for to be the window's.
        window->SetSize(at.x, at.y, wxDefaultCoord, wxDefaultCoord, wxSIZE_USE_EXISTING | wxSIZE_FORCE);
    };
    centre();
    window->Show();
    // Only what the manager does right after showing is undone, never a later move by the user.
    const wxLongLong until = wxGetLocalTimeMillis() + 1500;
    auto recentre = [window, target, centre, until](wxEvent& event) {
        event.Skip();
        if (wxGetLocalTimeMillis() <= until && window->GetPosition() != target()) window->CallAfter(centre);
    };
    window->Bind(wxEVT_MOVE, recentre);
    window->Bind(wxEVT_SIZE, recentre);
}

void place_beside(wxTopLevelWindow* window, const wxWindow* owner) {
    const wxSize size = window->GetSize();
    const ScreenRect placed =
        placed_beside(screen_rect(owner->GetScreenRect()), size.x, size.y, screen_rect(work_area_of(owner)));
    window->Move(placed.x, placed.y);
}

wxString message_text(const std::string& text) {
    // Well below a message box's wrapping width, so a long path wraps near the box's edge.
    constexpr std::size_t kLongestUnbroken = 20;
    return wxString::FromUTF8(with_long_words_breakable(text, kLongestUnbroken));
}

}  // namespace pemiko
