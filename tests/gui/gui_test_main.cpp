// Starts the toolkit once for the whole GUI test program (GoogleTest supplies main()).

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

namespace {

class ToolkitEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static char name[] = "pemiko_gui_tests";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "Cannot open the display; run under xvfb-run.";
        ASSERT_TRUE(wxTheApp->CallOnInit());
        wxInitAllImageHandlers();
        // Tests yield to the toolkit between steps; that needs an active loop.
        static wxGUIEventLoop loop;
        wxEventLoopBase::SetActive(&loop);
    }
    void TearDown() override {
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

}  // namespace
