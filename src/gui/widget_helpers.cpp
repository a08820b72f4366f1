/*
 * Helpers that each act on one widget the caller gives. change_font also sets a static text's
 * minimum size from its lines. The status helper binds enter and leave handlers that write to the
 * parent frame's status bar. The row lookup scans one sizer's direct children by name, and the Tab
 * handler moves the focus. They keep no state beyond the handlers they bind.
 */
#include "gui/widget_helpers.h"

#include <wx/arrstr.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <stdexcept>

namespace pemiko {

void change_font(wxWindow* widget, int size, wxFontFamily family, wxFontStyle style, wxFontWeight weight,
                 std::optional<wxColour> color) {
    widget->SetFont(wxFont(wxFontInfo(size).Family(family).Style(style).Weight(weight)));
    if (color) widget->SetForegroundColour(*color);
    // The toolkit goes on measuring a text in its old font until the window is on screen, but
    // windows are sized to their content before that: the text asks for its new font's room.
    if (auto* text = dynamic_cast<wxStaticText*>(widget)) {
        wxSize needed;
        // With no escape character there is one entry per line: the width is the widest line and
        // the height is the sum of the line heights.
        wxArrayString lines = wxSplit(text->GetLabel(), '\n', '\0');
        if (lines.empty()) lines.Add(wxEmptyString);  // an empty text still takes a line's height
        for (const wxString& line : lines) {
            // An empty line is measured as "Ag" so it gets a full line height, but it adds no
            // width; "ab\n\ncd" is therefore as tall as three lines.
            const wxSize extent = text->GetTextExtent(line.empty() ? wxString("Ag") : line);
            needed.x = std::max(needed.x, line.empty() ? 0 : extent.x);
            needed.y += extent.y;
        }
        text->SetMinSize(needed);
    }
}

wxStaticText* non_flickering_static_text(wxWindow* parent, const wxString& label) {
    auto* text = new wxStaticText(parent, wxID_ANY, label);
    // Swallowing the erase event without Skip stops the background from being cleared before each
    // repaint.
    text->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    return text;
}

void config_status_and_tooltip(wxWindow* parent, wxWindow* widget, const wxString& status,
                               const wxString& tooltip) {
    if (!tooltip.empty()) widget->SetToolTip(tooltip);
    if (status.empty()) return;
    // The parent is checked on each call, so a parent that is not a frame, or a frame without a
    // status bar, makes the status text do nothing.
    auto set_status = [parent](const wxString& text) {
        auto* frame = dynamic_cast<wxFrame*>(parent);
        if (frame && frame->GetStatusBar()) frame->SetStatusText(text);
    };
    widget->Bind(wxEVT_ENTER_WINDOW, [set_status, status](wxMouseEvent& event) {
        set_status("   " + status);
        // Skip lets other enter and leave handlers of the widget still run.
        event.Skip();
    });
    widget->Bind(wxEVT_LEAVE_WINDOW, [set_status](wxMouseEvent& event) {
        set_status(wxEmptyString);
        event.Skip();
    });
}

MatchingWidget matching_widget_in_edit_row(wxSizer* sizer, const std::string& name) {
    MatchingWidget found;
    // Only direct children that are windows are searched; sizers nested in the row are not
    // entered.
    for (wxSizerItem* item : sizer->GetChildren()) {
        wxWindow* window = item->GetWindow();
        if (!window || window->GetName() != wxString::FromUTF8(name)) continue;
        if (found.widget) throw std::logic_error("Multiple matching widgets with name '" + name + "'");
        found.widget = window;
    }
    if (!found.widget) found.error = "No matching widgets with name '" + name + "'";
    return found;
}

void textctrl_tab_trigger_nav(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_TAB) {
        // Navigate with its default flags moves forward, even when Shift is held.
        if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject())) window->Navigate();
    }
    event.Skip();
}

}  // namespace pemiko
