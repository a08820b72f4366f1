#include "gui/editor/growing_text_ctrl.h"

#include <wx/scrolwin.h>

#include <algorithm>

#ifdef __WXMSW__
#include <windows.h>
#endif

namespace pemiko {

namespace {
constexpr int kPadding = 12;
constexpr int kSmallestHeight = 30;
}  // namespace

GrowingTextCtrl::GrowingTextCtrl(wxWindow* parent, const wxString& value, long extra_style,
                                 std::function<void()> on_height_change)
    : on_height_change_(std::move(on_height_change)) {
    // Created here rather than by the base's constructor, so that MSWGetStyle below is called.
    Create(parent, wxID_ANY, value, wxDefaultPosition, wxDefaultSize,
           wxTE_MULTILINE | wxTE_NO_VSCROLL | wxTE_DONTWRAP | extra_style);
    height_ = wanted_height();
    SetMinSize(wxSize(-1, height_));
    Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        fit_height();
        event.Skip();
    });
    // The box always shows all its lines, so the wheel scrolls the rows around it instead of
    // stopping dead over it.
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) {
        auto* rows = dynamic_cast<wxScrolledWindow*>(GetParent());
        if (!rows || event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() == 0) {
            event.Skip();
            return;
        }
        const int lines = -event.GetWheelRotation() / event.GetWheelDelta() * event.GetLinesPerAction();
        rows->Scroll(-1, std::max(0, rows->GetViewStart().y + lines));
    });
}

int GrowingTextCtrl::wanted_height() const {
    const wxString text = GetValue();
    const int line_count = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return std::max(kSmallestHeight, line_count * GetCharHeight() + kPadding);
}

#ifdef __WXMSW__
WXDWORD GrowingTextCtrl::MSWGetStyle(long style, WXDWORD* extended_style) const {
    return (wxTextCtrl::MSWGetStyle(style, extended_style) & ~WS_HSCROLL) | ES_AUTOHSCROLL;
}
#endif

void GrowingTextCtrl::fit_height() {
    const int wanted = wanted_height();
    if (wanted == height_) return;
    height_ = wanted;
    SetMinSize(wxSize(-1, height_));
    if (on_height_change_) on_height_change_();
}

}  // namespace pemiko
