// Windows draws a horizontal scroll bar into an unwrapped multi-line box unless told not to.
#include <windows.h>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "gui/editor/growing_text_ctrl.h"

namespace pemiko {
namespace {

TEST(GrowingTextBoxWindows, OneLineWithoutAScrollBarThatStillDoesNotWrap) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "box host");
    auto* box = new GrowingTextCtrl(frame, "x", 0, {});
    frame->Show();
    const auto style = GetWindowLongPtrW(static_cast<HWND>(box->GetHWND()), GWL_STYLE);
    EXPECT_EQ(style & WS_HSCROLL, 0) << "a scroll bar covers the line";
    EXPECT_NE(style & ES_AUTOHSCROLL, 0) << "long lines would wrap";
    box->SetSize(100, 30);
    box->ChangeValue(wxString('w', 200));
    EXPECT_EQ(box->GetNumberOfLines(), 1);
    frame->Destroy();
}

}  // namespace
}  // namespace pemiko
