// Opens the editor on a workflow with one row of each kind, in a scratch data folder, for a few
// seconds: scripts/editor-screenshot photographs it.

#include <unistd.h>
#include <wx/app.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/settings.h"
#include "core/workflow_file.h"
#include "gui/editor/edit_frame.h"
#include "gui/selection_frame.h"

namespace {

namespace fs = std::filesystem;
using namespace pemiko;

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
        register_edit_frame();
        const fs::path root = fs::temp_directory_path() / ("pemiko_showcase_" + std::to_string(getpid()));
        fs::create_directories(root / "data");
        fs::create_directories(root / "workflows");
        for (const auto& entry : fs::directory_iterator(PEMIKO_SOURCE_DATA_DIR))
            fs::copy_file(entry.path(), root / "data" / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        Settings settings = factory_settings();
        settings.set(setting_keys::kWorkflowFolder, (root / "workflows").string());
        std::ofstream(root / "data" / "settings.json") << settings_file_text(settings);
        ShellServices services;
        services.data_directory = (root / "data").string() + "/";
        auto* selection = new SelectionFrame(services);
        selection->workflow_name = "Weekly report";
        selection->workflow_path_name = (root / "workflows" / "Weekly report.txt").string();
        std::vector<std::string> lines{std::string(kHeaderPrefix) +
                                       std::to_string(editor_system_parameters()().configuration_id)};
        // "editor_showcase 40" shows the sample 40 times over: a long workflow.
        const long copies = argc > 1 ? std::max(1L, std::atol(wxString(argv[1]).c_str())) : 1;
        for (long copy = 0; copy < copies; ++copy) lines.insert(lines.end(), kOneOfEach.begin(), kOneOfEach.end());
        selection->Hide();
        auto* editor = new EditFrame(*selection, lines);
        editor->SetSize(1100, 720);
        editor->Move(0, 0);
        timer_.Bind(wxEVT_TIMER, [](wxTimerEvent&) { std::exit(0); });
        timer_.StartOnce(20000);
        return true;
    }

private:
    wxTimer timer_;
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(ShowcaseApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }
