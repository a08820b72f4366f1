// A row's combobox opened by a real click (XTest): the list that drops down is measured on the X
// server, as the user sees it.

#include <wx/combobox.h>

#include "control_dialog_fixture.h"
#include "gui_test_support.h"  // before the fixture: its code names ::testing unqualified

// After every header that includes GoogleTest: Xlib defines None.
#include <X11/Xlib.h>

namespace pemiko::testing {
namespace {

// The height of the tallest pop-up window (a list or menu) on the screen; 0 without one. The
// toolkit keeps a few tiny pop-up windows of its own mapped: they are not lists.
int tallest_popup_height() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    int tallest = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.override_redirect &&
                attributes.map_state == IsViewable && attributes.width >= 20)
                tallest = std::max(tallest, attributes.height);
        }
        if (children) XFree(children);
    }
    XCloseDisplay(display);
    return tallest;
}

class RowComboboxPopupTest : public ControlDialogTest {};

TEST_F(RowComboboxPopupTest, TheFirstClickOpensTheWholeList) {
    open({"Wait 1"});
    wxComboBox* box = command_box(0);
    const wxRect frame = editor->GetScreenRect();
    give_keyboard_focus_at(frame.x + frame.width / 2, frame.y + 10);
    wait_until([] { return false; }, 0.3);
    ASSERT_EQ(tallest_popup_height(), 0);

    const wxRect at = box->GetScreenRect();
    synth->click({at.GetRight() - 8, at.y + at.height / 2}, 0, MouseButton::Left, 1);
    int height = 0;
    wait_until([&] { return (height = tallest_popup_height()) > 0; }, 3);
    // The list may still grow or scroll into place.
    wait_until([] { return false; }, 0.5);
    height = tallest_popup_height();
    synth->key_tap("escape");
    wait_until([] { return tallest_popup_height() == 0; }, 3);

    const int entries = static_cast<int>(editor->software_info.commands.size());
    EXPECT_GE(height, entries * box->GetCharHeight()) << "a list of " << entries << " entries";
}

}  // namespace
}  // namespace pemiko::testing
