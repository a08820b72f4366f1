#pragma once
// A status bar whose new text is painted with the next redraw instead of at once.

#include <wx/statusbr.h>

namespace pemiko {

// The stock status bar paints a new text immediately, forcing every pending redraw of its window
// out of turn. On GTK 3 such an out-of-turn redraw of a scrolled panel leaves out the children
// without a window of their own (static texts and lines), so after the editor's rows were scrolled,
// hovering a widget (which shows its help here) wiped the rows' labels and separators.
class DeferredStatusBar : public wxStatusBar {
public:
    explicit DeferredStatusBar(wxWindow* parent) : wxStatusBar(parent, wxID_ANY) {}

protected:
    void DoUpdateStatusText(int number) override;
};

}  // namespace pemiko
