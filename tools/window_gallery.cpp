// Shows every window and dialog of the program in its main states, one after the other, and
// photographs each (the active window with its frame) into the folder given as argument:
// scripts/screenshots runs it under Xvfb and a window manager.

#include <unistd.h>
#include <wx/app.h>
#include <wx/collpane.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "gui/about_dialog.h"
#include "gui/editor/editor_installation.h"
#include "gui/editor/add_loop_commands_dialog.h"
#include "gui/editor/advanced_edit.h"
#include "gui/editor/advanced_edit_guide.h"
#include "gui/editor/delete_commands_dialog.h"
#include "gui/editor/edit_frame.h"
#include "gui/editor/loop_list_grid.h"
#include "gui/editor/loop_table_grid.h"
#include "gui/editor/control/execute_ctrl_counter_dialog.h"
#include "gui/mouse_monitor_frame.h"
#include "gui/editor/control/record_ctrl_counter_dialog.h"
#include "gui/save_changes_dialog.h"
#include "gui/settings_dialog.h"
#include "gui/window_fit.h"
#include "scratch_editor.h"

namespace {

using namespace pemiko;
namespace fs = std::filesystem;

// Body rows of the workflow the editor scenes open: a click, typing, a wait, a loop of 3 around
// one key row, and a hotkey; workflow_file puts the header in front.
const std::vector<std::string> kWorkflow = {"Left-mouse click at (284, 531)",
                                            "Type:This report is initiated by Tomas Brel.",
                                            "Wait 0.5",
                                            "Loop multiple times 3 {",
                                            "Key Enter Tap",
                                            "}",
                                            "Hotkey Ctrl + S"};

// A name as long as a user may type, without a space to wrap at: message boxes must still fit
// the screen.
const std::string kLongName =
    "Quarterly_report_for_the_northern_region_with_every_branch_office_listed_and_"
    "the_totals_of_each_month_checked_twice_before_it_is_sent";

// Opens a collapsible pane as a click on its header does.
void expand(wxCollapsiblePane* pane) {
    // Expand alone changes the pane without sending its changed event; the event built here, with
    // collapsed set to false, is processed at once so any handler bound to it runs.
    pane->Expand();
    wxCollapsiblePaneEvent event(pane, pane->GetId(), false);
    pane->GetEventHandler()->ProcessEvent(event);
}

// Shows a modeless window and returns the same pointer with its own type, so a scene can still
// reach the dialog's members before returning it.
template <typename Dialog>
Dialog* shown(Dialog* dialog) {
    dialog->Show();
    return dialog;
}

// One photograph: name is the file name without ".png", and show runs when run_next reaches the
// scene.
struct Scene {
    std::string name;
    // Shows the scene and returns its window; a modal scene returns once its dialog was closed,
    // with nothing.
    std::function<wxWindow*()> show;
};

class GalleryApp : public wxApp {
public:
    bool OnInit() override {
        // Returning false from OnInit ends the program before any window is made.
        if (argc < 2) {
            std::cerr << "usage: window_gallery FOLDER\n";
            return false;
        }
        folder_ = fs::absolute(wxString(argv[1]).utf8_string());
        fs::create_directories(folder_);
        wxInitAllImageHandlers();

        selection_ = scratch::selection_window("pemiko_gallery", "Weekly report");
        const fs::path workflows = fs::path(selection_->workflow_path_name).parent_path();
        // "Weekly report.txt" is the same file as the selection window's workflow_path_name, so
        // the current workflow is one of the three recent ones; each file holds one Wait row.
        for (const char* name : {"Weekly report", "Invoices", "Timesheet"}) {
            std::ofstream(workflows / (std::string(name) + ".txt")) << "Wait 1\r\n";
            selection_->recent_workflows.push_back((workflows / (std::string(name) + ".txt")).string());
        }
        selection_->update_recent_workflows();
        fit_within_display(selection_);
        selection_->Centre();

        // The first scene starts through CallAfter, once the event loop runs, not inside OnInit.
        scenes_ = make_scenes();
        capture_timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { capture_and_close(); });
        CallAfter([this] { run_next(); });
        return true;
    }

private:
    // Scenes run in this order; the first that calls editor() creates the editor and hides the
    // selection window for the rest of the run.
    std::vector<Scene> make_scenes() {
        return {
            {"selection-window", [this] { return show_selection(); }},
            {"about-dialog",
             [this] {
                 return shown(new AboutDialog(selection_, "About Pemiko", selection_->software_info));
             }},
            {"eula-dialog", [this] { return shown(new EULADialog(selection_, selection_->software_info)); }},
            {"settings", [this] { return shown(new SettingsDialog(selection_)); }},
            {"settings-open",
             [this] {
                 auto* dialog = shown(new SettingsDialog(selection_));
                 for (wxCollapsiblePane* pane :
                      {dialog->editor_pane, dialog->record_pane, dialog->execute_pane})
                     expand(pane);
                 return dialog;
             }},
            {"confirm-long-name",
             [] {
                 // A modal box: ShowModal blocks until capture_and_close sends Escape, then the
                 // scene returns nothing.
                 wxMessageDialog(
                     nullptr,
                     message_text("Please confirm that \"" + kLongName + "\" is your desired workflow."),
                     "Pemiko Workflow Confirmation", wxYES_NO | wxICON_INFORMATION)
                     .ShowModal();
                 return nullptr;
             }},
            {"mouse_monitor", [this] { return shown(new MouseMonitorFrame(selection_)); }},
            {"advanced_edit", [this] { return shown(new AdvancedEdit(editor())); }},
            {"edit_guide",
             [this] {
                 // The guide is opened from an AdvancedEdit window; guide_owner_ keeps that owner
                 // so capture_and_close destroys it too, after the guide.
                 auto* owner = shown(new AdvancedEdit(editor()));
                 guide_owner_ = owner;
                 return launch_edit_guide(owner);
             }},
            {"delete_dialog", [this] { return shown(new DeleteCommandsDialog(editor())); }},
            {"save_question",
             [this] {
                 // Modal as well: it returns once Escape has closed the question.
                 ask_save_changes(&editor(), editor().workflow_name());
                 return nullptr;
             }},
            {"execute_dialog",
             [this] {
                 return shown(new ExecuteCtrlCounterDialog(editor(), "Execute - " + editor().workflow_name()));
             }},
            {"execute_dialog-options",
             [this] {
                 auto* dialog =
                     shown(new ExecuteCtrlCounterDialog(editor(), "Execute - " + editor().workflow_name()));
                 expand(dialog->execute_collpane);
                 return dialog;
             }},
            {"record_dialog",
             [this] {
                 return shown(new RecordCtrlCounterDialog(editor(), "Record - " + editor().workflow_name()));
             }},
            {"record_dialog-options",
             [this] {
                 auto* dialog =
                     shown(new RecordCtrlCounterDialog(editor(), "Record - " + editor().workflow_name()));
                 expand(dialog->record_collpane);
                 return dialog;
             }},
            {"loop_list",
             [this] {
                 return shown(new LoopListGrid(&editor(), editor().workflow_name(), icon(),
                                               {"Oslo", "Lima", "Kyoto", "Nairobi"}));
             }},
            {"loop_table",
             [this] {
                 return shown(new LoopTableGrid(&editor(), editor().workflow_name(), icon(),
                                                {{"City", "Country"}, {"Oslo", "Norway"}, {"Lima", "Peru"}}));
             }},
            {"loop_table-imported",
             [this] {
                 auto* grid = shown(new LoopTableGrid(&editor(), editor().workflow_name(), icon(), {{"Name"}}));
                 // The sheet is deleted right after import_file, so the import has to read it in
                 // that call.
                 const std::string sheet = wide_sheet();
                 grid->import_file(sheet);
                 fs::remove(sheet);
                 return grid;
             }},
            {"add_loop_commands",
             [this] {
                 return shown(new AddLoopCommandsDialog(&editor(), editor().workflow_name(), icon(),
                                                        {"Key Enter Tap", "Hotkey Ctrl + S", "Wait 0.5"}));
             }},
        };
    }

    // The selection window serves as parent for later dialogs and as the editor's selection, so it
    // is only hidden afterwards.
    wxWindow* show_selection() {
        selection_->Show();
        selection_->Raise();
        return not_owned(selection_);
    }

    // A window the scene shows but does not own: hidden, not destroyed, afterwards.
    wxWindow* not_owned(wxWindow* window) {
        not_owned_ = window;
        return window;
    }

    // Creates the editor on first use, with the kWorkflow rows; later scenes reuse the same frame.
    EditFrame& editor() {
        if (!editor_) {
            selection_->Hide();
            editor_ = new EditFrame(*selection_, scratch::workflow_file(*selection_, kWorkflow));
            editor_->SetSize(1100, 720);
            editor_->Centre();
        }
        return *editor_;
    }

    std::string icon() const { return selection_->software_info.icon; }

    // Writes a 12-column CSV with a header and 6 rows to the temporary folder, the process ID in
    // its name, and returns its path.
    std::string wide_sheet() const {
        const fs::path path =
            fs::temp_directory_path() / ("pemiko_gallery_sheet_" + std::to_string(::getpid()) + ".csv");
        std::ofstream out(path);
        out << "Customer name,Street address,City,Postal code,Country,Phone number,E-mail address,"
               "Account manager,Contract start,Contract end,Monthly fee,Notes\n";
        for (int i = 1; i <= 6; ++i)
            out << "Customer " << i << ",Long Street " << i << ",Springfield,1234" << i << ",Norway,+47 555 0"
                << i << ",customer" << i << "@example.org,Tomas Brel,2026-01-0" << i << ",2027-01-0" << i
                << ",1200,Pays on time\n";
        return path.string();
    }

    void run_next() {
        // Once next_ has passed the last scene, every scene has been photographed, and the program
        // prints a summary and exits.
        if (next_ == scenes_.size()) {
            std::cout << "photographed " << scenes_.size() << " windows into " << folder_.string() << "\n";
            std::exit(0);
        }
        const Scene& scene = scenes_[next_++];
        current_name_ = scene.name;
        // The timer starts before show, because a modal scene blocks inside show; the timer fires
        // during the modal loop, photographs the dialog and sends Escape.
        capture_timer_.StartOnce(2000);
        // Cleared before show, so not_owned_ only ever marks a window of the current scene.
        shown_ = nullptr;
        not_owned_ = nullptr;
        wxWindow* window = scene.show();
        // A modeless window waits for the timer; when a modal scene returns nothing, its timer has
        // already fired, so the next scene is queued here.
        if (window) {
            shown_ = window;
        } else if (!capture_timer_.IsRunning()) {
            CallAfter([this] { run_next(); });
        }
    }

    void capture_and_close() {
        const std::string file = (folder_ / (current_name_ + ".png")).string();
        // Photographs the active window with its window-manager frame; the echo prints the file
        // name when import succeeds.
        const std::string command =
            "import -frame -window \"$(xdotool getactivewindow)\" '" + file + "' && echo '" + file + "'";
        // A failed photograph is reported and the run goes on with the next scene.
        if (std::system(command.c_str()) != 0) std::cerr << "could not photograph " << current_name_ << "\n";
        if (!shown_) {
            // A modal dialog: Escape closes it, and its scene goes on when it has.
            std::system("xdotool key Escape");
            return;
        }
        // The selection window is hidden, not destroyed, because later scenes still use it; every
        // other window is destroyed.
        if (shown_ == not_owned_) {
            shown_->Hide();
        } else {
            shown_->Destroy();
        }
        if (guide_owner_) {
            guide_owner_->Destroy();
            guide_owner_ = nullptr;
        }
        shown_ = nullptr;
        // The next scene starts from the event loop, not from inside this timer callback.
        CallAfter([this] { run_next(); });
    }

    fs::path folder_;
    // Made in OnInit and never destroyed; each scene's dialogs use it as parent.
    SelectionFrame* selection_ = nullptr;
    // Null until the first editor scene creates it.
    EditFrame* editor_ = nullptr;
    std::vector<Scene> scenes_;
    // Index of the next scene to show; it reaches scenes_.size() after the last one.
    std::size_t next_ = 0;
    std::string current_name_;
    // The window the current scene returned, or null for a modal scene or between scenes.
    wxWindow* shown_ = nullptr;
    wxWindow* not_owned_ = nullptr;
    // Set only by the edit_guide scene, and cleared once capture_and_close has destroyed it.
    wxWindow* guide_owner_ = nullptr;
    // Fires once per scene, two seconds after the scene starts, so the window can settle before it
    // is photographed.
    wxTimer capture_timer_;
};

}  // namespace

// As in the showcase, main below hands control to wxEntry.
wxIMPLEMENT_APP_NO_MAIN(GalleryApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }
