#pragma once
// A multi-line text box whose height follows its content; the editor lays its rows out again when
// the height changes.

#include <wx/textctrl.h>

#include <functional>

namespace pemiko {

class GrowingTextCtrl : public wxTextCtrl {
public:
    GrowingTextCtrl(wxWindow* parent, const wxString& value, long extra_style,
                    std::function<void()> on_height_change);

    // Shows `text` without reporting a change, at the height it wants.
    void show_text(const wxString& text);
    // The height the box wants for its present text.
    int wanted_height() const;

#ifdef __WXMSW__
    // Windows gives an unwrapped box a horizontal scroll bar that covers its one line; the box
    // scrolls along with the caret without it.
    WXDWORD MSWGetStyle(long style, WXDWORD* extended_style) const override;
#endif

private:
    int line_count() const;
    void fit_height();
    void centre_text();

    std::function<void()> on_height_change_;
    int height_ = 0;
    int top_padding_ = -1;
};

}  // namespace pemiko
