#include "gui/exception_handler.h"

#include <wx/button.h>
#include <wx/frame.h>

#include "gui_test_support.h"

namespace pemiko::test {
namespace {

TEST(ExceptionHandler, ReturnKeepsTheProgramGoingWithItsNextEvent) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "failing");
    auto* button = new wxButton(frame, wxID_ANY, "fail");
    int clicks = 0;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        if (++clicks == 1) throw std::runtime_error("the disk went away");
    });
    auto click = [button] {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        // Events from the main loop are dispatched this way; a handler's failure goes to the app.
        button->GetEventHandler()->SafelyProcessEvent(event);
    };
    std::string shown;
    wxTEST_DIALOG(click(), ExpectMessage("An Error Occurred", wxID_CANCEL, "the disk went away", &shown));
    EXPECT_THAT(shown, testing::HasSubstr("std::runtime_error"));
    EXPECT_THAT(shown, testing::HasSubstr("Trace:"));
    click();  // the program goes on: the next event is handled normally
    EXPECT_EQ(clicks, 2);
    frame->Destroy();
    settle();
}

}  // namespace
}  // namespace pemiko::test
