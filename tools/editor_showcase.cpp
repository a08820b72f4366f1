// Opens the editor on a workflow with one row of each kind, in a scratch data folder, for a few
// seconds: scripts/editor-screenshot photographs it.

#include <wx/app.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdlib>

#include "gui/editor/edit_frame.h"
#include "scratch_editor.h"

namespace {

using namespace pemiko;

// The body rows that OnInit repeats to form the workflow; scratch::workflow_file adds the header
// line in front, so these hold no header.
const std::vector<std::string> kOneOfEach = {"Left-mouse click at (284, 531)",
                                             "Type:This report is initiated by Tomas Brel.",
                                             "Wait 90",
                                             "Key Enter Tap",
                                             "Key F5 Tap",
                                             "Key VolumeUp Tap",
                                             "Hotkey Ctrl + S",
                                             "Mouse-move to (640, 360)",
                                             "Double-click at (284, 531)",
                                             "Triple-click at (300, 400)",
                                             "#Fill in the report header",
                                             "",
                                             "Key Foo Tap"};

class ShowcaseApp : public wxApp {
public:
    bool OnInit() override {
        wxInitAllImageHandlers();
        // The scratch folder's name carries the process ID, so two showcases running at once get
        // separate data and workflow folders.
        auto* selection = scratch::selection_window("pemiko_showcase", "Weekly report");
        // "editor_showcase 40" shows the sample 40 times over: a long workflow.
        const long copies = argc > 1 ? std::max(1L, std::atol(wxString(argv[1]).c_str())) : 1;
        // copies is at least 1: a non-numeric argument makes atol return 0 and a negative one is
        // raised by max, so "0" still gives one sample; with "40" the 13 rows become 520.
        std::vector<std::string> lines;
        for (long copy = 0; copy < copies; ++copy) lines.insert(lines.end(), kOneOfEach.begin(), kOneOfEach.end());
        // Only the editor should be on screen; the selection window is hidden, not destroyed,
        // because EditFrame is given it by reference.
        selection->Hide();
        auto* editor = new EditFrame(*selection, scratch::workflow_file(*selection, lines));
        // A fixed size at the screen's corner gives every photograph the same frame.
        editor->SetSize(1100, 720);
        editor->Move(0, 0);
        // After 20 seconds the timer ends the process straight from its callback, without going
        // back through wxWidgets' shutdown.
        timer_.Bind(wxEVT_TIMER, [](wxTimerEvent&) { std::exit(0); });
        timer_.StartOnce(20000);
        return true;
    }

private:
    wxTimer timer_;
};

}  // namespace

// NO_MAIN leaves the entry point to the main below, which hands control to wxEntry.
wxIMPLEMENT_APP_NO_MAIN(ShowcaseApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }
