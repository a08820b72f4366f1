// A row's combobox clicked with the real pointer (XTest): what it shows is measured on the X server,
// as the user sees it.

#include <wx/combobox.h>
#include <wx/image.h>

#include <cstdlib>
#include <filesystem>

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

// The dark pixels (text, caret) of the screen area `area`, as the X server shows it.
int dark_pixels(const wxRect& area) {
    const std::string file = (std::filesystem::temp_directory_path() / "pemiko-dark-pixels.png").string();
    const std::string command = "import -window root -crop " + std::to_string(area.width) + "x" +
                                std::to_string(area.height) + "+" + std::to_string(area.x) + "+" +
                                std::to_string(area.y) + " '" + file + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const wxImage image(wxString::FromUTF8(file), wxBITMAP_TYPE_PNG);
    std::filesystem::remove(file);
    int dark = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 100) ++dark;
    return dark;
}

class RowComboboxPointerTest : public ControlDialogTest {};

TEST_F(RowComboboxPointerTest, TheFirstClickOpensTheWholeList) {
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

// A click into a read-only box's text gives it the keyboard, but no caret appears there.
TEST_F(RowComboboxPointerTest, AClickedReadOnlyBoxShowsNoCaret) {
    open({"Wait 1"});
    wxComboBox* box = command_box(0);
    editor->Raise();
    wait_until([] { return false; }, 0.2);
    const wxRect frame = editor->GetScreenRect();
    give_keyboard_focus_at(frame.x + frame.width / 2, frame.y + frame.height / 2);
    ASSERT_TRUE(wait_until([this] { return editor->IsActive(); }, 3));
    const wxRect at = box->GetScreenRect();
    // The text part without its border, and without the arrow at the right.
    const wxRect text(at.x + 5, at.y + 5, at.width / 2, at.height - 10);
    const int before = dark_pixels(text);

    synth->click({at.x + at.width / 2 - 10, at.y + at.height / 2}, 0, MouseButton::Left, 1);
    ASSERT_TRUE(wait_until([box] { return wxWindow::FindFocus() == box; }, 3));
    wait_until([] { return false; }, 0.3);
    EXPECT_EQ(dark_pixels(text), before);
}

}  // namespace
}  // namespace pemiko::testing
