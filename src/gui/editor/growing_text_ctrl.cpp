#include "gui/editor/growing_text_ctrl.h"

#include <wx/scrolwin.h>

#include <algorithm>

#include "gui/native_look.h"

#ifdef __WXMSW__
#include <windows.h>
#endif

namespace pemiko {

namespace {
constexpr int kPadding = 12;
constexpr int kSmallestHeight = 30;
// Room right of the text, so that the last letter of right-aligned (and italic) text shows whole.
constexpr int kRightPadding = 4;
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
        centre_text();
        event.Skip();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
#ifdef __WXMSW__
        // Windows resets the text's rectangle to the whole box after this event: pad it again then.
        CallAfter([this] {
            top_padding_ = -1;
            centre_text();
        });
#else
        centre_text();
#endif
        event.Skip();
    });
    centre_text();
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

void GrowingTextCtrl::show_text(const wxString& text) {
    if (GetValue() == text) return;
    ChangeValue(text);
    fit_height();
    centre_text();
}

int GrowingTextCtrl::line_count() const {
    const wxString text = GetValue();
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

int GrowingTextCtrl::wanted_height() const {
    return std::max(kSmallestHeight, line_count() * GetCharHeight() + kPadding);
}

// The lines stand in the middle of the box's height, which the row may make larger than wanted.
void GrowingTextCtrl::centre_text() {
    const int top = std::max(0, (GetClientSize().y - line_count() * GetCharHeight()) / 2);
    if (top == top_padding_) return;
    top_padding_ = top;
    pad_text(this, top, kRightPadding);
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
