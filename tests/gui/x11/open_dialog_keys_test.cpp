// File › Open driven through the real keyboard (XTest): the path typed into the toolkit's own file
// dialog is the file that opens, and the Enter that confirmed it acts on nothing else.

#include <wx/filedlg.h>
#include <wx/modalhook.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "control_dialog_fixture.h"
#include "gui/frame_menus.h"
#include "gui_test_support.h"  // before the fixture: its code names ::testing unqualified

namespace pemiko::testing {
namespace {

namespace fs = std::filesystem;

// Lets the file dialog show and answers every other modal dialog with Cancel, noting its title.
class OtherDialogs : public wxModalDialogHook {
public:
    std::vector<std::string> titles;

protected:
    int Enter(wxDialog* dialog) override {
        if (dynamic_cast<wxFileDialog*>(dialog)) return wxID_NONE;
        titles.push_back(dialog->GetTitle().utf8_string());
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

class OpenDialogKeysTest : public ControlDialogTest {
protected:
    // File › Open in the editor, where `typed` goes into the dialog's location box and Enter
    // confirms it; a dialog still open after that is left with Escape. Then the editor it opened.
    void open_typing(const std::string& typed) {
        OtherDialogs others;
        others.Register();
        std::atomic<bool> done{false};
        // The keys come while the dialog runs its own event loop.
        std::thread user([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            give_keyboard_focus_at(960, 540);  // the dialog, centred on the editor
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            synth->hotkey({"ctrl", "l"});
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            synth->type_text(typed, 0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            synth->key_tap("enter");
            typed_ = true;
            for (int i = 0; i < 30 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!done) synth->key_tap("escape");
        });
        on_open(editor);
        done = true;
        user.join();
        wait_until([] { return false; }, 1);
        others.Unregister();
        other_dialogs = others.titles;
        // The editor it opened takes the old one's place; the old one is gone.
        editor = nullptr;
        for (wxWindow* child : selection->GetChildren()) {
            if (auto* opened = dynamic_cast<EditFrame*>(child); opened && !opened->IsBeingDeleted())
                editor = opened;
        }
    }

    std::atomic<bool> typed_{false};
    std::vector<std::string> other_dialogs;
};

TEST_F(OpenDialogKeysTest, ATypedPathOpensThatFileAndItsEnterReachesNothingElse) {
    open({"Wait 1"});
    // Another folder than the one the dialog shows; empty, so no hardware message comes between.
    const fs::path elsewhere = fs::temp_directory_path() / ("pemiko-open-" + std::to_string(::getpid()));
    fs::create_directories(elsewhere);
    const fs::path chosen = elsewhere / "Lf.txt";
    std::ofstream(chosen).close();

    open_typing(chosen.string());
    EXPECT_TRUE(typed_);
    EXPECT_EQ(selection->workflow_path_name, chosen.string());
    EXPECT_EQ(selection->recent_workflows.front(), chosen.string());
    EXPECT_FALSE(fs::exists(workflow_dir() / "Lf.txt")) << "Open made a file in the folder it showed";
    EXPECT_FALSE(fs::exists(fs::current_path() / "Lf.txt")) << "Open made a file in the working folder";
    EXPECT_TRUE(other_dialogs.empty()) << "the Enter also opened \"" << other_dialogs.front() << "\"";
    EXPECT_EQ(editor->workflow_name(), "Lf");
    fs::remove_all(elsewhere);
}

TEST_F(OpenDialogKeysTest, ANameAloneIsFoundInTheWorkflowFolder) {
    open({"Wait 1"});
    std::ofstream(workflow_dir() / "Near.txt").close();
    open_typing("Near.txt");
    EXPECT_EQ(selection->workflow_path_name, (workflow_dir() / "Near.txt").string())
        << "the dialog did not start in the workflow folder";
    fs::remove(workflow_dir() / "Near.txt");
}

}  // namespace
}  // namespace pemiko::testing
