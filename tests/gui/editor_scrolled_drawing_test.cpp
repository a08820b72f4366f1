// The rows' labels are plain texts drawn into the scrolled panel itself; they must stay on screen
// once the panel was scrolled, whatever else redraws. Checked on the screen's own pixels, since
// the labels' places stay right when they are not drawn.

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "editor_fixture.h"

namespace pemiko::testing {
namespace {

class EditorScrolledDrawing : public EditorTest {
protected:
    // Lets the toolkit paint what is pending, as the main loop would in a few frames.
    void let_it_paint() {
        for (int i = 0; i < 20; ++i) {
            flush_events();
            wxMilliSleep(15);
        }
    }

    // The first row label ("to pt. (") lying wholly inside the visible part of the panel.
    wxStaticText* label_in_view() {
        const wxRect shown(editor->edit->GetScreenPosition(), editor->edit->GetClientSize());
        for (size_t k = 0; k < editor->lines().size(); ++k) {
            for (wxStaticText* text : widgets_of_type<wxStaticText>(k)) {
                if (text->GetLabel().StartsWith("to pt.") && shown.Contains(text->GetScreenRect()))
                    return text;
            }
        }
        return nullptr;
    }

    // The share of `window`'s pixels on screen that are dark, as the letters of a label are: a
    // drawn label has some, a wiped one none, and letters never fill their box.
    static double dark_share_on_screen(wxWindow* window) {
        const wxRect at = window->GetScreenRect();
        wxBitmap copy(at.GetSize());
        {
            wxScreenDC screen;
            wxMemoryDC memory(copy);
            memory.Blit(0, 0, at.width, at.height, &screen, at.x, at.y);
        }
        const wxImage image = copy.ConvertToImage();
        int dark = 0;
        for (int y = 0; y < image.GetHeight(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128) ++dark;
            }
        }
        return static_cast<double>(dark) / (image.GetWidth() * image.GetHeight());
    }
};

TEST_F(EditorScrolledDrawing, LabelsStayDrawnWhenTheStatusTextChangesWhileScrolling) {
    open(std::vector<std::string>(20, "Mouse-move to (640, 360)"));
    editor->Raise();
    let_it_paint();
    // Wheel steps that bring a widget under the pointer, whose help then shows in the status bar.
    for (int step = 1; step <= 5; ++step) {
        editor->edit->Scroll(0, 3 * step);
        editor->SetStatusText(step % 2 ? "   Mouse coordinate in the horizontal, x direction"
                                       : "   Command action");
    }
    let_it_paint();
    wxStaticText* label = label_in_view();
    ASSERT_NE(label, nullptr);
    const double dark = dark_share_on_screen(label);
    EXPECT_GT(dark, 0.0) << "the label was wiped";
    EXPECT_LT(dark, 0.5) << "the screen was not read";
}

}  // namespace
}  // namespace pemiko::testing
