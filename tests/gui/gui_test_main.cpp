// The GUI tests run inside a real wx application (under Xvfb) without entering its main loop;
// wx assertion failures, including unmet or unexpected modal dialogs, and the toolkit's critical
// warnings become test failures.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>

#include "gui/pemiko_app.h"
#include "toolkit_warnings.h"

namespace {

void fail_test_on_assert(const wxString& file, int line, const wxString& func, const wxString& cond,
                         const wxString& msg) {
    ADD_FAILURE_AT(file.ToStdString().c_str(), line)
        << "wx assertion in " << func.ToStdString() << ": " << cond.ToStdString() << " " << msg.ToStdString();
}

// A message box that no wxTEST_DIALOG expects fails the test instead of waiting for a click that
// never comes (expectations are asked first: hooks registered later are called first).
class UnexpectedMessageBoxes : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override {
        auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
        if (!box) return wxID_NONE;
        ADD_FAILURE() << "unexpected message box \"" << box->GetCaption().utf8_string() << "\": "
                      << box->GetMessage().utf8_string();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// Until the window manager has told the toolkit how thick its frames are, every window is sized
// from a guess and shrunk once the answer comes, which on a busy machine lands inside some test
// and squeezes its window below the room its widgets ask for. The program meets this once, with
// its first window; the tests meet it once here (two seconds at most without a window manager).
void learn_window_decorations() {
    auto* probe = new wxFrame(nullptr, wxID_ANY, "probe");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->SetMinSize(200, 100);
    probe->SetSizerAndFit(sizer);
    probe->Show();
    const wxStopWatch waited;
    while (probe->GetSize() == probe->GetClientSize() && waited.Time() < 2000) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    probe->Destroy();
    wxTheApp->Yield(true);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest does it to discover them) needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (auto check = pemiko::testing::toolkit_warning_check())
        testing::UnitTest::GetInstance()->listeners().Append(check.release());
    wxApp::SetInstance(new pemiko::PemikoApp());
    if (!wxEntryStart(argc, argv)) return 1;
    wxInitAllImageHandlers();
    wxSetAssertHandler(fail_test_on_assert);
    UnexpectedMessageBoxes unexpected_message_boxes;
    unexpected_message_boxes.Register();
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    learn_window_decorations();
    const int status = RUN_ALL_TESTS();
    wxEntryCleanup();
    return status;
}
